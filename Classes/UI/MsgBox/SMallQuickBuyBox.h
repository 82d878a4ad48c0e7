// The item purchase rules and the quick buy box.
//
// Rules (static, read the player state now): whether an item can be used
// now, whether several may be used at once, whether a purchase is allowed
// (refusals are 3.5 s toasts) and how many the player can buy (at least 1).
// Price types: 0 credits ("Cash"), 2 badges ("BuyBadge"), 3 honour points
// ("BuyHonor"); any other type has no price.
//
// The box buys a count of one item when an action lacks it; an item usable
// now that the player holds in the needed count opens the quick use box
// instead. Controls under the frame: "7" buy layer, "7/2" icon, "7/3"
// description, "7/4" price-type list (toggles tagged 0, 2, 3, total label
// "1" in each), "7/5/1" count field, "7/8" dial, "7/10/1" Buy, "7/10/2" Buy
// and use, "7/12/1" maximum label (its layout text a format with one
// integer), "7/51" a close button kept hidden. It sends BUYGOODS (and the
// use requests) and stays open for the answers; while in the scene it
// handles every 1063 and 1056, whoever sent the request. One box for the
// run on the HUD (z 200, touch priority -200); 2647 drops it. Main thread.
#pragma once

#include "UI/MsgBox/MallBuyPanel.h"

class SMallQuickBuyBox : public MallBuyPanel {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kBagLimit = 9999;
    static constexpr const char* kLayout = "SMallQuickBuyBox.xml";

    // ---- rules ----
    static bool CheckCanUse(int propsId);
    static bool CanUseMore(int propsId);
    static bool CheckBuy(int propsId, int count, int priceType);
    // Without a price (0 or less, or a type that has none) funds set no
    // bound; a "Num" of 0 or less counts as 1.
    static int GetCanBuyNum(int propsId, int priceType);

    // ---- the box ----
    // A needed count of -1 means what is owned, 0 means 999.
    static void show(int propsId, int neededCount, bool capToNeed, engine::Object* target,
                     engine::CallNDFn callback);
    static SMallQuickBuyBox* getInstance();  // null before the first show
    static void releaseInstance();

    void setInfo(int propsId, int neededCount, bool capToNeed);
    // The box calls nobody back: keeps nothing.
    void setCallback(engine::Object* target, engine::CallNDFn selector) override;
    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    // Uses one owned item without buying (second count first).
    void onBuyLayerUseClick(engine::Node* sender, void* data);

    bool isUsableNow() const { return m_usable; }

private:
    SMallQuickBuyBox();
    ~SMallQuickBuyBox() override;
    void setTitle(const std::string& title);
    void onBuyTypeChange(engine::Node* sender, void* data);
    void onBuyLayerButtonClick(engine::Node* sender, void* data);
    void onBuyAndUseClick(engine::Node* sender, void* data);
    void onBuyLayerClose(engine::Node* sender, void* data);
    void OnItemBuy(engine::Object* object);
    void OnItemUse(engine::Object* object);
    void onChangeLanguage(engine::Object* object);

    int m_needed = 0;
    int m_owned = 0;
    bool m_usable = false;
    bool m_capToNeed = false;
};
