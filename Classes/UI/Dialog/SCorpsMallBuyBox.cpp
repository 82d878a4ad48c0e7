/*
 * Creates the quantity box through its factory and ends its notifier registrations when it is
 * destroyed.
 */
#include "UI/Dialog/SCorpsMallBuyBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsMallBuyBox::SCorpsMallBuyBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsMallBuyBox::~SCorpsMallBuyBox() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsMallBuyBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsMallBuyBox* node = new SCorpsMallBuyBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // Hands the reference from new to the pool, so the caller owns none.
    node->autorelease();
    return node;
}
