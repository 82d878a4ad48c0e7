// The fleet dispatch dialog (46), the PVP dispatch dialog (47) and the
// league fleet dialog (44) on the project's layouts: their opening requests,
// the target and opponent panels, choosing fleets, the direction box and the
// requests a dispatch ends in, the deferred rows, the rob countdown, and the
// bounded reading of the records they receive.
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "Dialog/MapViewTestSupport.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueFleet.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SelectJumpDriectionBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "support/GameServerSession.h"
#include "LoginScript.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"

using namespace mapviewtest;

namespace {

// The space station (13) allows two fleets, the store (4) holds 1000 money,
// 2000 metal and no He3 cap, the civic centre (0) prices a search at 300.
const char* kBuilding = R"(<?xml version="1.0" encoding="utf-8"?>
<Building>
  <Row BuildingID="0"><Level LevelID="0" PVPCost="300"/></Row>
  <Row BuildingID="4"><Level LevelID="0" MostMoney="1000" MostMetal="2000" MostHelium_3="0"/></Row>
  <Row BuildingID="13"><Level LevelID="0" BattleShipTeamNum="2"/><Level LevelID="1" BattleShipTeamNum="3"/></Row>
</Building>)";
// The PVP tests count on FightCredit 20 as the price of a paid fight: 10 credits show it in red,
// 20 in green.
const char* kSysParam = R"(<?xml version="1.0" encoding="utf-8"?>
<SysParam><Row ID="2"><Param MaxRobTimes="5"/></Row><Row ID="3"><Param FightCredit="20"/></Row></SysParam>)";
// The guide 0 step that opens the dispatch dialog.
const char* kGuide = R"(<?xml version="1.0" encoding="utf-8"?>
<GuideConfig><Row ID="0"><Item Type="157"/><Item Type="164"/><Item Type="162"/><Item Type="58"/></Row></GuideConfig>)";
// The cost texts take an icon, a colour and an amount, so a test can read all three back from one
// label, as in "resource_gold.png #00FF00 300". Toasts have no entry here and are compared with
// their bare keys.
const char* kCostTexts =
    "\"SDispatchFleetPVPUI_7\" = \"%s %s %d\";\n\"SDispatchFleetPVPUI_8\" = \"%s %s %d\";\n"
    "\"SDispatchFleetUI_Chosen\" = \"%d/%d\";\n";

