// The space-port map as main view 1 with the HUD: the project's tile map
// "Map/space.tmx" and layouts from the resource root, touches through the
// injector, time by stage steps, requests from the send queue; the move
// order also against the devserver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Display/RichTextLabel.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/DismissFleetComfirmBox.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/SpacePort/SpacePortFleetMenu.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "engine/Touch.h"
#include "engine/TouchInjector.h"
#include "support/BoxPlacement.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"
#include "support/MapTouch.h"

namespace {

using battletest::BattleMapTest;
using hudtest::Rec;

class SpacePortTest : public BattleMapTest {
protected:
    void SetUp() override {
        BattleMapTest::SetUp();
        hud = MainUICtrl::shareMainUICtrl();
        if (!hud->getParent()) view->addChild(hud, MainViewCtrl::kHudZOrder);
        hub->getPlayerRoleInfo()->homeId = kHome;
        GalaxyMapCtrl* g = GalaxyMapCtrl::shareGalaxyMapCtrl();
        g->isVisiting = false;
        g->placeKind = 4;
        g->viewGalaxyId = kHome;
        g->viewRelation = 0;
        g->viewState = 0;
        hub->GetShipInfoCtrl()->setGotoTargetShipteam(-1);
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        if (DismissFleetComfirmBox* box = DismissFleetComfirmBox::getShown()) box->closeDislog();
        SCommonMsgBox::releaseSingleton();
        SpacePortFleetMenu::releaseInstance();
        BattleMapTest::TearDown();
    }

    SpacePortCtrl* enterPort() {
        view->showMainView(1);
        frame();
        return SpacePortCtrl::sharedSpacePortCtrl();
    }
    // Brings a map point to the window centre; its world point after.
    engine::Vec2 centreOn(SpacePortCtrl* port, const engine::Vec2& mapPoint) {
        const engine::Vec2 at = port->getMap()->convertToWorldSpace(mapPoint);
        const engine::Size2 win = engine::Stage::get().winSize();
        port->gotoPosition(static_cast<int>(port->getMapPosition().x + win.width / 2 - at.x),
                           static_cast<int>(port->getMapPosition().y + win.height / 2 - at.y));
        return port->getMap()->convertToWorldSpace(mapPoint);
    }
    engine::Vec2 worldOf(SpacePortCtrl* port, const engine::Vec2& mapPoint) {
        return port->getMap()->convertToWorldSpace(mapPoint);
    }
    static engine::Vec2 cell(int x, int y) { return ZurEvadi::convertGridToRhombus(engine::Vec2(x, y)); }
    static void tapWorld(const engine::Vec2& at) { engine::TouchInjector::get().tap(at); }

    // A fleet's details: name, commander, ship slots (model, count), range, target.
    static std::vector<char> teamInfo(int64_t id, const char* name, int64_t commander,
                                      std::vector<std::pair<int64_t, int>> slots = {}, int range = 0,
                                      int target = 0, int locked = 0) {
        Rec r(1372, 311);
        r.i64(4, id).i64(24, commander).u8(306, range).u8(307, target).u8(310, locked);
        std::memcpy(r.b.data() + 32, name, std::strlen(name));
        for (int i = 0; i < 9; ++i) r.i64(160 + 16 * i, -1);
        for (size_t i = 0; i < slots.size(); ++i) r.i64(160 + 16 * i, slots[i].first).i32(172 + 16 * i, slots[i].second);
        return r.b;
    }
    void storeInfo(int64_t id, int locked) {
        MSG_RESP_SHIPTEAMINFO info;
        info.fleetId = id;
        info.commanderId = 7001;
        info.cargo = 55;
        info.actFlag = static_cast<uint8_t>(locked);
        std::strcpy(info.fleetName, "Stored");
        hub->GetShipInfoCtrl()->GetAllShipTeamInfo()[std::to_string(id)] = info;
    }

    // The player's own buildings (the list names the home planet as owner).
    void ownBuildings(std::initializer_list<MSG_RESP_BUILDINFO_TEMP> entries) {
        static MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        record.ownerId = static_cast<uint64_t>(kHome);
        for (const MSG_RESP_BUILDINFO_TEMP& e : entries) record.entries[record.count++] = e;
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }

