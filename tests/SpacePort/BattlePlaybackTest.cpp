// Section playback on the battle map: the path, the target circle, the
// close-up fight or the quick result, the effect player, building hits,
// fortress fire, and skip or leaving while a hit is pending.
#include <gtest/gtest.h>

#include <cmath>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Controls/CMButton.h"
#include "Common/Display/SProgressBar.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/BattleScene.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

namespace {

using battletest::BattleMapTest;
using battletest::result;
using battletest::section;

// The section bytes as a record to edit.
MSG_RESP_FIGHTSECTION* asSection(std::vector<char>& bytes) {
    // The result points into the vector itself, so edits change the bytes that are posted later.
    // It holds until the vector is resized or destroyed, and the vector must hold a whole section.
    return reinterpret_cast<MSG_RESP_FIGHTSECTION*>(bytes.data());
}

// 1416 for fleets, every slot holding `ships` ships.
std::vector<char> fightTeams(std::initializer_list<int64_t> ids, int ships = 3) {
    // Sixteen bytes lead, then 448 per fleet. Within a fleet the id is at 136 and nine 16-byte
    // slots start at 296, with the ship design at +0 and the ship count at +12. The last slot's
    // count ends at 296 + 128 + 16 = 440, inside the 448.
    hudtest::Rec r(1416, 16 + 448 * ids.size());
    r.i32(12, static_cast<int64_t>(ids.size()));
    size_t at = 16;
    for (int64_t id : ids) {
        r.i64(at + 136, id);
        for (int s = 0; s < 9; ++s) r.i64(at + 296 + 16 * s, 100 + s).i32(at + 296 + 16 * s + 12, ships);
        at += 448;
    }
    return r.b;
}

// The effect nodes of an animation id among a node's children.
int effectsOf(const engine::Node* node, int animId, BaseAnimate** first = nullptr) {
    // Looks at direct children and not deeper. When nothing matches, *first is left untouched, so
    // callers set their pointer to null beforehand.
    int n = 0;
    for (engine::Node* c : node->getChildren()) {
        auto* a = dynamic_cast<BaseAnimate*>(c);
        if (a == nullptr || a->getType() != animId) continue;
        if (n++ == 0 && first) *first = a;
    }
    return n;
}

// Fixture for following one section through its animations. Times in these tests sit just before
// or just after a phase change, so a change to a playback delay shows up here first.
class BattlePlaybackTest : public BattleMapTest {
protected:
    // The cells matter: 601 at (4, 4) lies straight above 602 at (5, 5) on the rhombus map, which
    // the fire angle test depends on. The map is entered before the fleets are posted, so that it
    // is there to receive them.
    BattleMap* fight(int type = 3) {
        BattleMap* map = enter(type);
        addFleet(601, 4, 4);
        addFleet(602, 5, 5);
        addFleet(603, 6, 4);
        postFleets();
        return map;
    }
    // 1417 of one building with its full and remaining endurance.
    // Seconds of playback, whatever the speed's time scale.
    static void gameFor(float seconds) { stepFor(seconds / engine::Stage::get().getTimeScale()); }
    // Unlike fightBuilds, this sets full and remaining endurance apart, so a building can start
    // damaged, for example with 300 of 1000.
    static std::vector<char> endurance(int index, int maxEndure, int curEndure) {
        return hudtest::Rec(1417, 26).put(12, 1, 2).i32(14, maxEndure).i32(18, curEndure).put(22, index, 2).b;
    }
};

// Plays two sections of the same fleet: one with a target but no steps, then one with steps but no
// target.
TEST_F(BattlePlaybackTest, ThePathRunsTileByTileAndASectionWithoutTargetEndsAfterIt) {
    BattleMap* map = fight();
    ShipTeam* src = map->getTeamByID(602);
    const engine::Vec2 from = src->getPosition();

    // An empty path: a 0.5 s wait, the turn, and the circle at once; the fleet keeps breathing.
    hudtest::post(1410, section(602, 601, 0, 0, 2, 0, 0, 2));
    // One pump takes the section up; everything after that is driven by the stage's time.
    pump();
    ASSERT_FALSE(map->getSectionEnd());
    stepFor(0.45f);
    EXPECT_EQ(map->getTargetCircle(), nullptr);
    EXPECT_NE(src->getDirection(), 2);
    stepFor(0.1f);
    EXPECT_EQ(src->getDirection(), 2);
    ASSERT_NE(map->getTargetCircle(), nullptr);
    EXPECT_EQ(map->getTargetCircle()->getPosition(), from);
    EXPECT_TRUE(src->isBreathing());
    EXPECT_EQ(map->getTargetAnimMode(), 0);
    // Ending it by hand stops the fight that would follow the circle. It must also take the circle
    // away and free the map for the next section.
    sectionEnd();
    EXPECT_EQ(map->getTargetCircle(), nullptr);

    // Two steps, a bad one skipped, no target: the section ends on the tick after the path.
    std::vector<char> bytes = section(602, -1, 0, 0, 2);
    // Codes 0 and 3 are valid steps. The 7 between them must be logged and passed over without
    // stopping the path or costing time.
    asSection(bytes)->Movement[0] = 0;
    asSection(bytes)->Movement[1] = 7;
    asSection(bytes)->Movement[2] = 3;
    hudtest::post(1410, bytes);
    pump();
    // 2 - 0.2 = 1.8, and the whole-number field keeps 1.
    EXPECT_EQ(map->getCurFightSection()->NeedTime, 1);  // 2 s less the 0.2 s of moves
    // At 0.55 s the 0.5 s wait is over and the first step is under way, so the fleet faces 0 and
    // has stopped breathing.
    stepFor(0.55f);
    EXPECT_FALSE(src->isBreathing());
    EXPECT_EQ(src->getDirection(), 0);
    EXPECT_FALSE(map->getSectionEnd());
    // The total is now 0.72 s, just past the 0.5 s wait plus two steps of 0.1 s.
    stepFor(0.17f);
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getBattleListSize(), 0u);
    // Steps 0 and 3 together move the fleet 200 to the right and leave its height unchanged.
    EXPECT_NEAR(src->getPosition().x, from.x + 200.f, 0.01f);
    EXPECT_NEAR(src->getPosition().y, from.y, 0.01f);
    EXPECT_TRUE(src->isBreathing());
    EXPECT_TRUE(engine::Log::contains("BattleMap::runFightSection() Error! movement = 7"));
}

