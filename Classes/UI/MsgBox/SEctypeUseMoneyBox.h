// The instance pay box: sells extra mop-up attempts for credits, with a VIP
// button "2/6" that opens the player's own VIP page instead. Confirm "2/5"
// calls the caller (the button, pointer to 1) when the credits cover the cost
// "2/5/3", else asks the top-up question; either way the box goes at once.
// Built anew for each use on the main HUD (z 199, touch priority -250; modal
// while shown) from "xml/UI/Dialog/SEctypeUseMoneyBox.xml" and removed when
// it closes; a show raises the HUD's message-box count, the removal lowers
// it. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class CMScale9Button;
class SPopupDialog2;
namespace engine {
class LabelTTF;
}

class SEctypeUseMoneyBox : public SDialogBase {
public:
    static constexpr int kPriority = -250;
    static constexpr int kZOrder = 199;
    static constexpr int kOpenSound = 30;
    static constexpr const char* kLayout = "SEctypeUseMoneyBox.xml";

    static SEctypeUseMoneyBox* getSingleton();
    static SEctypeUseMoneyBox* getInstance();  // null while there is none
    static void releaseInstance();

    void showUseBox(const char* title, const char* text, engine::Object* target, engine::CallNDFn callback,
                    int cost, int secondAmount);
    void setString(const char* title, const char* text, int cost, int secondAmount);
    void setTapCallBack(engine::Object* target, engine::CallNDFn callback);
    void setConfirmBtnEnableByCostMoney(int cost);
    void setConfirmBtnEnableBySpareTime(int seconds);

    int getCost() const { return m_cost; }
    bool isAffordable() const { return m_affordable; }
    SPopupDialog2* getFrame() const { return m_frame; }
    CMScale9Button* getConfirmButton() const { return m_confirm; }
    CMScale9Button* getVIPButton() const { return m_vip; }
    engine::LabelTTF* getCostLabel() const { return m_costLabel; }
    engine::LabelTTF* getTextLabel() const { return m_text; }

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

private:
    SEctypeUseMoneyBox();
    ~SEctypeUseMoneyBox() override;
    void onPay(engine::Node* sender, void* data);
    void onVIP(engine::Node* sender, void* data);
    void onRemove(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);

    engine::LabelTTF* m_text = nullptr;  // controls of the layout
    CMScale9Button* m_confirm = nullptr;
    engine::LabelTTF* m_costLabel = nullptr;
    CMScale9Button* m_vip = nullptr;
    SPopupDialog2* m_frame = nullptr;
    int m_confirmCell = 1;
    int m_closeCell = -1;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    int m_cost = 0;
    bool m_affordable = false;
    int m_spareTime = 0;
    bool m_countRaised = false;
    bool m_removed = false;
};
