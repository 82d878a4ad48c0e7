// The black market of the trading dialog ("STradingUIBlackMarketPage.xml"):
// a tenth of the money buys metal ("5/1") or He3 ("5/2") at the rate
// "Exchange" of the trading building's level (Building rows of type 11),
// within the storage building's caps. "9/1" money, "9/2" metal, "9/3" He3
// (icon "/1", amount "/2"), "9/4/2" credits; "5/n/1" the money spent and
// "5/n/2" the gain (its layout text is the format, one text).
//
// While shown it observes 1090, which always counts as success: sound 36, a
// toast, and every changed amount counts up over 2 s while its icon
// bounces. Main thread only.
#pragma once

#include <cstdint>

#include "Common/Layout/SFileNode.h"

class CMScale9Button;

class STradingUIBlackMarketPage : public SFileNode {
public:
    static constexpr const char* kLayout = "STradingUIBlackMarketPage.xml";
    static constexpr int kTradingBuilding = 11;
    static constexpr int kStorageBuilding = 4;
    static constexpr float kCountSeconds = 2.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kSuccessSound = 36;
    static constexpr int kKindMetal = 1;
    static constexpr int kKindHe3 = 0;

    // Autoreleased, initialised; null when the init fails.
    static STradingUIBlackMarketPage* create(int priority);
    explicit STradingUIBlackMarketPage(int priority);
    ~STradingUIBlackMarketPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void onPlayerResourceInfoChange();
    void onBuyLayerButtonClick(engine::Node* sender, void* data);
    void RequestExchangeResource(engine::Object* message);
    void showExchangeResult(bool success);
    static void setIconAction(engine::Node* icon);

    // "Exchange" of the trading building's level; 0 without one.
    static float exchangeRate();
    float getRate() const { return m_rate; }
    int getKind() const { return m_kind; }
    bool isObserving() const { return m_observing; }

private:
    void refreshAmount(engine::LabelTTF* label, const char* iconPath, int now, int& shown);

    int m_kind = kKindMetal;
    float m_rate = 0.f;
    engine::LabelTTF* m_metal = nullptr;  // controls of the layout
    engine::LabelTTF* m_he3 = nullptr;
    engine::LabelTTF* m_money = nullptr;
    engine::LabelTTF* m_credits = nullptr;
    int m_shownMetal = 0;
    int m_shownHe3 = 0;
    int m_shownMoney = 0;
    int m_shownCredits = 0;
    engine::LabelTTF* m_metalCost = nullptr;
    engine::LabelTTF* m_he3Cost = nullptr;
    engine::LabelTTF* m_metalGain = nullptr;
    engine::LabelTTF* m_he3Gain = nullptr;
    CMScale9Button* m_buyMetal = nullptr;
    CMScale9Button* m_buyHe3 = nullptr;
    bool m_observing = false;
};

class STradingUIBlackMarketPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int touchPriority, AttributeMap& attributes) override;
};
