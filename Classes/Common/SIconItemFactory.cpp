#include "Common/SIconItemFactory.h"

#include "Common/SIconItem.h"
#include "Common/LayoutManager.h"

engine::Node* SIconItemFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItem* item = SIconItem::create(priority);
    item->setAttribute(attributes);
    return item;
}

// classSIconItem: registers a SIconItemFactory under "SIconItem".
CUSTOM_CONTROL_REGISTRAR(SIconItem, SIconItemFactory)
