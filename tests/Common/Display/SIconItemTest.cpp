// The item icon view: what a refresh shows by type, the setters' timing, the
// image load holding the icon, the info actions and the layout elements.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Common/Controls/CMButton.h"
#include "Common/IconTestSupport.h"
#include "Common/Display/SIconItem.h"
#include "Common/Display/SIconItemBig.h"
#include "Common/Display/SIconItemMiddle.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"
#include "engine/TouchInjector.h"

using icontest::IconTest;

namespace {

// Asks whether the node was really drawn in the last frame. That also covers a node that is
// visible itself but sits under a hidden parent, which isVisible would miss. Null counts as not
// drawn.
bool drawn(const engine::Node* node) {
    return node != nullptr && engine::DrawRecorder::get().wasDrawn(node);
}

// Texture key of the quality frame's pieces.
std::string qualityTexture(SIconItem* icon) {
    const engine::DrawRecord* r = nullptr;
    // The frame's pieces are its grandchildren, so a record belongs to it when the drawn node's
    // grandparent is the quality frame. The node is held weakly and may be gone by now, hence the
    // test of get(). The last match wins; no match gives an empty string, which the tests read as
    // a hidden frame.
    for (const engine::DrawRecord& rec : engine::DrawRecorder::get().records())
        if (rec.node.get() && rec.node.get()->getParent() &&
            rec.node.get()->getParent()->getParent() == icon->getQualityFrame())
            r = &rec;
    return r ? r->texture : std::string();
}

// Scale-9 buttons have their origin at the centre; sprites their content.
void tapNode(engine::Node* node) {
    const engine::Size2 size = node->getContentSize();
    const engine::Vec2 centre = dynamic_cast<SScale9Button*>(node) != nullptr
                                    ? engine::Vec2(0, 0)
                                    : engine::Vec2(size.width / 2, size.height / 2);
    // The centre is in the node's own coordinates and is converted here, so parents that are moved
    // or scaled do not spoil the tap.
    engine::TouchInjector::get().tap(node->convertToWorldSpace(centre));
}

// Receives the tap callback and remembers how often it came and from which node. It derives from
// engine::Object so that it can be the target of setTapFunc.
class Tapped : public engine::Object {
public:
    void onTap(engine::Node* node, void*) {
        ++taps;
        from = node;
    }
    int taps = 0;
    engine::Node* from = nullptr;
};

}  // namespace

class SIconItemTest : public IconTest {
protected:
    // Gives the icon back so that creation and placing fit on one line. The icon has to be in the
    // scene, as the tests rely on frame() to refresh and draw it.
    SIconItem* place(SIconItem* icon) {
        icon->setPosition(200, 200);
        scene->addChild(icon);
        return icon;
    }
};

TEST_F(SIconItemTest, EmptySlotShowsOnlyThePlainQualityFrame) {
    SIconItem* icon = place(SIconItem::create(-80));
    // An id of -1 marks the slot as empty and overrules the other arguments: type and number read
    // back as -1 and the flag as false, although props, true and 5 were passed.
    icon->setInfo(-1, SIconItem::kTypeProps, true, 5);
    frame();
    ASSERT_NE(icon->getQualityFrame(), nullptr);
    EXPECT_EQ(icon->getContentSize(), engine::Size2(92, 92));
    EXPECT_FALSE(qualityTexture(icon).empty());
    EXPECT_EQ(qualityTexture(icon), "icon_bg1_01.png");
    EXPECT_EQ(icon->getQualityFrame()->getCapInsets(), engine::Rect2(46, 46, 1, 1));
    // The list needs a single element type, so the different controls are cast to their common
    // base.
    for (engine::Node* n : {static_cast<engine::Node*>(icon->getIconSprite()),
                            static_cast<engine::Node*>(icon->getCountLabel()),
                            static_cast<engine::Node*>(icon->getViewButton()),
                            static_cast<engine::Node*>(icon->getInfoButton())}) {
        // The parts exist in an empty slot too; they are just not drawn.
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(drawn(n));
    }
    EXPECT_EQ(icon->getType(), -1);
    EXPECT_EQ(icon->getNumber(), -1);
    EXPECT_FALSE(icon->getFlag());
    EXPECT_EQ(icon->pendingImageLoads(), 0);
}

