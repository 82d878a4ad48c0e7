// The pay-with-credits box: asks to spend a cost the caller names (shown with
// the credits icon, red when the player cannot pay) and answers through the
// caller's callbacks: confirm (the button, pointer to 1), cancel (the frame,
// pointer to -1) for the frame's close button and the back key. Credits
// short: the top-up question instead, the box closes and no callback runs.
// The box sends nothing. One box for the run on the main HUD (z 400, touch
// priority -250; modal while shown), from "xml/UI/Dialog/SUseMoneyBox.xml":
// "2/4" the text, "2/5" the confirm button (tutorial target 102), "2/5/1"
// the cost. A show raises the HUD's message-box count once; the end of the
// closing animation lowers it and hides the box. Client message 2647 drops
// the box. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class CMScale9Button;
class SIconNumber;
class SPopupDialog2;
namespace engine {
class LabelTTF;
}

class SUseMoneyBox : public SDialogBase {
public:
    static constexpr int kPriority = -250;
    static constexpr int kZOrder = 400;
    static constexpr int kOpenSound = 30;
    static constexpr int kGuideTarget = 102;
    static constexpr size_t kMaxSpeedUpText = 99;
    static constexpr const char* kLayout = "SUseMoneyBox.xml";

    static SUseMoneyBox* getSingleton();
    static SUseMoneyBox* getInstance();  // null while there is none
    static void releaseInstance();

    void showUseBox(const char* title, const char* text, engine::Object* target, engine::CallNDFn confirm,
                    int cost, int moneyFlag, engine::CallNDFn cancel);
    // The speed-up entry: prices the seconds left; nothing for 0 or less.
    void showUseBox(const char* title, int seconds, engine::Object* target, engine::CallNDFn confirm,
                    const char* name, engine::CallNDFn unused);

    void setString(const char* title, const char* text, int cost, int moneyFlag);
    void setTapCallBack(engine::Object* target, engine::CallNDFn confirm, engine::CallNDFn cancel);
    void setConfirmBtnEnableByCostMoney(int cost);
    void setConfirmBtnEnableBySpareTime(int seconds);

    int getCost() const { return m_cost; }
    bool isAffordable() const { return m_affordable; }
    int getSpareTime() const { return m_spareTime; }
    SPopupDialog2* getFrame() const { return m_frame; }
    CMScale9Button* getConfirmButton() const { return m_confirm; }
    SIconNumber* getAmountIcon() const { return m_amount; }
    engine::LabelTTF* getTextLabel() const { return m_text; }

    // Hiding lowers a raised message-box count (also a direct hide by a screen).
    void setVisible(bool visible) override;
    void afterInit() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

    // The speed-up text: the localised format filled with the name (two
    // spaces for none), cut to 99 bytes on a character boundary.
    static std::string speedUpText(const char* name);

private:
    SUseMoneyBox();
    ~SUseMoneyBox() override;
    void onPay(engine::Node* sender, void* data);
    void onClose(engine::Node* sender, void* data);
    void onDestroy(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void lowerCount();

    engine::LabelTTF* m_text = nullptr;  // controls of the layout
    CMScale9Button* m_confirm = nullptr;
    SIconNumber* m_amount = nullptr;
    SPopupDialog2* m_frame = nullptr;
    int m_confirmCell = 1;
    int m_closeCell = -1;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_confirmFn = nullptr;
    engine::CallNDFn m_cancelFn = nullptr;
    int m_cost = 0;
    bool m_affordable = false;
    int m_spareTime = 0;
    bool m_countRaised = false;
    bool m_closing = false;  // an answer started the closing animation
};
