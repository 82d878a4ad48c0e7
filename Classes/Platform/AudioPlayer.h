// Plays the game's sounds by sound id on the engine's audio engine: the id
// names a sound of the built-in table, the audio list "Audio/audio_info.plist"
// gives its file, group, kind (1 effect, else music), loop and replace
// flags. Starting a sound stops the tracked sounds of its group first;
// effects play while "EnableEffect" is on, music while "EnableMusic" is on.
// A singleton; main thread only.
#pragma once

#include <map>
#include <string>

#include "engine/Object.h"

class AudioPlayer : public engine::Object {
public:
    static constexpr const char* kAudioListFile = "Audio/audio_info.plist";
    static constexpr int kMusicHandle = -1;

    // Created on first use; it then reads the audio list and the settings.
    static AudioPlayer* getInstance();
    // Releases the singleton; the next getInstance makes a fresh one.
    static void destory();

    // -1 and ids without a listed file do nothing.
    void play(int id);
    void stop(int id);

    bool isMusicEnabled() const { return m_musicEnabled; }
    bool isEffectEnabled() const { return m_effectEnabled; }

    // Sound id -> effect handle (-1 music).
    const std::map<int, int>& trackedSounds() const { return m_tracked; }

    // The sound id of a table name, or -1 (exact, case-sensitive).
    static int idOfName(const std::string& name);

private:
    struct Entry {
        std::string file;
        int group = -1;
        int behavior = 0;
        bool loop = false;
        bool replaceMusic = true;
    };

    AudioPlayer() = default;
    ~AudioPlayer() override = default;

    void initData();
    void readList(const std::string& file);
    const Entry* entryOf(int id) const;
    bool sameGroup(int a, int b) const;

    std::map<int, std::map<int, Entry>> m_groups;  // group -> id -> entry
    std::map<int, int> m_tracked;
    bool m_musicEnabled = true;
    bool m_effectEnabled = true;

    static AudioPlayer* s_instance;
};
