// The instance selection dialog: its refusal during a space fight at home,
// the tab and page an instance id opens, and the shown id it resets on
// leaving.
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SPageScroller.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "Dialog/MapViewTestSupport.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "engine/DrawRecorder.h"
#include "support/LayoutTouch.h"
#include "UI/Dialog/BattleHub/SBattleActivitySubUIItem.h"
#include "UI/Dialog/BattleHub/SBattleActivitySubUIPage.h"
#include "UI/Dialog/BattleHub/SBattleActivityUIItem.h"
#include "UI/Dialog/BattleHub/SBattleUIActivityPage.h"
#include "UI/Dialog/BattleHub/SEctypeMapRewardItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "UI/Dialog/BattleHub/SBattleUIInstanceItem.h"
#include "UI/Dialog/BattleHub/SBattleUIInstancePage.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedPage.h"

using namespace mapviewtest;

namespace {

// Drives the dialog through the real show() call and the HUD. open() shows it and runs frames
// until its pages can be read; toggled() and pagesShown() then report the tabs and pages. The
// shown id, the arrow flag and the show count live outside the dialog and outlast it, so SetUp and
// TearDown both put them back.
class BattleSelectUITest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        installEctype({{"xml/base/SysParam.xml",
                        packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml/base/SysParam.xml")}});
        // The project's own texts, so labels and toasts show their formats filled.
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        // Reset after the text file is written, so that the next lookup can read the new texts.
        LocalizedStrings::resetForTest();
        // The registrars ran once at start; earlier tests may have dropped the loader.
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->RegisterControlFactory("SBattleUIInstanceItem", new SBattleUIInstanceItemFactory());
        lm->RegisterControlFactory("SBattleUIRestrictedItem", new SBattleUIRestrictedItemFactory());
        lm->RegisterControlFactory("SBattleUIInstancePage", new SBattleUIInstancePageFactory());
        lm->RegisterControlFactory("SBattleUIRestrictedPage", new SBattleUIRestrictedPageFactory());
        lm->RegisterControlFactory("SBattleUIActivityPage", new SBattleUIActivityPageFactory());
        lm->RegisterControlFactory("SBattleActivitySubUIPage", new SBattleActivitySubUIPageFactory());
        // 36000 seconds are ten hours. The weekday decides which activities are open, so tests
        // that don't set a date of their own rely on this Sunday.
        serverDay(2026, 12, 27, 36000);  // a Sunday, 10:00
        for (const char* f : {"mail_tab_01.png", "mail_tab_02.png"}) hudtest::addFrame(f, 170, 60);
        ectypes()->initEctypeConfigData();
        ectypes()->setShowEctypeId(-1);
        ectypes()->setShowEctypeArrow(false);
        SBattleSelectUI::resetRequests();
    }
    void TearDown() override {
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        // The dialog goes before the shown id and the arrow are reset, because leaving it writes
        // the shown id itself.
        hud->hideDialog();
        frame();
        ectypes()->setShowEctypeId(-1);
        ectypes()->setShowEctypeArrow(false);
        SBattleSelectUI::resetRequests();
        MapViewTest::TearDown();
        LocalizedStrings::resetForTest();
    }
    CEctypeInfoCtrl* ectypes() { return hub->GetEctypeInfoCtrl(); }
    // The server date and time of day of the role record, received now.
    void serverDay(int year, int month, int day, unsigned seconds) {
        MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
        role->year = static_cast<int16_t>(year);
        role->month = static_cast<uint8_t>(month);
        role->day = static_cast<uint8_t>(day);
        role->serverDayTime = seconds;
        // Called after the fields are filled, so that the time counted from here on starts at the
        // given date and second.
        hub->saveServerTime();
    }
    // Null for a missing dialog, a missing page or a page that isn't set up yet, so a caller needs
    // a single null check.
    SBattleUIActivityPage* activityPage(SBattleSelectUI* dialog) {
        SBattleUIActivityPage* page = dialog ? dialog->getActivityPage() : nullptr;
        return page && page->isInited() ? page : nullptr;
    }
    static std::vector<int> rewardTags(SBattleUIActivityPage* page, int activity) {
        std::vector<int> tags;
        auto* list = dynamic_cast<SScale9ButtonList*>(page->FindControl(("101/" + std::to_string(activity) + "/5").c_str()));
        // {-1} tells a missing list apart from a list without buttons, which gives an empty
        // vector.
        if (!list) return {-1};
        for (int i = 0; i < list->count(); ++i) tags.push_back(list->GetButtonAtIndex(i)->getTag());
        return tags;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        // A node that is null or no label gives "?", so it can't pass for a label with empty text.
        return label ? label->getString() : "?";
    }
    // The last instance id, as the progress list (1436) leaves it.
    void lastInstance(int id) {
        // The id sits at offset 9, the start of the 28 bytes that follow a head of 9 bytes.
        // Passing -1 leaves no usable last instance.
        hudtest::Rec r(1436, 9 + 28);
        r.u8(4, 1).i32(5, 1).i32(9, id).i32(13, 3).i32(17, 0);
        // The controller is emptied and its configuration set up again before the message is
        // handled, so a table case doesn't see the last instance of the one before.
        ectypes()->clear();
        ectypes()->initEctypeConfigData();
        SMessage* m = SMessage::createWithData(1436, r.b.data(), static_cast<int>(r.b.size()));
        ectypes()->DealMsg(m);
    }
    SBattleSelectUI* open(int id, bool arrow = false) {
        SBattleSelectUI::show(id, true, arrow, true);
        // The dialog is looked up only after three frames. The result is null when show() refused
        // or when another kind of dialog is on view.
        for (int i = 0; i < 3; ++i) frame();
        return dynamic_cast<SBattleSelectUI*>(hud->getCurrentDialog());
    }
    // Returns the tag of the one tab that is on, 0 when none is, and -1 when the list or a tab is
    // missing or more than one is on.
    static int toggled(SBattleSelectUI* dialog) {
        auto* list = dynamic_cast<SScale9ButtonList*>(dialog->FindControl("12"));
        if (!list) return -1;
        int on = 0;
        for (int tag : {1001, 1002, 1003}) {
            auto* tab = dynamic_cast<SScale9ToggleButton*>(list->GetButtonByTag(tag));
            if (!tab) return -1;
            // A second tab that is on finds a value other than 0 and turns it into -1; a third
            // keeps it there, because -1 also counts as true.
            if (tab->getToggleIndex() == 1) on = on ? -1 : tag;
        }
        return on;
    }
    static std::vector<bool> pagesShown(SBattleSelectUI* dialog) {
        std::vector<bool> out;
        engine::Node* container = dialog->FindControl("13");
        for (int tag = 1; tag <= 3; ++tag) {
            engine::Node* page = container ? container->getChildByTag(tag) : nullptr;
            // A missing container or page counts as hidden, so the result has three entries in any
            // case.
            out.push_back(page && page->isVisible());
        }
        return out;
    }
};

TEST_F(BattleSelectUITest, SpaceFightAtHomeRefusesTheDialogAVisitDoesNot) {
    // A fight starts on the galaxy on view, then the player is back home.
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    map->isVisiting = true;
    map->viewGalaxyId = 777;
    // Kept in a named vector, so the bytes outlive the temporary record and are still there when
    // the message is handled.
    const std::vector<char> fight = hudtest::Rec(1416, 16 + 448).i64(4, 777).i32(12, 1).b;
    hub->GetFightInfoCtrl()->DealMsg(SMessage::createWithData(1416, fight.data(), static_cast<int>(fight.size())));
    ASSERT_TRUE(hub->GetFightInfoCtrl()->isSpaceFighting());
    map->isVisiting = false;
    // A value other than 15 is set first, so the checks below can tell that the refused call
    // changed neither the shown id nor the arrow.
    ectypes()->setShowEctypeId(12);
    SBattleSelectUI::show(15, true, true, true);
    frame();
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), CCLocalizedString("BattleTXT24", "BattleTXT24"));
    EXPECT_EQ(nullptr, hud->getCurrentDialog());
    EXPECT_EQ(12, ectypes()->getShowEctypeId());
    EXPECT_FALSE(ectypes()->getShowEctypeArrow());
    EXPECT_EQ(0, SBattleSelectUI::getShowCount());

