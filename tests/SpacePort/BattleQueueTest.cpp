// The fight replay queue on the battle map: set-up records, the pump and its
// order, section ends with removals and push-backs, results, the guide's
// rules, and a fight sent by the devserver.
#include <gtest/gtest.h>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Home/Kv2Build.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "support/GameServerSession.h"

namespace {

using battletest::BattleMapTest;
using battletest::boutStart;
using battletest::result;
using battletest::section;

// Fixture for the order in which records leave the queue. Most tests pump by hand and end sections
// with sectionEnd, so animation times play no part; the ones that check the schedule use the stage
// instead.
class BattleQueueTest : public BattleMapTest {
protected:
    // Two fleets are enough here: 601 usually attacks and 602 is the usual target. Records that
    // refer to them are posted after this returns.
    BattleMap* fight(int type = 3) {
        BattleMap* map = enter(type);
        addFleet(601, 4, 4);
        addFleet(602, 5, 5);
        postFleets();
        return map;
    }
};

TEST_F(BattleQueueTest, ABoutStartLeavesOnOneTickAndTheSectionStartsOnTheNext) {
    BattleMap* map = fight();
    hudtest::post(1413, boutStart(2));
    hudtest::post(1410, section(601, 602));
    ASSERT_EQ(map->getBattleListSize(), 2u);
    EXPECT_EQ(map->getSaveListSize(), 3u);  // the fleets, the bout and the section
    // The bout start uses up the whole tick. It leaves the queue and sets the label, but the
    // section behind it has not begun, so getSectionEnd is still true.
    pump();
    EXPECT_EQ(map->getBattleListSize(), 1u);
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getRoundLabel()->getString(), "Round 3");
    pump();
    EXPECT_FALSE(map->getSectionEnd());
    ASSERT_NE(map->getCurFightSection(), nullptr);
    // Two counters start with the section: it is the first one played, and its time is the default
    // NeedTime of 2 s.
    EXPECT_EQ(map->getSectionCount(), 1);
    EXPECT_FLOAT_EQ(map->getSectionTime(), 2.f);

    // A section arriving meanwhile waits for the end of the one playing.
    hudtest::post(1410, section(602, 601));
    pump(3);
    // A playing section keeps its place at the head until it ends, so the queue holds it and the
    // new one. The extra pumps must not start the second.
    EXPECT_EQ(map->getBattleListSize(), 2u);
    EXPECT_EQ(map->getSectionCount(), 1);
    // The end takes the played section off and clears the current one, but starts nothing; the
    // next section needs another pump.
    sectionEnd();
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getBattleListSize(), 1u);
    EXPECT_EQ(map->getCurFightSection(), nullptr);
    pump();
    EXPECT_EQ(map->getSectionCount(), 2);
    EXPECT_FALSE(map->getSectionEnd());

    // Through the stage: the section plays and the queue runs empty.
    stepFor(3.f);
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getBattleListSize(), 0u);
}

TEST_F(BattleQueueTest, ThePumpRunsEveryFifthOfASecondUnlessPaused) {
    BattleMap* map = fight();
    // Paused before the record arrives. One second would hold about five ticks, so a record still
    // queued afterwards shows that the pause stops them.
    map->setBattlePause(true);
    hudtest::post(1413, boutStart(0));
    stepFor(1.f);
    EXPECT_EQ(map->getBattleListSize(), 1u);
    map->setBattlePause(false);
    // 0.25 s is longer than one 0.2 s tick, so the bout start is certain to be taken.
    stepFor(0.25f);
    EXPECT_EQ(map->getBattleListSize(), 0u);
}

TEST_F(BattleQueueTest, TheResultOpensTheReportAndAStoredReportIsIgnored) {
    BattleMap* map = fight();
    // Set away from 1 so that the check below can tell that opening the report puts normal speed
    // back.
    engine::Stage::get().setTimeScale(1.25f);
    // Outside a replay, a non-zero id marks a report from storage. It is not even queued, as the
    // size of 0 shows.
    hudtest::post(1415, result(77));  // a stored report, not this fight
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(BattleReport_GetShowCount(), 0);
    // With an empty queue the live result is played on arrival, without a pump, and the report
    // receives all 3399 bytes.
    hudtest::post(1415, result(0, 1));  // played at once
    EXPECT_EQ(BattleReport_GetShowCount(), 1);
    EXPECT_EQ(BattleReport_GetLastResult().size(), 3399u);
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(engine::Stage::get().getTimeScale(), 1.f);
    EXPECT_TRUE(engine::Log::contains("Win"));

    // A replay plays only the result it waits for, once.
    map->setReplay(true);
    // Waiting for 9, the map passes over 5. Playing 9 sets the awaited id to -1, so a second 9 no
    // longer matches and the count stays at 2.
    map->setReplayFightID(9);
    hudtest::post(1415, result(5));
    EXPECT_EQ(BattleReport_GetShowCount(), 1);
    hudtest::post(1415, result(9));
    EXPECT_EQ(BattleReport_GetShowCount(), 2);
    EXPECT_EQ(map->getReplayFightID(), -1);
    hudtest::post(1415, result(9));
    EXPECT_EQ(BattleReport_GetShowCount(), 2);
}

