/*
 * Creates the page node for the layout loader and ends its notifier registrations when the node is
 * destroyed.
 */
#include "UI/Dialog/SCorpsResourcesUIOwnerPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsResourcesUIOwnerPage::SCorpsResourcesUIOwnerPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourcesUIOwnerPage::~SCorpsResourcesUIOwnerPage() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsResourcesUIOwnerPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourcesUIOwnerPage* node = new SCorpsResourcesUIOwnerPage(priority);
    if (!node->init()) {
        // The creating reference is dropped here, since a node that failed init never reaches the
        // pool.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
