/*
 * Models audio playback without a device, keeping a log of requests and a small play state side by
 * side. A request is logged whether or not it changes anything, so pausing music that is already
 * stopped still leaves an entry. Queries read only the state and log nothing. The finish methods
 * change the state without logging, because they stand for playback running out and not for a
 * request.
 */
#include "engine/AudioRecorder.h"

#include <cstdio>

namespace engine {

namespace {
const char* flag(bool b) {
    return b ? "true" : "false";
}
std::string num(float v) {
    char buf[32];
    // %g drops trailing zeros, so 1.0 is logged as "1" and 0.5 as "0.5".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
float clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
}  // namespace

AudioRecorder& AudioRecorder::get() {
    // Allocated once and not deleted, so it can still be used while other static objects are
    // destroyed.
    static AudioRecorder* instance = new AudioRecorder();
    return *instance;
}

void AudioRecorder::record(const char* name, std::vector<std::string> args) {
    m_calls.push_back(Call{name, std::move(args)});
}

void AudioRecorder::preloadMusic(const std::string& file) {
    record("preloadMusic", {file});
}

void AudioRecorder::playMusic(const std::string& file, bool loop) {
    record("playMusic", {file, flag(loop)});
    m_music = file;
    m_musicLoop = loop;
    m_musicState = State::Playing;
}

void AudioRecorder::stopMusic(bool releaseData) {
    record("stopMusic", {flag(releaseData)});
    m_musicState = State::Stopped;
    // Without a release the track name stays, which lets a later rewindMusic() start it again.
    if (releaseData) m_music.clear();
}

void AudioRecorder::pauseMusic() {
    record("pauseMusic");
    if (m_musicState == State::Playing) m_musicState = State::Paused;
}

void AudioRecorder::resumeMusic() {
    record("resumeMusic");
    if (m_musicState == State::Paused) m_musicState = State::Playing;
}

void AudioRecorder::rewindMusic() {
    record("rewindMusic");
    // Restarts a stopped track whose name is still held. A paused track stays paused until
    // resumeMusic().
    if (!m_music.empty() && m_musicState != State::Paused) m_musicState = State::Playing;
}

bool AudioRecorder::isMusicPlaying() const {
    return m_musicState == State::Playing;
}

void AudioRecorder::setMusicVolume(float volume) {
    // The log keeps the volume as requested and the state keeps the clamped one: 1.5 is logged as
    // "1.5" and stored as 1.
    record("setMusicVolume", {num(volume)});
    m_musicVolume = clamp01(volume);
}

unsigned AudioRecorder::playEffect(const std::string& file, bool loop) {
    unsigned handle = m_nextHandle++;
    // The new handle is logged as a third argument, so later entries that name it can be matched
    // to this play.
    record("playEffect", {file, flag(loop), std::to_string(handle)});
    m_effects[handle] = Effect{file, loop, State::Playing};
    return handle;
}

void AudioRecorder::stopEffect(unsigned handle) {
    record("stopEffect", {std::to_string(handle)});
    // Erasing an unknown or already stopped handle changes nothing.
    m_effects.erase(handle);
}

void AudioRecorder::pauseEffect(unsigned handle) {
    record("pauseEffect", {std::to_string(handle)});
    auto it = m_effects.find(handle);
    if (it != m_effects.end() && it->second.state == State::Playing) it->second.state = State::Paused;
}

void AudioRecorder::resumeEffect(unsigned handle) {
    record("resumeEffect", {std::to_string(handle)});
    auto it = m_effects.find(handle);
    if (it != m_effects.end() && it->second.state == State::Paused) it->second.state = State::Playing;
}

void AudioRecorder::stopAllEffects() {
    record("stopAllEffects");
    m_effects.clear();
}

void AudioRecorder::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& kv : m_effects)
        if (kv.second.state == State::Playing) kv.second.state = State::Paused;
}

void AudioRecorder::resumeAllEffects() {
    record("resumeAllEffects");
    // Also resumes effects paused one at a time by pauseEffect(), since the state does not tell
    // how an effect came to be paused.
    for (auto& kv : m_effects)
        if (kv.second.state == State::Paused) kv.second.state = State::Playing;
}

bool AudioRecorder::isEffectPlaying(unsigned handle) const {
    auto it = m_effects.find(handle);
    // A paused effect and an unknown handle both answer false.
    return it != m_effects.end() && it->second.state == State::Playing;
}

void AudioRecorder::setEffectsVolume(float volume) {
    record("setEffectsVolume", {num(volume)});
    m_effectsVolume = clamp01(volume);
}

void AudioRecorder::preloadEffect(const std::string& file) {
    record("preloadEffect", {file});
}

void AudioRecorder::unloadEffect(const std::string& file) {
    record("unloadEffect", {file});
    // Drops every instance of the file, playing or paused. The loop continues from the iterator
    // erase() returns, because the erased one is no longer valid.
    for (auto it = m_effects.begin(); it != m_effects.end();)
        it = it->second.file == file ? m_effects.erase(it) : std::next(it);
}

// The volumes and the handle counter are kept, so effects played afterwards still get fresh
// handles.
void AudioRecorder::end() {
    record("end");
    m_musicState = State::Stopped;
    m_music.clear();
    m_effects.clear();
}

void AudioRecorder::finishMusic() {
    if (m_musicState != State::Stopped) m_musicState = State::Stopped;
}

void AudioRecorder::finishEffect(unsigned handle) {
    m_effects.erase(handle);
}

std::vector<std::string> AudioRecorder::callNames() const {
    std::vector<std::string> out;
    out.reserve(m_calls.size());
    for (const Call& c : m_calls) out.push_back(c.name);
    return out;
}

void AudioRecorder::resetForTest() {
    m_calls.clear();
    m_music.clear();
    m_musicLoop = false;
    m_musicState = State::Stopped;
    m_musicVolume = 1.f;
    m_effectsVolume = 1.f;
    // Numbering starts over here, so a handle kept from before the reset may name a new effect.
    m_nextHandle = 1;
    m_effects.clear();
}

}  // namespace engine
