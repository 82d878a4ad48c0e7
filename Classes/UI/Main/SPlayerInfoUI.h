// The player's own profile (dialog type 40, "SPlayerInfoUI.xml", priority
// -75): name (read-only field "4/1/1"), alliance "4/2", level "4/5",
// experience "4/16" and bar "4/7", SP "4/6", SP ratio "4/15" and bar "4/8"
// (captions "4/17" and "4/18"), SP purchase "4/10", head button "4/11" (and
// the captioned "4/12") to the portrait chooser, resources and counts
// "6/1/1" to "6/6/1" (captions "6/n/2"), and the buff list "5/9"
// with the VIP and shield rows. Renaming costs 100 credits and is judged by
// the server; a name over the request's 31 bytes is refused here. Refreshes
// on entering, on "1225" and after an SP purchase. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

class CursorTextField;
class SButton;
class SPlayerInfoUIItem;
class SProgressBar;
class SScale9ButtonList;

class SPlayerInfoUI : public SDialogBase {
public:
    static constexpr int kDialogType = 40;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SPlayerInfoUI.xml";
    static constexpr int kRenameCredits = 100;
    static constexpr size_t kMaxNameBytes = 31;
    static constexpr float kToastSeconds = 3.5f;

    // The credit-spending box of the SP purchase (SUseMoneyBox unless a test
    // sets another): title, text, target, confirm callback, cost in credits.
    using UseBoxOpener = void (*)(const char* title, const char* text, engine::Object* target,
                                  engine::CallNDFn confirm, int cost);
    static void setUseBoxOpener(UseBoxOpener opener) { s_useBoxOpener = opener; }

    SPlayerInfoUI();
    ~SPlayerInfoUI() override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void afterInit() override;
    void onDialogClose(engine::Node* sender, void* data) override;

    void UpdateData();
    void updateCorpsInfo();
    void resetOraName();
    // Credits of the next SP purchase after `boughtCount`; -1 without prices.
    int getSpBuyPrice(int boughtCount);
    void DeleteItem(SPlayerInfoUIItem* item);

    void onSpButtonClick(engine::Node* sender, void* data);
    void onBuySpConfirm(engine::Node* sender, void* data);
    void onClickHeadBtn(engine::Node* sender, void* data);
    void onChangeName(engine::Node* sender, void* data);
    void onChangeNameConfirm(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);

    void onRequestUseGoods(engine::Object* message);
    void onRequestMyselCorps(engine::Object* message);
    void onHeadChaneged(engine::Object* message);
    void onCheckRegisterName(engine::Object* message);
    void onRespTimeQueue(engine::Object* message);
    void onSpBuyCallBack(engine::Object* message);

    int getVipSeconds() const { return m_vipSeconds; }
    int getVipIndex() const { return m_vipIndex; }
    int getShieldSeconds() const { return m_shieldSeconds; }
    SScale9ButtonList* getBuffList() const { return m_buffList; }
    const std::string& getPendingName() const { return m_pendingName; }

private:
    static UseBoxOpener s_useBoxOpener;

    void refreshSp(bool capOnly);
    void showCreditsShort();

    CursorTextField* m_nameField = nullptr;  // controls of the layout
    engine::LabelTTF* m_allianceLabel = nullptr;
    engine::LabelTTF* m_levelLabel = nullptr;
    engine::LabelTTF* m_expLabel = nullptr;
    engine::LabelTTF* m_spLabel = nullptr;
    engine::LabelTTF* m_spRatioLabel = nullptr;
    SProgressBar* m_expBar = nullptr;
    SProgressBar* m_spBar = nullptr;
    SScale9ButtonList* m_buffList = nullptr;
    engine::Node* m_spButton = nullptr;
    SButton* m_headButton = nullptr;
    int m_vipSeconds = 0;
    int m_vipIndex = -1;
    int m_shieldSeconds = 0;
    std::vector<SPlayerInfoUIItem*> m_toRemove;  // rows of the list, not owned
    std::string m_pendingName;
    bool m_spPending = false;
};
