/*
 * Gives the layout loader a ship choice list at the passed priority, or null when the list's own
 * layout fails.
 */
#include "UI/ForceUI/ShipChooseListFactory.h"

#include "UI/ForceUI/ShipChooseList.h"

engine::Node* ShipChooseListFactory::createControl(int priority, AttributeMap&) {
    return ShipChooseList::create(priority);
}