    static constexpr int64_t kHome = 880001;
    MainUICtrl* hud = nullptr;
};

// ---- the grid and the buildings ----

TEST_F(SpacePortTest, EnteringBuildsTheGridMapGatesAndClassOneBuildings) {
    setBuildings({building(1, 13, 10, 10), building(2, 16, 30, 3), building(3, 1, 4, 4)});
    SpacePortCtrl* port = enterPort();
    ASSERT_NE(port->getMap(), nullptr);
    EXPECT_EQ(view->getCurrentView(), 1);
    EXPECT_EQ(port->getTileWidth(), 200);
    EXPECT_EQ(port->getTileHeight(), 100);
    EXPECT_EQ(port->getGridOrigin(), engine::Vec2(2600, 50));
    EXPECT_NE(port->getStarGateLayer(), nullptr);
    EXPECT_EQ(port->getRangeNode()->getParent(), port->getMap());
    ASSERT_NE(port->getBackground(), nullptr);
    // Every cell comes back from its map point.
    for (int x = 0; x <= 24; ++x)
        for (int y = 0; y <= 24; ++y)
            ASSERT_EQ(port->convertMapPosToBuilding(cell(x, y)), engine::Vec2(x, y)) << x << "," << y;
    // Only the class-1 rows stand; the gun stored at x = 30 is shown (and kept) at 12.
    ASSERT_EQ(port->getBuildingList().size(), 2u);
    Kv2Build* gun = port->getBuildByIndexID(2);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getRecord()->x, 12);
    EXPECT_EQ(gun->getRecord()->y, 3);
    EXPECT_EQ(gun->getPosition(), cell(12, 3));
    EXPECT_EQ(hub->getPlayerBuildInfo()->entries[1].x, 12);
    // The station stands half a tile right of its cell.
    EXPECT_EQ(port->getBuildByIndexID(1)->getPosition(), cell(10, 10) + engine::Vec2(100, 0));

