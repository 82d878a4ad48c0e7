/*
 * Copies the props table into a flat list held by a singleton made on first use; the list stays
 * empty until readXmlDadta runs.
 */
#include "UI/Dialog/SIncreaseQuantityData.h"

#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"

namespace {
SIncreaseQuantityData* s_data = nullptr;
}

SIncreaseQuantityData* SIncreaseQuantityData::getSingleton() {
    if (s_data == nullptr) s_data = new SIncreaseQuantityData();
    return s_data;
}

void SIncreaseQuantityData::releaseSingleton() {
    delete s_data;
    s_data = nullptr;
}

void SIncreaseQuantityData::readXmlDadta() {
    m_entries.clear();
    AllSecondPropertyMap& rows = SourceCtrl::shareSourceCtrl()->GetAllSecondProperty(StaticTableSlot::Props);
    for (auto& group : rows) {
        for (auto& row : group.second) {
            // Ids without a row are left out, so findEntry answers null for them.
            if (row.second == nullptr) continue;
            Entry entry;
            entry.propsId = row.first;
            entry.attributes = *row.second;
            m_entries.push_back(std::move(entry));
        }
    }
    engine::Log::print("SIncreaseQuantityData::readXmlDadta() %zu items", m_entries.size());
}

// Searches linearly; the pointer goes into the vector and is invalid after the next readXmlDadta
// or releaseSingleton.
const SIncreaseQuantityData::Entry* SIncreaseQuantityData::findEntry(int propsId) const {
    for (const Entry& e : m_entries)
        if (e.propsId == propsId) return &e;
    return nullptr;
}
