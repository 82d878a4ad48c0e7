/*
 * Scrolls one content node along one axis by keeping a raw offset and deriving everything visible
 * from it. Touch handlers set the offset during a drag; after the release update() takes it from
 * m_action once per frame, and both go through setRealPoint, which places the content and
 * notifies. The range comes from getMinPoint and getMaxPoint, which ask the subclass's getRect
 * afresh on each call, so content may grow or shrink between frames. The scroll bar is read-only
 * output: updateScroll places the thumb from the offset and the range.
 */
#include "Common/Controls/SScrollView.h"

#include <algorithm>
#include <cmath>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {
// If low exceeds high, low wins, which happens for an arc thumb longer than the view.
float clampTo(float v, float low, float high) {
    return std::max(low, std::min(v, high));
}

// The centre 2 x 2 points of a frame of that size stretch.
engine::Rect2 centreInsets(const engine::Size2& size) {
    // A 40 x 20 frame gives the insets (19, 9, 2, 2).
    return engine::Rect2(size.width / 2.f - 1.f, size.height / 2.f - 1.f, 2.f, 2.f);
}

// Holds a node and a callback target for the call; a destroyed target is skipped.
void callBack(engine::Node* sender, const engine::WeakRef<engine::Object>& target, engine::CallNDFn selector,
              void* data) {
    engine::Object* t = target.get();
    if (t == nullptr || selector == nullptr) return;
    // The callback may remove the sender or drop the target, so both are retained across the call.
    // The target is released through the local pointer, since the callback may have reset the weak
    // reference.
    sender->retain();
    t->retain();
    (t->*selector)(sender, data);
    t->release();
    sender->release();
}
}  // namespace

// The view length starts as the height because the default direction is vertical; setDirectory
// picks it again.
SScrollView::SScrollView(int width, int height)
    : m_dimension(static_cast<float>(width), static_cast<float>(height)),
      m_viewLength(static_cast<float>(height)) {
    m_touchMode = TouchMode::OneByOne;
    m_touchPriority = kDefaultPriority;
    m_swallows = true;
    setTouchEnabled(true);
}

SScrollView::~SScrollView() = default;

// Any value other than kHorizontal means vertical. The view length must follow the axis, since the
// range and the thumb are computed from it.
void SScrollView::setDirectory(int direction) {
    m_direction = direction == kHorizontal ? kHorizontal : kVertical;
    m_viewLength = m_direction == kVertical ? m_dimension.height : m_dimension.width;
}

// Null is logged and leaves the current content in place. A node that is already a child is not
// added a second time.
void SScrollView::setContent(engine::Node* content) {
    if (content == nullptr) {
        engine::Log::print("SScrollView::setContent() null content node");
        return;
    }
    m_content = content;
    m_scrollEnabled = true;
    if (content->getParent() != this) addChild(content);
}

void SScrollView::setMask(const engine::Rect2& rect) {
    // The view's origin is its top-left corner, so the window hangs below it: a 300 x 200 rect
    // becomes (0, -200, 300, 200).
    m_maskRect = engine::Rect2(0.f, -rect.size.height, rect.size.width, rect.size.height);
    m_maskEnabled = true;
}

void SScrollView::setScrollTapFunc(engine::Object* target, engine::CallNDFn selector) {
    m_tapTarget.reset(target);
    m_tapSelector = selector;
}

void SScrollView::setScrollValueChangedFunc(engine::Object* target, engine::CallNDFn selector) {
    m_changedTarget.reset(target);
    m_changedSelector = selector;
}

// ---- scroll bar ----------------------------------------------------------------