    // The view is drawn at 0.75, the map at its own 1; the middle of the grid
    // lies on the window.
    EXPECT_FLOAT_EQ(port->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(port->getMap()->getScale(), 1.f);
    const engine::Vec2 middle = worldOf(port, cell(12, 12));
    EXPECT_TRUE(layouttouch::inWindow(middle)) << middle.x << ", " << middle.y;

    // Leaving drops the map, keeps the singleton.
    view->showMainView(0);
    EXPECT_EQ(port->getMap(), nullptr);
    EXPECT_EQ(port->getBackground(), nullptr);
    EXPECT_TRUE(port->getBuildingList().empty());
}

TEST_F(SpacePortTest, OverlapFollowsTheOtherBuildingsFootprint) {
    setBuildings({building(1, 13, 10, 10), building(2, 16, 3, 3)});
    SpacePortCtrl* port = enterPort();
    Kv2Build* gun = Kv2Build::createBuilding(16);
    ASSERT_NE(gun, nullptr);
    port->addBuilding(gun);
    // The station's block is x - 2..x + 3 and y - 3..y + 2 around its cell.
    const struct {
        int x, y;
        bool free;
    } kCells[] = {{8, 7, false},  {13, 12, false}, {10, 10, false}, {7, 10, true},  {14, 10, true},
                  {10, 6, true},  {10, 13, true},  {3, 3, false},   {4, 3, true},   {25, 3, false},
                  {-1, 0, false}, {0, 0, true}};
    for (const auto& c : kCells)
        EXPECT_EQ(port->isPositionValid(engine::Vec2(c.x, c.y), gun), c.free) << c.x << "," << c.y;
    // A station tested against a one-cell building: only its own cell counts.
    port->removeBuilding(gun);
    Kv2Build* station = Kv2Build::createBuilding(13);
    port->addBuilding(station);
    EXPECT_FALSE(port->isPositionValid(engine::Vec2(3, 3), station));
    EXPECT_TRUE(port->isPositionValid(engine::Vec2(4, 4), station));
}

TEST_F(SpacePortTest, PlacementSearchesStayOnTheGrid) {
    setBuildings({building(1, 13, 12, 12)});
    SpacePortCtrl* port = enterPort();
    // Far off the diamond the window centre is clamped onto the grid, both ends.
    port->getMap()->setPosition(4000, 4000);
    port->AddBuilding(16, false);
    Kv2Build* placed = port->getCurrentBuild();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(port->getSelectMode(), 2);
    engine::Vec2 c = port->convertMapPosToBuilding(placed->getPosition());
    EXPECT_GE(c.x, 0);
    EXPECT_LE(c.x, 24);
    EXPECT_GE(c.y, 0);
    EXPECT_LE(c.y, 24);
    EXPECT_FALSE(placed->getIsCovered());
    // The default search for a second station skips the block around (12, 12).
    Kv2Build* station = Kv2Build::createBuilding(13);
    port->addBuilding(station);
    port->findFreeDefaultPositionFromMap(station);
    EXPECT_FALSE(station->getIsCovered());
    EXPECT_GE(station->getGridX(), 1);
    EXPECT_LE(station->getGridY(), 23);
    // Every cell covered: the scan ends at (12, 12)'s point, covered.
    std::vector<MSG_RESP_BUILDINFO_TEMP> all;
    MSG_RESP_BUILDINFO_TEMP stationAt = building(1, 13, 12, 12);
    setBuildings({stationAt});
    for (int x = 0; x <= 24; ++x)
        for (int y = 0; y <= 24; ++y) {
            Kv2Build* b = Kv2Build::createBuilding(16);
            static std::vector<MSG_RESP_BUILDINFO_TEMP> records(625);
            records[x * 25 + y] = building(100 + x * 25 + y, 16, x, y);
            b->setData(&records[x * 25 + y]);
            port->addBuilding(b);
        }
    Kv2Build* last = Kv2Build::createBuilding(16);
    port->addBuilding(last);
    EXPECT_EQ(port->findPositionFromMap(last, 0, 0, 24, 24), cell(12, 12));
    EXPECT_TRUE(last->getIsCovered());
}

TEST_F(SpacePortTest, DraggingAPlacingStationClampsAndCountsTheTravel) {
    SpacePortCtrl* port = enterPort();
    port->AddBuilding(13, false);
    Kv2Build* station = port->getCurrentBuild();
    ASSERT_NE(station, nullptr);
    port->focusBuilding2(station);
    const engine::Vec2 start = worldOf(port, station->getPosition()) + engine::Vec2(0, 20);
    engine::TouchInjector& touches = engine::TouchInjector::get();
    // 10 points with one finger is no drag yet; 10.5 is.
    touches.began(1, start);
    touches.moved(1, start + engine::Vec2(4, 6));
    EXPECT_FALSE(port->isBuildingMoved());
    touches.moved(1, start + engine::Vec2(4.5f, 6));
    EXPECT_TRUE(port->isBuildingMoved());
    // Dragged far up the left edge x stops at 1; far down the left edge y stops at 23.
    const engine::Vec2 upLeft = worldOf(port, cell(0, 12)) + engine::Vec2(-1500, 1500);
    touches.moved(1, upLeft);
    EXPECT_EQ(station->getGridX(), 1) << station->getGridY();
    EXPECT_EQ(station->getPosition(), cell(station->getGridX(), station->getGridY()));
    const engine::Vec2 downLeft = worldOf(port, cell(12, 24)) + engine::Vec2(-1500, -1500);
    touches.moved(1, downLeft);
    EXPECT_EQ(station->getGridY(), 23) << station->getGridX();
    EXPECT_GE(station->getGridX(), 1);
    touches.ended(1, downLeft);
}

TEST_F(SpacePortTest, ChainPlacementContinuesTheLineUntilTheLimit) {
    // The station at level 1 allows three laser towers.
    MSG_RESP_BUILDINFO_TEMP station = building(1, 13, 12, 12);
    ownBuildings({station, building(2, 16, 5, 5)});
    SpacePortCtrl* port = enterPort();
    auto created = [](int index) { hudtest::post(1201, Rec(1201, 20).i32(4, 16).i32(8, -1).i32(12, index).b); };
    // The placed tower's cancel button, tapped: the placing ends.
    auto cancelPlacing = [this, port] {
        Kv2Build* placing = port->getCurrentBuild();
        ASSERT_NE(placing, nullptr);
        stepFor(0.5f);  // the buttons drawn
        ASSERT_TRUE(layouttouch::tapReaches(placing->getCancelButton()));
        EXPECT_NE(port->getSelectMode(), 2);
    };
    // One created: the next one right of it.
    created(2);
    ASSERT_EQ(port->getSelectMode(), 2);
    ASSERT_NE(port->getCurrentBuild(), nullptr);
    EXPECT_EQ(port->getCurrentBuild()->getGridX(), 6);
    EXPECT_EQ(port->getCurrentBuild()->getGridY(), 5);
    // While placing, no other is offered.
    const size_t shown = port->getBuildingList().size();
    created(2);
    EXPECT_EQ(port->getBuildingList().size(), shown);
    cancelPlacing();
    // Two in a row: the third continues the line.
    ownBuildings({station, building(2, 16, 5, 5), building(3, 16, 6, 5)});
    port->initBuildInfo();
    created(2);
    cancelPlacing();
    created(3);
    ASSERT_NE(port->getCurrentBuild(), nullptr);
    EXPECT_EQ(port->getCurrentBuild()->getGridX(), 7);
    EXPECT_EQ(port->getCurrentBuild()->getGridY(), 5);
    cancelPlacing();
    // At the limit nothing more is offered.
    ownBuildings({station, building(2, 16, 5, 5), building(3, 16, 6, 5), building(4, 16, 7, 5)});
    port->initBuildInfo();
    created(4);
    EXPECT_NE(port->getSelectMode(), 2);
    EXPECT_EQ(port->getBuildingList().size(), 4u);
}

// ---- fights and the peace countdown ----

TEST_F(SpacePortTest, FightBeginAtThePlanetOnViewSwitchesToTheBattleMap) {
    const struct {
        int id;
        std::vector<char> record;
        bool switches;
        int battleType;
    } kCases[] = {
        {1133, Rec(1133, 12).i64(4, kHome).b, true, 2},
        {1133, Rec(1133, 12).i64(4, kHome + 1).b, false, 0},
        {1133, Rec(1133, 11).b, false, 0},
        {1160, Rec(1160, 8).i32(4, 1).b, true, 2},
        {1160, Rec(1160, 8).i32(4, 0).b, false, 0},
    };
    for (const auto& c : kCases) {
        enterPort();
        BattleMap::sharedBattleMap()->setBattleType(0);
        net->clearSendPool();
        hudtest::post(c.id, c.record);
        EXPECT_EQ(view->getCurrentView(), c.switches ? 3 : 1) << c.id << " " << c.record.size();
        if (c.switches) {
            EXPECT_EQ(BattleMap::sharedBattleMap()->getBattleType(), c.battleType);
        }
        EXPECT_EQ(queuedWithId(1100).size(), c.id == 1133 && c.switches ? 1u : 0u);
        view->showMainView(0);
    }
    // Visiting a resource star: the viewed planet and battle type 5.
    GalaxyMapCtrl* g = GalaxyMapCtrl::shareGalaxyMapCtrl();
    g->isVisiting = true;
    g->placeKind = 3;
    g->viewState = 1;
    g->viewGalaxyId = 990;
    enterPort();
    hudtest::post(1133, Rec(1133, 12).i64(4, 990).b);
    EXPECT_EQ(view->getCurrentView(), 3);
    EXPECT_EQ(BattleMap::sharedBattleMap()->getBattleType(), 5);
}

TEST_F(SpacePortTest, PeaceCountdownOfAViewedResourceStar) {
    GalaxyMapCtrl* g = GalaxyMapCtrl::shareGalaxyMapCtrl();
    g->isVisiting = true;
    g->placeKind = 3;
    g->viewState = 0;
    g->viewOwnerId = 55;
    g->viewGalaxyId = 990;
    SpacePortCtrl* port = enterPort();
    EXPECT_EQ(queuedWithId(1623).size(), 1u);
    const struct {
        int64_t value;
        int state;
        int seconds;
    } kCases[] = {{-90, 1, 90}, {45, 2, 45}, {0, 0, 0}, {-2147483648LL, 1, 2147483647}, {-(1LL << 40), 1, 0}};
    for (const auto& c : kCases) {
        hudtest::post(1624, Rec(1624, 104).i64(96, c.value).b);
        EXPECT_EQ(port->getPeaceState(), c.state) << c.value;
        EXPECT_EQ(port->getPeaceSeconds(), c.seconds) << c.value;
    }
    // -6: six ticks of a second, then the peace phase, written into the view state.
    hudtest::post(1624, Rec(1624, 104).i64(96, -6).b);
    stepFor(5.5f);
    EXPECT_EQ(port->getPeaceState(), 1);
    EXPECT_EQ(port->getPeaceSeconds(), 1);
    stepFor(1.0f);
    EXPECT_EQ(port->getPeaceState(), 2);
    EXPECT_EQ(g->viewState, 2);
    // A short record changes nothing.
    hudtest::post(1624, Rec(1624, 100).b);
    EXPECT_EQ(port->getPeaceState(), 2);
    EXPECT_TRUE(engine::Log::contains("SpacePortCtrl::onRevUserinfo() short record"));
}

// ---- the fleets ----

TEST_F(SpacePortTest, TappingFleetsSelectsThemAndOpensTheMenu) {
    addFleet(501, 12, 12, 3);
    addFleet(1000, 16, 16, 0);
    addFleet(999, 16, 16, 3);
    addFleet(777, 20, 20, 1);  // the other side of a fight: never on the port
    SpacePortCtrl* port = enterPort();
    ASSERT_EQ(port->getTeams().size(), 3u);
    EXPECT_EQ(port->getTeams()[0]->getTeamID(), 1000);  // "1000" before "501" before "999"
    ShipTeam* own = port->getTeamByID(501);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getPosition(), cell(12, 12));
    EXPECT_EQ(port->getTeamByID(777), nullptr);
    EXPECT_TRUE(engine::Log::contains("SpacePortCtrl::getTeamByID() Error! Required TeamId:777"));

