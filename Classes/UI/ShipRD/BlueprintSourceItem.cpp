/*
 * Describes one source of an item as a list row and, on a tap, opens the screen for that source.
 * The factories fill in only the ids of their own kind and leave the others at -1; those ids alone
 * decide which update runs and where a tap leads. Each update works out the name, the open flag
 * and the title and detail strings from static tables and player data, then pushes the strings to
 * the labels. The open flag from the latest update is what a tap checks, so a change in the
 * player's progress counts only after another refresh.
 */
#include "UI/ShipRD/BlueprintSourceItem.h"

#include <vector>

#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

// Built on the first refresh, kept for the run.
const std::vector<std::string>& sourceIcons() {
    // The order matters: entries 0 to 6 are the pool for instance rows, and entry 7 is the
    // wormhole picture that kWormholeIcon points to. A new instance icon has to go before the last
    // entry, with both indexes adjusted.
    static const std::vector<std::string> icons = {
        "quest_buildship.png", "quest_citycenter.png", "quest_commander.png", "quest_cups.png",
        "quest_elite.png",     "quest_instance.png",   "quest_instance.png",  "quest_blackhole.png"};
    return icons;
}

constexpr int kWormholeIcon = 7;
constexpr int kMaxAttempts = 3;
constexpr int kBadgeShop = 4;
constexpr int kHonourShop = 5;
constexpr int kHonourShopLevel = 2;

// Turns a null lookup result into an empty string, since building a std::string from a null
// pointer is undefined.
std::string text(const char* value) {
    return value ? value : "";
}

std::string localized(const char* key) {
    return text(CCLocalizedString(key, key));
}

// The localised text is itself the format, so its placeholders must match the arguments in number
// and type. Callers pass strings as c_str().
template <typename... Args>
std::string formatted(const char* key, const Args&... args) {
    const std::string format = localized(key);
    return ZurEvadi::stringWithFormat(format.c_str(), args...);
}

// Where an instance id is listed: table and first key (-1 for a one-key
// table), type text, challenge test kind (-1 none), detail text.
struct InstanceSource {
    unsigned slot;
    int firstKey;
    const char* typeText;
    int challengeKind;
    const char* detailText;
    bool attempts;
};

// Maps an id range to its table, texts and checks. Ids in the gaps, such as 109 to 300, return
// false and leave `out` unwritten.
bool instanceSourceOf(int id, InstanceSource& out) {
    if (id >= 0 && id <= 100) {
        out = {StaticTableSlot::Instance, -1, "SBattleSelectUI_0", 0, "BlueprintSourceItem_1", false};
    } else if (id >= 101 && id <= 108) {
        // The first key splits the range in two: 101 to 104 are under 7 and 105 to 108 under 8.
        out = {StaticTableSlot::InstanceConstellations, id <= 104 ? 7 : 8, "SBattleSelectUI_3", -1,
               "BlueprintSourceItem_4", false};
    } else if (id >= 301 && id <= 318) {
        out = {StaticTableSlot::InstanceChallenge, -1, "SBattleSelectUI_1", 1, "BlueprintSourceItem_2", true};
    } else if ((id >= 601 && id <= 603) || (id >= 701 && id <= 703) || (id >= 801 && id <= 804)) {
        // The hundreds digit gives the first key: 601 / 100 - 5 = 1, 702 gives 2 and 804 gives 3.
        out = {StaticTableSlot::InstanceActivity, id / 100 - 5, "SBattleSelectUI_2", 2, "BlueprintSourceItem_3",
               true};
    } else {
        return false;
    }
    return true;
}

std::string buildingName(int type) {
    return text(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, "BuildingName"));
}

int buildingLevel(int type) {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(type);
}

}  // namespace

BlueprintSourceItem::BlueprintSourceItem(int instanceId, int wormholeId, int groupId, int propsId)
    : SScale9ButtonItemBase("BlueprintSourceItem.xml"),
      m_propsId(propsId),
      m_instanceId(instanceId),
      m_wormholeId(wormholeId),
      m_groupId(groupId) {}

BlueprintSourceItem::~BlueprintSourceItem() = default;

