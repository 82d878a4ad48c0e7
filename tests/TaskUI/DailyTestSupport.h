// Daily chest, award box and go-there tests: the project's own layouts
// (assets/) with the tables and strings of tests/fixtures/daily in one pack
// read through SourceCtrl; a running scene with the HUD on it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "TaskUI/TaskStageSupport.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"
#include "support/LayoutTouch.h"

namespace dailytest {

using taskstage::addFrame;

// One task entry of the task record.
struct Task {
    int id;
    int progress;
    int kind;
};

class DailyTest : public ::testing::Test {
protected:
    void SetUp() override {
        taskstage::installPack("daily");
        for (const char* f : {"daily_chest.png",
                              "daily_chest_glow.png",
                              "daily_chest_reached.png",
                              "NullFrame.png",
                              "daily_award_cell_bg.png",
                              "icon_union_blueprint.png",
                              "daily_award_light.png",
                              "daily_award_flash.png",
                              "resource_metal_big.png",
                              "resource_he3_big.png",
                              "resource_gold_big.png",
                              "quest_sp.png",
                              "Props901.png",
                              "Props902.png",
                              "resource_metal_big2.png",
                              "resource_he3_big2.png",
                              "resource_gold_big2.png",
                              "guide_arrow.png",
                              "building.png",
                              "resource_mallpoint_big.png"})
            addFrame(f, 100, 100);
        for (const char* f : {"btn_daily_chest.png", "btn_gray.png", "daily_award_bar.png"})
            addFrame(f, 140, 50);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        MissionTaskGuideHelper::getInstance()->clearTaskGuideBuildingID();
        frame();
        engine::Log::clear();
    }
    void TearDown() override { taskstage::releaseStage(); }

    static void frame() { engine::Stage::get().step(1.f / 60.f); }
    static void stepSeconds(float seconds) {
        const int n = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < n; ++i) frame();
    }

    // Stores a task record: the entries, the taken chests, and the counts as
    // written (they may lie).
    static constexpr int kAsGiven = -100000;
    void setTasks(const std::vector<Task>& tasks, const std::vector<int>& chests, int taskCount = kAsGiven,
                  int chestCount = kAsGiven) {
        std::vector<MSG_RESP_TASKINFO_TEMP> entries;
        for (const Task& t : tasks) {
            MSG_RESP_TASKINFO_TEMP e;
            std::memset(&e, 0, sizeof(e));
            e.taskId = static_cast<int16_t>(t.id);
            e.progress = t.progress;
            e.kind = static_cast<uint8_t>(t.kind);
            entries.push_back(e);
        }
        taskstage::storeTasks(hub, entries, chests,
                              taskCount != kAsGiven ? taskCount : static_cast<int>(tasks.size()),
                              chestCount != kAsGiven ? chestCount : static_cast<int>(chests.size()));
    }

    // The player's own buildings: (type, level) pairs.
    void setBuildings(const std::vector<std::pair<int, int>>& buildings) {
        taskstage::storeBuildings(hub, buildings);
    }

    static bool logHas(const std::string& text) { return engine::Log::contains(text); }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    MainUICtrl* hud = nullptr;
    PlayerInfoCtrl* hub = nullptr;
};

}  // namespace dailytest