// Drives the dialogs by touches and reads what they would send from the queue in net. Answers are
// posted straight to the handlers with hudtest::post, except in the two tests that connect to a
// game server. A test clears the queue just before the step it checks, so that the counts
// afterwards belong to that step and not to the requests made on opening.
class DispatchFleetTest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        installEctype({{"xml/base/Building.xml", kBuilding},
                       {"xml/base/SysParam.xml", kSysParam},
                       {"xml/base/GuideConfig.xml", kGuide}});
        const std::string strings = engine::Files::get().writablePath() + "Localized_en";
        // The texts are appended to the strings file, which keeps the entries already in it.
        packfixture::writeFile(strings, packfixture::readFile(strings) + kCostTexts);
        CCLocalizedString("SDispatchFleetPVPUI_7", "", true);
        for (const char* f : {"pvp_arrow.png", "pvp_arrow_1.png", "pvp_dir_light.png"}) dialogtest::addFrame(f, 60, 60);
        dialogtest::addFrame("btn_direction.png", 120, 110);
        setBuildings(0);
        MSG_RESP_PLAYERRESOURCE* r = hub->getPlayerResourceInfo();
        // Plenty for the ordinary case: 10000 He3 covers the top-ups, 500 gold pays the search at
        // 300 and fills the 1000 store to half, 50 credits pay a fight at 20. Tests about a
        // shortage lower the one value they need.
        r->helium = 10000;
        r->gold = 500;
        r->metal = 700;
        r->credits = 50;
        hub->getPlayerRoleInfo()->robTimesLeft = 5;
        // Both classes keep static state that outlives a dialog, so it is reset before a test as
        // well as after it.
        SDispatchFleetPVPUI::resetForTest();
        SIncreaseQuantityUI::resetForTest();
        if (MainViewCtrl::shareMainViewCtrl()->getParent() == nullptr)
            scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's parent, as in the game
        net->clearSendPool();
    }
    // A finger on the open message box's answer (left confirms, right cancels), once it has opened.
    static bool answerBox(bool confirm) {
        engine::Stage::get().stepFor(1.0);
        if (!SCommonMsgBox::hasSingleton() || !SCommonMsgBox::getSingleton()->isShown()) {
            // Records the failure without leaving the test; the false returned makes the caller's
            // ASSERT_TRUE stop it.
            ADD_FAILURE() << "no message box to answer";
            return false;
        }
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        return layouttouch::tapReaches(confirm ? box->getLeftButton() : box->getRightButton());
    }
    void TearDown() override {
        // boxes() returns its own vector, so taking a box off hud here does not disturb the loop.
        // This comes before the base class tears down, while hud is still there to ask.
        for (SelectJumpDriectionBox* b : boxes()) b->removeFromParentAndCleanup(true);
        // These objects are shared by the whole process; one left over would show the next test an
        // open box, an old toast or an old battle.
        SCommonMsgBox::releaseSingleton();
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        BattleMap::releaseBattleMap();
        SDispatchFleetPVPUI::resetForTest();
        SIncreaseQuantityUI::resetForTest();
        MapViewTest::TearDown();
    }
    // Gives the player a civic centre, a store and a space station. Just the station's level
    // varies, as it sets how many fleets may go: level 0 allows two, level 1 three. The other two
    // stay at level 0, the one level kBuilding has for them.
    void setBuildings(int stationLevel) {
        MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        const int types[3] = {0, 4, 13};
        record.count = 3;
        for (int i = 0; i < 3; ++i) {
            record.entries[i].type = static_cast<int8_t>(types[i]);
            record.entries[i].level = static_cast<int8_t>(types[i] == 13 ? stationLevel : 0);
            record.entries[i].index = static_cast<int8_t>(i + 1);
        }
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    // A fleet is entered in two tables under the same decimal key: its ships in one, its name in
    // the other. Adding the same id twice overwrites the entry, so it still gives one row.
    void addHomeFleet(int64_t id) {
        MSG_RESP_GALAXYSHIP_TEMP e;
        e.fleetId = id;
        e.number = 5;
        e.owner = 3;
        hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()[std::to_string(id)] = e;
        MSG_RESP_SHIPTEAMINFO info;
        info.fleetId = id;
        std::snprintf(info.fleetName, sizeof(info.fleetName), "Fleet %lld", static_cast<long long>(id));
        hub->GetShipInfoCtrl()->GetAllShipTeamInfo()[std::to_string(id)] = info;
    }
    // Null when no dialog is open or the open one is of another type, so asserting on the result
    // also checks which dialog is up.
    template <typename T>
    T* current() const {
        return dynamic_cast<T*>(hud->getCurrentDialog());
    }
    std::vector<SelectJumpDriectionBox*> boxes() const {
        std::vector<SelectJumpDriectionBox*> out;
        for (engine::Node* child : hud->getChildren())
            if (auto* b = dynamic_cast<SelectJumpDriectionBox*>(child)) out.push_back(b);
        return out;
    }
    static SEctypeMapFleetItem* row(SScale9ButtonList* list, size_t i) {
        return dynamic_cast<SEctypeMapFleetItem*>(list->getButtons().at(i));
    }
    static std::vector<int64_t> rowIds(SScale9ButtonList* list) {
        std::vector<int64_t> ids;
        for (SScale9Button* b : list->getButtons()) ids.push_back(b->getID64());
        return ids;
    }
    static void frames2() {
        frame();
        frame();
    }
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string(); }
    static std::string text(SDialogBase* d, const char* path) {
        auto* l = dynamic_cast<engine::LabelTTF*>(layouttouch::find(d->getLayoutRoot(), path));
        return l ? l->getString() : std::string("<none>");
    }
    // Looks at the node's own flag and not at its parents'. A path that leads nowhere also counts
    // as hidden, so a false result does not prove that the node exists.
    static bool shown(SDialogBase* d, const char* path) {
        engine::Node* n = layouttouch::find(d->getLayoutRoot(), path);
        return n && n->isVisible();
    }
    // Reads n ids of eight bytes each, one after another from byte `at`, in the order they were
    // written.
    static std::vector<int64_t> idsOf(const std::vector<char>& rec, size_t at, int n) {
        std::vector<int64_t> ids;
        for (int i = 0; i < n; ++i) ids.push_back(fieldAt<int64_t>(rec, at + 8 * static_cast<size_t>(i)));
        return ids;
    }
    // A jump answer of `length` bytes whose head announces `announced`.
    static std::vector<char> jumpAnswer(int kind, int state, size_t length = 1167, int announced = 1167) {
        // Below four bytes there is no room for the size and the id, so the answer is just that
        // many zero bytes.
        if (length < 4) return std::vector<char>(length, 0);
        hudtest::Rec r(1358, length);
        // Overwrites the size in the head, so that the announced length and the bytes really
        // delivered can differ.
        r.put(0, static_cast<uint64_t>(announced), 2);
        // The kind is byte 13 and the state byte 14, so an answer of 14 bytes still carries its
        // kind but no state.
        if (length > 13) r.u8(13, kind);
        if (length > 14) r.u8(14, state);
        return r.b;
    }
    // Chooses a direction and confirms in the open direction box.
    void confirmDirection(int direction) {
        // An ASSERT in a helper returns from the helper and not from the test. With no box open
        // the test carries on, and its own checks on the requests fail next.
        std::vector<SelectJumpDriectionBox*> open = boxes();
        ASSERT_EQ(open.size(), 1u);
        // Directions 0 to 3 are the nodes 5 to 8 of the box, so direction 2 is "2/7". Node 9
        // confirms and node 0 cancels.
        ASSERT_TRUE(layouttouch::tap(open[0]->getLayoutRoot(), ("2/" + std::to_string(direction + 5)).c_str()));
        ASSERT_TRUE(layouttouch::tap(open[0]->getLayoutRoot(), "2/9"));
        frames2();
    }
    // Null if show did not bring the dialog up. The two frames let the opening settle before a
    // test looks at it.
    SDispatchFleetUI* openDispatch(long long player, long long galaxy, int kind, bool attack) {
        SDispatchFleetUI::show(player, galaxy, kind, attack);
        frames2();
        return current<SDispatchFleetUI>();
    }
    SDispatchFleetPVPUI* openPVP(const MSG_RESP_FINDOPPONENT& o, bool paid, bool deferred = false) {
        SDispatchFleetPVPUI::show(&o, true, paid, deferred);
        frames2();
        return current<SDispatchFleetPVPUI>();
    }
    // The first four counters get different values, 1000 to 4000, so a panel showing the wrong one
    // is noticed. The fifth is put back to 0, which hides its row, and an alliance of -1 hides the
    // alliance row even though the name is filled in.
    static MSG_RESP_FINDOPPONENT opponent(int64_t alliance = -1) {
        MSG_RESP_FINDOPPONENT o;
        o.head.usSize = sizeof(o);
        for (int i = 0; i < 5; ++i) o.counters[i] = 1000 * (i + 1);
        o.counters[4] = 0;
        o.allianceId = alliance;
        o.allianceFlag = 7;
        std::snprintf(o.name, sizeof(o.name), "Drifter");
        std::snprintf(o.allianceName, sizeof(o.allianceName), "Nomads");
        return o;
    }
};

// --- the fleet dispatch dialog ----------------------------------------------------

