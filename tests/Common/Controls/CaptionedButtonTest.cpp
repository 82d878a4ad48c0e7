// The captioned buttons: LabelButton's centred caption and its scale rule,
// SUIButton's badge and its cost coloured by the stored credits.
#include <gtest/gtest.h>

#include "Common/Controls/LabelButton.h"
#include "Common/Controls/SUIButton.h"
#include "Common/WidgetTestSupport.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "engine/LabelTTF.h"

namespace {

using engine::Color3B;
using engine::Vec2;

// Builds LabelButton and SUIButton from fake picture frames of known size, so that expected
// positions can be worked out from those sizes. SetUp registers the frames before a test creates a
// button. The credits that colour a cost pass through the shared PlayerInfoCtrl, which TearDown
// releases so that one test's credits do not reach the next. The tests keep pointers to the child
// nodes and read them again after the setters, so a setter has to change the existing node, not
// swap in a new one.
class CaptionedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        widgettest::addFrame("lbl.png", 120, 41);
        widgettest::addFrame("ui_bg.png", 100, 80);
        widgettest::addFrame("ui_icon.png", 40, 40);
        widgettest::addFrame("tip_bg.png", 38, 44);
        widgettest::addFrame("icon_close.png", 10, 10);
    }
    void TearDown() override { PlayerInfoCtrl::releasePlayerInfoCtrl(); }

    static void storeCredits(int credits) {
        MSG_RESP_PLAYERRESOURCE record;
        record.credits = credits;
        PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerResourceInfo(&record);
    }

    widgettest::WidgetStage stage;
};

TEST_F(CaptionedButtonTest, LabelButtonCentresItsCaptionOnTheFrame) {
    LabelButton* b = LabelButton::createWithFrameNameAndLabel("lbl.png", "Attack");
    ASSERT_NE(nullptr, b);
    engine::LabelTTF* label = b->getLabelNode();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Attack", b->getLabel());
    // The frame is 120 x 41 and half of 41 is cut to a whole number: the caption sits at y 20, not
    // 20.5.
    EXPECT_EQ(Vec2(60, 20), label->getPosition());
    EXPECT_EQ(Vec2(60, 20), b->getLabelPosition());
    EXPECT_EQ("Droid Sans", label->getFontName());
    EXPECT_EQ(20.f, label->getFontSize());
    EXPECT_EQ((Color3B{255, 255, 255}), label->getColor());

    b->setLabel("Retreat");
    b->setLabelColor(Color3B{1, 2, 3});
    // A null font name must be harmless; the real name that follows has to take effect after it.
    b->setLabelFontName(nullptr);
    b->setLabelFontName("MagistralC.ttf");
    b->setLabelFontSize(30);
    b->setLabelAnchor(Vec2(0.25f, 1.f));
    EXPECT_EQ("Retreat", label->getString());
    EXPECT_EQ((Color3B{1, 2, 3}), label->getColor());
    EXPECT_EQ("MagistralC.ttf", label->getFontName());
    EXPECT_EQ(30.f, label->getFontSize());
    // The anchor is a fraction of the frame: 120 x 0.25 = 30 and 41 x 1 = 41. The next check shows
    // that getLabelPosition still gives the centre and does not follow the anchor.
    EXPECT_EQ(Vec2(30, 41), label->getPosition());
    EXPECT_EQ(Vec2(60, 20), b->getLabelPosition());

    // A missing frame shows the fallback picture and keeps the caption.
    LabelButton* fallback =
        LabelButton::createWithFrameNameAndDownFrameNameAndLabel("nope.png", "nope.png", "x");
    ASSERT_NE(nullptr, fallback);
    EXPECT_EQ("x", fallback->getLabel());
    // Half of a 10 x 10 picture, the size registered in SetUp for icon_close.png; the 120 x 41
    // frame would have given (60, 20).
    EXPECT_EQ(Vec2(5, 5), fallback->getLabelNode()->getPosition());
}

TEST_F(CaptionedButtonTest, LabelButtonScaleRule) {
    LabelButton* b = LabelButton::createWithFrameNameAndLabel("lbl.png", "A");
    engine::LabelTTF* label = b->getLabelNode();
    b->ignoreScaleLabel(true);
    b->setScale(0.5f);
    // While the button's scale is ignored the caption gets the inverse, 1 / 0.5 = 2, so it keeps
    // its size on screen.
    EXPECT_EQ(2.f, label->getScale());
    // The inverse of 0.00005 would be 20000, so for a scale this close to zero the caption keeps
    // its former 2.
    b->setScale(0.00005f);
    EXPECT_EQ(2.f, label->getScale());
    b->ignoreScaleLabel(false);
    // Switching the rule off copies the button's present scale to the caption at once, without
    // waiting for the next setScale.
    EXPECT_EQ(0.00005f, label->getScale());
    b->setScale(0.5f);
    EXPECT_EQ(0.5f, label->getScale());
    EXPECT_FALSE(b->isIgnoreScaleLabel());
}

