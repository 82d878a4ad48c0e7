// Plays the game's sounds by sound id on the engine's audio engine. Starting
// a sound stops every tracked sound of its group; music and effect switches
// and volumes live in the user defaults ("EnableMusic", "EnableEffect",
// "MusicVolume", "EffectVolume"). A singleton; main thread only.
#pragma once

#include <map>
#include <memory>

#include "Platform/AudioPlistSet.h"
#include "engine/MissCache.h"
#include "engine/Object.h"

class AudioPlayer : public engine::Object {
public:
    static constexpr const char* kAudioListFile = "Audio/audio_info.plist";
    static constexpr int kMusicHandle = -1;

    // Created on first use, then reads the sound list and the settings.
    static AudioPlayer* getInstance();
    static void destory();

    void initData();
    void loadAudioSetting();

    // -1 and ids without a valid entry do nothing.
    void play(int id);
    void stop(int id);
    void stopMusic();
    void stopAllEffect();
    void stopAll();
    void stopSameGroupAudio(int id);

    void pauseAll();
    void resumeAll();
    void pauseMusic();
    void resumeMusic();
    void pauseAllEffect();
    void resumeAllEffect();
    void pause(int id);
    void resume(int id);

    bool isMusicEnabled() const { return m_musicEnabled; }
    bool isEffectEnabled() const { return m_effectEnabled; }
    void setMusicEnabled(bool on);
    void setEffectEnabled(bool on);
    bool isMusicPlaying() const;
    float getMusicVolume() const;
    float getEffectVolume() const;
    void setMusicVolume(float v);
    void setEffectVolume(float v);
    bool isAudioPlaying(int id) const;

    // Sound id -> effect handle (-1 music); the paused ones.
    const std::map<int, int>& trackedSounds() const { return m_tracked; }
    const std::map<int, int>& pausedSounds() const { return m_paused; }
    const AudioPlistSet* soundList() const { return m_list.get(); }

private:
    AudioPlayer() = default;
    ~AudioPlayer() override = default;

    enum class Filter { All, Music, Effects };
    void pauseWhere(Filter filter);
    void resumeWhere(Filter filter);
    static bool matches(Filter filter, int handle);
    static void pauseHandle(int handle);
    static void resumeHandle(int handle);

    std::map<int, int> m_tracked;
    std::map<int, int> m_paused;
    // Effect files found nowhere: not searched for again until the search
    // paths change.
    engine::MissCache m_missing;
    std::unique_ptr<AudioPlistSet> m_list;
    bool m_musicEnabled = false;
    bool m_effectEnabled = true;
    float m_musicVolume = 1.f;
    float m_effectVolume = 1.f;

    static AudioPlayer* s_instance;
};