TEST_F(DispatchFleetTest, OpeningAsksForTheJumpTheSpaceAndThePlayer) {
    // The jump request names the player for kind 0 alone; for kind 1 it carries -1 even when the
    // player is known. The player request repeats the id it was given in all three cases, -1
    // included.
    const struct {
        long long player;
        int kind;
        bool attack;
        long long jumpPlayer;
    } cases[] = {{4004, 0, true, 4004}, {-1, 1, false, -1}, {4004, 1, true, -1}};
    for (const auto& c : cases) {
        net->clearSendPool();
        SDispatchFleetUI* d = openDispatch(c.player, 31337, c.kind, c.attack);
        ASSERT_NE(d, nullptr);
        auto jump = queuedWithId(1357);
        ASSERT_EQ(jump.size(), 1u) << c.kind;
        EXPECT_EQ(fieldAt<int64_t>(jump[0], 4), c.jumpPlayer);
        EXPECT_EQ(fieldAt<int64_t>(jump[0], 12), 31337);
        EXPECT_EQ(fieldAt<int32_t>(jump[0], 20), c.kind);
        ASSERT_EQ(queuedWithId(1159).size(), 1u);
        auto user = queuedWithId(1623);
        ASSERT_EQ(user.size(), 1u);
        EXPECT_EQ(fieldAt<int64_t>(user[0], 4), c.player);
        // The station is at level 0, whose BattleShipTeamNum is 2.
        EXPECT_EQ(d->getMaxFleets(), 2);
        // The attack flag decides which of the two buttons shows, while the target's panel depends
        // on whether a player was given.
        EXPECT_EQ(shown(d, "4/1/8"), c.attack);
        EXPECT_EQ(shown(d, "4/1/1"), !c.attack);
        EXPECT_EQ(shown(d, "4/1/101"), c.player != -1);
        // The dialog is closed between cases so that the next show starts from a fresh one.
        hud->closeDialog();
        frames2();
    }
}

TEST_F(DispatchFleetTest, GuideZeroListsTwoPlaceholderFleetsAndSendsNothing) {
    addHomeFleet(11);
    // The guide with its pointer, which it needs to point at (and so hand taps on to) its target.
    dialogtest::addFrame("guide_finger.png", 60, 80);
    // Dropped first so that the guide is built again now that its pointer frame exists.
    STaskGuideUI::releaseInstance();
    STaskGuideUI::getInstance()->StartTaskGuide(0);
    SDispatchFleetUI* d = current<SDispatchFleetUI>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(STaskGuideUI::getInstance()->getTaskID(), 0);
    EXPECT_FALSE(d->getMainPanel()->isVisible());  // the opening step hides it, the next shows it
    frames2();
    EXPECT_TRUE(d->getMainPanel()->isVisible());
    // The player owns fleet 11, yet the guide lists its own two ids in its place.
    EXPECT_EQ(rowIds(d->getFleetList()), (std::vector<int64_t>{608, 609}));
    // Under the guide the maximum is 4, not the 2 that the station would allow.
    EXPECT_EQ(d->getMaxFleets(), 4);
    d->showUI(true);
    // Under the guide's mask, which takes every touch and hands on only its target's: the attack
    // button, which the dialog registered after the step had shown. A tap on a fleet row goes nowhere.
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideType(), 162);
    stepFor(2.f);
    // tapNode returns true here although the mask swallows the touch, so its result does not show
    // that the row reacted; the empty choice after it does.
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    EXPECT_TRUE(d->getChosen().empty());
    ASSERT_TRUE(layouttouch::tapNode(d->getAttackButton()));
    // The tap hides the panel and moves the guide on, but opens no direction box and queues no
    // request.
    EXPECT_FALSE(d->getMainPanel()->isVisible());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(queued().empty());
}

TEST_F(DispatchFleetTest, AnAttackConfirmedInTheDirectionBoxJumpsAndVisitsTheTarget) {
    // One fleet more than the station allows, so that the third tap runs into the maximum.
    for (int64_t id : {11, 12, 13}) addHomeFleet(id);
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(d, nullptr);
    // State 0 lets the attack through; state 3 would stop it with a message box.
    hudtest::post(1358, jumpAnswer(0, 0));
    // Beyond the maximum the choice is undone; dropping one keeps the order.
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 2)));
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 1)));
    EXPECT_EQ(toast(), "SDispatchFleetPVPUI_10");
    EXPECT_FALSE(row(d->getFleetList(), 1)->IsSelected());
    // The order is that of the taps, not of the rows: 13 first, then 11. The request below has to
    // carry the ids in the same order.
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{13, 11}));
    EXPECT_EQ(text(d, "4/1/6"), "2/2");
    EXPECT_TRUE(d->getAttackButton()->getEnabled());
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/1/8"));
    frames2();
    // The attack button opens the direction box and nothing more; the requests wait until a
    // direction is confirmed.
    EXPECT_TRUE(queued().empty());
    confirmDirection(2);
    auto jump = queuedWithId(1400);
    ASSERT_EQ(jump.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(jump[0], 4), 4004);
    EXPECT_EQ(fieldAt<int64_t>(jump[0], 12), 31337);
    // The layout of the jump request: the number of fleets in two bytes at 20, the attack flag at
    // 22, the direction at 25 and the ids from 26 on.
    EXPECT_EQ(fieldAt<uint16_t>(jump[0], 20), 2);
    EXPECT_EQ(fieldAt<int8_t>(jump[0], 22), 1);  // attack
    EXPECT_EQ(fieldAt<int8_t>(jump[0], 25), 2);  // direction
    EXPECT_EQ(idsOf(jump[0], 26, 2), (std::vector<int64_t>{13, 11}));
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // Sending the jump also puts the map into visiting mode with the target's galaxy and owner, so
    // both must match what the request carried.
    EXPECT_TRUE(map->isVisiting);
    EXPECT_EQ(map->viewGalaxyId, 31337);
    EXPECT_EQ(map->viewOwnerId, 4004);
    EXPECT_EQ(map->placeKind, 4);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(DispatchFleetTest, CancellingTheDirectionBoxSendsNothing) {
    addHomeFleet(11);
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(d->getAttackButton()));
    frames2();
    std::vector<SelectJumpDriectionBox*> open = boxes();
    ASSERT_EQ(open.size(), 1u);
    // A direction is picked before cancelling, to show that the pick alone is not kept: the
    // dialog's direction is still 0 afterwards.
    ASSERT_TRUE(layouttouch::tap(open[0]->getLayoutRoot(), "2/7"));
    ASSERT_TRUE(layouttouch::tap(open[0]->getLayoutRoot(), "2/0"));
    frames2();
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(d->getAttackDirection(), 0);
    // The same dialog stays open after the cancel, so the player can try again.
    EXPECT_EQ(current<SDispatchFleetUI>(), d);
}

TEST_F(DispatchFleetTest, AProtectedTargetRefusesTheAttackWithOneButton) {
    addHomeFleet(11);
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(d, nullptr);
    hudtest::post(1358, jumpAnswer(0, 3));
    // Checked before the tap, so that a failure to read the answer is not mistaken for a failure
    // to refuse.
    ASSERT_EQ(d->getJumpTargetState(), 3);
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(d->getAttackButton()));
    frames2();
    ASSERT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), CCLocalizedString("GalaxyText2"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(queued().empty());
}

