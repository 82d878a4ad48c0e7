// The buy-resources box: prices in credits the metal, He3 and money an action
// lacks (against the player's resources and storage caps) and, on the
// player's word, calls the caller's buy callback, after which the caller
// carries out its action; the box sends nothing. Credits short: the top-up
// question, whose answer closes the box. Each showing ends with exactly one
// callback: buy, or cancel when the box has closed without a purchase; a
// shortfall of nothing shows nothing and calls nobody. One box for the run
// on the main HUD (z 200, touch priority -250; modal while shown), from
// "xml/UI/Dialog/SBuyResourceBox.xml": "2/4" the text, "2/5" the buy button,
// "2/5/1" the price. Client message 2647 drops it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class CMScale9Button;
class SIconNumber;
class SPopupDialog2;
namespace engine {
class LabelTTF;
}

class SBuyResourceBox : public SDialogBase {
public:
    static constexpr int kPriority = -250;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr int kStorageBuilding = 4;
    static constexpr const char* kLayout = "SBuyResourceBox.xml";

    // The amounts the action needs; format takes the price as its one
    // integer (null for no text).
    static void show(uint32_t metal, uint32_t he3, uint32_t money, const char* format, engine::Object* target,
                     engine::CallNDFn buy, engine::CallNDFn cancel);
    static SBuyResourceBox* getInstance();  // null before the first show
    static void releaseInstance();
    // Credits for the shortfall against the player's resources: each short
    // resource at CreditValue units per credit, discounted by its share of
    // the cap (0.95 down to 0.75), summed, rounded up once. 0 when nothing is
    // short or the storage row has no positive CreditValue.
    static int GetResourceCostCredit(uint32_t metal, uint32_t he3, uint32_t money);

    bool setCostResource(uint32_t metal, uint32_t he3, uint32_t money, const char* format);
    using SDialogBase::setCallback;
    void setCallback(engine::Object* target, engine::CallNDFn buy, engine::CallNDFn cancel);

    int getPrice() const { return m_price; }
    const std::string& getText() const { return m_text; }
    SPopupDialog2* getFrame() const { return m_frame; }
    CMScale9Button* getBuyButton() const { return m_buy; }
    SIconNumber* getPriceIcon() const { return m_priceIcon; }
    engine::LabelTTF* getTextLabel() const { return m_label; }

    void afterInit() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

private:
    SBuyResourceBox();
    ~SBuyResourceBox() override;
    void onBuy(engine::Node* sender, void* data);
    void onCancel(engine::Node* sender, void* data);
    void onTopUp(engine::Node* sender, void* data);
    void onDestroy(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void close();
    void lowerCount();

    engine::LabelTTF* m_label = nullptr;  // controls of the layout
    SIconNumber* m_priceIcon = nullptr;
    CMScale9Button* m_buy = nullptr;
    SPopupDialog2* m_frame = nullptr;
    std::string m_text;
    int m_price = 0;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_buyFn = nullptr;
    engine::CallNDFn m_cancelFn = nullptr;
    bool m_bought = false;
    bool m_showing = false;  // between a show and its destroy
    bool m_closing = false;
    bool m_countRaised = false;
};
