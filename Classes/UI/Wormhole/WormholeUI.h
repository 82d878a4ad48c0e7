// The wormhole dialog (DialogType 87, "WormholeUI.xml", touch priority -77):
// the explore attempts "3/1" out of "ExploreNum", the refill panel "3/2"
// (countdown "3/2/2", period "3/2/3") while attempts are below the maximum,
// the buy button "3/4" (SUseMoneyBox, prices "BuyExploreNum"), and four
// wormhole entries "2/1/1" to "2/1/4" (Loot rows 4, 2, 3, 5) that fade in
// and bob while the scan line "2/2" runs; an entry opens its search list.
// The countdown runs down once a second from the resource record's refill
// seconds; at zero it asks once for the new state (1974). Observes "1963"
// and "2601" while on the stage. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class WormholeUI : public SDialogBase {
public:
    static constexpr int kDialogType = 87;
    static constexpr const char* kLayout = "WormholeUI.xml";
    static constexpr const char* kScanLineAction = "xml/UI/Action/WormholeScanLineAction.xml";
    static constexpr int kPriority = -77;
    static constexpr int kBuySound = 36;  // "EShipBlast"
    static constexpr float kToastSeconds = 3.5f;

    WormholeUI();
    ~WormholeUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    // The wormhole (Loot row) of entry tag 1 to 4; -1 for another tag.
    static int wormholeForTag(int tag);
    // The price of the next purchase after `bought` ones, by "BuyExploreNum"
    // (the last price beyond the list); -1 for an empty list.
    static int explorePrice(int bought);
    static int maxExploreTimes();

    void onMenuItemClicked(engine::Node* sender, void* data);
    void onAddExploreNumBtnClicked(engine::Node* sender, void* data);
    void onConfirmBuyExplNum(engine::Node* sender, void* data);
    void onMSG_RESP_BUYEXPLORENUM(engine::Object* object);
    void onResourceChanged(engine::Object* object);
    void onUpdateLeftTimeLabel(float dt);
    void startShowAnimate();
    void startMenuItemShowItem(int tag, float delay, float fadeTime);

    int getSecondsToRefill() const { return m_refillSeconds; }

private:
    int m_refillSeconds = 0;
    // Controls of the layout, owned by it.
    engine::LabelTTF* m_countLabel = nullptr;
    engine::LabelTTF* m_countdownLabel = nullptr;
    engine::LabelTTF* m_periodLabel = nullptr;
    engine::Node* m_refillPanel = nullptr;
};
