/*
 * Draws a label with an optional border by rendering the same text repeatedly in the border colour
 * at small offsets, then once in its own colour on top. The border settings are read on each
 * visit(), so a change shows at the next draw without rebuilding the label.
 */
#include "Common/Display/CustomLabelTTF.h"

#include "engine/GLState.h"

namespace {
// Eight one-point steps around the text, then (2, -3) twice, which lays a heavier edge towards the
// lower right.
const engine::Vec2 kPasses[CustomLabelTTF::kBorderPasses] = {
    {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {2, -3}, {2, -3},
};

// Moves the current transform by (dx, dy) in its own space.
void translateTop(float dx, float dy) {
    engine::GLState& gl = engine::GLState::get();
    engine::GLState::Matrix m = gl.topMatrix();
    // Elements 12 to 15 are the translation column of a column-major matrix. Adding the x and y
    // columns scaled by dx and dy makes the shift follow the label's rotation and scale: at scale
    // 2, dx = 1 moves 2 units.
    for (int row = 0; row < 4; ++row) m[12 + row] += m[row] * dx + m[4 + row] * dy;
    gl.loadMatrix(m);
}
}  // namespace

CustomLabelTTF* CustomLabelTTF::create() {
    CustomLabelTTF* label = new CustomLabelTTF();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, engine::Size2(), kAlignCenter, kAlignTop);
}

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                       const engine::Size2& dimensions, int hAlign) {
    return create(text, fontName, fontSize, dimensions, hAlign, kAlignTop);
}

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                       const engine::Size2& dimensions, int hAlign, int vAlign) {
    CustomLabelTTF* label = new CustomLabelTTF();
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlign, vAlign)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

void CustomLabelTTF::setBorderColor(engine::Color3B color) {
    m_borderColor = color;
}

void CustomLabelTTF::setBorderVisible(bool visible) {
    m_borderVisible = visible;
}

engine::Vec2 CustomLabelTTF::borderOffset(int pass) {
    if (pass < 0 || pass >= kBorderPasses) return engine::Vec2();
    return kPasses[pass];
}

void CustomLabelTTF::visit() {
    if (!isVisible()) return;
    // Saved before the border passes overwrite the label's colour.
    const engine::Color3B own = getColor();
    if (m_borderVisible && !getString().empty()) {
        setColor(m_borderColor);
        engine::GLState& gl = engine::GLState::get();
        gl.pushMatrix();
        engine::Vec2 at;
        for (const engine::Vec2& pass : kPasses) {
            // Shifts accumulate, so each pass moves by the difference from the last: (-1, 0) to
            // (-1, -1) is a step of (0, -1).
            translateTop(pass.x - at.x, pass.y - at.y);
            at = pass;
            engine::LabelTTF::visit();
        }
        // Drops the accumulated shift so the final text lands at its true position.
        gl.popMatrix();
    }
    setColor(own);
    engine::LabelTTF::visit();
}
