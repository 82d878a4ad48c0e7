// The PVP opponent search's opener: the least the task go-there helper
// needs. It records the searches it opened. Main thread only.
#pragma once

// Opens the search only when the player has usable ships and fleets
// (MainUICtrl::checkShipAndFleet); true when it opened.
bool RadarUI_ShowPVPSearchRival(bool flag1, bool flag2, long long target);
int RadarUI_GetPVPSearchCount();
