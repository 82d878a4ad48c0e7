// The ship group: its facings (sprite, mirror, flame), the close-up count
// labels and smoke, the attack animation's timing and sound, the shakes, and
// the shared weapon-kind and idle-bob helpers of the close-up scene.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BattleNodeTestSupport.h"
#include "Common/Effects/BaseAnimate.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/SpacePort/ShipTeamBody.h"
#include "engine/AudioRecorder.h"
#include "engine/LabelBMFont.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using battletest::frameOf;
using battletest::near;
using engine::Vec2;

namespace {

// The fixture for one ship group at a time. A test builds a group from a body id or from the
// record of fight(), hands it to the scene through place(), then steps the stage and reads the
// group's getters.
class ShipTeamBodyTest : public battletest::BattleNodeTest {
protected:
    // A fight-init record whose slot 2 holds 14 ships of body 1101.
    static MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP fight(int shield) {
        // The values sit in slot 2 alone, so a test using this record has to pass 2 as the slot
        // index. The shield is the parameter because the smoke depends on it.
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP f;
        f.fleetId = 9;
        f.slots[2].modelId = 40;
        f.slots[2].bodyId = 1101;
        f.slots[2].shipCount = 14;
        f.shields[2] = shield;
        f.structures[2] = 300;
        return f;
    }
    // A null group is passed through untouched, so a failed create reaches the caller's ASSERT_NE
    // instead of being added to the scene.
    ShipTeamBody* place(ShipTeamBody* body) {
        if (body) scene->addChild(body);
        return body;
    }
};

}  // namespace

// Two groups go through the same table: one created at the facing, one turned there from the
// previous row. Comparing both shows that a turn leaves nothing behind from the earlier facing.
TEST_F(ShipTeamBodyTest, EachFacingTakesItsSpriteMirrorAndFlame) {
    // Body 1101: 100 x 60 sprites, flame points (12, 30) and (88, 30).
    struct Case {
        int facing;
        const char* frame;
        bool mirrored;
        Vec2 flame;
        int flameZ;
        bool flameFlipX, flameFlipY;
        Vec2 anchor;
    };
    // Facings 0 and 1 share one sprite, 2 and 3 the other, and the second of each pair is the
    // mirror image. On the 100-point width the flame's x goes from 62 to 100 - 62 = 38, and its
    // anchor from 0.796 to 1 - 0.796 = 0.204.
    const Case cases[] = {
        {0, "ship_corvette_1.png", false, {62, 14}, -1, true, true, {0.796f, 0.364f}},
        {1, "ship_corvette_1.png", true, {38, 14}, -1, false, true, {0.204f, 0.364f}},
        {2, "ship_corvette_2.png", false, {38, 46}, 1, false, false, {0.204f, 0.636f}},
        {3, "ship_corvette_2.png", true, {62, 46}, 1, true, false, {0.796f, 0.636f}},
    };
    // The group starts at facing 0 and is kept through the loop, so its first turn is to the
    // facing it already has.
    ShipTeamBody* turned = place(ShipTeamBody::create(1101, 4, 0));
    ASSERT_NE(turned, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        ShipTeamBody* made = place(ShipTeamBody::create(1101, 4, c.facing));
        ASSERT_NE(made, nullptr);
        turned->setDirection(c.facing);
        for (ShipTeamBody* b : {made, turned}) {
            engine::Sprite* ship = b->getBodySprite();
            EXPECT_EQ(frameOf(ship), c.frame);
            EXPECT_EQ(ship->getParent(), b);
            EXPECT_EQ(ship->isFlipX(), c.mirrored);
            // The flame has to hang on the sprite now shown, so its parent, position and flips are
            // read again after the turn.
            engine::Sprite* flame = b->getFlame();
            EXPECT_EQ(flame->getParent(), ship);
            EXPECT_TRUE(near(flame->getPosition(), c.flame)) << flame->getPosition().x << "," << flame->getPosition().y;
            EXPECT_EQ(flame->getZOrder(), c.flameZ);
            EXPECT_EQ(flame->isFlipX(), c.flameFlipX);
            EXPECT_EQ(flame->isFlipY(), c.flameFlipY);
            EXPECT_TRUE(near(flame->getAnchorPoint(), c.anchor));
            EXPECT_EQ(frameOf(flame), "ShipFlame2.png");
            EXPECT_EQ(b->getChildrenCount(), 1u);  // only the ship sprite: the other one is off the group
        }
    }
    // The flame keeps pulsing through the turns (its action survives the moves).
    const float before = turned->getFlame()->getScaleX();
    stepFor(0.25f);
    // No time has passed since the group was made, so this quarter second is the start of the
    // pulse, where the flame narrows. At another point of the pulse the comparison need not hold.
    EXPECT_LT(turned->getFlame()->getScaleX(), before);

    // A facing outside 0..3 is logged and keeps what is shown.
    engine::Sprite* shown = turned->getBodySprite();
    // 4 and -1 lie just outside the two ends of the range. The loop ended at facing 3, which
    // therefore has to remain.
    turned->setDirection(4);
    turned->setDirection(-1);
    EXPECT_EQ(turned->getBodySprite(), shown);
    EXPECT_EQ(turned->getDirection(), 3);
    EXPECT_TRUE(engine::Log::contains("setDirection Error1"));
    // Creation has no earlier facing to keep, so a bad one falls back to 0 here, unlike in
    // setDirection.
    ShipTeamBody* odd = place(ShipTeamBody::create(1101, 0, 9));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getDirection(), 0);
    EXPECT_EQ(frameOf(odd->getBodySprite()), "ship_corvette_1.png");
}

