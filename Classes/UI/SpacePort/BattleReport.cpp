#include "UI/SpacePort/BattleReport.h"

#include "engine/Log.h"

namespace {
int s_count = 0;
bool s_win = false;
std::vector<char>& lastResult() {
    static std::vector<char> bytes;
    return bytes;
}
}  // namespace

void BattleReport_Show(const void* result, int length, bool win) {
    const char* bytes = static_cast<const char*>(result);
    if (bytes == nullptr || length < 0) length = 0;
    lastResult().assign(bytes, bytes + length);
    s_win = win;
    ++s_count;
    engine::Log::print("BattleReport_Show() %d bytes, win %d", length, win ? 1 : 0);
}

int BattleReport_GetShowCount() {
    return s_count;
}

const std::vector<char>& BattleReport_GetLastResult() {
    return lastResult();
}

bool BattleReport_GetLastWin() {
    return s_win;
}

void BattleReport_ResetRequests() {
    s_count = 0;
    s_win = false;
    lastResult().clear();
}
