// The scale-9 switch button: entry layout and captions, selection by the
// entry a touch began on, the callback's data, extra objects (shown by
// selection, a touch ending only at the one that claimed it) and cancels.
#include <gtest/gtest.h>

#include "Common/Controls/SScale9SwitchButton.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Scale9TestSupport.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Drives a switch by touches at world points and reads the outcome from the shared probe. Entry k
// is centred at x 200 + 102k, from a width of 100 and a gap of 2. The switch reports to onCall and
// the extra objects to onOther, so the probe's separate records tell whose callback ran.
class SScale9SwitchButtonTest : public scale9test::Scale9Test {
protected:
    // Entries of 100 x 40 centred at x 200, 302, 404 and y 300.
    SScale9SwitchButton* make(int count, const char* const* names) {
        SScale9SwitchButton* s =
            SScale9SwitchButton::createWithFrameNamePrefix("radio", count, names, Rect2(5, 5, 10, 10), Size2(100, 40));
        // GoogleTest's ASSERT_ macros need a function returning void, so a helper that returns a
        // value uses EXPECT_.
        EXPECT_NE(nullptr, s);
        s->setPosition(200, 300);
        s->setTapFunc(probe, ENGINE_CALLND(scale9test::Probe::onCall));
        // With no data stored, the switch passes the address of its selection; this tells the
        // probe to read that pointer as an int.
        probe->readInt = true;
        stage.scene()->addChild(s);
        return s;
    }
    // A scale-9 button reporting to onOther.
    SScale9Button* extra() {
        SScale9Button* b = SScale9Button::createWithFrame("s9_up.png", Rect2(10, 10, 80, 40));
        b->setTapFunc(probe, ENGINE_CALLND(scale9test::Probe::onOther));
        return b;
    }
};

TEST_F(SScale9SwitchButtonTest, EntriesSitSideBySideAndStartOnTheFirst) {
    const char* names[] = {"Ships", "Troops", "Guns"};
    SScale9SwitchButton* s = make(3, names);
    const std::vector<SScale9ToggleButton*>& entries = s->getToggleList();
    ASSERT_EQ(3u, entries.size());
    const float xs[] = {0.f, 102.f, 204.f};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(xs[k], entries[k]->getPositionX()) << k;
        EXPECT_EQ(Size2(100, 40), entries[k]->getContentSize());
        EXPECT_EQ(names[k], entries[k]->getLabel());
        EXPECT_EQ(static_cast<int>(k), s->getTagTitleByIndex(static_cast<int>(k)));
        EXPECT_EQ(k == 0 ? 1 : 0, entries[k]->getToggleIndex());
    }
    EXPECT_EQ(-1, s->getTagTitleByIndex(3));
    EXPECT_EQ(-77, engine::TouchDispatcher::get().priorityOf(s));

    // One element for two entries: the null ends the names, and reading a second one would run
    // past the array. An entry without a name is labelled with the class name and its index.
    const char* none[] = {nullptr};
    SScale9SwitchButton* unnamed = make(2, none);
    EXPECT_EQ("SScale9SwitchButton1", unnamed->getToggleList()[1]->getLabel());
}

TEST_F(SScale9SwitchButtonTest, TouchBegunOnAnEntryAndEndedOutsideSelectsIt) {
    SScale9SwitchButton* s = make(2, nullptr);
    touches.began(1, Vec2(302, 300));
    touches.ended(1, Vec2(700, 600));
    EXPECT_EQ(1, s->getCurSelect());
    EXPECT_EQ(0, s->getToggleList()[0]->getToggleIndex());
    EXPECT_EQ(1, s->getToggleList()[1]->getToggleIndex());
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(s, probe->senders[0]);
    ASSERT_EQ(1u, probe->ints.size());
    EXPECT_EQ(1, probe->ints[0]);
    EXPECT_FALSE(s->getToggleList()[1]->isPressed());

    // A tap on an entry clicks it (sound, state step) and then selects it.
    touches.tap(Vec2(200, 300));
    EXPECT_EQ(0, s->getCurSelect());
    EXPECT_EQ(1, s->getToggleList()[0]->getToggleIndex());
    // One click for two selections: the touch that ended outside selected its entry silently, and
    // the tap made the sound.
    EXPECT_EQ(1u, scale9test::clicks());
    // Stored data replaces the selection's address.
    int mine = 42;
    // The stored data is an int because the probe still reads what it is handed as one.
    s->setTapFunc(probe, ENGINE_CALLND(scale9test::Probe::onCall), &mine);
    touches.tap(Vec2(302, 300));
    EXPECT_EQ(&mine, probe->datas.back());
}

TEST_F(SScale9SwitchButtonTest, ExtraObjectsFollowTheSelectionAndOwnTheirTouches) {
    SScale9SwitchButton* s = make(2, nullptr);
    // With two entries the valid indexes are 0 and 1. A null object is refused as well, and false
    // reports either case.
    EXPECT_FALSE(s->addObjByIndex(2, extra()));
    EXPECT_FALSE(s->addObjByIndex(0, nullptr));
    s->setCurSelect(1);
    // Added after the selection moved: the first shows (index 0), the second not.
    SScale9Button* first = extra();
    SScale9Button* second = extra();
    ASSERT_TRUE(s->addObjByIndex(0, first));
    ASSERT_TRUE(s->addObjByIndex(1, second));
    // x is the left edge of entry 0, half of 100 from its centre. y goes down 20 for half an
    // entry, then 60, then the gap of 2. Added to the switch's place this gives (200 - 50, 300 -
    // 82) = (150, 218), the point touched below.
    EXPECT_EQ(Vec2(-50, -20 - 60 - 2), first->getPosition());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    // World centre of the first: (150, 218).
    touches.began(1, Vec2(150, 218));
    EXPECT_TRUE(first->isPressed());
    touches.ended(1, Vec2(150, 218));
    EXPECT_FALSE(first->isPressed());
    ASSERT_EQ(1u, probe->others.size());
    EXPECT_EQ(first, probe->others[0]);
    // The extra object deals with its touch alone: the switch makes no callback and the selection
    // stays at 1.
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(1, s->getCurSelect());

    s->setCurSelect(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // This empties the list of entries, while the extra object remains a child of the switch.
    s->removeObject();
    EXPECT_TRUE(s->getToggleList().empty());
    EXPECT_EQ(s, first->getParent());
}

TEST_F(SScale9SwitchButtonTest, CancelReleasesWithoutSelectingAndHiddenRefuses) {
    SScale9SwitchButton* s = make(2, nullptr);
    touches.began(1, Vec2(302, 300));
    EXPECT_TRUE(s->getToggleList()[1]->isPressed());
    // Unlike an end outside the entry, which still selects, a cancel undoes the press and chooses,
    // reports and plays nothing.
    touches.cancelled(1);
    EXPECT_FALSE(s->getToggleList()[1]->isPressed());
    EXPECT_EQ(0, s->getCurSelect());
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0u, scale9test::anySounds());

    s->setVisible(false);
    // Hiding the switch reaches its entries too, and the refused touch shows as an empty result
    // from tap.
    EXPECT_FALSE(s->getToggleList()[1]->isVisible());
    EXPECT_TRUE(touches.tap(Vec2(302, 300)).empty());
    // Scaling the switch does not change the scale stored in the entry, which stays at 1.
    s->setScale(2.f);
    EXPECT_FLOAT_EQ(1.f, s->getToggleList()[0]->getScale());
}

}  // namespace
