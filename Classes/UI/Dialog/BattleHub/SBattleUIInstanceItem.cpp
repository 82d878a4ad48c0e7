/*
 * Builds one instance node of the map from its table row and answers taps on it. initLayout uses
 * the node's tag to find the row, then keeps the table key, the prerequisite, the required level
 * and the fleet count in fields. onAttackClick later works from those fields, but asks the player
 * data again, so progress made since loading counts. The tag must therefore be set before the
 * layout loads.
 */
#include "UI/Dialog/BattleHub/SBattleUIInstanceItem.h"

#include <cstdlib>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Controls/SDialog.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"
#include "UI/Dialog/BattleHub/InstanceNodeRules.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

bool safeName(const std::string& name) { return InstanceNodeLook::isSafeName(name); }

// The fallback covers a missing or empty column only; text that is not a number gives 0 through
// atoi.
int attrInt(const PropertyMap& row, const char* key, int fallback) {
    auto it = row.find(key);
    if (it == row.end() || it->second.empty()) return fallback;
    return std::atoi(it->second.c_str());
}

CEctypeInfoCtrl* ectypes() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl(); }

// A negative key means no prerequisite. 0 is a valid instance key, hence the test for >= 0.
bool prerequisiteMissing(int pre) { return pre >= 0 && !ectypes()->getEctypePassFlag(pre); }

void toast(const std::string& text) { Alert::getInstance()->show(text.c_str(), SBattleUIInstanceItem::kToastSeconds); }

}  // namespace

SBattleUIInstanceItem::SBattleUIInstanceItem() : InstanceNodeItem(kLayout, "SBattleUIInstanceItem") {}

SBattleUIInstanceItem::~SBattleUIInstanceItem() = default;

SBattleUIInstanceItem* SBattleUIInstanceItem::create() {
    return sized(new SBattleUIInstanceItem(), 255.f, 255.f);
}

bool SBattleUIInstanceItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    const int tag = getTag();
    // Defaults for a tag without a table row: level 1, no prerequisite and key tag - 1, so tag 7
    // gives key 6. A matching row replaces them below.
    m_requiredLevel = 1;
    m_preEctypeId = -1;
    m_ectypeId = tag - 1;

    // Comes before the rest because the set-up and placement below use the icon, info and arrow
    // members.
    findNodeControls();
    InstanceNodeLook::setUp(m_root, m_icon, m_tap, m_frameName, m_starScale, this,
                            ENGINE_CALLND(SBattleUIInstanceItem::onAttackClick));

    engine::Node* holder = FindControl("1");
    if (holder && m_icon) {
        // Half the drawn icon width, used to line the labels up with the icon's left edge. With
        // the holder at x 127, a 200 wide icon at scale 1 gives h 100 and x 27: info at (27, 0),
        // name at (27, -40). A 120 wide icon gives h 60 and x 67, and as h is not above 69, info
        // goes to (57, -10) and name to (67, -50).
        const int h = static_cast<int>(m_icon->getContentSize().width / 2.f * m_starScale);
        const int x = static_cast<int>(holder->getPositionX() - h);
        engine::Node* name = FindControl("101");
        engine::Node* portrait = FindControl("102");
        const float fx = static_cast<float>(x);
        if (h > 69) {
            if (m_info) m_info->setPosition(engine::Vec2(fx, 0.f));
            if (portrait) portrait->setPosition(engine::Vec2(fx, 0.f));
            if (name) name->setPosition(engine::Vec2(fx, -40.f));
        } else {
            if (m_info) m_info->setPosition(engine::Vec2(fx - 10.f, -10.f));
            if (portrait) portrait->setPosition(engine::Vec2(fx - 10.f, -10.f));
            if (name) name->setPosition(engine::Vec2(fx, -50.f));
        }
    }
    InstanceNodeRules::placeArrow(m_arrow, m_info, tag);

    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap* row = nullptr;
    // The table is keyed by instance key, not by "ID", so it has to be searched. The comparison is
    // on text: "07" would not match tag 7.
    for (const auto& entry : source->GetAllFirstProperty(StaticTableSlot::Instance)) {
        if (!entry.second) continue;
        auto id = entry.second->find("ID");
        if (id != entry.second->end() && id->second == std::to_string(tag)) {
            m_ectypeId = entry.first;
            row = entry.second;
            break;
        }
    }
    if (row) {
        if (m_number) m_number->setString(ZurEvadi::stringWithFormat("%02d", tag));
        m_fleetCount = attrInt(*row, "UserTeam", 0);
        m_preEctypeId = attrInt(*row, "PreEctypeID", -1);
        const bool open = !prerequisiteMissing(m_preEctypeId);
        m_requiredLevel = attrInt(*row, "UserLev", 1);
        // Grey reflects the prerequisite alone. A level that is too low does not show here and is
        // reported on the tap.
        setGrayMode(!open);
        // Needs the key found above, as both the challenge state and the stars are looked up by
        // it.
        InstanceNodeRules::showStars(m_stars, ectypes()->getEctypeChallenged(m_ectypeId),
                                     getEctypeStarLevel());
        auto commander = row->find("CommanderID");
        if (open && commander != row->end() && !commander->second.empty()) {
            const char* image = source->FindAttributeBySecond(StaticTableSlot::Commander,
                                                              std::atoi(commander->second.c_str()), "ImageFileName");
            // Guards the string against a null image name; the resulting ".png" is refused below
            // and the placeholder stays.
            const std::string file = std::string(image ? image : "") + ".png";
            engine::Sprite* picture = nullptr;
            FindControl(&picture, "102/1");
            if (!safeName(file) || !image || !*image) {
                engine::Log::print("SBattleUIInstanceItem::initLayout() portrait %s refused", file.c_str());
            } else if (picture) {
                picture->setDisplayFrame(ZurEvadi::createIconSprite(file));
                if (engine::Node* placeholder = FindControl("102/2")) placeholder->setVisible(false);
            }
        }
    }
    // Only the instance with key 0 is offered to the task guide as a target.
    if (m_ectypeId == 0 && m_icon && STaskGuideUI::hasInstance())
        STaskGuideUI::getInstance()->setGuideCMButton(kGuideId, m_icon, 2);
    if (m_arrow) {
        CEctypeInfoCtrl* info = ectypes();
        // The arrow shows on the one instance the player data points to, and only while that data
        // asks for an arrow. This also runs for a tag without a row, using the default key.
        m_arrow->setVisible(info->getShowEctypeId() == m_ectypeId && info->getShowEctypeArrow());
    }
    return true;
}

