// The instance map dialog (41) on the project's layouts: opening on an
// instance with its fleets and rewards, choosing fleets, the fight road,
// sweeps and their pay box, the purchases, and the mop-up report it opens
// with its reveal and hand-back; the fleet, reward and star rows; the
// bounded reading of the mop-up record.
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconItem.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "Dialog/MapViewTestSupport.h"
#include "MainViewCtrl.h"
#include "UI/Dialog/BattleHub/InstanceMopUpReport.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapRewardItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapStarItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Dialog/SScale9ToggleButtonItemBase.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SEctypeUseMoneyBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/BattleReportRewardItem.h"
#include "engine/LabelTTF.h"
#include "engine/TouchDelegate.h"
#include "LoginScript.h"
#include "support/GameServerSession.h"
#include "support/ShippedStrings.h"

using namespace mapviewtest;

namespace {

// Instance 1 with three player places, a stamina prize and boxes 4 and 7;
// box 7 comes first in the box file, box 4 (met last) wins the experience.
const char* kEctype = R"(<?xml version="1.0" encoding="utf-8"?>
<Ectype>
  <Ectype1>
    <Map1>
      <ShipTeam><Team ShipTeamID="1" PosX="14" PosY="10"/></ShipTeam>
      <PlayerPlace><Place PosX="5" PosY="8"/><Place PosX="5" PosY="12"/><Place PosX="5" PosY="16"/></PlayerPlace>
      <Build/>
      <Prize><Item Sp="6"/><Item BoxGroups="7,4"/></Prize>
    </Map1>
  </Ectype1>
</Ectype>)";
// Box 9 is not named in the instance's BoxGroups, so its 999 experience works as a decoy: it would
// show up in a test only if the box filter stopped working.
const char* kBox = R"(<?xml version="1.0" encoding="utf-8"?>
<Box>
  <BoxInfo ID="7"><Item Exp="50"/><Item Metal="900"/></BoxInfo>
  <BoxInfo ID="9"><Item Exp="999"/></BoxInfo>
  <BoxInfo ID="4"><Item Exp="20"/><Item PropsId="1001" PropsNum="5"/></BoxInfo>
</Box>)";

// The space station's fleet maximum and the instance prices.
const char* kBuilding = R"(<?xml version="1.0" encoding="utf-8"?>
<Building><Row BuildingID="13"><Level LevelID="0" BattleShipTeamNum="2"/></Row></Building>)";
// The tests derive their numbers from these values: 6 is a common fight's stamina cost, 5 the
// price of one paid sweep, and 10, 20, 40 the successive stamina prices. Changing a value here
// means reworking the expectations below.
const char* kSysParam = R"(<?xml version="1.0" encoding="utf-8"?>
<SysParam><Row ID="3"><Param CommonEctypeSp="6" EliteEctypeSp="10" ActivityEctypeSp="8" MopUpEctypeCredit="5" MaxRefreshEliteEctypeTimes="2" MaxBuySpCount="5" BuySp_Credit="10,20,40" RefreshEliteEctype_Credit="30,60"/></Row></SysParam>)";

