// Ship blueprints over tests/fixtures/designs: the lists by research-building
// level, the active blueprints, research and its item needs, the chain ends
// and the new-blueprint flag.
#include <gtest/gtest.h>

#include <vector>

#include "DataCtrl/DesignTestSupport.h"

namespace {

using designtest::Rec;

class Blueprint : public designtest::DesignTest {
protected:
    // The research building (type 10) at a level; a shipyard beside it.
    void researchBuildingAt(int level) { buildings({{5, 10, level}, {6, 7, 1}}); }
    static void activeList(int partIndex, const std::vector<int>& ids) {
        Rec r(3052, 8 + 2 * ids.size());
        r.i16(4, static_cast<int>(ids.size())).i16(6, partIndex);
        for (size_t i = 0; i < ids.size(); ++i) r.i16(8 + 2 * i, ids[i]);
        designtest::post(r);
    }
    static void researched(int id, int result) { designtest::post(Rec(3051, 18).i32(4, id).i16(16, result)); }
    std::vector<int32_t> ready() const { return ships->getReadyBlueprintIDVect(); }
    std::vector<int32_t> locked() const { return ships->getLockedBlueprintIDVect(); }
    std::vector<int32_t> active() const { return ships->getActiveBlueprintIDVect(); }
};

TEST_F(Blueprint, LevelsOpenTheBlueprintsTheTableNames) {
    auto ids = [this](int level) {
        std::vector<int> out;
        for (const auto& m : ships->getBuildingLvOpendBlueprint(level)) out.push_back(m.blueprintId);
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{100}));
    EXPECT_EQ(ids(2), (std::vector<int>{600, 603}));
    EXPECT_EQ(ids(5), (std::vector<int>{200}));
    EXPECT_TRUE(ids(4).empty());
    const std::vector<ShipInfoCtrl::SShipBlueprintLvMeta> three = ships->getBuildingLvOpendBlueprint(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].blueprintId, 101);
    EXPECT_EQ(three[0].groupId, 1);
    EXPECT_EQ(three[0].groupLevel, 1);
    EXPECT_EQ(three[0].buildingLevel, 3);
    EXPECT_TRUE(three[0].superseded);  // 102 is a higher level of group 1 at the same level
    EXPECT_FALSE(three[1].superseded);
    EXPECT_FALSE(three[2].superseded);  // 500, group 3
    // No "Dependbuilding", or one without ":": in no list.
    for (int level = -1; level <= 12; ++level)
        for (int id : ids(level)) EXPECT_TRUE(id != 601 && id != 602) << id << " at " << level;
}

TEST_F(Blueprint, ReadyAndLockedListsFollowTheResearchBuildingLevel) {
    struct Case {
        int level;  // -1: no research building
        std::vector<int32_t> ready;
        std::vector<int32_t> locked;
    };
    const Case cases[] = {
        {-1, {}, {100, 600, 603, 500, 200}}, {0, {}, {100, 600, 603, 500, 200}},
        {1, {100}, {600, 603, 500, 200}},    {4, {100, 600, 603, 500}, {200}},  // 200 needs level 5
        {5, {100, 600, 603, 500, 200}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.level < 0)
            buildings({{6, 7, 1}});
        else
            researchBuildingAt(c.level);  // the building list reloads the lists
        EXPECT_EQ(ready(), c.ready);
        EXPECT_EQ(locked(), c.locked);
    }
}

TEST_F(Blueprint, ActiveBlueprintsOfferTheNextOfTheirGroup) {
    researchBuildingAt(5);
    activeList(0, {101});
    EXPECT_EQ(ready(), (std::vector<int32_t>{102, 600, 603, 500, 200}));
    // A later part appends.
    activeList(1, {502});
    EXPECT_EQ(active(), (std::vector<int32_t>{101, 502}));
    EXPECT_EQ(ready(), (std::vector<int32_t>{102, 600, 603, 500, 200}));  // "Next" of 502 is 500
    // The same group replaces in place; the last of a chain offers nothing.
    ships->pushActiveBlueprint(102);
    EXPECT_EQ(active(), (std::vector<int32_t>{102, 502}));
    ships->pushActiveBlueprint(200);
    EXPECT_EQ(active(), (std::vector<int32_t>{102, 502, 200}));
    ships->loadBlueprintList();
    EXPECT_EQ(ready(), (std::vector<int32_t>{600, 603, 500}));
    EXPECT_TRUE(ships->isActiveBlueprint(102));
    EXPECT_FALSE(ships->isActiveBlueprint(101));
    EXPECT_EQ(ships->getSameGroupActiveBlueprint("3"), 502);
    EXPECT_EQ(ships->getSameGroupActiveBlueprint("9"), -1);
    // A first part starts the list again.
    activeList(0, {100});
    EXPECT_EQ(active(), (std::vector<int32_t>{100}));
    // clear() empties the active list and keeps the others.
    ships->clear();
    EXPECT_TRUE(active().empty());
    EXPECT_EQ(ready(), (std::vector<int32_t>{101, 600, 603, 500, 200}));
    EXPECT_EQ(ships->getBuildingLvOpendBlueprint(1).size(), 1u);
}

