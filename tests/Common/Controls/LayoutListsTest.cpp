// Layout elements for lists and sliders, and container children (list rows,
// action children, clipping stencils, map layers), through the real loader
// from tests/fixtures/layouts/pack/xml/UI/Dialog/Test/Elements/Containers.xml
// and from attribute tables.
#include <functional>

#include "Common/Controls/ComboBox.h"
#include "Common/Controls/DragView.h"
#include "Common/LayoutTestSupport.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SButtonList.h"
#include "Common/Controls/SRadioButtonList.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/Scale9ControlSlider.h"
#include "Common/Controls/ScrollBar.h"
#include "Common/WidgetTestSupport.h"
#include "engine/Action.h"
#include "engine/ClippingNode.h"
#include "engine/ControlSlider.h"
#include "engine/DrawNode.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

using engine::Size2;
using engine::Vec2;

namespace {

// Offers two ways to a control: build() makes a single one from an attribute table, load() brings
// the whole Containers.xml tree into the running scene. The table tests use the first for keys and
// defaults, the other tests the second for what parents do with their children.
class LayoutListsTest : public layouttest::LayoutTest {
protected:
    // The frames are registered before a control is built, because controls find them by name. The
    // log is cleared last, so that messages from this set-up cannot enter the counts the tests
    // make.
    void SetUp() override {
        LayoutTest::SetUp();
        // The window size enters the expected numbers. "RelSize" {0.5009,0} adds 0.5009 x 960 =
        // 480.864 to a "SizeX" of 400, cut to 480, which gives the width 880.
        engine::Stage::get().setFrameSize(960, 640);
        widgettest::addFrame("row_01.png", 200, 100);
        widgettest::addFrame("row_02.png", 200, 100);
        widgettest::addFrame("tog_01.png", 200, 40);
        widgettest::addFrame("tog_02.png", 200, 40);
        widgettest::addFrame("bar_thumb.png", 10, 20);
        for (const char* f :
             {"combox_arrow.png", "combox_textfield.png", "NullFrame.png", "combox_item_01.png",
              "combox_item_02.png", "popup_dlg_smallbg.png", "btn_green.png", "btn_gray.png"})
            widgettest::addFrame(f, 40, 40);
        widgettest::addFrame("test_icon.png", 100, 40);
        widgettest::addFrame("icon_close.png", 10, 10);
        // The thumbs differ in size, 11 x 50 here and 7 x 30 for scrollbar1_thumb.png, so
        // getOriginalSize() tells which frames a list picked for its bar. The scale-9 list shows
        // the first, the scale-9 radio list and the sprite list the second.
        widgettest::addFrame("slider_1.png", 11, 50);
        widgettest::addFrame("slider_2.png", 11, 60);
        widgettest::addFrame("scrollbar1_thumb.png", 7, 30);
        widgettest::addFrame("scrollbar1_back.png", 7, 40);
        widgettest::addFrame("s9_cap.png", 20, 40);
        widgettest::addFrame("s9_tile.png", 1, 40);
        widgettest::addFrame("s9_thumb.png", 20, 40);
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
        engine::Log::clear();
    }
    // Makes one control with no parent. Attributes and priority are copies, so a control that
    // writes to its priority changes only the local one; the menu check calls InitControl itself
    // to see that value come back. Null means that the element made nothing.
    engine::Node* build(const char* element, AttributeMap attributes, int priority = -75) {
        return LayoutManager::shareLayoutManager()->InitControl(element, attributes, priority, nullptr);
    }
    // The scene holds the tree, so no release is needed here, and frame() then drives its actions.
    // The test gets null when loading fails and has to check for it before going on.
    engine::Node* load() {
        engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(
            "xml/UI/Dialog/Test/Elements/Containers.xml", -75);
        if (root) m_scene->addChild(root);
        return root;
    }
    // Advances the stage by a sixtieth of a second. Time passes only through these calls, which
    // keeps the timed checks repeatable.
    static void frame() { engine::Stage::get().step(1.f / 60.f); }

