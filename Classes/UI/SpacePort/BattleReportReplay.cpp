#include "UI/SpacePort/BattleReportReplay.h"

#include <memory>

#include "DataCtrl/ReportRecords.h"
#include "engine/Log.h"

namespace {
int s_shows = 0;
std::unique_ptr<MSG_RESP_FIGHTRESULT> s_last;
}  // namespace

void BattleReportReplay_Show(const MSG_RESP_FIGHTRESULT* result) {
    ++s_shows;
    if (result == nullptr) {
        s_last.reset();
        engine::Log::print("BattleReportReplay_Show() no fight result");
        return;
    }
    s_last = std::make_unique<MSG_RESP_FIGHTRESULT>(*result);
}

namespace BattleReportReplay {
int getShowCount() {
    return s_shows;
}
const MSG_RESP_FIGHTRESULT* getLastResult() {
    return s_last.get();
}
void resetForTest() {
    s_shows = 0;
    s_last.reset();
}
}  // namespace BattleReportReplay
