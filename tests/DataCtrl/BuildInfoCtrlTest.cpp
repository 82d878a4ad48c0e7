// The building controller against records posted as the connection posts them.
#include <gtest/gtest.h>

#include "DataCtrl/BuildTechFixture.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "engine/Clock.h"

namespace {

using buildtest::BuildTechTest;
using buildtest::kHomeId;
using buildtest::post;
using buildtest::Rec;

// Server records are built by hand, posted, and the building controller is then read back through
// its getters. A list owned by kHomeId fills three things: the entry list, the per-type tables of
// counts and levels, and the start stamps kept by building index. Later records change one or more
// of these, and the tests pin down which, since the three are not always updated together. A
// change is also announced by messages 2603 to 2605, whose counts the tests compare. Length, count
// and index limits are tried with records that lie about them.
class BuildInfoCtrlTest : public BuildTechTest {
protected:
    void SetUp() override {
        BuildTechTest::SetUp();
        // A message must be observed before the record that causes it is posted. 2603 follows a
        // whole list, 2604 a change to a building, 2605 a change in the number of buildings or the
        // end of a construction.
        for (int id : {2603, 2604, 2605}) posts->observe(id);
    }
    // An own list: index i has type i % 5 unless given.
    void ownList(const std::vector<Building>& entries) { post(buildList(kHomeId, entries)); }
    // Looks up by the building's own index, not by its place in the array. The two differ once an
    // entry has been deleted. The answer is null when the list has no such index.
    const MSG_RESP_BUILDINFO_TEMP* entry(int index) { return build->GetBulidInfoInfoByID(index); }
    // A stamp of zero seconds and zero microseconds means that no countdown runs.
    static bool stamped(const engine::Clock::TimeOfDay& t) { return t.sec != 0 || t.usec != 0; }
};

TEST_F(BuildInfoCtrlTest, OwnListFillsPerTypeTablesAndStampsRunningConstructions) {
    engine::Clock::set(1800000000, 250);
    // The values are index, type, level, seconds left, x and y. Level -1 marks a building that is
    // placed but not yet built.
    ownList({{0, 0, 3, 0, 10, 11},
             {1, 1, 2, 0, 12, 13},
             {2, 1, 4, 60, 14, 15},
             {3, 1, -1, 30, 16, 17},
             {250, 2, 0, 99, 1, 1},
             {5, 70, 9, 0, 2, 2}});
    EXPECT_EQ(posts->count(2603), 1);
    EXPECT_EQ(build->GetBuildInfo()->count, 6);
    // Indexes 1, 2 and 3 have type 1, and the placed one at level -1 counts too. The level kept
    // for a type is the highest, here 4 out of 2, 4 and -1.
    EXPECT_EQ(build->getAlreadyBuildNumberByID(1), 3);
    EXPECT_EQ(build->getBuildingLevelByID(1), 4);
    EXPECT_EQ(build->getBuildingLevelByID(0), 3);
    EXPECT_EQ(build->getCivicCenterLevel(), 3);
    EXPECT_EQ(build->getBuildingLevelByID(3), -1);
    EXPECT_EQ(build->getAlreadyBuildNumberByID(3), 0);
    EXPECT_EQ(build->getAlreadyBuildNumberByID(70), 0);  // a type beyond the tables is not counted
    // Only entries with seconds left get the current clock time, so 2 and 3 are stamped and 1 is
    // not. Index 250 has 99 seconds left but lies beyond the stamp table.
    EXPECT_EQ(build->getBuildTimeStamp(2).sec, 1800000000);
    EXPECT_EQ(build->getBuildTimeStamp(2).usec, 250);
    EXPECT_TRUE(stamped(build->getBuildTimeStamp(3)));
    EXPECT_FALSE(stamped(build->getBuildTimeStamp(1)));
    EXPECT_FALSE(stamped(build->getBuildTimeStamp(250)));
    const MSG_RESP_BUILDINFO_TEMP* b = entry(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 14);
    EXPECT_EQ(b->y, 15);
    EXPECT_EQ(b->secondsLeft, 60);
}

TEST_F(BuildInfoCtrlTest, AnotherOwnersListReplacesEntriesButKeepsThePlayersTables) {
    ownList({{0, 0, 3, 0, 0, 0}, {1, 1, 2, 0, 0, 0}, {2, 1, 1, 0, 0, 0}});
    // Owner 777 is not the player, so the list is shown but must not reach the player's tables.
    // Otherwise level 9 of type 1 would replace the player's 2.
    post(buildList(777, {{0, 1, 9, 0, 0, 0}, {1, 6, 4, 20, 0, 0}}));
    EXPECT_EQ(posts->count(2603), 2);
    EXPECT_EQ(static_cast<uint64_t>(build->GetBuildInfo()->ownerId), 777u);
    EXPECT_EQ(build->GetBuildInfo()->count, 2);
    // getAllBuildingNumberByID counts the entries of the list now held, whoever owns it.
    // getAlreadyBuildNumberByID reads the player's table, so the two disagree while another planet
    // is shown.
    EXPECT_EQ(build->getAllBuildingNumberByID(6), 1);
    EXPECT_EQ(build->getAllBuildingNumberByID(0), 0);
    // The player's own planet as it was.
    EXPECT_EQ(build->getBuildingLevelByID(0), 3);
    EXPECT_EQ(build->getBuildingLevelByID(1), 2);
    EXPECT_EQ(build->getAlreadyBuildNumberByID(1), 2);
    EXPECT_EQ(build->getBuildingLevelByID(6), -1);
    // Its constructions are still counted down.
    EXPECT_TRUE(stamped(build->getBuildTimeStamp(1)));
}

TEST_F(BuildInfoCtrlTest, ListCountIsHeldWithinTheList) {
    // The last argument overrides the count field: it claims 5000 with one entry given. The array
    // has 200 slots, so a larger count would let every later search run past its end.
    post(buildList(kHomeId, {{0, 0, 1, 0, 0, 0}}, 5000));
    EXPECT_EQ(build->GetBuildInfo()->count, 200);
    EXPECT_TRUE(engine::Log::contains("BuildInfoCtrl::SetBuildInfo() count 5000 clamped"));
    post(buildList(kHomeId, {{0, 0, 1, 0, 0, 0}}, -3));
    EXPECT_EQ(build->GetBuildInfo()->count, 0);
    // An own list rebuilds the tables from nothing, so the level 1 left by the list before is
    // gone.
    EXPECT_EQ(build->getBuildingLevelByID(0), -1);
    EXPECT_EQ(build->getAllBuildingNumberByID(0), 0);
}

TEST_F(BuildInfoCtrlTest, CreatedBuildingUpdatesAnEntryOrAppendsOne) {
    ownList({{4, 1, 0, 0, 3, 3}});
    engine::Clock::set(1800000100);
    // Index 4 is already listed, so its entry is overwritten in place: type 1 becomes 2 and level
    // 0 becomes 1, while x stays 3 from the list. The stamp is the clock at the time of this
    // record.
    post(created(4, 2, 1, 90));
    const MSG_RESP_BUILDINFO_TEMP* b = entry(4);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, 2);
    EXPECT_EQ(b->level, 1);
    EXPECT_EQ(b->secondsLeft, 90);
    EXPECT_EQ(b->x, 3);
    EXPECT_EQ(build->getBuildTimeStamp(4).sec, 1800000100);
    EXPECT_EQ(posts->count(2604), 1);
    EXPECT_EQ(posts->count(2605), 0);  // an update does not change the number of buildings

