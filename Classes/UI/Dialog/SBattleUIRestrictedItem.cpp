/*
 * Builds the item in two phases, giving up its reference when init fails, and delegates the
 * fade-in to the helper of the normal instance node.
 */
#include "UI/Dialog/SBattleUIRestrictedItem.h"

#include "UI/Dialog/SBattleUIInstanceItem.h"

SBattleUIRestrictedItem* SBattleUIRestrictedItem::create() {
    SBattleUIRestrictedItem* item = new SBattleUIRestrictedItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

void SBattleUIRestrictedItem::setItemFadeIn() {
    SBattleUIInstanceItem::fadeInDescendants(this, kFadeInDuration);
}
