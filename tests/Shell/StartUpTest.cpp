// Application start-up: the renderer entry, the delegate's design resolution
// and search paths, and the logo scene's timing and hand-over to the game.
#include <chrono>
#include <thread>

#include "Common/Helpers/ZurEvadi.h"
#include "LogoScene.h"
#include "RendererEntry.h"
#include "ShellTestSupport.h"
#include "engine/Application.h"
#include "engine/AudioRecorder.h"
#include "engine/Clock.h"

using shelltest::ShellTest;

namespace {

// Looks at the direct children of the running scene, not at deeper nodes. Null means either that
// no scene runs or that the running one holds no logo, which is how the tests tell that the game
// scene has taken over.
LogoScene* runningLogo() {
    engine::Scene* scene = engine::Stage::get().runningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (LogoScene* logo = dynamic_cast<LogoScene*>(child)) return logo;
    return nullptr;
}

// The preload thread reads the atlas lists; the test waits for it in real time.
bool waitForPreload(LogoScene* logo) {
    return updtest::waitUntil([logo] { return logo->isPreloadDone(); }, 10.0);
}

}  // namespace

// Each row gives a frame size and what must come out of it. Where a resolution is set, the frame's
// proportions are kept: 1280x720 becomes 640 high and 1280 x 640 / 720 = 1137.78 wide, while
// 2048x1536 becomes 960 wide and 1536 x 960 / 2048 = 720 high. Where none is set, the window size
// is the frame size. The rows 960x640 and 960x639 sit on either side of the limit: one pixel less
// in height turns both flags on.
TEST(AppDelegate, DesignResolutionFollowsTheScreen) {
    engine::testing::EngineGuard guard;
    struct Case {
        float w, h;
        bool set;
        float dw, dh;
        bool small;
    } cases[] = {
        {1280, 720, true, 1137.78f, 640, false},
        {2048, 1536, true, 960, 720, false},
        {800, 480, true, 1066.67f, 640, true},
        {854, 480, true, 1138.67f, 640, true},
        {960, 640, false, 960, 640, false},
        {1136, 640, false, 1136, 640, false},
        {1024, 768, false, 1024, 768, false},
        {1024, 600, false, 1024, 600, false},
        {960, 639, true, 960 * 640 / 639.f, 640, true},
        {640, 960, false, 640, 960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The stage and the scale flag outlive a row, so both are put back first; otherwise the
        // flag set by 800x480 could pass for the result of a later row. The frame size has to be
        // in place before the call, which takes no arguments.
        engine::Stage::get().resetForTest();
        ZurEvadi::setScaleMode(false);
        engine::Stage::get().setFrameSize(c.w, c.h);
        AppDelegate::applyDesignResolution();
        EXPECT_EQ(engine::Stage::get().hasDesignResolution(), c.set);
        const engine::Size2 win = engine::Stage::get().winSize();
        // The table holds widths rounded to two decimals, 1137.78 for 1137.777..., hence the
        // tolerance.
        EXPECT_NEAR(win.width, c.dw, 0.02f);
        EXPECT_NEAR(win.height, c.dh, 0.02f);
        EXPECT_EQ(ZurEvadi::getScaleModeFlag(), c.small);
    }
    // The flag is static, so it is cleared again for the tests that run after this one.
    ZurEvadi::setScaleMode(false);
}

// The language decides the last two of the 21 entries, at index 19 and 20: language 1 gets the _zh
// folders, 0 and 2 both get the _en ones.
TEST(AppDelegate, LanguageFoldersEndTheSearchPaths) {
    const std::vector<std::string> zh = AppDelegate::searchPathsFor(1);
    ASSERT_EQ(zh.size(), 21u);
    EXPECT_EQ(zh.front(), "loading");
    EXPECT_EQ(zh[18], "UIImg");
    EXPECT_EQ(zh[19], "xml_zh");
    EXPECT_EQ(zh[20], "UI_zh");
    for (int language : {0, 2}) {
        const std::vector<std::string> en = AppDelegate::searchPathsFor(language);
        EXPECT_EQ(en[19], "xml_en");
        EXPECT_EQ(en[20], "UI_en");
    }
}

// Adds nothing to the base fixture, which supplies the recorder of posted messages; it just gives
// these tests their own suite name.
class StartUpTest : public ShellTest {};

TEST_F(StartUpTest, OnlyTheFirstRendererEntryCreatesTheApplication) {
    // The host's answer and the language go in before the entry call because the launch uses both:
    // they come back below as the ignore flag 1 and the two _zh folders.
    engine::HostDouble::get().setQuery("isIgnoreMaintain", "1");
    CCSetCurrentLanguage(1);
    EXPECT_TRUE(nativeInit(854, 480));
    AppDelegate* app = AppDelegate::getInstance();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->hasLaunched());
    engine::Stage& stage = engine::Stage::get();
    // 854 x 640 / 480 = 1138.67, the same result as the 854x480 row of the resolution table, this
    // time reached through the whole launch.
    EXPECT_NEAR(stage.winSize().width, 1138.67f, 0.02f);
    EXPECT_NEAR(stage.winSize().height, 640.f, 0.02f);
    EXPECT_TRUE(ZurEvadi::getScaleModeFlag());
    EXPECT_DOUBLE_EQ(stage.animationInterval(), 1.0 / 60.0);
    const std::vector<std::string> paths = engine::Files::get().searchPaths();
    ASSERT_EQ(paths.size(), 21u);
    EXPECT_EQ(paths[19], "xml_zh");
    EXPECT_EQ(paths[20], "UI_zh");
    EXPECT_EQ(ApplicationInfo::getInstance()->getIgnoreMaintain(), 1);
    LogoScene* logo = runningLogo();
    ASSERT_NE(logo, nullptr);
    // This start, with language 1, the host answer and an 854x480 frame, expects 5 s of logo; the
    // next test sets neither language nor answer, uses 960x640 and expects 2 s.
    EXPECT_FLOAT_EQ(logo->getLogoTime(), 5.f);
    EXPECT_TRUE(MainViewCtrl::hasInstance());

    // The surface again: nothing new, the frame stays.
    EXPECT_FALSE(nativeInit(100, 100));
    EXPECT_EQ(AppDelegate::getInstance(), app);
    // The second call passed 100x100, so a width of 854 shows that its size was not taken over.
    EXPECT_EQ(stage.frameSize().width, 854.f);
    EXPECT_TRUE(engine::Log::has("nativeInit() the view exists, nothing created"));
    // Waits for the preload thread to finish, so that it does not run on into the tear-down of the
    // scene it works for.
    ASSERT_TRUE(waitForPreload(logo));
    ZurEvadi::setScaleMode(false);
}

