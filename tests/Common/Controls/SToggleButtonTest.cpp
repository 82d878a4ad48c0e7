// The toggle button: counting and cycling states, the null callback data and
// the silent click, pressed frames from the frame cache only, the grey
// caption, cancelled touches, creation failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Controls/SToggleButton.h"
#include "Common/WidgetTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/TextureStore.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Vec2;

// Drives toggle buttons with injected touches on a stage and checks their state index, shown
// frames, caption and callback arguments. The fixture caches two series of button frames and a
// smaller fallback icon, and place puts the button under test at the spot the tests tap and
// connects it to the shared probe. A tap runs through the touch injector into the button, which
// moves its index on and then calls the probe, so recorded calls and getters can be compared
// afterwards. effectsPlayed counts the play calls in the audio recorder, so a later count is
// compared with an earlier one.
size_t effectsPlayed() {
    size_t n = 0;
    for (const engine::AudioRecorder::Call& c : engine::AudioRecorder::get().calls())
        if (c.name == "playEffect") ++n;
    return n;
}

// Each callback adds one entry to all three vectors, so the same subscript in them describes the
// same tap.
class TapProbe : public engine::Object {
public:
    void onTap(engine::Node* sender, void* data) {
        senders.push_back(sender);
        datas.push_back(data);
        // The cast is unchecked, so the probe may only be connected to toggle buttons; the plain
        // SButton in the sound test gets no tap function.
        auto* b = static_cast<SToggleButton*>(sender);
        indexAtCall.push_back(b->getToggleIndex());
    }
    std::vector<engine::Node*> senders;
    std::vector<void*> datas;
    std::vector<int> indexAtCall;
};

class SToggleButtonTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the probe's reference is given back
    // while the stage still exists.
    ~SToggleButtonTest() override {
        AudioPlayer::destory();
        probe->release();
    }
    void SetUp() override {
        engine::Files::get().setResourceRoot(std::string(VOSTREL_FIXTURES) + "/widgets");
        for (const char* name : {"tab_01.png", "tab_02.png", "tab_03.png", "btn_01.png", "btn_02.png"})
            widgettest::addFrame(name, 100, 60);
        // At 10 x 10 the fallback icon differs in size from the 100 x 60 button frames, so a test
        // can recognise it by size alone.
        widgettest::addFrame("icon_close.png", 10, 10);
    }

    // Centred at (200, 200): 150..250 x 170..230 for 100 x 60 frames.
    SToggleButton* place(SToggleButton* b) {
        b->setPosition(200, 200);
        b->setTapFunc(probe, ENGINE_CALLND(TapProbe::onTap));
        stage.scene()->addChild(b);
        return b;
    }
    // Looks in the cache and loads nothing: null means that no frame is held under the name, which
    // the pressed-frame test relies on for dn_02.
    static engine::SpriteFrame* frame(const char* name) {
        return engine::FrameStore::get().frameByName(name);
    }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    TapProbe* probe = new TapProbe();
};

TEST_F(SToggleButtonTest, ClicksCycleThroughTheStatesFound) {
    SToggleButton* b = place(SToggleButton::createWithFrameNamePrefix("tab"));
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(3, b->getStateCount());
    EXPECT_EQ(0, b->getToggleIndex());
    EXPECT_EQ(-64, b->getPriority());
    EXPECT_TRUE(b->isFrameDisplayed(frame("tab_01.png")));
    const std::vector<int> expected = {1, 2, 0, 1};
    // Frame names count from 01 but states from 0, so index 1 shows tab_02. The third tap wraps
    // from 2 to 0 and the fourth shows that counting goes on normally.
    const char* const shown[] = {"tab_02.png", "tab_03.png", "tab_01.png", "tab_02.png"};
    for (size_t i = 0; i < expected.size(); ++i) {
        touches.tap(Vec2(200, 200));
        EXPECT_EQ(expected[i], b->getToggleIndex()) << "tap " << i;
        EXPECT_TRUE(b->isFrameDisplayed(frame(shown[i]))) << "tap " << i;
        EXPECT_EQ(frame(shown[i]), b->getUpFrame());
    }
    // The callback sees the new state.
    EXPECT_EQ(expected, probe->indexAtCall);
}

TEST_F(SToggleButtonTest, CallbackGetsNullDataAndNoSoundPlays) {
    // The same setup makes a sprite button click audibly.
    SButton* plain = SButton::createWithFrameName("btn_01.png");
    plain->setPosition(600, 200);
    stage.scene()->addChild(plain);
    touches.tap(Vec2(600, 200));
    ASSERT_EQ(1u, effectsPlayed());

    int data = 7;
    SToggleButton* b = place(SToggleButton::createWithFrameNamePrefix("btn"));
    // Replaces the connection made in place, this time with a real pointer, so the nulls below
    // show that the button does not pass it on. Two taps then give two calls, not four.
    b->setTapFunc(probe, ENGINE_CALLND(TapProbe::onTap), &data);
    touches.tap(Vec2(200, 200));
    touches.tap(Vec2(200, 200));
    ASSERT_EQ(2u, probe->senders.size());
    EXPECT_EQ((std::vector<int>{1, 0}), probe->indexAtCall);
    EXPECT_EQ(b, probe->senders[0]);
    EXPECT_EQ(nullptr, probe->datas[0]);
    EXPECT_EQ(nullptr, probe->datas[1]);
    EXPECT_EQ(1u, effectsPlayed());
}

