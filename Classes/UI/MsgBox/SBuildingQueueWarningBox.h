// The building-queue warning box: when every build queue is busy it offers,
// under the panel "2", to pay credits for the soonest-ending job ("4/5",
// answer 1, cost "4/5/1"), to buy one more build queue ("5/5", answer 2,
// price "5/5/1" from SysParam row 3 "AddBuildingList_1" with two queues
// still purchasable, "AddBuildingList_2" with one) or to open the VIP dialog
// ("6/5", answer 3). The caller's callback gets (the button, pointer to the
// answer); the frame's close tells nobody. Credits short for 1 or 2: the
// top-up question instead. With more than two queues purchasable there is
// no price: the queue section "5" is hidden and answer 2 cannot be chosen.
//
// The full box shows its panel only when both the queue and the VIP offer
// apply; SBuildingQueueWarningBoxMin the opposite, with the section of the
// one offer that applies. Built anew for each use on the main HUD (z 199,
// touch priority -250; modal while shown) and removed when it closes; a show
// raises the HUD's message-box count, the removal lowers it. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class CMScale9Button;
class SIconNumber;
class SPopupDialog2;
namespace engine {
class LabelTTF;
}

class SBuildingQueueWarningBox : public SDialogBase {
public:
    static constexpr int kPriority = -250;
    static constexpr int kZOrder = 199;
    static constexpr int kOpenSound = 30;
    static constexpr int kAnswerPay = 1;
    static constexpr int kAnswerQueue = 2;
    static constexpr int kAnswerVIP = 3;
    static constexpr const char* kLayout = "SBuildingQueueWarningBox.xml";

    static SBuildingQueueWarningBox* getSingleton();
    static SBuildingQueueWarningBox* getInstance();  // null while there is none
    static void releaseInstance();

    // The speed-up question for a full build queue: this box with the pay,
    // queue and VIP choices, the small box without the queue (none left to
    // buy) or the VIP choice (VIP 9 to 11 already), or the plain pay box
    // without either.
    static void showSpeedUpChoice(const char* title, const char* text, engine::Object* target,
                                  engine::CallNDFn callback, int cost);

    // The title and the second amount are not used: the frame keeps its title.
    void showWarningBox(const char* title, const char* text, engine::Object* target,
                        engine::CallNDFn callback, int cost, int secondAmount);
    void setString(engine::Node* panel, const char* text, int cost, int secondAmount);
    void setTapCallBack(engine::Object* target, engine::CallNDFn callback);
    void setConfirmBtnEnableByCostMoney(int cost);
    void resetWindowsContent();
    void refreshBuildingQueueInfo();

    bool isSmall() const { return m_small; }
    bool isQueueOffered() const { return m_queueOffered; }
    bool isVIPOffered() const { return m_vipOffered; }
    bool isIncomplete() const { return m_incomplete; }
    bool hasQueuePrice() const { return m_hasQueuePrice; }
    int getQueuePrice() const { return m_queuePrice; }
    int getCost() const { return m_cost; }
    engine::Node* getPanel() const { return m_panel; }
    CMScale9Button* getPayButton() const { return m_pay; }
    CMScale9Button* getQueueButton() const { return m_queue; }
    CMScale9Button* getVIPButton() const { return m_vip; }
    SPopupDialog2* getFrame() const { return m_frame; }

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

protected:
    SBuildingQueueWarningBox(const char* layout, bool small);
    ~SBuildingQueueWarningBox() override;
    // The small box's VIP section.
    void refreshVIPInfo();
    // The instance pointer of the full or the small box.
    static SBuildingQueueWarningBox*& slot(bool small);
    // Hands the new box to the HUD and observes 2647.
    static void attach(SBuildingQueueWarningBox* box);
    // Hides the box, lowers the count and removes it from the HUD.
    void onRemove(engine::Node* sender, void* data);

private:
    void onPay(engine::Node* sender, void* data);
    void onQueue(engine::Node* sender, void* data);
    void onVIP(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void answer(engine::Node* sender, int* cell);

    const bool m_small;
    engine::Node* m_panel = nullptr;  // controls of the layout
    CMScale9Button* m_pay = nullptr;
    CMScale9Button* m_queue = nullptr;
    CMScale9Button* m_vip = nullptr;
    SPopupDialog2* m_frame = nullptr;
    int m_cells[4] = {3, 2, 1, -1};
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    int m_cost = 0;
    int m_queuePrice = 0;
    bool m_hasQueuePrice = false;
    bool m_affordable = false;
    bool m_queueOffered = true;
    bool m_vipOffered = true;
    bool m_incomplete = false;
    bool m_countRaised = false;
    bool m_removed = false;
};
