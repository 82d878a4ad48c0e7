/*
 * Splits a fight result into the player's own side and the opponent's and lists the kills of each
 * with bars. afterInit finds the two lists and has to run before setInfo, because loadDetailList
 * skips a list that is still null. BattleReportDetail_Show follows that order: it switches the
 * dialog first and then fills the one that has become current.
 */
#include "UI/SpacePort/BattleReportDetail.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ReportRecords.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleReportShotdownItem.h"
#include "engine/Log.h"

BattleReportDetail::BattleReportDetail() : SDialogBase(kLayout, kPriority) {}

BattleReportDetail::~BattleReportDetail() = default;

void BattleReportDetail::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_ownList, "2/2");
    FindControl(&m_otherList, "3/2");
    CMScale9Button* back = nullptr;
    if (FindControl(&back, "1/1") != nullptr) back->setTapFunc(this, ENGINE_CALLND(SDialogBase::onDialogReturn));
}

void BattleReportDetail::setInfo(const MSG_RESP_FIGHTRESULT* result) {
    if (result == nullptr) return;
    const bool defender =
        result->playerIsDefender(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->homeId);
    // For a defending player the own list takes defenderKills with killBarMax(false), and the
    // other list takes attackerKills with killBarMax(true).
    const FightTotalKill* own = defender ? result->defenderKills : result->attackerKills;
    const FightTotalKill* other = defender ? result->attackerKills : result->defenderKills;
    // Each side's bar is the other side's losses: its own total of kills.
    loadDetailList(own, m_ownList, result->killBarMax(!defender));
    loadDetailList(other, m_otherList, result->killBarMax(defender));
}

void BattleReportDetail::loadDetailList(const FightTotalKill* entries, SScale9ButtonList* list, int barMax) {
    if (list == nullptr || entries == nullptr) return;
    list->removeAllButton();
    // The side is told by comparing pointers, so a list other than m_ownList gets its lines made
    // as the opponent's.
    const bool ownSide = list == m_ownList;
    int max = -1;
    for (int i = 0; i < MSG_RESP_FIGHTRESULT::kKillRows; ++i) {
        const FightTotalKill& entry = entries[i];
        if (!entry.counts()) continue;
        BattleReportShotdownItem* line = BattleReportShotdownItem::create(&entry, ownSide);
        if (line == nullptr) {
            engine::Log::print("BattleReportDetail::loadDetailList() line %d not made", i);
            // A line that could not be made is left out of the maximum too, and the remaining
            // entries are still listed.
            continue;
        }
        list->addButton(line);
        if (entry.shotDown > max) max = entry.shotDown;
    }
    // The scale is known only after all entries were read, hence the second pass. Counts of 12, 40
    // and 7 with barMax -1 give 40; a barMax of 95 is used as it is.
    const int full = barMax == -1 ? max : barMax;
    for (SScale9Button* row : list->getButtons())
        if (BattleReportShotdownItem* line = dynamic_cast<BattleReportShotdownItem*>(row))
            line->setNumBarMaxValue(full);
}

void BattleReportDetail_Show(const MSG_RESP_FIGHTRESULT* result, bool pushBack, bool cleanup) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(BattleReportDetail::kDialogType, pushBack, cleanup);
    // The cast gives null when another dialog, or none, is current after the change.
    BattleReportDetail* detail = dynamic_cast<BattleReportDetail*>(hud->getCurrentDialog());
    if (detail == nullptr) {
        engine::Log::print("BattleReportDetail_Show() no detail dialog");
        return;
    }
    detail->setInfo(result);
}
