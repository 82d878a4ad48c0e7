// The overlay scale-9 button: a colour-and-opacity layer whose inner node
// (centred, the button's size) holds a scale-9 face, a pressed copy of the
// face drawn with the "ButtonClickEffect" program (z 1, shown while
// pressed), an optional disabled sprite that replaces the face while
// disabled, and an optional caption ("Droid Sans" 24, (235, 254, 255)). It
// also carries a 64-bit id, a list index and a push-back flag for lists.
//
// Node space: the origin is the button's lower-left corner and the anchor
// (0.5, 0.5) is taken into account, so the position is the centre. The
// touch rect is the content rect (or a custom one), widened about its centre
// to at least 64 x 64 on screen; an axis of zero extent keeps factor 1.
//
// Disabled without a disabled frame: grey, no press, a tap plays sound 0 and
// calls nothing. Disabled with one: the disabled picture shows and the
// button keeps working (press look from the disabled frame, own sound,
// callback; owners read getEnabled). A disabled button still claims touches.
//
// Touch: a targeted, swallowing delegate at its priority (-76) while in the
// scene, unless register-to-touch is off (lists route touches themselves).
// A cancelled touch releases it without a click. Frames are retained, so a
// frame-store purge leaves them usable; the callback target is not retained
// (a destroyed target is skipped). Main thread only.
#pragma once

#include "Common/Controls/Scale9ButtonBase.h"

namespace engine {
class SpriteFrame;
}  // namespace engine

class CMScale9Button : public Scale9ButtonBase {
public:
    static constexpr float kLabelFontSize = 24.f;
    static constexpr const char* kPressedShader = "ButtonClickEffect";
    static const engine::Color3B kDefaultLabelColor;  // (235, 254, 255)

    // Autoreleased; null when the layer cannot be initialised.
    static CMScale9Button* createWithFrameName(const char* name, const engine::Rect2& insets);
    static CMScale9Button* createWithFrame(engine::SpriteFrame* frame, const engine::Rect2& insets);

    CMScale9Button();
    ~CMScale9Button() override;

    bool init() override;
    // A missing face does not fail.
    virtual bool initWithFrameName(const char* name, const engine::Rect2& insets);
    virtual bool initWithFrame(engine::SpriteFrame* frame, const engine::Rect2& insets);

    // --- sprites and size ------------------------------------------------------------
    // The face, and the pressed sprite after it; false without a face.
    bool setNormalFrame(const char* name, const engine::Rect2& insets);
    bool setNormalFrame(engine::SpriteFrame* frame, const engine::Rect2& insets);
    // Null removes the disabled sprite (false).
    bool setDisableFrame(const char* name, const engine::Rect2& insets);
    bool setDownFrame(engine::SpriteFrame* frame, const engine::Rect2& insets);
    // Mirrored by the flips; null for a null frame or one without a texture.
    engine::Scale9Sprite* createScale9Sprite(engine::SpriteFrame* frame, const engine::Rect2& insets);

    engine::Node* getInnerNode() const { return m_inner; }
    engine::Scale9Sprite* getDisabledSprite() const { return m_disabledSprite; }
    engine::SpriteFrame* getNormalFrame() const { return m_normalFrame; }
    engine::SpriteFrame* getDisableFrame() const { return m_disabledFrame; }

    using engine::Node::setContentSize;
    // Stretches every sprite to the size and re-centres the inner node.
    void setContentSize(const engine::Size2& size) override;

    // --- caption ---------------------------------------------------------------------
    virtual void setLabel(const char* text);
    void setLabelColor(const engine::Color3B& color);

    // --- state and look --------------------------------------------------------------
    void Enabled(bool enabled);
    bool getEnabled() const { return m_enabled; }
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    // Then setDownScale(0.95), which changes nothing.
    void setScale(float scale) override;
    using engine::Node::setScale;
    void setDownScale(float) {}
    // Face and pressed sprite.
    void setOpacity(uint8_t opacity) override;
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

    // --- touch -----------------------------------------------------------------------
    void buttonDown() override;
    void buttonUp() override;
    // Centred on the content; a negative extent takes the content's.
    void setCustomTouchSize(const engine::Size2& size);

    // --- callback --------------------------------------------------------------------
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data = nullptr);

protected:
    // The content rect from the lower-left corner.
    engine::Rect2 defaultTouchRect() const override;
    bool takesPress() const override { return m_disabledSprite != nullptr || m_enabled; }
    // Size, flips, anchor and centre of a sprite of the inner node.
    void placeSprite(engine::Scale9Sprite* sprite) const;
    static void hold(engine::SpriteFrame*& slot, engine::SpriteFrame* frame);

    engine::Node* m_inner = nullptr;                   // a child
    engine::Scale9Sprite* m_disabledSprite = nullptr;  // a child of the inner node
    engine::SpriteFrame* m_normalFrame = nullptr;      // retained
    engine::SpriteFrame* m_disabledFrame = nullptr;    // retained
    engine::Rect2 m_normalInsets;
    engine::Rect2 m_disabledInsets;
    bool m_scaleOnPress = false;
    float m_pressedScale = 1.f;
};