// Runs one refresh per row and compares the whole outcome: picture, quality frame, count, level
// and stars. The null entries matter as much as the texts, because they check that a mark does not
// turn up on a type that has none.
TEST_F(SIconItemTest, RefreshByTypePicksImageQualityCountAndMarks) {
    struct Case {
        int64_t id;
        int type;
        // A count of 0 lets the item's own row decide: 1001 then shows 10 and 1002 shows nothing.
        // A count above 0 replaces it.
        int count;
        const char* prefix;
        const char* image;
        const char* quality;
        const char* countText;  // null: count label hidden
        const char* level;      // null: level label hidden
        const char* star;       // null: star badge hidden
    };
    const Case cases[] = {
        {1001, 0, 0, nullptr, "Props1001.png", "mall_frame_3.png", "10", nullptr, nullptr},
        {1001, 0, 5, "+", "Props1001.png", "mall_frame_3.png", "+5", nullptr, nullptr},
        {1002, 0, 0, nullptr, "Props1002.png", "mall_frame_1.png", nullptr, nullptr, nullptr},  // Quality 0
        {1505, 0, 0, nullptr, "Props1505.png", "icon_bg1_01.png", nullptr, "L6", nullptr},
        {1124, 0, 2, nullptr, "Props1124.png", "icon_bg1_01.png", "2", "L2", nullptr},  // gem level 1
        {27, 0, 0, nullptr, "Card27.png", "mall_frame_4.png", nullptr, nullptr, "3"},   // card item
        {1800, 0, 0, nullptr, "Props1002.png", "icon_bg1_01.png", nullptr, nullptr, nullptr},
        {1101, 1, 0, nullptr, "Body1101.png", "icon_bg1_01.png", nullptr, nullptr, nullptr},
        {12, 2, 0, nullptr, "mall_vip2.png", "mall_frame_5.png", nullptr, nullptr, nullptr},
        {3, 3, 0, nullptr, "Head3.png", "icon_bg1_01.png", nullptr, nullptr, nullptr},
        {3001, 5, 0, nullptr, "Part3001.png", "icon_bg1_01.png", nullptr, nullptr, nullptr},
        {1, 6, 0, nullptr, "instance_star2_05.png", "icon_bg1_01.png", nullptr, nullptr, nullptr},
        {30, 7, 0, nullptr, "Cmd30.png", "mall_frame_4.png", nullptr, nullptr, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " type " + std::to_string(c.type));
        SIconItem* icon = place(SIconItem::create(-80));
        // Set before setInfo, because a new prefix does not ask for a refresh itself.
        if (c.prefix) icon->setNumberPreffix(c.prefix);
        icon->setInfo(c.id, c.type, false, c.count);
        frame();
        // getIcon is the name that was asked for, while the sprite's frame name is what is shown.
        // The two differ while a picture is loading or when it is missing.
        EXPECT_EQ(icon->getIcon(), c.image);
        EXPECT_EQ(icon->getIconSprite()->getFrameName(), c.image);
        EXPECT_EQ(qualityTexture(icon), c.quality);
        EXPECT_EQ(drawn(icon->getCountLabel()), c.countText != nullptr);
        if (c.countText) {
            EXPECT_EQ(icon->getCountLabel()->getString(), c.countText);
        }
        ASSERT_NE(icon->getLevelLabel(), nullptr);
        EXPECT_EQ(drawn(icon->getLevelLabel()), c.level != nullptr);
        if (c.level) {
            EXPECT_EQ(icon->getLevelLabel()->getString(), c.level);
        }
        EXPECT_EQ(drawn(icon->getStarLevelLabel()), c.star != nullptr);
        if (c.star) {
            EXPECT_EQ(icon->getStarLevelLabel()->getString(), c.star);
        }
        // The picture for type 6 is shown at 0.3, the other types in this table at 0.5.
        EXPECT_FLOAT_EQ(icon->getIconSprite()->getScale(), c.type == 6 ? 0.3f : 0.5f);
        EXPECT_EQ(icon->pendingImageLoads(), 0);
        EXPECT_EQ(icon->getQualityFrame()->getContentSize(), engine::Size2(92, 92));
        icon->removeFromParent();
    }
}