// Fixture for every test here. It installs small XML tables, seeds the player's resources and
// offers builders for fleets, progress and server records. Much of the state lives in singletons
// and in the shared hub, so SetUp puts back known values and TearDown releases what a test may
// have opened.
class EctypeMapUITest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        // The tables go in before the space station is set, because its level is only a key into
        // the installed building table.
        install({});
        // The entry animation plays once per run and that fact outlives a dialog. Without this
        // reset, the test that expects the animation would depend on which tests ran before it.
        SEctypeMapUI::resetEnterAnimForTest();
        setSpaceStation(0);  // "BattleShipTeamNum" 2
        MSG_RESP_PLAYERRESOURCE* r = hub->getPlayerResourceInfo();
        r->helium = 10000;
        // A stamina of 100 pays for 16 common fights at 6 each, so stamina limits nothing unless a
        // test lowers it. The 4 free sweeps below likewise keep the pay box away by default.
        r->sp = 100;
        r->freeEctype = 4;
        if (MainViewCtrl::shareMainViewCtrl()->getParent() == nullptr)
            scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's parent, as in the game
        // Cleared last, so that a test counting queued requests sees only what its own steps
        // caused.
        net->clearSendPool();
    }
    // A finger on the open message box's answer (left confirms, right cancels), once it has opened.
    static bool answerBox(bool confirm) {
        engine::Stage::get().stepFor(1.0);
        if (!SCommonMsgBox::hasSingleton() || !SCommonMsgBox::getSingleton()->isShown()) {
            // Fatal gtest assertions work only in functions returning void, so the failure is
            // recorded here and false is returned; callers wrap the call in ASSERT_TRUE to stop.
            ADD_FAILURE() << "no message box to answer";
            return false;
        }
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        return layouttouch::tapReaches(confirm ? box->getLeftButton() : box->getRightButton());
    }
    // The boxes, the report and the battle map are singletons that would carry over into the next
    // test, so they go before the base fixture takes down the stage they were shown on.
    void TearDown() override {
        InstanceMopUpReport::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        SUseMoneyBox::releaseInstance();
        SEctypeUseMoneyBox::releaseInstance();
        SWaitBox::releaseInstance();
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        BattleMap::releaseBattleMap();
        SEctypeMapUI::resetEnterAnimForTest();
        MapViewTest::TearDown();
    }
    // An override replaces a whole file, not single values, so it has to repeat each attribute the
    // test still relies on. A path outside the four defaults, such as the props table, is simply
    // added.
    static void install(std::map<std::string, std::string> over) {
        std::map<std::string, std::string> files = {{"xml/base/Ectype.xml", kEctype},
                                                     {"xml/base/Box.xml", kBox},
                                                     {"xml/base/Building.xml", kBuilding},
                                                     {"xml/base/SysParam.xml", kSysParam}};
        for (const auto& f : over) files[f.first] = f.second;
        installEctype(files);
    }
    // Sends a building record with one entry, type 13, which matches BuildingID 13 in the table;
    // the level then picks the LevelID row. Level 0 gives a maximum of 2 fleets. The record is
    // zeroed first so that the entries beyond count hold no stray data.
    void setSpaceStation(int level) {
        MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        record.count = 1;
        record.entries[0].type = 13;
        record.entries[0].level = static_cast<int8_t>(level);
        record.entries[0].index = 1;
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    // A fleet has to exist in two maps under the same decimal key: the home list makes it
    // selectable, and the team info supplies its name and cargo. The cargo is what the row later
    // reports as its He3, and passing 0 makes a fleet that needs loading before a fight.
    void addHomeFleet(int64_t id, int cargo = 100) {
        MSG_RESP_GALAXYSHIP_TEMP e;
        e.fleetId = id;
        e.number = 5;
        e.owner = 3;
        hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()[std::to_string(id)] = e;
        MSG_RESP_SHIPTEAMINFO info;
        info.fleetId = id;
        info.cargo = cargo;
        std::snprintf(info.fleetName, sizeof(info.fleetName), "Fleet %lld", static_cast<long long>(id));
        hub->GetShipInfoCtrl()->GetAllShipTeamInfo()[std::to_string(id)] = info;
    }
    // Switches the hud to the map dialog, hands it the instance and runs two frames so that the
    // rows and labels are there to inspect. Returns null if another dialog ended up current, which
    // is why callers assert the result first. As the case names further down show, kind 1 is elite
    // and kind 2 activity.
    SEctypeMapUI* open(int kind = 0, int id = 1) {
        hud->changeDialog(SEctypeMapUI::kDialogType, true, false);
        auto* dialog = dynamic_cast<SEctypeMapUI*>(hud->getCurrentDialog());
        if (dialog) {
            dialog->setInfo(kind, id, 0, 0);
            frame();
            frame();
        }
        return dialog;
    }
    // An index past the end throws from at(), and a row of another type comes back as null.
    static SEctypeMapFleetItem* row(SEctypeMapUI* d, size_t i) {
        return dynamic_cast<SEctypeMapFleetItem*>(d->getFleetList()->getButtons().at(i));
    }
    // Row and toggle controls keep their contents under a layout root of their own, and the child
    // paths in the tests are relative to that root. Other nodes are returned unchanged.
    static engine::Node* rootOf(engine::Node* n) {
        if (auto* row = dynamic_cast<SScale9ButtonItemBase*>(n)) return row->getLayoutRoot();
        if (auto* toggle = dynamic_cast<SScale9ToggleButtonItemBase*>(n)) return toggle->getLayoutRoot();
        return n;
    }
    // One progress entry for the instance, as the pass list holds it.
    void setProgress(int id, int stars, int used = 0, int resets = 0) {
        PassEctypeInfo e{};
        e.ectypeId = id;
        e.kind = 3;
        e.stars = stars;
        e.used = used;
        e.resets = resets;
        // The controller hands out its pass list as const, so the cast is what lets the test write
        // to it. Assigning replaces the whole list: after this call the given instance is the only
        // one with progress.
        const_cast<std::vector<PassEctypeInfo>&>(hub->GetEctypeInfoCtrl()->getPassList()).assign(1, e);
    }
    static std::string label(engine::Node* root, const char* path) {
        auto* l = dynamic_cast<engine::LabelTTF*>(layouttouch::find(root, path));
        return l ? l->getString() : std::string("<none>");
    }
    // Asks the node itself and not its parents. A path that finds nothing also counts as not
    // shown, so a check for hidden is best paired with one that proves the path exists.
    static bool shown(engine::Node* root, const char* path) {
        engine::Node* n = layouttouch::find(root, path);
        return n && n->isVisible();
    }
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string(); }
    // Builds record 1939 as the server would send it. The sweep count is at byte 11, the announced
    // item count at 17, and the items follow from 21 in steps of 12 bytes. Each resource is
    // written at the offset given as its first number. The commander count is at 1245 and the
    // commanders follow from 1249, an 8-byte id and a 4-byte amount each, so two commanders make
    // 1273 bytes. The announced count is separate from the items so that the two can disagree.
    static std::vector<char> mopUp(int times, std::initializer_list<std::pair<int, int>> resources,
                                   std::initializer_list<std::pair<int, int>> items, int announcedItems,
                                   std::initializer_list<std::pair<int64_t, int>> commanders) {
        const size_t size = 1249 + commanders.size() * 12;
        hudtest::Rec r(1939, size);
        r.u8(11, times).i32(17, announcedItems);
        int i = 0;
        for (const auto& it : items) r.i32(21 + 12 * i, it.first).i32(25 + 12 * i, it.second), ++i;
        for (const auto& res : resources) r.i32(static_cast<size_t>(res.first), res.second);
        r.i32(1245, static_cast<int64_t>(commanders.size()));
        i = 0;
        for (const auto& c : commanders) r.i64(1249 + 12 * i, c.first).i32(1257 + 12 * i, c.second), ++i;
        return r.b;
    }
};

TEST_F(EctypeMapUITest, OpeningChoosesTheFirstFleetsUpToTheMaximumAndReadsTheRewards) {
    for (int64_t id : {11, 12, 13}) addHomeFleet(id);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    engine::Node* root = d->getLayoutRoot();
    EXPECT_EQ(d->getTag(), SEctypeMapUI::kSceneTag);
    ASSERT_EQ(d->getFleetList()->count(), 3);
    // Three fleets are at home but the station's level allows 2, so the first two in list order
    // are taken and the third row stays unselected.
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{11, 12}));
    EXPECT_TRUE(row(d, 0)->IsSelected() && row(d, 1)->IsSelected());
    EXPECT_FALSE(row(d, 2)->IsSelected());
    EXPECT_TRUE(d->isGoEnabled());
    EXPECT_EQ(label(root, "4/6"), "SEctypeMapUI_Chosen");  // the hud pack has no text: the key stays
    EXPECT_EQ(label(root, "4/8"), "Outpost Siege");
    EXPECT_EQ(d->getStaminaCost(), 6);
    EXPECT_EQ(label(root, "7/1/2"), "6");
    // Box 4 is met last: its experience, not the sum; its prop once with count 1.
    EXPECT_EQ(label(root, "3/1/2"), "20");
    ASSERT_EQ(d->getRewardList()->count(), 2);
    auto* item = dynamic_cast<SEctypeMapRewardItem*>(d->getRewardList()->getButtons()[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getValue(), 1001);
    EXPECT_EQ(item->getAmount(), 1);
    EXPECT_EQ(item->getCategory(), SEctypeMapRewardItem::kCategoryItem);
    // The metal comes from box 7 and keeps its full amount of 900, unlike the prop, whose PropsNum
    // of 5 is shown as 1. It stands behind the prop although its box comes first in the file.
    auto* metal = dynamic_cast<SEctypeMapRewardItem*>(d->getRewardList()->getButtons()[1]);
    EXPECT_EQ(metal->getValue(), 0);
    EXPECT_EQ(metal->getAmount(), 900);
    EXPECT_EQ(d->getSpRewardList()->count(), 0);  // stamina, experience and cups get no row
    // No stars yet: sweeps hidden, the locked note shown.
    EXPECT_FALSE(shown(root, "9/3"));
    EXPECT_TRUE(shown(root, "9/5"));
    // The map places one ship for each chosen fleet, not for each fleet at home, hence 2 of 3.
    EXPECT_EQ(d->getMapView()->getOwnerShips().size(), 2u);
}