// In this task the fight is cut short: at the third section the queue is emptied and the guide
// moves on, so the report never opens.
TEST_F(BattleQueueTest, TheFirstTutorialTaskDropsTheRestAtTheThirdSection) {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->StartTaskGuide(0);
    ASSERT_EQ(guide->getTaskID(), 0);
    const int step = guide->getCurrentStep();
    BattleMap* map = fight(0);
    // Three sections and a result make four records. After two have been played and ended, the
    // third section and the result are left, which are the two counted below.
    for (int i = 0; i < 3; ++i) hudtest::post(1410, section(601, 602));
    hudtest::post(1415, result());
    for (int i = 0; i < 2; ++i) {
        pump();
        ASSERT_FALSE(map->getSectionEnd());
        sectionEnd();
    }
    EXPECT_EQ(map->getBattleListSize(), 2u);
    // This pump would start the third section. It drops the result along with it, and no section
    // becomes current.
    pump();
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(map->getCurFightSection(), nullptr);
    // The guide's step follows shortly after the pump and not within it, so some stage time has to
    // pass before it is read.
    stepFor(0.1f);
    EXPECT_EQ(guide->getCurrentStep(), step + 1);
    stepFor(1.f);
    EXPECT_EQ(BattleReport_GetShowCount(), 0);

    // A bout start numbered 1 does the same (the result runs the pump at once).
    hudtest::post(1413, boutStart(1));
    EXPECT_EQ(map->getBattleListSize(), 1u);
    hudtest::post(1415, result());
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(BattleReport_GetShowCount(), 0);
}

// Once the only section ends and the queue is empty, the guide advances at once, without stage
// time or a result record.
TEST_F(BattleQueueTest, TheLastSectionOfTask2000LetsTheGuideGoOn) {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->StartTaskGuide(2000);
    const int step = guide->getCurrentStep();
    BattleMap* map = fight(0);
    hudtest::post(1410, section(601, 602));
    pump();
    sectionEnd();
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(guide->getCurrentStep(), step + 1);
}

TEST_F(BattleQueueTest, ABuildingAttackerPlaysAndAMissingAttackerIsDroppedOnTheTenthTick) {
    // Four cases for the list posted below: 3 and 4 can be placed, 5 has type 0, and 99 is not
    // stored at all.
    setBuildings({building(3, 16, 30, 5), building(4, 13, 6, 7), building(5, 0, 8, 8)});
    BattleMap* map = fight(2);
    hudtest::post(1417, fightBuilds({{3, 900}, {4, 500}, {5, 100}, {99, 100}}));
    ASSERT_EQ(map->getBuilds().size(), 2u);  // class 0 and unknown buildings stay off
    Kv2Build* tower = map->getBuildByID(3);
    ASSERT_NE(tower, nullptr);
    // The stored column 30 is drawn at column 12. The stored entry itself must not change, so it
    // is read back as 30.
    EXPECT_EQ(tower->getPosition(), ZurEvadi::convertGridToRhombus(engine::Vec2(12, 5)));
    EXPECT_EQ(hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(3)->x, 30);
    EXPECT_EQ(tower->getDetailData().maxEndure, 900u);
    // Adding a building that is already on the map returns the existing node and does not make a
    // second one.
    EXPECT_EQ(map->addBuild(3), tower);
    Kv2Build* station = map->getBuildByID(4);
    ASSERT_NE(station, nullptr);
    // Type 13 stands 50 higher than its cell, while the type 16 tower sits right on it.
    EXPECT_EQ(station->getPosition(),
              ZurEvadi::convertGridToRhombus(engine::Vec2(6, 7)) + engine::Vec2(0, 50));

    // The tower (index 3 in the low 32 bits) fires at a fleet and is destroyed.
    hudtest::post(1410, section((int64_t(7) << 32) | 3, 601, 2, 2, 1));
    pump();
    EXPECT_FALSE(map->getSectionEnd());
    stepFor(1.5f);
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(map->getBuildByID(3), nullptr);
    EXPECT_NE(map->getTeamByID(601), nullptr);

    // A fleet that never arrives: retried for nine ticks, dropped on the tenth.
    // The pump run at once on the result's arrival is no tick.
    engine::Log::clear();
    hudtest::post(1410, section(999, 601));
    hudtest::post(1415, result());  // runs the pump once at once
    pump(9);
    EXPECT_EQ(map->getHeadMsgId(), 1410);
    // One message comes from the pump on arrival and nine from the ticks. The section stays at the
    // head, because the arrival does not count towards the limit of ten.
    EXPECT_EQ(engine::Log::count("updateBattle() Error! , teamID = 999"), 10u);
    pump();
    EXPECT_EQ(engine::Log::count("updateBattle() Error! , teamID = 999"), 11u);
    EXPECT_EQ(map->getHeadMsgId(), 1415);
    EXPECT_EQ(map->getCurFightSection(), nullptr);
    EXPECT_EQ(BattleReport_GetShowCount(), 0);
    // Dropping the section used up the tick before, so the waiting result needs one more to open
    // the report.
    pump();
    EXPECT_EQ(BattleReport_GetShowCount(), 1);
}

