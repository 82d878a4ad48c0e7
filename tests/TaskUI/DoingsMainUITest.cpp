// The activities dialog: the page its type opens on, the toggles, and the
// bubbles refreshed every second.
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Platform/ApplicationInfo.h"
#include "TaskUI/DoingsTestSupport.h"
#include "UI/Dialog/Events/SGameEventPage.h"
#include "UI/Dialog/Mall/SLotteryDialog.h"
#include "UI/TaskUI/DoingsMainUI.h"
#include "engine/Clock.h"
#include "engine/HostDouble.h"
#include "engine/LabelTTF.h"

using doingstest::calendarOf;
using doingstest::Day;
using doingstest::DoingsTest;

namespace {

// Drives the activities dialog on a running HUD: each test opens it, steps frames, then reads the
// toggles, the pages and the bubble nodes. The fixture's helpers turn the three pages into
// vectors, so one comparison shows both that the right page is on and that the others are off. The
// bubble tests depend on order: a server record is posted first, then more than a second of frames
// is stepped, and only then is the bubble read again. The HUD, hub and connection come from
// DoingsTest, which sets them up for each test.
class ActivitiesTest : public DoingsTest {
protected:
    // Runs 30 frames, half a second, before reading the current dialog. The result is null when
    // that dialog is of another class, so callers assert it before use.
    DoingsMainUI* open(int type) {
        hud->showDialog(static_cast<unsigned>(type), true);
        frames(30);
        return dynamic_cast<DoingsMainUI*>(hud->getCurrentDialog());
    }
    static std::vector<int> toggleIndexes(DoingsMainUI* dialog) {
        std::vector<int> out;
        // Pages count from 1. A missing toggle gives -9, which cannot pass for the 0 or 1 the
        // tests expect.
        for (int page = 1; page <= 3; ++page)
            out.push_back(dialog->getToggle(page) ? dialog->getToggle(page)->getToggleIndex() : -9);
        return out;
    }
    // A missing page reads as false, just like a hidden one.
    static std::vector<bool> visiblePages(DoingsMainUI* dialog) {
        std::vector<bool> out;
        for (int page = 1; page <= 3; ++page)
            out.push_back(dialog->getPage(page) && dialog->getPage(page)->isVisible());
        return out;
    }
    // False means hidden or not found; the label lookups in the tests show that the node exists.
    static bool bubbleShown(DoingsMainUI* dialog, const char* path) {
        engine::Node* bubble = dialog->FindControl(path);
        return bubble && bubble->isVisible();
    }
    void login(int drawsUsed, int coolDown) {
        MSG_ROLE_INFO role;
        role.serverDayTime = 36000;
        role.luckyDrawUsed = drawsUsed;
        role.lotteryFreeSecs = coolDown;
        post(1007, doingstest::bytesOf(&role, sizeof(role)));
    }
};

}  // namespace

TEST_F(ActivitiesTest, TypesOpenTheirPage) {
    struct Case {
        int type;
        int page;
    } cases[] = {{30, 1}, {84, 1}, {80, 2}, {76, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DoingsMainUI* dialog = open(c.type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getStartPage(), c.page);
        // Both expectations are built from the page number: type 80 has page 2, giving {0, 1, 0}
        // and {false, true, false}.
        std::vector<int> toggles = {0, 0, 0};
        toggles[c.page - 1] = 1;
        EXPECT_EQ(toggleIndexes(dialog), toggles);
        std::vector<bool> pages = {false, false, false};
        pages[c.page - 1] = true;
        EXPECT_EQ(visiblePages(dialog), pages);
        hud->closeDialog();
        frames(30);
    }
    DoingsMainUI* dialog = open(76);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dynamic_cast<SLotteryDialog*>(dialog->getPage(1)), nullptr);
    EXPECT_NE(dynamic_cast<DaySignBonusUI*>(dialog->getPage(2)), nullptr);
    EXPECT_NE(dynamic_cast<SGameEventPage*>(dialog->getPage(3)), nullptr);
}

