// The shot-down line of a battle report: which panel it uses, what a player
// line and a computer line show, the bar against the common maximum, the
// bounded text fields and the portrait's tap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BattleNodeTestSupport.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/ReportRecords.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Portrait/Portrait.h"
#include "UI/SpacePort/BattleReportShotdownItem.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"
#include "support/LayoutTouch.h"

namespace {

// Checks one shot-down line by building a kill record, putting the line on the stage and reading
// its controls back by layout path. The helper below fills the record, and the fixture's shown()
// hangs the line under a holder in the HUD, sets the bar's maximum and draws a frame, because the
// controls can be looked up only once the layout is loaded. Paths start with the number of the
// panel in use, so "1/4" and "2/4" would be the same field on the two sides. The fixture swaps the
// localized strings for the whole case and puts the fixture's file back afterwards.
FightTotalKill entry(int64_t player, int shotDown, const char* name = "Vega", const char* alliance = "") {
    FightTotalKill e;
    e.commanderId = player;
    e.shotDown = shotDown;
    e.commanderLevel = 4;
    e.commanderHead = 2;
    std::strncpy(e.name, name, sizeof(e.name));
    std::strncpy(e.allianceName, alliance, sizeof(e.allianceName));
    return e;
}

class BattleReportShotdownItemTest : public battletest::BattleNodeTest {
protected:
    void SetUp() override {
        BattleNodeTest::SetUp();
        // The project's own strings, so the line's texts are the shipped ones.
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) +
                                                     "/../../assets/xml_en/Localized_en"));
        // The result is dropped, so this lookup is made only for its side effect. It has to follow
        // the write above, and TearDown repeats the pair with the fixture's own file.
        CCLocalizedString("UI_BattleReportShotdownItem_0", "", true);
        hudtest::addFrame("SmallCommand15.png", 64, 64);
        // Head 2 is the one entry() puts in each record, so this is the frame name a player line
        // must end up with.
        hudtest::addFrame(Portrait_GetPortrait(2, false), 64, 64);
    }
    void TearDown() override {
        // The frame's destroy callback: drops a viewer a case left open.
        if (UserInfoViewer* open = UserInfoViewer::getOpen()) open->onDialogClose(nullptr, nullptr);
        BattleNodeTest::TearDown();
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en"));
        CCLocalizedString("VIPUI_10", "", true);
    }
    // On the stage (the row draws under a grandparent), drawn once.
    BattleReportShotdownItem* shown(const FightTotalKill& e, bool left, int max) {
        // The record is often a temporary of the caller. It lives until shown() returns, which
        // covers both the creation and the first draw.
        BattleReportShotdownItem* line = BattleReportShotdownItem::create(&e, left);
        EXPECT_NE(line, nullptr);
        if (line == nullptr) return nullptr;
        engine::Node* holder = engine::Node::create();
        const engine::Size2 win = engine::Stage::get().winSize();
        holder->setPosition(engine::Vec2(win.width / 2.f, win.height / 2.f));
        holder->addChild(line);
        hud->addChild(holder, 500);
        // Set before the first frame, so the value is only stored here and reaches the bar when
        // the layout is drawn.
        line->setNumBarMaxValue(max);
        frame();
        EXPECT_TRUE(line->isLoaded());
        return line;
    }
    template <class T>
    static T* at(BattleReportShotdownItem* line, const char* path) {
        // Gives null both for a missing path and for a control of another type, so callers assert
        // on the pointer before using it.
        return dynamic_cast<T*>(line->FindControl(path));
    }
    static std::string text(BattleReportShotdownItem* line, const char* path) {
        auto* label = at<engine::LabelTTF>(line, path);
        // The marker differs from an empty string, so a missing label can't pass for an unfilled
        // one.
        return label ? label->getString() : "<none>";
    }
    static std::string localized(const char* key, int value) {
        return ZurEvadi::stringWithFormat(CCLocalizedString(key, "%d"), value);
    }
    int userInfoRequests() const {
        int n = 0;
        // The comparison adds 1 or 0, which makes n the number of queued records with that id.
        for (const auto& rec : queued()) n += idOf(rec) == 1623;
        return n;
    }
};

TEST_F(BattleReportShotdownItemTest, EachSideUsesItsOwnPanel) {
    for (bool left : {true, false}) {
        // The line of the first pass stays in the HUD during the second, so each check goes
        // through its own line pointer.
        BattleReportShotdownItem* line = shown(entry(7, 3), left, 10);
        ASSERT_NE(line, nullptr);
        const char* used = left ? "1" : "2";
        const char* unused = left ? "2" : "1";
        EXPECT_TRUE(line->FindControl(used)->isVisible()) << left;
        EXPECT_FALSE(line->FindControl(unused)->isVisible()) << left;
        EXPECT_EQ(text(line, left ? "1/1" : "2/1"), "Vega") << left;
        EXPECT_EQ(text(line, left ? "2/1" : "1/1"), "") << "the other panel stays unfilled";
        EXPECT_EQ(line->getContentSize().width, BattleReportShotdownItem::kWidth);
        EXPECT_EQ(line->getContentSize().height, BattleReportShotdownItem::kHeight);
    }
}