// The same drop as above, but timed by the map's own schedule: ten ticks of 0.2 s make 2.0 s, and
// the result follows one tick later at 2.2 s.
TEST_F(BattleQueueTest, AStalledSectionGoesOnTheTenthScheduledTickAndTheResultOpensAfter) {
    BattleMap* map = fight(2);
    map->updateSpeedRate(1);
    // Just after a tick (it takes a bout start off): a section whose attacker
    // never comes, and the live result with it.
    hudtest::post(1413, boutStart(0));
    // Steps frame by frame until the bout start leaves the queue, which marks the moment of a
    // tick. Without this the first wait could be anything up to 0.2 s. The limit of 60 frames
    // keeps a stopped queue from hanging the test.
    for (int i = 0; i < 60 && map->getBattleListSize() > 0; ++i) engine::Stage::get().step(1.f / 60);
    ASSERT_EQ(map->getBattleListSize(), 0u);
    hudtest::post(1410, section(999, 601));
    hudtest::post(1415, result());
    // -1 stands for not seen yet, so a missing event fails the time checks below instead of
    // passing as zero.
    float dropped = -1.f, opened = -1.f;
    for (int i = 1; i <= 4 * 60 && opened < 0.f; ++i) {
        engine::Stage::get().step(1.f / 60);
        if (dropped < 0.f && map->getHeadMsgId() != 1410) dropped = i / 60.f;
        if (BattleReport_GetShowCount() > 0) opened = i / 60.f;
    }
    // The margin of 0.03 s is a little under two frames, far less than the 0.2 s of one tick too
    // many or too few.
    EXPECT_NEAR(dropped, 2.0f, 0.03f);
    EXPECT_NEAR(opened, 2.2f, 0.03f);
}

TEST_F(BattleQueueTest, SectionEndsRemoveTheDestroyedAndPushTheTargetBack) {
    BattleMap* map = fight();
    ShipTeam* target = map->getTeamByID(602);
    const engine::Vec2 from = target->getPosition();
    const FightDirection* right = MSG_RESP_FIGHTSECTION::direction(0);
    ASSERT_NE(right, nullptr);

    // A push-back of two steps in direction 0. The target ends at its old place plus twice that
    // direction's offset.
    hudtest::post(1410, section(601, 602, 0, 0, 1, 0, 2, 0));
    pump();
    sectionEnd();
    EXPECT_FALSE(map->getSectionEnd());  // the push-back's own end follows
    stepFor(0.6f);
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_NEAR(target->getPosition().x, from.x + right->dx * 2.f, 0.01f);
    EXPECT_NEAR(target->getPosition().y, from.y + right->dy * 2.f, 0.01f);

    // A direction outside 0..3 is logged and skipped.
    hudtest::post(1410, section(601, 602, 0, 0, 1, 0, 2, 7));
    pump();
    sectionEnd();
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_TRUE(engine::Log::contains("push-back direction = 7"));

    // A destroyed target is removed first: no push-back.
    hudtest::post(1410, section(601, 602, 0, 1, 1, 0, 2, 0));
    pump();
    sectionEnd();
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getTeamByID(602), nullptr);
    EXPECT_EQ(map->getShipTeams().size(), 1u);

    // Both destroyed, the target already gone: logged, nothing else.
    hudtest::post(1410, section(601, 602, 0, 3, 1));
    pump();
    sectionEnd();
    EXPECT_TRUE(map->getShipTeams().empty());
    EXPECT_TRUE(engine::Log::contains("Error! removeTeamByID() Error"));
}

