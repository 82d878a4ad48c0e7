// The space-port map view: the server's lists (1241, 1380) read only as far
// as their counts, lengths and capacities allow, the stored PVP opponent
// loaded at once, on demand or one item per scheduler step, fleet details
// (1372), the player's fleets on an instance's places and the HUD.
#include <cstring>
#include <string>
#include <vector>

#include "Dialog/MapViewTestSupport.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/ShipTeam.h"
#include "engine/Sprite.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"

using namespace mapviewtest;

namespace {

// Zeroes the whole record first, so the fields not set here are 0 and the 12 bytes later copied
// into a message are determined. Index and coordinates are cut to 16 bits and the type to 8, so
// arguments have to fit.
MSG_RESP_BUILDINFO_TEMP building(int index, int type, int x, int y) {
    MSG_RESP_BUILDINFO_TEMP e;
    std::memset(&e, 0, sizeof(e));
    e.index = static_cast<uint16_t>(index);
    e.type = static_cast<uint8_t>(type);
    e.x = static_cast<uint16_t>(x);
    e.y = static_cast<uint16_t>(y);
    e.level = 1;
    return e;
}

// Cells are stored in signed bytes here, unlike the 16-bit ones of a building, so x and y have to
// stay within -128..127. Owner 1 and ten ships are fixed; a test that needs another owner changes
// the returned copy.
MSG_RESP_GALAXYSHIP_TEMP fleet(int64_t id, int x, int y) {
    MSG_RESP_GALAXYSHIP_TEMP e;
    e.fleetId = id;
    e.number = 10;
    e.x = static_cast<int8_t>(x);
    e.y = static_cast<int8_t>(y);
    e.owner = 1;
    for (int16_t& b : e.bodyIds) b = -1;
    return e;
}

// 1241: count at 12, entries from 16; the record holds `held` entries.
std::vector<char> buildList(int count, const std::vector<MSG_RESP_BUILDINFO_TEMP>& held) {
    // The size follows the entries held while the count is written as given, so the two can
    // disagree: count 200 with two entries makes a record of 16 + 24 = 40 bytes that announces
    // 200.
    hudtest::Rec r(SSpaceportMapView::kMsgBuildList, 16 + 12 * held.size());
    r.i32(12, count);
    for (size_t i = 0; i < held.size(); ++i) std::memcpy(r.b.data() + 16 + 12 * i, &held[i], 12);
    return r.b;
}

// 1380: int16 count at 4, entries from 18.
std::vector<char> fleetList(int count, const std::vector<MSG_RESP_GALAXYSHIP_TEMP>& held) {
    hudtest::Rec r(SSpaceportMapView::kMsgFleetList, 18 + 50 * held.size());
    // A negative count survives the cast: -1 becomes all ones, and the two low bytes kept here
    // read back as int16 -1.
    r.put(4, static_cast<uint64_t>(count), 2);
    for (size_t i = 0; i < held.size(); ++i) std::memcpy(r.b.data() + 18 + 50 * i, &held[i], 50);
    return r.b;
}

// Fixture for the opponent tests: storeOpponent() fills the controllers and enter() puts a view on
// the scene. Storing comes first, because an automatic view loads what the controllers hold when
// it enters.
class SpaceportMapViewTest : public MapViewTest {
protected:
    // The opponent as the controllers store it: buildings (1950) and fleets (1951).
    void storeOpponent(int buildings, int fleets) {
        // Buildings go through the controller's own message handler, so they are parsed as a
        // server record would be. Fleets skip that and go straight into the controller's vector.
        hudtest::Rec r(SSpaceportMapView::kMsgOpponentBuild, 16 + 12 * buildings);
        r.i32(12, buildings);
        for (int i = 0; i < buildings; ++i) {
            // Buildings stand in a row from x = 4 in index order, so a test can tell from x which
            // one it got: the third is at 4 + 2 = 6.
            const MSG_RESP_BUILDINFO_TEMP e = building(i, 13, 4 + i, 6);
            std::memcpy(r.b.data() + 16 + 12 * i, &e, 12);
        }
        hub->GetBulidInfoCtrl()->do_MSG_RESP_OPPONENT_BUILDINFO(reinterpret_cast<const unsigned char*>(r.b.data()),
                                                                 static_cast<int>(r.b.size()));
        std::vector<MSG_RESP_GALAXYSHIP_TEMP>& stored = hub->GetShipInfoCtrl()->getPVPSerachGalaxyShip();
        // Without the clear, a second call in the same test would add to the first opponent's
        // fleets instead of replacing them.
        stored.clear();
        for (int i = 0; i < fleets; ++i) stored.push_back(fleet(500 + i, 10 + i, 10));
    }
    SSpaceportMapView* enter(AttributeMap attributes) {
        SSpaceportMapView* view = makeSpaceport(std::move(attributes));
        // A failed creation is handed back as null for the test to assert on; otherwise the view
        // joins the scene and the test removes it when done.
        if (view) scene->addChild(view);
        return view;
    }
};

TEST_F(SpaceportMapViewTest, ServerListsAreReadOnlyAsFarAsTheyHold) {
    loadLayout();
    ectype->removeFromParentAndCleanup(true);
    ASSERT_EQ(spaceport->getViewType(), 0);
    // (count, entries held, buildings shown)
    const struct {
        // Shown is the smaller of count and entries held, with a negative count taken as none: 200
        // of 2 gives 2, 1 of 3 gives 1, -4 of 2 gives 0.
        int count, held, shown;
    } builds[] = {{200, 2, 2}, {1, 3, 1}, {-4, 2, 0}, {0, 0, 0}};
    // Each list replaces the one before, so the size is compared with this case alone. After the
    // case that shows 1, the negative count has to bring the view back to 0.
    for (const auto& c : builds) {
        std::vector<MSG_RESP_BUILDINFO_TEMP> entries;
        for (int i = 0; i < c.held; ++i) entries.push_back(building(i, 2, 3 + i, 4));
        hudtest::post(SSpaceportMapView::kMsgBuildList, buildList(c.count, entries));
        EXPECT_EQ(static_cast<int>(spaceport->getBuilds().size()), c.shown) << c.count << " of " << c.held;
    }
    const struct {
        int count, held, shown;
    } fleets[] = {{5, 1, 1}, {-1, 2, 0}, {2, 2, 2}};
    // Fleet lists add up instead of replacing, hence the running total: 1, then still 1 after the
    // negative count, then 3. It also shifts the ids, so the fleets shown are 100, 101 and 102
    // with no duplicate.
    int total = 0;
    for (const auto& c : fleets) {
        std::vector<MSG_RESP_GALAXYSHIP_TEMP> entries;
        for (int i = 0; i < c.held; ++i) entries.push_back(fleet(100 + total + i, 8 + i, 9));
        hudtest::post(SSpaceportMapView::kMsgFleetList, fleetList(c.count, entries));
        total += c.shown;
        EXPECT_EQ(static_cast<int>(spaceport->getOtherShips().size()), total) << c.count << " of " << c.held;
    }
    // The last fleet is the second entry of the third list, so its cell is (8 + 1, 9). Its z falls
    // as y rises, which puts teams lower on the map in front.
    ShipTeam* last = spaceport->getOtherShips().back();
    EXPECT_EQ(last->getPosition(), SEctypeMapView::cellPoint(9, 9));
    EXPECT_EQ(last->getZOrder(), static_cast<int>(10000 - last->getPosition().y));

    // A new building list clears the fleets as well.
    hudtest::post(SSpaceportMapView::kMsgBuildList, buildList(1, {building(0, 13, 20, 12)}));
    EXPECT_TRUE(spaceport->getOtherShips().empty());
    ASSERT_EQ(spaceport->getBuilds().size(), 1u);
    // The station: half a tile to the right, the z of its cell, opaque.
    Kv2Build* station = spaceport->getBuilds()[0];
    // The shift is along x only, so the z taken from the cell's y also matches the shifted
    // position.
    const engine::Vec2 cell = SEctypeMapView::cellPoint(20, 12);
    EXPECT_EQ(station->getPosition(), cell + engine::Vec2(100, 0));
    EXPECT_EQ(station->getZOrder(), static_cast<int>(10000 - cell.y));
    ASSERT_NE(station->getBuildingSprite(), nullptr);
    EXPECT_EQ(station->getBuildingSprite()->getOpacity(), 255);
}

TEST_F(SpaceportMapViewTest, FleetWithoutDetailsAsksForThemAndTheirAnswerShowsThem) {
    loadLayout();
    ectype->removeFromParentAndCleanup(true);
    // Nothing is stored for fleet 700 yet, so adding it has to queue exactly one request, 1371,
    // and leave the team without details.
    spaceport->addGalaxyShipTeam(fleet(700, 10, 10), 4242);
    const std::vector<std::vector<char>> sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(idOf(sent[0]), 1371);
    ShipTeam* team = spaceport->getTeamByID(700);
    ASSERT_NE(team, nullptr);
    EXPECT_FALSE(team->isDetailMode());

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP detail;
    detail.fleetId = 700;
    detail.cargo = 30;
    detail.cargoCapacity = 60;
    // The details go into the controller before the message is posted. The posted record carries
    // just the fleet id at offset 4, so the view has to fetch the values from the controller.
    hub->GetShipInfoCtrl()->setTeamDetailData(detail);
    hudtest::post(SSpaceportMapView::kMsgTeamInfo, hudtest::Rec(1372, 311).i64(4, 999).b);  // not shown
    EXPECT_FALSE(team->isDetailMode());
    hudtest::post(SSpaceportMapView::kMsgTeamInfo, hudtest::Rec(1372, 311).i64(4, 700).b);
    EXPECT_FALSE(team->isDetailMode());  // 1372 is observed in view type 2 only

    SSpaceportMapView* pvp = nullptr;
    spaceport->removeFromParentAndCleanup(true);
    layout->removeFromParentAndCleanup(true);
    layout = nullptr;
    // assign() drops any fleets left in the list. Fleet 700 already has details in the controller
    // from above and 701 has none, so one load covers both cases.
    hub->GetShipInfoCtrl()->getPVPSerachGalaxyShip().assign(1, fleet(700, 10, 10));
    hub->GetShipInfoCtrl()->getPVPSerachGalaxyShip().push_back(fleet(701, 12, 10));
    pvp = enter({{"MapViewType", "2"}});
    ASSERT_NE(pvp, nullptr);
    ASSERT_EQ(pvp->getOtherShips().size(), 2u);
    EXPECT_TRUE(pvp->getTeamByID(700)->isDetailMode());
    // Unary plus makes a plain value of the field. EXPECT_EQ takes its arguments by reference, and
    // a 50-byte record with a 64-bit id shows that these structs are packed, so their members may
    // be unaligned.
    EXPECT_EQ(+(pvp->getTeamByID(700)->getTeamDetailData()->cargo), 30);
    ShipTeam* bare = pvp->getTeamByID(701);
    EXPECT_FALSE(bare->isDetailMode());  // the other-side overlay without He3 bar
    EXPECT_EQ(bare->getTeamColor(), ShipTeam::kOtherSide);
    // The same record is reused under the other id, so the capacity 60 read below can only have
    // reached team 701 through this answer.
    detail.fleetId = 701;
    hub->GetShipInfoCtrl()->setTeamDetailData(detail);
    hudtest::post(SSpaceportMapView::kMsgTeamInfo, hudtest::Rec(1372, 311).i64(4, 701).b);
    EXPECT_EQ(+(bare->getTeamDetailData()->cargoCapacity), 60);
    pvp->removeFromParentAndCleanup(true);
}

TEST_F(SpaceportMapViewTest, OpponentLoadsOneItemPerSchedulerStep) {
    storeOpponent(3, 2);
    SSpaceportMapView* view = enter({{"MapViewType", "2"}, {"AsynLoadData", "true"}});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isAsynLoad());
    EXPECT_TRUE(view->getBuilds().empty());
    EXPECT_TRUE(view->getOtherShips().empty());
    size_t builds = 0, fleets = 0;
    // Five items are stored, so twenty steps leave room to spare. The sizes of the previous step
    // are kept, and neither list may grow by more than one between two steps.
    for (int step = 0; step < 20; ++step) {
        engine::Stage::get().step(0.01f);
        EXPECT_LE(view->getBuilds().size(), builds + 1) << step;
        EXPECT_LE(view->getOtherShips().size(), fleets + 1) << step;
        builds = view->getBuilds().size();
        fleets = view->getOtherShips().size();
    }
    EXPECT_EQ(builds, 3u);
    EXPECT_EQ(fleets, 2u);
    // The buildings keep their stored order even though they arrive one at a time.
    EXPECT_EQ(view->getBuilds()[2]->getRecord()->x, 6);

