/*
 * Creates the battle page for a layout element, ignoring the element's attributes, and returns
 * null when init fails.
 */
#include "UI/Dialog/SCorpsBattlePage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsBattlePage::SCorpsBattlePage(int priority) : SFileNode(kLayout, priority) {}

SCorpsBattlePage::~SCorpsBattlePage() {
    // Without this the notifier could still call a destroyed page.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsBattlePageFactory::createControl(int priority, AttributeMap&) {
    SCorpsBattlePage* node = new SCorpsBattlePage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
