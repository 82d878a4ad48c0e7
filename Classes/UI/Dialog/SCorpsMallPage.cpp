/*
 * Creates the shop page for the layout loader, leaving the element's attributes unread, and
 * returns null when init fails.
 */
#include "UI/Dialog/SCorpsMallPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsMallPage::SCorpsMallPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsMallPage::~SCorpsMallPage() {
    // Keeps notifications from reaching a destroyed page.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsMallPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsMallPage* node = new SCorpsMallPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
