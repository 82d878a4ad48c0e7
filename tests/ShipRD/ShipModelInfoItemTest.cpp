// The attribute line rows in their six styles, built from the project's
// "ShipModelInfoItem.xml" inside a list on the stage: sizes, placement after
// the previous row, growth and wrapping from label metrics, bonus texts.
#include <gtest/gtest.h>

#include "Common/Display/SProgressBar.h"
#include "ShipRD/ShipRDTestSupport.h"
#include "engine/LabelTTF.h"

namespace {

using shiprdtest::ShipRDTest;
typedef ShipModelInfoItem Item;

// Rows are placed one below the other, so these tests depend on the order in which rows are added
// and shown. reveal does both for the usual case; tests about hidden rows or rows without a list
// do the steps by hand.
class ShipModelInfoItemTest : public ShipRDTest {
protected:
    // The rows added as the viewer adds them, then shown in order and drawn twice.
    void reveal(const std::vector<Item*>& rows) {
        addRows(rows);
        // Shown from first to last, because a row takes its place from the bottom of the one
        // before it.
        for (Item* r : rows) r->setVisible(true);
        frame();
        frame();
    }
    // A row's y is treated as its middle, and y grows upwards. A row 34 high at y -30 has its top
    // at -13 and its bottom at -47.
    static float top(const Item* r) { return r->getPositionY() + r->getContentSize().height / 2.f; }
    static float bottom(const Item* r) { return r->getPositionY() - r->getContentSize().height / 2.f; }
};

TEST_F(ShipModelInfoItemTest, EachStyleTakesItsSizeAndFollowsThePreviousRowAHiddenRowStaysUnbuilt) {
    // The order matters: the row at position i is expected to show layout group i + 1, and heights
    // below lists its sizes in the same order.
    std::vector<Item*> rows = {
        Item::createLineStyle(),
        Item::createOnStringStyle("Lancer"),
        Item::createTwoStringStyle("Shield", "50", ""),
        Item::createWithReousece("Build cost", 100, 20, 30, 0, 0, 0),
        Item::createWithProgress("Attack", 30, 10, 60, 0),
        Item::createTwoLineStringStyle("Laser", "Supply 1.0"),
    };
    for (Item* r : rows) ASSERT_NE(r, nullptr);
    Item* hidden = Item::createTwoStringStyle("Endure", "200", "");
    addRows(rows);
    // The hidden row gets the same list, an index after the last row and the list pointer, so
    // being invisible is what keeps it from being built.
    list->addButton(hidden, true, nullptr, nullptr, -1);
    hidden->setIndex(static_cast<int>(rows.size()));
    hidden->setListViewPtr(list);
    hidden->setVisible(false);
    // Taken before the frames are drawn, to show later that drawing did not move the row.
    const engine::Vec2 hiddenAt = hidden->getPosition();
    for (Item* r : rows) r->setVisible(true);
    frame();
    frame();

    // With a margin m the first row, 4 high, reaches from -m to -m - 4, and the second one starts
    // at -2m - 4. The checks below allow one point of difference.
    const float heights[] = {4, 34, 30, 70, 30, 47};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->getContentSize(), engine::Size2(260.f, heights[i]));
        ASSERT_TRUE(rows[i]->isLoaded());
        ASSERT_NE(rows[i]->getGroup(static_cast<int>(i) + 1), nullptr);
        // The layout holds the groups of the six styles together, so the five that do not belong
        // to the row must be hidden.
        for (int g = 1; g <= 6; ++g)
            EXPECT_EQ(rows[i]->getGroup(g)->isVisible(), g == static_cast<int>(i) + 1) << "group " << g;
        EXPECT_TRUE(rows[i]->getLayoutRoot()->isVisible());
        if (i == 0)
            EXPECT_NEAR(top(rows[0]), -static_cast<float>(list->getMargin()), 1.f);
        else
            EXPECT_NEAR(top(rows[i]), bottom(rows[i - 1]) - static_cast<float>(list->getMargin()), 1.f);
    }
    // No layout was loaded for the hidden row, and it still stands where it was before the frames.
    EXPECT_FALSE(hidden->isLoaded());
    EXPECT_EQ(hidden->getLayoutRoot(), nullptr);
    EXPECT_EQ(hidden->getPosition(), hiddenAt);
    EXPECT_EQ(engine::Log::texts(), std::vector<std::string>());
}

