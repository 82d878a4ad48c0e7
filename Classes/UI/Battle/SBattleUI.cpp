/*
 * Opens the hub through the HUD and turns a page number and an item number into a visible, loaded
 * page with that item picked. show makes the hub current, then reads it back from the HUD and
 * passes the choice to setSelItem. There, as in showRank and showResult, the page node is made
 * visible and loaded before it is given its item, state or record. visit covers an opening without
 * a choice.
 */
#include "UI/Battle/SBattleUI.h"

#include "DataCtrl/RankRecords.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/Rank/RankPageBase.h"
#include "UI/Dialog/BattleHub/SBattleUIInstancePage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueResultPage.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedPage.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/Stage.h"

void SBattleUI::show(int page, int item) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, false);
    else
        hud->showDialog(kDialogType, true);
    if (SBattleUI* hub = dynamic_cast<SBattleUI*>(hud->getCurrentDialog()))
        hub->setSelItem(page, item);
    else
        engine::Log::print("SBattleUI::show() the hub did not open (page %d, item %d)", page, item);
    AudioPlayer::getInstance()->play(kSound);
}

SBattleUI::SBattleUI() : SDialogBase(kLayout, kTouchPriority, true) {}

SBattleUI::~SBattleUI() = default;

void SBattleUI::preInit() {
    SDialogBase::preInit();
}

void SBattleUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_rankPage, "6");
    FindControl(&m_resultPage, "7");
}

void SBattleUI::onEnter() {
    SDialogBase::onEnter();
}

void SBattleUI::onExit() {
    SDialogBase::onExit();
    AudioPlayer::getInstance()->play(kCloseSound);
}

void SBattleUI::visit() {
    // setSelItem overwrites the -1 even when the page node is missing, so this default is not
    // tried again on each frame. It comes before the base visit so that the page is already
    // visible in the same draw.
    if (m_selPage == -1 && isVisible()) setSelItem(kInstancePage, -1);
    SDialogBase::visit();
}

engine::Node* SBattleUI::getPage(int page) {
    engine::Node* container = FindControl("5");
    return container ? container->getChildByTag(page) : nullptr;
}

void SBattleUI::showAndLoad(engine::Node* page) {
    page->setVisible(true);
    // A layout node loads at its first visible draw.
    page->visit();
}

void SBattleUI::setSelItem(int page, int item) {
    m_selPage = page;
    m_selItem = item;
    engine::Node* node = getPage(page);
    if (!node) return;
    showAndLoad(node);
    if (page == kCentredPage) {
        const engine::Size2 win = engine::Stage::get().winSize();
        node->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    }
    // The page is loaded by now, so selectItem has its controls to work on. An item of -1 stops
    // here; page 2 with item 0 goes on and selects item 0 on the restricted page.
    if (item < 0) return;
    if (page == kInstancePage) {
        if (SBattleUIInstancePage* p = dynamic_cast<SBattleUIInstancePage*>(node)) p->selectItem(item);
    } else if (page == kRestrictedPage) {
        if (SBattleUIRestrictedPage* p = dynamic_cast<SBattleUIRestrictedPage*>(node)) p->selectItem(item);
    }
}

void SBattleUI::showRank(int) {
    if (!m_rankPage) {
        engine::Log::print("SBattleUI::showRank() no ranking page at 6 in %s", getLayoutPath().c_str());
        return;
    }
    showAndLoad(m_rankPage);
    m_rankPage->setRankSts(kRankStsTop);
}

void SBattleUI::showResult(const MSG_RESP_MATCH_RESULT* result) {
    if (!m_resultPage || !result) {
        engine::Log::print("SBattleUI::showResult() no result page at 7 or no record");
        return;
    }
    showAndLoad(m_resultPage);
    m_resultPage->setResult(*result);
}
