/*
 * Switches between child nodes as pages, by swipe or by call. A touch stays tracked from
 * ccTouchBegan until onActionEnd, which usually runs when the slide after the touch has finished,
 * so another touch is refused while the pages still move. A page change first updates the id and
 * the current page, then places or slides the pages, renews the neighbours through updatePage and
 * calls pageChanged last. Swipes, turns and parking compute their positions from m_slot, which
 * updateButtonList records in onEnter.
 */
#include "Common/Controls/SPageScroller.h"

#include <cmath>
#include <cstdint>

#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Dialog/BattleHub/SBattleUIInstanceItem.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"
#include "engine/ActionCall.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/Touch.h"

SPageScroller *SPageScroller::create() {
  SPageScroller *pager = new SPageScroller();
  if (!pager->init()) {
    pager->release();
    return nullptr;
  }
  pager->autorelease();
  return pager;
}

SPageScroller::SPageScroller() {
  m_touchMode = TouchMode::OneByOne;
  m_touchEnabled = true;
}

SPageScroller::~SPageScroller() = default;

engine::Node *SPageScroller::pageAt(int index) const {
  const std::vector<engine::Node *> &pages = getChildren();
  if (index < 0 || index >= static_cast<int>(pages.size()))
    return nullptr;
  return pages[index];
}

// A page added after the homes were recorded has no entry and is taken to rest at the slot.
engine::Vec2 SPageScroller::homeOf(engine::Node *page) const {
  auto it = m_pageHomes.find(page);
  return it != m_pageHomes.end() ? it->second : m_slot;
}

bool SPageScroller::setUpFirstPage(bool show) {
  if (getPageChildrenCount() == 0)
    return false;
  // An existing current page returns here before updatePage, so repeated calls neither reset the
  // id nor move the neighbours.
  if (m_curPage.get() != nullptr)
    return true;
  m_curPageId = 0;
  m_curPage.reset(pageAt(0));
  if (show)
    updatePage(true);
  return true;
}

void SPageScroller::setPageChangedFunc(engine::Object *target,
                                       engine::CallNDFn selector) {
  m_pageTarget.reset(target);
  m_pageSelector = selector;
}

void SPageScroller::pageChanged() {
  engine::Object *target = m_pageTarget.get();
  if (target == nullptr || m_pageSelector == nullptr)
    return;
  const engine::CallNDFn selector = m_pageSelector;
  // The callback may release the pager or the target, so both are held across the call.
  retain();
  target->retain();
  (target->*selector)(
      this, reinterpret_cast<void *>(static_cast<intptr_t>(m_curPageId)));
  target->release();
  release();
}

void SPageScroller::setPageChildrenVisible(engine::Node *page, bool visible) {
  if (page == nullptr)
    return;
  for (engine::Node *child : page->getChildren())
    child->setVisible(visible);
}

void SPageScroller::showPage(engine::Node *page) {
  page->setVisible(true);
  // refreshPageByScanLine fades in hidden items only, so in instance mode a page is shown with its
  // children hidden.
  if (m_instanceMode)
    setPageChildrenVisible(page, false);
}

void SPageScroller::updatePage(bool show) {
  const int count = getPageChildrenCount();
  if (count == 0)
    return;
  // Neighbours wrap around: with three pages and id 0 they are pages 2 and 1. With a single page
  // both are the current page itself, which the checks below leave in place.
  m_prevPage.reset(pageAt(m_curPageId == 0 ? count - 1 : m_curPageId - 1));
  m_nextPage.reset(pageAt(m_curPageId >= count - 1 ? 0 : m_curPageId + 1));
  // Stopping here renews the references without touching positions, which goNextPage and
  // goPrevPage need while their slides run. ccTouchMoved places both neighbours again during a
  // drag.
  if (!show)
    return;
  // Parked one width beside the slot, where a swipe brings them in from
  // (at their own homes page 0, whose home is the slot, would cover the
  // current page). With two pages the one neighbour waits on the right.
  const float width = getContentSize().width;
  engine::Node *current = m_curPage.get();
  if (engine::Node *prev = m_prevPage.get();
      prev != nullptr && prev != current) {
    showPage(prev);
    prev->setPositionX(m_slot.x - width);
  }
  if (engine::Node *next = m_nextPage.get();
      next != nullptr && next != current) {
    showPage(next);
    next->setPositionX(m_slot.x + width);
  }
}

