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

#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/LayerRGBA.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class SpriteFrame;
class Touch;
}  // namespace engine

class CMScale9Button : public engine::LayerRGBA {
public:
    static constexpr int kDefaultPriority = -76;
    static constexpr int kDefaultAudioEffect = 43;
    static constexpr int kDisabledAudioEffect = 0;
    static constexpr float kMinTouchExtent = 64.f;
    static constexpr float kLabelFontSize = 24.f;
    static constexpr const char* kPressedShader = "ButtonClickEffect";
    static const engine::Color3B kDefaultLabelColor;  // (235, 254, 255)
    static const engine::Color3B kGrayLabelColor;     // (160, 160, 160)

    // Autoreleased; null when the layer cannot be initialised.
    static CMScale9Button* createWithFrameName(const char* name, const engine::Rect2& insets);
    static CMScale9Button* createWithFrame(engine::SpriteFrame* frame, const engine::Rect2& insets);

    CMScale9Button() = default;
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
    engine::Scale9Sprite* getNormalSprite() const { return m_normal; }
    engine::Scale9Sprite* getPressedSprite() const { return m_pressedSprite; }
    engine::Scale9Sprite* getDisabledSprite() const { return m_disabledSprite; }
    engine::SpriteFrame* getNormalFrame() const { return m_normalFrame; }
    engine::SpriteFrame* getDisableFrame() const { return m_disabledFrame; }

    using engine::Node::setContentSize;
    // Stretches every sprite to the size and re-centres the inner node.
    void setContentSize(const engine::Size2& size) override;

    // --- caption ---------------------------------------------------------------------
    virtual void setLabel(const char* text);
    std::string getLabel() const;
    std::string getString() const { return getLabel(); }
    engine::LabelTTF* getLabelNode() const { return m_label; }
    void setLabelColor(const engine::Color3B& color);
    const engine::Color3B& getLabelColor() const { return m_labelColor; }
    void setLabelFontName(const char* name);
    void setLabelFontSize(int size);
    void setLabelPosition(const engine::Vec2& position);

    // --- state and look --------------------------------------------------------------
    void Enabled(bool enabled);
    bool getEnabled() const { return m_enabled; }
    virtual void setGrayMode(bool gray);
    bool isGrayMode() const { return m_grayMode; }
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    // Then setDownScale(0.95), which changes nothing.
    void setScale(float scale) override;
    using engine::Node::setScale;
    void setDownScale(float) {}
    // Face and pressed sprite.
    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const override;
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override;
    void setOpacityModifyRGB(bool on) override;
    bool isOpacityModifyRGB() const override;
    void setAudioEffect(int id) { m_audioEffect = id; }
    int getAudioEffect() const { return m_audioEffect; }
    virtual void setID64(int64_t id) { m_id64 = id; }
    int64_t getID64() const { return m_id64; }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    void setPushBackFlag(bool flag) { m_pushBack = flag; }
    bool getPushBackFlag() const { return m_pushBack; }
    bool isPressed() const { return m_pressed; }

    // --- touch -----------------------------------------------------------------------
    // Re-registers a running button; touch stays switched on afterwards.
    virtual void setPriority(int priority);
    int getPriority() const { return m_priority; }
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
    engine::Rect2 frameRectForTouch();
    void scaleRectForTouch(engine::Rect2& rect);
    // Centred on the content; a negative extent takes the content's.
    void setCustomTouchSize(const engine::Size2& size);
    void setCustomTouchRect(const engine::Rect2& rect);

    // --- callback --------------------------------------------------------------------
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data = nullptr);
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
    // Size, flips, anchor and centre of a sprite of the inner node.
    void placeSprite(engine::Scale9Sprite* sprite) const;
    static void hold(engine::SpriteFrame*& slot, engine::SpriteFrame* frame);

    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
    void* m_tapData = nullptr;
    bool m_grayMode = false;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_enabled = true;
    bool m_registToTouch = true;
    int m_audioEffect = kDefaultAudioEffect;
    int64_t m_id64 = 0;
    engine::Size2 m_buttonSize;
    engine::Color3B m_labelColor{235, 254, 255};
    engine::Node* m_inner = nullptr;                   // a child
    engine::LabelTTF* m_label = nullptr;               // a child of the inner node
    engine::Scale9Sprite* m_normal = nullptr;          // a child of the inner node
    engine::Scale9Sprite* m_pressedSprite = nullptr;   // a child of the inner node
    engine::Scale9Sprite* m_disabledSprite = nullptr;  // a child of the inner node
    engine::SpriteFrame* m_normalFrame = nullptr;      // retained
    engine::SpriteFrame* m_disabledFrame = nullptr;    // retained
    engine::Rect2 m_normalInsets;
    engine::Rect2 m_disabledInsets;
    bool m_pressed = false;
    bool m_enlargeTouchRect = true;
    bool m_customTouchRectOn = false;
    bool m_scaleOnPress = false;
    float m_pressedScale = 1.f;
    float m_scaleBeforePress = 1.f;
    engine::Rect2 m_customTouchRect;
    int m_priority = kDefaultPriority;
    bool m_pushBack = true;
    int m_index = -1;
};
