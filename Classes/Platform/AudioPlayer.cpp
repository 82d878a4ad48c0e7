#include "Platform/AudioPlayer.h"

#include <string>

#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/Prefs.h"

AudioPlayer* AudioPlayer::s_instance = nullptr;

namespace {
// Ids 0 to 43 sorted by name ignoring case; 44 to 60 added later.
const char* const kSoundNames[AudioPlayer::kSoundCount] = {
    "audio_close",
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
    "EAward",
};
}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    if (s_instance == nullptr) s_instance = new AudioPlayer();
    return s_instance;
}

void AudioPlayer::destory() {
    if (s_instance == nullptr) return;
    AudioPlayer* p = s_instance;
    s_instance = nullptr;
    p->release();
}

const char* AudioPlayer::soundName(int id) {
    if (id < 0 || id >= kSoundCount) return nullptr;
    return kSoundNames[id];
}

void AudioPlayer::play(int id) {
    const char* name = soundName(id);
    if (name == nullptr) return;
    if (!engine::Prefs::get().getBool("EnableEffect", true)) return;
    const std::string path = engine::Files::get().fullPath(std::string("Audio/") + name + ".mp3");
    engine::AudioRecorder::get().playEffect(path, false);
}
