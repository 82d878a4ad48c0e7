// The switch row of toggle buttons (captions, placement, one selection, the
// extra objects and which of them hears a touch's end, cancelled touches,
// scale and visibility) and the superscript button.
#include <gtest/gtest.h>

#include <vector>

#include "Common/Controls/SButton.h"
#include "Common/Controls/SSuperscriptButton.h"
#include "Common/Controls/SSwitchButton.h"
#include "Common/Controls/SToggleButton.h"
#include "Common/WidgetTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Vec2;

class Probe : public engine::Object {
public:
    void onSwitch(engine::Node* sender, void* data) {
        senders.push_back(sender);
        // Null data is recorded as -100, which can't be mistaken for an entry's index.
        selections.push_back(data != nullptr ? *static_cast<int*>(data) : -100);
    }
    void onExtra(engine::Node* sender, void*) { extras.push_back(sender); }
    std::vector<engine::Node*> senders;
    std::vector<int> selections;
    std::vector<engine::Node*> extras;
};

class SSwitchButtonTest : public ::testing::Test {
protected:
    // The audio player is destroyed after each test, while the stage member still exists. The
    // probe's reference from new is given up here too.
    ~SSwitchButtonTest() override {
        AudioPlayer::destory();
        probe->release();
    }
    void SetUp() override {
        engine::Files::get().setResourceRoot(std::string(VOSTREL_FIXTURES) + "/widgets");
        // Entries are 100 wide and set 102 apart, which leaves a gap of 2. The extra's size and
        // the same gap give its place below an entry.
        widgettest::addFrame("sw_01.png", 100, 60);
        widgettest::addFrame("sw_02.png", 100, 60);
        widgettest::addFrame("extra.png", 100, 60);
    }

    // Three entries, the switch at (300, 300): entry k is centred at
    // (300 + 102 k, 300).
    SSwitchButton* makeSwitch(const char* const* names = nullptr) {
        // A list that starts with null asks for the default captions. The array is static, so it
        // outlives the call.
        static const char* const none[] = {nullptr};
        SSwitchButton* s = SSwitchButton::createWithFrameNamePrefix("sw", 3, names != nullptr ? names : none);
        s->setPosition(300, 300);
        s->setTapFunc(probe, ENGINE_CALLND(Probe::onSwitch));
        stage.scene()->addChild(s);
        return s;
    }
    SButton* extra() {
        SButton* b = SButton::createWithFrameName("extra.png");
        b->setRegistToTouch(false);  // the switch routes its touches
        b->setTapFunc(probe, ENGINE_CALLND(Probe::onExtra));
        return b;
    }
    // Reads the row as one list, with 1 for a selected entry and 0 for the rest, so a check covers
    // both the selection and its uniqueness.
    static std::vector<int> states(SSwitchButton* s) {
        std::vector<int> out;
        for (SToggleButton* t : s->getToggleList()) out.push_back(t->getToggleIndex());
        return out;
    }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    Probe* probe = new Probe();
};

TEST_F(SSwitchButtonTest, EntriesAreCaptionedPlacedAndTheFirstSelected) {
    SSwitchButton* s = makeSwitch();
    ASSERT_EQ(3u, s->getToggleList().size());
    EXPECT_EQ(-77, engine::TouchDispatcher::get().priorityOf(s));
    for (int k = 0; k < 3; ++k) {
        SToggleButton* t = s->getToggleList()[static_cast<size_t>(k)];
        EXPECT_EQ("SSwitchButton" + std::to_string(k), t->getLabel());
        // Positions are relative to the switch, so entry 0 sits at the origin.
        EXPECT_EQ(Vec2(102.f * static_cast<float>(k), 0), t->getPosition());
        EXPECT_EQ(k, s->getTagTitleByIndex(k));
    }
    EXPECT_EQ((std::vector<int>{1, 0, 0}), states(s));
    EXPECT_EQ(-1, s->getTagTitleByIndex(3));
    s->setTagTitleByIndex(1, 40);
    // Index 7 is outside the three entries; the call has to pass without harm to the tag set on
    // entry 1.
    s->setTagTitleByIndex(7, 41);
    EXPECT_EQ(40, s->getTagTitleByIndex(1));

    const char* const names[] = {"Ships", "Fleet", "Crew"};
    SSwitchButton* named = makeSwitch(names);
    EXPECT_EQ("Crew", named->getToggleList()[2]->getLabel());
}

