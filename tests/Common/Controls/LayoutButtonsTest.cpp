// The eight button elements through the real loader, from packed fixtures:
// captions, insets, font colours, touch sizes and rects, flags, the layout's
// priority, the "Enabled" flag form, the overlay scale-9 button's disabled
// frame, and elements without a frame.
#include <functional>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/LabelButton.h"
#include "Common/LayoutTestSupport.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Controls/SToggleButton.h"
#include "Common/Controls/SUIButton.h"
#include "Common/WidgetTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/LayoutTouch.h"

using engine::Color3B;
using engine::Rect2;
using engine::Size2;
using engine::Vec2;

namespace {

// Serves as the target of a button's tap callback and keeps the sender of each call in order. It
// is an engine::Object, so the test that makes one with new gives it up with release() and not
// with delete.
class TapProbe : public engine::Object {
public:
    void onTap(engine::Node* sender, void*) { senders.push_back(sender); }
    std::vector<engine::Node*> senders;
};

class LayoutButtonsTest : public layouttest::LayoutTest {
protected:
    // The base fixture goes first, then the frames, since the elements look their frames up by
    // name while the layout loads. The frame sizes are part of the test: insets and rects further
    // down are worked out from them.
    void SetUp() override {
        LayoutTest::SetUp();
        // The rule is shared static state that sets the measured widths of this font, so TearDown
        // has to clear it before another fixture measures text.
        engine::TextMetrics::setFontRule(widgettest::font(), {{'.', 0.25f}}, 1.f);
        widgettest::addFrame("b_up.png", 100, 60);
        widgettest::addFrame("b_down.png", 100, 60);
        // Both sides are odd, so the 2 x 2 centre falls on halves: (41 - 2) / 2 = 19.5 and (31 -
        // 2) / 2 = 14.5. A rounded inset would fail here, which an even frame could not show.
        widgettest::addFrame("s9.png", 41, 31);
        widgettest::addFrame("btn_gray.png", 41, 31);
        widgettest::addFrame("tg_01.png", 30, 20);
        widgettest::addFrame("tg_02.png", 30, 20);
        widgettest::addFrame("ui.png", 100, 80);
        widgettest::addFrame("tip_bg.png", 38, 44);
        widgettest::addFrame("icon_close.png", 10, 10);
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
    }
    void TearDown() override {
        // Gives back the reference taken in load(). The pointer is still null when a test failed
        // to load its layout.
        if (m_root) m_root->release();
        engine::TextMetrics::clearFontRules();
        AudioPlayer::destory();
        LayoutTest::TearDown();
    }
    // Loads one fixture and keeps it in m_root, which at() and the tests search. The extra
    // reference keeps the tree alive although nothing has put it in a scene yet. Call it once per
    // test, as a second call would overwrite the pointer whose reference TearDown releases. A
    // failed load returns null.
    engine::Node* load(const char* file, int priority) {
        const std::string path = std::string("xml/UI/Dialog/Test/Elements/") + file;
        m_root = LayoutManager::shareLayoutManager()->LoadFromFile(path.c_str(), priority);
        if (m_root) m_root->retain();
        return m_root;
    }
    // Finds a control by its path of IDs below m_root, "20/1" being child 1 of child 20, and
    // checks its class with the cast. A function that returns a value cannot use ASSERT, so a miss
    // is recorded as a failure and null is returned.
    template <class T>
    T* at(const char* path) {
        T* control = dynamic_cast<T*>(LayoutManager::GetChildByID(path, m_root));
        EXPECT_NE(nullptr, control) << path;
        return control;
    }
    // The tests compare the returned pointers, so they ask for the very frame object in the store
    // and not just for one of equal size.
    static engine::SpriteFrame* frame(const char* name) {
        return engine::FrameStore::get().frameByName(name);
    }

