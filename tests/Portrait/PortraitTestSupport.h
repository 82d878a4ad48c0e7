// Portrait chooser and registration tests: the project's own layouts
// (assets/) with the tables of tests/fixtures/portrait/pack in one pack read
// through SourceCtrl, and the strings of tests/fixtures/portrait.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DevServer.h"
#include "support/GameServerSession.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"
#include "support/LayoutTouch.h"
#include "support/RootFrames.h"

namespace portraittest {
// Packs assets/ (without READMEs and action files) and the portrait tables.
inline void installPack() {
    engine::Files& files = engine::Files::get();
    const std::string fixtures = std::string(VOSTREL_FIXTURES) + "/portrait";
    files.setResourceRoot(fixtures);
    // The writable folder is listed ahead of the fixtures, so a file there is found before one of
    // the same name in the fixtures.
    files.setSearchPaths({files.writablePath(), fixtures + "/"});
    std::map<std::string, std::string> pack = packfixture::assetFiles(false);
    // Assigned after the assets, so a table from the fixtures replaces an asset of the same name.
    for (const auto& f : packfixture::filesBelow(fixtures + "/pack")) pack[f.first] = f.second;
    packfixture::writePack(pack);
    LocalizedStrings::resetForTest();
    // Released and created again once the pack is written; an instance left from an earlier test
    // would still be working from the old pack.
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    // Cached layouts would outlast the change of pack, so they go too.
    LayoutManager::shareLayoutManager()->Removecache();
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        installPack();
        // Cleared last, so that loading messages cannot satisfy a test that searches the log.
        engine::Log::clear();
    }
    void TearDown() override {
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }
    engine::testing::EngineGuard guard;
};

using rootframes::addFrame;

// Records the client messages posted under the names it observes.
class Recorder : public engine::Object {
public:
    void observe(const std::string& name) {
        // The notifier holds this object as a target, so the registration must be removed before
        // the recorder is released, as ScreenTest::TearDown() does.
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Recorder::onMsg), name);
    }
    // The cast is unchecked: observe only names whose notifications carry an SMessage.
    void onMsg(engine::Object* object) { ids.push_back(static_cast<SMessage*>(object)->GetMsgIDInt()); }
    // Counts everything since the recorder was made. Nothing empties the list, so a test that
    // expects a further message has to compare with an earlier count.
    int count(int id) const {
        int n = 0;
        for (int i : ids) n += i == id ? 1 : 0;
        return n;
    }
    std::vector<int> ids;
};

inline std::vector<uint8_t> i32s(const std::vector<int32_t>& values) {
    std::vector<uint8_t> out(values.size() * 4);
    // Copies the values in the machine's own byte order, four bytes each: i32s({0, 10}) is eight
    // bytes with the 10 at offset 4.
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

inline int32_t i32At(const std::vector<uint8_t>& bytes, size_t offset) {
    int32_t v = 0;
    // Reads nothing past the end: with eight bytes, offset 4 is the last that works. Beyond it the
    // result is 0, so a zero may also mean that the value is absent.
    if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// A running scene with the HUD, the connection to a devserver playing the
// game server, the pack and the frames the layouts name.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pack and the frames come before the scene, because the controls look up their
        // layouts and pictures while they are being built.
        installPack();
        for (const char* f : {"popup2_title_bg.png", "popup_dlg_bg.png"}) addFrame(f, 480, 320);
        for (const char* f : {"btn_popup_close.png", "btn_popup_close_down.png", "btn_msgbox.png"}) addFrame(f, 160, 60);
        for (const char* f : {"NullFrame.png", "portrait_cell_bg.png", "register_icon_frame.png", "SmallCommandRandom.png",
                              "SmallCommand53.png", "head_1.png", "head_2.png", "head_7.png", "head_10.png",
                              "head_11.png", "h.png", "register_scan_light.png"})
            addFrame(f, 100, 100);
        for (const char* f : {"portrait_price_bg.png", "icon_credit_small.png", "register_input_bg.png"})
            addFrame(f, 90, 30);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        scene->addChild(MainViewCtrl::shareMainViewCtrl());
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(net);
        // The connection needs net to exist. If it fails, the rest of the set-up is skipped, so
        // derived fixtures must check for a fatal failure before going on.
        ASSERT_TRUE(session.connect(net));
        recorder = new Recorder();
        // Just 2640 is observed from the start; a test that counts another message has to register
        // its name first.
        recorder->observe("2640");
        frame();
        // Drops what start-up and connecting logged, so log checks see the test's own entries.
        engine::Log::clear();
    }
    void TearDown() override {
        // Unregistered before the release, or the notifier would keep a pointer to a deleted
        // object. The release gives back the reference made by new in SetUp().
        engine::Notifier::get().removeAllObservers(recorder);
        recorder->release();
        SCommonMsgBox::releaseSingleton();
        SWaitBox::hide();
        // Disconnected while NetCtrl still exists; then it leaves the scene, and after that its
        // singleton is released.
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        NetCtrl::releaseNetCtrl();
        MainUICtrl::releaseMainUICtrl();
        DialogFactory::releaseFactory();
        STaskGuideUI::releaseInstance();
        Alert::releaseInstance();
        MainViewCtrl::releaseMainViewCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        AudioPlayer::destory();
        LayoutManager::shareLayoutManager()->Removecache();
        // The pack reader goes after the screens and dialogs that draw on it.
        SourceCtrl::releaseSourceCtrl();
        // The servers stop last, when no client is left that could talk to them.
        session.stopServers();
    }

    // Advances the engine by one step of simulated time, a sixtieth of a second unless told
    // otherwise.
    static void frame(float dt = 1.f / 60.f) { engine::Stage::get().step(dt); }
    static void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Runs frames until the condition holds or the time in milliseconds is up, and tells which.
    // The result needs checking, since running out of time is not a failure by itself.
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    std::vector<devserver::Record> got(int id) const { return session.got(id); }
    // Waits until the server has received the given number of records with this id; got() then
    // returns them.
    bool waitFor(int id, size_t count = 1) { return session.waitFor(id, count); }
    // The server sends a record and the client posts it.
    bool serverSends(int id, const std::vector<uint8_t>& payload, const std::function<bool()>& posted) {
        // When the record cannot be sent there is no answer to wait for, so this fails at once
        // instead of using up the whole wait.
        if (!server.sendRecord(id, payload)) return false;
        // The condition must be false before the call and made true by the message. One that
        // already holds would end the wait before the client has handled the record.
        return stepUntil(posted);
    }
    static bool tapNode(engine::Node* node) { return layouttouch::tapNode(node); }

    engine::testing::EngineGuard guard;
    testsupport::GameServerSession session;
    // These two are references into session, so session has to be declared above them to be built
    // first.
    devserver::DevServer& login = session.login;
    devserver::DevServer& server = session.server;
    engine::Scene* scene = nullptr;
    MainUICtrl* hud = nullptr;
    PlayerInfoCtrl* hub = nullptr;
    NetCtrl* net = nullptr;
    Recorder* recorder = nullptr;
};

}  // namespace portraittest
