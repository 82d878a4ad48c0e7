// The blueprint and part info boxes on the project's layouts and tables:
// the counts and their colours, the sources (instances once each, wormhole
// boxes, shop pages, each box's order), the empty list, taps on locked and
// open sources, and the module-wide records.
#include <gtest/gtest.h>

#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ShipRD/ViewerTestSupport.h"
#include "UI/ShipRD/BlueprintSourceItem.h"
#include "UI/ShipRD/ShipBlueprintInfoBox.h"
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "engine/ReleasePool.h"
#include "support/LayoutTouch.h"

namespace {

// A source row: "i" instance, "w" wormhole (loot/box), "s" shop, with its id.
std::string kindOf(const BlueprintSourceItem* row) {
    if (!row) return "?";
    if (row->isInstanceItem()) return "i" + std::to_string(row->getInstanceId());
    if (row->isWormholeItem())
        return "w" + std::to_string(row->getWormholeId()) + "/" + std::to_string(row->getGroupId());
    return "s" + std::to_string(row->getPropsId());
}

class InfoBoxTest : public viewertest::ViewerTest {
protected:
    static std::vector<std::string> sourcesOf(SScale9ButtonList* list) {
        std::vector<std::string> out;
        if (!list) return out;
        for (SScale9Button* b : list->getButtons())
            out.push_back(kindOf(dynamic_cast<BlueprintSourceItem*>(b)));
        return out;
    }
    // Taps a source row as a finger does, the list scrolled to show it first.
    static bool tapRow(SScale9ButtonList* list, BlueprintSourceItem* row) {
        list->adjustButtonPositionToShow(row);
        return layouttouch::tapReaches(row);
    }
    static std::string counts(const std::string& colour, int owned, int needed) {
        return "Fragments: <font color='" + colour + "'>" + std::to_string(owned) + "/" +
               std::to_string(needed) + "</font>";
    }
};

TEST_F(InfoBoxTest, BlueprintBoxShowsCountsAndEverySourceOnceWhereItIsNamed) {
    setResearchCentre(0);
    own(3111, 9);
    ShipBlueprintInfoBox_Show(3101);
    frames(3);
    ShipBlueprintInfoBox* box = ShipBlueprintInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(box->getShipBodyId(), 1101);
    EXPECT_EQ(text(box->getNameLabel()), "Corvette");
    EXPECT_EQ(box->getCountLabel()->getString(), counts("#ff0000", 9, 10));
    EXPECT_EQ(text(box->getFragmentLabel()), "Made from: Corvette blueprint fragment");
    // Instance 2 is named by the fragment and the blueprint: once, where first
    // named. The wormhole box holding both is listed for each; the shop only
    // sells the fragment.
    EXPECT_EQ(sourcesOf(box->getSourceList()),
              (std::vector<std::string>{"i1", "i2", "i3", "w2/20", "w2/20", "s3111"}));
    EXPECT_TRUE(box->getSourceList()->isVisible());
    EXPECT_FALSE(box->getEmptyNode()->isVisible());

    own(3111, 1);
    ShipBlueprintInfoBox_UpdateData();
    EXPECT_EQ(box->getCountLabel()->getString(), counts("#00ff00", 10, 10));
    EXPECT_EQ(box->getSourceList()->count(), 6);

    // A second show while one is recorded opens nothing and plays nothing.
    engine::AudioRecorder::get().clearCalls();
    ShipBlueprintInfoBox_Show(3102);
    frames(1);
    EXPECT_EQ(ShipBlueprintInfoBox::getShown(), box);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(InfoBoxTest, ABlueprintWithoutSourcesShowsTheEmptyNode) {
    ShipBlueprintInfoBox_Show(3103);
    frames(3);
    ShipBlueprintInfoBox* box = ShipBlueprintInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getSourceList()->count(), 0);
    EXPECT_FALSE(box->getSourceList()->isVisible());
    EXPECT_TRUE(box->getEmptyNode()->isVisible());
}

TEST_F(InfoBoxTest, PartBoxMultipliesTheNeedAndOrdersItsSourcesItsOwnWay) {
    setResearchCentre(0);
    own(3211, 14);
    ShipPartInfoBox_Show(3201, 3);
    frames(3);
    ShipPartInfoBox* box = ShipPartInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getShipPartId(), 3001);
    EXPECT_EQ(text(box->getNameLabel()), "Laser");
    EXPECT_EQ(box->getCountLabel()->getString(), counts("#ff0000", 14, 15));
    EXPECT_EQ(text(box->getFragmentLabel()), "Made from: Laser fragment");
    // The fragment's wormhole box before the part's; the part's shop before
    // the fragment's.
    EXPECT_EQ(sourcesOf(box->getSourceList()),
              (std::vector<std::string>{"i301", "i1", "w2/21", "w3/22", "s3201", "s3211"}));
    own(3211, 1);
    ShipPartInfoBox_UpdateData();
    EXPECT_EQ(box->getCountLabel()->getString(), counts("#00ff00", 15, 15));

