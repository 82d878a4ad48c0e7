// StringTools: money and number formats (grouping, K/M/B/T abbreviation,
// amounts in hundredths), fixed-width numbers, clock texts and small text
// conversions. No state; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Geometry.h"

class StringTools {
public:
    StringTools() {}
    ~StringTools() {}

    // 1234567 -> "1,234,567", -1234 -> "-1,234".
    static std::string charFormatMoney(long long n);
    // The integer part of x, grouped (clamped to the 64-bit range).
    static std::string expFormat(double x);
    static std::string moneyFormat(double x);
    static std::string moneyFormatByNum(long long n, int digits);
    // n in hundredths.
    static std::string convertNumToMoneyFormat(long long n, int digits);
    static std::string convertDoubleToMoneyFormat(double x, int digits);
    static std::string convertNumToMoneyFormatNoDecimal(double x, int digits);
    static std::string convertNumToMoneyDecimalFormat(double x, int digits);
    // n in hundredths; negative gives "0".
    static std::string convertPvpMoneyFormat(long long n);
    // A text of decimal digits cut to K/M/B/T.
    static std::string moneyRounding(const std::string& digits);
    static std::string charFormatMoneyByLetter(long long n);

    static std::string converIntToString(long long n);
    static std::string converDoubleToString(double x);
    static std::string converFloatToString(double x);
    static std::string converIntTo4Char(int n);
    static std::string converIntTo3Char(int n);
    // "HH:MM:SS" into the caller's buffer of `size` bytes, cut to fit and
    // always terminated; the number of characters written (0 for no room).
    static int converIntToTime(int seconds, char* buffer, size_t size);
    static std::string converIntToCountDown(int seconds);
    static double converDoubleTo2Decimals(double x);

    static int converStringToInt(const std::string& text);
    static float converStringToFloat(const std::string& text);
    // "x,y"; a text without "," gives its number for both.
    static engine::Vec2 converCommaStringToPoint(const std::string& text);
    static engine::Vec2 converCommaStringToPointWithMoveDis(const std::string& text, double dx, double dy);
    // Every occurrence, inserted text not searched again; an empty search
    // text replaces nothing.
    static void replaceAllStringByNewStr(std::string& text, const std::string& from, const std::string& to);
    // Every piece before each separator, trailing empty piece included; an
    // empty separator gives the whole text as one piece.
    static std::vector<std::string> splitString(const std::string& text, const std::string& separator);
    static std::string convertStringToUTF8String(const std::string& text);
    static std::string convertUTF8ToString(const std::string& text);
    // Without effect: 0, nothing written.
    static int wchartToUtf8(const wchar_t* source, int sourceLength, char* target, int targetSize);
    static int utf8ToWchar(const char* source, wchar_t* target, int targetSize);
    static int charToUtf8(const char* source, int sourceLength, char* target, int targetSize);
    static int utf8ToChar(const char* source, char* target, int targetSize);
};
