/*
 * Turns numbers into display texts, and short texts back into numbers, points and pieces. In the
 * formats that take `digits`, it sets how large an amount may grow before it gets a suffix and,
 * three powers of ten later, the next one. Fractions are cut by integerPart or rounded by printed,
 * depending on the format. Doubles bound for an integer or a float pass through clamping helpers
 * first, since a cast out of range is undefined in C++.
 */
#include "Common/Helpers/StringTools.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace {

double pow10(int k) {
    return std::pow(10.0, k);
}

// The integer part, clamped to the 64-bit range (NaN gives 0).
long long integerPart(double x) {
    if (std::isnan(x)) return 0;
    // As a double the literal rounds up to 2 to the 63rd, the first value that no longer fits, so
    // the test must be >= and not >.
    if (x >= 9223372036854775807.0) return LLONG_MAX;
    if (x <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(x);
}

float narrow(double x) {
    if (x > FLT_MAX) return INFINITY;
    if (x < -FLT_MAX) return -INFINITY;
    return static_cast<float>(x);
}

std::string plain(long long n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", n);
    return buf;
}

std::string printed(const char* format, double x) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, format, x);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&big[0], big.size(), format, x);
    big.resize(static_cast<size_t>(n));
    return big;
}

// The K/M/B/T rungs above 10^digits: the integer part of v / 10^(3k), plain.
std::string plainLadder(double v, int digits) {
    static const char* const kSuffix[4] = {"K", "M", "B", "T"};
    // With digits 5 the K rung ends at 10^8: 12345678 gives "12345K", the fraction dropped. From
    // 10^(digits + 12) on no rung fits and the result is "0".
    for (int k = 1; k <= 4; ++k)
        if (v < pow10(digits + 3 * k)) return plain(integerPart(v / pow10(3 * k))) + kSuffix[k - 1];
    return "0";
}

// Negative amounts are below 100 and so keep two decimals whatever their size. With digits 6, 50
// gives "50.00", 500.75 gives "500", 1234.5 gives "1234.50" and 2000000 gives "2000K".
std::string moneyLadder(double v, int digits) {
    if (v < 100) return printed("%0.2f", v);
    if (v < 1000) return plain(integerPart(v));
    if (v < pow10(digits)) return printed("%.02lf", v);
    return plainLadder(v, digits);
}

}  // namespace

std::string StringTools::charFormatMoney(long long n) {
    std::string text = plain(n);
    std::string sign;
    // Taking the sign off the text instead of negating n lets the lowest 64-bit value through.
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    size_t len = text.size();
    size_t separators = len / 3;
    if (len && len % 3 == 0) --separators;
    // Filled with commas and then written from the back, so a separator is just a place stepped
    // over. 1234567 needs 7 / 3 = 2 of them, 9 characters in all; for 123456 the division also
    // gives 2, and one is taken off so that no comma leads.
    std::string out(len + separators, ',');
    size_t o = out.size();
    for (size_t i = 0; i < len; ++i) {
        if (i && i % 3 == 0) --o;  // leave the ","
        out[--o] = text[len - 1 - i];
    }
    return sign + out;
}

std::string StringTools::expFormat(double x) {
    return charFormatMoney(integerPart(x));
}

std::string StringTools::moneyFormat(double x) {
    if (x < 100) return printed("%0.2f", x);
    if (x <= 9999999999.0) return charFormatMoney(integerPart(x));
    // With 11 digits the numbers below 10^11 are still grouped in full: 12345678901 gives
    // "12,345,678,901", while 250000000000 gives "250,000,000K".
    return moneyFormatByNum(integerPart(x), 11);
}

std::string StringTools::moneyFormatByNum(long long n, int digits) {
    double v = static_cast<double>(n);
    if (v < pow10(digits)) return charFormatMoney(n);
    if (v < pow10(digits + 3)) return charFormatMoney(n / 1000) + "K";
    if (v < pow10(digits + 6)) return charFormatMoney(n / 1000000) + "M";
    if (v < pow10(digits + 9)) return charFormatMoney(n / 1000000000) + "B";
    if (v < pow10(digits + 12)) return plain(integerPart(v / 1e12)) + "T";
    return "0";
}

std::string StringTools::convertNumToMoneyFormat(long long n, int digits) {
    float v = static_cast<float>(n) / 100.f;
    return moneyLadder(v, digits);
}

std::string StringTools::convertDoubleToMoneyFormat(double x, int digits) {
    return moneyLadder(x, digits);
}

std::string StringTools::convertNumToMoneyFormatNoDecimal(double x, int digits) {
    if (x < 10000) return plain(integerPart(x));
    return plainLadder(x, digits);
}

std::string StringTools::convertNumToMoneyDecimalFormat(double x, int digits) {
    if (x < 1000) return plain(integerPart(x));
    static const char* const kSuffix[4] = {"K", "M", "B", "T"};
    for (int k = 1; k <= 4; ++k) {
        if (x < pow10(digits + 3 * k)) {
            double q = x / pow10(3 * k);
            // The remainder tells whether the first two decimals are both zero, and then they are
            // left out. With digits 3, 2000 gives "2K", and 1500 has q = 1.5, remainder 50, and
            // gives "1.50K".
            std::string text = integerPart(q * 100) % 100 == 0 ? plain(integerPart(q)) : printed("%.02lf", q);
            return text + kSuffix[k - 1];
        }
    }
    return "0";
}

