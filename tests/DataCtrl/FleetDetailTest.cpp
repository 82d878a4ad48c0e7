// Fleet details: the stored detail record, the ship totals it sets, the
// battle view built from it, cargo loading and the views of jumping fleets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DataCtrl/FleetTestSupport.h"

using fleettest::kHome;
using hubtest::Rec;

namespace {

// Posts fleet detail, cargo and jump records to the hub as raw bytes and checks what the fleet
// controller keeps of them. A detail record ends up in three places: the stored info, the ship
// totals of the own and home fleet lists, and a battle view looked up by fleet id. The list must
// therefore be posted before the detail where a test reads totals. Designs registered with
// design() supply the storage from which the view's cargo capacity is worked out.
struct Slot {
    int64_t model;
    int count;
};

// A detail record 1372 for the fleet, its commander and slots (the rest empty).
Rec detail(int64_t fleet, int64_t commander, std::initializer_list<Slot> slots) {
    // The record is four names of 32 bytes from 32, nine slots of 16 bytes from 160 to 304, and
    // seven trailing bytes, 311 in all. A slot has its model at 0, body at 8 and ship count at 12.
    Rec r(1372, 311);
    r.i64(4, fleet).i64(12, -55).i32(20, 400).i64(24, commander);
    r.text(32, "Vanguard").text(64, "Rhea").text(96, "Owner").text(128, "Fourth");
    // A model of -1 marks an empty slot. All nine are emptied first, then the given ones are
    // written over them; more than nine would run into the trailing fields.
    for (int i = 0; i < 9; ++i) r.i64(160 + 16 * i, -1);
    int i = 0;
    for (const Slot& s : slots) {
        r.i64(160 + 16 * i, s.model).i32(168 + 16 * i, 77).i32(172 + 16 * i, s.count);
        ++i;
    }
    r.i16(304, 1234).u8(306, 1).u8(307, 2).u8(308, 3).u8(309, 4).u8(310, 1);
    return r;
}

class FleetDetail : public fleettest::FleetTest {
protected:
    // Fleets and designs are stored under the decimal text of their id, so the key must be made
    // with the same conversion.
    void design(int64_t id, int storage) {
        ShipModelInfoEx m;
        m.modelId = id;
        m.Storage = storage;
        ships->GetAllShipModelInfo()[ZurEvadi::i64toa(id)] = m;
    }
};

TEST_F(FleetDetail, DetailIsStoredSetsShipTotalsAndBuildsTheBattleView) {
    const int64_t fleet = kHome + 9;  // a 64-bit id
    hubtest::post(fleettest::fleetList(1382, 0, {{fleet, kHome}}));
    // The map gets a copy of the fleet from before the detail arrives, to show below which lists
    // the detail updates.
    ships->GetGlaxyShipInfo()[ZurEvadi::i64toa(fleet)] = ships->GetOwnerAllShipTeam().begin()->second;
    design(501, 30);
    design(502, 7);
    hubtest::post(detail(fleet, 88, {{501, 4}, {-1, 9}, {502, 3}, {502, 0}}));

    EXPECT_TRUE(engine::Log::has("-------->resp ship team info<------------, id=" + std::to_string(fleet)));
    const MSG_RESP_SHIPTEAMINFO* info = ships->GetShipTeamInfo(fleet);
    ASSERT_NE(info, nullptr);
    // The unary plus turns a packed member into a plain value; EXPECT_EQ takes references, which
    // must not be bound to a misaligned field.
    EXPECT_EQ(+(info->commanderId), 88);
    EXPECT_STREQ(info->commanderName, "Rhea");
    EXPECT_EQ(+(info->actFlag), 1);
    EXPECT_EQ(ships->GetShipTeamInfoByComId(88), info);
    EXPECT_EQ(ships->GetShipTeamInfoByComId(89), nullptr);

    // Totals: the sum of every slot count, also the empty slot's.
    const std::string k = ZurEvadi::i64toa(fleet);
    // 4 + 9 + 3 + 0 = 16. The map's copy keeps its 99, so a detail changes the totals of the own
    // and home lists alone.
    EXPECT_EQ(+(ships->GetHomeGalaxyShipInfo().at(k).shipTotal), 16);
    EXPECT_EQ(+(ships->GetOwnerAllShipTeam().at(k).shipTotal), 16);
    EXPECT_EQ(+(ships->GetGlaxyShipInfo().at(k).shipTotal), 99);

    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* view = ships->GetTeamDetailDataByID(fleet);
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->fleetName, "Vanguard");
    EXPECT_STREQ(view->commanderName, "Rhea");
    EXPECT_STREQ(view->ownerName, "Owner");
    EXPECT_STREQ(view->fourthName, "Fourth");
    EXPECT_EQ(+(view->value128), -55);
    EXPECT_EQ(+(view->fleetId), fleet);
    EXPECT_EQ(+(view->cargo), 400);
    EXPECT_EQ(+(view->cargoCapacity), 30 * 4 + 7 * 3);  // empty and zero-count slots add nothing
    EXPECT_EQ(+(view->slots[2].modelId), 502);
    EXPECT_EQ(+(view->slots[2].bodyId), 77);
    EXPECT_EQ(+(view->slots[8].modelId), -1);
    EXPECT_EQ(+(view->value440), 1234);
    EXPECT_EQ(+(view->extra444[0]), 1);
    EXPECT_EQ(+(view->extra444[3]), 4);
    // Four bytes of 1 make 0x01010101. The record carries none of these values, so the view has to
    // be filled with this pattern when it is built.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(+(view->fightValues[i]), 0x01010101) << i;
        EXPECT_EQ(+(view->fightValues2[i]), 0x01010101) << i;
        EXPECT_EQ(+(view->shields[i]), 0x01010101) << i;
        EXPECT_EQ(+(view->structures[i]), 0x01010101) << i;
    }
}

