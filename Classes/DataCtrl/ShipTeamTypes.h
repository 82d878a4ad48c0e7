// Fleet formation element records, carried inside requests and kept by the
// ship controller. Packed little-endian wire layouts.
#pragma once

#include <cstdint>
#include <cstring>

#pragma pack(push, 1)

// One formation slot, or one entry of ships of one design.
struct MSG_SHIPTEAM_NUM {
    int64_t designId;   // ship design (model) id; -1 = empty slot
    int32_t shipCount;  // number of ships

    MSG_SHIPTEAM_NUM() : designId(-1), shipCount(0) {}
    MSG_SHIPTEAM_NUM(int64_t design, int32_t count) : designId(design), shipCount(count) {}
};
static_assert(sizeof(MSG_SHIPTEAM_NUM) == 12, "MSG_SHIPTEAM_NUM");

// Slots of the 3 x 3 formation grid.
constexpr int kTeamSlotCount = 9;

// A saved formation: a name and the nine slots.
struct TeamModel {
    char name[32];
    MSG_SHIPTEAM_NUM slots[kTeamSlotCount];

    TeamModel() { std::memset(name, 0, sizeof(name)); }
};
static_assert(sizeof(TeamModel) == 140, "TeamModel");

#pragma pack(pop)
