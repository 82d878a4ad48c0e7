// The player hub: the login-time set, client messages, and the record
// handlers of the player record (checks on length, counts and indexes).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/HubTestSupport.h"
#include "NetCenter/MsgHead.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using hubtest::HubTest;
using hubtest::post;
using hubtest::Rec;

namespace {

const std::vector<int> kLoginIds = {1007, 1065, 1214, 1203, 1382, 1436, 1514, 1319};

// Runs the ids through CheckInitMsg; the positions at which it answered true.
std::vector<size_t> finishes(PlayerInfoCtrl* hub, const std::vector<int>& ids) {
    std::vector<size_t> at;
    for (size_t i = 0; i < ids.size(); ++i)
        if (hub->CheckInitMsg(ids[i])) at.push_back(i);
    return at;
}

Rec resourceRecord() {
    Rec r(1214, 132);
    r.i32(4, 100).i32(8, 200).i32(12, 300).i32(16, 40).i32(20, 5).i32(48, 11).i32(56, 12).i32(84, 13);
    r.i32(88, 14).i32(92, 15).i16(100, 25).i32(104, 3).i32(112, 1);
    return r;
}

}  // namespace

TEST_F(HubTest, LoginTimeSetFinishesOnceAfterItsLastRecordInAnyOrder) {
    std::vector<int> order = kLoginIds;
    std::vector<std::vector<int>> orders;
    orders.push_back(order);
    std::reverse(order.begin(), order.end());
    orders.push_back(order);
    // Unrelated ids and repeats in between change nothing.
    orders.push_back({1319, 1100, 1007, 1007, 1514, 1436, 9999, 1382, 1203, 1214, 1065});
    for (const std::vector<int>& ids : orders) {
        hub->ResetLoadingMsg();
        const std::vector<size_t> at = finishes(hub, ids);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(at[0], ids.size() - 1);
        EXPECT_EQ(+hub->loginInitMsgCount(), 0u);
    }
}

TEST_F(HubTest, LoginTimeSetNeedsAllEightAndRearms) {
    // Seven of eight and a ninth id: not finished.
    std::vector<int> seven(kLoginIds.begin(), kLoginIds.end() - 1);
    seven.push_back(1100);
    EXPECT_TRUE(finishes(hub, seven).empty());
    EXPECT_EQ(+hub->loginInitMsgCount(), 1u);
    EXPECT_TRUE(hub->CheckInitMsg(1319));
    // Arriving again after the finish: nothing, and the empty set stays empty.
    EXPECT_FALSE(hub->CheckInitMsg(1319));
    EXPECT_FALSE(hub->CheckInitMsg(1007));
    EXPECT_EQ(+hub->loginInitMsgCount(), 0u);
    // Re-armed, the same records count again.
    hub->ResetLoadingMsg();
    EXPECT_EQ(finishes(hub, kLoginIds), std::vector<size_t>{7});
    // An added id must arrive too.
    hub->ResetLoadingMsg();
    hub->AddLoginInitMsg(4242);
    EXPECT_TRUE(finishes(hub, kLoginIds).empty());
    EXPECT_TRUE(hub->CheckInitMsg(4242));
    hub->ClearLoginInitMsg();
    EXPECT_FALSE(hub->CheckInitMsg(1007));
}

TEST_F(HubTest, ClientMessagesCarryTheirOwnCopyOfThePayload) {
    posts->observe(2611);
    posts->observe(2600);
    char bytes[4] = {1, 2, 3, 4};
    hub->SendClientMessage(2611, bytes, 4);
    bytes[0] = 9;
    hub->SendClientMessage(2600);
    EXPECT_EQ(posts->count(2611), 1);
    EXPECT_EQ(posts->last[2611], (std::vector<char>{1, 2, 3, 4}));
    EXPECT_EQ(posts->count(2600), 1);
    EXPECT_TRUE(posts->last[2600].empty());
    // A length without bytes posts nothing.
    hub->SendClientMessage(2611, nullptr, 8);
    EXPECT_EQ(posts->count(2611), 1);
}

