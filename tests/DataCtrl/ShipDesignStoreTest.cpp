// The ship design store: design records, lookup order and the learned lists.
#include <gtest/gtest.h>

#include <vector>

#include "DataCtrl/FleetTestSupport.h"

using hubtest::Rec;

namespace {

// A 1303/1304 record of designs (name, body, parts) with their ids.
Rec designList(int id, const std::vector<std::pair<int64_t, const char*>>& designs) {
    // The count sits at offset 4 and the designs follow from offset 6, 144 bytes each, with the id
    // in the last 8. The second design therefore starts at 150 and its id at 286.
    Rec r(id, 6 + 144 * designs.size());
    r.i16(4, static_cast<int>(designs.size()));
    for (size_t i = 0; i < designs.size(); ++i) {
        const size_t at = 6 + 144 * i;
        r.text(at, designs[i].second).u8(at + 32, 2).u8(at + 33, 2).i16(at + 34, 1101);
        r.i16(at + 36, 3001).i16(at + 38, 3002);
        r.i64(at + 136, designs[i].first);
    }
    return r;
}

class ShipDesignStore : public fleettest::FleetTest {};

TEST_F(ShipDesignStore, RecordsStoreDesignsAndLookupTakesTheLastHolder) {
    // Id 11 stands in both records under two names, so the lookup below shows which store wins.
    hubtest::post(designList(1303, {{10, "Lancer"}, {11, "Bulwark"}}));
    hubtest::post(designList(1304, {{11, "Old Bulwark"}}));
    ShipModelInfoEx* own = ships->GetShipModelInfo(10, false);
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->name, "Lancer");
    EXPECT_EQ(own->design.partCount, 2);
    EXPECT_EQ(own->design.bodyId, 1101);
    EXPECT_EQ(own->design.parts[1], 3002);
    EXPECT_EQ(own->design.pubFlag, 0);  // the received flag is not taken
    EXPECT_EQ(own->design.parts[2], -1);
    // Deleted over own.
    EXPECT_STREQ(ships->GetShipModelInfo(11, false)->name, "Old Bulwark");

    // Here the id comes before the design, at offset 8, and the 136 design bytes start at 16.
    Rec trade(1916, 16 + 136);
    trade.i64(8, 10).text(16, "Traded");
    hubtest::post(trade);
    EXPECT_STREQ(ships->GetShipModelInfo(10, false)->name, "Traded");
    EXPECT_STREQ(ships->GetAllShipModelInfo().at("10").name, "Lancer");
}

TEST_F(ShipDesignStore, UnknownIdGivesAZeroAllianceDesignAndMinusOneNone) {
    EXPECT_EQ(ships->GetShipModelInfo(-1, false), nullptr);
    ShipModelInfoEx* built = ships->GetShipModelInfo(987654, true);
    ASSERT_NE(built, nullptr);
    EXPECT_STREQ(built->name, "");
    EXPECT_EQ(built->Metal, 0);
    EXPECT_EQ(built->MinRange, 0);  // no part: 999 becomes 0
    // The first call succeeds because the lookup above stored the design it built; the second
    // finds nothing left to delete.
    EXPECT_TRUE(ships->DelCorpsShipModelInfo(987654));
    EXPECT_FALSE(ships->DelCorpsShipModelInfo(987654));
}

TEST_F(ShipDesignStore, CountsAreBoundedByTheRecord) {
    Rec r = designList(1303, {{10, "A"}});
    r.i16(4, 40);  // claims 40 entries
    hubtest::post(r);
    EXPECT_EQ(ships->GetAllShipModelInfo().size(), 1u);

    // Part ids start at offset 48, so 52 bytes hold (52 - 48) / 2 = 2 of them, whatever offset 46
    // says.
    Rec made(1301, 52);
    made.i64(4, 20).text(12, "Made").i16(44, 1101).i16(46, 0x7F).i16(48, 3001).i16(50, 3002);
    hubtest::post(made);
    ShipModelInfoEx* m = ships->GetShipModelInfo(20, false);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->design.partCount, 2);  // only the part ids the record holds
    EXPECT_EQ(m->design.parts[1], 3002);
}

TEST_F(ShipDesignStore, LearnedListsAreReplacedByTheBodyRecord) {
    // This id is not in the record below, so it must be gone afterwards.
    ships->AddShipBodyId(1);
    // Two counts come first, then 200 body slots of 2 bytes from offset 8, then the part ids from
    // 8 + 400 = 408.
    Rec r(1308, 412);
    r.i16(4, 2).i16(6, 2).i16(8, 1101).i16(10, 1203).i16(408, 3001).i16(410, 3002);
    hubtest::post(r);
    EXPECT_EQ(ships->GetBodyInfo(), (std::vector<int32_t>{1101, 1203}));
    EXPECT_EQ(ships->GetPartInfo(), (std::vector<int32_t>{3001, 3002}));
    Rec shortParts(1308, 410);
    // The 900 bodies are cut to the 200 slots, and slots not written here count too. Of 5 claimed
    // parts only (410 - 408) / 2 = 1 fits.
    shortParts.i16(4, 900).i16(6, 5).i16(8, 7);
    hubtest::post(shortParts);
    EXPECT_EQ(ships->GetBodyInfo().size(), 200u);  // at most 200 body slots
    EXPECT_EQ(ships->GetPartInfo().size(), 1u);
}

}  // namespace