void SPageScroller::updateButtonList() {
  m_pageHomes.clear();
  const std::vector<engine::Node *> &pages = getChildren();
  for (engine::Node *page : pages)
    m_pageHomes[page] = page->getPosition();
  // Without pages the slot keeps its earlier value.
  if (!pages.empty())
    m_slot = pages[0]->getPosition();
  // Only buttons that are direct children of a page get the priority; one added later keeps its
  // own until this runs again.
  for (engine::Node *page : pages)
    for (engine::Node *child : page->getChildren())
      if (SScale9Button *button = dynamic_cast<SScale9Button *>(child))
        button->setPriority(getTouchPriority() + 1);
}

void SPageScroller::onEnter() {
  engine::Layer::onEnter();
  updateButtonList();
}

void SPageScroller::onExit() {
  // A touch that never ends here must not block the next ones.
  releasePressedButton();
  onActionEnd();
  engine::Layer::onExit();
}

void SPageScroller::visit() {
  if (!isVisible())
    return;
  const engine::Size2 &size = getContentSize();
  // The clip is given in world space, so the corners are converted on each visit and follow a
  // pager that moves. Every push needs its pop, or nodes drawn later would be clipped as well.
  ZurEvadi::pushScissor(
      convertToWorldSpace(engine::Vec2(0, 0)),
      convertToWorldSpace(engine::Vec2(size.width, size.height)));
  engine::Layer::visit();
  ZurEvadi::popScissor();
}

bool SPageScroller::isTouchInRect(engine::Touch *touch) const {
  const engine::Size2 &size = getContentSize();
  return engine::Rect2(0, 0, size.width, size.height)
      .containsPoint(convertTouchToNodeSpace(touch));
}

float SPageScroller::getTouchPoint(engine::Touch *touch) const {
  return convertTouchToNodeSpace(touch).x;
}

void SPageScroller::onActionEnd() { m_trackedTouch = nullptr; }

void SPageScroller::releasePressedButton() {
  if (SScale9Button *button = m_pressedButton.get())
    button->buttonUp();
  m_pressedButton.reset(nullptr);
}

void SPageScroller::slideTo(engine::Node *page, const engine::Vec2 &to,
                            bool endTracking) {
  if (page == nullptr)
    return;
  // The tag lets a new slide replace a running one and spares the page's other actions. A replaced
  // slide takes its onActionEnd call with it, so the slides that follow a touch must again include
  // one with endTracking.
  page->stopActionByTag(kSlideTag);
  engine::Action *move = engine::ActionMoveTo::create(kSlideDuration, to);
  engine::Action *action =
      endTracking
          ? engine::ActionSequence::create(
                {move, engine::ActionCall::create(
                           this, ENGINE_CALL(SPageScroller::onActionEnd))})
          : move;
  action->setTag(kSlideTag);
  page->runAction(action);
}

void SPageScroller::slideBack(float dx) {
  engine::Node *current = m_curPage.get();
  // Without position updates no page was dragged, so there is no slide whose end could clear the
  // tracked touch; it is cleared at once.
  if (!m_updatePosition || current == nullptr) {
    onActionEnd();
    return;
  }
  const float width = getContentSize().width;
  const engine::Vec2 home = homeOf(current);
  // Only the neighbour on the dragged side is sent back. With home 0, width 300 and dx 60 the
  // previous page stands at -240 and returns to -300.
  if (dx > 0.f) {
    if (m_prevPage.get() != current)
      slideTo(m_prevPage.get(), engine::Vec2(home.x - width, home.y), false);
  } else if (m_nextPage.get() != current) {
    slideTo(m_nextPage.get(), engine::Vec2(home.x + width, home.y), false);
  }
  // slideTo ignores a null page, so the end of the tracking is tied to the current page, which was
  // checked above, and not to a neighbour.
  slideTo(current, home, true);
}

