// The battle map as the third main view: its map and overlay per battle
// type, what entering and leaving keep, send and reset, touches on fleets,
// and the overlay's buttons.
#include <gtest/gtest.h>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Main/MainUICtrl.h"
#include "Common/Controls/CMScale9Button.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/SpacePort/ReciveMsgToFile.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

namespace {

using battletest::BattleMapTest;
using battletest::section;

// Type 1 chooses its map from the instance number, while types 4, 3 and 0 get the plain map
// whatever the instance is. Zero, a negative and the smallest int must still name an existing map.
// The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, and its
// sign cannot be flipped without overflow.
TEST_F(BattleMapTest, MapFileFollowsTheBattleTypeAndTheInstance) {
    const struct {
        int type;
        int instance;
        const char* file;
    } cases[] = {{1, 7, "Map/space3.tmx"},
                 {1, 5, "Map/space1.tmx"},
                 {1, 0, "Map/space1.tmx"},
                 {1, -3, "Map/space3.tmx"},
                 {1, -2147483647 - 1, "Map/space3.tmx"},
                 {4, 7, "Map/space.tmx"},
                 {3, 7, "Map/space.tmx"},
                 {0, 2, "Map/space.tmx"}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleMap::mapFileFor(c.type, c.instance), c.file) << c.type << " " << c.instance;
    // Pairs of a code and the sound expected for it. Several codes share a sound (21 and 23 both
    // give 40), and -1 is the answer for codes without one, 72 among them.
    const int sounds[][2] = {{1, 8},   {2, 8},   {20, 8},  {4, 12},  {68, 12}, {6, 18},
                             {7, 34},  {8, 22},  {10, 24}, {12, 28}, {16, 35}, {19, 36},
                             {21, 40}, {23, 40}, {3, -1},  {0, -1},  {72, -1}};
    for (const auto& s : sounds) EXPECT_EQ(BattleMap::getAudoiEffect(s[0]), s[1]) << s[0];
}

// Goes through types 3, 4, 2 and 1 on one map, leaving before each new entry, so every block also
// checks that nothing of the previous battle's overlay or star gates shows through.
TEST_F(BattleMapTest, EnteringBuildsTheMapAndTheOverlayForTheBattle) {
    BattleMap* map = enter(3);
    ASSERT_TRUE(map->isEnter());
    engine::Node* node = map->getMap();
    ASSERT_NE(node, nullptr);
    // The size agrees with the 27 by 29 tiles checked below: 5400 / 27 = 200 and 2900 / 29 = 100.
    EXPECT_EQ(node->getContentSize(), engine::Size2(5400, 2900));
    EXPECT_FLOAT_EQ(node->getScale(), 0.75f);
    EXPECT_EQ(map->getEffectLayer()->getParent(), node);
    EXPECT_EQ(map->getEffectLayer()->getZOrder(), 10000);
    EXPECT_FALSE(map->getEffectLayer()->isVisible());
    EXPECT_EQ(map->getRecorder()->getParent(), map);
    EXPECT_EQ(engine::Stage::get().getTimeScale(), 1.f);

    // A PVP fight: the map with its star gates, its grid shown and its apron hidden.
    engine::TileMap* tiles = map->getTiledMap();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->getParent(), node);
    EXPECT_EQ(tiles->getMapSize(), engine::Size2(27, 29));
    EXPECT_FALSE(tiles->layerNamed("ApronLayer")->isVisible());
    ASSERT_NE(map->getGridLayer(), nullptr);
    EXPECT_TRUE(map->getGridLayer()->isVisible());
    ASSERT_NE(map->getStarGateLayer(), nullptr);
    EXPECT_TRUE(map->getStarGateLayer()->isVisible());
    engine::Node* gates = nullptr;
    // The tile map's children are its tile layers plus one plain node that holds the gates. The
    // loop keeps the last child that is not a layer, so a second plain child would make this pick
    // ambiguous.
    for (engine::Node* child : tiles->getChildren())
        if (!dynamic_cast<engine::TileLayer*>(child)) gates = child;
    ASSERT_NE(gates, nullptr);
    ASSERT_EQ(gates->getChildren().size(), 4u);
    // Gates stand at grid corners: the first at column 0, row 1, and the third at column 26, row
    // 28, the last cell of a 27 by 29 grid counted from 0.
    EXPECT_EQ(gates->getChildren()[0]->getPosition(), map->getStarGateLayer()->positionAt(0, 1));
    EXPECT_EQ(gates->getChildren()[2]->getPosition(), map->getStarGateLayer()->positionAt(26, 28));

