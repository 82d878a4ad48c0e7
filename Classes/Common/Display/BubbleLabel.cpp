/*
 * Builds a bubble from a centred label, an arrow sprite and, in the three-piece form, two scale-9
 * halves, all held as children. The two half pointers choose the form: both set means three
 * pieces, both null means the arrow sprite is the whole background. The text and font setters go
 * through updateContentSize(), which derives the node's size from the label and arrow; the
 * setContentSize() override then has updateLayout() place the children. Until label and arrow both
 * exist, sizing and layout do nothing.
 */
#include "Common/Display/BubbleLabel.h"

#include "Common/Display/CustomLabelTTF.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
const char* const kFont = "Droid Sans";
constexpr float kFontSize = 20.f;
// The label is added before the other pieces, which get no explicit z, so without this they would
// be drawn over the text.
constexpr int kLabelZ = 2;
}  // namespace

BubbleLabel* BubbleLabel::create(const char* text, const char* bubbleFrame, const char* arrowFrame,
                                 const engine::Rect2& insetRect) {
    BubbleLabel* bubble = new BubbleLabel();
    if (!bubble->init() || !bubble->initLabel(text, bubbleFrame, arrowFrame, insetRect)) {
        // Gives up the reference from new, so a bubble that failed halfway goes together with the
        // pieces it had already added.
        bubble->release();
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

BubbleLabel* BubbleLabel::createWithBg(const char* text, const char* backgroundFrame) {
    BubbleLabel* bubble = new BubbleLabel();
    if (!bubble->init() || !bubble->initLabel(text, backgroundFrame)) {
        bubble->release();
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

// A repeated initLabel() reuses the label: only the text is replaced, and a font or colour set in
// between stays.
bool BubbleLabel::makeLabel(const char* text) {
    if (m_label != nullptr) {
        m_label->setString(text);
        return true;
    }
    m_label = CustomLabelTTF::create(text, kFont, kFontSize, engine::Size2(), engine::LabelTTF::kAlignCenter,
                                     engine::LabelTTF::kAlignMiddle);
    if (m_label == nullptr) return false;
    m_label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_label, kLabelZ);
    return true;
}

engine::Scale9Sprite* BubbleLabel::makeHalf(const char* frameName, const engine::Rect2& insetRect) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(frameName);
    // A frame without a texture counts as missing, just like a null frame.
    engine::Scale9Sprite* half = frame != nullptr && frame->getTexture() != nullptr
                                     ? engine::Scale9Sprite::createWithSpriteFrame(frame, insetRect)
                                     : nullptr;
    if (half == nullptr) {
        engine::Log::print("BubbleLabel::initLabel() no bubble frame %s", frameName);
        return nullptr;
    }
    addChild(half);
    // Anchored at the top left corner, so updateLayout() positions the top edge, and the half
    // flipped by a scale of -1 extends leftwards from its x.
    half->setAnchorPoint(engine::Vec2(0, 1));
    return half;
}

bool BubbleLabel::showInArrow(const char* frameName, const engine::Vec2& anchor) {
    if (m_arrow == nullptr) {
        m_arrow = engine::Sprite::create();
        if (m_arrow == nullptr) return false;
        addChild(m_arrow);
        m_arrow->setAnchorPoint(anchor);
    }
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(frameName);
    if (frame == nullptr) {
        engine::Log::print("BubbleLabel::initLabel() no frame %s", frameName);
        return false;
    }
    m_arrow->setDisplayFrame(frame);
    return true;
}

// The pointers are nulled as well because they select the layout; left set, they would also refer
// to children already given up.
void BubbleLabel::removeHalves() {
    if (m_left != nullptr) removeChild(m_left, true);
    if (m_right != nullptr) removeChild(m_right, true);
    m_left = nullptr;
    m_right = nullptr;
}

bool BubbleLabel::initLabel(const char* text, const char* bubbleFrame, const char* arrowFrame,
                            const engine::Rect2& insetRect) {
    if (text == nullptr || bubbleFrame == nullptr || arrowFrame == nullptr) return false;
    if (!makeLabel(text)) return false;
    removeHalves();
    m_left = makeHalf(bubbleFrame, insetRect);
    if (m_left == nullptr) return false;
    m_right = makeHalf(bubbleFrame, insetRect);
    if (m_right == nullptr) return false;
    m_right->setScaleX(-1.f);
    if (!showInArrow(arrowFrame, engine::Vec2(0, 0))) return false;
    // Comes last, since the size depends on the label, the arrow and the presence of both halves.
    updateContentSize();
    return true;
}

bool BubbleLabel::initLabel(const char* text, const char* backgroundFrame) {
    if (text == nullptr || backgroundFrame == nullptr) return false;
    if (!makeLabel(text)) return false;
    if (!showInArrow(backgroundFrame, engine::Vec2(0.5f, 0))) return false;
    // Runs before sizing, which would otherwise take the three-piece branch.
    removeHalves();
    updateContentSize();
    return true;
}

void BubbleLabel::setString(const std::string& text) {
    if (m_label == nullptr) return;
    m_label->setString(text);
    updateContentSize();
}

void BubbleLabel::setFontSize(float size) {
    if (m_label == nullptr) return;
    m_label->setFontSize(size);
    updateContentSize();
}

void BubbleLabel::setFontName(const std::string& name) {
    if (m_label == nullptr) return;
    m_label->setFontName(name);
    updateContentSize();
}

// Colour does not alter the text's extent, so no new size is computed.
void BubbleLabel::setFontColor(const engine::Color3B& color) {
    if (m_label != nullptr) m_label->setColor(color);
}

std::string BubbleLabel::getString() const {
    return m_label != nullptr ? m_label->getString() : std::string();
}

float BubbleLabel::getFontSize() const {
    return m_label != nullptr ? m_label->getFontSize() : kFontSize;
}

engine::Color3B BubbleLabel::getFontColor() const {
    return m_label != nullptr ? m_label->getColor() : engine::Color3B{255, 255, 255};
}

void BubbleLabel::updateContentSize() {
    if (m_label == nullptr || m_arrow == nullptr) return;
    if (m_left != nullptr && m_right != nullptr) {
        // A text 100 wide with a 30 x 60 arrow gives 148 x 60.
        setContentSize(
            engine::Size2(m_label->getContentSize().width + kTextMargin, m_arrow->getContentSize().height));
    } else {
        setContentSize(m_arrow->getContentSize());
    }
}

void BubbleLabel::setContentSize(const engine::Size2& size) {
    // The base stores the size first, because updateLayout() reads it back through
    // getContentSize().
    engine::Node::setContentSize(size);
    updateLayout();
}

void BubbleLabel::updateLayout() {
    if (m_label == nullptr || m_arrow == nullptr) return;
    const engine::Size2 s = getContentSize();
    const engine::Size2 a = m_arrow->getContentSize();
    if (m_left != nullptr && m_right != nullptr) {
        // Only the width of a half stretches; its height stays that of the original frame.
        const float h = m_left->getOriginalSize().height;
        // An arrow wider than the text and margins leaves no room for the halves.
        float half = (s.width - a.width) * 0.5f;
        if (half < 0.f) half = 0.f;
        m_left->setContentSize(engine::Size2(half, h));
        m_right->setContentSize(engine::Size2(half, h));
        // For a 148 x 60 node, an arrow 30 wide and h = 40, half is 59: the left half covers 0 to
        // 59, the arrow 59 to 89, and the right half, pinned at 148, reaches back to 89. The label
        // goes to (74, 42).
        m_left->setPosition(0, a.height);
        m_right->setPosition(s.width, a.height);
        m_arrow->setPosition(half, 0);
        m_label->setPosition(s.width / 2.f, a.height - h + h * 0.5f + 2.f);
    } else if (m_left == nullptr && m_right == nullptr) {
        m_arrow->setPosition(s.width * 0.5f, 0);
        m_label->setPosition(s.width * 0.5f, kSimpleTextY);
    }
}
