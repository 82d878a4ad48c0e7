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

#include "Common/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "MainViewCtrl.h"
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
        engine::Files& files = engine::Files::get();
        const std::string fixtures = std::string(VOSTREL_FIXTURES) + "/msgbox";
        files.setResourceRoot(fixtures);
        files.setSearchPaths({files.writablePath(), fixtures + "/"});
        std::map<std::string, std::string> pack =
            packfixture::assetFiles();
        for (auto it = pack.begin(); it != pack.end();)
            it = std::filesystem::path(it->first).filename() == "README.md" ||
                         it->first.rfind("xml/UI/Action/", 0) == 0
                     ? pack.erase(it)
                     : std::next(it);
        for (const auto& f : packfixture::filesBelow(fixtures + "/pack")) pack[f.first] = f.second;
        packfixture::writePack(pack);
        LocalizedStrings::resetForTest();
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->Removecache();
        for (const char* name :
             {"CCNode", "CCSprite", "CCScale9Sprite", "CCLabelTTF", "CCLayerColor", "Button", "PopupLayer"})
            if (!lm->GetControlFactory(name))
                lm->RegisterControlFactory(name, new dialogtest::StandInFactory(name));
        for (const char* f : {"popup2_title_bg.png", "popup_dlg_title.png", "popup_dlg_bg.png"})
            dialogtest::addFrame(f, 480, 320);
        for (const char* f :
             {"btn_popup_close.png", "btn_popup_close_down.png", "btn_green.png", "btn_orange.png",
              "btn_gray.png", "btn_msgbox.png", "btn_live_support.png", "wait_spinner.png", "btn_below.png"})
            dialogtest::addFrame(f, 160, 56);
        dialogtest::addFrame("popup_dlg_header.png", 100, 40);
        dialogtest::addFrame("popup_dlg_bg_line2.png", 300, 9);
        dialogtest::addFrame("NullFrame.png", 92, 92);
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
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty())
                out.push_back(std::filesystem::path(c.args[0]).stem().string());
        return out;
    }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    MainViewCtrl* view = nullptr;
    MainUICtrl* hud = nullptr;
    Answers* answers = new Answers();
};

}  // namespace msgboxtest
