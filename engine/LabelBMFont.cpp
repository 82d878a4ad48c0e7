/*
 * Measures text set in a bitmap font and records it for drawing. initWithString() first reads the
 * font file line by line into a line height, a page image name and tables of advances and kerning;
 * relayout() then walks the decoded text over those tables to get the content size. Changing the
 * text repeats only the second step, since the font stays loaded. Drawing places no glyphs: it
 * hands the text with the font and page names to the DrawRecorder.
 */
#include "engine/LabelBMFont.h"

#include <algorithm>
#include <sstream>

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MissCache.h"
#include "engine/TextMetrics.h"

namespace engine {

namespace {
// The value of key=value in a line ("" when absent); quotes are stripped.
std::string field(const std::string& line, const std::string& key) {
    // A match counts only at the start of the line or after a space or tab: looking up id in "char
    // grid=3 id=65" passes over the tail of grid= and returns 65.
    std::string pat = key + "=";
    size_t pos = 0;
    while ((pos = line.find(pat, pos)) != std::string::npos) {
        if (pos == 0 || line[pos - 1] == ' ' || line[pos - 1] == '\t') break;
        pos += pat.size();
    }
    if (pos == std::string::npos) return "";
    pos += pat.size();
    // A quoted value may hold spaces; without a closing quote it runs to the end of the line.
    if (pos < line.size() && line[pos] == '"') {
        size_t end = line.find('"', pos + 1);
        return line.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
    }
    // Stopping at a carriage return as well keeps it out of the last value on a line that ends in
    // CRLF.
    size_t end = line.find_first_of(" \t\r", pos);
    return line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

// The word must end there, so "chars count=95" is not taken for a "char" line, nor "kernings" for
// "kerning".
bool startsWith(const std::string& s, const char* word) {
    size_t n = std::char_traits<char>::length(word);
    return s.compare(0, n, word) == 0 && (s.size() == n || s[n] == ' ' || s[n] == '\t');
}
}  // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fontFile) {
    LabelBMFont* l = new LabelBMFont();
    if (!l->initWithString(text, fontFile)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fontFile) {
    if (!Node::init()) return false;
    m_anchor = Vec2(0.5f, 0.5f);
    transformChanged();
    // Must come before relayout(), which reads the line height and tables filled here.
    if (!loadFont(fontFile)) return false;
    m_text = text;
    relayout();
    return true;
}

namespace {
// Font files found missing: not searched again until the search paths change.
MissCache& missingFonts() {
    static MissCache cache;
    return cache;
}
}  // namespace

bool LabelBMFont::loadFont(const std::string& fontFile) {
    if (missingFonts().contains(fontFile)) return false;  // logged when first missed
    std::string data;
    if (!Files::get().read(fontFile, data)) {
        missingFonts().add(fontFile);
        Log::print("LabelBMFont::loadFont() missing font file %s", fontFile.c_str());
        return false;
    }
    std::istringstream in(data);
    std::string line;
    bool common = false;
    while (std::getline(in, line)) {
        if (startsWith(line, "common")) {
            float h = static_cast<float>(leadingNumber(field(line, "lineHeight")));
            if (h > 0.f) {
                m_lineHeight = h;
                common = true;
            }
        } else if (startsWith(line, "page")) {
            m_page = field(line, "file");
        } else if (startsWith(line, "char")) {
            std::string id = field(line, "id");
            if (id.empty()) continue;
            long long cp = leadingInt64(id.c_str());
            // Ids outside the Unicode range are dropped; -1 would otherwise become a huge key in
            // the unsigned cast.
            if (cp < 0 || cp > 0x10FFFF) continue;
            m_advances[static_cast<uint32_t>(cp)] =
                static_cast<float>(leadingNumber(field(line, "xadvance")));
        } else if (startsWith(line, "kerning")) {
            long long a = leadingInt64(field(line, "first").c_str());
            long long b = leadingInt64(field(line, "second").c_str());
            if (a < 0 || b < 0 || a > 0x10FFFF || b > 0x10FFFF) continue;
            m_kerning[{static_cast<uint32_t>(a), static_cast<uint32_t>(b)}] =
                static_cast<float>(leadingNumber(field(line, "amount")));
        }
    }
    if (!common) {
        Log::print("LabelBMFont::loadFont() no line height in %s", fontFile.c_str());
        return false;
    }
    m_fontFile = fontFile;
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    m_text = text;
    relayout();
}

// With advances A=10, B=12, C=8, kerning A-B of -1 and line height 20, "AB\nC" gives lines of
// 10-1+12=21 and 8, so the content size is 21 x 40. Empty text has no lines and height 0, while a
// trailing newline adds a line.
void LabelBMFont::relayout() {
    float widest = 0.f, w = 0.f;
    int lines = m_text.empty() ? 0 : 1;
    uint32_t prev = 0;
    bool hasPrev = false;
    for (uint32_t cp : TextMetrics::decode(m_text)) {
        if (cp == '\n') {
            widest = std::max(widest, w);
            w = 0.f;
            ++lines;
            hasPrev = false;
            continue;
        }
        // Kerning needs a left neighbour on the same line, so a newline clears hasPrev.
        if (hasPrev) {
            auto k = m_kerning.find({prev, cp});
            if (k != m_kerning.end()) w += k->second;
        }
        auto a = m_advances.find(cp);
        if (a != m_advances.end()) w += a->second;
        prev = cp;
        hasPrev = true;
    }
    // The last line has no newline after it to fold its width in.
    widest = std::max(widest, w);
    setContentSize(Size2(widest, static_cast<float>(lines) * m_lineHeight));
}

void LabelBMFont::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    DrawRecord& r = rec.start(this, DrawRecorder::kinds().bmfont);
    r.name = m_text;
    r.font = m_fontFile;
    r.texture = m_page;
    rec.finish(r);
}

}  // namespace engine
