// The fleet list: the timed first fill and the immediate reloads, the cells
// after a fleet is removed, locked fleets, the create cells, the star of a
// fleet away from home, and supply against the devserver.
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/ConsortiaRecords.h"
#include "UI/SpacePort/BattleMap.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "ForceUI/FleetScreensTestSupport.h"
#include "LoginScript.h"
#include "UI/ForceUI/ChooseCommanderItem.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetInfoItem.h"
#include "UI/ForceUI/FleetListPage.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"
#include "support/RootFrames.h"

namespace {

using fleetscreens::FleetScreensTest;
using fleetscreens::kElsewhere;
using fleetscreens::kHome;

// Builds each test on three commanders, 21, 22 and 23, who lead fleets 601, 602 and 603 at a
// station that allows three fleets. The fleets themselves are not registered here: a test adds the
// ones it needs with ownFleet before it opens the list, because the first fill works from what is
// stored then. After that the tests drive the page by taps, by posted records or through a
// devserver session, and read the cells back.
class FleetListPageTest : public FleetScreensTest {
protected:
    void SetUp() override {
        FleetScreensTest::SetUp();
        stationAt(1);  // three fleets
        summary(21, 31, 2, 2, 9, 0, 601);
        summary(22, 32, 3, 0, 4, 0, 602);
        summary(23, 33, 2, 0, 4, 0, 603);
    }
    // Returns the page as soon as the dialog is open, before the timed fill has added a cell, so a
    // test can watch the fill. Null when the fleet dialog did not open.
    FleetListPage* openList() {
        FleetMainUI* fleets = openFleets(FleetMainUI::kPageFleetList);
        return fleets ? fleets->getFleetListPage() : nullptr;
    }
    // Opened and filled.
    FleetListPage* filledList() {
        FleetListPage* page = openList();
        if (!page) return nullptr;
        // The first cell comes only after a delay of about 0.2 seconds and the rest follow one a
        // frame, so 20 frames are ample for the six cells of a small list.
        stepFor(0.2f);
        frames(20);
        return page;
    }
    // Fleet ids in the order of the cells' indexes; an empty create cell reads as -1.
    static std::vector<long long> ids(FleetListPage* page) {
        return idsByIndex<FleetInfoItem>(page->getList(), &FleetInfoItem::getFleetID);
    }
    // The id occupies bytes 12 to 19, so 20 bytes is the smallest record that can carry it. A
    // smaller size leaves the id out and serves as the short record.
    static std::vector<char> removed(long long fleetId, size_t size = 20) {
        hudtest::Rec r(1341, size);
        if (size >= 20) r.i64(12, fleetId);
        return r.b;
    }
    // The flag at byte 73 makes 74 the smallest full size. With a smaller size the flag is left
    // out, while the fields up to byte 30 are still written, so the size must stay above 30.
    static std::vector<char> starReply(int starIndex, long long galaxy, int onlyClose, size_t size = 74) {
        hudtest::Rec r(1957, size);
        r.i32(4, starIndex).i64(8, galaxy).u8(16, 1).u8(17, 2).u8(18, 1).i32(19, 30).i32(23, 5).i32(27, 2);
        if (size > 73) r.u8(73, onlyClose);
        return r.b;
    }
};

// Follows one page through its three ways of building: the delayed first fill, the fill without
// delay when it is shown again, and the rebuild in one step that keeps the scroll offset.
TEST_F(FleetListPageTest, FirstLoadIsTimedThenReloadsBuildAtOnceAtTheOffset) {
    ownFleet(601, 21, 30, kElsewhere);
    ownFleet(602, 22, 20);
    ownFleet(603, 23, 10, kHome, 3, true);
    FleetListPage* page = openList();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getList(), nullptr);
    frame();
    ASSERT_TRUE(page->isFilling());
    EXPECT_EQ(labelText(page->getCountLabel()), "Fleets: 3/3");
    stepFor(0.15f);
    EXPECT_EQ(page->getList()->count(), 0);
    stepFor(0.05f);
    // How many cells the end of the delay leaves is not fixed, so the loop counts on from whatever
    // is there and requires exactly one more for each frame.
    int n = page->getList()->count();
    ASSERT_GE(n, 1);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(page->getList()->count(), n + 1);
        n = page->getList()->count();
    }
    // Hidden in the middle of the fill: it goes on to the end.
    FleetMainUI* fleets = dynamic_cast<FleetMainUI*>(hud->getCurrentDialog());
    ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(2)));
    EXPECT_FALSE(page->isVisible());
    frames(10);
    EXPECT_FALSE(page->isFilling());
    // Three columns, two rows: the fleets at home first, then empty cells.
    std::vector<long long> shown = ids(page);
    ASSERT_EQ(shown.size(), 6u);
    // The two home fleets are accepted in either order; only their place before fleet 601, which
    // is away, is required.
    EXPECT_EQ(std::min(shown[0], shown[1]), 602);
    EXPECT_EQ(std::max(shown[0], shown[1]), 603);
    EXPECT_EQ(shown[2], 601);
    EXPECT_EQ(std::vector<long long>(shown.begin() + 3, shown.end()), std::vector<long long>(3, -1));
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(FleetListPage::kGuideSecondCell),
              static_cast<engine::Node*>(page->getList()->GetButtonAtIndex(1)));
    auto* away = page->getCell(601);
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->getFleetName(), "Fleet 601");
    EXPECT_EQ(away->getCardPicture(), "Cmd31.png");
    EXPECT_EQ(labelText(away->getLevelLabel()), "Lv.5");
    // The commander's summary holds card level 2 and the cell shows 3: the label counts from one.
    EXPECT_EQ(labelText(away->getCardLevelLabel()), "3");

    // Shown again after a started load: no delay.
    ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(1)));
    // The delay belongs to the first load only. Two frames are now enough for a cell to appear,
    // where the first time 0.15 seconds gave none.
    EXPECT_FLOAT_EQ(page->getFirstFillDelay(), 0.f);
    frames(2);
    EXPECT_TRUE(page->isFilling());
    EXPECT_GE(page->getList()->count(), 1);
    frames(10);

    // Enough fleets to scroll; 2610 rebuilds every cell in one step where the list stood.
    for (long long id = 604; id <= 608; ++id) ownFleet(id, -1, 5);
    hudtest::post(2610, {});
    frame();
    frame();
    // Nine cells after two frames show the rebuild in one step, since a fill of one cell a frame
    // would still be under way.
    ASSERT_EQ(page->getList()->count(), 9);
    page->getList()->scrollTo(-120.f, false, true);
    const float offset = page->getList()->getRealPoint();
    // The list must really have moved. At offset 0 the comparison after the next 2610 would also
    // hold for a rebuild that jumps back to the start.
    ASSERT_NE(offset, 0.f);
    hudtest::post(2610, {});
    frame();
    frame();
    EXPECT_FALSE(page->isFilling());
    EXPECT_EQ(page->getList()->count(), 9);
    EXPECT_EQ(page->getList()->getRealPoint(), offset);
    // The count is shown as it is, even above the limit of 3.
    EXPECT_EQ(labelText(page->getCountLabel()), "Fleets: 8/3");
}