    // The timed overlay: countdown caption and the speed button.
    engine::Node* ui = map->getBattleUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getParent(), map);
    EXPECT_EQ(ui->getZOrder(), 200);
    EXPECT_EQ(hud->getUIMode(), 4);
    EXPECT_TRUE(map->getCountDown());
    // The caption counts down the ten seconds during which a timed battle refuses to be skipped.
    EXPECT_EQ(map->getSkipButton()->getText(), "Skip 0:10");
    EXPECT_TRUE(map->getSpeedButton()->isVisible());
    EXPECT_TRUE(map->getSpeedNode()->isVisible());
    EXPECT_EQ(map->getSpeedButton()->getText(), "Speed x1");
    boxplacement::expectPlaced(ui, "SBattleMapUI PVP");

    // A league match: the plain map without star gates, still timed.
    leave();
    map = enter(4);
    EXPECT_FALSE(map->getShowStarGate());
    EXPECT_FALSE(map->getStarGateLayer()->isVisible());
    EXPECT_EQ(map->getSkipButton()->getText(), "Skip 0:10");

    // A space-port fight: not timed, no speed button, played at speed 2.
    leave();
    map = enter(2);
    EXPECT_EQ(hud->getUIMode(), 7);
    EXPECT_FALSE(map->getCountDown());
    EXPECT_EQ(map->getSkipButton()->getText(), "Leave");
    EXPECT_FALSE(map->getSpeedButton()->isVisible());
    EXPECT_FALSE(map->getSpeedNode()->isVisible());
    EXPECT_EQ(map->getSpeedRate(), 2);
    // Speed rate and time scale are different numbers: rate 2 runs the stage at 1.25, not at 2.
    EXPECT_FLOAT_EQ(engine::Stage::get().getTimeScale(), 1.25f);
    // The overlay fetched in the first battle is checked again here after two leaves, so the map
    // has to keep that node alive and lay it out anew for each type.
    boxplacement::expectPlaced(ui, "SBattleMapUI space port");

    // Leaving resets the time scale and the HUD mode.
    leave();
    EXPECT_FALSE(map->isEnter());
    EXPECT_EQ(engine::Stage::get().getTimeScale(), 1.f);
    EXPECT_EQ(hud->getUIMode(), 0);

    // An instance: its own map, no star gates.
    map = enter(1, 7);
    EXPECT_FALSE(map->getShowStarGate());
    // The instance's tile map must hang under the same map node as the others, or it would not
    // move and scale with it.
    EXPECT_EQ(map->getTiledMap()->getParent(), map->getMap());
}

// Records that arrived for a timed battle survive leaving and entering again, so the player can
// come back to the fight. Entering type 0 starts with an empty queue.
TEST_F(BattleMapTest, EnteringKeepsTheQueueOnlyForTimedBattles) {
    BattleMap* map = enter(3);
    // Paused first, so that both records stay queued and can be counted instead of being played.
    map->setBattlePause(true);
    hudtest::post(1413, battletest::boutStart(0));
    hudtest::post(1410, section(601, 602));
    ASSERT_EQ(map->getBattleListSize(), 2u);
    leave();
    EXPECT_EQ(queuedWithId(1100).size(), 1u);  // a PVP fight left before its end
    map = enter(3);
    // Leaving alone does not empty the queue: both records are still there, and only the pause has
    // been reset.
    EXPECT_EQ(map->getBattleListSize(), 2u);
    EXPECT_FALSE(map->getBattlePause());
    leave();
    map = enter(0);
    EXPECT_EQ(map->getBattleListSize(), 0u);
}

