// The close-up grid fight: opening from the battle map's handshake, placement
// by side and relative facing, the grid loop and its end, shots (double
// shots, missing weapons, splash, critical hits, damage back), the red alert,
// the music volume, teardown and reopening, and a recorded battle replayed
// twice frame by frame against a stored list of posts and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SProgressBar.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/SpacePort/ShipTeamBody.h"
#include "engine/AudioRecorder.h"
#include "engine/ClippingNode.h"
#include "engine/ColorOpacity.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"

namespace {

using battletest::BattleMapTest;
using battletest::PostCounter;
using battletest::section;

// Both ids serve twice: as keys of the galaxy fleets that addTeam makes and as team ids in the
// 1416 record. arena() then looks the teams up by them, so the two uses must agree.
constexpr int64_t kSrc = 601;
constexpr int64_t kObj = 602;
// Ships per slot. With nine slots a full fleet counts 27, the total that addTeam stores in the
// galaxy entry.
constexpr int kShips = 3;
// The starting shield of each slot. The expected values in the hit table are worked out from this
// 100 and from the structure of 400, so changing either constant means reworking that table.
constexpr int kShield = 100;
constexpr int kStructure = 400;
constexpr int kBody = 1101;

// Weapons of the sample ShipPart table by kind.
constexpr int kLaser = 3001;    // kind 12, attack animation 4
constexpr int kRail = 3051;     // kind 13, attack animation 8
constexpr int kMissile = 3202;  // kind 14, attack animation 10
constexpr int kTorpedo = 3101;  // kind 15, attack animation 16

// 1416 for the two fleets: every slot with ships of a sample body, shield and
// structure at their maximum.
std::vector<char> fightTeams(std::initializer_list<int64_t> ids) {
    // A 16-byte head, with the team count at offset 12, is followed by 448 bytes for each team.
    // For two fleets that makes 912 bytes, and the second team starts at 464 with its id at 600.
    hudtest::Rec r(1416, 16 + 448 * ids.size());
    r.i32(12, static_cast<int64_t>(ids.size()));
    size_t at = 16;
    for (int64_t id : ids) {
        r.i64(at + 136, id);
        for (int s = 0; s < 9; ++s) {
            // Shield and structure are each written twice, as two runs of nine 4-byte values. For
            // slot 8 the four writes land at 184, 220, 256 and 292 from the team's start, so the
            // last run ends at 296, just where the 16-byte slot entries begin.
            r.i32(at + 152 + 4 * s, kShield).i32(at + 188 + 4 * s, kStructure);
            r.i32(at + 224 + 4 * s, kShield).i32(at + 260 + 4 * s, kStructure);
            r.i64(at + 296 + 16 * s, 100 + s)
                .i32(at + 296 + 16 * s + 8, kBody)
                .i32(at + 296 + 16 * s + 12, kShips);
        }
        at += 448;
    }
    return r.b;
}

// The result is a view into the vector's own bytes, not a copy. Writes through it change the
// vector, and it goes stale once the vector reallocates or is destroyed.
MSG_RESP_FIGHTSECTION* asSection(std::vector<char>& bytes) {
    return reinterpret_cast<MSG_RESP_FIGHTSECTION*>(bytes.data());
}

// A fleet-against-fleet section in which nobody fires yet; weapons none.
std::vector<char> quietSection() {
    // A test makes slot i fire by giving grid[i] a target slot, then fills in fights[i] with
    // weapons and damage.
    std::vector<char> bytes = section(kSrc, kObj, 0, 0, 5);
    for (MSG_RESP_SHIPFIGHT& f : asSection(bytes)->fights) {
        for (int i = 0; i < 7; ++i) f.SrcParts[i] = f.ObjParts[i] = -1;
    }
    return bytes;
}

// The tolerance applies to each axis on its own, not to the distance between the points.
bool near(const engine::Vec2& a, const engine::Vec2& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

// A null node, or one without an opacity, also reads as 0. Only a nonzero reading therefore shows
// that the node is there.
uint8_t opacityOf(engine::Node* node) {
    auto* rgba = dynamic_cast<engine::ColorOpacity*>(node);
    return rgba ? rgba->getOpacity() : 0;
}

// Effect sprites among a node's children.
std::vector<BaseAnimate*> effectsIn(const engine::Node* node) {
    std::vector<BaseAnimate*> out;
    for (engine::Node* c : node->getChildren())
        if (auto* a = dynamic_cast<BaseAnimate*>(c)) out.push_back(a);
    return out;
}

// Lists the effect sounds since the last clearCalls() in playing order, by bare file name. For a
// path without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
// name.
std::vector<std::string> effectFiles() {
    std::vector<std::string> out;
    for (const auto& c : engine::AudioRecorder::get().calls())
        if (c.name == "playEffect" && !c.args.empty()) {
            const std::string& f = c.args[0];
            out.push_back(f.substr(f.find_last_of('/') + 1));
        }
    return out;
}

class CloseUpFightTest : public BattleMapTest {
protected:
    void SetUp() override {
        BattleMapTest::SetUp();
        // The battle fixtures form the base, and two entries are then set from the real assets.
        // Assigning by key replaces a fixture of the same path, so the order of these lines
        // matters.
        std::map<std::string, std::string> over =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/battle/pack");
        over["xml/base/Building.xml"] = packfixture::readFile(battletest::kAssets + "xml/base/Building.xml");
        over[ShipTeamBody::kCriticalAction] =
            packfixture::readFile(battletest::kAssets + ShipTeamBody::kCriticalAction);
        installPack(over);
        // The clock is pinned, and the sound and log records are emptied last, so that nothing
        // from the set-up counts in a test's checks.
        engine::Clock::set(1767000000, 0);
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
    }

    // A fleet of the sample body in the galaxy store, facing as given.
    void addTeam(int64_t id, int x, int y, int facing, int card = -1) {
        addFleet(id, x, y, 3, card);
        // The entry is changed in place through a reference, after addFleet has run for the same
        // id. Number, facing and the body of each slot are set here to agree with what
        // fightTeams() sends.
        MSG_RESP_GALAXYSHIP_TEMP& e = hub->GetShipInfoCtrl()->GetGlaxyShipInfo()[std::to_string(id)];
        e.number = 9 * kShips;
        e.direction = static_cast<uint8_t>(facing);
        for (int16_t& b : e.bodyIds) b = kBody;
    }

    // The battle map with the two fleets; the section as the map would hold it.
    BattleMap* arena(int srcFacing = 0, int objFacing = 2, int srcCard = -1) {
        // The fleets must be in the galaxy store and posted before the 1416 record, and the teams
        // are looked up last. Each call enters the map again and refreshes src and obj, which is
        // why the looping tests call it in every round.
        BattleMap* map = enter(3);
        addTeam(kSrc, 4, 4, srcFacing, srcCard);
        addTeam(kObj, 6, 6, objFacing);
        postFleets();
        hudtest::post(1416, fightTeams({kSrc, kObj}));
        src = map->getTeamByID(kSrc);
        obj = map->getTeamByID(kObj);
        return map;
    }

    // The close-up opened as the battle map opens it.
    BattleScene* open(std::vector<char>& bytes, bool swap) {
        // The section is copied into the fixture first, because setSectionData() is handed a
        // pointer into that copy. Changes to the caller's bytes after this line do not reach the
        // scene, so a test has to fill in its shots before calling open().
        m_section = bytes;
        BattleMap* map = BattleMap::sharedBattleMap();
        hub->GetFightInfoCtrl()->setSectionData(asSection(m_section), src, obj);
        auto* scene = dynamic_cast<BattleScene*>(
            DialogFactory::shareFactory()->getDialog(BattleScene::kDialogType, true));
        if (!scene) return nullptr;
        const engine::Size2 win = engine::Stage::get().winSize();
        scene->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        engine::Node* m = map->getMap();
        // Team positions are relative to the map node and are turned into world coordinates here.
        // Start points and swap are both given before the scene is attached to the map.
        scene->setTeamStartPos(m->convertToWorldSpace(src->getPosition()),
                               m->convertToWorldSpace(obj->getPosition()));
        scene->setIsSwap(swap);
        map->addChild(scene, 100);
        return scene;
    }

    // Frames until a log line holding the text appears; -1 when it did not within the limit.
    static int framesUntilLog(const std::string& text, int limit = 240) {
        for (int i = 0; i <= limit; ++i) {
            if (engine::Log::contains(text)) return i;
            engine::Stage::get().step(1.f / 60);
        }
        return -1;
    }

    // Set by arena() and owned elsewhere.
    ShipTeam* src = nullptr;
    ShipTeam* obj = nullptr;
    // Backs the section pointer handed over in open(). The next open() overwrites it, so only one
    // close-up can be in use at a time.
    std::vector<char> m_section;
};

TEST_F(CloseUpFightTest, ASectionWithoutShotsFliesInAndBackAndEndsOnce) {
    // Attacker facing 1 against a target facing 0: relative facing 3.
    arena(1, 0);
    std::vector<char> bytes = quietSection();
    asSection(bytes)->grid[4] = 12;  // names no slot: does not fire
    PostCounter ends("2612");
    BattleScene* scene = open(bytes, false);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getCurFightGrid(), -1);

    // Every slot has ships, so each side must show nine groups. Attackers still stand at the
    // common start point here, while a target's depth already follows the y of the place it is
    // flying to.
    for (int p = 0; p < 9; ++p) {
        ShipTeamBody* a = scene->getSrcShip(p);
        ShipTeamBody* t = scene->getObjShip(p);
        ASSERT_NE(a, nullptr) << p;
        ASSERT_NE(t, nullptr) << p;
        EXPECT_EQ(a->getParent(), scene->getLeftClip());
        EXPECT_EQ(t->getParent(), scene->getRightClip());
        EXPECT_EQ(a->getDirection(), 0);
        EXPECT_EQ(t->getDirection(), 3);
        EXPECT_TRUE(near(a->getPosition(), scene->getSrcStartPos()));
        EXPECT_TRUE(near(scene->getObjTargetPos(p), scene->rightPoint(BattleScene::rightMarker(3, p))));
        EXPECT_EQ(t->getZOrder(), static_cast<int>(scene->getObjTargetPos(p).y));
    }
    // The loop takes its expected marker from rightMarker() itself. This line pins one result to a
    // fixed number: with facing 3, slot 0 goes to marker 8.
    EXPECT_TRUE(near(scene->getObjTargetPos(0), scene->rightPoint(8)));
    // Halfway through the 0.5 s flight in, a group must be midway between the start point and its
    // marker, within one unit.
    stepFor(0.25f);
    const engine::Vec2 half = (scene->getSrcStartPos() + scene->leftPoint(0)) * 0.5f;
    EXPECT_TRUE(near(scene->getSrcShip(0)->getPosition(), half, 1.f));

    stepFor(0.3f);  // the first step: nothing fires, the return flight starts
    // With no slot firing, the search for the next shooter runs past slot 8 and stops at 9 within
    // a single step.
    EXPECT_TRUE(engine::Log::has("RunGridFight, m_curFightGrid >= MAX_SHIPTEAMBODY, (9)"));
    EXPECT_TRUE(engine::Log::contains("TargetGrid[4] = 12"));
    EXPECT_FALSE(engine::Log::contains("attackObjTeam"));
    // At 0.55 s the return flight has begun but the scene is still attached. After 0.4 s more it
    // has to be gone.
    EXPECT_EQ(scene->getParent(), BattleMap::sharedBattleMap());
    stepFor(0.4f);
    EXPECT_EQ(scene->getParent(), nullptr);
    EXPECT_EQ(ends.count, 1);
    // The scene may still be read after leaving the map because the dialog factory keeps it
    // cached.
    EXPECT_FALSE(scene->isInitialised());
    EXPECT_EQ(net->getSendPoolSize(), 0u);
    // The extra second would bring out a second end post, if there were one.
    stepFor(1.f);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(CloseUpFightTest, SwappedTheAttackersStandRightAndTheLeftBarsFlash) {
    arena(0, 2);
    std::vector<char> bytes = quietSection();
    // Slot 0 fires one laser at target slot 0, taking 30 from its shield.
    asSection(bytes)->grid[0] = 0;
    asSection(bytes)->fights[0].SrcParts[0] = kLaser;
    asSection(bytes)->fights[0].objDamage[0] = 30;
    BattleScene* scene = open(bytes, true);
    ASSERT_NE(scene, nullptr);
    ShipTeamBody* attacker = scene->getSrcShip(0);
    ASSERT_NE(attacker, nullptr);
    EXPECT_EQ(attacker->getParent(), scene->getRightClip());
    // Swapped, the attackers take the relative facing 2 and the targets direction 0, the reverse
    // of the unswapped layout.
    EXPECT_EQ(attacker->getDirection(), 2);
    ShipTeamBody* target = scene->getObjShip(0);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getParent(), scene->getLeftClip());
    // Facing 0 against 2 is relative facing 2, turned by the swap to 0.
    EXPECT_TRUE(near(scene->getObjTargetPos(5), scene->leftPoint(BattleScene::leftMarker(0, 5))));

    ASSERT_GE(framesUntilLog("BattleScene::attackObjTeam()"), 0);
    std::vector<BaseAnimate*> hits;
    // Hit effects lie on the target's half at z-order 10000, which tells them from other effects
    // there.
    for (BaseAnimate* e : effectsIn(scene->getLeftClip()))
        if (e->getZOrder() == 10000) hits.push_back(e);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0]->getRotation(), 206.5f);
    EXPECT_NE(target->getShieldBar(), nullptr);
    // At the moment of the hit no bar is lit yet. The alert comes 0.2 s later, and the extra frame
    // of 1/60 s carries the check past that point.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(opacityOf(scene->getAlertBar(i)), 0) << i;
    stepFor(0.2f + 1.f / 60);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(opacityOf(scene->getAlertBar(i)), 255) << i;
    // Bars 4 to 7 must stay dark, since the swapped targets stand on the left.
    for (int i = 4; i < 8; ++i) EXPECT_EQ(opacityOf(scene->getAlertBar(i)), 0) << i;
    stepFor(1.2f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(opacityOf(scene->getAlertBar(i)), 0) << i;
}

