/*
 * Turns the element's BuildingId text into a type number and returns the button made for it, or
 * null when the id is missing or creation fails.
 */
#include "UI/Home/BuildSpaceBuildingItemFactory.h"

#include <string>

#include "Common/Layout/LayoutManager.h"
#include "UI/Home/BuildSpaceBuildingItem.h"

engine::Node* BuildSpaceBuildingItemFactory::createControl(int priority, AttributeMap& attributes) {
    std::string id;
    if (!LayoutManager::GetValue("BuildingId", id, attributes, "") || id.empty()) return nullptr;
    BuildSpaceBuildingItem* item = BuildSpaceBuildingItem::create(LayoutManager::GetInt(id));
    if (item) item->setPriority(priority);
    return item;
}