    // The fight is still going on; only the visiting flag changes, so that flag alone decides
    // between refusal and opening.
    map->isVisiting = true;
    SBattleSelectUI* dialog = open(15, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(43u, hud->getCurrentDialogID());
    EXPECT_EQ(15, ectypes()->getShowEctypeId());
    EXPECT_TRUE(ectypes()->getShowEctypeArrow());
}

// Opened as the home base's instance button opens it: the title bar and
// its close draw above the instance map, over the dialog's backdrop, and
// the close takes the player out.
TEST_F(BattleSelectUITest, TheTitleBarsCloseDrawsAboveTheMapAndLeavesIt) {
    SBattleSelectUI* dialog = open(-1);
    ASSERT_NE(dialog, nullptr);
    // Gives the opening time to finish before positions and drawing order are looked at.
    stepFor(1.5f);
    auto* bar = dynamic_cast<SDialogBack*>(dialog->FindControl("1"));
    ASSERT_NE(bar, nullptr);
    engine::Node* close = bar->FindControl("1");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(bar->getBackground(), nullptr);
    EXPECT_FALSE(bar->getBackground()->isVisible());  // it would cover the map
    ASSERT_NE(dialog->FindControl("8"), nullptr);
    // Node 8 has to lie behind the container 13 that holds the pages, or it would cover them.
    EXPECT_LT(dialog->FindControl("8")->getZOrder(), dialog->FindControl("13")->getZOrder());
    engine::Node* page = dialog->FindControl("13/1");
    ASSERT_NE(page, nullptr);
    const engine::DrawRecorder& drawn = engine::DrawRecorder::get();
    ASSERT_TRUE(drawn.wasDrawn(close));
    // The close must come after the last thing drawn anywhere under the page, not just after the
    // page node itself.
    EXPECT_GT(drawn.indexOf(close), drawn.lastIndexUnder(page));
    EXPECT_TRUE(layouttouch::expectInWindow(close, "close"));
    ASSERT_TRUE(layouttouch::tapNode(close));
    // Leaving takes some time, so the HUD is asked a second after the tap.
    stepFor(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

// The order of choice that the table covers: the id passed in, then the shown id kept from before,
// then the last instance. With all three at -1 the normal tab opens, and an id that is in no list
// chooses no tab.
TEST_F(BattleSelectUITest, TheInstanceIdChoosesTabAndPage) {
    struct Case {
        const char* name;
        int shownBefore;
        int last;
        int id;
        int tab;  // 0: none chosen, the layout's state stays
    };
    const Case cases[] = {
        {"normal", -1, -1, 17, 1001},
        {"restricted", -1, -1, 308, 1002},
        {"activity", -1, -1, 701, 1003},
        {"kept shown id", 304, -1, -1, 1002},
        {"last instance", -1, 303, -1, 1002},
        {"negative last", -1, -1, -1, 1001},
        {"listed nowhere", -1, -1, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's dialog is closed first, and a frame runs, because leaving resets the
        // shown id to -1 and would wipe out the value set below.
        hud->hideDialog();
        frame();
        if (c.last >= 0)
            lastInstance(c.last);
        else
            lastInstance(-1);
        ectypes()->setShowEctypeId(c.shownBefore);
        SBattleSelectUI* dialog = open(c.id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(c.tab, toggled(dialog));
        const std::vector<bool> shown = pagesShown(dialog);
        if (c.tab == 0) {
            EXPECT_EQ(0, dialog->getTabToOpen());
            EXPECT_EQ((std::vector<bool>{true, false, false}), shown);  // as the layout made them
        } else {
            std::vector<bool> expected(3, false);
            // Tab tags start at 1001 and the vector at 0, so tab 1002 expects the second page.
            expected[static_cast<size_t>(c.tab - 1001)] = true;
            EXPECT_EQ(expected, shown);
        }
    }
}

TEST_F(BattleSelectUITest, OpensTheRestrictedPageOfTheShownIdAndLeavingResetsIt) {
    SBattleSelectUI* dialog = open(308, true);
    ASSERT_NE(dialog, nullptr);
    SBattleUIRestrictedPage* page = dialog->getRestrictedPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isInited());
    ASSERT_NE(page->getScroller(), nullptr);
    // 308 chooses more than the tab: the scroller must already stand on the page that holds it.
    EXPECT_EQ(1, page->getScroller()->getCurPageID());
    // The tabs switch pages.
    auto* list = dynamic_cast<SScale9ButtonList*>(dialog->FindControl("12"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(list->GetButtonByTag(1001)));
    EXPECT_EQ((std::vector<bool>{true, false, false}), pagesShown(dialog));
    EXPECT_EQ(1001, toggled(dialog));
    // The handler has to bear a null sender and leave the tab as it is.
    dialog->onChangeView(nullptr, nullptr);  // a null sender, called straight: no tab sends it
    EXPECT_EQ(1001, toggled(dialog));

    hud->hideDialog();
    frame();
    // Closing resets the shown id alone, so the arrow keeps the true that open(308, true) gave it.
    EXPECT_EQ(-1, ectypes()->getShowEctypeId());
    EXPECT_TRUE(ectypes()->getShowEctypeArrow());  // the arrow flag stays
    // Opening again with -1 falls back to the last instance; false clears the arrow.
    lastInstance(16);
    dialog = open(-1, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(1001, toggled(dialog));
    EXPECT_FALSE(ectypes()->getShowEctypeArrow());
}

TEST_F(BattleSelectUITest, ServerCalendar) {
    // The four years cover the Gregorian rule: 2000 divides by 400, 1900 by 100 but not by 400,
    // 2024 by 4 only, and 2023 by none of them.
    EXPECT_TRUE(SBattleUIActivityPage::isLeapYear(2000));
    EXPECT_FALSE(SBattleUIActivityPage::isLeapYear(1900));
    EXPECT_TRUE(SBattleUIActivityPage::isLeapYear(2024));
    EXPECT_FALSE(SBattleUIActivityPage::isLeapYear(2023));
    struct Case {
        int day, monthIndex, year, weekDay;
    };
    // Months count from 0 and weekdays from Sunday = 0, so {27, 11, 2026, 0} is Sunday 27 December
    // 2026. 29 February 2024 and 1 March 1900 check both sides of the leap rule, and 1 January of
    // year 1 is the lower end.
    const Case cases[] = {{27, 11, 2026, 0}, {1, 0, 2000, 6}, {29, 1, 2024, 4}, {1, 2, 1900, 4}, {1, 0, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.weekDay, SBattleUIActivityPage::getWeekDay(c.day, c.monthIndex, c.year)) << c.year;

    // The login date's weekday, moved on by the whole days since its midnight.
    EXPECT_EQ(0, SBattleUIActivityPage::serverWeekDay());
    // From 10:00, thirteen hours lead to 23:00, still the same day. The next hour completes 86400
    // seconds since midnight and moves the weekday to Monday.
    engine::Clock::advance(13 * 3600.);
    EXPECT_EQ(0, SBattleUIActivityPage::serverWeekDay());  // 23:00
    engine::Clock::advance(3600.);
    EXPECT_EQ(1, SBattleUIActivityPage::serverWeekDay());
    serverDay(2026, 12, 31, 86399);  // Thursday 23:59:59, then Friday
    EXPECT_EQ(4, SBattleUIActivityPage::serverWeekDay());
    // One second completes the day and also crosses the end of the year; the weekday is counted on
    // from the login date, so 4 becomes 5.
    engine::Clock::advance(1.);
    EXPECT_EQ(5, SBattleUIActivityPage::serverWeekDay());

    // Left unset on purpose of the comparison: readWeekDays has to write all eight entries. Only
    // whole numbers from 0 to 7 count, so x, 9 and -1 are dropped, and 7 has an entry of its own
    // beside the 0 for Sunday.
    bool flags[8];
    SBattleUIActivityPage::readWeekDays("1,3,x,9,-1,5,7", flags);
    EXPECT_EQ((std::vector<bool>{false, true, false, true, false, true, false, true}),
              std::vector<bool>(flags, flags + 8));
}

TEST_F(BattleSelectUITest, ActivityPanelsOpenByWeekdayRevealByTheScanAndOpenTheInstanceList) {
    SBattleSelectUI* dialog = open(601);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(1003, toggled(dialog));
    frame();
    SBattleUIActivityPage* page = activityPage(dialog);
    ASSERT_NE(page, nullptr);
    engine::Node* panels[] = {page->getPanel(1), page->getPanel(2), page->getPanel(3)};
    for (engine::Node* panel : panels) {
        ASSERT_NE(panel, nullptr);
        // Nothing shows yet, because the scan line has to pass a panel before it appears.
        EXPECT_FALSE(panel->isVisible());
    }
    // Sunday: activity 2 (weekdays only) is closed.
    EXPECT_FALSE(page->isDark(panels[0]));
    EXPECT_TRUE(page->isDark(panels[1]));
    EXPECT_FALSE(page->isDark(panels[2]));
    EXPECT_EQ("Weekend Raid", text(page->FindControl("100/1/3/1")));
    EXPECT_EQ("Weekend Raid", text(page->FindControl("101/1/2")));
    EXPECT_EQ("Cmd30.png", hudtest::frameOf(dynamic_cast<engine::Sprite*>(page->FindControl("100/1/102/1"))));
    EXPECT_FALSE(page->FindControl("100/1/102/2")->isVisible());
    EXPECT_TRUE(page->FindControl("100/3/102/2")->isVisible());  // no commander
    // Rewards: the treasures, then experience, generals, badges and gems when not 0.
    EXPECT_EQ((std::vector<int>{905, 927, 8, 7, 6}), rewardTags(page, 1));
    EXPECT_EQ((std::vector<int>{903, 8, 6, 10}), rewardTags(page, 2));
    EXPECT_FALSE(page->FindControl("101/3/5")->isVisible());  // "WeekDays" holds 7

    // The scan line reveals the panels bottom to top.
    std::vector<int> firstTick(3, -1);
    for (int tick = 0; tick < 20; ++tick) {
        stepFor(0.1f);
        for (int i = 0; i < 3; ++i)
            if (firstTick[static_cast<size_t>(i)] < 0 && panels[i]->isVisible()) firstTick[static_cast<size_t>(i)] = tick;
    }
    ASSERT_GE(firstTick[0], 0);
    EXPECT_LE(firstTick[0], firstTick[1]);
    // Panel 3 must come strictly later than panel 1, while panel 2 may share panel 1's tick, since
    // a tick spans several frames.
    EXPECT_LT(firstTick[0], firstTick[2]);
    EXPECT_GT(firstTick[2], 0);
    for (engine::Node* panel : panels) EXPECT_TRUE(panel->isVisible());
    // A panel becomes visible before it has finished fading in, so full opacity is checked a
    // second later.
    stepFor(1.f);
    EXPECT_EQ(255, dynamic_cast<engine::Sprite*>(panels[0])->getOpacity());
    // The closed panel's grey programs get its cover's opacity / 255 at each draw.
    auto* cover = dynamic_cast<engine::Sprite*>(page->FindControl("100/2/3/2"));
    ASSERT_NE(cover, nullptr);
    engine::ShaderProgram* grey = cover->getShaderProgram();
    ASSERT_NE(grey, nullptr);
    ASSERT_GE(grey->getUniformLocation("SpriteOpacity"), 0);
    // 51 / 255 = 0.2. The uniform is written while drawing, so a frame has to run before the last
    // write is read.
    cover->setOpacity(51);
    frame();
    ASSERT_FALSE(grey->uniformWrites().empty());
    EXPECT_FLOAT_EQ(0.2f, grey->uniformWrites().back().values.at(0));

    // A touch on the closed panel opens nothing; on an open one the list shows.
    auto* sub = dynamic_cast<SBattleActivitySubUIPage*>(dialog->FindControl("102/1"));
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->isVisible());
    layouttouch::tap(page->GetContent(), "100/2");
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(nullptr, page->getSubPage());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "100/1"));
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub, page->getSubPage());
    EXPECT_EQ(1, sub->getMainID());
    // The list must hold one row for each entry that the table has under activity 1.
    EXPECT_EQ(SourceCtrl::shareSourceCtrl()->GetAllSecondProperty(StaticTableSlot::InstanceActivity)[1].size(),
              sub->getRows().size());
    // The info button toggles its own pop-up only.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "100/3/3/3"));
    EXPECT_TRUE(page->FindControl("101/3")->isVisible());
    EXPECT_FALSE(page->FindControl("101/1")->isVisible());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "100/3/3/3"));
    EXPECT_FALSE(page->FindControl("101/3")->isVisible());
    // With the instance list closed, a tap on the background strip hides the
    // open pop-up.
    page->setSubPageVisible(false);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "100/3/3/3"));
    EXPECT_TRUE(page->FindControl("101/3")->isVisible());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "99"));
    EXPECT_FALSE(page->FindControl("101/3")->isVisible());
}