TEST_F(CloseUpFightTest, ADoubleShotPlaysTwiceAndAMissingWeaponHitsAtOnce) {
    const struct {
        int weapon;
        int hitType;
        int attackEffects;  // on the attacker when the shot starts
        // Hit type 4 doubles a shot that has a weapon animation: the rail gives two effects with
        // it and one without. With weapon -1 or 4001 there is no effect on either side, not even
        // for type 4, yet the hit must still come.
        int hitEffects;     // on the target's half
    } cases[] = {{kRail, 4, 2, 1}, {kRail, 0, 1, 1}, {-1, 4, 0, 0}, {4001, 0, 0, 0}};
    for (const auto& c : cases) {
        arena(0, 2);
        std::vector<char> bytes = quietSection();
        asSection(bytes)->grid[0] = 0;
        asSection(bytes)->fights[0].SrcParts[0] = static_cast<int16_t>(c.weapon);
        asSection(bytes)->fights[0].hitKind = static_cast<uint8_t>(c.hitType);
        asSection(bytes)->fights[0].objDamage[0] = 10;
        // Log and sounds gather across rounds. Without clearing them, framesUntilLog() would find
        // the previous round's lines at once and the rail sounds would be counted too high.
        engine::Log::clear();
        engine::AudioRecorder::get().clearCalls();
        BattleScene* scene = open(bytes, false);
        ASSERT_NE(scene, nullptr) << c.weapon;
        ShipTeamBody* shooter = scene->getSrcShip(0);
        ASSERT_GE(framesUntilLog("RunGridFight, m_curFightGrid = 0"), 0);
        const int start = 0;
        // This count starts anew at the line that announced slot 0, so it gives the frames between
        // shot and hit, which may be 0 or 1.
        int hitAt = framesUntilLog("BattleScene::attackObjTeam()");
        EXPECT_LE(hitAt - start, 1) << c.weapon << " hits at once (W <= 0)";
        // Both effects of a double shot hang on the attacker from the start, although the second
        // one plays only after the first has ended.
        EXPECT_EQ(static_cast<int>(effectsIn(shooter).size()), c.attackEffects)
            << c.weapon << " " << c.hitType;
        int onTargetHalf = 0;
        for (BaseAnimate* e : effectsIn(scene->getRightClip())) onTargetHalf += e->getZOrder() == 10000;
        EXPECT_EQ(onTargetHalf, c.hitEffects) << c.weapon;
        if (c.attackEffects == 2) {
            // Rail (0.3 s) twice back to back: the hit phase began 0.6 s before the second ends.
            auto rails = [] {
                size_t n = 0;
                for (const std::string& f : effectFiles()) n += f == "ELaser.mp3";
                return n;
            };
            stepFor(0.1f);
            EXPECT_EQ(rails(), 1u);  // the first shot's sound
            // Now 0.3 s and one frame after the shot, the first rail has removed itself and the
            // second has just sounded. Another 0.3 s passes 0.6 s and leaves the attacker without
            // effects.
            stepFor(0.2f + 1.f / 60);
            EXPECT_EQ(effectsIn(shooter).size(), 1u);
            EXPECT_EQ(rails(), 2u);  // and the second's
            stepFor(0.3f);
            EXPECT_TRUE(effectsIn(shooter).empty());
        }
        // Time for the close-up to finish before the map is left, so that the next round starts
        // from a new arena.
        stepFor(2.f);
        leave();
    }
}

