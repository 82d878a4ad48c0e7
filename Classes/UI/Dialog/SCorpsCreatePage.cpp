/*
 * Creates the alliance creation page for the layout loader; the caller gets an autoreleased node,
 * or null after a failed init.
 */
#include "UI/Dialog/SCorpsCreatePage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsCreatePage::SCorpsCreatePage(int priority) : SFileNode(kLayout, priority) {}

SCorpsCreatePage::~SCorpsCreatePage() {
    // Drops registrations that would otherwise outlive the page.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsCreatePageFactory::createControl(int priority, AttributeMap&) {
    SCorpsCreatePage* node = new SCorpsCreatePage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
