// The mall catalogue: the items of the props table with their texts, by
// props id in table order. Rebuilt from the static data by readXmlDadta (at
// the end of loading and after a language change). Main thread.
#pragma once

#include <string>
#include <vector>

#include "SourceCtrl/BaseXMLReader.h"

class SIncreaseQuantityData {
public:
    struct Entry {
        int propsId = 0;
        PropertyMap attributes;  // a copy of the props row
    };

    static SIncreaseQuantityData* getSingleton();
    static void releaseSingleton();

    // Forgets the catalogue and reads it again from the props table.
    void readXmlDadta();
    const std::vector<Entry>& getEntries() const { return m_entries; }
    // Null when the id is not in the catalogue.
    const Entry* findEntry(int propsId) const;

private:
    SIncreaseQuantityData() = default;
    std::vector<Entry> m_entries;
};
