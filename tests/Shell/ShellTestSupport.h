// Shared set-up of the start-up and loading tests: a clean engine, the
// client's own layouts (assets/) in the language pack, frames for the
// pictures they name, stand-in factories for the button and list elements
// the loader does not build in this tree, a loopback HTTP server every
// service address points at (answering the configuration, announcements and
// products), an optional scripted login and game server, and a recorder of
// posts. Tears everything down once the connection thread and the HTTP
// workers have left.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "LoginScript.h"
#include "MainViewCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "NetCenter/CCNetwork.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/AudioPlayer.h"
#include "Platform/InvokeHelper.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Dialog/Mall/SIncreaseQuantityData.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "support/LayoutTouch.h"
#include "engine/TouchInjector.h"
#include "Common/Controls/CMScale9Button.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UpdateVersion/HttpTestSupport.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"
#include "support/RootFrames.h"

namespace shelltest {

using rootframes::addFrame;

// Counts the posts of one notification name (posts without an object too).
class NameCount : public engine::Object {
public:
    void on(engine::Object*) { ++count; }
    int count = 0;
};

// Counts the client messages it observes; notes whether the root view had a
// parent when each arrived.
class Posts : public engine::Object {
public:
    ~Posts() override {
        for (auto& n : names) {
            engine::Notifier::get().removeAllObservers(n.second);
            n.second->release();
        }
    }
    void observe(int id) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Posts::onMsg), std::to_string(id));
        NameCount* n = new NameCount();
        engine::Notifier::get().addObserver(n, ENGINE_NOTIFY(NameCount::on), std::to_string(id));
        names[id] = n;
    }
    void onMsg(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        const int id = msg ? msg->GetMsgIDInt() : -1;
        counts[id]++;
        if (msg) payloads[id] = std::vector<char>(msg->getMsgData(), msg->getMsgData() + msg->GetMsgLength());
        viewHadParent[id] =
            MainViewCtrl::hasInstance() && MainViewCtrl::shareMainViewCtrl()->getParent() != nullptr;
    }
    // Every post of the name, with or without an object.
    int count(int id) const {
        auto it = names.find(id);
        return it == names.end() ? 0 : it->second->count;
    }
    std::map<int, NameCount*> names;
    std::map<int, int> counts;
    std::map<int, std::vector<char>> payloads;
    std::map<int, bool> viewHadParent;
};

// Buttons and lists as the loader will build them once their elements are in.
class StandInFactory : public CustomControlFactory {
public:
    explicit StandInFactory(std::string element) : m_element(std::move(element)) {}
    engine::Node* createControl(int priority, AttributeMap& a) override {
        std::string frame, down;
        LayoutManager::GetValue("FrameName", frame, a, "");
        LayoutManager::GetValue("DownFrameName", down, a, "");
        if (m_element == "Button") {
            SButton* b = SButton::createWithFrameNameAndDownFrameName(frame, down);
            if (b) b->setPriority(priority);
            return b;
        }
        if (m_element == "CMButton") return CMButton::createWithFrameName(frame);
        if (m_element == "CMScale9Button")
            return CMScale9Button::createWithFrameName(frame.c_str(), engine::Rect2{20.f, 20.f, 10.f, 10.f});
        if (m_element == "SScale9ButtonList") return SScale9ButtonList::create(640, 360);
        return nullptr;
    }

private:
    std::string m_element;
};

// Answers the common message box: lets it open (its layout loads on the
// first draw), taps its left (0) or right (1) button, then lets the closing
// animation finish.
inline void pressBox(int button) {
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    engine::Node* target = button == 0 ? static_cast<engine::Node*>(box->getLeftButton())
                                       : static_cast<engine::Node*>(box->getRightButton());
    ASSERT_NE(target, nullptr);
    for (int i = 0; i < 30; ++i) engine::Stage::get().step(1.0 / 60.0);  // the opening
    engine::TouchInjector::get().tap(layouttouch::worldCentre(target));
    for (int i = 0; i < 90 && box->isShown(); ++i) engine::Stage::get().step(1.0 / 60.0);
}

inline std::string configWith(const std::string& servers, const std::string& maintain = "0",
                              const std::string& extra = "") {
    return "{\"isCommentStar\":\"0\",\"Update\":{\"isMaintain\":\"" + maintain +
           "\",\"Message\":\"Back at ten\"}," + extra + "\"loginServer\":[" + servers + "]}";
}

class ShellTest : public ::testing::Test {
protected:
    static constexpr const char* kConfigPath = "/appconf/0/server_config";
    static constexpr const char* kAnnouncePath = "/api/event_notice.php";
    static constexpr const char* kProductsPath = "/api/get_game_card.php";