TEST_F(CloseUpFightTest, ASplashSlotLosingItsShipsIsMissedAndExplodesAndLeavesItsHalf) {
    BattleMap* map = arena(0, 2);
    std::vector<char> bytes = quietSection();
    MSG_RESP_FIGHTSECTION* s = asSection(bytes);
    // Three attackers fire at slot 0 in turn. Slots 1 and 2 still have to shoot after the splash
    // group has been removed, which tests that later steps do not stumble over the gap.
    for (int g : {0, 1, 2}) {
        s->grid[g] = 0;
        s->fights[g].SrcParts[0] = kLaser;
        s->fights[g].objDamage[0] = 5;
    }
    s->fights[0].objLost[3] = kShips;  // a splash slot: no damage, all its ships
    BattleScene* scene = open(bytes, false);
    ASSERT_NE(scene, nullptr);
    ShipTeamBody* splash = scene->getObjShip(3);
    ASSERT_NE(splash, nullptr);
    // The group is removed from its half during the test. The weak reference becomes null then,
    // whereas the plain pointer must not be used any more.
    engine::WeakRef<ShipTeamBody> watch(splash);
    // The fleet's number is read before the hit so that the loss can be checked as a difference:
    // 27 less the 3 ships of slot 3 leaves 24.
    const int before = int{obj->getTeamData()->number};

    ASSERT_GE(framesUntilLog("BattleScene::attackObjTeam()"), 0);
    EXPECT_TRUE(engine::Log::has("shieldReduced == 0"));
    EXPECT_TRUE(engine::Log::has("=========== Miss ============="));
    ASSERT_NE(splash->getStructureLabel(), nullptr);
    // No shield damage counts as a miss even though the ships are lost, so the slot shows "M" and
    // its bars stay hidden.
    EXPECT_EQ(splash->getStructureLabel()->getString(), "M");
    ASSERT_NE(splash->getShieldBar(), nullptr);
    EXPECT_FALSE(splash->getShieldBar()->isVisible());
    EXPECT_FALSE(splash->getStructureBar()->isVisible());
    // The loss reaches the data at the hit itself, ahead of the explosion: the slot's ship count
    // is 0, its body id becomes -1 and the fleet's number drops.
    EXPECT_EQ(int{obj->getTeamDetailData()->slots[3].shipCount}, 0);
    EXPECT_FALSE(splash->getNumberLabel()->isVisible());
    EXPECT_EQ(int{obj->getTeamData()->bodyIds[3]}, -1);
    EXPECT_EQ(int{obj->getTeamData()->number}, before - kShips);
    EXPECT_TRUE(engine::Log::has("deadShake"));
    // Only the dead shake has begun at this point. The explosion must not be there yet.
    EXPECT_TRUE(effectsIn(splash).empty());

    stepFor(0.5f + 1.f / 60);  // the explosion, 0.5 s after the dead shake
    ASSERT_TRUE(watch.get());
    const std::vector<BaseAnimate*> boom = effectsIn(splash);
    ASSERT_EQ(boom.size(), 1u);
    EXPECT_FLOAT_EQ(boom[0]->getScale(), 2.f);
    stepFor(0.6f);  // its end removes the group from its half
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(scene->getObjShip(3), nullptr);

    // The later shots and the end run clean.
    stepFor(2.f);
    // Slot 2 was reached, so the removed group did not stop the remaining shots. The scene must
    // also detach and the map must see the section as ended.
    EXPECT_TRUE(engine::Log::has("RunGridFight, m_curFightGrid = 2"));
    EXPECT_EQ(scene->getParent(), nullptr);
    EXPECT_TRUE(map->getSectionEnd());
}

