// The base of the ranking pages: a layout panel (SFileNode) that offers a
// search for a player and its page state; each page keeps its own list,
// paging and requests. Main thread only.
#pragma once

#include <cstdint>

#include "Common/Layout/SFileNode.h"
#include "UI/Dialog/Rank/RankSts.h"

class RankPageBase : public SFileNode {
public:
    RankPageBase(const char* fileName, int priority);
    ~RankPageBase() override;

    virtual void searchByID(int64_t playerGuid) = 0;
    virtual RankSts getRankSts() = 0;
    virtual void setRankSts(RankSts sts) = 0;
};
