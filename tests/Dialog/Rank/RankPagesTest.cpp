// The ranking dialog (39) with its cup ranking page and rows, and the kill
// ranking page, on the project's layouts: the lazy page requests as the list
// scrolls, the switch to the own rank, the row menu and its actions, the
// attack through 1624 and 1946 to the PVP dispatch dialog, the shield mark's
// countdown, and the bounded reading of the page answers.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/RankRecords.h"
#include "LoginScript.h"
#include "Main/HudTestSupport.h"
#include "UI/Dialog/Rank/RankCupItem.h"
#include "UI/Dialog/Rank/RankCupPage.h"
#include "UI/Dialog/Rank/RankDialog.h"
#include "UI/Dialog/Rank/RankShootdownsItem.h"
#include "UI/Dialog/Rank/RankShootdownsPage.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/GameServerSession.h"

namespace {

// Feeds hand-built server records to the ranking pages and checks the rows they show and the
// requests they queue. A page asks for one page of six ranks at a time, 1704 answered by 1705 for
// cups and 1702 answered by 1703 for kills, and a row's tag is its zero-based rank. The tests post
// an answer, step frames so that the list takes it in, then read the rows and the send queue,
// which they clear between steps so that a count covers one action. One test runs the same
// exchange against a local game server.
constexpr int64_t kSelf = 5000;
constexpr int64_t kOther = 9201;

// One MSG_RANKUSERINFO at `at`.
struct RowSpec {
    // Zero-based: rank 0 is shown as first place.
    int rank = 0;
    int64_t guid = 0;
    const char* name = "";
    // Server time in seconds at which the shield ends; 0 lies in the past, so it means no shield.
    int64_t peaceEnd = 0;
    int battle = 0;
    int64_t allianceId = 0;
    int64_t account = 0;
};
// Writes one 120 byte row. The fields are packed without padding, so the 64 bit peace end sits at
// offset 111 and the battle flag fills the last byte, 119. Cups are 4000 - rank at 106 and kills
// 100 - rank at 84, so one row serves both pages and the two values can't be confused.
void putRow(hudtest::Rec& r, size_t at, const RowSpec& s) {
    // At most 32 bytes are copied and no terminator is added, so a name of 32 characters fills its
    // field completely.
    std::memcpy(r.b.data() + at, s.name, std::min<size_t>(std::strlen(s.name), 32));
    std::memcpy(r.b.data() + at + 32, "Vanguard", 8);
    r.i64(at + 64, s.account).i32(at + 80, s.rank).i32(at + 84, 100 - s.rank).i64(at + 88, s.guid);
    r.i64(at + 96, s.allianceId).u8(at + 104, 1).u8(at + 105, 9).i32(at + 106, 4000 - s.rank);
    r.u8(at + 110, 2).i64(at + 111, s.peaceEnd).u8(at + 119, s.battle);
}
// A page answer with `count` rows from rank page * 6; rows beyond `held`
// are announced but not carried.
hudtest::Rec pageReply(int id, int ownRank, int page, int pages, int count, int held = -1,
                       const std::vector<RowSpec>& special = {}) {
    // The default of -1 means that all announced rows are carried. A count of 50 with 2 held gives
    // a record of 20 + 240 = 260 bytes.
    if (held < 0) held = count;
    hudtest::Rec r(id, 20 + 120 * static_cast<size_t>(held));
    r.i32(4, ownRank).i32(8, page).i32(12, pages).i32(16, count);
    for (int i = 0; i < held; ++i) {
        RowSpec s;
        // Row i of a page holds rank page * 6 + i, so page 33 carries ranks 198 to 203. The guid
        // is derived from the rank as well, which makes each row's player predictable.
        s.rank = page * 6 + i;
        s.guid = kOther + s.rank;
        s.name = "Ranger";
        // A special row replaces the whole generated row of the same rank, so fields it leaves out
        // fall back to RowSpec's defaults. One whose rank is not on this page has no effect.
        for (const RowSpec& x : special)
            if (x.rank == s.rank) s = x;
        putRow(r, 20 + 120 * static_cast<size_t>(i), s);
    }
    return r;
}

// Holds the helpers that both page tests use: opening the dialog, reading the send queue, finding
// rows by tag and scrolling by touch.
class RankPagesTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        for (const char* f : {"listitem_1_01.png", "listitem_1_02.png"}) dialogtest::addFrame(f, 830, 103);
        for (const char* f :
             {"RankIcon_1.png", "RankIcon_2.png", "RankIcon_3.png", "head_1.png", "head_2.png", "corp_1.png",
              "corp_2.png", "icon_cup.png", "icon_shield.png", "icon_battle.png"})
            dialogtest::addFrame(f, 40, 40);
        dialogtest::addFrame("btn_common_blue.png", 200, 56);
        dialogtest::addFrame("btn_green.png", 200, 48);
        dialogtest::addFrame("popup_dlg_smallbg.png", 220, 260);
        // The role's clock fields must be set before saveServerTime takes them over; the tests
        // then place shield ends relative to getServerTime_T.
        MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
        role->year = 2026;
        role->month = 12;
        role->day = 28;
        role->serverDayTime = 3600;
        hub->saveServerTime();
        // Rows carrying this guid count as the player's own.
        hub->getPlayerInfo()->guid = static_cast<uint64_t>(kSelf);
        // The PVP dialog keeps its show count and opponent in statics, which would otherwise carry
        // over between tests.
        SDispatchFleetPVPUI::resetForTest();
        // Comes last, so that requests queued during the setup are not counted by a test.
        net->clearSendPool();
    }
    void TearDown() override {
        SWaitBox::releaseInstance();
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        SDispatchFleetPVPUI::resetForTest();
        HudTest::TearDown();
    }
    // The dialog open and its page built; the first 1704 cleared from the queue.
    // `keepQueue` leaves the request to a connected server.
    RankCupPage* openCup(bool keepQueue = false) {
        hud->showDialog(RankDialog::kDialogType, true);
        frames(3);
        auto* dialog = dynamic_cast<RankDialog*>(hud->getCurrentDialog());
        // Null tells the caller that the ranking did not open; the tests assert on it before going
        // on.
        if (!dialog) return nullptr;
        auto* page = dynamic_cast<RankCupPage*>(layouttouch::find(dialog->getLayoutRoot(), "2/1"));
        // The requests are noted before the queue is cleared, since the first one goes out while
        // the page is being built.
        if (page && page->getList()) firstRequests = pagesAsked(1704);
        if (!keepQueue) net->clearSendPool();
        return page;
    }
    // Lists the page numbers, read at offset 4 of each queued record with this id, in the order of
    // sending. It shows both repeats and wrong order.
    std::vector<int> pagesAsked(int id) const {
        std::vector<int> pages;
        for (const auto& r : queuedWithId(id)) pages.push_back(fieldAt<int32_t>(r, 4));
        return pages;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Returns null when the list has no row with that tag, or the row is not a cup row.
    static RankCupItem* row(RankCupPage* page, int tag) {
        return dynamic_cast<RankCupItem*>(page->getList()->GetButtonByTag(tag));
    }
    // Tags in list order, so that a test can check which rank stands first or last.
    static std::vector<int> tags(SScale9ButtonList* list) {
        std::vector<int> out;
        for (SScale9Button* b : list->getButtons()) out.push_back(b->getTag());
        return out;
    }
    template <class Row>
    static std::string label(Row* rowNode, const char* path) {
        auto* l = dynamic_cast<engine::LabelTTF*>(layouttouch::find(rowNode->getLayoutRoot(), path));
        return l ? l->getString() : "<none>";
    }
    template <class Row>
    static bool shown(Row* rowNode, const char* path) {
        engine::Node* n = layouttouch::find(rowNode->getLayoutRoot(), path);
        // A missing node counts as not shown, so false does not tell a hidden node from an absent
        // one.
        return n && n->isVisible();
    }
    // Drags the list upwards by `dy` points (the list scrolls down), then lets it settle.
    static void dragUp(SScale9ButtonList* list, float dy) {
        // List coordinates run downwards from 0, so this starts 40 points above the lower edge.
        // For a downward drag the next line moves the start to 40 points below the upper edge,
        // which leaves room to travel either way.
        engine::Vec2 p = list->convertToWorldSpace(
            engine::Vec2(list->getDimension().width / 2.f, -list->getDimension().height + 40.f));
        if (dy < 0) p.y += list->getDimension().height - 80.f;
        engine::TouchInjector& touch = engine::TouchInjector::get();
        touch.began(1, p);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            // The way is split into ten moves with a frame after each, so the list scrolls
            // gradually and can react to rows on the way.
            touch.moved(1, engine::Vec2(p.x, p.y + dy * i / steps));
            frame();
        }
        for (int i = 0; i < 10; ++i) {  // held still: no fling
            touch.moved(1, engine::Vec2(p.x, p.y + dy));
            frame();
        }
        touch.ended(1, engine::Vec2(p.x, p.y + dy));
        // Two seconds let the list come to rest before its scroll position is read.
        stepFor(2.f);
    }
    static std::string toast() {
        // An empty string stands for no alert at all.
        return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string();
    }

    // Page numbers of the 1704 requests sent while openCup built the page.
    std::vector<int> firstRequests;
};

