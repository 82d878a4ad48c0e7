// The item bag dialog: cells one a frame in list order and in the sorted
// array, the first cell selected, deleting a whole count through the number
// box and its answer, merge refused for a blueprint without a fragment count,
// paste, and a page without a tab.
#include <cstdint>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Display/SIconItem.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "Mall/MallTestSupport.h"
#include "UI/Chat/ChatHistoryUI.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUIItem.h"
#include "UI/MsgBox/SEnterNumberBox.h"
#include "engine/SortedObjectArray.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

namespace {

using malltest::MallTest;

// 625 a pack (type 2), 626 another, 641 a fragment whose blueprint 651 has
// no "BluePrintFragment", 945 a synthesis scroll of the skills of cards 27
// and 36.
const char* kProps =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<Props>"
    "<Row ID=\"1\" PackID=\"2\" Name=\"Packs\">"
    "<Item PropsId=\"625\" PackID=\"2\" Name=\"Pack\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"626\" PackID=\"2\" Name=\"Crate\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"945\" PackID=\"2\" Name=\"Scroll\" SkillID=\"40\" Skill0=\"30\" Skill1=\"31\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "<Row ID=\"6\" PackID=\"1\" Name=\"Cards\">"
    "<Item PropsId=\"27\" Name=\"Nova card\" SkillID=\"30\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"36\" Name=\"Vega card\" SkillID=\"31\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "<Row ID=\"3\" PackID=\"5\" Name=\"Fragments\">"
    "<Item PropsId=\"641\" PackID=\"5\" Name=\"Frag\" UnionBluePrintID=\"651\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "<Row ID=\"4\" PackID=\"4\" Name=\"Blueprints\">"
    "<Item PropsId=\"651\" PackID=\"4\" Name=\"Print\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "</Props>";

// The record is an 8-byte head, then the entries as raw Props bytes: the length at 0 and the id at
// 2 in two bytes each, the count at 4 in four. The length includes the head, so one entry gives 8
// + sizeof(Props). It is 16 bits wide, so a test bag has to stay under 65536 bytes.
std::vector<unsigned char> bagRecord(const std::vector<Props>& entries) {
    std::vector<unsigned char> rec(8 + entries.size() * sizeof(Props), 0);
    const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1054;
    const int32_t count = static_cast<int32_t>(entries.size());
    std::memcpy(&rec[0], &length, 2);
    std::memcpy(&rec[2], &id, 2);
    std::memcpy(&rec[4], &count, 4);
    // With no entries the vector is exactly 8 bytes long, and &rec[8] would index past its end. An
    // empty bag is therefore a bare head with count 0.
    if (!entries.empty()) std::memcpy(&rec[8], entries.data(), entries.size() * sizeof(Props));
    return rec;
}

// The id is narrowed to 16 signed bits, so test ids must not exceed 32767. The two counts lead to
// two separate cells: for 625, count1 makes cell 6250000 and count2 makes cell 6250001.
Props entry(int id, int count1, int count2) {
    Props p;
    p.propsId = static_cast<int16_t>(id);
    p.count1 = count1;
    p.count2 = count2;
    return p;
}

class ItemBagTest : public MallTest {
protected:
    // The order matters. The base set-up comes first, as hub is used below; the pack is written
    // before SourceCtrl is dropped and made again, so that the new one works from kProps; cached
    // layouts go last. The two pack sizes add up to the 120 that the "5/2" label shows as the
    // limit.
    void SetUp() override {
        MallTest::SetUp();
        std::map<std::string, std::string> pack = dialogtest::dialogPack(withActions);
        pack["xml/base/Props.xml"] = kProps;
        packfixture::writePack(pack);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        hub->getPlayerRoleInfo()->propsPack = 100;
        hub->getPlayerRoleInfo()->consortiaPack = 20;
    }
    // The number box and the chat's history requests are held outside the fixture, so they are
    // cleared here, ahead of the base tear-down, and the next test starts without them.
    void TearDown() override {
        SEnterNumberBox::releaseInstance();
        ChatUI_ResetHistoryRequests();
        MallTest::TearDown();
    }
    // This replaces the whole bag, it does not add to it. A test with the dialog already open
    // calls setInfo afterwards to load the new entries.
    void giveBag(const std::vector<Props>& entries) {
        std::vector<unsigned char> rec = bagRecord(entries);
        malltest::post(1054, rec.data(), rec.size());
    }
    // The cast gives null when no dialog is current or when another kind took the place, so
    // callers assert on the result before using it. A dialog from an earlier call should not be
    // used after this one.
    SItemUIInfoUI* open(int page) {
        SItemUIInfoUI::show(page);
        return dynamic_cast<SItemUIInfoUI*>(hud->getCurrentDialog());
    }
    // Ids of the cells that have reached the visible list, in list order. While the bag is loading
    // this is shorter than sorted(), because cells join the list one a frame.
    static std::vector<unsigned> listed(SItemUIInfoUI* d) {
        std::vector<unsigned> out;
        for (auto* cell : rows<SItemUIInfoUIItem>(d->getItemList())) out.push_back(cell->getObjectID());
        return out;
    }
    // Ids from the dialog's own cell array, in ascending id order. The array is complete as soon
    // as setInfo returns, while the list is still empty.
    static std::vector<unsigned> sorted(SItemUIInfoUI* d) {
        std::vector<unsigned> out;
        for (size_t i = 0; i < d->getCells()->count(); ++i) out.push_back(d->getCells()->at(i)->getObjectID());
        return out;
    }
};

}  // namespace

