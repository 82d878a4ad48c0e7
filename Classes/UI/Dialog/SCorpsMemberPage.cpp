/*
 * Creates the member page through its factory; the result is autoreleased, so a parent must take
 * it to keep it alive.
 */
#include "UI/Dialog/SCorpsMemberPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsMemberPage::SCorpsMemberPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsMemberPage::~SCorpsMemberPage() {
    // Ends registrations before the page's memory goes.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsMemberPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsMemberPage* node = new SCorpsMemberPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
