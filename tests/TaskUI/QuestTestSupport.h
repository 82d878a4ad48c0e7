// Quest row, daily task page and task dialog tests: the project's own
// layouts (assets/) with the tables and strings of tests/fixtures/quest in
// one pack read through SourceCtrl; a running scene with the HUD on it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"
#include "support/LayoutTouch.h"

namespace questtest {

using taskstage::addFrame;

// One task entry of the task record.
struct Task {
    // Tests fill this struct by position, so the order of the fields matters. A task such as {215,
    // 0, 0, 0, 1} is finished but not claimed.
    int id;
    int progress;
    // The tests pass 1 for side quests, such as 534, and 0 for main ones.
    int kind;
    // Counts from 0, so 1 is the second level of a side quest. This field and the two after it
    // have defaults: {201, 0, 0} means first step, unfinished and unclaimed.
    int step = 0;
    int finished = 0;
    int claimed = 0;
};

inline MSG_RESP_TASKINFO_TEMP entryOf(const Task& t) {
    MSG_RESP_TASKINFO_TEMP e;
    // Clears the whole record, so fields not set below are 0 rather than leftover stack bytes.
    std::memset(&e, 0, sizeof(e));
    // The record's fields are narrower than the int fields of Task. An id must fit in 16 signed
    // bits (up to 32767) and a step in 8 (up to 127); a larger value would change silently in the
    // cast.
    e.taskId = static_cast<int16_t>(t.id);
    e.progress = t.progress;
    e.kind = static_cast<uint8_t>(t.kind);
    e.step = static_cast<int8_t>(t.step);
    e.finished = static_cast<uint8_t>(t.finished);
    e.rewarded = static_cast<uint8_t>(t.claimed);
    return e;
}

// Base fixture for the quest tests. It brings up the table pack, the picture frames, a running
// scene and the HUD in that order, then resets state that is kept outside the fixture and could
// carry over from another test.
class QuestTest : public ::testing::Test {
protected:
    void SetUp() override {
        taskstage::installPack("quest");
        // Frames are looked up by name, so a test that expects a new icon needs its name here. A
        // check for an unregistered frame fails even if the row picks the right name.
        for (const char* f : {"NullFrame.png",          "list_bg.png",
                              "list_bg1.png",           "quest_main.png",
                              "quest_main_mark.png",    "quest_metal.png",
                              "quest_instance.png",     "quest_gold.png",
                              "quest_he3.png",          "quest_elite.png",
                              "quest_cups.png",         "quest_buildship.png",
                              "quest_commander.png",    "quest_science.png",
                              "icon_bg1_01.png",        "icon_flag.png",
                              "icon_part.png",          "icon_star_badge.png",
                              "icon_selected.png",      "btn_icon_info.png",
                              "icon_close.png",         "Props901.png",
                              "Props902.png",           "daily_chest.png",
                              "daily_chest_glow.png",   "daily_chest_reached.png",
                              "resource_gold_big2.png", "resource_metal_big2.png",
                              "resource_he3_big2.png",  "quest_done.png",
                              "daily_bar_bg.png",       "daily_bar_front.png",
                              "task_bubble.png",        "task_bg.png"})
            addFrame(f, 100, 100);
        // Button pictures are registered separately because they use 160 by 60 instead of 100 by
        // 100.
        for (const char* f :
             {"btn_quest_claim.png", "btn_quest_go.png", "btn_gray.png", "btn_daily_chest.png",
              "btn_task_menu_01.png", "btn_task_menu_02.png", "btn_close.png"})
            addFrame(f, 160, 60);
        scene = engine::Scene::create();
        // The scene is already running when the HUD is added to it.
        engine::Stage::get().runScene(scene);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        net = NetCtrl::shareNetCtrl();
        // The building guide, the battle selection requests and the HUD call counts live outside
        // this object, so they are reset for each test. A check such as "called once" relies on
        // starting from zero.
        MissionTaskGuideHelper::getInstance()->clearTaskGuideBuildingID();
        SBattleSelectUI::resetRequests();
        TaskUI_ResetHudCalls();
        // Lets the HUD go through one frame before the log is cleared, so messages from the setup
        // do not mix with those of the test.
        frame();
        engine::Log::clear();
    }
    void TearDown() override {
        // These frames must run while the stage still exists; releaseStage comes last for that
        // reason.
        for (int i = 0; i < 5; ++i) frame();  // pending icon loads end
        TaskUI_ResetHudCalls();
        // The message box exists only if something opened it, so it is released only when present.
        if (SCommonMsgBox::hasSingleton()) SCommonMsgBox::releaseSingleton();
        taskstage::releaseStage();
    }

    // Advances the engine by a fixed sixtieth of a second, so results do not depend on how fast
    // the machine runs.
    static void frame() { engine::Stage::get().step(1.f / 60.f); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and gives 20, where a
    // plain cast would give 19.
    static void stepSeconds(float seconds) { frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // Stores a task record with the entries and the taken chests.
    void setTasks(const std::vector<Task>& tasks, const std::vector<int>& chests = {}) {
        std::vector<MSG_RESP_TASKINFO_TEMP> entries;
        for (const Task& t : tasks) entries.push_back(entryOf(t));
        // The two totals are taken from the lists themselves, so they match the stored entries and
        // chests.
        taskstage::storeTasks(hub, entries, chests, static_cast<int>(tasks.size()),
                              static_cast<int>(chests.size()));
    }

    // The player's resources (metal, He3, money), a storage of level 1 and a
    // city centre of level 0.
    void setResources(int metal, int he3, int money) {
        // Starts from a copy of the current record, so fields not set here, such as quest1, keep
        // their values.
        MSG_RESP_PLAYERRESOURCE res = *hub->getPlayerResourceInfo();
        res.metal = metal;
        res.helium = he3;
        res.gold = money;
        hub->setPlayerResourceInfo(&res);
        taskstage::storeBuildings(hub, {{4, 1}, {0, 0}});  // city centre level 0: chest amounts x 1
    }

    std::vector<std::vector<char>> queued() const { return taskstage::queued(net); }
    static int idOf(const std::vector<char>& rec) { return taskstage::idOf(rec); }
    // Returns 0 when fewer than four bytes remain at the offset: a 4-byte record can be read at 0
    // but not at 1. An expected value of 0 therefore does not prove that the field exists. The
    // bytes are copied because the offset need not be aligned for an int32_t.
    static int32_t int32At(const std::vector<char>& rec, size_t offset) {
        int32_t v = 0;
        if (rec.size() >= offset + 4) std::memcpy(&v, rec.data() + offset, 4);
        return v;
    }
    // The ids of the queued records, in order.
    std::vector<int> queuedIds() const {
        std::vector<int> ids;
        for (const auto& r : queued()) ids.push_back(idOf(r));
        return ids;
    }

    template <class Row>
    static std::string labelAt(Row* row, const char* path) {
        engine::LabelTTF* label = nullptr;
        row->FindControl(&label, path);
        return label ? label->getString() : "<none>";
    }
    // A missing control counts as not visible, so a false result alone does not show that the path
    // exists.
    template <class Row>
    static bool visibleAt(Row* row, const char* path) {
        engine::Node* n = row->FindControl(path);
        return n && n->isVisible();
    }

    // Declared first, so it is constructed before the other members, ahead of SetUp, and destroyed
    // after TearDown and after them.
    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    MainUICtrl* hud = nullptr;
    PlayerInfoCtrl* hub = nullptr;
    NetCtrl* net = nullptr;
};

}  // namespace questtest
