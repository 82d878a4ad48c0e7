/*
 * Turns one row of the Box table into a list entry with icon, names, requirement and search
 * button. create passes its values to setInfo, which fills a BoxInfo and marks the row dirty;
 * updateData then writes the result to the controls. The icon and the loot name are chosen
 * separately, each by its own order of precedence over the same reward tables. A tap that meets
 * the level goes to the callback set through setSearchCallback.
 */
#include "UI/Wormhole/SearchWormholeItem.h"

#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PlayerRecords.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/LabelTTF.h"

namespace {

int buildingLevel(int type) {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(type);
}

std::string text(const char* value) {
    return value ? value : "";
}

// An amount of a box by the reward order, with its resource code and text key.
struct Reward {
    // Pointer to the amount's field, which lets one loop test different fields of a box in table
    // order.
    int BoxInfo::*field;
    int code;
    const char* key;
};
// Credits, honour, genes, badges; the props item comes here where it counts.
const Reward kFirst[] = {{&BoxInfo::credits, 3, "SearchWormholeItem_2"},
                         {&BoxInfo::honour, 6, "SearchWormholeItem_3"},
                         {&BoxInfo::gene, 7, "SearchWormholeItem_4"},
                         {&BoxInfo::badge, 5, "SearchWormholeItem_5"}};
// getLootdItemInfo reaches these after the props item, getLootdName before it, so moving an entry
// between the two tables changes the results of both.
const Reward kRest[] = {
    {&BoxInfo::gold, 2, "SearchWormholeItem_6"},  {&BoxInfo::helium, 1, "SearchWormholeItem_7"},
    {&BoxInfo::metal, 0, "SearchWormholeItem_8"}, {&BoxInfo::cups, 8, "SearchWormholeItem_9"},
    {&BoxInfo::exp, 9, "SearchWormholeItem_10"},  {&BoxInfo::sp, 10, "SearchWormholeItem_11"}};

// Text that does not start with a number also reads as 0, the same as a missing attribute.
int attribute(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}

}  // namespace

SearchWormholeItem::SearchWormholeItem() : SScale9ButtonItemBase(kLayout) {}

SearchWormholeItem::~SearchWormholeItem() = default;

SearchWormholeItem* SearchWormholeItem::create(int boxId, int neededLevel, const std::string& name,
                                               int buildingId, double bonus) {
    SearchWormholeItem* row = new SearchWormholeItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->m_contents.reset(new BoxInfo());
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setInfo(boxId, neededLevel, name, buildingId, bonus);
    // The pool will drop the creation reference, so the caller has to add the row to a parent or
    // retain it.
    row->autorelease();
    return row;
}

void SearchWormholeItem::setInfo(int boxId, int neededLevel, const std::string& name, int buildingId,
                                 double bonus) {
    m_boxId = boxId;
    m_neededLevel = neededLevel;
    m_name = name;
    m_buildingId = buildingId;
    m_bonus = bonus;
    if (!m_contents) m_contents.reset(new BoxInfo());
    BoxInfo& box = *m_contents;
    // Clears what an earlier box left behind. Credits, honour, cups and sp are not read from the
    // table below and stay 0, so their reward entries never match a box filled here. A negative
    // box id leaves the whole record at 0.
    std::memset(static_cast<void*>(&box), 0, sizeof(box));
    if (boxId >= 0) {
        const PropertyMap row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Box, boxId);
        box.propsId = attribute(row, "PropsId");
        box.propsCount = attribute(row, "PropsNum");
        box.helium = attribute(row, "Gas");
        box.metal = attribute(row, "Metal");
        box.gold = attribute(row, "Money");
        box.badge = attribute(row, "Badge");
        box.gene = attribute(row, "Gen");
        box.exp = attribute(row, "Exp");
        box.onceProps = attribute(row, "Commander");
    }
    setDataDirty(true);
}

void SearchWormholeItem::setSearchCallback(engine::Object* target, engine::CallNDFn callback) {
    // Held weakly: the row does not keep its target alive, and the tap handler checks for a target
    // that has gone.
    m_searchTarget.reset(target);
    m_searchFn = callback;
}

bool SearchWormholeItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    FindControl(&m_lootLabel, "1");
    FindControl(&m_nameLabel, "4/1");
    // The label's layout text is the format, so it has to be kept before updateData writes the
    // first filled-in text over it.
    if (FindControl(&m_requirement, "2")) CacheLabelFormat(m_requirement);
    if (FindControl(&m_icon, "3")) {
        m_icon->setViewInfo(true);
        m_icon->setForceShowPartIcon(false);
        // Cancels the icon's own scale for the number: an icon at 0.5 gives its label a scale of
        // 2. A scale of 0 is left out because it would divide by zero.
        if (m_icon->getCountLabel() && m_icon->getScale() != 0.f)
            m_icon->getCountLabel()->setScale(1.f / m_icon->getScale());
    }
    if (FindControl(&m_searchButton, "5"))
        m_searchButton->setTapFunc(this, ENGINE_CALLND(SearchWormholeItem::onSearchBtnClicked));
    return true;
}

