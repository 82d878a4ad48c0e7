// The instance entry rules over the static instance tables: kinds by id, id
// ranges, entry (previous instance, level, week days) and the elite refresh
// limit.
#include <gtest/gtest.h>

#include "DataCtrl/CEctypeInfoCtrl.h"
#include "FightTestSupport.h"

using namespace fighttest;

namespace {

// Progress with instance 1 (normal) passed and 201 (elite) not.
Rec progress() {
    Rec r(1436, 9 + 28 * 2);
    r.u8(4, 1).i32(5, 2);
    r.i32(9, 1).i32(13, 3).i32(17, 1);
    r.i32(37, 201).i32(41, 6).i32(45, 0);
    return r;
}

// The role record's server date and time of day, as at login.
void serverDate(PlayerInfoCtrl* hub, int year, int month, int day, int secondsOfDay) {
    MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    role->year = static_cast<int16_t>(year);
    role->month = static_cast<uint8_t>(month);
    role->day = static_cast<uint8_t>(day);
    role->serverDayTime = static_cast<uint32_t>(secondsOfDay);
    hub->saveServerTime();
}

}  // namespace

TEST_F(FightTest, KindsAndRangesByIdFromTheTables) {
    const std::pair<int, int> kinds[] = {{1, 1},   {120, 1}, {60, 1},   {200, -1}, {201, 2}, {230, 2},
                                         {260, 2}, {650, 3}, {600, -1}, {0, -1},   {-1, -1}};
    for (const auto& k : kinds) EXPECT_EQ(ectype->getEctypeTypeByID(k.first), k.second) << k.first;
    EXPECT_EQ(ectype->getConfigStartIDByType(1), 1);
    EXPECT_EQ(ectype->getConfigEndIDByType(1), 120);
    EXPECT_EQ(ectype->getConfigStartIDByType(2), 201);
    EXPECT_EQ(ectype->getConfigEndIDByType(2), 260);
    EXPECT_EQ(ectype->getConfigStartIDByType(3), 601);
    EXPECT_EQ(ectype->getConfigEndIDByType(3), 804);
    EXPECT_EQ(ectype->getConfigStartIDByType(0), 0);
    EXPECT_EQ(ectype->getConfigEndIDByType(4), 0);
}

TEST_F(FightTest, RangesAreEmptyWithoutTables) {
    SourceCtrl::releaseSourceCtrl();
    hubtest::writePack({{"xml/base/Buff.xml", "<Buff/>"}});
    ectype->initEctypeConfigData();
    EXPECT_EQ(ectype->getConfigStartIDByType(1), -1);
    EXPECT_EQ(ectype->getConfigEndIDByType(2), -1);
    EXPECT_EQ(ectype->getEctypeTypeByID(-1), 1);  // the empty range reads as [-1, -1]
    EXPECT_EQ(ectype->getEctypeTypeByID(5), -1);
}

TEST_F(FightTest, NormalAndEliteEntryByPreviousInstanceAndLevel) {
    post(progress());
    struct Case {
        int id, tableKind, level;
        bool allowed;
    };
    const Case cases[] = {
        {1, 0, 0, true},     {2, 0, 9, true},     {2, 0, 8, false},  // needs 1 passed and level 10
        {3, 0, 50, false},                                           // empty previous: instance 0
        {4, 0, 4, true},     {4, 0, 3, false},                       // "5x" reads as 5
        {99, 0, 50, false},  {201, 0, 50, false},                    // not in the normal table
        {230, 1, 50, false},                                         // 201 not passed
        {260, 1, 0, true},   {1, 1, 50, false},   {1, 3, 50, false}, {1, -1, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " kind " << c.tableKind << " level " << c.level);
        hub->getPlayerResourceInfo()->level = c.level;
        EXPECT_EQ(ectype->isEctypeCanChallenged(c.id, c.tableKind), c.allowed);
    }
    post(Rec(1940, 32).i32(4, 201).i32(8, 6).i32(12, 1));
    hub->getPlayerResourceInfo()->level = 19;
    EXPECT_TRUE(ectype->isEctypeCanChallenged(230, 1));
    hub->getPlayerResourceInfo()->level = 18;
    EXPECT_FALSE(ectype->isEctypeCanChallenged(230, 1));
}

TEST_F(FightTest, ActivityEntryByWeekDayInThePinnedZone) {
    engine::Clock::setTimeZone("UTC");
    hub->getPlayerResourceInfo()->level = 10;
    // 2026-12-26 is a Saturday.
    struct Case {
        int day, secondsOfDay, id;
        bool allowed;
    };
    const Case cases[] = {
        {26, 12 * 3600, 601, false},  // Saturday, "1,3,5"
        {28, 12 * 3600, 601, true},   // Monday
        {30, 12 * 3600, 601, true},   // Wednesday
        {27, 12 * 3600, 601, false},  // Sunday
        {26, 12 * 3600, 602, true},   // the row of the lower first key lists every day
        {28, 12 * 3600, 602, true},  {26, 12 * 3600, 603, true},   // 9 and -1 ignored, 6 kept
        {28, 12 * 3600, 603, false}, {28, 12 * 3600, 604, false},  // no day at all
        {28, 12 * 3600, 699, false},                               // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " id " << c.id);
        serverDate(hub, 2026, 12, c.day, c.secondsOfDay);
        EXPECT_EQ(ectype->isEctypeCanChallenged(c.id, 2), c.allowed);
    }

    // The time since login counts: late Friday becomes Saturday.
    engine::Clock::set(engine::Clock::kManualStartSeconds);
    serverDate(hub, 2026, 12, 25, 23 * 3600 + 59 * 60);
    EXPECT_TRUE(ectype->isEctypeCanChallenged(601, 2));
    engine::Clock::advance(120);
    EXPECT_FALSE(ectype->isEctypeCanChallenged(601, 2));

    // In a zone behind UTC the same record is read as local time, so the
    // weekday follows the server's date.
    engine::Clock::setTimeZone("America/New_York");
    serverDate(hub, 2026, 12, 28, 1 * 3600);
    EXPECT_TRUE(ectype->isEctypeCanChallenged(601, 2));
}

TEST_F(FightTest, EliteRefreshLimitWithTheVipBuff) {
    const std::pair<int, int> cases[] = {{-1, 2}, {0, 2}, {8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 2}};
    for (const auto& c : cases) {
        hub->getPlayerInfo()->vipType = static_cast<int8_t>(c.first);
        EXPECT_EQ(ectype->getMaxRefreshEliteEctypeTimes(), c.second) << "buff " << c.first;
    }
}