TEST_F(BattleQueueTest, AFortressSectionRemovesTheFleetsItDestroys) {
    setBuildings({building(3, 16, 6, 6)});
    BattleMap* map = fight();
    hudtest::post(1417, fightBuilds({{3, 900}}));
    MSG_RESP_FORTRESSSECTION f;
    f.BuildID = 3;
    f.Bout = 4;
    // The count claims 30 entries while the bytes sent carry two, 22 + 2 * 72 = 166. Reading has
    // to stop at what the record really holds.
    f.Count = 30;  // more than the record holds
    f.FortressFight[0].TeamID = 601;
    // Only 601 is marked dead, so 602 must still be there although it is listed among the targets
    // too.
    f.FortressFight[0].IsDead = 1;
    f.FortressFight[1].TeamID = 602;
    const char* p = reinterpret_cast<const char*>(&f);
    std::vector<char> bytes(p, p + 22 + 2 * 72);
    hudtest::Rec head(1444, bytes.size());
    std::copy(head.b.begin(), head.b.begin() + 4, bytes.begin());
    hudtest::post(1444, bytes);
    pump();
    EXPECT_FALSE(map->getSectionEnd());
    // Bout 4 in the record shows as round 5; a fortress section updates the label without a bout
    // start.
    EXPECT_EQ(map->getRoundLabel()->getString(), "Round 5");
    stepFor(1.5f);
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getTeamByID(601), nullptr);
    EXPECT_NE(map->getTeamByID(602), nullptr);
}

TEST_F(BattleQueueTest, SetUpCountsAreHeldToTheRecord) {
    BattleMap* map = fight(2);
    // 1416 claiming five fleets but holding one.
    hudtest::Rec r(1416, 16 + 448);
    r.i32(12, 5).i64(16 + 136, 602);
    r.u8(16 + 96, 'X');
    hudtest::post(1416, r.b);
    EXPECT_TRUE(engine::Log::contains("count 5 clamped to 1"));
    ShipTeam* team = map->getTeamByID(602);
    EXPECT_TRUE(team->isDetailMode());
    EXPECT_EQ(team->getTeamColor(), ShipTeam::kOwnSide);  // a space-port fight: side 3 is not 1
    // A negative count, and below it a record that ends before its count field at 12. Neither may
    // touch the fleets already set up.
    hudtest::post(1416, hudtest::Rec(1416, 16).i32(12, -4).b);
    hudtest::post(1416, hudtest::Rec(1416, 10).b);

    // 1417 claiming 65535 buildings but holding one.
    setBuildings({building(3, 16, 2, 2)});
    // The 26 bytes have room for (26 - 14) / 12 = 1 building, whatever the count field says.
    hudtest::post(1417, fightBuilds({{3, 10}}, 0xFFFF));
    EXPECT_TRUE(engine::Log::contains("count 65535 clamped to 1"));
    EXPECT_NE(map->getBuildByID(3), nullptr);
    hudtest::post(1417, hudtest::Rec(1417, 12).b);

    // Short fight records are taken off the queue.
    hudtest::post(1410, hudtest::Rec(1410, 40).b);
    hudtest::post(1413, hudtest::Rec(1413, 8).b);
    // One pump for each short record. Left at the head, either of them would block everything
    // behind it.
    pump(2);
    EXPECT_EQ(map->getBattleListSize(), 0u);
}