TEST_F(DispatchFleetTest, GoingWithNothingChosenIsRefused) {
    addHomeFleet(11);
    SDispatchFleetUI* d = openDispatch(-1, 500031, 1, false);
    ASSERT_NE(d, nullptr);
    net->clearSendPool();
    // With the attack flag off the go button is "4/1/1", not "4/1/8".
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/1/1"));
    EXPECT_EQ(toast(), "SDispatchFleetPVPUI_9");
    EXPECT_TRUE(queued().empty());
}

TEST_F(DispatchFleetTest, ResourceStarSendGoesOutAsAGarrisonBeforeAndAfterTheAnswer) {
    // Before the answer the kind given to show stands in for its own.
    for (bool answered : {false, true}) {
        addHomeFleet(11);
        SDispatchFleetUI* d = openDispatch(-1, 500031, 1, false);
        ASSERT_NE(d, nullptr);
        if (answered) hudtest::post(1358, jumpAnswer(1, 0));
        ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
        net->clearSendPool();
        ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/1/1"));
        frames2();
        // A garrison needs no direction, so the request leaves without the box.
        EXPECT_TRUE(boxes().empty());
        auto sent = queuedWithId(1359);
        ASSERT_EQ(sent.size(), 1u) << answered;
        // The garrison request is laid out differently from the jump: galaxy at 4, number of
        // fleets in four bytes at 12, ids from 16.
        EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 500031);
        EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 1);
        EXPECT_EQ(fieldAt<int64_t>(sent[0], 16), 11);
        EXPECT_TRUE(queuedWithId(1400).empty());
        // Unlike an attack, sending a garrison does not switch the map to visiting the target.
        EXPECT_FALSE(GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting);
    }
}

TEST_F(DispatchFleetTest, JumpAnswerIsReadNoFurtherThanItsHeadAndTheBytesReceived) {
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(d, nullptr);
    const struct {
        size_t length;
        int announced;
        int kind, state;
    } cases[] = {
        {1167, 1167, 1, 3},  // whole
        {14, 1167, 1, 0},    // cut after the kind: the state reads 0
        {1167, 14, 1, 0},    // the head says 14 bytes
        {2000, 3000, 1, 3},  // longer than the record
        {2, 2, 0, 0},        // no head: nothing changes
    };
    for (const auto& c : cases) {
        // A whole answer sets both values back to 0 first. Without it a case could pass on what
        // the case before left behind; the one without a head, for example, expects 0 and 0
        // because nothing is read.
        hudtest::post(1358, jumpAnswer(0, 0));
        hudtest::post(1358, jumpAnswer(1, 3, c.length, c.announced));
        EXPECT_EQ(d->getJumpTargetKind(), c.kind) << c.length << "/" << c.announced;
        EXPECT_EQ(d->getJumpTargetState(), c.state) << c.length << "/" << c.announced;
    }
}

TEST_F(DispatchFleetTest, PlayerAnswerFillsTheTargetAndAnAllianceGalaxyAsksForItsBadge) {
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, false);
    ASSERT_NE(d, nullptr);
    dialogtest::addFrame("corp_9.png", 40, 40);
    // The name field holds 32 bytes from byte 20. Filling 40 runs past its end, so a reader that
    // looked for the terminator would show more than 32 letters.
    hudtest::Rec user(1624, 184);
    std::memset(user.b.data() + 20, 'N', 40);  // a name without its terminator
    user.u8(114, 6).i64(120, 0x100000005LL).u8(169, 1);
    // Emptied first, so the badge request found below is the one caused by this player record.
    net->clearSendPool();
    hudtest::post(1624, user.b);
    EXPECT_EQ(text(d, "4/1/101/2"), std::string(32, 'N'));
    EXPECT_EQ(text(d, "4/1/101/3"), "SDispatchFleetUI_Level");
    EXPECT_EQ(d->getTargetAllianceId(), 0x100000005LL);
    auto ask = queuedWithId(1552);
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(ask[0], 4), 0x100000005LL);
    // An alliance whose id differs above the low 32 bits is another one.
    auto* icon = dynamic_cast<engine::Sprite*>(layouttouch::find(d->getLayoutRoot(), "4/1/101/1"));
    ASSERT_NE(icon, nullptr);
    // 0x100000005 is 4294967301, and its low 32 bits are 5. A comparison of just those bits would
    // accept this answer and show the badge; the full one turns it down.
    hudtest::post(1553, hudtest::Rec(1553, 377).i64(4, 5).u8(327, 9).b);
    EXPECT_FALSE(icon->isFrameDisplayed(engine::FrameStore::get().frameByName("corp_9.png")));
    hudtest::post(1553, hudtest::Rec(1553, 100).i64(4, 0x100000005LL).b);  // short: ignored
    hudtest::post(1553, hudtest::Rec(1553, 377).i64(4, 0x100000005LL).u8(327, 9).b);
    EXPECT_TRUE(icon->isFrameDisplayed(engine::FrameStore::get().frameByName("corp_9.png")));
    // A short player record changes nothing.
    hudtest::post(1624, hudtest::Rec(1624, 100).b);
    EXPECT_EQ(text(d, "4/1/101/2"), std::string(32, 'N'));
}

