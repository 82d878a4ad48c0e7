/*
 * Hands back an autoreleased widget; the layout's attributes are ignored.
 */
#include "UI/ForceUI/CommanderMetaItemFactory.h"

#include "UI/ForceUI/CommanderMetaItem.h"

engine::Node* CommanderMetaItemFactory::createControl(int priority, AttributeMap&) {
    return CommanderMetaItem::create(priority);
}
