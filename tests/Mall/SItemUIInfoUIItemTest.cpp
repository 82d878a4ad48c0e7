// The item bag cell: object ids and their order in the sorted array, the
// type, can-use and can-merge of fragments, the new-item mark of each count,
// and the count shown after a deletion.
#include "Common/Display/SIconItem.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "Mall/MallTestSupport.h"
#include "UI/Dialog/Mall/SItemUIInfoUIItem.h"
#include "engine/SortedObjectArray.h"

namespace {

using malltest::MallTest;

// 625 a usable pack (type 2), 626 a card (type 3, never usable), 640 and 641
// fragments of blueprints 650 (5 needed) and 651 (no "BluePrintFragment"),
// 642 a fragment of a blueprint needing 0 (ids above the card range).
const char* kProps =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<Props>"
    "<Row ID=\"1\" PackID=\"2\" Name=\"Packs\">"
    "<Item PropsId=\"625\" PackID=\"2\" Name=\"Pack\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "<Row ID=\"2\" PackID=\"3\" Name=\"Cards\">"
    "<Item PropsId=\"626\" PackID=\"3\" Name=\"Card\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "<Row ID=\"3\" PackID=\"5\" Name=\"Fragments\">"
    "<Item PropsId=\"640\" PackID=\"5\" Name=\"Frag\" UnionBluePrintID=\"650\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"641\" PackID=\"5\" Name=\"Frag2\" UnionBluePrintID=\"651\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"642\" PackID=\"5\" Name=\"Frag3\" UnionBluePrintID=\"652\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "<Row ID=\"4\" PackID=\"4\" Name=\"Blueprints\">"
    "<Item PropsId=\"650\" PackID=\"4\" Name=\"Print\" BluePrintFragment=\"650,5\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"651\" PackID=\"4\" Name=\"Print2\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"652\" PackID=\"4\" Name=\"Print3\" BluePrintFragment=\"652,0\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "</Props>";

// One record carries two counts, and a cell shows one of them: count1 when its variant is false,
// count2 when it is true.
Props entry(int id, int count1, int count2) {
    Props p;
    p.propsId = static_cast<int16_t>(id);
    p.count1 = count1;
    p.count2 = count2;
    return p;
}

// Replaces the props table of the common fixture with the small one above, so the ids, types and
// fragment needs in these tests are known exactly.
class ItemBagCellTest : public MallTest {
protected:
    void SetUp() override {
        // The base set-up writes its own pack, so it has to run before this one is written or it
        // would overwrite it.
        MallTest::SetUp();
        std::map<std::string, std::string> pack = dialogtest::dialogPack(withActions);
        pack["xml/base/Props.xml"] = kProps;
        packfixture::writePack(pack);
        // The source controller is recreated only after the new pack is on disk, and cached
        // layouts are dropped with it, so nothing read from the earlier pack is carried into the
        // tests.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
    }
    // A cell drawn in the scene, its layout loaded.
    SItemUIInfoUIItem* drawn(const Props& record, bool variant) {
        SItemUIInfoUIItem* cell = SItemUIInfoUIItem::create();
        EXPECT_NE(cell, nullptr);
        if (cell == nullptr) return nullptr;
        cell->setInfo(record, variant);
        cell->setPosition(engine::Vec2(200, 200));
        scene->addChild(cell, 5);
        // The icon and the new-item mark can be used only after this frame, which is why tests
        // that need them go through drawn() instead of a bare create().
        frame();
        return cell;
    }
    PropsInfoCtrl* props() { return hub->GetPropsInfoCtrl(); }
};

}  // namespace

// The id is the props id times 10000 plus the variant: 625 gives 6250000 for the first count and
// 6250001 for the second. The two cells of one item therefore differ in id and sort next to each
// other.
TEST_F(ItemBagCellTest, ObjectIdsOrderTheCountCellBeforeTheSecondCountCell) {
    SItemUIInfoUIItem* second = SItemUIInfoUIItem::create();
    SItemUIInfoUIItem* first = SItemUIInfoUIItem::create();
    ASSERT_TRUE(second && first);
    second->setInfo(entry(625, 4, 2), true);
    first->setInfo(entry(625, 4, 2), false);
    EXPECT_EQ(first->getObjectID(), 6250000u);
    EXPECT_EQ(second->getObjectID(), 6250001u);
    EXPECT_EQ(first->getShownCount(), 4);
    EXPECT_EQ(second->getShownCount(), 2);
    EXPECT_EQ(first->getContentSize().width, 124.f);
    engine::SortedObjectArray* set = engine::SortedObjectArray::create();
    // Inserted in reverse, so the expected order can come only from the sorting by object id and
    // not from the order of insertion.
    set->insert(second);
    set->insert(first);
    ASSERT_EQ(set->count(), 2u);
    EXPECT_EQ(set->at(0), static_cast<engine::SortedObject*>(first));
    EXPECT_EQ(set->at(1), static_cast<engine::SortedObject*>(second));
}

