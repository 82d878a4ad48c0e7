/*
 * Drives the paged map of restricted instances: it wires the scroller, arrows and background,
 * picks the first page from the player's progress, and runs the effects of a page turn. The arrow
 * handlers merely ask the scroller to move; the visible work happens in onPageChange, which the
 * scroller calls back. From there two things run side by side: the fly-out of the old page,
 * finished by onActionEnd, and the scan line, advanced by updatePageContent until it is through
 * and the hint can be decided.
 */
#include "UI/Dialog/BattleHub/SBattleUIRestrictedPage.h"

#include <cstdint>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Controls/SPageScroller.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/BattleHub/InstanceMapPaging.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"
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
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {

CEctypeInfoCtrl* ectypes() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl(); }

}  // namespace

SBattleUIRestrictedPage::SBattleUIRestrictedPage(int priority) : SFileNode(kLayout, priority) {}

SBattleUIRestrictedPage::~SBattleUIRestrictedPage() = default;

bool SBattleUIRestrictedPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    m_anchor = FindControl("3");
    m_flyOut = FindControl("6");
    m_cover = FindControl("3/2");
    FindControl(&m_pageBar, "2");
    FindControl(&m_scroller, "6/3");
    if (m_scroller) {
        m_scroller->setPageChangedFunc(this, ENGINE_CALLND(SBattleUIRestrictedPage::onPageChange));
        m_scroller->setInstanceMode(true);
    }
    CMButton* next = nullptr;
    CMButton* prev = nullptr;
    FindControl(&next, "4");
    FindControl(&prev, "5");
    if (next) next->setTapFunc(this, ENGINE_CALLND(SBattleUIRestrictedPage::onLeftClick));
    if (prev) prev->setTapFunc(this, ENGINE_CALLND(SBattleUIRestrictedPage::onRightClick));
    m_next = next;
    m_prev = prev;
    m_map = FindControl("7/1");
    m_scanLine = FindControl("8/2");
    const engine::Size2 win = engine::Stage::get().winSize();
    // Created once; a repeated layout load keeps the existing background instead of adding a
    // second one to the map node.
    if (!m_background) m_background = InstanceMapPaging::addBackground(m_map, 4.f);
    if (!m_anchor || !m_flyOut || !m_scroller)
        engine::Log::print("SBattleUIRestrictedPage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    CEctypeInfoCtrl* info = ectypes();
    // An instance marked for showing wins when its id is 0 or higher; otherwise the last instance
    // decides the page.
    const int id = info->getShowEctypeId() >= 0 ? info->getShowEctypeId() : info->getLastEctypeId();
    if (m_background)
        m_background->setPosition(engine::Vec2(
            -win.width * 0.5f - static_cast<float>(getPageId(id)) * win.width - 256.f, win.height * 0.5f));
    selectItem(id);
    FindControl(&m_hint, "9");
    updateChangeBtnState();
    return true;
}

void SBattleUIRestrictedPage::onEnter() { SFileNode::onEnter(); }

void SBattleUIRestrictedPage::onExit() { SFileNode::onExit(); }

// A negative id gives the first page without a lookup. Other ids are first mapped to the instance
// to be shown, then to that row's page.
int SBattleUIRestrictedPage::getPageId(int ectypeId) {
    if (ectypeId < 0) return 0;
    return SBattleUIRestrictedItem::getPageId(InstanceMapPaging::shownEctypeId(ectypeId, 2));
}

void SBattleUIRestrictedPage::selectItem(int ectypeId) {
    if (m_scroller) m_scroller->setCurPageID(getPageId(ectypeId));
}

void SBattleUIRestrictedPage::onPageChange(engine::Node*, void* data) {
    if (!m_scroller) return;
    // The scroller passes the page number itself in the pointer, not the address of a number, so
    // it must not be dereferenced. It counts from 0, hence the + 1 for the bar.
    const int page = static_cast<int>(reinterpret_cast<intptr_t>(data));
    if (m_pageBar) {
        m_pageBar->setValue(page + 1);
        m_pageBar->UpdateBar();
    }
    // The holder is put back at its anchor before a new fly-out starts, so a page turned while the
    // last one is still flying does not start from a position halfway.
    InstanceMapPaging::resetFlyOut(m_flyOut, m_anchor);
    scanLineStart();
    InstanceMapPaging::showLastPage(m_scroller);
    InstanceMapPaging::flyOut(m_scroller, m_map, m_flyOut, this,
                              ENGINE_CALL(SBattleUIRestrictedPage::onActionEnd));
    AudioPlayer::getInstance()->play(21);
    updateChangeBtnState();
    // Hidden for the length of the fly-out; onActionEnd shows it again.
    if (m_cover) m_cover->setVisible(false);
}

void SBattleUIRestrictedPage::onLeftClick(engine::Node*, void*) {
    if (m_scroller) m_scroller->goNextPage();
}

void SBattleUIRestrictedPage::onRightClick(engine::Node*, void*) {
    if (m_scroller) m_scroller->goPrevPage();
}

// Closes the page turn: the fly-out has moved the holder away, so it returns to the anchor once
// just the current page is left visible.
void SBattleUIRestrictedPage::onActionEnd() {
    InstanceMapPaging::showCurrentPageOnly(m_scroller);
    if (m_flyOut && m_anchor) m_flyOut->setPosition(m_anchor->getPosition());
    if (m_cover) m_cover->setVisible(true);
}

void SBattleUIRestrictedPage::scanLineStart() {
    InstanceMapPaging::startScanLine(m_scanLine);
    // The timer is dropped before it is set again, so a quick second page turn restarts the scan
    // at its normal pace.
    unschedule(ENGINE_TIMER(SBattleUIRestrictedPage::updatePageContent));
    schedule(ENGINE_TIMER(SBattleUIRestrictedPage::updatePageContent), kScanInterval);
}

void SBattleUIRestrictedPage::updatePageContent(float) {
    if (!m_scanLine || !m_scroller) return;
    // A true result means the line is still on its way, so the hint waits for a later tick. The
    // first false result stops the timer and lets the hint be worked out once.
    if (InstanceMapPaging::scanStep(m_scroller, m_scanLine, SPageScroller::kScanRestrictedItem)) return;
    unschedule(ENGINE_TIMER(SBattleUIRestrictedPage::updatePageContent));
    const bool lacks = InstanceMapPaging::currentPageLacksAStar(m_scroller, [](engine::Node* child) {
        // Children of another type do not count as lacking a star. A node whose tag matched no row
        // reports 0 stars and does count.
        auto* item = dynamic_cast<SBattleUIRestrictedItem*>(child);
        return item && item->getEctypeStarLevel() < 1;
    });
    if (m_hint) m_hint->setVisible(lacks);
}

void SBattleUIRestrictedPage::updateChangeBtnState() {
    InstanceMapPaging::updateArrows(m_scroller, m_prev, m_next);
}

engine::Node* SBattleUIRestrictedPageFactory::createControl(int priority, AttributeMap&) {
    return InstanceMapPaging::createPage<SBattleUIRestrictedPage>(priority);
}

CUSTOM_CONTROL_REGISTRAR(SBattleUIRestrictedPage, SBattleUIRestrictedPageFactory)
