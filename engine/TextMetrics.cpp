/*
 * Measures text and breaks it into lines with a plain width model: the advance of a code point is
 * a factor times the font size. The factor comes from the font's own rule, else the default rule,
 * else built-in values. layoutUnwrapped() and layoutWrapped() produce the lines, and
 * fillTextLayout() chooses between them and derives the total size. measure() repeats the
 * unwrapped sums without storing text, so a change to how widths add up has to be made in both
 * places. The rules are shared by the whole process and read anew on each call, so changing them
 * leaves finished layouts as they are.
 */
#include "engine/TextMetrics.h"

#include <algorithm>
#include <memory>

#include "engine/TextLayoutFill.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// Both numbers are factors of the font size: an advance of 0.6 at size 20 is 12 wide.
struct FontRule {
    std::map<uint32_t, float> advances;
    float lineHeight = 1.f;
};

std::map<std::string, FontRule>& rules() {
    // Allocated once and not destroyed, so text can still be measured while static objects are
    // torn down at exit.
    static std::map<std::string, FontRule>* r = new std::map<std::string, FontRule>();
    return *r;
}

// The rule for every font without one of its own, when set.
std::unique_ptr<FontRule>& defaultRule() {
    static std::unique_ptr<FontRule>* r = new std::unique_ptr<FontRule>();
    return *r;
}

// Null when the font has no rule and no default is set; callers then use the built-in values. The
// pointer refers to the stored rule, so it must not be kept across a change of the rules.
const FontRule* ruleOf(const std::string& font) {
    const std::map<std::string, FontRule>& all = rules();
    if (!all.empty()) {
        auto it = all.find(font);
        if (it != all.end()) return &it->second;
    }
    return defaultRule().get();
}

inline float advanceBy(const FontRule* rule, uint32_t cp, float size) {
    if (rule != nullptr) {
        auto a = rule->advances.find(cp);
        // A rule may be partial: a code point it does not list falls through to the built-in
        // widths below.
        if (a != rule->advances.end()) return a->second * size;
    }
    // Tested before the ranges, so that an invalid byte gets the built-in width of the '?' shown
    // in its place.
    if (cp == TextMetrics::kInvalid) return 0.5f * size;
    if (cp >= 0x20 && cp <= 0x7E) return 0.5f * size;
    if (cp >= 0x80) return 1.0f * size;
    return 0.f;  // control characters
}

// The code point starting at p[i] and its byte length; an invalid byte is
// kInvalid, one byte long.
uint32_t decodeAt(const unsigned char* p, size_t n, size_t i, size_t* length) {
    const unsigned char c = p[i];
    *length = 1;
    if (c < 0x80) return c;
    size_t len = 0;
    uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    }
    // No length was found for a stray continuation byte or a lead byte of 0xF8 and up; the other
    // test catches a sequence cut off by the end of the text.
    if (len == 0 || i + len > n) return TextMetrics::kInvalid;
    for (size_t k = 1; k < len; ++k) {
        // The length is still 1 here, so decoding resumes at the very next byte: C3 41 gives one
        // invalid byte and then 'A'.
        if ((p[i + k] & 0xC0) != 0x80) return TextMetrics::kInvalid;
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by the sequence length and refuses encodings longer than needed: C0 80
    // decodes to 0, below the 0x80 that two bytes must reach. Surrogates and values past 0x10FFFF
    // are refused too.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return TextMetrics::kInvalid;
    *length = len;
    return cp;
}

// decodeAt with ASCII inline.
inline uint32_t nextCodePoint(const unsigned char* p, size_t n, size_t i, size_t* length) {
    if (p[i] < 0x80) {
        *length = 1;
        return p[i];
    }
    return decodeAt(p, n, i, length);
}

constexpr float kFit = 1e-4f;  // width tolerance

// Invalid bytes show as '?'.
void appendCodePoint(std::string& out, uint32_t cp) {
    if (cp == TextMetrics::kInvalid)
        out += '?';
    else
        appendUtf8(out, cp);
}

bool isWide(uint32_t cp) {
    return cp != TextMetrics::kInvalid && cp >= 0x80;
}

