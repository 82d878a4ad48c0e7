// The page scroller on the stage: swipe turns and their limits at both
// ends, wrap-around from code, direct selection, the page-changed callback
// with last page and direction, pages following the finger and sliding,
// scale-9 buttons on a page, cancelled touches and hidden ancestors, the
// update-position flag off, empty and one-page pagers, the clipping scissor
// and the scan-line reveal.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Common/Controls/SPageScroller.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/WidgetTestSupport.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/BattleHub/SBattleUIInstanceItem.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/GLState.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Size2;
using engine::Vec2;

// Collects what the pager reports (sender and new page id) and counts button taps separately, so a
// test can tell a page turn from a click.
class PageProbe : public engine::Object {
public:
  void onPage(engine::Node *sender, void *data) {
    senders.push_back(sender);
    // The page id travels inside the data pointer itself. Going through intptr_t gives an integer
    // of pointer width before it is narrowed to int.
    ids.push_back(static_cast<int>(reinterpret_cast<intptr_t>(data)));
  }
  void onTap(engine::Node *, void *) { ++taps; }
  std::vector<engine::Node *> senders;
  std::vector<int> ids;
  int taps = 0;
};

class SPageScrollerTest : public ::testing::Test {
protected:
  ~SPageScrollerTest() override {
    AudioPlayer::destory();
    probe->release();
  }

  void SetUp() override {
    engine::Files::get().setResourceRoot(std::string(VOSTREL_FIXTURES) +
                                         "/widgets");
    widgettest::addFrame("page_btn.png", 100, 60);
    widgettest::addFrame("page_bg.png", 400, 300);
  }

  // A 400 x 300 pager at (100, 100) (window x 100..500) with `count`
  // pages at (0, 0), in the scene, calling the probe back.
  SPageScroller *pager(int count, engine::Node *parent = nullptr) {
    // The callback is set last, so nothing that happens while the pager is being filled and added
    // lands in the probe. `pages` is only appended to, so pages[i] matches page i only for the
    // first pager with pages in a test.
    SPageScroller *p = SPageScroller::create();
    p->setContentSize(Size2(400, 300));
    p->setPosition(100, 100);
    p->setTouchPriority(-80);
    for (int i = 0; i < count; ++i) {
      engine::Node *page = engine::Node::create();
      page->setContentSize(Size2(400, 300));
      pages.push_back(page);
      p->addChild(page);
    }
    (parent != nullptr ? parent : stage.scene())->addChild(p);
    p->setPageChangedFunc(probe, ENGINE_CALLND(PageProbe::onPage));
    return p;
  }

  // One finger at y 250, inside the pager's 100..400, moving in two equal steps and released where
  // it stopped. swipe(450, 250) passes 350 and ends 200 points to the left.
  void swipe(float fromX, float toX) {
    touches.began(1, Vec2(fromX, 250));
    touches.moved(1, Vec2((fromX + toX) / 2, 250));
    touches.moved(1, Vec2(toX, 250));
    touches.ended(1, Vec2(toX, 250));
  }
  // Eight frames are enough for a slide to finish; tests call this before checking resting
  // positions or isTracking().
  void slide() {
    for (int i = 0; i < 8; ++i)
      stage.frame();
  }

  widgettest::WidgetStage stage;
  engine::TouchInjector &touches = engine::TouchInjector::get();
  PageProbe *probe = new PageProbe();
  std::vector<engine::Node *> pages;
};

TEST_F(SPageScrollerTest, LongLeftSwipeOnPageZeroTurnsToPageOne) {
  SPageScroller *p = pager(3);
  swipe(450, 250);
  ASSERT_EQ((std::vector<int>{1}), probe->ids);
  EXPECT_EQ(p, probe->senders[0]);
  EXPECT_EQ(1, p->getCurPageID());
  EXPECT_EQ(0, p->getLastPageID());
  EXPECT_EQ(1, p->getChangePageDir());
  EXPECT_TRUE(p->isTracking()); // until the slide ends
  // A new touch during the slide finds no taker, so the running turn cannot be disturbed.
  EXPECT_TRUE(touches.began(2, Vec2(300, 250)).empty());
  touches.ended(2, Vec2(300, 250));
  slide();
  EXPECT_FALSE(p->isTracking());
  EXPECT_EQ(Vec2(0, 0), pages[1]->getPosition());
  // The page that was left is parked one page width, 400, to the left.
  EXPECT_EQ(Vec2(-400, 0), pages[0]->getPosition());
}

