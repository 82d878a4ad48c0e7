// Tutorial tests: the project's own layouts (assets/, with "STaskGuideUI.xml"
// and "SGuideCompleteUI.xml") and the guide fixture of tests/fixtures/guide in
// one pack read through SourceCtrl; stand-in factories for the button
// elements whose loader branches are not built in this tree ("Button",
// "SScale9Button"; a built-in branch, once there, wins); a running scene with
// the HUD on it, a screen layer below the overlay, and the connection
// controller with an empty send queue.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "TaskUI/TaskStageSupport.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/AudioRecorder.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"
#include "support/LayoutTouch.h"
#include "support/RootFrames.h"
#include "support/SendQueue.h"

namespace guidetest {

using rootframes::addFrame;

// Creates a button from layout attributes. One class serves both element names, and the flag given
// at registration picks the button class.
class ButtonStandIn : public CustomControlFactory {
public:
    explicit ButtonStandIn(bool scale9) : m_scale9(scale9) {}
    // A failed creation is passed on as null, and the priority is set only on a button that
    // exists. The pressed frame is read for the plain button alone and falls back to an empty
    // name.
    engine::Node* createControl(int priority, AttributeMap& a) override {
        std::string frame;
        LayoutManager::GetValue("FrameName", frame, a, "");
        if (m_scale9) {
            SScale9Button* b = SScale9Button::createWithFrame(frame.c_str());
            if (b) b->setPriority(priority);
            return b;
        }
        std::string down;
        LayoutManager::GetValue("DownFrameName", down, a, "");
        SButton* b = SButton::createWithFrameNameAndDownFrameName(frame, down);
        if (b) b->setPriority(priority);
        return b;
    }

private:
    bool m_scale9;
};

// Counts taps of the controls it is wired to.
class TapCounter : public engine::Object {
public:
    void onTap(engine::Node*, void*) {
        ++taps;
        if (onTapped) onTapped();
    }
    int taps = 0;
    // Runs after the count has gone up, so a callback that reads taps sees the current tap
    // included.
    std::function<void()> onTapped;
};

// Each test gets a freshly written pack, a new scene and an empty send queue. Tests put controls
// on the screen layer, register them with the guide and advance time by hand with frame.
class GuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        files.setResourceRoot(std::string(VOSTREL_FIXTURES) + "/guide");
        files.setSearchPaths({files.writablePath(), std::string(VOSTREL_FIXTURES) + "/guide/"});
        // Assets and fixture files share one map keyed by path. Assets go in first, so a fixture
        // file with the same key replaces the project's.
        std::map<std::string, std::string> pack = packfixture::assetFiles();
        for (const auto& f : packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/guide/pack"))
            pack[f.first] = f.second;
        packfixture::writePack(pack);
        // Releasing and creating the controller has to follow writePack; an instance from an
        // earlier test would not have read the new pack.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        // Drops layouts cached from earlier, which may stem from another pack.
        lm->Removecache();
        // The layout manager is shared, so a factory that is already registered under the name is
        // kept.
        if (!lm->GetControlFactory("Button")) lm->RegisterControlFactory("Button", new ButtonStandIn(false));
        if (!lm->GetControlFactory("SScale9Button"))
            lm->RegisterControlFactory("SScale9Button", new ButtonStandIn(true));
        // These frames are given by name and size alone; 60 by 60 is the size behind pointer and
        // button measurements in the tests.
        for (const char* f : {"guide_finger.png", "guide_finger_left.png", "guide_skip.png",
                              "guide_skip_down.png", "guide_touch.png", "guide_continue.png",
                              "guide_anim.png", "btn_target.png", "btn_below.png", "guide_commander_main.png",
                              "guide_commander0.png", "guide_commander1.png", "guide_complete_pic.png"})
            addFrame(f, 60, 60);
        for (const char* f :
             {"guide_bubble.png", "guide_bar.png", "guide_complete_frame.png", "btn_common_blue.png"})
            addFrame(f, 100, 40);
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        screen = engine::Layer::create();
        hud->addChild(screen, 2);
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
        // One frame is run before the log is cleared, so messages from building the stage do not
        // reach a test that reads the log.
        frame();
        engine::Log::clear();
    }
    void TearDown() override { taskstage::releaseStage(); }

    // Time moves only in fixed steps of 1/60 s, so frame counts convert directly: 30 frames are
    // 0.5 s.
    static void frame() { engine::Stage::get().step(1.f / 60.f); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    STaskGuideUI* guide() { return STaskGuideUI::getInstance(); }

    // A CM scale-9 button on the screen layer at a window point.
    CMScale9Button* addCMButton(float x, float y, engine::Node* parent = nullptr) {
        CMScale9Button* b = CMScale9Button::createWithFrameName("btn_target.png", engine::Rect2());
        // With a size of 120 by 60, a button centred at (300, 200) covers x 240 to 360 and y 170
        // to 230. With a parent given, the position counts in the parent's space.
        b->setContentSize(engine::Size2(120, 60));
        b->setPosition(x, y);
        b->setTapFunc(&taps, ENGINE_CALLND(TapCounter::onTap));
        (parent ? parent : screen)->addChild(b);
        return b;
    }

    // Records queued on the connection, oldest first.
    std::vector<std::vector<char>> queued() const { return sendqueue::queued(net); }
    static int idOf(const std::vector<char>& rec) { return sendqueue::idOf(rec); }
    // Copies the bytes because the offset need not be aligned for an int32_t. A record that is too
    // short gives 0, which a caller cannot tell from a stored 0; offset 4 needs at least 8 bytes.
    static int32_t int32At(const std::vector<char>& rec, size_t offset) {
        int32_t v = 0;
        if (rec.size() >= offset + 4) std::memcpy(&v, rec.data() + offset, 4);
        return v;
    }

    // Index of the last draw record of the node, -1 when it was not drawn.
    static int lastDrawOf(const engine::Node* node) {
        // Runs through all records without stopping at a match, since a node can be drawn more
        // than once in a frame and the last draw decides what lies on top.
        const auto& recs = engine::DrawRecorder::get().records();
        int found = -1;
        for (size_t i = 0; i < recs.size(); ++i)
            if (recs[i].rawNode() == node) found = static_cast<int>(i);
        return found;
    }
    static int firstDrawOf(const engine::Node* node) {
        const auto& recs = engine::DrawRecorder::get().records();
        for (size_t i = 0; i < recs.size(); ++i)
            if (recs[i].rawNode() == node) return static_cast<int>(i);
        return -1;
    }
    // A count of 2 shows a node that was drawn again, for example above the guide's mask.
    static int drawsOf(const engine::Node* node) {
        int n = 0;
        for (const auto& r : engine::DrawRecorder::get().records())
            if (r.rawNode() == node) ++n;
        return n;
    }

    static std::vector<engine::TouchDelegate*> tapAt(const engine::Vec2& p) {
        return engine::TouchInjector::get().tap(p);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    MainUICtrl* hud = nullptr;
    engine::Layer* screen = nullptr;
    NetCtrl* net = nullptr;
    // Buttons keep this object's address as their tap target. TearDown releases the stage before
    // the fixture's members are destroyed, so the target outlives them.
    TapCounter taps;
};

}  // namespace guidetest