TEST_F(CloseUpFightTest, ShotsLowerTheSlotsAsTheirHitKindSays) {
    const struct {
        const char* what;
        int weapon;
        int hitType;
        int objDamage;  // on the main target
        int hitDamage;  // its structure loss
        int srcDamage;  // back on the attacker
        int targetShield, targetStructure;
        int attackerShield, attackerStructure;
        const char* label;  // the target's structure number, "" none
        bool critical;
        bool sound59;
    } cases[] = {
        {"plain laser", kLaser, 0, 40, 0, 0, 60, 400, 100, 400, "", false, true},
        {"shield emptied, structure hit", kMissile, 0, 100, 70, 0, 0, 330, 100, 400, ".-70", false, false},
        {"torpedo", kTorpedo, 0, 20, 10, 0, 80, 390, 100, 400, ".-10", false, true},
        {"critical", kLaser, 1, 50, 30, 0, 50, 370, 100, 400, ".-80", true, true},
        {"damage back", kLaser, 0, 0, 0, 250, 100, 400, 0, 250, "M", false, false},
    };
    for (const auto& c : cases) {
        arena(0, 2);
        std::vector<char> bytes = quietSection();
        // The reference points into bytes, so everything set through it must be in place before
        // open() takes its copy.
        MSG_RESP_SHIPFIGHT& f = asSection(bytes)->fights[0];
        asSection(bytes)->grid[0] = 0;
        f.SrcParts[0] = static_cast<int16_t>(c.weapon);
        f.hitKind = static_cast<uint8_t>(c.hitType);
        f.objDamage[0] = c.objDamage;
        f.hitDamage = c.hitDamage;
        f.srcDamage = c.srcDamage;
        asSection(bytes)->grid[1] = 0;  // a second, empty shot keeps the scene up
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
        BattleScene* scene = open(bytes, false);
        ASSERT_NE(scene, nullptr) << c.what;
        ShipTeamBody* target = scene->getObjShip(0);
        ShipTeamBody* attacker = scene->getSrcShip(0);
        ASSERT_GE(framesUntilLog("BattleScene::attackObjTeam()"), 0) << c.what;
        // The target's values are read in the frame of the hit, without waiting for any animation.
        const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* t = obj->getTeamDetailData();
        EXPECT_EQ(int{t->shields[0]}, c.targetShield) << c.what;
        EXPECT_EQ(int{t->structures[0]}, c.targetStructure) << c.what;
        // A label that was never made reads as an empty text, which the table uses for a hit
        // without structure loss.
        const std::string label = target->getStructureLabel() ? target->getStructureLabel()->getString() : "";
        EXPECT_EQ(label, c.label) << c.what;
        if (c.critical) {
            EXPECT_EQ(target->getShieldLabel(), nullptr) << "one number only";
            ASSERT_NE(target->getCriticalSprite(), nullptr);
            EXPECT_EQ(scene->getLayoutRoot()->getActionByTag(BattleScene::kShakeTag) != nullptr, true);
        }
        bool heard59 = false;
        for (const std::string& f : effectFiles()) heard59 |= f == "EByStrikeConnonShipBase.mp3";
        EXPECT_EQ(heard59, c.sound59) << c.what;
        EXPECT_EQ(engine::Log::count("shieldReduced=") >= 1, true) << c.what;
        // In the cases without damage back, the attacker must still have its full 100 and 400
        // after this wait.
        stepFor(0.75f);  // the damage back lands 0.5 s after the hit
        const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* a = src->getTeamDetailData();
        EXPECT_EQ(int{a->shields[0]}, c.attackerShield) << c.what;
        EXPECT_EQ(int{a->structures[0]}, c.attackerStructure) << c.what;
        if (c.srcDamage > 0) {
            ASSERT_NE(attacker->getShieldLabel(), nullptr);
            EXPECT_EQ(attacker->getShieldLabel()->getString(), ".-100");
            ASSERT_NE(attacker->getStructureLabel(), nullptr);
            EXPECT_EQ(attacker->getStructureLabel()->getString(), ".-150");
            // At 0.75 s after the hit the damage back is 0.25 s old, so the structure number
            // exists but is hidden. The next 0.5 s takes it to 0.75 s, past the moment it appears.
            EXPECT_FALSE(attacker->getStructureLabel()->isVisible()) << "shown 0.5 s after the shield number";
            ASSERT_NE(attacker->getSmoke(), nullptr);
            EXPECT_FLOAT_EQ(attacker->getSmoke()->getScale(), 2.f);
            stepFor(0.5f);
            EXPECT_TRUE(attacker->getStructureLabel()->isVisible());
        }
        stepFor(3.f);
        leave();
    }
}