// Runs the removal once for a lone fleet and once for three, so both the list that becomes empty
// and the one that closes a gap are covered.
TEST_F(FleetListPageTest, ARemovedFleetLeavesExactlyTheOthersThenEmptyCellsNumberedFromZero) {
    struct Case {
        std::vector<long long> fleets;
        size_t left;
    };
    for (const Case& c : {Case{{601}, 0}, Case{{601, 602, 603}, 2}}) {
        ships()->GetOwnerAllShipTeam().clear();
        // The commander follows from the fleet id: 601 - 580 = 21, up to 603 - 580 = 23, the
        // leaders set up for them. The clear before it drops what the previous round left.
        for (long long id : c.fleets) ownFleet(id, id - 580, 10);
        FleetListPage* page = filledList();
        ASSERT_NE(page, nullptr);
        // The first cell is the one removed, so the remaining fleets have to move up; removing the
        // last fleet would not show a gap or a stale index.
        const long long first = ids(page).front();
        hudtest::post(1341, removed(first, 16));  // short: dropped
        EXPECT_EQ(page->getFleetCount(), static_cast<int>(c.fleets.size()));
        hudtest::post(1341, removed(first));
        EXPECT_EQ(page->getFleetCount(), static_cast<int>(c.left));
        EXPECT_EQ(page->getCell(first), nullptr);
        const std::vector<long long> now = ids(page);
        // The list keeps its two rows of three: with three fleets, removing one leaves 2 fleets
        // and 4 empty cells; with one fleet, 0 and 6.
        ASSERT_EQ(now.size(), 6u) << c.fleets.size();
        std::vector<long long> others;
        for (long long id : c.fleets)
            if (id != first) others.push_back(id);
        // Only the front part is compared, sorted, because the order among the remaining fleets is
        // not the point here. The expected ids are already ascending.
        std::vector<long long> kept(now.begin(), now.begin() + static_cast<long>(c.left));
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, others);
        for (size_t i = c.left; i < now.size(); ++i) EXPECT_EQ(now[i], -1) << i;
        // Sorted, the cell indexes must be 0 to 5 with each number once, so a duplicate or a gap
        // left by the removed cell fails.
        std::vector<int> idx = indexes(page->getList());
        std::sort(idx.begin(), idx.end());
        EXPECT_EQ(idx, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(labelText(page->getCountLabel()),
                  ZurEvadi::stringWithFormat("Fleets: %d/3", static_cast<int>(c.left)));
        // Closes the dialog so that the next round opens it anew on its own set of fleets.
        hud->closeDialog();
        frame();
    }
}

