/*
 * Keeps two pages alive under one dialog and shows one at a time. afterInit routes the tab taps to
 * onItemClick, which only flips the visibility of pages that onEnter has already built.
 */
#include "UI/Dialog/Mall/STradingUI.h"

#include "Common/Controls/SScale9ButtonList.h"
#include "UI/Dialog/Mall/STradingUIBlackMarketPage.h"
#include "UI/Dialog/Mall/STradingUIRandomMall.h"
#include "engine/Log.h"
#include "engine/Stage.h"

STradingUI::STradingUI() : SDialogBase(kLayout, kPriority) {}

STradingUI::~STradingUI() = default;

void STradingUI::afterInit() {
    if (FindControl(&m_tabs, "4") == nullptr)
        engine::Log::assertFailed("no control 4", __FILE__, "afterInit", __LINE__);
    if (m_tabs) m_tabs->setCallback(this, ENGINE_CALLND(STradingUI::onItemClick));
}

void STradingUI::onEnter() {
    SDialogBase::onEnter();
    // A second enter without an exit would otherwise leave the old pages attached beside the new
    // ones.
    removePages();
    m_randomMall = STradingUIRandomMall::create();
    if (m_randomMall) {
        addChild(m_randomMall);
        m_randomMall->setVisible(true);
    }
    m_blackMarket = STradingUIBlackMarketPage::create(kBlackMarketPriority);
    if (m_blackMarket) {
        const engine::Size2 visible = engine::Stage::get().visibleSize();
        // Half the visible size to the left and down: 960 x 640 gives (-480, -320).
        m_blackMarket->setPosition(engine::Vec2(-visible.width / 2.f, -visible.height / 2.f));
        addChild(m_blackMarket);
        m_blackMarket->setVisible(false);
    }
}

void STradingUI::onExit() {
    removePages();
    SDialogBase::onExit();
}

void STradingUI::removePages() {
    if (m_randomMall) m_randomMall->removeFromParent();
    if (m_blackMarket) m_blackMarket->removeFromParent();
    // Cleared once the parent has let the pages go; a later tap then finds null and does nothing.
    m_randomMall = nullptr;
    m_blackMarket = nullptr;
}

void STradingUI::onItemClick(engine::Node* sender, void*) {
    if (sender == nullptr) return;
    const int tag = sender->getTag();
    if (tag != kTabRandomShop && tag != kTabBlackMarket) return;
    if (m_randomMall) m_randomMall->setVisible(tag == kTabRandomShop);
    if (m_blackMarket) m_blackMarket->setVisible(tag == kTabBlackMarket);
}
