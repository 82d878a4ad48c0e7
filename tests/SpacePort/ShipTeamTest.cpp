// The fleet node on the maps: built from the map record through the real
// layouts, its formation per facing, count and portrait, He3 bar and
// warnings, diamond hit test, damage and miss numbers, breathing and fade-in.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleNodeTestSupport.h"
#include "Common/Display/SProgressBar.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/ShipTeamBody.h"
#include "engine/ColorOpacity.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelBMFont.h"
#include "engine/Stage.h"
#include "engine/TouchInjector.h"

using battletest::frameOf;
using battletest::near;
using engine::Vec2;

namespace {

// Base points of the layouts' children "1".."9" (raised by 5 in the node).
Vec2 basePoint(ShipTeam* t, int i) {
    // The groups are children of the same layout and carry tags 0 to 8, which overlap the marks'
    // tags 1 to 9. Tag 3, for example, is both the mark "3" and the group of slot 3, so groups are
    // skipped by type.
    engine::Node* mark = nullptr;
    for (engine::Node* c : t->getLayoutNode()->getChildren())
        if (c->getTag() == i + 1 && !dynamic_cast<ShipTeamBody*>(c)) mark = c;
    // A missing mark gives a point far off the map, so the position check that uses it fails
    // instead of reading a null.
    return mark ? mark->getPosition() + Vec2(0, 5) : Vec2(-9999, -9999);
}

// The fixture for whole fleets. make() builds one from a map record and puts it in the scene, and
// he3() supplies the detail record that the He3 bar and warnings are judged by.
class ShipTeamTest : public battletest::BattleNodeTest {
protected:
    ShipTeam* make(const MSG_RESP_GALAXYSHIP_TEMP& r) {
        ShipTeam* t = ShipTeam::createWithData(r);
        if (t) {
            // A place away from the origin keeps node space and world space apart, which the hit
            // test relies on.
            t->setPosition(Vec2(400, 300));
            scene->addChild(t);
        }
        return t;
    }
    // The fleet id is the one mapRecord() gives by default, so both records speak of the same
    // fleet.
    static MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP he3(int now, int max) {
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP f;
        f.fleetId = 7001;
        f.cargo = now;
        f.cargoCapacity = max;
        return f;
    }
};

}  // namespace

TEST_F(ShipTeamTest, EmptyFleetShowsPortraitAndCountOnly) {
    // After the body ids, the arguments are the facing, the owner, the ship count and the
    // commander.
    ShipTeam* t = make(mapRecord({}, 0, 3, 120, 53));
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getLayoutNode(), nullptr);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(t->getBody(s), nullptr) << s;
    ASSERT_NE(t->getCountLabel(), nullptr);
    EXPECT_EQ(t->getCountLabel()->getString(), "120");
    EXPECT_EQ(t->getCountLabel()->getFontFile(), "digital_fnt_blue.fnt");
    ASSERT_NE(t->getPortrait(), nullptr);
    EXPECT_EQ(frameOf(t->getPortrait()), "SmallCommand53.png");
    EXPECT_EQ(t->getCmndSkillName(), "Iron Wall");
    EXPECT_EQ(t->getTeamID(), 7001);
    EXPECT_EQ(t->getShipNum(), 120);
    // The bar and the marks come only with a detail mode; the frame is hidden.
    EXPECT_EQ(t->getHe3Bar(), nullptr);
    EXPECT_EQ(t->getHe3Mark(0), nullptr);
    ASSERT_NE(t->getFrame(), nullptr);
    EXPECT_FALSE(t->getFrame()->isVisible());
    // The frame is tied to moving: stateMove() shows it and moveEnd() hides it again.
    t->stateMove();
    EXPECT_TRUE(t->getFrame()->isVisible());
    t->moveEnd();
    EXPECT_FALSE(t->getFrame()->isVisible());

    // One frame has to run first, because the draw records are filled by drawing.
    engine::Stage::get().step(1.0 / 60.0);
    const engine::DrawRecorder& draws = engine::DrawRecorder::get();
    EXPECT_TRUE(draws.wasDrawn(t->getPortrait()));
    EXPECT_TRUE(draws.wasDrawn(t->getCountLabel()));
    // rfind with position 0 matches at the very start or not at all, so this says that no drawn
    // texture name begins with "ship_".
    for (const engine::DrawRecord& r : draws.records()) EXPECT_EQ(r.texture.rfind("ship_", 0), std::string::npos) << r.texture;

    // No commander: the empty frame and no skill name.
    ShipTeam* none = make(mapRecord({}, 0, 3, 0, -1));
    // A commander of -1 means none. The portrait node still exists and shows the empty frame.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(frameOf(none->getPortrait()), "NullFrame.png");
    EXPECT_EQ(none->getCmndSkillName(), "");
}

