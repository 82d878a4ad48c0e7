/*
 * Builds a list row from a name and a type number; the factory reads both from layout attributes,
 * while other callers can use create directly.
 */
#include "UI/Dialog/SCorpsStarUIItem.h"

#include <cstdlib>

#include "Common/LayoutManager.h"

SCorpsStarUIItem* SCorpsStarUIItem::create(const std::string& name, int type) {
    SCorpsStarUIItem* row = new SCorpsStarUIItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->m_name = name;
    row->m_type = type;
    row->autorelease();
    return row;
}

engine::Node* SCorpsStarUIItemFactory::createControl(int priority, AttributeMap& attributes) {
    std::string name, type;
    LayoutManager::GetValue("Name", name, attributes, "Test");
    LayoutManager::GetValue("Type", type, attributes, "-1");
    // Text that is not a number becomes 0 through atoi, not the default -1.
    SCorpsStarUIItem* row = SCorpsStarUIItem::create(name, std::atoi(type.c_str()));
    if (row) row->setPriority(priority);
    return row;
}