std::string StringTools::convertPvpMoneyFormat(long long n) {
    if (n < 0) return "0";
    long long whole = n / 100;
    int cents = static_cast<int>(n % 100);
    // Cents show only up to 999 whole units: 12345 gives "123.45", but 1234567 is 12345 whole and
    // gives "12,345". From a million on two decimals return with the suffix, so 250000000 gives
    // "2.50M".
    if (whole <= 999) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld.%02d", whole, cents);
        return buf;
    }
    double w = static_cast<double>(whole);
    if (w < 1e6) return charFormatMoney(whole);
    if (w < 1e9) return printed("%.02fM", w / 1e6);
    if (w < 1e12) return printed("%.02fB", w / 1e9);
    if (w < 1e15) return printed("%.02fT", w / 1e12);
    return plain(integerPart(w / 1e12)) + "T";
}

std::string StringTools::moneyRounding(const std::string& digits) {
    size_t len = digits.size();
    // The length alone picks the suffix and nothing is rounded up: "1999999" has 7 digits, loses 6
    // and gives "1M".
    if (len >= 13) return digits.substr(0, len - 12) + "T";
    if (len >= 10) return digits.substr(0, len - 9) + "B";
    if (len >= 7) return digits.substr(0, len - 6) + "M";
    if (len >= 4) return digits.substr(0, len - 3) + "K";
    return digits;
}

std::string StringTools::charFormatMoneyByLetter(long long) {
    return std::string();
}

std::string StringTools::converIntToString(long long n) {
    return plain(n);
}

std::string StringTools::converDoubleToString(double x) {
    return printed("%.02lf", x);
}

std::string StringTools::converFloatToString(double x) {
    return printed("%.02f", x);
}

std::string StringTools::converIntTo4Char(int n) {
    char buf[16];
    // Four is the least width, sign included: 7 gives "0007", -5 gives "-005" and 12345 stays
    // whole.
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

std::string StringTools::converIntTo3Char(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

int StringTools::converIntToTime(int seconds, char* buffer, size_t size) {
    if (!buffer || size == 0) {
        engine::Log::print("StringTools::converIntToTime() no buffer");
        return 0;
    }
    // Hours are not wrapped into days: 90061 seconds give "25:01:01".
    int n =
        std::snprintf(buffer, size, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    if (n < 0) {
        buffer[0] = 0;
        return 0;
    }
    if (static_cast<size_t>(n) >= size) {
        engine::Log::print("StringTools::converIntToTime() buffer of %zu bytes too small, text cut", size);
        return static_cast<int>(size - 1);
    }
    return n;
}

std::string StringTools::converIntToCountDown(int seconds) {
    char buf[32];
    // Whole hours drop out: 3725 seconds give "02:05".
    std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds % 3600) / 60, seconds % 60);
    return buf;
}

double StringTools::converDoubleTo2Decimals(double x) {
    return x * 100 / 100;
}

int StringTools::converStringToInt(const std::string& text) {
    if (text.empty()) return 0;
    // strtol stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives 0.
    // The clamps below matter where long is wider than int.
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

float StringTools::converStringToFloat(const std::string& text) {
    if (text.empty()) return 0.f;
    return narrow(std::strtod(text.c_str(), nullptr));
}

engine::Vec2 StringTools::converCommaStringToPoint(const std::string& text) {
    size_t comma = text.find(',');
    double x = std::strtod(text.c_str(), nullptr);
    double y = comma == std::string::npos ? x : std::strtod(text.c_str() + comma + 1, nullptr);
    return engine::Vec2(narrow(x), narrow(y));
}

engine::Vec2 StringTools::converCommaStringToPointWithMoveDis(const std::string& text, double dx, double dy) {
    engine::Vec2 p = converCommaStringToPoint(text);
    return engine::Vec2(narrow(p.x + dx), narrow(p.y + dy));
}

void StringTools::replaceAllStringByNewStr(std::string& text, const std::string& from,
                                           const std::string& to) {
    if (from.empty()) {
        engine::Log::print("StringTools::replaceAllStringByNewStr() empty search text");
        return;
    }
    // The search resumes behind the inserted text; otherwise replacing "a" by "aa" would never
    // end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::vector<std::string> StringTools::splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        engine::Log::print("StringTools::splitString() empty separator, text kept whole");
        pieces.push_back(text);
        return pieces;
    }
    // The added separator closes the last piece, so the loop needs no special case for it: "a,b"
    // becomes "a,b," and gives "a" and "b", and an empty text gives one empty piece.
    std::string copy = text + separator;
    size_t start = 0;
    for (size_t at = copy.find(separator); at != std::string::npos; at = copy.find(separator, start)) {
        pieces.push_back(copy.substr(start, at - start));
        start = at + separator.size();
    }
    return pieces;
}

std::string StringTools::convertStringToUTF8String(const std::string& text) {
    return text;
}

std::string StringTools::convertUTF8ToString(const std::string& text) {
    return text;
}

int StringTools::wchartToUtf8(const wchar_t*, int, char*, int) {
    return 0;
}

int StringTools::utf8ToWchar(const char*, wchar_t*, int) {
    return 0;
}

int StringTools::charToUtf8(const char*, int, char*, int) {
    return 0;
}

int StringTools::utf8ToChar(const char*, char*, int) {
    return 0;
}
