// The common base of the friends dialog's pages: a layout-backed panel
// (SFileNode) on the page's own layout file. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class FriendPageBase : public SFileNode {
public:
    FriendPageBase(const char* fileName, int priority);
    ~FriendPageBase() override;
};