    engine::Scene* m_scene = nullptr;
};

// A wrong class is recorded as a failure but does not stop the test: the caller gets null and has
// to assert the pointer itself where it cannot go on without it.
template <class T>
T* as(engine::Node* n) {
    T* t = dynamic_cast<T*>(n);
    EXPECT_NE(t, nullptr);
    return t;
}

// One row of a table test: the attributes to build an element from and what to expect of it. The
// check is called only with a node that exists.
struct Case {
    const char* name;
    const char* element;
    AttributeMap attributes;
    std::function<void(engine::Node*)> check;  // null: the element makes nothing
};

// With "SizeX" and "SizeY" alone a list is vertical and has no scroll thumb; with "SizeX" alone it
// is not made. The value of "Type" is matched by case, so "horizontal" leaves the list vertical.
TEST_F(LayoutListsTest, Scale9ListElements) {
    // clang-format off
    const std::vector<Case> cases = {
        {"SizeX alone", "SScale9ButtonList", {{"SizeX", "300"}}, nullptr},
        {"size, priority, defaults", "SScale9ButtonList", {{"SizeX", "300"}, {"SizeY", "200"}},
         [](engine::Node* n) {
             SScale9ButtonList* l = as<SScale9ButtonList>(n);
             EXPECT_EQ(l->getWidth(), 300);
             EXPECT_EQ(l->getHeight(), 200);
             EXPECT_EQ(l->getPriority(), -75);
             EXPECT_EQ(l->getDirectory(), SScrollView::kVertical);
             EXPECT_EQ(l->getScrollThumb(), nullptr);
         }},
        {"RelSize cut toward zero", "SScale9ButtonList",
         {{"SizeX", "400"}, {"SizeY", "300"}, {"RelSize", "{0.5009,0}"}},
         [](engine::Node* n) { EXPECT_EQ(as<SScale9ButtonList>(n)->getWidth(), 880); }},
        {"lower-case type ignored", "SScale9ButtonList", {{"SizeX", "3"}, {"SizeY", "2"}, {"Type", "horizontal"}},
         [](engine::Node* n) { EXPECT_EQ(as<SScrollView>(n)->getDirectory(), SScrollView::kVertical); }},
        {"keys", "SScale9ButtonList",
         {{"SizeX", "300"}, {"SizeY", "200"}, {"Type", "Horizontal"}, {"Margin", "4"}, {"ScrollEnabled", "true"},
          {"EnableMask", "true"}, {"IgnoreFirstLineMargin", "true"}, {"IndependentFirstLineMargin", "7"},
          {"ShowArcScrollBar", "true"}},
         [](engine::Node* n) {
             SScale9ButtonList* l = as<SScale9ButtonList>(n);
             EXPECT_EQ(l->getDirectory(), SScrollView::kHorizontal);
             EXPECT_EQ(l->getMargin(), 4);
             EXPECT_TRUE(l->isScrollEnabled());
             EXPECT_TRUE(l->isMaskEnabled());
             EXPECT_TRUE(l->isIgnoreFirstLineMargin());
             ASSERT_NE(l->getScrollThumb(), nullptr);
             EXPECT_EQ(l->getScrollThumb()->getOriginalSize(), Size2(11, 50));  // slider_1.png
         }},
        {"radio keys", "SScale9RadioButtonList",
         {{"SizeX", "300"}, {"SizeY", "200"}, {"SelectedID", "3"}, {"LinkNode", "true"}, {"LinkGroupID", "9"},
          {"CallbackAways", "true"}, {"ShowArcScrollBar", "true"}},
         [](engine::Node* n) {
             SScale9RadioButtonList* l = as<SScale9RadioButtonList>(n);
             EXPECT_EQ(l->getDefaultSelectedID(), 3);
             EXPECT_TRUE(l->isLinkNode());
             EXPECT_EQ(l->getLinkGroupID(), 9);
             EXPECT_TRUE(l->isCallbackAways());
             ASSERT_NE(l->getScrollThumb(), nullptr);
             EXPECT_EQ(l->getScrollThumb()->getOriginalSize(), Size2(7, 30));  // scrollbar1_thumb.png
         }},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The trace puts the case name on a failure, also on one raised inside a check.
        SCOPED_TRACE(c.name);
        engine::Node* n = build(c.element, c.attributes);
        // A null check turns the case round: the build must give no node, and there is nothing
        // further to look at.
        if (!c.check) {
            EXPECT_EQ(n, nullptr);
            continue;
        }
        // ASSERT leaves the whole test when a node is missing, so later cases do not run. One
        // inside a check only ends that lambda, and the loop goes on with the next row.
        ASSERT_NE(n, nullptr);
        c.check(n);
    }
}

// The two slider elements read their upper bound from different keys: "MaxVlaue" for the engine
// slider, "MaxValue" for the scale-9 one. In both, a "MinValue" without its partner is not
// applied.
TEST_F(LayoutListsTest, SliderElements) {
    // clang-format off
    const std::vector<Case> cases = {
        {"engine slider: MinValue with MaxVlaue", "CCControlSlider",
         {{"BGFrameName", "s9_tile.png"}, {"ProccessFrameName", "s9_tile.png"}, {"ThumbFrameName", "s9_thumb.png"},
          {"MinValue", "1"}, {"MaxVlaue", "10"}, {"DefValue", "4"}},
         [](engine::Node* n) {
             engine::ControlSlider* s = as<engine::ControlSlider>(n);
             EXPECT_EQ(s->getMinimumValue(), 1.f);
             EXPECT_EQ(s->getMaximumValue(), 10.f);
             EXPECT_EQ(s->getValue(), 4.f);
             EXPECT_EQ(s->getTouchPriority(), -75);
         }},
        {"engine slider: MinValue alone, MaxValue not read", "CCControlSlider",
         {{"BGFrameName", "s9_tile.png"}, {"ProccessFrameName", "s9_tile.png"}, {"ThumbFrameName", "s9_thumb.png"},
          {"MinValue", "1"}, {"MaxValue", "10"}},
         [](engine::Node* n) {
             engine::ControlSlider* s = as<engine::ControlSlider>(n);
             // "MinValue" is 1 in the table, yet the minimum is 0, because the range is set only
             // when both keys the element looks for are present.
             EXPECT_EQ(s->getMinimumValue(), 0.f);
             EXPECT_EQ(s->getMaximumValue(), 0.f);
         }},
        {"engine slider without a thumb", "CCControlSlider",
         {{"BGFrameName", "s9_tile.png"}, {"ProccessFrameName", "s9_tile.png"}}, nullptr},
        {"scale-9 slider", "Scale9ControlSlider",
         {{"SizeX", "220"}, {"SizeY", "40"}, {"CornerFrameName", "s9_cap.png"}, {"MiddleFrameName", "s9_tile.png"},
          {"ThumbFrameName", "s9_thumb.png"}, {"MinValue", "2"}, {"MaxValue", "9"}, {"DefValue", "5"},
          {"TextColor", "#FF8000"}, {"ShowText", "true"}, {"FontSize", "24"}},
         [](engine::Node* n) {
             Scale9ControlSlider* s = as<Scale9ControlSlider>(n);
             EXPECT_EQ(s->getMinimumValue(), 2);
             EXPECT_EQ(s->getMaximumValue(), 9);
             EXPECT_EQ(s->getValue(), 5);
             EXPECT_TRUE(s->getTipLabel()->isVisible());
             // The tip shows the value over the maximum, 5 of 9; the minimum of 2 does not appear
             // in it.
             EXPECT_EQ(s->getTipLabel()->getString(), "5/9");
             // Two hex digits make one channel: FF is 255, 80 is 128 and 00 is 0.
             EXPECT_EQ(s->getTipLabel()->getColor(), engine::Color3B(255, 128, 0));
             EXPECT_EQ(s->getTouchPriority(), -75);
             EXPECT_EQ(s->getContentSize(), Size2(220, 40));  // the common size step
             EXPECT_EQ(engine::Log::count("Color Format Error"), 0u);
         }},
        {"scale-9 slider: no text, touch band 50, short colour", "Scale9ControlSlider",
         {{"SizeX", "220"}, {"SizeY", "40"}, {"CornerFrameName", "s9_cap.png"}, {"MiddleFrameName", "s9_tile.png"},
          {"ThumbFrameName", "s9_thumb.png"}, {"MinValue", "2"}, {"TextColor", "#FF80"}},
         [](engine::Node* n) {
             Scale9ControlSlider* s = as<Scale9ControlSlider>(n);
             EXPECT_FALSE(s->getTipLabel()->isVisible());
             EXPECT_EQ(s->getCustomTouchHeight(), 50);
             // The table asks for 2, but with no "MaxValue" the range stays at 0 to 0.
             EXPECT_EQ(s->getMinimumValue(), 0);
             EXPECT_EQ(s->getMaximumValue(), 0);
             // "#FF80" has four digits where the colour above has six. That is logged once and
             // does not stop the slider from being made.
             EXPECT_EQ(engine::Log::count("Color Format Error"), 1u);
         }},
        {"scale-9 slider without SizeY", "Scale9ControlSlider",
         {{"SizeX", "220"}, {"CornerFrameName", "s9_cap.png"}, {"MiddleFrameName", "s9_tile.png"},
          {"ThumbFrameName", "s9_thumb.png"}}, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because the checks expect exact counts: without this the report
        // of a short colour would carry over into a later row.
        engine::Log::clear();
        engine::Node* n = build(c.element, c.attributes);
        if (!c.check) {
            EXPECT_EQ(n, nullptr);
            continue;
        }
        ASSERT_NE(n, nullptr);
        c.check(n);
    }
}

// Compares the loaded list with one filled through addButton, so the layout rule itself is not
// repeated here as numbers for the first three rows.
TEST_F(LayoutListsTest, ListRowsAreLaidOutByTheList) {
    engine::Node* root = load();
    ASSERT_NE(root, nullptr);
    SScale9ButtonList* list = as<SScale9ButtonList>(LayoutManager::GetChildByID("1/2", root));
    // as() only records a failure; this stops the test before the pointer is used.
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    // The number falls by one a level: -75 for the root, -76 for its child 1 and -77 for the list
    // inside that.
    EXPECT_EQ(list->getPriority(), -77);
    // The same rows added in code land where the loader put them.
    SScale9ButtonList* reference = SScale9ButtonList::create(300, 200);
    // Only three of the four rows are rebuilt. Each is compared right after it is added, while the
    // loaded list is already full, so a row's place must not depend on the rows that come after
    // it.
    for (int i = 0; i < 3; ++i) {
        SScale9Button* row = SScale9Button::createWithFrame("row_01.png");
        row->setAnchorPoint(Vec2(0, 0));  // as the layout's common keys leave it
        reference->addButton(row, true, nullptr, nullptr, -1);
        SCOPED_TRACE(i);
        EXPECT_EQ(list->getButtons()[i]->getPosition(), row->getPosition());
        // Tags start at 1 while indexes start at 0, so button 0 carries tag 1.
        EXPECT_EQ(list->getButtons()[i]->getTag(), i + 1);
    }
    // Without this the loop would also pass if both lists left their rows on one spot.
    EXPECT_NE(list->getButtons()[0]->getPosition(), list->getButtons()[1]->getPosition());
    // Row 4 has no counterpart in the reference list, so its place is checked as a plain number.
    EXPECT_EQ(list->GetButtonByTag(4)->getPosition(), Vec2(100, 0));
    // The sprite scrolls with the rows but is no row.
    engine::Node* sprite = LayoutManager::GetChildByID("9", list->getContentNode());
    ASSERT_NE(sprite, nullptr);
    // The sprite is found in the content node yet not by the list's own lookup, which knows only
    // the rows; it is not part of the count of 4 either.
    EXPECT_EQ(list->GetButtonByTag(9), nullptr);
}

// An action element becomes an action run on the node that holds it, and it takes that node's ID
// as its tag.
TEST_F(LayoutListsTest, ActionChildrenRunOnTheirHolderWithItsID) {
    engine::Node* root = load();
    ASSERT_NE(root, nullptr);
    engine::Node* holder = LayoutManager::GetChildByID("3", root);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->numberOfRunningActions(), 1);
    EXPECT_NE(holder->getActionByTag(3), nullptr);
    // The action answers to its holder's 3 and not to 77.
    EXPECT_EQ(holder->getActionByTag(77), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 1u);  // the action is no node
    EXPECT_NE(LayoutManager::GetChildByID("3/5", root)->getActionByTag(5), nullptr);
    engine::Node* anonymous = LayoutManager::GetChildByID("4/-999", root);
    ASSERT_NE(anonymous, nullptr);
    // The same rule holds for -999, the ID under which the node itself was found.
    EXPECT_NE(anonymous->getActionByTag(-999), nullptr);
    // It runs: a second of frames moves the holder by 10.
    for (int i = 0; i < 61; ++i) frame();
    // 61 steps of 1/60 second come to about 1.017 seconds. The step past the full second lets the
    // move end even if the sum of the steps falls a little short, and the tolerance takes up
    // rounding in the position.
    EXPECT_NEAR(holder->getPositionX(), 10.f, 1e-3);
}

TEST_F(LayoutListsTest, ClippingStencils) {
    engine::Node* root = load();
    ASSERT_NE(root, nullptr);
    // A polygon of the first 32 "Point" elements, offset by the child's position.
    engine::ClippingNode* clip = as<engine::ClippingNode>(LayoutManager::GetChildByID("6", root));
    // The stencil is a DrawNode with a single polygon, so the points can be read back from its
    // first primitive.
    engine::DrawNode* polygon = dynamic_cast<engine::DrawNode*>(clip->getStencil());
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->getPrimitives().size(), 1u);
    const std::vector<Vec2>& points = polygon->getPrimitives()[0].points;
    ASSERT_EQ(points.size(), 32u);
    // x is 0 + 480 + 5 = 485 and y is 0 + 5 = 5. The relative part belongs to this point alone;
    // the two checked below have only the shift of 5 both ways.
    EXPECT_EQ(points[0], Vec2(0 + 0.5f * 960 + 5, 0 + 5));  // "RelPos" x the window
    // (4, 8) is shifted to (9, 13). If "Other" had been taken as a point, another pair would stand
    // at this index.
    EXPECT_EQ(points[4], Vec2(4 + 5, 8 + 5));               // "Other" passed over
    // Index 31 is the last of the 32: (31, 62) becomes (36, 67).
    EXPECT_EQ(points[31], Vec2(31 + 5, 62 + 5));
    EXPECT_EQ(polygon->getPrimitives()[0].fill, engine::Color4F(1, 1, 1, 1));
    EXPECT_EQ(LayoutManager::GetChildByID("7", clip), nullptr);  // used, not added
    engine::Node* sprite = LayoutManager::GetChildByID("8", clip);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getZOrder(), 3);

    // "StencilNodeID" wins: its child is the stencil, the polygon child a plain child.
    engine::ClippingNode* byId = as<engine::ClippingNode>(LayoutManager::GetChildByID("10", root));
    ASSERT_NE(byId->getStencil(), nullptr);
    // The stencil is recognised by its ID 11. Like the polygon above it cannot be found among the
    // children, while 12 can, since it was not chosen.
    EXPECT_EQ(byId->getStencil()->getTag(), 11);
    EXPECT_EQ(LayoutManager::GetChildByID("11", byId), nullptr);
    EXPECT_NE(LayoutManager::GetChildByID("12", byId), nullptr);
}

