// The battle report's opener: the least the fight replay queue needs. It
// keeps its own copy of the last result it was given and counts the calls.
// Main thread only.
#pragma once

#include <vector>

// `result` is the whole fight-result record (`length` bytes); win: the
// player's side won.
void BattleReport_Show(const void* result, int length, bool win);
int BattleReport_GetShowCount();
const std::vector<char>& BattleReport_GetLastResult();
bool BattleReport_GetLastWin();
void BattleReport_ResetRequests();
