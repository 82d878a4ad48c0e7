/*
 * Builds the mail box node at the priority given by the layout, and frees it again if init fails.
 */
#include "UI/Dialog/SCorpsSendMailBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsSendMailBox::SCorpsSendMailBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsSendMailBox::~SCorpsSendMailBox() {
    // Clears the observers registered for this node, so none outlives it.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsSendMailBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsSendMailBox* node = new SCorpsSendMailBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