TEST_F(RankPagesTest, TheDialogShowsTheCupPageAndLeavesTheTutorialAlone) {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    // A tutorial is started before the dialog opens, so that an unwanted step forward would show
    // in the comparison.
    guide->StartTaskGuide(3);
    const int step = guide->getCurrentStep();
    ASSERT_GE(step, 0);
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 39u);
    EXPECT_EQ(guide->getCurrentStep(), step);
    // Showing asks for page 0; the switch waits for the answer.
    EXPECT_EQ(firstRequests, std::vector<int>{0});
    EXPECT_EQ(page->getRankSts(), kRankStsTop);
    ASSERT_NE(page->getSwitchButton(), nullptr);
    EXPECT_FALSE(page->getSwitchButton()->getEnabled());
    // The guide is shared, and the tutorial started here must not reach the next test.
    STaskGuideUI::releaseInstance();
}

TEST_F(RankPagesTest, ScrollingRequestsEachPageOnceWhenItsFirstRowComesIntoView) {
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    hudtest::post(1705, pageReply(1705, 7, 0, 3, 6).b);
    frames(2);
    SScale9ButtonList* list = page->getList();
    // Three announced pages give 3 * 6 = 18 rows at once, though only the first six have data.
    ASSERT_EQ(list->count(), 18);
    EXPECT_TRUE(page->getSwitchButton()->getEnabled());
    EXPECT_TRUE(row(page, 0)->isVisible());
    EXPECT_FALSE(row(page, 6)->isVisible());  // empty rows stay hidden
    // Page 1's first row is not in view yet.
    ASSERT_FALSE(list->CheckItemShow(row(page, 6)));
    EXPECT_TRUE(pagesAsked(1704).empty());

    // A short drag that keeps row 6 out of view asks nothing.
    dragUp(list, 120.f);
    // Proves that the drag did scroll; otherwise the empty request list would say nothing.
    EXPECT_GT(list->getRealPoint(), 0.f);
    ASSERT_FALSE(list->CheckItemShow(row(page, 6)));
    EXPECT_TRUE(pagesAsked(1704).empty());
    // Further until page 1's first row shows: page 1 only.
    while (!list->CheckItemShow(row(page, 6)) && list->getRealPoint() < list->getMaxPoint())
        dragUp(list, 60.f);
    // Row 6 is still hidden for want of data, yet CheckItemShow goes by its place in the list.
    // That is how an unloaded page gets requested.
    ASSERT_TRUE(list->CheckItemShow(row(page, 6)));
    // On a tall list row 12 may have come into view with the same drag, and then page 2 is rightly
    // asked for too.
    if (!list->CheckItemShow(row(page, 12))) {
        EXPECT_EQ(pagesAsked(1704), std::vector<int>{1});
    }

    // Down to the end: pages 1 and 2 once each, in order.
    for (int i = 0; i < 6; ++i) dragUp(list, 300.f);
    EXPECT_TRUE(list->CheckItemShow(row(page, 17)));
    // Page 1 was never answered here, so it is the request itself, not the arrival of data, that
    // stops a second one.
    EXPECT_EQ(pagesAsked(1704), (std::vector<int>{1, 2}));

    // Back to the top: nothing more.
    for (int i = 0; i < 8; ++i) dragUp(list, -300.f);
    EXPECT_TRUE(list->CheckItemShow(row(page, 0)));
    EXPECT_EQ(pagesAsked(1704), (std::vector<int>{1, 2}));
}

