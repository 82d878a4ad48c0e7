// The battle-report stores of the friends and mail controller: fight results
// and fleet-destroyed reports by report id.
#include <gtest/gtest.h>

#include "FriendMailTestSupport.h"
#include "engine/Log.h"

using namespace mailtest;
using hubtest::post;

namespace {

// Posts fight results (1415) and fleet-destroyed reports (1966) and reads them back by report id
// through the friends controller. The two stores treat short records differently: a cut fight
// result is dropped, while a cut fleet report keeps its whole entries. In both, id 0 is refused
// and a newer copy replaces the older one. The last test needs no controller and checks a freshly
// built fight result.
class ReportStore : public FriendMailTest {};

Rec fightResult(int64_t reportId, int result) {
    Rec r(1415, 3399);
    r.i64(6, 9001)
        .i16(14, result)
        .text(3112 + 24, "attacker")
        .i64(3291, reportId)
        .text(3299, "http://replay");
    return r;
}

// The claimed count and the entries present are separate, so a test can make them disagree. Thirty
// entries of 110 bytes after a 16-byte head fill the 3316 bytes exactly, hence the limit in the
// loop.
Rec shipTeamDie(int64_t reportId, int claimed, int present) {
    Rec r(1966, 3316);
    r.i64(4, reportId).i32(12, claimed);
    for (int i = 0; i < present && i < 30; ++i) r.i32(16 + i * 110, 500 + i).text(16 + i * 110 + 6, "fleet");
    return r;
}

TEST_F(ReportStore, FightResultsAreKeptByReportIdNewestCopyWins) {
    post(fightResult(77, 1));
    ASSERT_NE(friends->getEmailFightResultById(77), nullptr);
    // Compares the full 3399 bytes, so the stored copy must match the posted record throughout.
    EXPECT_EQ(std::memcmp(friends->getEmailFightResultById(77), fightResult(77, 1).b.data(), 3399), 0);
    EXPECT_TRUE(engine::Log::has("-------->resp do_MSG_RESP_FIGHTRESULT email <------------"));

    post(fightResult(77, 0));
    // Copied to a local first, because the macros bind references and a packed field does not
    // allow that.
    const int16_t result = friends->getEmailFightResultById(77)->result;
    EXPECT_EQ(result, 0);

    post(fightResult(0, 1));
    EXPECT_EQ(friends->getEmailFightResultById(0), nullptr) << "id 0 is not kept";

    // The report id ends at byte 3299 and is still intact here, yet the record is refused because
    // the full length is required.
    post(fightResult(78, 1).cut(3300));
    EXPECT_EQ(friends->getEmailFightResultById(78), nullptr);
    EXPECT_TRUE(
        engine::Log::has("FriendInfoCtrl::do_MSG_RESP_FIGHTRESULT() short record, length 3300, need 3399"));
}

TEST_F(ReportStore, ShipTeamDieKeepsAtMostItsCapacity) {
    post(shipTeamDie(5, 40, 30));
    const MSG_RESP_SHIPTEAMDIE* report = friends->getShipTeamDieContentById(5);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->count, 30) << "the kept count never names more entries than it holds";
    const int32_t last = report->entries[29].commanderId;
    // Entry 29 carries 500 + 29.
    EXPECT_EQ(last, 529);
    const uint16_t id = report->head.usType;
    const uint16_t size = report->head.usSize;
    EXPECT_EQ(id, 1966);
    EXPECT_EQ(size, 3316);

    // A short record: only the whole entries it holds, the rest empty.
    post(shipTeamDie(6, 5, 5).cut(16 + 110 * 2 + 40));
    report = friends->getShipTeamDieContentById(6);
    ASSERT_NE(report, nullptr);
    // The cut leaves 276 bytes: the head, two entries and 40 bytes of a third. The third entry's
    // id, 502, was within those bytes but is not kept.
    EXPECT_EQ(report->count, 2);
    const int32_t third = report->entries[2].commanderId;
    EXPECT_EQ(third, 0);

    // A negative count is stored as 0, and entry 0, which held 500 from the previous report 6, is
    // blank again.
    post(shipTeamDie(6, -4, 0));
    EXPECT_EQ(friends->getShipTeamDieContentById(6)->count, 0);
    const int32_t replaced = friends->getShipTeamDieContentById(6)->entries[0].commanderId;
    EXPECT_EQ(replaced, 0) << "the newest copy replaces the older one whole";

    post(shipTeamDie(0, 1, 1));
    EXPECT_EQ(friends->getShipTeamDieContentById(0), nullptr);
}

TEST_F(ReportStore, NewMailNoticeClearsBothStoresButClearDoesNot) {
    post(fightResult(10, 1));
    post(shipTeamDie(11, 1, 1));
    friends->clear();
    EXPECT_NE(friends->getEmailFightResultById(10), nullptr);
    EXPECT_NE(friends->getShipTeamDieContentById(11), nullptr);
    friends->ClearEmailData();
    EXPECT_EQ(friends->getEmailFightResultById(10), nullptr);
    EXPECT_EQ(friends->getShipTeamDieContentById(11), nullptr);
    // The store accepts the same id again after being emptied.
    post(fightResult(10, 1));
    EXPECT_NE(friends->getEmailFightResultById(10), nullptr);
}

TEST(ReportRecords, NewFightResultHoldsTheEmptyMarkers) {
    const MSG_RESP_FIGHTRESULT r;
    const uint16_t size = r.head.usSize, id = r.head.usType;
    EXPECT_EQ(size, 3399);
    EXPECT_EQ(id, 1415);
    for (int i = 0; i < MSG_RESP_FIGHTRESULT::kKillRows; ++i) {
        // Checks a different field on each side, so both kill tables are covered in one pass.
        const int64_t guid = r.attackerKills[i].guid, commander = r.defenderKills[i].commanderId;
        EXPECT_EQ(guid, -1);
        EXPECT_EQ(commander, -1);
    }
    for (int i = 0; i < MSG_RESP_FIGHTRESULT::kExpRows; ++i) {
        const int64_t owner = r.exp[i].ownerId;
        const int16_t v = r.exp[i].value20;
        EXPECT_EQ(owner, -1);
        EXPECT_EQ(v, -1);
    }
    const int64_t rob = r.robbed[9].guid, attacker = r.attacker.guid;
    const int32_t award = r.awards[0].awardId, flag = r.defender.allianceFlag;
    EXPECT_EQ(rob, -1);
    EXPECT_EQ(attacker, -1);
    EXPECT_EQ(award, -1);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(r.viewerAttacker, 1);
    EXPECT_EQ(r.fightType, 0);
    // A new record has report id 0, the id the store does not keep.
    const int64_t report = r.reportId;
    EXPECT_EQ(report, 0);
}

}  // namespace
