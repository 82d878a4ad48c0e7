/*
 * Builds one restricted instance node from its row in the InstanceChallenge table and turns a tap
 * on it into the opening of the instance map. initLayout finds the row by the node's tag, keeps
 * its key and the key of the row before it, and derives the number, gray look, stars, picture and
 * arrow from them. A tap runs through onAttackClick, which tests the passed flags, the battle
 * state and the entry item in that order and ends in MakeSureAttack, directly or by way of the
 * quick pay box. The tag has to be set before the layout loads, because the lookup reads it there.
 */
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"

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
#include "DataCtrl/PlayerRecords.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"
#include "UI/Dialog/BattleHub/InstanceNodeRules.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

bool safeName(const std::string& name) { return InstanceNodeLook::isSafeName(name); }

// A missing key and an empty cell both give the fallback. Text that is present but does not start
// with a number gives 0 through atoi, not the fallback.
int attrInt(const PropertyMap& row, const char* key, int fallback) {
    auto it = row.find(key);
    if (it == row.end() || it->second.empty()) return fallback;
    return std::atoi(it->second.c_str());
}

std::string attrText(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

CEctypeInfoCtrl* ectypes() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl(); }

// A negative id means there is no requirement, so it counts as fulfilled. That lets through the
// first row, whose predecessor is -1, and a row without a PreEctypeID, with no special case at the
// callers.
bool notPassed(int id) { return id >= 0 && !ectypes()->getEctypePassFlag(id); }

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), SBattleUIRestrictedItem::kToastSeconds);
}

int roleValue() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->res48; }

}  // namespace

SBattleUIRestrictedItem::SBattleUIRestrictedItem() : InstanceNodeItem(kLayout, "SBattleUIRestrictedItem") {}

SBattleUIRestrictedItem::~SBattleUIRestrictedItem() = default;

SBattleUIRestrictedItem* SBattleUIRestrictedItem::create() {
    return sized(new SBattleUIRestrictedItem(), 255.f, 255.f);
}

bool SBattleUIRestrictedItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    const int tag = getTag();
    // Cleared before the lookup, so a node whose tag matches no row ends with -1, which
    // getEctypeStarLevel answers with 0 stars.
    m_restrictedId = -1;
    m_previousId = -1;

    findNodeControls();
    InstanceNodeLook::setUp(m_root, m_icon, m_tap, m_frameName, m_starScale, this,
                            ENGINE_CALLND(SBattleUIRestrictedItem::onAttackClick));

    engine::Node* holder = FindControl("1");
    if (holder && m_icon) {
        // The scaled size is cut to whole units and halved in integer arithmetic, so the corner
        // falls on whole coordinates. With a scaled width of 101 and the holder at x 200, w / 2 is
        // 50 and x is 150, which puts the info node and the portrait at 140.
        const int w = static_cast<int>(m_icon->getContentSize().width * m_starScale);
        const int h = static_cast<int>(m_icon->getContentSize().height * m_starScale);
        const float x = static_cast<float>(static_cast<int>(holder->getPositionX() - w / 2));
        const float y = static_cast<float>(static_cast<int>(holder->getPositionY() - h / 2));
        if (m_info) m_info->setPosition(engine::Vec2(x - 10.f, y));
        if (engine::Node* portrait = FindControl("102")) portrait->setPosition(engine::Vec2(x - 10.f, y));
        if (engine::Node* name = FindControl("101")) name->setPosition(engine::Vec2(x, y - 10.f));
    }
    InstanceNodeRules::placeArrow(m_arrow, m_info, tag);

    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap* row = nullptr;
    // Trails the loop by one row, so the predecessor is the neighbour in iteration order and not
    // "ID - 1". With keys 7, 8 and 9 and a match on 8, m_previousId becomes 7; a match on the
    // first row leaves it at -1. Rows without properties are skipped and cannot become a
    // predecessor.
    int previous = -1;
    for (const auto& entry : source->GetAllFirstProperty(StaticTableSlot::InstanceChallenge)) {
        if (!entry.second) continue;
        // Compared as text, so an ID written "05" does not match tag 5.
        if (attrText(*entry.second, "ID") == std::to_string(tag)) {
            row = entry.second;
            m_restrictedId = entry.first;
            m_previousId = previous;
            break;
        }
        previous = entry.first;
    }
    if (row) {
        if (m_number) m_number->setString(ZurEvadi::stringWithFormat("%02d", tag));
        m_fleetCount = attrInt(*row, "UserTeam", 0);
        Enabled(roleValue() != 3);
        m_preEctypeId = attrInt(*row, "PreEctypeID", -1);
        const bool open = tag == 1 || !notPassed(m_previousId);
        setGrayMode(!open);
        const bool challenged = ectypes()->getEctypeChallenged(m_restrictedId);
        InstanceNodeRules::showStars(m_stars, challenged, getEctypeStarLevel());
        engine::Sprite* picture = nullptr;
        FindControl(&picture, "102/1");
        engine::Node* placeholder = FindControl("102/2");
        // The commander's picture and the row's CommanderIcon go into the same sprite. The icon is
        // applied second, so once the instance has been challenged it replaces the commander's
        // picture.
        const std::string commander = attrText(*row, "CommanderID");
        if (open && !commander.empty()) {
            const char* image = source->FindAttributeBySecond(StaticTableSlot::Commander, std::atoi(commander.c_str()),
                                                              "ImageFileName");
            const std::string file = std::string(image ? image : "") + ".png";
            // Both the raw name and the finished file name are tested: an empty image name would
            // otherwise turn into just ".png". The placeholder stays visible when the name is
            // refused.
            if (!image || !*image || !safeName(file)) {
                engine::Log::print("SBattleUIRestrictedItem::initLayout() portrait %s refused", file.c_str());
            } else if (picture) {
                picture->setDisplayFrame(ZurEvadi::createIconSprite(file));
                if (placeholder) placeholder->setVisible(false);
            }
        }
        const std::string icon = attrText(*row, "CommanderIcon");
        if (challenged && !icon.empty()) {
            if (!safeName(icon)) {
                engine::Log::print("SBattleUIRestrictedItem::initLayout() icon %s refused", icon.c_str());
            } else if (picture) {
                picture->setDisplayFrame(ZurEvadi::createIconSprite(icon));
                if (placeholder) placeholder->setVisible(false);
            }
        }
    }
    if (m_arrow) {
        CEctypeInfoCtrl* info = ectypes();
        m_arrow->setVisible(info->getShowEctypeId() == m_restrictedId && info->getShowEctypeArrow());
    }
    return true;
}