TEST_F(SPageScrollerTest, SwipesNeverTurnPastTheEnds) {
  SPageScroller *p = pager(3);
  p->setCurPageID(2);
  // Selecting a page in code reports to the probe as well, so that entry is dropped before the
  // swipes are counted.
  probe->ids.clear();
  // Left on the last page: the pages do not follow, nothing turns.
  touches.began(1, Vec2(450, 250));
  touches.moved(1, Vec2(300, 250));
  EXPECT_EQ(0.f, pages[2]->getPositionX());
  touches.ended(1, Vec2(300, 250));
  slide();
  EXPECT_TRUE(probe->ids.empty());
  EXPECT_EQ(2, p->getCurPageID());
  // Right turns back to page 1.
  swipe(150, 350);
  EXPECT_EQ((std::vector<int>{1}), probe->ids);
  EXPECT_EQ(-1, p->getChangePageDir());
  EXPECT_EQ(2, p->getLastPageID());
  slide();
  // Right on page 0: nothing moves or turns.
  p->setCurPageID(0);
  probe->ids.clear();
  touches.began(1, Vec2(150, 250));
  touches.moved(1, Vec2(350, 250));
  EXPECT_EQ(0.f, pages[0]->getPositionX());
  touches.ended(1, Vec2(350, 250));
  slide();
  EXPECT_TRUE(probe->ids.empty());
}

TEST_F(SPageScrollerTest, PagesFollowTheFingerAndSlideBack) {
  SPageScroller *p = pager(5);
  p->setCurPageID(2);
  touches.began(1, Vec2(450, 250));
  touches.moved(1, Vec2(400, 250));
  // 400 - 450 = -50 moves the current page; its right neighbour goes from its parking place at 400
  // to 400 - 50 = 350, while the left one stays parked at -400.
  EXPECT_EQ(-50.f, pages[2]->getPositionX());
  EXPECT_EQ(350.f, pages[3]->getPositionX()); // in from the right
  EXPECT_EQ(-400.f, pages[1]->getPositionX());
  touches.moved(1, Vec2(490, 250));
  // The offset is measured from where the touch began, not from the last move: 490 - 450 = +40.
  // The left neighbour is now at -400 + 40 = -360 and the right one is back at 400.
  EXPECT_EQ(40.f, pages[2]->getPositionX());
  EXPECT_EQ(-360.f, pages[1]->getPositionX()); // in from the left
  EXPECT_EQ(400.f, pages[3]->getPositionX());
  // Exactly 100 qualifies but turns nothing.
  probe->ids.clear();
  touches.moved(1, Vec2(350, 250));
  // 350 - 450 = -100, and a turn needs more than that, so the pages slide back and no callback
  // comes.
  touches.ended(1, Vec2(350, 250));
  EXPECT_TRUE(probe->ids.empty());
  stage.frame();
  // After one frame page 2 is between its release point, -100, and its resting place, 0: it slides
  // back instead of jumping.
  EXPECT_GT(pages[2]->getPositionX(), -100.f);
  EXPECT_LT(pages[2]->getPositionX(), 0.f);
  slide();
  EXPECT_EQ(0.f, pages[2]->getPositionX());
  EXPECT_EQ(400.f, pages[3]->getPositionX());
  EXPECT_FALSE(p->isTracking());
  // 150 left on page 2 of 5: page 3 slides in, (pager, 3), last 2, dir 1.
  swipe(450, 300);
  EXPECT_EQ((std::vector<int>{3}), probe->ids);
  EXPECT_EQ(2, p->getLastPageID());
  EXPECT_EQ(1, p->getChangePageDir());
  stage.frame();
  EXPECT_GT(pages[3]->getPositionX(), 0.f);
  // The finger let go at -150, so page 3 started its slide from 400 - 150 = 250.
  EXPECT_LT(pages[3]->getPositionX(), 250.f);
  slide();
  EXPECT_EQ(0.f, pages[3]->getPositionX());
  EXPECT_EQ(-400.f, pages[2]->getPositionX());
}