// The first leave has nothing queued and must send no 1100. The second leaves with a section
// waiting, and a total of one message then proves that only this leave asked.
TEST_F(BattleMapTest, LeavingASpacePortFightAsksForTheGalaxyOnlyMidFight) {
    BattleMap* map = enter(2);
    leave();
    EXPECT_TRUE(queuedWithId(1100).empty());
    map = enter(2);
    map->setBattlePause(true);
    hudtest::post(1410, section(601, 602));
    leave();
    EXPECT_EQ(queuedWithId(1100).size(), 1u);
    // Leaving while the tutorial's task is 2001 leaves the HUD mode alone.
    STaskGuideUI::getInstance()->StartTaskGuide(2001);
    ASSERT_EQ(STaskGuideUI::getInstance()->getTaskID(), 2001);
    enter(0);
    // A plain leave puts the mode back to 0. Setting 4 by hand after entering gives a value that
    // such a reset would visibly change.
    hud->setUIMode(4);
    leave();
    EXPECT_EQ(hud->getUIMode(), 4);
}

TEST_F(BattleMapTest, ATapOnOverlappingFleetsOpensTheFirstAdded) {
    BattleMap* map = enter(2);
    addFleet(701, 6, 6);
    addFleet(702, 6, 6);
    postFleets();
    ASSERT_EQ(map->getShipTeams().size(), 2u);
    ShipTeam* first = map->getShipTeams()[0];
    EXPECT_EQ(first->getPosition(), ZurEvadi::convertGridToRhombus(engine::Vec2(6, 6)));
    // A smaller y gives a larger order, so fleets nearer to y 0 are drawn over the others. While y
    // is above 0 the order stays under 10000, the one the effect layer has.
    EXPECT_EQ(first->getZOrder(), static_cast<int>(10000 - first->getPosition().y));
    EXPECT_TRUE(first->isBreathing());
    // Bring the cell into the window, then tap it.
    const engine::Vec2 at = map->getMap()->convertToWorldSpace(first->getPosition());
    const engine::Size2 win = engine::Stage::get().winSize();
    // Shifts the map by the distance from the fleet to the window's centre. With the map at x
    // -200, a window 1000 wide and the fleet at 1500, the new x is -200 + 500 - 1500 = -1200,
    // which brings the fleet to 500.
    map->gotoPosition(static_cast<int>(map->getMapPosition().x + win.width / 2 - at.x),
                      static_cast<int>(map->getMapPosition().y + win.height / 2 - at.y));
    // The map has moved, so the earlier world point is stale and has to be converted again.
    const engine::Vec2 tapAt = map->getMap()->convertToWorldSpace(first->getPosition());
    ASSERT_TRUE(layouttouch::tapAt(tapAt, "the two fleets"));
    ShipTeamInfoOverview* panel = ShipTeamInfoOverview::getInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getShipTeamID(), first->getTeamID());
    EXPECT_EQ(first->getTeamID(), 701);
    // Off both fleets nothing opens.
    panel->setVisible(false);
    ASSERT_TRUE(layouttouch::tapAt(tapAt + engine::Vec2(0, 120), "beside the fleets"));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(BattleMapTest, SpeedNeedsThePlayersLevelForRateThree) {
    BattleMap* map = enter(3);
    ASSERT_NE(map->getSpeedButton(), nullptr);
    hub->getPlayerResourceInfo()->level = 8;  // shown as 9, below 10
    ASSERT_TRUE(layouttouch::tapNode(map->getSpeedButton()));
    EXPECT_EQ(map->getSpeedRate(), 2);
    EXPECT_FLOAT_EQ(engine::Stage::get().getTimeScale(), 1.25f);
    ASSERT_TRUE(layouttouch::tapNode(map->getSpeedButton()));
    // The tap after rate 2 would give rate 3. When the level is too low it wraps to 1 and tells
    // the player why.
    EXPECT_EQ(map->getSpeedRate(), 1);
    EXPECT_EQ(toastText(), "Speed x3 opens at level 10.");
    EXPECT_EQ(engine::Stage::get().getTimeScale(), 1.f);
    EXPECT_EQ(map->getSpeedButton()->getText(), "Speed x1");

    // The stored level counts from 0, so 9 is shown as 10 and just meets the limit.
    hub->getPlayerResourceInfo()->level = 9;
    ASSERT_TRUE(layouttouch::tapNode(map->getSpeedButton()));
    ASSERT_TRUE(layouttouch::tapNode(map->getSpeedButton()));
    EXPECT_EQ(map->getSpeedRate(), 3);
    // Rate 3 has the same time scale as rate 2. What it changes is the close-up fight, which is
    // switched off and comes back when the rate returns to 1.
    EXPECT_FLOAT_EQ(engine::Stage::get().getTimeScale(), 1.25f);
    EXPECT_FALSE(map->getShowCloseFight());
    EXPECT_EQ(map->getSpeedButton()->getText(), "Speed x3");
    ASSERT_TRUE(layouttouch::tapNode(map->getSpeedButton()));
    EXPECT_EQ(map->getSpeedRate(), 1);
    EXPECT_TRUE(map->getShowCloseFight());
}

