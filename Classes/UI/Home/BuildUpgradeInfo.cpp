/*
 * Fills the ordinary upgrade dialog on top of what BuildUpgradeInfoBase provides. Both public
 * setters end in fill, which shows the next level through fillCommon, appends the requirements to
 * the description and decides m_canUpgrade, the flag that the base's onUIConfirm obeys. fill then
 * passes the level to setShipUnlockInfo, which fills or hides the blueprint list.
 */
#include "UI/Home/BuildUpgradeInfo.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Home/ShipUnlockInfoItem.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"

BuildUpgradeInfo::BuildUpgradeInfo() : BuildUpgradeInfoBase(kLayout, "2/17", "2/4", 194.f, 226.f) {}

BuildUpgradeInfo* BuildUpgradeInfo::create() {
    return make<BuildUpgradeInfo>();
}

void BuildUpgradeInfo::findOwnControls() {
    m_shipCaption = FindControl("2/19");
    if (FindControl(&m_shipList, "2/18"))
        m_shipList->setCallback(this, ENGINE_CALLND(BuildUpgradeInfo::onUnlockShipItemClick));
}

void BuildUpgradeInfo::setIDLevel(int type, int level) {
    // The index -1 is a filler: fill uses it only for resource buildings.
    fill(-1, type, level, false);
}

void BuildUpgradeInfo::setResBuildingIDLevel(int index, int type, int level) {
    if (type < 1 || type > 3) return;
    fill(index, type, level, true);
}

// Type and level name the building as it stands; next is the level being offered. The comment text
// and the full-level test take the current level, while costs and requirements take next.
void BuildUpgradeInfo::fill(int index, int type, int level, bool resource) {
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    const int next = builds->GetBuildNextLevel(type, level);
    fillCommon(type, next);
    std::string text = resource ? builds->GetResoueceBuildComment(index, type, level, true)
                                : builds->GetBuildComment(type, level, true);
    m_canUpgrade = true;
    for (const Requirement& r : requirements(type, next)) {
        // The loop does not stop at an unmet requirement, because each one must still be listed; a
        // single unmet one keeps the flag false.
        m_canUpgrade = m_canUpgrade && r.met;
        // Each piece is coloured together with its separator. Two requirements A and B give the
        // prefix, "A," and then "B<br/>", each in its own colour.
        const std::string piece = ZurEvadi::addColorTag(r.text + (r.last ? "<br/>" : ","), r.met ? kMetColour : kUnmetColour);
        text += r.first ? localized("BuildUpgradeInfo_8") + piece : piece;
    }
    if (m_description) m_description->setString(text);
    m_refusal = localized("BuildUpgradeInfo_0");
    const bool full = builds->IsFullBuildLevel(type, level);
    // Has to follow the loop, which could otherwise leave the flag true for a building at its top
    // level.
    if (full) m_canUpgrade = false;
    if (m_confirm) m_confirm->Enabled(m_canUpgrade);
    // -1 stands for no further level; otherwise a centre at level 4 lists what level 5 opens.
    setShipUnlockInfo(type, full ? -1 : level + 1);
}

void BuildUpgradeInfo::setShipUnlockInfo(int type, int level) {
    if (type != kResearchCentre) {
        if (m_shipCaption) m_shipCaption->setVisible(false);
        if (m_shipList) m_shipList->setVisible(false);
        return;
    }
    if (!m_shipList) return;
    m_shipList->removeAllButton();
    // The list was emptied above, so rows of an earlier fill do not remain when there is no next
    // level.
    if (level == -1) return;
    if (m_shipCaption) m_shipCaption->setVisible(true);
    m_shipList->setVisible(true);
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (const auto& meta : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->getBuildingLvOpendBlueprint(level)) {
        if (meta.superseded) continue;
        const char* body = source->FindAttribute(StaticTableSlot::ShipModel, meta.blueprintId, "BodyId");
        ShipUnlockInfoItem* item = ShipUnlockInfoItem::create();
        if (!item) continue;
        item->setShipBodyId(BaseXMLReader::readInt(body ? body : ""));
        // The tag is the blueprint id that the tap handler passes to the model viewer.
        item->setTag(meta.blueprintId);
        m_shipList->addButton(item, true, nullptr, nullptr, -1);
    }
}

void BuildUpgradeInfo::onUnlockShipItemClick(engine::Node* sender, void*) {
    if (!sender) return;
    // The tag is read before DestroySelf, since the row belongs to the dialog being removed.
    ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(static_cast<int64_t>(sender->getTag()), true);
    DestroySelf();
}