TEST_F(ActivitiesTest, TogglesSwitchPages) {
    DoingsMainUI* dialog = open(30);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getToggle(3), nullptr);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(layouttouch::expectInWindow(dialog->getToggle(page), "tab " + std::to_string(page)));
    ASSERT_TRUE(layouttouch::tapReaches(dialog->getToggle(3)));
    EXPECT_EQ(toggleIndexes(dialog), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(visiblePages(dialog), (std::vector<bool>{false, false, true}));
    dialog->onChangeView(nullptr, nullptr);  // another sender: nothing
    // There are pages 1 to 3 only, so 4 must leave the third toggle on.
    dialog->setToggleIndex(4);
    EXPECT_EQ(toggleIndexes(dialog), (std::vector<int>{0, 0, 1}));
    ASSERT_TRUE(layouttouch::tapReaches(dialog->getToggle(2)));
    EXPECT_EQ(visiblePages(dialog), (std::vector<bool>{false, true, false}));
}

TEST_F(ActivitiesTest, SignInBubbleGoesAtTheNextRefresh) {
    std::vector<Day> days(7);
    for (Day& d : days) d.money = 100;
    // Days 1 and 2 are signed and nothing is claimed today, so the reply below can report day 3 as
    // today's first sign-in.
    storeCalendar(calendarOf(1, 2, 0, 1, 7, days));
    // False here, with no dialog open before it; the same call at the end returns true.
    ASSERT_FALSE(DaySignBonusUI_Show());
    DoingsMainUI* dialog = dynamic_cast<DoingsMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    frames(30);
    EXPECT_EQ(visiblePages(dialog), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(bubbleShown(dialog, "11/1"));
    engine::LabelTTF* label = nullptr;
    ASSERT_NE(dialog->FindControl(&label, "11/1/1"), nullptr);
    EXPECT_EQ(label->getString(), "1");

    // The hub takes the reply at once, but the bubble stays until the dialog's next refresh. The
    // 1.05 s step is 63 frames, just past one second.
    replySignin(0, 3, 1);
    EXPECT_TRUE(hub->isToDaySignned());
    EXPECT_TRUE(bubbleShown(dialog, "11/1"));
    stepSeconds(1.05f);
    EXPECT_FALSE(bubbleShown(dialog, "11/1"));

    // Opened from another dialog: the change keeps that one on the back stack.
    EXPECT_TRUE(DaySignBonusUI_Show());
}

TEST_F(ActivitiesTest, LuckyDrawBubbleWaitsForTheCoolDown) {
    login(3, 120);  // 2 draws left, free again in 120 s
    DoingsMainUI* dialog = open(30);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(bubbleShown(dialog, "11/2"));
    // Moving the clock ends the cool-down; the frames stepped next let the dialog notice it.
    engine::Clock::advance(120.0);
    stepSeconds(1.05f);
    EXPECT_TRUE(bubbleShown(dialog, "11/2"));
    engine::LabelTTF* label = nullptr;
    ASSERT_NE(dialog->FindControl(&label, "11/2/1"), nullptr);
    // The label reads 1 while 2 draws are left, so it does not show the remaining draws.
    EXPECT_EQ(label->getString(), "1");
    // With the cool-down at 0, only the used-up draws can hide the bubble.
    login(5, 0);  // no draws left
    stepSeconds(1.05f);
    EXPECT_FALSE(bubbleShown(dialog, "11/2"));
}

TEST_F(ActivitiesTest, EventPageAddressGoesToTheHostUnlogged) {
    net->setSessionKey("SECRET-KEY-42");
    DoingsMainUI* dialog = open(76);
    ASSERT_NE(dialog, nullptr);
    // Cleared after opening, so the lines checked below come from the event call alone.
    engine::Log::clear();
    dialog->onGameEvent(nullptr, nullptr);  // no control of the dialog is bound to it
    const std::string url = ApplicationInfo::getInstance()->getNewsUrl();
    // The address must hold the key; otherwise the log check below would pass without proving
    // anything.
    ASSERT_NE(url.find("SECRET-KEY-42"), std::string::npos);
    engine::HostDouble& host = engine::HostDouble::get();
    ASSERT_EQ(host.callCount("LoadURL"), 1u);
    EXPECT_EQ((std::vector<std::string>{"4", url}), host.lastCall("LoadURL").args);
    for (const auto& line : engine::Log::lines())
        EXPECT_EQ(line.text.find("SECRET-KEY-42"), std::string::npos);
}
