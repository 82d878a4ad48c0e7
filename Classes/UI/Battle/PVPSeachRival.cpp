#include "UI/Battle/PVPSeachRival.h"

#include "engine/Log.h"

namespace {
int s_calls = 0;
bool s_autoSearch = false;
long long s_targetId = -1;
}  // namespace

PVPSeachRival* PVPSeachRival_Show(bool autoSearch, long long targetId) {
    ++s_calls;
    s_autoSearch = autoSearch;
    s_targetId = targetId;
    engine::Log::print("PVPSeachRival_Show() auto %d, target %lld: not built yet", s_autoSearch ? 1 : 0,
                       s_targetId);
    return nullptr;
}

int PVPSeachRival_ShowCalls() {
    return s_calls;
}
