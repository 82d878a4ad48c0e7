/*
 * Creates the rules box for the layout loader, or returns null when its init fails.
 */
#include "UI/Dialog/SCorpsResourceRuleBox.h"

#include "Common/LayoutManager.h"
#include "engine/Notifier.h"

SCorpsResourceRuleBox::SCorpsResourceRuleBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourceRuleBox::~SCorpsResourceRuleBox() {
    // A notification sent after destruction must not find this box among the observers.
    engine::Notifier::get().removeAllObservers(this);
}

engine::Node* SCorpsResourceRuleBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceRuleBox* node = new SCorpsResourceRuleBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