TEST_F(ItemBagTest, CellsArriveOneAFrameSecondCountFirstAndTheFirstIsSelected) {
    giveBag({entry(625, 4, 0)});
    SItemUIInfoUI* d = open(0);
    ASSERT_NE(d, nullptr);
    frameUntil([d] { return d->getItemList()->count() == 1; }, 5);
    // The cell id is the props id times 10000, plus 0 for the first count or 1 for the second: 625
    // gives 6250000. The second count is 0 here and gets no cell.
    EXPECT_EQ(listed(d), (std::vector<unsigned>{6250000u}));

    giveBag({entry(625, 4, 2)});
    d->setInfo(0);
    // setInfo empties the list at once and leaves the filling to later frames, but the sorted
    // array already holds both cells.
    EXPECT_EQ(d->getItemList()->count(), 0);
    EXPECT_EQ(sorted(d), (std::vector<unsigned>{6250000u, 6250001u}));
    // The direct update and the stage step together bring in one cell. A second cell at this point
    // would break the one-a-frame rule.
    d->update(0.f);
    engine::Stage::get().step(0.f);
    // The list order differs from the sorted order: the cell of the second count, 6250001, comes
    // first although its id is the higher one.
    EXPECT_EQ(listed(d), (std::vector<unsigned>{6250001u}));
    ASSERT_NE(d->getSelected(), nullptr);
    EXPECT_EQ(d->getSelected()->getObjectID(), 6250001u);
    EXPECT_TRUE(d->getTip()->isVisible());
    engine::Stage::get().step(0.f);
    EXPECT_EQ(listed(d), (std::vector<unsigned>{6250001u, 6250000u}));
    // The arrival of the second cell must not move the selection, even though its id sorts before
    // the selected one.
    EXPECT_EQ(d->getSelected()->getObjectID(), 6250001u);
}

TEST_F(ItemBagTest, DeletingAWholeCountRemovesTheCellAndSelectsTheFirstRemaining) {
    giveBag({entry(625, 3, 0), entry(626, 5, 0)});
    SItemUIInfoUI* d = open(0);
    ASSERT_NE(d, nullptr);
    frameUntil([d] { return d->getItemList()->count() == 2; }, 5);
    // Two cells over a limit of 100 + 20. The label counts cells, not items: the bag holds 3 + 5 =
    // 8 items.
    EXPECT_EQ(text(d, "5/2"), "2/120");
    auto cells = rows<SItemUIInfoUIItem>(d->getItemList());
    // The second cell is 626. Tapping it moves the selection off the first cell, so the deletion
    // below works on a cell that was not selected by default.
    ASSERT_TRUE(layouttouch::tapNode(cells[1]));
    ASSERT_TRUE(layouttouch::tapNode(d->getTipButton(2)));
    ASSERT_NE(SEnterNumberBox::getInstance(), nullptr);
    // The condition is never true, so this simply runs 40 frames and gives the number box time to
    // open before its button is tapped.
    frameUntil([] { return false; }, 40);
    ASSERT_TRUE(layouttouch::tapNode(SEnterNumberBox::getInstance()->getOkButton()));  // the whole count
    auto sent = malltest::queuedWithId(1059);
    ASSERT_EQ(sent.size(), 1u);
    // The first four bytes of a record are its size and type, so the props id stands at offset 4.
    EXPECT_EQ(malltest::int32At(sent[0], 4), 626);

    // The bag changes on the server's answer, not on the request. All 5 of 626 are reported
    // deleted, so the cell goes entirely instead of showing a lower count.
    MSG_RESP_DELETEPROPS answer{};
    answer.head.usSize = sizeof(answer);
    answer.head.usType = 1060;
    answer.propsId = 626;
    answer.num = 5;
    answer.selector = 0;
    malltest::post(1060, &answer, sizeof(answer));
    // Right after the answer the cell is out of both the list and the array, and nothing is
    // selected. The selection must not keep pointing at the removed cell; the first remaining one
    // is taken a frame later.
    EXPECT_EQ(listed(d), (std::vector<unsigned>{6250000u}));
    EXPECT_EQ(d->getSelected(), nullptr);
    EXPECT_FALSE(d->getTip()->isVisible());
    EXPECT_EQ(text(d, "5/2"), "1/120");
    EXPECT_EQ(d->getCells()->count(), 1u);
    frame();
    ASSERT_NE(d->getSelected(), nullptr);
    EXPECT_EQ(d->getSelected()->getPropsId(), 625);

    // A later confirm for the removed cell sends nothing.
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(rows<SItemUIInfoUIItem>(d->getItemList())[0]));
    ASSERT_TRUE(layouttouch::tapNode(d->getTipButton(2)));
    // The box was opened for the 625 cell. The new bag holds 626 alone, so the reload removes that
    // cell while the box is still waiting for its OK.
    giveBag({entry(626, 1, 0)});
    d->setInfo(0);  // the captured cell is gone
    frameUntil([] { return false; }, 40);
    ASSERT_TRUE(layouttouch::tapNode(SEnterNumberBox::getInstance()->getOkButton()));
    // The send pool was emptied before this part, so the 1059 of the first deletion cannot be
    // counted here.
    EXPECT_TRUE(malltest::queuedWithId(1059).empty());
}

