// The sign-in page of the activities dialog: the calendar of up to 31 days
// (one DaySignBonusItem each, one added per frame) from the calendar the
// player hub keeps (1928), sign-in of the open day (1929, answered by 1930
// with the award pop-up), the commander-card toast after the player's 1519,
// the tip "5", the SP label "6" and the credits label "7/1". After the
// server day has changed since login the calendar is asked for once per run
// (1927). Layout "DaySignBonusUI.xml" with the list "4"; the layout element
// "DaySignBonusUI" builds it (DaySignBonusUIFactory). Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/PlayerRecords.h"
#include "UI/Dialog/Events/DaySignBonusItem.h"

namespace engine {
class LabelTTF;
}
class SScale9ButtonList;

class DaySignBonusUI : public SFileNode {
public:
    static constexpr int kDialogType = 80;
    static constexpr int kMaxDays = 31;
    static constexpr int kSecondsPerDay = 86400;

    explicit DaySignBonusUI(int priority);
    ~DaySignBonusUI() override;

    // The status of day n of a calendar for a player of that VIP type (-1 none).
    static DaySignBonusItem::EStatus dayStatus(const MSG_RESP_SIGNIN_INFO& calendar, int playerVip, int day);
    // Whether a day of that VIP type (-1 none) gives this player a second sign-in.
    static bool isDoubled(int playerVip, int dayVip);
    // The days of a calendar that may be read: its count, at most 31.
    static int dayCount(const MSG_RESP_SIGNIN_INFO& calendar);
    // Forgets that the calendar was asked for again (tests; a new run).
    static void resetReRequest();
    static bool hasReRequested();

    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

    void updatePageData();
    void doAsynLoadItemsList();
    void onAsynLoadItems(float dt);
    void addItem(const SignInAward& entry, int status, int index);
    void onItemClicked(engine::Node* sender, void* data);
    void onRespSigninInfo(engine::Object* message);
    void onRespSignin(engine::Object* message);
    void onRespCommanderCard(engine::Object* message);
    void showAwardPanel(DaySignBonusItem* cell, int multiplier, bool first);
    void setAward(DaySignBonusItem* cell, int multiplier, bool first);
    void updateTipLabel();
    void updateMallpointLabel();

    SScale9ButtonList* getList() const { return m_list; }
    int getKeptCount() const { return m_keptCount; }
    bool hasCardFlag() const { return m_cardFlag; }

private:
    static const MSG_RESP_SIGNIN_INFO& calendar();
    static int playerVip();
    void stopLoader();

    SScale9ButtonList* m_list = nullptr;  // layout nodes, owned by the layout
    engine::LabelTTF* m_tip = nullptr;
    engine::LabelTTF* m_spLabel = nullptr;
    int m_loaded = 0;
    int m_keptCount = 0;
    bool m_cardFlag = false;
    bool m_loading = false;
};

// Opens the activities dialog on the sign-in page (type 80), switching to it
// when a dialog is open (that one waits on the back stack). True when a
// dialog was open.
bool DaySignBonusUI_Show();