// Shared by the three factories, which pass -1 for ids that do not apply. The row is returned
// autoreleased, so a caller that wants to keep it must retain it or add it to a parent.
BlueprintSourceItem* BlueprintSourceItem::make(int instanceId, int wormholeId, int groupId, int propsId) {
    BlueprintSourceItem* row = new BlueprintSourceItem(instanceId, wormholeId, groupId, propsId);
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setDownScale(kDownScale);
    row->autorelease();
    return row;
}

BlueprintSourceItem* BlueprintSourceItem::create(int instanceId) {
    return make(instanceId, -1, -1, -1);
}

BlueprintSourceItem* BlueprintSourceItem::createWithWormholeId(int wormholeId, int groupId) {
    return make(-1, wormholeId, groupId, -1);
}

BlueprintSourceItem* BlueprintSourceItem::createWithPropsId(int propsId) {
    return make(-1, -1, -1, propsId);
}

bool BlueprintSourceItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    FindControl(&m_icon, "1");
    FindControl(&m_titleLabel, "2");
    FindControl(&m_detailLabel, "3");
    return true;
}

// An index outside the table, or a picture that cannot be made, leaves the present icon in place.
void BlueprintSourceItem::setIcon(int entry) {
    const std::vector<std::string>& icons = sourceIcons();
    if (m_icon == nullptr || entry < 0 || entry >= static_cast<int>(icons.size())) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(icons[entry])) m_icon->setDisplayFrame(frame);
}

void BlueprintSourceItem::setTexts() {
    if (m_titleLabel) m_titleLabel->setString(m_title);
    if (m_detailLabel) m_detailLabel->setString(m_detail);
}

// The order settles the kind: an instance id wins, then a wormhole needs both of its ids, and a
// props id comes last. Ids of 0 are valid, as only negative ones mean unset.
void BlueprintSourceItem::updateData() {
    if (isInstanceItem())
        updateInstance();
    else if (isWormholeItem())
        updateWormhole();
    else if (m_propsId >= 0)
        updateShop();
}

void BlueprintSourceItem::updateInstance() {
    ZurEvadi::seedRand();
    // The picture is drawn at random from the instance pool, so it can change from one refresh to
    // the next.
    setIcon(ZurEvadi::randomBetweenInt(6, 0));
    InstanceSource source;
    // An id outside the known ranges keeps the name and texts it had; only the icon has changed by
    // now.
    if (!instanceSourceOf(m_instanceId, source)) return;
    SourceCtrl* data = SourceCtrl::shareSourceCtrl();
    // Tables with a single key are read by instance id alone, the others by first key and then
    // instance id.
    auto read = [&](const char* key) {
        return text(source.firstKey < 0 ? data->FindAttribute(source.slot, m_instanceId, key)
                                        : data->FindAttribute(source.slot, source.firstKey, m_instanceId, key));
    };
    const std::string id = read("ID");
    const std::string name = read("Name");
    m_name = localized(source.typeText) + " " + formatted("BlueprintSourceItem_9", id.c_str()) + " " + name;
    m_title = formatted("BlueprintSourceItem_8", id.c_str()) + formatted("BlueprintSourceItem_6", name.c_str());
    m_open = true;
    CEctypeInfoCtrl* ectypes = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl();
    // Kind -1 skips the check, so constellation instances are always open. The others ask whether
    // the player may challenge them, and a closed one gets an extra note in its title.
    if (source.challengeKind >= 0 && !ectypes->isEctypeCanChallenged(m_instanceId, source.challengeKind)) {
        m_title += localized("BlueprintSourceItem_7");
        m_open = false;
    }
    m_detail = localized(source.detailText);
    if (source.attempts) {
        const int left = ectypes->getEctypeRestTimes(m_instanceId);
        // The colour turns from "06f6ff" to "ff0000" when no attempts remain; 0 left shows as 0 of
        // 3 in the second colour. This affects the text only, and the row stays open for a tap.
        m_detail += formatted("BlueprintSourceItem_5", left > 0 ? "06f6ff" : "ff0000", left, kMaxAttempts);
    }
    setTexts();
}

