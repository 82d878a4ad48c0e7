// Fleets on the galaxy map: the login fleet list, the shown galaxy's fleets,
// single-fleet changes, removals and the PVP search fleets.
#include <cstring>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataCtrl/FleetTestSupport.h"

using fleettest::Fleet;
using fleettest::kAway;
using fleettest::kHome;
using hubtest::Rec;

namespace {

// Feeds fleet messages to the hub and checks three separate maps: the player's own fleets, those
// at home, and those on the shown galaxy. Each message type has its own rule for which maps it may
// add to, replace in or remove from, and whether it posts 2610. Where the map is being viewed
// matters too, through isVisiting and viewGalaxyId, so tests set these before posting. PVP search
// fleets and jump records are kept in lists of their own.
class FleetMap : public fleettest::FleetTest {
protected:
    // Keys are text and come in text order, so "300" stands before "9". Expected lists have to be
    // written in that order.
    std::vector<std::string> keys(const ShipInfoCtrl::FleetMap& m) const {
        std::vector<std::string> out;
        for (const auto& e : m) out.push_back(e.first);
        return out;
    }
    // A fleet record with one entry at 12 (1317, 1321).
    Rec single(int id, int64_t galaxy, const Fleet& f) {
        // One 50-byte fleet entry behind a 12-byte front makes 62 bytes. The galaxy at 4 belongs
        // to the record and can differ from the one in the entry.
        Rec r(id, 62);
        r.i64(4, galaxy);
        fleettest::putFleet(r, 12, f);
        return r;
    }
};

TEST_F(FleetMap, TwoPartListFillsOwnAndHomeFleetsAndAsksForEveryDetailInOrder) {
    ships->GetGlaxyShipInfo()["77"].fleetId = 77;  // the list leaves the map's fleets alone
    visit(kAway);
    // Part 0 empties the own and home lists before filling them, and part 1 adds to them. Fleet 9
    // is at another galaxy, so it enters the own list but not the home list.
    hubtest::post(fleettest::fleetList(1382, 0, {{10, kHome}, {9, kAway}}));
    hubtest::post(fleettest::fleetList(1382, 1, {{300, kHome}}));

    EXPECT_EQ(keys(ships->GetOwnerAllShipTeam()), (std::vector<std::string>{"10", "300", "9"}));
    EXPECT_EQ(keys(ships->GetHomeGalaxyShipInfo()), (std::vector<std::string>{"10", "300"}));
    EXPECT_TRUE(ships->IsOwnShipInHome(300));
    EXPECT_FALSE(ships->IsOwnShipInHome(9));
    // The two lookups differ for a fleet that is away: the first searches all own fleets,
    // GetOwnerTeamInfo finds just those at home.
    ASSERT_NE(ships->GetOwnerTeamInfoIncludeNoAtHome(9), nullptr);
    EXPECT_EQ(ships->GetOwnerTeamInfo(9), nullptr);
    EXPECT_EQ(+(ships->GetOwnerTeamInfo(10)->galaxyId), kHome);
    EXPECT_EQ(+(ships->getOwnerAllShipTeamNum()), 3);
    EXPECT_EQ(+(ships->getHomeGalaxyShipteamNum()), 2);
    EXPECT_EQ(ships->GetGlaxyShipInfo().size(), 1u);
    // The login list concerns the player's fleets and not the shown map, so no redraw message 2610
    // goes out.
    EXPECT_EQ(posts->count(2610), 0);

    // One detail request per fleet in record order; the away fleet asks at
    // the viewed galaxy, home fleets at home.
    const auto reqs = sent(1371);
    ASSERT_EQ(reqs.size(), 3u);
    // A detail request holds the galaxy at 4 and the fleet at 12. The order is that of the
    // records, 10, 9, 300, and not the text order of the map, so requests must be sent while
    // reading the entries.
    const std::vector<std::pair<int64_t, int64_t>> want = {{kHome, 10}, {kAway, 9}, {kHome, 300}};
    for (size_t i = 0; i < reqs.size(); ++i) {
        EXPECT_EQ(+(fleettest::i64At(reqs[i], 4)), want[i].first) << i;
        EXPECT_EQ(+(fleettest::i64At(reqs[i], 12)), want[i].second) << i;
    }

    // A new first part starts over.
    hubtest::post(fleettest::fleetList(1382, 0, {{9, kAway}}));
    EXPECT_EQ(keys(ships->GetOwnerAllShipTeam()), (std::vector<std::string>{"9"}));
    EXPECT_TRUE(ships->GetHomeGalaxyShipInfo().empty());
}

TEST_F(FleetMap, DetailRequestNamesTheViewedGalaxyOnlyForAnAwayFleetWhileTheMapIsAway) {
    // Being in the home map is what makes fleet 1 a home fleet; fleet 2 is in none of them.
    ships->GetHomeGalaxyShipInfo()["1"].fleetId = 1;
    struct Case {
        bool away;
        long long fleet;
        int64_t galaxy;
    };
    // Both conditions are needed for kAway: the map is visiting another galaxy and the fleet is
    // not in the home map. The other three combinations ask at home.
    const Case cases[] = {{false, 1, kHome}, {false, 2, kHome}, {true, 1, kHome}, {true, 2, kAway}};
    for (const Case& c : cases) {
        // Emptied for each row so that the single request found belongs to this row.
        net->clearSendPool();
        GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = c.away;
        GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId = kAway;
        ships->requestShipteamInfo(c.fleet);
        const auto reqs = sent(1371);
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(+(fleettest::i64At(reqs[0], 4)), c.galaxy) << c.away << " " << c.fleet;
    }
}

TEST_F(FleetMap, CountsLargerThanTheRecordHoldsStoreOnlyWholeEntries) {
    // 1382 claiming 5 entries with two and a half carried.
    Rec login = fleettest::fleetList(1382, 0, {{1, kHome}, {2, kHome}, {3, kHome}});
    // 135 bytes less the 10 in front leave 125, which is two whole entries of 50 and a half one.
    // The stated count of 5 is cut to 2, and no detail is asked for the fleets left out.
    login.i16(4, 5).cut(10 + 50 * 2 + 25);
    // 135 fits in the low byte, and the high byte was already 0 for the uncut 160 bytes.
    login.b[0] = static_cast<uint8_t>(login.b.size());
    hubtest::post(login);
    EXPECT_EQ(+(ships->getOwnerAllShipTeamNum()), 2);
    EXPECT_EQ(sent(1371).size(), 2u);

    // 1336 whose head says less than the message carries: the head wins.
    Rec shown = fleettest::fleetList(1336, 0, {{4, kAway}, {5, kAway}});
    shown.i16(4, 2);
    // The message has 118 bytes but its head states 68, 18 in front and one entry. Fleet 5 did
    // arrive and is still left out, because the stated size limits the reading.
    shown.b[0] = 18 + 50;
    shown.b[1] = 0;
    hubtest::post(shown);
    EXPECT_EQ(ships->GetGlaxyShipInfo().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("ShipInfoCtrl::do_MSG_RESP_GALAXYSHIP() count 2, record holds 1"));

    // A negative count reads nothing.
    Rec negative = fleettest::fleetList(1336, 0, {{6, kAway}});
    // The record is still a first part, so it empties the map even though its count of -3 adds
    // nothing.
    negative.i16(4, -3);
    hubtest::post(negative);
    EXPECT_TRUE(ships->GetGlaxyShipInfo().empty());

    // Held galaxies: a count of 1000 with two 8-byte entries.
    Rec held(1340, 24);
    // Entries are 8 bytes from 8 on, so 24 bytes hold (24 - 8) / 8 = 2 of the 1000 announced.
    held.i32(4, 1000).i64(8, 111).i64(16, 222);
    hubtest::post(held);
    ASSERT_EQ(ships->GetHoldGalxy().size(), 2u);
    EXPECT_EQ(+(ships->GetHoldGalxy()[1].data[0]), 222);
}

TEST_F(FleetMap, RecordsTooShortForTheirFieldsAreLoggedAndIgnored) {
    ships->GetOwnerAllShipTeam()["8"].fleetId = 8;
    struct Case {
        int id;
        size_t size;
        const char* method;
    };
    // Each size is one byte below the smallest the handler accepts: 9 against the 10 in front of a
    // login list, 61 against 12 + 50 for a single fleet, 27 against the 28 of a move. When a
    // handler begins to read a further field, its row must grow with it.
    const Case cases[] = {
        {1382, 9, "do_MSG_RESP_ALLGALAXYSHIP"},         {1336, 17, "do_MSG_RESP_GALAXYSHIP"},
        {1951, 17, "do_MSG_RESP_OPPONENT_GALAXYSHIP"},  {1317, 61, "do_MSG_RESP_CREATESHIPTEAM"},
        {1321, 61, "do_MSG_RESP_EDITSHIPTEAM"},         {1323, 27, "do_MSG_RESP_MOVESHIPTEAM"},
        {1339, 20, "do_MSG_RESP_DIRECTIONSHIPTEAM"},    {1347, 11, "do_MSG_RESP_FROMRESOURCESTARTOHOME"},
        {1341, 19, "do_MSG_RESP_DELSHIPTEAMBROADCAST"}, {1340, 7, "do_MSG_SHIPTEAMHOLDGALAXY"}};
    for (const Case& c : cases) {
        // Cleared for each row, otherwise the message of an earlier record could satisfy the
        // check.
        engine::Log::clear();
        Rec r(c.id, c.size);
        hubtest::post(r);
        EXPECT_TRUE(engine::Log::contains(std::string("ShipInfoCtrl::") + c.method + "() short record"))
            << c.id;
    }
    // Rejection has to come before any effect: no message posted, the seeded fleet 8 untouched, no
    // fleet on the map and no request sent.
    EXPECT_EQ(posts->count(2610), 0);
    EXPECT_EQ(+(ships->getOwnerAllShipTeamNum()), 1);
    EXPECT_TRUE(ships->GetGlaxyShipInfo().empty());
    EXPECT_EQ(+(net->getSendPoolSize()), 0u);
}

TEST_F(FleetMap, ShownGalaxyFleetsFirstPartEmptiesLaterPartsAppendEachPosts2610) {
    ships->GetGlaxyShipInfo()["1"].fleetId = 1;
    // The first part drops the seeded fleet 1 and the second adds to what the first brought, which
    // leaves two fleets.
    hubtest::post(fleettest::fleetList(1336, 0, {{kHome + 3, kAway, 2, 0, 5, 6}}));
    hubtest::post(fleettest::fleetList(1336, 1, {{4, kAway}}));
    EXPECT_EQ(ships->GetGlaxyShipInfo().size(), 2u);
    EXPECT_EQ(ships->GetGlaxyShipInfo().count("1"), 0u);
    EXPECT_TRUE(ships->IsOwnShip(kHome + 3));
    EXPECT_FALSE(ships->IsOwnShip(4));
    // One 2610 per part, so the map can draw the first fleets without waiting for the last part.
    EXPECT_EQ(posts->count(2610), 2);
    EXPECT_TRUE(engine::Log::has("-------->resp ship in galaxy<------------"));
    EXPECT_TRUE(engine::Log::has("do_MSG_RESP_GALAXYSHIP  owner[2]"));
    // The 64-bit fleet id is logged whole.
    EXPECT_TRUE(
        engine::Log::has("do_MSG_RESP_GALAXYSHIP(): teamid = " + std::to_string(kHome + 3) + ", x=5, y=6"));
    ships->ClearGalaxyShipInfo();
    EXPECT_TRUE(ships->GetGlaxyShipInfo().empty());
}

TEST_F(FleetMap, NewFleetReachesTheMapsItsOwnerAndGalaxyAllow) {
    struct Case {
        const char* name;
        bool away;
        int64_t recordGalaxy;
        int owner;
        bool onMap, own, home;
    };
    // The own list asks for owner 3, and the home list for owner 3 and the home galaxy. The map
    // takes the fleet when it is not visiting, whatever the record's galaxy, and while visiting
    // just when that galaxy is the one viewed. Hence the second row reaches the map although the
    // fleet is at kAway, and the last one reaches the own and home lists but not the map.
    const Case cases[] = {
        {"own at home", false, kHome, 3, true, true, true},
        {"own elsewhere, map at home", false, kAway, 3, true, true, false},
        {"other owner", false, kHome, 1, true, false, false},
        {"map away at the record's galaxy", true, kAway, 3, true, true, false},
        {"map away at another galaxy", true, kHome, 3, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same fleet 42 is used in every row, so all three maps start empty.
        ships->ClearGalaxyShipInfo();
        ships->GetOwnerAllShipTeam().clear();
        ships->GetHomeGalaxyShipInfo().clear();
        GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = c.away;
        GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId = kAway;
        // The count runs on over the rows, so the check is for one more than before. That holds
        // for the last row too, where the map itself does not change.
        const int before = posts->count(2610);
        hubtest::post(single(1317, c.recordGalaxy, {42, c.recordGalaxy, c.owner}));
        EXPECT_EQ(ships->GetGlaxyShipInfo().count("42"), c.onMap ? 1u : 0u);
        EXPECT_EQ(ships->GetOwnerAllShipTeam().count("42"), c.own ? 1u : 0u);
        EXPECT_EQ(ships->GetHomeGalaxyShipInfo().count("42"), c.home ? 1u : 0u);
        EXPECT_EQ(posts->count(2610), before + 1);
    }
}

TEST_F(FleetMap, EditAddsToTheMapButReplacesOwnAndHomeOnlyWherePresent) {
    // The old entry carries number 1 and the record brings 11, which tells a replaced entry from
    // one left alone.
    MSG_RESP_GALAXYSHIP_TEMP old;
    old.fleetId = 5;
    old.number = 1;
    ships->GetOwnerAllShipTeam()["5"] = old;
    // Fleet 5 is stored as own and gets replaced there; fleet 6 is not and goes to the map alone.
    // Neither enters the home list, although both name the home galaxy, because an edit does not
    // add to that list.
    hubtest::post(single(1321, 0, {5, kHome, 3, 0, 9, 9}));
    hubtest::post(single(1321, 0, {6, kHome, 3, 0, 9, 9}));
    EXPECT_EQ(ships->GetGlaxyShipInfo().size(), 2u);
    EXPECT_EQ(+(ships->GetOwnerAllShipTeam().at("5").number), 11);
    EXPECT_EQ(ships->GetOwnerAllShipTeam().count("6"), 0u);
    EXPECT_TRUE(ships->GetHomeGalaxyShipInfo().empty());
    EXPECT_EQ(posts->count(2610), 2);
}

TEST_F(FleetMap, MoveStoresLowBytesAndTurnSetsDirectionInEveryMapHoldingTheFleet) {
    hubtest::post(fleettest::fleetList(1382, 0, {{7, kHome}}));
    // The fleet is put in all three maps, since a move or turn has to change every copy of it.
    ships->GetGlaxyShipInfo()["7"] = ships->GetOwnerAllShipTeam().at("7");
    Rec move(1323, 28);
    // Positions keep their low byte: 300 becomes 300 - 256 = 44 and 258 becomes 2.
    move.i64(12, 7).i32(20, 300).i32(24, 258);
    hubtest::post(move);
    Rec turn(1339, 21);
    // A direction of 200 must come back as 200, so the byte is read as unsigned.
    turn.i64(12, 7).u8(20, 200);
    hubtest::post(turn);
    for (ShipInfoCtrl::FleetMap* m :
         {&ships->GetGlaxyShipInfo(), &ships->GetHomeGalaxyShipInfo(), &ships->GetOwnerAllShipTeam()}) {
        const MSG_RESP_GALAXYSHIP_TEMP& f = m->at("7");
        EXPECT_EQ(f.x, 44);
        EXPECT_EQ(f.y, 2);
        EXPECT_EQ(f.direction, 200);
    }
    // Unknown fleets change nothing.
    move.i64(12, 8);
    // A move for a fleet no map holds must not create an entry, which looking it up with the map's
    // [] operator would do.
    hubtest::post(move);
    EXPECT_EQ(ships->GetOwnerAllShipTeam().size(), 1u);
    EXPECT_TRUE(ships->GetGlaxyShipInfo().count("8") == 0);
    EXPECT_EQ(posts->count(2610), 0);
}

TEST_F(FleetMap, CalledHomeOnlyForAnOwnFleetWhichThenIsHomeEverywhere) {
    // The message has the fleet id and nothing else, so the fleet's other values must come from
    // the own list. For a fleet not listed there it does nothing, not even post 2610.
    Rec home(1347, 12);
    home.i64(4, 12);
    hubtest::post(home);
    EXPECT_EQ(posts->count(2610), 0);
    EXPECT_TRUE(ships->GetGlaxyShipInfo().empty());

    // The fleet starts with owner 1 at a foreign galaxy and is in the own list alone. Coming home
    // sets owner 3 and the home galaxy and writes it to all three maps, while its number 11 is
    // carried over.
    hubtest::post(fleettest::fleetList(1382, 0, {{12, kAway, 1}}));
    hubtest::post(home);
    EXPECT_EQ(posts->count(2610), 1);
    for (ShipInfoCtrl::FleetMap* m :
         {&ships->GetGlaxyShipInfo(), &ships->GetHomeGalaxyShipInfo(), &ships->GetOwnerAllShipTeam()}) {
        ASSERT_EQ(m->count("12"), 1u);
        EXPECT_EQ(+(m->at("12").owner), 3);
        EXPECT_EQ(+(m->at("12").galaxyId), kHome);
        EXPECT_EQ(+(m->at("12").number), 11);
    }
}

TEST_F(FleetMap, DissolvedFleetLeavesEveryMapAndItsDetailsButNotItsViews) {
    hubtest::post(fleettest::fleetList(1382, 0, {{20, kHome}}));
    ships->GetGlaxyShipInfo()["20"].fleetId = 20;
    ships->GetAllShipTeamInfo()["20"].fleetId = 20;
    // The battle view is stored apart from the details and stays when the fleet is dissolved, so
    // finding a view is no proof that the fleet still exists.
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP view;
    view.fleetId = 20;
    ships->setTeamDetailData(view);
    Rec gone(1341, 28);
    gone.i64(12, 20);
    hubtest::post(gone);
    EXPECT_TRUE(ships->GetOwnerAllShipTeam().empty());
    EXPECT_TRUE(ships->GetHomeGalaxyShipInfo().empty());
    EXPECT_TRUE(ships->GetGlaxyShipInfo().empty());
    EXPECT_EQ(ships->GetShipTeamInfo(20), nullptr);
    EXPECT_NE(ships->GetTeamDetailDataByID(20), nullptr);
    EXPECT_TRUE(engine::Log::has("-------->resp DELSHIPTEAMBROADCAST<------------"));
}

TEST_F(FleetMap, CommanderLossRemovesTheFirstFleetItLeadsInKeyOrder) {
    // Both fleets are led by commander 900, so the removal has to choose one.
    for (long long id : {30LL, 4LL}) {
        MSG_RESP_SHIPTEAMINFO info;
        info.fleetId = id;
        info.commanderId = 900;
        ships->GetAllShipTeamInfo()[ZurEvadi::i64toa(id)] = info;
        ships->GetOwnerAllShipTeam()[ZurEvadi::i64toa(id)].fleetId = id;
        ships->GetGlaxyShipInfo()[ZurEvadi::i64toa(id)].fleetId = id;
    }
    // A commander who leads no stored fleet changes nothing.
    ships->RemoveShipTeamInfoByCommanderID(901);
    EXPECT_EQ(ships->GetAllShipTeamInfo().size(), 2u);
    ships->RemoveShipTeamInfoByCommanderID(900);  // "30" sorts before "4"
    EXPECT_EQ(ships->GetShipTeamInfo(30), nullptr);
    EXPECT_NE(ships->GetShipTeamInfo(4), nullptr);
    EXPECT_EQ(ships->GetOwnerAllShipTeam().count("30"), 0u);
    EXPECT_EQ(ships->GetGlaxyShipInfo().count("30"), 0u);
    EXPECT_EQ(ships->GetOwnerAllShipTeam().count("4"), 1u);
    // Removing by fleet id also clears the own list, not just the stored details.
    ships->RemoveShipTeamInfo(4);
    EXPECT_TRUE(ships->GetAllShipTeamInfo().empty());
    EXPECT_TRUE(ships->GetOwnerAllShipTeam().empty());
}

TEST_F(FleetMap, PvpSearchFirstPartStartsOverAndKeepsTheGalaxyLaterPartsAppend) {
    // The search record has the galaxy at 4, the part at 12, the count at 16 and 50-byte entries
    // from 18 on.
    auto pvp = [](int part, int64_t galaxy, const std::vector<Fleet>& fleets) {
        Rec r(1951, 18 + 50 * fleets.size());
        r.i64(4, galaxy).i32(12, part).i16(16, static_cast<int>(fleets.size()));
        for (size_t i = 0; i < fleets.size(); ++i) fleettest::putFleet(r, 18 + 50 * i, fleets[i]);
        return r;
    };
    // -1 stands for no search result yet.
    EXPECT_EQ(+(ships->getPVPSerachResultGalaxyId()), -1);
    hubtest::post(pvp(0, kAway, {{1, kAway}, {2, kAway}}));
    // Part 1 names galaxy 123, which is ignored: the galaxy comes from the first part, and later
    // parts add fleets only.
    hubtest::post(pvp(1, 123, {{3, kAway}}));
    ASSERT_EQ(ships->getPVPSerachGalaxyShip().size(), 3u);
    EXPECT_EQ(+(ships->getPVPSerachGalaxyShip()[2].fleetId), 3);
    EXPECT_EQ(+(ships->getPVPSerachResultGalaxyId()), kAway);
    // A new first part replaces both the list and the galaxy, leaving one fleet out of the former
    // three.
    hubtest::post(pvp(0, kHome, {{4, kHome}}));
    ASSERT_EQ(ships->getPVPSerachGalaxyShip().size(), 1u);
    EXPECT_EQ(+(ships->getPVPSerachResultGalaxyId()), kHome);
    ships->clearPVPSerachGalaxyShip();
    EXPECT_TRUE(ships->getPVPSerachGalaxyShip().empty());
}

TEST_F(FleetMap, JumpRecordsAppendWholeAndShortOnesAreZeroFilled) {
    Rec full(1358, 1167);
    // The last byte of the record shows that it is copied to its very end.
    full.u8(1166, 0x5A);
    hubtest::post(full);
    Rec part(1358, 1167);
    // Both bytes are written before the cut to 500, so byte 100 arrives and byte 600 does not. The
    // second must read 0 and not something left in memory.
    part.u8(100, 0x33).u8(600, 0x44).cut(500);
    hubtest::post(part);
    ASSERT_EQ(ships->GetJumpGalaxy().size(), 2u);
    // Reads the stored record as bytes, which avoids its packed fields; the plus makes a failure
    // print a number and not a character.
    auto byteAt = [&](size_t record, size_t at) {
        return +reinterpret_cast<const uint8_t*>(&ships->GetJumpGalaxy()[record])[at];
    };
    EXPECT_EQ(byteAt(0, 1166), 0x5A);
    EXPECT_EQ(byteAt(1, 100), 0x33);
    EXPECT_EQ(byteAt(1, 600), 0);
    EXPECT_TRUE(engine::Log::has("-------->resp ship  jump  galaxy<------------"));
}

TEST_F(FleetMap, JumpRecordCountIsHeldToItsEntriesAndToWhatArrived) {
    struct Case {
        int announced;
        int length;
        int kept;
    } cases[] = {
        {3, 1167, 3},          // as announced
        {18, 1167, 18},        // the whole array
        {100, 1167, 18},       // beyond the array
        {5, 15 + 2 * 64, 2},   // beyond what arrived
        {-4, 1167, 0},         // negative
        {1, 15 + 63, 0},       // a partial entry is no entry
    };
    for (const Case& c : cases) {
        ships->GetJumpGalaxy().clear();
        Rec r(1358, 1167);
        // The count is a signed byte at 12, so -4 is written as 0xFC and must not be taken for
        // 252. The fleet id of the first entry is at its byte 32.
        r.u8(12, static_cast<uint8_t>(static_cast<int8_t>(c.announced))).i64(15 + 32, 77).cut(c.length);
        hubtest::post(r);
        // The record itself is stored even when no entry is kept; readers must go by its count,
        // which has been corrected to what it really holds.
        ASSERT_EQ(ships->GetJumpGalaxy().size(), 1u) << c.announced << "/" << c.length;
        const MSG_RESP_JUMPGALAXYSHIP& kept = ships->GetJumpGalaxy()[0];
        EXPECT_EQ(+kept.count, c.kept) << c.announced << "/" << c.length;
        int64_t firstFleet = 0;  // the record is packed: copied, not bound
        std::memcpy(&firstFleet, &kept.fleets[0].fleetId, sizeof(firstFleet));
        // With 78 bytes the first entry is incomplete and the count is 0, so its fleet id is not
        // checked.
        if (c.length >= 15 + 64) {
            EXPECT_EQ(firstFleet, 77);
        }
    }
}

}  // namespace
