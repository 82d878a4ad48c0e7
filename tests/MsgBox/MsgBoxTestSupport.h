// Message box tests: the project's own box layouts (assets/) with the tables
// of tests/fixtures/msgbox/pack in one pack read through SourceCtrl, the
// strings and sound list of tests/fixtures/msgbox, a running scene with the
// root view and the HUD on it, and the frames the layouts name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "MainViewCtrl.h"
#include "MsgBox/BoxStageSupport.h"
#include "engine/Notifier.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

namespace msgboxtest {

// Records the answers a box gives.
struct Answers : engine::Object {
    void onAnswer(engine::Node* sender, void* data) {
        senders.push_back(sender);
        codes.push_back(data ? *static_cast<int*>(data) : -999);
        if (onGot) onGot(codes.back());
    }
    void onRetry(engine::Node* sender, void*) { senders.push_back(sender); }
    std::vector<engine::Node*> senders;
    std::vector<int> codes;
    std::function<void(int)> onGot;
};

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        boxstage::installPack("msgbox");
        boxstage::prepareLayouts({"btn_live_support.png", "wait_spinner.png"});
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        view = MainViewCtrl::shareMainViewCtrl();
        scene->addChild(view);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        PlayerInfoCtrl::sharePlayerInfoCtrl();
        frame();
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
    }
    void TearDown() override {
        answers->release();
        MainUICtrl::releaseMainUICtrl();
        DialogFactory::releaseFactory();
        STaskGuideUI::releaseInstance();
        MainViewCtrl::releaseMainViewCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        AudioPlayer::destory();
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }

    static void frame(float dt = 1.f / 60.f) { engine::Stage::get().step(dt); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static bool tapNode(engine::Node* node) { return layouttouch::tapNode(node); }
    static std::vector<std::string> sounds() { return boxstage::sounds(); }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    MainViewCtrl* view = nullptr;
    MainUICtrl* hud = nullptr;
    Answers* answers = new Answers();
};

}  // namespace msgboxtest
