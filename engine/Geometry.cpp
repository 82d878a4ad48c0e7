/*
 * Does the box and transform arithmetic and turns property-list style text into numbers, points,
 * sizes and rectangles. One scanner decides where a number ends; the floating and integer readers
 * both rely on it, then convert short inputs by hand and pass the rest to the C library. The pair
 * parser sits on top of the floating reader, and a rectangle is cut into two pairs. Malformed text
 * is answered with zero values, never an error, and no function keeps state between calls.
 */
#include "engine/Geometry.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine {

bool Rect2::containsPoint(const Vec2& p) const {
    // The min and max getters order the edges, so a negative size works: origin 10 with width -4
    // covers 6 to 10.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect2::intersectsRect(const Rect2& o) const {
    return getMinX() < o.getMaxX() && o.getMinX() < getMaxX() && getMinY() < o.getMaxY() &&
           o.getMinY() < getMaxY();
}

Rect2 Rect2::unionWithRect(const Rect2& o) const {
    // An empty rectangle still counts as a point: the default one joined with (10, 10, 5, 5) gives
    // (0, 0, 15, 15).
    float minX = std::fmin(getMinX(), o.getMinX());
    float minY = std::fmin(getMinY(), o.getMinY());
    float maxX = std::fmax(getMaxX(), o.getMaxX());
    float maxY = std::fmax(getMaxY(), o.getMaxY());
    return Rect2(minX, minY, maxX - minX, maxY - minY);
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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
        // Digits on one side of the point are enough, so ".5" and "5." are numbers while a lone
        // "." is not.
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
        // An exponent mark without digits is left out of the prefix: "12e" and "12e+" both scan as
        // "12".
        if (isDigit(p[j])) {
            while (isDigit(p[j])) ++j;
            i = j;
            isInt = false;
        }
    }
    if (integral) *integral = isInt;
    return i;
}

bool hasBlank(const std::string& text) {
    for (char c : text)
        if (isBlank(c)) return true;
    return false;
}

std::string stripBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) out.push_back(c);
    return out;
}

// "{a,b}" exactly (blanks already removed). Each number is read in place:
// neither ',' nor '}' can continue one.
bool parsePair(const std::string& s, float* a, float* b) {
    if (s.size() < 3 || s.front() != '{' || s.back() != '}') return false;
    const size_t end = s.size() - 1;  // the closing brace
    // The search always reaches the closing brace, so an earlier hit means a nested brace.
    if (s.find_first_of("{}", 1) < end) return false;
    const size_t comma = s.find(',', 1);
    // A missing comma is npos, which fails the first test; a second comma, as in "{1,2,3}", fails
    // the other. Text after a number passes: "{3x,4}" reads 3 and 4.
    if (comma >= end || s.find(',', comma + 1) < end) return false;
    *a = static_cast<float>(leadingNumber(s.c_str() + 1));
    *b = static_cast<float>(leadingNumber(s.c_str() + comma + 1));
    return true;
}

// parsePair of the text with its blanks removed; most texts have none and
// are read in place, without the stripped copy.
bool parsePairOf(const std::string& text, float* a, float* b) {
    return hasBlank(text) ? parsePair(stripBlanks(text), a, b) : parsePair(text, a, b);
}

}  // namespace

