/*
 * Builds a chest from the element's "AwardID" attribute, and turns a missing or empty value into a
 * log line and a null control.
 */
#include "UI/TaskUI/DailyChestItemFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/TaskUI/DailyChestItem.h"

engine::Node* DailyChestItemFactory::createControl(int priority, AttributeMap& attributes) {
    std::string id;
    if (!LayoutManager::GetValue("AwardID", id, attributes, "") || id.empty()) {
        engine::Log::print("DailyChestItemFactory::createControl() no AwardID");
        return nullptr;
    }
    return DailyChestItem::create(priority, LayoutManager::GetInt(id));
}