TEST_F(BattlePlaybackTest, SpeedThreeTakesTheQuickResultAndTheFireTurnsToTheTarget) {
    // A nearly vertical offset counts as vertical: the exact angle for (0.05, 10) is about -89.7,
    // yet -90 is expected.
    EXPECT_FLOAT_EQ(BattleMap::fireAngle(engine::Vec2(0.05f, 10)), -90.f);
    EXPECT_FLOAT_EQ(BattleMap::fireAngle(engine::Vec2(0, -10)), 90.f);
    EXPECT_NEAR(BattleMap::fireAngle(engine::Vec2(100, 100)), -45.f, 0.001f);
    // The left half gives 225 rather than the equal heading -135, so code that compares angles
    // must allow for values above 180.
    EXPECT_NEAR(BattleMap::fireAngle(engine::Vec2(-100, 100)), 225.f, 0.001f);

    BattleMap* map = fight();
    // Both fleets need ships in the slots that fight, or the section would not count as valid.
    hudtest::post(1416, fightTeams({601, 602}));
    ShipTeam* src = map->getTeamByID(602);
    ShipTeam* obj = map->getTeamByID(601);
    const engine::Vec2 d = obj->getPosition() - src->getPosition();
    // Confirms that the target is straight above the attacker, which is what makes -90 the right
    // rotation further down.
    ASSERT_LT(std::fabs(d.x), 0.1f);
    ASSERT_GT(d.y, 0.f);
    SDialogBase* close = DialogFactory::shareFactory()->getDialog(BattleScene::kDialogType, true);

    // Slot 0 fires at slot 0, both with ships: a valid section.
    std::vector<char> bytes = section(602, 601, 0, 0, 5);
    asSection(bytes)->grid[0] = 0;
    for (auto& f : asSection(bytes)->fights) f.SrcParts[0] = -1;
    const struct {
        int speed;
        bool closeUp;
    } cases[] = {{3, false}, {1, true}};
    // Both passes post the same bytes, so the speed alone decides between quick result and
    // close-up. Each pass must end its section, or the next one would wait in the queue.
    for (const auto& c : cases) {
        map->updateSpeedRate(c.speed);
        hudtest::post(1410, bytes);
        pump();
        gameFor(1.45f);
        EXPECT_EQ(close->getParent() == map, c.closeUp) << c.speed;
        // Declared inside the loop so that it is null again in each pass; effectsOf does not reset
        // it.
        BaseAnimate* fire = nullptr;
        EXPECT_EQ(effectsOf(src, 4, &fire), c.closeUp ? 0 : 1) << c.speed;
        if (!c.closeUp) {
            ASSERT_NE(fire, nullptr);
            EXPECT_FLOAT_EQ(fire->getRotation(), -90.f);
            EXPECT_FLOAT_EQ(fire->getScale(), 2.f);
            gameFor(0.1f);
            EXPECT_EQ(effectsOf(obj, 2), 1);  // the hit follows 0.1 s later
            gameFor(1.2f);
            EXPECT_TRUE(map->getSectionEnd());
        } else {
            boxplacement::expectPlaced(close, "BattleScene", true);
            EXPECT_FALSE(src->isVisible());
            stepFor(5.f);  // the close-up posts the end
            EXPECT_TRUE(map->getSectionEnd());
            EXPECT_TRUE(src->isVisible());
        }
    }

    // The effect player: "DelayTime" 0.2 and two frames; no node is logged.
    ASSERT_NE(map->animateAtNode(7, src, engine::Vec2(0, 0), false), nullptr);
    EXPECT_FLOAT_EQ(map->getSectionEndDelay(), 0.4f);
    EXPECT_FLOAT_EQ(map->getEndureDelay(), 0.2f);
    EXPECT_EQ(map->animateAtNode(7, nullptr, engine::Vec2(0, 0), false), nullptr);
    EXPECT_TRUE(engine::Log::contains("SpacePortCtrl::animateAtNode  7"));
}

