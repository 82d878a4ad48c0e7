/*
 * Turns the pages of an instance map and reveals what a new page holds. A turn slides the map and
 * the fly-out group together and reports its end through the group's action, after which the
 * caller can put the group back, choose the visible page and update the arrows. The reveal runs
 * apart from that: startScanLine animates the line, and scanStep has to be called repeatedly while
 * the line is visible. No state is kept here; it lives in the scroller and the nodes.
 */
#include "UI/Dialog/BattleHub/InstanceMapPaging.h"

#include "Common/Controls/SPageScroller.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "engine/ActionCall.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/Stage.h"

namespace {
constexpr int kFlyOutTag = 789;
constexpr float kFlyOutDuration = 0.4f;
}  // namespace

SpaceDynamicBg* InstanceMapPaging::addBackground(engine::Node* map, float pages) {
    if (!map) return nullptr;
    const engine::Size2 win = engine::Stage::get().winSize();
    SpaceDynamicBg* background =
        SpaceDynamicBg::create(static_cast<int>(win.width * pages), static_cast<int>(win.height));
    if (background) {
        map->addChild(background, 20);
        background->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    }
    return background;
}

int InstanceMapPaging::shownEctypeId(int ectypeId, int type) {
    CEctypeInfoCtrl* info = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl();
    // An id already of the asked type is returned unchanged. Otherwise, with a passed id of 12,
    // its pass flag set and a configured end of 20, the result is 13; with an end of 12, or with
    // the flag unset, it stays 12.
    if (info->getEctypeTypeByID(ectypeId) != type) {
        ectypeId = type == 1 ? info->getPassedEctypeId() : info->getPassedEliteEctypeId();
        if (info->getEctypePassFlag(ectypeId) && ectypeId < info->getConfigEndIDByType(type)) ++ectypeId;
    }
    return ectypeId;
}

void InstanceMapPaging::resetFlyOut(engine::Node* flyOut, engine::Node* anchor) {
    if (!flyOut) return;
    if (anchor) flyOut->setPosition(anchor->getPosition());
    flyOut->stopActionByTag(kFlyOutTag);
}

void InstanceMapPaging::showLastPage(SPageScroller* scroller) {
    if (!scroller) return;
    const std::vector<engine::Node*>& pages = scroller->getChildrenPage();
    for (engine::Node* each : pages) each->setVisible(false);
    const int last = scroller->getLastPageID();
    // An id outside the page list leaves all pages hidden.
    if (last >= 0 && last < static_cast<int>(pages.size())) {
        pages[static_cast<size_t>(last)]->setVisible(true);
        pages[static_cast<size_t>(last)]->setPositionX(0.f);
    }
}

void InstanceMapPaging::flyOut(SPageScroller* scroller, engine::Node* map, engine::Node* flyOut,
                               engine::Object* target, engine::CallFn onEnd) {
    if (!scroller) return;
    // The sign of the direction picks the side: with a window 960 wide and a direction of 1, the
    // map moves by -960 and the fly-out group by -1440.
    const float d = static_cast<float>(scroller->getChangePageDir());
    const engine::Size2 win = engine::Stage::get().winSize();
    if (map)
        map->runAction(engine::ActionEase::easeOut(
            engine::ActionMoveBy::create(kFlyOutDuration, engine::Vec2(-win.width * d, 0.f)), 2.f));
    if (flyOut) {
        engine::Action* fly = engine::ActionSequence::create(
            {engine::ActionMoveBy::create(kFlyOutDuration, engine::Vec2(-1.5f * win.width * d, 0.f)),
             engine::ActionCall::create(target, onEnd)});
        // The tag sits on the whole sequence, so when resetFlyOut stops it, the end callback is
        // cancelled along with the movement.
        fly->setTag(kFlyOutTag);
        flyOut->runAction(fly);
    }
}

void InstanceMapPaging::updateArrows(SPageScroller* scroller, engine::Node* prev, engine::Node* next) {
    if (!scroller) return;
    const int current = scroller->getCurPageID();
    if (prev) prev->setVisible(current != 0);
    // With 3 pages the next arrow shows on pages 0 and 1 and hides on page 2.
    if (next) next->setVisible(current + 1 < scroller->getPageChildrenCount());
}

void InstanceMapPaging::showCurrentPageOnly(SPageScroller* scroller) {
    if (!scroller) return;
    for (engine::Node* each : scroller->getChildrenPage()) each->setVisible(false);
    if (engine::Node* current = scroller->getCurPage()) current->setVisible(true);
}

void InstanceMapPaging::startScanLine(engine::Node* scanLine) {
    if (!scanLine) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // An earlier run still in progress would otherwise go on to fade and hide the restarted line.
    scanLine->stopAllActions();
    scanLine->setVisible(true);
    scanLine->setScale(1.f);
    // In a window 640 high the line travels from y 137 to y 565.
    scanLine->setPosition(engine::Vec2(0.f, win.height / 2.f - 183.f));
    // The closing hide is what ends the reveal, because scanStep tests the line's visibility.
    scanLine->runAction(engine::ActionSequence::create(
        {engine::ActionSpawn::create(
             {engine::ActionEase::easeIn(engine::ActionMoveTo::create(1.2f, engine::Vec2(0.f, win.height / 2.f + 245.f)),
                                         1.5f),
              engine::ActionEase::easeIn(engine::ActionScaleTo::create(1.2f, 1.f, 0.5f), 1.5f)}),
         engine::ActionFadeOut::create(0.1f), engine::ActionHide::create()}));
}

bool InstanceMapPaging::scanStep(SPageScroller* scroller, engine::Node* scanLine, int scanKind) {
    if (!scroller || !scanLine || !scanLine->isVisible()) return false;
    scroller->refreshPageByScanLine(scanLine->getPosition(), scanKind);
    return true;
}

bool InstanceMapPaging::currentPageLacksAStar(SPageScroller* scroller, LacksStar lacksStar) {
    engine::Node* current = scroller ? scroller->getCurPage() : nullptr;
    // Without a current page or a test function, nothing counts as lacking.
    if (!current || !lacksStar) return false;
    for (engine::Node* child : current->getChildren())
        if (lacksStar(child)) return true;
    return false;
}
