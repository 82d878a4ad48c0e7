#include "Common/SIconItemBigFactory.h"

#include "Common/SIconItemBig.h"
#include "Common/LayoutManager.h"

engine::Node* SIconItemBigFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItemBig* item = SIconItemBig::create(priority);
    item->setAttribute(attributes);
    return item;
}

// classSIconItemBig: registers a SIconItemBigFactory under "SIconItemBig".
CUSTOM_CONTROL_REGISTRAR(SIconItemBig, SIconItemBigFactory)
