// The PVP rival search popup's opener in its least form: it counts its calls
// and keeps the last arguments; no popup is built yet. Main thread only.
#pragma once

class PVPSeachRival;

// Opens the rival search (autoSearch: search at once; targetId -1: any
// rival). Null while the popup is not built.
PVPSeachRival* PVPSeachRival_Show(bool autoSearch, long long targetId);
// Calls so far, for tests.
int PVPSeachRival_ShowCalls();