TEST_F(ShipTeamTest, FormationFollowsTheFacingTable) {
    ShipTeam* t = make(mapRecord({1101, 1201, 1101, 1201, 1101, 1201, 1101, 1201, 1101}));
    ASSERT_NE(t, nullptr);
    // table[f][s] is the base point of slot s at facing f. With slots in rows of three, facing 1
    // gives 6 - 3 * column + row: slot 5 (row 1, column 2) goes to 6 - 6 + 1 = 1. Facing 2 is 8 -
    // s, and facing 3 is 8 minus the entry of facing 1.
    const int table[4][9] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
        {6, 3, 0, 7, 4, 1, 8, 5, 2},
        {8, 7, 6, 5, 4, 3, 2, 1, 0},
        {2, 5, 8, 1, 4, 7, 0, 3, 6},
    };
    for (int s = 0; s < 9; ++s) {
        ShipTeamBody* b = t->getBody(s);
        ASSERT_NE(b, nullptr) << s;
        EXPECT_EQ(b->getParent(), t->getLayoutNode());
        // The tag is the slot, not the base point, so it stays the same however the formation
        // turns.
        EXPECT_EQ(b->getTag(), s);
        EXPECT_TRUE(near(b->getPosition(), basePoint(t, s)));
        // Groups on the map are drawn at 0.3 of their size with the flames off until
        // showTeamFlame().
        EXPECT_FLOAT_EQ(b->getBodySprite()->getScaleX(), 0.3f);
        EXPECT_FALSE(b->getFlame()->isVisible());
        EXPECT_EQ(b->getDirection(), 0);
    }
    // The array index is the facing: right 0, down 1, left 2, up 3.
    const ShipTeam::DirectionSetter setters[4] = {&ShipTeam::setDirectionRight, &ShipTeam::setDirectionDown,
                                                  &ShipTeam::setDirectionLeft, &ShipTeam::setDirectionUp};
    // The fleet starts at facing 0, and a turn to the current facing does nothing. Starting with 1
    // and ending with 0 makes each of the four calls a real change.
    const int order[4] = {1, 2, 3, 0};
    for (int k = 0; k < 4; ++k) {
        const int f = order[k];
        SCOPED_TRACE(f);
        (t->*setters[f])();
        EXPECT_EQ(t->getDirection(), f);
        for (int s = 0; s < 9; ++s) {
            EXPECT_TRUE(near(t->getBody(s)->getPosition(), basePoint(t, table[f][s]))) << s;
            EXPECT_EQ(t->getBody(s)->getDirection(), f);
        }
        EXPECT_EQ(ShipTeam::directionSetter(f), setters[f]);
    }
    // Down then left: slot 0 from base point 6 to base point 8.
    t->setDirectionDown();
    EXPECT_TRUE(near(t->getBody(0)->getPosition(), basePoint(t, 6)));
    // A second turn down changes nothing (a moved group stays where it was put).
    t->getBody(0)->setPosition(Vec2(999, 999));
    t->setDirectionDown();
    EXPECT_EQ(t->getBody(0)->getPosition(), Vec2(999, 999));
    t->setDirectionLeft();
    EXPECT_TRUE(near(t->getBody(0)->getPosition(), basePoint(t, 8)));
    // updateDirection sets the facing even when it is the current one.
    t->getBody(0)->setPosition(Vec2(999, 999));
    // The fleet already faces 2, so setDirectionLeft() would leave the group at the marker.
    // updateDirection() lays the formation out regardless and puts slot 0 back on base point 8.
    t->updateDirection(2);
    EXPECT_TRUE(near(t->getBody(0)->getPosition(), basePoint(t, 8)));
}