TEST_F(SPageScrollerTest, CodeWrapsAroundAndSelectionClamps) {
  SPageScroller *p = pager(5);
  p->setCurPageID(4);
  // From the last page, 4 of 0..4, the next one is 0. Only code wraps like this; a swipe stops at
  // the ends.
  p->goNextPage();
  EXPECT_EQ(0, p->getCurPageID());
  EXPECT_EQ(4, p->getLastPageID());
  p->goPrevPage();
  EXPECT_EQ(4, p->getCurPageID());
  EXPECT_EQ(-1, p->getChangePageDir());
  p->setCurPageID(1);
  p->setCurPageID(7);
  // An id past the end selects the last page, and a direct selection reports direction 0.
  EXPECT_EQ(4, p->getCurPageID());
  EXPECT_EQ(0, p->getChangePageDir());
  p->setCurPageID(1);
  p->setCurPageID(-1);
  // A negative id also ends on the last page, not on page 0.
  EXPECT_EQ(4, p->getCurPageID());
  EXPECT_EQ(pages[4], p->getCurPage());
  EXPECT_TRUE(pages[4]->isVisible());
  EXPECT_FALSE(pages[1]->isVisible());
  EXPECT_EQ(-400.f, pages[1]->getPositionX());
  // One report per call, in order: select 4, next gives 0, previous gives 4, select 1, 7 becomes
  // 4, select 1, -1 becomes 4.
  EXPECT_EQ((std::vector<int>{4, 0, 4, 1, 4, 1, 4}), probe->ids);
}

TEST_F(SPageScrollerTest, EmptyPagerDoesNothingAndOnePageTakesNoTouch) {
  SPageScroller *empty = pager(0);
  EXPECT_EQ(0, empty->getPageChildrenCount());
  // With no pages there is no valid index to step to or clamp to, so each of these calls must
  // return without a callback and leave the current id at 0.
  empty->goNextPage();
  empty->goPrevPage();
  empty->setCurPageID(3);
  empty->refreshPageByScanLine(Vec2(0, 500), 0);
  EXPECT_TRUE(touches.began(1, Vec2(300, 250)).empty());
  touches.ended(1, Vec2(300, 250));
  EXPECT_TRUE(probe->ids.empty());
  EXPECT_EQ(0, empty->getCurPageID());
  EXPECT_EQ(nullptr, empty->getCurPage());
  // Both pagers would cover the same spot, so the empty one leaves the scene before the next touch
  // is tried.
  empty->removeFromParent();
  SPageScroller *one = pager(1);
  EXPECT_TRUE(touches.began(2, Vec2(300, 250)).empty());
  touches.ended(2, Vec2(300, 250));
  // With a single page the wrap-around leads back to page 0, which must stay at the origin and not
  // be parked.
  one->goNextPage();
  EXPECT_EQ(0, one->getCurPageID());
  EXPECT_EQ(Vec2(0, 0), pages[0]->getPosition());
}

TEST_F(SPageScrollerTest, TouchesOutsideOrHiddenAreRefused) {
  engine::Node *holder = engine::Node::create();
  stage.scene()->addChild(holder);
  // The holder lets the test hide an ancestor while the pager's own visible flag stays set.
  SPageScroller *p = pager(3, holder);
  EXPECT_TRUE(touches.began(1, Vec2(50, 250)).empty()); // left of the pager
  touches.ended(1, Vec2(50, 250));
  holder->setVisible(false);
  EXPECT_TRUE(touches.began(2, Vec2(300, 250)).empty());
  touches.ended(2, Vec2(300, 250));
  holder->setVisible(true);
  // Shown again, the pager is the one taker. This touch stays down so that the next began meets a
  // pager that is already tracking.
  EXPECT_EQ(1u, touches.began(3, Vec2(300, 250)).size());
  // A second finger while one is tracked.
  EXPECT_TRUE(touches.began(4, Vec2(310, 250)).empty());
  touches.ended(4, Vec2(310, 250));
  touches.ended(3, Vec2(300, 250));
  slide();
  EXPECT_FALSE(p->isTracking());
}

TEST_F(SPageScrollerTest, ButtonOnAPageClicksOrIsReleasedByTheSwipe) {
  SPageScroller *pgr = nullptr;
  SScale9Button *button = SScale9Button::createWithFrame("page_btn.png");
  ASSERT_NE(nullptr, button);
  button->setPosition(200, 150); // world (300, 250)
  button->setTapFunc(probe, ENGINE_CALLND(PageProbe::onTap));
  {
    // Built by hand because the button has to be on its page before the pager enters the scene,
    // whereas pager() adds the pager itself. The button is then found at -80 + 1 = -79, so the
    // pager is asked before it.
    SPageScroller *p = SPageScroller::create();
    p->setContentSize(Size2(400, 300));
    p->setPosition(100, 100);
    p->setTouchPriority(-80);
    for (int i = 0; i < 3; ++i) {
      engine::Node *page = engine::Node::create();
      pages.push_back(page);
      p->addChild(page);
    }
    pages[0]->addChild(button);
    stage.scene()->addChild(p);
    pgr = p;
  }
  EXPECT_EQ(-79, button->getPriority());
  // A tap without a swipe clicks.
  touches.tap(Vec2(300, 250));
  EXPECT_EQ(1, probe->taps);
  slide();
  // 15 points sideways: the pages stay, the button decides its tap.
  touches.began(1, Vec2(300, 250));
  // The pager takes the touch and remembers the button under it; the click is settled later, by
  // how far the finger moves.
  EXPECT_EQ(button, pgr->getPressedButton());
  touches.moved(1, Vec2(285, 250));
  EXPECT_EQ(0.f, pages[0]->getPositionX());
  touches.ended(1, Vec2(285, 250));
  // 300 - 285 = 15 is too short a move to start paging, so the release still counts as the second
  // tap.
  EXPECT_EQ(2, probe->taps);
  slide();
  // 25 points: released without a tap, the pages follow.
  touches.began(1, Vec2(300, 250));
  touches.moved(1, Vec2(275, 250));
  EXPECT_EQ(nullptr, pgr->getPressedButton());
  EXPECT_EQ(-25.f, pages[0]->getPositionX());
  touches.ended(1, Vec2(275, 250));
  // The count stays at 2: once the pages follow, the button has been let go and the release cannot
  // click it.
  EXPECT_EQ(2, probe->taps);
  slide();
  EXPECT_TRUE(probe->ids.empty());
}