    // Index 9 is new, so it goes to the end of the list. An append posts both 2604 and 2605, an
    // update only 2604.
    post(created(9, 6, -1, 40));
    EXPECT_EQ(build->GetBuildInfo()->count, 2);
    b = entry(9);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, 6);
    EXPECT_EQ(b->level, -1);
    EXPECT_EQ(posts->count(2605), 1);
    EXPECT_EQ(posts->count(2604), 2);
    // The per-type tables wait for the construction to end.
    EXPECT_EQ(build->getAlreadyBuildNumberByID(6), 0);

    // An index beyond the stamps is kept without a stamp.
    post(created(250, 6, -1, 40));
    ASSERT_NE(entry(250), nullptr);
    EXPECT_FALSE(stamped(build->getBuildTimeStamp(250)));
}

TEST_F(BuildInfoCtrlTest, AppendStopsAt199EntriesButStillPostsTheCountMessage) {
    std::vector<Building> list;
    // With 198 entries there is room for exactly one append, into slot 198. A posted list may fill
    // all 200 slots, but appending stops one short of that.
    for (int i = 0; i < 198; ++i) list.push_back({i, 1, 0, 0, 0, 0});
    ownList(list);
    post(created(500, 2, -1, 10));
    EXPECT_EQ(build->GetBuildInfo()->count, 199);
    EXPECT_EQ(build->GetBuildInfo()->entries[198].index, 500);
    EXPECT_EQ(posts->count(2605), 1);

    // The refused building is dropped, yet both messages go out again. A listener must therefore
    // read the count from the list and not add one for each message.
    post(created(501, 2, -1, 10));
    EXPECT_EQ(build->GetBuildInfo()->count, 199);
    EXPECT_EQ(entry(501), nullptr);
    EXPECT_EQ(posts->count(2605), 2);
    EXPECT_EQ(posts->count(2604), 2);
}