// The Loot row keeps its boxes as parallel comma lists, so one position serves the id, name and
// level. With GroupId "3,5,9" and GroupLv "0,2,4", box 5 is at position 1 and needs building level
// 2. The row starts closed and opens only if the box is found and the level is met.
void BlueprintSourceItem::updateWormhole() {
    m_open = false;
    SourceCtrl* data = SourceCtrl::shareSourceCtrl();
    const PropertyMap row = data->FindPropertyMap(StaticTableSlot::Loot, m_wormholeId);
    auto read = [&row](const char* key) {
        auto it = row.find(key);
        return it == row.end() ? std::string() : it->second;
    };
    std::vector<std::string> ids, names, levels;
    ZurEvadi::split(read("GroupId"), ",", ids);
    ZurEvadi::split(read("GroupName"), ",", names);
    ZurEvadi::split(read("GroupLv"), ",", levels);
    const int building = BaseXMLReader::readInt(read("BuildingId").c_str());
    std::string groupName;
    int needed = -1;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (BaseXMLReader::readInt(ids[i].c_str()) != m_groupId) continue;
        if (i < names.size()) groupName = names[i];
        // A shorter level list leaves the box without a level: closed.
        if (i < levels.size()) {
            needed = BaseXMLReader::readInt(levels[i].c_str());
            m_open = buildingLevel(building) >= needed;
        }
        break;
    }
    const std::string wormhole = read("Name");
    m_name = localized("BlueprintSourceItem_14") + " " + wormhole + "." + groupName;
    setIcon(kWormholeIcon);
    m_title = localized("BlueprintSourceItem_11");
    // Stored levels count from 0 and the shown ones from 1, so a needed level of 2 is written as
    // 3.
    if (!m_open) m_title += formatted("BlueprintSourceItem_13", buildingName(building).c_str(), needed + 1);
    m_detail = formatted("BlueprintSourceItem_12", wormhole.c_str(), groupName.c_str());
    setTexts();
}

// Only the honour shop has a condition: building type 0 must have reached level 2, shown to the
// player as 3. The icon is not touched here, so the one from the layout stays.
void BlueprintSourceItem::updateShop() {
    SourceCtrl* data = SourceCtrl::shareSourceCtrl();
    const std::string itemName = text(data->FindAttributeBySecond(StaticTableSlot::Props, m_propsId, "Name"));
    m_open = true;
    int needed = 0;
    const int shop = data->getPropsMallType(m_propsId);
    m_name.clear();
    if (shop == kHonourShop) {
        m_name = localized("BlueprintSourceItem_16");
        needed = kHonourShopLevel;
        if (buildingLevel(0) < kHonourShopLevel) m_open = false;
    } else if (shop == kBadgeShop) {
        m_name = localized("BlueprintSourceItem_15");
    }
    m_title = formatted("BlueprintSourceItem_17", m_name.c_str());
    if (!m_open) m_title += formatted("BlueprintSourceItem_13", buildingName(0).c_str(), needed + 1);
    m_detail = formatted("BlueprintSourceItem_6", itemName.c_str());
    setTexts();
}

// The source's screen is opened before the base class handles the click. The base call runs for a
// closed source too, so the list still learns of the tap.
void BlueprintSourceItem::buttonClick() {
    onItemClicked();
    SScale9ButtonItemBase::buttonClick();
}

void BlueprintSourceItem::onItemClicked() {
    if (!m_open) return;
    if (isInstanceItem()) {
        SBattleSelectUI::show(m_instanceId, true, true, true);
    } else if (isWormholeItem()) {
        SearchWormholeListUI_Show(m_wormholeId, m_groupId);
    } else if (m_propsId >= 0) {
        // The shop is looked up again instead of being stored by the refresh. The first number
        // passed to the mall page is one above the shop type: 4 opens 5 and 5 opens 6. Other types
        // open nothing.
        const int shop = SourceCtrl::shareSourceCtrl()->getPropsMallType(m_propsId);
        if (shop == kBadgeShop)
            SMallUIInfoUI::show(5, localized("BlueprintSourceItem_15"), true, m_propsId);
        else if (shop == kHonourShop)
            SMallUIInfoUI::show(6, localized("BlueprintSourceItem_16"), true, m_propsId);
    }
}