    // A new load while a step runs starts again from the first item.
    storeOpponent(2, 1);
    // The old items go within the call itself, while the new ones wait for the scheduler; that is
    // why the list is empty here and holds two only after stepping.
    view->manualLoadData();
    EXPECT_TRUE(view->getBuilds().empty());
    for (int step = 0; step < 10; ++step) engine::Stage::get().step(0.01f);
    EXPECT_EQ(view->getBuilds().size(), 2u);
    EXPECT_EQ(view->getOtherShips().size(), 1u);
    view->removeFromParentAndCleanup(true);
}

TEST_F(SpaceportMapViewTest, ManualModeDrawsNothingUntilAsked) {
    storeOpponent(2, 1);
    SSpaceportMapView* view = enter({{"MapViewType", "2"}, {"AutoLoadData", "false"}});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isAutoLoad());
    EXPECT_TRUE(view->getBuilds().empty());
    EXPECT_TRUE(view->getOtherShips().empty());
    // Without "AsynLoadData" the whole load happens inside this call, so the counts hold with no
    // scheduler step.
    view->manualLoadData();
    EXPECT_EQ(view->getBuilds().size(), 2u);
    EXPECT_EQ(view->getOtherShips().size(), 1u);

    // Emptied first, so that the two buildings found after the switch prove a new load and are not
    // left over from the manual one.
    view->clearBuild();
    view->setManualLoadDataMode(false);  // automatic: observes and loads at once
    // The setter writes the attribute back with the opposite sense: manual mode false is stored as
    // "AutoLoadData" "true", and manual mode true as "false".
    EXPECT_EQ(view->getAttributeValue("AutoLoadData"), "true");
    EXPECT_EQ(view->getBuilds().size(), 2u);
    view->setManualLoadDataMode(true);
    EXPECT_EQ(view->getAttributeValue("AutoLoadData"), "false");
    view->removeFromParentAndCleanup(true);

    // The loading attributes mean nothing outside view type 2.
    SSpaceportMapView* list = enter({{"MapViewType", "0"}, {"AutoLoadData", "false"}, {"AsynLoadData", "true"}});
    EXPECT_TRUE(list->isAutoLoad());
    EXPECT_FALSE(list->isAsynLoad());
    list->removeFromParentAndCleanup(true);
}