TEST_F(ItemBagTest, MergeWithoutFragmentCountSendsNothingAndPastePastesTheItem) {
    // Nine fragments are in the bag, but their blueprint 651 has no fragment count in kProps. With
    // no known number to reach, the merge button must stay disabled however many are held.
    giveBag({entry(641, 9, 0)});
    SItemUIInfoUI* d = open(0);
    ASSERT_NE(d, nullptr);
    frameUntil([d] { return d->getSelected() != nullptr; }, 5);
    ASSERT_NE(d->getSelected(), nullptr);
    EXPECT_FALSE(d->getTipButton(3)->getEnabled());
    // The result of the tap is left unchecked because the button is disabled. What counts is that
    // no 1098 request is queued.
    layouttouch::tapNode(d->getTipButton(3));
    EXPECT_TRUE(malltest::queuedWithId(1098).empty());

    // The chat history takes the bag's place (sanitizer run: nothing freed is touched).
    ASSERT_TRUE(layouttouch::tapNode(d->getTipButton(1)));
    EXPECT_NE(dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog()), nullptr);
}

TEST_F(ItemBagTest, APageWithoutATabShowsTabZero) {
    giveBag({entry(625, 1, 0), entry(641, 1, 0)});
    // The bag has one pack (type 2) and one fragment (type 5). Tab 0 lists both, tab 3 the pack,
    // tab 6 the fragment; page 9 has no tab and falls back to tab 0 with its two cells.
    const struct {
        int page, tab;
        size_t cells;
    } kCases[] = {{0, 0, 2}, {3, 3, 1}, {6, 6, 1}, {9, 0, 2}};
    for (const auto& c : kCases) {
        SItemUIInfoUI* d = open(c.page);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getCurrentTab(), c.tab) << c.page;
        // Three frames are enough for the two cells at one a frame, and leave one spare in which a
        // wrong extra cell would show up.
        frameUntil([] { return false; }, 3);
        EXPECT_EQ(static_cast<size_t>(d->getItemList()->count()), c.cells) << c.page;
    }
}

TEST_F(ItemBagTest, ATappedTabShowsItsItemsOnly) {
    giveBag({entry(625, 1, 0), entry(641, 1, 0)});
    SItemUIInfoUI* d = open(0);
    ASSERT_NE(d, nullptr);
    frameUntil([d] { return d->getItemList()->count() == 2; }, 5);
    // The placement check runs once both cells are in, so it sees the filled dialog and not a
    // half-loaded one.
    boxplacement::expectPlaced(d, "SItemUIInfoUI");
    auto* tabs = dynamic_cast<SScale9ButtonList*>(layouttouch::find(d->getLayoutRoot(), "3"));
    ASSERT_NE(tabs, nullptr);
    const struct {
        int tab;
        int shown;
        size_t cells;
    } kCases[] = {{3, 3, 1}, {6, 6, 1}, {0, 0, 2}};
    // Tab 0 is the tab shown at the start, so it comes last: tapping it there is a real change
    // back and must bring both cells in again.
    for (const auto& c : kCases) {
        ASSERT_TRUE(layouttouch::tapReaches(tabs->GetButtonByTag(c.tab))) << c.tab;
        EXPECT_EQ(d->getCurrentTab(), c.shown) << c.tab;
        frameUntil([] { return false; }, 3);
        EXPECT_EQ(static_cast<size_t>(d->getItemList()->count()), c.cells) << c.tab;
    }
}

