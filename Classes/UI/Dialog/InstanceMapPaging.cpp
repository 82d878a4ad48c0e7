/*
 * Provides stateless steps for paged maps: startScanLine sets the line moving, scanStep is then
 * called repeatedly until the line hides itself, and the other helpers set arrows and pages or
 * query the current page. Null scrollers and nodes are tolerated.
 */
#include "UI/Dialog/InstanceMapPaging.h"

#include "Common/SPageScroller.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/Stage.h"

void InstanceMapPaging::updateArrows(SPageScroller* scroller, engine::Node* prev, engine::Node* next) {
    if (!scroller) return;
    const int current = scroller->getCurPageID();
    if (prev) prev->setVisible(current != 0);
    // Page ids count from 0: with 3 pages, page 2 gives 2 + 1 < 3, which is false, so the arrow
    // hides.
    if (next) next->setVisible(current + 1 < scroller->getPageChildrenCount());
}

void InstanceMapPaging::showCurrentPageOnly(SPageScroller* scroller) {
    if (!scroller) return;
    // Hiding comes first, so with no current page nothing stays shown.
    for (engine::Node* each : scroller->getChildrenPage()) each->setVisible(false);
    if (engine::Node* current = scroller->getCurPage()) current->setVisible(true);
}

void InstanceMapPaging::startScanLine(engine::Node* scanLine) {
    if (!scanLine) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // A sweep still under way would go on moving the line and hide it early.
    scanLine->stopAllActions();
    scanLine->setVisible(true);
    scanLine->setScale(1.f);
    // At a window height of 640 the line travels from y 137 to y 565.
    scanLine->setPosition(engine::Vec2(0.f, win.height / 2.f - 183.f));
    scanLine->runAction(engine::ActionSequence::create(
        {engine::ActionSpawn::create(
             {engine::ActionEase::easeIn(engine::ActionMoveTo::create(1.2f, engine::Vec2(0.f, win.height / 2.f + 245.f)),
                                         1.5f),
              engine::ActionEase::easeIn(engine::ActionScaleTo::create(1.2f, 1.f, 0.5f), 1.5f)}),
         engine::ActionFadeOut::create(0.1f), engine::ActionHide::create()}));
}

bool InstanceMapPaging::scanStep(SPageScroller* scroller, engine::Node* scanLine, int scanKind) {
    // Visibility is the end signal: the hide action that closes startScanLine's sequence makes
    // this return false.
    if (!scroller || !scanLine || !scanLine->isVisible()) return false;
    scroller->refreshPageByScanLine(scanLine->getPosition(), scanKind);
    return true;
}

bool InstanceMapPaging::currentPageLacksAStar(SPageScroller* scroller, LacksStar lacksStar) {
    engine::Node* current = scroller ? scroller->getCurPage() : nullptr;
    // False can therefore also mean that there is no page or no test function.
    if (!current || !lacksStar) return false;
    for (engine::Node* child : current->getChildren())
        if (lacksStar(child)) return true;
    return false;
}
