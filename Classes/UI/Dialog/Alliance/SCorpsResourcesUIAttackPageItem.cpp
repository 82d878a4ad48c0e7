/*
 * Builds and runs one list row for a star under attack. setInfo stores the record and stamps the
 * monotonic clock, updateData writes the record into the controls, and a one-second schedule
 * started in onEnter calls updateTime, which works out the remaining time from record and stamp.
 * setInfo has to come before updateData, because all texts are drawn from the stored record. When
 * the time runs out, the row asks its page to remove it and stays in place until then.
 */
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPageItem.h"

#include <cstdlib>
#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPage.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"

namespace {
constexpr int kResStarIcon = 6;
const char* const kCountdown = "countdown";
}  // namespace

SCorpsResourcesUIAttackPageItem::SCorpsResourcesUIAttackPageItem() : SScale9ButtonItemBase(kLayout) {
    std::memset(&m_info, 0, sizeof(m_info));
    // -1 means "no countdown"; a plain 0 would be counted down and would expire the row.
    m_info.secondsLeft = -1;
}

SCorpsResourcesUIAttackPageItem::~SCorpsResourcesUIAttackPageItem() = default;

SCorpsResourcesUIAttackPageItem* SCorpsResourcesUIAttackPageItem::create() {
    SCorpsResourcesUIAttackPageItem* row = new SCorpsResourcesUIAttackPageItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

void SCorpsResourcesUIAttackPageItem::setInfo(const CONSORTIA_ATTACKING_RESSTAR_INFO& info) {
    m_info = info;
    m_baseMs = engine::Clock::monotonicMs();
    // A reused row must be able to report its expiry again with the new record.
    m_expired = false;
    setTag(info.starIndex);
}

bool SCorpsResourcesUIAttackPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_level, "1");
    if (FindControl(&m_bonus, "2")) CacheLabelFormat(m_bonus);
    FindControl(&m_bar, "3");
    FindControl(&m_time, "5");
    FindControl(&m_go, "7");
    FindControl(&m_icon, "8");
    FindControl(&m_name, "9");
    if (m_go) m_go->setTapFunc(this, ENGINE_CALLND(SCorpsResourcesUIAttackPageItem::onGoClick));
    return true;
}

void SCorpsResourcesUIAttackPageItem::updateData() {
    if (getTag() == kTemplateTag) return;
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    // Levels are stored from 0 and shown from 1.
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", m_info.starLevel + 1));
    const char* affect =
        tables->FindAttribute(StaticTableSlot::StarLevel, m_info.starType, m_info.starLevel, "Affect");
    if (m_bonus) UpdateLabelFormat(m_bonus, std::strtod(affect ? affect : "", nullptr) * 100.0);
    const char* name = tables->getResStarName(m_info.starIndex);
    if (m_name) m_name->setString(name ? name : "");
    if (m_icon) m_icon->setInfo(m_info.starType, kResStarIcon, false, 0);
    if (m_bar) {
        m_bar->setMaxValue(m_info.progressMax);
        m_bar->setValue(m_info.progress);
        m_bar->UpdateBar(true);
    }
    if (m_info.secondsLeft == -1 && m_time)
        m_time->setString(CCLocalizedString("SCorpsResourcesUIAttackPageItem_0"));
    updateTime(0.f);
}

void SCorpsResourcesUIAttackPageItem::updateTime(float) {
    if (m_info.secondsLeft == -1 || getTag() == kTemplateTag) return;
    const double elapsed = static_cast<double>(engine::Clock::monotonicMs() - m_baseMs) * 0.001;
    // The cast truncates toward zero: with 10 seconds left, 10.4 s elapsed give -0.4 and thus 0,
    // while 11.5 s give -1 and expire the row.
    int remaining = static_cast<int>(static_cast<double>(m_info.secondsLeft) - elapsed);
    if (remaining < 0) {
        remaining = 0;
        if (!m_expired && m_page) m_page->scheduleRemoveItem();
        // Later ticks then keep showing zero without asking the page again. The flag goes up after
        // the call, so isExpired is still false inside scheduleRemoveItem.
        m_expired = true;
    }
    if (m_time) m_time->setString(ZurEvadi::GetTimeFormat(remaining));
}

void SCorpsResourcesUIAttackPageItem::onGoClick(engine::Node*, void*) {
    GalaxyMapCtrl::shareGalaxyMapCtrl()->viewStarType = static_cast<int8_t>(m_info.starType);
    SDispatchFleetUI::show(-1, m_info.starId, 1, true);
}

void SCorpsResourcesUIAttackPageItem::onEnter() {
    SScale9ButtonItemBase::onEnter();
    // Clears a timer left under this key, so that entering again cannot leave two running.
    unschedule(kCountdown);
    schedule(
        kCountdown, [this](float dt) { updateTime(dt); }, 1.0f);
}

void SCorpsResourcesUIAttackPageItem::onExit() {
    // The timer's lambda holds a bare this, so it is dropped as the row leaves the stage.
    unschedule(kCountdown);
    SScale9ButtonItemBase::onExit();
}
