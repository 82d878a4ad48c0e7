/*
 * Builds a paged map of instances and runs the animation that follows each page turn. initLayout
 * looks up the controls, hooks up the pager and arrows and opens the starting page through
 * selectItem. From then on the pager drives the flow: onPageChange starts the moves, the end of
 * the fly-out calls onActionEnd, and that puts the moved nodes back and schedules
 * updatePageContent until the scan is done. The steps share the control pointers found in
 * initLayout, which may be null when the layout lacks a node, so they are tested before use here
 * or handed to InstanceMapPaging.
 */
#include "UI/Dialog/BattleHub/SBattleUIInstancePage.h"

#include <cstdint>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SPageScroller.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/BattleHub/InstanceMapPaging.h"
#include "UI/Dialog/BattleHub/SBattleUIInstanceItem.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "engine/ActionCall.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {

CEctypeInfoCtrl* ectypes() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl(); }

}  // namespace

SBattleUIInstancePage::SBattleUIInstancePage(int priority) : SFileNode(kLayout, priority) {}

SBattleUIInstancePage::~SBattleUIInstancePage() = default;

bool SBattleUIInstancePage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    m_anchor = FindControl("3");
    m_flyOut = FindControl("6");
    m_drop = FindControl("3/2");
    m_sweep = FindControl("3/3");
    FindControl(&m_scroller, "6/3");
    // The callback has to be set before selectItem below picks a page, and the later steps also
    // rely on the pager being in instance mode.
    if (m_scroller) {
        m_scroller->setPageChangedFunc(this, ENGINE_CALLND(SBattleUIInstancePage::onPageChange));
        m_scroller->setInstanceMode(true);
    }
    CMButton* next = nullptr;
    CMButton* prev = nullptr;
    FindControl(&next, "4");
    FindControl(&prev, "5");
    if (next) next->setTapFunc(this, ENGINE_CALLND(SBattleUIInstancePage::onLeftClick));
    if (prev) prev->setTapFunc(this, ENGINE_CALLND(SBattleUIInstancePage::onRightClick));
    m_next = next;
    m_prev = prev;
    m_map = FindControl("3/1");
    FindControl(&m_hint, "9");
    m_scanLine = FindControl("7/2");
    // The guard keeps a second run of initLayout from adding another background to the map node.
    if (!m_background) m_background = InstanceMapPaging::addBackground(m_map, 20.f);
    // A missing control is logged but does not fail the layout: selectItem and the handlers return
    // early or skip the part that needs it.
    if (!m_anchor || !m_flyOut || !m_scroller)
        engine::Log::print("SBattleUIInstancePage::initLayout() a control of %s is missing", getXmlFilePath().c_str());
    // A negative shown id means that no instance is singled out, so the last one decides the page;
    // id 0 counts as a valid choice. If the last id is negative too, getPageId falls back to page
    // 0.
    CEctypeInfoCtrl* info = ectypes();
    selectItem(info->getShowEctypeId() >= 0 ? info->getShowEctypeId() : info->getLastEctypeId());
    updateChangeBtnState();
    return true;
}

void SBattleUIInstancePage::onEnter() { SFileNode::onEnter(); }

// Stops the scan when the node leaves the scene in the middle of it; the timer is scheduled again
// by the next onActionEnd.
void SBattleUIInstancePage::onExit() {
    unschedule(ENGINE_TIMER(SBattleUIInstancePage::updatePageContent));
    SFileNode::onExit();
}

int SBattleUIInstancePage::getPageId(int ectypeId) {
    if (ectypeId < 0) return 0;
    return SBattleUIInstanceItem::getPageId(InstanceMapPaging::shownEctypeId(ectypeId, 1));
}

// Jumps to the page without the fly-out or the scan. The background is moved one window width to
// the left per page: with a width of 1000, page 2 gives x = -500 - 2000 - 256 = -2756. The map
// node goes back to its origin, because the background hangs below it and would otherwise be
// shifted twice.
void SBattleUIInstancePage::selectItem(int ectypeId) {
    if (!m_scroller) return;
    const int page = getPageId(ectypeId);
    m_scroller->setCurPageID(page);
    const engine::Size2 win = engine::Stage::get().winSize();
    if (m_background)
        m_background->setPosition(
            engine::Vec2(-win.width * 0.5f - static_cast<float>(page) * win.width - 256.f, win.height * 0.5f));
    if (m_map) m_map->setPosition(engine::Vec2(0.f, 0.f));
}

// Takes a zero-based page and writes one-based numbers, with the current page in the middle slot
// 3. Page 0 gives -1, 0, 1, 2, 3 for slots 1 to 5, so the first two are hidden; page 19 gives 18
// to 22, so the last two exceed kMaxPageNumber and are hidden.
void SBattleUIInstancePage::setPageCodeShow(int page) {
    engine::Node* strip = FindControl("8");
    if (!strip) return;
    const std::string format = CCLocalizedString("%d", "%d");
    for (int k = 1; k <= 5; ++k) {
        engine::Node* slot = LayoutManager::GetChildByID(ZurEvadi::stringWithFormat(format.c_str(), k).c_str(), strip);
        if (!slot) continue;
        const int number = page + k - 2;
        const bool shown = number >= 1 && number <= kMaxPageNumber;
        slot->setVisible(shown);
        // A hidden slot keeps its old text, which does no harm since the text is rewritten
        // whenever the slot is shown.
        if (!shown) continue;
        if (auto* label = dynamic_cast<engine::LabelTTF*>(slot))
            label->setString(ZurEvadi::stringWithFormat(format.c_str(), number));
    }
}

