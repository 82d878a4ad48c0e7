// Icon and tip tests: the project's own layouts (assets/) with the tables of
// tests/fixtures/icons/pack in one pack read through SourceCtrl, the level
// font in the writable folder, the pictures the layouts name registered as
// frames, and a running scene holding the root view.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconItemBigFactory.h"
#include "Common/Display/SIconItemFactory.h"
#include "Common/Display/SIconItemMiddleFactory.h"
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
#include "support/RootFrames.h"

namespace icontest {

using rootframes::addFrame;

class IconTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        std::map<std::string, std::string> pack = packfixture::assetFiles();
        for (const auto& f : packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/icons/pack"))
            pack[f.first] = f.second;
        packfixture::writePack(pack);
        packfixture::writeFile(
            files.writablePath() + "icon_level.fnt",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/icons/icon_level.fnt"));
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->Removecache();
        // Registered at start; a test that releases the loader drops them.
        if (!lm->GetControlFactory("SIconItem"))
            lm->RegisterControlFactory("SIconItem", new SIconItemFactory());
        if (!lm->GetControlFactory("SIconItemMiddle"))
            lm->RegisterControlFactory("SIconItemMiddle", new SIconItemMiddleFactory());
        if (!lm->GetControlFactory("SIconItemBig"))
            lm->RegisterControlFactory("SIconItemBig", new SIconItemBigFactory());
        addFrame("icon_bg1_01.png", 93, 93);
        for (int q = 1; q <= 5; ++q) addFrame("mall_frame_" + std::to_string(q) + ".png", 92, 92);
        addFrame("NullFrame.png", 4, 4);
        addFrame("icon_close.png", 40, 40);
        for (const char* f : {"icon_flag.png", "icon_part.png", "icon_star_badge.png", "btn_icon_info.png"})
            addFrame(f, 30, 30);
        addFrame("icon_selected.png", 92, 92);
        addFrame("popup_dlg_bg.png", 100, 100);
        for (const char* f :
             {"Props1001.png", "Props1002.png", "Props1505.png", "Props1124.png", "Card27.png", "Cmd30.png",
              "Head3.png", "Body1101.png", "Part3001.png", "mall_vip2.png", "instance_star2_05.png"})
            addFrame(f, 184, 184);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        scene->addChild(MainViewCtrl::shareMainViewCtrl());
        scene->addChild(MainUICtrl::shareMainUICtrl());  // the item info box stands on the HUD
        frame();
    }
    void TearDown() override {
        MainUICtrl::releaseMainUICtrl();
        DialogFactory::releaseFactory();
        MainViewCtrl::releaseMainViewCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        AudioPlayer::destory();
        LayoutManager::shareLayoutManager()->Removecache();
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
};

}  // namespace icontest