TEST_F(SpaceportMapViewTest, InstancePlacesOwnFleetsAndTheHud) {
    ASSERT_NE(hudLayout(), nullptr);
    hudLayout()->setVisible(true);
    SSpaceportMapView* view = enter({{"MapViewType", "1"}, {"Grid", "false"}});
    ASSERT_NE(view, nullptr);
    // The HUD was made visible just before, so it is entering the view that hides it.
    EXPECT_FALSE(hudLayout()->isVisible());
    EXPECT_FALSE(view->getTileMap()->layerNamed("GridLayer")->isVisible());
    ASSERT_NE(view->getStarGateHolder(), nullptr);
    EXPECT_EQ(view->getStarGateHolder()->getChildrenCount(), 4u);

    // No server list is posted in this test: the two fleets, three buildings and two player places
    // all come from the data of instance 1.
    view->setViewType(0, 1);
    ASSERT_EQ(view->getOtherShips().size(), 2u);
    EXPECT_EQ(+(view->getOtherShips()[0]->getTeamData()->number), 40);
    EXPECT_EQ(+(view->getOtherShips()[0]->getTeamData()->bodyId), 1103);
    EXPECT_FALSE(view->getOtherShips()[0]->isDetailMode());
    ASSERT_EQ(view->getBuilds().size(), 3u);
    EXPECT_EQ(view->getBuilds()[1]->getRecord()->x, 12);
    EXPECT_EQ(view->getPlayerPlaces().size(), 2u);

    for (int64_t id : {21, 22, 23}) {
        MSG_RESP_GALAXYSHIP_TEMP e = fleet(id, 0, 0);
        // Owner 3 differs from the 2 expected below, which shows that the view sets the owner
        // itself instead of keeping the stored one.
        e.owner = 3;
        hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()[std::to_string(id)] = e;
    }
    // Three fleets are offered for two places, so the third gets no team. Ids are looked up in the
    // home fleets under their decimal text, which is why the loop above stores them with
    // to_string.
    view->setOwnerShip({21, 22, 23});
    ASSERT_EQ(view->getOwnerShips().size(), 2u);
    EXPECT_EQ(+(view->getOwnerShips()[1]->getTeamData()->owner), 2);
    // Fleets and places pair up by index. The records say cell (0, 0), so a position equal to the
    // place shows that the stored cell is not used.
    const engine::Vec2 place = view->getPlayerPlaces()[1];
    EXPECT_EQ(view->getOwnerShips()[1]->getPosition(), place);
    EXPECT_EQ(view->getOwnerShips()[1]->getZOrder(), static_cast<int>(10000 - place.y));
    // A new selection replaces the old teams. Fleet 23, left out before for want of a place, now
    // takes the first one.
    view->setOwnerShip({23});
    ASSERT_EQ(view->getOwnerShips().size(), 1u);
    EXPECT_EQ(view->getOwnerShips()[0]->getTeamID(), 23);

    view->setViewType(2, 1);  // activity instances draw nothing
    // Drawing nothing does not mean clearing: the two fleets of the earlier instance are still
    // there.
    EXPECT_EQ(view->getOtherShips().size(), 2u);

    // With this flag set, taking the view off the scene leaves the HUD hidden.
    view->setGotoBattleFlag(true);
    view->removeFromParentAndCleanup(true);
    EXPECT_FALSE(hudLayout()->isVisible());
}

}  // namespace
