/*
 * Creates the defence page for a layout element, using the priority but none of the attributes.
 */
#include "UI/Dialog/SCorpsResourceDefendPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsResourceDefendPage::SCorpsResourceDefendPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourceDefendPage::~SCorpsResourceDefendPage() {
    // Runs whether or not observers were added, so later registrations need no cleanup of their
    // own.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsResourceDefendPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceDefendPage* node = new SCorpsResourceDefendPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
