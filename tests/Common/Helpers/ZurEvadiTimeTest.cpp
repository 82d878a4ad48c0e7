/*
 * Checks the counting, countdown, date and time zone texts of ZurEvadi against fixed expected
 * strings. Many results depend on process-wide state: the time zone, the engine clock, the host
 * language and the folder the localised strings come from. The fixture sets the zone, the host,
 * the strings and their folder to a known start before each test and puts the zone back
 * afterwards; tests that need "now" set the clock themselves. Within a test the order matters,
 * since each change of zone or language holds for all later lines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "support/EngineReset.h"

namespace {

// 2024-03-07 09:05:30 UTC.
const time_t kMar7 = 1709802330;

// TearDown() runs before the members are destroyed, so the saved zone is still there when it is
// needed and m_guard ends last of the steps.
class ZurEvadiTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        m_hadZone = tz != nullptr;
        // The value is copied because the pointer from getenv() may stop being valid once the
        // environment changes. m_hadZone keeps an unset TZ apart from an empty one, and TearDown()
        // passes null for the unset case.
        m_zone = tz ? tz : "";
        engine::Clock::setTimeZone("UTC");
        engine::HostDouble::get().resetForTest();
        LocalizedStrings::resetForTest();
        engine::Files::get().setResourceRoot(std::string(VOSTREL_FIXTURES) + "/strings");
    }
    void TearDown() override {
        engine::Clock::setTimeZone(m_hadZone ? m_zone.c_str() : nullptr);
        LocalizedStrings::resetForTest();
        engine::HostDouble::get().resetForTest();
    }
    bool m_hadZone = false;
    std::string m_zone;
    engine::testing::EngineGuard m_guard;
};

// From 1000 on the value is cut, not rounded, to tenths of a thousand, and a zero tenth is
// dropped: 1099 gives "1K" and 999999 gives "999.9K". From a million on the tenth goes and the
// thousands are grouped with spaces, so 1234567 gives "1 234K". GetCountString() leaves negative
// numbers unshortened; GetCountStringEx() shortens them too.
TEST_F(ZurEvadiTimeTest, CountStrings) {
    struct Case {
        int value;
        const char* text;
        const char* ex;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1K", "1K"},
        {1050, "1K", "1K"},
        {1099, "1K", "1K"},
        {1100, "1.1K", "1.1K"},
        {1500, "1.5K", "1.5K"},
        {12500, "12.5K", "12.5K"},
        {999999, "999.9K", "999.9K"},
        {1000000, "1 000K", "1 000K"},
        {1005000, "1 005K", "1 005K"},
        {1234567, "1 234K", "1 234K"},
        {999999999, "999 999K", "999 999K"},
        {1000000000, "1 000 000K", "1 000 000K"},
        {INT_MAX, "2 147 483K", "2 147 483K"},
        {-5, "-5", "-5"},
        {-999, "-999", "-999"},
        {-1000, "-1000", "-1K"},
        {-1500, "-1500", "-1.5K"},
        {-5000, "-5000", "-5K"},
        {-1234567, "-1234567", "-1 234K"},
        {INT_MIN, "-2147483648", "-2 147 483K"},  // the magnitude is taken in 64 bits
    };
    for (const Case& c : cases) {
        // The flag makes no difference to these results, so both values are held to the same text.
        EXPECT_EQ(c.text, ZurEvadi::GetCountString(c.value, true)) << c.value;
        EXPECT_EQ(c.text, ZurEvadi::GetCountString(c.value, false)) << c.value;
        EXPECT_EQ(c.ex, ZurEvadi::GetCountStringEx(c.value, true)) << c.value;
    }
    // The text form reads the leading digits and then formats as above: "12345abc" is read as
    // 12345, and text without digits counts as 0.
    EXPECT_EQ("12.3K", ZurEvadi::NormalCountString("12345abc"));
    EXPECT_EQ("0", ZurEvadi::NormalCountString("none"));
    EXPECT_EQ("2 147 483K", ZurEvadi::NormalCountString("99999999999"));  // clamped, not wrapped
}

// The number is rounded to the given decimals and then loses its trailing zeros and a bare point,
// so 3.0 with two decimals gives "3". Zeros of the whole part must survive, as in 100. The value
// 1.25 is an exact tie and gives "1.2" with one decimal.
TEST_F(ZurEvadiTimeTest, FloatCountStrings) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {2.5f, 2, "2.5"},
        {3.0f, 2, "3"},
        {100.0f, 2, "100"},
        {7.0f, 0, "7"},
        {1.25f, 2, "1.25"},
        {1.25f, 1, "1.2"},
        {0.5f, 3, "0.5"},
        {-2.5f, 2, "-2.5"},
        {10.01f, 2, "10.01"},
        {3.7f, 0, "4"},
        {1e20f, 2, "1000000020040877342"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, ZurEvadi::GetFloatCountString(c.value, c.decimals)) << c.value << " " << c.decimals;
    EXPECT_EQ("2", ZurEvadi::GetFloatCountString(1.5f, -2));  // negative decimals read as 0
}

// The first two columns show a clock up to and including 86400 seconds, then days and hours:
// 200000 is 2 days and 27200 seconds, thus "2D 7H", and zero hours are left out.
// GetTimeFormatHMS() and GetTimeFormatHM() let the hours run past 24, while GetTimeFormatMS()
// drops full hours, so 3600 reads "00:00". The first two differ for -3661.
TEST_F(ZurEvadiTimeTest, CountdownClocks) {
    struct Case {
        int seconds;
        const char* format;  // GetTimeFormat
        const char* p;       // GetTimeFormatP
        const char* hms;
        const char* hm;
        const char* ms;
    };
    const Case cases[] = {
        {0, "00:00:00", "00:00:00", "00:00:00", "00:00", "00:00"},
        {59, "00:00:59", "00:00:59", "00:00:59", "00:00", "00:59"},
        {60, "00:01:00", "00:01:00", "00:01:00", "00:01", "01:00"},
        {3599, "00:59:59", "00:59:59", "00:59:59", "00:59", "59:59"},
        {3600, "01:00:00", "01:00:00", "01:00:00", "01:00", "00:00"},
        {3661, "01:01:01", "01:01:01", "01:01:01", "01:01", "01:01"},
        {86399, "23:59:59", "23:59:59", "23:59:59", "23:59", "59:59"},
        {86400, "24:00:00", "24:00:00", "24:00:00", "24:00", "00:00"},
        {86401, "1D", "1D", "24:00:01", "24:00", "00:01"},
        {90000, "1D 1H", "1D 1H", "25:00:00", "25:00", "00:00"},
        {90061, "1D 1H", "1D 1H", "25:01:01", "25:01", "01:01"},
        {200000, "2D 7H", "2D 7H", "55:33:20", "55:33", "33:20"},
        {-5, "00:00:-5", "00:00:-5", "00:00:-5", "00:00", "00:-5"},
        {-3661, "00:-61:-1", "-1:-1:-1", "-1:-1:-1", "-1:-1", "-1:-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.format, ZurEvadi::GetTimeFormat(c.seconds)) << c.seconds;
        EXPECT_EQ(c.p, ZurEvadi::GetTimeFormatP(c.seconds)) << c.seconds;
        EXPECT_EQ(c.hms, ZurEvadi::GetTimeFormatHMS(c.seconds)) << c.seconds;
        EXPECT_EQ(c.hm, ZurEvadi::GetTimeFormatHM(c.seconds)) << c.seconds;
        EXPECT_EQ(c.ms, ZurEvadi::GetTimeFormatMS(c.seconds)) << c.seconds;
    }
    EXPECT_EQ("00:01:30", ZurEvadi::GetTimeFormat(std::string("90 seconds")));
    EXPECT_EQ("00:00:00", ZurEvadi::GetTimeFormat(std::string("")));
    // This number is 2^32 + 100. It must be held at INT_MAX; wrapped to 32 bits it would be 100
    // seconds and read "00:01:40".
    EXPECT_EQ("24855D 3H", ZurEvadi::GetTimeFormat(std::string("4294967396")));
    // The extremes do not overflow.
    EXPECT_EQ("24855D 3H", ZurEvadi::GetTimeFormat(INT_MAX));
    EXPECT_EQ("00:-35791394:-8", ZurEvadi::GetTimeFormat(INT_MIN));
}

// Units with the value zero are left out, also in the middle: 86460 seconds give "1d1m" with no
// hours. Zero and negative durations therefore give an empty text, which callers must be ready to
// show.
TEST_F(ZurEvadiTimeTest, DurationInLocalisedWords) {
    struct Case {
        int seconds;
        const char* en;
        const char* zh;
    };
    const Case cases[] = {
        {90061, "1d1h1m1s", "1天1小时1分1秒"},
        {3600, "1h", "1小时"},
        {86400, "1d", "1天"},
        {59, "59s", "59秒"},
        {86460, "1d1m", "1天1分"},
        {0, "", ""},
        {-5, "", ""},
        {-90061, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.en, ZurEvadi::timeToString(c.seconds)) << c.seconds;
    // From here on the zh column is expected for the same seconds, so the switch has to come
    // between the two loops.
    CCSetCurrentLanguage(1);
    CCLocalizedString("##########", "##########", true);
    for (const Case& c : cases) EXPECT_EQ(c.zh, ZurEvadi::timeToString(c.seconds)) << c.seconds;
}

TEST_F(ZurEvadiTimeTest, MissingKeysFallBackToTheKey) {
    // The folder is changed before the first lookup, and the key itself then stands in for the
    // whole translated text.
    engine::Files::get().setResourceRoot(std::string(VOSTREL_FIXTURES) + "/strings/missing");
    EXPECT_EQ("ZurEvadi_1", ZurEvadi::timeToString(3600));
    EXPECT_EQ("TimeText1", ZurEvadi::getChineseTime(kMar7));
}

// The offset is the local clock hour minus the UTC hour: in Shanghai 17 - 9 = 8, in New York, on
// standard time at this date, 4 - 9 = -5. Minutes play no part.
TEST_F(ZurEvadiTimeTest, TimeZoneOffset) {
    struct Case {
        const char* tz;
        int64_t now;
        int zone;
    };
    const Case cases[] = {
        {"UTC", kMar7, 0},
        {"Asia/Shanghai", kMar7, 8},
        {"Asia/Shanghai", kMar7 + 18 * 3600, 8},  // across local midnight
        {"America/New_York", kMar7, -5},
        {"America/New_York", kMar7 + 20 * 3600, -5},
        {"Pacific/Kiritimati", kMar7, 14 - 24},  // +14 folds to -10
        {"Asia/Kolkata", kMar7, 5},              // 14:35 local, 09:05 UTC: clock hours only
    };
    for (const Case& c : cases) {
        engine::Clock::setTimeZone(c.tz);
        // getLocalTimeZone() takes no time argument, so both the zone and the clock must be set
        // before each call.
        engine::Clock::set(c.now);
        EXPECT_EQ(c.zone, ZurEvadi::getLocalTimeZone()) << c.tz << " " << c.now;
    }
}

// Hours run from 12 to 11 in each half of the day, so midnight and noon both show 12. The zone is
// added in hours and may change the date: half past midnight in zone -1 is 11:30 p.m. on the day
// before.
TEST_F(ZurEvadiTimeTest, ClockTimeInAZone) {
    engine::Clock::setTimeZone("UTC");
    const int64_t day = 1709769600;  // 2024-03-07 00:00:00 UTC
    struct Case {
        int64_t at;
        int zone;
        const char* time;
        const char* dateTime;
    };
    const Case cases[] = {
        {day + 30 * 60, 0, "12:30 a.m.", "2024/03/07 12:30 a.m."},
        {day + 12 * 3600 + 5 * 60, 0, "12:05 p.m.", "2024/03/07 12:05 p.m."},
        {day + 13 * 3600 + 7 * 60, 0, "01:07 p.m.", "2024/03/07 01:07 p.m."},
        {day + 11 * 3600 + 59 * 60, 0, "11:59 a.m.", "2024/03/07 11:59 a.m."},
        {day + 23 * 3600 + 59 * 60, 0, "11:59 p.m.", "2024/03/07 11:59 p.m."},
        {day + 30 * 60, 8, "08:30 a.m.", "2024/03/07 08:30 a.m."},
        {day + 30 * 60, -1, "11:30 p.m.", "2024/03/06 11:30 p.m."},
        {day + 30 * 60, 24, "12:30 a.m.", "2024/03/08 12:30 a.m."},
        {day + 30 * 60, 25, "12:30 a.m.", "2024/03/07 12:30 a.m."},  // outside -24..24: local clock
        {day + 30 * 60, 30, "12:30 a.m.", "2024/03/07 12:30 a.m."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.time, ZurEvadi::formatTime(c.at, c.zone)) << c.at << " " << c.zone;
        EXPECT_EQ(c.dateTime, ZurEvadi::formatDateTime(c.at, c.zone)) << c.at << " " << c.zone;
    }
    // In a device zone of +8, zone 30 still shows the device's clock.
    engine::Clock::setTimeZone("Asia/Shanghai");
    engine::Clock::set(day);
    EXPECT_EQ("08:30 a.m.", ZurEvadi::formatTime(day + 30 * 60, 30));
    // Zone 0 means UTC, not the device's zone, so this stays at 12:30 although the device is at
    // +8.
    EXPECT_EQ("12:30 a.m.", ZurEvadi::formatTime(day + 30 * 60, 0));
    EXPECT_EQ("", ZurEvadi::formatTime(INT64_MAX, 0));  // cannot be broken down
    EXPECT_EQ("", ZurEvadi::formatDateTime(INT64_MAX, 0));
    EXPECT_EQ("", ZurEvadi::formatTime(INT64_MAX, 20));  // the shift would overflow
    EXPECT_EQ("", ZurEvadi::formatTime(INT64_MIN, -20));
}

// The hour in these texts follows the device zone: 09:05 in UTC becomes 17:05 in Shanghai for the
// same instant. get_date_now() reads the engine clock and starts with a space, while the others
// take the time as an argument.
TEST_F(ZurEvadiTimeTest, Dates) {
    engine::Clock::set(kMar7);
    EXPECT_EQ(" 09:05:30", ZurEvadi::get_date_now());
    EXPECT_EQ("Mar 7, 09:05", ZurEvadi::getEnglishTime(kMar7));
    EXPECT_EQ("03/07 09:05", ZurEvadi::getChineseTime(kMar7));
    EXPECT_EQ("Mar 7, 09:05", ZurEvadi::getTimeStr(kMar7));
    engine::Clock::setTimeZone("Asia/Shanghai");
    EXPECT_EQ(" 17:05:30", ZurEvadi::get_date_now());
    EXPECT_EQ("Mar 7, 17:05", ZurEvadi::getEnglishTime(kMar7));

    // The host language is set first and the strings are reset after it, so that getTimeStr()
    // answers in Chinese below. In English it gave the same text as getEnglishTime().
    engine::HostDouble::get().setLanguage(1);
    LocalizedStrings::resetForTest();
    EXPECT_EQ("3月7日 17:05", ZurEvadi::getTimeStr(kMar7));
    EXPECT_EQ("", ZurEvadi::getEnglishTime(INT64_MAX));
    EXPECT_EQ("", ZurEvadi::getChineseTime(INT64_MAX));

    // Index 0 and 13 hold empty texts, so the loop also covers the first number on either side of
    // the valid months 1 to 12.
    const char* months[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", ""};
    for (int m = 0; m <= 13; ++m) EXPECT_EQ(months[m], ZurEvadi::getEnglisgMonName(m)) << m;
    EXPECT_EQ("", ZurEvadi::getEnglisgMonName(-1));
}

// All calls share one buffer, so a caller that needs the text beyond the next call must copy it. A
// null or empty format and a time that cannot be broken down give an empty text, not a null
// pointer.
TEST_F(ZurEvadiTimeTest, FormatTimeBuffer) {
    const char* first = ZurEvadi::getFormatTime(kMar7, "%Y-%m-%d %H:%M");
    EXPECT_STREQ("2024-03-07 09:05", first);
    EXPECT_STREQ("", ZurEvadi::getFormatTime(kMar7, ""));
    EXPECT_STREQ("", first);  // one buffer, overwritten by the next call
    EXPECT_STREQ("", ZurEvadi::getFormatTime(kMar7, nullptr));
    EXPECT_STREQ("", ZurEvadi::getFormatTime(INT64_MAX, "%Y"));
    // The 120 plain characters cannot fit. Only the length is checked, because strftime leaves the
    // buffer content unspecified when the result is too long.
    std::string tooLong(120, 'x');
    const char* cut = ZurEvadi::getFormatTime(kMar7, tooLong.c_str());
    EXPECT_LT(std::strlen(cut), 100u);
}

}  // namespace
