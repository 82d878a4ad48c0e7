// One entry of the server's shop list ("SMallUIPropItem .xml", 278 x 192),
// a Shop row found by its "ID": "1" the name (or amount and resource of a
// resource pack, "PropsType" % 10 == 3), "3" the icon, "4/1" the currency
// ("resource_gold_big2.png" at 0.5 for money prices), "4/2" the price (red
// when short at the first draw), "5" the sold-out mark.
//
// A tap on an unbought row opens SMallUIProBox; its buy checks storage room
// (64-bit sums against the storage building's caps), then credits or money,
// plays 36 and sends 1040. The matching 1041 marks the row sold, adds an item
// pack to the bag, toasts and posts 2601. A row that goes while its box is
// open closes the box first. Main thread only.
#pragma once

#include "DataCtrl/ShopRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SMallUIPropItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SMallUIPropItem .xml";
    static constexpr float kWidth = 278.f;
    static constexpr float kHeight = 192.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kSendSound = 36;

    // Autoreleased row of the entry; null when the init fails.
    static SMallUIPropItem* create(const SHOP_GOODS_TEMP& info);

    const SHOP_GOODS_TEMP& getInfo() const { return m_info; }
    int getPriceType() const { return m_priceType; }
    int getPrice() const { return m_price; }
    bool isWaiting() const { return m_observing; }

    bool initLayout() override;
    void onExit() override;

    void onItemClick(engine::Node* sender, void* data);
    void onComomnMsgBoxAccelerateCallBack(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);
    void onConfirmQuckBuyLackRes(engine::Node* sender, void* data);
    void HandleResMassage(engine::Object* message);

private:
    SMallUIPropItem();
    ~SMallUIPropItem() override;
    void stopObserving();
    void closeOwnBox();

    SHOP_GOODS_TEMP m_info{};
    int m_priceType = -1;
    int m_price = -1;
    bool m_observing = false;
};
