// The part icon from the project's "ShipPartItem.xml": owned against needed
// fragments with their colours and the mask, the layout element's
// attributes, and the asynchronous picture load that keeps the item alive.
#include <gtest/gtest.h>

#include "Common/Layout/LayoutManager.h"
#include "ShipRD/ShipRDTestSupport.h"
#include "UI/ShipRD/ShipPartItem.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

using shiprdtest::ShipRDTest;

// Holds the part icons on a node of their own, drawn above the tall list the base fixture puts on
// the scene at order 5. An icon is built and filled during a frame, so the tests set it up, run a
// frame and only then read its labels, mask and picture.
class ShipPartItemTest : public ShipRDTest {
protected:
    void SetUp() override {
        // The base comes first because it provides the scene that the holder is added to.
        ShipRDTest::SetUp();
        holder = engine::Node::create();
        scene->addChild(holder, 6);
    }
    // Returns an icon already on the stage with its info set but no frame run, so a test can still
    // change its flags before the first update. The holder keeps it alive; the returned pointer
    // owns nothing.
    ShipPartItem* icon(int propsId, int needed) {
        ShipPartItem* item = ShipPartItem::create(-80);
        EXPECT_NE(item, nullptr);
        item->setPosition(engine::Vec2(100, 100));
        holder->addChild(item);
        item->setInfo(propsId, needed);
        return item;
    }
    engine::Node* holder = nullptr;
};

TEST_F(ShipPartItemTest, OwnedAgainstNeededSetsTheColourTheMaskAndTheNumbers) {
    ownFragments(3211, 7);  // the laser's fragment
    // One row per way of showing 7 owned fragments. The mask needs both a shortage and neither
    // flag set: 7 of 8 is masked, but hiding the current number or ignoring the condition clears
    // the mask while isConditonOk() stays false. The slash belongs to the needed text and goes
    // when the current number is hidden: "/8" becomes "8".
    struct Case {
        int needed;
        bool hideCurrent;
        bool ignore;
        bool ok;
        bool mask;
        const char* current;  // null: hidden
        const char* neededText;
        engine::Color3B colour;
    } cases[] = {
        {7, false, false, true, false, "7", "/7", ShipPartItem::kEnoughColor},
        {8, false, false, false, true, "7", "/8", ShipPartItem::kLackColor},
        {8, true, false, false, false, nullptr, "8", ShipPartItem::kLackColor},
        {8, false, true, false, false, "7", "/8", ShipPartItem::kLackColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.needed << (c.hideCurrent ? " hidden" : "") << (c.ignore ? " ignored" : ""));
        ShipPartItem* item = icon(3201, c.needed);
        // Both flags are set after setInfo but before the first frame, so the first update already
        // sees them.
        item->setHideCurrentNumber(c.hideCurrent);
        item->ignoreCondition(c.ignore);
        frame();
        ASSERT_TRUE(item->isLoaded());
        EXPECT_EQ(item->getContentSize(), engine::Size2(70.f, 70.f));
        EXPECT_EQ(item->isConditonOk(), c.ok);
        EXPECT_EQ(item->getMask()->isVisible(), c.mask);
        EXPECT_EQ(item->getCurrentLabel()->isVisible(), c.current != nullptr);
        if (c.current) {
            EXPECT_EQ(item->getCurrentLabel()->getString(), c.current);
        }
        EXPECT_EQ(item->getNeededLabel()->getString(), c.neededText);
        // Checked for the hidden label too: in the third row it still carries the lack colour.
        EXPECT_EQ(item->getCurrentLabel()->getColor(), c.colour);
        // The owned number is placed from the needed one, one unit beyond its width, so a longer
        // needed text pushes it further left.
        EXPECT_FLOAT_EQ(
            item->getCurrentLabel()->getPositionX(),
            item->getNeededLabel()->getPositionX() - item->getNeededLabel()->getContentSize().width - 1.f);
        EXPECT_TRUE(item->getPartMarker()->isVisible());
        item->removeFromParent();
    }

    // setInfo on a built item refreshes it on the next visit.
    ShipPartItem* item = icon(3201, 7);
    frame();
    // Fixes the starting state, 7 of 7 without a mask, so that the mask seen after asking for 9
    // proves a refresh.
    ASSERT_FALSE(item->getMask()->isVisible());
    item->setInfo(3201, 9);
    frame();
    EXPECT_TRUE(item->getMask()->isVisible());
    EXPECT_EQ(item->getNeededLabel()->getString(), "/9");
    EXPECT_EQ(item->getCurrentLabel()->getColor(), ShipPartItem::kLackColor);
}

TEST_F(ShipPartItemTest, WithoutAnItemTheSquareIsEmpty) {
    ShipPartItem* item = icon(-1, 3);
    frame();
    // A picture takes one frame to request and another to arrive, so the second frame would reveal
    // a load started by mistake.
    frame();
    EXPECT_FALSE(item->isConditonOk());
    EXPECT_FALSE(item->getIcon()->isVisible());
    EXPECT_FALSE(item->getMask()->isVisible());
    // The labels' shared parent is what gets hidden here, not the label itself.
    EXPECT_FALSE(item->getCurrentLabel()->getParent()->isVisible());
    EXPECT_EQ(item->getNeededLabel()->getString(), "");
}

