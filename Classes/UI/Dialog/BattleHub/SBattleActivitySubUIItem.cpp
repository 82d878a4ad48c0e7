/*
 * Shows one instance of an activity as a list row and leads from it to the instance map or to its
 * prerequisite. The activity id and the instance id together select the table row, so setMainID
 * and setInfo must both run before initLayout and updateData. initLayout finds the controls and
 * reads the fleet count and prerequisite, then updateData fills the labels and decides whether the
 * row is open. The taps end in a dialog change or a tab switch, during which the row holds a
 * reference to itself.
 */
#include "UI/Dialog/BattleHub/SBattleActivitySubUIItem.h"

#include <cstdlib>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PlayerRecords.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

// The fallback covers a missing or empty value; text that is not a number gives 0 from atoi
// instead.
int attrInt(const PropertyMap& row, const char* key, int fallback) {
    auto it = row.find(key);
    if (it == row.end() || it->second.empty()) return fallback;
    return std::atoi(it->second.c_str());
}

void toast(const std::string& text) { Alert::getInstance()->show(text.c_str(), SBattleActivitySubUIItem::kToastSeconds); }

// A key's text through the checked formatter, with no arguments.
std::string plain(const char* key) { return ZurEvadi::stringWithFormat(CCLocalizedString(key, key)); }

}  // namespace

SBattleActivitySubUIItem::SBattleActivitySubUIItem() : SScale9ButtonItemBase(kLayout) {}

SBattleActivitySubUIItem::~SBattleActivitySubUIItem() = default;

SBattleActivitySubUIItem* SBattleActivitySubUIItem::create(int ectypeId, int cost) {
    SBattleActivitySubUIItem* row = new SBattleActivitySubUIItem();
    row->setInfo(ectypeId, cost);
    return sized(row, 640.f, 120.f);
}

// An id of 0 or less keeps the former one, while the cost is replaced each time. That lets a row
// be created with id 0 and get its real id later.
void SBattleActivitySubUIItem::setInfo(int ectypeId, int cost) {
    if (ectypeId > 0) m_ectypeId = ectypeId;
    m_cost = cost;
}

bool SBattleActivitySubUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "3");
    CMButton* goTo = nullptr;
    FindControl(&goTo, "2/1");
    if (goTo) goTo->setTapFunc(this, ENGINE_CALLND(SBattleActivitySubUIItem::onGoToPreEctypeClick));
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Without a matching row the defaults stay: no fleets, and -1 as prerequisite, which makes the
    // "2/1" button do nothing.
    if (source->hasPropertyMap(StaticTableSlot::InstanceActivity, m_activityId, m_ectypeId)) {
        const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::InstanceActivity, m_activityId, m_ectypeId);
        m_fleetCount = attrInt(row, "UserTeam", 0);
        m_goTo = attrInt(row, "PreEctypeID", -1);
    }
    FindControl(&m_level, "9");
    FindControl(&m_costLabel, "10");
    FindControl(&m_required, "12");
    // The layout's text has to be cached as the format before updateData puts numbers into the
    // labels.
    for (engine::LabelTTF* label : {m_level, m_costLabel, m_required})
        if (label) CacheLabelFormat(label);
    m_pre = FindControl("2/3");
    return true;
}

void SBattleActivitySubUIItem::updateData() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(StaticTableSlot::InstanceActivity, m_activityId, m_ectypeId)) {
        engine::Log::print("SBattleActivitySubUIItem::updateData() no row for %d of activity %d", m_ectypeId,
                           m_activityId);
        return;
    }
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::InstanceActivity, m_activityId, m_ectypeId);
    const int required = attrInt(row, "UserLev", 0);
    m_open = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->level + 1 >= required;
    const int level = attrInt(row, "Level", 0);
    if (m_level) UpdateLabelFormat(m_level, level);
    if (m_costLabel) UpdateLabelFormat(m_costLabel, m_cost);
    // The picture comes from a second table, keyed by the instance's level. `image` stays null
    // when that table has no such level.
    const char* image = source->hasPropertyMap(StaticTableSlot::InstanceActivityLevels, level)
                            ? source->FindAttribute(StaticTableSlot::InstanceActivityLevels, level, "ImageFileName")
                            : nullptr;
    const std::string file = std::string(image ? image : "") + ".png";
    // `image` is tested apart from `file`, because an empty name would become ".png", which
    // isSafeName accepts.
    if (m_icon && image && *image && InstanceNodeLook::isSafeName(file))
        m_icon->setDisplayFrame(ZurEvadi::createIconSprite(file));
    if (m_required) UpdateLabelFormat(m_required, required + 1);
    if (m_open) {
        if (m_pre) m_pre->setVisible(false);
        if (m_required) m_required->setVisible(false);
    }
    Enabled(m_open);
    setGrayMode(!m_open);
}