void SScrollView::setScroll(const char* thumbFrame, const char* backFrame, int offsetX, bool withBack) {
    // The bar can be set only once, by this method or by setScrollFrame; later calls are logged
    // and ignored.
    if (thumbFrame == nullptr || m_thumb != nullptr) {
        engine::Log::print("SScrollView::setScroll() %s",
                           thumbFrame == nullptr ? "no thumb frame" : "bar already set");
        return;
    }
    engine::Sprite* probe = ZurEvadi::createSprite(thumbFrame);
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(thumbFrame);
    if (probe == nullptr || frame == nullptr) {
        engine::Log::print("SScrollView::setScroll() no frame %s", thumbFrame);
        return;
    }
    m_thumbFrameSize = probe->getContentSize();
    m_thumb = engine::Scale9Sprite::createWithSpriteFrame(frame, centreInsets(frame->getOriginalSize()));
    if (m_thumb == nullptr) return;
    m_thumb->setContentSize(m_thumbFrameSize);
    // Anchored at the top centre, so the y set in updateScrollScaleY is the thumb's top edge.
    m_thumb->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    m_barOffset = offsetX;
    // Puts the thumb's right edge on the view's right edge, then shifts it: width 300, thumb width
    // 10 and offset -3 give 300 - 5 - 3 = 292.
    const float x = std::trunc(m_dimension.width - m_thumb->getContentSize().width / 2.f + offsetX);
    m_thumb->setPositionX(x);
    if (backFrame != nullptr && withBack) {
        engine::SpriteFrame* backSource = ZurEvadi::createIconSprite(backFrame);
        // A missing track frame leaves m_back null, and the thumb is used alone.
        if (backSource != nullptr) {
            m_back = engine::Scale9Sprite::createWithSpriteFrame(backSource,
                                                                 centreInsets(backSource->getOriginalSize()));
        }
        if (m_back != nullptr) {
            m_back->setContentSize(engine::Size2(backSource->getOriginalSize().width, m_dimension.height));
            m_back->setPositionX(x);
            m_back->setAnchorPoint(engine::Vec2(0.5f, 1.f));
            addChild(m_back);
        }
    }
    // Added after the track so that the thumb is drawn over it.
    addChild(m_thumb);
}

void SScrollView::setScrollFrame(const char* thumbFrame, const char* backFrame, int x) {
    if (thumbFrame == nullptr || backFrame == nullptr || m_thumb != nullptr) {
        engine::Log::print("SScrollView::setScrollFrame() %s",
                           m_thumb != nullptr ? "bar already set" : "no frame");
        return;
    }
    engine::SpriteFrame* thumbSource = ZurEvadi::createIconSprite(thumbFrame);
    engine::SpriteFrame* backSource = ZurEvadi::createIconSprite(backFrame);
    if (thumbSource == nullptr || backSource == nullptr) return;
    // Insets in the frame's own space: the centre 2 x 2 of its rectangle.
    const engine::Size2 thumbSize = thumbSource->getRect().size;
    const engine::Size2 backSize = backSource->getRect().size;
    m_thumb = engine::Scale9Sprite::createWithSpriteFrame(thumbSource, centreInsets(thumbSize));
    m_back = engine::Scale9Sprite::createWithSpriteFrame(backSource, centreInsets(backSize));
    // Both sprites or neither: clearing the two pointers leaves the view without a bar, so a later
    // call can still set one. Neither has been added as a child yet.
    if (m_thumb == nullptr || m_back == nullptr) {
        m_thumb = nullptr;
        m_back = nullptr;
        return;
    }
    m_thumbFrameSize = thumbSize;
    m_thumb->setContentSize(thumbSize);
    if (m_direction == kVertical)
        m_back->setContentSize(engine::Size2(backSize.width, m_viewLength));
    else
        m_back->setContentSize(engine::Size2(m_viewLength, backSize.height));
    m_thumb->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    m_back->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    m_thumb->setPositionX(static_cast<float>(x));
    m_back->setPositionX(static_cast<float>(x));
    addChild(m_back);
    addChild(m_thumb);
}

void SScrollView::setScrollBarVisible(bool visible) {
    if (m_thumb != nullptr) m_thumb->setVisible(visible);
    if (m_back != nullptr) m_back->setVisible(visible);
}

// The range is the length of content that does not fit. When it is 0 the bar is hidden and the
// method returns, which also keeps the divisions by range below away from zero.
void SScrollView::updateScroll() {
    if (m_thumb == nullptr) return;
    const float range = std::fabs(getMaxPoint() - getMinPoint());
    if (range == 0.f) {
        setScrollBarVisible(false);
        return;
    }
    setScrollBarVisible(true);
    if (m_scrollType == kScrollBar)
        updateScrollScaleY(range);
    else if (m_scrollType == kScrollArc)
        updateScrollScaleXY(range);
}