int SBattleUIRestrictedItem::getEctypeStarLevel() const {
    if (m_restrictedId == -1) return 0;
    return ectypes()->getEctypeStarLevel(m_restrictedId);
}

void SBattleUIRestrictedItem::onAttackClick(engine::Node*, void*) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Two separate conditions: the instance named by PreEctypeID in the Instance table, then the
    // preceding row of the restricted table. Each has its own message, filled with the "ID" text
    // of the instance still to be passed.
    if (notPassed(m_preEctypeId)) {
        const std::string id = attrText(source->FindPropertyMap(StaticTableSlot::Instance, m_preEctypeId), "ID");
        toast(ZurEvadi::stringWithFormat(CCLocalizedString("SBattleUIInstanceInfoBox_3", "SBattleUIInstanceInfoBox_3"),
                                         id.c_str()));
        return;
    }
    if (notPassed(m_previousId)) {
        const std::string id = attrText(source->FindPropertyMap(StaticTableSlot::InstanceChallenge, m_previousId), "ID");
        toast(ZurEvadi::stringWithFormat(CCLocalizedString("SBattleUIInstanceInfoBox_5", "SBattleUIInstanceInfoBox_5"),
                                         id.c_str()));
        return;
    }
    AudioPlayer::getInstance()->play(20);
    // Comes before the item check, so a tap refused here does not bring up the quick pay box.
    if (InstanceNodeRules::refusedByBattleState(kToastSeconds)) return;
    if (roleValue() == 2) {
        Props* props = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(kEntryItem);
        // The two counts are added, so an entry item held under either one is enough.
        // MakeSureAttack is handed to the box as its callback; this tap itself goes no further.
        if (props == nullptr || props->count1 + props->count2 == 0) {
            SQuickPayDialog::show(kEntryItem, 1, CCLocalizedString("QuickPayText9", "QuickPayText9"), false, this,
                                  static_cast<engine::CallNDFn>(&SBattleUIRestrictedItem::MakeSureAttack), nullptr);
            return;
        }
    }
    MakeSureAttack(nullptr, nullptr);
}

void SBattleUIRestrictedItem::MakeSureAttack(engine::Node*, void*) {
    InstanceNodeRules::openMap(this, 1, m_restrictedId, m_fleetCount);
}

int SBattleUIRestrictedItem::getPageId(int id) {
    return InstanceNodeRules::pageOf(StaticTableSlot::InstanceChallenge, id);
}

engine::Node* SBattleUIRestrictedItemFactory::createControl(int priority, AttributeMap& attributes) {
    return InstanceNodeRules::createNode<SBattleUIRestrictedItem>(priority, attributes);
}

CUSTOM_CONTROL_REGISTRAR(SBattleUIRestrictedItem, SBattleUIRestrictedItemFactory)
