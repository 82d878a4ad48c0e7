// The scale-9 toggle button: states counted from the frame series, cycling
// with frames and caption looks, a disabled button keeping its state, the
// prefix-less two-state mode with link nodes, the pressed frame and failed
// creation.
#include <gtest/gtest.h>

#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Scale9TestSupport.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {

using engine::Color3B;
using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Taps a toggle at (300, 300) and compares its state, frame, caption and the probe's record after
// each step. The toggle helper puts the button into the scene and connects it to the probe, so a
// single tap exercises the touch, the state step, the change of look and the callback together.
// setToggleIndex is used where a state is wanted without a tap.
class SScale9ToggleButtonTest : public scale9test::Scale9Test {
protected:
    SScale9ToggleButton* toggle(const char* prefix = "tab") {
        SScale9ToggleButton* t = SScale9ToggleButton::createWithFrameNamePrefix(prefix, Rect2(10, 10, 80, 20));
        EXPECT_NE(nullptr, t);
        t->setPosition(300, 300);
        t->setTapFunc(probe, ENGINE_CALLND(scale9test::Probe::onCall), &data);
        stage.scene()->addChild(t);
        return t;
    }
    // Handed to setTapFunc so that the null seen in the callback proves the toggle drops stored
    // data, and not that none was given.
    int data = 5;
};

TEST_F(SScale9ToggleButtonTest, FourStatesCycleWithFramesAndCaptionLooks) {
    SScale9ToggleButton* t = toggle();
    EXPECT_EQ(4, t->getStateCount());
    EXPECT_EQ(0, t->getToggleIndex());
    EXPECT_EQ(Size2(100, 40), t->getContentSize());
    t->setLabel("Fleet");
    // This differs from the 100 x 40 the button had at creation, so the size check after each tap
    // shows that a new frame keeps the size set here.
    t->setContentSize(Size2(160, 50));

    struct Step {
        int state;
        const char* frame;
        Color3B colour;
        float size;
    };
    // The toggle starts at 0, so the first tap leads to 1 and the fourth wraps from 3 to 0. State
    // n shows frame n + 1. There are two caption looks, not four: one for state 0 and one shared
    // by states 1 to 3.
    const Step steps[] = {
        {1, "tab_02.png", Color3B{255, 255, 255}, 26.f},
        {2, "tab_03.png", Color3B{255, 255, 255}, 26.f},
        {3, "tab_04.png", Color3B{255, 255, 255}, 26.f},
        {0, "tab_01.png", Color3B{14, 250, 208}, 24.f},
    };
    size_t taps = 0;
    for (const Step& s : steps) {
        touches.tap(Vec2(300, 300));
        ++taps;
        EXPECT_EQ(s.state, t->getToggleIndex());
        EXPECT_EQ(s.frame, scale9test::shownFrame(t->getNormalSprite()));
        EXPECT_EQ(Size2(160, 50), t->getNormalSprite()->getContentSize()) << s.frame;
        EXPECT_EQ(Rect2(10, 10, 80, 20), t->getNormalSprite()->getCapInsets());
        EXPECT_EQ(s.colour, t->getLabelNode()->getColor()) << s.frame;
        EXPECT_FLOAT_EQ(s.size, t->getLabelNode()->getFontSize()) << s.frame;
        ASSERT_EQ(taps, probe->senders.size());
        // The toggle passes no data, and its click sounds before the call.
        EXPECT_EQ(nullptr, probe->datas.back());
        EXPECT_EQ(taps, probe->clicksBefore.back());
    }

    // The loop ended in state 0, so the first colour shows at once, without a change of state;
    // state 2 then takes the second.
    t->setLableColor(Color3B{1, 1, 1}, Color3B{2, 2, 2});
    EXPECT_EQ((Color3B{1, 1, 1}), t->getLabelNode()->getColor());
    t->setToggleIndex(2);
    EXPECT_EQ((Color3B{2, 2, 2}), t->getLabelNode()->getColor());
}