// The pager passes the new page number itself in the data pointer, not the address of a value, so
// it is converted back through intptr_t and must not be dereferenced.
void SBattleUIInstancePage::onPageChange(engine::Node*, void* data) {
    if (!m_scroller) return;
    const int page = static_cast<int>(reinterpret_cast<intptr_t>(data));
    setPageCodeShow(page);
    InstanceMapPaging::resetFlyOut(m_flyOut, m_anchor);
    InstanceMapPaging::showLastPage(m_scroller);
    InstanceMapPaging::flyOut(m_scroller, m_map, m_flyOut, this,
                              ENGINE_CALL(SBattleUIInstancePage::onActionEnd));
    const engine::Size2 win = engine::Stage::get().winSize();
    // The sign of the page direction decides to which side m_sweep leaves: with a direction of 1
    // and a width of 1000 it moves by -1500, with -1 by +1500. Its move lasts kFlyOutDuration and
    // that of m_drop 0.3 s, so the shorter one is over before onActionEnd resets both.
    const float d = static_cast<float>(m_scroller->getChangePageDir());
    if (m_sweep) m_sweep->runAction(engine::ActionMoveBy::create(kFlyOutDuration, engine::Vec2(-1.5f * win.width * d, 0.f)));
    if (m_drop) m_drop->runAction(engine::ActionMoveBy::create(0.3f, engine::Vec2(0.f, -1.5f * win.height)));
    AudioPlayer::getInstance()->play(21);
    if (engine::Node* decoration = FindControl("6/4")) {
        // The old rotation is stopped first, since two running at once would add up and turn the
        // decoration faster with each page.
        decoration->setRotation(0.f);
        decoration->stopAllActions();
        decoration->runAction(engine::ActionRotateBy::create(90.f, -100.f));
    }
    updateChangeBtnState();
}

// Belongs to the arrow "4" and goes forward, whatever its name suggests; onRightClick on "5" goes
// back.
void SBattleUIInstancePage::onLeftClick(engine::Node*, void*) {
    if (m_scroller) m_scroller->goNextPage();
}

void SBattleUIInstancePage::onRightClick(engine::Node*, void*) {
    if (m_scroller) m_scroller->goPrevPage();
}

// Runs after the fly-out. The nodes that were moved out by relative moves get their resting
// positions back here, otherwise each turn would start 1.5 window sizes further away.
void SBattleUIInstancePage::onActionEnd() {
    const engine::Size2 win = engine::Stage::get().winSize();
    InstanceMapPaging::startScanLine(m_scanLine);
    InstanceMapPaging::showCurrentPageOnly(m_scroller);
    if (m_flyOut && m_anchor) m_flyOut->setPosition(m_anchor->getPosition());
    if (m_drop) m_drop->setPositionY(0.f);
    if (m_sweep) {
        m_sweep->setPosition(engine::Vec2(win.width * 0.5f, win.height));
        m_sweep->setRotation(0.f);
    }
    // A scan from an earlier turn may still be scheduled, so it is removed first and the new one
    // starts with a full interval.
    unschedule(ENGINE_TIMER(SBattleUIInstancePage::updatePageContent));
    schedule(ENGINE_TIMER(SBattleUIInstancePage::updatePageContent), kScanInterval);
}

// One tick of the scan: scanStep returns true while there is more to reveal. When it returns false
// the timer removes itself, and only then is the hint set, once per scan.
void SBattleUIInstancePage::updatePageContent(float) {
    if (!m_scanLine || !m_scroller) return;
    if (InstanceMapPaging::scanStep(m_scroller, m_scanLine, SPageScroller::kScanInstanceItem)) return;
    unschedule(ENGINE_TIMER(SBattleUIInstancePage::updatePageContent));
    // Children that are not instance items count as complete, so other nodes on the page cannot
    // bring up the hint. An item lacks a star when its level is below 1.
    const bool lacks = InstanceMapPaging::currentPageLacksAStar(m_scroller, [](engine::Node* child) {
        auto* item = dynamic_cast<SBattleUIInstanceItem*>(child);
        return item && item->getEctypeStarLevel() < 1;
    });
    if (m_hint) m_hint->setVisible(lacks);
}

void SBattleUIInstancePage::updateChangeBtnState() {
    InstanceMapPaging::updateArrows(m_scroller, m_prev, m_next);
}

// Both arguments count from 0, while the nodes are tagged from 1: index 0 is the child with tag 1.
// A page out of range or a tag without an instance item is ignored.
void SBattleUIInstancePage::setItemArrowVisible(int page, int index, bool visible) {
    if (!m_scroller) return;
    const std::vector<engine::Node*>& pages = m_scroller->getChildrenPage();
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    if (auto* item = dynamic_cast<SBattleUIInstanceItem*>(pages[static_cast<size_t>(page)]->getChildByTag(index + 1)))
        item->setArrowNodeVisible(visible);
}

engine::Node* SBattleUIInstancePageFactory::createControl(int priority, AttributeMap&) {
    return InstanceMapPaging::createPage<SBattleUIInstancePage>(priority);
}

CUSTOM_CONTROL_REGISTRAR(SBattleUIInstancePage, SBattleUIInstancePageFactory)