// The thumb is to the view as the view is to the content, but at most three frame lengths. With
// view 400, range 400 and frame length 80 it is 400 * 400 / 800 = 200, under the cap of 240;
// offset 200 then gives position -100.
void SScrollView::updateScrollScaleY(float range) {
    const int view = static_cast<int>(m_viewLength);
    const bool vertical = m_direction == kVertical;
    const int frameLength = static_cast<int>(vertical ? m_thumbFrameSize.height : m_thumbFrameSize.width);
    const int length =
        std::min(static_cast<int>(static_cast<float>(view) * view / (range + view)), 3 * frameLength);
    if (vertical) {
        // 0 at the top, -(view - length) at the bottom.
        int position = static_cast<int>(m_offset / range * -(view - length));
        const int low = -(view - length);
        // Past either end the thumb shrinks by the overshoot, down to the frame length, and stays
        // against that end. In the same example offset -40 gives position 20, so 180 is shown at
        // 0; offset 440 gives -220, so 180 is shown at -220 and still ends at -400.
        int overshoot = 0;
        if (position > 0) overshoot = position;
        if (position < low) overshoot = low - position;
        const int shown = std::max(length - overshoot, frameLength);
        position = std::max(-(view - shown), std::min(position, 0));
        // The two constants leave a gap of 4 points at the top of the track and 2 at the bottom.
        m_thumb->setPositionY(static_cast<float>(position - 4));
        m_thumb->setContentSize(engine::Size2(m_thumbFrameSize.width, static_cast<float>(shown - 6)));
        return;
    }
    // Horizontal offsets run from 0 down to the minimum: the thumb's left
    // edge goes from 0 to view - length along the top edge.
    int position = static_cast<int>(m_offset / range * -(view - length));
    const int high = view - length;
    int overshoot = 0;
    if (position < 0) overshoot = -position;
    if (position > high) overshoot = position - high;
    const int shown = std::max(length - overshoot, frameLength);
    position = std::max(0, std::min(position, view - shown));
    // The anchor moves to the left edge because position is measured from there; the set-up
    // methods anchor the thumb at its centre.
    m_thumb->setAnchorPoint(engine::Vec2(0.f, 1.f));
    m_thumb->setPositionX(static_cast<float>(position));
    m_thumb->setContentSize(engine::Size2(static_cast<float>(shown), m_thumbFrameSize.height));
}

// Moves the thumb's centre along the view and bends its path onto a circle. The centre is held
// half a thumb away from both ends.
void SScrollView::updateScrollScaleXY(float range) {
    m_thumb->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const float h = m_thumb->getContentSize().height;
    const float wanted = m_offset / range * -m_viewLength;
    const float held = std::trunc(clampTo(wanted, h / 2.f - m_viewLength, -h / 2.f));
    if (m_direction == kVertical)
        m_thumb->setPositionY(held);
    else
        m_thumb->setPositionX(held);
    const float screen = engine::Stage::get().winSize().height;
    float scale = 1.f;
    // The distance between the wanted and the held place is turned back into scroll points and
    // shrinks the thumb in proportion to the stage height. With view 400, range 800, thumb height
    // 40 and stage height 640, offset 0 wants 0 but is held at -20: that is 40 points and a scale
    // of 600 / 640.
    if (wanted != held && screen > 0.f)
        scale = std::max(0.f, (screen - std::fabs((wanted - held) / m_viewLength * range)) / screen);
    m_thumb->setScale(scale);
    const float cx = m_barOffset - 137.f + m_arcCentreOffset.x;
    const float cy = -m_viewLength / 2.f + 20.f + m_arcCentreOffset.y;
    // Uses the y set above, so the thumb must be placed along the view first.
    const float dy = cy - m_thumb->getPositionY();
    // Takes the right-hand point of the circle at this height: 462 points from the centre line, x
    // is cx + 616. The inner max keeps the root real when the thumb lies beyond the radius.
    m_thumb->setPositionX(cx + std::sqrt(std::max(0.f, kArcRadius * kArcRadius - dy * dy)));
}

void SScrollView::resize(int width, int height) {
    const engine::Size2 size(static_cast<float>(width), static_cast<float>(height));
    if (size == m_dimension) return;
    const engine::Size2 old = m_dimension;
    m_dimension = size;
    // An enabled mask is reset to the whole new view, replacing any smaller window given to
    // setMask.
    if (m_maskEnabled) m_maskRect = engine::Rect2(0.f, -size.height, size.width, size.height);
    m_viewLength = m_direction == kVertical ? size.height : size.width;
    updateScroll();
    // Called last and with the old size, so a subclass hook can compare it with the new dimension
    // already in place.
    onSizeChanged(static_cast<int>(old.width), static_cast<int>(old.height));
}