TEST_F(BattleReportShotdownItemTest, PlayerLineShowsPortraitLevelKillsAndAlliance) {
    BattleReportShotdownItem* line = shown(entry(7, 3, "Vega", "Orion"), true, 10);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(battletest::frameOf(at<engine::Sprite>(line, "1/3/1")), Portrait_GetPortrait(2, false));
    auto* level = at<engine::LabelTTF>(line, "1/3/2");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isVisible());
    // The record holds level 4 and the line shows 5, because stored levels count from zero.
    EXPECT_EQ(level->getString(), "Lv.5");
    EXPECT_EQ(text(line, "1/4"), "Shot down: 3");
    EXPECT_EQ(text(line, "1/2"), "Alliance: Orion");
}

// The commander id -1 marks the computer. entry() still sets head 2 and level 4, so the fixed
// picture and the hidden level label show that the id decides and that those two fields are passed
// over.
TEST_F(BattleReportShotdownItemTest, ComputerLineShowsItsPortraitWithoutTextAndTakesNoTap) {
    BattleReportShotdownItem* line = shown(entry(-1, 6, "Raiders"), true, 10);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(battletest::frameOf(at<engine::Sprite>(line, "1/3/1")), "SmallCommand15.png");
    auto* level = at<engine::LabelTTF>(line, "1/3/2");
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->isVisible());
    EXPECT_EQ(text(line, "1/2"), "No alliance") << "an empty alliance keeps the layout text";
    // A tap on the computer's portrait opens no profile and asks for none.
    EXPECT_TRUE(layouttouch::tapNode(line->FindControl("1/3")));
    frame();
    EXPECT_EQ(UserInfoViewer::getOpen(), nullptr);
    EXPECT_EQ(userInfoRequests(), 0);
}

TEST_F(BattleReportShotdownItemTest, PlayerPortraitTapOpensTheProfile) {
    BattleReportShotdownItem* line = shown(entry(4242, 1), false, 10);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(line->FindControl("2/3")));
    frame();
    EXPECT_NE(UserInfoViewer::getOpen(), nullptr);
    // Exactly one request also rules out that opening the viewer and handling the tap each send
    // their own.
    EXPECT_EQ(userInfoRequests(), 1);
}

TEST_F(BattleReportShotdownItemTest, BarMeasuresKillsAgainstTheCommonMaximum) {
    struct Case {
        int shotDown, max;
        float percent;
    } cases[] = {{5, 10, 50.f}, {10, 10, 100.f}, {0, 10, 0.f}, {3, 0, 0.f}, {0, 0, 0.f}};
    // The percentage is kills times 100 over the maximum, so 5 of 10 gives 50. With a maximum of 0
    // the bar must read 0 even for 3 kills, since there is nothing to divide by.
    for (const Case& c : cases) {
        BattleReportShotdownItem* line = shown(entry(7, c.shotDown), true, c.max);
        ASSERT_NE(line, nullptr);
        auto* bar = at<SProgressBar>(line, "1/5");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getTargetPercent(), c.percent) << c.shotDown << "/" << c.max;
        EXPECT_EQ(bar->getMaxValue(), c.max);
    }
}

// With 4 kills, a maximum of 8 gives 50 percent after the first frame. Raising it to 16 gives 25
// percent with no frame in between, which shows that the setter updates a loaded bar itself.
TEST_F(BattleReportShotdownItemTest, MaximumBeforeTheLayoutIsTakenAtTheNextRedrawAndAfterAtOnce) {
    FightTotalKill e = entry(7, 4);
    BattleReportShotdownItem* line = BattleReportShotdownItem::create(&e, true);
    ASSERT_NE(line, nullptr);
    line->setNumBarMaxValue(8);  // no layout yet: only stored
    EXPECT_EQ(line->getNumBarMaxValue(), 8);
    engine::Node* holder = engine::Node::create();
    holder->addChild(line);
    hud->addChild(holder);
    frame();
    auto* bar = at<SProgressBar>(line, "1/5");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getTargetPercent(), 50.f);
    line->setNumBarMaxValue(16);
    EXPECT_FLOAT_EQ(bar->getTargetPercent(), 25.f);
}

TEST_F(BattleReportShotdownItemTest, FullWidthTextFieldsAreReadWithinTheirBytes) {
    FightTotalKill e = entry(7, 1);
    // Filling the whole field leaves no terminating zero, so a read that relied on one would run
    // on into the next field. The expected 32 letters are the full width of the field.
    std::memset(e.name, 'N', sizeof(e.name));
    std::memset(e.allianceName, 'A', sizeof(e.allianceName));
    BattleReportShotdownItem* line = shown(e, true, 10);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(text(line, "1/1"), std::string(32, 'N'));
    EXPECT_EQ(text(line, "1/2"), "Alliance: " + std::string(32, 'A'));
}

TEST_F(BattleReportShotdownItemTest, NullEntryMakesNoLine) {
    EXPECT_EQ(BattleReportShotdownItem::create(nullptr, true), nullptr);
}

}  // namespace
