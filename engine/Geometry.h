// Value types of the platform layer: points, sizes, rectangles, colours, the
// blend pair, and the text parsers for them.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Within epsilon on both axes.
    bool fuzzyEquals(const Vec2& o, float epsilon) const {
        return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
    }
};

struct Size2 {
    float width = 0.f;
    float height = 0.f;

    constexpr Size2() = default;
    constexpr Size2(float w, float h) : width(w), height(h) {}

    Size2 operator*(float s) const { return Size2(width * s, height * s); }
    Size2 operator/(float s) const { return Size2(width / s, height / s); }
    bool operator==(const Size2& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size2& o) const { return !(*this == o); }
};

struct Rect2 {
    Vec2 origin;
    Size2 size;

    constexpr Rect2() = default;
    constexpr Rect2(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect2(const Vec2& o, const Size2& s) : origin(o), size(s) {}

    float getMinX() const { return std::fmin(origin.x, origin.x + size.width); }
    float getMaxX() const { return std::fmax(origin.x, origin.x + size.width); }
    float getMidX() const { return origin.x + size.width / 2.f; }
    float getMinY() const { return std::fmin(origin.y, origin.y + size.height); }
    float getMaxY() const { return std::fmax(origin.y, origin.y + size.height); }
    float getMidY() const { return origin.y + size.height / 2.f; }

    // Edges included.
    bool containsPoint(const Vec2& p) const;
    // True only when the interiors overlap (touching edges do not intersect).
    bool intersectsRect(const Rect2& o) const;
    // The smallest rectangle holding both.
    Rect2 unionWithRect(const Rect2& o) const;

    bool operator==(const Rect2& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect2& o) const { return !(*this == o); }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color3F {
    float r = 1.f, g = 1.f, b = 1.f;
    constexpr Color3F() = default;
    constexpr Color3F(float r_, float g_, float b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3F& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Two GL blend factors, stored exactly as given.
struct BlendPair {
    int src = 1;       // GL_ONE
    int dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    constexpr BlendPair() = default;
    constexpr BlendPair(int s, int d) : src(s), dst(d) {}
    bool operator==(const BlendPair& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendPair& o) const { return !(*this == o); }
};

constexpr BlendPair kBlendDefault{1, 0x0303};
constexpr BlendPair kBlendAdditive{0x0302, 1};

constexpr Color3B kColorWhite{255, 255, 255};
constexpr Color3B kColorBlack{0, 0, 0};

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // The axis-aligned bounding rectangle of the four converted corners.
    Rect2 apply(const Rect2& r) const {
        // The usual box: its corners are numbers and its edges are not zero,
        // so plain comparisons give what fmin and fmax give.
        const float x0 = r.origin.x, x1 = r.origin.x + r.size.width;
        const float y0 = r.origin.y, y1 = r.origin.y + r.size.height;
        const float ax0 = a * x0, ax1 = a * x1, bx0 = b * x0, bx1 = b * x1;
        const float cy0 = c * y0, cy1 = c * y1, dy0 = d * y0, dy1 = d * y1;
        const float px0 = ax0 + cy0 + tx, px1 = ax1 + cy0 + tx, px2 = ax0 + cy1 + tx, px3 = ax1 + cy1 + tx;
        const float py0 = bx0 + dy0 + ty, py1 = bx1 + dy0 + ty, py2 = bx0 + dy1 + ty, py3 = bx1 + dy1 + ty;
        const float lowX = lower(lower(px0, px1), lower(px2, px3));
        const float highX = higher(higher(px0, px1), higher(px2, px3));
        const float lowY = lower(lower(py0, py1), lower(py2, py3));
        const float highY = higher(higher(py0, py1), higher(py2, py3));
        const float all = px0 + px1 + px2 + px3 + py0 + py1 + py2 + py3;
        if (all == all && lowX != 0.f && highX != 0.f && lowY != 0.f && highY != 0.f)
            return Rect2(lowX, lowY, highX - lowX, highY - lowY);
        return applyExact(r);
    }
    // The same with fmin and fmax deciding zeros of either sign and NaNs.
    Rect2 applyExact(const Rect2& r) const;
    // This transform applied after `first` (first, then this).
    AffineTransform after(const AffineTransform& first) const;
    float determinant() const { return a * d - b * c; }
    // A transform that cannot be inverted gives the zero transform, which
    // maps every point to the zero point.
    AffineTransform inverted() const;
    // Column-major 4x4 matrix.
    void toMatrix(float out[16]) const;
    static AffineTransform fromMatrix(const float m[16]);
    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

private:
    static float lower(float x, float y) { return y < x ? y : x; }
    static float higher(float x, float y) { return y > x ? y : x; }
};

// Clamped to 0..255, then truncated (eased colour and opacity values overshoot).
// NaN reads 0. The in-range value, the common one, falls through.
inline uint8_t clampToByte(float v) {
    if (__builtin_expect(v > 0.f && v < 255.f, 1)) return static_cast<uint8_t>(static_cast<int>(v));
    return v >= 255.f ? 255 : 0;
}

// The leading-number rule: skip blanks, read the longest decimal prefix (sign,
// digits, point, exponent); no number reads 0 ("12ab" gives 12, "x" gives 0).
// `consumed`, when given, receives the number of characters read (0 when none).
double leadingNumber(const char* text, size_t* consumed = nullptr);
inline double leadingNumber(const std::string& text) {
    return leadingNumber(text.c_str());
}
// Same rule, as an integer: the integral part, clamped to the type's range.
long long leadingInt64(const char* text);
int leadingInt(const char* text);

// "{x,y}" and "{w,h}": blanks anywhere are ignored; each number by the
// leading-number rule; any other shape gives the zero value.
Vec2 parseVec2(const std::string& text);
Size2 parseSize2(const std::string& text);
// "{{x,y},{w,h}}"; any other shape gives the zero rectangle.
Rect2 parseRect2(const std::string& text);

}  // namespace engine
