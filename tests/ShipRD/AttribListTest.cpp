// The model viewer's attribute list built from the project's viewer layout:
// the lines in order with and without technology, the reveal of one row per
// frame, reloads, and designs without a body or a cost.
#include <gtest/gtest.h>

#include "DataCtrl/ShipInfoCtrl.h"
#include "ShipRD/ShipRDTestSupport.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "engine/Stage.h"
#include "support/BoxPlacement.h"

namespace {

using shiprdtest::Line;
using shiprdtest::ShipRDTest;
typedef ShipBlueprintModelViewer Viewer;

// Gives each test a fresh viewer in the middle of the window, with no design loaded yet.
class AttribListTest : public ShipRDTest {
protected:
    void SetUp() override {
        ShipRDTest::SetUp();
        viewer = new Viewer();
        ASSERT_TRUE(viewer->init());
        // The test keeps a plain pointer; once the viewer is added below, the scene's reference
        // keeps it alive. It has to be added before the pool is next emptied.
        viewer->autorelease();
        ASSERT_FALSE(viewer->hasError());
        const engine::Size2 win = engine::Stage::get().winSize();
        viewer->setPosition(engine::Vec2(win.width / 2.f, win.height / 2.f));
        scene->addChild(viewer, 10);
        ASSERT_NE(viewer->getAttribList(), nullptr);
        // Messages from building the viewer are dropped, so a test that counts log lines counts
        // its own loads.
        engine::Log::clear();
    }
    std::vector<Line> lines() const { return shiprdtest::linesOf(viewer->getAttribRows()); }
    // The blocks of the part sums for the design.
    std::vector<Line> partBlocks(int design, bool withTechnology) {
        return shiprdtest::partBlocks(design, withTechnology);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    Viewer* viewer = nullptr;
};

// The separator row: kind 0 and no texts.
const Line kLine{0, "", "", ""};

TEST_F(AttribListTest, TheListHoldsTheDesignsLinesInOrder) {
    viewer->setBlueprintId(2006, false);
    EXPECT_EQ(viewer->getBlueprintId(), 2006);
    EXPECT_FALSE(viewer->isModelMode());
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    ShipModelInfoEx values;
    // Most expected figures come from the same controller that serves the viewer, so this test is
    // about rows, order and formatting. Turn and Stability are written out as numbers and check
    // the sums themselves.
    ships->CalcShipModelValue(2006LL, values, false);
    ShipInfoCtrl::SShipBlueprintBasicAttrib basic;
    ships->getShipBlueprintBasicAttrib(2006, basic);

    // The first number of a line is the kind of row: 2 a name with a value, 4 one of the five
    // meters, 1 the features, 3 the cost, 0 a separator. The order fixes the indices used in this
    // file: meters at 2 to 6, features at 8, Turn at 9.
    std::vector<Line> expected = {
        {2, "Combat assessment", std::to_string(values.defenceAssessment + values.attackAssessment), ""},
        kLine,
        {4, "Attack", "", ""},
        {4, "Endure", "", ""},
        {4, "Shield", "", ""},
        {4, "Range", "", ""},
        {4, "Locomotivity", "", ""},
        kLine,
        {1, "Balanced, Fast", "", ""},
        {2, "Turn", "5.0", ""},  // laser 2 + 0.5, engine 1, hull 1 + 0.5
        {2, "Yare", ZurEvadi::stringWithFormat("%.1f", values.Yare), ""},
        {2, "Stability", "3.0", ""},  // laser 1, hull 2
        {2, "Defend", ZurEvadi::stringWithFormat("%.1f%%", values.Defend), ""},
        kLine,
    };
    for (const Line& l : partBlocks(2006, false)) expected.push_back(l);
    expected.push_back(kLine);
    expected.push_back({2, "Build time", ZurEvadi::stringWithFormat("%.0f s", values.CreateTime), ""});
    expected.push_back({3, "Build cost", "", ""});
    EXPECT_EQ(lines(), expected);

    const std::vector<ShipModelInfoItem*>& rows = viewer->getAttribRows();
    // Must stand in the order of the meter rows, as the loop pairs entry i with row 2 + i; the
    // speed figures belong to "Locomotivity".
    const ShipInfoCtrl::SShipBlueprintBasicAttrib::SMetaData* metas[] = {
        &basic.attack, &basic.endure, &basic.shield, &basic.range, &basic.speed};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[2 + i]->getValue(1), metas[i]->value);
        EXPECT_EQ(rows[2 + i]->getValue(2), metas[i]->first);
        EXPECT_EQ(rows[2 + i]->getValue(3), metas[i]->last);
        // Value 4 of a meter carries the technology bonus, so it is 0 in a load without
        // technology.
        EXPECT_EQ(rows[2 + i]->getValue(4), 0);
    }
    // The cost row comes last and keeps its amounts in values 1 to 3 and their bonuses in 4 to 6.
    const ShipModelInfoItem* cost = rows.back();
    EXPECT_EQ(cost->getValue(1), values.Metal);
    EXPECT_EQ(cost->getValue(2), values.He3);
    EXPECT_EQ(cost->getValue(3), values.Money);
    EXPECT_EQ(cost->getValue(4) + cost->getValue(5) + cost->getValue(6), 0);
}