TEST_F(FleetDetail, EmptyFleetAndUnknownDesignsGiveZeroTotalAndCapacity) {
    hubtest::post(fleettest::fleetList(1382, 0, {{3, kHome}}));
    // The fleet's nine slots are all empty, so total and capacity both come to 0 without any
    // design being known.
    hubtest::post(detail(3, 1, {}));
    EXPECT_EQ(+(ships->GetOwnerAllShipTeam().at("3").shipTotal), 0);
    EXPECT_EQ(+(ships->GetTeamDetailDataByID(3)->cargoCapacity), 0);
    // A design no store holds is built from the (empty) ship model table.
    hubtest::post(detail(3, 1, {{909, 5}}));
    // Without a known storage the five ships add 0 to the capacity but still count in the total.
    EXPECT_EQ(+(ships->GetTeamDetailDataByID(3)->cargoCapacity), 0);
    EXPECT_EQ(+(ships->GetOwnerAllShipTeam().at("3").shipTotal), 5);
}

TEST_F(FleetDetail, LaterDetailReplacesTheViewAndFightValuesAreOverwritten) {
    hubtest::post(detail(4, 1, {{1, 1}}));
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* view = ships->GetTeamDetailDataByID(4);
    ASSERT_NE(view, nullptr);
    // Changes made to the view by other code do not outlive the next detail, which sets these
    // values back to the pattern.
    view->shields[0] = 5;
    view->structures[8] = 6;
    Rec again = detail(4, 1, {{1, 2}});
    // text() writes the six letters without a NUL, so the last two of "Vanguard" stay behind and
    // the name becomes "Secondrd".
    again.text(32, "Second");
    hubtest::post(again);
    view = ships->GetTeamDetailDataByID(4);
    EXPECT_EQ(+(view->shields[0]), 0x01010101);
    EXPECT_EQ(+(view->structures[8]), 0x01010101);
    EXPECT_STREQ(view->fleetName, "Secondrd");
    EXPECT_EQ(+(view->slots[0].shipCount), 2);

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP other;
    other.fleetId = 70;
    // The return value tells whether a view of this fleet was already there: false for the first
    // store, true for the one that replaces it.
    EXPECT_FALSE(ships->setTeamDetailData(other));
    EXPECT_TRUE(ships->setTeamDetailData(other));
}

TEST_F(FleetDetail, UnterminatedNamesAreCutToTheirFieldAndTerminated) {
    Rec r = detail(6, 1, {});
    // 32 letters leave no room for a NUL. The last one gives way to the terminator, so 31 remain
    // in the info and in the view built from it.
    const std::string full(32, 'N');
    for (size_t at : {32u, 64u, 96u, 128u}) r.text(at, full.c_str());
    hubtest::post(r);
    const MSG_RESP_SHIPTEAMINFO* info = ships->GetShipTeamInfo(6);
    ASSERT_NE(info, nullptr);
    for (const char* name : {info->fleetName, info->commanderName, info->ownerName, info->fourthName})
        EXPECT_EQ(std::string(name), std::string(31, 'N'));
    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* view = ships->GetTeamDetailDataByID(6);
    EXPECT_EQ(std::string(view->fourthName), std::string(31, 'N'));
    EXPECT_EQ(+(view->fleetId), 6);  // the neighbouring field is intact
}