TEST_F(EctypeMapUITest, RememberedFleetsNoLongerAtHomeAreDroppedTheOthersKeepTheirOrder) {
    for (int64_t id : {11, 12, 13}) addHomeFleet(id);
    // Fleet 99 is not at home. Dropping it leaves 13 and 11, in the remembered order and not the
    // list's; these two already fill the maximum of 2, so fleet 12 stays out although it is at
    // home.
    hub->GetEctypeInfoCtrl()->setLastFleets({13, 99, 11});
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{13, 11}));
    EXPECT_TRUE(row(d, 2)->IsSelected());
    EXPECT_FALSE(row(d, 1)->IsSelected());
}

TEST_F(EctypeMapUITest, NoFleetAtHomeLeavesFightAndSweepsDisabled) {
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getChosenCount(), 0);
    EXPECT_FALSE(d->isGoEnabled());
    auto* go = dynamic_cast<CMScale9Button*>(layouttouch::find(d->getLayoutRoot(), "9/1"));
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->getEnabled());
    // A disabled fight button still takes the tap. It answers with a hint instead of a request, so
    // the player learns why nothing starts.
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/1"));
    EXPECT_EQ(toast(), "SEctypeMapUI_TEXT1");
    EXPECT_TRUE(queuedWithId(1134).empty());
}

TEST_F(EctypeMapUITest, ChoosingAFleetBeyondTheMaximumIsUndone) {
    for (int64_t id : {11, 12, 13}) addHomeFleet(id);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    // Fleets 11 and 12 already fill the maximum of 2, so selecting the third row has to be taken
    // back in both places: the row's own mark and the dialog's list.
    ASSERT_TRUE(layouttouch::tapNode(row(d, 2)));
    EXPECT_FALSE(row(d, 2)->IsSelected());
    EXPECT_EQ(toast(), "SDispatchFleetPVPUI_10");
    EXPECT_EQ(d->getChosen().size(), 2u);
    // Dropping one and taking the third keeps the order of choice.
    ASSERT_TRUE(layouttouch::tapNode(row(d, 0)));
    ASSERT_TRUE(layouttouch::tapNode(row(d, 2)));
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{12, 13}));
}

// Seventy fleets at home and a table maximum of 500 leave the request's own capacity as the limit
// under test. The fleet count is a single byte at offset 7 with the ids behind it, so a larger
// choice must be cut before the message is built, whatever the table says.
TEST_F(EctypeMapUITest, TheMaximumIsHeldToWhatARequestCarries) {
    for (int64_t id = 1; id <= 70; ++id) addHomeFleet(id);
    install({{"xml/base/Building.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Building><Row BuildingID="13"><Level LevelID="0" BattleShipTeamNum="500"/></Row></Building>)"}});
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getChosen().size(), static_cast<size_t>(SEctypeMapUI::kMaxRequestFleets));
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/1"));
    auto sent = queuedWithId(1134);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 7), SEctypeMapUI::kMaxRequestFleets);
}

TEST_F(EctypeMapUITest, FightTopsUpHe3SendsTheChosenFleetsAndPlaysTheEntryOnlyOnce) {
    addHomeFleet(21, 0);
    addHomeFleet(22, 0);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    for (size_t i = 0; i < 2; ++i) {
        auto* bar = dynamic_cast<SProgressBar*>(layouttouch::find(rootOf(row(d, i)), "6"));
        ASSERT_NE(bar, nullptr);
        // Gives each row room for 300 He3 with nothing loaded, so the two fleets together want 600
        // while the player owns only 400.
        bar->setMaxValue(300);
        bar->setValue(0);
    }
    hub->getPlayerResourceInfo()->helium = 400;
    // Chosen in the order 22, 21.
    ASSERT_TRUE(layouttouch::tapNode(row(d, 0)));
    ASSERT_TRUE(layouttouch::tapNode(row(d, 0)));
    ASSERT_EQ(d->getChosen(), (std::vector<int64_t>{22, 21}));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/1"));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
    // The fight waits for the answer to the He3 question; nothing may leave before it.
    EXPECT_TRUE(queuedWithId(1134).empty());
    ASSERT_TRUE(answerBox(true));
    auto loads = queuedWithId(1328);
    ASSERT_EQ(loads.size(), 2u);  // list order, up to the He3 there is
    EXPECT_EQ(fieldAt<int64_t>(loads[0], 4), 21);
    // The 400 He3 are handed out row by row: fleet 21 gets its full 300 and fleet 22 the remaining
    // 100.
    EXPECT_EQ(fieldAt<uint32_t>(loads[0], 12), 300u);
    EXPECT_EQ(fieldAt<int64_t>(loads[1], 4), 22);
    EXPECT_EQ(fieldAt<uint32_t>(loads[1], 12), 100u);
    auto fight = queuedWithId(1134);
    ASSERT_EQ(fight.size(), 1u);
    EXPECT_EQ(fieldAt<uint16_t>(fight[0], 4), 1);
    EXPECT_EQ(fieldAt<uint8_t>(fight[0], 7), 2);
    // The fight carries the fleets in the order of choice, 22 before 21, while the loads above
    // went out in list order. The ids start at byte 8 and take 8 bytes each.
    EXPECT_EQ(fieldAt<int64_t>(fight[0], 8), 22);
    EXPECT_EQ(fieldAt<int64_t>(fight[0], 16), 21);
    EXPECT_EQ(static_cast<int>(BattleMap::sharedBattleMap()->getBattleType()), 1);
    EXPECT_EQ(BattleMap::sharedBattleMap()->getInstanceID(), 1);
    // The battle is set up at once but held while the entry animation covers the screen; the
    // dialog stays current until the animation ends.
    EXPECT_TRUE(BattleMap::sharedBattleMap()->getBattlePause());
    EXPECT_EQ(MainViewCtrl::shareMainViewCtrl()->getCurrentView(), 3);
    EXPECT_EQ(hub->GetEctypeInfoCtrl()->getLastFleets(), (std::vector<int64_t>{22, 21}));
    EXPECT_EQ(hub->GetEctypeInfoCtrl()->getLastFightSPNeed(), 6);
    ASSERT_NE(d->getEnterAnim(), nullptr);  // the first fight of the run plays the entry
    EXPECT_EQ(hud->getCurrentDialog(), d);
    // Long enough to outlast the entry. Its end both closes the dialog and lets the battle run, so
    // the two checks after it belong together.
    stepFor(4.2f);
    EXPECT_NE(hud->getCurrentDialog(), d);
    EXPECT_FALSE(BattleMap::sharedBattleMap()->getBattlePause());

    // The second fight closes at once, without the entry.
    SEctypeMapUI* again = open();
    ASSERT_NE(again, nullptr);
    net->clearSendPool();
    // With plenty of He3 the request leaves on the tap itself, with no question in between.
    hub->getPlayerResourceInfo()->helium = 100000;
    ASSERT_TRUE(layouttouch::tap(again->getLayoutRoot(), "9/1"));
    EXPECT_EQ(queuedWithId(1134).size(), 1u);
    EXPECT_EQ(again->getEnterAnim(), nullptr);
    stepFor(0.5f);
    EXPECT_NE(hud->getCurrentDialog(), again);
}

