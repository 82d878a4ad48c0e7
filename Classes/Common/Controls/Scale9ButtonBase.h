// What the two scale-9 buttons (SScale9Button, CMScale9Button) share: a
// colour-and-opacity layer with a normal and a pressed scale-9 sprite, an
// optional caption, the touch rect widened to at least 64 x 64 on screen,
// and what list rows need (a 64-bit id, a push-back flag).
//
// Touch: a targeted, swallowing delegate at its priority (-76) while in the
// scene, unless register-to-touch is off (lists route touches themselves).
// It refuses touches while hidden, under a hidden ancestor, outside its touch
// rect or outside the visible window of the nearest enclosing SScrollView. A
// touch that ends on the button clicks it; a cancelled one releases it
// without a click. An inert button (see takesPress) shows no press and on
// release plays sound 0 instead of its own.
//
// Callback targets are not retained; a destroyed target is skipped.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/LayerRGBA.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Touch;
}  // namespace engine

class Scale9ButtonBase : public engine::LayerRGBA {
public:
    static constexpr int kDefaultPriority = -76;
    static constexpr int kDefaultAudioEffect = 43;
    static constexpr int kDisabledAudioEffect = 0;
    static constexpr float kMinTouchExtent = 64.f;
    static const engine::Color3B kGrayLabelColor;  // (160, 160, 160)

    // --- look ------------------------------------------------------------------------
    engine::Scale9Sprite* getNormalSprite() const { return m_normal; }
    engine::Scale9Sprite* getPressedSprite() const { return m_pressedSprite; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    // Face and pressed sprite.
    void setColor(const engine::Color3B& color) override;
    // The normal sprite's; white without one.
    const engine::Color3B& getColor() const override;
    // The normal sprite's; 0 without one.
    uint8_t getOpacity() const override;
    void setOpacityModifyRGB(bool on) override;
    bool isOpacityModifyRGB() const override;
    // Face, pressed sprite and caption.
    virtual void setGrayMode(bool gray);
    bool isGrayMode() const { return m_grayMode; }

    // --- caption ---------------------------------------------------------------------
    // The caption text; empty without a caption.
    std::string getLabel() const;
    std::string getString() const { return getLabel(); }
    engine::LabelTTF* getLabelNode() const { return m_label; }
    const engine::Color3B& getLabelColor() const { return m_labelColor; }
    // These three do nothing without a caption.
    void setLabelFontName(const char* name);
    void setLabelFontSize(int size);
    void setLabelPosition(const engine::Vec2& position);

    // --- state -----------------------------------------------------------------------
    void setAudioEffect(int id) { m_audioEffect = id; }
    int getAudioEffect() const { return m_audioEffect; }
    virtual void setID64(int64_t id) { m_id64 = id; }
    int64_t getID64() const { return m_id64; }
    void setPushBackFlag(bool flag) { m_pushBack = flag; }
    bool getPushBackFlag() const { return m_pushBack; }
    bool isPressed() const { return m_pressed; }

    // --- touch -----------------------------------------------------------------------
    // Re-registers a running button; touch stays switched on afterwards.
    virtual void setPriority(int priority);
    int getPriority() const { return m_priority; }
    // Set before the button enters the scene.
    void setRegistToTouch(bool regist) { m_registToTouch = regist; }
    bool isRegistToTouch() const { return m_registToTouch; }
    void registerWithTouchDispatcher() override;

    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    // A release without a click.
    virtual void ccTouchCancelled(engine::Touch* touch);
    virtual void buttonDown() = 0;
    virtual void buttonUp() = 0;
    // Sound 0 when inert; else its own sound, then the tap callback.
    virtual void buttonClick();

    // False as well for a button scaled to nothing on screen.
    virtual bool touchInFrameRect(engine::Touch* touch);
    // The custom rect when on, else the button's own; then widened by
    // scaleRectForTouch.
    engine::Rect2 frameRectForTouch();
    // Widens the rect about its centre to 64 on-screen points per axis; an
    // axis of zero extent keeps factor 1.
    void scaleRectForTouch(engine::Rect2& rect);
    void setCustomTouchRect(const engine::Rect2& rect);

    // --- callback --------------------------------------------------------------------
    engine::Object* getTapFuncTarget() const { return m_tapTarget.get(); }
    engine::CallNDFn getTapFunc() const { return m_tapSelector; }
    void* getTapData() const { return m_tapData; }

    // The list holding the button hears of a new place, anchor or size.
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void ignoreAnchorPointForPosition(bool ignore) override;
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }
    void onTouchCancelled(engine::Touch* touch) override { ccTouchCancelled(touch); }

protected:
    explicit Scale9ButtonBase(const engine::Color3B& labelColor) : m_labelColor(labelColor) {}
    ~Scale9ButtonBase() override = default;

    // The touch rect without a custom one, in node space.
    virtual engine::Rect2 defaultTouchRect() const = 0;
    // False while a press shows nothing and a click calls nothing.
    virtual bool takesPress() const = 0;
    // Calls (target, selector) with (this, data), keeping both alive.
    void callBack(const engine::WeakRef<engine::Object>& target, engine::CallNDFn selector, void* data);
    // The sprite mirrored by the flips; null stays null.
    engine::Scale9Sprite* flipped(engine::Scale9Sprite* sprite) const;

    bool m_grayMode = false;
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
    void* m_tapData = nullptr;
    // Children of the button, or of a node it holds.
    engine::Scale9Sprite* m_normal = nullptr;
    engine::Scale9Sprite* m_pressedSprite = nullptr;
    engine::LabelTTF* m_label = nullptr;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_enabled = true;
    bool m_registToTouch = true;
    int m_audioEffect = kDefaultAudioEffect;
    int64_t m_id64 = 0;
    bool m_pressed = false;
    bool m_enlargeTouchRect = true;
    bool m_customTouchRectOn = false;
    float m_scaleBeforePress = 1.f;
    engine::Rect2 m_customTouchRect;
    int m_priority = kDefaultPriority;
    bool m_pushBack = true;
    int m_index = -1;
    engine::Size2 m_buttonSize;
    engine::Color3B m_labelColor;
};