TEST_F(HubTest, RoleRecordIsStoredAndNamesThePlayer) {
    posts->observe(2600);
    Rec role(1007, 181);
    role.i64(4, 777).i32(20, 50).text(74, "Captain Nemo");
    post(role);
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, 777);
    EXPECT_EQ(+hub->getPlayerInfo()->getPropsPack(), 50);
    EXPECT_STREQ(hub->getRegetstName(), "CaptainNemo");
    EXPECT_EQ(posts->count(2600), 1);
    // The galaxy list request follows every role record.
    EXPECT_GE(NetCtrl::shareNetCtrl()->getSendPoolSize(), 1u);
}

TEST_F(HubTest, RenameResultAppliesOnlyOnSuccess) {
    posts->observe(2600);
    post(Rec(1007, 181).text(74, "Old"));
    const int before = posts->count(2600);
    post(Rec(1025, 37).u8(4, 1).text(5, "Refused"));
    EXPECT_STREQ(hub->getPlayerRoleInfo()->name, "Old");
    EXPECT_EQ(posts->count(2600), before);
    // A name field of 32 non-NUL bytes is stored terminated.
    Rec ok(1025, 37);
    ok.u8(4, 0).text(5, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    post(ok);
    EXPECT_STREQ(hub->getPlayerRoleInfo()->name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
    EXPECT_EQ(posts->count(2600), before + 1);
}

TEST_F(HubTest, ShortRecordsAreLoggedAndIgnored) {
    posts->observe(2600);
    posts->observe(2601);
    posts->observe(2641);
    posts->observe(2656);
    hub->getPlayerRoleInfo()->headId = 3;
    hub->getPlayerInfo()->ratingState = -1;
    struct Case {
        int id;
        size_t full;
        size_t sent;
    };
    const Case cases[] = {
        {1007, 181, 180}, {1214, 132, 100}, {1025, 37, 20},    {1026, 8, 6},     {1061, 8, 4},
        {1084, 8, 5},     {1111, 56, 40},   {1203, 2420, 100}, {1640, 746, 5},   {1920, 8, 4},
        {1925, 9, 8},     {1928, 939, 8},   {1930, 10, 9},     {1934, 8, 4},     {1945, 10, 9},
        {1955, 46, 4},    {1963, 12, 8},    {1965, 88, 12},    {2639, 260, 100},
    };
    for (const Case& c : cases) {
        engine::Log::clear();
        // The head claims the full size; fields beyond what was sent would be read past the end.
        Rec r(c.id, c.full);
        std::fill(r.b.begin() + 4, r.b.end(), 0x01);
        post(r.cut(c.sent));
        EXPECT_TRUE(engine::Log::contains("PlayerInfoCtrl::")) << c.id;
        EXPECT_TRUE(engine::Log::contains("short record")) << c.id;
    }
    EXPECT_TRUE(posts->counts.empty());
    EXPECT_EQ(+hub->getPlayerRoleInfo()->headId, 3);
    EXPECT_EQ(+hub->getPlayerInfo()->ratingState, -1);
    EXPECT_EQ(+hub->getPlayerRoleInfo()->luckyDrawUsed, 0);
    EXPECT_EQ(+GalaxyMapCtrl::shareGalaxyMapCtrl()->blockCount, 0);
}

TEST_F(HubTest, ResourceRecordIsCopiedIntoTheRoleRecord) {
    posts->observe(2600);
    posts->observe(2601);
    post(resourceRecord());
    const MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    EXPECT_EQ(+hub->getPlayerResourceInfo()->gold, 300);
    EXPECT_EQ(+role->res48, 11);
    EXPECT_EQ(+role->tollgateId, 12);
    EXPECT_EQ(+role->badge, 13);
    EXPECT_EQ(+role->honour, 14);
    EXPECT_EQ(+role->gene, 15);
    EXPECT_EQ(+hub->GetTechInfoCtrl()->getIncTechPercent(), 25);
    EXPECT_EQ(+hub->getBadge(), 13);
    EXPECT_EQ(posts->count(2601), 1);
    EXPECT_EQ(posts->count(2600), 1);
}

TEST_F(HubTest, ExploreClockRestartsOnlyWhenTheCounterChanges) {
    post(resourceRecord());  // counter 0 -> 1: restarts
    engine::Clock::advance(40);
    post(resourceRecord());  // unchanged: keeps running
    EXPECT_EQ(+hub->getExploreTimeResetElapseTime(), 40);
    post(resourceRecord().i32(112, 2));
    EXPECT_EQ(+hub->getExploreTimeResetElapseTime(), 0);
}

// User attributes: an entry that changes nothing, or has an unknown code, is
// skipped; the others apply, and the change is posted once.
TEST_F(HubTest, UserAttributesApplyEveryChangingEntryAndPostOnce) {
    post(resourceRecord());
    posts->observe(2600);
    posts->observe(2601);
    struct Entry {
        int code;
        int64_t value;
    };
    auto attrs = [](const std::vector<Entry>& entries, int count) {
        Rec r(1955, 5 + 41 * entries.size());
        r.u8(4, count);
        for (size_t i = 0; i < entries.size(); ++i)
            r.u8(5 + 41 * i, entries[i].code).i64(6 + 41 * i, entries[i].value);
        return r;
    };
    // First entry already holds its value (gold 300), then unknown code 8, then changes.
    post(attrs({{9, 300}, {8, 1}, {1, 99}, {40, 6}, {39, 0x100000002LL}, {4, 17}}, 6));
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    const MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    EXPECT_EQ(+res->gold, 300);
    EXPECT_EQ(+res->credits, 99);
    EXPECT_EQ(+role->robTimesLeft, 6);
    EXPECT_EQ(+role->robRefill, 0x100000002LL);
    EXPECT_EQ(+role->guide, 17);
    EXPECT_EQ(posts->count(2601), 1);
    EXPECT_EQ(posts->count(2600), 1);
    // Nothing changing: nothing posted.
    post(attrs({{1, 99}, {8, 5}, {23, 1}}, 3));
    EXPECT_EQ(posts->count(2601), 1);
    // A count beyond what the record holds is cut to the entries present.
    engine::Log::clear();
    post(attrs({{2, 42}}, 200));
    EXPECT_EQ(+res->level, 42);
    EXPECT_TRUE(engine::Log::contains("PlayerInfoCtrl::do_MSG_USER_ATTRIBUTE() count 200 clamped to 1"));
    EXPECT_EQ(posts->count(2601), 2);
}

TEST_F(HubTest, ChangeCommonResourceByKindAndMode) {
    unsigned char* res = reinterpret_cast<unsigned char*>(hub->getPlayerResourceInfo());
    // Byte offsets of gold, credits, metal and helium-3 in the resource record.
    struct Case {
        int kind, amount, mode, before, after;
        size_t offset;
    };
    const Case cases[] = {
        {0, 5, 0, 10, 15, 12}, {1, 10, 1, 10, 0, 16},                      // equal: 0
        {1, 20, 1, 10, 0, 16},                                             // larger amount: 0
        {2, 3, 1, 10, 7, 8},   {3, 4, 0, 1, 5, 4},    {3, 4, 2, 1, 1, 4},  // unknown mode
        {1, -1, 1, 10, 0, 16},                                             // unsigned comparison
        {4, 1, 0, 8, 8, 12},                                               // unknown kind
    };
    for (const Case& c : cases) {
        msgfield::write32(res + c.offset, c.before);
        hub->getPlayerInfo()->changeCommonResource(c.kind, c.amount, c.mode);
        EXPECT_EQ(msgfield::read32(res + c.offset), c.after) << c.kind << " " << c.amount << " " << c.mode;
    }
}

TEST_F(HubTest, MoveHomeTakesTheItemOnlyWithASelector) {
    hub->GetPropsInfoCtrl()->AddPropsCount(55, 2, 0);
    auto move = [](int result, int selector, int64_t home) {
        return Rec(1111, 56).i32(44, result).i32(48, 55).i32(52, selector).i64(36, home);
    };
    post(move(0, -1, 1001));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, 1001);
    EXPECT_EQ(+hub->GetPropsInfoCtrl()->getPropsCount(55), 2);
    post(move(0, 0, 1002));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, 1002);
    EXPECT_EQ(+hub->GetPropsInfoCtrl()->getPropsCount(55), 1);
    post(move(3, 0, 1003));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, 1002);
    EXPECT_EQ(+hub->GetPropsInfoCtrl()->getPropsCount(55), 1);
}

