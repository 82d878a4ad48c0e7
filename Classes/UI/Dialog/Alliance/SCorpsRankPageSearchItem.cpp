/*
 * Builds a search row on the ranking row, passing false so that rank, icon and own-alliance
 * background are left out.
 */
#include "UI/Dialog/Alliance/SCorpsRankPageSearchItem.h"

SCorpsRankPageSearchItem* SCorpsRankPageSearchItem::create() {
    return sized(new SCorpsRankPageSearchItem(), kWidth, kHeight);
}

SCorpsRankPageSearchItem::SCorpsRankPageSearchItem() : SCorpsRankPageItem(kLayout, false) {}

SCorpsRankPageSearchItem::~SCorpsRankPageSearchItem() = default;