int SearchWormholeItem::scaled(int amount) const {
    // The cast cuts toward zero: 15 with a bonus of 1.5 is 22.5 and becomes 22.
    return static_cast<int>(static_cast<double>(amount) * m_bonus);
}

bool SearchWormholeItem::getLootdItemInfo(const BoxInfo& box, int& code, int& count) const {
    code = -1;
    count = 0;
    for (const Reward& r : kFirst) {
        if (box.*r.field > 0) {
            code = r.code;
            count = scaled(box.*r.field);
            return true;
        }
    }
    if (box.propsCount > 0) {
        code = box.propsId;
        count = scaled(box.propsCount);
        // A props item with a negative id ends the search with false; the amounts of the second
        // table are not tried after it.
        return code >= 0;
    }
    for (const Reward& r : kRest) {
        if (box.*r.field > 0) {
            code = r.code;
            count = scaled(box.*r.field);
            return true;
        }
    }
    return false;
}

// Both tables come before the props item here. A box with metal and a props item takes the metal's
// name, while updateData gives it the item's icon.
std::string SearchWormholeItem::getLootdName(const BoxInfo& box) const {
    for (const Reward& r : kFirst)
        if (box.*r.field > 0) return text(CCLocalizedString(r.key, r.key));
    for (const Reward& r : kRest)
        if (box.*r.field > 0) return text(CCLocalizedString(r.key, r.key));
    SourceCtrl* data = SourceCtrl::shareSourceCtrl();
    if (box.propsCount > 0)
        return text(data->FindAttributeBySecond(StaticTableSlot::Props, box.propsId, "Name"));
    // 0 is a valid commander id; only a negative value means that there is none.
    if (box.onceProps >= 0)
        return text(data->FindAttribute(StaticTableSlot::Commander, 0, box.onceProps, "Name"));
    return std::string();
}

void SearchWormholeItem::updateData() {
    updateSearchBtnStatus();
    const BoxInfo& box = *m_contents;
    if (m_icon) {
        if (box.propsCount > 0) {
            m_icon->setInfo(box.propsId, SIconItem::kTypeProps, false, scaled(box.propsCount));
        } else if (box.onceProps < 0) {
            int code = -1;
            int count = 0;
            // Without a reward the icon is not touched and keeps what it showed before.
            if (getLootdItemInfo(box, code, count))
                m_icon->setInfo(code, SIconItem::kTypeResource, false, count);
        } else {
            // A commander has no amount of its own, so the truncated bonus serves as the count:
            // 1.0 and 1.9 both give 1.
            m_icon->setInfo(box.onceProps, SIconItem::kTypeCommanderCard, false, static_cast<int>(m_bonus));
        }
    }
    if (m_nameLabel) m_nameLabel->setString(m_name);
    if (m_lootLabel) m_lootLabel->setString(getLootdName(box));
    if (m_requirement) {
        const bool unmet = buildingLevel(m_buildingId) < m_neededLevel;
        m_requirement->setVisible(unmet);
        if (unmet) {
            const std::string building = text(SourceCtrl::shareSourceCtrl()->FindAttribute(
                StaticTableSlot::Building, m_buildingId, "BuildingName"));
            // Levels count from 0 in the data and from 1 on screen, so a needed level of 2 is
            // shown as 3.
            UpdateLabelFormat(m_requirement, building, m_neededLevel + 1);
        }
    }
}

void SearchWormholeItem::updateSearchBtnStatus() {
    if (!m_searchButton) return;
    const bool levelMet = buildingLevel(0) >= m_neededLevel;
    m_searchButton->Enabled(levelMet &&
                            PlayerInfoCtrl::sharePlayerInfoCtrl()->getAvailableExploreTimes() > 0);
}

void SearchWormholeItem::onSearchBtnClicked(engine::Node*, void*) {
    // Only the level is checked here. Attempts are left to the receiver, since
    // SearchWormholeListUI::onDoSearch answers a lack of them with the buying box.
    if (buildingLevel(0) < m_neededLevel) {
        Alert::getInstance()->show(CCLocalizedString("SearchWormholeItem_0", "SearchWormholeItem_0"),
                                   kToastSeconds);
        return;
    }
    engine::Object* target = m_searchTarget.get();
    if (!target || !m_searchFn) return;
    // The callback may take this row out of its list; the extra reference keeps it alive until the
    // call has returned.
    retain();
    (target->*m_searchFn)(this, nullptr);
    release();
}
