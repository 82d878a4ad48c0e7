// The replay of a stored battle report in its least form: it keeps its own
// copy of the fight result it is given and counts its calls; the replay
// download and the switch to the battle view are not built yet.
// Main thread only.
#pragma once

struct MSG_RESP_FIGHTRESULT;

// Replays the fight of a battle report (the mail rows' playback).
void BattleReportReplay_Show(const MSG_RESP_FIGHTRESULT* result);

namespace BattleReportReplay {
int getShowCount();
// The last result given; null before the first call or after a null one.
const MSG_RESP_FIGHTRESULT* getLastResult();
void resetForTest();
}  // namespace BattleReportReplay
