// The merge centre dialog and its openers: tabs and views, the back stack,
// the main card from the commander list, and the merge texts.
#include <gtest/gtest.h>

#include "Common/Controls/SScale9RadioButtonList.h"
#include "MergeCenter/MergeCenterTestSupport.h"

namespace {

// Opens the merge centre through its global openers and checks which tab and view result, both
// from an empty screen and over another dialog. The level-up opener also works on a centre that is
// already open: it changes the tab and sets the main card. Changing tabs swaps the view under the
// same centre, while a tap on the current tab leaves slots and list alone. The last test needs no
// dialog and checks the text and scroll helpers directly.
class MergeCentreTest : public mergetest::MergeTest {
protected:
    // The dialog closes, with two frames to do so, before the base teardown runs.
    void TearDown() override {
        hud()->hideDialog();
        frames(2);
        MergeTest::TearDown();
    }
};

TEST_F(MergeCentreTest, OpenersPickTheView) {
    // The argument picks the view: 0 for level-up, 1 for decomposition.
    Merge_ShowDoMergeUI(0);
    frames(3);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(hud()->getCurrentDialogID(), 27u);
    EXPECT_EQ(page()->getView(), LevelUpCommander::kLevelUp);
    EXPECT_TRUE(page()->FindControl("5")->isVisible());
    EXPECT_FALSE(page()->FindControl("6")->isVisible());
    // The level-up view without a main card: empty list, zero preview.
    EXPECT_TRUE(rows().empty());
    // Without a main card the label reads 0, not the usual card level plus one.
    EXPECT_EQ(at("5/1/1/1"), "0");
    EXPECT_EQ(at("41"), ZurEvadi::formatKey("CardMergingDialog_29", 0, 0, 0));

    // Over another dialog the decomposition view, the stack left as it was.
    hud()->hideDialog();
    frames(2);
    hud()->showDialog(CommanderListPage::kDialogType);
    frames(3);
    // Taken after the commander list is up, so the later comparison shows whether opening the
    // centre over it changed the stack.
    const size_t waiting = hud()->backDialogCount();
    Merge_ShowDoMergeUI(1);
    frames(3);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getView(), LevelUpCommander::kDecomposition);
    EXPECT_EQ(hud()->backDialogCount(), waiting);
    EXPECT_TRUE(page()->FindControl("6")->isVisible());
}

TEST_F(MergeCentreTest, LevelUpOverTheDecompositionTab) {
    const mergetest::Cmd main{23, 41, 3, 1, 4};
    store({main, {24, 40, 2, 0, 0}});
    storeDetail(main, 0);
    // Card 81 is of type 3 like the main card, so it is the one stack listed for it.
    bag({{81, 2}});
    Merge_ShowDoMergeUI(1);
    frames(3);
    ASSERT_EQ(page()->getView(), LevelUpCommander::kDecomposition);

    // Called while the decomposition tab is showing, so the open centre has to switch its tab, not
    // just its view.
    Merge_ShowCommanderLevelUp(23, true);
    frames(2);
    ASSERT_NE(centre(), nullptr);
    EXPECT_EQ(centre()->getSelectedPage(), 0);
    EXPECT_EQ(page()->getView(), LevelUpCommander::kLevelUp);
    EXPECT_EQ(page()->getMainItem()->getCommanderId(), 23);
    EXPECT_EQ(at("5/44/2"), "Capella");
    ASSERT_EQ(rows().size(), 1u);

    // Tapping tab 1 again calls back but keeps the view as it is.
    put(rows()[0]);
    ASSERT_EQ(slot(0)->getPropsId(), 81);
    // Kept only to compare addresses later: the same row object means the list was not rebuilt.
    LevelUpCommanderItem* listedRow = rows().at(0);
    ASSERT_TRUE(layouttouch::tapNode(centre()->getTabs()->GetButtonByTag(1)));
    frames(2);
    EXPECT_EQ(centre()->getSelectedPage(), 0);
    EXPECT_EQ(slot(0)->getPropsId(), 81);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0], listedRow);

    ASSERT_TRUE(layouttouch::tapNode(centre()->getTabs()->GetButtonByTag(2)));
    frames(2);
    // Tab buttons carry tags from 1 and pages count from 0, so tag 2 selects page 1.
    EXPECT_EQ(centre()->getSelectedPage(), 1);
    EXPECT_EQ(page()->getView(), LevelUpCommander::kDecomposition);
}

TEST_F(MergeCentreTest, ObservesOnlyWhileShown) {
    Merge_ShowDoMergeUI(0);
    frames(3);
    // The hidden case comes first. After a shown notice, the toast text would no longer tell
    // whether the hidden page had reacted.
    page()->setVisible(false);
    hudtest::post(1097, hudtest::Rec(1097, 4).b);
    EXPECT_EQ(toast(), "");
    // Showing the page again is enough for it to receive notices; it need not be reopened.
    page()->setVisible(true);
    hudtest::post(1097, hudtest::Rec(1097, 4).b);
    EXPECT_EQ(toast(), L("CardMergingDialog_31"));
}

TEST_F(MergeCentreTest, MergeTexts) {
    const struct {
        int type;
        const char* key;
    } cases[] = {{1, "CommanderText50"}, {2, "CommanderText51"}, {3, "CommanderText52"},
                 {4, "CommanderText51"}, {5, "CommanderText51"}, {0, "Boss33"},
                 {-2, "Boss33"}};
    // Types 2, 4 and 5 share one text, and values outside the range, negative ones included, fall
    // back to Boss33.
    for (const auto& c : cases)
        EXPECT_EQ(Merge_FeatureTypeToString(c.type, 12), ZurEvadi::formatKey(c.key, 12)) << c.type;
    // Checked against plain text as well, so that a key missing from the text table on both sides
    // cannot pass unnoticed.
    EXPECT_EQ(Merge_FeatureTypeToString(1, 7), "Attack +7");
    const struct {
        int id;
        bool scroll;
    } scrolls[] = {{944, false}, {945, true}, {952, true}, {953, false},
                   {954, true},  {965, true}, {966, false}};
    // The cases sit on the edges of two ranges, 945 to 952 and 954 to 965. The id between them,
    // 953, is not a scroll.
    for (const auto& s : scrolls) EXPECT_EQ(Merge_IsSyntheticScroll(s.id), s.scroll) << s.id;
}

}  // namespace