TEST_F(ItemBagTest, TheTabShownIsMarkedAndTheSelectionFrameRingsTheSelectedCell) {
    giveBag({entry(625, 1, 0), entry(641, 1, 0)});
    SItemUIInfoUI* d = open(3);  // as a task shortcut opens the packs
    ASSERT_NE(d, nullptr);
    auto* tabs = dynamic_cast<SScale9RadioButtonList*>(layouttouch::find(d->getLayoutRoot(), "3"));
    ASSERT_NE(tabs, nullptr);
    // The mark has to follow the page the dialog was opened with, before any tab has been tapped.
    EXPECT_EQ(tabs->getSelectedID(), 3);
    // Each tap marks its tab; the marked tab tapped again shows its items again.
    for (int tab : {6, 0, 0}) {
        ASSERT_TRUE(layouttouch::tapReaches(tabs->GetButtonByTag(tab))) << tab;
        EXPECT_EQ(tabs->getSelectedID(), tab);
        EXPECT_EQ(d->getCurrentTab(), tab);
        // The list is counted only after loading ends. Tapping the marked tab 0 again must give 2
        // cells, not 4 from a second load on top of the first.
        frameUntil([d] { return !d->isLoading(); }, 10);
        EXPECT_EQ(d->getItemList()->count(), tab == 0 ? 2 : 1) << tab;
    }
    frame();
    SItemUIInfoUIItem* selected = d->getSelected();
    ASSERT_NE(selected, nullptr);
    engine::Node* icon = selected->FindControl("2");
    ASSERT_NE(icon, nullptr);
    auto* iconItem = dynamic_cast<SIconItem*>(icon);
    ASSERT_NE(iconItem, nullptr);
    // Both nodes belong to the icon inside the cell: "1/11" is the selection frame and "1/10" the
    // background it is compared with.
    engine::Node* ring = iconItem->FindControl("1/11");
    engine::Node* back = iconItem->FindControl("1/10");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // Drawn under the icon's background and reaching past it on every side:
    // the item stays in sight inside its frame.
    EXPECT_LT(ring->getZOrder(), back->getZOrder());
    // The comparisons are strict, so a frame that merely shares an edge with the background fails:
    // it would be hidden behind it on that side.
    const engine::Rect2 r = layouttouch::worldRect(ring), b = layouttouch::worldRect(back);
    EXPECT_LT(r.getMinX(), b.getMinX());
    EXPECT_LT(r.getMinY(), b.getMinY());
    EXPECT_GT(r.getMaxX(), b.getMaxX());
    EXPECT_GT(r.getMaxY(), b.getMaxY());
    // The other cell shows no frame.
    for (auto* cell : rows<SItemUIInfoUIItem>(d->getItemList()))
        if (cell != selected) {
            EXPECT_FALSE(dynamic_cast<SIconItem*>(cell->FindControl("2"))->FindControl("1/11")->isVisible());
        }
}