// Each case starts from 300 of 1000: damage 500 stops at 0, damage 200 leaves 100, and -50 or 0
// leaves 300, so negative damage does not repair.
TEST_F(BattlePlaybackTest, ABuildingHitLowersTheBarAndAnEmptyBuildingExplodes) {
    setBuildings({building(3, 16, 6, 6)});
    BattleMap* map = fight(2);
    const struct {
        int damage;
        int left;
        bool bomb;
    } cases[] = {{500, 0, true}, {200, 100, false}, {-50, 300, false}, {0, 300, false}};
    for (const auto& c : cases) {
        // Posted again in every pass to bring the endurance back to 300, so no case builds on the
        // loss of the one before.
        hudtest::post(1417, endurance(3, 1000, 300));
        Kv2Build* build = map->getBuildByID(3);
        ASSERT_NE(build, nullptr);
        std::vector<char> bytes = section(601, 3, 1, 0, 5);
        asSection(bytes)->grid[0] = 0;
        asSection(bytes)->fights[0].hitDamage = c.damage;
        // Either 900 would empty the building if it were counted, and the cases that expect 100 or
        // 300 would fail.
        asSection(bytes)->grid[1] = 12;  // outside the nine: slot 1 does not fire
        asSection(bytes)->fights[1].hitDamage = 900;
        asSection(bytes)->fights[2].hitDamage = 900;  // slot 2 does not fire (-1)
        hudtest::post(1410, bytes);
        pump();
        gameFor(1.55f);  // the path, the circle, then the hit's frames start
        SProgressBar* bar = map->getEndureBar();
        ASSERT_NE(bar, nullptr) << c.damage;
        EXPECT_TRUE(map->getEffectLayer()->isVisible());
        EXPECT_EQ(bar->getMaxValue(), 1000);
        EXPECT_EQ(bar->getValue(), c.left) << c.damage;
        // The stored endurance is compared as unsigned, so the loss has to stop at zero: 300 - 500
        // would otherwise wrap to a huge number.
        EXPECT_EQ(build->getDetailData().curEndure, static_cast<uint32_t>(c.left)) << c.damage;
        if (c.damage > 0) {
            ASSERT_NE(map->getEndureNode(), nullptr);
            EXPECT_EQ(map->getEndureNode()->getString(), ".-" + std::to_string(c.damage));
        }
        gameFor(0.6f);
        EXPECT_EQ(effectsOf(build, 20), c.bomb ? 1 : 0) << c.damage;
        gameFor(1.f);
        EXPECT_TRUE(map->getSectionEnd()) << c.damage;
        EXPECT_FALSE(map->getEffectLayer()->isVisible());
    }
    if (map->getEndureNode()) {
        EXPECT_EQ(map->getEndureNode()->getPosition(), engine::Vec2(0, -20));
    }
}