TEST_F(ShipTeamTest, FacingsOutsideTheTableAreLoggedAndIgnored) {
    // The bad facing comes with the record itself here. The fleet is still made, at facing 0.
    ShipTeam* t = make(mapRecord({1101}, 9));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getDirection(), 0);
    EXPECT_TRUE(engine::Log::contains("facing 9 of team 7001 out of range"));
    EXPECT_TRUE(near(t->getBody(0)->getPosition(), basePoint(t, 0)));
    // Turning up first sets the facing to 3, so keeping the old facing can be told from falling
    // back to 0.
    t->setDirectionUp();
    for (int bad : {4, -1, 255}) {
        SCOPED_TRACE(bad);
        engine::Log::clear();
        t->updateDirection(bad);
        EXPECT_EQ(t->getDirection(), 3);
        // At facing 3, slot 0 stands on base point 2.
        EXPECT_TRUE(near(t->getBody(0)->getPosition(), basePoint(t, 2)));
        EXPECT_TRUE(engine::Log::contains("out of range"));
        EXPECT_EQ(ShipTeam::directionSetter(bad), nullptr);
    }
}

TEST_F(ShipTeamTest, CountRefreshDropsOnlyEmptiedSlots) {
    // Five slots, three groups: slot 2 is empty by its -1 and slot 4 names a body that has no row.
    MSG_RESP_GALAXYSHIP_TEMP r = mapRecord({1101, 1201, -1, 1101, 4242});
    ShipTeam* t = make(r);
    ASSERT_NE(t, nullptr);
    // A body without a ShipBody row gives no group (logged).
    EXPECT_EQ(t->getBody(4), nullptr);
    EXPECT_TRUE(engine::Log::contains("shipBodyInfo Not found: 4242"));
    // The pointers are kept to show later that the refresh left these very groups in place and did
    // not rebuild them.
    ShipTeamBody* kept0 = t->getBody(0);
    ShipTeamBody* kept3 = t->getBody(3);
    ASSERT_TRUE(kept0 && t->getBody(1) && kept3);
    const Vec2 at0 = kept0->getPosition();
    // The change goes into the fleet's own data, not into the record r it was made from.
    // updateTeamNum() below then brings the label and the groups into line with it.
    t->getTeamData()->bodyIds[1] = -1;
    t->setShipNum(75);
    t->updateTeamNum();
    EXPECT_EQ(t->getCountLabel()->getString(), "75");
    EXPECT_EQ(t->getBody(1), nullptr);
    EXPECT_EQ(t->getBody(0), kept0);
    EXPECT_EQ(t->getBody(3), kept3);
    EXPECT_EQ(kept0->getPosition(), at0);
    size_t groups = 0;
    for (engine::Node* c : t->getLayoutNode()->getChildren()) groups += dynamic_cast<ShipTeamBody*>(c) ? 1 : 0;
    // Only the groups of slots 0 and 3 are left in the layout.
    EXPECT_EQ(groups, 2u);
}

