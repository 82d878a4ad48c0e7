// One protection shield of the mall ("SMallUIShieldItem.xml", 260 x 392),
// made from a Buff row ("ID" the buff and time-queue type, "PropsId",
// "Price", "Name"): "1" the prop's name, "2/1" the price (red when the
// credits fall short at the first draw), "3/1" the picture of the row's type
// (0 "mall_shield_1d.png", 1 "mall_shield_2d.png", 2 "mall_shield_1w.png"),
// "4" the lock panel with "4/1" the time left (format "SMallUIShieldItem_3").
//
// While the time queue holds an entry of the buff whose value (seconds, from
// its receipt) has not run out, the row is locked and counts down once a
// second. A tap on an unlocked row asks to confirm the price, then sends
// 1030; the first matching entry of the next 1225 books the purchase once
// (toast, price off the stored credits, 2601). Main thread only.
#pragma once

#include <string>

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SMallUIShielItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SMallUIShieldItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kHeight = 392.f;
    static constexpr int kColumns = 3;
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased copy of the row; null when the init fails.
    static SMallUIShielItem* create(const PropertyMap& buffRow);

    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    int getPrice() const { return m_price; }
    int getWaitingTime() const { return m_waitingTime; }
    bool canBuy() const { return m_canBuy; }
    bool isPurchasePending() const { return m_pending; }

    bool initLayout() override;
    void updatePos() override;
    void onExit() override;

    void updateShieldCDTime(engine::Object* message);
    void updateCDTimer(float dt);
    void stopTimer();
    void onItemClick(engine::Node* sender, void* data);
    void onComomnMsgBoxAccelerateCallBack(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);
    void HandleResMassage(engine::Object* message);

    // The place of row `index` in a list of size `list`, three rows across
    // when `vertical` (the list's direction 0), else as any row.
    static bool gridPosition3(const engine::Size2& list, const engine::Size2& row, int index, int margin,
                              bool vertical, bool sameMargin, engine::Vec2& position);

private:
    SMallUIShielItem();
    ~SMallUIShielItem() override;
    std::string text(const char* name) const;
    int buffId() const;
    void showShortCredits(int textAreaFlag);

    PropertyMap m_buff;
    int m_type = 0;
    int m_price = 0;
    int m_waitingTime = 0;
    bool m_canBuy = true;
    bool m_pending = false;  // a 1030 waits for its 1225
    engine::LabelTTF* m_waitingLabel = nullptr;
};