    // A blueprint box open beside it does not stop a part box; a second part
    // box while one is recorded does not open.
    ShipPartInfoBox_Show(3202, 1);
    EXPECT_EQ(ShipPartInfoBox::getShown(), box);

    // No parts asked: nothing needed.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    ShipPartInfoBox_Show(3202, 0, holder);
    frames(2);
    ShipPartInfoBox* none = ShipPartInfoBox::getShown();
    ASSERT_NE(none, box);
    EXPECT_EQ(none->getParent(), holder);
    EXPECT_EQ(none->getCountLabel()->getString(), counts("#00ff00", 0, 0));
}

TEST_F(InfoBoxTest, ALockedSourceShowsAToastAnOpenOneClosesTheBox) {
    setResearchCentre(0);  // the Abyss wormhole needs level 4
    ShipPartInfoBox_Show(3201, 1);
    frames(3);
    ShipPartInfoBox* box = ShipPartInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    auto* locked = dynamic_cast<BlueprintSourceItem*>(box->getSourceList()->GetButtonAtIndex(3));
    ASSERT_NE(locked, nullptr);
    locked->updateData();
    ASSERT_FALSE(locked->isOpen());
    ASSERT_TRUE(tapRow(box->getSourceList(), locked));
    EXPECT_EQ(Alert::getInstance()->getText(),
              ZurEvadi::formatKey("BlueprintSourceItem_10", locked->getInstanceName()));
    EXPECT_EQ(Alert::getInstance()->getText(), "Wormhole Abyss.Gamma is locked.");
    EXPECT_EQ(ShipPartInfoBox::getShown(), box);
    EXPECT_NE(box->getParent(), nullptr);

    auto* shop = dynamic_cast<BlueprintSourceItem*>(box->getSourceList()->GetButtonAtIndex(5));
    ASSERT_NE(shop, nullptr);
    shop->updateData();
    ASSERT_TRUE(shop->isOpen());
    ASSERT_TRUE(tapRow(box->getSourceList(), shop));
    EXPECT_EQ(ShipPartInfoBox::getShown(), nullptr);
    frames(2);
    // The same for the blueprint box: an open wormhole closes it at once.
    ShipBlueprintInfoBox_Show(3101);
    frames(3);
    ShipBlueprintInfoBox* blueprintBox = ShipBlueprintInfoBox::getShown();
    ASSERT_NE(blueprintBox, nullptr);
    auto* wormhole = dynamic_cast<BlueprintSourceItem*>(blueprintBox->getSourceList()->GetButtonAtIndex(3));
    ASSERT_NE(wormhole, nullptr);
    wormhole->updateData();
    ASSERT_TRUE(wormhole->isOpen());
    ASSERT_TRUE(tapRow(blueprintBox->getSourceList(), wormhole));
    EXPECT_EQ(ShipBlueprintInfoBox::getShown(), nullptr);
    EXPECT_EQ(blueprintBox->getParent(), nullptr);
}

TEST_F(InfoBoxTest, ABoxClearsOnlyItsOwnRecordAndNeverOutlivesIt) {
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    ShipBlueprintInfoBox_Show(3101, holder);
    ShipBlueprintInfoBox* first = ShipBlueprintInfoBox::getShown();
    ShipBlueprintInfoBox_Show(3102, holder);  // the parent form records the new one
    ShipBlueprintInfoBox* second = ShipBlueprintInfoBox::getShown();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    // Under the second box: its end of closing, as its frame calls it.
    first->onCloseDialog(nullptr, nullptr);
    EXPECT_EQ(ShipBlueprintInfoBox::getShown(), second);
    frames(1);

    // The parent goes: the record goes with its box.
    ShipPartInfoBox_Show(3201, 1, holder);
    ASSERT_NE(ShipPartInfoBox::getShown(), nullptr);
    holder->removeFromParentAndCleanup(true);
    frames(2);
    EXPECT_EQ(ShipBlueprintInfoBox::getShown(), nullptr);
    EXPECT_EQ(ShipPartInfoBox::getShown(), nullptr);
    ShipBlueprintInfoBox_UpdateData();
    ShipPartInfoBox_UpdateData();
    ShipBlueprintInfoBox_Show(3101);
    EXPECT_NE(ShipBlueprintInfoBox::getShown(), nullptr);
}

}  // namespace