TEST_F(ShipTeamBodyTest, ScaleGoesToTheShipSpritesOnly) {
    ShipTeamBody* b = place(ShipTeamBody::create(1201, 0, 0));
    ASSERT_NE(b, nullptr);
    // The group's own scale stays at 1, so its other children and its place in the formation are
    // not shrunk along with the ship.
    b->setScale(0.3f);
    EXPECT_FLOAT_EQ(b->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(b->getBodySprite()->getScaleX(), 0.3f);
    b->setDirection(2);  // the other facing sprite was scaled too
    EXPECT_FLOAT_EQ(b->getBodySprite()->getScaleX(), 0.3f);
    // The flame is hidden at facing 2 and read at facing 1, so the hidden state has to survive the
    // move to the other sprite.
    b->setFlameVisible(false);
    b->setDirection(1);
    EXPECT_FALSE(b->getFlame()->isVisible());
    b->setNumberVisible(false);  // a map group has no count: nothing to hide
    EXPECT_EQ(b->getNumberLabel(), nullptr);
}

TEST_F(ShipTeamBodyTest, CloseUpGroupsCountByHalfAndSmokeWithoutShield) {
    // The two records differ in the shield alone, which ties the smoke to a shield of 0. The table
    // holds pointers to them.
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP shielded = fight(120);
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP bare = fight(0);
    struct Case {
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record;
        bool left;
        int facing;
        const char* font;
        Vec2 at;
        Vec2 anchor;
        const char* flame;
        bool smoke;
    };
    // The half sets the font, the side and the anchor of the count. On the left the text starts at
    // x = -50 and runs right (anchor 0); on the right it ends at x = 50 (anchor 1).
    const Case cases[] = {
        {&shielded, true, 0, "digital_fnt_blue.fnt", {-50, -25}, {0, 0.5f}, "ShipFlame1.png", false},
        {&shielded, false, 2, "digital_fnt_red.fnt", {50, -25}, {1, 0.5f}, "ShipFlame2.png", false},
        {&bare, true, 0, "digital_fnt_blue.fnt", {-50, -25}, {0, 0.5f}, "ShipFlame1.png", true},
        {&bare, false, 2, "digital_fnt_red.fnt", {50, -25}, {1, 0.5f}, "ShipFlame2.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        // The last two arguments both take c.left, so this table does not tell their effects
        // apart.
        ShipTeamBody* b = place(ShipTeamBody::createWithData(c.record, 2, c.facing, c.left, c.left));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getBodyIndex(), 2);
        EXPECT_EQ(b->isLeft(), c.left);
        engine::LabelBMFont* count = b->getNumberLabel();
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), "14");
        EXPECT_EQ(count->getFontFile(), c.font);
        EXPECT_EQ(count->getParent(), b);
        EXPECT_TRUE(near(count->getPosition(), c.at));
        EXPECT_TRUE(near(count->getAnchorPoint(), c.anchor));
        EXPECT_EQ(frameOf(b->getFlame()), c.flame);
        EXPECT_EQ(b->getSmoke() != nullptr, c.smoke);
        if (c.smoke) {
            // At once, on the ship sprite's centre; facing 0 mirrors it (row anchor (0.3, 0.2)).
            EXPECT_EQ(b->getSmoke()->getParent(), b->getBodySprite());
            // (50, 30) is the middle of the 100 x 60 sprite.
            EXPECT_TRUE(near(b->getSmoke()->getPosition(), Vec2(50, 30)));
            const bool mirrored = c.facing == 0;
            EXPECT_EQ(static_cast<engine::Sprite*>(b->getSmoke())->isFlipX(), mirrored);
            // Mirroring swaps the anchor across the width: 1 - 0.3 = 0.7.
            EXPECT_NEAR(b->getSmoke()->getAnchorPoint().x, mirrored ? 0.7f : 0.3f, 1e-5);
        }
        b->setNumberVisible(false);
        EXPECT_FALSE(count->isVisible());
    }
    // The smoke runs on forever.
    ShipTeamBody* smoking = place(ShipTeamBody::createWithData(&bare, 2, 1, false, false));
    ASSERT_NE(smoking, nullptr);
    engine::Node* smoke = smoking->getSmoke();
    stepFor(5.f);
    // Still attached to the ship and still on one of its own frames after five seconds: the
    // animation has neither ended nor been replaced.
    EXPECT_EQ(smoke->getParent(), smoking->getBodySprite());
    EXPECT_NE(frameOf(static_cast<engine::Sprite*>(smoke)).find("fight_smoke_"), std::string::npos);
}