TEST_F(CloseUpFightTest, TheMusicIsLoweredDuringTheCloseUpOnlyWhenEnabled) {
    for (bool enabled : {true, false}) {
        AudioPlayer* audio = AudioPlayer::getInstance();
        audio->setMusicEnabled(enabled);
        audio->setMusicVolume(0.7f);
        // The recorder is cleared after the test's own volume call, so only calls made from here
        // on are counted.
        engine::AudioRecorder::get().clearCalls();
        arena();
        std::vector<char> bytes = quietSection();
        BattleScene* scene = open(bytes, false);
        ASSERT_NE(scene, nullptr);
        EXPECT_FLOAT_EQ(engine::AudioRecorder::get().getMusicVolume(), enabled ? 0.1f : 0.7f);
        stepFor(1.f);
        EXPECT_EQ(scene->getParent(), nullptr);
        EXPECT_FLOAT_EQ(engine::AudioRecorder::get().getMusicVolume(), 0.7f);
        int sets = 0;
        for (const auto& call : engine::AudioRecorder::get().calls()) sets += call.name == "setMusicVolume";
        // Two calls when enabled, one to lower the volume to 0.1 and one to restore 0.7. With
        // music disabled the scene must not touch the volume at all.
        EXPECT_EQ(sets, enabled ? 2 : 0);
        leave();
    }
}

