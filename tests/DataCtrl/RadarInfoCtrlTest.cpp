// The radar store: nothing taken or requested while disabled; jump and zone
// lists with the index of their first new entry; counts clamped to the
// record; cancelled jumps turned back and returning fleets removed.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DataCtrl/ConsortiaTestFixture.h"
#include "engine/Clock.h"

namespace allytest {
namespace {

// Builds binary jump, zone and notice records, posts them to the radar store and checks its lists,
// the events it raises (2636 for jumps, 2637 for zones) and the 1402 requests left in the send
// pool. The two builders write fields at fixed byte offsets, so they hold only while the record
// layouts checked by the last test stay the same. Jump and zone lists fill only after
// setEnabled(true), so most tests call it before posting. Effects are asserted right after each
// post, with no waiting in between.
struct Jump {
    int64_t owner;
    int64_t fleet;
    int64_t from;
    int64_t to;
};

// A value no test passes as a real count, since a negative count such as -4 is itself a case under
// test.
constexpr int kAsGiven = INT32_MIN;  // the count says how many entries are given

// Lays the count at byte 4 and entries of 124 bytes from byte 8, so entry 1 starts at 132. A count
// other than kAsGiven is written as it stands and may disagree with the entries present. Each
// entry gets the times 100 and 200 at its bytes 64 and 68.
Rec jumps(const std::vector<Jump>& entries, int count = kAsGiven) {
    Rec r(1403, 8 + entries.size() * 124);
    r.i32(4, count == kAsGiven ? static_cast<int>(entries.size()) : count);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = 8 + i * 124;
        r.i64(at, entries[i].owner).text(at + 8, "Owner").i64(at + 40, entries[i].fleet);
        r.i64(at + 48, entries[i].from).i64(at + 56, entries[i].to).i32(at + 64, 100).i32(at + 68, 200);
    }
    return r;
}

// The count is one byte at 12 and is independent of the entries really written, which take 19
// bytes each from byte 13. The first byte of each entry is its position plus one, so a test can
// tell entries apart.
Rec zones(int firstPart, int count, size_t given) {
    Rec r(1260, 13 + given * 19);
    r.i32(8, firstPart).u8(12, count);
    for (size_t i = 0; i < given; ++i) r.u8(13 + i * 19, static_cast<int>(i + 1));
    return r;
}

class RadarTest : public AllyTest {
protected:
    void SetUp() override {
        AllyTest::SetUp();
        net = NetCtrl::shareNetCtrl();
        // Requests queued during the base set-up would otherwise be counted by requests().
        net->clearSendPool();
    }
    // Reads the id from bytes 2 and 3, low byte first: 1402 is 122 + 5 * 256. The unsigned casts
    // keep a byte above 127 from turning negative. Nothing is taken out of the pool, so counts add
    // up over a test.
    int requests(int id) const {
        int n = 0;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> rec = net->peekSendData(i);
            if ((static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8)) == id) ++n;
        }
        return n;
    }
    NetCtrl* net = nullptr;
};

TEST_F(RadarTest, DisabledRadarTakesNothingAndAsksNothing) {
    EXPECT_FALSE(radar->isEnable());
    post(jumps({{1, 10, 100, 200}}));
    post(zones(1, 1, 1));
    for (int id : {1133, 1112, 1445}) post(Rec(id, 16));
    // True means the list is empty, despite the name.
    EXPECT_TRUE(radar->isJumpShipTeamInfoVector());
    EXPECT_TRUE(radar->isMapAreaInfoVectorEmpty());
    EXPECT_EQ(posts->count(2636), 0);
    EXPECT_EQ(posts->count(2637), 0);
    EXPECT_EQ(requests(1402), 0);
}

