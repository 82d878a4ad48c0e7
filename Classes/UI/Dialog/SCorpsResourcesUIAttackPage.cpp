/*
 * Creates the attack page through its factory from the priority alone and clears its notifier
 * registrations on destruction.
 */
#include "UI/Dialog/SCorpsResourcesUIAttackPage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsResourcesUIAttackPage::SCorpsResourcesUIAttackPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourcesUIAttackPage::~SCorpsResourcesUIAttackPage() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsResourcesUIAttackPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourcesUIAttackPage* node = new SCorpsResourcesUIAttackPage(priority);
    if (!node->init()) {
        // init failed before autorelease, so the reference from new has to be given back by hand.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