TEST_F(BattleMapTest, GridButtonTogglesTheGridLayerAndItsCaption) {
    BattleMap* map = enter(2);
    ASSERT_TRUE(layouttouch::tapNode(map->getGridButton()));
    EXPECT_FALSE(map->getShowGrid());
    EXPECT_FALSE(map->getGridLayer()->isVisible());
    // The caption names what the next tap will do, not the present state: it offers "Grid On"
    // while the grid is hidden.
    EXPECT_EQ(map->getGridButton()->getText(), "Grid On");
    ASSERT_TRUE(layouttouch::tapNode(map->getGridButton()));
    EXPECT_TRUE(map->getGridLayer()->isVisible());
    EXPECT_EQ(map->getGridButton()->getText(), "Grid Off");
}

// Two gates stand before a skip, ten elapsed seconds and an arrived result, and each refusal has
// its own toast. The test passes them one at a time, so the clock must be under 10 at the first
// tap and past it at the second.
TEST_F(BattleMapTest, SkipWaitsTenSecondsAndForTheResult) {
    BattleMap* map = enter(3);
    addFleet(601, 4, 4);
    addFleet(602, 5, 5);
    postFleets();
    // Every slot with ships fires a torpedo at the slot facing it: the close-up
    // fight of the first section lasts past the tenth second.
    hudtest::Rec teams(1416, 16 + 448 * 2);
    teams.i32(12, 2).i64(16 + 136, 601).i64(16 + 448 + 136, 602);
    // Each team has nine slots of 16 bytes starting at its offset 296. They end at 296 + 9 * 16 =
    // 440, inside the 448 bytes. For the first team's last slot the two values go to offsets 448
    // and 452 of the record.
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 9; ++s)
            teams.i32(16 + 448 * t + 296 + 16 * s + 8, 1101).i32(16 + 448 * t + 296 + 16 * s + 12, 3);
    hudtest::post(1416, teams.b);
    for (int64_t src : {601, 602}) {
        std::vector<char> bytes = section(src, src == 601 ? 602 : 601, 0, 0, 60);
        // The view writes straight into the byte vector, so the fields have to be filled before
        // the vector is posted.
        auto* s = reinterpret_cast<MSG_RESP_FIGHTSECTION*>(bytes.data());
        for (int g = 0; g < 9; ++g) {
            s->grid[g] = static_cast<int8_t>(g);
            s->fights[g].SrcParts[0] = 3101;
        }
        hudtest::post(1410, bytes);
    }
    stepFor(0.3f);
    ASSERT_FALSE(map->getSectionEnd());
    // Together with the step before, 9.2 seconds have been stepped. The later 1.5 bring it to
    // 10.7, past the limit.
    stepFor(8.9f);
    ASSERT_LT(map->getElapsedSeconds(), 10);
    ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton()));
    EXPECT_EQ(toastText(), "The battle can be skipped 10 seconds after it starts.");
    stepFor(1.5f);
    ASSERT_GE(map->getElapsedSeconds(), 10);
    EXPECT_EQ(map->getSkipButton()->getText(), "Skip");
    ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton()));
    EXPECT_EQ(toastText(), "The fight result has not arrived yet.");
    // The refused skip leaves the queue alone. The section being played still counts until it
    // ends, hence 2 and not 1.
    EXPECT_EQ(map->getBattleListSize(), 2u);
    hudtest::post(1415, battletest::result());
    ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton()));
    EXPECT_EQ(BattleReport_GetShowCount(), 1);
    // A granted skip drops the sections not yet played, shows the report once and returns the
    // stage to normal speed.
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(engine::Stage::get().getTimeScale(), 1.f);
}