// Each case breaks one condition and expects its own answer, never a fight request. Stamina of 5
// is one short of the 6 needed and brings up the purchase box; the others give only a toast. The
// table allows 2 elite resets, so 0 made still leaves some and 99 leaves none, which decides
// between the two elite texts.
TEST_F(EctypeMapUITest, ChecksBeforeAFightStopIt) {
    struct Case {
        const char* name;
        int kind;
        int sp;
        int activityFights;
        int eliteUsed;
        int eliteResets;
        const char* toast;
        bool staminaBox;
    } cases[] = {
        {"stamina short", 0, 5, 0, 0, 0, "", true},
        {"activity fights used", 2, 100, 3, 0, 0, "EctypeMapUIText4", false},
        {"elite used, reset left", 1, 100, 0, 3, 0, "EctypeMapUIText3", false},
        {"elite used, no reset left", 1, 100, 0, 3, 99, "EctypeMapUIText5", false},
    };
    addHomeFleet(31);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->getPlayerResourceInfo()->sp = c.sp;
        hub->getPlayerResourceInfo()->freeFight = c.activityFights;
        setProgress(301, 3, c.eliteUsed, c.eliteResets);
        // The toast and the box are singletons, so the previous case's answer is cleared before
        // the next one is judged.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        SUseMoneyBox::releaseInstance();
        SEctypeMapUI* d = open(c.kind, c.kind == 1 ? 301 : 1);
        ASSERT_NE(d, nullptr);
        net->clearSendPool();
        ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/1"));
        EXPECT_TRUE(queuedWithId(1134).empty());
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(SUseMoneyBox::getInstance() != nullptr && SUseMoneyBox::getInstance()->isVisible(), c.staminaBox);
    }
}

// Free sweeps, stamina and remaining challenges each cap the count, and the smallest wins. With 9
// free sweeps and 30 stamina, 30 / 6 allows 5. An elite instance with one of its three challenges
// used allows 2, although 100 / 10 would pay for 10. With no free sweep left the common count is
// 10, and an elite instance with no challenge left reports 3, not 0.
TEST_F(EctypeMapUITest, MaxSweepCountFollowsFreeSweepsStaminaAndChallenges) {
    struct Case {
        int kind;
        int free;
        int sp;
        int used;
        int expected;
    } cases[] = {
        {0, 4, 100, 0, 4},   // min(4, 100 / 6)
        {0, 0, 100, 0, 10},  // none free: 10 paid
        {0, 9, 30, 0, 5},    // stamina for 5
        {1, 5, 100, 1, 2},   // two challenges left
        {1, 0, 100, 3, 3},   // none left at all
    };
    addHomeFleet(41);
    for (const Case& c : cases) {
        // Kind and free count together give a different number for each row (4, 0, 9, 105, 100),
        // so a failure names its case.
        SCOPED_TRACE(c.kind * 100 + c.free);
        hub->getPlayerResourceInfo()->freeEctype = c.free;
        hub->getPlayerResourceInfo()->sp = c.sp;
        const int id = c.kind == 1 ? 301 : 1;
        setProgress(id, 3, c.used);
        SEctypeMapUI* d = open(c.kind, id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getMaxAvailableMopUpTimes(), c.expected);
    }
}

TEST_F(EctypeMapUITest, APaidSweepConfirmedOnceSendsOneRequestAndNoSecondBox) {
    addHomeFleet(51);
    // With no free sweep left, the single sweep has to be paid for. The cost of 5 checked below is
    // one sweep at MopUpEctypeCredit.
    hub->getPlayerResourceInfo()->freeEctype = 0;
    hub->getPlayerResourceInfo()->credits = 1000;
    // Three stars unlock the sweep buttons; without this entry they stay hidden and the tap below
    // has no target.
    setProgress(1, 3);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(shown(d->getLayoutRoot(), "9/3"));
    EXPECT_TRUE(shown(d->getLayoutRoot(), "9/4"));
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/3"));
    EXPECT_TRUE(queuedWithId(1938).empty());
    ASSERT_NE(SEctypeUseMoneyBox::getInstance(), nullptr);
    EXPECT_TRUE(SEctypeUseMoneyBox::getInstance()->isVisible());
    EXPECT_EQ(SEctypeUseMoneyBox::getInstance()->getCost(), 5);
    engine::Stage::get().stepFor(1.0);  // the box's opening
    ASSERT_TRUE(layouttouch::tapReaches(SEctypeUseMoneyBox::getInstance()->getConfirmButton()));
    auto sent = queuedWithId(1938);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<uint16_t>(sent[0], 4), 1);
    // The box may be released or merely hidden after confirming; either way it must not ask a
    // second time for the same sweep.
    EXPECT_TRUE(SEctypeUseMoneyBox::getInstance() == nullptr ||
                !SEctypeUseMoneyBox::getInstance()->isVisible());
    // The wait box stands until the server answers, which never happens in this test, so TearDown
    // is what removes it.
    ASSERT_NE(SWaitBox::getInstance(), nullptr);
}