TEST_F(BattlePlaybackTest, AFortressFiresAtEveryEntryAndItsLossesNeverGoBelowZero) {
    // Two building types, because the type decides how a fortress shot is shown: 17 goes through
    // the target circles, 13 does not.
    setBuildings({building(5, 17, 6, 6), building(6, 13, 8, 8)});
    BattleMap* map = fight(2);
    hudtest::post(1417, endurance(5, 1000, 1000));
    hudtest::post(1417, endurance(6, 1000, 1000));
    hudtest::post(1416, fightTeams({601, 602, 603}));
    auto fortress = [](int building) {
        MSG_RESP_FORTRESSSECTION f;
        f.BuildID = building;
        f.Bout = 0;
        f.Count = 3;
        const int64_t ids[] = {601, 602, 603};
        for (int i = 0; i < 3; ++i) f.FortressFight[i].TeamID = ids[i];
        // Five ships lost from a slot that holds three: the count must end at 0 and not at -2.
        // Slot 1 takes damage but loses no ship, so it keeps its three.
        f.FortressFight[0].ShipLost[0] = 5;
        f.FortressFight[0].Damage[0] = 70;
        f.FortressFight[0].Damage[1] = 30;
        const char* p = reinterpret_cast<const char*>(&f);
        // Cut to the three entries in use: 22 + 3 * 72 = 238 bytes.
        std::vector<char> bytes(p, p + 22 + 3 * 72);
        // The first four bytes are the record head. They are taken from a Rec of the shortened
        // size, so that the head agrees with the bytes really sent.
        hudtest::Rec head(1444, bytes.size());
        std::copy(head.b.begin(), head.b.begin() + 4, bytes.begin());
        return bytes;
    };
    hudtest::post(1444, fortress(5));
    pump();
    engine::Node* circle = map->getTargetCircle();
    ASSERT_NE(circle, nullptr);
    int children = 0;
    // Three fleets are hit: the main circle marks one and its tagged children mark the other two.
    for (engine::Node* c : circle->getChildren()) children += c->getTag() == BattleMap::kChildCircleTag;
    EXPECT_EQ(children, 2);
    stepFor(0.95f);
    // Effect 7 plays on all three fleets, but effect 37 just on 601, the first entry and the one
    // whose record carries damage and losses.
    int bursts = 0;
    for (ShipTeam* t : map->getShipTeams()) bursts += effectsOf(t, 37);
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(effectsOf(map->getTeamByID(601), 37), 1);
    for (int64_t id : {601, 602, 603}) EXPECT_EQ(effectsOf(map->getTeamByID(id), 7), 1) << id;
    stepFor(0.3f);
    EXPECT_TRUE(map->getSectionEnd());
    EXPECT_EQ(map->getTeamByID(601)->getTeamDetailData()->slots[0].shipCount, 0);
    EXPECT_EQ(map->getTeamByID(601)->getTeamDetailData()->slots[1].shipCount, 3);
    EXPECT_EQ(map->getTeamByID(602)->getTeamDetailData()->slots[0].shipCount, 3);

    // A type-13 fortress skips the circle: its own animation, then the hits.
    hudtest::post(1444, fortress(6));
    pump();
    EXPECT_EQ(map->getTargetCircle(), nullptr);
    EXPECT_EQ(effectsOf(map->getBuildByID(6), 23), 1);
    stepFor(0.3f);
    for (int64_t id : {601, 602, 603}) EXPECT_EQ(effectsOf(map->getTeamByID(id), 23), 1) << id;
    stepFor(1.f);
    EXPECT_TRUE(map->getSectionEnd());
}

// Leaves a building hit half played in two ways, by the skip button and by leaving the map, and
// checks that no delayed step still fires.
TEST_F(BattlePlaybackTest, SkipOrLeavingDuringABuildingHitRunsNothingAfterwards) {
    setBuildings({building(3, 16, 6, 6)});
    for (bool skip : {true, false}) {
        BattleMap* map = fight(3);
        map->setReplay(true);
        // The replay waits for id 0, so the result(0) posted below is accepted and stays queued
        // behind the section.
        map->setReplayFightID(0);
        hudtest::post(1417, endurance(3, 1000, 300));
        std::vector<char> bytes = section(601, 3, 1, 1, 5);
        asSection(bytes)->grid[0] = 0;
        // Damage 500 against 300 would empty the building, so a surviving callback would show
        // itself by a bar, an explosion or a section end.
        asSection(bytes)->fights[0].hitDamage = 500;
        hudtest::post(1410, bytes);
        hudtest::post(1415, result(0));
        pump();
        stepFor(1.45f);  // the hit animation plays; the endurance waits for its frames
        ASSERT_EQ(map->getEndureBar(), nullptr);
        // Cleared at this point so that the log checks below see just what runs after the skip or
        // the exit.
        engine::Log::clear();
        if (skip) {
            ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton()));
            EXPECT_EQ(BattleReport_GetShowCount(), 1);
            EXPECT_EQ(map->getCurFightSection(), nullptr);
        } else {
            leave();
        }
        stepFor(3.f);
        EXPECT_EQ(map->getEndureBar(), nullptr) << skip;
        EXPECT_FALSE(engine::Log::contains("buildBomb")) << skip;
        EXPECT_FALSE(engine::Log::contains("handleSectionEnd")) << skip;
        // The other pass has already left the map. Both must be off it before the next fight
        // enters again.
        if (skip) leave();
        BattleReport_ResetRequests();
    }
}

}  // namespace