TEST_F(DispatchFleetTest, AShieldAndShortHe3AskFirstThenTheFleetsGoPartlyFilled) {
    for (int64_t id : {11, 12}) addHomeFleet(id);
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(d, nullptr);
    // What the two fleets lack, 130 He3 together against a stock of 100. The fleets are served in
    // the order chosen: the first gets its full 80, the second the 20 that are left of the 50 it
    // needs.
    const int missing[2] = {80, 50};
    for (size_t i = 0; i < 2; ++i) {
        auto* bar = dynamic_cast<SProgressBar*>(layouttouch::find(row(d->getFleetList(), i)->getLayoutRoot(), "6"));
        ASSERT_NE(bar, nullptr);
        // A fleet's need is read from the bar in its row, the maximum less the value, so setting
        // the bar is enough to make a shortage.
        bar->setMaxValue(missing[i]);
        bar->setValue(0);
        ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), i)));
    }
    hub->getPlayerResourceInfo()->helium = 100;
    // The record is a head of size and id, a count, and then one entry with its type at byte 8 and
    // its seconds at byte 12.
    std::vector<unsigned char> shield(20, 0);  // one shield entry of an hour
    const uint16_t size = 20, id = 1225;
    const int32_t count = 1, type = 1, seconds = 3600;
    std::memcpy(&shield[0], &size, 2);
    std::memcpy(&shield[2], &id, 2);
    std::memcpy(&shield[4], &count, 4);
    std::memcpy(&shield[8], &type, 4);
    std::memcpy(&shield[12], &seconds, 4);
    hub->do_MSG_RESP_TIMEQUEUE(shield.data(), static_cast<int>(shield.size()));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(d->getAttackButton()));
    frames2();
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getText(), CCLocalizedString("CorpsText49"));
    // Saying no to the shield question ends the attempt: neither the He3 question nor the
    // direction box follows.
    ASSERT_TRUE(answerBox(false));  // cancelled: nothing more
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(queued().empty());
    // Gives the cancelled box time to go away before the button is tapped again.
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapReaches(d->getAttackButton()));
    frames2();
    ASSERT_TRUE(answerBox(true));
    frames2();
    // The He3 question comes after the shield question has been confirmed and uses the same box,
    // so the pointer taken earlier still serves.
    EXPECT_EQ(box->getText(), CCLocalizedString("EctypeMapUIText1"));
    ASSERT_TRUE(answerBox(true));
    frames2();
    confirmDirection(0);
    auto loads = queuedWithId(1328);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(fieldAt<int64_t>(loads[0], 4), 11);
    EXPECT_EQ(fieldAt<uint32_t>(loads[0], 12), 80u);
    EXPECT_EQ(fieldAt<int64_t>(loads[1], 4), 12);
    EXPECT_EQ(fieldAt<uint32_t>(loads[1], 12), 20u);
    ASSERT_EQ(queuedWithId(1400).size(), 1u);
}

TEST_F(DispatchFleetTest, AnswersFromAGameServerFillTheTargetAndItsState) {
    addHomeFleet(11);
    // The connection has to be part of the scene so that stepping the stage also drives it.
    scene->addChild(net);
    testsupport::GameServerSession session;
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1357) {
            // The size and the id are written low byte first: 1167 is 0x048F, so a[0] is 0x8F and
            // a[1] is 0x04. The other answer is 184 bytes long, which fits in one byte, so its
            // a[1] stays 0.
            std::vector<uint8_t> a(1167, 0);
            a[0] = 1167 & 0xFF;
            a[1] = 1167 >> 8;
            a[2] = 1358 & 0xFF;
            a[3] = 1358 >> 8;
            a[14] = 3;  // not to be attacked
            s.sendBytes(a);
        } else if (r.id == 1623) {
            std::vector<uint8_t> a(184, 0);
            a[0] = 184;
            a[2] = 1624 & 0xFF;
            a[3] = 1624 >> 8;
            // Four letters are copied without a terminator; the zeros already in the buffer end
            // the name.
            std::memcpy(a.data() + 20, "Vega", 4);
            a[114] = 11;
            s.sendBytes(a);
        }
    });
    ASSERT_TRUE(session.connect(net));
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(session.waitFor(1357));
    // Waits for the effect and not for a fixed number of frames, because the answer travels over a
    // connection and its arrival time varies.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return d->getJumpTargetState() == 3; }));
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return text(d, "4/1/101/2") == "Vega"; }));
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    ASSERT_TRUE(layouttouch::tapReaches(d->getAttackButton()));
    frames2();
    EXPECT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
    EXPECT_TRUE(queuedWithId(1400).empty());
    session.disconnect();
    // net is taken out of the scene after the disconnect and before the servers stop, so that it
    // is no longer stepped when they go.
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

// The map under the dispatch shows the target the space request (1159) asks
// for, as the server's lists (1241, 1380) give it: its station, not the
// player's own port and fleets.
TEST_F(DispatchFleetTest, TheMapShowsTheTargetsPortAsTheServerSendsIt) {
    addHomeFleet(11);
    // Puts the player's own fleet where the map could pick it up. Without it the check for no
    // other ships would pass even if the map drew the player's port.
    MSG_RESP_GALAXYSHIP_TEMP own;
    own.fleetId = 11;
    hub->GetShipInfoCtrl()->GetGlaxyShipInfo()["11"] = own;
    scene->addChild(net);
    testsupport::GameServerSession session;
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id == 1159)
            for (const std::vector<uint8_t>& answer : devserver::LoginScript::spaceInfoRecords()) s.sendBytes(answer);
    });
    ASSERT_TRUE(session.connect(net));
    SDispatchFleetUI* d = openDispatch(-1, 31337, 1, true);
    ASSERT_NE(d, nullptr);
    auto* map = dynamic_cast<SSpaceportMapView*>(layouttouch::find(d->getLayoutRoot(), "4/10"));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(session.waitFor(1159));
    // The station the answer names (type 13 on cell 12, 12), drawn on the map.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return map->getBuilds().size() == 1; }));
    // Checked once the station has appeared, when the target's data has been taken in; before that
    // an empty list would prove nothing.
    EXPECT_TRUE(map->getOtherShips().empty()) << "the player's own fleet stands on the target's map";
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

TEST_F(DispatchFleetTest, TheFleetMaximumIsHeldToWhatTheRequestsCarry) {
    // A station level that allows 500 fleets. Both dialogs must cut that to their own
    // kMaxRequestFleets, or the chosen ids could run past the room in the request.
    installEctype({{"xml/base/Building.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Building><Row BuildingID="13"><Level LevelID="0" BattleShipTeamNum="500"/></Row></Building>)"},
                   {"xml/base/SysParam.xml", kSysParam}});
    SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getMaxFleets(), SDispatchFleetUI::kMaxRequestFleets);
    hud->closeDialog();
    frames2();
    SDispatchFleetPVPUI* p = openPVP(opponent(), false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getMaxFleets(), SDispatchFleetPVPUI::kMaxRequestFleets);
}

// --- the PVP dispatch dialog --------------------------------------------------------