TEST_F(CloseUpFightTest, ReopeningTheCachedSceneBuildsItAfresh) {
    BattleMap* map = arena(0, 2, 31);
    std::vector<char> first = quietSection();
    asSection(first)->grid[0] = 0;
    asSection(first)->fights[0].SrcParts[0] = kLaser;
    // A second weapon with a part number of 4 fills the second panel. The third weapon stays -1,
    // so its panel has to stay hidden.
    asSection(first)->fights[0].SrcParts[1] = 3011;
    asSection(first)->fights[0].SrcPartNum[1] = 4;
    asSection(first)->fights[0].objDamage[0] = 10;
    asSection(first)->fights[0].SrcSkill = 1;
    asSection(first)->fights[0].ObjSkill = 1;
    // The banner hangs on a node of the map, not of the scene, and would not vanish along with the
    // scene. The number of children before opening is kept to show later that it was taken away.
    const size_t leftBefore = map->GetLeftCmndBg() ? map->GetLeftCmndBg()->getChildren().size() : 0;
    BattleScene* scene = open(first, false);
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(framesUntilLog("RunGridFight, m_curFightGrid = 0"), 0);
    size_t commanderSounds = 0;
    for (const std::string& f : effectFiles()) commanderSounds += f == "ECommander.mp3";
    EXPECT_EQ(commanderSounds, 1u);
    // Both banners, the attacker's first, and sound 11 once.
    ASSERT_NE(scene->getLeftSkillNode(), nullptr);
    ASSERT_NE(scene->getRightSkillNode(), nullptr);
    EXPECT_EQ(scene->getLeftSkillNode()->getParent(), map->GetLeftCmndBg());
    auto* skill =
        dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("10", scene->getLeftSkillNode()));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getString(), "Quick Step");
    EXPECT_EQ(engine::Log::count("BattleScene::showSkillAnim()"), 0u);
    // The part panels: the attacker's on the left.
    engine::Node* panel = scene->FindControl("102/2");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(scene->FindControl("102/3")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(scene->FindControl("102/2/10"))->getString(), "4");
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(scene->FindControl("102/2/2"))),
              "part_laser.png");
    stepFor(3.f);
    ASSERT_EQ(scene->getParent(), nullptr);
    EXPECT_EQ(scene->getLeftSkillNode(), nullptr);
    ASSERT_NE(map->GetLeftCmndBg(), nullptr);
    EXPECT_EQ(map->GetLeftCmndBg()->getChildren().size(), leftBefore) << "a banner stayed";

    // The second close-up: one group a side, nothing of the first.
    for (int s = 1; s < 9; ++s) {
        src->getTeamDetailData()->slots[s].shipCount = 0;
        obj->getTeamDetailData()->slots[s].shipCount = 0;
    }
    std::vector<char> second = quietSection();
    BattleScene* again = open(second, false);
    // The factory hands out the same object again, so members and children of the first use have
    // to be reset rather than made by a constructor.
    ASSERT_EQ(again, scene);
    EXPECT_TRUE(again->isInitialised());
    int groups = 0;
    for (engine::Node* clip : {static_cast<engine::Node*>(again->getLeftClip()),
                               static_cast<engine::Node*>(again->getRightClip())}) {
        ASSERT_NE(clip, nullptr);
        for (engine::Node* c : clip->getChildren()) {
            groups += dynamic_cast<ShipTeamBody*>(c) != nullptr;
            EXPECT_EQ(dynamic_cast<BaseAnimate*>(c), nullptr) << "an effect of the first close-up";
        }
    }
    EXPECT_EQ(groups, 2);
    // The second section has no weapons, so panels filled by the first close-up must be hidden
    // again.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(again->FindControl(ZurEvadi::stringWithFormat("102/%d", i).c_str())->isVisible());
    EXPECT_EQ(again->getLeftSkillNode(), nullptr);
    stepFor(1.f);
    EXPECT_EQ(again->getParent(), nullptr);
}