TEST_F(EctypeMapUITest, SweepWithFewerFleetsThanPossibleAsksFirst) {
    for (int64_t id : {61, 62, 63}) addHomeFleet(id);
    // Only one fleet is remembered, so one is chosen while three are at home and two could go.
    // That gap is what triggers the question. Sweeps are still free here, so confirming sends the
    // request without a pay box.
    hub->GetEctypeInfoCtrl()->setLastFleets({61});
    setProgress(1, 3);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/3"));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), ZurEvadi::formatKey("EctypeMapUIText8", 2, 1, 1));
    EXPECT_TRUE(queuedWithId(1938).empty());
    ASSERT_TRUE(answerBox(true));
    EXPECT_EQ(queuedWithId(1938).size(), 1u);
}

// Replaces the parameter table with one whose price lists are empty. A list without entries has no
// first or last price to fall back on, so the price is 0 and the purchase has to stop with a log
// line, not index into nothing or offer a box that costs nothing.
TEST_F(EctypeMapUITest, EmptyPriceListsOpenNoBoxAndSendNothing) {
    install({{"xml/base/SysParam.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<SysParam><Row ID="3"><Param CommonEctypeSp="6" EliteEctypeSp="10" BuySp_Credit="" RefreshEliteEctype_Credit="" MaxBuySpCount="5"/></Row></SysParam>)"}});
    addHomeFleet(71);
    setProgress(301, 0, 3);
    SEctypeMapUI* d = open(1, 301);
    ASSERT_NE(d, nullptr);
    // Too little stamina for the fight: the refill is offered, but there is no price.
    hub->getPlayerResourceInfo()->sp = 0;
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/1"));
    EXPECT_TRUE(engine::Log::contains("SEctypeMapUI::onSpButtonClick() no stamina prices"));
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "6/1"));
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
    EXPECT_EQ(SEctypeMapUI::getSpBuyPrice(2), 0);
}

// The number of purchases made is an index into 10, 20, 40, held to both ends: after 5 purchases
// the last price, 40, still applies, and a negative count reads as the first, 10.
TEST_F(EctypeMapUITest, StaminaPriceFollowsThePurchasesMade) {
    const struct {
        int made;
        int price;
    } cases[] = {{0, 10}, {1, 20}, {2, 40}, {5, 40}, {-1, 10}};
    for (const auto& c : cases) EXPECT_EQ(SEctypeMapUI::getSpBuyPrice(c.made), c.price) << c.made;
}

TEST_F(EctypeMapUITest, MopUpReplyOpensTheReportRevealsItsCellsAndClosingRestoresTheMap) {
    addHomeFleet(81);
    setProgress(1, 3);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(shown(d->getLayoutRoot(), "4"));
    // All six resource fields are filled, while the item with id -1 and the commander with 0
    // experience are there to be left out. The report should therefore hold 6 + 1 reward cells and
    // one commander cell.
    hudtest::post(1939, mopUp(2, {{1225, 500}, {1221, 300}, {1229, 200}, {1241, 40}, {1233, 30}, {1237, 20}},
                              {{1001, 2}, {-1, 4}}, 2, {{9001, 150}, {9002, 0}}));
    InstanceMopUpReport* report = InstanceMopUpReport::getInstance();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(SEctypeMapUI::s_bResourceChange);
    // The map hides its panels while the report lies over it; the report's closing has to undo
    // this, or the player is left with an empty map.
    EXPECT_FALSE(shown(d->getLayoutRoot(), "4"));
    SScale9ButtonList* rewards = report->getRewardList();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->count(), 7);  // six resources and one item (a negative id gets none)
    for (int tag = 1; tag <= 7; ++tag) EXPECT_NE(rewards->GetButtonByTag(tag), nullptr) << tag;
    auto cell = [&](int tag) { return dynamic_cast<BattleReportRewardItem*>(rewards->GetButtonByTag(tag)); };
    // Tags number the cells from 1 with the resources first, so the only item comes seventh.
    EXPECT_EQ(cell(7)->getRewardId(), 1001);
    ASSERT_EQ(report->getCommanderList()->count(), 1);
    EXPECT_EQ(label(report->getLayoutRoot(), "2/5"), "InstanceMopUpReport_Times");  // hud pack: the key
    // The animation runs its steps, then the cells appear one after another.
    stepFor(3.f);
    EXPECT_GE(report->getAnimationStep(), 5);
    // The cells are revealed one at a time after the animation's steps, so their visibility is
    // checked only once 8 seconds have passed in total.
    stepFor(5.f);
    for (int tag = 1; tag <= 7; ++tag) EXPECT_TRUE(cell(tag)->isVisible()) << tag;
    // Both lists come to rest on the window, the commander list below the rewards, and a
    // finger on either reaches it.
    layouttouch::expectInWindow(rewards, "reward list");
    layouttouch::expectInWindow(report->getCommanderList(), "commander list");
    // The y axis points up, so lying below means that the commander list's top edge is no higher
    // than the rewards' bottom edge.
    EXPECT_LE(layouttouch::touchRect(report->getCommanderList()).getMaxY(),
              layouttouch::touchRect(rewards).getMinY());
    for (SScale9ButtonList* list : {rewards, report->getCommanderList()})
        EXPECT_TRUE(layouttouch::tapReaches(list));

    // Closing gives the map its panels back and marks its rows for a refresh.
    ASSERT_TRUE(layouttouch::tap(report->getLayoutRoot(), "3/13"));
    EXPECT_EQ(InstanceMopUpReport::getInstance(), nullptr);
    EXPECT_TRUE(shown(d->getLayoutRoot(), "4"));
    // The rows are only marked here and not rebuilt; the mark is what makes them read the fleets'
    // changed data later.
    EXPECT_TRUE(row(d, 0)->isDataDirty());
}