TEST_F(DispatchFleetTest, FreeOpeningShowsTheSearchCostAndPaidOneTheCreditCost) {
    // A free opening weighs gold against the civic centre's 300, a paid one credits against
    // FightCredit 20. Exactly 20 credits are enough, so that row is green.
    const struct {
        bool paid;
        int credits;
        int gold;
        bool fightCost;
        bool searchPanel;
        std::string costText;
    } cases[] = {
        {false, 0, 500, false, true, "resource_gold.png #00FF00 300"},
        {false, 0, 100, false, true, "resource_gold.png #FF0000 300"},
        {true, 10, 500, true, false, "resource_mallpoint.png #FF0000 20"},
        {true, 20, 500, true, false, "resource_mallpoint.png #00FF00 20"},
    };
    for (const auto& c : cases) {
        // Set before the dialog opens, since the colour of the cost depends on what the player
        // has.
        hub->getPlayerResourceInfo()->credits = c.credits;
        hub->getPlayerResourceInfo()->gold = c.gold;
        SDispatchFleetPVPUI* d = openPVP(opponent(), c.paid);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(shown(d, "42/7/1"), c.fightCost) << c.paid;
        EXPECT_EQ(shown(d, "42/1"), c.searchPanel) << c.paid;
        EXPECT_EQ(text(d, c.paid ? "42/7/1" : "42/1/1/1"), c.costText);
        // In a paid opening the button has no label of its own, as the cost text in "42/7/1"
        // stands there.
        EXPECT_EQ(d->getFightButton()->getLabel(), c.paid ? "" : "SDispatchFleetPVPUI_5");
        hud->closeDialog();
        frames2();
    }
}

TEST_F(DispatchFleetTest, OpponentAndResourcePanelsShowTheRecordAndTheCaps) {
    MSG_RESP_FINDOPPONENT o = opponent(77);
    o.counters[4] = 1500;
    std::memset(o.name, 'R', sizeof(o.name));  // no terminator
    SDispatchFleetPVPUI* d = openPVP(o, false);
    ASSERT_NE(d, nullptr);
    // The panels slide in, so they are checked once that has finished.
    stepFor(1.f);
    EXPECT_TRUE(shown(d, "41"));
    EXPECT_TRUE(shown(d, "42"));
    EXPECT_EQ(text(d, "41/101/1/1"), std::string(32, 'R'));
    // The rows do not follow the order of the counters: rows 2, 3, 4 and 5 show counters 2, 1, 0
    // and 3, which hold 3000, 2000, 1000 and 4000. Row 6 shows the fifth counter, 1500 as "1.5K".
    EXPECT_EQ(text(d, "41/101/2/1"), "3K");
    EXPECT_EQ(text(d, "41/101/3/1"), "2K");
    EXPECT_EQ(text(d, "41/101/4/1"), "1K");
    EXPECT_EQ(text(d, "41/101/5/1"), "4K");
    EXPECT_TRUE(shown(d, "41/101/6"));
    EXPECT_EQ(text(d, "41/101/6/1/1"), "1.5K");
    EXPECT_TRUE(shown(d, "41/101/7"));
    EXPECT_EQ(text(d, "41/101/7/2"), "Nomads");
    auto* money = dynamic_cast<SProgressBar*>(layouttouch::find(d->getLayoutRoot(), "41/102/3/1"));
    auto* he3 = dynamic_cast<SProgressBar*>(layouttouch::find(d->getLayoutRoot(), "41/102/2/1"));
    ASSERT_NE(money, nullptr);
    ASSERT_NE(he3, nullptr);
    EXPECT_EQ(money->getMaxValue(), 1000);
    // 500 gold in a store of 1000 is half.
    EXPECT_FLOAT_EQ(money->getTargetPercent(), 50.f);
    EXPECT_FLOAT_EQ(he3->getTargetPercent(), 0.f);  // a cap of 0 draws empty
    EXPECT_EQ(text(d, "41/102/1/2"), "700");
    hud->closeDialog();
    frames2();
    SDispatchFleetPVPUI* again = openPVP(opponent(), false);
    ASSERT_NE(again, nullptr);
    // This opponent has a fifth counter of 0 and no alliance, so both rows must be hidden again
    // and not left over from the dialog before.
    EXPECT_FALSE(shown(again, "41/101/6"));
    EXPECT_FALSE(shown(again, "41/101/7"));
}

TEST_F(DispatchFleetTest, RememberedFleetsArePreselectedUpToTheMaximum) {
    setBuildings(1);  // three fleets
    for (int64_t id : {11, 12, 13, 14}) addHomeFleet(id);
    // 99 is not a fleet of the player and is passed over without using up a place. The next three,
    // 14, 12 and 11, fill the maximum in the remembered order, and 13 is left out.
    hub->GetEctypeInfoCtrl()->setLastPVPFleets({99, 14, 12, 11, 13});
    SDispatchFleetPVPUI* d = openPVP(opponent(), false);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{14, 12, 11}));
    EXPECT_FALSE(row(d->getFleetList(), 2)->IsSelected());  // 13, beyond the maximum
    EXPECT_TRUE(d->getFightButton()->getEnabled());
}

