// Plays the game's sounds by sound id. This form keeps the built-in sound
// table and plays every known id as an effect, "Audio/<name>.mp3" through the
// engine's file search, while "EnableEffect" (default on) allows; the sound
// list file with its groups, kinds and loops completes it. A singleton; main
// thread only.
#pragma once

#include "engine/Object.h"

class AudioPlayer : public engine::Object {
public:
    static constexpr int kSoundCount = 61;

    // Created on first use.
    static AudioPlayer* getInstance();
    static void destory();

    // -1 and ids outside the table do nothing.
    void play(int id);

    // The table's base name of an id; null outside 0..60.
    static const char* soundName(int id);

private:
    AudioPlayer() = default;
    ~AudioPlayer() override = default;

    static AudioPlayer* s_instance;
};
