// The instance map view: the instance file and the static tables into NPC
// fleets, buildings and player places, the combat value, the player's
// fleets on the places, the tap that opens fleet edit, and the HUD while
// the view is up.
#include <cstring>
#include <string>

#include "Dialog/MapViewTestSupport.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"

using namespace mapviewtest;

namespace {

// Fixture shared by the tests below. Most tests take the view from the loaded layout through
// ectype, while the ones about entering and leaving a scene build their own with makeEctype, so
// they control when it gets a parent.
class EctypeMapViewTest : public MapViewTest {
protected:
    // Returns null when no factory is registered under that name or when the created control is of
    // another type. The new view has no parent; it enters the scene only when the test adds it.
    SEctypeMapView* makeEctype(AttributeMap attributes = {}) {
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SEctypeMapView");
        return f ? dynamic_cast<SEctypeMapView*>(f->createControl(-75, attributes)) : nullptr;
    }
    // The record is stored under the decimal text of the id. Owner is 3 on purpose: a placed fleet
    // is later expected to report 2, so that check cannot pass on a value merely carried over from
    // here.
    void addHomeFleet(int64_t id) {
        MSG_RESP_GALAXYSHIP_TEMP e;
        e.fleetId = id;
        e.number = 5;
        e.owner = 3;
        hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()[std::to_string(id)] = e;
    }
    // Each pair is a model id and a ship count; a pair adds (defence + attack) * count, summed in
    // 64 bits and narrowed at the end. A model that is not found adds nothing, so a result of 0
    // can mean that no model data was loaded.
    int combatOf(std::initializer_list<std::pair<int, int>> entries) {
        long long sum = 0;
        for (const auto& e : entries) {
            ShipModelInfoEx* m = hub->GetShipInfoCtrl()->GetShipModelInfo(e.first, true);
            if (m) sum += (static_cast<long long>(m->defenceAssessment) + m->attackAssessment) * e.second;
        }
        return static_cast<int>(sum);
    }
    static int countBackgrounds(engine::Node* map) {
        int n = 0;
        for (engine::Node* c : map->getChildren())
            if (dynamic_cast<SpaceDynamicBg*>(c)) ++n;
        return n;
    }
};

TEST_F(EctypeMapViewTest, InstanceFleetsBuildingsPlacesAndCombatValue) {
    loadLayout();
    ectype->setViewType(0, 1);
    // The sizes are asserted, not just expected, because the checks below index into both lists.
    ASSERT_EQ(ectype->getNpcShips().size(), 2u);
    ASSERT_EQ(ectype->getBuilds().size(), 3u);
    EXPECT_EQ(ectype->getPlayerPlaces().size(), 2u);
    EXPECT_EQ(ectype->getPlayerPlaces()[0], SEctypeMapView::cellPoint(5, 8));

    // The first three pairs are the first fleet (20 + 15 + 5 = 40 ships), the last two the second
    // (10 + 10 = 20). The positive check comes first, since without model data both sides could be
    // 0 and still match.
    const int expected = combatOf({{1001, 20}, {1002, 15}, {1003, 5}, {1002, 10}, {1001, 10}});
    EXPECT_GT(expected, 0);
    EXPECT_EQ(ectype->getNPCCombatValue(), expected);

    ShipTeam* first = ectype->getNpcShips()[0];
    const MSG_RESP_GALAXYSHIP_TEMP& f = *first->getTeamData();
    EXPECT_EQ(+(f.fleetId), 1);
    EXPECT_EQ(+(f.number), 40);
    EXPECT_EQ(+(f.bodyId), 1103);  // the highest show level
    // Only slots 0, 4 and 8 hold ships; -1 marks an empty slot.
    const int16_t bodies[9] = {1101, -1, -1, -1, 1102, -1, -1, -1, 1103};
    for (int s = 0; s < 9; ++s) EXPECT_EQ(+(f.bodyIds[s]), bodies[s]) << s;
    EXPECT_EQ(+(f.cardId), 36);
    EXPECT_EQ(+(f.direction), 2);
    EXPECT_EQ(+(f.owner), 0);
    EXPECT_EQ(first->getPosition(), SEctypeMapView::cellPoint(14, 10));
    EXPECT_EQ(first->getParent(), ectype->getMap());
    EXPECT_EQ(first->getZOrder(), 0);

    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& d = *first->getTeamDetailData();
    EXPECT_STREQ(d.fleetName, "Vanguard");
    EXPECT_STREQ(d.commanderName, "Captain Vex");
    EXPECT_STREQ(d.ownerName, "Raider Clan");
    EXPECT_EQ(+(d.fleetId), 1);
    // 2000 + 1800 + 750 = 4550, ship count times the cargo of each model. The capacity is expected
    // to equal it, so an NPC fleet shows a full hold.
    EXPECT_EQ(+(d.cargo), 20 * 100 + 15 * 120 + 5 * 150);
    EXPECT_EQ(+(d.cargoCapacity), +(d.cargo));
    EXPECT_EQ(+(d.shields[4]), 100);
    EXPECT_EQ(+(d.shields[1]), 0);
    EXPECT_EQ(+(d.slots[4].modelId), 1002);
    EXPECT_EQ(+(d.slots[4].bodyId), 1102);
    EXPECT_EQ(+(d.slots[4].shipCount), 15);
    EXPECT_EQ(+(d.slots[1].modelId), -1);
    EXPECT_EQ(+(d.value440), 36);
    const uint8_t tail[4] = {2, 1, 12, 2};  // interval, target, level, card level
    // Comparing raw bytes checks the order of the four values as well as the values themselves.
    EXPECT_EQ(std::memcmp(d.extra444, tail, 4), 0);
    EXPECT_EQ(first->getTeamColor(), ShipTeam::kOtherSide);
    EXPECT_TRUE(first->isDetailMode());

    // The second fleet: entries without a slot 0..8 or a count do not count;
    // its long name is cut to the field, terminated.
    ShipTeam* second = ectype->getNpcShips()[1];
    EXPECT_EQ(+(second->getTeamData()->number), 20);
    EXPECT_EQ(+(second->getTeamData()->bodyId), 1102);
    // 1200 + 1000 = 2200: only the two counted entries add cargo, the same ones that make up the
    // 20 ships above.
    EXPECT_EQ(+(second->getTeamDetailData()->cargo), 10 * 120 + 10 * 100);
    // 31 characters are kept, giving "The Exceedingly Long Named Rear", and the terminator
    // follows. Building a std::string from the field stops at that terminator, so a missing one
    // would show up as a longer text.
    EXPECT_EQ(std::string(second->getTeamDetailData()->fleetName),
              std::string("The Exceedingly Long Named Rear Guard Fleet").substr(0, 31));

    // Buildings: half transparent, z 10000 - y; column 30 counts as 12; the
    // station (type 13) half a tile up, keeping the z of its cell.
    struct Case {
        int index, type, x, y;
        float up;
    } cases[] = {{0, 13, 20, 12, 50.f}, {1, 1, 12, 18, 0.f}, {2, 2, 22, 6, 0.f}};
    for (const Case& c : cases) {
        Kv2Build* b = ectype->getBuilds()[c.index];
        const engine::Vec2 cell = SEctypeMapView::cellPoint(c.x, c.y);
        EXPECT_EQ(b->getBuildType(), c.type) << c.index;
        EXPECT_EQ(+(b->getRecord()->index), c.index);
        EXPECT_EQ(+(b->getRecord()->x), c.x) << c.index;
        EXPECT_EQ(b->getPosition(), cell + engine::Vec2(0, c.up)) << c.index;
        // The z order comes from the cell and not from the drawn position, so the station's lift
        // of 50 leaves it alone. A smaller y gives a larger z, which draws lower buildings in
        // front.
        EXPECT_EQ(b->getZOrder(), static_cast<int>(10000 - cell.y)) << c.index;
        ASSERT_NE(b->getBuildingSprite(), nullptr);
        EXPECT_EQ(b->getBuildingSprite()->getOpacity(), 128) << c.index;
    }

    // The combat value must fall back to 0 together with the fleets it was summed from.
    ectype->clearNpcShip();
    EXPECT_EQ(ectype->getNPCCombatValue(), 0);
    EXPECT_TRUE(ectype->getNpcShips().empty());
    ectype->clearBuild();
    EXPECT_TRUE(ectype->getBuilds().empty());
}

TEST_F(EctypeMapViewTest, UnreadableOrMissingInstanceLoadsNothing) {
    loadLayout();
    // Instance 99 does not exist. The assert is only recorded in the log, so the test runs on and
    // can check that no fleets were made.
    ectype->setViewType(0, 99);
    EXPECT_EQ(engine::Log::count("Assert failed: Ectype not find"), 1u);
    EXPECT_GE(engine::Log::assertCount(), 1);
    EXPECT_NE(engine::Log::lastAssert().find("setViewType"), std::string::npos);
    EXPECT_TRUE(ectype->getNpcShips().empty());

    layout->removeFromParentAndCleanup(true);
    layout = nullptr;
    // Both tags are left open, so the text is not well-formed XML and parsing has to fail.
    installEctype({{"xml/base/Ectype.xml", "<Ectype><Ectype1>"}});
    loadLayout();
    // Drops what the first half and the reload logged, so the count below belongs to this
    // setViewType call alone.
    engine::Log::clear();
    ectype->setViewType(0, 1);
    EXPECT_EQ(engine::Log::count("LoadXml Failure xml/base/Ectype.xml"), 1u);
    EXPECT_TRUE(ectype->getNpcShips().empty());
    EXPECT_TRUE(ectype->getBuilds().empty());
}

TEST_F(EctypeMapViewTest, DragOpensNothingTapOpensFleetEdit) {
    loadLayout();
    spaceport->removeFromParentAndCleanup(true);  // one full-screen view at a time
    ectype->setViewType(0, 1);
    ShipTeam* fleet = ectype->getNpcShips()[1];
    centreOn(ectype, fleet);
    const engine::Vec2 at = fleet->convertToWorldSpace(engine::Vec2(0, 0));
    // A point outside the window could miss the fleet, and the drag check would then pass without
    // testing anything.
    ASSERT_TRUE(layouttouch::inWindow(at));

    engine::TouchInjector& touch = engine::TouchInjector::get();
    // The finger starts 80 left of the fleet, passes right over it and lifts 80 to the right, so
    // the touch crosses the fleet but travels 160 in all and must not count as a tap.
    touch.began(1, at - engine::Vec2(80, 0));
    touch.moved(1, at);
    touch.moved(1, at + engine::Vec2(80, 0));
    touch.ended(1, at + engine::Vec2(80, 0));
    EXPECT_EQ(ForceUI_GetLastRequest().calls, 0);

    // The drag may have scrolled the map, so the fleet is centred again and its point worked out
    // anew before the tap.
    centreOn(ectype, fleet);
    const engine::Vec2 again = fleet->convertToWorldSpace(engine::Vec2(0, 0));
    layouttouch::tapAt(again, "NPC fleet 2");
    EXPECT_EQ(ForceUI_GetLastRequest().calls, 1);
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 25);
    // The fleet sits at index 1 in the list, so a value of 2 shows that the request does not carry
    // the list index.
    EXPECT_EQ(ForceUI_GetLastRequest().value, 2);

