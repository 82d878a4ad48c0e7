// The ship stock list: the stock request on showing, the one-cell-per-frame
// first fill in the stock's key order, the at-once rebuild that keeps the
// scroll offset, the kind filter, the placeholders of both fills and the
// taps on cells and placeholders.
#include "ShipRD/ShipScreensTestSupport.h"
#include "UI/Dialog/Ships/SShipShipUI.h"
#include "UI/Dialog/Ships/SShipShipUIItem.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"

namespace {

class ShipStockListTest : public shipstest::ShipsTest {
protected:
    void SetUp() override {
        ShipsTest::SetUp();
        list = SShipShipUI::create(-80);
        list->setPosition(engine::Vec2(30, 100));
        scene->addChild(list, 3);
        list->setVisible(true);
        frames(2);
    }
    std::vector<int64_t> ids() const {
        std::vector<int64_t> out;
        for (SScale9Button* b : list->getList()->getButtons()) out.push_back(b->getID64());
        return out;
    }
    int placeholders() const {
        int n = 0;
        for (SScale9Button* b : list->getList()->getButtons()) n += b->getID64() == -1;
        return n;
    }
    SShipShipUI* list = nullptr;
};

TEST_F(ShipStockListTest, GridSizes) {
    EXPECT_EQ(SShipShipUI::columnsFor(880), 3);
    EXPECT_EQ(SShipShipUI::columnsFor(200), 1);
    // 880 x 400: a cell row takes 268, so 1.49 rows fit and count as 2.
    const std::vector<std::pair<int, int>> rows = {{0, 2}, {2, 2}, {6, 2}, {7, 3}, {9, 3}};
    for (const auto& c : rows) EXPECT_EQ(SShipShipUI::rowsFor(c.first, 880, 400), c.second) << c.first;
    EXPECT_EQ(SShipShipUI::rowsFor(0, 880, 536), 2);  // exactly two
    EXPECT_EQ(SShipShipUI::rowsFor(0, 880, 300), 2);  // 1.12 rows: any fraction counts
}

TEST_F(ShipStockListTest, FirstFillOneCellPerFrameThenRebuildsKeepingTheOffset) {
    ASSERT_EQ(queuedWithId(1318).size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(queuedWithId(1318)[0], 4), 0);
    postStock({{20, 4}, {3, 2}, {100, 1}, {999, 0}});
    EXPECT_TRUE(list->isFilling());
    EXPECT_EQ(list->getList()->count(), 0);
    frame();
    EXPECT_EQ(list->getList()->count(), 1);
    frame();
    EXPECT_EQ(list->getList()->count(), 2);
    frames(10);
    EXPECT_FALSE(list->isFilling());
    // Key order of the ids as text; no cell for an empty entry; three placeholders.
    EXPECT_EQ(ids(), (std::vector<int64_t>{100, 20, 3, -1, -1, -1}));
    EXPECT_EQ(text(list->getFilterLabel()), "All ships");
    auto* first = dynamic_cast<SShipShipUIItem*>(list->getList()->GetButtonAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first->getNameLabel()), "Lancer B");
    EXPECT_EQ(text(first->getCountLabel()), "x1");
    EXPECT_EQ(first->getImageName(), "Body1201.png");
    auto* spare = dynamic_cast<SShipShipUIItem*>(list->getList()->GetButtonAtIndex(5));
    EXPECT_EQ(text(spare->getNameLabel()), "Build ships");
    EXPECT_FALSE(spare->getCountLabel()->isVisible());

    // Enough cells to scroll; the second reply rebuilds at once where the list stood.
    postStock({{20, 4}, {3, 2}, {100, 1}, {1000, 1}, {999, 3}, {5001, 1}, {5002, 1}, {5003, 1}, {5004, 1}});
    EXPECT_FALSE(list->isFilling());
    EXPECT_EQ(list->getList()->count(), 9);
    list->getList()->scrollTo(-150.f, false, true);
    const float offset = list->getList()->getRealPoint();
    ASSERT_NE(offset, 0.f);
    postStock({{20, 4}, {3, 2}, {100, 1}, {1000, 1}, {999, 3}, {5001, 1}, {5002, 1}, {5003, 1}, {5004, 2}});
    EXPECT_EQ(list->getList()->count(), 9);
    EXPECT_EQ(list->getList()->getRealPoint(), offset);