TEST_F(CloseUpFightTest, ASectionShorterThanItsFieldsIsLoggedAndNotPlayed) {
    BattleMap* map = arena();
    std::vector<char> bytes = quietSection();
    asSection(bytes)->grid[0] = 0;
    bytes.pop_back();  // ends inside the last shot entry
    // The first two bytes hold the record's length, low byte first. They are rewritten to the
    // shortened size, 1334 or 0x0536, as 0x36 and 0x05, so that the length stays true and only the
    // missing field is at odds.
    bytes[0] = static_cast<char>(bytes.size() & 0xFF);
    bytes[1] = static_cast<char>(bytes.size() >> 8);
    hudtest::post(1410, bytes);
    // A bout start follows the short section. The map must neither queue the section nor wait for
    // it, and still report the section as ended.
    hudtest::post(1413, battletest::boutStart(2));
    pump(2);
    EXPECT_TRUE(
        engine::Log::contains("MSG_RESP_FIGHTSECTION::fromData() short record, length 1334, need 1335"));
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(map->getCurFightSection(), nullptr);
    EXPECT_TRUE(map->getSectionEnd());
    stepFor(1.f);
    SDialogBase* cached = DialogFactory::shareFactory()->getCachedDialog(BattleScene::kDialogType);
    // Either the close-up was never made or it is cached without a parent. Both mean that it is
    // not on show.
    EXPECT_TRUE(cached == nullptr || cached->getParent() == nullptr);
}

// ---- a recorded battle, replayed ----

class CloseUpReplayTest : public CloseUpFightTest {
protected:
    // Two frames are alike when draw digest and log text both match. The digest is compared only
    // between runs of one process and is not in the stored list, as std::hash may give other
    // values elsewhere.
    struct Frame {
        size_t draws = 0;  // a digest of the frame's draw records
        std::string log;
        bool operator==(const Frame& o) const { return draws == o.draws && log == o.log; }
    };
    struct Run {
        std::vector<Frame> frames;
        std::vector<std::string> events;  // posts and sounds in order
    };