TEST_F(DispatchFleetTest, PVPFightTopsUpAsksTheDirectionAndSendsTheChosenFleets) {
    for (int64_t id : {11, 12}) addHomeFleet(id);
    SDispatchFleetPVPUI* d = openPVP(opponent(), false);
    ASSERT_NE(d, nullptr);
    stepFor(1.f);
    auto* bar = dynamic_cast<SProgressBar*>(
        layouttouch::find(row(d->getFleetList(), 1)->getLayoutRoot(), "6"));
    ASSERT_NE(bar, nullptr);
    // 300 less 100 leaves 200 to top up for fleet 12. Fleet 11 lacks nothing, so it gets no
    // request of its own.
    bar->setMaxValue(300);
    bar->setValue(100);
    // The second row is tapped first, so the order chosen differs from the order listed.
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 1)));
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    ASSERT_EQ(d->getChosen(), (std::vector<int64_t>{12, 11}));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "42/7"));
    frames2();
    EXPECT_TRUE(queued().empty());
    confirmDirection(3);
    auto loads = queuedWithId(1328);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(loads[0], 4), 12);
    EXPECT_EQ(fieldAt<uint32_t>(loads[0], 12), 200u);
    auto fight = queuedWithId(1948);
    ASSERT_EQ(fight.size(), 1u);
    // The number of fleets is one byte at 4, with the ids straight after it at 5.
    EXPECT_EQ(fieldAt<uint8_t>(fight[0], 4), 2);
    EXPECT_EQ(idsOf(fight[0], 5, 2), (std::vector<int64_t>{12, 11}));
    // The direction stays at byte 485 although just two ids are sent. The 480 bytes from 5 up to
    // it would hold 60 ids of eight bytes.
    EXPECT_EQ(fieldAt<int8_t>(fight[0], 485), 3);
    EXPECT_LT(idOf(queued().front()), 1900) << "the top-ups go first";
    // The fleets sent are remembered in the order chosen, ready to be preselected at the next
    // opening.
    EXPECT_EQ(hub->GetEctypeInfoCtrl()->getLastPVPFleets(), (std::vector<int64_t>{12, 11}));
    EXPECT_EQ(static_cast<int>(BattleMap::sharedBattleMap()->getBattleType()), 3);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(DispatchFleetTest, PVPFightRefusals) {
    addHomeFleet(11);
    // No attempt left.
    hub->getPlayerRoleInfo()->robTimesLeft = 0;
    SDispatchFleetPVPUI* d = openPVP(opponent(), false);
    ASSERT_NE(d, nullptr);
    stepFor(1.f);  // the panels slide in
    // Nothing is chosen at this point either, yet the toast is the one for attempts, so that check
    // comes before the choice.
    ASSERT_TRUE(layouttouch::tapNode(d->getFightButton()));
    EXPECT_EQ(toast(), "SDispatchFleetPVPUI_11");
    ASSERT_TRUE(layouttouch::tapNode(d->getSearchButton()));
    EXPECT_EQ(toast(), "SDispatchFleetPVPUI_11");
    hud->closeDialog();
    frames2();
    // Nothing chosen.
    hub->getPlayerRoleInfo()->robTimesLeft = 5;
    hub->getPlayerRoleInfo()->robRefill = 0;
    d = openPVP(opponent(), true);
    ASSERT_NE(d, nullptr);
    stepFor(1.f);  // the panels slide in
    ASSERT_TRUE(layouttouch::tapNode(d->getFightButton()));
    EXPECT_EQ(toast(), "SDispatchFleetPVPUI_9");
    // A paid fight without the credits offers the mall.
    hub->getPlayerResourceInfo()->credits = 5;
    // A fleet must be chosen here, or the refusal for an empty choice would hide the one for
    // credits.
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(d->getFightButton()));
    frames2();
    ASSERT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown()) << toast();
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), CCLocalizedString("AuctionText31"));
    ASSERT_TRUE(answerBox(true));
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_TRUE(boxes().empty());
    // Declined for want of credits, the fight sends neither itself nor a top-up, so no He3 is
    // spent on it.
    EXPECT_TRUE(queuedWithId(1948).empty());
    EXPECT_TRUE(queuedWithId(1328).empty());
}

TEST_F(DispatchFleetTest, DeferredOpeningAddsOneRowPerTickThenPreselects) {
    for (int64_t id : {11, 12, 13}) addHomeFleet(id);
    hub->GetEctypeInfoCtrl()->setLastPVPFleets({13});
    // Opens without an opponent record and with the rows deferred, as happens while the popup is
    // still playing its entry.
    SDispatchFleetPVPUI::show(nullptr, false, false, true);
    SDispatchFleetPVPUI* d = current<SDispatchFleetPVPUI>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getFleetList()->count(), 0);
    EXPECT_FALSE(shown(d, "41"));  // the popup plays the entry
    // Steps small enough to catch the rows one by one: none at 0.015 s, the first at 0.025 s, the
    // second at 0.035 s and the third at 0.045 s.
    engine::Stage::get().step(0.015f);
    EXPECT_EQ(d->getFleetList()->count(), 0);
    engine::Stage::get().step(0.01f);
    EXPECT_EQ(d->getFleetList()->count(), 1);
    engine::Stage::get().step(0.01f);
    EXPECT_EQ(d->getFleetList()->count(), 2);
    // The remembered fleet 13 is in the last row, so the choice has to wait until all rows exist.
    EXPECT_TRUE(d->getChosen().empty());
    engine::Stage::get().step(0.01f);
    EXPECT_EQ(rowIds(d->getFleetList()), (std::vector<int64_t>{11, 12, 13}));
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{13}));
    // Stands in for the popup's signal; until this call the side panels stay hidden.
    SDispatchFleetPVPUI::startEnterAnimate();
    stepFor(1.f);
    EXPECT_TRUE(shown(d, "41"));
    EXPECT_TRUE(shown(d, "42"));
}

TEST_F(DispatchFleetTest, RobCountdownAsksForTheRefillOnceAndNotInALoop) {
    MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    role->robTimesLeft = 2;
    // The refill time is already over: one request at entry, none again
    // while the server's answer still names a time behind the clock.
    role->robRefill = static_cast<int64_t>(hub->getServerTimeWhenLogin()) - 50;
    SDispatchFleetPVPUI* d = openPVP(opponent(), false);
    ASSERT_NE(d, nullptr);
    // The count runs on over the next checks, because the queue is not cleared: 1 here, still 1
    // after two quick messages, 2 after a pause.
    EXPECT_EQ(queuedWithId(10000).size(), 1u);
    EXPECT_FALSE(shown(d, "42/9/1"));
    // Message 2600 makes the dialog look at the refill time again. That time is still in the past,
    // so without a pause between requests each message would ask the server once more.
    hub->SendClientMessage(2600);
    hub->SendClientMessage(2600);
    EXPECT_EQ(queuedWithId(10000).size(), 1u);
    // After 1.2 s another message may ask again, so a stale answer slows the requests down but
    // does not end them.
    stepFor(1.2f);
    hub->SendClientMessage(2600);
    EXPECT_EQ(queuedWithId(10000).size(), 2u);
    // A refill three seconds ahead counts down, then asks once.
    net->clearSendPool();
    // The server's present time is the time at login plus the seconds since, so this refill lies
    // three seconds ahead.
    role->robRefill = static_cast<int64_t>(hub->getServerTimeWhenLogin()) + hub->getElapseTime() + 3;
    hub->SendClientMessage(2600);
    EXPECT_TRUE(shown(d, "42/9/1"));
    EXPECT_TRUE(shown(d, "42/9/11"));
    EXPECT_EQ(d->getRobRest(), 2);
    EXPECT_EQ(text(d, "42/9/1"), "00:02");
    EXPECT_TRUE(queuedWithId(10000).empty());
    // Runs the countdown past its end: the one request goes out and the clock disappears.
    stepFor(2.5f);
    EXPECT_EQ(queuedWithId(10000).size(), 1u);
    EXPECT_FALSE(shown(d, "42/9/1"));
    // No further message 2600 arrives in these three seconds, and the finished countdown does not
    // ask again by itself.
    stepFor(3.f);
    EXPECT_EQ(queuedWithId(10000).size(), 1u);
}

