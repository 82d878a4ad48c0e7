/*
 * Builds a stretchable button from nine-slice sprites on an inner node. init creates that node and
 * switches touch on, and must run before a frame or caption is set, since both are added to
 * m_inner. Each frame setter replaces its sprite and sends the new one through createScale9Sprite
 * and placeSprite; setContentSize later resizes them together. A press shows the pressed sprite
 * and scales the inner node alone, leaving the outer node's scale to the owner. Frames and insets
 * are kept so that Enabled can rebuild the pressed sprite.
 */
#include "Common/Controls/CMScale9Button.h"

#include <cmath>

#include "Common/Controls/SListContent.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"

const engine::Color3B CMScale9Button::kDefaultLabelColor{235, 254, 255};

CMScale9Button* CMScale9Button::createWithFrameName(const char* name, const engine::Rect2& insets) {
    return engine::createAutoreleased<CMScale9Button>(
        [&](CMScale9Button* b) { return b->initWithFrameName(name, insets); });
}

CMScale9Button* CMScale9Button::createWithFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    return engine::createAutoreleased<CMScale9Button>(
        [&](CMScale9Button* b) { return b->initWithFrame(frame, insets); });
}

// The literal repeats kDefaultLabelColor, so a change to one needs the same change in the other.
CMScale9Button::CMScale9Button() : Scale9ButtonBase(engine::Color3B{235, 254, 255}) {}

CMScale9Button::~CMScale9Button() {
    hold(m_normalFrame, nullptr);
    hold(m_disabledFrame, nullptr);
}

// Swaps the frame a member holds a reference on. The new one is retained before the old is
// released, so passing the frame already held keeps it alive; null just lets go, as in the
// destructor.
void CMScale9Button::hold(engine::SpriteFrame*& slot, engine::SpriteFrame* frame) {
    if (frame != nullptr) frame->retain();
    if (slot != nullptr) slot->release();
    slot = frame;
}

bool CMScale9Button::init() {
    if (!engine::LayerRGBA::init()) return false;
    // The layer's own init takes the window size; the button starts empty.
    engine::Node::setContentSize(engine::Size2());
    m_inner = engine::Node::create();
    m_inner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_inner->ignoreAnchorPointForPosition(false);
    addChild(m_inner);
    ignoreAnchorPointForPosition(false);
    // Mode and priority come before setTouchEnabled so that a registration it triggers already
    // finds them.
    m_touchMode = TouchMode::OneByOne;
    m_touchPriority = m_priority;
    setTouchEnabled(true);
    return true;
}

bool CMScale9Button::initWithFrameName(const char* name, const engine::Rect2& insets) {
    if (!init()) return false;
    // The result is not checked: without a usable frame the button still exists, with no sprites,
    // and can be given a frame later.
    setNormalFrame(name, insets);
    setScale(1.f);
    return true;
}

bool CMScale9Button::initWithFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    if (!init()) return false;
    setNormalFrame(frame, insets);
    setScale(1.f);
    return true;
}

// ---- sprites and size ------------------------------------------------------------------

engine::Scale9Sprite* CMScale9Button::createScale9Sprite(engine::SpriteFrame* frame,
                                                         const engine::Rect2& insets) {
    // Having no frame passes silently, while a frame without a texture is logged. Either way the
    // frame setters get null and return false.
    if (frame == nullptr) return nullptr;
    if (frame->getTexture() == nullptr) {
        engine::Log::print("CMScale9Button::createScale9Sprite() frame without a texture");
        return nullptr;
    }
    return flipped(engine::Scale9Sprite::createWithSpriteFrame(frame, insets));
}

void CMScale9Button::placeSprite(engine::Scale9Sprite* sprite) const {
    // The preferred size stretches the middle slices and keeps the corners unscaled, which leaves
    // the scale free to carry the flips: -1 about a centred anchor mirrors the sprite in place.
    sprite->setPreferredSize(m_buttonSize);
    sprite->setScaleY(m_flipY ? -1.f : 1.f);
    sprite->setScaleX(m_flipX ? -1.f : 1.f);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(m_buttonSize.width * 0.5f, m_buttonSize.height * 0.5f));
}

