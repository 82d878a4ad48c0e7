// The gem rows of the commander gems page: name from the Props table and
// the icon's selection frame while a finger is down.
#include <gtest/gtest.h>

#include "Common/Display/SIconItem.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/ForceUI/CommanderGemItem.h"
#include "engine/LabelTTF.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

namespace {

// Builds gem rows and checks what they show and how they answer a touch. SetUp puts a holder node
// into the scene, and row() creates an item below it and steps a frame, so a test reads the row
// only after that frame. TearDown removes the holder with its rows and steps one more frame before
// the base class tears down. One test compares the row's getters with its label, the other injects
// touches.
class GemItemTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        hudtest::addFrame("Props6401.png", 80, 80);
        holder = engine::Node::create();
        holder->setPosition(engine::Vec2(300, 300));
        scene->addChild(holder);
    }
    void TearDown() override {
        if (holder) holder->removeFromParentAndCleanup(true);
        holder = nullptr;
        frame();
        ForceTest::TearDown();
    }
    // Gives null when create() fails, so callers assert the result first. No position is set here.
    CommanderGemItem* row(int id, int count) {
        CommanderGemItem* item = CommanderGemItem::create(id, count);
        if (item) holder->addChild(item);
        frame();
        return item;
    }
    static std::string nameShown(CommanderGemItem* item) {
        auto* l = dynamic_cast<engine::LabelTTF*>(item->FindControl("3"));
        return l ? l->getString() : "<none>";
    }
    engine::Node* holder = nullptr;
};

TEST_F(GemItemTest, ShowsTheGemItsCountAndNameAndAnEmptyNameWithoutARow) {
    CommanderGemItem* gem = row(6401, 7);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getContentSize().width, CommanderGemItem::kWidth);
    EXPECT_EQ(gem->getContentSize().height, CommanderGemItem::kHeight);
    EXPECT_EQ(gem->getPropsId(), 6401);
    EXPECT_EQ(gem->getName(), "Aim gem I");
    EXPECT_EQ(nameShown(gem), "Aim gem I");
    ASSERT_NE(gem->getIcon(), nullptr);
    EXPECT_EQ(gem->getIcon()->getID(), 6401);
    EXPECT_EQ(gem->getIcon()->getNumber(), 7);

    CommanderGemItem* unknown = row(29999, 1);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getName(), "");
    EXPECT_EQ(nameShown(unknown), "");

    gem->setInfo(6402, 2);  // a refill of the same row
    frame();
    EXPECT_EQ(nameShown(gem), "Aim gem II");
    EXPECT_EQ(gem->getIcon()->getNumber(), 2);
}

TEST_F(GemItemTest, APressShowsTheSelectionFrameUntilTheRelease) {
    CommanderGemItem* gem = row(6401, 1);
    ASSERT_NE(gem, nullptr);
    ASSERT_FALSE(gem->getIcon()->isSelected());
    // The point comes from the row's own touch rect, so the press still lands if the row's size
    // changes.
    const engine::Rect2 rect = layouttouch::touchRect(gem);
    const engine::Vec2 at(rect.getMidX(), rect.getMidY());
    engine::TouchInjector::get().began(1, at);
    frame();
    EXPECT_TRUE(gem->getIcon()->isSelected());
    engine::TouchInjector::get().ended(1, at);
    frame();
    EXPECT_FALSE(gem->getIcon()->isSelected());
    // A second press toggles it again.
    engine::TouchInjector::get().began(2, at);
    // No frame is stepped between this press and the check, so the touch itself must switch the
    // selection, not a later update.
    EXPECT_TRUE(gem->getIcon()->isSelected());
    engine::TouchInjector::get().ended(2, at);
    EXPECT_FALSE(gem->getIcon()->isSelected());
}

}  // namespace
