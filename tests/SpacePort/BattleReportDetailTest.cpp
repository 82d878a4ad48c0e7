// The battle report's detail: which kill list goes on which side, the lines
// that are listed, the bar they are measured against, and the way back.
#include <gtest/gtest.h>

#include <vector>

#include "BattleNodeTestSupport.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/ReportRecords.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/SettingDialog.h"
#include "UI/SpacePort/BattleReportDetail.h"
#include "UI/SpacePort/BattleReportShotdownItem.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

namespace {

// Shorthand for one kill entry: player ends up in commanderId, and shotDown keeps its name.
struct Line {
    int64_t player;
    int shotDown;
};

class BattleReportDetailTest : public battletest::BattleNodeTest {
protected:
    // Only the first lines.size() entries are written and the rest keep what the message started
    // with. The caller must not pass more lines than the array holds, as no bound is checked.
    static void fill(FightTotalKill* entries, std::vector<Line> lines) {
        for (size_t i = 0; i < lines.size(); ++i) {
            entries[i].commanderId = lines[i].player;
            entries[i].shotDown = lines[i].shotDown;
        }
    }
    // Attackers 11, 12, 13 shot 3, 7 and 0 down (a fourth line names no
    // player); defender 21 shot 5. Attacker's ships lost 9, defender's 4.
    static void sample(MSG_RESP_FIGHTRESULT& r) {
        fill(r.attackerKills, {{11, 3}, {12, 7}, {13, 0}, {-1, 0}});
        fill(r.defenderKills, {{21, 5}});
        // These two fields feed the bar lengths: the attackers' lines are measured against
        // attackerLeft, 4, and the defenders' against defenderLeft, 9.
        r.defenderLeft = 9;
        r.attackerLeft = 4;
        r.galaxyId = 777;
    }
    // Buttons of another type are skipped, and a null list gives an empty result, so a list the
    // dialog lacks shows up as a failed comparison and not as a crash.
    static std::vector<BattleReportShotdownItem*> lines(SScale9ButtonList* list) {
        std::vector<BattleReportShotdownItem*> out;
        if (list == nullptr) return out;
        for (SScale9Button* b : list->getButtons())
            if (auto* line = dynamic_cast<BattleReportShotdownItem*>(b)) out.push_back(line);
        return out;
    }
    static std::vector<int64_t> players(SScale9ButtonList* list) {
        std::vector<int64_t> out;
        for (BattleReportShotdownItem* line : lines(list)) out.push_back(line->getEntry().commanderId);
        return out;
    }
    static std::vector<int> bars(SScale9ButtonList* list) {
        std::vector<int> out;
        for (BattleReportShotdownItem* line : lines(list)) out.push_back(line->getNumBarMaxValue());
        return out;
    }
    // The settings dialog goes up first so that the report has something to return to, with a
    // frame run after each change. The result is null when the current dialog is not the report,
    // so callers assert on it.
    BattleReportDetail* open(const MSG_RESP_FIGHTRESULT& r) {
        hud->changeDialog(SettingDialog::kDialogType, false, false);
        frame();
        BattleReportDetail_Show(&r, true, false);
        frame();
        return dynamic_cast<BattleReportDetail*>(hud->getCurrentDialog());
    }
};

TEST_F(BattleReportDetailTest, EachSideListsItsOwnKillsMeasuredAgainstTheOtherSidesLosses) {
    struct Case {
        const char* what;
        // With fightType 0, viewerAttacker alone picks the side. With fightType 1 the side depends
        // on whether home equals the report's galaxy, 777; those two rows set viewerAttacker to
        // the opposite of the expected side, to prove that it is ignored.
        int fightType, viewerAttacker;
        int64_t home;
        bool defender;
    } cases[] = {
        {"PVP attacker", 0, 1, 1, false},
        {"PVP defender", 0, 0, 1, true},
        {"instance in the player's own galaxy", 1, 1, 777, true},
        {"instance elsewhere", 1, 0, 1, false},
    };
    // Player 13 shot nothing down and is still listed, while the entry with id -1 is dropped: what
    // counts is a named player, not a kill.
    const std::vector<int64_t> attackers = {11, 12, 13};
    const std::vector<int64_t> defenders = {21};
    for (const Case& c : cases) {
        MSG_RESP_FIGHTRESULT r;
        sample(r);
        r.fightType = static_cast<uint8_t>(c.fightType);
        r.viewerAttacker = static_cast<uint8_t>(c.viewerAttacker);
        // The home id is set before the dialog opens because the side is chosen while the report
        // is being shown.
        hub->getPlayerRoleInfo()->homeId = c.home;
        BattleReportDetail* d = open(r);
        ASSERT_NE(d, nullptr) << c.what;
        boxplacement::expectPlaced(d, "BattleReportDetail");
        EXPECT_EQ(hud->getCurrentDialogID(), 38u);
        EXPECT_EQ(players(d->getOwnList()), c.defender ? defenders : attackers) << c.what;
        EXPECT_EQ(players(d->getOtherList()), c.defender ? attackers : defenders) << c.what;
        // The attackers' bars run to the defender's losses (4), the defenders' to 9.
        const std::vector<int> attackerBars(3, 4), defenderBars(1, 9);
        EXPECT_EQ(bars(d->getOwnList()), c.defender ? defenderBars : attackerBars) << c.what;
        EXPECT_EQ(bars(d->getOtherList()), c.defender ? attackerBars : defenderBars) << c.what;
        // The own-side flag follows the list a line stands in, not whether its player attacked or
        // defended.
        for (BattleReportShotdownItem* line : lines(d->getOwnList())) EXPECT_TRUE(line->isOwnSide()) << c.what;
        for (BattleReportShotdownItem* line : lines(d->getOtherList())) EXPECT_FALSE(line->isOwnSide()) << c.what;
        // The way back shows the dialog below again.
        ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "1/1")) << c.what;
        frame();
        EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SettingDialog::kDialogType)) << c.what;
    }
}