TEST_F(SIconItemTest, PrefixAfterSetInfoKeepsTheRefreshSetInfoAskedFor) {
    SIconItem* icon = place(SIconItem::create(-80));
    // Starts with an item of another quality and draws it, so that a lost refresh would leave
    // mall_frame_5.png behind and be noticed.
    icon->setInfo(12, SIconItem::kTypeResource, false, 0);
    frame();
    EXPECT_EQ(qualityTexture(icon), "mall_frame_5.png");
    icon->setInfo(1001, SIconItem::kTypeProps, false, 5);
    icon->setNumberPreffix("+");
    // The prefix setter must leave a pending refresh pending. If it cleared the mark, the next
    // frame would keep the old item.
    EXPECT_TRUE(icon->isDataDirty());
    frame();
    EXPECT_EQ(icon->getIconSprite()->getFrameName(), "Props1001.png");
    EXPECT_EQ(qualityTexture(icon), "mall_frame_3.png");
    EXPECT_EQ(icon->getCountLabel()->getString(), "+5");
}

TEST_F(SIconItemTest, OwnedCommanderShowsItsCardAndCardLevel) {
    MSG_RESP_COMMANDERBASEINFO_TEMP info;
    info.commanderId = 900;
    info.cardId = 30;
    info.cardLevel = 4;
    // The list is keyed by the id as text, and the entry has to be there before the refresh that
    // looks it up.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->GetCommanderAllBaseInfo()["900"] = info;
    SIconItem* icon = place(SIconItem::create(-80));
    icon->setForceShowStarLevel(false);  // owned commanders always show their stars
    icon->setInfo(900, SIconItem::kTypeCommander, false, 0);
    frame();
    // The commander's id leads to its card: 900 is held with card 30, which names the picture and
    // the quality. The stars show the card level plus one, 4 + 1 = 5.
    EXPECT_EQ(icon->getIconSprite()->getFrameName(), "Cmd30.png");
    EXPECT_EQ(qualityTexture(icon), "mall_frame_4.png");
    EXPECT_TRUE(drawn(icon->getStarLevelLabel()));
    EXPECT_EQ(icon->getStarLevelLabel()->getString(), "5");
    EXPECT_TRUE(drawn(icon->getInfoButton()));
    // Not held: the image stays as it was.
    icon->setInfo(901, SIconItem::kTypeCommander, false, 0);
    frame();
    EXPECT_EQ(icon->getIcon(), "Cmd30.png");
    // For an id that is not held the quality falls back to the plain frame, while the picture of
    // the last commander remains.
    EXPECT_EQ(qualityTexture(icon), "icon_bg1_01.png");
}

TEST_F(SIconItemTest, SettersActAtOnceOrAtTheNextRefresh) {
    SIconItem* icon = place(SIconItem::create(-80));
    icon->setInfo(1002, SIconItem::kTypeProps, true, 3);
    frame();
    EXPECT_TRUE(drawn(icon->FindControl("1/2")));  // marker flag
    icon->setNumber(7);                            // at once
    EXPECT_EQ(icon->getCountLabel()->getString(), "7");
    icon->setNumberPreffix("x");  // waits for a refresh another setter asks for
    EXPECT_FALSE(icon->isDataDirty());
    frame();
    // A frame without a requested refresh leaves the label alone, so the prefix set above is not
    // shown yet.
    EXPECT_EQ(icon->getCountLabel()->getString(), "7");
    icon->setSelected(true);
    icon->setNumberLabelColor(engine::Color3B{255, 0, 0});
    EXPECT_TRUE(icon->FindControl("1/11")->isVisible());
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(icon->getCountLabel()->getColor(), (engine::Color3B{255, 0, 0}));
    icon->setViewInfo(true);
    EXPECT_FALSE(icon->getViewButton()->isVisible());
    icon->setForceShowStarLevel(true);  // asks for a refresh
    // One refresh picks up what was waiting: the view button appears and the count becomes x7. The
    // colour set directly on the label has to survive it.
    frame();
    EXPECT_TRUE(icon->getViewButton()->isVisible());
    EXPECT_EQ(icon->getCountLabel()->getString(), "x7");
    EXPECT_EQ(icon->getCountLabel()->getColor(), (engine::Color3B{255, 0, 0}));
    icon->setFrameVisible(false);
    frame();
    EXPECT_EQ(qualityTexture(icon), "");

    // Given image: its own name and quality.
    icon->setInfo("Part3001.png", 0, 2);
    frame();
    EXPECT_EQ(icon->getIconSprite()->getFrameName(), "Part3001.png");
    EXPECT_EQ(icon->getType(), SIconItem::kTypeImage);
    // An icon given by picture name has no item behind it that an info button could describe.
    EXPECT_FALSE(icon->getInfoButton()->isVisible());
}

