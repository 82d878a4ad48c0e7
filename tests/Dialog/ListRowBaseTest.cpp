// The list-row bases: lazy layouts inside scroll lists, the grid placement
// and toggle rows with linked states.
#include "Common/Controls/SScale9ButtonList.h"
#include "Dialog/DialogTestSupport.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/Dialog/SScale9ToggleButtonItemBase.h"
#include "engine/DrawRecorder.h"
#include "support/LayoutTouch.h"

using namespace dialogtest;

namespace {

// A row that counts its layout loads and its refills, so the tests can tell when the base class
// does either. The text of its label in the layout serves as a format: number 0 gives "Row 0".
class CountingRow : public SScale9ButtonItemBase {
public:
    explicit CountingRow(int n, const char* file = "Test/ListRow.xml") : SScale9ButtonItemBase(file), number(n) {
        // The row ends up in the autorelease pool with no owner, so one that must outlast the
        // pool's next drain has to be given to a list or a node.
        init();
        setContentSize(engine::Size2(280, 50));
        autorelease();
    }
    bool initLayout() override {
        // Counted before the base call, so a load that fails is counted too; the row with the
        // missing file relies on this to read 1.
        ++loads;
        if (!SScale9ButtonItemBase::initLayout()) return false;
        FindControl(&label, "1");
        CacheLabelFormat(label);
        return true;
    }
    void updateData() override {
        ++updates;
        shownWhenFilled = m_root && m_root->isVisible();
        UpdateLabelFormat(label, number);
    }
    int number;
    int loads = 0;
    int updates = 0;
    // Starts true, so the later expectation of false also fails if updateData never ran.
    bool shownWhenFilled = true;
    engine::LabelTTF* label = nullptr;
};

class ToggleRow : public SScale9ToggleButtonItemBase {
public:
    ToggleRow() : SScale9ToggleButtonItemBase("Test/ToggleRow.xml") {
        init();
        setContentSize(engine::Size2(100, 100));
        autorelease();
    }
};

}  // namespace

class ListRowBaseTest : public DialogTest {};

TEST_F(ListRowBaseTest, OnlyRowsInViewLoadAndAScrolledInRowFillsInTheSameDraw) {
    SScale9ButtonList* list = SScale9ButtonList::create(300, 250);
    list->setPosition(engine::Vec2(100, 500));
    scene->addChild(list, 5);
    std::vector<CountingRow*> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(new CountingRow(i));
        list->addButton(rows.back(), true);
    }
    frame();
    // Rows of 50 with gaps of 10 below a 10 margin: 0 to 3 meet the 250-high window.
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
        // Row i spans 10 + 60 * i to 60 + 60 * i below the top: row 3 ends at 240, while row 4
        // starts at 250, just on the window's edge. A row out of view has not loaded, so its label
        // is still null and must not count as drawn.
        const bool inView = list->CheckItemShow(rows[i]);
        shown += inView ? 1 : 0;
        EXPECT_EQ(rows[i]->loads, inView ? 1 : 0) << i;
        EXPECT_EQ(rows[i]->updates, inView ? 1 : 0) << i;
        EXPECT_EQ(engine::DrawRecorder::get().wasDrawn(rows[i]->label), inView) << i;
    }
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 20);
    // The rows in view run from 0, so their number is also the index of the first hidden one; the
    // check for fewer than 20 keeps it inside the vector.
    CountingRow* next = rows[shown];
    EXPECT_EQ(next->getLayoutRoot(), nullptr);
    EXPECT_EQ(rows[0]->label->getString(), "Row 0");
    EXPECT_FALSE(rows[0]->shownWhenFilled);  // filled before it was shown

    // Row 4 now spans 190 to 240, so the single frame below has to load, fill and draw it.
    list->setRealPoint(60.f, false, false);  // one row further
    ASSERT_TRUE(list->CheckItemShow(next));
    frame();
    EXPECT_EQ(next->loads, 1);
    EXPECT_EQ(next->updates, 1);
    ASSERT_NE(next->label, nullptr);
    EXPECT_EQ(next->label->getString(), "Row " + std::to_string(shown));
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(next->label));
    // However far the list loads ahead, a row that has loaded must have been filled exactly once
    // per load.
    for (int i = shown + 1; i < 20; ++i) EXPECT_EQ(rows[i]->loads, rows[i]->updates) << i;

    frame();  // nothing dirty: no refresh; dirty again: one more
    EXPECT_EQ(next->updates, 1);
    next->setDataDirty(true);
    frame();
    EXPECT_EQ(next->updates, 2);
}

TEST_F(ListRowBaseTest, ARowOutsideAListDrawsOnlyWithAGrandparentAndAFailedLayoutIsNotRetried) {
    CountingRow* lone = new CountingRow(1);
    CountingRow* held = new CountingRow(2);
    engine::Node* holder = engine::Node::create();
    scene->addChild(lone);
    scene->addChild(holder);
    holder->addChild(held);
    frame();
    // Both load and fill; the one straight in the scene has no grandparent.
    EXPECT_EQ(lone->updates, 1);
    EXPECT_EQ(held->updates, 1);
    EXPECT_FALSE(engine::DrawRecorder::get().wasDrawn(lone->label));
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(held->label));

    CountingRow* broken = new CountingRow(2, "Test/NoSuchRow.xml");
    holder->addChild(broken);
    frame();
    // The second frame gives the row a chance to try again; loads staying at 1 shows that the
    // failure is remembered.
    frame();
    EXPECT_EQ(broken->loads, 1);
    EXPECT_EQ(broken->updates, 0);
    EXPECT_EQ(broken->FindControl("1"), nullptr);
}

