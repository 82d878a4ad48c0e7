/*
 * Creates the difficulty box through its factory, which passes on only the priority and returns
 * null when init fails.
 */
#include "UI/Dialog/SCorpsPirateSelectBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsPirateSelectBox::SCorpsPirateSelectBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsPirateSelectBox::~SCorpsPirateSelectBox() {
    // Leaves the notifier with no pointer to the destroyed box.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsPirateSelectBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsPirateSelectBox* node = new SCorpsPirateSelectBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
