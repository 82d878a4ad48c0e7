// The steps the dispatch screens (PVP, galaxy, instance map) share over
// their fleet list of SEctypeMapFleetItem rows: the rows chosen and the He3
// they lack, the He3 question, the jump direction box, the ids a request
// carries and the top-up of the chosen fleets before they leave.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"

class SScale9ButtonList;

class FleetDispatchSteps {
public:
    // The chosen rows; the He3 they lack added into `needHe3` (may be null).
    static int countSelected(SScale9ButtonList* list, int* needHe3);
    // Asks whether to go with too little He3 ("EctypeMapUIText1"); the answer goes to `fn`.
    static void askLowHe3(engine::Object* target, engine::CallNDFn fn);
    // The direction box of an attack ("SelectJumpDriectionBox_0"/"_2") or
    // of a move ("_1"/"_3").
    static void showDirectionBox(bool attack, int8_t direction, engine::Object* target,
                                 engine::CallNDFn confirm, engine::CallNDFn close);
    // The first `capacity` chosen ids into `ids`; their count.
    static int requestIds(const std::vector<int64_t>& chosen, long long* ids, int capacity);
    // Loads each chosen fleet lacking He3 with what it lacks, from `pool`
    // down, until the pool is spent.
    static void topUpSelected(SScale9ButtonList* list, int pool);
};