// A fragment's need is found through its blueprint: 640 names 650, whose "650,5" asks for 5, so a
// count of 4 cannot merge while 5 and 9 can. A need of 0 never allows a merge, however many are
// held.
TEST_F(ItemBagCellTest, TypeCanUseAndFragmentMerge) {
    const struct {
        int id, count;
        int type;
        bool canUse, canMerge;
        int needed;
    } kCases[] = {
        {625, 3, 2, true, false, 0},
        {626, 3, 3, false, false, 0},
        {640, 4, 5, false, false, 5},  // one short
        {640, 5, 5, false, true, 5},
        {640, 9, 5, false, true, 5},
        {641, 9, 5, false, false, 0},  // the blueprint names no fragments
        {642, 9, 5, false, false, 0},  // a blueprint needing none is no merge
    };
    for (const auto& c : kCases) {
        for (bool variant : {false, true}) {
            SItemUIInfoUIItem* cell = SItemUIInfoUIItem::create();
            ASSERT_NE(cell, nullptr);
            // The tested count goes into the field the variant selects and the other is set to 1.
            // A cell reading the wrong field would see 1 of the 5 fragments needed, and the
            // mergeable cases would fail.
            cell->setInfo(variant ? entry(c.id, 1, c.count) : entry(c.id, c.count, 1), variant);
            EXPECT_EQ(cell->getType(), c.type) << c.id;
            EXPECT_EQ(cell->canUse(), c.canUse) << c.id;
            EXPECT_EQ(cell->canMerge(), c.canMerge) << c.id << " x" << c.count << " variant " << variant;
            EXPECT_EQ(cell->getFragmentsNeeded(), c.needed) << c.id;
        }
    }
}

TEST_F(ItemBagCellTest, SelectingHidesTheMarkAndClearsOnlyItsVariantsMarker) {
    // The second argument picks which count gets the new-item marker, 0 for count1 and 1 for
    // count2. Both are set so that clearing one can be told from clearing both.
    props()->AddNewPropsCount(625, 0);
    props()->AddNewPropsCount(625, 1);
    SItemUIInfoUIItem* count = drawn(entry(625, 4, 2), false);
    SItemUIInfoUIItem* second = drawn(entry(625, 4, 2), true);
    ASSERT_TRUE(count && second);
    ASSERT_NE(count->getNewMark(), nullptr);
    ASSERT_NE(count->getIcon(), nullptr);
    EXPECT_TRUE(count->getNewMark()->isVisible());
    EXPECT_TRUE(second->getNewMark()->isVisible());

    // Selecting uses up the marker of this cell's own variant: count1 drops to 0 and its mark
    // hides, while count2 stays 1 and the other cell keeps its mark.
    count->setSelected(true);
    EXPECT_TRUE(count->getIcon()->isSelected());
    EXPECT_FALSE(count->getNewMark()->isVisible());
    EXPECT_TRUE(second->getNewMark()->isVisible());
    ASSERT_NE(props()->GetNewPropsById(625), nullptr);
    // Copied to a local because the expectation macros take their arguments by reference, and a
    // reference cannot bind to a packed field.
    const int newCount = props()->GetNewPropsById(625)->count1;  // packed fields
    const int newSecond = props()->GetNewPropsById(625)->count2;
    EXPECT_EQ(newCount, 0);
    EXPECT_EQ(newSecond, 1);

    // Deselecting does not bring the mark back, since the marker behind it was already cleared by
    // the selection.
    count->setSelected(false);
    EXPECT_FALSE(count->getIcon()->isSelected());
    EXPECT_FALSE(count->getNewMark()->isVisible());

    // Without a marker the mark keeps its layout state (hidden).
    SItemUIInfoUIItem* plain = drawn(entry(626, 1, 0), false);
    ASSERT_TRUE(plain && plain->getNewMark());
    EXPECT_FALSE(plain->getNewMark()->isVisible());
    // Selecting an item that has no marker must not create an empty entry for it.
    plain->setSelected(true);
    EXPECT_EQ(props()->GetNewPropsById(626), nullptr);
}

// The cell starts with 5 of the 5 fragments needed, so it can merge. After setCount(3) the icon
// and getCount() give 3, but canMerge() and getShownCount() keep what setInfo() worked out from 5,
// so neither reflects a later deletion.
TEST_F(ItemBagCellTest, ADeletionShowsTheNewCountAfterTheNextDrawButKeepsMergeAndShownCount) {
    SItemUIInfoUIItem* cell = drawn(entry(640, 0, 5), true);
    ASSERT_TRUE(cell && cell->getIcon());
    EXPECT_EQ(cell->getIcon()->getNumber(), 5);
    EXPECT_TRUE(cell->canMerge());
    cell->setCount(3);
    // The icon takes the new number when the cell is next drawn, so a frame has to pass before it
    // is read.
    frame();
    EXPECT_EQ(cell->getIcon()->getNumber(), 3);
    EXPECT_EQ(cell->getCount(), 3);
    EXPECT_EQ(cell->getShownCount(), 5);
    EXPECT_TRUE(cell->canMerge());
    // The cell shows the second count, so the deletion must leave count1 of its record at the 0 it
    // was given.
    const int untouched = cell->getRecord().count1;
    EXPECT_EQ(untouched, 0);
}