TEST_F(AttribListTest, WithTechnologyTheSameLinesCarryTheirBonuses) {
    // Everything is researched before the first load too, so the plain lines also prove that a
    // load without technology ignores finished research.
    researchAll();
    viewer->setBlueprintId(2006, false);
    const std::vector<Line> plain = lines();
    // Copied as numbers, because the second load replaces the rows and pointers to the old ones
    // would dangle.
    std::vector<std::vector<int>> plainValues;
    for (const ShipModelInfoItem* r : viewer->getAttribRows())
        plainValues.push_back({r->getValue(4), r->getValue(5), r->getValue(6)});
    viewer->setBlueprintId(2006, true);
    EXPECT_TRUE(viewer->isWithTechnology());
    const std::vector<Line> bonused = lines();
    const std::vector<ShipModelInfoItem*>& rows = viewer->getAttribRows();
    // Both lists are walked with one index below, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(plain.size(), bonused.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << i << " " << plain[i]);
        EXPECT_EQ(plain[i].text1, bonused[i].text1);
        EXPECT_EQ(plain[i].text3, "");
        EXPECT_EQ(plainValues[i], std::vector<int>({0, 0, 0}));
        // A bonus can sit in the third text or, for meters and cost, just in values 4 to 6.
        // Looking at the text alone would miss those rows. A row with neither must equal its plain
        // twin in all its texts.
        const bool valued = rows[i]->getValue(4) > 0 || rows[i]->getValue(5) > 0 || rows[i]->getValue(6) > 0;
        if (bonused[i].text3.empty() && !valued) {
            EXPECT_EQ(plain[i], bonused[i]);
            continue;
        }
        changed.push_back(bonused[i].text1 + " " + bonused[i].text3);
    }
    // In row order. Entries that end in a blank have their bonus in the values and no third text.
    // Shield and Endure occur twice, first as meters and later as lines of the part blocks. Range
    // and Locomotivity are absent because they gain nothing.
    const std::vector<std::string> expected = {
        "Attack ",
        "Endure ",
        "Shield ",  // progress bonuses in value 4
        "Turn +2.5",
        "Yare +1.0",
        "Stability +0.3",
        "Defend +2.0%",
        "Damage +10%",
        "Kinetic damage +10%",
        "Laser damage +10%",
        "Critical rate +20%",
        "Blast +5%",
        "Shield +75",
        "Endure +100",
        "Laser counteract +3",
        "Rebound 0.2 of the damage +0.15",
        "Build time -6 s",
        "Build cost ",
    };
    EXPECT_EQ(changed, expected);
    const ShipModelInfoItem* cost = rows.back();
    // Cost bonuses are kept in hundredths: a tenth of 100 metal is 10, held as 1000. In the same
    // way 400 and 1500 mean 4 and 15.
    EXPECT_EQ(cost->getValue(4), 1000);  // 100 metal x 0.1 x 100
    EXPECT_EQ(cost->getValue(5), 400);
    EXPECT_EQ(cost->getValue(6), 1500);
}

TEST_F(AttribListTest, RowsAppearOnePerFrameInIndexOrder) {
    viewer->setBlueprintId(2006, false);
    SScale9ButtonList* list = viewer->getAttribList();
    const std::vector<ShipModelInfoItem*>& rows = viewer->getAttribRows();
    // The list holds all its rows from the start, hidden; the frames that follow reveal them and
    // add none.
    ASSERT_EQ(list->count(), static_cast<int>(rows.size()));
    for (size_t j = 0; j < rows.size(); ++j) {
        EXPECT_EQ(rows[j]->getIndex(), static_cast<int>(j));
        EXPECT_EQ(rows[j]->getListViewPtr(), list);
        EXPECT_FALSE(rows[j]->isVisible());
    }
    // Three frames reveal indices 0, 1 and 2 and no more.
    frames(3);
    EXPECT_EQ(viewer->getShownRows(), 3);
    for (size_t j = 0; j < rows.size(); ++j) EXPECT_EQ(rows[j]->isVisible(), j < 3) << j;
    // While the shown rows fit the list's window (later ones scroll below it).
    boxplacement::expectPlaced(viewer, "ship model viewer");
    // With the three frames before, this runs three frames past the last row. The count must stop
    // at the number of rows and the timer must be gone.
    frames(static_cast<int>(rows.size()));
    EXPECT_EQ(viewer->getShownRows(), static_cast<int>(rows.size()));
    EXPECT_FALSE(viewer->isScheduled(ENGINE_TIMER(Viewer::onAsynLoadShipAttribItem)));
    for (size_t j = 1; j < rows.size(); ++j) {
        if (!rows[j]->isLoaded()) continue;  // below the list's window
        EXPECT_LT(rows[j]->getPositionY(), rows[j - 1]->getPositionY()) << j;
    }
    // If no row were loaded, the loop above would skip them all and prove nothing.
    EXPECT_TRUE(rows.front()->isLoaded());
}