TEST_F(SSwitchButtonTest, TouchBegunOnAnEntrySelectsItWhereverItEnds) {
    SSwitchButton* s = makeSwitch();
    // x = 504 is 300 + 2 x 102, the centre of entry 2. The touch then ends far outside the row,
    // and the entry where it began is still the one selected.
    touches.began(1, Vec2(504, 300));
    EXPECT_TRUE(s->getToggleList()[2]->isPressed());
    touches.ended(1, Vec2(800, 600));
    EXPECT_EQ(2, s->getCurSelect());
    EXPECT_EQ((std::vector<int>{0, 0, 1}), states(s));
    // One callback for the whole touch, sent in the switch's name and not in the toggle's.
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(s, probe->senders[0]);
    EXPECT_EQ(2, probe->selections[0]);
    // A tap on entry 1 ends on it: it clicks, then the switch sets the states.
    touches.tap(Vec2(402, 300));
    EXPECT_EQ((std::vector<int>{0, 1, 0}), states(s));
    EXPECT_EQ((std::vector<int>{2, 1}), probe->selections);
    // Stored data replaces the selection's address.
    int data = 9;
    // The probe reads the data as an int, so the stored pointer has to lead to one that lives
    // until the tap is over.
    s->setTapFunc(probe, ENGINE_CALLND(Probe::onSwitch), &data);
    touches.tap(Vec2(300, 300));
    EXPECT_EQ(9, probe->selections.back());
    EXPECT_EQ(0, s->getCurSelect());
}

TEST_F(SSwitchButtonTest, CancelledTouchReleasesWithoutSelectionOrCallback) {
    SSwitchButton* s = makeSwitch();
    touches.began(1, Vec2(402, 300));
    EXPECT_TRUE(s->getToggleList()[1]->isPressed());
    touches.cancelled(1);
    EXPECT_FALSE(s->getToggleList()[1]->isPressed());
    EXPECT_EQ(0, s->getCurSelect());
    // The pressed look is undone and the states are those from before the touch, so a cancel
    // leaves no half-made selection.
    EXPECT_EQ((std::vector<int>{1, 0, 0}), states(s));
    EXPECT_TRUE(probe->senders.empty());
}