TEST_F(SPageScrollerTest, CancelledTouchAndHiddenAncestorEndAreForgotten) {
  engine::Node *holder = engine::Node::create();
  stage.scene()->addChild(holder);
  SScale9Button *button = SScale9Button::createWithFrame("page_btn.png");
  button->setPosition(200, 150);
  button->setTapFunc(probe, ENGINE_CALLND(PageProbe::onTap));
  SPageScroller *p = pager(3, holder);
  pages[0]->addChild(button);
  touches.began(1, Vec2(300, 250));
  EXPECT_EQ(button, p->getPressedButton());
  // 30 points are enough for the pages to follow, so the cancel below has both a held button and a
  // shifted page to undo.
  touches.moved(1, Vec2(270, 250));
  EXPECT_EQ(-30.f, pages[0]->getPositionX());
  touches.cancelled(1);
  EXPECT_EQ(nullptr, p->getPressedButton());
  slide();
  EXPECT_EQ(0.f, pages[0]->getPositionX());
  EXPECT_FALSE(p->isTracking());
  // Being taken again shows that the cancel and the slide back left no tracking behind.
  EXPECT_EQ(1u, touches.began(2, Vec2(300, 250)).size());
  // Ended under a hidden ancestor: the button is released, no tap, no turn.
  holder->setVisible(false);
  // 100 - 300 = -200 would be far enough to turn a page if the pager were visible.
  touches.moved(2, Vec2(100, 250));
  touches.ended(2, Vec2(100, 250));
  EXPECT_EQ(nullptr, p->getPressedButton());
  slide();
  EXPECT_FALSE(p->isTracking());
  holder->setVisible(true);
  EXPECT_EQ(1u, touches.began(3, Vec2(300, 250)).size());
  touches.ended(3, Vec2(300, 250));
  // The single tap is that of touch 3; neither the cancelled touch nor the one released while
  // hidden clicked.
  EXPECT_EQ(1, probe->taps);
  EXPECT_TRUE(probe->ids.empty());
}

TEST_F(SPageScrollerTest, WithoutUpdatePositionPagesSwapAtOnce) {
  SPageScroller *p = pager(3);
  p->setUpdatePosition(false);
  touches.began(1, Vec2(450, 250));
  // 300 - 450 = -150 is enough for a turn, yet the page stays at 0 while the finger is down; the
  // flag stops the following but not the turn.
  touches.moved(1, Vec2(300, 250));
  EXPECT_EQ(0.f, pages[0]->getPositionX());
  touches.ended(1, Vec2(300, 250));
  // No frame runs between the release and these checks: the callback and the final positions are
  // all in place as soon as ended returns.
  EXPECT_EQ((std::vector<int>{1}), probe->ids);
  EXPECT_EQ(-400.f, pages[0]->getPositionX()); // parked, not over page 1
  EXPECT_EQ(0.f, pages[1]->getPositionX());
  EXPECT_EQ(400.f, pages[2]->getPositionX());
  EXPECT_FALSE(p->isTracking());
}

TEST_F(SPageScrollerTest, DrawingIsClippedToThePager) {
  pager(2);
  engine::Sprite *bg = engine::Sprite::createWithSpriteFrameName("page_bg.png");
  pages[0]->addChild(bg);
  // The recorder knows a sprite's scissor only after the sprite has been drawn, so one frame comes
  // first.
  stage.frame();
  const engine::GLState::ScissorState s =
      engine::DrawRecorder::get().scissorAt(bg);
  EXPECT_TRUE(s.enabled);
  EXPECT_EQ((engine::GLState::Box{100, 100, 400, 300}), s.box);
  // Depth 0 after the frame shows that the pager's clipping was taken off again and cannot cut
  // what is drawn next.
  EXPECT_EQ(0u, ZurEvadi::scissorDepth());
}