TEST_F(RankPagesTest, TheTopListIsCutAt200RowsAndTheLastPageExtendsIt) {
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    hudtest::post(1705, pageReply(1705, 7, 0, 34, 6).b);
    frame();
    // 34 pages would be 34 * 6 = 204 rows; the top list stops at 200.
    EXPECT_EQ(page->getList()->count(), 200);
    EXPECT_EQ(page->getLastPage(), 33);
    hudtest::post(1705, pageReply(1705, 7, 33, 34, 6).b);
    frame();
    // Page 33 carries ranks 198 to 203, so its answer needs four rows beyond the cut, and the list
    // grows to hold them.
    ASSERT_EQ(page->getList()->count(), 204);
    EXPECT_EQ(tags(page->getList()).back(), 203);
    ASSERT_NE(row(page, 203)->getDataInfo(), nullptr);
    EXPECT_EQ(row(page, 203)->getDataInfo()->rank, 203);
    // An answer for a page far beyond the list adds at most one page of rows.
    hudtest::post(1705, pageReply(1705, 7, 1000000, 1000001, 6).b);
    frame();
    // 204 rows plus one page of six is the upper limit. Rows up to the announced page number would
    // run into millions.
    EXPECT_LE(page->getList()->count(), 210);
}

TEST_F(RankPagesTest, SwitchingToTheOwnRankListsItsNeighbourhood) {
    struct Case {
        const char* what;
        int ownRank;
        int pages;
        std::vector<int> neighbours;  // asked after the search answer
        int shownPages;
        int lastPage;
        int firstTag;
    };
    // The own page is ownRank / 6, and its neighbours are asked for where they exist. Rank 14 of 3
    // pages is on page 2, the last, so only page 1 is asked; two pages are listed, starting at tag
    // 6. Rank 8 is on page 1 and gets both sides: 18 rows from tag 0.
    const Case cases[] = {
        {"first of one page", 0, 1, {}, 1, 1, 0},
        {"page 0 of 3", 3, 3, {1}, 2, 1, 0},
        {"last page of 3", 14, 3, {1}, 2, 2, 6},
        {"middle page of 3", 8, 3, {0, 2}, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RankCupPage* page = openCup();
        ASSERT_NE(page, nullptr);
        hudtest::post(1705, pageReply(1705, c.ownRank, 0, c.pages, 6).b);
        frame();
        net->clearSendPool();
        ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/2/1/2"));
        EXPECT_EQ(page->getRankSts(), kRankStsSearch);
        // The switch first asks for the own page alone; the neighbours follow once its answer has
        // come.
        EXPECT_EQ(pagesAsked(1704), std::vector<int>{c.ownRank / 6});
        EXPECT_FALSE(page->getSwitchButton()->getEnabled());
        // The top rows go at once, so that the two lists do not mix while the answer is on its
        // way.
        EXPECT_EQ(page->getList()->count(), 0);
        net->clearSendPool();

        const int p = c.ownRank / 6;
        RowSpec me;
        me.rank = c.ownRank;
        // The row must carry the player's guid, because the page looks for that guid in the answer
        // before it lists anything.
        me.guid = kSelf;
        me.name = "DevPilot";
        hudtest::post(1705, pageReply(1705, c.ownRank, p, c.pages, 6, -1, {me}).b);
        frame();
        EXPECT_EQ(pagesAsked(1704), c.neighbours);
        EXPECT_EQ(page->getShownPageCount(), c.shownPages);
        EXPECT_EQ(page->getLastPage(), c.lastPage);
        ASSERT_EQ(page->getList()->count(), c.shownPages * 6);
        EXPECT_EQ(tags(page->getList()).front(), c.firstTag);
        RankCupItem* mine = row(page, c.ownRank);
        ASSERT_NE(mine, nullptr);
        EXPECT_TRUE(mine->getIsMeFlag());
        // -1 means that no search is open: finding the player ends it, and later answers are no
        // longer searched.
        EXPECT_EQ(page->getSearchedGuid(), -1);
        EXPECT_TRUE(page->getSwitchButton()->getEnabled());

        // Back to the top list asks page 0 again.
        net->clearSendPool();
        ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/2/1/2"));
        EXPECT_EQ(page->getRankSts(), kRankStsTop);
        EXPECT_EQ(pagesAsked(1704), std::vector<int>{0});
        // Closing and stepping makes the next case start with a newly built page.
        hud->closeDialog();
        frames(2);
    }
}

TEST_F(RankPagesTest, AnOwnRankBeyondTheListShowsOnlyTheOwnRow) {
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    // Rank 205 lies beyond the 200 rows of the top list, so no page is requested and the row is
    // made from what the client knows.
    hudtest::post(1705, pageReply(1705, 205, 0, 40, 6).b);
    frame();
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/2/1/2"));
    frames(2);
    // The row has a reserved tag, not its rank, so it is looked up by that constant.
    EXPECT_EQ(tags(page->getList()), std::vector<int>{RankCupItem::kOwnRowTag});
    EXPECT_TRUE(pagesAsked(1704).empty());
    EXPECT_TRUE(page->getSwitchButton()->getEnabled());
    RankCupItem* mine = row(page, RankCupItem::kOwnRowTag);
    ASSERT_NE(mine->getDataInfo(), nullptr);
    EXPECT_EQ(mine->getDataInfo()->rank, 205);
    EXPECT_EQ(mine->getDataInfo()->guid, kSelf);
    // The label is the rank plus one: 205 reads "206".
    EXPECT_EQ(label(mine, "4"), "206");
    // A player without rank cannot switch.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/2/1/2"));
    // An own rank of -1 means unranked. The tap above went back to the top list, so the next one
    // tries to switch again and must be refused with a toast.
    hudtest::post(1705, pageReply(1705, -1, 0, 3, 6).b);
    frame();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/2/1/2"));
    EXPECT_EQ(toast(), "RankCupPage0");
    EXPECT_EQ(page->getRankSts(), kRankStsTop);
}

TEST_F(RankPagesTest, TheRowMenuIsPlacedBesideTheRowAndNeverBelow80) {
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    RowSpec me;
    me.rank = 1;
    me.guid = kSelf;
    me.name = "DevPilot";
    hudtest::post(1705, pageReply(1705, 1, 0, 1, 6, -1, {me}).b);
    frames(2);
    SSPopMenu* menu = page->getMenu();
    SScale9ButtonList* list = page->getList();
    ASSERT_NE(menu, nullptr);

    // Row 0 sits high in the list: the menu follows it.
    ASSERT_TRUE(layouttouch::tapNode(row(page, 0)));
    EXPECT_EQ(page->getSelected(), row(page, 0));
    EXPECT_TRUE(menu->isVisible());
    // Rows have negative positions below the list's top, and the scroll distance is added back to
    // get the place on screen. Taking off the menu's height turns the wanted upper edge into the
    // position to set.
    const float expected = list->getPositionY() + row(page, 0)->getPositionY() + list->getRealPoint() -
                           menu->getDimemsion().height + row(page, 0)->getContentSize().height / 2.f + 20.f;
    // Makes sure that the lower limit of 80 plays no part in this first check.
    ASSERT_GT(expected, 80.f);
    EXPECT_FLOAT_EQ(menu->getPositionX(), 555.f);
    EXPECT_FLOAT_EQ(menu->getPositionY(), expected);
    menu->setVisible(false);

    // Row 3 would put it at 80 or lower: 80.
    RankCupItem* low = row(page, 3);
    ASSERT_TRUE(list->CheckItemShow(low));
    ASSERT_TRUE(layouttouch::tapNode(low));
    EXPECT_EQ(page->getSelected(), low);
    EXPECT_FLOAT_EQ(menu->getPositionY(), 80.f);
    menu->setVisible(false);

    // The own row opens nothing.
    ASSERT_TRUE(layouttouch::tapNode(row(page, 1)));
    EXPECT_FALSE(menu->isVisible());
    // A tap on the own row must leave the earlier choice in place as well as the menu closed.
    EXPECT_EQ(page->getSelected(), low);
}

TEST_F(RankPagesTest, MenuFriendAndMailAct) {
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    hudtest::post(1705, pageReply(1705, 1, 0, 1, 6).b);
    frames(2);
    ASSERT_TRUE(layouttouch::tapNode(row(page, 0)));
    engine::Log::clear();
    ASSERT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(RankCupPage::kFriend)));
    const auto adds = queuedWithId(1601);
    ASSERT_EQ(adds.size(), 1u);
    // Rank 0 has the guid 9201 + 0, read at offset 4 of the request.
    EXPECT_EQ(fieldAt<int64_t>(adds[0], 4), kOther);
    EXPECT_TRUE(engine::Log::contains("Add Friend id: 9201"));

    // Mail: the compose page for that player, the ranking kept to return to.
    ASSERT_TRUE(layouttouch::tapNode(row(page, 0)));
    ASSERT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(RankCupPage::kMail)));
    frames(2);
    auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    // The name comes from the chosen row, so the mail page needs no lookup of its own.
    EXPECT_EQ(mail->getComposeName(), "Ranger");
}

