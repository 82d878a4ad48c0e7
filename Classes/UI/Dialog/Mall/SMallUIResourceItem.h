// One row of the resource mall ("SMallUIResourceItem.xml", 260 x 392): "1"
// the name, "2/1" the credit price (red when short at the first draw), "3/1"
// the icon, "4" the amount a pack adds.
//
// A pack row (kind 0 metal, 1 He3, 2 money; pack size 0, 1, 2 for a tenth, a
// half or the whole of the storage capacity) exists only while it would add
// something at a price: no storage building, no capacity or no "CreditValue"
// gives no row. Bought with 1933 after the pay box; the answer 1934 with
// result 0 posts 2651 and toasts. A buff row (a Buff row's attributes) buys
// with 1030 and books the first matching 1225 entry once. A row that goes
// while it waits stops observing. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

class SMallUIResourceItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SMallUIResourceItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kHeight = 392.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kBuySound = 36;
    static constexpr int kStorageBuilding = 4;

    // Pack row; null when the pack would add nothing (or the init fails).
    static SMallUIResourceItem* create(int kind, int packSize, int buffPropsId);
    // Buff row from its attributes ("PropsId", "Price", "ID", "Name").
    static SMallUIResourceItem* create(const AttributeMap& attributes);

    bool initWithInfo(int kind, int packSize, int buffPropsId);
    bool initwithProperty(const AttributeMap& attributes);
    bool initLayout() override;

    void onItemClick(engine::Node* sender, void* data);
    void onBuyResourceConfirm(engine::Node* sender, void* data);
    void onComomnMsgBoxAccelerateCallBack(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);
    void HandleResMassage(engine::Object* message);

    // Credits to bring each resource up to the amount; 0 when nothing is
    // missing or the storage building, its capacity or its rate is unknown.
    static int GetResourceCostCredit(int metal, int he3, int money);
    // The pack icon's frame name; null outside the table.
    static const char* packIcon(int kind, int packSize);

    int getKind() const { return m_kind; }
    int getPackSize() const { return m_packSize; }
    int getBuffPropsId() const { return m_buffPropsId; }
    int getAmount() const { return m_amount; }
    int getTarget() const { return m_target; }
    int getPrice() const { return m_price; }
    bool isWaiting() const { return m_waiting != nullptr; }

private:
    SMallUIResourceItem();
    ~SMallUIResourceItem() override;
    bool isPackRow() const { return m_packSize >= 0; }
    bool isBuffRow() const { return !isPackRow() && m_buffPropsId >= 0; }
    void observe(const char* name);
    void stopObserving();
    void showShortCredits();
    int attributeInt(const char* name);

    int m_kind = 0;
    int m_buffPropsId = -1;
    int m_packSize = -1;
    int m_amount = 0;
    int m_target = 0;
    int m_price = 0;
    const char* m_waiting = nullptr;  // the answer observed, or null
};
