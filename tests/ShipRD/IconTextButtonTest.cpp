// The icon text button: both create forms, the count label, the frame and
// icon placement, and a second init replacing its parts.
#include "ShipRD/BlueprintTestSupport.h"

#include "UI/ForceUI/IconTextButton.h"
#include "engine/Scale9Sprite.h"

using blueprinttest::BlueprintTest;

namespace {

// Adds pictures of known size to the catalogue fixture, since the expected positions are worked
// out from them.
class IconTextButtonTest : public BlueprintTest {
protected:
    void SetUp() override {
        BlueprintTest::SetUp();
        // The sizes matter: a 60 wide icon gives a 74 wide frame, and the 100 by 120 background
        // puts the centre at x = 50.
        hudtest::addFrame("x.png", 60, 60);
        hudtest::addFrame("bg.png", 100, 120);
        hudtest::addFrame("blue_icon_frame_01.png", 44, 44);
    }
    // Counts direct children by kind: 0 for the scale-9 frame, 1 for a plain sprite, 2 for a
    // label. Labels and frames are ruled out before the sprite test, so a child that also derives
    // from Sprite is counted under one kind only.
    static int childrenOf(IconTextButton* b, int kind) {
        int n = 0;
        for (engine::Node* c : b->getChildren()) {
            const bool label = dynamic_cast<engine::LabelTTF*>(c) != nullptr;
            const bool frame = dynamic_cast<engine::Scale9Sprite*>(c) != nullptr;
            const bool sprite = !label && !frame && dynamic_cast<engine::Sprite*>(c) != nullptr;
            n += (kind == 0 && frame) || (kind == 1 && sprite) || (kind == 2 && label);
        }
        return n;
    }
};

TEST_F(IconTextButtonTest, ImageBodyShowsTheCountBelowTheFramedIcon) {
    IconTextButton* b = IconTextButton::create("x.png", 7, "bg.png");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isTouchEnabled());
    ASSERT_NE(b->getCountLabel(), nullptr);
    EXPECT_EQ(b->getCountLabel()->getString(), "7");
    EXPECT_EQ(b->getCountLabel()->getFontName(), "Droid Sans");
    EXPECT_FLOAT_EQ(b->getCountLabel()->getFontSize(), 18.f);
    EXPECT_EQ(b->getCountLabel()->getColor(), engine::Color3B(255, 234, 1));
    ASSERT_NE(b->getFrame(), nullptr);
    ASSERT_NE(b->getIcon(), nullptr);
    EXPECT_FLOAT_EQ(b->getFrame()->getContentSize().width, 74.f);  // icon + 14
    EXPECT_FLOAT_EQ(b->getFrame()->getContentSize().height, 74.f);
    // Frame and icon at (W/2, H - h + 0.58 h); the label fills the strip below.
    const float y = 120.f - 74.f + 74.f * 0.58f;
    EXPECT_FLOAT_EQ(b->getIcon()->getPosition().x, 50.f);
    // With H = 120 and h = 74 this is 46 + 42.92 = 88.92.
    EXPECT_FLOAT_EQ(b->getIcon()->getPosition().y, y);
    EXPECT_EQ(b->getFrame()->getPosition(), b->getIcon()->getPosition());
    EXPECT_FLOAT_EQ(b->getCountLabel()->getDimensions().width, 100.f);
    // The strip's height is 88.92 - 29.6 = 59.32.
    EXPECT_FLOAT_EQ(b->getCountLabel()->getDimensions().height, y - 74.f * 0.4f);

    // A second init replaces frame, icon and label.
    ASSERT_TRUE(b->init("x.png", 12, "bg.png", -1, -1));
    // The getters would show only the newest parts, so the children are counted: an old part left
    // attached would make a count 2.
    EXPECT_EQ(childrenOf(b, 0), 1);
    EXPECT_EQ(childrenOf(b, 1), 1);
    EXPECT_EQ(childrenOf(b, 2), 1);
    EXPECT_EQ(b->getCountLabel()->getString(), "12");
}

// Covers the create form that takes a width and height in place of a background picture, then the
// same form with its icon or its size missing.
TEST_F(IconTextButtonTest, SizedBodyAndTheFormsWithoutIconOrSize) {
    IconTextButton* sized = IconTextButton::create("x.png", 1500, 100, 120);
    ASSERT_NE(sized, nullptr);
    EXPECT_FLOAT_EQ(sized->getContentSize().width, 100.f);
    EXPECT_FLOAT_EQ(sized->getContentSize().height, 120.f);
    // The expected text comes from the same helper, so this checks that the label uses it with
    // these arguments, not how 1500 is written.
    EXPECT_EQ(sized->getCountLabel()->getString(), ZurEvadi::GetCountString(1500, true));
    EXPECT_FLOAT_EQ(sized->getIcon()->getPosition().x, 50.f);

    // Without an icon: frame and label, nothing placed.
    IconTextButton* bare = IconTextButton::create(nullptr, 3, 100, 120);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getIcon(), nullptr);
    ASSERT_NE(bare->getFrame(), nullptr);
    ASSERT_NE(bare->getCountLabel(), nullptr);
    // The placement is worked out from the icon's size, so without an icon the frame stays at the
    // origin.
    EXPECT_EQ(bare->getFrame()->getPosition(), engine::Vec2(0.f, 0.f));

    // Neither a background nor a size: logged, empty, still returned.
    engine::Log::clear();
    // A width of 0 is enough to count as no size, even with a height of 10. The log was cleared
    // just before, so a match below can only come from this call.
    IconTextButton* empty = IconTextButton::create("x.png", 1, 0, 10);
    ASSERT_NE(empty, nullptr);
    // The message is matched letter for letter, so rewording it in the button breaks this test.
    EXPECT_TRUE(engine::Log::contains("IconTextButton::init faild szBkg==NULL"));
    // The button comes back non-null yet has no parts, so callers cannot rely on a null result to
    // notice a failed init and must check the getters.
    EXPECT_EQ(empty->getFrame(), nullptr);
    EXPECT_EQ(empty->getCountLabel(), nullptr);
}

}  // namespace