TEST_F(ShipTeamTest, He3WarningsAndBar) {
    struct Case {
        int now, max;
        bool enabled;
        bool shown;
        float percent;
    };
    // The percentage is the cargo over the capacity: 250 of 500 gives 50. A warning needs a
    // capacity above 0 with nothing on board, so 0 of 0 stays quiet.
    const Case cases[] = {
        {0, 0, true, false, 0.f},       // an empty fleet: no warning, an empty bar
        {0, 500, true, true, 0.f},      // out of He3
        {0, 500, false, false, 0.f},    // warnings off
        {250, 500, true, false, 50.f},  // carrying He3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now << "/" << c.max << (c.enabled ? " on" : " off"));
        ShipTeam* t = make(mapRecord({1101}));
        ASSERT_NE(t, nullptr);
        // The data and the switch are set before the detail mode, which creates the marks and the
        // bar and has to show them in the right state from the start.
        t->setShipTeamDetailData(he3(c.now, c.max));
        t->enableHe3Warning(c.enabled);
        t->setDetailMode(0, true);
        ASSERT_NE(t->getHe3Mark(0), nullptr);
        ASSERT_NE(t->getHe3Mark(1), nullptr);
        EXPECT_EQ(t->getHe3Mark(0)->isVisible(), c.shown);
        EXPECT_EQ(t->getHe3Mark(1)->isVisible(), c.shown);
        EXPECT_EQ(t->isHe3WarningShown(), c.shown);
        ASSERT_NE(t->getHe3Bar(), nullptr);
        EXPECT_FLOAT_EQ(t->getHe3Bar()->getTargetPercent(), c.percent);
        // With a capacity of 0 a plain division would be 0 / 0, which is not a number; the bar has
        // to get 0 instead.
        EXPECT_FALSE(std::isnan(t->getHe3Bar()->getTargetPercent()));
        EXPECT_EQ(t->getHe3Bar()->getDir(), kProgressBarDirDecrease);
        // Turning warnings off hides, on shows again.
        t->enableHe3Warning(false);
        EXPECT_FALSE(t->getHe3Mark(0)->isVisible());
        // This puts the case's own setting back, so a case with warnings off stays hidden.
        t->enableHe3Warning(c.enabled);
        EXPECT_EQ(t->getHe3Mark(1)->isVisible(), c.shown);
    }
    // Without the bar the overlay has no bar; the other side's layout has the red count.
    ShipTeam* t = make(mapRecord({1101, 1201}));
    t->setShipTeamDetailData(he3(0, 500));
    t->enableHe3Warning(true);
    // The first argument picks the side's layout and the second says whether the He3 bar is made.
    t->setDetailMode(1, false);
    EXPECT_EQ(t->getHe3Bar(), nullptr);
    EXPECT_EQ(t->getCountLabel()->getFontFile(), "digital_fnt_red.fnt");
    EXPECT_TRUE(t->getHe3Mark(0)->isVisible());
    ASSERT_NE(t->getBody(1), nullptr);  // the formation is rebuilt on the new overlay
    EXPECT_EQ(t->getBody(1)->getParent(), t->getLayoutNode());
}

TEST_F(ShipTeamTest, OtherSideLayoutOnlyInSpacePortBattles) {
    struct Case {
        int battleType;
        int owner;
        const char* font;
    };
    // Two things have to meet for the red layout: battle type 2 and owner 1. The other rows change
    // one of them or both.
    const Case cases[] = {
        {2, 1, "digital_fnt_red.fnt"}, {2, 3, "digital_fnt_blue.fnt"}, {1, 1, "digital_fnt_blue.fnt"},
        {0, 1, "digital_fnt_blue.fnt"}};
    for (const Case& c : cases) {
        // The trace joins both values into one number, such as 21 for type 2 with owner 1.
        SCOPED_TRACE(c.battleType * 10 + c.owner);
        // The type is set before the fleet is made, since the layout is picked during creation.
        BattleMap::sharedBattleMap()->setBattleType(c.battleType);
        ShipTeam* t = make(mapRecord({1101}, 0, c.owner));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getCountLabel()->getFontFile(), c.font);
    }
    // Without a battle map the type is 0 and none is made.
    BattleMap::releaseBattleMap();
    ShipTeam* t = make(mapRecord({1101}, 0, 1));
    EXPECT_EQ(t->getCountLabel()->getFontFile(), "digital_fnt_blue.fnt");
    // Asking for the battle type must not bring the shared map back into being.
    EXPECT_FALSE(BattleMap::hasInstance());
}

TEST_F(ShipTeamTest, DiamondHitTestInNodeSpace) {
    ShipTeam* t = make(mapRecord({1101}));
    ASSERT_NE(t, nullptr);
    struct Case {
        Vec2 at;
        bool hit;
    };
    // The points fit |x| / 100 + |y| / 50 <= 1 with the edge included. (50, 25) gives 0.5 + 0.5 =
    // 1 and hits; (60, 21) gives 0.6 + 0.42 = 1.02 and misses, although it lies well inside the
    // surrounding rectangle.
    const Case cases[] = {{{50, 25}, true},  {{-99, 0}, true},   {{-100, 1}, false}, {{100, 0}, true},
                          {{0, 50}, true},   {{0, -50}, true},   {{60, 21}, false},  {{0, 51}, false}};
    engine::TouchInjector& touches = engine::TouchInjector::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // The touch is injected in world space, so the node's position has to be added before and
        // taken off again by the hit test.
        const Vec2 world = t->convertToWorldSpace(c.at);
        touches.began(1, world);
        engine::Touch* touch = touches.touchFor(1);
        ASSERT_NE(touch, nullptr);
        EXPECT_EQ(t->touchInFrameRect(touch), c.hit);
        // The touch is ended in each pass so that id 1 is free for the next one.
        touches.ended(1, world);
    }
    EXPECT_FALSE(t->touchInFrameRect(nullptr));
    EXPECT_EQ(t->getHitPos(), Vec2(0, 0));
}