bool CMScale9Button::setNormalFrame(const char* name, const engine::Rect2& insets) {
    return setNormalFrame(ZurEvadi::createIconSprite(name != nullptr ? name : ""), insets);
}

bool CMScale9Button::setNormalFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    if (m_normal != nullptr) {
        m_inner->removeChild(m_normal, true);
        m_normal = nullptr;
    }
    hold(m_normalFrame, frame);
    m_normalInsets = insets;
    engine::Scale9Sprite* sprite = createScale9Sprite(frame, insets);
    if (sprite == nullptr) return false;
    m_inner->addChild(sprite, 0);
    placeSprite(sprite);
    ZurEvadi::setScale9SpriteGrayMode(sprite, m_grayMode);
    m_normal = sprite;
    // The pressed look is the same frame under another shader, so it has to change together with
    // the normal one.
    setDownFrame(frame, insets);
    return true;
}

bool CMScale9Button::setDownFrame(engine::SpriteFrame* frame, const engine::Rect2& insets) {
    if (m_pressedSprite != nullptr) {
        m_inner->removeChild(m_pressedSprite, true);
        m_pressedSprite = nullptr;
    }
    engine::Scale9Sprite* sprite = createScale9Sprite(frame, insets);
    if (sprite == nullptr) return false;
    m_inner->addChild(sprite, 1);
    placeSprite(sprite);
    // A rebuild during a press keeps the press look.
    sprite->setVisible(m_pressed);
    ZurEvadi::setScale9SpriteNodeShader(sprite, kPressedShader);
    m_pressedSprite = sprite;
    return true;
}

bool CMScale9Button::setDisableFrame(const char* name, const engine::Rect2& insets) {
    if (m_disabledSprite != nullptr) {
        m_inner->removeChild(m_disabledSprite, true);
        m_disabledSprite = nullptr;
    }
    // With no disabled sprite, Enabled falls back to graying the normal one.
    if (name == nullptr) {
        hold(m_disabledFrame, nullptr);
        return false;
    }
    hold(m_disabledFrame, ZurEvadi::createIconSprite(name));
    m_disabledInsets = insets;
    engine::Scale9Sprite* sprite = createScale9Sprite(m_disabledFrame, insets);
    if (sprite == nullptr) return false;
    m_inner->addChild(sprite, 0);
    sprite->setVisible(!m_enabled);
    placeSprite(sprite);
    m_disabledSprite = sprite;
    return true;
}