TEST_F(ShipTeamBodyTest, MissingRowsAndUnsafePicturesAreRefused) {
    EXPECT_EQ(ShipTeamBody::create(999, 0, 0), nullptr);
    EXPECT_TRUE(engine::Log::contains("shipBodyInfo Not found: 999"));
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP f = fight(10);
    // The slot keeps its model and ship count; the body id without a row is enough to refuse the
    // group.
    f.slots[2].bodyId = 4242;
    EXPECT_EQ(ShipTeamBody::createWithData(&f, 2, 0, true, true), nullptr);
    EXPECT_TRUE(engine::Log::contains("shipBodyInfo Not found: 4242"));
    // A fleet has nine groups, 0 to 8, so 9 is the first index past them.
    EXPECT_EQ(ShipTeamBody::createWithData(&f, 9, 0, true, true), nullptr);
    EXPECT_EQ(ShipTeamBody::createWithData(nullptr, 0, 0, true, true), nullptr);

    // A picture leaving the picture folder gives the fallback picture.
    for (int id : {1901, 1902}) {
        SCOPED_TRACE(id);
        // Without clearing, the "refused" line of the first id would also satisfy the check for
        // the second.
        engine::Log::clear();
        // Facings 0 and 2 show different pictures of a body, so the two passes cover both picture
        // columns.
        ShipTeamBody* b = place(ShipTeamBody::create(id, 0, id == 1901 ? 0 : 2));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(frameOf(b->getBodySprite()), "icon_close.png");
        EXPECT_TRUE(engine::Log::contains("refused"));
    }
}