TEST_F(ListRowBaseTest, RowsSitOnTheirListGrid) {
    struct Case {
        float W, H, w, h;
        int margin;
        bool vertical;
        int index;
        float x, y;
    };
    // The space left over is shared as equal gaps. Two columns of 240 in 500 leave 20 for three
    // gaps of 6.667, so x is 6.667 + 120 = 126.667 and the second row lies 106.667 lower. In the
    // horizontal case two rows of 120 in 300 leave gaps of 20; index 3 is the second row of the
    // second column, at x = 20 + 200 + 20 + 100 = 340 and y = -(20 + 120 + 20 + 60) = -220.
    const Case cases[] = {
        {500, 400, 240, 100, 10, true, 0, 126.667f, -60.f},
        {500, 400, 240, 100, 10, true, 1, 373.333f, -60.f},
        {500, 400, 240, 100, 10, true, 2, 126.667f, -166.667f},
        // A row wider than the list: one column at w / 2, gaps of 8 after the first row.
        {200, 400, 240, 100, 0, true, 0, 120.f, -50.f},
        {200, 400, 240, 100, 0, true, 2, 120.f, -266.f},
        {800, 300, 200, 120, 0, false, 3, 340.f, -220.f},
        // Three columns of 100 in 380: gaps of 20.
        {380, 400, 100, 100, 0, true, 0, 70.f, -50.f},
        {380, 400, 100, 100, 0, true, 2, 310.f, -50.f},
        {380, 400, 100, 100, 0, true, 5, 310.f, -170.f},
    };
    for (const Case& c : cases) {
        CountingRow* row = new CountingRow(0);
        row->setContentSize(engine::Size2(c.w, c.h));
        row->setIndex(c.index);
        row->setFirstRowMargin(c.margin);
        row->setListInfo(engine::Size2(c.W, c.H), c.vertical, true);
        row->updatePos();
        EXPECT_NEAR(row->getPosition().x, c.x, 0.01f) << c.W << " " << c.index;
        EXPECT_NEAR(row->getPosition().y, c.y, 0.01f) << c.W << " " << c.index;
        // The position is worked out afresh from the index, so the offset is added once and does
        // not pile up on the first updatePos.
        row->setOffsetY(-5);
        row->updatePos();
        EXPECT_NEAR(row->getPosition().y, c.y - 5.f, 0.01f);
    }
    // A row without height has no place on the grid: updatePos logs and leaves the position alone.
    // The odd start of (7, 7) makes any write visible.
    CountingRow* flat = new CountingRow(0);
    flat->setContentSize(engine::Size2(100, 0));
    flat->setPosition(engine::Vec2(7, 7));
    flat->setIndex(3);
    flat->setListInfo(engine::Size2(300, 300), true, true);
    flat->updatePos();
    EXPECT_EQ(flat->getPosition(), engine::Vec2(7, 7));
    EXPECT_TRUE(engine::Log::contains("SScale9ButtonItemBase::updatePos()"));
}

TEST_F(ListRowBaseTest, AToggleRowCyclesThroughItsLinkedStates) {
    ToggleRow* row = new ToggleRow();
    row->setLinkID(5);
    row->setToggleIndex(1);  // before the load: only recorded
    EXPECT_EQ(row->getToggleIndex(), 1);
    EXPECT_EQ(row->getShownLinkNode(), nullptr);
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    holder->addChild(row);
    frame();
    ASSERT_NE(row->getLayoutRoot(), nullptr);
    engine::Node* states = row->FindControl("5");
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(row->getStateCount(), 3);
    // The index recorded before the load is applied once the layout exists: the children of the
    // linked node are the states, with the index as their tag.
    EXPECT_EQ(row->getShownLinkNode(), states->getChildByTag(1));

    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(layouttouch::tapReaches(row)) << i;
        seen.push_back(row->getToggleIndex());
        int visible = 0;
        for (engine::Node* s : states->getChildren()) visible += s->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, 1);
        EXPECT_TRUE(states->getChildByTag(row->getToggleIndex())->isVisible());
        EXPECT_EQ(row->getShownLinkNode(), states->getChildByTag(row->getToggleIndex()));
    }
    // Each tap moves to (index + 1) modulo 3, starting from the recorded 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 1, 2}));

    // Without a link id the toggle button's own behaviour: two states.
    ToggleRow* plain = new ToggleRow();
    holder->addChild(plain);
    frame();
    EXPECT_EQ(plain->getStateCount(), 2);
    // Both rows are 100 wide and start at the same place, so without the move a tap could land on
    // the other one.
    plain->setPosition(engine::Vec2(200, 0));  // beside the first row
    frame();
    ASSERT_TRUE(layouttouch::tapReaches(plain));
    ASSERT_TRUE(layouttouch::tapReaches(plain));
    // With two states the two taps go 0, 1, 0.
    EXPECT_EQ(plain->getToggleIndex(), 0);
    EXPECT_EQ(plain->getShownLinkNode(), nullptr);
}