// Sets a locked fleet, 602, beside a free one, 603, so that both paths of the remove button are
// seen: the question first, or the confirmation box at once.
TEST_F(FleetListPageTest, ALockedFleetToastsThenOpensAndAsksBeforeItsDismissal) {
    showMainView();
    ownFleet(602, 22, 20, kHome, 3, true);
    ownFleet(603, 23, 10);
    FleetListPage* page = filledList();
    ASSERT_NE(page, nullptr);
    FleetInfoItem* locked = page->getCell(602);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(locked));
    frame();
    EXPECT_EQ(toast(), "This fleet is busy; it cannot be changed from the space port now.");
    // The lock only warns: the toast does not keep the edit page from opening on the fleet.
    auto* edit = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getFleetID(), 602);
    EXPECT_EQ(edit->getCommanderID(), 22);
    hud->changeBackDialog();
    frame();
    // After the return from the edit page the list and the cell are looked up again instead of
    // using the earlier pointers, and a few frames pass so that the cell is there.
    page = dynamic_cast<FleetMainUI*>(hud->getCurrentDialog())->getFleetListPage();
    frames(3);
    locked = page->getCell(602);
    ASSERT_NE(locked, nullptr);

    // Dismissing it asks first; only OK opens the confirmation box.
    ASSERT_NE(locked->getRemoveButton(), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(locked->getRemoveButton()));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton());
    EXPECT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), "This fleet is busy. Dismiss it anyway?");
    // The page keeps the fleet's id while the question is open, as OK is answered later and must
    // know which fleet was meant.
    EXPECT_EQ(page->getPendingDismissFleet(), 602);
    EXPECT_EQ(DismissFleetComfirmBox::getShown(), nullptr);
    // Cancel (right) closes the question and opens nothing.
    SCommonMsgBox* question = SCommonMsgBox::getSingleton();
    boxOpened();
    ASSERT_TRUE(layouttouch::tapReaches(question->getRightButton()));
    boxOpened();
    EXPECT_FALSE(question->isShown());
    EXPECT_EQ(DismissFleetComfirmBox::getShown(), nullptr);
    // Asked again, OK (left) opens the confirmation box.
    ASSERT_TRUE(layouttouch::tapNode(locked->getRemoveButton()));
    // The same box object is shown again, so the pointer taken for the first question still serves
    // after the cancel.
    ASSERT_TRUE(question->isShown());
    EXPECT_EQ(page->getPendingDismissFleet(), 602);
    boxOpened();
    ASSERT_TRUE(layouttouch::tapReaches(question->getLeftButton()));
    ASSERT_NE(DismissFleetComfirmBox::getShown(), nullptr);
    // OK hands the fleet over to the confirmation box and clears the pending id, so a later answer
    // cannot act on it again.
    EXPECT_EQ(page->getPendingDismissFleet(), -1);
    boxOpened();
    EXPECT_FALSE(question->isShown());
    // Taken away by hand; if it stayed, getShown would still find it and the check after the next
    // tap would prove nothing.
    DismissFleetComfirmBox::getShown()->removeFromParentAndCleanup(true);
    frame();
    // The other fleet's dismissal opens the box at once; the list waits for 1341.
    ASSERT_TRUE(layouttouch::tapNode(page->getCell(603)->getRemoveButton()));
    EXPECT_NE(DismissFleetComfirmBox::getShown(), nullptr);
    // Opening the box removes nothing: both fleets stay counted until the server's record arrives.
    EXPECT_EQ(page->getFleetCount(), 2);
}