// ---- queries -------------------------------------------------------------------

float SScrollView::contentLength() {
    const engine::Rect2 rect = getRect();
    return m_direction == kVertical ? rect.size.height : rect.size.width;
}

// With view 300 and content 500 the range is -200 to 0 here on a horizontal view, and 0 to 200 on
// a vertical one. Content shorter than the view gives 0 for both ends.
float SScrollView::getMinPoint() {
    if (m_direction == kVertical) return 0.f;
    return std::min(0.f, m_viewLength - contentLength());
}

float SScrollView::getMaxPoint() {
    if (m_direction == kVertical) return std::max(0.f, contentLength() - m_viewLength);
    return 0.f;
}

// The search starts at the parent, so a scroll view passed as node does not find itself. Only the
// nearest view is asked, not those further out.
bool SScrollView::enclosingTakesTouch(const engine::Node* node, engine::Touch* touch) {
    for (engine::Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (auto* view = dynamic_cast<SScrollView*>(n)) return view->isTouchMe(touch);
    return true;
}

bool SScrollView::isTouchMe(engine::Touch* touch) {
    if (touch == nullptr) return false;
    // The two tests use different spaces: the mask window is fixed in the view, while the content
    // rect moves with the content node.
    if (m_maskEnabled) {
        const engine::Vec2 p = convertTouchToNodeSpace(touch);
        return engine::Rect2(0.f, -m_maskRect.size.height, m_maskRect.size.width, m_maskRect.size.height)
            .containsPoint(p);
    }
    if (m_content == nullptr) return false;
    return getRect().containsPoint(m_content->convertTouchToNodeSpace(touch));
}

float SScrollView::touchCoordinate(engine::Touch* touch) const {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    return std::trunc(m_direction == kVertical ? p.y : p.x);
}

// ---- motion --------------------------------------------------------------------

void SScrollView::setRealPoint(float offset, bool notify, bool rubber) {
    if (m_content == nullptr) return;
    // Compared before the store, so update() can call this every frame and a resting view sends no
    // callbacks.
    const bool changed = offset != m_offset;
    m_offset = offset;
    float shown = offset;
    if (rubber) {
        const float low = getMinPoint();
        const float high = getMaxPoint();
        if (offset <= low) {
            // The overshoot past a horizontal view's minimum shows in full.
            shown = m_direction == kVertical ? offset / 2.f : offset;
        } else if (offset >= high) {
            // Only the drawn place is damped; m_offset keeps the full value. With a maximum of
            // 200, offset 240 is drawn at 220.
            shown = high + (offset - high) / 2.f;
        }
    }
    if (m_direction == kVertical)
        m_content->setPositionY(shown);
    else
        m_content->setPositionX(shown);
    if (notify && changed) {
        // The callback gets a pointer to this local, so it must copy the value and not keep the
        // pointer.
        int value = static_cast<int>(m_offset);
        callBack(this, m_changedTarget, m_changedSelector, &value);
    }
}

// The target is clamped, so these moves never end in the rubber band. notify matters only for a
// direct move: an animated one is carried out by update(), which notifies on each change.
void SScrollView::moveToOffset(float offset, bool animated, bool notify) {
    m_action.stop();
    const float target = std::trunc(clampTo(offset, getMinPoint(), getMaxPoint()));
    if (animated)
        m_action.locateToAction(m_offset, target, kScrollDuration);
    else
        setRealPoint(target, notify, true);
}

void SScrollView::scrollTo(float pos, bool animated, bool notify) {
    // Vertical content lies at negative y, so an item at -150 reaches the top with offset 150.
    moveToOffset(-pos, animated, notify);
}

void SScrollView::scrollToBegin(bool animated, bool notify) {
    // The beginning is offset 0 in both directions, which is the minimum of a vertical view but
    // the maximum of a horizontal one.
    moveToOffset(m_direction == kVertical ? getMinPoint() : getMaxPoint(), animated, notify);
}

void SScrollView::scrollToEnd(bool animated, bool notify) {
    moveToOffset(m_direction == kVertical ? getMaxPoint() : getMinPoint(), animated, notify);
}

void SScrollView::scrollTapped(engine::Node* sender, void* data) {
    callBack(sender, m_tapTarget, m_tapSelector, data);
}

// ---- engine --------------------------------------------------------------------

void SScrollView::update(float) {
    if (!m_scrollEnabled || m_content == nullptr) return;
    if (m_dragging) {
        // Sampled once per frame, not per touch event, so a finger that rests before the release
        // fills the samples with equal values and leaves no speed.
        m_samples.push_back(m_lastTouch);
        if (m_samples.size() > kMaxSamples) m_samples.erase(m_samples.begin());
    } else {
        setRealPoint(m_action.run(m_offset), true, true);
    }
    updateShowItem();
    updateScroll();
}

void SScrollView::visit() {
    if (!isVisible()) return;
    if (!m_maskEnabled) {
        engine::Layer::visit();
        return;
    }
    // Converted on each visit because the view or a parent may have moved. The scissor is popped
    // right after the children are drawn, to keep push and pop paired.
    const engine::Vec2 lowerLeft = convertToWorldSpace(m_maskRect.origin);
    const engine::Vec2 upperRight = convertToWorldSpace(engine::Vec2(
        m_maskRect.origin.x + m_maskRect.size.width, m_maskRect.origin.y + m_maskRect.size.height));
    ZurEvadi::pushScissor(lowerLeft, upperRight);
    engine::Layer::visit();
    ZurEvadi::popScissor();
}

void SScrollView::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
}