    // Beside every fleet: nothing opens.
    layouttouch::tapAt(again + engine::Vec2(0, 120), "empty space");
    // Still the one call from the tap before; the counter is not reset in between.
    EXPECT_EQ(ForceUI_GetLastRequest().calls, 1);
}

TEST_F(EctypeMapViewTest, HudHiddenWhileUpAndBackUnlessBattleTakesOver) {
    ASSERT_NE(hudLayout(), nullptr);
    hudLayout()->setVisible(true);
    // The order matters: the false pass leaves the HUD visible, so the true pass again starts from
    // a visible HUD and the hidden check means something. The other way round, the second pass
    // would start with it already hidden.
    for (bool battle : {false, true}) {
        SEctypeMapView* view = makeEctype();
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        EXPECT_FALSE(hudLayout()->isVisible());
        // Set before the removal, because leaving the scene is when the view decides whether to
        // bring the HUD back.
        view->setGotoBattleFlag(battle);
        view->removeFromParentAndCleanup(true);
        EXPECT_EQ(hudLayout()->isVisible(), !battle) << battle;
    }
}

TEST_F(EctypeMapViewTest, EnteringTwiceKeepsOneBackgroundAndOneSetOfStarGates) {
    SEctypeMapView* view = makeEctype({{"StarGate", "true"}});
    ASSERT_NE(view, nullptr);
    // The scene holds the reference that keeps the view alive. Without this extra one, the removal
    // below would free the view before it is added again.
    view->retain();
    scene->addChild(view);
    view->removeFromParentAndCleanup(false);
    EXPECT_EQ(view->getBackground(), nullptr);
    scene->addChild(view);
    ASSERT_NE(view->getStarGateHolder(), nullptr);
    // Four after two entries; gates added again on each entry would give eight.
    EXPECT_EQ(view->getStarGateHolder()->getChildrenCount(), 4u);
    EXPECT_EQ(countBackgrounds(view->getMap()), 1);
    view->removeFromParentAndCleanup(true);
    // Balances the retain above and may free the view, so it comes after the last use.
    view->release();

    // Without the attribute the layer stays hidden: no effects.
    SEctypeMapView* plain = makeEctype();
    scene->addChild(plain);
    EXPECT_EQ(plain->getStarGateHolder(), nullptr);
    plain->removeFromParentAndCleanup(true);
}

