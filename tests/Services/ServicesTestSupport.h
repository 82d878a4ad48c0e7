// Shared set-up of the HTTP service tests: a clean engine with the service
// strings, a loopback HTTP server every service address points at, the root
// view and the network node in a running scene, and a recorder of posts.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "NetCenter/CCNetwork.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UpdateVersion/HttpTestSupport.h"
#include "engine/Files.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"
#include "support/PostRecorder.h"

namespace svctest {

using testsupport::Posts;

// Resets the engine, runs a loopback server and brings up the scene the HTTP service tests share.
// The server must be up before its port goes into the service addresses, and the scene must run
// before the frames that drive requests. A test sends through the real singletons, calls settle,
// then reads the recorded posts or the server's requests. TearDown lets requests end before it
// releases those singletons.
inline bool anyLogLineHas(const std::string& needle) {
    return engine::Log::contains(needle);
}

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { setUpWith(""); }
    // An empty stringsDir keeps the plain services fixture folder; "x" would select services/x.
    // The search path is set before the language calls and the singletons.
    void setUpWith(const std::string& stringsDir) {
        engine::testing::resetEngine();
        LocalizedStrings::resetForTest();
        std::string dir = std::string(VOSTREL_FIXTURES) + "/services";
        if (!stringsDir.empty()) dir += "/" + stringsDir;
        engine::Files::get().setSearchPaths({dir});
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        // pointServicesAt reads the port, so the server has to be listening by now. A failed
        // assert returns from here with hub, view and scene still null.
        ASSERT_TRUE(served.started());
        ApplicationInfo::releaseInstance();
        pointServicesAt("");
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        view = MainViewCtrl::shareMainViewCtrl();
        scene->addChild(view);
        scene->addChild(NetCtrl::shareNetCtrl());
        engine::Stage::get().step(1.0 / 60.0);
        MainUICtrl::s_bIsChangeAccount = false;
        posts->observe(2639);
        posts->observe(2642);
        posts->observe(2644);
        posts->observe(2645);
    }
    // Every service address: the loopback server with a path prefix.
    void pointServicesAt(const std::string& prefix) {
        ApplicationInfo* info = ApplicationInfo::getInstance();
        for (int s = 0; s < ApplicationInfo::kServiceCount; ++s) {
            ApplicationInfo::ServiceAddress a;
            a.host = "127.0.0.1";
            a.port = served.server().port();
            // With prefix "/a", service 2 gets "/a/s2". pathOf builds only the "/s2" part, so a
            // test with a prefix puts it in front itself.
            a.prefix = prefix + "/s" + std::to_string(s);
            info->setServiceAddress(static_cast<ApplicationInfo::Service>(s), a);
        }
    }
    // The decoded path a service's request reaches.
    static std::string pathOf(ApplicationInfo::Service s, const std::string& rest) {
        return "/s" + std::to_string(static_cast<int>(s)) + rest;
    }
    // Steps frames until every request has completed and its completion ran.
    bool settle(double seconds = 15.0) {
        // The result tells only whether the requests ended in time; the two frames after it run
        // even on a timeout, for completions still queued.
        bool ok = updtest::stepUntil([] { return CCNetwork::requestsRunning() == 0; }, seconds);
        engine::Stage::get().step(1.0 / 60.0);
        engine::Stage::get().step(1.0 / 60.0);
        return ok;
    }
    void TearDown() override {
        // A request ending after the queue is cleared could queue work again, so the wait comes
        // first.
        EXPECT_TRUE(updtest::waitUntil([] { return CCNetwork::requestsRunning() == 0; }, 20.0));
        engine::MainQueue::clear();
        MainUICtrl::s_bIsChangeAccount = false;
        SWaitBox::hide();
        Alert::releaseInstance();
        ApplicationHelper::releaseInstance();
        NetCtrl::releaseNetCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        SourceCtrl::releaseSourceCtrl();
        MainViewCtrl::releaseMainViewCtrl();
        ApplicationInfo::releaseInstance();
        SConnectRetryBox::resetForTest();
        posts->release();
        LocalizedStrings::resetForTest();
        engine::testing::resetEngine();
    }

    updtest::ServedFolder served;
    PlayerInfoCtrl* hub = nullptr;
    MainViewCtrl* view = nullptr;
    engine::Scene* scene = nullptr;
    // Given up through release() in TearDown, not deleted. GoogleTest builds a new fixture for
    // each test, so counts start afresh.
    Posts* posts = new Posts();
};

}  // namespace svctest
