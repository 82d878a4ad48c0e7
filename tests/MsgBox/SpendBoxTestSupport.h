// Spend box tests: the project's own box layouts (assets/) with the tables of
// tests/fixtures/spendbox/pack in one pack read through SourceCtrl, the
// strings and sound list of tests/fixtures/spendbox, a running scene with the
// root view, the HUD and the connection controller (its send queue holds what
// the boxes send), and the frames the layouts name.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Common/Alert.h"
#include "Common/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SPayTopUp.h"
#include "engine/Notifier.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

namespace spendboxtest {

// Records the answers a box gives: sender and the int behind the data (-999 for null).
struct Answers : engine::Object {
    void onAnswer(engine::Node* sender, void* data) {
        senders.push_back(sender);
        codes.push_back(data ? *static_cast<int*>(data) : -999);
    }
    void onCancel(engine::Node* sender, void* data) {
        cancelSenders.push_back(sender);
        cancels.push_back(data ? *static_cast<int*>(data) : -999);
    }
    std::vector<engine::Node*> senders;
    std::vector<int> codes;
    std::vector<engine::Node*> cancelSenders;
    std::vector<int> cancels;
};

inline int32_t i32At(const std::vector<char>& bytes, size_t offset) {
    int32_t v = 0;
    if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}
inline int64_t i64At(const std::vector<char>& bytes, size_t offset) {
    int64_t v = 0;
    if (offset + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 8);
    return v;
}
inline int16_t idOf(const std::vector<char>& bytes) {
    int16_t v = -1;
    if (bytes.size() >= 4) std::memcpy(&v, bytes.data() + 2, 2);
    return v;
}

// Installs the pack of assets/ (without READMEs and action files) and the spend box tables.
inline void installPack() {
    engine::Files& files = engine::Files::get();
    const std::string fixtures = std::string(VOSTREL_FIXTURES) + "/spendbox";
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
}

class SpendBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        installPack();
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->Removecache();
        for (const char* name :
             {"CCNode", "CCSprite", "CCScale9Sprite", "CCLabelTTF", "CCLayerColor", "Button", "PopupLayer"})
            if (!lm->GetControlFactory(name))
                lm->RegisterControlFactory(name, new dialogtest::StandInFactory(name));
        for (const char* f : {"popup2_title_bg.png", "popup_dlg_title.png", "popup_dlg_bg.png"})
            dialogtest::addFrame(f, 480, 320);
        for (const char* f : {"btn_popup_close.png", "btn_popup_close_down.png", "btn_green.png",
                              "btn_orange.png", "btn_gray.png", "btn_msgbox.png", "btn_below.png"})
            dialogtest::addFrame(f, 160, 56);
        for (const char* f :
             {"resource_mallpoint.png", "resource_gold.png", "resource_metal.png", "resource_he3.png"})
            dialogtest::addFrame(f, 30, 30);
        dialogtest::addFrame("popup_dlg_header.png", 100, 40);
        dialogtest::addFrame("popup_dlg_bg_line2.png", 300, 9);
        dialogtest::addFrame("NullFrame.png", 92, 92);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        view = MainViewCtrl::shareMainViewCtrl();
        scene->addChild(view);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        net = NetCtrl::shareNetCtrl();
        SPayTopUp::resetForTest();
        frame();
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
    }
    void TearDown() override {
        answers->release();
        SCommonMsgBox::releaseSingleton();
        net->clearSendPool();
        NetCtrl::releaseNetCtrl();
        MainUICtrl::releaseMainUICtrl();
        DialogFactory::releaseFactory();
        STaskGuideUI::releaseInstance();
        Alert::releaseInstance();
        MainViewCtrl::releaseMainViewCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        AudioPlayer::destory();
        SPayTopUp::resetForTest();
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
    // The ids of the queued requests, oldest first.
    std::vector<int> sentIds() const {
        std::vector<int> out;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) out.push_back(idOf(net->peekSendData(i)));
        return out;
    }
    MSG_RESP_PLAYERRESOURCE* resources() { return hub->getPlayerResourceInfo(); }
    void setStorage(int he3Cap, int metalCap, int moneyCap, int level) {
        MSG_RESP_STORAGERESOURCE rec;
        std::memset(&rec, 0, sizeof rec);
        rec.head.usSize = sizeof rec;
        rec.head.usType = 1237;
        rec.helium3Cap = he3Cap;
        rec.metalCap = metalCap;
        rec.fundsCap = moneyCap;
        rec.creditLevel = level;
        hub->GetBulidInfoCtrl()->do_MSG_RESP_STORAGERESOURCE(reinterpret_cast<const unsigned char*>(&rec),
                                                             sizeof rec);
    }
    // The common message box is open with the top-up question.
    static bool topUpAsked() {
        return SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown() &&
               SCommonMsgBox::getSingleton()->getText() == "Not enough credits. Top up?";
    }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    MainViewCtrl* view = nullptr;
    MainUICtrl* hud = nullptr;
    PlayerInfoCtrl* hub = nullptr;
    NetCtrl* net = nullptr;
    Answers* answers = new Answers();
};

}  // namespace spendboxtest