TEST_F(SScale9ToggleButtonTest, DisabledKeepsItsStateAndPlaysNothing) {
    SScale9ToggleButton* t = toggle();
    t->setToggleIndex(1);
    t->Enabled(false);
    touches.tap(Vec2(300, 300));
    // A disabled toggle refuses a state set by code as well as a tap, so the state to be held must
    // be set before disabling, as above.
    t->setToggleIndex(3);
    EXPECT_EQ(1, t->getToggleIndex());
    EXPECT_EQ("tab_02.png", scale9test::shownFrame(t->getNormalSprite()));
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0u, scale9test::anySounds());
    // Enabling gives both states the first colour.
    t->setLabel("x");
    // A caller that wants two colours again has to set them after enabling.
    t->Enabled(true);
    EXPECT_EQ(t->getLabelColor(), t->getSecondLabelColor());
}

TEST_F(SScale9ToggleButtonTest, WithoutPrefixTwoStatesDriveTheLinkNodes) {
    SScale9ToggleButton* t = SScale9ToggleButton::create();
    ASSERT_NE(nullptr, t);
    // Without a prefix there is no normal sprite to take a size from, so it is given here.
    t->setContentSize(Size2(120, 40));
    t->setPosition(300, 300);
    t->setTapFunc(probe, ENGINE_CALLND(scale9test::Probe::onCall));
    engine::Node* pages = engine::Node::create();
    pages->setTag(9);
    engine::Node* page0 = engine::Node::create();
    engine::Node* page1 = engine::Node::create();
    page0->setTag(0);
    page1->setTag(1);
    page0->setVisible(false);
    page1->setVisible(false);
    pages->addChild(page0);
    pages->addChild(page1);
    // The link has two levels: setLinkID names this container by its tag, 9, and inside it the
    // child whose tag equals the state is the page to show.
    t->addChild(pages);
    t->setLinkID(9);
    t->setLabel("Mode");
    stage.scene()->addChild(t);

    const int expected[] = {1, 0, 1};
    for (int state : expected) {
        touches.tap(Vec2(300, 300));
        EXPECT_EQ(state, t->getToggleIndex());
        // The two checks together require that a tap both shows the new page and hides the one
        // before.
        EXPECT_EQ(state == 1, page1->isVisible());
        EXPECT_EQ(state == 0, page0->isVisible());
        EXPECT_EQ(state == 0 ? 24.f : 26.f, t->getLabelNode()->getFontSize());
    }
    EXPECT_EQ(page1, t->getShownLinkNode());
    EXPECT_EQ(nullptr, t->getNormalSprite());
    EXPECT_EQ(3u, probe->senders.size());
    // A state without a page leaves none shown.
    t->setToggleIndex(5);
    EXPECT_FALSE(page1->isVisible());
    EXPECT_EQ(nullptr, t->getShownLinkNode());
}

TEST_F(SScale9ToggleButtonTest, PressedFrameAndFailedCreation) {
    SScale9ToggleButton* t =
        SScale9ToggleButton::createWithFrameNamePrefixAndDownFrameName("radio", "tab_down.png", Rect2(3, 3, 4, 4));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(2, t->getStateCount());
    // The pressed sprite exists from creation, with the given insets, and is hidden while no touch
    // is on the button.
    ASSERT_NE(nullptr, t->getPressedSprite());
    EXPECT_EQ("tab_down.png", scale9test::shownFrame(t->getPressedSprite()));
    EXPECT_EQ(Rect2(3, 3, 4, 4), t->getPressedSprite()->getCapInsets());
    EXPECT_EQ(Size2(90, 30), t->getPressedSprite()->getContentSize());
    EXPECT_FALSE(t->getPressedSprite()->isVisible());
    EXPECT_EQ("tab_down.png", t->getDownFrameName());

    // The computed insets of the form without insets.
    SScale9ToggleButton* plain = SScale9ToggleButton::createWithFrameNamePrefix("radio");
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(Rect2(100, 0, 1, 1), plain->getNormalSprite()->getCapInsets());

    // Cleared first, so that the messages found below come from the two failing creations and not
    // from earlier work.
    engine::Log::clear();
    EXPECT_EQ(nullptr, SScale9ToggleButton::createWithFrameNamePrefix("nope"));
    // The pressed frame does exist, as its use above shows, but it cannot make up for a prefix
    // without frames. The logged text is the prefix joined to the pressed frame's name.
    EXPECT_EQ(nullptr, SScale9ToggleButton::createWithFrameNamePrefixAndDownFrameName("nope", "tab_down.png"));
    EXPECT_TRUE(engine::Log::contains("Assert failed: nope"));
    EXPECT_TRUE(engine::Log::contains("Assert failed: nopetab_down.png"));
}

}  // namespace
