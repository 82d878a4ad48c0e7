/*
 * Keeps one lazily created catalogue that files copies of attribute maps in lists keyed by title
 * text. Two feeds fill it: readXmlDadta empties every list and refills the prop titles from the
 * props table, and _onClientMessage adds the application's products under title 0. Since a rebuild
 * empties title 0 as well, products have to be merged again afterwards. The lookups return
 * references into these lists, so a reference taken before a rebuild or a release must not be used
 * after it.
 */
#include "UI/Dialog/Mall/SIncreaseQuantityData.h"

#include <cstdlib>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "NetCenter/ApplicationHelper.h"
#include "Platform/ApplicationInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"

namespace {
SIncreaseQuantityData* s_data = nullptr;

// A missing attribute and an empty one both come back as empty text, so callers need just one
// test.
std::string textOf(const PropertyMap& map, const char* name) {
    auto it = map.find(name);
    return it == map.end() ? std::string() : it->second;
}
}  // namespace

SIncreaseQuantityData::SIncreaseQuantityData() { _init(); }

SIncreaseQuantityData* SIncreaseQuantityData::getSingleton() {
    if (s_data == nullptr) s_data = new SIncreaseQuantityData();
    return s_data;
}

// Deleting null is harmless, so a release without a catalogue does nothing. The next getSingleton
// builds a new one, with the localised texts read afresh and the rebuild count back at 0.
void SIncreaseQuantityData::releaseSingleton() {
    delete s_data;
    s_data = nullptr;
}

void SIncreaseQuantityData::_init() {
    m_titles.clear();
    m_entries.clear();
    m_productsMerged = false;
    // Types count from 0 and the text keys from 1, so type 0 reads "MallItemText1" and type 4
    // reads "MallItemText5".
    for (int t = 0; t < kIncreaseQuantityTitleCount; ++t) {
        const std::string key = "MallItemText" + std::to_string(t + 1);
        m_titleTexts[t] = CCLocalizedString(key.c_str(), key.c_str());
    }
}

void SIncreaseQuantityData::_clean() {
    m_productsMerged = false;
    m_entries.clear();
}

bool SIncreaseQuantityData::addTitle(int type, const std::string& text) {
    if (type < 0 || type >= kIncreaseQuantityTitleCount || m_titles.count(type) != 0) return false;
    m_titles[type] = text;
    return true;
}

bool SIncreaseQuantityData::addAttribute(const std::string& titleText, const PropertyMap& attributes) {
    if (attributes.empty()) return false;
    // The first entry of a title creates its list. The key is the exact title text, so the same
    // text must be used for filing and for looking up.
    m_entries[titleText].push_back(attributes);
    return true;
}

bool SIncreaseQuantityData::isHaveTitle(const std::string& text) const {
    for (const auto& t : m_titles)
        if (ZurEvadi::strCompare(t.second.c_str(), text.c_str()) == 0) return true;
    return false;
}

const SIncreaseQuantityData::EntryList& SIncreaseQuantityData::getVectAttibuteByTitle(
    const std::string& titleText) const {
    static const EntryList kNone;
    auto it = m_entries.find(titleText);
    return it == m_entries.end() ? kNone : it->second;
}

const PropertyMap& SIncreaseQuantityData::getPropertyByTitleAndId(const std::string& titleText, int id) const {
    static const PropertyMap kNone;
    // The comparison is between texts, not numbers: id 7 finds "7" but not "007".
    const std::string wanted = std::to_string(id);
    for (const PropertyMap& entry : getVectAttibuteByTitle(titleText))
        if (ZurEvadi::strCompare(textOf(entry, "PropsId").c_str(), wanted.c_str()) == 0) return entry;
    return kNone;
}

const std::string& SIncreaseQuantityData::getItemTitleByType(int type) {
    static const std::string kNone;
    if (type < 0 || type >= kIncreaseQuantityTitleCount) return kNone;
    // Going through getSingleton means that asking for a title creates the catalogue if there is
    // none yet.
    return getSingleton()->m_titleTexts[type];
}