TEST_F(BuildInfoCtrlTest, ConstructionEndBuildsAPlacedBuildingAndRaisesAnUpgrade) {
    ownList({{0, 6, 2, 50, 0, 0}, {1, 6, -1, 20, 0, 0}});
    // The list counts placed buildings too.
    ASSERT_EQ(build->getAlreadyBuildNumberByID(6), 2);
    ASSERT_TRUE(stamped(build->getBuildTimeStamp(1)));
    // The UI controller is shared, so particles may already be waiting. Comparing with this number
    // keeps the test independent of them.
    const int particles = MainUICtrl::shareMainUICtrl()->waitingParticles();

    // Level -1 becomes 0, and the count for type 6 goes from 2 to 3. The level kept for the type
    // stays 2, because building 0 is still higher than the new one.
    post(completed(1));
    EXPECT_EQ(entry(1)->level, 0);
    EXPECT_EQ(entry(1)->secondsLeft, 0);
    EXPECT_EQ(build->getAlreadyBuildNumberByID(6), 3);
    EXPECT_EQ(build->getBuildingLevelByID(6), 2);
    EXPECT_FALSE(stamped(build->getBuildTimeStamp(1)));
    EXPECT_EQ(posts->count(2604), 1);
    EXPECT_EQ(posts->count(2605), 1);
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), particles + 1);

    // An upgrade raises the entry from 2 to 3 and the type's level with it, but leaves the count
    // alone.
    post(completed(0));
    EXPECT_EQ(entry(0)->level, 3);
    EXPECT_EQ(build->getAlreadyBuildNumberByID(6), 3);
    EXPECT_EQ(build->getBuildingLevelByID(6), 3);
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), particles + 2);
}

TEST_F(BuildInfoCtrlTest, ConstructionEndRebuildsTheBlueprintLists) {
    // Blueprint 500 opens with the research building (type 10) at level 1.
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    ownList({{3, 10, 0, 30, 0, 0}});
    // The first lists are requested by hand. After the construction ends there is no second
    // request, so the move of 500 from locked to ready shows that the record itself caused the
    // rebuild.
    ships->requestUpdateBlueprintIDVector();
    ASSERT_EQ(ships->getLockedBlueprintIDVect(), std::vector<int32_t>{500});
    post(completed(3));
    EXPECT_EQ(ships->getReadyBlueprintIDVect(), std::vector<int32_t>{500});
    EXPECT_TRUE(ships->getLockedBlueprintIDVect().empty());
}

TEST_F(BuildInfoCtrlTest, ConstructionEndOfAnotherOwnerChangesNothingButIsAnnounced) {
    ownList({{1, 6, -1, 20, 0, 0}});
    // The second argument is the owner in the record. Building 1 exists in the player's list too,
    // so without the owner check this would finish the wrong building.
    post(completed(1, 4242));
    EXPECT_EQ(entry(1)->level, -1);
    EXPECT_EQ(entry(1)->secondsLeft, 20);
    EXPECT_TRUE(stamped(build->getBuildTimeStamp(1)));
    EXPECT_EQ(posts->count(2604), 1);
    EXPECT_EQ(posts->count(2605), 1);
}