    engine::Node* m_root = nullptr;
    engine::Scene* m_scene = nullptr;
};

// The root takes the number passed to load() and its children sit one below it: -90 gives -91.
// Element 10 is the exception at -86, five above its siblings.
TEST_F(LayoutButtonsTest, EachButtonTakesTheLayoutsPriority) {
    ASSERT_NE(nullptr, load("Buttons.xml", -90));
    auto* root = dynamic_cast<SButton*>(m_root);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(-90, root->getPriority());
    const struct {
        const char* path;
        int priority;
    } cases[] = {{"2", -91},  {"3", -91},  {"4", -91},  {"5", -91},  {"6", -91},  {"7", -91},
                 {"8", -91},  {"9", -91},  {"10", -86}, {"11", -91}, {"12", -91}, {"13", -91},
                 {"14", -91}, {"15", -91}, {"16", -91}, {"17", -91}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::Node* n = LayoutManager::GetChildByID(c.path, m_root);
        ASSERT_NE(nullptr, n);
        int priority = 0;
        // Four classes cover the elements listed, because a derived button is caught by the cast
        // to its base. Anything else leaves priority at 0 and adds a failure.
        if (auto* b = dynamic_cast<SButton*>(n))
            priority = b->getPriority();
        else if (auto* s = dynamic_cast<SScale9Button*>(n))
            priority = s->getPriority();
        else if (auto* m = dynamic_cast<CMButton*>(n))
            priority = m->getPriority();
        else if (auto* m9 = dynamic_cast<CMScale9Button*>(n))
            priority = m9->getPriority();
        else
            ADD_FAILURE() << "not a button";
        EXPECT_EQ(c.priority, priority);
        EXPECT_EQ(Vec2(0, 0), n->getAnchorPoint());
    }
}

TEST_F(LayoutButtonsTest, ElementsWithoutAFrameMakeNothingAndSkipTheirChildren) {
    ASSERT_NE(nullptr, load("Buttons.xml", -90));
    EXPECT_EQ(nullptr, LayoutManager::GetChildByID("18", m_root));
    EXPECT_EQ(nullptr, LayoutManager::GetChildByID("19", m_root));
    // The sibling after them is built, with its child.
    EXPECT_NE(nullptr, at<SButton>("20/1"));
    // IDs 2 to 17 make 16 children and 20 makes the seventeenth, so 18 and 19 left no empty node
    // behind.
    EXPECT_EQ(17u, m_root->getChildrenCount());
}

TEST_F(LayoutButtonsTest, SpriteButtonsCaptionsFlagsAndTouchRects) {
    ASSERT_NE(nullptr, load("Buttons.xml", -90));
    auto* root = dynamic_cast<SButton*>(m_root);
    ASSERT_NE(nullptr, root);
    EXPECT_TRUE(root->isCheckabled());
    EXPECT_FALSE(root->isExclusiveChecked());
    EXPECT_EQ(frame("b_down.png"), root->getDownFrame());
    EXPECT_EQ(Rect2(-10, -5, 120, 60), root->frameRectForTouch());
    SButton* nine = at<SButton>("9");
    EXPECT_FALSE(nine->isCheckabled());
    EXPECT_FALSE(nine->isExclusiveChecked());
    // The rect is centred on (50, 30), the middle of a 100 x 60 frame: -5 + 70 / 2 = 30. It
    // reaches 5 beyond such a frame above and below.
    EXPECT_EQ(Rect2(0, -5, 100, 70), nine->frameRectForTouch());

    LabelButton* captioned = at<LabelButton>("2");
    engine::LabelTTF* label = captioned->getLabelNode();
    // This string holds a real line break, while the caption of SUIButton 10 below is expected to
    // keep a backslash and an n as two characters.
    EXPECT_EQ("two\nwords", label->getString());
    EXPECT_EQ("MagistralC.ttf", label->getFontName());
    EXPECT_EQ((Color3B{255, 0, 0}), label->getColor());
    EXPECT_EQ(30.f, label->getFontSize());
    EXPECT_EQ(Vec2(50, 60), label->getPosition());
    EXPECT_TRUE(captioned->isIgnoreScaleLabel());
    EXPECT_EQ(-1, captioned->getAudioEffect());
    LabelButton* plain = at<LabelButton>("3");
    EXPECT_EQ("", plain->getLabel());
    EXPECT_EQ(43, plain->getAudioEffect());

    SUIButton* noIcon = at<SUIButton>("10");
    EXPECT_EQ(nullptr, noIcon->getIcon());
    ASSERT_NE(nullptr, noIcon->getCaption());
    EXPECT_EQ("one\\ntwo", noIcon->getCaption()->getString());
    SUIButton* withIcon = at<SUIButton>("11");
    EXPECT_NE(nullptr, withIcon->getIcon());
    EXPECT_EQ(nullptr, withIcon->getDownFrame());
    EXPECT_EQ(nullptr, withIcon->getCaption());

    SToggleButton* toggle = at<SToggleButton>("12");
    EXPECT_EQ(2, toggle->getStateCount());
    EXPECT_EQ(frame("tg_01.png"), toggle->getDownFrame());
    // The label node exists even with no caption, so its size and position can be read. CMButton
    // differs: element 13 below has no label at all.
    EXPECT_EQ("", toggle->getLabel());
    EXPECT_EQ(30.f, toggle->getLabelNode()->getFontSize());
    EXPECT_EQ(2.f, toggle->getScale());
    EXPECT_EQ(Vec2(0, 0), toggle->getLabelNode()->getPosition());
    EXPECT_EQ(Rect2(0, 0, 50, 20), toggle->frameRectForTouch());

    CMButton* noText = at<CMButton>("13");
    EXPECT_EQ(nullptr, noText->getLabel());
    EXPECT_EQ(Rect2(10, 10, 80, 40), noText->frameRectForTouch());
    EXPECT_EQ(0, noText->getOpacity());  // "Alpha" 0: a clear button
    CMButton* opaque = at<CMButton>("14");
    EXPECT_EQ(255, opaque->getOpacity());
    CMButton* text = at<CMButton>("14");
    // In CMButton getLabel() gives the label node, null without a caption, whereas in LabelButton
    // and the scale-9 buttons it gives the string.
    ASSERT_NE(nullptr, text->getLabel());
    EXPECT_EQ("Hit", text->getLabel()->getString());
    EXPECT_EQ((Color3B{255, 0, 0}), text->getLabelFontColor());
    EXPECT_EQ(Rect2(-10, -5, 120, 60), text->frameRectForTouch());
}

TEST_F(LayoutButtonsTest, ScaleNineButtonsInsetsColoursAndTouchAreas) {
    ASSERT_NE(nullptr, load("Buttons.xml", -90));
    SScale9Button* computed = at<SScale9Button>("4");
    // The 2 x 2 centre of the 41 x 31 frame, unrounded; the pressed frame the same.
    EXPECT_EQ(Rect2(19.5f, 14.5f, 2, 2), computed->getInsets());
    ASSERT_NE(nullptr, computed->getPressedSprite());
    EXPECT_EQ(Rect2(19.5f, 14.5f, 2, 2), computed->getPressedSprite()->getCapInsets());
    EXPECT_EQ("Go", computed->getLabel());
    EXPECT_EQ((Color3B{0, 255, 0}), computed->getLabelColor());
    // The expected opacity comes from the loader's own conversion, so this checks that the key
    // reaches the button and not how 0.5 is rounded.
    EXPECT_EQ(LayoutManager::GetAlpha("0.5"), computed->getOpacity());
    // "TouchSizeX" alone is ignored; the rect is taken whole.
    computed->setEnlargeSmallTouchRect(false);
    // With enlarging switched off the configured rect shows as it is. It is centred on the origin,
    // from -60 to 60 and from -40 to 40, where the sprite buttons' rects are measured from a
    // corner.
    EXPECT_EQ(Rect2(-60, -40, 120, 80), computed->frameRectForTouch());

    SScale9Button* given = at<SScale9Button>("5");
    // The normal and pressed insets have no number in common, so reading one key for both would
    // fail.
    EXPECT_EQ(Rect2(1, 2, 3, 4), given->getInsets());
    EXPECT_EQ(Rect2(5, 6, 7, 8), given->getPressedSprite()->getCapInsets());
    // Without "Text" the caption keys are ignored.
    EXPECT_EQ(nullptr, given->getLabelNode());
    EXPECT_EQ((Color3B{255, 255, 255}), given->getLabelColor());
    given->setEnlargeSmallTouchRect(false);
    EXPECT_EQ(Rect2(-40, -35, 80, 70), given->frameRectForTouch());

    SScale9ToggleButton* both = at<SScale9ToggleButton>("6");
    // Here the centre comes out whole, (30 - 2) / 2 = 14 and (20 - 2) / 2 = 9, which fits the 30 x
    // 20 toggle frames.
    EXPECT_EQ(Rect2(14, 9, 2, 2), both->getInsets());
    EXPECT_EQ((Color3B{255, 0, 0}), both->getLabelColor());
    EXPECT_EQ((Color3B{255, 0, 0}), both->getSecondLabelColor());
    EXPECT_EQ(7, both->getLinkID());
    // Element 6 has equal colours for its two states and 7 has different ones, so the first colour
    // is not simply a copy of the second.
    SScale9ToggleButton* second = at<SScale9ToggleButton>("7");
    EXPECT_EQ((Color3B{14, 250, 208}), second->getLabelColor());
    EXPECT_EQ((Color3B{255, 0, 0}), second->getSecondLabelColor());
    EXPECT_EQ(nullptr, at<SScale9ToggleButton>("8")->getLabelNode());
}

TEST_F(LayoutButtonsTest, OverlayScaleNineButtonAlwaysHasADisabledFrame) {
    ASSERT_NE(nullptr, load("Buttons.xml", -90));
    CMScale9Button* edited = at<CMScale9Button>("15");
    EXPECT_EQ(frame("btn_gray.png"), edited->getDisableFrame());
    ASSERT_NE(nullptr, edited->getDisabledSprite());
    // The disabled sprite's insets are the centre of the 41 x 31 btn_gray.png, found in the same
    // way as for the normal frame.
    EXPECT_EQ(Rect2(19.5f, 14.5f, 2, 2), edited->getDisabledSprite()->getCapInsets());
    EXPECT_EQ("Edited", edited->getLabel());
    EXPECT_FALSE(edited->getEnabled());
    CMScale9Button* real = at<CMScale9Button>("16");
    EXPECT_EQ(frame("b_down.png"), real->getDisableFrame());
    EXPECT_EQ("Real", real->getLabel());
    CMScale9Button* bare = at<CMScale9Button>("17");
    EXPECT_EQ(nullptr, bare->getLabelNode());
    EXPECT_EQ(frame("btn_gray.png"), bare->getDisableFrame());

    // Disabled, it still calls back.
    TapProbe* probe = new TapProbe();
    edited->setTapFunc(probe, ENGINE_CALLND(TapProbe::onTap));
    edited->setPosition(600, 400);
    // Until now the tree was held only by the reference from load(). It joins the running scene
    // for the tap, and taking it out again below does not destroy it, since that reference lasts
    // until TearDown.
    m_scene->addChild(m_root);
    ASSERT_TRUE(layouttouch::tap(m_root, "15"));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(edited, probe->senders[0]);
    m_root->removeFromParent();
    probe->release();
}

// Each of the eight kinds appears three times, 24 elements in all. Strict as the match is about
// "TRUE", an absent flag leaves a button enabled.
TEST_F(LayoutButtonsTest, OnlyTheLowerCaseTrueEnables) {
    ASSERT_NE(nullptr, load("ButtonsEnabled.xml", -75));
    // One row per element: "TRUE" at k, "true" at 10 + k, absent at 20 + k.
    const std::function<bool(engine::Node*)> enabled[] = {
        [](engine::Node* n) { return !dynamic_cast<LabelButton&>(*n).IsGrayMode(); },
        [](engine::Node* n) { return dynamic_cast<SScale9Button&>(*n).isEnabled(); },
        [](engine::Node* n) { return dynamic_cast<SScale9ToggleButton&>(*n).isEnabled(); },
        [](engine::Node* n) { return !dynamic_cast<SButton&>(*n).IsGrayMode(); },
        [](engine::Node* n) { return !dynamic_cast<SUIButton&>(*n).IsGrayMode(); },
        [](engine::Node* n) { return !dynamic_cast<SToggleButton&>(*n).IsGrayMode(); },
        [](engine::Node* n) { return dynamic_cast<CMButton&>(*n).isEnabled(); },
        [](engine::Node* n) { return dynamic_cast<CMScale9Button&>(*n).getEnabled(); },
    };
    // k picks the class through enabled[k - 1], so the table has to keep the order of the IDs. The
    // casts are to references and throw std::bad_cast when an element has another class. For k = 3
    // the paths are 3, 13 and 23.
    for (int k = 1; k <= 8; ++k) {
        for (int offset : {0, 10, 20}) {
            const std::string path = std::to_string(k + offset);
            SCOPED_TRACE(path);
            engine::Node* n = LayoutManager::GetChildByID(path, m_root);
            ASSERT_NE(nullptr, n);
            // Only offset 0, the "TRUE" row, must be disabled; 10 and 20 must be enabled.
            EXPECT_EQ(offset != 0, enabled[k - 1](n));
        }
    }
}

}  // namespace
