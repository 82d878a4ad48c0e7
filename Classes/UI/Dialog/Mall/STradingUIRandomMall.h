// The random shop, first page of the trading dialog ("STradingUIRandomMall.xml",
// priority -75): the server's shop list (1043) as SMallUIPropItem rows in
// list "5", all built at once and rebuilt on every list; "10/2/2" the clock
// time of the next automatic refresh (multiples of SysParam row 3
// "ShopItemRefreshInterval" from midnight server time; its layout text is
// the format, one text), "10/2/1/1" the paid refresh with its price
// "10/2/1/1/2", "10/3/1/1" the credits.
//
// In the scene it observes 1043, 1041 and 2601; without a stored list it
// shows the wait box and asks for one (1042) 0.1 s later. Main thread only.
#pragma once

#include <string>

#include "DataCtrl/ShopRecords.h"
#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;

class STradingUIRandomMall : public SDialogBase {
public:
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "STradingUIRandomMall.xml";
    static constexpr int kDefaultInterval = 28800;
    static constexpr float kRequestDelay = 0.1f;
    static constexpr float kWaitSeconds = 10.f;

    // Autoreleased, initialised; null when the init fails.
    static STradingUIRandomMall* create();
    STradingUIRandomMall();
    ~STradingUIRandomMall() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void loadItems(int tag);
    void onItemClick(engine::Node* sender, void* data);
    void requestShopListInfo(float dt);
    void onRespShopList(engine::Object* message);
    void onRespShopping(engine::Object* message);
    void HandleResMassage(engine::Object* message);
    void checkDownUp(float dt);
    void onrefeshClick(engine::Node* sender, void* data);
    void onrefeshComfie(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);

    // "hh:00 a.m." of the first multiple of the interval after the time of
    // day (midnight past the day's end); an interval of 0 or less counts as
    // the default.
    static std::string nextRefreshText(uint32_t timeOfDay, int interval);
    // SysParam row 3 "ShopItemRefreshInterval"; the default when missing.
    static int configuredInterval();

    SScale9ButtonList* getList() const { return m_list; }
    const MSG_RESP_SHOPLIST& getShopList() const { return m_shopList; }
    int getRefreshInterval() const { return m_interval; }
    int getRefreshCoolDown() const { return m_coolDown; }

private:
    void takeStoredList();
    void loadPropItems();

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    MSG_RESP_SHOPLIST m_shopList;
    int m_coolDown = 0;
    engine::LabelTTF* m_clock = nullptr;
    int m_interval = kDefaultInterval;
};
