#include "Platform/AudioPlayer.h"

#include <cmath>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
#include "engine/Prefs.h"
#include "engine/TextValue.h"

AudioPlayer* AudioPlayer::s_instance = nullptr;

namespace {

// Ids 0 to 60, in id order.
const char* const kSoundNames[] = {"audio_close",
                                   "audio_error",
                                   "battle",
                                   "EAlert",
                                   "EAttackBtn",
                                   "EBattleDefeat",
                                   "EBattleVictory",
                                   "EBatttleDraw",
                                   "EBomb",
                                   "EBuildCompled",
                                   "ECloseWin",
                                   "ECommander",
                                   "EConnon",
                                   "ECreateBuild",
                                   "ECreatingBuilding",
                                   "EDelItem",
                                   "EErrorBulid",
                                   "EExpandChat",
                                   "EFlack",
                                   "EInfo",
                                   "EInstnClick",
                                   "EInstnSwichSceen",
                                   "ELaser",
                                   "ELuckDraw",
                                   "EMissile",
                                   "EMove",
                                   "EMoveBuild",
                                   "EOpenWin",
                                   "EParticle",
                                   "EPopBuildMenu",
                                   "EPopup",
                                   "EProduceShipCompleted",
                                   "EProduceShipStart",
                                   "ESelectBuildingCard",
                                   "EShield",
                                   "EShipBase",
                                   "EShipBlast",
                                   "EShrinkChat",
                                   "ETechUpgradeCompled",
                                   "ETechUpgradeStart",
                                   "EThor",
                                   "galaxy",
                                   "instn_bg",
                                   "spell_accelerate",
                                   "EDrawCardPrepare",
                                   "EDrawCardPrepare2",
                                   "EDrawCardClick",
                                   "ECardExchangeClick",
                                   "EDoMergeGem",
                                   "EMergePutGem",
                                   "EMergePutCard",
                                   "ECardMergeSucc",
                                   "ECardMergeFaile",
                                   "EGuideShowPirates",
                                   "EGuideRadar",
                                   "EGuideWarring",
                                   "EGuideLastFight",
                                   "EGuideTrans",
                                   "ESwitchToBattle",
                                   "EByStrikeConnonShipBase",
                                   "EAward"};

// The base name of a listed path without its extension; empty when the path
// has no folder part or ends with one.
std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 >= path.size()) return std::string();
    std::string name = path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

engine::TextValue* textOf(engine::ObjectDict* dict, const char* key) {
    return dynamic_cast<engine::TextValue*>(dict->get(key));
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
    AudioPlayer* player = s_instance;
    s_instance = nullptr;
    player->release();
}

int AudioPlayer::idOfName(const std::string& name) {
    const int count = static_cast<int>(sizeof kSoundNames / sizeof kSoundNames[0]);
    for (int id = 0; id < count; ++id)
        if (name == kSoundNames[id]) return id;
    return -1;
}

void AudioPlayer::initData() {
    readList(kAudioListFile);
    engine::Prefs& prefs = engine::Prefs::get();
    m_musicEnabled = prefs.getBool("EnableMusic", true);
    m_effectEnabled = prefs.getBool("EnableEffect", true);
}

void AudioPlayer::readList(const std::string& file) {
    engine::Files& files = engine::Files::get();
    engine::ObjectDict* root = files.readDictionary(files.fullPath(file));
    if (!root) {
        engine::Log::print("AudioPlayer::readList() cannot read %s, no sound plays", file.c_str());
        return;
    }
    if (auto* audios = dynamic_cast<engine::ObjectArray*>(root->get("audios"))) {
        for (size_t i = 0; i < audios->count(); ++i) {
            auto* item = dynamic_cast<engine::ObjectDict*>(audios->at(i));
            if (!item) continue;
            engine::TextValue* name = textOf(item, "name");
            engine::TextValue* group = textOf(item, "group");
            engine::TextValue* behavior = textOf(item, "behavior");
            if (!name || !group || !behavior) continue;
            Entry entry;
            entry.file = name->getText();
            const double g = std::trunc(group->doubleValue());
            entry.group = (g >= -2147483648.0 && g <= 2147483647.0) ? static_cast<int>(g) : -1;
            entry.behavior = behavior->intValue();
            if (engine::TextValue* loop = textOf(item, "loop")) entry.loop = loop->boolValue();
            if (engine::TextValue* sbp = textOf(item, "SBP")) entry.replaceMusic = sbp->boolValue();
            // The first entry of an id in a group stays.
            m_groups[entry.group].emplace(idOfName(baseName(entry.file)), entry);
        }
    }
    root->release();
}

const AudioPlayer::Entry* AudioPlayer::entryOf(int id) const {
    for (const auto& group : m_groups) {
        auto it = group.second.find(id);
        if (it != group.second.end()) return &it->second;
    }
    return nullptr;
}

bool AudioPlayer::sameGroup(int a, int b) const {
    for (const auto& group : m_groups)
        if (group.second.count(a) && group.second.count(b)) return true;
    return false;
}

void AudioPlayer::stop(int id) {
    auto it = m_tracked.find(id);
    if (it == m_tracked.end()) return;
    engine::AudioRecorder& audio = engine::AudioRecorder::get();
    if (it->second == kMusicHandle)
        audio.stopMusic(true);
    else
        audio.stopEffect(static_cast<unsigned>(it->second));
    m_tracked.erase(it);
}

void AudioPlayer::play(int id) {
    if (id == -1) return;
    const Entry* entry = entryOf(id);
    if (!entry || entry->file.empty()) return;

    std::vector<int> group;
    for (const auto& tracked : m_tracked)
        if (sameGroup(tracked.first, id)) group.push_back(tracked.first);
    for (int other : group) stop(other);

    engine::AudioRecorder& audio = engine::AudioRecorder::get();
    int handle = kMusicHandle;
    if (entry->behavior == 1) {
        if (!m_effectEnabled) return;
        handle = static_cast<int>(audio.playEffect(engine::Files::get().fullPath(entry->file), entry->loop));
    } else {
        if (!m_musicEnabled) return;
        if (audio.isMusicPlaying() && !entry->replaceMusic) return;
        audio.playMusic(entry->file, entry->loop);
    }
    m_tracked[id] = handle;
}
