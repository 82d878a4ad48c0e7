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

#include "Common/Controls/Scale9ButtonBase.h"

class SScale9Button : public Scale9ButtonBase {
public:
    static constexpr int kLabelZOrder = 128;
    static constexpr float kLabelFontSize = 20.f;

    // Autoreleased; null when the initialiser fails.
    static SScale9Button* create();
    static SScale9Button* createWithFrame(const char* name);
    static SScale9Button* createWithFrame(const char* name, const engine::Rect2& insets);
    static SScale9Button* createWithFrameAndDownFrame(const char* up, const char* down);
    static SScale9Button* createWithFrameAndDownFrame(const char* up, const char* down,
                                                      const engine::Rect2& insets);

    SScale9Button();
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
    const engine::Rect2& getInsets() const { return m_insets; }

    using engine::Node::setContentSize;
    // The button, both sprites.
    void setContentSize(const engine::Size2& size) override;
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);

    // The layer, then every descendant with the colour protocol, depth first.
    void setOpacity(uint8_t opacity) override;

    // --- caption -------------------------------------------------------------------
    // Creates the caption on first use; null is ignored.
    virtual void setLabel(const char* text);
    // Both caption colours become c.
    void setLabelColor(const engine::Color3B& color);
    const engine::Color3B& getSecondLabelColor() const { return m_secondLabelColor; }

    // --- state -----------------------------------------------------------------------
    // Grey and without presses or clicks when false.
    void Enabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Accepted only inside (0.1, 10).
    virtual void setDownScale(float scale);
    bool isDownScaleOn() const { return m_downScaleOn; }
    float getDownScale() const { return m_downScale; }
    virtual void setIndex(int index) { m_index = index; }
    virtual int getIndex() const { return m_index; }
    void setEnlargeSmallTouchRect(bool on) { m_enlargeTouchRect = on; }

    // --- touch ---------------------------------------------------------------------
    void buttonDown() override;
    void buttonUp() override;
    // An empty rect (or a button scaled to nothing on screen) takes no touches.
    bool touchInFrameRect(engine::Touch* touch) override;
    // Centred; a negative extent takes the content's.
    void setCustomTouchSize(const engine::Size2& size);
    bool isCustomTouchRectOn() const { return m_customTouchRectOn; }

    // --- callbacks -------------------------------------------------------------------
    // Keeps the stored data.
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector);
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data);
    // Called as (button, null).
    void setButtonDownCallback(engine::Object* target, engine::CallNDFn selector);
    void setButtonUpCallback(engine::Object* target, engine::CallNDFn selector);

protected:
    // The content size around the centre.
    engine::Rect2 defaultTouchRect() const override;
    bool takesPress() const override { return m_enabled; }
    void applyLabelLook(const engine::Color3B& color, float size);
    // Puts a sprite of the frame in the slot, keeping the old one's visibility
    // (shownWithout when there was none); false when the frame is missing.
    bool replaceFrame(engine::Scale9Sprite*& slot, bool shownWithout, const char* name, const engine::Rect2& insets);

    bool m_downScaleOn = false;
    float m_downScale = 1.f;
    engine::Rect2 m_insets;
    engine::Color3B m_secondLabelColor{255, 255, 255};
    engine::WeakRef<engine::Object> m_downTarget;
    engine::CallNDFn m_downSelector = nullptr;
    engine::WeakRef<engine::Object> m_upTarget;
    engine::CallNDFn m_upSelector = nullptr;
};