    // Hidden and shown again: a new request and a fill from the start.
    list->setVisible(false);
    list->setVisible(true);
    frame();
    EXPECT_EQ(queuedWithId(1318).size(), 2u);
    postStock({{20, 4}});
    EXPECT_TRUE(list->isFilling());
}

TEST_F(ShipStockListTest, PlaceholdersOfTheTwoFillsDifferWhenTheCellsFillTheirRows) {
    const std::vector<std::pair<int64_t, int>> six = {{20, 1},   {3, 1},   {100, 1},
                                                      {1000, 1}, {999, 1}, {5001, 1}};
    postStock(six);
    frames(20);
    EXPECT_EQ(list->getMatchingCount(), 6);
    EXPECT_EQ(placeholders(), 3);  // one full row more
    postStock(six);
    EXPECT_EQ(placeholders(), 0);
    postStock({{20, 1}, {3, 1}});
    EXPECT_EQ(placeholders(), 4);
    list->setVisible(false);
    list->setVisible(true);
    frame();
    postStock({{20, 1}, {3, 1}});
    frames(20);
    EXPECT_EQ(placeholders(), 4);
    postStock({});
    EXPECT_EQ(placeholders(), 6);  // only placeholders: rows that fit × columns
}

TEST_F(ShipStockListTest, FilterCyclesThroughTheKinds) {
    postStock({{20, 4}, {3, 2}, {100, 1}});
    frames(20);
    struct Step {
        int filter;
        std::string label;
        std::vector<int64_t> ids;
    };
    const Step steps[] = {
        {0, "Frigates", {20, -1, -1, -1, -1, -1}},
        {1, "Cruisers", {100, -1, -1, -1, -1, -1}},
        {2, "Warships", {3, -1, -1, -1, -1, -1}},
        {10, "All ships", {100, 20, 3, -1, -1, -1}},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(layouttouch::tapNode(list->getFilterButton()));
        EXPECT_EQ(list->getFilter(), s.filter);
        EXPECT_EQ(text(list->getFilterLabel()), s.label);
        EXPECT_EQ(ids(), s.ids);
    }
    // The filter holds across a new reply.
    ASSERT_TRUE(layouttouch::tapNode(list->getFilterButton()));
    postStock({{20, 4}, {3, 2}, {100, 1}});
    EXPECT_EQ(ids(), (std::vector<int64_t>{20, -1, -1, -1, -1, -1}));
}

TEST_F(ShipStockListTest, CellsShowDetailsAndPlaceholdersOpenTheShipyard) {
    postStock({{20, 4}});
    frames(20);
    ASSERT_TRUE(layouttouch::tapNode(list->getList()->GetButtonAtIndex(0)));
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    EXPECT_EQ(dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog())->getModelId(), 20);
    hud->closeDialog();
    frames(40);
    ASSERT_TRUE(layouttouch::tapNode(list->getList()->GetButtonAtIndex(1)));
    frames(3);
    EXPECT_EQ(hud->getCurrentDialogID(), 70u);
}

TEST_F(ShipStockListTest, APlaceholdersCaptionLiesAboveItsPicture) {
    // The atlas size of the create picture.
    dialogtest::addFrame("fleet_create.png", 120, 120);
    postStock({{20, 4}});
    frames(20);
    SScale9Button* cell = list->getList()->GetButtonAtIndex(1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getID64(), -1);
    auto* item = dynamic_cast<SShipShipUIItem*>(cell);
    ASSERT_NE(item, nullptr);
    engine::Node* name = item->FindControl("1");
    engine::Node* picture = item->FindControl("3");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(picture, nullptr);
    const engine::Rect2 caption = layouttouch::worldRect(name);
    ASSERT_GT(caption.size.width, 0.f);
    EXPECT_FALSE(caption.intersectsRect(layouttouch::worldRect(picture)));
}

}  // namespace