TEST_F(SToggleButtonTest, PressedFramesComeFromTheFrameCacheOnly) {
    // dn_01 and dn_02 exist only as image files, dn_03 is a cached frame.
    engine::TextureStore::get().registerSize("dn_01.png", 100, 60);
    engine::TextureStore::get().registerSize("dn_02.png", 100, 60);
    widgettest::addFrame("dn_03.png", 100, 60);
    SToggleButton* b = place(SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix("tab", "dn"));
    ASSERT_NE(nullptr, b);
    // State 1's pressed frame is loaded from its image (and cached under its name).
    engine::SpriteFrame* first = b->getDownFrame();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, frame("dn_01.png"));

    // State index 1 would use dn_02, which is not in the cache. Changing state does not load it,
    // so the pressed frame of the state before stays in use.
    b->setToggleIndex(1);
    EXPECT_EQ(first, b->getDownFrame());
    EXPECT_EQ(nullptr, frame("dn_02.png"));
    touches.began(1, Vec2(200, 200));
    EXPECT_TRUE(b->isFrameDisplayed(first));
    touches.ended(1, Vec2(200, 200));
    // The release moves on to index 2, whose dn_03 is cached, so the pressed frame changes again.
    EXPECT_EQ(2, b->getToggleIndex());
    EXPECT_EQ(frame("dn_03.png"), b->getDownFrame());
    touches.began(2, Vec2(200, 200));
    EXPECT_TRUE(b->isFrameDisplayed(frame("dn_03.png")));
    touches.ended(2, Vec2(200, 200));
    EXPECT_EQ(0, b->getToggleIndex());
    EXPECT_TRUE(b->isFrameDisplayed(frame("tab_01.png")));
}

TEST_F(SToggleButtonTest, IndexBeyondTheSeriesShowsTheFallback) {
    SToggleButton* b = place(SToggleButton::createWithFrameNamePrefix("tab"));
    // 5 lies past the three states and -1 before the first. The index is kept as given, neither
    // clamped nor wrapped, and only the picture falls back.
    for (int index : {5, -1}) {
        b->setToggleIndex(index);
        EXPECT_EQ(index, b->getToggleIndex());
        ASSERT_NE(nullptr, b->displayFrame());
        EXPECT_EQ(engine::Size2(10, 10), b->displayFrame()->getOriginalSize()) << index;
    }
}

TEST_F(SToggleButtonTest, CaptionSitsOnTheTouchRectAndGreysWithTheButton) {
    SToggleButton* b = place(SToggleButton::createWithFrameNamePrefix("tab"));
    engine::LabelTTF* label = b->getLabelNode();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("", b->getLabel());
    EXPECT_EQ("Droid Sans", label->getFontName());
    EXPECT_EQ(20.f, label->getFontSize());
    EXPECT_EQ(Vec2(50, 30), label->getPosition());
    b->setLabel("Fleet");
    b->setLabelFontSize(26);
    b->setLabelAnchor(Vec2(0.25f, 0.99f));
    EXPECT_EQ("Fleet", b->getLabel());
    EXPECT_EQ(26.f, label->getFontSize());
    // A quarter of the width 100 is 25; 0.99 of the height 60 is 59.4, which ends up on the whole
    // point 59.
    EXPECT_EQ(Vec2(25, 59), label->getPosition());

    // Red makes the later white meaningful: enabling the button sets the caption to white and does
    // not bring back the colour it had before.
    label->setColor(engine::Color3B{255, 0, 0});
    b->Enabled(false);
    EXPECT_EQ((engine::Color3B{160, 160, 160}), label->getColor());
    // Disabled: the touch is claimed, the state stays, no callback.
    EXPECT_EQ(1u, touches.tap(Vec2(200, 200)).size());
    EXPECT_EQ(0, b->getToggleIndex());
    EXPECT_TRUE(probe->senders.empty());
    b->Enabled(true);
    EXPECT_EQ((engine::Color3B{255, 255, 255}), label->getColor());
    label->setColor(engine::Color3B{0, 0, 255});
    // The button is not grey at this point, yet the call still turns the caption white, so a
    // colour set by hand is lost.
    b->setGrayMode(false);
    EXPECT_EQ((engine::Color3B{255, 255, 255}), label->getColor());
}

TEST_F(SToggleButtonTest, CancelledOrOutsideTouchKeepsTheState) {
    SToggleButton* b = place(SToggleButton::createWithFrameNamePrefix("tab"));
    touches.began(1, Vec2(200, 200));
    EXPECT_TRUE(b->isPressed());
    touches.cancelled(1);
    touches.began(2, Vec2(200, 200));
    // The release at (400, 400) is outside the button's 150..250 x 170..230, so it ends the press
    // without a click.
    touches.ended(2, Vec2(400, 400));
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(0, b->getToggleIndex());
    EXPECT_TRUE(b->isFrameDisplayed(frame("tab_01.png")));
    EXPECT_TRUE(probe->senders.empty());
}

TEST_F(SToggleButtonTest, PrefixWithoutFramesFailsAndIsLoggedAsText) {
    engine::Log::clear();
    EXPECT_EQ(nullptr, SToggleButton::createWithFrameNamePrefix("none"));
    EXPECT_TRUE(engine::Log::contains("none"));
    // Conversion characters in a prefix are logged as they stand.
    EXPECT_EQ(nullptr, SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix("%s%n", "%d"));
    EXPECT_TRUE(engine::Log::contains("%s%n%d"));
    // One assert for each of the two failed creations.
    EXPECT_EQ(2, engine::Log::assertCount());
}

}  // namespace
