// The dialog layer base on the stage: its buttons at -76 wired to one
// callback, the log line of a tap, the claim through the background's own
// rectangle, hidden dialogs, the background setters and the marks.
#include <gtest/gtest.h>

#include <vector>

#include "Common/Controls/SButton.h"
#include "Common/Controls/SDialog.h"
#include "Common/WidgetTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// The smallest concrete dialog: it accepts every content id, so what the tests see comes from
// SDialog itself. create() returns the object autoreleased, so it lives on only once something,
// such as a scene's addChild, retains it.
class TestDialog : public SDialog {
public:
    static TestDialog* create() {
        TestDialog* d = new TestDialog();
        d->init();
        d->autorelease();
        return d;
    }
    bool setContent(unsigned int) override { return true; }
};

// Records each callback as a pair: senders[i] and datas[i] belong to the same call. The tests only
// compare the pointers and never follow them, so nothing is retained.
class DialogProbe : public engine::Object {
public:
    void onCall(engine::Node* sender, void* data) {
        senders.push_back(sender);
        datas.push_back(data);
    }
    std::vector<engine::Node*> senders;
    std::vector<void*> datas;
};

// Plays whatever lies beneath the dialog. It registers at priority 0, behind the dialog's -75 and
// the buttons' -76, and takes every touch that reaches it, so began == 0 after a tap means
// something in front claimed it. Unregistering in the destructor keeps the dispatcher from holding
// a dead pointer once the test's local goes out of scope.
struct Catcher : engine::TouchDelegate {
    Catcher() { engine::TouchDispatcher::get().addTargetedDelegate(this, 0, true); }
    ~Catcher() override { engine::TouchDispatcher::get().removeDelegate(this); }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class SDialogTest : public ::testing::Test {
protected:
    ~SDialogTest() override {
        AudioPlayer::destory();
        // The probe was made with new, so the fixture holds one reference and gives it back here.
        probe->release();
    }

    void SetUp() override {
        engine::Files::get().setResourceRoot(std::string(VOSTREL_FIXTURES) + "/widgets");
        widgettest::addFrame("btn_up.png", 100, 60);
        widgettest::addFrame("btn_down.png", 100, 60);
        // A 200 x 100 frame at (300, 200) of a 1024 x 1024 atlas.
        engine::Texture* atlas = engine::Texture::create("dialog_atlas.png", 1024, 1024);
        // The atlas offset (300, 200) differs from where the sprite stands on the stage, which
        // lets the claim test tell the two rectangles apart.
        engine::FrameStore::get().addFrame(engine::SpriteFrame::create(atlas, Rect2(300, 200, 200, 100)),
                                           "dlg_bg.png");
        dialog = TestDialog::create();
        stage.scene()->addChild(dialog);
    }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    DialogProbe* probe = new DialogProbe();
    TestDialog* dialog = nullptr;
};

TEST_F(SDialogTest, InitMarksAndRegistersAtMinus75) {
    EXPECT_TRUE(dialog->isInitialised());
    EXPECT_EQ(-1, dialog->getDialogID());
    EXPECT_EQ(Size2(0, 0), dialog->getContentSize());
    EXPECT_EQ(-75, engine::TouchDispatcher::get().priorityOf(dialog));
    dialog->setDialogID(12);
    EXPECT_EQ(12, dialog->getDialogID());
}

TEST_F(SDialogTest, ButtonTapWithoutCallbackOnlyLogs) {
    Catcher below;
    SButton* b = dialog->addButton("btn_up.png", "btn_down.png", Vec2(200, 200));
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(dialog, b->getParent());
    EXPECT_EQ(Vec2(200, 200), b->getPosition());
    // One below the dialog's own -75, so the button is asked before the dialog that holds it.
    EXPECT_EQ(-76, engine::TouchDispatcher::get().priorityOf(b));
    engine::Log::clear();
    // No callback is set yet: the button must still claim the tap and log it, and nothing may
    // reach the catcher.
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(1u, engine::Log::count("SDialog::buttonTapped"));
    EXPECT_EQ(0, below.began);
    // With a callback: (button, the button's data).
    dialog->setCallback(probe, ENGINE_CALLND(DialogProbe::onCall));
    touches.tap(Vec2(200, 200));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(b, probe->senders[0]);
    EXPECT_NE(nullptr, probe->datas[0]);
}

TEST_F(SDialogTest, AddedButtonGetsMinus76WhateverItHad) {
    SButton* b = SButton::createWithFrameName("btn_up.png");
    b->setPriority(-300);
    EXPECT_EQ(b, dialog->addButton(b));
    EXPECT_EQ(-76, b->getPriority());
    // A null button comes back as null.
    EXPECT_EQ(nullptr, dialog->addButton(nullptr));
}

TEST_F(SDialogTest, ClaimsOnlyThroughItsBackgroundsOwnRectangle) {
    Catcher below;
    dialog->setCallback(probe, ENGINE_CALLND(DialogProbe::onCall));
    touches.tap(Vec2(100, 100));
    EXPECT_EQ(1, below.began) << "no background: nothing claimed";
    dialog->setBGFrameName("dlg_bg.png");
    engine::Sprite* bg = dialog->getBGSprite();
    ASSERT_NE(nullptr, bg);
    bg->setAnchorPoint(Vec2(0, 0));  // spans world (0, 0)..(200, 100)
    struct Case {
        Vec2 point;
        bool claimed;
    };
    // (199, 99) is just inside the 200 x 100 sprite. (350, 250) lies inside the frame's atlas
    // rectangle, x 300..500 and y 200..300, but off the sprite, so a claim made with atlas
    // coordinates would fail here. (250, 50) is level with the sprite but past its right edge at
    // 200.
    const Case cases[] = {
        {Vec2(100, 50), true}, {Vec2(199, 99), true}, {Vec2(350, 250), false}, {Vec2(250, 50), false}};
    for (const Case& c : cases) {
        below.began = 0;
        touches.tap(c.point);
        EXPECT_EQ(c.claimed, below.began == 0) << c.point.x << "," << c.point.y;
    }
    // Two of the four cases are claimed and each calls back once; the tap made before there was a
    // background added nothing.
    ASSERT_EQ(2u, probe->senders.size());
    EXPECT_EQ(dialog, probe->senders[0]);
    EXPECT_NE(nullptr, probe->datas[0]) << "the touch";
    // Hidden: claims nothing.
    dialog->setVisible(false);
    below.began = 0;
    touches.tap(Vec2(100, 50));
    EXPECT_EQ(1, below.began);
    EXPECT_EQ(2u, probe->senders.size());
}

TEST_F(SDialogTest, SecondBackgroundReplacesTheFirst) {
    dialog->setBGFrameName("dlg_bg.png");
    engine::Sprite* first = dialog->getBGSprite();
    dialog->setBGSprite(engine::Sprite::createWithSpriteFrameName("btn_up.png"));
    engine::Sprite* second = dialog->getBGSprite();
    EXPECT_NE(first, second);
    // A count of 1 shows that the first sprite was removed, not merely covered.
    EXPECT_EQ(1u, dialog->getChildrenCount());
    EXPECT_EQ(dialog, second->getParent());
    EXPECT_EQ(-1, second->getZOrder());
    EXPECT_EQ(Vec2(0, 0), second->getPosition());
}

}  // namespace
