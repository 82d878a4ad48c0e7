/*
 * Creates the call-home page through its factory; callers must handle null, which stands for a
 * failed init.
 */
#include "UI/Dialog/SCorpsResourceCallHomePage.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsResourceCallHomePage::SCorpsResourceCallHomePage(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourceCallHomePage::~SCorpsResourceCallHomePage() {
    // Takes the page out of the notifier, which would otherwise keep a dangling observer.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsResourceCallHomePageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceCallHomePage* node = new SCorpsResourceCallHomePage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