bool SPageScroller::ccTouchBegan(engine::Touch *touch) {
  if (!isVisible() || !isTouchInRect(touch) || !isParentVisible() ||
      isTracking() || getPageChildrenCount() < 2)
    return false;
  m_pressedButton.reset(nullptr);
  // Picks page 0 and parks its neighbours if no page is current yet, so the first swipe has pages
  // to bring in.
  setUpFirstPage(true);
  if (engine::Node *page = m_curPage.get()) {
    for (engine::Node *child : page->getChildren()) {
      SScale9Button *button = dynamic_cast<SScale9Button *>(child);
      if (button == nullptr || !button->isTouchEnabled() ||
          !button->isVisible() || !button->touchInFrameRect(touch))
        continue;
      if (button->ccTouchBegan(touch)) {
        m_pressedButton.reset(button);
        break;
      }
    }
  }
  // Tracked even when a button took the touch, because the press can still become a swipe.
  m_trackedTouch = touch;
  m_touchStartX = getTouchPoint(touch);
  return true;
}

void SPageScroller::ccTouchMoved(engine::Touch *touch) {
  if (touch != m_trackedTouch || !isParentVisible())
    return;
  const float dx = getTouchPoint(touch) - m_touchStartX;
  if (m_pressedButton.get() != nullptr) {
    // Up to 20 points from the start the touch belongs to the button and the pages rest. At 21 the
    // button is let go and the pages follow in the same event, starting at the full dx.
    if (std::fabs(dx) <= kButtonReleaseDistance)
      return;
    releasePressedButton();
  }
  const int last = getPageChildrenCount() - 1;
  // Dragging past an end is refused: to the right on page 0, to the left on the last page. With
  // two or more pages a dx of 0 passes, so a finger back at its start puts the page back in the
  // slot.
  const bool mayMove =
      (dx >= 0.f && m_curPageId != 0) || (dx <= 0.f && m_curPageId != last);
  engine::Node *current = m_curPage.get();
  if (!mayMove || !m_updatePosition || current == nullptr)
    return;
  const float width = getContentSize().width;
  engine::Node *prev = m_prevPage.get();
  engine::Node *next = m_nextPage.get();
  // Positions come from the total dx, not from steps added up, so they cannot drift. With slot 0,
  // width 300 and dx -40 the current page is at -40 and the next one at 260.
  current->setPositionX(m_slot.x + dx);
  // With two pages prev and next are the same node. The neighbour on the dragged side is placed
  // last, so its position is the one that stands.
  if (dx >= 0.f) {
    if (next != nullptr && next != current)
      next->setPositionX(m_slot.x + width);
    if (prev != nullptr && prev != current)
      prev->setPositionX(m_slot.x - width + dx);
  } else {
    if (prev != nullptr && prev != current)
      prev->setPositionX(m_slot.x - width);
    if (next != nullptr && next != current)
      next->setPositionX(m_slot.x + width + dx);
  }
}

void SPageScroller::ccTouchEnded(engine::Touch *touch) {
  if (touch != m_trackedTouch)
    return;
  const float dx = getTouchPoint(touch) - m_touchStartX;
  if (!isParentVisible()) {
    releasePressedButton();
    slideBack(dx);
    return;
  }
  // The button's handler or the page callback may release the pager.
  retain();
  if (SScale9Button *button = m_pressedButton.get())
    button->ccTouchEnded(touch);
  m_pressedButton.reset(nullptr);
  // Counted after the button got its touch end, since its handler may add or remove pages.
  const int count = getPageChildrenCount();
  // A dx of exactly 100 passes this test but not the strict ones below, so the pages slide back;
  // 101 turns.
  const bool qualifies = (dx >= kTurnDistance && m_curPageId != 0) ||
                         (dx <= -kTurnDistance && m_curPageId != count - 1);
  bool turned = false;
  if (qualifies && count >= 2) {
    if (dx > kTurnDistance) {
      goPrevPage();
      turned = true;
    } else if (dx < -kTurnDistance) {
      goNextPage();
      turned = true;
    }
  }
  // A turn ends the tracking itself; otherwise slideBack has to.
  if (!turned)
    slideBack(dx);
  release();
}

void SPageScroller::ccTouchCancelled(engine::Touch *touch) {
  if (touch != m_trackedTouch)
    return;
  releasePressedButton();
  slideBack(getTouchPoint(touch) - m_touchStartX);
}