// With the game's own texts both lines under the title read as words with
// their numbers filled, each number with its caption.
TEST_F(EctypeMapUITest, MopUpReportCaptionsBothItsNumbers) {
    // Declared before the dialog opens, so that the map and the report build their labels with the
    // real texts. The other tests see the bare keys.
    shippedstrings::Scope strings;
    addHomeFleet(81);
    setProgress(1, 3);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    hudtest::post(1939, mopUp(3, {{1229, 500}}, {}, 0, {}));
    InstanceMopUpReport* report = InstanceMopUpReport::getInstance();
    ASSERT_NE(report, nullptr);
    stepFor(3.f);
    EXPECT_EQ(label(report->getLayoutRoot(), "2/5"), "Sweeps: 3");
    EXPECT_EQ(label(report->getLayoutRoot(), "2/6"), "Time left: 0 s");
}

// A cell could be drawn in one place and take touches in another. The test therefore compares the
// two rectangles on all four sides and then taps the middle of the drawn icon to see who claims
// it.
TEST_F(EctypeMapUITest, MopUpRewardCellsTakeATapWhereTheyAreDrawn) {
    addHomeFleet(81);
    setProgress(1, 3);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    hudtest::post(1939, mopUp(1, {{1229, 500}}, {{1001, 1}}, 1, {{9001, 150}}));
    InstanceMopUpReport* report = InstanceMopUpReport::getInstance();
    ASSERT_NE(report, nullptr);
    // Waits for the whole reveal, since a cell that has not yet appeared has no final place to
    // compare.
    stepFor(8.f);
    for (SScale9ButtonList* list : {report->getRewardList(), report->getCommanderList()}) {
        ASSERT_NE(list, nullptr);
        for (SScale9Button* row : list->getButtons()) {
            auto* cell = dynamic_cast<BattleReportRewardItem*>(row);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->getShowNode(), nullptr);
            // The icon's backdrop, as drawn.
            engine::Node* icon = layouttouch::find(cell->getShowNode(), "1/-1/1/10");
            ASSERT_NE(icon, nullptr);
            const engine::Rect2 drawn = layouttouch::worldRect(icon);
            const engine::Rect2 taken = layouttouch::touchRect(cell);
            EXPECT_GE(drawn.getMinX(), taken.getMinX());
            EXPECT_LE(drawn.getMaxX(), taken.getMaxX());
            EXPECT_GE(drawn.getMinY(), taken.getMinY());
            EXPECT_LE(drawn.getMaxY(), taken.getMaxY());
            std::vector<engine::TouchDelegate*> claimed;
            ASSERT_TRUE(layouttouch::tapAt(engine::Vec2(drawn.getMidX(), drawn.getMidY()), "mop-up cell", &claimed));
            bool reached = false;
            // Walks from each claiming delegate up through its parents until it meets the cell or
            // the node two levels above it. A tap claimed by a child of the cell counts, and so
            // does one claimed by the list; one taken by an unrelated node does not.
            for (engine::TouchDelegate* who : claimed)
                for (auto* n = dynamic_cast<engine::Node*>(who); n != nullptr && !reached; n = n->getParent())
                    reached = n == cell || n == cell->getParent()->getParent();  // the list takes its rows' taps
            EXPECT_TRUE(reached) << "cell " << cell->getTag();
        }
    }
}

// The announced count comes from the message and must not be believed beyond what the record
// holds. A record of 33 bytes has room for one item after its 21-byte head, so three announced
// give one cell. A full record has (1221 - 21) / 12 = 100 slots, so 5000 announced give 100. A
// negative count gives none, and a record shorter than the head opens no report.
TEST_F(EctypeMapUITest, MopUpRecordShowsOnlyTheCellsItCarries) {
    addHomeFleet(91);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* name;
        int announced;
        size_t size;
        int cells;
    } cases[] = {
        {"three announced, one carried", 3, 21 + 12, 1},
        {"beyond the hundred slots", 5000, 1249, 100},
        {"negative", -2, 1249, 0},
        {"only the head and result", 1, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> none;
        // The buffer starts with at least 21 bytes so that the count at bytes 17 to 20 can be
        // written even for the 8-byte case; it is cut to the wanted size afterwards.
        hudtest::Rec r(1939, std::max<size_t>(c.size, 21));
        r.i32(17, c.announced);
        // Fills each whole slot that fits with a valid item and stops at 1221, where the resources
        // begin. Those stay zero and get no cells, so the count checked below is that of the items
        // alone.
        for (size_t at = 21; at + 12 <= std::min<size_t>(c.size, 1221); at += 12) r.i32(at, 2000).i32(at + 4, 1);
        r.b.resize(c.size);
        // Writes the final size over the length field in the first two bytes, which still holds
        // the size the record was created with.
        r.put(0, c.size, 2);
        // The report is a singleton, so the previous case's one is released first. Releasing it
        // directly skips the closing that shows the map's panels again, hence the explicit call
        // after it.
        InstanceMopUpReport::releaseInstance();
        d->setUIVisible(true);
        hudtest::post(1939, r.b);
        if (c.size < 21) {
            EXPECT_EQ(InstanceMopUpReport::getInstance(), nullptr);
            continue;
        }
        ASSERT_NE(InstanceMopUpReport::getInstance(), nullptr);
        EXPECT_EQ(InstanceMopUpReport::getInstance()->getRewardList()->count(), c.cells);
    }
}

// The hud counts the report as its one popup. Closing it through the hud has to free the singleton
// as well and still give the map its panels back, just as the report's own close button does.
TEST_F(EctypeMapUITest, BackKeyClosesTheReportWithoutItsCallback) {
    addHomeFleet(95);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    hudtest::post(1939, mopUp(1, {{1229, 50}}, {}, 0, {}));
    ASSERT_NE(InstanceMopUpReport::getInstance(), nullptr);
    EXPECT_EQ(hud->popupCount(), 1u);
    hud->ClosePopupDialog();
    EXPECT_EQ(InstanceMopUpReport::getInstance(), nullptr);
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_TRUE(shown(d->getLayoutRoot(), "4"));
}

