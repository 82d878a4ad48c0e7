// The stretchable button: a colour-and-opacity layer holding a normal and an
// optional pressed scale-9 sprite of one size, an optional caption (font
// "Droid Sans" 20, z 128) and what list rows need (a 64-bit id, an index, a
// push-back flag).
//
// Node space: the origin is the button's centre; the sprites and the caption
// sit there, centred. The default touch rect is the content size around the
// centre, widened to at least 64 x 64 on screen; a custom size or rect
// replaces it. An empty rect, or a button scaled to nothing on screen, takes
// no touches.
//
// Touch: a targeted, swallowing delegate at its priority (-76) while in the
// scene, unless register-to-touch is off (lists route touches to their rows).
// It refuses touches while hidden, under a hidden ancestor, outside its touch
// rect or outside the visible window of the nearest enclosing SScrollView. A
// disabled button still claims touches on it, shows no press and on release
// plays sound 0 instead of its click. A touch that ends on the button plays
// its sound (43 by default, -1 silent), then calls the owner back as
// (button, stored data). A cancelled touch releases it without a click.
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

class SScale9Button : public engine::LayerRGBA {
public:
    static constexpr int kDefaultPriority = -76;
    static constexpr int kDefaultAudioEffect = 43;
    static constexpr int kDisabledAudioEffect = 0;
    static constexpr float kMinTouchExtent = 64.f;
    static constexpr int kLabelZOrder = 128;
    static constexpr float kLabelFontSize = 20.f;
    static const engine::Color3B kGrayLabelColor;  // (160, 160, 160)

    // Autoreleased; null when the initialiser fails.
    static SScale9Button* create();
    static SScale9Button* createWithFrame(const char* name);
    static SScale9Button* createWithFrame(const char* name, const engine::Rect2& insets);
    static SScale9Button* createWithFrameAndDownFrame(const char* up, const char* down);
    static SScale9Button* createWithFrameAndDownFrame(const char* up, const char* down,
                                                      const engine::Rect2& insets);

    SScale9Button() = default;
    ~SScale9Button() override;

    bool init() override;
    // Insets: the one-point square at (frame width / 2, 0); the button takes
    // the frame's untrimmed size in pixels.
    virtual bool initWithFrameAndDownFrame(const char* up, const char* down);
    virtual bool initWithFrame(const char* name);
    virtual bool initWithFrame(const char* name, const engine::Rect2& insets);
    // Insets of the two-name form: the up frame's rectangle.
    virtual bool initWithFrameAndDownFrame(const char* up, const char* down, const engine::Rect2& insets);

    // A new scale-9 sprite of the frame (fallback picture when missing),
    // mirrored by the flips; null when it cannot be made.
    engine::Scale9Sprite* createScale9Sprite(const char* name, const engine::Rect2& insets);

    // --- sprites and size --------------------------------------------------------
    // Replace a sprite, keeping its visibility, the button size, the flips
    // and grey mode; false (and nothing added) when the sprite cannot be made.
    bool setUpFrame(const char* name, const engine::Rect2& insets);
    bool setDownFrame(const char* name, const engine::Rect2& insets);
    engine::Scale9Sprite* getNormalSprite() const { return m_normal; }
    engine::Scale9Sprite* getPressedSprite() const { return m_pressedSprite; }
    const engine::Rect2& getInsets() const { return m_insets; }

    using engine::Node::setContentSize;
    // The button, both sprites.
    void setContentSize(const engine::Size2& size) override;
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // Both sprites; the caption keeps its colour.
    void setColor(const engine::Color3B& color) override;
    // The normal sprite's; white without one.
    const engine::Color3B& getColor() const override;
    // The layer, then every descendant with the colour protocol, depth first.
    void setOpacity(uint8_t opacity) override;
    // The normal sprite's; 0 without one.
    uint8_t getOpacity() const override;
    void setOpacityModifyRGB(bool on) override;
    bool isOpacityModifyRGB() const override;

    // --- caption -------------------------------------------------------------------
    // Creates the caption on first use; null is ignored.
    virtual void setLabel(const char* text);
    // The caption text; empty without a caption.
    std::string getLabel() const;
    std::string getString() const { return getLabel(); }
    engine::LabelTTF* getLabelNode() const { return m_label; }
    // Both caption colours become c.
    void setLabelColor(const engine::Color3B& color);
    const engine::Color3B& getLabelColor() const { return m_labelColor; }
    const engine::Color3B& getSecondLabelColor() const { return m_secondLabelColor; }
    // These three do nothing without a caption.
    void setLabelFontName(const char* name);
    void setLabelFontSize(int size);
    void setLabelPosition(const engine::Vec2& position);

