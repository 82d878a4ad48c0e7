// A node that shows part of a sprite: radial or bar. Content size = the
// sprite's; percentage clamped to 0..100; colour and opacity pass to the
// sprite. The draw record carries the visible part:
//  - bar: per axis the extent is size x (1 - rate + rate x p), placed at
//    midpoint x (size - extent) (rate 1: the percentage, grown from the left
//    or bottom for midpoint 0, the right or top for 1, outward for 0.5;
//    rate 0: the whole axis);
//  - radial: a sweep of p x 360 degrees clockwise from twelve o'clock around
//    the midpoint, counter-clockwise when reversed.
#pragma once

#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node, public ColorOpacity {
public:
    enum class Type { Radial, Bar };

    // Autoreleased; null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    virtual bool initWithSprite(Sprite* sprite);
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Vec2& midpoint) { m_midpoint = midpoint; }
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate) { m_rate = rate; }
    const Vec2& getBarChangeRate() const { return m_rate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    // The bar's visible rectangle in node space.
    Rect2 visibleBarRect() const;
    // The radial sweep in degrees (negative when reversed).
    float radialSweep() const;

    void draw() override;

protected:
    void displayedChanged() override;

private:
    Sprite* m_sprite = nullptr;  // retained
    Type m_type = Type::Radial;
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1.f, 1.f};
    bool m_reverse = false;
};

}  // namespace engine