// The dismiss box as a fleet's remove button opens it: once the fleet's
// record (1372) arrives, its attack range and target show below the six
// attribute rows and above the buttons, over none of them.
TEST_F(FleetListPageTest, TheDismissBoxShowsTheAttackTypeClearOfTheAttributes) {
    showMainView();
    ownFleet(603, 23, 10);
    FleetListPage* page = filledList();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(page->getCell(603)->getRemoveButton()));
    DismissFleetComfirmBox* box = DismissFleetComfirmBox::getShown();
    ASSERT_NE(box, nullptr);
    hudtest::Rec info(1372, 311);
    info.i64(4, 603);
    // Nine slots of 16 bytes start at 160; the last begins at 288 and ends at 304, where the card
    // id follows. Each starts with -1 in place of the record's zeroes.
    for (int slot = 0; slot < 9; ++slot) info.i64(160 + 16 * slot, -1);
    info.u8(306, 1).u8(307, 1);
    hudtest::post(1372, info.b);
    stepFor(0.5f);
    engine::Node* root = box->getLayoutRoot();
    ASSERT_NE(root, nullptr);
    engine::Node* range = layouttouch::find(root, "2/4/1");
    engine::Node* target = layouttouch::find(root, "2/4/2");
    ASSERT_TRUE(range && target);
    // Both labels must hold text first, since an empty label could have no extent and would then
    // overlap nothing.
    EXPECT_FALSE(labelText(dynamic_cast<engine::LabelTTF*>(range)).empty());
    EXPECT_FALSE(labelText(dynamic_cast<engine::LabelTTF*>(target)).empty());
    for (engine::Node* shown : {range, target}) {
        const engine::Rect2 a = layouttouch::worldRect(shown);
        for (const char* row : {"2/9/6", "2/5/6", "2/6", "2/7"}) {
            engine::Node* other = layouttouch::find(root, row);
            ASSERT_NE(other, nullptr) << row;
            EXPECT_FALSE(a.intersectsRect(layouttouch::worldRect(other))) << layouttouch::idPath(shown) << " over " << row;
        }
    }
    box->removeFromParentAndCleanup(true);
    frame();
}

// The shown parts of a layout with a size, below `node`.
void shownParts(engine::Node* node, std::vector<engine::Node*>& out) {
    // A hidden node ends its whole branch. A visible node without a size is not listed itself, but
    // its children are still visited, since a plain container may hold parts that show. The result
    // is appended to `out`, which is not cleared.
    if (node == nullptr || !node->isVisible()) return;
    const engine::Size2 size = node->getContentSize();
    if (size.width > 0 && size.height > 0) out.push_back(node);
    for (engine::Node* child : node->getChildren()) shownParts(child, out);
}

