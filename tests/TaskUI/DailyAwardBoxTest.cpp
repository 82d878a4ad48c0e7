// The daily award box: cells and summary, the self-close, outside touch and
// back key, one box at a time.
#include "Common/Controls/SScale9ButtonList.h"
#include "TaskUI/DailyTestSupport.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/TaskUI/DailyAwardItem.h"
#include "engine/LabelTTF.h"

using dailytest::DailyTest;

namespace {

// Plain copies of one award cell's values, so a list taken from a box can still be read after that
// box closes.
struct CellView {
    int kind;
    int amount;
    int props;
    int count;
};

// Reads the award list at layout path "2/7" and keeps only rows that are award cells. A missing
// list and a list without such rows both give an empty vector, so the tests assert the size before
// they index.
std::vector<CellView> cellsOf(DailyAwardBox* box) {
    std::vector<CellView> out;
    SScale9ButtonList* list = nullptr;
    box->FindControl(&list, "2/7");
    if (!list) return out;
    for (SScale9Button* row : list->getButtons())
        if (auto* cell = dynamic_cast<DailyAwardItem*>(row))
            out.push_back({cell->getResourceKind(), cell->getAmount(), cell->getPropsId(), cell->getCount()});
    return out;
}

std::string summaryOf(DailyAwardBox* box) {
    engine::LabelTTF* label = nullptr;
    box->FindControl(&label, "2/4");
    return label ? label->getString() : "<none>";
}

// A pop-up of another kind in the HUD's list.
class OtherPopup : public engine::Node, public IPopopDialogProtocol {
public:
    // Only counts the call. It neither removes the node nor takes it out of the HUD's list, so a
    // test that registers this pop-up has to do that itself.
    void closeDialog() override { ++closes; }
    int closes = 0;
};

}  // namespace

TEST_F(DailyTest, AwardBoxWithItemsAndHe3) {
    // The index is the resource kind and the value its amount: amounts[1] = 700 comes back as a
    // cell of kind 1 with 700. Entries of 0 get no cell.
    const int amounts[8] = {0, 700, 0, 0, 0, 0, 0, 0};
    PropsAward items[2];
    items[0].propsId = 901;
    items[0].count = 2;
    items[1].propsId = 902;
    items[1].count = 1;
    DailyAwardBox_PopUp(hud, amounts, 8, items, 2);
    DailyAwardBox* box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(DailyAwardBox_IsClosed());
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    const std::vector<CellView> cells = cellsOf(box);
    // Two items plus one non-zero amount make three cells, with the items first in the caller's
    // order and the resource after them.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].props, 901);
    EXPECT_EQ(cells[0].count, 2);
    EXPECT_EQ(cells[1].props, 902);
    EXPECT_EQ(cells[2].kind, 1);
    EXPECT_EQ(cells[2].amount, 700);
    // With items present the summary names the items only; the 700 shows as a cell but not in this
    // text.
    EXPECT_EQ(summaryOf(box), "You received: Speed-up, Shield.");
    EXPECT_EQ(hud->popupCount(), 1u);

    // A second box waits for nothing: it is not shown.
    DailyAwardBox_PopUp(hud, 1);
    EXPECT_EQ(DailyAwardBox::getOpenBox(), box);
    EXPECT_TRUE(logHas("DailyAwardBox::popUp() ignored: a box is open"));
    // A null parent while a box is open must also leave that box in place.
    DailyAwardBox_PopUp(nullptr, 1);
    EXPECT_EQ(DailyAwardBox::getOpenBox(), box);

    // The box goes away during the steps below, so its end is checked through a weak reference and
    // the raw pointer is not used after that.
    engine::WeakRef<DailyAwardBox> weak(box);
    // The box stays for 3 seconds: at 2.9 it is not closing, at 2.9 + 0.1 it is. The closing then
    // lasts longer than 0.1 and at most 0.15 seconds, which is why the steps are this small.
    stepSeconds(2.9f);
    EXPECT_FALSE(box->isClosing());
    stepSeconds(0.1f);
    ASSERT_TRUE(weak.get());
    EXPECT_TRUE(box->isClosing());
    // The box leaves the HUD's list as soon as closing starts, while the node is still there.
    // DailyAwardBox_IsClosed() turns true later, when the box itself is gone.
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_FALSE(DailyAwardBox_IsClosed());
    stepSeconds(0.1f);
    EXPECT_TRUE(weak.get());
    stepSeconds(0.05f);
    EXPECT_FALSE(weak.get());
    EXPECT_TRUE(DailyAwardBox_IsClosed());
    EXPECT_EQ(DailyAwardBox::getOpenBox(), nullptr);
}

TEST_F(DailyTest, AwardBoxFromChestRows) {
    setBuildings({{0, 4}});
    DailyAwardBox_PopUp(hud, 2);
    DailyAwardBox* box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    std::vector<CellView> cells = cellsOf(box);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].kind, 0);
    EXPECT_EQ(cells[0].amount, 1000);
    EXPECT_EQ(cells[1].kind, 7);
    EXPECT_EQ(cells[1].amount, 5);
    EXPECT_EQ(box->getResourceKinds(), 2);
    EXPECT_EQ(summaryOf(box), "Metal and SP");
    // A direct closeDialog() takes effect without any time step, unlike the self-close. The next
    // pop-up depends on this, since a request made while a box is open is ignored.
    box->closeDialog();
    EXPECT_TRUE(DailyAwardBox_IsClosed());

    setBuildings({{0, 1}});
    DailyAwardBox_PopUp(hud, 0);
    box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(summaryOf(box), "Money chest: 100");
    box->closeDialog();

    // No row: an empty box that still closes by itself.
    DailyAwardBox_PopUp(hud, 77);
    box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(cellsOf(box).empty());
    // 3.2 seconds cover the 3 seconds on show and the 0.15 seconds of closing.
    stepSeconds(3.2f);
    EXPECT_TRUE(DailyAwardBox_IsClosed());
}