    const engine::Vec2 at = centreOn(port, own->getPosition());
    tapWorld(at);
    EXPECT_EQ(port->getSelectedTeam(), own);
    EXPECT_EQ(port->getMenuState(), 1);
    ASSERT_TRUE(SpacePortFleetMenu::hasInstance());
    SpacePortFleetMenu* menu = SpacePortFleetMenu::sharedSpacePortFleetMenu();
    EXPECT_TRUE(menu->isShown());
    EXPECT_EQ(menu->getTeamID(), 501);
    EXPECT_EQ(menu->getParent(), hud);
    ASSERT_NE(own->getFrame(), nullptr);
    EXPECT_TRUE(own->getFrame()->isVisible());
    // The same fleet again: menu and frame go.
    tapWorld(at);
    EXPECT_EQ(port->getSelectedTeam(), nullptr);
    EXPECT_EQ(port->getMenuState(), 0);
    EXPECT_FALSE(menu->isShown());
    EXPECT_FALSE(own->getFrame()->isVisible());

    // Two fleets on one cell: the first in decimal order of team id.
    const engine::Vec2 pair = centreOn(port, cell(16, 16));
    tapWorld(pair);
    ASSERT_NE(port->getSelectedTeam(), nullptr);
    EXPECT_EQ(port->getSelectedTeam()->getTeamID(), 1000);
    // An inspected-only fleet shows no frame; empty ground then only deselects.
    EXPECT_FALSE(port->getSelectedTeam()->getFrame()->isVisible());
    net->clearSendPool();
    tapWorld(pair + engine::Vec2(300, 0));
    EXPECT_EQ(port->getSelectedTeam(), nullptr);
    EXPECT_TRUE(queuedWithId(1322).empty());
}