// With the pictures at the game's sizes: every shown part of a fleet cell at
// home, of one away and of the empty cells stays in its cell, so nothing
// reaches into the next one, and the away mark leaves the card, its level,
// the ship count and the supply button clear.
TEST_F(FleetListPageTest, AFleetCellKeepsItsPartsInsideAndTheAwayMarkClearOfTheCard) {
    // Set before the list is opened, so that the cells are built with these picture sizes.
    rootframes::useAtlasFrames();
    ownFleet(601, 21, 20);
    ownFleet(602, 22, 12);
    ownFleet(603, 23, 8, kElsewhere);
    FleetListPage* page = filledList();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getCell(603), nullptr);
    ASSERT_EQ(ids(page), (std::vector<long long>{601, 602, 603, -1, -1, -1}));
    // Runs over all six cells; the three empty ones report as fleet -1 in the messages.
    for (SScale9Button* button : page->getList()->getButtons()) {
        auto* cell = dynamic_cast<FleetInfoItem*>(button);
        ASSERT_NE(cell, nullptr);
        const long long id = cell->getFleetID();
        ASSERT_NE(cell->getLayoutRoot(), nullptr) << id;
        const engine::Rect2 box = layouttouch::worldRect(cell->getLayoutRoot());  // the cell's 278 x 192
        std::vector<engine::Node*> parts;
        shownParts(cell->getLayoutRoot(), parts);
        ASSERT_FALSE(parts.empty()) << id;
        for (engine::Node* part : parts) {
            const engine::Rect2 r = layouttouch::worldRect(part);
            // Half a unit of tolerance on each side absorbs rounding in the transformed
            // rectangles.
            EXPECT_TRUE(r.getMinX() >= box.getMinX() - 0.5f && r.getMaxX() <= box.getMaxX() + 0.5f &&
                        r.getMinY() >= box.getMinY() - 0.5f && r.getMaxY() <= box.getMaxY() + 0.5f)
                << "fleet " << id << ": " << layouttouch::idPath(part) << " at (" << r.getMinX() << ", "
                << r.getMinY() << ") - (" << r.getMaxX() << ", " << r.getMaxY() << ") out of its cell ("
                << box.getMinX() << ", " << box.getMinY() << ") - (" << box.getMaxX() << ", " << box.getMaxY()
                << ")";
        }
    }
    engine::Node* away = page->getCell(603)->getLayoutRoot();
    engine::Node* mark = layouttouch::find(away, "10");
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->isVisible());
    // For a fleet away from home, node 9 is hidden and the mark, node 10, shows in its stead.
    EXPECT_FALSE(layouttouch::find(away, "9")->isVisible());
    for (const char* part : {"10/1", "10/2"}) {
        const engine::Rect2 a = layouttouch::worldRect(layouttouch::find(away, part));
        for (const char* other : {"101/3", "101/3/1", "101/10/1", "101/10/2", "101/5", "101/7", "101/9", "101/8/1"}) {
            engine::Node* o = layouttouch::find(away, other);
            ASSERT_NE(o, nullptr) << other;
            // The part must really be on show, ancestors included; clearance from something hidden
            // would mean nothing.
            ASSERT_TRUE(o->isVisibleWithAncestors()) << other;
            EXPECT_FALSE(a.intersectsRect(layouttouch::worldRect(o))) << part << " over " << other;
        }
    }
}