TEST_F(DailyTest, AwardBoxDirectAmountsAndLimits) {
    const int amounts[8] = {10, 0, 20, 0, 0, 0, 0, 0};
    DailyAwardBox_PopUp(hud, amounts, 8, nullptr, 0);
    DailyAwardBox* box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    std::vector<CellView> cells = cellsOf(box);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].kind, 0);
    EXPECT_EQ(cells[1].kind, 2);
    // Without items the summary lists the resources instead, here kinds 0 and 2.
    EXPECT_EQ(summaryOf(box), "You received: metal, money.");
    box->closeDialog();

    // Whatever the caller says: 8 amounts, 10 items, no negative count.
    int many[20];
    // Every amount is non-zero, so each kind that is accepted shows up as a cell and the limit can
    // be counted.
    for (int& a : many) a = 5;
    PropsAward items[12];
    for (PropsAward& item : items) {
        item.propsId = 901;
        item.count = -3;
    }
    // The counts 20 and 12 match the real arrays, so cutting them down is the box's own doing: 10
    // items and 8 amounts give the 18 cells below.
    DailyAwardBox_PopUp(hud, many, 20, items, 12);
    box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    cells = cellsOf(box);
    ASSERT_EQ(cells.size(), 18u);
    // The count of -3 is shown as 0, and the item keeps its cell.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(cells[i].count, 0);
    EXPECT_EQ(box->getItemCount(), 10);
    box->closeDialog();

    // The one-item form.
    DailyAwardBox_PopUp(hud, amounts, 8, 902, 4);
    box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    cells = cellsOf(box);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].props, 902);
    EXPECT_EQ(cells[0].count, 4);
    box->closeDialog();
}

TEST_F(DailyTest, AwardBoxClosesOnATouchOutsideOnce) {
    const int amounts[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    DailyAwardBox_PopUp(hud, amounts, 8, nullptr, 0);
    DailyAwardBox* box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    engine::WeakRef<DailyAwardBox> weak(box);
    frame();
    // Inside the pop-up layer nothing happens.
    const engine::Size2 win = engine::Stage::get().winSize();
    engine::TouchInjector::get().tap(engine::Vec2(win.width / 2, win.height / 2));
    EXPECT_FALSE(box->isClosing());
    // Outside, during the opening animation: the close starts at once.
    engine::TouchInjector::get().tap(engine::Vec2(5, 5));
    EXPECT_TRUE(box->isClosing());
    EXPECT_EQ(hud->popupCount(), 0u);
    // A second tap while the box is closing must not start the closing again: 0.15 seconds later
    // the box is gone.
    engine::TouchInjector::get().tap(engine::Vec2(5, 5));
    stepSeconds(0.15f);
    EXPECT_FALSE(weak.get());
    EXPECT_TRUE(DailyAwardBox_IsClosed());
    // No timer of the removed box runs later.
    stepSeconds(3.5f);
    EXPECT_TRUE(DailyAwardBox_IsClosed());
}

TEST_F(DailyTest, BackKeyReachesOnlyOpenBoxes) {
    const int amounts[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    DailyAwardBox_PopUp(hud, amounts, 8, nullptr, 0);
    ASSERT_NE(DailyAwardBox::getOpenBox(), nullptr);
    EXPECT_EQ(hud->popupCount(), 1u);
    // The box is the HUD's one pop-up here, and this call closes it at once, with no time step.
    hud->ClosePopupDialog();
    EXPECT_TRUE(DailyAwardBox_IsClosed());
    EXPECT_EQ(hud->popupCount(), 0u);

    // A box that closed by itself is not in the list: the back key closes
    // the other pop-up, not the removed box.
    DailyAwardBox_PopUp(hud, amounts, 8, nullptr, 0);
    OtherPopup* other = new OtherPopup();
    hud->addChild(other);
    // The HUD holds the pop-up as its child, which keeps it alive for the checks below after the
    // test gives up its own reference.
    other->release();
    stepSeconds(3.3f);
    ASSERT_TRUE(DailyAwardBox_IsClosed());
    // Registered only after the box has gone, so the next close request finds this pop-up alone,
    // provided the box took itself out of the list.
    hud->RetainPopuDialog(other);
    hud->ClosePopupDialog();
    EXPECT_EQ(other->closes, 1);
    hud->ReleasePopuDialog(other);
}

TEST_F(DailyTest, SummaryFormatThatDoesNotFitIsShownAsItStands) {
    engine::Files& files = engine::Files::get();
    files.setSearchPaths({files.writablePath(), std::string(VOSTREL_FIXTURES) + "/daily/badformat/"});
    // The reset comes after the new search paths and before the pop-up, so that the box gets its
    // summary format from the fixture folder.
    LocalizedStrings::resetForTest();
    const int amounts[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    DailyAwardBox_PopUp(hud, amounts, 8, nullptr, 0);
    DailyAwardBox* box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    // The format wants a number where the summary supplies text. The raw format is shown with its
    // %d left in, and the failure is logged.
    EXPECT_EQ(summaryOf(box), "You received %d things");
    EXPECT_TRUE(logHas("stringWithFormat"));
    box->closeDialog();
}
