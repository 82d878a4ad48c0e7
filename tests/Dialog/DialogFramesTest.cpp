// The two spare dialog frames: return button against the back stack, their
// titles, picture and mask attributes, and the edge stretch.
#include "Dialog/DialogTestSupport.h"
#include "UI/Dialog/SDialogBaseBack.h"
#include "UI/Dialog/SDialogBaseTitle.h"
#include "support/LayoutTouch.h"

using namespace dialogtest;

namespace {
// Each test builds a frame with load(), which applies the attributes and puts the frame on the
// running scene, then finds controls by their number path and taps them. The frames act on the
// HUD's current dialog and back stack, so the tests open probe dialogs 14 and 40 first where a
// button needs something to return to or close. A return takes effect at once, while a close needs
// one frame() before the current id reads 0.
constexpr int kA = 14;
constexpr int kB = 40;

class DialogFramesTest : public DialogTest {
protected:
    // The 50 by 30 picture differs in size from the 40 by 40 edge frames, so a width of 50 in the
    // title test proves that FrameName was applied.
    void SetUp() override {
        DialogTest::SetUp();
        for (const char* f : {"dialog_edge_left.png", "dialog_edge_right.png", "dialog_edge_top.png",
                              "dialog_edge_bottom.png", "dialog_title_bg.png"})
            addFrame(f, 40, 40);
        addFrame("frame_pic.png", 50, 30);
    }
    // The attributes go in before initLayout() builds from them, and addChild() comes last because
    // entering the stage makes the frame check the back stack. After autorelease() the scene's
    // reference is what keeps the returned pointer valid, so callers don't release it.
    template <class Frame>
    Frame* load(const AttributeMap& attributes) {
        Frame* f = new Frame(-80);
        f->init();
        f->autorelease();
        f->setAttribute(attributes);
        f->initLayout();
        scene->addChild(f);
        return f;
    }
};
}  // namespace

TEST_F(DialogFramesTest, BaseBackReturnFollowsTheBackStackAndButtonsGoThroughTheManager) {
    probeType(kA);
    probeType(kB);
    hud->showDialog(kA, false);
    SDialogBaseBack* first = load<SDialogBaseBack>({{"Title", "FrameTitle"}});
    engine::LabelTTF* title = nullptr;
    ASSERT_NE(first->FindControl(&title, "4"), nullptr);
    EXPECT_EQ(title->getString(), "FrameTitle");  // the key when there is no translation
    ASSERT_NE(first->getReturnButton(), nullptr);
    EXPECT_FALSE(first->getReturnButton()->isVisible());

    // The second argument puts dialog 14 on the back stack, which is why the frame loaded next
    // shows its return button.
    hud->changeDialog(kB, true, false);
    frame();
    SDialogBaseBack* second = load<SDialogBaseBack>({});
    EXPECT_TRUE(second->getReturnButton()->isVisible());
    ASSERT_TRUE(layouttouch::tap(second->GetContent(), "2"));
    EXPECT_EQ(hud->getCurrentDialogID(), unsigned(kA));
    second->removeFromParent();
    scene->addChild(second);  // entering the stage checks again
    EXPECT_FALSE(second->getReturnButton()->isVisible());
    ASSERT_TRUE(layouttouch::tap(second->GetContent(), "3"));
    frame();
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
}

// Only the axis that exceeds the 960 by 640 design area is stretched; the other stays at 1. For
// 960x800 the result is (800/640 - 1) * 320 = 80. For 1704x960 with a 1136x640 design the view
// scale is 1.5, so the width in points is 1136 and the factor is 88 again.
TEST_F(DialogFramesTest, BaseBackStretchesEdgesOutsideTheDesignArea) {
    struct Case {
        float frameW, frameH, designW, designH;
        float kx, ky;
    } cases[] = {
        {960, 640, 0, 0, 1, 1},              // exactly the design area
        {1136, 640, 0, 0, 88, 1},            // wider: (1136/960 - 1) * 480
        {960, 800, 0, 0, 1, 80},             // taller
        {1136, 640, 1136, 640, 88, 1},       // a view of scale 1
        {1704, 960, 1136, 640, 88, 1},       // scaled view: s = 1, window in points
    };
    for (const Case& c : cases) {
        engine::Stage& stage = engine::Stage::get();
        stage.setFrameSize(c.frameW, c.frameH);
        if (c.designW > 0) stage.setDesignResolution(c.designW, c.designH);
        const engine::Vec2 k = SDialogBaseBack::edgeScale();
        EXPECT_NEAR(k.x, c.kx, 1e-3) << c.frameW << "x" << c.frameH;
        EXPECT_NEAR(k.y, c.ky, 1e-3) << c.frameW << "x" << c.frameH;
    }
    engine::Stage::get().setFrameSize(1136, 640);
    SDialogBaseBack* f = load<SDialogBaseBack>({});
    // Edges 3 and 4 take the horizontal factor on their X scale, while 1 and 2 take the vertical
    // one on Y, which stays 1 at a height of 640.
    ASSERT_NE(f->FindControl("1/3"), nullptr);
    EXPECT_NEAR(f->FindControl("1/3")->getScaleX(), 88, 1e-3);
    EXPECT_NEAR(f->FindControl("1/4")->getScaleX(), 88, 1e-3);
    EXPECT_FLOAT_EQ(f->FindControl("1/1")->getScaleY(), 1);
    EXPECT_FLOAT_EQ(f->FindControl("1/2")->getScaleY(), 1);
}

TEST_F(DialogFramesTest, BaseTitleAttributesAndButtons) {
    SDialogBaseTitle* f = load<SDialogBaseTitle>(
        {{"Title", ""}, {"MiddleTitle", "Middle"}, {"FrameName", "frame_pic.png"}, {"MaskAlpha", "0.5"}});
    engine::LabelTTF* title = nullptr;
    engine::LabelTTF* middle = nullptr;
    ASSERT_NE(f->FindControl(&title, "3"), nullptr);
    ASSERT_NE(f->FindControl(&middle, "5"), nullptr);
    EXPECT_FALSE(title->isVisible());
    EXPECT_TRUE(middle->isVisible());
    EXPECT_EQ(middle->getString(), "Middle");
    f->setMiddleText("Other");
    EXPECT_EQ(middle->getString(), "Other");
    engine::Sprite* picture = nullptr;
    ASSERT_NE(f->FindControl(&picture, "4"), nullptr);
    EXPECT_FLOAT_EQ(picture->getContentSize().width, 50);
    auto* mask = dynamic_cast<engine::ColorOpacity*>(f->FindControl("6"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getOpacity(), 127);
    EXPECT_FALSE(f->getReturnButton()->isVisible());

    probeType(kA);
    hud->showDialog(kA, false);
    frame();
    // Control 2 closes in this frame, whereas in SDialogBaseBack control 2 returns and control 3
    // closes.
    ASSERT_TRUE(layouttouch::tap(f->GetContent(), "2"));
    frame();
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
}

// Alpha times 255 is truncated and then wraps instead of clamping: 2 * 255 = 510, which is 0x1FE,
// so 254 remains, and 0.1 gives 25.5, so 25.
TEST_F(DialogFramesTest, MaskAlphaKeepsTheLowEightBits) {
    const std::pair<const char*, int> cases[] = {{"1", 255}, {"0", 0}, {"2", 254}, {"0.1", 25}};
    for (const auto& c : cases) {
        SDialogBaseTitle* f = load<SDialogBaseTitle>({{"MaskAlpha", c.first}});
        auto* mask = dynamic_cast<engine::ColorOpacity*>(f->FindControl("6"));
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->getOpacity(), c.second) << c.first;
    }
}