TEST_F(BuildInfoCtrlTest, ConstructionEndOfUncountedTypesAndIndexes) {
    ownList({{250, 6, 1, 20, 0, 0}, {3, 90, -1, 20, 0, 0}});
    // Only the stamp is out of range for index 250. The entry and the table for type 6 are both
    // raised from 1 to 2.
    post(completed(250));
    EXPECT_EQ(entry(250)->level, 2);
    EXPECT_EQ(build->getBuildingLevelByID(6), 2);
    post(completed(3));
    EXPECT_EQ(entry(3)->level, 0);
    // Type 90 lies beyond the tables, so that update is logged and skipped, after or before which
    // the entry still goes from -1 to 0.
    EXPECT_TRUE(engine::Log::contains("BuildInfoCtrl::do_MSG_RESP_BUILDCOMPLETE() Error!, id=90"));
    // An index that is not in the list still ends its countdown.
    post(completed(77));
    EXPECT_EQ(posts->count(2605), 3);
}

TEST_F(BuildInfoCtrlTest, CancelEndsTheCountdownOnlyWhenTheServerCancelled) {
    ownList({{2, 6, 1, 80, 0, 0}});
    // The index is at offset 4 and the result byte at offset 20. Result 0 leaves the seconds and
    // the stamp, 1 clears both, and 2604 is posted either way.
    post(Rec(1206, 21).i32(4, 2).u8(20, 0));
    EXPECT_EQ(entry(2)->secondsLeft, 80);
    EXPECT_TRUE(stamped(build->getBuildTimeStamp(2)));
    post(Rec(1206, 21).i32(4, 2).u8(20, 1));
    EXPECT_EQ(entry(2)->secondsLeft, 0);
    EXPECT_FALSE(stamped(build->getBuildTimeStamp(2)));
    EXPECT_EQ(posts->count(2604), 2);
    EXPECT_TRUE(engine::Log::contains("-------->resp cancel build<------------"));
}

