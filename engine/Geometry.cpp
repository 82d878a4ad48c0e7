#include "engine/Geometry.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine {

bool Rect2::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect2::intersectsRect(const Rect2& o) const {
    return getMinX() < o.getMaxX() && o.getMinX() < getMaxX() && getMinY() < o.getMaxY() &&
           o.getMinY() < getMaxY();
}

Rect2 Rect2::unionWithRect(const Rect2& o) const {
    float minX = std::fmin(getMinX(), o.getMinX());
    float minY = std::fmin(getMinY(), o.getMinY());
    float maxX = std::fmax(getMaxX(), o.getMaxX());
    float maxY = std::fmax(getMaxY(), o.getMaxY());
    return Rect2(minX, minY, maxX - minX, maxY - minY);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal prefix at p (after blanks), 0 when there is no number.
// `integral` is set when the prefix has neither point nor exponent.
size_t scanNumber(const char* p, bool* integral) {
    size_t i = 0;
    if (p[i] == '+' || p[i] == '-') ++i;
    size_t digits = 0;
    while (isDigit(p[i])) {
        ++i;
        ++digits;
    }
    bool isInt = true;
    if (p[i] == '.') {
        size_t j = i + 1;
        size_t frac = 0;
        while (isDigit(p[j])) {
            ++j;
            ++frac;
        }
        if (digits + frac > 0) {
            i = j;
            digits += frac;
            isInt = false;
        }
    }
    if (digits == 0) return 0;
    if (p[i] == 'e' || p[i] == 'E') {
        size_t j = i + 1;
        if (p[j] == '+' || p[j] == '-') ++j;
        if (isDigit(p[j])) {
            while (isDigit(p[j])) ++j;
            i = j;
            isInt = false;
        }
    }
    if (integral) *integral = isInt;
    return i;
}

std::string stripBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) out.push_back(c);
    return out;
}

// "{a,b}" exactly (blanks already removed).
bool parsePair(const std::string& s, float* a, float* b) {
    if (s.size() < 3 || s.front() != '{' || s.back() != '}') return false;
    std::string inner = s.substr(1, s.size() - 2);
    if (inner.find_first_of("{}") != std::string::npos) return false;
    size_t comma = inner.find(',');
    if (comma == std::string::npos || inner.find(',', comma + 1) != std::string::npos) return false;
    *a = static_cast<float>(leadingNumber(inner.substr(0, comma).c_str()));
    *b = static_cast<float>(leadingNumber(inner.substr(comma + 1).c_str()));
    return true;
}

}  // namespace

double leadingNumber(const char* text, size_t* consumed) {
    if (consumed) *consumed = 0;
    if (!text) return 0.0;
    const char* p = text;
    while (isBlank(*p)) ++p;
    size_t n = scanNumber(p, nullptr);
    if (n == 0) return 0.0;
    std::string prefix(p, n);
    if (consumed) *consumed = static_cast<size_t>(p - text) + n;
    return std::strtod(prefix.c_str(), nullptr);
}

long long leadingInt64(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (isBlank(*p)) ++p;
    bool integral = false;
    size_t n = scanNumber(p, &integral);
    if (n == 0) return 0;
    std::string prefix(p, n);
    if (integral) {
        errno = 0;
        long long v = std::strtoll(prefix.c_str(), nullptr, 10);
        return v;  // strtoll clamps to the range on overflow
    }
    double d = std::strtod(prefix.c_str(), nullptr);
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return LLONG_MAX;
    if (d <= -9.2233720368547758e18) return LLONG_MIN;
    return static_cast<long long>(d);
}

int leadingInt(const char* text) {
    long long v = leadingInt64(text);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

Vec2 parseVec2(const std::string& text) {
    float a = 0, b = 0;
    if (!parsePair(stripBlanks(text), &a, &b)) return Vec2();
    return Vec2(a, b);
}

Size2 parseSize2(const std::string& text) {
    float a = 0, b = 0;
    if (!parsePair(stripBlanks(text), &a, &b)) return Size2();
    return Size2(a, b);
}

Rect2 parseRect2(const std::string& text) {
    std::string s = stripBlanks(text);
    if (s.size() < 2 || s.front() != '{' || s.back() != '}') return Rect2();
    std::string inner = s.substr(1, s.size() - 2);
    size_t close = inner.find('}');
    if (close == std::string::npos || close + 1 >= inner.size() || inner[close + 1] != ',') return Rect2();
    float x = 0, y = 0, w = 0, h = 0;
    if (!parsePair(inner.substr(0, close + 1), &x, &y)) return Rect2();
    if (!parsePair(inner.substr(close + 2), &w, &h)) return Rect2();
    return Rect2(x, y, w, h);
}

}  // namespace engine