// The activity panels at their pictures' atlas sizes, as a player sees them
// once the scan has passed: each name lies on its own plate and is drawn over
// every picture under it, no part of one panel lies over another panel, every
// part is on the window, and the background strip under the panels is clear.
TEST_F(BattleSelectUITest, ActivityPanelsShowTheirNamesOnTheirPlatesApartFromEachOther) {
    const struct {
        const char* frame;
        int width, height;
    } atlas[] = {{"instance_star1_01.png", 96, 96}, {"instance_star1_05.png", 96, 96},
                 {"instance_star2_05.png", 96, 96}, {"list_bg.png", 420, 300},
                 {"blink_star.png", 64, 64},        {"icon_selected.png", 92, 92},
                 {"Cmd30.png", 150, 150},           {"btn_back.png", 140, 60}};
    // The frames get their sizes before the dialog is opened, because its sprites take their size
    // from them.
    for (const auto& a : atlas) hudtest::addFrame(a.frame, a.width, a.height);
    SBattleSelectUI* dialog = open(601);
    ASSERT_NE(dialog, nullptr);
    frame();
    SBattleUIActivityPage* page = activityPage(dialog);
    ASSERT_NE(page, nullptr);
    stepFor(3.f);  // the scan line and the fade-in
    const engine::DrawRecorder& drawn = engine::DrawRecorder::get();
    // Collects the boxes of the drawn parts, one list per panel, for the comparison between panels
    // at the end.
    std::vector<std::vector<engine::Rect2>> parts(3);
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        const std::string panel = "100/" + std::to_string(id);
        engine::Node* name = page->FindControl((panel + "/3/1").c_str());
        engine::Node* plate = page->FindControl((panel + "/3/2").c_str());
        ASSERT_NE(name, nullptr);
        ASSERT_NE(plate, nullptr);
        ASSERT_TRUE(drawn.wasDrawn(name));
        EXPECT_FALSE(text(name).empty());
        const engine::Rect2 nameBox = layouttouch::worldRect(name);
        const engine::Rect2 plateBox = layouttouch::worldRect(plate);
        // Both boxes are upright, so the name lies on the plate when its lower left and upper
        // right corners do.
        EXPECT_TRUE(plateBox.containsPoint(engine::Vec2(nameBox.getMinX(), nameBox.getMinY())) &&
                    plateBox.containsPoint(engine::Vec2(nameBox.getMaxX(), nameBox.getMaxY())))
            << "name " << nameBox.getMinX() << "," << nameBox.getMinY() << " " << nameBox.size.width << "x"
            << nameBox.size.height << " plate " << plateBox.getMinX() << "," << plateBox.getMinY() << " "
            << plateBox.size.width << "x" << plateBox.size.height;
        for (const char* path : {"", "/1", "/3/2", "/3/3", "/3/4", "/102/1", "/102/2"}) {
            engine::Node* part = page->FindControl((panel + path).c_str());
            // A panel need not show all of these parts; one that is missing, hidden or not drawn
            // can't cover anything and is left out.
            if (part == nullptr || !boxplacement::shown(part) || !drawn.wasDrawn(part)) continue;
            const engine::Rect2 box = layouttouch::worldRect(part);
            // The drawing order matters only where a part actually overlaps the name.
            if (box.intersectsRect(nameBox)) {
                EXPECT_GT(drawn.indexOf(name), drawn.indexOf(part)) << panel << path;
            }
            EXPECT_TRUE(layouttouch::inWindow(engine::Vec2(box.getMinX(), box.getMinY())) &&
                        layouttouch::inWindow(engine::Vec2(box.getMaxX(), box.getMaxY())))
                << panel << path;
            parts[static_cast<size_t>(id - 1)].push_back(box);
        }
        EXPECT_GT(drawn.indexOf(name), drawn.indexOf(plate));
        parts[static_cast<size_t>(id - 1)].push_back(nameBox);
    }
    // b starts after a, so the pairs are 1-2, 1-3 and 2-3, and a panel is not compared with
    // itself, where overlaps are normal.
    for (size_t a = 0; a < parts.size(); ++a)
        for (size_t b = a + 1; b < parts.size(); ++b)
            for (const engine::Rect2& ra : parts[a])
                for (const engine::Rect2& rb : parts[b])
                    EXPECT_FALSE(ra.intersectsRect(rb)) << "panels " << a + 1 << " and " << b + 1;
    auto* strip = dynamic_cast<engine::Sprite*>(page->FindControl("99"));
    ASSERT_NE(strip, nullptr);
    // The strip is fully transparent, yet it is the node that takes the tap which hides an open
    // pop-up.
    EXPECT_EQ(0, strip->getOpacity());
}

