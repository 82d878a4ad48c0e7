/*
 * Checks which sounds AudioPlayer lets play together, what it remembers about them and which
 * settings it stores. A test plays sounds by id; the player looks up group and flags in the
 * fixture's list, stops what has to give way and calls the engine, where AudioRecorder notes each
 * call for the assertions. The tracked and paused maps are the player's own view and can differ
 * from what the recorder says is audible. Preferences are read when the player is created, so a
 * test that presets them must do so before its first player() call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/AudioPlayer.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "support/EngineReset.h"

namespace {

using engine::AudioRecorder;

const std::string kAudioRoot = std::string(VOSTREL_FIXTURES) + "/audio";

// Fixture list: group 1 holds music 41 (SBP) and effects 30, 27; group 2
// music 42 (no SBP), music 2 (SBP) and effect 60; group 3 effect 30 again.
class AudioPlayerTest : public ::testing::Test {
protected:
    // Only the resource root is set here. The player is left uncreated so that a test can still
    // write preferences or search paths first.
    void SetUp() override { engine::Files::get().setResourceRoot(kAudioRoot); }
    // The player is a singleton; dropping it makes the next test create one that reads the
    // preferences anew.
    void TearDown() override { AudioPlayer::destory(); }
    AudioPlayer* player() { return AudioPlayer::getInstance(); }
    static AudioRecorder& rec() { return AudioRecorder::get(); }
    // Counts the calls by name since the recorder was last cleared, not just the latest one.
    static size_t count(const char* name) {
        size_t n = 0;
        for (const auto& c : rec().calls())
            if (c.name == name) ++n;
        return n;
    }
    // Being a member, it is destroyed after TearDown, so the engine state is still in place while
    // the player is taken down.
    engine::testing::EngineGuard guard;
};

TEST_F(AudioPlayerTest, FreshInstallWritesTheFourDefaults) {
    engine::Prefs& prefs = engine::Prefs::get();
    // Proves that the key does not exist yet, so the values found below were written by creating
    // the player.
    ASSERT_FALSE(prefs.has("EnableMusic"));
    AudioPlayer* p = player();
    EXPECT_EQ(p, AudioPlayer::getInstance());
    EXPECT_TRUE(p->isMusicEnabled());
    EXPECT_TRUE(p->isEffectEnabled());
    EXPECT_TRUE(prefs.has("EnableMusic") && prefs.getBool("EnableMusic"));
    EXPECT_TRUE(prefs.has("EnableEffect") && prefs.getBool("EnableEffect"));
    // The fallback -1 could never pass for the default 0.5, so a key that was not written fails
    // here.
    EXPECT_FLOAT_EQ(0.5f, prefs.getFloat("MusicVolume", -1.f));
    EXPECT_FLOAT_EQ(0.5f, prefs.getFloat("EffectVolume", -1.f));
    EXPECT_FLOAT_EQ(0.5f, p->getMusicVolume());
    EXPECT_FLOAT_EQ(0.5f, p->getEffectVolume());
}

TEST_F(AudioPlayerTest, StoredSettingsApplyAtCreation) {
    engine::Prefs& prefs = engine::Prefs::get();
    prefs.setBool("EnableMusic", false);
    prefs.setBool("EnableEffect", false);
    prefs.setFloat("MusicVolume", 0.25f);
    prefs.setFloat("EffectVolume", 0.75f);
    AudioPlayer* p = player();
    EXPECT_FALSE(p->isMusicEnabled());
    EXPECT_FALSE(p->isEffectEnabled());
    EXPECT_FLOAT_EQ(0.25f, rec().getMusicVolume());
    EXPECT_FLOAT_EQ(0.75f, rec().getEffectsVolume());
    // With both kinds switched off, play() neither reaches the engine nor leaves an entry behind.
    p->play(41);
    p->play(30);
    EXPECT_TRUE(p->trackedSounds().empty());
    EXPECT_FALSE(rec().isMusicPlaying());
}

TEST_F(AudioPlayerTest, NewSoundStopsItsGroupAndKeepsTheOther) {
    AudioPlayer* p = player();
    p->play(41);  // music, group 1
    p->play(60);  // effect, group 2
    ASSERT_EQ(2u, p->trackedSounds().size());
    // The tracked value of an effect is the engine's handle. It is kept here because the recorder
    // is asked by handle, and the entry may be gone by then.
    const unsigned award = static_cast<unsigned>(p->trackedSounds().at(60));
    EXPECT_EQ("Audio/galaxy.mp3", rec().currentMusic());  // as written

    // Effect 30 is listed in groups 1 and 3 and acts for group 1, so it ends music 41 although
    // that is a different kind of sound. Effect 60 in group 2 plays on.
    p->play(30);  // effect, group 1 (and 3)
    EXPECT_FALSE(rec().isMusicPlaying());
    EXPECT_EQ(0u, p->trackedSounds().count(41));
    EXPECT_TRUE(rec().isEffectPlaying(award));
    ASSERT_EQ(1u, p->trackedSounds().count(30));
    // Effects are resolved through the search paths.
    const auto& last = rec().calls().back();
    EXPECT_EQ("playEffect", last.name);
    EXPECT_EQ(kAudioRoot + "/Audio/EPopup.mp3", last.args[0]);

    const unsigned popup = static_cast<unsigned>(p->trackedSounds().at(30));
    // 27 shares group 1 with 30: the running effect is stopped and its entry is replaced, while 60
    // is untouched again.
    p->play(27);
    EXPECT_FALSE(rec().isEffectPlaying(popup));
    EXPECT_EQ(0u, p->trackedSounds().count(30));
    EXPECT_EQ(1u, p->trackedSounds().count(27));
    EXPECT_EQ(1u, p->trackedSounds().count(60));
}

TEST_F(AudioPlayerTest, AMissingEffectIsSearchedForAgainOnlyWhenTheSearchPathsChange) {
    engine::Files& files = engine::Files::get();
    const std::string extra = files.writablePath() + "sounds";
    // The folder does not exist yet, so the first search fails and the player falls back to the
    // name from the list.
    files.setSearchPaths({extra});
    AudioPlayer* p = player();
    // Looks at the newest call only. This works after a replay too, since the stop of the old
    // effect is recorded before the new playEffect.
    auto lastEffect = [] { return rec().calls().back().args[0]; };
    p->play(27);
    EXPECT_EQ("Audio/EOpenWin.wav", lastEffect()) << "found nowhere: the name as written";

    std::filesystem::create_directories(extra + "/Audio");
    std::ofstream(extra + "/Audio/EOpenWin.wav") << "RIFF";
    // The file exists by now, but the failed search is remembered and the plain name is used once
    // more.
    p->play(27);
    EXPECT_EQ("Audio/EOpenWin.wav", lastEffect()) << "not searched for again";
    // Setting the same paths again is enough to drop the remembered result; the list need not
    // differ.
    files.setSearchPaths({extra});
    p->play(27);
    EXPECT_EQ(extra + "/Audio/EOpenWin.wav", lastEffect());
}

TEST_F(AudioPlayerTest, ReplacementRuleOfMusic) {
    AudioPlayer* p = player();
    p->play(41);
    // Clears the calls of the first play so that the indexes below count from the replay.
    rec().clearCalls();
    // Replaying the playing music restarts it: the group rule stops it first.
    p->play(41);
    ASSERT_EQ(2u, rec().calls().size());
    EXPECT_EQ("stopMusic", rec().calls()[0].name);
    EXPECT_EQ("playMusic", rec().calls()[1].name);

    // Group 2 without SBP leaves the playing music alone.
    p->play(42);
    EXPECT_EQ("Audio/galaxy.mp3", rec().currentMusic());
    EXPECT_TRUE(rec().isMusicPlaying());
    EXPECT_EQ(0u, p->trackedSounds().count(42));

    // With SBP the new music replaces it; both stay tracked on the channel.
    p->play(2);
    EXPECT_EQ("Audio/battle.mp3", rec().currentMusic());
    // Music has no handle of its own and is tracked as -1. 41 keeps its entry because it is in
    // group 1 and the newcomer 2 is in group 2, so the group rule never touched it.
    EXPECT_EQ(-1, p->trackedSounds().at(41));
    EXPECT_EQ(-1, p->trackedSounds().at(2));
    // isAudioPlaying() reports the entry, not the sound: 41 was replaced on the channel and still
    // counts as playing.
    EXPECT_TRUE(p->isAudioPlaying(41));
}

TEST_F(AudioPlayerTest, SwitchedOffSoundStillStopsItsGroup) {
    AudioPlayer* p = player();
    p->play(41);
    p->setEffectEnabled(false);
    EXPECT_FALSE(engine::Prefs::get().getBool("EnableEffect", true));
    // The group is stopped before the switch is looked at. Music 41 therefore ends, yet nothing
    // takes its place and no playEffect is recorded.
    p->play(30);
    EXPECT_FALSE(rec().isMusicPlaying());
    EXPECT_TRUE(p->trackedSounds().empty());
    EXPECT_EQ(0u, count("playEffect"));
    // Neither -1 nor 99 has a usable entry in the list; such ids are ignored without leaving a
    // trace.
    p->play(-1);
    p->play(99);
    EXPECT_TRUE(p->trackedSounds().empty());
}

TEST_F(AudioPlayerTest, MusicOffAndOnStaysSilentUntilTheNextMusic) {
    AudioPlayer* p = player();
    p->play(41);
    p->play(60);
    // Switching music off stops it and drops its entry at once, so there is nothing left to bring
    // back later.
    p->setMusicEnabled(false);
    EXPECT_FALSE(rec().isMusicPlaying());
    EXPECT_FALSE(engine::Prefs::get().getBool("EnableMusic", true));
    EXPECT_EQ(1u, p->trackedSounds().size());  // the effect stays
    // This only stores the setting. Playing effect 60 does not revive the music either; it takes a
    // new play(41).
    p->setMusicEnabled(true);
    EXPECT_TRUE(engine::Prefs::get().getBool("EnableMusic", false));
    EXPECT_FALSE(rec().isMusicPlaying());
    p->play(60);
    EXPECT_FALSE(rec().isMusicPlaying());
    p->play(41);
    EXPECT_TRUE(rec().isMusicPlaying());
}

TEST_F(AudioPlayerTest, PauseAndResume) {
    AudioPlayer* p = player();
    p->play(41);
    p->play(60);
    const unsigned award = static_cast<unsigned>(p->trackedSounds().at(60));
    p->pauseAll();
    EXPECT_EQ(2u, p->pausedSounds().size());
    EXPECT_FALSE(rec().isMusicPlaying());
    EXPECT_FALSE(rec().isEffectPlaying(award));
    p->resumeAll();
    EXPECT_TRUE(p->pausedSounds().empty());
    EXPECT_TRUE(rec().isMusicPlaying());
    EXPECT_TRUE(rec().isEffectPlaying(award));

    // Pausing by kind adds only sounds of that kind: 41 goes in here and 60 follows with
    // pauseAllEffect(). resumeMusic() then takes out 41 alone.
    p->pauseMusic();
    EXPECT_EQ(1u, p->pausedSounds().count(41));
    EXPECT_EQ(0u, p->pausedSounds().count(60));
    p->pauseAllEffect();
    p->resumeMusic();
    EXPECT_EQ(0u, p->pausedSounds().count(41));
    EXPECT_EQ(1u, p->pausedSounds().count(60));
    p->resume(60);
    EXPECT_TRUE(p->pausedSounds().empty());
    p->pause(42);  // not tracked
    EXPECT_TRUE(p->pausedSounds().empty());

    // stopMusic forgets the paused effects too: nothing resumes afterwards.
    p->pauseAll();
    p->stopMusic();
    EXPECT_TRUE(p->pausedSounds().empty());
    // After the clear, an empty call list proves that resumeAll() sends nothing to the engine when
    // no sound is paused.
    rec().clearCalls();
    p->resumeAll();
    EXPECT_TRUE(rec().calls().empty());
    EXPECT_FALSE(rec().isEffectPlaying(award));
}

TEST_F(AudioPlayerTest, StopFamiliesAndFinishedEffects) {
    AudioPlayer* p = player();
    p->play(41);
    p->play(60);
    const unsigned award = static_cast<unsigned>(p->trackedSounds().at(60));
    // The engine finishes the effect by itself and the player does not notice, so the entry lives
    // until a stop or a replacement.
    rec().finishEffect(award);
    EXPECT_TRUE(p->isAudioPlaying(60));  // tracked until stopped or replaced
    p->stopAllEffect();
    EXPECT_FALSE(p->isAudioPlaying(60));
    EXPECT_TRUE(p->isAudioPlaying(41));
    p->play(60);
    // Stopping an id that is not tracked does no harm; stopAll() then clears the effect and the
    // music together.
    p->stop(99);
    p->stopAll();
    EXPECT_TRUE(p->trackedSounds().empty());
    EXPECT_FALSE(rec().isMusicPlaying());
    EXPECT_FALSE(p->isAudioPlaying(41));
}

TEST_F(AudioPlayerTest, VolumesPassThrough) {
    AudioPlayer* p = player();
    p->setMusicVolume(0.1f);
    p->setEffectVolume(0.9f);
    EXPECT_FLOAT_EQ(0.1f, p->getMusicVolume());
    EXPECT_FLOAT_EQ(0.9f, p->getEffectVolume());
    // The setters write the preference as well as the engine volume, so the level carries over to
    // the next player.
    EXPECT_FLOAT_EQ(0.1f, engine::Prefs::get().getFloat("MusicVolume"));
    EXPECT_FLOAT_EQ(0.9f, engine::Prefs::get().getFloat("EffectVolume"));
}

}  // namespace