TEST_F(HubTest, ExploreResultAddsAwardsWithinTheRecord) {
    posts->observe(2601);
    // Two awards present, a count of 1000 claimed.
    Rec r(1965, 16 + 2 * 72);
    r.i32(4, 0).i32(8, 5).i32(12, 1000);
    r.i32(16, 70).i32(20, 3);
    r.i32(88, 71).i32(92, 0);
    post(r);
    EXPECT_EQ(+hub->GetPropsInfoCtrl()->getPropsCount(70), 3);
    EXPECT_EQ(+hub->GetPropsInfoCtrl()->getPropsCount(71), 0);
    EXPECT_EQ(+hub->getPlayerResourceInfo()->exploreCounter, 5);
    EXPECT_EQ(posts->count(2601), 1);
    // Same counter again: awards still added, nothing stored or posted.
    post(r);
    EXPECT_EQ(+hub->GetPropsInfoCtrl()->getPropsCount(70), 6);
    EXPECT_EQ(posts->count(2601), 1);
    // A refusal adds nothing.
    post(r.i32(4, 1));
    EXPECT_EQ(+hub->GetPropsInfoCtrl()->getPropsCount(70), 6);
}

TEST_F(HubTest, LootDebrisIsCutToItsRecordAndCount) {
    posts->observe(2656);
    // Longer than the kept record, with a count beyond ten entries.
    Rec r(1640, 800);
    r.i16(4, 30).i16(6, 12);
    post(r);
    EXPECT_EQ(+hub->getMSG_RESP_LOOTDEBRIS()->count, 10);
    EXPECT_EQ(+hub->getMSG_RESP_LOOTDEBRIS()->entries[0].id, 12);
    // A record holding two entries cannot claim five.
    Rec two(1640, 6 + 2 * 74);
    two.i16(4, 5);
    post(two);
    EXPECT_EQ(+hub->getMSG_RESP_LOOTDEBRIS()->count, 2);
    EXPECT_EQ(posts->count(2656), 2);
}

