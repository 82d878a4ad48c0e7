// The trading dialog (dialog type 66, "STradingUI.xml", priority -75): the
// tab list "4" (tags 1 and 2) over the random shop page, shown first, and
// the black-market page. Both pages are built afresh each time the dialog
// enters the scene and removed when it leaves. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class STradingUIRandomMall;
class STradingUIBlackMarketPage;

class STradingUI : public SDialogBase {
public:
    static constexpr int kDialogType = 66;
    static constexpr int kPriority = -75;
    static constexpr int kBlackMarketPriority = -77;
    static constexpr const char* kLayout = "STradingUI.xml";
    static constexpr int kTabRandomShop = 1;
    static constexpr int kTabBlackMarket = 2;

    STradingUI();
    ~STradingUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onItemClick(engine::Node* sender, void* data);

    STradingUIRandomMall* getRandomMall() const { return m_randomMall; }
    STradingUIBlackMarketPage* getBlackMarket() const { return m_blackMarket; }
    SScale9ButtonList* getTabList() const { return m_tabs; }

private:
    void removePages();

    SScale9ButtonList* m_tabs = nullptr;  // control of the layout
    STradingUIRandomMall* m_randomMall = nullptr;     // children
    STradingUIBlackMarketPage* m_blackMarket = nullptr;
};