// The return value is the wait plus the row's own time: 0.5 + 0.4 = 0.9 for row 4, and 0 + 0.3 =
// 0.3 for row 8.
TEST_F(ShipTeamBodyTest, AttackAnimationWaitsPlaysItsSoundAndRecoils) {
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP leftRecord = fight(50);
    ShipTeamBody* left = place(ShipTeamBody::createWithData(&leftRecord, 2, 0, true, true));
    ASSERT_NE(left, nullptr);
    engine::AudioRecorder::get().clearCalls();
    // Row 4: "DelayTime" 0.4, two frames "fight_laser", sound 22 ("ELaser").
    EXPECT_FLOAT_EQ(left->runAttackAnimation(4, 0.5f), 0.9f);
    EXPECT_EQ(left->getAttackSoundId(), 22);
    // The effect is an extra child of the group, found by its type.
    BaseAnimate* effect = nullptr;
    for (engine::Node* child : left->getChildren())
        if (auto* a = dynamic_cast<BaseAnimate*>(child)) effect = a;
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->getScaleX(), 2.f);
    // 26.5 degrees is close to a slope of 1 in 2, the same line as the recoil of 5 over 10.
    EXPECT_FLOAT_EQ(effect->getRotation(), 26.5f);
    EXPECT_TRUE(near(effect->getAnchorPoint(), Vec2(0, 0.5f)));
    // The effect leaves the group when its frames are over. This reference keeps it alive so that
    // its parent can still be read then; the release below balances it.
    effect->retain();

    // The recoil: back by (-10, 5) in 0.1 s, home again after 0.3 s.
    engine::Sprite* ship = left->getBodySprite();
    // The recoil starts at once, while the effect's sound is still held back by the 0.5 s wait.
    stepFor(0.1f);
    EXPECT_TRUE(near(ship->getPosition(), Vec2(-10, 5), 0.5f));
    EXPECT_TRUE(sounds().empty());
    stepFor(0.25f);
    EXPECT_TRUE(near(ship->getPosition(), Vec2(0, 0)));
    EXPECT_TRUE(sounds().empty());
    // The steps add up to 0.1 + 0.25 + 0.2 = 0.55 s, so the effect has been playing for 0.05 s and
    // shows its first frame.
    stepFor(0.2f);  // past the 0.5 s wait
    EXPECT_EQ(sounds(), std::vector<std::string>{"ELaser"});
    EXPECT_EQ(frameOf(effect), "fight_laser_01.png");
    // This brings the total to 1.0 s, past the 0.9 s that runAttackAnimation returned.
    stepFor(0.45f);
    EXPECT_EQ(effect->getParent(), nullptr);  // removed after its frames
    effect->release();

    // The right half turns the effect the other way and recoils the other way.
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP record = fight(50);
    ShipTeamBody* right = place(ShipTeamBody::createWithData(&record, 2, 2, false, false));
    ASSERT_NE(right, nullptr);
    EXPECT_FLOAT_EQ(right->runAttackAnimation(8, 0.f), 0.3f);
    for (engine::Node* child : right->getChildren())
        if (auto* a = dynamic_cast<BaseAnimate*>(child)) {
            // 206.5 is 26.5 + 180, the exact opposite direction.
            EXPECT_FLOAT_EQ(a->getRotation(), 206.5f);
        }
    stepFor(0.1f);
    EXPECT_TRUE(near(right->getBodySprite()->getPosition(), Vec2(10, -5), 0.5f));

    // No row: nothing runs, 0 comes back.
    engine::Log::clear();
    // The effect of row 8 is still a child, so the test compares with the count taken now. No step
    // runs in between that could remove it.
    const size_t children = right->getChildrenCount();
    EXPECT_FLOAT_EQ(right->runAttackAnimation(99, 1.f), 0.f);
    EXPECT_TRUE(engine::Log::contains("runAttackAnimation, cannot find id 99"));
    EXPECT_EQ(right->getChildrenCount(), children);

    // A group removed before its sound is due leaks nothing and plays nothing.
    engine::AudioRecorder::get().clearCalls();
    right->runAttackAnimation(10, 1.f);
    // The group goes while its sound still has a full second to wait. The pointer is not used
    // after this.
    right->removeFromParent();
    stepFor(1.5f);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ShipTeamBodyTest, PlayAttackAudioFreesItsIdAndRespectsNoSound) {
    ShipTeamBody* b = place(ShipTeamBody::create(1101, 0, 0));
    ASSERT_NE(b, nullptr);
    engine::AudioRecorder::get().clearCalls();
    // The id passed in is 24, yet nothing sounds: the group's own sound id has to be set by an
    // attack first. The int is a fresh one for each call and is not deleted here, as
    // playAttackAudio takes it over.
    b->playAttackAudio(b, new int(24));  // no attack ran: the sound id is -1
    EXPECT_TRUE(sounds().empty());
    b->runAttackAnimation(10, 0.f);  // sound 24
    // With a wait of 0 the attack may play its sound itself, so the list is emptied to count the
    // direct call alone.
    engine::AudioRecorder::get().clearCalls();
    b->playAttackAudio(b, new int(24));
    EXPECT_EQ(sounds(), std::vector<std::string>{"EMissile"});
}