TEST_F(FleetListPageTest, CreateCellsGoToTheChooserBelowTheLimit) {
    ownFleet(602, 22, 20);
    FleetListPage* page = filledList();
    ASSERT_NE(page, nullptr);
    auto* fleets = dynamic_cast<FleetMainUI*>(hud->getCurrentDialog());
    // With one fleet at index 0, index 1 is the first create cell, and 1 of 3 fleets leaves room
    // for another.
    ASSERT_TRUE(layouttouch::tapNode(page->getList()->GetButtonAtIndex(1)));
    EXPECT_EQ(fleets->getSelectedPage(), FleetMainUI::kPageChooseCommander);
    EXPECT_TRUE(fleets->getFleetChooseCommanderPage()->isVisible());
    EXPECT_FALSE(page->isVisible());
    // At the limit: the toast, and the list stays.
    stationAt(0);
    ownFleet(603, 23, 10);
    ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(1)));
    stepFor(0.2f);
    frames(10);
    ASSERT_TRUE(layouttouch::tapNode(page->getList()->GetButtonAtIndex(4)));
    EXPECT_EQ(toast(), "No more fleets: upgrade the space station to lead more.");
    EXPECT_EQ(fleets->getSelectedPage(), FleetMainUI::kPageFleetList);
}

// Each case taps the fleet away from home, checks the request 1956, posts one reply 1957 and looks
// at where the view and the dialogs end up. Five replies cover the outcomes: closed, dropped,
// moved only, moved with the entry dialog, and moved to the battle map.
TEST_F(FleetListPageTest, StarRepliesMoveTheViewOnlyWhenTheySaySo) {
    ownFleet(601, 21, 30, kElsewhere);
    MSG_RESP_GALAXYSHIP_TEMP other;
    std::memset(static_cast<void*>(&other), 0, sizeof(other));
    // A foreign fleet on the star map whose only use is to show whether the stored ships were
    // cleared.
    other.fleetId = 999;
    // The alliance's battle star.
    MSG_RESP_CONSORTIAMYSELF& mine = *hub->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    mine.pirateGalaxyId = 555;
    mine.pirateMemberGuid = 66;
    struct Case {
        std::vector<char> reply;
        long long view;   // the galaxy on view afterwards; moved when not home
        unsigned dialog;  // current dialog afterwards
    };
    const Case cases[] = {
        {starReply(-1, kElsewhere, 0), kHome, 0},       // no resource star, not the alliance's: closed
        {starReply(-1, kElsewhere, 0, 60), kHome, 15},  // short: dropped
        {starReply(7, 777, 1), 777, 0},                 // resource star, only close
        {starReply(7, 777, 0), 777, 58},                // resource star: its entry dialog
        {starReply(-1, 555, 0), 555, 0},                // the alliance's battle star: the battle map
    };
    for (const Case& c : cases) {
        // Every expectation about a move hangs on this: a view other than home must set
        // isVisiting, empty the stored ships and send a 1100.
        const bool moved = c.view != kHome;
        // A case that moved the view leaves the map visiting and its ships cleared, so view, ships
        // and dialog are put back before each one.
        GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
        map->isVisiting = false;
        map->viewGalaxyId = kHome;
        ships()->GetGlaxyShipInfo()["999"] = other;
        hud->closeDialog();
        frame();
        FleetListPage* page = filledList();
        ASSERT_NE(page, nullptr);
        // The send queue keeps the requests of earlier cases, so the counts are compared with
        // those taken just before the tap or the reply.
        const size_t asked = queuedWithId(1956).size();
        ASSERT_TRUE(layouttouch::tapNode(page->getCell(601)));
        ASSERT_EQ(queuedWithId(1956).size(), asked + 1);
        EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1956).back(), 4), kElsewhere);
        EXPECT_TRUE(SWaitBox::isShown());
        // The target fleet is noted at the tap, before the server has answered.
        EXPECT_EQ(ships()->getGotoTargetShipteam(), 601);
        EXPECT_EQ(ships()->GetGlaxyShipInfo().size(), 1u);  // kept until the reply moves the view
        const size_t views = queuedWithId(1100).size();
        hudtest::post(1957, c.reply);
        frame();
        EXPECT_EQ(hud->getCurrentDialogID(), c.dialog) << c.view;
        EXPECT_EQ(map->isVisiting, moved) << c.view;
        EXPECT_EQ(ships()->GetGlaxyShipInfo().empty(), moved) << c.view;
        EXPECT_EQ(map->viewGalaxyId, c.view);
        EXPECT_EQ(queuedWithId(1100).size() > views, moved) << c.view;
        if (c.view == 555) {
            // The owner on view comes from the alliance record's pirateMemberGuid, not from the
            // reply, which carries no such value.
            EXPECT_EQ(map->viewOwnerId, 66);
            EXPECT_EQ(static_cast<int>(BattleMap::sharedBattleMap()->getBattleType()), 2);
        }
        // The next case must see the wait box shown by its own tap, not one left over, for
        // instance after the dropped short reply.
        SWaitBox::releaseInstance();
    }
}