TEST_F(CaptionedButtonTest, BadgeShowsPositiveNumbersOnly) {
    SUIButton* b = SUIButton::createWithIconName("ui_icon.png", "ui_bg.png", nullptr);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(SUIButton::kBadgeStyle, b->getStyle());
    ASSERT_NE(nullptr, b->getIcon());
    EXPECT_EQ(Vec2(50, 71), b->getIcon()->getPosition());
    engine::Sprite* badge = b->getBadge();
    ASSERT_NE(nullptr, badge);
    // With anchor (1, 0) this is the badge's lower right corner, so it reaches 13 points past the
    // right edge of the 100 wide frame.
    EXPECT_EQ(Vec2(113, 67), badge->getPosition());
    EXPECT_EQ(Vec2(1, 0), badge->getAnchorPoint());
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(badge, b->getBadgeLabel()->getParent());
    // The middle of the 38 x 44 badge picture, as the number is a child of the badge.
    EXPECT_EQ(Vec2(19, 22), b->getBadgeLabel()->getPosition());
    EXPECT_EQ((Color3B{246, 255, 205}), b->getBadgeLabel()->getColor());

    b->setTip(12);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ("12", b->getBadgeLabel()->getString());
    for (int n : {0, -3, -1}) {
        // Shown again before each value, so that the value under test has to hide a visible badge.
        b->setTip(12);
        b->setTip(n);
        EXPECT_FALSE(badge->isVisible()) << n;
    }
    // The icon moves with its anchor in the badge style.
    b->setIconAnchor(Vec2(0.5f, 0.5f));
    // Half the frame's height is 40, and the icon sits 6 points above it.
    EXPECT_EQ(Vec2(50, 46), b->getIcon()->getPosition());
}

TEST_F(CaptionedButtonTest, CostIsRedAboveTheStoredCreditsAndYellowOtherwise) {
    storeCredits(1000);
    SUIButton* b = SUIButton::createWithIconNameStyle2("ui_icon.png", "ui_bg.png", "ui_bg.png");
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(SUIButton::kCostStyle, b->getStyle());
    // The cost style has no badge picture, so the number hangs on the button itself and
    // getBadgeLabel returns the cost text.
    EXPECT_EQ(nullptr, b->getBadge());
    engine::LabelTTF* cost = b->getBadgeLabel();
    ASSERT_NE(nullptr, cost);
    EXPECT_EQ(b, cost->getParent());
    EXPECT_EQ(Vec2(50, 78), cost->getPosition());
    EXPECT_EQ(24.f, cost->getFontSize());
    EXPECT_EQ(0.38f, b->getIcon()->getScale());

    b->setTip(1001);
    EXPECT_EQ((Color3B{255, 0, 0}), cost->getColor());
    EXPECT_EQ("1001", cost->getString());
    // A cost equal to the credits can still be paid, so 1000 against 1000 is yellow; red starts at
    // 1001.
    b->setTip(1000);
    EXPECT_EQ((Color3B{255, 255, 0}), cost->getColor());
    EXPECT_EQ("1000", cost->getString());
    // Read at the call only.
    storeCredits(5);
    EXPECT_EQ((Color3B{255, 255, 0}), cost->getColor());
    // The new credits count from this call on: 6 is more than 5.
    b->setTip(6);
    EXPECT_EQ((Color3B{255, 0, 0}), cost->getColor());

    const Vec2 icon = b->getIcon()->getPosition();
    // Unlike in the badge style, the anchor must leave the icon where it is.
    b->setIconAnchor(Vec2(0, 0));
    EXPECT_EQ(icon, b->getIcon()->getPosition());
}

TEST_F(CaptionedButtonTest, CaptionIsMadeByTheFirstText) {
    SUIButton* b = SUIButton::createWithIconName(nullptr, "ui_bg.png", nullptr);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(nullptr, b->getIcon());
    b->setButtonString(nullptr);
    EXPECT_EQ(nullptr, b->getCaption());
    // Set before there is a caption, this anchor is not remembered: the caption made next starts
    // at its default, (50, 16) with anchor (0.5, 0).
    b->setLabelAnchor(Vec2(0.5f, 0.5f));
    b->setButtonString("Build");
    engine::LabelTTF* caption = b->getCaption();
    ASSERT_NE(nullptr, caption);
    EXPECT_EQ("Build", caption->getString());
    EXPECT_EQ(Vec2(50, 16), caption->getPosition());
    EXPECT_EQ(Vec2(0.5f, 0), caption->getAnchorPoint());
    EXPECT_EQ(18.f, caption->getFontSize());
    b->setLabelAnchor(Vec2(0.5f, 0.5f));
    EXPECT_EQ(Vec2(50, 46), caption->getPosition());
    // Null hides the caption but keeps the node, so the next text shows the same one again.
    b->setButtonString(nullptr);
    EXPECT_FALSE(caption->isVisible());
    b->setButtonString("Again");
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption, b->getCaption());

    b->setOpacity(100);
    EXPECT_EQ(100, b->getOpacity());
    EXPECT_EQ(100, caption->getOpacity());
    // The badge is still hidden here, yet it has to take the opacity too, or it would appear at
    // full strength later.
    EXPECT_EQ(100, b->getBadge()->getOpacity());
    EXPECT_EQ(100, b->getBadgeLabel()->getOpacity());

    // The background is required in both styles, while the icon may be null, as at the start of
    // this test.
    EXPECT_EQ(nullptr, SUIButton::createWithIconName("ui_icon.png", nullptr, nullptr));
    EXPECT_EQ(nullptr, SUIButton::createWithIconNameStyle2("ui_icon.png", nullptr, nullptr));
}

}  // namespace