TEST_F(RadarTest, JumpAnswersAppendAndNameTheirFirstNewEntry) {
    radar->setEnabled(true);
    // The clock is set before posting because each entry is stamped with the time it is received.
    engine::Clock::set(1800000000, 5);
    post(jumps({{1, 10, 100, 200}, {2, 11, 101, 201}}));
    ASSERT_EQ(posts->count(2636), 1);
    ASSERT_EQ(posts->last[2636].size(), 4u);
    EXPECT_EQ(payloadInt(posts->last[2636], 0), 0);
    post(jumps({{3, 12, 102, 202}}));
    // Two entries were there already, so the first new one has index 2.
    EXPECT_EQ(payloadInt(posts->last[2636], 0), 2);
    const auto& list = radar->getJumpShipTeamInfoVector();
    ASSERT_EQ(list.size(), 3u);
    // The plus makes a temporary copy of the field, as the macro takes its arguments by reference
    // and a packed member cannot be bound to one.
    EXPECT_EQ(+list[2].info.shipTeamId, 12);
    EXPECT_EQ(str(list[0].info.ownerName), "Owner");
    EXPECT_EQ(list[0].received.sec, 1800000000);
    EXPECT_EQ(list[0].received.usec, 5);
}

TEST_F(RadarTest, ZoneScansStartOverOnTheirFirstPart) {
    radar->setEnabled(true);
    post(zones(0, 2, 2));
    EXPECT_EQ(payloadInt(posts->last[2637], 0), 0);
    // A first-part value of 0 appends, giving index 2 and three entries; the value 1 below empties
    // the list first, so the index is 0 again.
    post(zones(0, 1, 1));
    EXPECT_EQ(payloadInt(posts->last[2637], 0), 2);
    EXPECT_EQ(radar->getMapAreaInfoVector().size(), 3u);
    post(zones(1, 1, 1));
    EXPECT_EQ(payloadInt(posts->last[2637], 0), 0);
    ASSERT_EQ(radar->getMapAreaInfoVector().size(), 1u);
    EXPECT_EQ(radar->getMapAreaInfoVector()[0].bytes[0], 1);
}

TEST_F(RadarTest, CountsAreClampedToTheEntriesTheRecordHolds) {
    radar->setEnabled(true);
    post(jumps({{1, 10, 100, 200}, {2, 11, 101, 201}}, 5));
    EXPECT_EQ(radar->getJumpShipTeamInfoVector().size(), 2u);
    // A negative count adds nothing and leaves the two earlier entries in place.
    post(jumps({{1, 10, 100, 200}}, -4));
    EXPECT_EQ(radar->getJumpShipTeamInfoVector().size(), 2u);
    post(zones(1, 255, 1));
    EXPECT_EQ(radar->getMapAreaInfoVector().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("RadarInfoCtrl::do_MSG_RESP_JUMPSHIPTEAMINFO() count 5, room for 2"));

    engine::Log::clear();
    // Both records end before their count is complete: jumps need 8 bytes and zones 13.
    post(Rec(1403, 8).cut(6));
    post(Rec(1260, 13).cut(12));
    EXPECT_TRUE(engine::Log::contains("RadarInfoCtrl::do_MSG_RESP_JUMPSHIPTEAMINFO() short record"));
    EXPECT_TRUE(engine::Log::contains("RadarInfoCtrl::do_MSG_RESP_MAPZONE_BY_RADAR() short record"));
}

TEST_F(RadarTest, CancelledJumpFliesBackEvenWhileDisabled) {
    radar->setEnabled(true);
    post(jumps({{1, 10, 100, 200}, {2, 11, 101, 201}}));
    radar->setEnabled(false);
    // Forty letters, to show that the name is cut to 31 in the entry.
    hub->setRegisterName(std::string(40, 'k').c_str());

    post(Rec(1439, 16).i64(4, 99).i32(12, 30));  // not in the list
    EXPECT_EQ(+radar->getJumpShipTeamInfoVector()[1].info.toGalaxyId, 201);
    EXPECT_EQ(+radar->getJumpShipTeamInfoVector()[1].info.ownerGuid, 2);

    engine::Clock::set(1800000500, 0);
    // Fleet 11 was flying from 101 to 201. Its target becomes 101, both times become 30, the owner
    // becomes the player and the receive time is stamped anew, while the other fleet keeps its
    // target.
    post(Rec(1439, 16).i64(4, 11).i32(12, 30));
    const MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX& back = radar->getJumpShipTeamInfoVector()[1];
    EXPECT_EQ(+back.info.ownerGuid, kMe);
    EXPECT_EQ(str(back.info.ownerName), std::string(31, 'k'));
    EXPECT_EQ(+back.info.time64, 30);
    EXPECT_EQ(+back.info.time68, 30);
    EXPECT_EQ(+back.info.toGalaxyId, 101);
    EXPECT_EQ(back.received.sec, 1800000500);
    EXPECT_EQ(+radar->getJumpShipTeamInfoVector()[0].info.toGalaxyId, 200);
}