TEST_F(FleetListPageTest, SupplyDetailsAndRemovalAgainstTheDevserver) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    // 1328 (fleet id at 4, He3 at 12) is answered by 1329 with what was loaded.
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1328) return;
        std::vector<uint8_t> payload(20, 0);
        // The received record includes its 4-byte header, so the fleet id is read from 4.
        // sendRecord takes the payload without the header: payload offsets 8 and 16 become 12 and
        // 20 in the record sent.
        std::copy(r.bytes.begin() + 4, r.bytes.begin() + 12, payload.begin() + 8);
        std::copy(r.bytes.begin() + 12, r.bytes.begin() + 16, payload.begin() + 16);
        s.sendRecord(1329, payload);
    });
    ownFleet(602, 22, 20, kHome, 3, false, 100);
    ownFleet(603, 23, 10);
    FleetListPage* page = filledList();
    ASSERT_NE(page, nullptr);
    FleetInfoItem* cell = page->getCell(602);
    ASSERT_NE(cell, nullptr);
    cell->setGasValue(100, 500);
    // The tank has room for 500 - 100 = 400 but the player owns only 150, so the request is cut to
    // 150.
    hub->getPlayerResourceInfo()->helium = 150;
    ASSERT_NE(cell->getSupplyButton(), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(cell->getSupplyButton()));
    ASSERT_TRUE(session.waitFor(1328));
    const devserver::Record asked = session.got(1328)[0];
    int64_t fleet = 0;
    uint32_t he3 = 0;
    std::memcpy(&fleet, asked.bytes.data() + 4, 8);
    std::memcpy(&he3, asked.bytes.data() + 12, 4);
    EXPECT_EQ(fleet, 602);
    EXPECT_EQ(he3, 150u);  // what the player has
    // 100 + 150 = 250, added only when the server's 1329 arrives; the 250 still missing is what
    // the purchase box is for.
    ASSERT_TRUE(session.stepUntil([&] { return cell->getCurrGasValue() == 250; }));
    ASSERT_NE(SBuyResourceBox::getInstance(), nullptr);  // the rest offered
    // A load that fills the tank says so.
    std::vector<uint8_t> full(20, 0);
    const int64_t id = 602;
    // Sent without a request: 250 + 250 = 500 reaches the capacity exactly.
    const int32_t rest = 250;
    std::memcpy(full.data() + 8, &id, 8);
    std::memcpy(full.data() + 16, &rest, 4);
    ASSERT_TRUE(session.server.sendRecord(1329, full));
    ASSERT_TRUE(session.stepUntil([&] { return cell->getCurrGasValue() == 500; }));
    EXPECT_EQ(toast(), "The fleet's tank is full.");
    // A full tank: nothing asked.
    ASSERT_TRUE(layouttouch::tapNode(cell->getSupplyButton()));
    EXPECT_EQ(toast(), "The fleet's tank is already full.");

    // Details (1372) rename the cell; a short one changes nothing.
    std::vector<uint8_t> details(311 - 4, 0);
    // Payload offsets are 4 below the record's: the fleet id goes to record offset 4, the
    // commander to 24 and the name to 32.
    std::memcpy(details.data(), &id, 8);
    const int64_t commander = 22;
    std::memcpy(details.data() + 20, &commander, 8);
    // Copies the seven letters without a terminator; the zeroed buffer supplies it.
    std::memcpy(details.data() + 28, "Renamed", 7);
    details[300] = 31;  // card id at 304
    details[304] = 6;   // level at 308
    ASSERT_TRUE(
        session.server.sendRecord(1372, std::vector<uint8_t>(details.begin(), details.begin() + 200)));
    ASSERT_TRUE(session.server.sendRecord(1372, details));
    ASSERT_TRUE(session.stepUntil([&] { return cell->getFleetName() == "Renamed"; }));
    // A removal pushed by the server.
    std::vector<uint8_t> gone(16, 0);
    const int64_t other = 603;
    std::memcpy(gone.data() + 8, &other, 8);
    ASSERT_TRUE(session.server.sendRecord(1341, gone));
    ASSERT_TRUE(session.stepUntil([&] { return page->getCell(603) == nullptr; }));
    EXPECT_EQ(page->getFleetCount(), 1);
    session.disconnect();
}

