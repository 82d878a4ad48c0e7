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

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "MainViewCtrl.h"
#include "MsgBox/BoxStageSupport.h"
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
    boxstage::installPack("spendbox");
}

class SpendBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        installPack();
        boxstage::prepareLayouts({});
        for (const char* f :
             {"resource_mallpoint.png", "resource_gold.png", "resource_metal.png", "resource_he3.png"})
            dialogtest::addFrame(f, 30, 30);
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
    static std::vector<std::string> sounds() { return boxstage::sounds(); }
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