TEST_F(BuildInfoCtrlTest, DeleteMovesLaterEntriesDown) {
    ownList({{0, 1, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {2, 3, 0, 0, 0, 0}});
    // The gap is closed, so building 2 moves from slot 2 to slot 1. A pointer or slot number taken
    // before a delete may then name another building.
    post(Rec(1208, 8).i32(4, 1));
    ASSERT_EQ(build->GetBuildInfo()->count, 2);
    EXPECT_EQ(build->GetBuildInfo()->entries[0].index, 0);
    EXPECT_EQ(build->GetBuildInfo()->entries[1].index, 2);
    EXPECT_EQ(build->getAlreadyBuildNumberByID(2), 1);  // the tables stay
    post(Rec(1208, 8).i32(4, 99));
    EXPECT_EQ(build->GetBuildInfo()->count, 2);
}

TEST_F(BuildInfoCtrlTest, DeletingTheLastOfAFullListReadsNoSlotBeyondIt) {
    std::vector<Building> list;
    for (int i = 0; i < 200; ++i) list.push_back({i, 1, 0, 0, 0, 0});
    ownList(list);
    // Building 199 sits in the last slot, so nothing follows it to be moved. A move that read one
    // entry past it would leave the array.
    post(Rec(1208, 8).i32(4, 199));
    EXPECT_EQ(build->GetBuildInfo()->count, 199);
    EXPECT_EQ(entry(199), nullptr);
    // Now 199 entries remain, and all after the first move down by one: slot 0 holds index 1 and
    // slot 197 holds index 198.
    post(Rec(1208, 8).i32(4, 0));
    EXPECT_EQ(build->GetBuildInfo()->count, 198);
    EXPECT_EQ(build->GetBuildInfo()->entries[0].index, 1);
    EXPECT_EQ(build->GetBuildInfo()->entries[197].index, 198);
}

TEST_F(BuildInfoCtrlTest, SpeedUpsTakeSecondsOff) {
    ownList({{1, 6, 1, 100, 0, 0}, {2, 6, 1, 100, 0, 0}});
    // The index is at 4 and the seconds at 12: 100 - 30 leaves 70.
    post(Rec(1223, 16).i32(4, 1).i32(12, 30));
    EXPECT_EQ(entry(1)->secondsLeft, 70);
    post(Rec(1223, 16).i32(4, 1).i32(12, 0));
    EXPECT_EQ(entry(1)->secondsLeft, 70);
    // The result is not held at zero: 70 - 500 gives -430, so readers of secondsLeft must expect
    // negative values.
    post(Rec(1223, 16).i32(4, 1).i32(12, 500));
    EXPECT_EQ(entry(1)->secondsLeft, -430);
    EXPECT_TRUE(stamped(build->getBuildTimeStamp(1)));  // the own speed-up keeps the stamp
    EXPECT_TRUE(engine::Log::contains("-------->resp speed building<------------"));

    // A friend's: only a done result with the field at 12 set to 1.
    post(Rec(1231, 20).i32(4, 1).i32(8, 2).i32(12, 1).i32(16, 40));
    EXPECT_EQ(entry(2)->secondsLeft, 100);
    post(Rec(1231, 20).i32(4, 0).i32(8, 2).i32(12, 2).i32(16, 40));
    EXPECT_EQ(entry(2)->secondsLeft, 100);
    // Result 0 at offset 4 means done, the index is at 8 and the seconds at 16. 100 - 40 leaves
    // 60, and unlike the player's own speed-up this one clears the stamp.
    post(Rec(1231, 20).i32(4, 0).i32(8, 2).i32(12, 1).i32(16, 40));
    EXPECT_EQ(entry(2)->secondsLeft, 60);
    EXPECT_FALSE(stamped(build->getBuildTimeStamp(2)));
}

TEST_F(BuildInfoCtrlTest, FriendsSpeedUpOfNoSecondsFinishesTheBuilding) {
    ownList({{2, 6, 1, 100, 0, 0}});
    // Zero seconds from a friend means finished, whereas zero in the player's own record 1223
    // changes nothing.
    post(Rec(1231, 20).i32(4, 0).i32(8, 2).i32(12, 1).i32(16, 0));
    EXPECT_EQ(entry(2)->secondsLeft, 0);
    EXPECT_FALSE(stamped(build->getBuildTimeStamp(2)));
}

TEST_F(BuildInfoCtrlTest, MoveAllianceHelpAndDeathComplete) {
    ownList({{7, 6, 1, 100, 1, 2}});
    // 40000 does not fit a signed 16-bit field, where it would read as -25536, so coordinates must
    // stay unsigned.
    post(Rec(1235, 12).i32(4, 7).i16(8, 40000).i16(10, 9));
    EXPECT_EQ(entry(7)->x, 40000);
    EXPECT_EQ(entry(7)->y, 9);
    EXPECT_TRUE(engine::Log::contains("-------->resp move build<------------"));

    post(Rec(1227, 16).i32(12, 7));
    EXPECT_EQ(entry(7)->level, 2);
    EXPECT_EQ(posts->count(2604), 1);

    // This record clears the seconds but keeps the stamp, and it posts no 2604.
    post(Rec(1238, 16).i32(12, 7));
    EXPECT_EQ(entry(7)->secondsLeft, 0);
    EXPECT_TRUE(stamped(build->getBuildTimeStamp(7)));
    EXPECT_TRUE(engine::Log::contains("-------->resp death build complete<------------"));
    post(Rec(1240, 4));  // accepted, does nothing
    EXPECT_EQ(posts->count(2604), 1);
}

TEST_F(BuildInfoCtrlTest, StorageRecordIsKept) {
    const MSG_RESP_STORAGERESOURCE* s = build->getStorageResource();
    EXPECT_EQ(s->head.usSize, 32);
    EXPECT_EQ(s->head.usType, 1237);
    post(Rec(1237, 32).i32(8, 1000).i32(16, 2000).i32(24, 3000).i32(28, 4));
    EXPECT_EQ(s->helium3Cap, 1000);
    EXPECT_EQ(s->metalCap, 2000);
    EXPECT_EQ(s->fundsCap, 3000);
    EXPECT_EQ(s->creditLevel, 4);
    // The size field still says 32 but only 20 bytes arrive. The new value 5 lies within them, so
    // a partial copy would show up as a changed helium3Cap.
    post(Rec(1237, 32).i32(8, 5).cut(20));
    EXPECT_EQ(s->helium3Cap, 1000);
    EXPECT_TRUE(engine::Log::contains(
        "BuildInfoCtrl::do_MSG_RESP_STORAGERESOURCE() short record, length 20, need 32"));
}

TEST_F(BuildInfoCtrlTest, OpponentListIsNeverFilledBeyondItsRecord) {
    EXPECT_EQ(build->getPVPSearchBuildInfo(), nullptr);
    build->clearPVPSearchBuildInfo();  // nothing to clear yet

    // A size field of 3000 with 3000 bytes behind it.
    Rec big(1950, 3000);
    big.i32(12, 200);
    // 248 entries of 12 bytes after a 16-byte head fill 2992 of the 3000 bytes. Only the first 200
    // may be copied, the last of them with index 1199.
    for (int i = 0; i < 248; ++i) big.i16(16 + i * 12 + 8, 1000 + i);
    post(big);
    const MSG_RESP_OPPONENT_BUILDINFO* o = build->getPVPSearchBuildInfo();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->count, 200);
    EXPECT_EQ(o->entries[199].index, 1199);

    // A count the record does not hold is held to what it holds.
    post(Rec(1950, 16 + 3 * 12).i32(12, 90).i16(16 + 8, 5));
    EXPECT_EQ(o->count, 3);
    EXPECT_EQ(o->entries[0].index, 5);
    EXPECT_TRUE(
        engine::Log::contains("BuildInfoCtrl::do_MSG_RESP_OPPONENT_BUILDINFO() count 90 clamped to 3"));
    // A size field larger than the bytes received reads only those.
    post(Rec(1950, 2416).i32(12, 2).cut(16 + 12));
    EXPECT_EQ(o->count, 1);
    post(Rec(1950, 16).i32(12, -4));
    EXPECT_EQ(o->count, 0);

    build->clearPVPSearchBuildInfo();
    EXPECT_EQ(o->count, 0);
    build->clear();
    EXPECT_EQ(build->getPVPSearchBuildInfo(), nullptr);
}

