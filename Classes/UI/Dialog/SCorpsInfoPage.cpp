/*
 * Creates the information page through its factory, without using the element's attributes, and
 * clears its notifier registrations on destruction.
 */
#include "UI/Dialog/SCorpsInfoPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsInfoPage::SCorpsInfoPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsInfoPage::~SCorpsInfoPage() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsInfoPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsInfoPage* node = new SCorpsInfoPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // The caller must retain or parent the page to keep it.
    node->autorelease();
    return node;
}
