// One pair of the built-in sound table: a sound id and the sound's base name
// (no folder, no extension). The table holds ids 0 to 60, each once.
#pragma once

#include <string>

struct SAudioIDMapping {
    int id = -1;
    std::string name;

    // Exact, case-sensitive comparison of the name.
    bool operator==(const std::string& other) const { return name == other; }

    static constexpr int kCount = 61;
    // The 61 built-in pairs, in table order.
    static const SAudioIDMapping* table();
};