TEST_F(Blueprint, ActiveListIsBoundedByTheRecord) {
    Rec r(3052, 12);
    r.i16(4, 300).i16(6, 0).i16(8, 100).i16(10, 500);
    designtest::post(r);
    EXPECT_EQ(active(), (std::vector<int32_t>{100, 500}));
    designtest::post(Rec(3052, 6));
    EXPECT_EQ(active(), (std::vector<int32_t>{100, 500}));
    EXPECT_TRUE(engine::Log::contains("ShipInfoCtrl::do_MSG_RESP_SHIPMODELS() short record"));
}

TEST_F(Blueprint, ItemNeeds) {
    // Design 101: parts 3002, 3001, 3002, 3002; body 1102.
    const std::vector<SShipBlueprintPartMeta> needs = ships->getShipBlueprintPartVector(101);
    ASSERT_EQ(needs.size(), 2u);
    EXPECT_EQ(needs[0].partId, 3001);
    EXPECT_EQ(needs[0].propsId, 911);
    EXPECT_EQ(needs[0].count, 1);
    EXPECT_EQ(needs[1].partId, 3002);
    EXPECT_EQ(needs[1].propsId, 912);
    EXPECT_EQ(needs[1].count, 3);
    EXPECT_TRUE(ships->getShipBlueprintPartVector(999).empty());  // no design row
    EXPECT_TRUE(ships->getShipBlueprintPartVector(202).empty());  // a design without parts
    EXPECT_EQ(ships->getShipBlueprintPropsId(101), 902);
    EXPECT_EQ(ships->getShipBlueprintPropsId(999), 0);
    EXPECT_EQ(ships->getShipPartPropsId(3002), 912);
    const SShipBlueprintPartMeta fresh;
    EXPECT_EQ(fresh.partId, -1);
    EXPECT_EQ(fresh.propsId, -1);
    EXPECT_EQ(fresh.count, 0);
}

TEST_F(Blueprint, ResearchTakesTheItemOrItsFragmentsAndThePartItems) {
    researchBuildingAt(5);
    props->AddPropsCount(922, 10, 0);  // fragments of 902, 4 make one
    props->AddPropsCount(911, 5, 0);
    props->AddPropsCount(912, 3, 0);
    researched(101, 1);  // refused: nothing changes
    EXPECT_TRUE(active().empty());
    EXPECT_EQ(props->getPropsCount(922), 10);

    researched(101, 0);
    EXPECT_EQ(active(), (std::vector<int32_t>{101}));
    EXPECT_EQ(props->getPropsCount(922), 6);  // no 902 in the bag: 4 fragments instead
    EXPECT_EQ(props->getPropsCount(911), 4);
    EXPECT_EQ(props->GetBagPropsById(912), nullptr);
    EXPECT_EQ(ready().front(), 102);  // the lists follow

    // The item itself when the bag holds it; its fragments stay.
    props->AddPropsCount(901, 1, 0);
    props->AddPropsCount(921, 12, 0);
    props->AddPropsCount(911, 2, 0);
    researched(100, 0);
    EXPECT_EQ(props->GetBagPropsById(901), nullptr);
    EXPECT_EQ(props->getPropsCount(921), 12);
    // Without it: ten fragments.
    researched(100, 0);
    EXPECT_EQ(props->getPropsCount(921), 2);
    EXPECT_EQ(active(), (std::vector<int32_t>{100}));  // the same group, replaced

    designtest::post(Rec(3051, 17).i32(4, 500));  // too short to hold the result
    EXPECT_EQ(active(), (std::vector<int32_t>{100}));
}

