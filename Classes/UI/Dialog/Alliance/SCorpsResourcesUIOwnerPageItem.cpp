/*
 * Fills and times one row for a held star, and serves as the base for rows with another layout or
 * bonus format. The stored record carries both the phase and its remaining seconds: setInfo stamps
 * the clock, updateData writes the controls, and updateTime redraws the time every second and
 * rewrites the record when a phase ends. getInfo and the click handlers therefore see the phase as
 * counted locally, which may differ from the one last passed to setInfo.
 */
#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPageItem.h"

#include <cstdlib>
#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/LinkLabel.h"
#include "Common/Display/SIconItem.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"

namespace {
constexpr int kResStarIcon = 6;
const char* const kCountdown = "countdown";
}  // namespace

SCorpsResourcesUIOwnerPageItem::SCorpsResourcesUIOwnerPageItem(const char* layout) : SScale9ButtonItemBase(layout) {
    std::memset(&m_entry, 0, sizeof(m_entry));
}

SCorpsResourcesUIOwnerPageItem::~SCorpsResourcesUIOwnerPageItem() = default;

SCorpsResourcesUIOwnerPageItem* SCorpsResourcesUIOwnerPageItem::create() {
    SCorpsResourcesUIOwnerPageItem* row = new SCorpsResourcesUIOwnerPageItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

void SCorpsResourcesUIOwnerPageItem::setInfo(const MSG_RESP_CONSORTIAFIELD_TEMP& entry) {
    m_entry = entry;
    m_baseMs = engine::Clock::monotonicMs();
}

bool SCorpsResourcesUIOwnerPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_level, "1");
    if (FindControl(&m_bonus, "2")) CacheLabelFormat(m_bonus);
    FindControl(&m_send, "3");
    m_openLabel = FindControl("4");
    FindControl(&m_time, "5");
    FindControl(&m_fleets, "6");
    FindControl(&m_go, "7");
    FindControl(&m_icon, "8");
    FindControl(&m_name, "9");
    m_holdingMark = FindControl("10");
    m_openMark = FindControl("11");
    // onSendClick and onGoClick are virtual, so binding the base methods here still reaches the
    // overrides of a derived row.
    if (m_send) m_send->setLinkCallback(this, ENGINE_CALLND(SCorpsResourcesUIOwnerPageItem::onSendClick));
    if (m_go) m_go->setTapFunc(this, ENGINE_CALLND(SCorpsResourcesUIOwnerPageItem::onGoClick));
    return true;
}

void SCorpsResourcesUIOwnerPageItem::showPhase() {
    // Any nonzero state counts as holding, though updateTime itself writes only 0 and 1.
    const bool holding = m_entry.state != 0;
    if (m_send) m_send->setVisible(holding);
    if (m_holdingMark) m_holdingMark->setVisible(holding);
    if (m_openLabel) m_openLabel->setVisible(!holding);
    if (m_openMark) m_openMark->setVisible(!holding);
}

void SCorpsResourcesUIOwnerPageItem::updateData() {
    if (getTag() == kTemplateTag) return;
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", m_entry.level + 1));
    const char* affect =
        tables->FindAttribute(StaticTableSlot::StarLevel, m_entry.type, m_entry.level, "Affect");
    // Affect is a fraction, so 0.15 becomes 15 percent; showBonus is virtual to let a derived row
    // pass the number type its format needs.
    if (m_bonus) showBonus(m_bonus, std::strtod(affect ? affect : "", nullptr) * 100.0);
    if (m_fleets)
        m_fleets->setString(ZurEvadi::stringWithFormat("%d/%d", m_entry.fleetCount, m_entry.fleetLimit));
    const char* name = tables->getResStarName(m_entry.starIndex);
    if (m_name) m_name->setString(name ? name : "");
    if (m_icon) m_icon->setInfo(m_entry.type, kResStarIcon, false, 0);
    // Needed here because updateTime sets these marks only when the phase flips.
    showPhase();
    updateTime(0.f);
}

void SCorpsResourcesUIOwnerPageItem::showBonus(engine::LabelTTF* label, double percent) {
    UpdateLabelFormat(label, percent);
}

void SCorpsResourcesUIOwnerPageItem::updateTime(float) {
    if (!m_send || getTag() == kTemplateTag) return;
    const double elapsed = static_cast<double>(engine::Clock::monotonicMs() - m_baseMs) * 0.001;
    // Truncation toward zero keeps the phase a little past its end: 5 seconds left and 5.9 s
    // elapsed give 0, while 6.5 s give -1 and flip it.
    int remaining = static_cast<int>(static_cast<double>(m_entry.secondsLeft) - elapsed);
    if (remaining < 0) {
        // The phase is over: the other one starts with its full length.
        const bool holding = m_entry.state != 0;
        m_entry.state = holding ? 0 : 1;
        m_entry.secondsLeft = holding ? kOpenSeconds : kHoldingSeconds;
        // Has to move together with secondsLeft, or the time of the finished phase would be
        // subtracted from the new length as well.
        m_baseMs = engine::Clock::monotonicMs();
        remaining = m_entry.secondsLeft;
        showPhase();
    }
    if (m_time) m_time->setString(ZurEvadi::GetTimeFormat(remaining));
}

void SCorpsResourcesUIOwnerPageItem::onSendClick(engine::Node*, void*) {
    SDispatchFleetUI::show(-1, m_entry.starId, 1, false);
}

void SCorpsResourcesUIOwnerPageItem::onGoClick(engine::Node*, void*) {
    // Passes the state as updateTime last left it, the same one that the row's marks show.
    SCorpsStarUI::visitStar(m_entry.starId, m_entry.type, m_entry.state);
    SCorpsEnterResourcesUI::open(m_entry);
}

void SCorpsResourcesUIOwnerPageItem::onEnter() {
    SScale9ButtonItemBase::onEnter();
    // Only one timer may run under this key, even if the row enters the stage again.
    unschedule(kCountdown);
    schedule(
        kCountdown, [this](float dt) { updateTime(dt); }, 1.0f);
}

void SCorpsResourcesUIOwnerPageItem::onExit() {
    // The lambda captures this, so the timer must not go on after the row has left.
    unschedule(kCountdown);
    SScale9ButtonItemBase::onExit();
}