TEST_F(SpacePortTest, ABuildingTapWhileAFleetIsSelectedOnlyDeselects) {
    setBuildings({building(1, 16, 8, 12)});
    addFleet(501, 12, 12, 3);
    SpacePortCtrl* port = enterPort();
    Kv2Build* gun = port->getBuildByIndexID(1);
    ASSERT_NE(gun, nullptr);
    tapWorld(centreOn(port, port->getTeamByID(501)->getPosition()));
    ASSERT_EQ(port->getMenuState(), 1);
    net->clearSendPool();
    // The building's own selection is the base's; the fleet lets go.
    ASSERT_TRUE(maptouch::tapBuilding(port, gun));
    EXPECT_EQ(port->getCurrentBuild(), gun);
    EXPECT_EQ(port->getSelectedTeam(), nullptr);
    EXPECT_EQ(port->getMenuState(), 0);
    EXPECT_FALSE(SpacePortFleetMenu::sharedSpacePortFleetMenu()->isShown());
    EXPECT_TRUE(queuedWithId(1322).empty());
}

TEST_F(SpacePortTest, MoveOrdersSendAtOnceAndEachArrowEndsItsOwnFleet) {
    addFleet(501, 12, 12, 3);
    addFleet(502, 6, 6, 2);
    SpacePortCtrl* port = enterPort();
    ShipTeam* a = port->getTeamByID(501);
    ShipTeam* b = port->getTeamByID(502);
    const struct {
        ShipTeam* fleet;
        engine::Vec2 target;
        int x, y;
    } kOrders[] = {{a, cell(14, 12), 14, 12}, {b, cell(6, 8), 6, 8}};
    net->clearSendPool();
    std::vector<engine::Sprite*> arrows;
    for (const auto& o : kOrders) {
        tapWorld(centreOn(port, o.fleet->getPosition()));
        ASSERT_EQ(port->getSelectedTeam(), o.fleet);
        tapWorld(worldOf(port, o.target));
        ASSERT_NE(port->getMoveArrow(), nullptr);
        arrows.push_back(port->getMoveArrow());
        arrows.back()->retain();
        EXPECT_FALSE(o.fleet->isVisible());
        EXPECT_EQ(o.fleet->getPosition(), o.target);
        EXPECT_EQ(o.fleet->getTeamData()->x, o.x);
        EXPECT_EQ(o.fleet->getTeamData()->y, o.y);
        EXPECT_EQ(port->getSelectedTeam(), nullptr);
        EXPECT_EQ(port->getMenuState(), 0);
        stepFor(0.2f);
    }
    const auto sent = queuedWithId(1322);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 501);
    // The arrow points along the move: atan2 of the step, turned the other way.
    const engine::Vec2 step = cell(6, 8) - cell(6, 6);
    EXPECT_NEAR(arrows[1]->getRotation(), -std::atan2(step.y, step.x) * 180.0 / 3.1415926, 1e-3);
    stepFor(0.15f);
    EXPECT_EQ(arrows[0]->getParent(), nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_NE(arrows[1]->getParent(), nullptr);
    EXPECT_FALSE(b->isVisible());
    stepFor(0.2f);
    EXPECT_EQ(arrows[1]->getParent(), nullptr);
    EXPECT_TRUE(b->isVisible());
    for (engine::Sprite* s : arrows) s->release();

    // A move onto its own cell: no turn, no NaN.
    port->setSelectedTeam(a);
    port->setMenuState(1);
    const engine::Vec2 here = centreOn(port, a->getPosition()) + engine::Vec2(0, 5);
    engine::TouchInjector::get().began(9, here);
    port->ProcessSpaceEvent(kSpaceEventTapGround, nullptr, engine::TouchInjector::get().touchFor(9));
    engine::TouchInjector::get().cancelled(9);
    ASSERT_NE(port->getMoveArrow(), nullptr);
    EXPECT_EQ(port->getMoveArrow()->getRotation(), 0.f);
    EXPECT_EQ(a->getPosition(), cell(14, 12));
}

