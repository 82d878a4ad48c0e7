/*
 * Fills the upgrade dialog from the building table and the player's data. setIDLevel is the entry
 * point: it works out the next level, gathers the requirements into one coloured text and one
 * yes-or-no flag for the confirm button, then lists what that level unlocks. The unlock functions
 * turn differences between table rows into plain UnlockBuild entries, and addUnlockItem makes each
 * into a list row. The building type travels as the row's tag, so a tap can find its way back to
 * the table and open the level popup.
 */
#include "UI/Home/BuildUpgradeInfoMain.h"

#include <cstdlib>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Home/BuildLevelInfoUI.h"
#include "UI/Home/BuildUpgradeInfoItem.h"
#include "UI/Main/MainUICtrl.h"

// The order here is the order of the rows. cityCenterUnlocks reads the name only for types 1 to 3
// and finds the others by type alone.
const BuildUpgradeInfoMain::UnlockName BuildUpgradeInfoMain::s_UnlockNameIdAry1[16] = {
    {"He3ResourcesNum", 1},      {"MetalResourcesNum", 2},    {"HouseNum", 3},           {"WarehouseNum", 4},
    {"CommandCenterNum", 5},     {"AlliancecenterNum", 6},    {"ShipFactoryNum", 7},     {"TechnologyCenterNum", 9},
    {"WeaponResearchCtrNum", 10}, {"TradecenterNum", 11},     {"RaderNum", 14},          {"Monument", 21},
    {"Fountain", 22},            {"Park", 25},                {"College", 26},           {"ShipCenterNum", 32},
};

// The empty name ends the loop in spaceStationUnlocks, so a new entry has to go before it.
const BuildUpgradeInfoMain::UnlockName BuildUpgradeInfoMain::s_UnlockNameIdAry2[5] = {
    {"MeteorNum", 15}, {"ParticleCannonNum", 16}, {"AntiaircraftGunNum", 17}, {"ThorCannonNum", 18}, {"", -1},
};

namespace {

const engine::Color3B kHeadingColour{6, 246, 255};

PropertyMap& row(int type, int level) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Building, type, level);
}

float iconScaleOf(int type) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, "IconScale");
    return v && *v ? static_cast<float>(std::atof(v)) : 0.f;
}

// How many more the level allows over the one before: {added, old}; added 0
// when the earlier row has no value for the name.
std::pair<int, int> added(int type, int next, const char* name) {
    // Compares two neighbouring level rows. With "2" at the earlier level and "3" at the next, the
    // result is {1, 2}: one more, and not the first. With "0" and then "1" it is {1, 0}, which the
    // callers mark as new.
    const PropertyMap& prev = row(type, next - 1);
    if (!BaseXMLReader::HasProps(prev, name)) return {0, 0};
    const int old = BaseXMLReader::readInt(BaseXMLReader::GetProps(prev, name, ""));
    const int now = BaseXMLReader::readInt(BaseXMLReader::GetProps(row(type, next), name, ""));
    return {now - old, old};
}

}  // namespace

BuildUpgradeInfoMain::BuildUpgradeInfoMain() : BuildUpgradeInfoBase(kLayout, "2/4", "2/19", 194.f, 264.f) {}

BuildUpgradeInfoMain* BuildUpgradeInfoMain::create() {
    return make<BuildUpgradeInfoMain>();
}

void BuildUpgradeInfoMain::findOwnControls() {
    FindControl(&m_requirements, "2/18");
    if (FindControl(&m_unlockList, "2/15"))
        m_unlockList->setCallback(this, ENGINE_CALLND(BuildUpgradeInfoMain::onUnlockItemClick));
}

// Level is the building's present level; the costs and requirements shown are those of the level
// after it. The unlock rows are appended without clearing the list first, so the popup menu calls
// this once on each fresh dialog.
void BuildUpgradeInfoMain::setIDLevel(int type, int level) {
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    const int next = builds->GetBuildNextLevel(type, level);
    m_type = type;
    m_next = next;
    fillCommon(type, next);
    m_canUpgrade = true;
    std::string list;
    // The loop doesn't stop at an unmet requirement, because the text lists them all, each in the
    // colour of its own state. One unmet entry is enough to keep the flag false.
    for (const Requirement& r : requirements(type, next)) {
        m_canUpgrade = m_canUpgrade && r.met;
        list += ZurEvadi::addColorTag(r.text + " ", r.met ? kMetColour : kUnmetColour);
    }
    const char* need = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, next, "NeedLV");
    const int needLevel = BaseXMLReader::readInt(need ? need : "");
    // Player levels are stored from 0 and shown from 1: a "NeedLV" of 4 is met by a stored level
    // of 4 and is displayed as 5. A value of 0 or less adds no line.
    if (needLevel > 0) {
        const int playerLevel = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->level;
        const bool met = needLevel <= playerLevel;
        list += ZurEvadi::addColorTag(
            ZurEvadi::stringWithFormat(localized("BuildUpgradeInfoMain2").c_str(), ZurEvadi::int2String(needLevel + 1)),
            met ? kMetColour : kUnmetColour);
        m_canUpgrade = m_canUpgrade && met;
    }
    m_refusal = localized("BuildUpgradeInfo_0");
    list = ZurEvadi::addColorTag(localized("BuildUpgradeInfoMain1"), kHeadingColour) + list;
    if (m_requirements) m_requirements->setString(list);
    if (m_description) m_description->setString(builds->GetBuildComment(type, level, true) + list);
    // The next level equals the present one when there is none above it, so confirm is disabled
    // even with every requirement met.
    if (level == next) m_canUpgrade = false;
    if (m_confirm) m_confirm->Enabled(m_canUpgrade);
    initUnlockBuild();
}