TEST_F(ShipTeamTest, DamageAndMissNumbersRiseAndFade) {
    ShipTeam* t = make(mapRecord({1101}));
    ASSERT_NE(t, nullptr);
    const size_t children = t->getChildrenCount();
    // Zero and negative amounts make no label and add no child.
    t->reduceShieldAnim(0);
    t->reduceStructureAnim(-3);
    EXPECT_EQ(t->getShieldLabel(), nullptr);
    EXPECT_EQ(t->getStructureLabel(), nullptr);
    EXPECT_EQ(t->getChildrenCount(), children);

    t->reduceStructureAnim(12);
    engine::LabelBMFont* structure = t->getStructureLabel();
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->getParent(), t);
    EXPECT_EQ(structure->getZOrder(), 10);
    EXPECT_EQ(structure->getFontFile(), "battle_dmg_endure.fnt");
    EXPECT_EQ(structure->getString(), ".-12");
    EXPECT_TRUE(near(structure->getAnchorPoint(), Vec2(0.5f, 0)));
    EXPECT_EQ(structure->getPosition(), Vec2(0, 0));
    // The number climbs 80 points in 1 s, so it is at 40 after half of that. It stays fully opaque
    // until the top and then fades within 0.4 s.
    engine::Stage::get().step(0.5);
    EXPECT_TRUE(near(structure->getPosition(), Vec2(0, 40), 0.5f));
    engine::Stage::get().step(0.5);
    EXPECT_TRUE(near(structure->getPosition(), Vec2(0, 80)));
    EXPECT_EQ(structure->getOpacity(), 255);
    engine::Stage::get().step(0.4);
    // The small extra step carries the clock past the end of the fade, so rounding in the step
    // times cannot leave a trace of opacity.
    engine::Stage::get().step(0.01);
    EXPECT_EQ(structure->getOpacity(), 0);

    t->reduceShieldAnim(30);
    engine::LabelBMFont* shield = t->getShieldLabel();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->getFontFile(), "battle_dmg_shield.fnt");
    EXPECT_EQ(shield->getString(), ".-30");
    // The shield number starts at 40, halfway up the path of the structure number, and takes 0.5 s
    // to reach the same height of 80. Its fade is shorter, 0.2 s.
    EXPECT_EQ(shield->getPosition(), Vec2(0, 40));
    engine::Stage::get().step(0.5);
    EXPECT_TRUE(near(shield->getPosition(), Vec2(0, 80)));
    engine::Stage::get().step(0.2);
    engine::Stage::get().step(0.01);
    EXPECT_EQ(shield->getOpacity(), 0);

    // A miss shares the structure label: it replaces a running number.
    t->reduceStructureAnim(7);
    // The number 7 is halfway up at this point, so the miss has to restart the movement and not
    // just change the text.
    engine::Stage::get().step(0.5);
    t->showMissAnim();
    EXPECT_EQ(t->getStructureLabel(), structure);
    EXPECT_EQ(structure->getString(), "M");
    EXPECT_EQ(structure->getPosition(), Vec2(0, 0));
    // The label was faded to 0 by its first run, and reusing it depends on the opacity being set
    // back to full.
    EXPECT_EQ(structure->getOpacity(), 255);
    EXPECT_TRUE(engine::Log::contains("=========== ShipTeam::showMissAnim ============="));
    engine::Stage::get().step(1.0);
    EXPECT_TRUE(near(structure->getPosition(), Vec2(0, 80)));
    EXPECT_EQ(t->getChildrenCount(), children + 2);  // the two labels, made once
}

