// The sprite button: shows an up frame, a down frame and/or a down scale
// while pressed, and on a touch that began and ends on it plays its sound
// (43 by default, -1 silent) and then calls its owner back as
// (button, data), data being the stored pointer or, without one, the
// address of the checked flag.
//
// Touch: a targeted, swallowing delegate at its priority (-64) while in the
// scene (unless register-to-touch is off: lists route touches to their rows
// themselves). It refuses touches while hidden, under a hidden ancestor,
// outside its touch rect, or outside the visible window of the nearest
// enclosing SScrollView. A disabled button still claims touches on it but
// neither presses nor clicks. Check buttons flip on every release; exclusive
// ones uncheck when a touch begins elsewhere. A cancelled touch releases the
// button without a click and without a check flip.
//
// The callback target is not retained; a destroyed target is skipped.
// Main thread only.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

namespace engine {
class SpriteFrame;
class Touch;
}  // namespace engine

class SButton : public engine::Sprite, public engine::TouchDelegate {
public:
    static constexpr int kDefaultPriority = -64;
    static constexpr int kDefaultAudioEffect = 43;
    static constexpr float kMinTouchExtent = 64.f;

    // Autoreleased; null when the sprite cannot be initialised.
    static SButton* create();
    static SButton* createWithFrameName(const std::string& name);
    static SButton* createWithFrameNameAndDownFrameName(const std::string& up, const std::string& down);

    SButton();
    ~SButton() override;

    virtual bool initWithFrameName(const std::string& name);
    virtual bool initWithFrameNameAndDownFrameName(const std::string& up, const std::string& down);

    // --- frames ----------------------------------------------------------------
    // Shown at once while not pressed; false when no frame results.
    bool setUpFrame(const char* name);
    void setUpFrame(engine::SpriteFrame* frame);
    // Shown at once while pressed; false when no frame results.
    bool setDownFrame(const char* name);
    void setDownFrame(engine::SpriteFrame* frame);
    engine::SpriteFrame* getUpFrame() const { return m_upFrame; }
    engine::SpriteFrame* getDownFrame() const { return m_downFrame; }

    // --- look and state ------------------------------------------------------------
    virtual void setGrayMode(bool gray);
    bool IsGrayMode() const { return m_grayMode; }
    // Grey and inactive when false.
    void Enabled(bool on);
    bool isEnabled() const { return m_enabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Accepted only inside (0.1, 10).
    void setDownScale(float scale);
    bool isDownScaleOn() const { return m_downScaleOn; }
    float getDownScale() const { return m_downScale; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isCheckabled() const { return m_checkable; }
    // Ignored while the button has no up frame.
    virtual void setChcked(bool checked);
    bool isChecked() const { return m_checked; }
    void setExclusiveChecked(bool exclusive) { m_exclusiveChecked = exclusive; }
    bool isExclusiveChecked() const { return m_exclusiveChecked; }
    void setAudioEffect(int id) { m_audioEffect = id; }
    int getAudioEffect() const { return m_audioEffect; }
    // Draw culling for list rows; touches ignore it.
    void setInView(bool inView) { m_inView = inView; }
    bool isInView() const { return m_inView; }
    bool isPressed() const { return m_pressed; }
    // Scales to the size (axes of zero content size keep their scale), then
    // takes it as the content size.
    void setSize(const engine::Size2& size);

    // --- touch ---------------------------------------------------------------------
    virtual void setPriority(int priority);
    int getPriority() const { return m_priority; }
    // Set before the button enters the scene.
    void setRegistToTouch(bool regist) { m_registToTouch = regist; }
    bool isRegistToTouch() const { return m_registToTouch; }
    bool isRegistered() const { return m_registered; }
    void setPushBackFlag(bool flag) { m_pushBack = flag; }
    bool getPushBackFlag() const { return m_pushBack; }
    void setEnlargeSmallTouchRect(bool on) { m_enlargeSmallTouchRect = on; }

    virtual void registerWithTouchDispatcher();
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    // A release without click and without check flip.
    virtual void ccTouchCancelled(engine::Touch* touch);
    virtual void buttonDown();
    virtual void buttonUp();
    virtual void buttonClick();

    bool touchInFrameRect(engine::Touch* touch) const;
    // The custom rect when on, else the visible part of the shown frame.
    engine::Rect2 frameRectForTouch() const;
    // Widens the rect about its centre to 64 on-screen units per axis.
    void scaleRectForTouch(engine::Rect2& rect) const;
    // Centred on the content; a negative extent takes the content's. (0, 0)
    // switches back to the frame rect.
    void setCustomTouchSize(const engine::Size2& size);
    void setCustomTouchSize(const engine::Size2& size, float x, float y);
    bool isCustomTouchRectOn() const { return m_customTouchRectOn; }

    // --- callback --------------------------------------------------------------
    // Keeps stored data.
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector);
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data);
    engine::Object* getTapFuncTarget() const { return m_tapTarget.get(); }
    engine::CallNDFn getTapFunc() const { return m_tapSelector; }

    // --- engine ----------------------------------------------------------------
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
    void showFrame(engine::SpriteFrame* frame);
    static void hold(engine::SpriteFrame*& slot, engine::SpriteFrame* frame);

    bool m_grayMode = false;
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
    void* m_tapData = nullptr;
    engine::SpriteFrame* m_upFrame = nullptr;    // retained
    engine::SpriteFrame* m_downFrame = nullptr;  // retained
    bool m_registToTouch = true;
    bool m_pushBack = false;
    bool m_enabled = true;
    bool m_inView = true;
    int m_priority = kDefaultPriority;
    bool m_pressed = false;
    bool m_touchEnabled = true;
    bool m_enlargeSmallTouchRect = true;
    bool m_registered = false;
    bool m_downScaleOn = false;
    float m_downScale = 1.f;
    float m_scaleBeforePress = 1.f;
    bool m_customTouchRectOn = false;
    engine::Rect2 m_customTouchRect;
    bool m_exclusiveChecked = false;
    bool m_checkable = false;
    bool m_checked = false;
    int m_audioEffect = kDefaultAudioEffect;
};
