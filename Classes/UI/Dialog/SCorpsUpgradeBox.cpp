/*
 * Wraps the upgrade layout in a node and hands it to the layout loader at the given priority.
 */
#include "UI/Dialog/SCorpsUpgradeBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsUpgradeBox::SCorpsUpgradeBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsUpgradeBox::~SCorpsUpgradeBox() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsUpgradeBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsUpgradeBox* node = new SCorpsUpgradeBox(priority);
    if (!node->init()) {
        // Nobody else holds the node yet, so this release destroys it.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
