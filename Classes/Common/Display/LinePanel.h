// Evenly spaced horizontal lines filling a box, like ruled paper behind a
// text area: one nine-piece sprite per line, stretched to the panel's width,
// every line-frame height plus margin, rebuilt by updateLayout. Main thread.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class SpriteFrame;
}

class LinePanel : public engine::Node {
public:
    static constexpr int kDefaultMargin = 4;

    // Autoreleased; null for a null frame.
    static LinePanel* create(const std::string& frameName, const engine::Rect2& insetRect,
                             const engine::Size2& size);
    static LinePanel* create(engine::SpriteFrame* frame, const engine::Rect2& insetRect,
                             const engine::Size2& size);
    ~LinePanel() override;

    bool initWithSprite(engine::SpriteFrame* frame, const engine::Rect2& insetRect,
                        const engine::Size2& size);

    // Takes effect at the next updateLayout.
    void setMargin(int margin) { m_margin = margin; }
    int getMargin() const { return m_margin; }

    // Drops the lines and lays out as many as fit, from y = -height / 2 up.
    void updateLayout();
    void addLine(const engine::Vec2& position);

    engine::Node* getLineContainer() const { return m_lineContainer; }
    engine::SpriteFrame* getLineFrame() const { return m_lineFrame; }

protected:
    LinePanel() = default;

private:
    engine::SpriteFrame* m_lineFrame = nullptr;  // retained
    engine::Rect2 m_insetRect;
    engine::Node* m_lineContainer = nullptr;  // child
    int m_margin = kDefaultMargin;
};
