// The trade sell box: how many of an item (or of a ship model, kind 1) to
// put up on the trade market and for what total price; shows the unit price
// "7/20" and the market fee "7/21" and sends 1750, then waits for 1751 in the
// wait box. One box for the run on the main HUD (z 200, touch priority
// -200), from "xml/UI/Dialog/STradingSellBox.xml" (root SPopupDialog);
// client message 2647 drops it. No message-box count, no tutorial step; the
// box never calls its caller back.
//
// The price field "7/7/1" takes at most 100000000 (a larger price is
// rewritten); a price below 1 cannot be offered. The unit price, fee and sell button "7/10" refresh when the
// price or the sell type "7/4" changes, not on count edits. Fee: price x
// "Tax" (building type 11 at the player's level, percent) x 1.2 / 100,
// rounded with + 0.51, at least 1; paid in money for sell type 0, in
// credits otherwise, red when the player has less. Sell and the close
// button "1/2/1" hide the box at once and take it out of the open pop-ups.
// Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class ArcSlider;
class CursorTextField;
class SButton;
class SPopupDialog;
class SRadioButtonList;
class SScale9Button;

class STradingSellBox : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr int kTradeBuildingType = 11;
    static constexpr int64_t kMaxPrice = 100000000;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr const char* kLayout = "STradingSellBox.xml";

    static void show(int64_t goodsId, int kind, int owned, engine::Object* target, engine::CallNDFn callback);
    static STradingSellBox* getInstance();  // null before the first show
    static void releaseInstance();
    // The fee for a total price at a tax (percent).
    static unsigned feeOf(int64_t price, int tax);

    void setInfo(int64_t goodsId, int kind, int owned);
    // Stores nothing: the box answers nobody.
    void setCallback(engine::Object* target, engine::CallNDFn selector) override;
    void afterInit() override;
    void UpdateSellLayerInfo();

    int64_t getGoodsId() const { return m_goodsId; }
    int getSellType() const { return m_sellType; }
    int getOwned() const { return m_owned; }
    ArcSlider* getSlider() const { return m_slider; }
    CursorTextField* getCountField() const { return m_count; }
    CursorTextField* getPriceField() const { return m_price; }
    SScale9Button* getSellButton() const { return m_sell; }
    SButton* getCloseButton() const { return m_close; }
    SRadioButtonList* getTypeList() const { return m_types; }

private:
    STradingSellBox();
    ~STradingSellBox() override;
    void onDrag(engine::Node* sender, void* data);
    void onCountText(engine::Node* sender, void* data);
    void onPriceText(engine::Node* sender, void* data);
    void onSellType(engine::Node* sender, void* data);
    void onSell(engine::Node* sender, void* data);
    void onClose(engine::Node* sender, void* data);
    void onFrameClosed(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void hideBox();
    static int taxRate();

    int64_t m_goodsId = 0;
    int m_sellType = 0;
    int m_owned = 0;

    SPopupDialog* m_frame = nullptr;  // controls of the layout
    engine::Node* m_panel = nullptr;
    SButton* m_close = nullptr;
    SScale9Button* m_sell = nullptr;
    engine::LabelTTF* m_ownedLabel = nullptr;
    ArcSlider* m_slider = nullptr;
    SRadioButtonList* m_types = nullptr;
    CursorTextField* m_count = nullptr;
    CursorTextField* m_price = nullptr;
    engine::LabelTTF* m_unitPrice = nullptr;
    engine::LabelTTF* m_fee = nullptr;
};