TEST_F(BattleMapTest, SkipOnAnUntimedFightAsksBeforeLeaving) {
    BattleMap* map = enter(2);
    ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton()));
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // Cancel (left) stays on the battle; OK (right) leaves it at the normal speed.
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));
    stepFor(0.7f);
    EXPECT_FALSE(box->isShown());
    // View 3 is the battle map, so cancelling has not switched the main view.
    EXPECT_EQ(view->getCurrentView(), 3);
    ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton()));
    ASSERT_TRUE(box->isShown());
    // Set by hand just before OK, so that the 1 read afterwards has to come from leaving and
    // cannot be a leftover.
    engine::Stage::get().setTimeScale(1.25f);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));
    EXPECT_EQ(engine::Stage::get().getTimeScale(), 1.f);
}

TEST_F(BattleMapTest, CommanderPanelsFadeOnlyForANewFleetOrCommander) {
    BattleMap* map = enter(3);
    addFleet(601, 4, 4, 1, 7);
    addFleet(602, 5, 5, 3, -1);
    postFleets();
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP a;
    std::strcpy(a.commanderName, "Vega");
    std::strcpy(a.ownerName, "Ann");
    std::strcpy(a.fourthName, "Blue Wing");
    a.fleetId = 601;
    // This byte is reached by its offset, not by a field name, so the number has to follow any
    // change in the struct's layout.
    reinterpret_cast<uint8_t*>(&a)[447] = 4;
    ShipTeam* left = map->getTeamByID(601);
    left->setShipTeamDetailData(a);
    map->updateLeftCommanderInfo(left);
    engine::Node* ui = map->getBattleUI();
    // Looks a label up by its path of child ids. A missing node or one that is not a label gives
    // "?", so a broken layout shows up as a wrong text instead of a null access.
    auto text = [ui](const char* path) {
        auto* l = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID(path, ui));
        return l ? l->getString() : std::string("?");
    };
    EXPECT_EQ(text("15"), "Ann");
    EXPECT_EQ(text("101/16"), "Blue Wing");
    EXPECT_EQ(text("106/17"), "5");
    EXPECT_EQ(text("106/15"), "Vega");
    EXPECT_EQ(text("106/12/3"), "Assault");
    // The commander 7 given to addFleet picks the portrait SmallCommand7.png. Fleet 602, added
    // with -1, gets the default one below.
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(LayoutManager::GetChildByID("106/12/1", ui))),
              hudtest::frameOf(engine::Sprite::createWithSpriteFrameName("SmallCommand7.png")));
    EXPECT_GT(map->GetLeftCmndBg()->numberOfRunningActions(), 0u);
    // Clears the first fade, so that a count of 0 after the second update proves that the same
    // fleet and commander start no new one.
    map->GetLeftCmndBg()->stopAllActions();
    map->updateLeftCommanderInfo(left);
    EXPECT_EQ(map->GetLeftCmndBg()->numberOfRunningActions(), 0u);

    // No commander: the default portrait; the type and the name stay.
    ShipTeam* right = map->getTeamByID(602);
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP b;
    std::strcpy(b.ownerName, "Bob");
    b.fleetId = 602;
    right->setShipTeamDetailData(b);
    map->updateRightCommanderInfo(right);
    EXPECT_EQ(text("25"), "Bob");
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(LayoutManager::GetChildByID("107/12/1", ui))),
              hudtest::frameOf(engine::Sprite::createWithSpriteFrameName("SmallCommandDefault.png")));

    // Hidden once for a close-up fight, shown back once.
    const engine::Vec2 home = map->GetLeftCmndBg()->getPosition();
    map->sceneMode(true);
    EXPECT_TRUE(map->isSceneHidden());
    EXPECT_FALSE(map->getGridButton()->isVisible());
    stepFor(0.3f);
    EXPECT_FLOAT_EQ(map->GetLeftCmndBg()->getPosition().y, engine::Stage::get().winSize().height - 85.f);
    map->sceneMode(false);
    EXPECT_TRUE(map->getGridButton()->isVisible());
    map->sceneMode(false);
    // One running action, not two: showing an already shown scene must not start a second move on
    // top of the first.
    EXPECT_EQ(map->GetLeftCmndBg()->numberOfRunningActions(), 1u);
    stepFor(0.3f);
    EXPECT_EQ(map->GetLeftCmndBg()->getPosition(), home);

    // The hit side's portrait shakes and comes home.
    map->setLeftHit(true);
    map->shakeCommander();
    stepFor(1.5f);
    // The portrait's home is the origin of its parent. A shake that stopped halfway would leave an
    // offset here.
    EXPECT_EQ(LayoutManager::GetChildByID("106/12/1", ui)->getPosition(), engine::Vec2(0, 0));
}

}  // namespace