void CMScale9Button::setContentSize(const engine::Size2& size) {
    const bool resized = !(size == getContentSize());
    m_buttonSize = size;
    engine::Node::setContentSize(size);
    if (resized) SListContent::rowChanged(this);
    // m_inner is null until init has made it; a size set before that is only stored.
    if (m_inner == nullptr) return;
    m_inner->setContentSize(size);
    // Inner node and sprites are both centred: for 200 by 80, the node sits at (100, 40) in the
    // button and the sprites at (100, 40) within the node.
    m_inner->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    for (engine::Scale9Sprite* sprite : {m_normal, m_pressedSprite, m_disabledSprite}) {
        if (sprite == nullptr) continue;
        sprite->setPreferredSize(size);
        sprite->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    if (m_label != nullptr) m_label->setDimensions(size);
}

// ---- caption ---------------------------------------------------------------------------

void CMScale9Button::setLabel(const char* text) {
    if (text == nullptr) return;
    if (m_label != nullptr) {
        m_label->setString(text);
        return;
    }
    m_label = engine::LabelTTF::create(text, "Droid Sans", kLabelFontSize, m_buttonSize,
                                       engine::LabelTTF::kAlignCenter, engine::LabelTTF::kAlignMiddle);
    m_inner->addChild(m_label, 2);
    // A first caption on a disabled button comes out gray; m_labelColor is kept and returns with
    // Enabled(true).
    m_label->setColor(m_enabled ? m_labelColor : kGrayLabelColor);
    m_label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_label->setPosition(engine::Vec2(0.f, 0.f));
}

void CMScale9Button::setLabelColor(const engine::Color3B& color) {
    m_labelColor = color;
    if (m_label != nullptr) m_label->setColor(color);
}

// ---- state and look --------------------------------------------------------------------

void CMScale9Button::Enabled(bool enabled) {
    // There are two ways to look disabled. A disabled sprite trades places with the normal one,
    // and the pressed sprite is rebuilt from the frame that belongs to the new state. Without one,
    // the normal sprite is grayed.
    if (m_disabledSprite != nullptr) {
        m_disabledSprite->setVisible(!enabled);
        if (m_normal != nullptr) m_normal->setVisible(enabled);
        if (enabled)
            setDownFrame(m_normalFrame, m_normalInsets);
        else
            setDownFrame(m_disabledFrame, m_disabledInsets);
    } else {
        setGrayMode(!enabled);
        if (enabled && !isTouchEnabled()) setTouchEnabled(true);
    }
    m_enabled = enabled;
    if (enabled) setLabelColor(m_labelColor);
}

void CMScale9Button::setFlipX(bool flip) {
    m_flipX = flip;
    for (engine::Scale9Sprite* sprite : {m_normal, m_pressedSprite, m_disabledSprite})
        if (sprite != nullptr) sprite->setScaleX(flip ? -1.f : 1.f);
}

void CMScale9Button::setFlipY(bool flip) {
    m_flipY = flip;
    for (engine::Scale9Sprite* sprite : {m_normal, m_pressedSprite, m_disabledSprite})
        if (sprite != nullptr) sprite->setScaleY(flip ? -1.f : 1.f);
}

void CMScale9Button::setScale(float scale) {
    engine::LayerRGBA::setScale(scale);
    setDownScale(0.95f);
}

void CMScale9Button::setOpacity(uint8_t opacity) {
    if (m_normal != nullptr) m_normal->setOpacity(opacity);
    if (m_pressedSprite != nullptr) m_pressedSprite->setOpacity(opacity);
}

// ---- touch -----------------------------------------------------------------------------

void CMScale9Button::buttonDown() {
    if (!takesPress()) return;
    if (m_pressedSprite != nullptr) m_pressedSprite->setVisible(true);
    // Saved before scaling and used as a factor, so a scale already on the inner node counts: 1.2
    // with an m_pressedScale of 0.5 gives 0.6, and buttonUp writes 1.2 back.
    if (m_inner != nullptr) m_scaleBeforePress = m_inner->getScale();
    if (m_scaleOnPress && m_inner != nullptr) m_inner->setScale(m_pressedScale * m_scaleBeforePress);
    m_pressed = true;
}

void CMScale9Button::buttonUp() {
    if (!m_pressed) return;
    if (m_scaleOnPress && std::fabs(m_pressedScale) > 0.0001f && m_inner != nullptr)
        m_inner->setScale(m_scaleBeforePress);
    m_pressed = false;
    if (m_pressedSprite != nullptr) m_pressedSprite->setVisible(false);
}

engine::Rect2 CMScale9Button::defaultTouchRect() const {
    // Fractions are cut, so 100.7 by 40.2 gives a rect of 100 by 40 at the origin.
    const engine::Size2& size = getContentSize();
    return engine::Rect2(0.f, 0.f, static_cast<float>(static_cast<int>(size.width)),
                         static_cast<float>(static_cast<int>(size.height)));
}

// Turns the custom rect on for every size, even (0, 0), which CMButton takes as off. With content
// of 200 by 80, (240, -1) gives (-20, 0, 240, 80): a larger width reaches out equally on both
// sides.
void CMScale9Button::setCustomTouchSize(const engine::Size2& size) {
    m_customTouchRectOn = true;
    const engine::Size2& own = getContentSize();
    engine::Rect2 rect(0.f, 0.f, size.width, size.height);
    if (size.width < 0.f) {
        rect.size.width = own.width;
    } else {
        rect.origin.x = (own.width - size.width) / 2.f;
    }
    if (size.height < 0.f) {
        rect.size.height = own.height;
    } else {
        rect.origin.y = (own.height - size.height) / 2.f;
    }
    m_customTouchRect = rect;
}

// ---- callback --------------------------------------------------------------------------

void CMScale9Button::setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data) {
    // The three change together, so an old data pointer never reaches a new selector. data is
    // stored as a bare pointer, and what it points to must outlive the last click.
    m_tapTarget.reset(target);
    m_tapSelector = selector;
    m_tapData = data;
}



