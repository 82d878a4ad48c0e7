// The one text-measuring rule every engine and widget measurement uses.
//
// Default rule, for a font size s:
//   advance 0.5 s for U+0020..U+007E, 1.0 s for code points from U+0080 on,
//   0 for other control characters; an invalid UTF-8 byte advances 0.5 s;
//   line height s; "\n" starts a new line.
// With a width above 0, lines wrap greedily at blanks (a blank where a line
// wraps is dropped; blanks before "\n" and at the end of the text stay); a
// wide character (U+0080 on) is a break opportunity on either side; a word
// longer than the width breaks between characters. Without a width every
// blank stays.
// Text size = (widest line, lines x line height); the empty text is (0, 0).
//
// Tests and hosts may install another rule per font name, or one for every
// font without its own: an advance table (code point -> advance as a
// multiple of the size; missing code points follow the rule above) and a
// line height (a multiple of the size). Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class TextMetrics {
public:
    static constexpr uint32_t kInvalid = 0xFFFFFFFFu;  // an undecodable byte

    struct Line {
        std::string text;
        float width = 0.f;
    };
    struct Layout {
        std::vector<Line> lines;
        Size2 size;
        float lineHeight = 0.f;
    };

    // UTF-8 to code points; each invalid byte gives kInvalid.
    static std::vector<uint32_t> decode(const std::string& text);
    static float advance(uint32_t codePoint, const std::string& font, float size);
    static float lineHeight(const std::string& font, float size);
    static float width(const std::string& text, const std::string& font, float size);
    // wrapWidth <= 0: no wrapping.
    static Layout layout(const std::string& text, const std::string& font, float size, float wrapWidth = 0.f);
    static Size2 measure(const std::string& text, const std::string& font, float size, float wrapWidth = 0.f);

    static void setFontRule(const std::string& font, const std::map<uint32_t, float>& advances,
                            float lineHeight);
    // The rule of every font that has none of its own (a host that draws
    // text in one face measures in it).
    static void setDefaultFontRule(const std::map<uint32_t, float>& advances, float lineHeight);
    // Every rule, the default one too.
    static void clearFontRules();
};

}  // namespace engine
