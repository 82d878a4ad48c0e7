// The mall catalogue: purchasable entries filed under five item titles.
// Title 0 holds the real-money top-up products of the product service
// (merged lazily by _onClientMessage), titles 1 to 4 the props of the mall
// group of the props table (rebuilt by readXmlDadta at loading step 5).
//
// Title texts are the localised "MallItemText1" to "MallItemText5", read once
// when the catalogue is made. Every entry is the catalogue's own copy of its
// attribute map, so a reload of the static tables never leaves it pointing
// at freed rows. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "SourceCtrl/BaseXMLReader.h"

namespace engine {
class Object;
}

enum enIncreaseQuantityTitleType {
    kIncreaseQuantityTitleTopUp = 0,
    kIncreaseQuantityTitleCount = 5,
};

class SIncreaseQuantityData {
public:
    typedef std::vector<PropertyMap> EntryList;

    static SIncreaseQuantityData* getSingleton();
    static void releaseSingleton();

    // Rebuilds titles 1 to 4 from the props table (title 0 is emptied too).
    static int readXmlDadta();
    // How often readXmlDadta ran since the catalogue was made.
    int getRebuildCount() const { return m_rebuilds; }

    void _init();
    // Drops every entry and the products-merged flag; titles stay.
    void _clean();
    // False for a type of 5 or more (or below 0) or one already held.
    bool addTitle(int type, const std::string& text);
    // False for an empty map; the entry is appended to the title's list.
    bool addAttribute(const std::string& titleText, const PropertyMap& attributes);
    // Case-insensitive.
    bool isHaveTitle(const std::string& text) const;
    // The title's entries; a shared empty list for an unknown title.
    const EntryList& getVectAttibuteByTitle(const std::string& titleText) const;
    // The first entry of the title whose "PropsId" is the id's decimal text
    // (case-insensitive); a shared empty map when there is none.
    const PropertyMap& getPropertyByTitleAndId(const std::string& titleText, int id) const;
    // The title text of a type; a shared empty text outside 0 to 4.
    static const std::string& getItemTitleByType(int type);
    const std::map<int, std::string>& getMapTitle() const { return m_titles; }
    const std::map<std::string, EntryList>& getMapAttibute() const { return m_entries; }

    bool isProductsMerged() const { return m_productsMerged; }
    // The product merge: every product of the application's list whose id is
    // not yet under title 0 is filed there. The argument is not used.
    void _onClientMessage(engine::Object* unused);

private:
    SIncreaseQuantityData();
    bool hasProduct(const std::string& id) const;

    bool m_productsMerged = false;
    std::string m_titleTexts[kIncreaseQuantityTitleCount];
    std::map<int, std::string> m_titles;
    std::map<std::string, EntryList> m_entries;
    int m_rebuilds = 0;
};