// Lines at "\n" only, every blank kept; the lines already in `out` are
// written over.
void layoutUnwrapped(const std::string& text, const FontRule* rule, float size, TextMetrics::Layout& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    // One line more than there are newlines, so "ab\n" has a second, empty line. Lines that remain
    // keep their strings, whose storage the assignments below can reuse.
    out.lines.resize(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    size_t index = 0;
    bool rebuilt = false;  // the line holds a '?' for an invalid byte
    TextMetrics::Line* line = &out.lines[0];
    line->width = 0.f;
    // i runs up to n itself, so the last line is closed by the same branch as a newline; the loop
    // ends through the break once the line index reaches the count.
    for (size_t i = 0; i <= n;) {
        if (i == n || p[i] == '\n') {
            if (!rebuilt) line->text.assign(text, start, i - start);
            if (++index == out.lines.size()) break;
            line = &out.lines[index];
            line->width = 0.f;
            rebuilt = false;
            start = ++i;
            continue;
        }
        size_t len = 1;
        const uint32_t cp = nextCodePoint(p, n, i, &len);
        line->width += advanceBy(rule, cp, size);
        // Up to here the line was just a byte range of the text. The good part before the first
        // invalid byte is copied now, and the rest is appended one code point at a time, because
        // '?' replaces the raw byte.
        if (cp == TextMetrics::kInvalid && !rebuilt) {
            line->text.assign(text, start, i - start);
            rebuilt = true;
        }
        if (rebuilt) appendCodePoint(line->text, cp);
        i += len;
    }
}

// Greedy wrapping at blanks; a blank where a line wraps is dropped. Pieces
// (words, blanks, wide characters) are ranges of the decoded text.
void layoutWrapped(const std::string& text, const FontRule* rule, float size, float wrapWidth,
                   TextMetrics::Layout& out) {
    const std::vector<uint32_t> cps = TextMetrics::decode(text);
    struct Piece {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.f;
        bool blank = false;
    };
    std::vector<Piece> cur;
    float curW = 0.f;
    // Ends the current line. On a wrap its trailing blanks are removed, and the width is summed
    // again from the pieces left; at a newline or the end of the text the blanks stay and count.
    auto flush = [&](bool wrapped) {
        while (wrapped && !cur.empty() && cur.back().blank) cur.pop_back();
        TextMetrics::Line line;
        float w = 0.f;
        for (const Piece& p : cur) {
            for (size_t i = p.begin; i < p.end; ++i) appendCodePoint(line.text, cps[i]);
            w += p.width;
        }
        line.width = w;
        out.lines.push_back(std::move(line));
        cur.clear();
        curW = 0.f;
    };
    // Puts a piece on the current line or wraps first. At size 20 with built-in widths and a wrap
    // width of 50, "ab cd ef" fills the first line to exactly 50 with "ab cd"; the next blank
    // would make 60, so the line is flushed and the blank dropped, and "ef" starts the second
    // line.
    auto place = [&](const Piece& piece) {
        if (curW + piece.width <= wrapWidth + kFit) {
            curW += piece.width;
            cur.push_back(piece);
            return;
        }
        if (piece.blank) {
            if (!cur.empty()) flush(true);
            return;
        }
        // A line holding nothing but blanks is discarded instead of being output as an empty line
        // before the word.
        bool hadText = false;
        for (const Piece& p : cur)
            if (!p.blank) hadText = true;
        if (hadText) flush(true);
        cur.clear();
        curW = 0.f;
        if (piece.width <= wrapWidth + kFit) {
            curW = piece.width;
            cur.push_back(piece);
            return;
        }
        // Longer than the width: break between characters (at least one a line).
        for (size_t i = piece.begin; i < piece.end; ++i) {
            float a = advanceBy(rule, cps[i], size);
            // The characters after the last break stay in cur, so the text that follows the long
            // word can share their line.
            if (!cur.empty() && curW + a > wrapWidth + kFit) flush(true);
            Piece one;
            one.begin = i;
            one.end = i + 1;
            one.width = a;
            curW += a;
            cur.push_back(one);
        }
    };

    Piece word;
    // Places the word collected so far, if there is one, and starts an empty one at next, which is
    // just past the separator.
    auto endWord = [&](size_t next) {
        if (word.end > word.begin) place(word);
        word = Piece();
        word.begin = word.end = next;
    };
    for (size_t i = 0; i < cps.size(); ++i) {
        const uint32_t cp = cps[i];
        if (cp == '\n') {
            endWord(i + 1);
            // Not a wrap, so blanks are kept and an empty line is output as well: two newlines in
            // a row give a blank line between them.
            flush(false);
            continue;
        }
        float a = advanceBy(rule, cp, size);
        // A wide character is a piece of its own, so a line can break on either side of it without
        // a blank.
        if (cp == ' ' || cp == '\t' || isWide(cp)) {
            endWord(i + 1);
            Piece one;
            one.begin = i;
            one.end = i + 1;
            one.width = a;
            one.blank = !isWide(cp);
            place(one);
        } else {
            word.end = i + 1;
            word.width += a;
        }
    }
    // The last word has no separator after it, and the last line no newline.
    endWord(cps.size());
    flush(false);
}

}  // namespace