TEST_F(FleetListPageTest, TheScriptsFleetsAndCommandersAndItsStarAnswer) {
    devserver::LoginScript script;
    // Drops the fixture's commanders, so only those of the script's own records can be offered.
    commanders()->GetCommanderAllBaseInfo().clear();
    for (int id : {1514, 1382}) {
        const std::vector<uint8_t> record = script.loginTimeRecord(id);
        hudtest::post(id, std::vector<char>(record.begin(), record.end()));
    }
    ASSERT_EQ(ships()->getOwnerAllShipTeamNum(), 3);
    const MSG_RESP_GALAXYSHIP_TEMP* away =
        ships()->GetOwnerTeamInfoIncludeNoAtHome(devserver::LoginScript::kAwayFleet);
    ASSERT_NE(away, nullptr);
    const long long where = away->galaxyId;
    EXPECT_EQ(where, devserver::LoginScript::kAllianceStar);
    // Vega and Rigel lead the home fleets, Deneb the one away: the chooser
    // offers only Nova, who leads none, before its empty places.
    FleetMainUI* fleets = openFleets(FleetMainUI::kPageChooseCommander);
    ASSERT_NE(fleets, nullptr);
    FleetChooseCommander* chooser = fleets->getFleetChooseCommanderPage();
    stepFor(0.2f);
    frames(12);
    const std::vector<long long> offered =
        idsByIndex<ChooseCommanderItem>(chooser->getList(), &ChooseCommanderItem::getCommanderID);
    ASSERT_GE(offered.size(), 2u);
    EXPECT_EQ(std::vector<long long>(offered.begin(), offered.begin() + 2),
              (std::vector<long long>{devserver::LoginScript::kIdleCommander, -1}));
    // After the one idle commander, nothing but empty places may follow, so a leader listed
    // further down fails too.
    for (size_t i = 2; i < offered.size(); ++i) EXPECT_EQ(offered[i], -1);
    // The script's star answers: the alliance star moves the view, another galaxy does not.
    for (long long galaxy : {static_cast<long long>(kElsewhere),
                             static_cast<long long>(devserver::LoginScript::kAllianceStar)}) {
        const std::vector<uint8_t> reply = devserver::LoginScript::resStarAnswer(galaxy);
        ASSERT_EQ(reply.size(), 74u);
        MSG_RESP_CONSORTIAFIELD_TEMP field;
        FleetListPage::fieldOfStarReply(reply.data(), field);
        // Copies into locals, and the unary plus below, hand EXPECT_EQ plain values instead of
        // references into the record's struct; the plus also makes a byte-sized field print as a
        // number.
        const long long star = field.starId;
        const int index = field.starIndex, limit = field.fleetLimit, stationed = field.fleetCount;
        EXPECT_EQ(star, galaxy);
        // Index -1 stands for a galaxy that is no resource star, the case in which the view stays
        // at home; the alliance star is number 3.
        EXPECT_EQ(index, galaxy == kElsewhere ? -1 : 3);
        if (galaxy != kElsewhere) {
            EXPECT_EQ(limit, 5);
            EXPECT_EQ(stationed, 1);
            EXPECT_EQ(+field.state, 1);
            EXPECT_EQ(+field.type, 1);
        }
    }
}

}  // namespace