void SBattleActivitySubUIItem::setGrayMode(bool grey) {
    if (m_icon) ZurEvadi::setNodeGrayMode(m_icon, grey);
}

// The checks run from entries to stamina to battle state, and the first that fails shows its toast
// and ends the call. Three used entries are refused, and stamina equal to the cost is enough. The
// sound plays after the first two checks, so it is also heard when the battle state refuses.
void SBattleActivitySubUIItem::onButtonOKClick(engine::Node*, void*) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_PLAYERRESOURCE* resources = hub->getPlayerResourceInfo();
    if (resources->freeFight > 2) {
        toast(plain("EctypeMapUIText4"));
        return;
    }
    if (resources->sp < m_cost) {
        toast(plain("EctypeMapUIText2"));
        return;
    }
    AudioPlayer::getInstance()->play(20);
    const MSG_RESP_ECTYPESTATE state = hub->getEctypeInfo();
    // States 1, 2 and 4 block the entry, and other values pass. In states 1 and 2, instance 1000
    // gets the text that state 4 uses.
    if (state.state == 1 || state.state == 2) {
        const char* key = state.ectypeId == 1000 ? "BattleTXT22" : "BattleTXT27";
        toast(CCLocalizedString(key, key));
        return;
    }
    if (state.state == 4) {
        toast(CCLocalizedString("BattleTXT22", "BattleTXT22"));
        return;
    }
    if (!MainUICtrl::hasInstance()) return;
    MainUICtrl* ui = MainUICtrl::shareMainUICtrl();
    // The values are copied and the row is retained because changeDialog may tear down the list
    // that owns it. The cast leaves the map unset if another dialog came up.
    const int ectypeId = m_ectypeId;
    const int fleets = m_fleetCount;
    const int activity = m_activityId;
    retain();
    ui->changeDialog(SEctypeMapUI::kDialogType, true, false);
    if (auto* map = dynamic_cast<SEctypeMapUI*>(ui->getCurrentDialog())) map->setInfo(2, ectypeId, fleets, activity);
    release();
}

void SBattleActivitySubUIItem::onGoToPreEctypeClick(engine::Node*, void*) {
    if (m_goTo < 0) return;
    CEctypeInfoCtrl* info = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl();
    const int target = m_goTo;
    // The target and the arrow flag are stored before the dialog is looked up, so they are kept
    // even when the selection dialog is not the current one.
    info->setShowEctypeId(target);
    info->setShowEctypeArrow(true);
    if (!MainUICtrl::hasInstance()) return;
    auto* dialog = dynamic_cast<SBattleSelectUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (!dialog) return;
    // Switching the tab may drop the page this row sits on, hence the reference held over the
    // three calls.
    retain();
    // A negative shown id means none is set, and the last instance is used instead.
    dialog->setShowEctypeInfo(info->getShowEctypeId() >= 0 ? info->getShowEctypeId() : info->getLastEctypeId());
    dialog->setToggleIndex(SBattleSelectUI::kInstanceTab);
    dialog->setInstanceItemArrowVisible(target, true);
    release();
}

void SBattleActivitySubUIItem::onMoreInfoClick(engine::Node*, void*) {
    if (engine::Node* info = FindControl("10")) info->setVisible(!info->isVisible());
}