TEST_F(SSwitchButtonTest, OnlyTheExtraObjectThatClaimedATouchHearsItsEnd) {
    SSwitchButton* s = makeSwitch();
    SButton* first = extra();
    SButton* second = extra();
    // Both refusals come first: index 3 is past the last of three entries, and a null object isn't
    // accepted.
    EXPECT_FALSE(s->addObjByIndex(3, extra()));
    EXPECT_FALSE(s->addObjByIndex(0, nullptr));
    ASSERT_TRUE(s->addObjByIndex(0, first));
    ASSERT_TRUE(s->addObjByIndex(1, second));
    // Below entry 0: (-50, -30 - 60 - 2), anchor at the centre.
    EXPECT_EQ(Vec2(-50, -92), first->getPosition());
    // An extra object is visible while its entry is selected. Entry 0 is selected at the start, so
    // just the first one shows.
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    // Selection 2 has no extra object of its own; extra 0, shown by its
    // owner, still takes the touch and hears its end.
    s->setCurSelect(2);
    EXPECT_FALSE(first->isVisible());
    first->setVisible(true);
    // World (250, 208) is the switch's (300, 300) plus (-50, -92), the centre of the first extra.
    touches.tap(Vec2(250, 208));
    ASSERT_EQ(1u, probe->extras.size());
    EXPECT_EQ(first, probe->extras[0]);
    // Neither setCurSelect nor a tap on an extra object calls the switch's own callback.
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(2, s->getCurSelect());

    // Extra 1 claims a touch; the selection moves to 0 meanwhile: the end
    // still goes to extra 1, not to the one at the selection.
    s->setCurSelect(1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    touches.began(2, Vec2(250, 208));
    EXPECT_TRUE(second->isPressed());
    // Changing the selection in mid-touch separates the object that claimed the touch from the one
    // now selected. Choosing the receiver by selection at the end would click the first extra.
    s->setCurSelect(0);
    touches.ended(2, Vec2(250, 208));
    ASSERT_EQ(2u, probe->extras.size());
    EXPECT_EQ(second, probe->extras[1]);
    // A cancelled touch on an extra object clicks nothing.
    touches.began(3, Vec2(250, 208));
    EXPECT_TRUE(first->isPressed() || second->isPressed());
    touches.cancelled(3);
    EXPECT_FALSE(first->isPressed() || second->isPressed());
    EXPECT_EQ(2u, probe->extras.size());

    s->removeObject();
    EXPECT_TRUE(s->getToggleList().empty());
    EXPECT_TRUE(s->getExtraObjects().empty());
    // removeObject empties the two lists but leaves the extra in the node tree, so it is still a
    // child of the switch.
    EXPECT_EQ(first->getParent(), s);
}

TEST_F(SSwitchButtonTest, SelectionOutsideTheListResetsEveryEntry) {
    SSwitchButton* s = makeSwitch();
    s->setCurSelect(1);
    s->setCurSelect(5);
    // The index stays at 1 although no entry shows as selected: an index outside the list clears
    // the toggles but isn't stored.
    EXPECT_EQ(1, s->getCurSelect());
    EXPECT_EQ((std::vector<int>{0, 0, 0}), states(s));
}

TEST_F(SSwitchButtonTest, ScaleAndVisibilityReachTheEntries) {
    SSwitchButton* s = makeSwitch();
    s->setScale(0.5f);
    EXPECT_EQ(0.5f, s->getScale());
    // The scale is set on each entry itself, so it can be read back from the toggles.
    for (SToggleButton* t : s->getToggleList()) EXPECT_EQ(0.5f, t->getScale());
    s->setScale(1.f);
    s->setVisible(false);
    for (SToggleButton* t : s->getToggleList()) EXPECT_FALSE(t->isVisible());
    // The scale is 1 again, so the point lies on entry 1; the touch goes unclaimed because the row
    // is hidden.
    EXPECT_TRUE(touches.tap(Vec2(402, 300)).empty());
    EXPECT_TRUE(probe->senders.empty());
    // Hidden in the middle of a touch: released, nothing selected.
    s->setVisible(true);
    touches.began(1, Vec2(402, 300));
    // Hiding comes between the touch's begin and its end, so the release has to clear the pressed
    // entry without selecting it or calling back.
    s->setVisible(false);
    touches.ended(1, Vec2(402, 300));
    EXPECT_FALSE(s->getToggleList()[1]->isPressed());
    EXPECT_EQ(0, s->getCurSelect());
    EXPECT_TRUE(probe->senders.empty());
}

TEST(SSuperscriptButtonTest, LabelSitsTwentyInFromTheTopRight) {
    // This test has no fixture, so it creates its own stage before it adds the frame and the
    // button.
    widgettest::WidgetStage stage;
    widgettest::addFrame("sup.png", 100, 61);
    SSuperscriptButton* b = SSuperscriptButton::createWithFrameNameAndDownFrameName("sup.png", "sup.png");
    ASSERT_NE(nullptr, b);
    engine::LabelTTF* label = b->getSuperscriptLabel();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(b, label->getParent());
    // The frame is 100 x 61, so 20 in from the right is 80 and 20 down from the top is 41.
    EXPECT_EQ(Vec2(80, 41), label->getPosition());
    EXPECT_EQ(20.f, label->getFontSize());
    EXPECT_EQ("", label->getString());
    b->setSuperscript("3");
    // Null leaves the text as it was; the label still reads 3 and isn't emptied.
    b->setSuperscript(nullptr);
    EXPECT_EQ("3", label->getString());
}

}  // namespace
