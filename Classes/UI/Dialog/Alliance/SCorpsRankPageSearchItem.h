// One alliance found by the ranking page's search (layout
// "SCorpsRankPageSearchItem.xml", 260 x 61, then its layout's size): the
// ranking row without rank, rank icon, own background or pressed scale.
// Main thread only.
#pragma once

#include "UI/Dialog/Alliance/SCorpsRankPageItem.h"

class SCorpsRankPageSearchItem : public SCorpsRankPageItem {
public:
    static constexpr const char* kLayout = "SCorpsRankPageSearchItem.xml";

    static SCorpsRankPageSearchItem* create();
    SCorpsRankPageSearchItem();
    ~SCorpsRankPageSearchItem() override;
};