void SScrollView::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

void SScrollView::registerWithTouchDispatcher() {
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    // Removing the delegate first keeps a repeated registration from adding a second entry and
    // lets a changed priority take effect.
    d.removeDelegate(this);
    d.addTargetedDelegate(this, m_priority, true);
}

bool SScrollView::ccTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !isParentVisible() || !isTouchEnabled() || m_content == nullptr || !isTouchMe(touch))
        return false;
    // With scrolling off the touch is still claimed, but no drag starts, so the move and end
    // handlers ignore it.
    if (!m_scrollEnabled) return true;
    m_dragging = true;
    m_dragStarted = false;
    m_action.stop();
    m_lastTouch = touchCoordinate(touch);
    // The distance between finger and offset stays fixed for the whole drag: touch -100 at offset
    // 30 gives -130, and a move to -80 then wants offset 50.
    m_dragAnchor = m_lastTouch - m_offset;
    listDown(touch);
    m_samples.clear();
    return true;
}

void SScrollView::ccTouchMoved(engine::Touch* touch) {
    if (!m_scrollEnabled || m_content == nullptr || !isParentVisible()) return;
    const float coordinate = touchCoordinate(touch);
    const float wanted = coordinate - m_dragAnchor;
    // Until the drag starts the offset is left alone, so small movements still count as a tap. The
    // anchor is not shifted when the threshold is passed, so the content then catches up the whole
    // distance at once.
    if (!m_dragStarted && std::fabs(std::trunc(wanted - m_offset)) < kDragThreshold) return;
    m_lastTouch = coordinate;
    m_dragStarted = true;
    listMove(touch);
    setRealPoint(wanted, true, true);
}

void SScrollView::endDrag(engine::Touch* touch, float speed) {
    m_dragging = false;
    // The hook runs before the range is read, so a change of content made in listUp counts for the
    // spring-back.
    listUp(touch);
    m_action.listAction(m_offset, getMinPoint(), getMaxPoint(), speed);
}

void SScrollView::ccTouchEnded(engine::Touch* touch) {
    if (!m_scrollEnabled || m_content == nullptr || !isParentVisible()) return;
    float speed = 0.f;
    // Three samples span two frame steps: -120, -110, -95 give a speed of 25. A shorter touch has
    // too few, so the step from the last recorded coordinate to the release is used.
    if (m_samples.size() == kMaxSamples)
        speed = m_samples.back() - m_samples.front();
    else
        speed = touchCoordinate(touch) - m_lastTouch;
    // Read before endDrag, which runs the listUp hook.
    const bool tapped = !m_dragStarted;
    endDrag(touch, speed);
    // The scrollTapped hook runs only while a tap target is set and alive, so an override alone
    // does not receive taps.
    if (tapped && m_tapTarget.get() != nullptr && m_tapSelector != nullptr) scrollTapped(this, nullptr);
}

void SScrollView::ccTouchCancelled(engine::Touch* touch) {
    // Tests the drag itself and not m_scrollEnabled, so a drag is still ended if scrolling was
    // turned off meanwhile.
    if (!m_dragging || m_content == nullptr) return;
    endDrag(touch, 0.f);
}
