/*
 * Creates the donation box through its factory and unregisters it from the notifier on
 * destruction.
 */
#include "UI/Dialog/SCorpsDonateBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsDonateBox::SCorpsDonateBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsDonateBox::~SCorpsDonateBox() {
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsDonateBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsDonateBox* node = new SCorpsDonateBox(priority);
    if (!node->init()) {
        // Gives back the reference from new, which destroys the half-built box.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