TEST_F(HubTest, SignInCalendarChecksItsDays) {
    posts->observe(2641);
    // A calendar claiming 200 days in a record that holds 3.
    Rec info(1928, 9 + 3 * 30);
    info.u8(4, 1).u8(5, -1).u8(6, 0).u8(7, 1).u8(8, 200);
    post(info);
    EXPECT_EQ(+hub->getPlayerInfo()->signInInfo.dayCount, 3);
    // A sign-in naming day 40 is outside the calendar: ignored.
    post(Rec(1930, 10).i32(4, 0).u8(8, 40).u8(9, 1));
    EXPECT_EQ(+hub->getPlayerInfo()->signInInfo.lastDay, -1);
    EXPECT_EQ(posts->count(2641), 0);
    post(Rec(1930, 10).i32(4, 0).u8(8, 1).u8(9, 1));
    EXPECT_EQ(+hub->getPlayerInfo()->signInInfo.lastDay, 1);
    EXPECT_EQ(+hub->getPlayerInfo()->signInInfo.claims, 1);
    EXPECT_EQ(posts->count(2641), 1);
}

TEST_F(HubTest, TodaySignedFollowsStampsDaysClaimsAndVip) {
    MSG_RESP_SIGNIN_INFO& s = hub->getPlayerInfo()->signInInfo;
    struct Case {
        int days, lastStamp, curStamp, lastDay, claims, vip, dayVip;
        bool signedToday;
    };
    const Case cases[] = {
        {0, 0, 1, -1, 0, -1, -1, true},   // empty calendar
        {5, 0, 1, 2, 1, -1, -1, false},   // a new stamp
        {5, 1, 1, -1, 0, -1, -1, false},  // never signed
        {5, 1, 1, 2, 1, -1, -1, true},    // signed today, no VIP
        {5, 1, 1, 2, 0, -1, -1, false},   // no claim on the day: the next day is open
        {5, 1, 1, 2, 1, 10, 9, false},    // VIP earns a second claim
        {5, 1, 1, 2, 2, 10, 9, true},     // ... which was taken
        {5, 1, 1, 2, 1, 9, 10, true},     // VIP below the day's requirement
    };
    for (const Case& c : cases) {
        s.dayCount = static_cast<uint8_t>(c.days);
        s.lastStamp = static_cast<uint8_t>(c.lastStamp);
        s.curStamp = static_cast<uint8_t>(c.curStamp);
        s.lastDay = static_cast<int8_t>(c.lastDay);
        s.claims = static_cast<uint8_t>(c.claims);
        hub->getPlayerInfo()->vipType = static_cast<int8_t>(c.vip);
        for (SignInAward& d : s.days) d.vipType = static_cast<int8_t>(c.dayVip);
        EXPECT_EQ(+hub->isToDaySignned(), c.signedToday)
            << c.days << " " << c.lastStamp << c.curStamp << " " << c.lastDay << " " << c.claims;
    }
}

