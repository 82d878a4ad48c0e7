// The mall (dialog type 64, "SMallUI.xml", priority -75): the tab list "4"
// (tabs tagged 1 to 4) over four pages: 1 the top-up products of the
// catalogue's title 0 (list "7", SMallUICashItem rows), 2 the server's shop
// list (list "5", SMallUIPropItem rows), 3 the three shields of Buff rows 2 to 4 (list "6",
// SMallUIShielItem rows), 4 the credit goods of AssortID 3 (list "8",
// SMallUIInfoUIItem cards, built once). Rows are added one
// a frame once a page is chosen; a change of tab empties lists 5 to 7.
//
// Other controls: "10/1/1/1" free credits (the host's offer wall; disabled
// in language 0), "10/1/1/2" live support, "10/2/1/1" the paid shop-list
// refresh with its price "10/2/1/1/2" (SysParam row 3 "ShopRefreshCredit")
// and cool-down "10/2/2" (its layout text is the format, one text), the
// credits "10/3/1/1" and "10/4/1/1", the shield time "10/3/2/1".
//
// In the scene it observes 1043, 1041, 2601 and 2604; without a stored shop
// list it asks for one (1042) behind the wait box. Prices are compared with
// the credits as unsigned numbers. Main thread only.
#pragma once

#include "DataCtrl/ShopRecords.h"
#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SScale9RadioButtonList;
class CMScale9Button;
namespace engine {
class SortedObjectArray;
}

class SMallUI : public SDialogBase {
public:
    static constexpr int kDialogType = 64;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SMallUI.xml";
    static constexpr int kPageTopUp = 1;
    static constexpr int kPageShop = 2;
    static constexpr int kPageShield = 3;
    static constexpr int kPageDiamond = 4;
    static constexpr int kShieldRows = 3;
    static constexpr int kFirstShieldRow = 2;  // Buff rows 2, 3 and 4
    static constexpr float kLoaderDelay = 0.16f;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;

    SMallUI();
    ~SMallUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    // Page 0 to 3 as SIncreaseQuantityUI::show numbers them: selects tab page + 1.
    void setPageIndex(int page);
    void onItemClick(engine::Node* sender, void* data);
    void loadItems(int page);
    void doAsynLoadItemList();
    void onAsynLoadItems(float dt);
    void loadDiamondItems();
    void onDiamondClick(engine::Node* sender, void* data);

    void onRespShopList(engine::Object* message);
    void onRespShopping(engine::Object* message);
    void HandleResMassage(engine::Object* message);
    void updateShieldTime(engine::Object* message);
    void updateCDTimer(float dt);
    void checkDownUp(float dt);

    void onrefeshClick(engine::Node* sender, void* data);
    void onrefeshComfie(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);
    void onLiveClick(engine::Node* sender, void* data);
    void onBtnFreeClick(engine::Node* sender, void* data);

    int getCurrentPage() const { return m_currentPage; }
    int getLoadCount() const { return m_loadCount; }
    int getLoadIndex() const { return m_loadIndex; }
    bool isLoading() const;
    float getRefreshCoolDown() const { return m_refreshCoolDown; }
    const MSG_RESP_SHOPLIST& getShopList() const { return m_shopList; }
    SScale9RadioButtonList* getTabList() const { return m_tabs; }
    SScale9ButtonList* getPropList() const { return m_propList; }
    SScale9ButtonList* getShieldList() const { return m_shieldList; }
    SScale9ButtonList* getTopUpList() const { return m_topUpList; }
    SScale9ButtonList* getDiamondList() const { return m_diamondList; }
    engine::SortedObjectArray* getDiamondCards() const { return m_diamondCards; }
    // SysParam row 3 "ShopRefreshCredit".
    static int refreshCost();
    // The paid shop-list refresh, shared with the trading dialog's random
    // shop: the pay-with-credits box, then 1044 when the credits suffice,
    // else the short-credits box whose OK opens the top-up page.
    static void askPaidRefresh(engine::Object* target, engine::CallNDFn confirm);
    static bool sendPaidRefresh();
    static void showShortCredits(engine::Object* target, engine::CallNDFn accept, int textAreaFlag);
    static void acceptShortCredits(void* data);
    // Marks the goods of a 1041 answer bought in the list.
    static void markBought(MSG_RESP_SHOPLIST& list, engine::Object* message, const char* who);

private:
    void takeStoredShopList();
    // The optional hint "11": shown over an empty top-up page, or an empty
    // shop page once the shop list came, hidden otherwise.
    void updateEmptyHint();

    SScale9RadioButtonList* m_tabs = nullptr;  // controls of the layout
    SScale9ButtonList* m_propList = nullptr;
    SScale9ButtonList* m_shieldList = nullptr;
    SScale9ButtonList* m_topUpList = nullptr;
    SScale9ButtonList* m_diamondList = nullptr;
    engine::LabelTTF* m_coolDownLabel = nullptr;
    engine::SortedObjectArray* m_diamondCards = nullptr;  // every card of page 4, owned
    MSG_RESP_SHOPLIST m_shopList;
    float m_refreshCoolDown = 0.f;
    int m_shieldTime = 0;
    int m_currentPage = 0;
    int m_loadIndex = 0;
    int m_loadCount = 0;
};