double leadingNumber(const char* text, size_t* consumed) {
    if (consumed) *consumed = 0;
    if (!text) return 0.0;
    const char* p = text;
    while (isBlank(*p)) ++p;
    size_t n = scanNumber(p, nullptr);
    if (n == 0) return 0.0;
    // Skipped blanks are counted too: "  12ab" gives 4.
    if (consumed) *consumed = static_cast<size_t>(p - text) + n;
    // Up to 15 digits and no exponent: the digits and the power of ten are
    // exact doubles, so one division rounds as strtod does.
    {
        static const double kTens[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        size_t i = 0;
        const bool negative = p[0] == '-';
        if (p[0] == '+' || p[0] == '-') ++i;
        long long digits = 0;
        int count = 0;
        // Stays -1 until a point is seen, then counts the digits after it. "-12.50" collects 1250
        // with fraction 2, giving 12.5 before the sign.
        int fraction = -1;
        for (; i < n; ++i) {
            if (p[i] == '.') {
                fraction = 0;
            } else if (isDigit(p[i]) && count < 15) {
                digits = digits * 10 + (p[i] - '0');
                ++count;
                if (fraction >= 0) ++fraction;
            } else {
                break;
            }
        }
        // Falls short of n when an exponent or a 16th digit stopped the loop; strtod then reads
        // the whole prefix again.
        if (i == n) {
            double v = static_cast<double>(digits);
            if (fraction > 0) v /= kTens[fraction];
            // Negating the double keeps the sign of "-0".
            return negative ? -v : v;
        }
    }
    std::string prefix(p, n);
    return std::strtod(prefix.c_str(), nullptr);
}

long long leadingInt64(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (isBlank(*p)) ++p;
    bool integral = false;
    size_t n = scanNumber(p, &integral);
    if (n == 0) return 0;
    if (integral) {
        // Up to 18 digits cannot overflow: summed in place, as strtoll reads them.
        size_t i = 0;
        const bool negative = p[0] == '-';
        if (p[0] == '+' || p[0] == '-') ++i;
        if (n - i <= 18) {
            long long v = 0;
            for (; i < n; ++i) v = v * 10 + (p[i] - '0');
            return negative ? -v : v;
        }
        return std::strtoll(std::string(p, n).c_str(), nullptr, 10);  // clamps to the range on overflow
    }
    std::string prefix(p, n);
    double d = std::strtod(prefix.c_str(), nullptr);
    if (std::isnan(d)) return 0;
    // Limits are tested before the cast, which is undefined for values out of range; "1e999"
    // arrives as infinity and is caught here. In range, the cast drops the fraction: "-2.7" gives
    // -2.
    if (d >= 9.2233720368547758e18) return LLONG_MAX;
    if (d <= -9.2233720368547758e18) return LLONG_MIN;
    return static_cast<long long>(d);
}

int leadingInt(const char* text) {
    long long v = leadingInt64(text);
    // The 64-bit value is already clamped, so this second clamp is enough: "3000000000" gives
    // 2147483647.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

Vec2 parseVec2(const std::string& text) {
    float a = 0, b = 0;
    // Callers cannot tell a refused text from "{0,0}".
    if (!parsePairOf(text, &a, &b)) return Vec2();
    return Vec2(a, b);
}

Size2 parseSize2(const std::string& text) {
    float a = 0, b = 0;
    if (!parsePairOf(text, &a, &b)) return Size2();
    return Size2(a, b);
}

Rect2 parseRect2(const std::string& text) {
    std::string s = stripBlanks(text);
    if (s.size() < 2 || s.front() != '{' || s.back() != '}') return Rect2();
    std::string inner = s.substr(1, s.size() - 2);
    size_t close = inner.find('}');
    // For "{{1,2},{3,4}}" inner is "{1,2},{3,4}" and close is 4; the comma follows at 5 and the
    // second pair starts at 6. A third pair would leave a brace inside the second piece, which
    // parsePair refuses.
    if (close == std::string::npos || close + 1 >= inner.size() || inner[close + 1] != ',') return Rect2();
    float x = 0, y = 0, w = 0, h = 0;
    if (!parsePair(inner.substr(0, close + 1), &x, &y)) return Rect2();
    if (!parsePair(inner.substr(close + 2), &w, &h)) return Rect2();
    return Rect2(x, y, w, h);
}

}  // namespace engine

namespace engine {

namespace {
// std::fmin and std::fmax with their results, called only where they decide
// something a comparison does not: zeros of either sign and NaNs (equal
// numbers other than zero have the same bits). Every draw's world box takes
// twelve of them.
inline float minOf(float a, float b) {
    if (a < b) return a;
    if (b < a) return b;
    if (a == b && a != 0.f) return a;
    return std::fmin(a, b);
}
inline float maxOf(float a, float b) {
    if (a > b) return a;
    if (b > a) return b;
    if (a == b && a != 0.f) return a;
    return std::fmax(a, b);
}
}  // namespace

Rect2 AffineTransform::applyExact(const Rect2& r) const {
    // All four corners are needed because a rotation can make any of them an extreme. A quarter
    // turn (a 0, b 1, c -1, d 0) takes (0, 0, 2, 1) to (-1, 0, 1, 2).
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        // When one value is NaN the other wins, so an edge is NaN only if all four corners are on
        // that axis.
        minX = minOf(minX, q.x);
        maxX = maxOf(maxX, q.x);
        minY = minOf(minY, q.y);
        maxY = maxOf(maxY, q.y);
    }
    return Rect2(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::after(const AffineTransform& f) const {
    // The same product as GLState::pushAffine, with this transform as the top. Order matters: a
    // shift of 10 after a scale of 2 takes 1 to 12, the reverse order takes it to 22.
    return AffineTransform(a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d,
                           a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty);
}

AffineTransform AffineTransform::inverted() const {
    float det = determinant();
    // A NaN or infinite determinant is treated like zero, so callers get the zero transform
    // instead of spreading it.
    if (det == 0.f || !std::isfinite(det)) return AffineTransform(0, 0, 0, 0, 0, 0);
    float inv = 1.f / det;
    // Scale 2 with tx 10 has determinant 4 and inverts to scale 0.5 with tx -5, which takes 12
    // back to 1.
    return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv,
                           (b * tx - a * ty) * inv);
}

void AffineTransform::toMatrix(float m[16]) const {
    for (int i = 0; i < 16; ++i) m[i] = 0.f;
    m[0] = a;
    m[1] = b;
    m[4] = c;
    m[5] = d;
    // With z passed through unchanged, the result meets the plane test in GLState::loadMatrix.
    m[10] = 1.f;
    m[12] = tx;
    m[13] = ty;
    m[15] = 1.f;
}

AffineTransform AffineTransform::fromMatrix(const float m[16]) {
    // Reverses toMatrix exactly; for a matrix that is not a plane transform, the z and perspective
    // entries are dropped.
    return AffineTransform(m[0], m[1], m[4], m[5], m[12], m[13]);
}

}  // namespace engine