TEST_F(HubTest, SmallRecordsPatchTheirFields) {
    posts->observe(2600);
    post(Rec(1084, 8).i32(4, 7));
    EXPECT_EQ(+hub->getAvableLuckyDrawTimes(), -2);
    post(Rec(1920, 8).i32(4, 2));
    EXPECT_EQ(+hub->getPlayerInfo()->ratingState, 2);
    post(Rec(1925, 9).u8(8, 6));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->headId, 6);
    EXPECT_EQ(posts->count(2600), 1);
    post(Rec(2062, 4));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->vipDailyTaken, 1);
    engine::Clock::advance(3);
    post(Rec(1945, 10).i32(4, 120).i16(8, 33));
    EXPECT_EQ(+hub->getPlayerInfo()->spTimerValue, 120);
    EXPECT_EQ(+hub->getPlayerInfo()->spSeconds, 33);
    EXPECT_EQ(+hub->getPlayerInfo()->spReceiptSec, engine::Clock::timeOfDay().sec);
    post(Rec(1061, 8).i32(4, 64));
    EXPECT_EQ(+GalaxyMapCtrl::shareGalaxyMapCtrl()->blockCount, 64);
    Rec bind(2639, 260);
    post(bind.i32(256, 0));
    EXPECT_EQ(+hub->getPlayerInfo()->accountBound, 0);
    post(bind.i32(256, 1));
    EXPECT_EQ(+hub->getPlayerInfo()->accountBound, 1);
}

TEST_F(HubTest, RenamePermissionSendsThePendingName) {
    std::strcpy(hub->getPlayerInfo()->pendingName, "NewName");
    post(Rec(1026, 8).i32(4, 1));
    EXPECT_EQ(+hub->getPlayerInfo()->nameState, 1);
    EXPECT_FALSE(SWaitBox::isShown());
    post(Rec(1026, 8).i32(4, 0));
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(SWaitBox::waitingFor(), 1025);
    ASSERT_EQ(NetCtrl::shareNetCtrl()->getSendPoolSize(), 1u);
    const std::vector<char> sent = NetCtrl::shareNetCtrl()->peekSendData(0);
    ASSERT_GE(sent.size(), 36u);
    EXPECT_EQ(static_cast<uint8_t>(sent[2]) | (static_cast<uint8_t>(sent[3]) << 8), 1024);
    EXPECT_STREQ(&sent[4], "NewName");
    // The rename result ends the wait.
    post(Rec(1025, 37).u8(4, 0).text(5, "NewName"));
    EXPECT_FALSE(SWaitBox::isShown());
}

