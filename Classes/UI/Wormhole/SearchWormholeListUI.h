// The wormhole search list's opener: the least the blueprint sources need.
// It records what it was asked. Main thread only.
#pragma once

// Opens the search list of a wormhole (Loot row) at one of its boxes.
void SearchWormholeListUI_Show(int wormholeId, int groupId);

namespace SearchWormholeListUI {
int getRequestedWormholeId();
int getRequestedGroupId();
int getShowCount();
void resetRequests();
}  // namespace SearchWormholeListUI
