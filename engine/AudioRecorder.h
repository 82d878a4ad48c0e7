// Replaces the audio device: every call is recorded with its arguments, and
// the play state is kept so is-playing answers. Tests mark a track or an
// effect finished. Main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioRecorder {
public:
    struct Call {
        std::string name;
        std::vector<std::string> args;
        bool operator==(const Call& o) const { return name == o.name && args == o.args; }
    };

    static AudioRecorder& get();

    // --- music ------------------------------------------------------------
    void preloadMusic(const std::string& file);
    // Replaces the current track.
    void playMusic(const std::string& file, bool loop = false);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool isMusicPlaying() const;
    const std::string& currentMusic() const { return m_music; }
    // Clamped to 0..1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }

    // --- effects ----------------------------------------------------------
    // Handles increase from 1 and are never reused.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned handle);
    void pauseEffect(unsigned handle);
    void resumeEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(unsigned handle) const;
    void setEffectsVolume(float volume);  // clamped to 0..1
    float getEffectsVolume() const { return m_effectsVolume; }
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    // Shuts everything down (music and effects stopped).
    void end();

    // --- for tests --------------------------------------------------------
    void finishMusic();
    void finishEffect(unsigned handle);
    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<std::string> callNames() const;
    void clearCalls() { m_calls.clear(); }
    void resetForTest();

private:
    AudioRecorder() = default;
    enum class State { Playing, Paused, Stopped };
    struct Effect {
        std::string file;
        bool loop = false;
        State state = State::Playing;
    };
    void record(const char* name, std::vector<std::string> args = {});

    std::vector<Call> m_calls;
    std::string m_music;
    bool m_musicLoop = false;
    State m_musicState = State::Stopped;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    unsigned m_nextHandle = 1;
    std::map<unsigned, Effect> m_effects;
};

}  // namespace engine