TEST_F(FleetDetail, ShortOrLongDetailsCopyWhatFitsAndTooShortOnesAreIgnored) {
    // Through the slots: stored, the trailing fields zeroed.
    Rec shortRec = detail(7, 1, {{1, 2}});
    // The slots end at 304, the smallest length accepted here. The head is set to match, 304 being
    // 0x30 and 0x01.
    shortRec.cut(304);
    shortRec.b[0] = static_cast<uint8_t>(304 & 0xFF);
    shortRec.b[1] = static_cast<uint8_t>(304 >> 8);
    hubtest::post(shortRec);
    const MSG_RESP_SHIPTEAMINFO* info = ships->GetShipTeamInfo(7);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(+(info->slots[0].shipCount), 2);
    EXPECT_EQ(+(info->value304), 0);
    EXPECT_EQ(+(info->actFlag), 0);

    // Cut inside the slots: logged and ignored.
    Rec cutRec = detail(8, 1, {{1, 2}});
    // 250 falls inside the sixth slot, bytes 240 to 255. The head still states 311, so the length
    // checked and logged is what arrived.
    cutRec.cut(250);
    hubtest::post(cutRec);
    EXPECT_EQ(ships->GetShipTeamInfo(8), nullptr);
    EXPECT_EQ(ships->GetTeamDetailDataByID(8), nullptr);
    EXPECT_TRUE(engine::Log::contains("ShipInfoCtrl::do_MSG_RESP_SHIPTEAMINFO() short record, length 250"));

    // Longer than the record: only the 311 bytes are kept.
    Rec longRec(1372, 400);
    // Copies bytes 4 to 310 and leaves the longer record's own head in place. The 0xEE lies
    // directly behind actFlag at 310, where a wrong offset would pick it up.
    std::memcpy(longRec.b.data() + 4, detail(9, 1, {}).b.data() + 4, 307);
    longRec.u8(311, 0xEE);
    hubtest::post(longRec);
    ASSERT_NE(ships->GetShipTeamInfo(9), nullptr);
    EXPECT_EQ(+(ships->GetShipTeamInfo(9)->actFlag), 1);
}

TEST_F(FleetDetail, LoadingChangesViewAndInfoUnloadingOnlyTheInfoOfAHomeFleet) {
    auto cargo = [](int id, int64_t fleet, int amount) {
        Rec r(id, 24);
        r.i64(12, fleet).i32(20, amount);
        return r;
    };
    hubtest::post(fleettest::fleetList(1382, 0, {{11, kHome}, {12, fleettest::kAway}}));
    hubtest::post(detail(11, 1, {}));
    hubtest::post(detail(12, 2, {}));
    // Loading adds to both copies: 400 + 50 = 450.
    hubtest::post(cargo(1329, 11, 50));
    EXPECT_EQ(+(ships->GetShipTeamInfo(11)->cargo), 450);
    EXPECT_EQ(+(ships->GetTeamDetailDataByID(11)->cargo), 450);
    // Unloading lowers the info to 450 - 120 = 330, and the battle view keeps 450 until a new
    // detail rebuilds it.
    hubtest::post(cargo(1333, 11, 120));
    EXPECT_EQ(+(ships->GetShipTeamInfo(11)->cargo), 330);
    EXPECT_EQ(+(ships->GetTeamDetailDataByID(11)->cargo), 450);

    engine::Log::clear();
    // Fleet 12 has stored details but is missing from the home list, which is what unloading looks
    // at, so its cargo stays at 400.
    hubtest::post(cargo(1333, 12, 120));  // not at home
    EXPECT_EQ(+(ships->GetShipTeamInfo(12)->cargo), 400);
    EXPECT_TRUE(engine::Log::has("do_MSG_RESP_LOADSHIPTEAM can't find TeamInfo"));
    hubtest::post(cargo(1329, 13, 5));  // nothing stored: nothing changes
    EXPECT_EQ(ships->GetShipTeamInfo(13), nullptr);
    EXPECT_EQ(ships->GetTeamDetailDataByID(13), nullptr);
    EXPECT_TRUE(engine::Log::has("-------->resp ship team load goods<------------"));
}

TEST_F(FleetDetail, JumpViewIsKeptByTheFleetIdAt228) {
    // The slots start at byte 4 here, so the first count is at 16. The key is the fleet id at 228,
    // not the model at 4, as the lookup of 1 and the 64-bit id show.
    Rec r(1408, 255);
    r.i64(4, 61).i32(16, 8).i64(228, kHome + 1).u8(254, 9);
    hubtest::post(r);
    const MSG_RESP_VIEWJUMPSHIPTEAM* view = ships->GetJumpshipTeaminfo(kHome + 1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(+(view->slots[0].modelId), 61);
    EXPECT_EQ(+(view->slots[0].shipCount), 8);
    EXPECT_EQ(+(view->unknown236[18]), 9);
    EXPECT_EQ(ships->GetJumpshipTeaminfo(1), nullptr);

    Rec cut(1408, 255);
    // The id takes bytes 228 to 235, so 235 bytes miss its last one and nothing may be stored.
    cut.i64(228, 2).cut(235);
    hubtest::post(cut);
    EXPECT_EQ(ships->GetJumpshipTeaminfo(2), nullptr);
    EXPECT_TRUE(engine::Log::contains("ShipInfoCtrl::do_MSG_RESP_VIEWJUMPSHIPTEAM() short record"));
    EXPECT_EQ(ships->GetShipTeamSupply(kHome + 1), 0);
}

}  // namespace