TEST_F(ShipModelInfoItemTest, ValuesAndBonusesShowOnlyWhereGiven) {
    Item* plain = Item::createTwoStringStyle("Shield", "50", "");
    Item* bonus = Item::createTwoStringStyle("Shield", "50", "+25");
    Item* cost = Item::createWithReousece("Build cost", 100, 20, 30, 0, 0, 0);
    // The last three numbers are values 4 to 6. Value 4, the 1000, is the cut of the first number
    // and is shown as 1000 x 0.01 = 10.
    Item* cut = Item::createWithReousece("Build cost", 100, 20, 30, 1000, 0, 1500);
    Item* bar = Item::createWithProgress("Attack", 30, 10, 60, 0);
    Item* barBonus = Item::createWithProgress("Attack", 30, 10, 60, 5);
    // The third number is the maximum the bar is measured against; here it is 0, and -3 in the
    // next row.
    Item* noMax = Item::createWithProgress("Range", 7, 0, 0, 0);
    Item* negativeMax = Item::createWithProgress("Range", 7, 0, -3, 0);
    reveal({plain, bonus, cost, cut, bar, barBonus, noMax, negativeMax});

    // Two texts: the bonus pushes the value left of it by 4.
    EXPECT_FALSE(plain->getLabel(3)->isVisible());
    // 250 is the value's place when nothing stands to its right. A bonus 24 wide would move it to
    // 250 - 24 - 4 = 222.
    EXPECT_FLOAT_EQ(plain->getLabel(2)->getPositionX(), 250.f);
    EXPECT_EQ(plain->getLabel(2)->getString(), "50");
    ASSERT_TRUE(bonus->getLabel(3)->isVisible());
    EXPECT_EQ(bonus->getLabel(3)->getString(), "+25");
    EXPECT_FLOAT_EQ(bonus->getLabel(2)->getPositionX(),
                    250.f - bonus->getLabel(3)->getContentSize().width - 4.f);

    // Resource: two numbers; a cut shows value x 0.01 and moves its number's group.
    EXPECT_EQ(cost->getNumberLabelA()->getString(), "100");
    EXPECT_EQ(cost->getNumberLabelB()->getString(), "20");
    EXPECT_FALSE(cost->getLabel(3)->isVisible());
    EXPECT_FALSE(cost->getLabel(4)->isVisible());
    EXPECT_FLOAT_EQ(cost->getNumberLabelA()->getParent()->getPositionX(), 250.f);
    ASSERT_TRUE(cut->getLabel(3)->isVisible());
    EXPECT_EQ(cut->getLabel(3)->getString(), "(-10)");
    // The parent is measured because the number moves together with its whole group. The second
    // number has no cut, so its group stays at 250.
    EXPECT_FLOAT_EQ(cut->getNumberLabelA()->getParent()->getPositionX(),
                    250.f - cut->getLabel(3)->getContentSize().width - 4.f);
    EXPECT_FALSE(cut->getLabel(4)->isVisible());  // value 5 is 0; value 6 is not shown
    EXPECT_FLOAT_EQ(cut->getNumberLabelB()->getParent()->getPositionX(), 250.f);

    // Progress: current against last, with the bonus when there is one.
    EXPECT_EQ(bar->getLabel(2)->getString(), "30/60");
    EXPECT_EQ(barBonus->getLabel(2)->getString(), "30(+5)/60");
    EXPECT_EQ(bar->getProgressBar()->getMaxValue(), 60);
    // 30 of 60 is 50 percent. The 10 passed between them appears neither in the text nor in this
    // percentage.
    EXPECT_FLOAT_EQ(bar->getProgressBar()->getTargetPercent(), 50.f);
    for (Item* r : {noMax, negativeMax}) {
        // The text still names the maximum as it was given, "7/0" and "7/-3"; it is the bar that
        // falls back to empty.
        EXPECT_EQ(r->getLabel(2)->getString(), "7/" + std::to_string(r->getValue(3)));
        EXPECT_FLOAT_EQ(r->getProgressBar()->getTargetPercent(), 0.f);  // empty, not divided by 0
    }
}

TEST_F(ShipModelInfoItemTest, ATitleRunningIntoItsValueGrowsTheRowAndLiftsTheTitle) {
    // Font 16 by the default rule: 8 points a character.
    Item* fits = Item::createTwoStringStyle("Laser damage", "10-20", "");
    Item* overlaps = Item::createTwoStringStyle("Laser damage of the long range turrets", "10-20", "");
    // The bonus is what makes this one too long. At 8 points a character the title takes 24 x 8 =
    // 192, while the value, 40 wide and pushed left by a bonus of 32 and the gap of 4, already
    // starts at 250 - 32 - 4 - 40 = 174.
    Item* overBonus = Item::createTwoStringStyle("Laser damage, long range", "10-20", "+10%");
    reveal({fits, overlaps, overBonus});

    EXPECT_FALSE(fits->shouldAddNewLine());
    EXPECT_EQ(fits->getContentSize(), engine::Size2(260.f, 30.f));
    EXPECT_FLOAT_EQ(fits->getLabel(1)->getPositionY(), 15.f);
    // The layout hangs half the row's height down, 30 / 2 = 15, when the title fits.
    EXPECT_FLOAT_EQ(fits->getLayoutRoot()->getPositionY(), -15.f);
    for (Item* r : {overlaps, overBonus}) {
        SCOPED_TRACE(r->getText(1));
        EXPECT_TRUE(r->shouldAddNewLine());
        // 30 + 16 (value's height) - (30 - 16) / 2 spare around the title
        EXPECT_EQ(r->getContentSize(), engine::Size2(260.f, 39.f));
        // The 15 of a title that fits, plus the value's height of 16, which puts the title on a
        // line above the value.
        EXPECT_FLOAT_EQ(r->getLabel(1)->getPositionY(), 31.f);
        // Half of the grown row and then the 7 points of spare space, (30 - 16) / 2, that were
        // taken off its height: -19.5 - 7 = -26.5.
        EXPECT_FLOAT_EQ(r->getLayoutRoot()->getPositionY(), -39.f / 2.f - 7.f);
        EXPECT_EQ(r->getAnchorPoint(), engine::Vec2(0.f, 0.f));
    }
    // A second update places the title as the first did.
    overlaps->setDataDirty(true);
    frame();
    // If the lift were added to the title's current place, a second update would give 31 + 16 =
    // 47.
    EXPECT_FLOAT_EQ(overlaps->getLabel(1)->getPositionY(), 31.f);
    EXPECT_EQ(overlaps->getContentSize(), engine::Size2(260.f, 39.f));
}