TEST_F(HubTest, FailedResourcePurchaseShowsTheToast) {
    post(Rec(1934, 8).i32(4, 0));
    EXPECT_FALSE(Alert::hasInstance());
    post(Rec(1934, 8).i32(4, 3));
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "Purchase failed");
}

TEST_F(HubTest, ClearForgetsThePlayerButKeepsRegistrations) {
    post(Rec(1007, 181).i64(4, 9).text(74, "Somebody"));
    hub->setRegisterFlag(1);
    hub->clear();
    EXPECT_EQ(+hub->getRegisterFlag(), 0);
    EXPECT_STREQ(hub->getRegetstName(), "");
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, 0);
    EXPECT_EQ(+hub->getGuid(), static_cast<uint64_t>(-1));
    post(Rec(1007, 181).i64(4, 10));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, 10);
}

TEST_F(HubTest, RobAndSpLimitsComeFromTheTables) {
    hubtest::writePack({
        {"xml/base/SysParam.xml",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SysParam>\n"
         "    <Row ID=\"2\"><Param MaxRobTimes=\"12\"/></Row>\n"
         "    <Row ID=\"3\"><Param MaxBuySpTimes=\"5\"/></Row>\n</SysParam>\n"},
        {"xml/base/Buff.xml",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Buff>\n"
         "    <Row ID=\"8\" SpBuyNum=\"100\"/>\n    <Row ID=\"10\" SpBuyNum=\"3\"/>\n</Buff>\n"},
    });
    engine::Files& files = engine::Files::get();
    files.setSearchPaths({files.writablePath(), hubtest::fixtureDir("en")});
    SourceCtrl::releaseSourceCtrl();
    EXPECT_EQ(hub->getMaxRobTimes(), 12);
    struct Case {
        int vip, times;
    };
    // Only the VIP buff types 9 to 11 add their purchases.
    for (const Case& c : {Case{-1, 5}, Case{8, 5}, Case{10, 8}, Case{11, 5}}) {
        hub->getPlayerInfo()->vipType = static_cast<int8_t>(c.vip);
        EXPECT_EQ(hub->getSpFreeMaxTimes(), c.times) << c.vip;
    }
}

namespace {

// A building list of `count` entries (types 1, 2, ...) cut to `sent` bytes.
Rec buildList(int count, size_t sent) {
    Rec r(1203, 20 + 12 * static_cast<size_t>(count));
    r.i32(16, count);
    for (int i = 0; i < count; ++i) r.u8(20 + 12 * static_cast<size_t>(i) + 10, i + 1);
    if (sent < r.b.size()) {
        r.b.resize(sent);
        r.i16(0, static_cast<int>(sent));
    }
    return r;
}

TEST_F(HubTest, BuildingListEndsWithItsLastEntry) {
    // Two entries in 44 bytes: taken.
    post(buildList(2, 44));
    const MSG_RESP_BUILDINFO* list = hub->getPlayerBuildInfo();
    ASSERT_EQ(list->count, 2);
    EXPECT_EQ(+list->entries[1].type, 2);
    // Three entries claimed in the same 44 bytes: ignored, logged.
    engine::Log::clear();
    post(buildList(3, 44));
    EXPECT_TRUE(engine::Log::contains("short record"));
    EXPECT_EQ(hub->getPlayerBuildInfo()->count, 2);
    // An empty list is a list.
    post(buildList(0, 20));
    EXPECT_EQ(hub->getPlayerBuildInfo()->count, 0);
}

}  // namespace
