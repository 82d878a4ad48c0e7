#include "Platform/AudioPlayer.h"

#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/Prefs.h"

AudioPlayer* AudioPlayer::s_instance = nullptr;

namespace {
engine::AudioRecorder& audio() {
    return engine::AudioRecorder::get();
}
}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    if (!s_instance) {
        s_instance = new AudioPlayer();
        s_instance->initData();
    }
    return s_instance;
}

void AudioPlayer::destory() {
    if (!s_instance) return;
    AudioPlayer* p = s_instance;
    s_instance = nullptr;
    p->release();
}

void AudioPlayer::initData() {
    m_list.reset(new AudioPlistSet(kAudioListFile));
    loadAudioSetting();
}

void AudioPlayer::loadAudioSetting() {
    engine::Prefs& prefs = engine::Prefs::get();
    m_musicEnabled = prefs.getBool("EnableMusic", true);
    m_effectEnabled = prefs.getBool("EnableEffect", true);
    m_musicVolume = prefs.getFloat("MusicVolume", 0.5f);
    m_effectVolume = prefs.getFloat("EffectVolume", 0.5f);
    setMusicEnabled(m_musicEnabled);
    setEffectEnabled(m_effectEnabled);
    setMusicVolume(m_musicVolume);
    setEffectVolume(m_effectVolume);
}

void AudioPlayer::play(int id) {
    if (id == -1 || !m_list) return;
    const SAudioMeta& meta = m_list->getAudioMeta(id);
    if (!meta.isValid()) return;
    // The group stops even when the switches keep the new sound silent.
    stopSameGroupAudio(id);
    int handle = kMusicHandle;
    if (meta.behavior == 1) {
        if (!m_effectEnabled) return;
        std::string path = meta.name;
        if (!m_missing.contains(meta.name)) {
            // One look-up: a missing file keeps its name and is not searched for again.
            path = engine::Files::get().existingPath(meta.name);
            if (path.empty()) {
                path = meta.name;
                m_missing.add(meta.name);
            }
        }
        handle = static_cast<int>(audio().playEffect(path, meta.loop));
    } else {
        if (!m_musicEnabled) return;
        if (audio().isMusicPlaying() && !meta.SBP) return;
        audio().playMusic(meta.name, meta.loop);
    }
    m_tracked[id] = handle;
}

void AudioPlayer::stop(int id) {
    auto it = m_tracked.find(id);
    if (it == m_tracked.end()) return;
    if (it->second == kMusicHandle) {
        audio().stopMusic(true);
    } else {
        audio().stopEffect(static_cast<unsigned>(it->second));
    }
    m_tracked.erase(it);
    m_paused.erase(id);
}

void AudioPlayer::stopMusic() {
    for (auto it = m_tracked.begin(); it != m_tracked.end();) {
        m_paused.erase(it->first);
        if (it->second == kMusicHandle) {
            it = m_tracked.erase(it);
        } else {
            ++it;
        }
    }
    audio().stopMusic(true);
}

void AudioPlayer::stopAllEffect() {
    for (auto it = m_tracked.begin(); it != m_tracked.end();) {
        m_paused.erase(it->first);
        if (it->second != kMusicHandle) {
            audio().stopEffect(static_cast<unsigned>(it->second));
            it = m_tracked.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioPlayer::stopAll() {
    while (!m_tracked.empty()) stop(m_tracked.begin()->first);
}

void AudioPlayer::stopSameGroupAudio(int id) {
    if (!m_list) return;
    auto it = m_tracked.begin();
    while (it != m_tracked.end()) {
        const int tracked = it->first;
        if (m_list->isAudioInSameGroup(tracked, id)) {
            stop(tracked);
            it = m_tracked.upper_bound(tracked);
        } else {
            ++it;
        }
    }
}

bool AudioPlayer::matches(Filter filter, int handle) {
    switch (filter) {
    case Filter::Music:
        return handle == kMusicHandle;
    case Filter::Effects:
        return handle != kMusicHandle;
    default:
        return true;
    }
}

void AudioPlayer::pauseHandle(int handle) {
    if (handle == kMusicHandle) {
        audio().pauseMusic();
    } else {
        audio().pauseEffect(static_cast<unsigned>(handle));
    }
}

void AudioPlayer::resumeHandle(int handle) {
    if (handle == kMusicHandle) {
        audio().resumeMusic();
    } else {
        audio().resumeEffect(static_cast<unsigned>(handle));
    }
}

void AudioPlayer::pauseWhere(Filter filter) {
    for (const auto& entry : m_tracked) {
        if (!matches(filter, entry.second)) continue;
        pauseHandle(entry.second);
        m_paused[entry.first] = entry.second;
    }
}

void AudioPlayer::resumeWhere(Filter filter) {
    for (auto it = m_paused.begin(); it != m_paused.end();) {
        if (!matches(filter, it->second)) {
            ++it;
            continue;
        }
        resumeHandle(it->second);
        it = m_paused.erase(it);
    }
}

void AudioPlayer::pauseAll() {
    pauseWhere(Filter::All);
}

void AudioPlayer::resumeAll() {
    resumeWhere(Filter::All);
}

void AudioPlayer::pauseMusic() {
    pauseWhere(Filter::Music);
}

void AudioPlayer::resumeMusic() {
    resumeWhere(Filter::Music);
}

void AudioPlayer::pauseAllEffect() {
    pauseWhere(Filter::Effects);
}

void AudioPlayer::resumeAllEffect() {
    resumeWhere(Filter::Effects);
}

void AudioPlayer::pause(int id) {
    auto it = m_tracked.find(id);
    if (it == m_tracked.end()) return;
    pauseHandle(it->second);
    m_paused[id] = it->second;
}

void AudioPlayer::resume(int id) {
    auto it = m_paused.find(id);
    if (it == m_paused.end()) return;
    resumeHandle(it->second);
    m_paused.erase(it);
}

void AudioPlayer::setMusicEnabled(bool on) {
    m_musicEnabled = on;
    engine::Prefs::get().setBool("EnableMusic", on);
    if (!on) stopMusic();
}

void AudioPlayer::setEffectEnabled(bool on) {
    m_effectEnabled = on;
    engine::Prefs::get().setBool("EnableEffect", on);
    if (!on) stopAllEffect();
}

bool AudioPlayer::isMusicPlaying() const {
    return audio().isMusicPlaying();
}

float AudioPlayer::getMusicVolume() const {
    return audio().getMusicVolume();
}

float AudioPlayer::getEffectVolume() const {
    return audio().getEffectsVolume();
}

void AudioPlayer::setMusicVolume(float v) {
    m_musicVolume = v;
    engine::Prefs::get().setFloat("MusicVolume", v);
    audio().setMusicVolume(v);
}

void AudioPlayer::setEffectVolume(float v) {
    m_effectVolume = v;
    engine::Prefs::get().setFloat("EffectVolume", v);
    audio().setEffectsVolume(v);
}

bool AudioPlayer::isAudioPlaying(int id) const {
    auto it = m_tracked.find(id);
    if (it == m_tracked.end()) return false;
    if (it->second == kMusicHandle) return audio().isMusicPlaying();
    return true;
}