TEST_F(RankPagesTest, AttackGoesThroughThePlayerAndTheOpponentAnswers) {
    const int now = hub->getServerTime_T();
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    RowSpec shielded;
    shielded.rank = 1;
    shielded.guid = kOther + 1;
    shielded.name = "Shielded";
    shielded.peaceEnd = now + 3600;
    RowSpec fighting;
    fighting.rank = 2;
    fighting.guid = kOther + 2;
    fighting.name = "Fighter";
    fighting.battle = 1;
    // Row 0 stays unshielded and idle for the real attacks below; rows 1 and 2 are the two cases
    // that must be refused.
    hudtest::post(1705, pageReply(1705, 1, 0, 1, 6, -1, {shielded, fighting}).b);
    frames(2);

    // A protected or fighting row is refused from the list's own data.
    for (int tag : {1, 2}) {
        ASSERT_TRUE(layouttouch::tapNode(row(page, tag)));
        // Only the shield greys the item. A fighting row keeps it enabled, and the refusal then
        // comes from the handler.
        EXPECT_EQ(page->getMenu()->isMenuItemEnabled(RankCupPage::kAttack), tag != 1);
        net->clearSendPool();
        if (tag == 1) {
            // The greyed item takes the tap and chooses nothing: no request, no toast.
            Alert::releaseInstance();
            ASSERT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(RankCupPage::kAttack)));
            EXPECT_TRUE(queuedWithId(1623).empty());
            EXPECT_EQ(toast(), "");
            // The row's own check behind it, called straight: no control reaches it
            // while the item is greyed.
            page->onMenuAttack(nullptr, nullptr);
            page->getMenu()->setVisible(false);
        } else {
            ASSERT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(RankCupPage::kAttack)));
        }
        EXPECT_EQ(toast(), "RankAttackPowerPage_12");
        EXPECT_TRUE(queuedWithId(1623).empty());
        page->getMenu()->setVisible(false);
    }

    // Starts an attack on row 0 and stops at the profile request, which must be alone in the
    // queue. A failed ASSERT in here leaves the lambda only, not the test.
    auto attack = [&] {
        ASSERT_TRUE(layouttouch::tapNode(row(page, 0)));
        ASSERT_TRUE(page->getMenu()->isMenuItemEnabled(RankCupPage::kAttack));
        net->clearSendPool();
        ASSERT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(RankCupPage::kAttack)));
        ASSERT_EQ(queuedWithId(1623).size(), 1u);
        EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1623)[0], 4), kOther);
        EXPECT_EQ(page->getAttackPending(), 1);
    };
    // The smallest profile the attack needs: whose it is, at offset 4, and when the shield ends,
    // at 96.
    auto profile = [&](int64_t guid, int64_t peaceEnd) {
        hudtest::Rec r(1624, 184);
        r.i64(4, guid).i64(96, peaceEnd);
        return r;
    };
    attack();
    // Another player's answer is not the one asked for.
    hudtest::post(1624, profile(kOther + 40, 0).b);
    // The attack keeps waiting after a stranger's profile, which is why the next answer can still
    // decide it.
    EXPECT_TRUE(queuedWithId(1946).empty());
    // Protected by the fresh answer.
    hudtest::post(1624, profile(kOther, now + 10).b);
    EXPECT_EQ(toast(), "RankAttackPowerPage_11");
    // The list's data said that row 0 was open to attack; the newer profile overrules it, and no
    // opponent is looked up.
    EXPECT_TRUE(queuedWithId(1946).empty());

    // No opponent found: the toast, no dialog.
    attack();
    hudtest::post(1624, profile(kOther, now - 10).b);
    ASSERT_EQ(queuedWithId(1946).size(), 1u);
    // A shield that ended ten seconds ago does not block, so the opponent request goes out for the
    // same guid.
    EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1946)[0], 4), kOther);
    hudtest::Rec none(1947, 160);
    // A 1 at offset 4 reports that no opponent was found.
    none.i32(4, 1);
    hudtest::post(1947, none.b);
    frames(2);
    EXPECT_EQ(toast(), "PVPSeachRival_1");
    EXPECT_EQ(SDispatchFleetPVPUI::getShowCount(), 0);
    EXPECT_EQ(hud->getCurrentDialogID(), 39u);

    // Found: the PVP dispatch dialog opens on the opponent.
    attack();
    hudtest::post(1624, profile(kOther, now - 10).b);
    hudtest::Rec found(1947, 160);
    // The answer that succeeds carries the opponent's id at offset 48 and the name at 96.
    found.i64(48, kOther);
    std::memcpy(found.b.data() + 96, "Ranger", 6);
    hudtest::post(1947, found.b);
    frames(3);
    EXPECT_EQ(SDispatchFleetPVPUI::getShowCount(), 1);
    EXPECT_EQ(SDispatchFleetPVPUI::getOpponent().opponentId, kOther);
    EXPECT_EQ(hud->getCurrentDialogID(), 47u);
    // Answers after the attack are no longer observed.
    hudtest::post(1947, found.b);
    // The count stays at 1 because the finished attack no longer listens; a repeated answer must
    // not open the dialog twice.
    EXPECT_EQ(SDispatchFleetPVPUI::getShowCount(), 1);
}

