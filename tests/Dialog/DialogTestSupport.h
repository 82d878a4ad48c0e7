// Dialog framework tests: the project's own frame layouts (assets/) and the
// test layouts of tests/fixtures/dialog/pack in one pack read through
// SourceCtrl; stand-in factories for the layout elements whose loader
// branches are not built in this tree ("CCNode", "CCSprite", "CCLabelTTF",
// "CCScale9Sprite", "CCLayerColor", "Button", "PopupLayer"; a built-in
// branch, once there, wins over them); the sound list of
// tests/fixtures/dialog/Audio; a running scene with the HUD on it. The
// action files of assets/xml/UI/Action are left out of the pack unless a
// test asks for them (withActions), so the missing-file path is the default.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SButton.h"
#include "DataCtrl/PackFixture.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"
#include "support/RootFrames.h"

namespace dialogtest {

using rootframes::addFrame;

// The HUD's pictures, 60 points square.
inline void addHudFrames() {
    for (const char* f : {"hud_menu_ring.png",      "hud_btn_menu.png",       "hud_btn_menu_down.png",
                          "hud_menu_arrow.png",     "hud_btn_spaceport.png",  "hud_btn_spaceport_down.png",
                          "hud_build_item.png",     "hud_btn_build.png",      "hud_btn_build_down.png",
                          "hud_btn_build_fold.png", "hud_build_bar.png",      "hud_btn_home.png",
                          "hud_btn_home_down.png",  "hud_head.png",           "hud_btn_queue.png",
                          "hud_btn_queue_add.png",  "hud_btn_sp.png",         "hud_sp_bar.png",
                          "hud_sp_bar_bg.png",      "hud_btn_sp_add.png",     "hud_btn_mail.png",
                          "red_point.png",          "hud_mail_new.png",       "hud_btn_first_topup.png",
                          "hud_btn_event.png",      "hud_btn_activity.png",   "hud_btn_mall.png",
                          "hud_btn_credits.png",    "hud_btn_quest.png",      "hud_btn_shortcut_1.png",
                          "hud_btn_shortcut_2.png", "hud_btn_shortcut_3.png", "hud_btn_vip.png",
                          "hud_other_head.png",     "SmallCommandRandom.png"})
        addFrame(f, 60, 60);
}

class StandInFactory : public CustomControlFactory {
public:
    explicit StandInFactory(std::string element) : m_element(std::move(element)) {}
    engine::Node* createControl(int priority, AttributeMap& a) override {
        std::string v;
        if (m_element == "CCNode") return engine::Node::create();
        if (m_element == "CCSprite") {
            LayoutManager::GetValue("FrameName", v, a, "");
            return engine::Sprite::createWithSpriteFrameName(v);
        }
        if (m_element == "CCScale9Sprite") {
            LayoutManager::GetValue("FrameName", v, a, "");
            return engine::Scale9Sprite::createWithSpriteFrameName(v);
        }
        if (m_element == "CCLabelTTF") {
            LayoutManager::GetValue("Text", v, a, "");
            return engine::LabelTTF::create(LayoutManager::GetLocalizedText(v), "Droid Sans", 20);
        }
        if (m_element == "CCLayerColor") {
            const engine::Size2 win = engine::Stage::get().winSize();
            return engine::LayerColor::create(engine::Color4B{0, 0, 0, 153}, win.width, win.height);
        }
        if (m_element == "Button") {
            std::string down;
            LayoutManager::GetValue("FrameName", v, a, "");
            LayoutManager::GetValue("DownFrameName", down, a, "");
            SButton* b = SButton::createWithFrameNameAndDownFrameName(v, down);
            if (b) b->setPriority(priority);
            return b;
        }
        if (m_element == "PopupLayer") {
            PopupLayer* layer = PopupLayer::create();
            layer->setPriority(priority);
            LayoutManager::GetValue("TouchFullMode", v, a, "");
            layer->setTouchFullMode(v != "false");
            return layer;
        }
        return nullptr;
    }

private:
    std::string m_element;
};

// A dialog that records its hooks.
class ProbeDialog : public SDialogBase {
public:
    ProbeDialog(const char* file, std::vector<std::string>* log = nullptr) : SDialogBase(file, -75), m_log(log) {}
    void preInit() override { note("preInit"); }
    bool loadLayout() override {
        note("loadLayout");
        return SDialogBase::loadLayout();
    }
    void afterInit() override {
        note(FindControl("5") ? "afterInit" : "afterInit without controls");
    }
    void onShowActionEnd() override {
        ++shows;
        SDialogBase::onShowActionEnd();
    }
    void clearCacheData() override { ++clears; }
    bool setContent(unsigned int c) override {
        content = static_cast<int>(c);
        return true;
    }
    int shows = 0;
    int clears = 0;
    int content = -1;

private:
    void note(const char* what) {
        if (m_log) m_log->push_back(what);
    }
    std::vector<std::string>* m_log;
};

// The project's assets (READMEs left out, and the action files unless
// `withActions`) with tests/fixtures/dialog/pack over them, then each
// fixture folder of `over` (below tests/fixtures) over that.
inline std::map<std::string, std::string> dialogPack(bool withActions,
                                                     std::initializer_list<const char*> over = {}) {
    std::map<std::string, std::string> pack = packfixture::assetFiles(withActions);
    std::vector<const char*> dirs{"/dialog/pack"};
    dirs.insert(dirs.end(), over.begin(), over.end());
    for (const char* dir : dirs)
        for (const auto& f : packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + dir)) pack[f.first] = f.second;
    return pack;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        files.setResourceRoot(std::string(VOSTREL_FIXTURES) + "/dialog");
        files.setSearchPaths({files.writablePath(), std::string(VOSTREL_FIXTURES) + "/dialog/"});
        packfixture::writePack(dialogPack(withActions));
        CCSetCurrentLanguage(0);  // the pack above is the English one; a test may have left Chinese
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->Removecache();
        for (const char* name :
             {"CCNode", "CCSprite", "CCScale9Sprite", "CCLabelTTF", "CCLayerColor", "Button", "PopupLayer"})
            if (!lm->GetControlFactory(name)) lm->RegisterControlFactory(name, new StandInFactory(name));
        for (const char* f : {"dialog_full_bg.png", "popup2_title_bg.png", "popup_dlg_title.png", "box_icon.png"})
            addFrame(f, 480, 320);
        for (const char* f : {"btn_dialog_close.png", "btn_dialog_close_down.png", "btn_dialog_return.png",
                              "btn_dialog_return_down.png", "btn_popup_close.png", "btn_popup_close_down.png"})
            addFrame(f, 80, 60);
        addFrame("popup_dlg_bg.png", 100, 100);
        addFrame("popup_dlg_header.png", 100, 40);
        addFrame("popup_dlg_bg_line2.png", 300, 9);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        frame();
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
    }
    void TearDown() override {
        if (MainViewCtrl::hasInstance()) MainViewCtrl::releaseMainViewCtrl();  // a tap may have made it
        MainUICtrl::releaseMainUICtrl();
        DialogFactory::releaseFactory();
        STaskGuideUI::releaseInstance();
        AudioPlayer::destory();
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }

    static void frame() { engine::Stage::get().step(1.f / 60.f); }

    // Type `type` builds a ProbeDialog of that layout; the last one built is kept.
    void probeType(int type, const char* file = "Test/ProbeDialog.xml") {
        DialogFactory::shareFactory()->setCreator(type, [this, file] {
            ProbeDialog* d = new ProbeDialog(file);
            built.push_back(d);
            return d;
        });
    }

    // Sound files played since the last clear.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty())
                out.push_back(std::filesystem::path(c.args[0]).stem().string());
        return out;
    }

    bool withActions = false;
    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    MainUICtrl* hud = nullptr;
    std::vector<ProbeDialog*> built;  // not owned
};

}  // namespace dialogtest
