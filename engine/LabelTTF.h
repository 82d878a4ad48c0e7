// A text label measured by TextMetrics: text (UTF-8), font name (opaque),
// size, dimensions, horizontal (0 left, 1 centre, 2 right) and vertical
// (0 top, 1 centre, 2 bottom) alignment; colour, opacity and blend as a
// sprite. Content size = the dimensions on each axis where not 0, else the
// text size; the texture rectangle follows it (a sprite's rectangle rules
// apply, so game code may cut it). Draws one "label" record with the text.
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/SharedVector.h"
#include "engine/TextMetrics.h"

namespace engine {

class LabelTTF : public Sprite {
public:
    enum HAlign { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
    enum VAlign { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

    LabelTTF() {
        visitDirectAs<LabelTTF>();
        settersDirectAs<LabelTTF>();
    }

    // Autoreleased.
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& font, float size);
    static LabelTTF* create(const std::string& text, const std::string& font, float size,
                            const Size2& dimensions, int hAlign, int vAlign = kAlignTop);

    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& font, float size,
                                const Size2& dimensions = Size2(), int hAlign = kAlignLeft,
                                int vAlign = kAlignTop);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text.str(); }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return m_font.str(); }
    void setFontSize(float size);
    float getFontSize() const { return m_size; }
    void setDimensions(const Size2& dimensions);
    const Size2& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(int align);
    int getHorizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(int align);
    int getVerticalAlignment() const { return m_vAlign; }

    // The measured text (before dimensions apply).
    Size2 getTextSize() const { return m_layout.size; }
    const TextMetrics::Layout& getLayout() const { return m_layout; }
    // Lower-left origin of each line in node space, placed by the alignments.
    std::vector<Vec2> lineOrigins() const;

    void draw() override;

protected:
    void relayout();

    // What a draw reads, side by side.
    SharedString m_text;
    SharedString m_font;  // one copy per font name, shared by the labels
    SharedVector<TextMetrics::Line> m_drawLines;  // m_layout's lines, as the draws share them
    float m_size = 12.f;
    Size2 m_dimensions;
    int m_hAlign = kAlignLeft;
    int m_vAlign = kAlignTop;
    bool m_drawLinesStale = false;  // m_layout changed since m_drawLines was copied
    TextMetrics::Layout m_layout;
};

}  // namespace engine