TEST_F(EctypeMapUITest, FleetRowBuildsOnFirstVisitAndSumsItsCombatValue) {
    addHomeFleet(101, 300);
    // A reference into the controller's map, so the slots written below are what the row reads.
    MSG_RESP_SHIPTEAMINFO& info = hub->GetShipInfoCtrl()->GetAllShipTeamInfo()["101"];
    info.slots[0].modelId = 1001;
    info.slots[0].shipCount = 10;
    info.slots[3].modelId = 1002;
    info.slots[3].shipCount = 5;
    info.slots[5].modelId = 1003;
    info.slots[5].shipCount = 0;  // no ships: nothing
    SEctypeMapFleetItem* r = SEctypeMapFleetItem::create();
    ASSERT_NE(r, nullptr);
    r->setID64(101);
    r->buttonClick();  // before its layout, off the stage (called straight): nothing
    EXPECT_FALSE(r->IsSelected());
    hub->getPlayerRoleInfo()->homeId = 4242;
    net->clearSendPool();
    // Selecting is the row's first visit here: it builds the layout, fills it and asks the server
    // for the fleet's details with one request that carries the player's home id and then the
    // fleet id.
    r->setSelected(true);
    EXPECT_TRUE(r->IsSelected());
    ASSERT_NE(rootOf(r), nullptr);
    EXPECT_TRUE(shown(rootOf(r), "2"));
    auto asked = queuedWithId(1371);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(asked[0], 4), 4242);
    EXPECT_EQ(fieldAt<int64_t>(asked[0], 12), 101);
    ShipModelInfoEx* a = hub->GetShipInfoCtrl()->GetShipModelInfo(1001, true);
    ShipModelInfoEx* b = hub->GetShipInfoCtrl()->GetShipModelInfo(1002, true);
    ASSERT_TRUE(a && b);
    // Each slot adds attack plus defence assessment, times its ship count. Slots 0 and 3 count
    // with 10 and 5 ships, while slot 5 names a model but has no ships and adds nothing.
    EXPECT_EQ(r->getCombatValue(), (a->attackAssessment + a->defenceAssessment) * 10 +
                                        (b->attackAssessment + b->defenceAssessment) * 5);
    EXPECT_EQ(r->He3(), 300);
    EXPECT_EQ(label(rootOf(r), "1"), "Fleet 101");
    EXPECT_FALSE(shown(rootOf(r), "13"));  // no commander detail yet
}

TEST_F(EctypeMapUITest, GuideFleetComesFromTheShipTeamTableWithinTheRecordsBounds) {
    // Row 2 of the fixture: a name longer than the field, a slot 9 and a short entry.
    MSG_RESP_SHIPTEAMINFO record;
    MSG_RESP_GALAXYSHIP_TEMP entry;
    SEctypeMapFleetItem::buildGuideFleet(2, record, entry);
    // The name is cut to the field with its terminator kept: 31 characters of text in 32 bytes.
    EXPECT_EQ(std::strlen(record.fleetName), sizeof(record.fleetName) - 1);
    EXPECT_EQ(std::string(record.fleetName), std::string("The Exceedingly Long Named Rear Guard Fleet").substr(0, 31));
    // Only slots 1 and 2 bring usable entries, 10 ships each, which gives the 20. An index of 9
    // must be refused before it is used, since it would write outside the record's slots.
    EXPECT_EQ(entry.number, 20);  // slot 9 and the entry without a count are ignored
    EXPECT_EQ(record.slots[1].shipCount, 10);
    EXPECT_EQ(record.slots[2].shipCount, 10);
    EXPECT_EQ(record.slots[3].shipCount, 0);
    EXPECT_TRUE(engine::Log::contains("team 2 slot 9 ignored"));
    EXPECT_GT(record.cargo, 0);
}

TEST_F(EctypeMapUITest, RewardRowNamesAndIcons) {
    // The number 27 appears twice on purpose, as a PropsId in row 1 and as the ID of row 27, so a
    // lookup that mixed up the two would return the wrong name.
    install({{"xml/base/Props.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Props><Row ID="1"><Item PropsId="27" Name="Nova card"/></Row><Row ID="27"><Item PropsId="5001" Name="Mystery box"/></Row></Props>)"}});
    struct Case {
        int value;
        int amount;
        int category;
        std::string name;
        int icon;
    } cases[] = {
        {27, 1, 0, "Nova card", -1},    // a card of row 1
        {5001, 1, 0, "Mystery boxBattleTXT13", -1},  // row 27
        {5001, 3, 0, "EctypeText1", -1},
        {5, 100, 1, "", 10},
        {8, 100, 1, "", 9},
    };
    for (const Case& c : cases) {
        SEctypeMapRewardItem* r = SEctypeMapRewardItem::create();
        ASSERT_NE(r, nullptr);
        r->setInfo(c.value, c.amount, c.category);
        // These rows never enter a list, so the test builds the layout and fills it by hand. The
        // value, amount and category are set beforehand because the update reads them.
        ASSERT_TRUE(r->initLayout());
        r->updateData();
        if (c.category == 0) {
            EXPECT_EQ(label(rootOf(r), "1/2"), c.name) << c.value << "/" << c.amount;
        } else {
            // Resources have no name and are told apart by their icon alone, and the icon number
            // is mapped from the value, not equal to it: 5 gives 10 and 8 gives 9.
            EXPECT_EQ(SEctypeMapRewardItem::iconKindOf(c.value), c.icon);
            EXPECT_EQ(label(rootOf(r), "1/2"), "");
        }
    }
}

