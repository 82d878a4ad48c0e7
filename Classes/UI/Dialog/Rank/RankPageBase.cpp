/*
 * Hands the layout file name and the priority on to SFileNode.
 */
#include "UI/Dialog/Rank/RankPageBase.h"

RankPageBase::RankPageBase(const char* fileName, int priority) : SFileNode(fileName, priority) {}

RankPageBase::~RankPageBase() = default;