// A drag view sorts its children into a map, environment nodes with a factor, and plain nodes. The
// first two are reached through getters of their own.
TEST_F(LayoutListsTest, DragViewChildren) {
    engine::Node* root = load();
    ASSERT_NE(root, nullptr);
    DragView* view = as<DragView>(LayoutManager::GetChildByID("13", root));
    ASSERT_NE(view->getMap(), nullptr);
    EXPECT_EQ(view->getMap()->getTag(), 14);
    ASSERT_EQ(view->getEnvironmentCount(), 1);
    EXPECT_EQ(view->getEnvironment(0).node->getTag(), 15);
    EXPECT_EQ(view->getEnvironment(0).factor, 0.5f);
    engine::Node* plain = LayoutManager::GetChildByID("16", view);
    ASSERT_NE(plain, nullptr);
    // The plain child hangs directly on the view and not on the map node.
    EXPECT_EQ(plain->getParent(), view);
}

// Runs the table first, then checks by hand what build() cannot show: the priority written back by
// the menu, and combo boxes compared with one another.
TEST_F(LayoutListsTest, SpriteListScrollBarMenuAndComboElements) {
    // clang-format off
    const std::vector<Case> cases = {
        {"SButtonList: RelSize cut, bar frames", "SButtonList",
         {{"SizeX", "400"}, {"SizeY", "300"}, {"RelSize", "{0.5009,0}"}, {"ShowArcScrollBar", "true"},
          {"Margin", "6"}, {"Type", "Horizontal"}},
         [](engine::Node* n) {
             SButtonList* l = as<SButtonList>(n);
             // The width is 400 + 480 = 880 after the cut; the second factor is 0, so the height
             // stays 300.
             EXPECT_EQ(l->getDimension(), Size2(880, 300));
             EXPECT_EQ(l->getMargin(), 6);
             EXPECT_EQ(l->getDirectory(), SScrollView::kHorizontal);
             ASSERT_NE(l->getScrollThumb(), nullptr);
             EXPECT_EQ(l->getScrollThumb()->getOriginalSize(), Size2(7, 30));
         }},
        {"SButtonList without SizeY", "SButtonList", {{"SizeX", "400"}}, nullptr},
        {"SRadioButtonList keys", "SRadioButtonList",
         {{"SizeX", "300"}, {"SizeY", "200"}, {"SelectedID", "3"}, {"LinkNode", "true"}, {"LinkGroupID", "4"}},
         [](engine::Node* n) {
             SRadioButtonList* l = as<SRadioButtonList>(n);
             EXPECT_EQ(l->getDefaultSelectedID(), 3);
             EXPECT_EQ(l->getPriority(), -75);
         }},
        {"ScrollBar defaults", "ScrollBar", {{"SizeX", "10"}, {"SizeY", "200"}, {"FrameName", "bar_thumb.png"}},
         [](engine::Node* n) {
             ScrollBar* b = as<ScrollBar>(n);
             EXPECT_EQ(b->getValueStep(), 1);
             EXPECT_EQ(b->getMinimum(), 0);
             EXPECT_EQ(b->getMaximum(), 100);
             // A bar that nothing drives starts at its maximum and not at 0.
             // ScrollBarFollowsTheListBeforeIt uses this 100 to recognise a bar that was never
             // linked.
             EXPECT_EQ(b->getValue(), 100);
             EXPECT_EQ(b->getLinkID(), -1);
             EXPECT_EQ(b->getBack(), nullptr);
             ASSERT_NE(b->getThumb(), nullptr);
             // With no "InsetRect" these insets apply, and not the 2 x 2 centre, which for a 10 x
             // 20 frame would be (4, 9, 2, 2).
             EXPECT_EQ(b->getThumb()->getCapInsets(), engine::Rect2(8, 20, 1, 1));
             EXPECT_EQ(b->getContentSize(), Size2(10, 200));  // the common size step
         }},
        {"ScrollBar keys", "ScrollBar",
         {{"SizeX", "10"}, {"SizeY", "200"}, {"FrameName", "bar_thumb.png"}, {"BackFrameName", "bar_thumb.png"},
          {"InsetRect", "{{2,3},{4,5}}"}, {"Step", "5"}, {"LinkID", "7"}},
         [](engine::Node* n) {
             ScrollBar* b = as<ScrollBar>(n);
             EXPECT_EQ(b->getValueStep(), 5);
             EXPECT_EQ(b->getLinkID(), 7);
             EXPECT_NE(b->getBack(), nullptr);
             EXPECT_EQ(b->getThumb()->getCapInsets(), engine::Rect2(2, 3, 4, 5));
         }},
        {"ScrollBar without a frame", "ScrollBar", {{"SizeX", "10"}, {"SizeY", "200"}}, nullptr},
        {"SSPopMenu without SizeX", "SSPopMenu", {{"SizeY", "200"}}, nullptr},
        {"ComboBox without SizeY", "ComboBox", {{"SizeX", "200"}}, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* n = build(c.element, c.attributes);
        if (!c.check) {
            EXPECT_EQ(n, nullptr);
            continue;
        }
        ASSERT_NE(n, nullptr);
        c.check(n);
    }

    // The menu takes -200 for itself and writes it back for its children.
    int priority = -75;
    // "AddPriority" is in the table, but the result is still exactly -200: neither -78 nor -203
    // comes out.
    AttributeMap menu = {{"SizeX", "200"}, {"SizeY", "300"}, {"AddPriority", "-3"}};
    SSPopMenu* m =
        as<SSPopMenu>(LayoutManager::shareLayoutManager()->InitControl("SSPopMenu", menu, priority, nullptr));
    ASSERT_NE(m, nullptr);
    // The caller's variable has changed, so InitControl takes it by reference. The layout test
    // below shows its use: a child of menu 40 gets -201, one below the menu.
    EXPECT_EQ(priority, -200);
    EXPECT_EQ(m->getTouchPriority(), -200);

    // Combo box: the pop-up on top unless "ShowPopupOnTop" says otherwise;
    // the arrow on the right only for "Right".
    auto arrowOf = [this](AttributeMap a) {
        // Both sizes are filled in here, since a combo box without "SizeY" is not made, and each
        // call then names only the key it tests.
        a["SizeX"] = "200";
        a["SizeY"] = "49";
        ComboBox* box = as<ComboBox>(build("ComboBox", a));
        // Null is passed on when no box was made, and the asserts below catch it.
        return box ? box->getArrownButton() : nullptr;
    };
    SButton* byDefault = arrowOf({});
    SButton* onTop = arrowOf({{"ShowPopupOnTop", "true"}});
    SButton* below = arrowOf({{"ShowPopupOnTop", "false"}});
    ASSERT_TRUE(byDefault && onTop && below);
    // The flip of the arrow tells the two pop-up settings apart, so the default is compared with
    // both and no absolute value is assumed.
    EXPECT_EQ(byDefault->isFlipY(), onTop->isFlipY());
    EXPECT_NE(byDefault->isFlipY(), below->isFlipY());
    // The variable is called left because lower-case "right" is not recognised, and the arrow
    // stays where it is by default.
    SButton* left = arrowOf({{"ArrowAlign", "right"}});
    SButton* right = arrowOf({{"ArrowAlign", "Right"}});
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getPositionX(), byDefault->getPositionX());
    EXPECT_GT(right->getPositionX(), left->getPositionX());
}

