// One line of a battle report kill list: a copy of the player's kill entry,
// the side it stands on and the full length of its shot-down bar. The least
// the report's detail needs: the line shows nothing yet.
// Main thread only.
#pragma once

#include "Common/SScale9Button.h"
#include "DataCtrl/ReportRecords.h"

class BattleReportShotdownItem : public SScale9Button {
public:
    static constexpr float kWidth = 380.f;
    static constexpr float kHeight = 80.f;

    // Autoreleased; null for a null entry or when the line cannot be made.
    static BattleReportShotdownItem* create(const FightTotalKill* entry, bool ownSide);

    void setNumBarMaxValue(int max) { m_barMax = max; }
    int getNumBarMaxValue() const { return m_barMax; }
    const FightTotalKill& getEntry() const { return m_entry; }
    bool isOwnSide() const { return m_ownSide; }

private:
    BattleReportShotdownItem() = default;

    FightTotalKill m_entry;
    bool m_ownSide = false;
    int m_barMax = 0;
};
