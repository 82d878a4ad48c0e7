/*
 * Shows and hides a box of static content. The node stays in its layout: show makes it visible,
 * and the touch callback registered in initLayout hides it again.
 */
#include "UI/Dialog/Alliance/SCorpsResourceRuleBox.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/PopupLayer.h"
#include "engine/Notifier.h"

SCorpsResourceRuleBox::SCorpsResourceRuleBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourceRuleBox::~SCorpsResourceRuleBox() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsResourceRuleBox::initLayout() {
    if (!SFileNode::initLayout()) return false;
    PopupLayer* layer = nullptr;
    if (FindControl(&layer, "1"))
        layer->setTouchOutFunc(this, ENGINE_CALLND(SCorpsResourceRuleBox::onButtonClick));
    return true;
}

void SCorpsResourceRuleBox::show() {
    setVisible(true);
}

void SCorpsResourceRuleBox::onButtonClick(engine::Node*, void*) {
    setVisible(false);
}

engine::Node* SCorpsResourceRuleBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceRuleBox* node = new SCorpsResourceRuleBox(priority);
    // A failed init drops the only reference and returns null; on success the node is
    // autoreleased, so the caller has to retain it.
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