TEST_F(BattleSelectUITest, ActivityTableFaultsAreSkipped) {
    // Row 1 mixes valid and invalid weekdays and gives one number for three treasures, row 3 names
    // only a day out of range, and row 5 has an id without a panel.
    installEctype({{"xml/base/InstanceActivity.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<InstanceActivity>
  <Row ID="1" Name="Odd days" WeekDays="9,-2,0" Treasure="905,927,903" Number="4">
    <Ectype EctypeID="601" Name="A" UserLev="0"/>
  </Row>
  <Row ID="3" Name="Never" WeekDays="8">
    <Ectype EctypeID="801" Name="C" UserLev="0"/>
  </Row>
  <Row ID="5" Name="No panel" WeekDays="0">
    <Ectype EctypeID="901" Name="E" UserLev="0"/>
  </Row>
</InstanceActivity>)"}});
    // Run again after the install, so that the controller works with the replaced table before the
    // dialog opens.
    ectypes()->initEctypeConfigData();
    SBattleSelectUI* dialog = open(601);
    ASSERT_NE(dialog, nullptr);
    frame();
    SBattleUIActivityPage* page = activityPage(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isDark(page->getPanel(1)));  // 0 listed, 9 and -2 ignored
    EXPECT_TRUE(page->isDark(page->getPanel(3)));
    // The shorter of the two lists decides: three treasures but one number give one reward, the
    // first.
    EXPECT_EQ((std::vector<int>{905}), rewardTags(page, 1));  // one "Number" for three treasures
    std::vector<int> ids;
    for (SBattleActivityUIItem* row : page->getRows()) ids.push_back(row->getID());
    // Activity 5 gets no row, because there is no panel to show it on.
    EXPECT_EQ((std::vector<int>{1, 3}), ids);
}

TEST_F(BattleSelectUITest, SubPageRowsCheckEntriesLevelStaminaAndStateBeforeTheMap) {
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    // The stored level counts from 0, so 3 is shown as 4. That is below the 6 that row 602 asks
    // for, which keeps the row locked.
    res->level = 3;  // shown 4
    res->freeFight = 1;
    SBattleSelectUI* dialog = open(601);
    ASSERT_NE(dialog, nullptr);
    frame();
    SBattleUIActivityPage* page = activityPage(dialog);
    ASSERT_NE(page, nullptr);
    stepFor(1.5f);  // the scan reveals the panels
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "100/1"));
    frames(3);
    auto* sub = page->getSubPage();
    ASSERT_NE(sub, nullptr);
    // One entry is used and two are left, so the daily limit is 3. The cases below count with it.
    EXPECT_EQ("Entries left today: 2", text(sub->FindControl("10/5/2")));
    EXPECT_EQ(8, sub->getCost());
    SBattleActivitySubUIItem* open601 = nullptr;
    SBattleActivitySubUIItem* locked602 = nullptr;
    for (SBattleActivitySubUIItem* row : sub->getRows()) {
        if (row->getID() == 601) open601 = row;
        if (row->getID() == 602) locked602 = row;
    }
    ASSERT_NE(open601, nullptr);
    ASSERT_NE(locked602, nullptr);
    ASSERT_TRUE(open601->isLoaded());
    ASSERT_TRUE(locked602->isLoaded());
    EXPECT_TRUE(open601->isOpen());
    EXPECT_FALSE(open601->FindControl("12")->isVisible());
    EXPECT_FALSE(locked602->isOpen());
    EXPECT_FALSE(locked602->isEnabled());
    EXPECT_TRUE(locked602->FindControl("2/3")->isVisible());
    EXPECT_EQ("Commander level 6 needed", text(locked602->FindControl("12")));
    EXPECT_EQ("Level 2", text(locked602->FindControl("9")));
    EXPECT_EQ("Stamina 8", text(locked602->FindControl("10")));
    // A touch on an open row goes through the list to the confirmation.
    res->sp = 0;
    ASSERT_TRUE(layouttouch::tapNode(open601));
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ("Not enough stamina.", Alert::getInstance()->getText());
    EXPECT_FALSE(sub->isVisible());

    struct Case {
        const char* name;
        int entries, stamina, state, stateId;
        std::string toast;  // empty: the map opens
    };
    // Each refusal breaks one condition and meets the others: 3 entries used is the limit, stamina
    // 7 is one below the cost of 8. The last case sits exactly on both bounds, 2 used and 8 left.
    // It stands at the end because it replaces the dialog whose row the other cases tap.
    const Case cases[] = {
        {"entries used up", 3, 50, 0, 0, "No activity entries left today."},
        {"stamina one short", 1, 7, 0, 0, "Not enough stamina."},
        {"league fight", 1, 8, 1, 1000, "A league battle is under way"},
        {"instance fight", 1, 8, 2, 7, "An instance battle is under way"},
        {"stamina exactly the cost", 2, 8, 0, 0, ""},
    };
    const unsigned before = hud->getCurrentDialogID();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        res->freeFight = c.entries;
        res->sp = c.stamina;
        // Sent for each case, also with state 0, so that a fight reported by the case before
        // doesn't go on blocking. The id takes two bytes at offset 4 and the state the byte at
        // offset 7.
        SMessage* state = SMessage::createWithData(
            1135, hudtest::Rec(1135, 8).put(4, static_cast<uint64_t>(c.stateId), 2).u8(7, c.state).b.data(), 8);
        ectypes()->DealMsg(state);
        // An alert left from the previous case would satisfy the check below, so it is hidden
        // before the tap.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        // A tap on a row hides the list, so it has to be shown again for the next case.
        sub->setVisible(true);
        ASSERT_TRUE(layouttouch::tapReaches(open601));
        // While entries are left, the tap must have hidden the list. With 3 used, the condition
        // holds whatever the list does.
        EXPECT_FALSE(sub->isVisible() && c.entries <= 2);
        if (c.toast.empty()) {
            ASSERT_EQ(41u, hud->getCurrentDialogID());
            auto* map = dynamic_cast<SEctypeMapUI*>(hud->getCurrentDialog());
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(2, map->getKind());
            EXPECT_EQ(601, map->getEctypeId());
        } else {
            ASSERT_TRUE(Alert::hasInstance());
            EXPECT_EQ(c.toast, Alert::getInstance()->getText());
            // A refusal must also leave the same dialog on view.
            EXPECT_EQ(before, hud->getCurrentDialogID());
        }
    }
}