TEST_F(RankPagesTest, TheRowShowsItsRecordAndTheShieldCountsDown) {
    const int now = hub->getServerTime_T();
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    RowSpec first;
    first.rank = 0;
    first.guid = kOther;
    first.name = "Alpha";
    first.peaceEnd = now + 2;
    first.allianceId = 7001;
    // Just above 32 bits: the label must read 4294967297, while a value cut to 32 bits would read
    // 1.
    first.account = 0x100000001LL;
    RowSpec fourth;
    fourth.rank = 3;
    fourth.guid = kOther + 3;
    fourth.name = "Delta";
    fourth.peaceEnd = now;  // ends now: not protected
    fourth.battle = 1;
    hudtest::post(1705, pageReply(1705, 1, 0, 1, 6, -1, {first, fourth}).b);
    frames(2);

    RankCupItem* top = row(page, 0);
    EXPECT_TRUE(shown(top, "10"));
    // Rank 0 shows a picture in place of the number; rank 3 below shows the number 4 and no
    // picture.
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(layouttouch::find(top->getLayoutRoot(), "10"))),
              "RankIcon_1.png");
    EXPECT_FALSE(shown(top, "4"));
    EXPECT_EQ(label(top, "5"), "Alpha");
    EXPECT_EQ(label(top, "7"), "10");
    EXPECT_EQ(label(top, "8"), "Vanguard");
    EXPECT_TRUE(shown(top, "8"));
    EXPECT_TRUE(shown(top, "14"));
    EXPECT_EQ(label(top, "12/9"), "4000");
    EXPECT_EQ(label(top, "100"), "Test(4294967297)");
    EXPECT_TRUE(shown(top, "101"));
    // The battle mark is off here, while row 3, whose shield has run out, shows it.
    EXPECT_FALSE(shown(top, "102"));

    RankCupItem* d = row(page, 3);
    EXPECT_EQ(label(d, "4"), "4");
    EXPECT_TRUE(shown(d, "4"));
    EXPECT_FALSE(shown(d, "10"));
    EXPECT_FALSE(shown(d, "8"));  // alliance 0
    EXPECT_FALSE(shown(d, "14"));
    EXPECT_FALSE(shown(d, "101"));
    EXPECT_TRUE(shown(d, "102"));
    EXPECT_FALSE(d->IsInPeaceState());
    EXPECT_TRUE(d->IsInFightState());

    // The shield ends 2 s ahead: still shown after one tick, gone after two.
    stepFor(1.0f);
    EXPECT_TRUE(shown(top, "101"));
    // 2.2 s in all, past the end at 2 s. No new answer is posted, so the row's own countdown has
    // to remove the mark.
    stepFor(1.2f);
    EXPECT_FALSE(shown(top, "101"));
    EXPECT_TRUE(shown(d, "102"));
}