// A bar is linked to the element before it when that is a scroll view or a mark-up label. From
// then on the view drives the bar's range and value; with no match the bar keeps its own.
TEST_F(LayoutListsTest, ScrollBarFollowsTheListBeforeIt) {
    engine::Node* root = load();
    ASSERT_NE(root, nullptr);
    frame();
    SScale9ButtonList* list = as<SScale9ButtonList>(LayoutManager::GetChildByID("1/2", root));
    ScrollBar* bar = as<ScrollBar>(LayoutManager::GetChildByID("1/5", root));
    ASSERT_TRUE(list && bar);
    // In a list without a scroll range the check at its end would compare 0 with 0.
    ASSERT_GT(list->getMaxPoint(), 0.f);  // rows longer than the view
    EXPECT_EQ(bar->getMinimum(), static_cast<int>(list->getMinPoint()));
    EXPECT_EQ(bar->getMaximum(), static_cast<int>(list->getMaxPoint()));
    EXPECT_EQ(bar->getValue(), 0);
    list->setRealPoint(37.6f, true, false);
    // The bar holds whole numbers: 37.6 is cut to 37, not rounded to 38.
    EXPECT_EQ(bar->getValue(), 37);
    list->scrollToEnd(false, true);
    EXPECT_EQ(bar->getValue(), bar->getMaximum());

    // Before its list, and beside a sprite: reported, unlinked, as loaded.
    EXPECT_EQ(
        engine::Log::count("LayoutManager::LoadNode() ScrollBar 22: no scroll view or mark-up label 21"), 1u);
    EXPECT_EQ(
        engine::Log::count("LayoutManager::LoadNode() ScrollBar 24: no scroll view or mark-up label 23"), 1u);
    // At least two, since this text would match other reports from LoadNode as well; the exact
    // counts are made on the messages that name a bar.
    EXPECT_GE(engine::Log::count("function:LoadNode line:"), 2u);
    ScrollBar* early = as<ScrollBar>(LayoutManager::GetChildByID("20/22", root));
    SScale9ButtonList* later = as<SScale9ButtonList>(LayoutManager::GetChildByID("20/21", root));
    ASSERT_TRUE(early && later);
    // List 21 moves after this line and the bar must stay at 100, which shows that the list's
    // arrival did not link it later either.
    EXPECT_EQ(early->getValue(), 100);
    later->setRealPoint(5.f, true, false);
    EXPECT_EQ(early->getValue(), 100);

    // A mark-up label before the bar: the bar follows its inner view.
    RichTextLabel* label = as<RichTextLabel>(LayoutManager::GetChildByID("20/25", root));
    ScrollBar* text = as<ScrollBar>(LayoutManager::GetChildByID("20/26", root));
    // The inner view is asserted too, because the lines below read its range through the label.
    ASSERT_TRUE(label && text && label->getScrollView());
    EXPECT_EQ(engine::Log::count("ScrollBar 26:"), 0u);
    // The bar takes its numbers from the view inside the label, cut to whole numbers as with the
    // list.
    EXPECT_EQ(text->getMaximum(), static_cast<int>(label->getScrollView()->getMaxPoint()));
    EXPECT_EQ(text->getValue(), static_cast<int>(label->getScrollView()->getRealPoint()));
}

