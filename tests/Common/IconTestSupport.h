// Icon and tip tests: the project's own layouts (assets/) with the tables of
// tests/fixtures/icons/pack in one pack read through SourceCtrl, the level
// font in the writable folder, the pictures the layouts name registered as
// frames, and a running scene holding the root view.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Common/CMButton.h"
#include "Common/LayoutManager.h"
#include "Common/SIconItemBigFactory.h"
#include "Common/SIconItemFactory.h"
#include "Common/SIconItemMiddleFactory.h"
#include "Common/SScale9Button.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"

namespace icontest {

inline void addFrame(const std::string& name, int width, int height) {
    engine::Texture* texture = engine::Texture::create(name, width, height);
    engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture), name);
}

// Until the loader builds the two buttons itself (a built-in branch wins).
class ButtonStandIn : public CustomControlFactory {
public:
    explicit ButtonStandIn(bool scale9) : m_scale9(scale9) {}
    engine::Node* createControl(int priority, AttributeMap& a) override {
        std::string frame;
        LayoutManager::GetValue("FrameName", frame, a, "");
        if (!m_scale9) {
            CMButton* b = CMButton::createWithFrameName(frame);
            if (b) b->setPriority(priority);
            return b;
        }
        SScale9Button* b = SScale9Button::createWithFrame(frame.c_str());
        if (!b) return nullptr;
        std::string w;
        std::string h;
        LayoutManager::GetValue("SizeX", w, a, "0");
        LayoutManager::GetValue("SizeY", h, a, "0");
        b->setContentSize(engine::Size2(std::stof(w), std::stof(h)));
        b->setPriority(priority);
        return b;
    }

private:
    bool m_scale9;
};

class IconTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        std::map<std::string, std::string> pack =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/../../assets");
        for (auto it = pack.begin(); it != pack.end();)
            it = std::filesystem::path(it->first).filename() == "README.md" ? pack.erase(it) : std::next(it);
        for (const auto& f : packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/icons/pack"))
            pack[f.first] = f.second;
        packfixture::writePack(pack);
        packfixture::writeFile(files.writablePath() + "icon_level.fnt",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/icons/icon_level.fnt"));
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->Removecache();
        // Registered at start; a test that releases the loader drops them.
        if (!lm->GetControlFactory("SIconItem")) lm->RegisterControlFactory("SIconItem", new SIconItemFactory());
        if (!lm->GetControlFactory("SIconItemMiddle"))
            lm->RegisterControlFactory("SIconItemMiddle", new SIconItemMiddleFactory());
        if (!lm->GetControlFactory("SIconItemBig"))
            lm->RegisterControlFactory("SIconItemBig", new SIconItemBigFactory());
        for (const char* name : {"SScale9Button", "CMButton"}) {
            if (!lm->GetControlFactory(name)) {
                lm->RegisterControlFactory(name, new ButtonStandIn(std::string(name) == "SScale9Button"));
                m_standIns.push_back(name);
            }
        }
        addFrame("icon_bg1_01.png", 93, 93);
        for (int q = 1; q <= 5; ++q) addFrame("mall_frame_" + std::to_string(q) + ".png", 92, 92);
        addFrame("NullFrame.png", 4, 4);
        addFrame("icon_close.png", 40, 40);
        for (const char* f : {"icon_flag.png", "icon_part.png", "icon_star_badge.png", "btn_icon_info.png"})
            addFrame(f, 30, 30);
        addFrame("icon_selected.png", 92, 92);
        addFrame("popup_dlg_bg.png", 100, 100);
        for (const char* f : {"Props1001.png", "Props1002.png", "Props1505.png", "Props1124.png", "Card27.png",
                              "Cmd30.png", "Body1101.png", "Part3001.png", "mall_vip2.png",
                              "instance_star2_05.png"})
            addFrame(f, 184, 184);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        scene->addChild(MainViewCtrl::shareMainViewCtrl());
        frame();
    }
    void TearDown() override {
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        for (const std::string& name : m_standIns) lm->UnRegisterControlFactory(name.c_str());
        MainUICtrl::releaseMainUICtrl();
        DialogFactory::releaseFactory();
        MainViewCtrl::releaseMainViewCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        AudioPlayer::destory();
        lm->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }

    static void frame() { engine::Stage::get().step(1.f / 60.f); }

    // The texture keys of what was drawn under the node in the last step.
    static bool drewTexture(const std::string& key) {
        for (const engine::DrawRecord& r : engine::DrawRecorder::get().records())
            if (r.texture == key) return true;
        return false;
    }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    std::vector<std::string> m_standIns;
};

}  // namespace icontest
