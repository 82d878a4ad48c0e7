/*
 * One entry of a building list: it shows how many of a type are built and allowed, its price and
 * icon, and opens the detail popup from its info button. updateData does the filling from the
 * building table and BuildInfoCtrl. While the item is on stage, two notifier messages are checked
 * for relevance and only mark the data as dirty; they do not redraw anything themselves.
 */
#include "UI/Home/BuildSpaceBuildingItem.h"

#include <cstdint>
#include <cstring>

#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Home/BuildDetailUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* kCreated = "1201";
constexpr const char* kFinished = "1204";

// The message's record bytes when it holds at least `need` of them, else null (logged).
const unsigned char* recordOf(engine::Object* object, const char* where, int need) {
    // An object of another class gives null data and length 0, so it takes the same failing path
    // as a short record.
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* data = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    return CModuleBase::RecordLength(where, data, m ? m->GetMsgLength() : 0, need) < 0 ? nullptr : data;
}

// Types 15 to 18 have their own picture; any other type gets "NullFrame.png", so the result is
// never null.
const char* iconFrameOf(int type) {
    switch (type) {
        case 15:
            return "AeroliteMc0.png";
        case 16:
            return "HighlaserMc.png";
        case 17:
            return "HighorbitcannonMc.png";
        case 18:
            return "Theultimateturret.png";
        default:
            return "NullFrame.png";
    }
}

}  // namespace

BuildSpaceBuildingItem* BuildSpaceBuildingItem::create(int type) {
    BuildSpaceBuildingItem* item = sized(new BuildSpaceBuildingItem(type), kWidth, kHeight);
    // The result of sized is tested before use, so create can return null and callers have to
    // expect it.
    if (item) item->setDownScale(kDownScale);
    return item;
}

BuildSpaceBuildingItem::BuildSpaceBuildingItem(int type) : SScale9ButtonItemBase(kLayout), m_type(type) {
    // Refreshed on the first visit and when the observers ask, not on every entry.
    setOnEnterSetDirty(false);
}

BuildSpaceBuildingItem::~BuildSpaceBuildingItem() {
    engine::Notifier::get().removeObserver(this, kCreated);
    engine::Notifier::get().removeObserver(this, kFinished);
}

// Only a failure of the base layout is reported as false. A missing control is tolerated here, and
// updateData tests the pointers it uses.
bool BuildSpaceBuildingItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    FindControl(&m_icon, "2");
    FindControl(&m_countLabel, "3/3");
    SButton* info = nullptr;
    if (FindControl(&info, "3/2")) info->setTapFunc(this, ENGINE_CALLND(BuildSpaceBuildingItem::onInfoBtnClicked));
    FindControl(&m_costLabel, "4/2");
    return true;
}

void BuildSpaceBuildingItem::updateData() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // A negative type or one absent from the table leaves the item as it was, including its
    // enabled state.
    if (m_type < 0 || source->FindPropertyMap(StaticTableSlot::Building, m_type, 0).empty()) return;
    const char* name = source->FindAttribute(StaticTableSlot::Building, m_type, "BuildingName");
    m_name = name ? name : "";
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    m_built = builds->getAllBuildingNumberByID(m_type);
    m_allowed = builds->getBuildLimitByID(m_type);
    // At 2 of 2 the item is full, greyed and disabled; at 1 of 2 it can be tapped. A limit of 0
    // also counts as full.
    const bool full = m_built >= m_allowed;
    ZurEvadi::setNodeGrayMode(this, full);
    // Must follow the greying of the whole item, which would otherwise cover this group again; it
    // holds the count and the info button, which stay in colour.
    if (engine::Node* group = FindControl("3")) ZurEvadi::setNodeGrayMode(group, false);
    Enabled(!full);
    if (m_countLabel) m_countLabel->setString(ZurEvadi::stringWithFormat("%d/%d", m_built, m_allowed));
    // The call fills all three costs, but only funds is shown on this item.
    std::string metal, helium, funds;
    builds->getCostResourceFromID(metal, helium, funds, m_type, 0);
    if (m_costLabel) m_costLabel->setString(ZurEvadi::stringWithFormat("%s", funds));
    if (m_icon)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(iconFrameOf(m_type))) m_icon->setDisplayFrame(frame);
}

void BuildSpaceBuildingItem::onEnter() {
    SScale9ButtonItemBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    // Removing before adding keeps one registration per message, even if the item enters again
    // without a matching exit.
    n.removeObserver(this, kCreated);
    n.removeObserver(this, kFinished);
    n.addObserver(this, ENGINE_NOTIFY(BuildSpaceBuildingItem::handleBuildingCreate), kCreated);
    n.addObserver(this, ENGINE_NOTIFY(BuildSpaceBuildingItem::handleBuildingFinished), kFinished);
}

void BuildSpaceBuildingItem::onExit() {
    engine::Notifier::get().removeObserver(this, kCreated);
    engine::Notifier::get().removeObserver(this, kFinished);
    SScale9ButtonItemBase::onExit();
}

void BuildSpaceBuildingItem::onInfoBtnClicked(engine::Node*, void*) {
    BuildDetailUI_Show(m_type);
}

void BuildSpaceBuildingItem::handleBuildingCreate(engine::Object* object) {
    const unsigned char* data = recordOf(object, "BuildSpaceBuildingItem::handleBuildingCreate", 8);
    if (!data) return;
    int32_t type = 0;
    std::memcpy(&type, data + 4, sizeof(type));
    // A space station refreshes the item too, whatever type the item itself shows.
    if (type == m_type || type == kSpaceStation) setDataDirty(true);
}

void BuildSpaceBuildingItem::handleBuildingFinished(engine::Object* object) {
    // The 16 bytes are 4 skipped, 8 for the owner at offset 4 and 4 for the index at offset 12.
    const unsigned char* data = recordOf(object, "BuildSpaceBuildingItem::handleBuildingFinished", 16);
    if (!data) return;
    int64_t owner = 0;
    int32_t index = 0;
    // The 64-bit owner starts at offset 4, which is not a multiple of 8, so it is copied out and
    // not read through a cast pointer.
    std::memcpy(&owner, data + 4, sizeof(owner));
    std::memcpy(&index, data + 12, sizeof(index));
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // The owner is checked before the lookup, which takes the index alone: the same index on
    // another planet could otherwise match one of the buildings held here.
    if (!hub->getPlayerInfo() || owner != hub->getPlayerRoleInfo()->homeId) return;
    // This record carries an index and not a type, so the type has to come from the stored
    // building; an unknown index is ignored.
    const MSG_RESP_BUILDINFO_TEMP* entry = hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(index);
    if (!entry) return;
    if (entry->type == m_type || entry->type == kSpaceStation) setDataDirty(true);
}