TEST_F(BattleSelectUITest, SubRowGoesToItsPrerequisiteOnTheNormalTab) {
    // High enough that row 602's level of 6 is no obstacle, which leaves its prerequisite as the
    // thing to look at.
    hub->getPlayerResourceInfo()->level = 20;
    SBattleSelectUI* dialog = open(601);
    ASSERT_NE(dialog, nullptr);
    frame();
    SBattleUIActivityPage* page = activityPage(dialog);
    ASSERT_NE(page, nullptr);
    stepFor(1.5f);  // the scan reveals the panels
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "100/1"));
    frames(3);
    SBattleActivitySubUIPage* sub = page->getSubPage();
    ASSERT_NE(sub, nullptr);
    SBattleActivitySubUIItem* first = nullptr;
    SBattleActivitySubUIItem* second = nullptr;
    for (SBattleActivitySubUIItem* row : sub->getRows()) {
        if (row->getID() == 601) first = row;
        if (row->getID() == 602) second = row;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // No prerequisite: the button does nothing.
    EXPECT_EQ(-1, first->getGoToTarget());
    // The tap is accepted by the button, but the target of -1 means that neither the tab nor the
    // list may change.
    ASSERT_TRUE(layouttouch::tapNode(first->FindControl("2/1")));
    EXPECT_EQ(1003, toggled(dialog));
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(14, second->getGoToTarget());
    ASSERT_TRUE(layouttouch::tapReaches(second->FindControl("2/1")));
    // The button hands over to the normal tab in one go: the prerequisite 14 becomes the shown id,
    // the arrow is switched on to point at it, the tab changes and the instance list closes.
    EXPECT_EQ(14, ectypes()->getShowEctypeId());
    EXPECT_TRUE(ectypes()->getShowEctypeArrow());
    EXPECT_EQ(1001, toggled(dialog));
    EXPECT_FALSE(sub->isVisible());
}