// The same owner value can mean a different side in another battle type: 1 is the own side in type
// 3 and the other side in type 2.
TEST_F(BattleQueueTest, FleetSidesFollowTheBattleType) {
    const struct {
        int type;
        int side;
        ShipTeam::TeamColor color;
    } cases[] = {{3, 1, ShipTeam::kOwnSide},   {3, 2, ShipTeam::kOwnSide}, {3, 3, ShipTeam::kOtherSide},
                 {2, 1, ShipTeam::kOtherSide}, {2, 0, ShipTeam::kOwnSide}, {1, 2, ShipTeam::kOwnSide}};
    for (const auto& c : cases) {
        // Type and owner change in each pass. Fleet 801 is stored again under the same key, so the
        // new owner replaces the old one.
        BattleMap* map = enter(c.type);
        addFleet(801, 3, 3, c.side);
        postFleets();
        hudtest::post(1416, hudtest::Rec(1416, 16 + 448).i32(12, 1).i64(16 + 136, 801).b);
        ASSERT_NE(map->getTeamByID(801), nullptr);
        EXPECT_EQ(map->getTeamByID(801)->getTeamColor(), c.color) << c.type << " " << c.side;
        // Owner 2 switches the map to instance sides, in type 3 as well as in type 1, and then
        // counts as the own side.
        if (c.side == 2) {
            EXPECT_TRUE(map->getUseInstanceSides());
        }
        leave();
    }
    // An alliance planet: the own side is the player's alliance.
    std::strcpy(hub->GetConsortiaInfoCtrl()->GetConsortiaMyself()->name, "Blue Wing");
    BattleMap* map = enter(5);
    addFleet(801, 3, 3, 1);
    addFleet(802, 4, 3, 1);
    postFleets();
    hudtest::Rec r(1416, 16 + 2 * 448);
    r.i32(12, 2).i64(16 + 136, 801).i64(16 + 448 + 136, 802);
    // The name goes into the first fleet's record and the second is left without it. Both have
    // owner 1, so the name alone decides the colour.
    std::memcpy(r.b.data() + 16 + 96, "Blue Wing", 9);
    hudtest::post(1416, r.b);
    EXPECT_EQ(map->getTeamByID(801)->getTeamColor(), ShipTeam::kOwnSide);
    EXPECT_EQ(map->getTeamByID(802)->getTeamColor(), ShipTeam::kOtherSide);
}

// Runs a whole fight over a real connection, from the set-up records to the report, then checks
// what the client sends when it leaves.
TEST_F(BattleQueueTest, AnInstanceFightFromTheDevserverOpensTheReportAndLeavingReports) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    BattleMap* map = fight(1);
    // The records built here carry their own four-byte head, while sendRecord takes the id and
    // payload apart from each other, so the head is cut off.
    auto bytes = [](const std::vector<char>& b) {
        return std::vector<uint8_t>(b.begin() + 4, b.end());  // the payload after the head
    };
    hudtest::Rec init(1416, 16 + 448);
    init.i32(12, 1).i64(16 + 136, 601);
    ASSERT_TRUE(session.server.sendRecord(1416, bytes(init.b)));
    ASSERT_TRUE(session.server.sendRecord(1417, bytes(fightBuilds({}))));
    ASSERT_TRUE(session.server.sendRecord(1413, bytes(boutStart(0))));
    ASSERT_TRUE(session.server.sendRecord(1410, bytes(section(601, 602, 0, 1, 1))));
    ASSERT_TRUE(session.server.sendRecord(1415, bytes(result())));
    // The result was sent last and waits behind the section, so an open report means that
    // everything before it has been played.
    ASSERT_TRUE(session.stepUntil([] { return BattleReport_GetShowCount() == 1; }));
    EXPECT_EQ(map->getTeamByID(602), nullptr);
    EXPECT_TRUE(map->getTeamByID(601)->isDetailMode());

    leave();
    // The galaxy request comes after the instance state, so once 1100 has arrived the 1437 record
    // can be read without another wait.
    ASSERT_TRUE(session.waitFor(1100));
    const std::vector<devserver::Record> state = session.got(1437);
    ASSERT_EQ(state.size(), 1u);
    ASSERT_EQ(state[0].bytes.size(), 16u);
    // The starting values differ from the expected 2, 0 and 1, so a field that was never copied
    // cannot pass by chance.
    uint16_t v2 = 0;
    int32_t v3 = -1, v4 = 0;
    std::memcpy(&v2, state[0].bytes.data() + 6, 2);
    std::memcpy(&v3, state[0].bytes.data() + 8, 4);
    std::memcpy(&v4, state[0].bytes.data() + 12, 4);
    EXPECT_EQ(v2, 2);
    EXPECT_EQ(v3, 0);
    EXPECT_EQ(v4, 1);
    // The instance state is asked for before the galaxy.
    size_t at1437 = 0, at1100 = 0;
    const auto all = session.server.received();
    // Compares places in the order of arrival. If an id came more than once, its last place would
    // count.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == 1437) at1437 = i;
        if (all[i].id == 1100) at1100 = i;
    }
    EXPECT_LT(at1437, at1100);
    session.disconnect();
}

}  // namespace

