// The quick pay dialog: pays credits for one item an action lacks. The text
// "2/3" (the caller's format filled with the price) and the price in the buy
// button's rich label "2/4/1". Buy "2/4": after the bag and credit checks it
// sends MSG_REQUEST_BUYGOODS (credits, no wait box) and hides; the answer
// 1063 for its own item toasts "AuctionText34" and calls the OK callback
// (the dialog, pointer to the props id). Confirm-only: the checks (not the
// full-bag one), then the OK callback at once; the caller buys. Price-only:
// the OK callback with null. Credits short: the top-up question; its button
// opens the mall, its cancel calls the cancel callback. The frame's close
// calls the cancel callback. At most one callback per use. One dialog for
// the run on the main HUD (z 200, touch priority -200), from
// "xml/UI/Dialog/SQuickPayDialog.xml"; it does not raise the message-box
// count; 2647 drops it. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class RichTextLabel;
class SPopupDialog2;
class SScale9Button;
namespace engine {
class LabelTTF;
}

class SQuickPayDialog : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr int kBagLimit = 9999;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr const char* kLayout = "SQuickPayDialog.xml";
    static constexpr const char* kPriceMarkup =
        "<img src='resource_mallpoint.png' align='1'><font size='20' color='#FFFFFF'>%d</font></img>";

    static void show(int propsId, int count, const char* text, bool confirmOnly, engine::Object* target,
                     engine::CallNDFn ok, engine::CallNDFn cancel);
    // Price-only: no item, the OK callback gets null.
    static void show(int price, int count, const char* text, engine::Object* target, engine::CallNDFn ok,
                     engine::CallNDFn cancel);
    static SQuickPayDialog* getInstance();  // null before the first show
    static void releaseInstance();

    void setPropsID(int propsId, int count, const char* text, bool confirmOnly);
    void setCost(int price, int count, const char* text);
    using SDialogBase::setCallback;
    void setCallback(engine::Object* target, engine::CallNDFn ok, engine::CallNDFn cancel);
    // Spends the dialog's count of its item, the second bag count first.
    void doUseProps();

    int getPropsId() const { return m_propsId; }
    int getPrice() const { return m_price; }
    int getCount() const { return m_count; }
    bool isConfirmOnly() const { return m_confirmOnly; }
    bool isWaitingForAnswer() const { return m_observing; }
    const std::string& getText() const { return m_text; }
    engine::LabelTTF* getTextLabel() const { return m_textLabel; }
    RichTextLabel* getPriceLabel() const { return m_priceLabel; }
    SScale9Button* getBuyButton() const { return m_buy; }
    SPopupDialog2* getFrame() const { return m_frame; }

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

private:
    SQuickPayDialog();
    ~SQuickPayDialog() override;
    static SQuickPayDialog* instance();  // made on first use
    void open();
    void onBuyBtnClicked(engine::Node* sender, void* data);
    void onCancelBtnClicked(engine::Node* sender, void* data);
    void OnItemBuy(engine::Object* object);
    void onGotoMallUI(engine::Node* sender, void* data);
    void onChangeLanguage(engine::Object* object);
    bool checkBuy(int propsId);
    int getCostCredit() const;
    void invokeCallback(void* data, bool ok);
    void closeDialog();
    void fillLabels();
    void stopObserving();

    engine::LabelTTF* m_textLabel = nullptr;  // controls of the layout
    RichTextLabel* m_priceLabel = nullptr;
    SScale9Button* m_buy = nullptr;
    SPopupDialog2* m_frame = nullptr;
    int m_propsId = -1;
    int m_price = 0;
    int m_count = 1;
    bool m_confirmOnly = false;
    std::string m_text;
    engine::WeakRef<engine::Object> m_callTarget;
    engine::CallNDFn m_okFn = nullptr;
    engine::CallNDFn m_cancelFn = nullptr;
    bool m_observing = false;  // "1063"
};
