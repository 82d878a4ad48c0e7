#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"

using engine::AudioRecorder;
using engine::HostDouble;

namespace {

class DoublesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Files is reset too because HostDouble's external write path defaults to the writable
        // path Files reports.
        engine::Files::get().resetForTest();
        HostDouble::get().resetForTest();
        AudioRecorder::get().resetForTest();
    }
};

TEST_F(DoublesTest, HostQueriesAnswerDefaultsAndWhatATestSets) {
    HostDouble& h = HostDouble::get();
    EXPECT_EQ(h.getLanguage(), 0);
    EXPECT_EQ(h.getExternalWritePath(), engine::Files::get().writablePath());
    // 1 GiB, 1073741824 bytes, until a test sets another amount.
    EXPECT_EQ(h.requestRemainSpace(), 1024LL * 1024 * 1024);
    EXPECT_EQ(h.getVersion(), "1.0");
    EXPECT_FALSE(h.getDeviceName().empty());
    EXPECT_FALSE(h.getModel().empty());

    h.setLanguage(2);
    h.setExternalWritePath("/sdcard/vostrel");
    h.setRemainSpace(10);
    h.setQuery("channel", "test");
    EXPECT_EQ(h.getLanguage(), 2);
    // A path set without a closing slash gets one, so names can be appended directly.
    EXPECT_EQ(h.getExternalWritePath(), "/sdcard/vostrel/");
    EXPECT_EQ(h.requestRemainSpace(), 10);
    EXPECT_EQ(h.query("channel"), "test");
    EXPECT_EQ(h.query("unset"), "");
    h.setExternalWritePath("");
    EXPECT_EQ(h.getExternalWritePath(), engine::Files::get().writablePath());
}

TEST_F(DoublesTest, ServiceCallsAreRecordedInOrderWithArgumentsFromAnyThread) {
    HostDouble& h = HostDouble::get();
    h.call("requestUrl", {"3", "http://127.0.0.1/pay"});
    // Joined before the next call, so the recorded order is fixed although the call came from
    // another thread.
    std::thread([&h] { h.call("purchase", {"gem_pack_1", "600"}); }).join();
    h.call("showKeyboard");
    std::vector<HostDouble::Call> expected = {{"requestUrl", {"3", "http://127.0.0.1/pay"}},
                                              {"purchase", {"gem_pack_1", "600"}},
                                              {"showKeyboard", {}}};
    EXPECT_EQ(h.calls(), expected);
    EXPECT_EQ(h.callCount("purchase"), 1u);
    EXPECT_EQ(h.lastCall("requestUrl").args.at(1), "http://127.0.0.1/pay");
    // A call that was never made gives a Call with an empty name, so looking it up needs no check
    // first.
    EXPECT_TRUE(h.lastCall("signIn").name.empty());
    h.clearCalls();
    EXPECT_TRUE(h.calls().empty());
}

TEST_F(DoublesTest, AnAnsweredCallIsRecordedThenAnsweredAndTheAnswerMayCallTheHostAgain) {
    HostDouble& h = HostDouble::get();
    std::vector<std::string> answered;
    // As a phone's host: the sign-in answered at once, which asks for more.
    h.setAnswer("signIn", [&](const HostDouble::Call& c) {
        answered.push_back(c.args.at(0));
        EXPECT_EQ(h.callCount("signIn"), answered.size());  // recorded first
        // Calls the host from within its own call(), so call() must not hold a lock that
        // callCount() or a nested call() waits for.
        h.call("friends");
    });
    h.call("signIn", {"a"});
    // Has no answer set: it is recorded and nothing else happens.
    h.call("other");
    h.call("signIn", {"b"});
    EXPECT_EQ(answered, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(h.callCount("friends"), 2u);
    // Null removes the answer. The third sign-in finds none, so `answered` stays at two.
    h.setAnswer("signIn", nullptr);
    h.call("signIn", {"c"});
    EXPECT_EQ(answered.size(), 2u);
    // Reset forgets answers too.
    h.setAnswer("signIn", [&](const HostDouble::Call&) { answered.push_back("again"); });
    // The answer captures a local by reference and the double outlives the test, so forgetting it
    // here also keeps it from running on a dead variable later.
    h.resetForTest();
    h.call("signIn", {"d"});
    EXPECT_EQ(answered.size(), 2u);
}

TEST_F(DoublesTest, MusicAndEffectsAreRecordedInOrderAndKeepTheirPlayState) {
    AudioRecorder& a = AudioRecorder::get();
    a.playMusic("bg.mp3", true);
    a.pauseMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    a.resumeMusic();
    EXPECT_TRUE(a.isMusicPlaying());
    unsigned pop = a.playEffect("popup.wav");
    unsigned second = a.playEffect("click.wav", true);
    EXPECT_EQ(pop, 1u);
    EXPECT_EQ(second, 2u);
    using Call = AudioRecorder::Call;
    // Arguments are kept as text: the file, the loop flag, and for effects the handle that
    // playEffect() returned.
    std::vector<Call> expected = {{"playMusic", {"bg.mp3", "true"}},
                                  {"pauseMusic", {}},
                                  {"resumeMusic", {}},
                                  {"playEffect", {"popup.wav", "false", "1"}},
                                  {"playEffect", {"click.wav", "true", "2"}}};
    EXPECT_EQ(a.calls(), expected);

    EXPECT_TRUE(a.isEffectPlaying(pop));
    a.finishEffect(pop);
    EXPECT_FALSE(a.isEffectPlaying(pop));
    // `pop` has already finished, so `second` is the one this pauses; it can then be resumed by
    // its handle.
    a.pauseAllEffects();
    EXPECT_FALSE(a.isEffectPlaying(second));
    a.resumeEffect(second);
    EXPECT_TRUE(a.isEffectPlaying(second));
    a.stopEffect(second);
    EXPECT_FALSE(a.isEffectPlaying(second));
    EXPECT_EQ(a.playEffect("x.wav"), 3u);  // handles are never reused

    a.playMusic("battle.mp3");  // replaces the track
    EXPECT_EQ(a.currentMusic(), "battle.mp3");
    a.finishMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    // A finished track is still there to be rewound, which starts it playing again.
    a.rewindMusic();
    EXPECT_TRUE(a.isMusicPlaying());
    a.stopMusic(true);
    EXPECT_FALSE(a.isMusicPlaying());
    EXPECT_EQ(a.calls().back(), (Call{"stopMusic", {"true"}}));
}

TEST_F(DoublesTest, VolumesAreClampedButRecordedAsAsked) {
    AudioRecorder& a = AudioRecorder::get();
    const struct { float in, out; } cases[] = {{-0.5f, 0.f}, {0.25f, 0.25f}, {1.5f, 1.f}};
    for (const auto& c : cases) {
        a.setMusicVolume(c.in);
        a.setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(a.getMusicVolume(), c.out);
        EXPECT_FLOAT_EQ(a.getEffectsVolume(), c.out);
    }
    // Each case records two calls, music then effects, so index 4 is the music call of the third
    // case. It holds the 1.5 asked for, not the 1 it was clamped to.
    EXPECT_EQ(a.calls().at(4), (AudioRecorder::Call{"setMusicVolume", {"1.5"}}));
    a.playEffect("a.wav");
    a.end();
    // Handles start at 1 after the reset, so 1 is the effect just played; end() has stopped it.
    EXPECT_FALSE(a.isEffectPlaying(1));
    EXPECT_EQ(a.callNames().back(), "end");
}

}  // namespace