TEST_F(BuildInfoCtrlTest, ShortRecordsAreLoggedAndIgnored) {
    ownList({{1, 6, 1, 100, 5, 5}});
    const MSG_RESP_BUILDINFO before = *build->GetBuildInfo();
    struct Case {
        int id;
        int length;
        const char* method;
    };
    // Each length is one byte below what the record needs, for example 20 for 1206, which is
    // posted with 21 above.
    const Case cases[] = {
        {1201, 19, "do_MSG_RESP_CREATEBUILD"},           {1204, 15, "do_MSG_RESP_BUILDCOMPLETE"},
        {1206, 20, "do_MSG_RESP_CANCELBUILD"},           {1208, 7, "do_MSG_RESP_DELETEBUILD"},
        {1223, 15, "do_MSG_RESP_SPEEDBUILDING"},         {1227, 15, "do_MSG_RESP_CONSORTIABUILDING"},
        {1231, 19, "do_MSG_RESP_SPEEDFRIENDBUILDING"},   {1235, 11, "do_MSG_RESP_MOVEBUILD"},
        {1238, 15, "do_MSG_RESP_BUILDINGDEATHCOMPLETE"}, {1950, 15, "do_MSG_RESP_OPPONENT_BUILDINFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this a message from an earlier round or test could satisfy the check.
        engine::Log::clear();
        // Every field points at building 1, with a done or cancelled result.
        Rec r(c.id, 24);
        r.i32(4, 1).i32(8, 1).i32(12, 1).i32(16, 1).u8(20, 1);
        // 1204 has an 8-byte owner at 4 and the index at 12. It must name the player, or the
        // record would change nothing even if it were accepted.
        if (c.id == 1204) r.i64(4, kHomeId).i32(12, 1);
        // Result 0 and zero seconds would finish building 1, so a record that slipped through
        // would be noticed.
        if (c.id == 1231) r.i32(4, 0).i32(8, 1).i32(12, 1).i32(16, 0);
        post(r.cut(static_cast<size_t>(c.length)));
        EXPECT_TRUE(engine::Log::contains(std::string("BuildInfoCtrl::") + c.method + "() short record"));
    }
    // A byte comparison of the whole list also catches changes to fields that no test names.
    EXPECT_EQ(std::memcmp(&before, build->GetBuildInfo(), sizeof(before)), 0);
    EXPECT_EQ(posts->count(2605), 0);
    EXPECT_EQ(build->getPVPSearchBuildInfo(), nullptr);
}

TEST_F(BuildInfoCtrlTest, EntryQueries) {
    ownList({{0, 6, -1, 0, 1, 1},
             {1, 7, 2, 0, 2, 2},
             {2, 7, 4, 0, 3, 3},
             {3, 7, 4, 0, 4, 4},
             {4, 7, 1, 0, 3, 3}});
    EXPECT_EQ(build->GetBulidInfo(6), nullptr);  // placed only
    ASSERT_NE(build->GetBulidInfo(7), nullptr);
    EXPECT_EQ(build->GetBulidInfo(7)->index, 3);  // the later of two at level 4
    EXPECT_EQ(build->GetBulidInfo(8), nullptr);
    ASSERT_NE(build->GetBulidInfoByPos(3, 3), nullptr);
    // Buildings 2 and 4 share position 3,3 and the first in the list is returned, while the search
    // by type prefers the later of equals.
    EXPECT_EQ(build->GetBulidInfoByPos(3, 3)->index, 2);
    EXPECT_EQ(build->GetBulidInfoByPos(9, 9), nullptr);
    EXPECT_EQ(build->getAllBuildingNumberByID(7), 4);
    EXPECT_EQ(build->getAllBuildingNumberByID(6), 1);
    EXPECT_EQ(build->GetBulidInfoInfoByID(-1), nullptr);
    EXPECT_EQ(build->GetBulidInfoInfoByID(65536), nullptr);  // not the index 0 of its low bits

    engine::Log::clear();
    // -1 is also the answer for a type with no building, so only the log tells a bad type from an
    // empty one.
    EXPECT_EQ(build->getBuildingLevelByID(64), -1);
    EXPECT_TRUE(engine::Log::contains("BuildInfoCtrl::getBuildingLevelByID() Error!, id=64"));
    EXPECT_EQ(build->getBuildingLevelByID(-1), -1);
    EXPECT_EQ(build->getAlreadyBuildNumberByID(64), 0);
    EXPECT_EQ(build->getBuildTimeStamp(200).sec, 0);
}

TEST_F(BuildInfoCtrlTest, EmptyPlanetAnswersNone) {
    EXPECT_EQ(build->getBuildingLevelByID(0), -1);
    EXPECT_EQ(build->GetBuildInfo()->count, 0);
    // A zeroed slot would look like type 0, so the search must stop at the count.
    EXPECT_EQ(build->GetBulidInfo(0), nullptr);
}

TEST_F(BuildInfoCtrlTest, ClearBuildInfoAndClear) {
    ownList({{0, 6, 2, 0, 1, 1}});
    build->ClearBuildInfo();
    // The pointer is read again after clear(), so the list must be reset in place and not
    // replaced.
    const MSG_RESP_BUILDINFO* list = build->GetBuildInfo();
    EXPECT_EQ(list->count, 0);
    // ClearBuildInfo() sets the owner to all ones, clear() to zero. Code that asks for "no owner"
    // has to know both.
    EXPECT_EQ(static_cast<uint64_t>(list->ownerId), ~0ull);
    EXPECT_EQ(list->entries[0].index, 0);
    EXPECT_EQ(list->entries[0].type, 6);  // entries stay
    EXPECT_EQ(build->getBuildingLevelByID(6), 2);

    // Even a record without entries creates the opponent list, which gives clear() something to
    // drop.
    post(Rec(1950, 16).i32(12, 0));
    ASSERT_NE(build->getPVPSearchBuildInfo(), nullptr);
    build->clear();
    EXPECT_EQ(static_cast<uint64_t>(list->ownerId), 0u);
    EXPECT_EQ(list->entries[0].type, 0);
    EXPECT_EQ(build->getPVPSearchBuildInfo(), nullptr);
    EXPECT_EQ(build->getBuildingLevelByID(6), 2);  // the per-type tables stay
}

TEST_F(BuildInfoCtrlTest, RegistersItsRecordsOnce) {
    // The comparison covers order and duplicates as well, so a newly registered record has to be
    // added here in its place.
    const std::vector<int> expected = {1204, 1206, 1208, 1223, 1231, 1240, 1238, 1235, 1227, 1950, 1237};
    EXPECT_EQ(build->getMsgIds(), expected);
    for (int id : expected) EXPECT_TRUE(engine::Notifier::get().isObserving(build, std::to_string(id))) << id;
}

}  // namespace
