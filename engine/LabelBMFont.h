// A bitmap-font label: text and a font file in the text form of the
// bitmap-font description ("common lineHeight=N", "char id=N ... xadvance=N",
// optional "kerning first=A second=B amount=N"). Content size = (the widest
// line's advances plus kerning, lines x line height); unknown characters
// advance 0. No per-glyph child nodes. Draws one "bmfont" record.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/Blending.h"
#include "engine/ColorOpacity.h"
#include "engine/Node.h"
#include "engine/SharedString.h"

namespace engine {

class LabelBMFont : public Node, public ColorOpacity, public Blending {
public:
    // Autoreleased; null (one log line) when the font file is missing or
    // unreadable (no "common" line height).
    static LabelBMFont* create(const std::string& text, const std::string& fontFile);

    virtual bool initWithString(const std::string& text, const std::string& fontFile);
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text.str(); }
    const std::string& getFontFile() const { return m_fontFile.str(); }
    float getLineHeight() const { return m_lineHeight; }

    void draw() override;

private:
    bool loadFont(const std::string& fontFile);
    void relayout();

    SharedString m_text;
    SharedString m_fontFile;
    SharedString m_page;  // the page image named by the font
    float m_lineHeight = 0.f;
    std::map<uint32_t, float> m_advances;
    std::map<std::pair<uint32_t, uint32_t>, float> m_kerning;
};

}  // namespace engine