TEST_F(SPageScrollerTest, ScanLineRevealsItemsBelowTheLine) {
  SPageScroller *p = pager(2);
  p->setInstanceMode(true);
  std::vector<SBattleUIInstanceItem *> items;
  // Three heights, so that a line at 200 passes the first two items and misses the third.
  for (float y : {50.f, 150.f, 250.f}) {
    SBattleUIInstanceItem *item = SBattleUIInstanceItem::create();
    item->setPositionY(y);
    item->addChild(engine::Sprite::createWithSpriteFrameName("page_btn.png"));
    pages[0]->addChild(item);
    items.push_back(item);
  }
  engine::Node *plain = engine::Node::create();
  pages[0]->addChild(plain);
  SBattleUIRestrictedItem *restricted = SBattleUIRestrictedItem::create();
  pages[0]->addChild(restricted);
  p->setCurPageID(0);
  for (SBattleUIInstanceItem *item : items)
    EXPECT_FALSE(item->isVisible());
  // Made visible explicitly, so the later check on it depends only on what the scans do.
  plain->setVisible(true);
  // Other kinds, and restricted scans of instance items, change nothing.
  p->refreshPageByScanLine(Vec2(0, 200), 2);
  p->refreshPageByScanLine(Vec2(0, 500), 1);
  EXPECT_FALSE(items[0]->isVisible());
  EXPECT_TRUE(restricted->isVisible());
  // 50 and 150 lie below 200 and are shown; 250 lies above it and stays hidden.
  p->refreshPageByScanLine(Vec2(0, 200), 0);
  EXPECT_TRUE(items[0]->isVisible());
  EXPECT_TRUE(items[1]->isVisible());
  EXPECT_FALSE(items[2]->isVisible());
  EXPECT_TRUE(plain->isVisible());
  auto *sprite = dynamic_cast<engine::Sprite *>(items[0]->getChildren()[0]);
  // A revealed item is visible at once, but its sprite starts from opacity 0 and fades in.
  EXPECT_EQ(0, sprite->getOpacity());
  for (int i = 0; i < 30; ++i)
    stage.frame();
  EXPECT_GT(sprite->getOpacity(), 100);
  EXPECT_LT(sprite->getOpacity(), 200);
  // A visible item is left alone (its fade is not restarted).
  p->refreshPageByScanLine(Vec2(0, 200), 0);
  // A restarted fade would have put the opacity back to 0.
  EXPECT_GT(sprite->getOpacity(), 100);
  for (int i = 0; i < 40; ++i)
    stage.frame();
  // 30 + 40 = 70 frames complete the fade.
  EXPECT_EQ(255, sprite->getOpacity());
  // A line moved up hides what it no longer passed.
  p->refreshPageByScanLine(Vec2(0, 100), 0);
  // 150 is above the new line at 100, so a scan hides as well as shows.
  EXPECT_FALSE(items[1]->isVisible());
  // Nothing while the current page is hidden.
  pages[0]->setVisible(false);
  // A line at 400 is above all three items, so by height alone it would reveal them.
  p->refreshPageByScanLine(Vec2(0, 400), 0);
  EXPECT_FALSE(items[1]->isVisible());
}

TEST_F(SPageScrollerTest, RestartedFadeKeepsTheDisplayOpacity) {
  SBattleUIRestrictedItem *item = SBattleUIRestrictedItem::create();
  engine::Sprite *frame =
      engine::Sprite::createWithSpriteFrameName("page_btn.png");
  // 200 instead of 255, so that returning to the sprite's own opacity can be told from simply
  // ending fully opaque.
  frame->setOpacity(200);
  item->addChild(frame);
  stage.scene()->addChild(item);
  item->setItemFadeIn();
  EXPECT_EQ(0, frame->getOpacity());
  for (int i = 0; i < 30; ++i)
    stage.frame();
  // The sprite is only part way to 200 here. If this call took the present opacity as its goal,
  // the item would stay dimmer for good; the check at the end expects 200 again.
  item->setItemFadeIn(); // again mid-way
  EXPECT_EQ(0, frame->getOpacity());
  for (int i = 0; i < 70; ++i)
    stage.frame();
  EXPECT_EQ(200, frame->getOpacity());
  EXPECT_TRUE(item->isVisible());
}

} // namespace