// Each container decides which children are its own entries and which are plain nodes; the counts
// tell the two apart.
TEST_F(LayoutListsTest, SpriteListMenuAndComboChildren) {
    engine::Node* root = load();
    ASSERT_NE(root, nullptr);
    SButtonList* list = as<SButtonList>(LayoutManager::GetChildByID("30", root));
    // Node 3 scrolls with the two buttons in the content node but is not counted.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->GetButtonByTag(2)->getPosition(), Vec2(100, 0));
    EXPECT_NE(list->GetButtonByTag(1)->getPosition(), Vec2(0, 0));  // laid out by the list
    EXPECT_NE(LayoutManager::GetChildByID("3", list->getContentNode()), nullptr);

    SRadioButtonList* radio = as<SRadioButtonList>(LayoutManager::GetChildByID("31", root));
    // The loaded list has really selected entry 3, where the table test only reads the stored
    // default ID.
    EXPECT_EQ(radio->getSelectedID(), 3);

    // Items recorded, one without "Text" ignored; a plain child made beside
    // the menu at -201 and added to it.
    SSPopMenu* menu = as<SSPopMenu>(LayoutManager::GetChildByID("40", root));
    // The loader builds the panel for a menu with items by itself; show() has not been called at
    // this point.
    ASSERT_TRUE(menu->isBuilt());
    EXPECT_EQ(menu->count(), 2);
    EXPECT_EQ(menu->getText(1), "Open");
    engine::Layer* layer = as<engine::Layer>(LayoutManager::GetChildByID("40/9", root));
    ASSERT_NE(layer, nullptr);
    // -200 from the menu, less one for the child level, gives -201. It does not follow from the
    // layout's -75.
    EXPECT_EQ(layer->getTouchPriority(), -201);

    // Without items the loader builds no panel; showing it is safe.
    SSPopMenu* empty = as<SSPopMenu>(LayoutManager::GetChildByID("41", root));
    EXPECT_FALSE(empty->isBuilt());
    // The frame after this call lets the stage run with the menu shown; there is no value to
    // compare, and passing means getting through both.
    empty->show();
    frame();

    ComboBox* box = as<ComboBox>(LayoutManager::GetChildByID("50", root));
    EXPECT_EQ(box->count(), 2);
}

}  // namespace