TEST_F(RankPagesTest, PageAnswersAreReadWithinTheirLength) {
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    // Shorter than the fixed part: ignored.
    hudtest::Rec tiny(1705, 12);
    hudtest::post(1705, tiny.b);
    EXPECT_EQ(page->getList()->count(), 0);
    // Page -1: ignored.
    hudtest::post(1705, pageReply(1705, 1, -1, 3, 0).b);
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_FALSE(page->getSwitchButton()->getEnabled());

    // Fifty rows announced, two carried: two filled.
    hudtest::post(1705, pageReply(1705, 1, 0, 3, 50, 2).b);
    frame();
    // The row count follows from the three pages announced, not from the 50 rows claimed.
    ASSERT_EQ(page->getList()->count(), 18);
    int filled = 0;
    // A row without data info is an empty place waiting for its page, so this counts the rows that
    // were really read.
    for (SScale9Button* b : page->getList()->getButtons())
        filled += dynamic_cast<RankCupItem*>(b)->getDataInfo() ? 1 : 0;
    EXPECT_EQ(filled, 2);

    // A name of 32 bytes without its end is read to the field's end.
    RowSpec longName;
    longName.rank = 6;
    longName.guid = kOther + 6;
    longName.name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    hudtest::Rec r = pageReply(1705, 1, 1, 3, 1, -1, {longName});
    hudtest::post(1705, r.b);
    frames(2);
    ASSERT_NE(row(page, 6)->getDataInfo(), nullptr);
    // Rows are 109 points apart, so this scrolls past six of them and brings row 6 into view
    // before its label is read.
    page->getList()->setRealPoint(6 * 109.f, true, false);
    frames(2);
    EXPECT_EQ(label(row(page, 6), "5"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");

    // A negative count fills nothing.
    hudtest::post(1705, pageReply(1705, 1, 2, 3, -4, 6).b);
    // The record does hold bytes for six rows, yet the negative count decides, and none is read.
    EXPECT_EQ(row(page, 12)->getDataInfo(), nullptr);
}

TEST_F(RankPagesTest, TheGameServerFillsTheRankingPageByPage) {
    using devserver::LoginScript;
    // On the scene the connection is stepped along with the frames, which lets it really send and
    // receive.
    scene->addChild(net);
    testsupport::GameServerSession session;
    // Answers page requests and ignores everything else. A record under 8 bytes has no complete
    // page number at offset 4, so it is dropped before the copy.
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1704 || r.bytes.size() < 8) return;
        int32_t page = 0;
        std::memcpy(&page, r.bytes.data() + 4, 4);
        s.sendBytes(LoginScript::rankPageRecord(1705, page, kSelf, "DevPilot"));
    });
    ASSERT_TRUE(session.connect(net));
    // The queue is kept, as clearing it would throw away the first page request before the server
    // saw it.
    RankCupPage* page = openCup(true);
    ASSERT_NE(page, nullptr);
    auto filled = [page] {
        int n = 0;
        for (SScale9Button* b : page->getList()->getButtons())
            n += dynamic_cast<RankCupItem*>(b)->getDataInfo() ? 1 : 0;
        return n;
    };
    // The answer arrives some steps later over the connection, so the test steps until the rows
    // are filled.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return filled() == 6; }));
    ASSERT_EQ(page->getList()->count(), LoginScript::kRankPages * 6);
    EXPECT_EQ(page->getOwnRank(), LoginScript::kOwnRank);
    for (int i = 0; i < 6; ++i) dragUp(page->getList(), 300.f);
    ASSERT_TRUE(
        testsupport::GameServerSession::stepUntil([&] { return filled() == LoginScript::kRankedPlayers; }));
    // One request for each page over the whole scroll, counted on the server's side.
    EXPECT_EQ(session.got(1704).size(), 3u);
    EXPECT_EQ(label(row(page, 14), "5"), "Ranger 15");

    // The own rank: its page and the neighbours, the own row marked.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/2/1/2"));
    RankCupItem* mine = nullptr;
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] {
        // The row is looked up afresh at each step because the switch empties and rebuilds the
        // list; a pointer kept from before would be stale. It is null until the own page has been
        // listed.
        mine = row(page, LoginScript::kOwnRank);
        return mine && mine->getIsMeFlag() && filled() == LoginScript::kRankedPlayers;
    }));
    EXPECT_EQ(mine->getDataInfo()->guid, kSelf);
    // The session is closed before the connection leaves the scene, and the servers stop last.
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