    // --- state -----------------------------------------------------------------------
    virtual void setGrayMode(bool gray);
    bool isGrayMode() const { return m_grayMode; }
    // Grey and without presses or clicks when false.
    void Enabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Accepted only inside (0.1, 10).
    virtual void setDownScale(float scale);
    bool isDownScaleOn() const { return m_downScaleOn; }
    float getDownScale() const { return m_downScale; }
    void setAudioEffect(int id) { m_audioEffect = id; }
    int getAudioEffect() const { return m_audioEffect; }
    virtual void setID64(int64_t id) { m_id64 = id; }
    int64_t getID64() const { return m_id64; }
    virtual void setIndex(int index) { m_index = index; }
    virtual int getIndex() const { return m_index; }
    void setPushBackFlag(bool flag) { m_pushBack = flag; }
    bool getPushBackFlag() const { return m_pushBack; }
    bool isPressed() const { return m_pressed; }
    void setEnlargeSmallTouchRect(bool on) { m_enlargeSmallTouchRect = on; }

    // --- touch ---------------------------------------------------------------------
    // Re-registers at once when in the scene.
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
    virtual void buttonDown();
    virtual void buttonUp();
    virtual void buttonClick();

    bool touchInFrameRect(engine::Touch* touch);
    // The custom rect when on, else the content size around the centre; then
    // widened by scaleRectForTouch.
    engine::Rect2 frameRectForTouch();
    // Widens the rect about its centre to 64 on-screen points per axis; an
    // axis of zero extent keeps factor 1.
    void scaleRectForTouch(engine::Rect2& rect);
    // Centred; a negative extent takes the content's.
    void setCustomTouchSize(const engine::Size2& size);
    // Button space, origin at the centre.
    void setCustomTouchRect(const engine::Rect2& rect);
    bool isCustomTouchRectOn() const { return m_customTouchRectOn; }

    // --- callbacks -------------------------------------------------------------------
    // Keeps the stored data.
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector);
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data);
    engine::Object* getTapFuncTarget() const { return m_tapTarget.get(); }
    engine::CallNDFn getTapFunc() const { return m_tapSelector; }
    void* getTapData() const { return m_tapData; }
    // Called as (button, null).
    void setButtonDownCallback(engine::Object* target, engine::CallNDFn selector);
    void setButtonUpCallback(engine::Object* target, engine::CallNDFn selector);

    // --- engine --------------------------------------------------------------------
    // The list holding the button hears of a new place, anchor or size.
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void ignoreAnchorPointForPosition(bool ignore) override;
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }
    void onTouchCancelled(engine::Touch* touch) override { ccTouchCancelled(touch); }

protected:
    // Calls (target, selector) with (this, data), keeping both alive.
    void callBack(const engine::WeakRef<engine::Object>& target, engine::CallNDFn selector, void* data);
    void applyLabelLook(const engine::Color3B& color, float size);

    bool m_grayMode = false;
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
    void* m_tapData = nullptr;
    engine::Scale9Sprite* m_normal = nullptr;         // a child
    engine::Scale9Sprite* m_pressedSprite = nullptr;  // a child
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_enabled = true;
    bool m_registToTouch = true;
    int m_audioEffect = kDefaultAudioEffect;
    int64_t m_id64 = 0;
    engine::LabelTTF* m_label = nullptr;  // a child
    bool m_pressed = false;
    bool m_enlargeSmallTouchRect = true;
    bool m_customTouchRectOn = false;
    bool m_downScaleOn = false;
    float m_downScale = 1.f;
    float m_scaleBeforePress = 1.f;
    engine::Rect2 m_customTouchRect;
    int m_priority = kDefaultPriority;
    engine::Rect2 m_insets;
    bool m_pushBack = true;
    int m_index = -1;
    engine::Size2 m_buttonSize;
    engine::Color3B m_labelColor{255, 255, 255};
    engine::Color3B m_secondLabelColor{255, 255, 255};
    engine::WeakRef<engine::Object> m_downTarget;
    engine::CallNDFn m_downSelector = nullptr;
    engine::WeakRef<engine::Object> m_upTarget;
    engine::CallNDFn m_upSelector = nullptr;
};