void BuildUpgradeInfoMain::initUnlockBuild() {
    // Types other than these two get no unlock rows.
    if (m_type == kCityCentre)
        initUnlockBuildCityCenter();
    else if (m_type == kSpaceStation)
        initUnlockBuildSpaceStaticon();
}

void BuildUpgradeInfoMain::addUnlockItem(const UnlockBuild& entry) {
    if (!m_unlockList) return;
    BuildUpgradeInfoItem* item = BuildUpgradeInfoItem::create();
    if (!item) return;
    // The row reads its tag when it fills itself, and a tap reads it again in onUnlockItemClick,
    // so it must hold the building type.
    item->setTag(entry.type);
    item->setNum(entry.count);
    item->setIconScale(entry.iconScale);
    item->setIsNew(entry.isNew != 0);
    m_unlockList->addButton(item, true, nullptr, nullptr, -1);
}

std::vector<UnlockBuild> BuildUpgradeInfoMain::cityCenterUnlocks(int next) {
    std::vector<UnlockBuild> entries;
    for (const UnlockName& u : s_UnlockNameIdAry1) {
        const int id = u.type;
        // The city centre's own rows say how many buildings of types 1 to 3 it allows, so these
        // are compared level by level. An entry is new only when the count goes from 0 to exactly
        // 1; from 0 to 2 it shows "X2".
        if (id >= 1 && id <= 3) {
            const auto [d, old] = added(kCityCentre, next, u.name);
            if (d > 0) entries.push_back({id, d, old == 0 && d == 1 ? 1 : 0, iconScaleOf(id)});
            continue;
        }
        // A type the building table has no row for unlocks nothing.
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        if (!source->hasPropertyMap(StaticTableSlot::Building, id, 0)) continue;
        const char* depend = source->FindAttribute(StaticTableSlot::Building, id, 0, "Dependbuilding");
        if (!depend || !*depend) continue;
        std::vector<std::string> pieces;
        // The text is a list of "type:level" pairs. For "0:5;4:2" and a next level of 5, the first
        // piece splits into "0" and "5", names the city centre at that level and gives one new
        // entry. The break keeps a type from being listed twice.
        ZurEvadi::split(depend, ";", pieces);
        for (const std::string& piece : pieces) {
            std::vector<std::string> parts;
            ZurEvadi::split(piece, ":", parts);
            if (parts.size() >= 2 && parts[0] == "0" && BaseXMLReader::readInt(parts[1].c_str()) == next) {
                entries.push_back({id, 1, 1, iconScaleOf(id)});
                break;
            }
        }
    }
    return entries;
}

std::vector<UnlockBuild> BuildUpgradeInfoMain::spaceStationUnlocks(int next) {
    std::vector<UnlockBuild> entries;
    const float scale = iconScaleOf(kSpaceStation);
    for (const UnlockName& u : s_UnlockNameIdAry2) {
        if (u.name[0] == '\0') break;
        const auto [d, old] = added(kSpaceStation, next, u.name);
        if (d > 0) entries.push_back({u.type, d, old == 0 && d == 1 ? 1 : 0, scale});
    }
    return entries;
}

void BuildUpgradeInfoMain::initUnlockBuildCityCenter() {
    for (const UnlockBuild& e : cityCenterUnlocks(m_next)) addUnlockItem(e);
}

void BuildUpgradeInfoMain::initUnlockBuildSpaceStaticon() {
    for (const UnlockBuild& e : spaceStationUnlocks(m_next)) addUnlockItem(e);
}

void BuildUpgradeInfoMain::onUnlockItemClick(engine::Node* sender, void*) {
    if (sender) showUnlockLevelPopup(sender->getTag());
}

// Needs no dialog instance. Table texts that are null become empty strings, and the level-0
// picture and comment go with the popup's level 1, since table levels count from 0.
void BuildUpgradeInfoMain::showUnlockLevelPopup(int id) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    auto text = [](const char* v) { return std::string(v ? v : ""); };
    const std::string comment1 = text(source->FindAttribute(StaticTableSlot::Building, id, "Comment1"));
    const std::string name = text(source->FindAttribute(StaticTableSlot::Building, id, "BuildingName"));
    const std::string image = text(source->FindAttribute(StaticTableSlot::Building, id, 0, "ImageName"));
    const std::string comment = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->GetBuildComment(id, 0, false);
    const std::string body = "<font color='#FFFFFF'>" + comment1 + "</font><br><font color='#00FF00'>" + comment + "</font>";
    BuildLevelInfoUI* popup = BuildLevelInfoUI::create();
    if (!popup) return;
    popup->setID(id);
    popup->setIconNameAndScale(image + ".png", 1.0f);
    popup->setTitle(name);
    popup->setLevel(1);
    popup->setComment(body);
    MainUICtrl::shareMainUICtrl()->addChild(popup, kLevelPopupZOrder);
}
