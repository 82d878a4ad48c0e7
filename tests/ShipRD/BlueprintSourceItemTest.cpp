// Blueprint source rows: instance, wormhole and shop sources, their texts,
// whether they are open, and what a tap opens.
#include "ShipRD/BlueprintTestSupport.h"

#include <algorithm>
#include <array>

#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PackFixture.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/BlueprintSourceItem.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

using blueprinttest::BlueprintTest;

namespace {

// The comma lists are read side by side: box 11 has the name Alpha and level 3, box 12 Beta and
// level 5. Box 13 is left without either on purpose of the closed case tested below. BuildingId 3
// is the building type that setBuildings calls the trade centre.
const char* kLoot =
    "<Loot>"
    "<Row ID=\"2\" Name=\"Rift\" GroupId=\"11,12,13\" GroupName=\"Alpha,Beta\" GroupLv=\"3,5\" BuildingId=\"3\"/>"
    "</Loot>";

class SourceTest : public BlueprintTest {
protected:
    void SetUp() override {
        BlueprintTest::SetUp();
        const std::string assets = std::string(VOSTREL_FIXTURES) + "/../../assets/xml/base/";
        installPack({{"xml/base/Loot.xml", kLoot},
                     {"xml/base/Building.xml", packfixture::readFile(assets + "Building.xml")}});
        hudtest::addFrame("quest_instance.png", 40, 40);
        hudtest::addFrame("quest_blackhole.png", 40, 40);
        // The request records are static and outlive a test, while the tests compare exact counts,
        // so they start again from zero here.
        SBattleSelectUI::resetRequests();
        SearchWormholeListUI::resetRequests();
        SMallUIInfoUI::resetRequests();
        list = SScale9ButtonList::create(320, 600);
        list->setPosition(engine::Vec2(30, 620));
        scene->addChild(list);
    }
    // Puts the row in the list and runs two frames, in which it loads its texts. A null row is
    // reported and returned, so the failure is recorded before the caller uses it.
    BlueprintSourceItem* add(BlueprintSourceItem* row) {
        EXPECT_NE(row, nullptr);
        if (row) list->addButton(row, true, nullptr, nullptr, -1);
        frames(2);
        return row;
    }
    // The civic centre (type 0) and the trade centre (type 3) at levels.
    void setBuildings(int civic, int trade) {
        MSG_RESP_BUILDINFO record;
        // Clears the whole record first, so the entries beyond the two filled in hold zeros and
        // not stack contents.
        std::memset(&record, 0, sizeof(record));
        record.count = 2;
        record.entries[0].type = 0;
        record.entries[0].level = static_cast<int8_t>(civic);
        record.entries[0].index = 1;
        record.entries[1].type = 3;
        record.entries[1].level = static_cast<int8_t>(trade);
        record.entries[1].index = 2;
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }

    SScale9ButtonList* list = nullptr;
};

TEST_F(SourceTest, InstanceSourcesNameTheirTableAndTestWhetherTheyCanBeChallenged) {
    BlueprintSourceItem* fresh = BlueprintSourceItem::create(1);
    ASSERT_NE(fresh, nullptr);
    // Before it is in the list the row has not loaded: it counts as open and has no name yet. The
    // same object is checked again after add().
    EXPECT_TRUE(fresh->isOpen());
    EXPECT_EQ(fresh->getInstanceName(), "");
    EXPECT_TRUE(fresh->isInstanceItem());
    EXPECT_FALSE(fresh->isWormholeItem());

    BlueprintSourceItem* open = add(fresh);
    EXPECT_TRUE(open->isOpen());
    EXPECT_EQ(open->getInstanceName(), "Normal 1-1 Outpost Siege");
    EXPECT_EQ(open->getTitle(), "Instance 1-1 Outpost Siege");
    EXPECT_EQ(open->getDetail(), "Drops in normal instances.");

    // Its predecessor not passed: closed, with the locked text.
    BlueprintSourceItem* locked = add(BlueprintSourceItem::create(2));
    EXPECT_FALSE(locked->isOpen());
    EXPECT_EQ(locked->getTitle(), "Instance 1-2 Relay Station (locked)");

    // Elite: the attempts left in "06f6ff".
    BlueprintSourceItem* elite = add(BlueprintSourceItem::create(301));
    EXPECT_TRUE(elite->isOpen());
    EXPECT_EQ(elite->getInstanceName(), "Elite E1-1 Elite Outpost");
    const int left = hub->GetEctypeInfoCtrl()->getEctypeRestTimes(301);
    EXPECT_GT(left, 0);
    EXPECT_EQ(elite->getDetail(), "Drops in elite instances. Attempts: <font color='#06f6ff'>" +
                                      std::to_string(left) + "/3</font>");

    // The server's counts: one used of 301, all three of 302.
    const std::array<std::array<int, 3>, 2> counts = {{{301, 1, 1}, {302, 0, 3}}};  // id, passed, used
    for (const auto& e : counts) {
        // Builds a 1940 record by offset: the id at 4, passed at 12 and the attempts used at 20.
        // Out of three attempts, 301 keeps 3 - 1 = 2 and 302 keeps 3 - 3 = 0.
        const std::vector<char> bytes =
            hudtest::Rec(1940, 32).i32(4, e[0]).i32(8, 6).i32(12, e[1]).i32(20, e[2]).b;
        hub->GetEctypeInfoCtrl()->DealMsg(SMessage::createWithData(1940, bytes.data(), 32));
    }
    ASSERT_EQ(hub->GetEctypeInfoCtrl()->getEctypeRestTimes(301), 2);
    // The elite row is marked before the next add(), whose two frames then refresh it together
    // with the new row.
    elite->setDataDirty(true);
    BlueprintSourceItem* spent = add(BlueprintSourceItem::create(302));
    EXPECT_EQ(elite->getDetail(), "Drops in elite instances. Attempts: <font color='#06f6ff'>2/3</font>");
    EXPECT_EQ(spent->getDetail(), "Drops in elite instances. Attempts: <font color='#ff0000'>0/3</font>");
    // What the row draws: the words, the count in its colour, no mark-up.
    engine::Stage::get().step(1.f / 60);
    std::vector<std::string> words;
    for (engine::Node* n : engine::DrawRecorder::get().drawOrder()) {
        bool under = false;
        // Climbs from the drawn node to see whether it sits under this row's detail label, so text
        // drawn by the other rows is not counted.
        for (engine::Node* up = n; up != nullptr && !under; up = up->getParent()) under = up == static_cast<engine::Node*>(spent->getDetailLabel());
        if (auto* l = dynamic_cast<engine::LabelTTF*>(n); under && l != nullptr) words.push_back(l->getString());
    }
    EXPECT_NE(std::find(words.begin(), words.end(), "0/3"), words.end());
    for (const std::string& w : words) EXPECT_EQ(w.find('<'), std::string::npos) << w;

    // Outside every range: nothing but the icon.
    for (int id : {109, 300, 704}) {
        BlueprintSourceItem* none = add(BlueprintSourceItem::create(id));
        // Loaded is checked first, since a row that has not loaded has empty texts too and would
        // pass for the wrong reason.
        EXPECT_TRUE(none->isLoaded()) << id;
        EXPECT_TRUE(none->isOpen()) << id;
        EXPECT_EQ(none->getInstanceName(), "") << id;
        EXPECT_EQ(none->getTitle(), "") << id;
    }
}

// A source's whole name reads on its row: a long one takes a second line
// inside the row instead of running past its edge.
TEST_F(SourceTest, ALongSourceNameStaysOnItsRow) {
    BlueprintSourceItem* row = add(BlueprintSourceItem::create(1));
    ASSERT_EQ(row->getTitle(), "Instance 1-1 Outpost Siege");
    engine::Node* title = row->FindControl("2");
    engine::Node* detail = row->FindControl("3");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(detail, nullptr);
    // The row's touch area serves as its edge; both labels must lie inside it with half a unit of
    // slack.
    const engine::Rect2 box = layouttouch::touchRect(row);
    for (engine::Node* label : {title, detail}) {
        const engine::Rect2 text = layouttouch::worldRect(label);
        EXPECT_GE(text.getMinX(), box.getMinX() - 0.5f);
        EXPECT_LE(text.getMaxX(), box.getMaxX() + 0.5f);
        EXPECT_GE(text.getMinY(), box.getMinY() - 0.5f);
        EXPECT_LE(text.getMaxY(), box.getMaxY() + 0.5f);
    }
    // With y growing upwards, the title's lower edge must not fall below the detail's upper edge,
    // even when the title wraps to a second line.
    EXPECT_GE(layouttouch::worldRect(title).getMinY(), layouttouch::worldRect(detail).getMaxY() - 0.5f);
}

TEST_F(SourceTest, ATapOpensOnlyAnOpenSource) {
    BlueprintSourceItem* open = add(BlueprintSourceItem::create(1));
    ASSERT_TRUE(layouttouch::tapNode(open));
    EXPECT_EQ(SBattleSelectUI::getShowCount(), 1);
    EXPECT_EQ(SBattleSelectUI::getRequestedId(), 1);
    EXPECT_TRUE(SBattleSelectUI::getRequestedArrow());

    BlueprintSourceItem* locked = add(BlueprintSourceItem::create(2));
    ASSERT_TRUE(layouttouch::tapNode(locked));
    // The count stays at 1 from the first tap, so the locked row has opened nothing.
    EXPECT_EQ(SBattleSelectUI::getShowCount(), 1);
}

// The trade centre stands at level 4: box 11 needs 3 and is open, box 12 needs 5 and is closed.
// The title prints the needed level plus one, so 5 reads as 6, and the -1 of a box without a level
// reads as 0.
TEST_F(SourceTest, WormholeSourcesNeedTheirBuildingLevel) {
    setBuildings(1, 4);
    struct Case {
        int box;
        bool open;
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {11, true, "Wormhole", "Wormhole Rift.Alpha"},
        {12, false, "Wormhole (needs House level 6)", "Wormhole Rift.Beta"},
        // Past the level list: needed level -1, closed.
        {13, false, "Wormhole (needs House level 0)", "Wormhole Rift."},
        // Not a box of the wormhole.
        {99, false, "Wormhole (needs House level 0)", "Wormhole Rift."},
    };
    for (const Case& c : cases) {
        BlueprintSourceItem* row = add(BlueprintSourceItem::createWithWormholeId(2, c.box));
        EXPECT_TRUE(row->isWormholeItem());
        EXPECT_EQ(row->isOpen(), c.open) << c.box;
        EXPECT_EQ(row->getTitle(), c.title) << c.box;
        EXPECT_EQ(row->getInstanceName(), c.name) << c.box;
        // Every row is tapped, closed ones too. The single request counted after the loop must
        // then come from box 11, the one open source.
        ASSERT_TRUE(layouttouch::tapNode(row));
    }
    EXPECT_EQ(SearchWormholeListUI::getShowCount(), 1);
    EXPECT_EQ(SearchWormholeListUI::getRequestedWormholeId(), 2);
    EXPECT_EQ(SearchWormholeListUI::getRequestedGroupId(), 11);
}

TEST_F(SourceTest, ShopSourcesByTheItemsPrice) {
    setBuildings(1, 0);
    BlueprintSourceItem* badge = add(BlueprintSourceItem::createWithPropsId(3511));
    EXPECT_TRUE(badge->isOpen());
    EXPECT_EQ(badge->getTitle(), "Sold in the Badge shop");
    EXPECT_EQ(badge->getDetail(), " Pulse cannon blueprint");
    ASSERT_TRUE(layouttouch::tapNode(badge));
    EXPECT_EQ(SMallUIInfoUI::getShowCount(), 1);
    EXPECT_EQ(SMallUIInfoUI::getRequestedPage(), 5);
    EXPECT_EQ(SMallUIInfoUI::getRequestedTitle(), "Badge shop");
    EXPECT_EQ(SMallUIInfoUI::getRequestedPropsId(), 3511);
    MainUICtrl::shareMainUICtrl()->hideDialog();  // the badge shop covers the rows

    // The honour shop needs the civic centre at level 2.
    BlueprintSourceItem* honour = add(BlueprintSourceItem::createWithPropsId(3512));
    EXPECT_FALSE(honour->isOpen());
    EXPECT_EQ(honour->getTitle(), "Sold in the Honour shop (needs Civic Center level 3)");
    ASSERT_TRUE(layouttouch::tapNode(honour));
    EXPECT_EQ(SMallUIInfoUI::getShowCount(), 1);
    setBuildings(2, 0);
    // New building levels alone are not relied on to refresh the row; it is marked and given two
    // frames before it is read again.
    honour->setDataDirty(true);
    frames(2);
    EXPECT_TRUE(honour->isOpen());
    ASSERT_TRUE(layouttouch::tapNode(honour));
    EXPECT_EQ(SMallUIInfoUI::getRequestedPage(), 6);
    MainUICtrl::shareMainUICtrl()->hideDialog();

    // Sold nowhere: open, nameless, a tap opens nothing.
    BlueprintSourceItem* none = add(BlueprintSourceItem::createWithPropsId(3501));
    EXPECT_TRUE(none->isOpen());
    EXPECT_EQ(none->getTitle(), "Sold in the ");
    ASSERT_TRUE(layouttouch::tapNode(none));
    // Two requests in all, from the badge shop and the opened honour shop; the tap on the unsold
    // item adds none.
    EXPECT_EQ(SMallUIInfoUI::getShowCount(), 2);
}

}  // namespace