TEST_F(RadarTest, FleetBackFromAResourceStarLeavesTheList) {
    radar->setEnabled(true);
    // Two entries share fleet 11, so the owner tells which one was removed: owner 3 moves up to
    // index 1.
    post(jumps({{1, 10, 100, 200}, {2, 11, 101, 201}, {3, 11, 102, 202}}));
    post(Rec(1347, 12).i64(4, 11));
    ASSERT_EQ(radar->getJumpShipTeamInfoVector().size(), 2u);
    EXPECT_EQ(+radar->getJumpShipTeamInfoVector()[1].info.ownerGuid, 3);  // only the first of that fleet
    post(Rec(1347, 12).i64(4, 55));
    EXPECT_EQ(radar->getJumpShipTeamInfoVector().size(), 2u);
}

TEST_F(RadarTest, FightsAndJumpNoticesAskForTheJumpListAgain) {
    radar->setEnabled(true);
    int expected = 0;
    for (int id : {1133, 1112, 1445}) {
        // The list is filled again for each notice, so finding it empty afterwards proves that
        // this notice cleared it.
        post(jumps({{1, 10, 100, 200}}));
        post(Rec(id, 48).i32(4, 9));
        EXPECT_TRUE(radar->isJumpShipTeamInfoVector()) << id;
        EXPECT_EQ(requests(1402), ++expected) << id;
    }
}

TEST_F(RadarTest, BlockCountAndClear) {
    // The block count is taken while the radar is still disabled, and clear() below keeps both it
    // and the enabled flag.
    post(Rec(1061, 8).i32(4, 64));
    EXPECT_EQ(radar->getTotalBlockCount(), 64);
    radar->setEnabled(true);
    post(jumps({{1, 10, 100, 200}}));
    post(zones(1, 1, 1));
    radar->clear();
    EXPECT_TRUE(radar->isJumpShipTeamInfoVector());
    EXPECT_TRUE(radar->isMapAreaInfoVectorEmpty());
    EXPECT_EQ(radar->getTotalBlockCount(), 64);
    EXPECT_TRUE(radar->isEnable());

    const std::vector<int> ids = {1260, 1403, 1133, 1112, 1445, 1061, 1439, 1347};
    // The vectors are compared element by element, so the order of the ids counts too.
    EXPECT_EQ(radar->getMsgIds(), ids);
    RadarInfoCtrl::releaseRadarInfoCtrl();
    for (int id : ids) EXPECT_FALSE(engine::Notifier::get().isObserving(radar, std::to_string(id))) << id;
    radar = RadarInfoCtrl::shareRadarInfoCtrl();
    EXPECT_FALSE(radar->isEnable());
}

TEST_F(RadarTest, RecordLayouts) {
    EXPECT_EQ(sizeof(MSG_RESP_MAPZONE_TMP), 19u);
    EXPECT_EQ(sizeof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP), 124u);
    EXPECT_EQ(offsetof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP, shipTeamId), 40u);
    EXPECT_EQ(offsetof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP, fromGalaxyId), 48u);
    EXPECT_EQ(offsetof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP, toGalaxyId), 56u);
    EXPECT_EQ(offsetof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP, time68), 68u);
}

}  // namespace
}  // namespace allytest
