// The battle report's detail (DialogType 38, "BattleReportDetail.xml",
// priority -77): the kill lists of the player's own side "2/2" and of the
// opponent "3/2", one line per player who shot ships down, each bar measured
// against the other side's losses. The return button "1/1" goes back to the
// dialog below. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

struct FightTotalKill;
struct MSG_RESP_FIGHTRESULT;
class SScale9ButtonList;

class BattleReportDetail : public SDialogBase {
public:
    static constexpr const char* kLayout = "BattleReportDetail.xml";
    static constexpr int kPriority = -77;
    static constexpr int kDialogType = 38;

    BattleReportDetail();
    ~BattleReportDetail() override;

    void afterInit() override;
    // Null: nothing.
    void setInfo(const MSG_RESP_FIGHTRESULT* result);
    // Fills the list (null: nothing) from the ten entries that count; barMax
    // -1 measures the bars against the largest count listed.
    void loadDetailList(const FightTotalKill* entries, SScale9ButtonList* list, int barMax);

    SScale9ButtonList* getOwnList() const { return m_ownList; }
    SScale9ButtonList* getOtherList() const { return m_otherList; }

private:
    SScale9ButtonList* m_ownList = nullptr;  // layout nodes
    SScale9ButtonList* m_otherList = nullptr;
};

// Opens the detail over the current dialog (pushBack keeps that one on the
// back stack) and fills it from the result.
void BattleReportDetail_Show(const MSG_RESP_FIGHTRESULT* result, bool pushBack, bool cleanup);
