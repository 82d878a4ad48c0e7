/*
 * Turns the attributes of a layout element into a prize card, which is filled only after its
 * init() has succeeded; a card that fails is released and null is returned.
 */
#include "UI/Dialog/Mall/SLotteryItemFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Dialog/Mall/SLotteryItem.h"

namespace {
// An attribute that is present but empty counts as absent, so an empty "Number" also gives 1.
int intAttribute(const AttributeMap& attributes, const char* name, int fallback) {
    auto it = attributes.find(name);
    return it == attributes.end() || it->second.empty() ? fallback : LayoutManager::GetInt(it->second);
}
}  // namespace

engine::Node* SLotteryItemFactory::createControl(int priority, AttributeMap& attributes) {
    SLotteryItem* card = new SLotteryItem(priority);
    if (!card->init()) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    auto colour = attributes.find("ItemColor");
    const bool green = colour != attributes.end() && colour->second == "Green";
    card->setInfo(intAttribute(attributes, "PropId", 0), intAttribute(attributes, "Type", 0), false,
                  intAttribute(attributes, "Number", 1), !green);
    return card;
}
