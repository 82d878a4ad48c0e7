// The resource-update screen on its own layout (assets UpdateLayer.xml)
// against the loopback HTTP server with the real downloader: progress from
// the reports, success putting the download folders first, errors leaving
// the screen as it was, and the start button asking the logo scene to start.
#include "Common/Display/SProgressBar.h"
#include "LogoScene.h"
#include "NetCenter/UpdateVersion/DownloadFile.h"
#include "NetCenter/UpdateVersion/LoadResVersion.h"
#include "NetCenter/UpdateVersion/ResUpdataVersion.h"
#include "ShellTestSupport.h"
#include "UpdateLayer.h"
#include "engine/LabelTTF.h"

using shelltest::ShellTest;

// Puts the layer under a plain node of a plain scene, so by default it is not on a logo scene; the
// test of the start button moves it onto one.
class UpdateLayerTest : public ShellTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the server address used in the strings file
        // below comes from it.
        ShellTest::SetUp();
        const std::string writable = engine::Files::get().writablePath();
        // Points the pack address at the test server's pack/ folder, so whatever a test puts under
        // "pack/" is what the downloader finds there.
        updtest::writeFile(writable + "Localized_en",
                           "\"ExternPackUrlAndroid\" = \"" + served.url("pack/") + "\";\n");
        // Drops strings that are already loaded; otherwise an earlier pack address could stay in
        // use in place of the one just written.
        LocalizedStrings::resetForTest();
        engine::HostDouble::get().setQuery("getAppVersion", "3.1.4");
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        holder = engine::Node::create();
        scene->addChild(holder);
        // This reference keeps the layer alive when a test takes it out of its parent, and the
        // tear-down gives it back. The node it is added to holds its own.
        layer = new UpdateLayer(-10);  // the test's reference
        holder->addChild(layer);
        engine::Stage::get().step(1.0 / 60.0);  // loads the layout
    }
    // The order matters: the layer leaves the scene, the outstanding downloads run dry, and then
    // the shared download objects go. Released earlier, they could still have an answer on its way
    // to them. The layer's last reference is dropped after them.
    void TearDown() override {
        // A test may leave the layer without a parent, as when the logo scene holding it is
        // destroyed.
        if (layer->getParent() != nullptr) layer->removeFromParentAndCleanup(true);
        updtest::stepUntil([] {
            DownloadFile* f = DownloadFile::shareDownloadFile();
            return f->pendingRequests() == 0 && f->pendingResponses() == 0;
        });
        DownloadResources::releaseInstance();
        LoadResVersion::releaseInstance();
        ResUpdataVersion::releaseInstance();
        layer->release();
        ShellTest::TearDown();
    }
    // Takes the bare file elements and wraps them into a whole manifest. A test calls it before it
    // steps any frame of its own, because the update starts when the layer is shown, one frame
    // after the set-up. Without a call the server has no manifest, which is the error case.
    void remoteManifest(const std::string& entries) {
        served.put("pack/fileversion.xml",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><files>" + entries + "</files>");
    }
    engine::Node* holder = nullptr;
    UpdateLayer* layer = nullptr;
};

TEST_F(UpdateLayerTest, ProgressFollowsTheDownloadAndSuccessPutsTheFoldersFirst) {
    ASSERT_NE(layer->getProgressText(), nullptr);
    ASSERT_NE(layer->getProgressBar(), nullptr);
    ASSERT_NE(layer->getStartButton(), nullptr);
    engine::LabelTTF* version = nullptr;
    ASSERT_NE(layer->FindControl(&version, "7"), nullptr);
    EXPECT_EQ(version->getString(), "V" + ApplicationInfo::getInstance()->getVersionStr());
    // The comparison above takes both sides from the same version string, so it would also hold
    // for one that begins with a blank; this check rules that out.
    EXPECT_NE(version->getString().substr(0, 2), "V ");
    // Taken before the layer is shown, so that the entries added by the update can be counted
    // against it.
    const std::vector<std::string> before = engine::Files::get().searchPaths();

    served.put("pack/a.txt", "first");
    served.put("pack/b.txt", "second");
    remoteManifest("<file src=\"a.txt\" version=\"1\"/><file src=\"b.txt\" version=\"1\"/>");
    // Shown: the update runs (the layout loaded on the first frame, shown on the next).
    ASSERT_TRUE(stepUntil([&] { return layer->getStartButton()->isVisible(); }, 20.0));
    // The manifest lists two files, so the last report is 2 of 2. The progress group is hidden
    // once the start button shows.
    EXPECT_EQ(layer->getLastCount(), 2);
    EXPECT_EQ(layer->getProgressText()->getString(), "2/2");
    EXPECT_EQ(layer->getProgressBar()->getMaxValue(), 2);
    EXPECT_EQ(layer->getProgressBar()->getValue(), 2);
    EXPECT_FALSE(layer->getProgressGroup()->isVisible());

    const std::vector<std::string> paths = engine::Files::get().searchPaths();
    const std::vector<std::string> folders = UpdateLayer::downloadFolders();
    ASSERT_EQ(folders.size(), 11u);
    const std::string root = engine::Files::get().writablePath() + "Vostrel2S/";
    EXPECT_EQ(folders.front(), root + "weapons");
    EXPECT_EQ(folders.back(), root);
    ASSERT_GE(paths.size(), folders.size());
    // The folders must lead the list in their own order, with the root of the download folder as
    // the last of the eleven, so its subfolders are searched before it.
    EXPECT_TRUE(std::equal(folders.begin(), folders.end(), paths.begin()));
    EXPECT_EQ(paths[folders.size()], "");  // the resource root the screen put first when shown
    // Showing the screen adds one entry and each pass over the folders adds eleven, with the root
    // once in each. One pass gives 12 new entries, (12 - 1) / 11 = 1, and the root must then occur
    // once.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), root), (paths.size() - before.size() - 1) / 11);

    // A repeated count redraws nothing.
    layer->getProgressText()->setString("untouched");
    // The last count is 2, so this report is dropped although its total changed from 2 to 3. The
    // next one has a lower count, 1, and is drawn with the new total: what matters is that the
    // count differs, not that it grows.
    layer->onLoad(2, 3, 0, 0);
    EXPECT_EQ(layer->getProgressText()->getString(), "untouched");
    layer->onLoad(1, 3, 0, 0);
    EXPECT_EQ(layer->getProgressText()->getString(), "1/3");
    EXPECT_EQ(layer->getProgressBar()->getMaxValue(), 3);
}

