/*
 * Creates the join page for a layout element; a failed init yields null instead of a half-built
 * page.
 */
#include "UI/Dialog/SCorpsJoinPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsJoinPage::SCorpsJoinPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsJoinPage::~SCorpsJoinPage() {
    // Removes observers that would point at a dead page.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsJoinPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsJoinPage* node = new SCorpsJoinPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