std::vector<uint32_t> TextMetrics::decode(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    // A code point takes at least one byte, so n places are enough.
    out.reserve(n);
    for (size_t i = 0, len = 1; i < n; i += len) out.push_back(decodeAt(p, n, i, &len));
    return out;
}

float TextMetrics::advance(uint32_t cp, const std::string& font, float size) {
    return advanceBy(ruleOf(font), cp, size);
}

float TextMetrics::lineHeight(const std::string& font, float size) {
    const FontRule* rule = ruleOf(font);
    return rule != nullptr ? rule->lineHeight * size : size;
}

// Does not split lines: a newline adds its own advance, 0 by the built-in values, and the text
// after it is added to the same sum.
float TextMetrics::width(const std::string& text, const std::string& font, float size) {
    const FontRule* rule = ruleOf(font);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    float w = 0.f;
    for (size_t i = 0, len = 1; i < n; i += len) w += advanceBy(rule, nextCodePoint(p, n, i, &len), size);
    return w;
}

TextMetrics::Layout TextMetrics::layout(const std::string& text, const std::string& font, float size,
                                        float wrapWidth) {
    Layout out;
    fillTextLayout(out, text, font, size, wrapWidth);
    return out;
}

void fillTextLayout(TextMetrics::Layout& out, const std::string& text, const std::string& font, float size,
                    float wrapWidth) {
    const FontRule* rule = ruleOf(font);
    out.lineHeight = rule != nullptr ? rule->lineHeight * size : size;
    // Empty text has no lines and a zero size, not one empty line; the line height is still filled
    // in.
    if (text.empty()) {
        out.lines.clear();
        out.size = Size2();
        return;
    }
    if (wrapWidth <= 0.f) {
        layoutUnwrapped(text, rule, size, out);
    } else {
        // layoutWrapped() appends its lines, so the old ones must go first; layoutUnwrapped()
        // writes over them instead.
        out.lines.clear();
        layoutWrapped(text, rule, size, wrapWidth, out);
    }
    float widest = 0.f;
    for (const TextMetrics::Line& l : out.lines) widest = std::max(widest, l.width);
    out.size = Size2(widest, static_cast<float>(out.lines.size()) * out.lineHeight);
}

Size2 TextMetrics::measure(const std::string& text, const std::string& font, float size, float wrapWidth) {
    if (wrapWidth > 0.f || text.empty()) return layout(text, font, size, wrapWidth).size;
    // Unwrapped: the widest line and the line count, with no line texts.
    const FontRule* rule = ruleOf(font);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    float widest = 0.f, line = 0.f;
    size_t lines = 1;
    for (size_t i = 0, len = 1; i < n; i += len) {
        if (p[i] == '\n') {
            widest = std::max(widest, line);
            line = 0.f;
            ++lines;
            // The loop still adds len after continue, and len holds the size of the previous code
            // point: after a two-byte character the first byte of the new line would be skipped.
            len = 1;
            continue;
        }
        line += advanceBy(rule, nextCodePoint(p, n, i, &len), size);
    }
    widest = std::max(widest, line);
    const float height = rule != nullptr ? rule->lineHeight * size : size;
    return Size2(widest, static_cast<float>(lines) * height);
}

void TextMetrics::setFontRule(const std::string& font, const std::map<uint32_t, float>& advances,
                              float lineHeight) {
    FontRule r;
    r.advances = advances;
    // Zero, a negative height or NaN falls back to 1, which makes lines as high as the font size.
    r.lineHeight = lineHeight > 0.f ? lineHeight : 1.f;
    // Replaces the font's earlier rule as a whole; the advances are not merged.
    rules()[font] = r;
}

void TextMetrics::setDefaultFontRule(const std::map<uint32_t, float>& advances, float lineHeight) {
    auto r = std::make_unique<FontRule>();
    r->advances = advances;
    r->lineHeight = lineHeight > 0.f ? lineHeight : 1.f;
    defaultRule() = std::move(r);
}

void TextMetrics::clearFontRules() {
    rules().clear();
    defaultRule().reset();
}

}  // namespace engine