TEST_F(SpacePortTest, FleetMessagesKeepTheNodesInStep) {
    addFleet(501, 12, 12, 3);
    addFleet(502, 6, 6, 3);
    SpacePortCtrl* port = enterPort();
    tapWorld(centreOn(port, port->getTeamByID(501)->getPosition()));
    ASSERT_NE(port->getSelectedTeam(), nullptr);
    // A rebuild keeps the selection, with its frame, while the fleet exists.
    hudtest::post(2610, {});
    ShipTeam* kept = port->getSelectedTeam();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getTeamID(), 501);
    EXPECT_TRUE(kept->getFrame()->isVisible());
    // Facing, count, removal; bad facings and short records are logged.
    hudtest::post(1339, Rec(1339, 21).i64(12, 502).u8(20, 3).b);
    EXPECT_EQ(port->getTeamByID(502)->getDirection(), 3);
    hudtest::post(1339, Rec(1339, 21).i64(12, 502).u8(20, 7).b);
    EXPECT_EQ(port->getTeamByID(502)->getDirection(), 3);
    EXPECT_TRUE(engine::Log::contains("bad facing 7"));
    hudtest::post(1321, Rec(1321, 24).i64(12, 502).i32(20, 33).b);
    EXPECT_EQ(port->getTeamByID(502)->getShipNum(), 33);
    hudtest::post(1321, Rec(1321, 23).i64(12, 502).b);
    EXPECT_TRUE(engine::Log::contains("SpacePortCtrl::onResqEditFleet() short record"));
    hudtest::post(1372, Rec(1372, 12).i64(4, 4242).b);
    EXPECT_TRUE(engine::Log::contains("handleTeamInfo, Team not found, id=4242"));
    hudtest::post(1341, Rec(1341, 20).i64(12, 501).b);
    EXPECT_EQ(port->getSelectedTeam(), nullptr);
    EXPECT_EQ(port->getMenuState(), 0);
    ASSERT_EQ(port->getTeams().size(), 1u);
    // Gone from the store too: the next rebuild starts from no selection.
    hub->GetShipInfoCtrl()->GetGlaxyShipInfo().erase("501");
    hudtest::post(2610, {});
    EXPECT_EQ(port->getSelectedTeam(), nullptr);
}

// ---- the fleet menu ----

TEST_F(SpacePortTest, MenuEntriesByFleetAndView) {
    addFleet(501, 12, 12, 3);
    addFleet(601, 8, 8, 0);
    const struct {
        const char* what;
        bool visiting;
        int placeKind;
        int64_t fleet;
        std::vector<int> tags;
        int height;
    } kCases[] = {
        {"own at home", false, 4, 501, {0, 1, 2, 4}, 314},
        {"own at a resource star", true, 3, 501, {0, 1, 5, 3}, 306},
        {"another player's", false, 4, 601, {0}, 146},
    };
    SpacePortCtrl* port = enterPort();
    for (const auto& c : kCases) {
        GalaxyMapCtrl* g = GalaxyMapCtrl::shareGalaxyMapCtrl();
        g->isVisiting = c.visiting;
        g->placeKind = static_cast<uint8_t>(c.placeKind);
        SpacePortFleetMenu::show(port->getTeamByID(c.fleet));
        SpacePortFleetMenu* menu = SpacePortFleetMenu::sharedSpacePortFleetMenu();
        SSPopMenu* panel = menu->getPanel();
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_EQ(panel->count(), static_cast<int>(c.tags.size())) << c.what;
        for (int tag : c.tags) EXPECT_NE(panel->getItemByTag(tag), nullptr) << c.what << " " << tag;
        EXPECT_EQ(static_cast<int>(panel->getRawDimemsion().height), c.height) << c.what;
        EXPECT_NE(hud->getMainPopPanelStatus() & MainUICtrl::kPanelFleetMenu, 0) << c.what;
        SpacePortFleetMenu::hide();
        EXPECT_EQ(hud->getMainPopPanelStatus() & MainUICtrl::kPanelFleetMenu, 0) << c.what;
    }
}

