/*
 * Creates instance items and fades in everything below them. setItemFadeIn() starts a walk through
 * the children in which fadeTree() descends and fadeNode() runs each node with an opacity from 0
 * back to the value it had.
 */
#include "UI/Dialog/SBattleUIInstanceItem.h"

#include "engine/ActionFadeTo.h"
#include "engine/ColorOpacity.h"

namespace {

// A fade whose end opacity can be read back when it is restarted.
class ItemFadeIn : public engine::ActionFadeTo {
public:
    ItemFadeIn(float duration, uint8_t opacity) : engine::ActionFadeTo(duration, opacity) {}
    uint8_t endOpacity() const { return m_end; }
};

void fadeNode(engine::Node* node, float duration) {
    engine::ColorOpacity* rgba = dynamic_cast<engine::ColorOpacity*>(node);
    if (rgba == nullptr) return;
    uint8_t display = rgba->getOpacity();
    if (ItemFadeIn* running =
            dynamic_cast<ItemFadeIn*>(node->getActionByTag(SBattleUIInstanceItem::kFadeInTag))) {
        // A node caught at 60 on its way to 144 must fade to 144 again; taking the current opacity
        // would leave it dimmer after each restart.
        display = running->endOpacity();
        node->stopAction(running);
    }
    rgba->setOpacity(0);
    ItemFadeIn* fade = new ItemFadeIn(duration, display);
    fade->setTag(SBattleUIInstanceItem::kFadeInTag);
    node->runAction(fade);
    fade->release();
}

void fadeTree(engine::Node* node, float duration) {
    for (engine::Node* child : node->getChildren()) {
        fadeNode(child, duration);
        engine::ColorOpacity* rgba = dynamic_cast<engine::ColorOpacity*>(child);
        // A cascading node already passes its opacity down; fading its children too would multiply
        // both, giving a quarter instead of half midway.
        if (rgba == nullptr || !rgba->isCascadeOpacityEnabled()) fadeTree(child, duration);
    }
}

}  // namespace

SBattleUIInstanceItem* SBattleUIInstanceItem::create() {
    SBattleUIInstanceItem* item = new SBattleUIInstanceItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

void SBattleUIInstanceItem::setItemFadeIn() {
    fadeInDescendants(this, kFadeInDuration);
}

void SBattleUIInstanceItem::fadeInDescendants(engine::Node* root, float duration) {
    if (root == nullptr) return;
    fadeTree(root, duration);
}
