/*
 * Builds a ranking row that reuses SCorpsRankPageItem with a layout of its own.
 */
#include "UI/Dialog/SCorpsRankPageSearchItem.h"

SCorpsRankPageSearchItem* SCorpsRankPageSearchItem::create() {
    SCorpsRankPageSearchItem* item = new SCorpsRankPageSearchItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    // Set after init, so this size replaces any that init gave the row.
    item->setContentSize(engine::Size2(kWidth, kHeight));
    item->autorelease();
    return item;
}

SCorpsRankPageSearchItem::SCorpsRankPageSearchItem() : SCorpsRankPageItem(kLayout, false) {}

SCorpsRankPageSearchItem::~SCorpsRankPageSearchItem() = default;