    void SetUp() override {
        engine::testing::resetEngine();
        LocalizedStrings::resetForTest();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        writeAssetPack();
        for (const char* name : {"Button", "CMButton", "CMScale9Button", "SScale9ButtonList"}) {
            LayoutManager* lm = LayoutManager::shareLayoutManager();
            if (!lm->GetControlFactory(name)) lm->RegisterControlFactory(name, new StandInFactory(name));
        }
        for (const char* f : {"loading_bg.png",
                              "loading_planet.png",
                              "loading_ring.png",
                              "loading_bar_fg.png",
                              "loading_bar_bg.png",
                              "loading_bar_light.png",
                              "loading_logo.png",
                              "loading_btn_fb.png",
                              "loading_btn_fb_down.png",
                              "loading_btn_skip.png",
                              "loading_btn_skip_down.png",
                              "load_bg_01.png",
                              "load_bg_02.png",
                              "load_bg_03.png",
                              "load_bg_04.png",
                              "blink_star.png",
                              "popup_dlg_bg.png",
                              "popup_dlg_header.png",
                              "popup_dlg_title.png",
                              "popup_dlg_bg_line2.png",
                              "btn_popup_close.png",
                              "btn_popup_close_down.png",
                              "btn_common_blue.png",
                              "btn_livesupport.png",
                              "textbg2.png"})
            addFrame(f, 120, 60);
        ASSERT_TRUE(served.started());
        ApplicationInfo::releaseInstance();
        ApplicationInfo* info = ApplicationInfo::getInstance();
        for (int s = 0; s < ApplicationInfo::kServiceCount; ++s) {
            ApplicationInfo::ServiceAddress a;
            a.host = "127.0.0.1";
            a.port = served.server().port();
            info->setServiceAddress(static_cast<ApplicationInfo::Service>(s), a);
        }
        serveConfig(configWith("{\"host\":\"127.0.0.1:1\"}"));
        served.server().setFault(kAnnouncePath, vtest::HttpServer::answer("[]"));
        served.server().setFault(kProductsPath, vtest::HttpServer::answer("[]"));
        MainUICtrl::s_bIsChangeAccount = false;
        for (int id : {2631, 2632, 2638, 2644, 2647, 2659}) posts->observe(id);
    }
    // The assets folder as the language pack, with `extra` files put over it.
    void writeAssetPack(const std::map<std::string, std::string>& extra = {}) {
        std::map<std::string, std::string> pack = packfixture::assetFiles();
        for (const auto& f : extra) pack[f.first] = f.second;
        packfixture::writePack(pack);
    }
    void serveConfig(const std::string& json) {
        served.server().setFault(kConfigPath, vtest::HttpServer::answer(json));
    }
    // The scripted login server, named by the configuration.
    void startServers() {
        ASSERT_TRUE(script.start());
        serveConfig(configWith("{\"host\":\"127.0.0.1:" + std::to_string(script.loginPort()) + "\"}"));
    }
    // The root view and the network node in a running scene.
    void runGameScene() {
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        view = MainViewCtrl::shareMainViewCtrl();
        scene->addChild(view);
        scene->addChild(NetCtrl::shareNetCtrl());
        engine::Stage::get().step(1.0 / 60.0);
    }
    // What the game scene's start does: texture loads, then the loading screen.
    void startLoading() {
        view->initBeforeLoadingStep8();
        view->showLoading(true);
    }
    // The host answers a guest sign-in as the phone would.
    void answerGuestSignIn() {
        engine::HostDouble& host = engine::HostDouble::get();
        if (answerGuests && host.callCount("RequestGuestLogin") > guestAnswered) {
            guestAnswered = host.callCount("RequestGuestLogin");
            InvokeHelper::invokeGuestLoginSuccess(account, key);
        }
    }
    // Steps (with short real pauses) until the condition holds.
    bool stepUntil(const std::function<bool()>& done, double seconds = testsupport::kAnswerWaitMs / 1000.0) {
        return updtest::stepUntil(
            [&] {
                answerGuestSignIn();
                return done();
            },
            seconds);
    }
    void TearDown() override {
        if (NetCtrl* net = NetCtrl::shareNetCtrl()) {
            net->closeNetworkThread();
            updtest::stepUntil([net] { return !net->isConnectThreadRunning(); }, 5.0);
        }
        EXPECT_TRUE(updtest::stepUntil([] { return CCNetwork::requestsRunning() == 0; }, 20.0));
        engine::MainQueue::clear();
        MainUICtrl::s_bIsChangeAccount = false;
        SWaitBox::hide();
        SCommonMsgBox::releaseSingleton();
        Alert::releaseInstance();
        ApplicationHelper::releaseInstance();
        STaskGuideUI::releaseInstance();
        if (AppDelegate* app = AppDelegate::getInstance()) {
            delete app;
        } else {
            MainViewCtrl::releaseMainViewCtrl();
            PlayerInfoCtrl::releasePlayerInfoCtrl();
            NetCtrl::releaseNetCtrl();
            DialogFactory::releaseFactory();
            AudioPlayer::destory();
        }
        SIncreaseQuantityData::releaseSingleton();
        SourceCtrl::releaseSourceCtrl();
        ApplicationInfo::releaseInstance();
        SConnectRetryBox::resetForTest();
        engine::Notifier::get().removeAllObservers(posts);
        posts->release();
        LocalizedStrings::resetForTest();
        script.stop();
        engine::testing::resetEngine();
    }

    updtest::ServedFolder served;
    devserver::LoginScript script;
    engine::Scene* scene = nullptr;
    MainViewCtrl* view = nullptr;
    Posts* posts = new Posts();
    size_t guestAnswered = 0;
    bool answerGuests = true;
    std::string account = "10001";
    std::string key = "session-key-0123456789";
};

}  // namespace shelltest