void SPageScroller::goNextPage() {
  const int count = getPageChildrenCount();
  if (count == 0)
    return;
  m_changeDir = 1;
  // Must run before the id is read, as it sets the id to 0 when there was no current page.
  setUpFirstPage(true);
  engine::Node *out = m_curPage.get();
  m_lastPageId = m_curPageId;
  m_curPageId = m_curPageId >= count - 1 ? 0 : m_curPageId + 1;
  engine::Node *in = pageAt(m_curPageId);
  m_curPage.reset(in);
  const float width = getContentSize().width;
  // A single page wraps to itself: nothing moves, yet the callback still runs.
  if (in == out || out == nullptr) {
    onActionEnd();
    updatePage(false);
  } else if (m_updatePosition) {
    slideTo(out, engine::Vec2(m_slot.x - width, m_slot.y), false);
    // The new page starts beside the old one's present position, so the slide goes on from where
    // the finger left it: with width 300 and the old page at -150 it starts at 150.
    in->setPositionX(out->getPositionX() + width);
    showPage(in);
    slideTo(in, m_slot, true);
    updatePage(false);
  } else {
    out->setPositionX(m_slot.x - width);
    in->setPositionX(m_slot.x);
    // No slide runs in this mode, so the tracking ends here and the neighbours can be parked at
    // once.
    onActionEnd();
    updatePage(true);
  }
  pageChanged();
}

void SPageScroller::goPrevPage() {
  const int count = getPageChildrenCount();
  if (count == 0)
    return;
  m_changeDir = -1;
  setUpFirstPage(true);
  engine::Node *out = m_curPage.get();
  m_lastPageId = m_curPageId;
  // With three pages, id 0 becomes 2. Only a direct call wraps like this, as ccTouchEnded does not
  // turn back from page 0.
  m_curPageId = m_curPageId <= 0 ? count - 1 : m_curPageId - 1;
  engine::Node *in = pageAt(m_curPageId);
  m_curPage.reset(in);
  const float width = getContentSize().width;
  if (in == out || out == nullptr) {
    onActionEnd();
    updatePage(false);
  } else if (m_updatePosition) {
    slideTo(out, engine::Vec2(m_slot.x + width, m_slot.y), false);
    // Mirrors goNextPage: with width 300 and the old page dragged to 150, the new one starts at
    // -150.
    in->setPositionX(out->getPositionX() - width);
    showPage(in);
    slideTo(in, m_slot, true);
    updatePage(false);
  } else {
    out->setPositionX(m_slot.x + width);
    in->setPositionX(m_slot.x);
    onActionEnd();
    updatePage(true);
  }
  pageChanged();
}

void SPageScroller::setCurPageID(int id) {
  const int count = getPageChildrenCount();
  if (count == 0)
    return;
  setUpFirstPage(false);
  const float width = getContentSize().width;
  if (engine::Node *current = m_curPage.get()) {
    // Hidden before the new page is shown, so asking for the page that is already current leaves
    // it visible.
    current->setVisible(false);
    current->setPositionX(-width);
  }
  // The unsigned comparison also catches negative ids: with four pages, -1 becomes a huge number
  // and selects page 3.
  if (static_cast<unsigned>(id) >= static_cast<unsigned>(count))
    id = count - 1;
  m_lastPageId = m_curPageId;
  m_curPageId = id;
  engine::Node *page = pageAt(id);
  m_curPage.reset(page);
  page->setPositionX(0.f);
  showPage(page);
  updatePage(true);
  m_changeDir = 0;
  pageChanged();
}

void SPageScroller::refreshPageByScanLine(const engine::Vec2 &line, int kind) {
  engine::Node *page = m_curPage.get();
  if (page == nullptr || !page->isVisible())
    return;
  if (kind != kScanInstanceItem && kind != kScanRestrictedItem)
    return;
  for (engine::Node *child : page->getChildren()) {
    SBattleUIInstanceItem *instance =
        kind == kScanInstanceItem ? dynamic_cast<SBattleUIInstanceItem *>(child)
                                  : nullptr;
    SBattleUIRestrictedItem *restricted =
        kind == kScanRestrictedItem
            ? dynamic_cast<SBattleUIRestrictedItem *>(child)
            : nullptr;
    if (instance == nullptr && restricted == nullptr)
      continue;
    // With line.y at 200 an item at 150 is shown and one at exactly 200 is hidden. Items already
    // visible are skipped, so repeated calls do not restart their fade.
    if (child->getPositionY() < line.y) {
      if (child->isVisible())
        continue;
      if (instance != nullptr)
        instance->setItemFadeIn();
      else
        restricted->setItemFadeIn();
      child->setVisible(true);
    } else {
      child->setVisible(false);
    }
  }
}