TEST_F(BattleSelectUITest, ActivityRowCarriesItsIdAndShowsTheActivity) {
    SBattleActivityUIItem* row = SBattleActivityUIItem::create(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(2, row->getID());
    // An id of 0 is not taken over, so the row keeps the one it was created with.
    row->setID(0);
    EXPECT_EQ(2, row->getID());
    // Displayed in a list: the name, grey with no button on a Sunday.
    SScale9ButtonList* list = SScale9ButtonList::create(640, 400);
    list->setPosition(engine::Vec2(100, 500));
    scene->addChild(list);
    list->addButton(row);
    // The row fills its nodes only once it is displayed in a list, so its texts can be read after
    // these frames and not right after create().
    frames(3);
    ASSERT_TRUE(row->isLoaded());
    EXPECT_EQ("Crystal Vault", text(row->FindControl("5")));
    EXPECT_EQ("Crack the vault on weekdays.", text(row->FindControl("10/3")));
    EXPECT_FALSE(row->isOpen());
    EXPECT_FALSE(row->FindControl("7")->isVisible());
    // Node 2 opens the detail part, node 10, and does so on a closed activity as well.
    ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("2")));
    EXPECT_TRUE(row->FindControl("10")->isVisible());
    // The test added the list to the scene itself, outside the dialog that TearDown hides, so it
    // removes it again.
    list->removeFromParentAndCleanup(true);
}

}  // namespace