TEST_F(ShipPartItemTest, TheLayoutElementReadsItsAttributes) {
    ownFragments(3211, 6);
    const std::string path = engine::Files::get().fullPath("xml/UI/Dialog/Test/ShipPartHolder.xml");
    engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(path.c_str(), -80);
    ASSERT_NE(root, nullptr);
    holder->addChild(root);
    auto* quiet = dynamic_cast<ShipPartItem*>(root->getChildByTag(1));
    auto* plain = dynamic_cast<ShipPartItem*>(root->getChildByTag(2));
    ASSERT_NE(quiet, nullptr);
    ASSERT_NE(plain, nullptr);
    for (ShipPartItem* item : {quiet, plain}) item->setInfo(3201, 7);
    frame();
    // No count written; the mask still follows the condition (6 of 7).
    EXPECT_FALSE(quiet->getCurrentLabel()->getParent()->isVisible());
    // The texts are left empty as well, not merely hidden with their parent.
    EXPECT_EQ(quiet->getCurrentLabel()->getString(), "");
    EXPECT_EQ(quiet->getNeededLabel()->getString(), "");
    EXPECT_TRUE(quiet->getMask()->isVisible());
    EXPECT_FALSE(quiet->isTouchEnabled());
    EXPECT_FALSE(quiet->getPartMarker()->isVisible());
    EXPECT_EQ(plain->getCurrentLabel()->getString(), "6");
    EXPECT_EQ(plain->getCurrentLabel()->getColor(), ShipPartItem::kLackColor);
    EXPECT_TRUE(plain->getMask()->isVisible());
    EXPECT_TRUE(plain->isTouchEnabled());
    EXPECT_TRUE(plain->getPartMarker()->isVisible());

    // The setter writes the inverse into the attribute, false giving "true", and the marker
    // follows at once without a frame.
    plain->setPartIconVisible(false);
    EXPECT_EQ(plain->Attribute("HidePartIcon"), "true");
    EXPECT_FALSE(plain->getPartMarker()->isVisible());
}

// In a research row the item is the layout element's square; its count
// ("0/10") reads inside the square a player taps.
TEST_F(ShipPartItemTest, ALayoutElementsCountReadsInsideItsSquare) {
    const std::string path = engine::Files::get().fullPath("xml/UI/Dialog/Test/ShipPartHolder.xml");
    engine::Node* root = LayoutManager::shareLayoutManager()->LoadFromFile(path.c_str(), -80);
    ASSERT_NE(root, nullptr);
    holder->addChild(root);
    auto* plain = dynamic_cast<ShipPartItem*>(root->getChildByTag(2));
    ASSERT_NE(plain, nullptr);
    plain->setInfo(3201, 10);
    frame();
    const engine::Rect2 square = layouttouch::touchRect(plain);
    for (engine::Node* label : {static_cast<engine::Node*>(plain->getCurrentLabel()),
                                static_cast<engine::Node*>(plain->getNeededLabel())}) {
        const engine::Rect2 text = layouttouch::worldRect(label);
        EXPECT_GE(text.getMinX(), square.getMinX() - 0.5f);
        EXPECT_LE(text.getMaxX(), square.getMaxX() + 0.5f);
    }
    // Shows that the widths measured above came from a real text and not from an empty label.
    EXPECT_EQ(plain->getNeededLabel()->getString(), "/10");
}

TEST_F(ShipPartItemTest, ThePictureArrivesOnTheNextFrameAndKeepsAReleasedItemAlive) {
    ShipPartItem* shown = icon(3201, 1);
    ShipPartItem* dropped = icon(3202, 1);
    // A weak reference does not keep the item alive, so it turns false once the last owner lets
    // go.
    engine::WeakRef<ShipPartItem> droppedRef(dropped);
    frame();  // both built and updated: two loads started
    EXPECT_EQ(shown->getImageName(), "part_laser.png");
    // The icon may already be visible with another picture; only the laser's own frame must not
    // show yet.
    EXPECT_FALSE(shown->getIcon()->isVisible() &&
                 shown->getIcon()->displayFrame() == engine::FrameStore::get().frameByName("part_laser.png"));
    dropped->removeFromParent();  // its parent lets go before the load ends
    // With the parent gone, the pending load is what still holds the item.
    ASSERT_TRUE(droppedRef);
    // Cleared here so that the last check covers only the frame in which the loads complete.
    engine::Log::clear();
    frame();
    EXPECT_FALSE(droppedRef);  // the completion ran on the live item, then let go
    EXPECT_TRUE(shown->getIcon()->isVisible());
    EXPECT_EQ(shown->getIcon()->displayFrame(), engine::FrameStore::get().frameByName("part_laser.png"));
    EXPECT_EQ(engine::Log::texts(), std::vector<std::string>());
}

TEST_F(ShipPartItemTest, APictureNameLeavingTheSearchPathsIsNotLoaded) {
    EXPECT_TRUE(ShipPartItem::isSafeImageName("part_laser.png"));
    EXPECT_TRUE(ShipPartItem::isSafeImageName("icons/part_laser.png"));
    // Covers climbing out, absolute paths and a drive with a backslash. "icons/../../x.png" goes
    // down one folder and up two, ending above its start.
    for (const char* bad : {"../../etc/part.png", "/abs/part.png", "icons/../../x.png", "C:\\x.png", ""})
        EXPECT_FALSE(ShipPartItem::isSafeImageName(bad)) << bad;

    for (int propsId : {3205, 3206}) {
        // Cleared for each item, so the count of one below belongs to this item alone.
        engine::Log::clear();
        ShipPartItem* item = icon(propsId, 1);
        frame();
        frame();
        // Exactly one message after two frames: the refusal is not repeated on the next visit.
        EXPECT_EQ(engine::Log::count("ShipPartItem::updateData() refused picture name"), 1u) << propsId;
        EXPECT_FALSE(engine::Log::contains("TextureStore")) << propsId;
        EXPECT_EQ(item->getIcon()->displayFrame(), engine::FrameStore::get().frameByName("NullFrame.png"));
    }
}

}  // namespace