TEST_F(UpdateLayerTest, ADownloadErrorLeavesTheScreenAsItWas) {
    // No remote manifest: the downloader reports an error.
    ASSERT_TRUE(stepUntil([] { return engine::Log::contains("file config fail!"); }, 20.0));
    // Half a second more of stepped time, 30 / 60, in which a late change to the screen would show
    // up.
    for (int i = 0; i < 30; ++i) engine::Stage::get().step(1.0 / 60.0);
    EXPECT_FALSE(layer->getStartButton()->isVisible());
    // The group stays visible while the text and the bar inside it are hidden, since no progress
    // was reported and the last count is still 0.
    EXPECT_TRUE(layer->getProgressGroup()->isVisible());
    EXPECT_FALSE(layer->getProgressText()->isVisible());
    EXPECT_FALSE(layer->getProgressBar()->isVisible());
    EXPECT_EQ(layer->getLastCount(), 0);
    const std::vector<std::string> paths = engine::Files::get().searchPaths();
    // The test for an empty list has to come first, because front() may not be called on an empty
    // vector.
    EXPECT_TRUE(paths.empty() || paths.front().find("Vostrel2S") == std::string::npos);
}

TEST_F(UpdateLayerTest, StartAsksTheLogoSceneAndSupportOpensLiveSupport) {
    // Start shows once the update is done.
    served.put("pack/a.txt", "first");
    served.put("pack/b.txt", "second");
    remoteManifest("<file src=\"a.txt\" version=\"1\"/><file src=\"b.txt\" version=\"1\"/>");
    ASSERT_TRUE(stepUntil([&] { return layer->getStartButton()->isVisible(); }, 20.0));
    engine::HostDouble& host = engine::HostDouble::get();
    for (int language : {0, 1}) {
        CCSetCurrentLanguage(language);
        // Cleared before each tap, so the count of 1 belongs to this language's tap alone.
        // Language 1 must pass "5" as the first argument, language 0 passes "0".
        host.clearCalls();
        ASSERT_TRUE(layouttouch::tap(layer->GetContent(), "8"));
        ASSERT_EQ(host.callCount("LoadURL"), 1u);
        EXPECT_EQ(host.lastCall("LoadURL").args.at(0), language == 1 ? "5" : "0");
    }
    CCSetCurrentLanguage(0);
    ASSERT_TRUE(layouttouch::tap(layer->GetContent(), "9"));  // not on the logo scene: logged only
    EXPECT_TRUE(engine::Log::contains("UpdateLayer::onStatrBtnClick() the screen is not on the logo scene"));

    LogoScene* logo = LogoScene::create();
    ASSERT_NE(logo, nullptr);
    logo->retain();
    // Holds the layer during the move from one parent to the other and is balanced by the release
    // after addChild. It is removed without cleanup because it goes on living under the logo
    // scene.
    layer->retain();
    layer->removeFromParentAndCleanup(false);
    // The logo hangs below the holder, so it is part of the running scene without being that scene
    // itself.
    holder->addChild(logo);
    logo->addChild(layer);
    layer->release();
    engine::Stage::get().step(1.0 / 60.0);
    ASSERT_TRUE(layouttouch::tap(layer->GetContent(), "9"));
    // The tap must leave the start scheduled on the logo scene. No frame is stepped after it, so
    // this test ends before the game scene is due.
    EXPECT_TRUE(logo->isScheduled(ENGINE_TIMER(LogoScene::StartGame)));
    // The logo is let go right after this, so its preload thread has to be done first.
    EXPECT_TRUE(updtest::waitUntil([logo] { return logo->isPreloadDone(); }, 20.0));
    logo->removeFromParentAndCleanup(true);
    logo->release();
}
