#include "UI/Wormhole/SearchWormholeListUI.h"

#include "engine/Log.h"

namespace {
int s_wormholeId = -1;
int s_groupId = -1;
int s_count = 0;
}  // namespace

void SearchWormholeListUI_Show(int wormholeId, int groupId) {
    s_wormholeId = wormholeId;
    s_groupId = groupId;
    ++s_count;
    engine::Log::print("SearchWormholeListUI_Show() wormhole %d, box %d", wormholeId, groupId);
}

namespace SearchWormholeListUI {
int getRequestedWormholeId() { return s_wormholeId; }
int getRequestedGroupId() { return s_groupId; }
int getShowCount() { return s_count; }
void resetRequests() {
    s_wormholeId = -1;
    s_groupId = -1;
    s_count = 0;
}
}  // namespace SearchWormholeListUI
