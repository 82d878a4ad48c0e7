#include "engine/TextMetrics.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace engine {

namespace {

struct FontRule {
    std::map<uint32_t, float> advances;
    float lineHeight = 1.f;
};

std::map<std::string, FontRule>& rules() {
    static std::map<std::string, FontRule>* r = new std::map<std::string, FontRule>();
    return *r;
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

}  // namespace

std::vector<uint32_t> TextMetrics::decode(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = p[i];
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (ok && len > 1) {
            static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
        }
        if (!ok) {
            out.push_back(kInvalid);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

float TextMetrics::advance(uint32_t cp, const std::string& font, float size) {
    auto it = rules().find(font);
    if (it != rules().end()) {
        auto a = it->second.advances.find(cp);
        if (a != it->second.advances.end()) return a->second * size;
    }
    if (cp == kInvalid) return 0.5f * size;
    if (cp >= 0x20 && cp <= 0x7E) return 0.5f * size;
    if (cp >= 0x80) return 1.0f * size;
    return 0.f;  // control characters
}

float TextMetrics::lineHeight(const std::string& font, float size) {
    auto it = rules().find(font);
    return it != rules().end() ? it->second.lineHeight * size : size;
}

float TextMetrics::width(const std::string& text, const std::string& font, float size) {
    float w = 0.f;
    for (uint32_t cp : decode(text)) w += advance(cp, font, size);
    return w;
}

TextMetrics::Layout TextMetrics::layout(const std::string& text, const std::string& font, float size,
                                        float wrapWidth) {
    Layout out;
    out.lineHeight = lineHeight(font, size);
    if (text.empty()) return out;
    std::vector<uint32_t> cps = decode(text);

    struct Piece {
        std::vector<uint32_t> cps;
        float width = 0.f;
        bool blank = false;
    };
    std::vector<Piece> cur;
    float curW = 0.f;
    auto flush = [&] {
        while (!cur.empty() && cur.back().blank) {  // a blank that ends a line is dropped
            curW -= cur.back().width;
            cur.pop_back();
        }
        Line line;
        float w = 0.f;
        for (const Piece& p : cur) {
            for (uint32_t cp : p.cps) appendCodePoint(line.text, cp);
            w += p.width;
        }
        line.width = w;
        out.lines.push_back(line);
        cur.clear();
        curW = 0.f;
    };
    const bool wrap = wrapWidth > 0.f;
    auto place = [&](Piece piece) {
        if (!wrap || curW + piece.width <= wrapWidth + kFit) {
            curW += piece.width;
            cur.push_back(std::move(piece));
            return;
        }
        if (piece.blank) {
            if (!cur.empty()) flush();
            return;
        }
        bool hadText = false;
        for (const Piece& p : cur)
            if (!p.blank) hadText = true;
        if (hadText) flush();
        cur.clear();
        curW = 0.f;
        if (piece.width <= wrapWidth + kFit) {
            curW = piece.width;
            cur.push_back(std::move(piece));
            return;
        }
        // Longer than the width: break between characters (at least one a line).
        for (uint32_t cp : piece.cps) {
            float a = advance(cp, font, size);
            if (!cur.empty() && curW + a > wrapWidth + kFit) flush();
            Piece one;
            one.cps.push_back(cp);
            one.width = a;
            curW += a;
            cur.push_back(std::move(one));
        }
    };

    Piece word;
    auto endWord = [&] {
        if (word.cps.empty()) return;
        place(std::move(word));
        word = Piece();
    };
    for (uint32_t cp : cps) {
        if (cp == '\n') {
            endWord();
            flush();
            continue;
        }
        float a = advance(cp, font, size);
        if (cp == ' ' || cp == '\t') {
            endWord();
            Piece b;
            b.cps.push_back(cp);
            b.width = a;
            b.blank = true;
            place(std::move(b));
        } else if (isWide(cp)) {
            endWord();
            Piece w;
            w.cps.push_back(cp);
            w.width = a;
            place(std::move(w));
        } else {
            word.cps.push_back(cp);
            word.width += a;
        }
    }
    endWord();
    flush();

    float widest = 0.f;
    for (const Line& l : out.lines) widest = std::max(widest, l.width);
    out.size = Size2(widest, static_cast<float>(out.lines.size()) * out.lineHeight);
    return out;
}

Size2 TextMetrics::measure(const std::string& text, const std::string& font, float size, float wrapWidth) {
    return layout(text, font, size, wrapWidth).size;
}

void TextMetrics::setFontRule(const std::string& font, const std::map<uint32_t, float>& advances,
                              float lineHeight) {
    FontRule r;
    r.advances = advances;
    r.lineHeight = lineHeight > 0.f ? lineHeight : 1.f;
    rules()[font] = r;
}

void TextMetrics::clearFontRules() {
    rules().clear();
}

}  // namespace engine
