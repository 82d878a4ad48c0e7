#include "Common/SIconItemMiddleFactory.h"

#include "Common/SIconItemMiddle.h"
#include "Common/LayoutManager.h"

engine::Node* SIconItemMiddleFactory::createControl(int priority, AttributeMap& attributes) {
    SIconItemMiddle* item = SIconItemMiddle::create(priority);
    item->setAttribute(attributes);
    return item;
}

// classSIconItemMiddle: registers a SIconItemMiddleFactory under "SIconItemMiddle".
CUSTOM_CONTROL_REGISTRAR(SIconItemMiddle, SIconItemMiddleFactory)