TEST_F(EctypeMapViewTest, OwnFleetsTakeThePlacesInOrder) {
    loadLayout();
    // Must come before setOwnerShip, since loading the instance supplies the two places the fleets
    // are put on.
    ectype->setViewType(0, 1);
    for (int64_t id : {11, 12, 13}) addHomeFleet(id);
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP detail;
    // Only fleet 12 gets detail data, so the detail mode checks below can tell it apart from 11.
    detail.fleetId = 12;
    hub->GetShipInfoCtrl()->setTeamDetailData(detail);

    // 99 is skipped without using up a place, so 12 lands on the second one. 13 has a home record
    // but finds both places taken.
    ectype->setOwnerShip({11, 99, 12, 13});  // 99 has no home record
    ASSERT_EQ(ectype->getOwnerShips().size(), 2u);
    EXPECT_EQ(ectype->getOwnerShips()[0]->getTeamID(), 11);
    EXPECT_EQ(ectype->getOwnerShips()[1]->getTeamID(), 12);
    EXPECT_EQ(+(ectype->getOwnerShips()[0]->getTeamData()->owner), 2);
    EXPECT_EQ(ectype->getOwnerShips()[1]->getPosition(), ectype->getPlayerPlaces()[1]);
    EXPECT_FALSE(ectype->getOwnerShips()[0]->isDetailMode());
    EXPECT_TRUE(ectype->getOwnerShips()[1]->isDetailMode());
    EXPECT_EQ(ectype->getOwnerShips()[1]->getTeamColor(), ShipTeam::kOwnSide);

    // Kept fleets first, then the new ones; 11 lost its place.
    ectype->setOwnerShip({13, 12});
    ASSERT_EQ(ectype->getOwnerShips().size(), 2u);
    EXPECT_EQ(ectype->getOwnerShips()[0]->getTeamID(), 12);
    EXPECT_EQ(ectype->getOwnerShips()[0]->getPosition(), ectype->getPlayerPlaces()[0]);
    EXPECT_EQ(ectype->getOwnerShips()[1]->getTeamID(), 13);
    EXPECT_EQ(ectype->getOwnerShips()[1]->getPosition(), ectype->getPlayerPlaces()[1]);

    const engine::Vec2 before = ectype->getMapPosition();
    // 11 was dropped by the previous call, so the jump finds no fleet and the map must stay where
    // it is.
    ectype->gotoOwnerShipTeam(11);  // not placed
    EXPECT_EQ(ectype->getMapPosition(), before);

    // An instance without player places shows no own fleet.
    ectype->clearOwnerShip();
    ectype->setViewType(0, 2);
    EXPECT_TRUE(ectype->getPlayerPlaces().empty());
    // 11 has a home record and was placed earlier, so only the lack of places can keep it out
    // here.
    ectype->setOwnerShip({11});
    EXPECT_TRUE(ectype->getOwnerShips().empty());
}

}  // namespace
