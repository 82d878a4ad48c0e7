// The mall purchase box: a chosen count of one mall item for credits, badges
// or honour points, and for items usable now (not packs) buy and use in one
// step. The purchase rules are SMallQuickBuyBox's.
//
// Controls under the frame: "7" buy layer, "7/2" icon, "7/3" description,
// "7/11" name, "7/4" price-type list (toggles tagged 0, 2, 3, total label
// "1" in each), "7/5/1" count field (digits only), "7/8" dial, "7/10/1" Buy,
// "7/51" Buy and use, "7/12/1" maximum label (its layout text a format with
// one integer). Buy hides the box at once, plays sound 36, sends BUYGOODS
// and shows the wait box for 1063 (10 s); while in the scene and its buy
// layer is shown, every 1063 toasts "AuctionText34" with the item's name.
// The box calls nobody back. One box for the run on the HUD (z 200, touch
// priority -200); 2647 drops it. Main thread only.
#pragma once

#include "UI/MsgBox/MallBuyPanel.h"

class SMallBuyBox : public MallBuyPanel {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr int kBuySound = 36;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr const char* kLayout = "SMallBuyBox.xml";

    // With the flag the row's badge and honour prices are ignored.
    static void show(int propsId, bool flag, engine::Object* target, engine::CallNDFn callback);
    static SMallBuyBox* getInstance();  // null before the first show
    static void releaseInstance();

    void setInfo(int propsId, bool flag);
    // The box calls nobody back: keeps nothing.
    void setCallback(engine::Object* target, engine::CallNDFn selector) override;
    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    // An item-use answer (1056): no observer is registered for it.
    void OnItemUse(engine::Object* object);

    int getShopKind() const { return m_shopKind; }

private:
    SMallBuyBox();
    ~SMallBuyBox() override;
    void onBuyTypeChange(engine::Node* sender, void* data);
    void onBuyLayerButtonClick(engine::Node* sender, void* data);
    void onBuyAndUseClick(engine::Node* sender, void* data);
    void onBuyLayerClose(engine::Node* sender, void* data);
    void OnItemBuy(engine::Object* object);
    void onChangeLanguage(engine::Object* object);
};