TEST_F(SpacePortTest, MenuCommands) {
    addFleet(501, 12, 12, 3);
    SpacePortCtrl* port = enterPort();
    ShipTeam* fleet = port->getTeamByID(501);
    fleet->updateDirection(3);
    // The title waits for this fleet's details only.
    SpacePortFleetMenu::show(fleet);
    SpacePortFleetMenu* menu = SpacePortFleetMenu::sharedSpacePortFleetMenu();
    EXPECT_EQ(queuedWithId(1371).size(), 1u);
    hudtest::post(1372, teamInfo(999, "Other", 1));
    EXPECT_EQ(menu->getTitle(), "");
    hudtest::post(1372, teamInfo(501, "Aurora", 1));
    EXPECT_EQ(menu->getTitle(), "Aurora");

    // Turn from facing up sends facing 0 and deselects.
    net->clearSendPool();
    stepFor(0.3f);  // the menu's rise; the menu takes the touch for its items
    ASSERT_TRUE(layouttouch::tapNode(menu->getPanel()->getItemByTag(SpacePortFleetMenu::kTurn)));
    ASSERT_EQ(queuedWithId(1338).size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1338)[0], 4), 501);
    EXPECT_EQ(static_cast<int>(queuedWithId(1338)[0].back()), 0);
    EXPECT_FALSE(menu->isShown());

    // Go home on another player's planet only deselects.
    GalaxyMapCtrl* g = GalaxyMapCtrl::shareGalaxyMapCtrl();
    g->isVisiting = true;
    g->placeKind = 4;
    port->setSelectedTeam(fleet);
    port->setMenuState(1);
    SpacePortFleetMenu::show(fleet);
    net->clearSendPool();
    stepFor(0.3f);  // the menu's rise; the menu takes the touch for its items
    ASSERT_TRUE(layouttouch::tapNode(menu->getPanel()->getItemByTag(SpacePortFleetMenu::kGoHome)));
    EXPECT_EQ(port->getSelectedTeam(), nullptr);
    EXPECT_EQ(port->getMenuState(), 0);
    EXPECT_EQ(net->getSendPoolSize(), 0u);

    // A locked fleet has no change entry and asks before the dismiss box.
    g->isVisiting = false;
    storeInfo(501, 1);
    SpacePortFleetMenu::show(fleet);
    EXPECT_FALSE(menu->getPanel()->isMenuItemVisible(SpacePortFleetMenu::kChange));
    stepFor(0.3f);  // the menu's rise; the menu takes the touch for its items
    ASSERT_TRUE(layouttouch::tapNode(menu->getPanel()->getItemByTag(SpacePortFleetMenu::kDismiss)));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(DismissFleetComfirmBox::getShown(), nullptr);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));  // Cancel
    stepFor(0.7f);
    EXPECT_EQ(DismissFleetComfirmBox::getShown(), nullptr);
    SpacePortFleetMenu::show(fleet);
    stepFor(0.3f);  // the menu's rise; the menu takes the touch for its items
    ASSERT_TRUE(layouttouch::tapNode(menu->getPanel()->getItemByTag(SpacePortFleetMenu::kDismiss)));
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));  // OK
    ASSERT_NE(DismissFleetComfirmBox::getShown(), nullptr);
    EXPECT_EQ(DismissFleetComfirmBox::getShown()->getShipTeamID(), 501);

    // A language change drops the menu; the next show builds one anew.
    hudtest::post(2647, {});
    EXPECT_FALSE(SpacePortFleetMenu::hasInstance());
    SpacePortFleetMenu::show(fleet);
    int menus = 0;
    for (engine::Node* c : hud->getChildren()) menus += dynamic_cast<SpacePortFleetMenu*>(c) ? 1 : 0;
    EXPECT_EQ(menus, 1);
}

// ---- the dismiss box ----