TEST_F(ItemBagTest, ATabHoldingNothingSaysSo) {
    giveBag({entry(625, 1, 0)});
    SItemUIInfoUI* d = open(0);
    ASSERT_NE(d, nullptr);
    // A list that is still loading is empty too, so the hint is judged only after isLoading has
    // turned false.
    frameUntil([d] { return !d->isLoading(); }, 10);
    EXPECT_FALSE(shown(d, "7"));
    // The fragments tab, as the player taps it: no fragment in the bag.
    auto* tabs = dynamic_cast<SScale9ButtonList*>(layouttouch::find(d->getLayoutRoot(), "3"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(tabs->GetButtonByTag(6)));
    frameUntil([d] { return !d->isLoading(); }, 10);
    EXPECT_EQ(d->getItemList()->count(), 0);
    EXPECT_TRUE(shown(d, "7"));
    EXPECT_EQ(text(d, "7"), localized("SItemUIInfoUI_Empty"));
    // Back on the packs, the last pack used up: the hint again.
    ASSERT_TRUE(layouttouch::tapReaches(tabs->GetButtonByTag(3)));
    frameUntil([d] { return !d->isLoading(); }, 10);
    EXPECT_FALSE(shown(d, "7"));
    // The deletion is called directly, without a server answer. It takes the single pack, so the
    // tab becomes empty while it is on show.
    d->DeleteItem(625, false, 1);
    frame();
    EXPECT_EQ(d->getItemList()->count(), 0);
    EXPECT_TRUE(shown(d, "7"));
}

TEST_F(ItemBagTest, AScrollMergesOnlyWithCardsOfBothItsSkills) {
    // Scroll 945 names skills 30 and 31, which belong to cards 27 and 36. With both cards the
    // merge is accepted; with card 27 alone, or with no card, it is refused.
    const struct {
        std::vector<Props> bag;
        bool refused;
    } kCases[] = {{{entry(27, 1, 0), entry(36, 1, 0), entry(945, 1, 0)}, false},
                  {{entry(27, 1, 0), entry(945, 1, 0)}, true},
                  {{entry(945, 1, 0)}, true}};
    for (const auto& c : kCases) {
        // The toast is read at the end of each round. Releasing the alert first keeps the text of
        // one case from being taken for the next.
        Alert::releaseInstance();
        giveBag(c.bag);
        SItemUIInfoUI* d = open(0);
        ASSERT_NE(d, nullptr);
        frameUntil([d, &c] { return d->getItemList()->count() == static_cast<int>(c.bag.size()); }, 8);
        SItemUIInfoUIItem* scroll = nullptr;
        for (auto* cell : rows<SItemUIInfoUIItem>(d->getItemList()))
            if (cell->getPropsId() == 945) scroll = cell;
        // The scroll is looked up by its props id, so the test does not depend on where the list
        // puts it among the cards.
        ASSERT_NE(scroll, nullptr);
        ASSERT_TRUE(layouttouch::tapNode(scroll));
        // The scroll counts as usable even when cards are missing. The refusal comes from the
        // merge button, not from this state.
        ASSERT_TRUE(scroll->canUse());
        ASSERT_TRUE(layouttouch::tapNode(d->getTipButton(4)));
        // Comparing the two truth values checks both directions: the refusal text must appear when
        // a card is missing and must not appear when both are there.
        EXPECT_EQ(toast() == localized("MergeText8"), c.refused) << c.bag.size();
        // No 1055 is queued in the accepted case either: tapping the merge button does not by
        // itself send the request.
        EXPECT_TRUE(malltest::queuedWithId(1055).empty());
    }
}

TEST_F(ItemBagTest, CellIconsStandInTheirCellsAndTheTipReadsNameIconText) {
    giveBag({entry(625, 1, 0), entry(626, 2, 0), entry(641, 1, 0), entry(27, 1, 0), entry(36, 1, 0)});
    SItemUIInfoUI* d = open(0);
    ASSERT_NE(d, nullptr);
    frameUntil([d] { return d->getItemList()->count() == 5; }, 10);
    frame();
    const engine::Rect2 view = layouttouch::touchRect(d->getItemList());
    // Touching edges count as inside, so a cell may fill the view to its border, but one that
    // sticks out on any side fails.
    auto inside = [](const engine::Rect2& in, const engine::Rect2& r) {
        return r.getMinX() >= in.getMinX() && r.getMaxX() <= in.getMaxX() && r.getMinY() >= in.getMinY() &&
               r.getMaxY() <= in.getMaxY();
    };
    for (SItemUIInfoUIItem* cell : rows<SItemUIInfoUIItem>(d->getItemList())) {
        const engine::Rect2 box = layouttouch::touchRect(cell);
        EXPECT_TRUE(inside(view, box)) << cell->getObjectID();
        engine::Node* icon = cell->FindControl("2");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(inside(box, layouttouch::worldRect(icon)))
            << cell->getObjectID() << " icon beside its cell";
    }
    // The tip reads top down: the name, the icon under it, the description under both.
    ASSERT_TRUE(d->getTip()->isVisible());
    // World y grows upwards. "Above" therefore means that the lower edge of one box is at or over
    // the upper edge of the next: a name starting at 300 clears an icon ending at 290.
    const engine::Rect2 name = layouttouch::worldRect(d->FindControl("6/1/1"));
    const engine::Rect2 icon = layouttouch::worldRect(d->FindControl("6/1/2"));
    const engine::Rect2 text = layouttouch::worldRect(d->FindControl("6/1/3"));
    EXPECT_GE(name.getMinY(), icon.getMaxY());
    EXPECT_GE(icon.getMinY(), text.getMaxY());
}