// Reloads in the middle of the reveal, after three rows, so both old rows and a half-finished
// count could be carried over.
TEST_F(AttribListTest, AReloadLeavesNoRowOfTheFirstBlueprint) {
    viewer->setBlueprintId(2006, false);
    frames(3);
    // Weak references do not keep the rows alive and turn false once a row is destroyed, which is
    // what the test looks for after the reload.
    std::vector<engine::WeakRef<ShipModelInfoItem>> first;
    for (ShipModelInfoItem* r : viewer->getAttribRows()) first.emplace_back(r);
    // The low 32 bits of a model id are the blueprint id: 4294967296 + 2005 must come back as
    // 2005, with the upper part dropped.
    viewer->setShipModelId((1LL << 32) + 2005, false);
    EXPECT_TRUE(viewer->isModelMode());
    EXPECT_EQ(viewer->getBlueprintId(), 2005);
    EXPECT_EQ(viewer->getShownRows(), 0);
    SScale9ButtonList* list = viewer->getAttribList();
    const std::vector<ShipModelInfoItem*>& rows = viewer->getAttribRows();
    ASSERT_EQ(list->count(), static_cast<int>(rows.size()));
    // The list must hold the very same row objects as the viewer, at the same indices.
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->GetButtonAtIndex(i), rows[static_cast<size_t>(i)]);
    for (const auto& old : first) EXPECT_FALSE(old) << "a row of the first blueprint lives on";
    // One frame after the reload exactly the first row may show; a reveal that went on from the
    // old count would show a different one.
    frames(1);
    EXPECT_TRUE(rows[0]->isVisible());
    EXPECT_FALSE(rows[1]->isVisible());
}

TEST_F(AttribListTest, DesignsWithoutABodyOrACost) {
    viewer->setBlueprintId(2008, false);  // its body is in no table
    EXPECT_TRUE(viewer->getAttribRows().empty());
    EXPECT_EQ(viewer->getAttribList()->count(), 0);
    // With no rows there is nothing to reveal, so no timer may be left running.
    EXPECT_FALSE(viewer->isScheduled(ENGINE_TIMER(Viewer::onAsynLoadShipAttribItem)));
    EXPECT_EQ(engine::Log::count("body 1999 of model 2008 not found"), 1u);

    // Loaded into the viewer whose last load found no body, so this also shows that a failed load
    // does not block the next one.
    viewer->setBlueprintId(2002, false);  // a bare hull: no parts, no cost
    const std::vector<Line> bare = lines();
    ASSERT_GE(bare.size(), 3u);
    // A design without a cost gets no cost row, so the build time moves to the end of the list.
    EXPECT_EQ(bare.back().text1, "Build time");
    EXPECT_EQ(bare[bare.size() - 2], kLine);
    EXPECT_EQ(bare[bare.size() - 3], kLine);    // no part blocks between the two lines
    EXPECT_EQ(bare[8], (Line{1, "", "", ""}));  // no features

    viewer->setBlueprintId(2001, false);  // a laser needed 3 times: 3 x (2 + 0.5), hull 1.5
    EXPECT_EQ(lines()[9], (Line{2, "Turn", "9.0", ""}));
}

TEST_F(AttribListTest, ATurnBonusShowsFromAHundredthOn) {
    // The twin's turn sum is 2.5 (the laser's 2 + 0.5).
    const struct {
        const char* factor;
        const char* bonus;
    } cases[] = {{"0.002", ""}, {"0.004", "+0.0"}, {"0.04", "+0.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        // Starts from the unchanged fixture files in each round and replaces the weapon
        // technologies with a single row, so no other weapon bonus can mix into the sum.
        std::map<std::string, std::string> pack =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/shiprd/pack");
        pack["xml/base/WeaponTech.xml"] =
            std::string(
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<WeaponTech><Row GroupID=\"204\" "
                "Name=\"Helm\"><Level GroupLV=\"1\" Turn=\"") +
            c.factor + "\"/></Row></WeaponTech>\n";
        // The pack goes in before the research, because group 204 at level 1 refers to the row
        // just written.
        installPack(pack);
        research({{204, 1}});
        viewer->setBlueprintId(2005, true);
        ASSERT_GT(lines().size(), 9u);
        // The value stays at the plain sum of 2.5; the bonus is shown beside it and is not added
        // in.
        EXPECT_EQ(lines()[9], (Line{2, "Turn", "2.5", c.bonus}));
    }
}

}  // namespace