TEST_F(SpacePortTest, DismissBoxShowsTotalsAndDismissesOnce) {
    std::string strings = "\"CommanderText100\" = \"<img src='x'>\";\n" +
                          packfixture::readFile(engine::Files::get().writablePath() + "Localized_en");
    packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en", strings);
    CCLocalizedString("VIPUI_10", "", true);
    MSG_RESP_COMMANDERBASEINFO_TEMP summary;
    std::memset(static_cast<void*>(&summary), 0, sizeof(summary));
    summary.cardId = -1;
    hub->GetCommanderInfoCtrl()->GetCommanderAllBaseInfo()["7001"] = summary;

    DismissFleetComfirmBox_Show(501, nullptr, nullptr);
    DismissFleetComfirmBox* box = DismissFleetComfirmBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    DismissFleetComfirmBox_Show(502, nullptr, nullptr);
    EXPECT_EQ(DismissFleetComfirmBox::getShown(), box);
    EXPECT_EQ(box->getShipTeamID(), 501);
    frame();
    ASSERT_EQ(queuedWithId(1371).size(), 1u);

    // Another fleet's details are ignored; a fleet without ships reads 0.
    hudtest::post(1372, teamInfo(502, "Wrong", 7001, {{1001, 5}}));
    EXPECT_EQ(box->getTotalLabel(5)->getString(), "0");
    hudtest::post(1372, teamInfo(501, "Aurora", 7001, {}, 1, 2));
    for (int i : {2, 4, 5}) EXPECT_EQ(box->getTotalLabel(i)->getString(), "0") << i;
    ASSERT_NE(box->getNameLabel(), nullptr);
    EXPECT_EQ(box->getNameLabel()->getString(), ZurEvadi::escapeMarkup("<img src='x'>"));
    EXPECT_EQ(box->getNameLabel()->getString().find('<'), std::string::npos);

    // Totals from the ship models.
    ShipModelInfoEx totals;
    const int64_t model = 1001;
    ShipModelInfoEx* m = hub->GetShipInfoCtrl()->GetShipModelInfo(model, true);
    ASSERT_NE(m, nullptr);
    DismissFleetComfirmBox::updateFleetAttribs(totals, model, 4);
    DismissFleetComfirmBox::updateFleetAttribs(totals, -1, 9);
    EXPECT_EQ(totals.ValidNum, 4);
    EXPECT_EQ(totals.Endure, 4 * m->Endure);
    ShipModelInfoEx noSupply;
    noSupply.ValidNum = 3;
    noSupply.Locomotivity = 30;
    box->setAttribs(noSupply);
    EXPECT_EQ(box->getTotalLabel(4)->getString(), "100");
    EXPECT_EQ(box->getTotalLabel(2)->getString(), "10");

    // OK: one dismissal on the queue, the box closes.
    stepFor(0.7f);
    boxplacement::expectPlaced(box, "DismissFleetComfirmBox");
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(box->getLayoutRoot(), "2/6"));
    EXPECT_EQ(queuedWithId(1326).size(), 1u);
    EXPECT_EQ(DismissFleetComfirmBox::getShown(), nullptr);
}

TEST_F(SpacePortTest, DismissBoxAnswersItsCallerButNotThroughTheFrame) {
    struct Caller : engine::Object {
        void onResult(engine::Node*, void* data) { results.push_back(*static_cast<int*>(data)); }
        std::vector<int> results;
    };
    Caller* caller = new Caller();
    DismissFleetComfirmBox_Show(501, caller, ENGINE_CALLND(Caller::onResult));
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tap(DismissFleetComfirmBox::getShown()->getLayoutRoot(), "2/7"));
    EXPECT_EQ(caller->results, std::vector<int>{1});
    DismissFleetComfirmBox_Show(501, caller, ENGINE_CALLND(Caller::onResult));
    // The frame's own close: the box goes when the frame's closing ends, without an answer.
    auto* popup = dynamic_cast<SPopupDialog2*>(DismissFleetComfirmBox::getShown()->getLayoutRoot());
    ASSERT_NE(popup, nullptr);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(popup->getCloseButton()));
    stepFor(1.f);
    EXPECT_EQ(DismissFleetComfirmBox::getShown(), nullptr);
    EXPECT_EQ(caller->results, std::vector<int>{1});
    caller->release();
}

// ---- against the devserver ----

TEST_F(SpacePortTest, AMoveOrderReachesTheGameServerOnceWithTheClampedCell) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    addFleet(501, 12, 12, 3);
    SpacePortCtrl* port = enterPort();
    ShipTeam* fleet = port->getTeamByID(501);
    tapWorld(centreOn(port, fleet->getPosition()));
    ASSERT_EQ(port->getSelectedTeam(), fleet);
    // Far past the diamond's top corner: the order names a cell on the grid.
    const engine::Vec2 beyond = worldOf(port, cell(0, 0) + engine::Vec2(0, 400));
    tapWorld(beyond);
    ASSERT_TRUE(session.waitFor(1322));
    session.stepUntil([] { return false; }, 200);
    const auto got = session.got(1322);
    ASSERT_EQ(got.size(), 1u);
    int64_t id = 0;
    std::memcpy(&id, got[0].bytes.data() + 4, 8);
    EXPECT_EQ(id, 501);
    EXPECT_EQ(fleet->getTeamData()->x, 0);
    EXPECT_EQ(fleet->getTeamData()->y, 0);
    session.disconnect();
}

}  // namespace
