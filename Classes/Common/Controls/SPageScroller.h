// A horizontal pager: its children are the pages, in child order, one shown
// at a time inside the pager's rectangle (0, 0, width, height), which clips
// the drawing. A swipe of more than 100 points turns to the neighbouring page
// (never past either end); goNextPage and goPrevPage wrap around. With the
// update-position flag pages follow the finger and slide in 0.1 s, without
// it they change at once. Every change calls the page-changed callback as
// (pager, new page id as the pointer's integer value).
//
// Touch: one by one, swallowing, at the priority the owner sets. A touch is
// refused while the pager or an ancestor is hidden, outside the rectangle,
// while another touch is tracked, or with fewer than two pages. Touches on
// the current page's scale-9 buttons (at pager priority + 1) are passed on:
// the first button that accepts the touch is pressed; a sideways move of
// more than 20 points releases it without a tap; otherwise it gets the
// touch-up. A cancelled touch, or one that ends under a hidden ancestor,
// releases the button and slides the pages back.
//
// Page homes (each page's position) and the current-page slot (page 0's)
// are recorded when the pager enters the scene. Page operations on a pager
// without pages do nothing. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class Touch;
} // namespace engine

class SScale9Button;

class SPageScroller : public engine::Layer {
public:
  static constexpr float kSlideDuration = 0.1f;
  static constexpr float kButtonReleaseDistance = 20.f;
  static constexpr float kTurnDistance = 100.f;
  static constexpr int kSlideTag = 0x5A6E;
  enum ScanKind { kScanInstanceItem = 0, kScanRestrictedItem = 1 };

  // Autoreleased, sized to the window.
  static SPageScroller *create();
  SPageScroller();
  ~SPageScroller() override;

  void goNextPage();
  void goPrevPage();
  // Ids at or past the page count, and negative ones, select the last page.
  void setCurPageID(int id);
  int getCurPageID() const { return m_curPageId; }
  int getLastPageID() const { return m_lastPageId; }
  // 1 goNextPage, -1 goPrevPage, 0 setCurPageID.
  int getChangePageDir() const { return m_changeDir; }
  engine::Node *getCurPage() const { return m_curPage.get(); }

  void setPageChangedFunc(engine::Object *target, engine::CallNDFn selector);
  void setUpdatePosition(bool update) { m_updatePosition = update; }
  bool getUpdatePosition() const { return m_updatePosition; }
  void setInstanceMode(bool on) { m_instanceMode = on; }
  bool getInstanceMode() const { return m_instanceMode; }

  const std::vector<engine::Node *> &getChildrenPage() const {
    return getChildren();
  }
  int getPageChildrenCount() const {
    return static_cast<int>(getChildrenCount());
  }

  // Items of the current page below line.y fade in and show (hidden ones
  // only), the others hide. kind 0: instance items, 1: restricted items;
  // other children and other kinds are left alone.
  void refreshPageByScanLine(const engine::Vec2 &line, int kind);
  void setPageChildrenVisible(engine::Node *page, bool visible);

  bool isTracking() const { return m_trackedTouch != nullptr; }
  SScale9Button *getPressedButton() const { return m_pressedButton.get(); }

  virtual bool ccTouchBegan(engine::Touch *touch);
  virtual void ccTouchMoved(engine::Touch *touch);
  virtual void ccTouchEnded(engine::Touch *touch);
  virtual void ccTouchCancelled(engine::Touch *touch);

  void onEnter() override;
  void onExit() override;
  void visit() override;
  bool onTouchBegan(engine::Touch *touch) override {
    return ccTouchBegan(touch);
  }
  void onTouchMoved(engine::Touch *touch) override { ccTouchMoved(touch); }
  void onTouchEnded(engine::Touch *touch) override { ccTouchEnded(touch); }
  void onTouchCancelled(engine::Touch *touch) override {
    ccTouchCancelled(touch);
  }

  // Page 0 becomes the current page when there is none; with show its
  // neighbours are parked beside the slot, out of the pager's rectangle.
  bool setUpFirstPage(bool show);

protected:
  bool isTouchInRect(engine::Touch *touch) const;
  float getTouchPoint(engine::Touch *touch) const;
  void updatePage(bool show);
  void updateButtonList();
  // Forgets the tracked touch.
  void onActionEnd();

private:
  engine::Node *pageAt(int index) const;
  engine::Vec2 homeOf(engine::Node *page) const;
  void showPage(engine::Node *page);
  void slideTo(engine::Node *page, const engine::Vec2 &to, bool endTracking);
  // Back to the slot; ends the tracking when the slide does.
  void slideBack(float dx);
  void releasePressedButton();
  void pageChanged();

  engine::WeakRef<engine::Node> m_curPage;
  engine::WeakRef<engine::Node> m_prevPage;
  engine::WeakRef<engine::Node> m_nextPage;
  int m_curPageId = 0;
  int m_lastPageId = 0;
  const engine::Touch *m_trackedTouch = nullptr; // identity only, never read
  float m_touchStartX = 0.f;
  engine::WeakRef<engine::Object> m_pageTarget;
  engine::CallNDFn m_pageSelector = nullptr;
  engine::WeakRef<SScale9Button> m_pressedButton;
  bool m_updatePosition = true;
  int m_changeDir = 0;
  bool m_instanceMode = false;
  std::map<const engine::Node *, engine::Vec2> m_pageHomes;
  engine::Vec2 m_slot;
};