int SIncreaseQuantityData::readXmlDadta() {
    SIncreaseQuantityData* data = getSingleton();
    data->_clean();
    // Counted before the table is looked at, so a run that finds no rows and returns 0 still
    // raises the count and leaves the lists empty.
    ++data->m_rebuilds;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    AllSecondPropertyMap& rows = source->GetAllSecondProperty(StaticTableSlot::Props);
    if (rows.empty()) return 0;
    const std::string group = CCLocalizedString("NewText19", "NewText19");
    int filed = 0;
    for (auto& g : rows) {
        // The outer key identifies a group of rows. Its own "Name" is compared with the localised
        // group name, and groups that differ are skipped whole.
        const std::string name = textOf(source->FindPropertyMap(StaticTableSlot::Props, g.first), "Name");
        if (ZurEvadi::strCompare(name.c_str(), group.c_str()) != 0) continue;
        for (auto& row : g.second) {
            if (row.second == nullptr) continue;
            const PropertyMap& prop = *row.second;
            const std::string propName = textOf(prop, "Name");
            const std::string cash = textOf(prop, "Cash");
            // A prop needs a name and a price to be listed. The price is tested as text, so
            // exactly "0" counts as not for sale.
            if (propName.empty() || cash.empty() || cash == "0") continue;
            for (int i = 1; i <= 4; ++i) {
                // An empty text would be found in every name, hence the second test. A name
                // holding two title texts is filed under both and adds 2 to the result.
                if (propName.find(data->m_titleTexts[i]) == std::string::npos || data->m_titleTexts[i].empty())
                    continue;
                // Type 4 shares the list of type 3: a name that contains "MallItemText5" is filed
                // under the text of "MallItemText4".
                const std::string& text = data->m_titleTexts[i == 4 ? 3 : i];
                // Titles outlive _clean, so on a second rebuild they are usually held already and
                // only the entries are added.
                if (!data->isHaveTitle(text)) data->addTitle(i, text);
                if (!textOf(prop, "PropsId").empty() && data->addAttribute(text, prop)) ++filed;
            }
        }
    }
    engine::Log::print("SIncreaseQuantityData::readXmlDadta() %d entries", filed);
    return filed;
}

bool SIncreaseQuantityData::hasProduct(const std::string& id) const {
    for (const PropertyMap& entry : getVectAttibuteByTitle(m_titleTexts[kIncreaseQuantityTitleTopUp]))
        if (ZurEvadi::strCompare(textOf(entry, "PropsId").c_str(), id.c_str()) == 0) return true;
    return false;
}

void SIncreaseQuantityData::_onClientMessage(engine::Object*) {
    std::vector<ProductItem> products;
    {
        // The list is copied under the product lock, and the filing below then works on the copy
        // without holding it.
        std::lock_guard<std::mutex> lock(ApplicationHelper::productLock());
        products = ApplicationInfo::getInstance()->getVectCoins();
    }
    // An empty product list leaves the flag as it was, so the catalogue does not count as merged
    // before there was something to merge.
    if (!products.empty()) m_productsMerged = true;
    const std::string& title = m_titleTexts[kIncreaseQuantityTitleTopUp];
    for (const ProductItem& p : products) {
        // Matched by the id text: ids that are not numbers stay apart and
        // are never filed twice.
        if (hasProduct(p.pc_id)) continue;
        PropertyMap entry;
        entry["PropsId"] = p.pc_id;
        entry["Name"] = p.pc_name;
        entry["Points"] = p.pc_point;
        entry["FreePoints"] = ZurEvadi::stringWithFormat("%d", p.pc_free_point);
        entry["Flag"] = p.pc_flag;
        // atoi turns text that is not a number into 0, which ends in an empty image name; only 2
        // and 3 select a badge.
        const int flag = std::atoi(p.pc_flag.c_str());
        entry["ImageFileName"] = flag == 2 ? "prop_new.png" : flag == 3 ? "prop_hot.png" : "";
        entry["Bonus"] = p.pcc_memo;
        entry["Cash"] = p.pcc_price_cfg;
        addAttribute(title, entry);
    }
}