int SBattleUIInstanceItem::getEctypeStarLevel() const {
    // -1 is the key before the layout has loaded, and there is nothing to look up for it.
    if (m_ectypeId == -1) return 0;
    return ectypes()->getEctypeStarLevel(m_ectypeId);
}

void SBattleUIInstanceItem::setArrowNodeVisible(bool visible) {
    if (m_arrow) m_arrow->setVisible(visible);
}

void SBattleUIInstanceItem::onAttackClick(engine::Node*, void*) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Tested again rather than taken from the grey look, since the prerequisite may have been
    // passed after the layout loaded.
    if (prerequisiteMissing(m_preEctypeId)) {
        const PropertyMap& pre = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Instance, m_preEctypeId);
        auto id = pre.find("ID");
        // The message names the "ID" of the missing instance, the number printed on the map nodes,
        // not its table key.
        const std::string number = id == pre.end() ? std::string() : id->second;
        toast(ZurEvadi::stringWithFormat(CCLocalizedString("SBattleUIInstanceInfoBox_3", "SBattleUIInstanceInfoBox_3"),
                                         number.c_str()));
        return;
    }
    // The stored level is compared one higher: for a required level of 10, a stored 9 passes and 8
    // is refused.
    if (hub->getPlayerResourceInfo()->level + 1 < m_requiredLevel) {
        toast(ZurEvadi::stringWithFormat(CCLocalizedString("SBattleUIInstanceInfoBox_4", "SBattleUIInstanceInfoBox_4"),
                                         m_requiredLevel));
        return;
    }
    // Played after the first two checks, so taps they refuse make no sound here, while a refusal
    // by the battle state comes after it.
    AudioPlayer::getInstance()->play(20);
    if (InstanceNodeRules::refusedByBattleState(kToastSeconds)) return;
    InstanceNodeRules::openMap(this, 0, m_ectypeId, m_fleetCount);
}

int SBattleUIInstanceItem::getPageId(int ectypeId) {
    return InstanceNodeRules::pageOf(StaticTableSlot::Instance, ectypeId);
}

engine::Node* SBattleUIInstanceItemFactory::createControl(int priority, AttributeMap& attributes) {
    return InstanceNodeRules::createNode<SBattleUIInstanceItem>(priority, attributes);
}

CUSTOM_CONTROL_REGISTRAR(SBattleUIInstanceItem, SBattleUIInstanceItemFactory)