    // Records the posts of the fight's names.
    class Posts : public engine::Object {
    public:
        // Observers are added here and removed in the destructor. The object writes into the
        // caller's list by reference, so it must not outlive that list.
        explicit Posts(std::vector<std::string>& out) : m_out(out) {
            for (const char* id : kIds)
                engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Posts::seen), id);
        }
        ~Posts() override {
            for (const char* id : kIds) engine::Notifier::get().removeObserver(this, id);
        }
        void seen(engine::Object* o) {
            // A post whose object is not an SMessage, or is null, is noted as 2612.
            auto* m = dynamic_cast<SMessage*>(o);
            m_out.push_back("post " + (m ? m->GetMsgID() : std::string("2612")));
        }

    private:
        static constexpr const char* kIds[] = {"1410", "1413", "1416", "1444", "2612"};
        std::vector<std::string>& m_out;
    };

    // The recorded battle (tests/fixtures/battle/closeup.data) from a fresh
    // battle map, the clock pinned, stepped at 1/60 s.
    Run replay() {
        Run run;
        // An existing map is released and the clock, sounds and log are reset before entering, so
        // that each run starts from the same state.
        BattleMap::releaseBattleMap();
        engine::Clock::set(1767000000, 0);
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
        BattleMap* map = enter(0);
        addTeam(kSrc, 4, 4, 0, 31);
        addTeam(kObj, 6, 6, 2);
        const std::string data =
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/battle/closeup.data");
        // The recording is copied to the writable path because showGuideBattle() is given only a
        // bare file name.
        packfixture::writeFile(engine::Files::get().writablePath() + "closeup.data", data);
        {
            // The inner block ends the watching before leave(), which keeps posts made during
            // teardown out of the list.
            Posts watch(run.events);
            size_t sounds = 0;
            map->showGuideBattle(nullptr, "closeup.data");
            for (int frame = 0; frame < 60 * 16; ++frame) {
                // Cleared before each step, so a frame's log holds just its own lines. The run
                // covers 960 frames, which is 16 s.
                engine::Log::clear();
                engine::Stage::get().step(1.f / 60);
                Frame f;
                std::ostringstream out;
                // Each draw record adds its kind, name, box, alpha and flip or rotation flags in
                // drawing order, so a change of order alters the digest as well. Numbers are
                // written with the stream's default six significant digits, and smaller
                // differences do not show.
                for (const engine::DrawRecord& r : engine::DrawRecorder::get().records())
                    out << r.kind << ' ' << r.name << ' ' << r.worldBox.getMinX() << ','
                        << r.worldBox.getMinY() << ' ' << r.worldBox.size.width << 'x'
                        << r.worldBox.size.height << ' ' << int{r.color.a} << ' ' << r.flipX << r.rotated
                        << '|';
                f.draws = std::hash<std::string>()(out.str());
                const std::vector<std::string> files = effectFiles();
                // effectFiles() returns the whole list each time, and the running index picks out
                // the new entries. Sounds are added after the step, so within a frame posts come
                // before sounds whatever their true order was.
                for (; sounds < files.size(); ++sounds) run.events.push_back("sound " + files[sounds]);
                for (const std::string& line : engine::Log::texts()) f.log += line + '\n';
                run.frames.push_back(f);
            }
        }
        leave();
        return run;
    }
};

TEST_F(CloseUpReplayTest, ARecordedBattleReplaysAlikeFrameByFrameAndMatchesItsList) {
    replay();  // the first run fills the caches of frames and layouts
    const Run first = replay();
    const Run second = replay();
    // The sizes are checked first because the loop indexes both runs by the first one's length.
    // The loop then stops at the first differing frame and prints both logs.
    ASSERT_EQ(first.frames.size(), second.frames.size());
    for (size_t i = 0; i < first.frames.size(); ++i)
        ASSERT_TRUE(first.frames[i] == second.frames[i]) << "frame " << i << "\n"
                                                         << first.frames[i].log << "----\n"
                                                         << second.frames[i].log;
    EXPECT_EQ(first.events, second.events);

    std::ifstream golden(std::string(VOSTREL_FIXTURES) + "/battle/closeup_golden.txt");
    std::vector<std::string> expected;
    // Blank lines and those starting with '#' are skipped, so the stored list can carry notes.
    for (std::string line; std::getline(golden, line);)
        if (!line.empty() && line[0] != '#') expected.push_back(line);
    std::ostringstream got;
    for (const std::string& e : first.events) got << e << '\n';
    // On a mismatch the recorded events are printed one to a line, in the same form as the stored
    // list.
    EXPECT_EQ(first.events, expected) << got.str();
}

}  // namespace
