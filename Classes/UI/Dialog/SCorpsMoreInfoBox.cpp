/*
 * Creates the bonus details box for a layout element and detaches it from the notifier at the end
 * of its life.
 */
#include "UI/Dialog/SCorpsMoreInfoBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsMoreInfoBox::SCorpsMoreInfoBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsMoreInfoBox::~SCorpsMoreInfoBox() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsMoreInfoBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsMoreInfoBox* node = new SCorpsMoreInfoBox(priority);
    if (!node->init()) {
        // Frees the box here, as autorelease has not been reached.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