// Refills one list of an open dialog directly, so the bar rule can be tested apart from the choice
// of sides.
TEST_F(BattleReportDetailTest, BarLengthIsTheLargestCountOnlyWhenNoneIsGiven) {
    MSG_RESP_FIGHTRESULT r;
    sample(r);
    BattleReportDetail* d = open(r);
    ASSERT_NE(d, nullptr);
    struct Case {
        // Only -1 means that no length is given, and then the largest of 3, 7 and 0 is taken. Zero
        // is a real length and must not fall back to 7.
        int barMax, expected;
    } cases[] = {{-1, 7}, {20, 20}, {0, 0}};
    for (const Case& c : cases) {
        d->loadDetailList(r.attackerKills, d->getOtherList(), c.barMax);
        EXPECT_EQ(bars(d->getOtherList()), std::vector<int>(3, c.expected)) << c.barMax;
    }
    // A list refilled holds only the new lines; no list, nothing happens.
    d->loadDetailList(r.defenderKills, d->getOtherList(), -1);
    EXPECT_EQ(players(d->getOtherList()), std::vector<int64_t>{21});
    // With no length given, the single remaining line sets its own bar, 5, and the three
    // attackers' lines no longer count towards it.
    EXPECT_EQ(bars(d->getOtherList()), std::vector<int>{5});
    d->loadDetailList(r.defenderKills, nullptr, -1);
    // No line counts: an empty list.
    MSG_RESP_FIGHTRESULT empty;
    // Loading a message with no named players must also clear the lines that opening the report
    // had put into this list.
    d->loadDetailList(empty.attackerKills, d->getOwnList(), -1);
    EXPECT_TRUE(lines(d->getOwnList()).empty());
    // Nothing is asserted here; the call only has to return when there is no result to show.
    BattleReportDetail_Show(nullptr, false, false);
}

}  // namespace