namespace {

TEST_F(BattleMapTest, TheCloseUpFightPostsTheSectionEndAndLeavesWithTheMap) {
    // Kinds 12 to 15 have their own source. Kinds 11 and 0 fall back to 72.
    const int kinds[][2] = {{12, 4}, {13, 8}, {14, 10}, {15, 16}, {11, 72}, {0, 72}};
    for (const auto& k : kinds) EXPECT_EQ(BattleScene::getSrcByKind(k[0]), k[1]) << k[0];

    BattleMap* map = enter(3);
    addFleet(601, 4, 4);
    addFleet(602, 5, 5);
    postFleets();
    hudtest::post(1410, section(601, 602, 0, 0, 30));
    // Called directly with zero time, so the section starts without any of its duration being
    // spent.
    map->updateBattle(0);
    ASSERT_FALSE(map->getSectionEnd());
    FightInfoCtrl* fight = hub->GetFightInfoCtrl();
    // The map hands out its current section as const. The cast lets the test shorten that same
    // record in place, so that the scene runs for about a second and the 1.2 seconds stepped below
    // outlast it.
    MSG_RESP_FIGHTSECTION* s = const_cast<MSG_RESP_FIGHTSECTION*>(map->getCurFightSection());
    s->NeedTime = 1;
    // The section and both teams reach the scene through this controller, so they are set before
    // the scene is fetched. The scene itself is given only positions and the swap flag.
    fight->setSectionData(s, map->getTeamByID(601), map->getTeamByID(602));
    auto* scene45 = dynamic_cast<BattleScene*>(DialogFactory::shareFactory()->getDialog(45, true));
    ASSERT_NE(scene45, nullptr);
    // Placed at the window's centre as the map places it: world points are its halves' points.
    const engine::Size2 win = engine::Stage::get().winSize();
    scene45->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    scene45->setTeamStartPos(engine::Vec2(10, 20), engine::Vec2(30, 40));
    scene45->setIsSwap(true);
    hud->addChild(scene45);
    // The swap flag must not exchange the stored data: the source is still fleet 601 and the
    // target's start point is still the second one passed in.
    EXPECT_EQ(scene45->getSrcTeam(), map->getTeamByID(601));
    EXPECT_EQ(scene45->getObjStartPos(), engine::Vec2(30, 40));
    boxplacement::expectPlaced(scene45, "BattleScene", true);
    stepFor(1.2f);
    EXPECT_EQ(scene45->getParent(), nullptr);
    EXPECT_TRUE(map->getSectionEnd());  // its 2612 ended the section
    EXPECT_EQ(map->getBattleListSize(), 0u);
    EXPECT_EQ(fight->getSectionData(), nullptr);  // the ended section is not read again

    // Shown when the map leaves: taken off with it.
    hud->addChild(scene45);
    leave();
    EXPECT_EQ(scene45->getParent(), nullptr);
}

}  // namespace