// Showing a resource turns on the forced hiding of the info button, and a later item that would
// have the button does not turn it off. An icon reused for different types needs
// setForceHideInfoBtn(false) and another setInfo.
TEST_F(SIconItemTest, HiddenInfoButtonStaysHiddenUntilClearedByHand) {
    SIconItem* icon = place(SIconItem::create(-80));
    icon->setInfo(1001, SIconItem::kTypeProps, false, 0);
    frame();
    EXPECT_TRUE(drawn(icon->getInfoButton()));
    icon->setInfo(12, SIconItem::kTypeResource, false, 0);
    frame();
    EXPECT_FALSE(drawn(icon->getInfoButton()));
    icon->setInfo(1001, SIconItem::kTypeProps, false, 0);
    frame();
    EXPECT_FALSE(drawn(icon->getInfoButton()));  // sticky
    icon->setForceHideInfoBtn(false);
    icon->setInfo(1001, SIconItem::kTypeProps, false, 0);
    frame();
    EXPECT_TRUE(drawn(icon->getInfoButton()));
}

TEST_F(SIconItemTest, PictureLoadedLaterHoldsTheIconUntilItArrives) {
    // Makes the picture known by size without loading it, so the refresh has to wait for it. At
    // 184 points and scale 0.5 it fills the 92-point slot.
    engine::TextureStore::get().registerSize("Props1003.png", 184, 184);
    SIconItem* icon = place(SIconItem::create(-80));
    frame();  // laid out, empty
    const int refs = icon->getReferenceCount();
    icon->setInfo(1003, SIconItem::kTypeProps, false, 0);
    frame();
    EXPECT_EQ(icon->pendingImageLoads(), 1);
    // A running load holds one reference to the icon, so that its callback finds a living object.
    // The count is taken after a first frame, to keep the layout's effects out of the comparison.
    EXPECT_EQ(icon->getReferenceCount(), refs + 1);
    EXPECT_EQ(icon->getIconSprite()->getFrameName(), SIconItem::kEmptyFrame);
    frame();
    EXPECT_EQ(icon->getIconSprite()->getFrameName(), "Props1003.png");
    EXPECT_FLOAT_EQ(icon->getIconSprite()->getScale(), 0.5f);
    EXPECT_EQ(icon->pendingImageLoads(), 0);
    EXPECT_EQ(icon->getReferenceCount(), refs);

    // Removed before its load returns: alive until then, freed after.
    engine::TextureStore::get().registerSize("Props1003b.png", 184, 184);
    SIconItem* other = SIconItem::create(-80);
    // Watches the icon without keeping it alive, so the scene and the pending loads decide how
    // long it lives.
    engine::WeakRef<SIconItem> weak(other);
    place(other);
    other->setInfo("Props1003b.png", 0, 0);
    frame();
    other->setInfo("Props1003b.png", 0, 1);  // several refreshes before the load returns
    // Refreshes without letting a frame pass. The first load has not returned yet, and the second
    // is counted beside it.
    other->visit();
    EXPECT_EQ(other->pendingImageLoads(), 2);
    other->removeFromParent();
    // The scene's reference is gone at this point and the two loads are what keeps the icon alive.
    // Once both have returned, nothing holds it any more.
    ASSERT_NE(weak.get(), nullptr);
    frame();
    frame();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(SIconItemTest, MissingRowOrPictureShowsTheFallbackFrameLoggedOnce) {
    SIconItem* icon = place(SIconItem::create(-80));
    icon->setInfo(4242, SIconItem::kTypeProps, false, 0);  // no row
    frame();
    frame();
    // Without a row the picture's name is empty and the extension is all that is left.
    EXPECT_EQ(icon->getIcon(), ".png");
    EXPECT_EQ(icon->getIconSprite()->getFrameName(), "icon_close.png");
    // Asks for the same missing picture again, to show that the message is logged once and not per
    // refresh.
    icon->setInfo(4242, SIconItem::kTypeProps, false, 0);
    frame();
    frame();
    EXPECT_EQ(engine::Log::count("SIconItem::loadImageCallback() no picture \".png\", shows icon_close.png"),
              1);
    // A load that fails has to be counted off as well, otherwise its hold on the icon would
    // remain.
    EXPECT_EQ(icon->pendingImageLoads(), 0);
    // A design the player does not hold keeps the image name.
    icon->setInfo(77, SIconItem::kTypeShipDesign, false, 0);
    frame();
    frame();
    EXPECT_EQ(icon->getIcon(), ".png");
    EXPECT_EQ(icon->pendingImageLoads(), 0);
}

TEST_F(SIconItemTest, InfoActionByTypeOrTheTapTarget) {
    SIconItem* icon = place(SIconItem::create(-80));
    icon->setInfo(1001, SIconItem::kTypeProps, true, 0);
    frame();
    tapNode(icon->getInfoButton());
    frame();
    SItemInfoBox* box = SItemInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPropsId(), 1001);
    // The icon's flag, true here, arrives in the box as selector 1.
    EXPECT_EQ(box->getSelector(), 1);
    EXPECT_FALSE(box->isCountShown());
    box->close();

    // The box itself: icon, name, description and the selected bag count.
    Props bag;
    bag.propsId = 1001;
    bag.count1 = 2;
    bag.count2 = 7;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagProps()[1001] = bag;
    // Selector 1 picks count2, so the box shows 7 and not the 2 in count1. The two counts differ
    // to make a mix-up visible.
    SItemInfoBox::show(1001, 1, true);
    frame();
    box = SItemInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), MainUICtrl::shareMainUICtrl());
    SIconItem* boxIcon = nullptr;
    ASSERT_NE(box->FindControl(&boxIcon, "2/2"), nullptr);
    EXPECT_EQ(boxIcon->getID(), 1001);
    EXPECT_TRUE(boxIcon->getFlag());
    engine::LabelTTF* label = nullptr;
    ASSERT_NE(box->FindControl(&label, "2/11"), nullptr);
    EXPECT_EQ(label->getString(), "Ore crate");
    ASSERT_NE(box->FindControl(&label, "2/13/1"), nullptr);
    // Builds the expected text from the same localized pattern, so the check does not depend on
    // the language in use.
    EXPECT_EQ(label->getString(),
              ZurEvadi::stringWithFormat(CCLocalizedString("SItemInfoBox_8", "SItemInfoBox_8"), 7, ""));
    EXPECT_TRUE(box->FindControl("2/13")->isVisible());
    engine::TouchInjector::get().tap(engine::Vec2(10, 10));  // anywhere closes it
    for (int i = 0; i < 30; ++i) frame();  // the frame's closing animation
    EXPECT_EQ(SItemInfoBox::getShown(), nullptr);

    icon->setInfo(30, SIconItem::kTypeCommanderCard, false, 0);
    frame();
    tapNode(icon->getInfoButton());
    frame();
    CommanderAttribViewer* viewer = CommanderAttribViewer::getShown();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getCardId(), 30);
    EXPECT_EQ(viewer->getCardLevel(), 0);
    EXPECT_EQ(viewer->getTitle(), "");
    viewer->close();

    icon->setViewInfo(true);
    // With view info on, a ship design shows the view button in place of the info button.
    // setViewInfo waits for a refresh, and this setInfo brings it.
    icon->setInfo(55, SIconItem::kTypeShipDesign, false, 0);
    frame();
    EXPECT_FALSE(icon->getInfoButton()->isVisible());
    ASSERT_TRUE(icon->getViewButton()->isVisible());
    tapNode(icon->getViewButton());
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // The dialog's id is checked before its type, so a wrong dialog ends the test before the model
    // viewer is read.
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    auto* modelViewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    ASSERT_NE(modelViewer, nullptr);
    EXPECT_EQ(modelViewer->getModelId(), 55);
    EXPECT_FALSE(modelViewer->isWithTechnology());
    EXPECT_FLOAT_EQ(icon->GetContent()->getScale(), 1.f);  // pressed and released

    Tapped* target = new Tapped();
    icon->setTapFunc(target, ENGINE_CALLND(Tapped::onTap));
    icon->setInfo(1002, SIconItem::kTypeProps, false, 0);
    frame();
    // A tap target takes the place of the action by type: the callback comes once, from the tapped
    // button, and no item box opens. View info is still on from above, so this button is shown for
    // a props item too.
    tapNode(icon->getViewButton());
    frame();
    EXPECT_EQ(target->taps, 1);
    EXPECT_EQ(target->from, icon->getViewButton());
    EXPECT_EQ(SItemInfoBox::getShown(), nullptr);
    // Gives up the reference from new. It comes last because the counters are read from the object
    // until then.
    target->release();
}