// The kill page is built directly: no layout holds it.
class RankShootdownsTest : public RankPagesTest {
protected:
    // The send queue is left alone after the page is built, so the first test can still find the
    // request for page 0 in it.
    void SetUp() override {
        RankPagesTest::SetUp();
        page = new RankShootdownsPage(-80);
        ASSERT_TRUE(page->init());
        // The page gives up its own reference, and from addChild on the scene keeps it alive.
        page->autorelease();
        scene->addChild(page);
        frames(3);
        ASSERT_NE(page->getList(), nullptr);
    }
    void TearDown() override {
        // The page leaves the scene before the base class takes its surroundings down.
        if (page) page->removeFromParentAndCleanup(true);
        page = nullptr;
        RankPagesTest::TearDown();
    }
    RankShootdownsItem* killRow(int tag) const {
        return dynamic_cast<RankShootdownsItem*>(page->getList()->GetButtonByTag(tag));
    }
    RankShootdownsPage* page = nullptr;
};

TEST_F(RankShootdownsTest, TheTopListHas100RowsFilledPageByPage) {
    EXPECT_EQ(pagesAsked(1702), std::vector<int>{0});
    net->clearSendPool();
    hudtest::post(1703, pageReply(1703, 0, 0, 17, 6).b);
    frames(2);
    // 17 pages would be 102 rows; this list is cut at 100, not at 200 like the cup list.
    ASSERT_EQ(page->getList()->count(), 100);
    EXPECT_EQ(page->getPageCount(), 17);
    RankShootdownsItem* first = killRow(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(label(first, "4"), "1");
    // The kill count is 100 - rank, so rank 0 reads 100.
    EXPECT_EQ(label(first, "12/9"), "100");
    EXPECT_TRUE(shown(first, "10"));
    EXPECT_FALSE(killRow(6)->isVisible());
    // The rows are stacked from the top, 10 apart.
    EXPECT_FLOAT_EQ(killRow(0)->getPositionY(), -51.5f);
    // A row is 103 high and placed by its centre: the first at -51.5, the next one a height and a
    // gap lower, 103 + 10 = 113.
    EXPECT_FLOAT_EQ(killRow(1)->getPositionY(), -51.5f - 113.f);
    // Page 1 comes when its first row is in view.
    page->getList()->setRealPoint(6 * 113.f, true, false);
    frames(2);
    EXPECT_EQ(pagesAsked(1702), std::vector<int>{1});
}

TEST_F(RankShootdownsTest, ErrorsAndTheMenuActions) {
    hudtest::post(1703, pageReply(1703, 0, -1, 0, 0).b);
    // A page of -1 reports an error here and raises a toast, where the cup page ignores it.
    EXPECT_EQ(toast(), "ChatingTXT4");
    EXPECT_EQ(page->getList()->count(), 0);

    RowSpec me;
    me.rank = 0;
    me.guid = kSelf;
    me.name = "DevPilot";
    hudtest::post(1703, pageReply(1703, 0, 0, 17, 6, -1, {me}).b);
    frames(2);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(killRow(0)));
    EXPECT_EQ(page->getSelected(), killRow(0));
    // The own row opens this menu, unlike on the cup page.
    EXPECT_TRUE(page->getMenu()->isVisible());
    EXPECT_EQ(queuedWithId(1623).size(), 1u);  // the profile, for a visit
    net->clearSendPool();
    if (Alert::hasInstance()) Alert::getInstance()->hide();
    ASSERT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(RankShootdownsPage::kFriend)));
    EXPECT_EQ(toast(), "FriendText20");
    // Befriending oneself is refused on the spot, so nothing may be sent.
    EXPECT_TRUE(queued().empty());

    // The profile answer is kept for the chosen row only.
    hudtest::Rec other(1624, 184);
    other.i64(4, kOther);
    hudtest::post(1624, other.b);
    EXPECT_EQ(killRow(0)->getUserInfo(), nullptr);
    hudtest::Rec mine(1624, 184);
    // Offset 104 holds the planet id and 178 the place kind; the visit below must hand both to the
    // map.
    mine.i64(4, kSelf).i64(104, 4343).u8(178, 4);
    hudtest::post(1624, mine.b);
    ASSERT_NE(killRow(0)->getUserInfo(), nullptr);

    // Visiting goes to the profile's planet.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(killRow(0)));
    // The tap asked for the profile again, so the queue is cleared once more before the visit is
    // chosen.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(page->getMenu()->getItemByTag(RankShootdownsPage::kVisit)));
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    EXPECT_TRUE(map->isVisiting);
    EXPECT_EQ(map->viewGalaxyId, 4343);
    EXPECT_EQ(map->placeKind, 4);
    EXPECT_EQ(queuedWithId(1100).size(), 1u);
}