// --- the league fleet dialog --------------------------------------------------------

TEST_F(DispatchFleetTest, LeagueFleetsTakeFourAndSendThemInTheOrderChosen) {
    // Five fleets against a limit of four, so that one row can be refused.
    for (int64_t id : {100, 200, 300, 400, 500}) addHomeFleet(id);
    hud->showDialog(SBattleUILeagueFleet::kDialogType, true);
    frames2();
    auto* d = current<SBattleUILeagueFleet>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->getFleetList()->count(), 5);
    EXPECT_FALSE(d->getConfirmButton()->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(d->getConfirmButton()));  // greyed: it answers with a toast
    EXPECT_EQ(toast(), "SBattleUILeagueFleet_0");
    SScale9ButtonList* list = d->getFleetList();
    // Scrolls the row into view before the tap, since the list may hold rows that a finger cannot
    // reach. It returns the result and asserts nothing, so that the caller's ASSERT stops the
    // test.
    auto tapRow = [&](size_t i) {
        list->adjustButtonPositionToShow(row(list, i));
        frames2();
        return layouttouch::tapNode(row(list, i));
    };
    // The second row goes first, so the order sent (200, 100, 300) can be told from the order
    // listed.
    for (size_t i : {1, 0, 2, 3}) ASSERT_TRUE(tapRow(i)) << i;
    EXPECT_TRUE(d->getConfirmButton()->getEnabled());
    ASSERT_TRUE(tapRow(4));
    EXPECT_EQ(toast(), "SDispatchFleetPVPUI_10");
    EXPECT_FALSE(row(list, 4)->IsSelected());
    // Tapping a chosen row again drops it; the others keep their places.
    ASSERT_TRUE(tapRow(3));  // B, A, C left
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{200, 100, 300}));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/1"));
    auto sent = queuedWithId(1455);
    ASSERT_EQ(sent.size(), 1u);
    // One byte for the number of fleets at 4, then the ids from 5, as in the PVP request.
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 4), 3);
    EXPECT_EQ(idsOf(sent[0], 5, 3), (std::vector<int64_t>{200, 100, 300}));
}

TEST_F(DispatchFleetTest, LeagueFleetsReturnOnlyWhenTheServerAccepts) {
    addHomeFleet(100);
    SDispatchFleetUI* below = openDispatch(4004, 31337, 0, true);
    ASSERT_NE(below, nullptr);
    // Opened on top of the dispatch dialog, so that there is a dialog to return to when the server
    // accepts.
    hud->changeDialog(SBattleUILeagueFleet::kDialogType, true, false);
    frames2();
    auto* d = current<SBattleUILeagueFleet>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(row(d->getFleetList(), 0)));
    // A result other than 0 is a refusal: the dialog stays and the choice is kept. The six-byte
    // record after it cannot hold the four-byte result at byte 4, and must not be read as a 0.
    hudtest::post(1456, hudtest::Rec(1456, 8).i32(4, 2).b);
    hudtest::post(1456, hudtest::Rec(1456, 6).b);  // short
    ASSERT_EQ(current<SBattleUILeagueFleet>(), d);
    EXPECT_EQ(d->getChosen(), (std::vector<int64_t>{100}));
    hudtest::post(1456, hudtest::Rec(1456, 8).i32(4, 0).b);
    frames2();
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SDispatchFleetUI::kDialogType));
}

}  // namespace

// What a player reads in both dispatch windows: each fleet row's name beside
// its commander card, not under it, and the card inside its row.
TEST_F(DispatchFleetTest, FleetNamesStandBesideTheCommanderCardInBothWindows) {
    for (int64_t id : {11, 12}) addHomeFleet(id);
    // The ASSERTs in this lambda leave the lambda and not the test, so the second window is still
    // checked when the first one fails. The traces name the window and the row in a failure.
    auto check = [](SScale9ButtonList* list) {
        ASSERT_EQ(list->count(), 2);
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            SEctypeMapFleetItem* item = row(list, i);
            ASSERT_NE(item, nullptr);
            engine::Node* r = item->getLayoutRoot();
            engine::Node* name = layouttouch::find(r, "1");
            engine::Node* card = layouttouch::find(r, "3");
            ASSERT_TRUE(name && card);
            auto* label = dynamic_cast<engine::LabelTTF*>(name);
            ASSERT_NE(label, nullptr);
            // Row i belongs to fleet 11 + i, as the two were added in that order.
            EXPECT_EQ(label->getString(), "Fleet " + std::to_string(11 + i));
            const engine::Rect2 n = layouttouch::worldRect(name);
            const engine::Rect2 c = layouttouch::worldRect(card);
            // Compared in world coordinates, because the name and the card are measured against
            // each other and against the row that holds them.
            EXPECT_FALSE(n.intersectsRect(c)) << "the card covers the fleet's name";
            const engine::Rect2 box = layouttouch::worldRect(r);
            EXPECT_GE(c.getMinX(), box.getMinX());
            EXPECT_GE(c.getMinY(), box.getMinY());
            EXPECT_LE(c.getMaxY(), box.getMaxY());
            EXPECT_LE(n.getMaxX(), box.getMaxX());
        }
    };
    {
        SCOPED_TRACE("SDispatchFleetUI");
        SDispatchFleetUI* d = openDispatch(4004, 31337, 0, true);
        ASSERT_NE(d, nullptr);
        hudtest::post(1358, jumpAnswer(0, 0));
        frames2();
        check(d->getFleetList());
        d->showUI(false);
        frames2();
    }
    {
        SCOPED_TRACE("SDispatchFleetPVPUI");
        SDispatchFleetPVPUI* d = openPVP(opponent(), false);
        ASSERT_NE(d, nullptr);
        // The list slides in with its panel, so the rectangles are measured after it has come to
        // rest.
        stepFor(1.f);
        check(d->getFleetList());
    }
}
