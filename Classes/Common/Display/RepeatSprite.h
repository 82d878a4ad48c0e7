// RepeatSprite: a sprite that draws its one frame `repeat count` times along
// a direction, each copy one base size plus the margin further on, in one
// draw of its own (one "sprite" record: `count` copies, `points` the world
// origin of each copy drawn). The content size is computed from the repeats
// once, by the first updateContentSize. Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

class RepeatSprite : public engine::Sprite {
public:
    // Autoreleased, of the frame of that name (ZurEvadi::createIconSprite);
    // null when no frame can be had or initialisation fails.
    static RepeatSprite* createWithSpriteFrameName(const std::string& name, const engine::Vec2& point);

    using engine::Sprite::initWithSpriteFrame;
    // Point: the scale of the base size; (1, 1) leaves the frame's size.
    virtual bool initWithSpriteFrame(engine::SpriteFrame* frame, const engine::Vec2& point);
    virtual float getMargin() const { return m_margin; }
    virtual void setMargin(float margin) { m_margin = margin; }
    virtual int getRepeatCount() const { return m_repeatCount; }
    virtual void setRepeatCount(int count) { m_repeatCount = count; }
    // (1, 0) a row to the right, (0, 1) a column upwards.
    virtual const engine::Vec2& getDir() const { return m_dir; }
    virtual void setDir(const engine::Vec2& dir) { m_dir = dir; }
    // Draws only the copy at the last position.
    virtual bool getDrawOne() const { return m_drawOne; }
    virtual void setDrawOne(bool drawOne) { m_drawOne = drawOne; }

    // With a point other than (1, 1) the scaled size becomes the content size.
    void setSTBaseSize(const engine::Size2& size, const engine::Vec2& point);
    const engine::Size2& getBaseSize() const { return m_baseSize; }
    // Shows the frame of that name; the base size follows it.
    void changeSprite(const std::string& name);
    // Only the first call after creation sizes the node to its repeats.
    void updateContentSize();

    // The node-space origins of the copies a draw shows.
    std::vector<engine::Vec2> copyOrigins() const;
    void draw() override;

private:
    void takeBaseSizeFromContent();

    float m_margin = 0.f;
    int m_repeatCount = 1;
    engine::Vec2 m_dir{1.f, 0.f};
    bool m_drawOne = false;
    bool m_sizePending = true;
    engine::Size2 m_baseSize;
    engine::Vec2 m_scalePoint;
};
