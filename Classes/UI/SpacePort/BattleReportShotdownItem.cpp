#include "UI/SpacePort/BattleReportShotdownItem.h"

#include <cstring>

BattleReportShotdownItem* BattleReportShotdownItem::create(const FightTotalKill* entry, bool ownSide) {
    if (entry == nullptr) return nullptr;
    BattleReportShotdownItem* line = new BattleReportShotdownItem();
    if (!line->init()) {
        line->release();
        return nullptr;
    }
    std::memcpy(static_cast<void*>(&line->m_entry), entry, sizeof(line->m_entry));
    line->m_ownSide = ownSide;
    line->setContentSize(engine::Size2(kWidth, kHeight));
    line->autorelease();
    return line;
}
