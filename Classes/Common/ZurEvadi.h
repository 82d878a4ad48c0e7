// ZurEvadi: the client's static helpers (text, numbers, dates, geometry, files).
// No state of its own except where a section says so; main thread unless noted.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

class ZurEvadi {
public:
    ZurEvadi() {}
    ~ZurEvadi() {}

    // ---- text and encoding ----

    // ---- numbers, durations, dates ----

    // ---- money ----

    // ---- geometry and scissor ----

    // ---- HTTP fetch and files ----
    // ---- end of HTTP fetch and files ----
};