TEST_F(RankShootdownsTest, ASearchListsTheNeighbourPages) {
    // The state is set before the search, so that the answer is handled as a search result and not
    // as a page of the top list.
    page->setRankSts(kRankStsSearch);
    net->clearSendPool();
    page->searchByID(kSelf);
    // The client does not know the player's page, so it asks for page -1 and learns the page from
    // the answer.
    EXPECT_EQ(pagesAsked(1702), std::vector<int>{-1});
    // An answer without the searched player leaves the list empty.
    hudtest::post(1703, pageReply(1703, 0, 2, 5, 6).b);
    EXPECT_EQ(page->getList()->count(), 0);
    net->clearSendPool();
    RowSpec me;
    me.rank = 14;
    me.guid = kSelf;
    me.name = "DevPilot";
    hudtest::post(1703, pageReply(1703, 0, 2, 5, 6, -1, {me}).b);
    frames(2);
    // Rank 14 is on page 2 of 5, so both neighbours exist. Pages 1 to 3 make 18 rows, starting at
    // rank 6.
    EXPECT_EQ(pagesAsked(1702), (std::vector<int>{1, 3}));
    ASSERT_EQ(page->getList()->count(), 18);
    EXPECT_EQ(tags(page->getList()).front(), 6);
    EXPECT_TRUE(killRow(14)->getIsMeFlag());
}

// Server numbers at the ends of their range: no arithmetic on them overflows.
TEST_F(RankPagesTest, ExtremeRanksAndPageCountsShowSaneText) {
    RankCupPage* page = openCup();
    ASSERT_NE(page, nullptr);
    hudtest::post(1705, pageReply(1705, 3, 0, INT_MIN, 6).b);
    frame();
    EXPECT_EQ(page->getList()->count(), 0);
    // A page count below zero leaves no rows and a last page of -1; taking 1 from INT_MIN would
    // overflow.
    EXPECT_EQ(page->getLastPage(), -1);

    hudtest::Rec r = pageReply(1705, 3, 0, 1, 6);
    // Overwrites the rank field, offset 80 of a row, in rows 3, 4 and 5. The rows keep their tags,
    // because their place comes from the page number and their order in the record.
    r.i32(20 + 120 * 3 + 80, INT_MAX).i32(20 + 120 * 4 + 80, -INT_MAX).i32(20 + 120 * 5 + 80, INT_MIN);
    hudtest::post(1705, r.b);
    frames(2);
    // INT_MAX plus one no longer fits 32 bits, so the text is only right when the sum is done in a
    // wider type.
    EXPECT_EQ(label(row(page, 3), "4"), "2147483648");
    EXPECT_TRUE(shown(row(page, 3), "4"));
    // A negative rank shows no number on the cup page.
    EXPECT_FALSE(shown(row(page, 4), "4"));

    // The own rank's neighbourhood with a page count of INT_MIN.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/2/1/2"));
    ASSERT_EQ(page->getRankSts(), kRankStsSearch);
    RowSpec me;
    me.rank = 3;
    me.guid = kSelf;
    me.name = "DevPilot";
    hudtest::post(1705, pageReply(1705, 3, 0, INT_MIN, 6, -1, {me}).b);
    frame();
    // With no usable page count only the page that holds the player is listed, with no neighbours.
    EXPECT_EQ(page->getShownPageCount(), 1);
    EXPECT_TRUE(row(page, 3)->getIsMeFlag());
}

TEST_F(RankShootdownsTest, ExtremeRanksAndPageCountsShowSaneText) {
    hudtest::Rec r = pageReply(1703, 0, 0, 17, 6);
    // The rank fields of rows 0, 1 and 2, at 20 + 120 * i + 80.
    r.i32(20 + 80, INT_MAX).i32(20 + 120 + 80, -INT_MAX).i32(20 + 240 + 80, INT_MIN);
    hudtest::post(1703, r.b);
    frames(2);
    EXPECT_EQ(label(killRow(0), "4"), "2147483648");
    // The kill page does print negative ranks, again plus one: -2147483647 becomes -2147483646.
    EXPECT_EQ(label(killRow(1), "4"), "-2147483646");
    EXPECT_EQ(label(killRow(2), "4"), "-2147483647");

    // A search answer with a page count of INT_MIN: its page is no last page.
    RankShootdownsPage* search = page;
    search->setRankSts(kRankStsSearch);
    search->searchByID(kSelf);
    net->clearSendPool();
    RowSpec me;
    me.rank = 14;
    me.guid = kSelf;
    me.name = "DevPilot";
    hudtest::post(1703, pageReply(1703, 0, 2, INT_MIN, 6, -1, {me}).b);
    frames(2);
    // Page 3 is asked for as well, since page 2 does not match the last page of such a count. The
    // cup page lists a single page in the same case.
    EXPECT_EQ(pagesAsked(1702), (std::vector<int>{1, 3}));
    EXPECT_TRUE(killRow(14)->getIsMeFlag());
}

}  // namespace