TEST_F(Blueprint, ComparisonValuesAgainstTheEndsOfTheChain) {
    ShipInfoCtrl::SShipBlueprintBasicAttrib a;
    EXPECT_FALSE(ships->getShipBlueprintBasicAttrib(101, a));
    // Own: design 101; first: 100 (minimum attack and range); last: 102.
    EXPECT_EQ(a.attack.value, 130);
    EXPECT_EQ(a.attack.first, 210);
    EXPECT_EQ(a.attack.last, 10);
    EXPECT_EQ(a.endure.value, 400);
    EXPECT_EQ(a.endure.first, 280);
    EXPECT_EQ(a.endure.last, 360);
    EXPECT_EQ(a.shield.value, 70);
    EXPECT_EQ(a.shield.first, 70);
    EXPECT_EQ(a.shield.last, 80);
    EXPECT_EQ(a.range.value, 9);
    EXPECT_EQ(a.range.first, 3);
    EXPECT_EQ(a.range.last, 9);
    EXPECT_EQ(a.speed.value, 8);
    EXPECT_EQ(a.speed.first, 6);
    EXPECT_EQ(a.speed.last, 10);
}

TEST_F(Blueprint, ChainWalksAlwaysEnd) {
    struct Case {
        int id;
        int first;  // id whose design fills the first values
        int last;
    };
    const Case cases[] = {
        {100, 100, 102}, {102, 100, 102},
        {500, 501, 502},  // "Previous" 502 -> 501 -> 500 again; "Next" 501 -> 502 -> 500 again
        {501, 502, 500}, {600, 600, 600},  // "Next" 777 has no row
        {603, 603, 603},                   // no "Previous" or "Next": 0, which has no row
        {300, 300, 300},                   // no blueprint row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ShipInfoCtrl::SShipBlueprintBasicAttrib a;
        ships->getShipBlueprintBasicAttrib(c.id, a);
        ShipModelInfoEx first, last;
        ships->CalcShipModelValue(c.first, first, false);
        ships->CalcShipModelValue(c.last, last, false);
        EXPECT_EQ(a.attack.first, first.MinAssault);
        EXPECT_EQ(a.endure.first, first.Endure);
        EXPECT_EQ(a.shield.first, first.Shield);
        EXPECT_EQ(a.endure.last, last.Endure);
        EXPECT_EQ(a.speed.last, last.Locomotivity);
        EXPECT_EQ(a.range.last, last.MaxRange);
    }
    EXPECT_TRUE(engine::Log::contains(
        "ShipInfoCtrl::getShipBlueprintBasicAttrib() \"Next\" of 502 loops back to 500"));
    EXPECT_TRUE(engine::Log::contains(
        "ShipInfoCtrl::getShipBlueprintBasicAttrib() \"Next\" of 600 names 777, no such row"));
}

TEST_F(Blueprint, NewBlueprintFlag) {
    researchBuildingAt(4);
    EXPECT_FALSE(ships->hasNewUnloadShipBlueprint());
    designtest::post(Rec(3053, 4));
    EXPECT_TRUE(ships->hasNewUnloadShipBlueprint());
    ships->resetNewUnloadShipBlueprintStatus();
    EXPECT_FALSE(ships->hasNewUnloadShipBlueprint());

    struct Case {
        int id;
        int64_t owner;
        int index;
        bool raised;
    };
    const Case cases[] = {
        {1238, 0, 5, true},                         // the research building
        {1238, 0, 6, false},                        // the shipyard
        {1238, 0, 77, false},                       // no such building
        {1204, designtest::kHomeId, 5, true},       // the player's own
        {1204, designtest::kHomeId + 1, 5, false},  // someone else's
        {1204, designtest::kHomeId, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " index " << c.index);
        researchBuildingAt(4);
        ships->resetNewUnloadShipBlueprintStatus();
        designtest::post(Rec(c.id, 16).i64(4, c.owner).i32(12, c.index));
        EXPECT_EQ(ships->hasNewUnloadShipBlueprint(), c.raised);
    }
    designtest::post(Rec(1238, 12).i32(8, 5));  // too short for the index
    EXPECT_FALSE(ships->hasNewUnloadShipBlueprint());
    designtest::post(Rec(3053, 4));
    ships->clear();
    EXPECT_FALSE(ships->hasNewUnloadShipBlueprint());
}

}  // namespace