TEST_F(StartUpTest, GameSceneReplacesTheLogoAtTheFirstPollAfterTwoSeconds) {
    nativeInit(960, 640);
    engine::Files::get().addSearchPath(engine::Files::get().writablePath());
    LogoScene* logo = runningLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->getLogoTime(), 2.f);
    // The wait in real time comes before the stepped frames, so the frame counts below do not
    // depend on how fast the thread is.
    ASSERT_TRUE(waitForPreload(logo));
    engine::Stage& stage = engine::Stage::get();
    // Stepped time: 2 s of logo, the static data and the music at its end.
    for (int i = 0; i < 119; ++i) stage.step(1.0 / 60.0);
    // 119 steps make 119 / 60 = 1.98 s, one frame short of the 2 s.
    EXPECT_FALSE(logo->isLogoTimeOver());
    stage.step(1.0 / 60.0);  // 2 s: the logo time ends
    EXPECT_TRUE(logo->isLogoTimeOver());
    EXPECT_TRUE(engine::Log::has("FadinEndBegin ----"));
    // The end of the logo time and the change of scene are separate steps: after frame 120 the
    // logo still stands and message 2647 is not posted yet. The poll in frame 121 does both.
    EXPECT_EQ(runningLogo(), logo);
    EXPECT_EQ(posts->count(2647), 0);
    stage.step(1.0 / 60.0);  // the first poll after it
    // The search now runs on the new scene. The logo pointer is not used from here on, because the
    // scene that held it has been replaced.
    EXPECT_EQ(runningLogo(), nullptr);
    ASSERT_EQ(posts->count(2647), 1);
    EXPECT_FALSE(posts->viewHadParent[2647]);  // posted before the root view joined the game scene
    MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
    ASSERT_EQ(root->getParent(), stage.runningScene());
    EXPECT_EQ(NetCtrl::shareNetCtrl()->getParent(), stage.runningScene());
    EXPECT_NE(root->getSplashScreen(), nullptr);
    EXPECT_EQ(root->getImagesToLoad(), 5);  // no cache images: the five atlases
    EXPECT_TRUE(root->isKeypadEnabled());
    EXPECT_FALSE(root->isBackKeyArmed());
    for (int i = 0; i < 10; ++i) stage.step(1.0 / 60.0);
    EXPECT_EQ(posts->count(2647), 1);  // the game starts once
}

TEST_F(StartUpTest, SoundPausesInTheBackgroundOnlyOnceTheRootViewExists) {
    // Built directly and not through nativeInit, so there is no launch and no root view. The test
    // owns the delegate and deletes it at the end.
    AppDelegate* app = new AppDelegate();
    engine::AudioRecorder::get().clearCalls();
    engine::HostDouble::get().triggerEnterBackground();
    engine::HostDouble::get().triggerEnterForeground();
    EXPECT_FALSE(MainViewCtrl::hasInstance());
    // An empty recorder alone would also result if the host's events never arrived; the log line
    // after it proves that the handler ran and left the sound alone.
    EXPECT_TRUE(engine::AudioRecorder::get().calls().empty());
    EXPECT_TRUE(engine::Log::has("AppDelegate::applicationDidEnterBackground()"));
    // Four different bytes make the byte order visible: the payload carries the state as four
    // bytes with the lowest first, 04 at index 0 and 01 at index 3.
    app->onSoftKeyboardStateChanged(0x01020304);
    ASSERT_EQ(posts->count(2638), 1);
    const std::vector<char> payload = posts->payloads[2638];
    ASSERT_EQ(payload.size(), 4u);
    EXPECT_EQ(payload[0], 0x04);
    EXPECT_EQ(payload[3], 0x01);
    delete app;
}
