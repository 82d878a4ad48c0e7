// One entry of the audio list file: the file as written, its sound id (-1
// when the base name is not in the built-in table), group, kind and flags.
#pragma once

#include <string>

struct SAudioMeta {
    int id = -1;
    std::string name;   // handed to the audio engine as written
    int group = -1;
    int behavior = 0;   // 1 a sound effect, anything else background music
    bool loop = false;
    bool SBP = true;    // music replaces music already playing
    float duration = 0.f;

    // Back to the defaults.
    void reest();
    bool isValid() const { return !name.empty(); }
};