TEST_F(ShipModelInfoItemTest, ATwoLineTextHigherThan47TakesBothLabelsHeights) {
    struct Case {
        float lineHeight;  // multiple of the font size 16
        float height;
    } cases[] = {{47.f / 16.f, 47.f}, {3.f, 96.f}};
    // The first case gives labels exactly 47 high, which is not higher than 47, so the row keeps
    // its size. The second gives 3 x 16 = 48 for each label and 2 x 48 = 96 for the row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineHeight);
        // Set before the row is created, because its labels are measured with the rule in force
        // when they are built.
        engine::TextMetrics::setFontRule("Droid Sans", {}, c.lineHeight);
        Item* row = Item::createTwoLineStringStyle("Laser", "Supply 1.0");
        // Takes away the row of the case before, so the new one has the list to itself.
        list->removeAllButton();
        reveal({row});
        // This style adds the colon and the space; the title was passed as "Laser".
        EXPECT_EQ(row->getLabel(1)->getString(), "Laser: ");
        EXPECT_EQ(row->getContentSize(), engine::Size2(260.f, c.height));
        if (c.height > 47.f) {
            // The title sits on top of the second label, at 48. The layout's corner lies half the
            // row's size left and down, 260 / 2 = 130 and 96 / 2 = 48.
            EXPECT_FLOAT_EQ(row->getLabel(1)->getPositionY(), row->getLabel(2)->getContentSize().height);
            EXPECT_EQ(row->getLayoutRoot()->getPosition(), engine::Vec2(-130.f, -48.f));
        }
    }
}

TEST_F(ShipModelInfoItemTest, ARowWithoutItsListFillsButNeitherMovesNorWraps) {
    Item* row = Item::createTwoStringStyle("Laser damage of the long range turrets", "10-20", "");
    // Added without setListViewPtr, so the row has no list to take its place from. The title is
    // the one that makes a row 39 high when the list is set; here it stays at 30.
    list->addButton(row, true, nullptr, nullptr, -1);
    const engine::Vec2 at(40.f, -300.f);
    row->setPosition(at);
    frame();
    EXPECT_EQ(row->getLabel(1)->getString(), "Laser damage of the long range turrets");
    EXPECT_EQ(row->getPosition(), at);
    EXPECT_EQ(row->getContentSize(), engine::Size2(260.f, 30.f));
}

TEST_F(ShipModelInfoItemTest, TheRowWithIndexZeroRestartsTheListsSequence) {
    Item* row = Item::createOnStringStyle("Lancer");
    addRows({row});
    // Leaves the list as if other rows had been placed down to -900. Without the restart the new
    // row would hang below that point instead of one margin under the top.
    list->setFirstItem(false);
    list->setLastItemY(-900);
    row->setVisible(true);
    frame();
    EXPECT_NEAR(top(row), -static_cast<float>(list->getMargin()), 1.f);
}

TEST_F(ShipModelInfoItemTest, ATextThatDoesNotFitItsArgumentsShowsItsKey) {
    // Written before the rows are built, so their texts are made from these strings. Both strings
    // ask for something other than what the row passes.
    writeTexts("\"ShipModelInfoItem_2\" = \"%s of %s\";\n\"ShipModelInfoItem_1\" = \"%d\";\n");
    Item* bar = Item::createWithProgress("Attack", 30, 10, 60, 0);
    Item* cut = Item::createWithReousece("Build cost", 100, 20, 30, 1000, 0, 0);
    reveal({bar, cut});
    EXPECT_EQ(bar->getLabel(2)->getString(), "ShipModelInfoItem_2");
    EXPECT_EQ(cut->getLabel(3)->getString(), "ShipModelInfoItem_1");
    // The mismatch is also logged, unlike in the first test, where correct texts leave the log
    // empty.
    EXPECT_FALSE(engine::Log::texts().empty());
}

}  // namespace