namespace {

TEST_F(BattleQueueTest, JumpedInFleetsAndAStoredBuildingListReachTheMap) {
    hub->getPlayerRoleInfo()->homeId = 4242;
    auto created = [](int64_t galaxy, int64_t fleet) {
        // One entry of 50 bytes follows a 12-byte start that holds the galaxy id at 4. Within the
        // entry the fleet id comes first and the cell is in bytes 39 and 40, here (3, 4).
        hudtest::Rec r(1317, 12 + 50);
        r.i64(4, galaxy).i64(12, fleet).put(12 + 39, 3, 1).put(12 + 40, 4, 1);
        return r.b;
    };
    BattleMap* map = enter(3);  // not a space-port fight: ignored
    hudtest::post(1317, created(4242, 901));
    EXPECT_TRUE(map->getShipTeams().empty());
    leave();

    map = enter(2);
    // Galaxy 4242 is the player's home, so this fleet appears. The next two must not: one names
    // galaxy 77, and the other ends at 20 bytes, before its cell.
    hudtest::post(1317, created(4242, 901));
    hudtest::post(1317, created(77, 902));                       // another galaxy
    hudtest::post(1317, hudtest::Rec(1317, 20).i64(4, 4242).b);  // short
    ASSERT_EQ(map->getShipTeams().size(), 1u);
    ShipTeam* team = map->getTeamByID(901);
    ASSERT_NE(team, nullptr);
    EXPECT_FALSE(team->isBreathing());
    EXPECT_EQ(team->getPosition(), ZurEvadi::convertGridToRhombus(engine::Vec2(3, 4)));

    // The building list stored again: the queue and the buildings go.
    setBuildings({building(3, 16, 2, 2)});
    hudtest::post(1417, fightBuilds({{3, 10}}));
    // Paused so that no tick can take the section first; an empty queue later is then the work of
    // the 2603 post.
    map->setBattlePause(true);
    hudtest::post(1410, section(901, -1));
    ASSERT_EQ(map->getBuilds().size(), 1u);
    hudtest::post(2603, {});
    EXPECT_TRUE(map->getBuilds().empty());
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_TRUE(map->getSectionEnd());
}

TEST_F(BattleQueueTest, ABuildingTargetFillsTheRightPanel) {
    setBuildings({building(4, 13, 6, 7)});
    BattleMap* map = fight(2);
    hudtest::post(1417, fightBuilds({{4, 500}}));
    Kv2Build* station = map->getBuildByID(4);
    ASSERT_NE(station, nullptr);
    // Status 1 makes the target a building, looked up by the low 32 bits, so 9 in the upper half
    // still leads to building 4. Result 1 destroys it at the end.
    hudtest::post(1410, section(601, (int64_t(9) << 32) | 4, 1, 1, 1));
    pump();
    ASSERT_FALSE(map->getSectionEnd());
    auto* name = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("25", map->getBattleUI()));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), station->getName());
    // The target has no commander to show, so the right background is hidden, while the attacking
    // fleet keeps the left one.
    EXPECT_FALSE(map->GetRightCmndBg()->isVisible());
    EXPECT_TRUE(map->GetLeftCmndBg()->isVisible());
    stepFor(3.f);  // the path, the circle, the hit and a second for the bar
    EXPECT_EQ(map->getBuildByID(4), nullptr);  // destroyed
}

TEST_F(BattleQueueTest, TheCountdownRunsFromTenOrFromFifteenForALeague) {
    const struct {
        int type;
        const char* afterOne;
    } cases[] = {{3, "Skip 0:9"}, {1, "Skip 0:9"}, {4, "Skip 0:14"}};
    for (const auto& c : cases) {
        BattleMap* map = enter(c.type);
        // At 1.5 s exactly one second has been counted off and the next is still half a second
        // away: 10 becomes 9, and 15 becomes 14 for type 4.
        stepFor(1.5f);
        EXPECT_EQ(map->getSkipButton()->getText(), c.afterOne) << c.type;
        leave();
        BattleMap::releaseBattleMap();  // the tick count lives with the view
    }
    BattleMap* map = enter(3);
    // Eleven seconds outlast the count from ten, after which the button shows its plain text
    // without a time.
    stepFor(11.f);
    EXPECT_EQ(map->getSkipButton()->getText(), "Skip");
}

}  // namespace