TEST_F(ShipTeamBodyTest, HitAndDeadShakesGoTwiceAndComeBack) {
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP record = fight(50);
    ShipTeamBody* left = place(ShipTeamBody::createWithData(&record, 2, 0, true, true));
    ShipTeamBody* right = place(ShipTeamBody::createWithData(&record, 2, 2, false, false));
    ASSERT_TRUE(left && right);
    // Each half runs a different shake, so one pass covers both shakes and both directions.
    left->hitShake();
    right->deadShake();
    std::vector<Vec2> leftPath, rightPath;
    // Four samples, 0.075 s apart, span 0.3 s and fall on the turning points: out, home, out,
    // home.
    for (int i = 0; i < 4; ++i) {
        engine::Stage::get().step(0.075);
        leftPath.push_back(left->getBodySprite()->getPosition());
        rightPath.push_back(right->getBodySprite()->getPosition());
    }
    const Vec2 l(-10, 5), r(10, -5), o(0, 0);
    const Vec2 wantLeft[] = {l, o, l, o};
    const Vec2 wantRight[] = {r, o, r, o};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(leftPath[i], wantLeft[i], 0.5f));
        EXPECT_TRUE(near(rightPath[i], wantRight[i], 0.5f));
    }
    EXPECT_TRUE(engine::Log::contains("hitShake"));
    EXPECT_TRUE(engine::Log::contains("deadShake"));
    // The sprite is put off its origin by hand, so the reset has something to undo without a shake
    // running.
    left->getBodySprite()->setPosition(Vec2(3, 4));
    left->resetBodySpritePos();
    EXPECT_EQ(left->getBodySprite()->getPosition(), o);
}

TEST(BattleSceneTest, WeaponKindsGiveTheirAttackAnimation) {
    // Each pair is a weapon kind and the animation id expected for it. Kinds 12 to 15 have their
    // own; 11 and 16, the neighbours of that range, fall back to 72 like 0 and -1.
    const int cases[][2] = {{12, 4}, {13, 8}, {14, 10}, {15, 16}, {11, 72}, {16, 72}, {0, 72}, {-1, 72}};
    for (const auto& c : cases) EXPECT_EQ(BattleScene::getSrcByKind(c[0]), c[1]) << c[0];
}

TEST(BattleSceneTest, ShipBreathStaysWithinHalfTheSpanAndCyclesEveryTenSeconds) {
    // This test has no fixture, so it sets up its own engine state. The guard is declared first
    // and is therefore destroyed after the other locals.
    engine::testing::EngineGuard guard;
    engine::Scene* scene = engine::Scene::create();
    engine::Stage::get().runScene(scene);
    // Several nodes: each starts at its own random phase.
    std::vector<engine::Node*> nodes;
    std::vector<Vec2> taken;
    for (int i = 0; i < 12; ++i) {
        engine::Node* n = engine::Node::create();
        n->setPosition(Vec2(100.f + i, 200.f));
        scene->addChild(n);
        BattleScene::shipBreathAction(n, 10);
        nodes.push_back(n);
        // Taken after the action was started, so it is the node's place at its own phase, the one
        // it has to return to.
        taken.push_back(n->getPosition());
        // A span of 10 means at most 5 points to either side of y = 200.
        EXPECT_LE(std::fabs(n->getPositionY() - 200.f), 5.f);
    }
    bool moved = false;
    // 1800 frames of 1/60 s are 30 s, three full cycles; the return is checked at frames 600, 1200
    // and 1800.
    for (int frame = 1; frame <= 1800; ++frame) {
        engine::Stage::get().step(1.0 / 60.0);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Vec2 p = nodes[i]->getPosition();
            ASSERT_EQ(p.x, 100.f + static_cast<float>(i));
            ASSERT_LE(std::fabs(p.y - 200.f), 5.f + 1e-3f) << "frame " << frame;
            // A node that never moved would pass both the range check and the return check, so
            // movement is recorded separately.
            if (!near(p, taken[i], 0.01f)) moved = true;
            if (frame % 600 == 0) {
                EXPECT_TRUE(near(p, taken[i], 0.02f)) << "node " << i << " frame " << frame;
            }
        }
    }
    EXPECT_TRUE(moved);
    // A span below 1 leaves the node alone.
    engine::Node* still = engine::Node::create();
    scene->addChild(still);
    BattleScene::shipBreathAction(still, 0);
    // A null node has to be tolerated as well.
    BattleScene::shipBreathAction(nullptr, 10);
    engine::Stage::get().step(1.0 / 60.0);
    EXPECT_EQ(still->getPosition(), Vec2(0, 0));
}
