/*
 * Gives the layout loader a settings node that is already initialised, or null.
 */
#include "UI/Dialog/SCorpsSettingBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsSettingBox::SCorpsSettingBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsSettingBox::~SCorpsSettingBox() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsSettingBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsSettingBox* node = new SCorpsSettingBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // The pool now holds the creating reference; a caller keeping the node must retain or parent
    // it.
    node->autorelease();
    return node;
}