TEST_F(SIconItemTest, LayoutElementsBuildTheFamily) {
    const char* xml =
        "<CCNode ID=\"-1\">"
        "<SIconItemMiddle ID=\"1\" FrameVisible=\"false\"/>"
        "<SIconItemBig ID=\"2\" Position=\"{300,0}\" NumPreffix=\"x\"/>"
        "<SIconItem ID=\"3\" Position=\"{600,0}\" HideInfoBtn=\"true\"/>"
        "</CCNode>";
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    // The loader finds the class to build by element name, so the three factories have to be
    // registered before the document is loaded.
    EXPECT_NE(dynamic_cast<SIconItemFactory*>(lm->GetControlFactory("SIconItem")), nullptr);
    EXPECT_NE(dynamic_cast<SIconItemMiddleFactory*>(lm->GetControlFactory("SIconItemMiddle")), nullptr);
    EXPECT_NE(dynamic_cast<SIconItemBigFactory*>(lm->GetControlFactory("SIconItemBig")), nullptr);
    TiXmlDocument doc;
    doc.Parse(xml);
    engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(&doc, -80, nullptr);
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    // The ID attribute becomes the child's tag, which is how the controls are found again. The
    // casts check that each element made its own class.
    auto* middle = dynamic_cast<SIconItemMiddle*>(root->getChildByTag(1));
    auto* big = dynamic_cast<SIconItemBig*>(root->getChildByTag(2));
    auto* small = dynamic_cast<SIconItem*>(root->getChildByTag(3));
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(middle->getContentSize(), engine::Size2(124, 124));
    EXPECT_EQ(big->getContentSize(), engine::Size2(156, 156));
    middle->setInfo(1001, SIconItem::kTypeProps, false, 0);
    big->setInfo(1, SIconItem::kTypeInstanceStars, false, 4);
    small->setInfo(1001, SIconItem::kTypeProps, false, 0);
    frame();
    // FrameVisible from the layout has to outlast the setInfo and the refresh that follow it.
    EXPECT_FALSE(middle->getQualityFrame()->isVisible());
    EXPECT_EQ(qualityTexture(middle), "");
    EXPECT_EQ(qualityTexture(small), "mall_frame_3.png");
    EXPECT_FLOAT_EQ(middle->getIconSprite()->getScale(), 0.71f);
    // Stars in the big icon are shown at 0.6, twice the 0.3 of the small one.
    EXPECT_FLOAT_EQ(big->getIconSprite()->getScale(), 0.6f);
    EXPECT_EQ(big->getCountLabel()->getString(), "x4");
    // A props item would show its info button here; the HideInfoBtn attribute keeps it hidden
    // through the refresh.
    EXPECT_FALSE(drawn(small->getInfoButton()));
    // One below the -80 handed to LoadFromFile.
    EXPECT_EQ(middle->getPriority(), -81);
}
