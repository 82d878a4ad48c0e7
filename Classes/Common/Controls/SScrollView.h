// A one-axis scroll view: a layer that owns one content node and moves it
// along y (vertical, the default) or x (horizontal) by a float offset.
//
// The view's origin is its top-left corner; its window spans (0, -height,
// width, height). Vertical content is laid out downward from the content
// node's origin, horizontal content to the right. Offsets run from 0 to
// max(0, content - view) on a vertical view and from min(0, view - content)
// to 0 on a horizontal one; the content node sits at the offset (rubber band
// outside the range: half the overshoot, or the full overshoot past the
// minimum of a horizontal view).
//
// Touch: a targeted, swallowing delegate at its priority (-75) while in the
// scene. A drag starts at 10 points along the axis; after the release the
// content coasts and springs back through SAction, stepped once per frame by
// update(). A cancelled touch ends the drag with zero speed and no tap. A view
// without a content node refuses touches and does not move.
//
// Subclasses give the content rectangle (getRect, in the content node's
// space) and may react through the hooks. Callbacks hold no reference on
// their target; a destroyed target is skipped. Main thread only.
#pragma once

#include <vector>

#include "Common/Controls/SAction.h"
#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class Scale9Sprite;
class Touch;
}  // namespace engine

class SScrollView : public engine::Layer {
public:
    enum Direction { kVertical = 0, kHorizontal = 1 };
    enum ScrollType { kScrollBar = 0, kScrollArc = 1 };

    static constexpr int kDefaultPriority = -75;
    static constexpr int kDragThreshold = 10;
    static constexpr size_t kMaxSamples = 3;
    static constexpr float kScrollDuration = 0.5f;
    static constexpr float kArcRadius = 770.f;

    SScrollView(int width, int height);
    ~SScrollView() override;

    // --- set-up ------------------------------------------------------------
    void setDirectory(int direction);
    int getDirectory() const { return m_direction; }
    // Stores the node, turns scrolling on and adds it as a child.
    virtual void setContent(engine::Node* content);
    engine::Node* getContentNode() const { return m_content; }
    // The mask window is (0, -rect height, rect width, rect height); the
    // rect's origin is ignored. Turns the mask on.
    void setMask(const engine::Rect2& rect);
    void setEnableMask(bool enabled) { m_maskEnabled = enabled; }
    bool isMaskEnabled() const { return m_maskEnabled; }
    const engine::Rect2& getMaskRect() const { return m_maskRect; }
    // Takes effect at the next registration.
    void setPriority(int priority) { m_priority = priority; }
    int getPriority() const { return m_priority; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    // Called as (view, null) when a touch ends without a drag.
    void setScrollTapFunc(engine::Object* target, engine::CallNDFn selector);
    // Called as (view, int* offset) when a notifying offset change happens.
    void setScrollValueChangedFunc(engine::Object* target, engine::CallNDFn selector);

    // --- scroll bar ----------------------------------------------------------
    // A thumb (and, with withBack, a track) of scale-9 sprites at the right
    // edge shifted by offsetX.
    void setScroll(const char* thumbFrame, const char* backFrame, int offsetX, bool withBack);
    // Both sprites sized to their frames, at x; the track stretched to the
    // view length.
    void setScrollFrame(const char* thumbFrame, const char* backFrame, int x);
    void setScrollType(int type) { m_scrollType = type; }
    int getScrollType() const { return m_scrollType; }
    // The next refresh shows the bar again while there is something to scroll.
    void setScrollBarVisible(bool visible);
    engine::Scale9Sprite* getScrollThumb() const { return m_thumb; }
    engine::Scale9Sprite* getScrollBack() const { return m_back; }
    // Places the thumb for the current offset (run every frame).
    void updateScroll();

    virtual void resize(int width, int height);

    // --- queries -------------------------------------------------------------
    const engine::Size2& getDimension() const { return m_dimension; }
    int getDimensionWidth() const { return static_cast<int>(m_dimension.width); }
    int getDimensionHeight() const { return static_cast<int>(m_dimension.height); }
    // The dimension, not the engine's content size.
    const engine::Size2& getContentSize() const override { return m_dimension; }
    float getViewLength() const { return m_viewLength; }
    float getRealPoint() const { return m_offset; }
    float getMinPoint();
    float getMaxPoint();
    // Inside the mask window (mask on) or the content rect (mask off).
    bool isTouchMe(engine::Touch* touch);
    // Whether the nearest scroll view enclosing `node` takes the touch (the
    // controls inside one ask it before they take a touch); true when none
    // encloses it.
    static bool enclosingTakesTouch(const engine::Node* node, engine::Touch* touch);
    bool isDragging() const { return m_dragging; }
    bool isDragStarted() const { return m_dragStarted; }
    const SAction& getScrollAction() const { return m_action; }

    // --- motion --------------------------------------------------------------
    // Sets the offset and places the content (rubber band when rubber is set).
    void setRealPoint(float offset, bool notify, bool rubber);
    // Brings content coordinate pos to the top (left) edge: offset -pos,
    // clamped and truncated; animated moves take 30 frames and notify every
    // frame.
    void scrollTo(float pos, bool animated, bool notify);
    void scrollToBegin(bool animated, bool notify);
    void scrollToEnd(bool animated, bool notify);
    void stopAction() { m_action.stop(); }
    void StopAllScrollAction() { m_action.stop(); }

    // --- hooks ---------------------------------------------------------------
    // Content rectangle in the content node's space.
    virtual engine::Rect2 getRect() = 0;
    virtual void scrollTapped(engine::Node* sender, void* data);
    virtual void listDown(engine::Touch*) {}
    virtual void listMove(engine::Touch*) {}
    virtual void listUp(engine::Touch*) {}
    virtual void onSizeChanged(int, int) {}
    virtual void updateShowItem() {}

    // --- engine --------------------------------------------------------------
    void update(float dt) override;
    void visit() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchMoved(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    virtual void ccTouchCancelled(engine::Touch* touch);
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchMoved(engine::Touch* touch) override { ccTouchMoved(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }
    void onTouchCancelled(engine::Touch* touch) override { ccTouchCancelled(touch); }

protected:
    // The touch along the axis in the view's space, truncated.
    float touchCoordinate(engine::Touch* touch) const;
    float contentLength();
    void moveToOffset(float offset, bool animated, bool notify);
    void updateScrollScaleY(float range);
    void updateScrollScaleXY(float range);
    void endDrag(engine::Touch* touch, float speed);

    int m_scrollType = kScrollBar;
    int m_barOffset = 0;
    engine::Vec2 m_arcCentreOffset;
    engine::Node* m_content = nullptr;  // a child
    SAction m_action;
    int m_direction = kVertical;
    bool m_scrollEnabled = false;
    float m_dragAnchor = 0.f;
    float m_lastTouch = 0.f;
    bool m_dragging = false;
    bool m_dragStarted = false;
    bool m_maskEnabled = false;
    engine::Rect2 m_maskRect;
    std::vector<float> m_samples;
    float m_offset = 0.f;
    engine::Size2 m_dimension;
    float m_viewLength = 0.f;
    int m_priority = kDefaultPriority;
    engine::Scale9Sprite* m_thumb = nullptr;  // a child
    engine::Scale9Sprite* m_back = nullptr;   // a child
    engine::Size2 m_thumbFrameSize;
    engine::WeakRef<engine::Object> m_changedTarget;
    engine::CallNDFn m_changedSelector = nullptr;
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
};
