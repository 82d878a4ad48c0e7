/*
 * Creates the ranking page for the layout loader and unregisters it from the notifier on
 * destruction.
 */
#include "UI/Dialog/SCorpsRankPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsRankPage::SCorpsRankPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsRankPage::~SCorpsRankPage() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsRankPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsRankPage* node = new SCorpsRankPage(priority);
    if (!node->init()) {
        // Drops the only reference, so a failed page does not leak.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
