/*
 * Creates the information box through its factory and removes it from the notifier on destruction.
 */
#include "UI/Dialog/SCorpsResourceInfoBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsResourceInfoBox::SCorpsResourceInfoBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourceInfoBox::~SCorpsResourceInfoBox() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsResourceInfoBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceInfoBox* node = new SCorpsResourceInfoBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // Only an initialised box gets here; the pool then holds the reference from new.
    node->autorelease();
    return node;
}
