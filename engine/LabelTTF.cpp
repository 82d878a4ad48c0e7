/*
 * Measures text through fillTextLayout() and carries it as a sprite whose rectangle is the text
 * box. Changes to text, font, size or dimensions go through relayout(), which refreshes the
 * layout, marks the lines kept for drawing as stale and resizes the rectangle. Alignment takes no
 * part in measuring; lineOrigins() applies it when asked. draw() refreshes its shared copy of the
 * lines only after a relayout, so repeated draws of an unchanged label reuse one copy.
 */
#include "engine/LabelTTF.h"

#include <unordered_map>

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/TextLayoutFill.h"

namespace engine {

LabelTTF* LabelTTF::create() {
    return create("", "", 12.f);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size) {
    return create(text, font, size, Size2(), kAlignLeft, kAlignTop);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size,
                           const Size2& dimensions, int hAlign, int vAlign) {
    LabelTTF* l = new LabelTTF();
    if (!l->initWithString(text, font, size, dimensions, hAlign, vAlign)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

namespace {

// Labels name a handful of fonts: each name is kept once, so the labels
// and their draw records share it.
SharedString sharedFontName(const std::string& font) {
    // Entries are never removed, so the table grows by one for each distinct name and lasts until
    // the process ends.
    static auto* names = new std::unordered_map<std::string, SharedString>();
    auto it = names->find(font);
    if (it == names->end()) it = names->emplace(font, SharedString(font)).first;
    return it->second;
}

}  // namespace

bool LabelTTF::init() {
    return initWithString("", "", 12.f);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& font, float size,
                              const Size2& dimensions, int hAlign, int vAlign) {
    if (!Sprite::init()) return false;
    m_text = text;
    m_font = sharedFontName(font);
    // The test is written so that a NaN size also ends up as 0.
    m_size = size > 0.f ? size : 0.f;
    m_dimensions = dimensions;
    // Bad alignments fall back to left and top without a log line here; the setters log them and
    // keep the old value.
    m_hAlign = (hAlign >= 0 && hAlign <= 2) ? hAlign : kAlignLeft;
    m_vAlign = (vAlign >= 0 && vAlign <= 2) ? vAlign : kAlignTop;
    relayout();
    return true;
}

void LabelTTF::relayout() {
    fillTextLayout(m_layout, m_text, m_font, m_size, m_dimensions.width);
    m_drawLinesStale = true;  // copied for the draws at the next draw
    // Each axis is chosen separately: dimensions of 200 x 0 around text measuring 150 x 30 give a
    // content size of 200 x 30.
    Size2 content(m_dimensions.width > 0.f ? m_dimensions.width : m_layout.size.width,
                  m_dimensions.height > 0.f ? m_dimensions.height : m_layout.size.height);
    setTextureRect(Rect2(Vec2(), content));
}

void LabelTTF::setString(const std::string& text) {
    // Setting the same text again skips the measuring, which helps callers that set it every
    // frame.
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void LabelTTF::setFontName(const std::string& font) {
    m_font = sharedFontName(font);
    relayout();
}

void LabelTTF::setFontSize(float size) {
    m_size = size > 0.f ? size : 0.f;
    relayout();
}

void LabelTTF::setDimensions(const Size2& dimensions) {
    m_dimensions = dimensions;
    relayout();
}

void LabelTTF::setHorizontalAlignment(int align) {
    if (align < 0 || align > 2) {
        Log::print("LabelTTF::setHorizontalAlignment() bad alignment %d", align);
        return;
    }
    // No relayout() is needed: neither the measured lines nor the box depend on alignment.
    m_hAlign = align;
}

void LabelTTF::setVerticalAlignment(int align) {
    if (align < 0 || align > 2) {
        Log::print("LabelTTF::setVerticalAlignment() bad alignment %d", align);
        return;
    }
    m_vAlign = align;
}

// Works down from the top edge of the text block, y pointing up. In a box 100 high, two lines of
// height 20 (text height 40) start from top=100, 70 or 40 for top, middle and bottom, giving
// origins at y 80 and 60, 50 and 30, or 20 and 0. Text larger than the box can give negative
// coordinates.
std::vector<Vec2> LabelTTF::lineOrigins() const {
    std::vector<Vec2> out;
    const Size2 box = getContentSize();
    float textH = m_layout.size.height;
    float top = box.height;  // top alignment
    if (m_vAlign == kAlignMiddle) top = (box.height + textH) / 2.f;
    if (m_vAlign == kAlignBottom) top = textH;
    for (size_t i = 0; i < m_layout.lines.size(); ++i) {
        float w = m_layout.lines[i].width;
        float x = 0.f;
        if (m_hAlign == kAlignCenter) x = (box.width - w) / 2.f;
        if (m_hAlign == kAlignRight) x = box.width - w;
        out.emplace_back(x, top - static_cast<float>(i + 1) * m_layout.lineHeight);
    }
    return out;
}

void LabelTTF::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    DrawRecord& r = rec.start(this, DrawRecorder::kinds().label);
    r.name = m_text;
    r.font = m_font;
    r.fontSize = m_size;
    if (m_drawLinesStale) {
        m_drawLines = m_layout.lines;
        m_drawLinesStale = false;
    }
    r.lines = m_drawLines;
    rec.finish(r);
}

}  // namespace engine