// The star is made through the layout factory, the way a layout file creates it. While grey, an
// index of 1 shows node 3 and leaves the selection mark, node 4, hidden. Turning grey off does not
// bring the mark back by itself, so a caller has to set the index again.
TEST_F(EctypeMapUITest, StarToggleMarksSelectionOnlyWhileNotGrey) {
    CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SEctypeMapStarItem");
    ASSERT_NE(f, nullptr);
    AttributeMap none;
    auto* star = dynamic_cast<SEctypeMapStarItem*>(f->createControl(-80, none));
    ASSERT_NE(star, nullptr);
    star->setTag(3);
    ASSERT_TRUE(star->initLayout());
    EXPECT_EQ(label(rootOf(star), "30"), "SEctypeMapStarItem_0");
    star->setToggleIndex(1);
    EXPECT_TRUE(shown(rootOf(star), "4"));
    star->setGrayMode(true);
    star->setToggleIndex(1);
    EXPECT_FALSE(shown(rootOf(star), "4"));
    EXPECT_TRUE(shown(rootOf(star), "3"));
    star->setGrayMode(false);
    EXPECT_FALSE(shown(rootOf(star), "4"));  // until the next index
    star->setToggleIndex(1);
    EXPECT_TRUE(shown(rootOf(star), "4"));
}

// What a player reads on the map: each fleet row's commander card beside
// the fleet's name, not over it, and inside its row; the stars' numbers at
// a size a phone shows; the sweep-many count on its button, on the window.
TEST_F(EctypeMapUITest, FleetRowsStarsAndSweepCountCanBeRead) {
    for (int64_t id : {11, 12}) addHomeFleet(id);
    setProgress(1, 3);
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    frame();
    ASSERT_EQ(d->getFleetList()->count(), 2);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::Node* r = rootOf(row(d, i));
        ASSERT_NE(r, nullptr);
        engine::Node* name = layouttouch::find(r, "1");
        engine::Node* card = layouttouch::find(r, "3");
        ASSERT_TRUE(name && card);
        EXPECT_EQ(label(r, "1"), "Fleet " + std::to_string(11 + i));
        const engine::Rect2 n = layouttouch::worldRect(name);
        const engine::Rect2 c = layouttouch::worldRect(card);
        // Rectangles are compared in world coordinates, so the check holds whatever scale or
        // nesting the layout gives the name and the card.
        EXPECT_FALSE(n.intersectsRect(c)) << "the card covers the fleet's name";
        const engine::Rect2 box = layouttouch::worldRect(r);  // the row as drawn
        EXPECT_GE(c.getMinY(), box.getMinY());
        EXPECT_LE(c.getMaxY(), box.getMaxY());
        EXPECT_GE(c.getMinX(), box.getMinX());
    }
    for (const char* path : {"3/2/1", "3/2/2", "3/2/3"}) {
        engine::Node* star = layouttouch::find(d->getLayoutRoot(), path);
        ASSERT_NE(star, nullptr) << path;
        auto* number = dynamic_cast<engine::LabelTTF*>(layouttouch::find(rootOf(star), "30"));
        ASSERT_NE(number, nullptr) << path;
        float scale = 1.f;
        // The font size is multiplied by the vertical scale of the label and each of its parents,
        // because a reasonable size in the layout can still end up tiny under a shrunken parent.
        for (engine::Node* n = number; n != nullptr; n = n->getParent()) scale *= n->getScaleY();
        EXPECT_GE(number->getFontSize() * scale, 10.f) << path;
    }
    engine::Node* many = layouttouch::find(d->getLayoutRoot(), "9/4");
    ASSERT_TRUE(many && many->isVisible());
    const engine::Rect2 button = layouttouch::worldRect(many);
    const engine::Rect2 count = layouttouch::worldRect(layouttouch::find(many, "1"));
    EXPECT_GE(count.getMinY(), button.getMinY());
    EXPECT_LE(count.getMaxY(), button.getMaxY());
    EXPECT_TRUE(layouttouch::expectInWindow(layouttouch::find(many, "1"), "sweep count"));
    // The stamina and cup list, which no reward fills, is not shown empty.
    EXPECT_FALSE(d->getSpRewardList()->isVisible());
}

// Runs the whole road over a real connection: the tap sends the request, the server answers with a
// record built from the sweep count it received, and the report opens from that answer.
TEST_F(EctypeMapUITest, SweepAgainstAGameServerOpensTheReportWithItsAnswer) {
    addHomeFleet(111);
    setProgress(1, 3);
    // The connection is placed in the scene so that it is updated with each frame; the other tests
    // only look at its queue.
    scene->addChild(net);
    testsupport::GameServerSession session;
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        // The sweep count is byte 488 of the request, so at least 489 bytes are needed before it
        // may be read. Other messages get no answer.
        if (r.id == 1938 && r.bytes.size() >= 489) s.sendBytes(devserver::LoginScript::mopUpRecord(r.bytes[488]));
    });
    ASSERT_TRUE(session.connect(net));
    SEctypeMapUI* d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "9/4"));  // four free sweeps, stamina for 16
    ASSERT_TRUE(session.waitFor(1938));
    EXPECT_EQ(session.got(1938)[0].bytes[488], 4);
    // The answer arrives at an unknown moment, so the stage is stepped until the report exists and
    // not for a fixed time.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([] { return InstanceMopUpReport::getInstance() != nullptr; }));
    SScale9ButtonList* rewards = InstanceMopUpReport::getInstance()->getRewardList();
    ASSERT_EQ(rewards->count(), 2);  // the money, then the item
    EXPECT_EQ(dynamic_cast<BattleReportRewardItem*>(rewards->GetButtonByTag(2))->getRewardId(), 1001);
    // The commander of the swept fleets gains experience: a cell of its own.
    EXPECT_EQ(InstanceMopUpReport::getInstance()->getCommanderList()->count(), 1);
    // Opened whole: its bands and its title lie on the window.
    engine::Stage::get().stepFor(2.0);
    engine::Node* report = InstanceMopUpReport::getInstance()->getLayoutRoot();
    for (const char* path : {"100/2", "100/3", "61/10"}) {
        const engine::Rect2 band = layouttouch::worldRect(layouttouch::find(report, path));
        // One unit of tolerance at each edge allows for rounding in the scaled layout.
        EXPECT_GE(band.getMinY(), -1.f) << path;
        EXPECT_LE(band.getMaxY(), engine::Stage::get().winSize().height + 1.f) << path;
    }
    // Undone in this order: the connection is closed first, then taken out of the scene this test
    // put it in, and the server stops last, when nobody is talking to it any more.
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

}  // namespace