TEST_F(ShipTeamTest, BreathingFlamesShakesAndFadeIn) {
    ShipTeam* t = make(mapRecord({1101, 1201}));
    ASSERT_NE(t, nullptr);
    // The bobbing and the shakes move the ship sprite inside its group, so the group's place in
    // the formation is not touched.
    engine::Sprite* ship = t->getBody(0)->getBodySprite();
    // Bobbing: within 5 points of the group's origin.
    for (int i = 0; i < 120; ++i) {
        engine::Stage::get().step(1.0 / 60.0);
        ASSERT_LE(std::fabs(ship->getPositionY()), 5.001f);
        ASSERT_EQ(ship->getPositionX(), 0.f);
    }
    t->shipBreath(false);
    EXPECT_EQ(ship->getPosition(), Vec2(0, 0));
    // Still at the origin a second later: the bobbing was stopped, not just set back.
    engine::Stage::get().step(1.0);
    EXPECT_EQ(ship->getPosition(), Vec2(0, 0));
    t->shipBreath(true);
    // The bobbing restarts at a random phase, so only the range can be checked here.
    EXPECT_LE(std::fabs(ship->getPositionY()), 5.f);

    t->showTeamFlame();
    EXPECT_TRUE(t->getBody(0)->getFlame()->isVisible());
    EXPECT_TRUE(t->getBody(1)->getFlame()->isVisible());
    t->setTeamFlameVisible(false);
    EXPECT_FALSE(t->getBody(1)->getFlame()->isVisible());

    // The bobbing moves the same sprite as the shake, so it is switched off to leave the shake's
    // offset exact.
    t->shipBreath(false);
    t->hitShakeTeam();
    engine::Stage::get().step(0.075);
    // A map group at facing 0 goes to (10, -5), while a left group of the close-up at the same
    // facing goes to (-10, 5), so the facing alone does not decide the direction.
    EXPECT_TRUE(near(ship->getPosition(), Vec2(10, -5), 0.5f));

    auto* overlay = dynamic_cast<engine::ColorOpacity*>(t->getLayoutNode());
    ASSERT_NE(overlay, nullptr);
    t->showUpAnim();
    EXPECT_EQ(overlay->getOpacity(), 0);
    EXPECT_EQ(t->getBody(0)->getDisplayedOpacity(), 0);  // the groups fade with it
    engine::Stage::get().step(0.25);
    // Half of the 0.5 s fade gives half of 255, about 127.
    EXPECT_NEAR(overlay->getOpacity(), 127, 2);
    engine::Stage::get().step(0.25);
    engine::Stage::get().step(0.01);
    EXPECT_EQ(overlay->getOpacity(), 255);
}

TEST_F(ShipTeamTest, FightInitFormKeepsTheDetailAndBuildsTheSlots) {
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP f = he3(0, 300);
    // This replaces the id that he3() filled in, so that the id read back can only come from this
    // record.
    f.fleetId = 88;
    f.slots[0].modelId = 5;
    f.slots[0].bodyId = 1101;
    f.slots[0].shipCount = 12;
    f.slots[4].modelId = 6;
    f.slots[4].bodyId = 1201;
    f.slots[4].shipCount = 8;
    f.slots[5].modelId = 7;
    f.slots[5].bodyId = 1201;
    f.slots[5].shipCount = 0;  // emptied: no group
    ShipTeam* t = ShipTeam::create(f);
    ASSERT_NE(t, nullptr);
    scene->addChild(t);
    EXPECT_EQ(t->getTeamID(), 88);
    // The record has no total of its own here; the count is the sum of the slots, 12 + 8 + 0 = 20.
    EXPECT_EQ(t->getShipNum(), 20);
    EXPECT_EQ(t->getTeamDetailData()->fleetId, 88);
    EXPECT_EQ(t->getTeamDetailData()->cargoCapacity, 300);
    // Neither enableHe3Warning() nor setDetailMode() was called: with 0 of 300 on board the
    // warning is on by default.
    EXPECT_TRUE(t->isHe3WarningShown());
    EXPECT_NE(t->getBody(0), nullptr);
    EXPECT_NE(t->getBody(4), nullptr);
    // A valid body id is not enough for a group; the slot also needs ships.
    EXPECT_EQ(t->getBody(5), nullptr);
    EXPECT_EQ(t->getCountLabel()->getString(), "20");
}
