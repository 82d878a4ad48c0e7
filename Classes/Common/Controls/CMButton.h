// The overlay sprite button: a sprite showing one frame whose pressed look
// is a copy of that frame as a child sprite (z 1, opacity 127, drawn with
// the "ButtonClickEffect" program), shown only while a finger is down. A
// caption ("Droid Sans" 24, (235, 254, 255), z 2, covering the button) is
// made by the first setText.
//
// Touch: a targeted, swallowing delegate at its priority (-64) while in the
// scene, unless register-to-touch is off (lists route touches themselves).
// It refuses touches while touch is off, hidden, under a hidden ancestor,
// outside the visible window of the nearest enclosing SScrollView or outside
// its touch rect (the frame's visible rect, or a custom one). A disabled
// button is grey and still claims touches but neither presses nor clicks. A
// touch that ends inside plays its sound (43, -1 silent), then calls the
// owner back as (button, stored data); one that ends outside or is cancelled
// only releases. setInView(false) skips drawing the button and its children.
//
// The normal frame is retained; the callback target is not (a destroyed
// target is skipped). Main thread only.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

namespace engine {
class LabelTTF;
class SpriteFrame;
class Touch;
}  // namespace engine

class CMButton : public engine::Sprite, public engine::TouchDelegate {
public:
    static constexpr int kDefaultPriority = -64;
    static constexpr int kDefaultAudioEffect = 43;
    static constexpr float kMinTouchExtent = 64.f;
    static constexpr float kLabelFontSize = 24.f;
    static constexpr uint8_t kOverlayOpacity = 127;
    static constexpr const char* kPressedShader = "ButtonClickEffect";
    static const engine::Color3B kDefaultLabelColor;  // (235, 254, 255)

    // Autoreleased; null when no frame can be found.
    static CMButton* createWithFrameName(const std::string& name);

    CMButton() = default;
    ~CMButton() override;

    virtual bool initWithFrameName(const std::string& name);

    // --- frame -----------------------------------------------------------------------
    bool setNormalFrame(const std::string& name);
    // Shows the frame and rebuilds the overlay from it; false for null.
    bool setNormalFrame(engine::SpriteFrame* frame);
    engine::SpriteFrame* getNormalFrame() const { return m_normalFrame; }
    engine::Sprite* getOverlay() const { return m_overlay; }
    // Scales the sprite to the size; an axis of zero content is left alone.
    void setSize(const engine::Size2& size);

    // --- caption ---------------------------------------------------------------------
    void setText(const char* text);
    std::string getText() const;
    engine::LabelTTF* getLabel() const { return m_label; }
    void setLabelFontSize(int size);
    int getLabelFontSize() const;
    void setLabelFontColor(const engine::Color3B& color);
    engine::Color3B getLabelFontColor() const;
    void setLabelFontName(const char* name);
    std::string getLabelFontName() const;
    void setLabelPosition(const engine::Vec2& position);

    // --- state and look --------------------------------------------------------------
    void Enabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setGrayMode(bool gray);
    bool IsGrayMode() const { return m_grayMode; }
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    // Then setDownScale(0.95), which changes nothing.
    void setScale(float scale) override;
    using engine::Node::setScale;
    void setDownScale(float) {}
    void setDownFrameEnabled(bool enabled) { m_overlayEnabled = enabled; }
    bool isDownFrameEnabled() const { return m_overlayEnabled; }
    void setInView(bool inView) { m_inView = inView; }
    bool isInView() const { return m_inView; }
    void setAudioEffect(int id) { m_audioEffect = id; }
    int getAudioEffect() const { return m_audioEffect; }
    void setPushBackFlag(bool flag) { m_pushBack = flag; }
    bool getPushBackFlag() const { return m_pushBack; }
    bool isPressed() const { return m_pressed; }

    // --- touch -----------------------------------------------------------------------
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data = nullptr);
    engine::Object* getTapFuncTarget() const { return m_tapTarget.get(); }
    engine::CallNDFn getTapFunc() const { return m_tapSelector; }
    void* getTapData() const { return m_tapData; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Read when entering and leaving the scene.
    void setRegistToTouch(bool regist) { m_registToTouch = regist; }
    bool isRegistToTouch() const { return m_registToTouch; }
    virtual void setPriority(int priority);
    int getPriority() const { return m_priority; }
    virtual void registerWithTouchDispatcher();

    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    // A release without a click.
    virtual void ccTouchCancelled(engine::Touch* touch);
    virtual void buttonDown();
    virtual void buttonUp();
    virtual void buttonClick();

    // Edges included.
    bool touchInFrameRect(engine::Touch* touch) const;
    // The custom rect when on, else the visible rect of the displayed frame.
    engine::Rect2 frameRectForTouch() const;
    // Centred on the content; a negative extent takes the content's with
    // origin 0; (0, 0) turns the custom rect off.
    void setCustomTouchSize(const engine::Size2& size);
    // (x, y, size) as given; size (0, 0) turns the custom rect off.
    void setCustomTouchSize(const engine::Size2& size, float x, float y);
    // Widens the rect about its centre to 64 on-screen points per axis; an
    // axis of zero extent keeps factor 1.
    void scaleRectForTouch(engine::Rect2& rect) const;

    // --- engine ----------------------------------------------------------------------
    // The list holding the button hears of a new place, anchor or size.
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void ignoreAnchorPointForPosition(bool ignore) override;
    using engine::Node::setContentSize;
    void setContentSize(const engine::Size2& size) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }
    void onTouchCancelled(engine::Touch* touch) override { ccTouchCancelled(touch); }

protected:
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
    void* m_tapData = nullptr;
    engine::SpriteFrame* m_normalFrame = nullptr;  // retained
    engine::Sprite* m_overlay = nullptr;           // a child
    engine::LabelTTF* m_label = nullptr;           // a child
    bool m_grayMode = false;
    bool m_registToTouch = true;
    bool m_pushBack = false;
    bool m_enabled = true;
    bool m_inView = true;
    bool m_overlayEnabled = true;
    int m_priority = kDefaultPriority;
    bool m_pressed = false;
    bool m_touchEnabled = true;
    bool m_enlargeTouchRect = true;
    bool m_registered = false;
    bool m_scaleOnPress = true;
    float m_pressedScale = 1.f;
    float m_scaleBeforePress = 1.f;
    bool m_customTouchRectOn = false;
    engine::Rect2 m_customTouchRect;
    int m_audioEffect = kDefaultAudioEffect;
};
