// The lottery page of the activities dialog, its prize cards and its record
// rows: the activities fixtures with the lottery tables of
// tests/fixtures/lottery packed over them.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/ShopRecords.h"
#include "DevServer.h"
#include "LoginScript.h"
#include "TaskUI/DoingsTestSupport.h"
#include "UI/Dialog/Mall/SLotteryBroadcastItem.h"
#include "UI/Dialog/Mall/SLotteryDialog.h"
#include "UI/Dialog/Mall/SLotteryItem.h"
#include "UI/Dialog/Mall/SLotteryItemFactory.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/TaskUI/DoingsMainUI.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"
#include "support/ReachCheck.h"
#include "support/BoxPlacement.h"
#include "support/ShippedStrings.h"
#include "UI/MsgBox/SItemInfoBox.h"

using doingstest::bytesOf;
using doingstest::DoingsTest;

namespace {

// One lottery entry: its class and its box.
struct Entry {
    // Class 7 marks a big prize and class 6 an ordinary one; entries are ordinary unless a test
    // says otherwise.
    int cls = 6;
    BoxInfo box;
};

Entry props(int cls, int id, int count) {
    Entry e;
    e.cls = cls;
    e.box.propsId = id;
    e.box.propsCount = count;
    return e;
}

// The amount goes into the gold field, which the page reports as resource 2 of kind 2.
Entry money(int cls, int amount) {
    Entry e;
    e.cls = cls;
    e.box.gold = amount;
    return e;
}

// Drives the lottery page through posted records: login sets the player's draw state, storeBoard
// the prizes, openPage shows the page and answer plays the server's reply to a draw. Page helpers
// read the stored page pointer, so openPage must have succeeded before they are used.
class LotteryTest : public DoingsTest {
protected:
    void SetUp() override {
        DoingsTest::SetUp();
        // The lottery tables over the activities fixtures.
        const std::string fixtures = std::string(VOSTREL_FIXTURES);
        std::map<std::string, std::string> pack = packfixture::assetFiles();
        // The lottery folder comes last, so its tables replace files of the same name from the
        // activities fixtures.
        for (const char* dir : {"/doings/pack", "/lottery/pack"})
            for (const auto& f : packfixture::filesBelow(fixtures + dir)) pack[f.first] = f.second;
        packfixture::writePack(pack);
        engine::Files& files = engine::Files::get();
        // This font file is written loose into the writable path instead of into the pack.
        packfixture::writeFile(files.writablePath() + "icon_level.fnt",
                               packfixture::readFile(fixtures + "/icons/icon_level.fnt"));
        // The base class has already loaded its own pack, so the controller and the layout cache
        // are renewed here for the new one to take effect.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        engine::Log::clear();
    }
    // Both boxes are shared instances that a test stopped by an ASSERT can leave open. They go
    // before the base class tears down the rest.
    void TearDown() override {
        if (SLotteryAwardBox* box = SLotteryAwardBox::getInstance()) box->closeDialog();
        SUseMoneyBox::releaseInstance();
        DoingsTest::TearDown();
    }

    // Posts a role record. A cooldown of 0 makes the next single draw free, a positive one makes
    // it cost paidPrice; 0 bag slots leave no room for a prize.
    void login(int drawsUsed, int coolDown, int paidPrice = 40, int bagSlots = 100) {
        MSG_ROLE_INFO role;
        role.serverDayTime = 36000;
        role.luckyDrawUsed = drawsUsed;
        role.lotteryFreeSecs = coolDown;
        role.counter58 = paidPrice;
        role.propsPack = bagSlots;
        post(1007, bytesOf(&role, sizeof(role)));
    }
    // Writes the field directly and tells nobody, so labels that are already on show need
    // updateCreditLabel to follow.
    void setCredits(int credits) { hub->getPlayerResourceInfo()->credits = credits; }
    void storeBoard(const std::vector<Entry>& entries) {
        MSG_RESP_LOOTINFO_LOTTERY board;
        board.count = static_cast<int16_t>(entries.size());
        // An entry's index becomes its slot id, the number that cards report as getLootID and that
        // answers name as the prize. The loop fills at most 20 slots.
        for (size_t i = 0; i < entries.size() && i < 20; ++i) {
            board.slots[i].slotId = static_cast<int8_t>(i);
            board.slots[i].kind = static_cast<int8_t>(entries[i].cls);
            board.slots[i].box = entries[i].box;
        }
        post(1644, bytesOf(&board, sizeof(board)));
    }
    // Four big prizes and eight ordinary ones: entry i gives i + 1 money.
    static std::vector<Entry> fullBoard() {
        std::vector<Entry> entries;
        // Entries 0 to 3 are of class 7. The differing amounts make every prize distinguishable.
        for (int i = 0; i < 12; ++i) entries.push_back(money(i < 4 ? 7 : 6, i + 1));
        return entries;
    }
    // Plays the reply to a draw. A result of 0 means success, and slot names the winning board
    // entry.
    void answer(int result, int count, int slot, int used = 0, int freeSecs = 0) {
        MSG_RESP_GAINLOTTERY a;
        std::memset(static_cast<void*>(&a), 0, sizeof(a));
        a.result = result;
        a.usedToday = used;
        a.freeSecs = freeSecs;
        a.count = count;
        // All ten prizes get the same slot, so count alone decides how many of them matter.
        for (int i = 0; i < 10; ++i) a.prizes[i].slot = slot;
        post(1083, bytesOf(&a, sizeof(a)));
    }
    // Opens the activities dialog, gives it 30 frames and takes its page 1. Returns null when the
    // dialog or the page is of another type, so tests assert on the result.
    SLotteryDialog* openPage() {
        hud->showDialog(30u, true);
        frames(30);
        DoingsMainUI* dialog = dynamic_cast<DoingsMainUI*>(hud->getCurrentDialog());
        page = dialog ? dynamic_cast<SLotteryDialog*>(dialog->getPage(1)) : nullptr;
        return page;
    }
    CMScale9Button* button(const char* path) {
        // Starts as null so that a path without a match gives null and not an indeterminate
        // pointer.
        CMScale9Button* b = nullptr;
        page->FindControl(&b, path);
        return b;
    }
    // Looks at the node's own flag alone; a node under a hidden parent still counts as shown.
    bool shown(const char* path) {
        engine::Node* n = page->FindControl(path);
        return n && n->isVisible();
    }
    std::string labelText(const char* path) {
        engine::LabelTTF* l = nullptr;
        page->FindControl(&l, path);
        // The placeholder keeps a missing label apart from one whose text is empty.
        return l ? l->getString() : "<none>";
    }
    bool awardBoxOpen() {
        SLotteryAwardBox* box = SLotteryAwardBox::getInstance();
        return box && box->isOpen();
    }
    // The three buttons are locked and released together around a draw. A missing button counts as
    // locked, which makes the check fail instead of crash.
    bool drawButtonsTakeTouches() {
        for (const char* p : {"34/1", "33/1", "31/1"})
            if (!button(p) || !button(p)->isTouchEnabled()) return false;
        return true;
    }
    // A free draw started by a tap on "34/1".
    void startFreeDraw() {
        // Emptying the queue first lets a test count the requests of this draw alone.
        net->clearSendPool();
        // An ASSERT in a helper returns from the helper only; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(tapNode(button("34/1")));
        ASSERT_TRUE(page->isDrawing());
    }
    // Finds the card showing a board entry, needed because big prizes are moved to their own
    // places and card numbers do not follow entry order. Gives -1 when no card shows it.
    int cardOfEntry(int entry) {
        for (int n = 1; n <= 12; ++n)
            if (page->getCard(n) && page->getCard(n)->getLootID() == entry) return n;
        return -1;
    }

    SLotteryDialog* page = nullptr;
};

// Cards 1, 4, 7 and 10 are the big places. Entries 0 and 2 are of class 7 and land on cards 1 and
// 4; entries 1, 3 and 4 fill the ordinary cards 2, 3 and 5 in order. A big place without a big
// prize stays empty rather than taking an ordinary one.
TEST_F(LotteryTest, CardsTakeBigPrizesOnTheirPlacesAndStayEmptyWithout) {
    std::vector<Entry> entries = {props(7, 901, 2), money(6, 11), money(7, 500)};
    Entry commander;
    commander.cls = 7;
    // A commander is given by onceProps and shows up as item 3001 with a count of 1.
    commander.box.onceProps = 30;
    entries.push_back(commander);
    for (int i = 0; i < 7; ++i) entries.push_back(money(6, 20 + i));
    entries[3].cls = 6;  // only three big prizes: the commander counts as ordinary
    storeBoard(entries);
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    struct Want {
        int card;
        long long id;
        int kind;
        int count;
        int entry;
    } wants[] = {{1, 901, 0, 2, 0}, {4, 2, 2, 500, 2}, {2, 2, 2, 11, 1}, {3, 3001, 0, 1, 3}, {5, 2, 2, 20, 4}};
    for (const Want& w : wants) {
        SCOPED_TRACE(w.card);
        SLotteryItem* card = page->getCard(w.card);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getPropId(), w.id);
        EXPECT_EQ(card->getKind(), w.kind);
        EXPECT_EQ(card->getNumber(), w.count);
        EXPECT_EQ(card->getLootID(), w.entry);
    }
    // Big cards 7 and 10: nothing left of class 7.
    for (int n : {7, 10}) {
        SCOPED_TRACE(n);
        SLotteryItem* card = page->getCard(n);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getPropId(), -1);
        // The board has 11 entries, numbered 0 to 10, so 11 is one past the last and stands for no
        // entry.
        EXPECT_EQ(card->getLootID(), 11);
        EXPECT_TRUE(card->isBlueStyle());
        engine::Node* image = card->FindControl("1");
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->isVisible());
    }
}

// Checks the order in which an entry's fields are read: props with a count win over resources, and
// a commander is used when neither is set.
TEST_F(LotteryTest, PrizeOfAnEntryFollowsTheOrderOfItsFields) {
    auto with = [](void (*fill)(BoxInfo&)) {
        LOOTINFO_TEMP e;
        std::memset(static_cast<void*>(&e), 0, sizeof(e));
        // Puts the box's own defaults back after the memset. Zero bytes would leave onceProps at
        // 0, which counts as a commander, as the last case shows; the default of -1 means none.
        e.box = BoxInfo();
        fill(e.box);
        return e;
    };
    // Props count only with a number: id 901 without propsCount falls through to the 5 metal,
    // giving id 0 of kind 2.
    struct Case {
        const char* what;
        LOOTINFO_TEMP entry;
        long long id;
        int kind;
        int count;
    } cases[] = {
        {"empty entry, commander -1", with([](BoxInfo&) {}), -1, 0, 0},
        {"props over money", with([](BoxInfo& b) { b.propsId = 901; b.propsCount = 3; b.gold = 9; }), 901, 0, 3},
        {"props without a count", with([](BoxInfo& b) { b.propsId = 901; b.metal = 5; }), 0, 2, 5},
        {"honour", with([](BoxInfo& b) { b.honour = 7; }), 6, 2, 7},
        {"SP last of the resources", with([](BoxInfo& b) { b.sp = 4; }), 10, 2, 4},
        {"commander card", with([](BoxInfo& b) { b.onceProps = 30; }), 3001, 0, 1},
        {"commander 0 is set", with([](BoxInfo& b) { b.onceProps = 0; }), 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting at 99, a value no case expects, exposes an output that prizeOf leaves
        // unwritten.
        long long id = 99;
        int kind = 99;
        int count = 99;
        SLotteryDialog::prizeOf(c.entry, id, kind, count);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(count, c.count);
    }
    // The home-base flag multiplies by the level of building type 0 plus one.
    MSG_RESP_BUILDINFO record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    record.entries[0].type = 0;
    // Level 9 makes the factor 10, so the 50 gold of the flagged entry become 500.
    record.entries[0].level = 9;
    record.count = 1;
    hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    LOOTINFO_TEMP grown = with([](BoxInfo& b) { b.gold = 50; b.flags = 1; });
    long long id = 0;
    int kind = 0;
    int count = 0;
    SLotteryDialog::prizeOf(grown, id, kind, count);
    EXPECT_EQ(count, 500);
}

// Follows one free draw from request to award box. The light keeps running after the answer has
// come, stops on the card, the card plays its animation, and then the box opens and the buttons
// unlock.
TEST_F(LotteryTest, FreeDrawStopsOnThePrizeAfterALapAndShowsTheAwardBox) {
    login(0, 0);
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    const int target = 5;
    // The answer names a board entry and not a card, so the entry is read from the card that is
    // meant to win.
    const int entry = page->getCard(target)->getLootID();
    startFreeDraw();
    ASSERT_EQ(countQueued(1082), 1);
    const std::vector<char> request = queued().back();
    // The request is five bytes long, and the one at index 4 tells a free draw (0) from a paid one
    // (1).
    ASSERT_EQ(request.size(), 5u);
    EXPECT_EQ(request[4], 0);  // the free draw
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
    EXPECT_FALSE(drawButtonsTakeTouches());

    answer(0, 1, entry);
    EXPECT_TRUE(page->isAnswerArrived());
    EXPECT_EQ(page->getTargetCard(), target);
    // The answer is already there, yet the light must still be running after 2.9 s: a quick reply
    // does not cut the show short.
    stepSeconds(2.9f);
    EXPECT_FALSE(page->isStopped());
    // Bounds the wait at 1800 frames, so a light that does not stop fails the assertion below
    // instead of hanging the run.
    int guard = 0;
    while (!page->isStopped() && guard++ < 60 * 30) frame();
    ASSERT_TRUE(page->isStopped());
    EXPECT_EQ(page->getLitCard(), target);
    EXPECT_GE(page->getLaps(), 1);
    // Stopping and finishing are separate moments: here the light stands on the card, but its
    // prize animation has not ended and the box must not be open yet.
    EXPECT_FALSE(page->getCard(target)->IsPrizeAnimationDone());
    EXPECT_FALSE(awardBoxOpen());
    guard = 0;
    while (page->isDrawing() && guard++ < 60 * 5) frame();
    EXPECT_FALSE(page->isDrawing());
    EXPECT_TRUE(page->getCard(target)->IsPrizeAnimationDone());
    EXPECT_TRUE(awardBoxOpen());
    // The buttons are back once the draw has ended, even with the award box still open.
    EXPECT_TRUE(drawButtonsTakeTouches());
}

// The light slows down only after passing the target, so that it still has most of a lap left in
// which to lose speed.
TEST_F(LotteryTest, LightSlowsDownFourCardsAfterTheTarget) {
    login(0, 0);
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    struct Case {
        int target;
        int slowFrom;
    } cases[] = {{8, 12}, {11, 3}};
    // Card numbers wrap at 12: target 8 slows from card 12, and target 11 gives 15, which is card
    // 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        startFreeDraw();
        answer(0, 1, page->getCard(c.target)->getLootID());
        int guard = 0;
        while (!page->isSlowing() && guard++ < 60 * 30) frame();
        ASSERT_TRUE(page->isSlowing());
        EXPECT_EQ(page->getLitCard(), c.slowFrom);
        guard = 0;
        while (page->isDrawing() && guard++ < 60 * 30) frame();
        EXPECT_EQ(page->getLitCard(), c.target);
        // The award box is closed and given 60 frames, so the second case starts its draw with the
        // page free again.
        if (SLotteryAwardBox* box = SLotteryAwardBox::getInstance()) box->closeDialog();
        frames(60);
    }
}

// Each of these answers gives the light no card to stop on, so the draw has to end at once and
// release the buttons; otherwise the page would stay locked.
TEST_F(LotteryTest, ARefusedOrEmptyAnswerEndsTheDrawWithoutABox) {
    login(0, 0);
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    struct Case {
        const char* what;
        int result;
        int count;
        int slot;
    } cases[] = {{"refused", 1, 1, 0}, {"no prize", 0, 0, 0}, {"entry on no card", 0, 1, 17},
                 {"negative entry", 0, 1, -1}};
    // Slot 17 lies beyond the 12 entries of the board, and -1 must not be taken for a card without
    // a prize.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startFreeDraw();
        // Lets the light run for half a second, so the answer interrupts a draw in progress.
        stepSeconds(0.5f);
        answer(c.result, c.count, c.slot);
        EXPECT_FALSE(page->isDrawing());
        EXPECT_TRUE(page->isStopped());
        EXPECT_FALSE(page->isAnswerArrived());
        EXPECT_TRUE(drawButtonsTakeTouches());
        // Waits longer than it takes to see that no leftover timer opens the award box later.
        stepSeconds(5.f);
        EXPECT_FALSE(awardBoxOpen());
    }
    // A record too short for its fields ends the draw too.
    startFreeDraw();
    // Ten zero bytes would read as result 0 if the length were not checked; the short record has
    // to end the draw all the same.
    post(1083, std::vector<uint8_t>(10, 0));
    EXPECT_FALSE(page->isDrawing());
}

// Switching to another tab hides the page in the middle of a draw. It must drop the draw and
// unlock its buttons, since a light on a hidden page would leave them locked on return.
TEST_F(LotteryTest, HidingThePageEndsARunningDraw) {
    login(0, 0);
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    startFreeDraw();
    stepSeconds(1.f);
    DoingsMainUI* dialog = dynamic_cast<DoingsMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->setToggleIndex(2);
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(page->isDrawing());
    EXPECT_TRUE(drawButtonsTakeTouches());
    // The answer is no longer heard.
    answer(0, 1, 0);
    // Slot 0 is a valid entry, so the answer is ignored because the draw is over and not because
    // of its content.
    EXPECT_FALSE(page->isAnswerArrived());
}

// The bag is checked before anything else: no request leaves, no payment box opens and the light
// does not start.
TEST_F(LotteryTest, FullBagRefusesDrawsWithAToast) {
    login(0, 0, 40, 0);  // no bag slots
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    net->clearSendPool();
    ASSERT_TRUE(tapNode(button("34/1")));
    // The second draw button goes through the same check as the first, although its price differs.
    ASSERT_TRUE(tapNode(button("33/1")));
    EXPECT_EQ(countQueued(1082), 0);
    EXPECT_FALSE(page->isDrawing());
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "BagTXT19");
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
}

// Takes the paid draw through three credit states. The box judges the credits when it shows, and
// the page judges them again when the player confirms, because they can change in between.
TEST_F(LotteryTest, PaidDrawAsksFirstAndShortCreditsLeadToTheMall) {
    login(0, 600, 40);  // the countdown runs: a paid draw
    setCredits(39);
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    net->clearSendPool();
    ASSERT_TRUE(tapNode(button("34/1")));
    EXPECT_FALSE(page->isDrawing());
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), 40);  // the role record's price, not "LotteryCredit"
    // One credit short when it shows: its pay button asks for a top-up instead.
    EXPECT_FALSE(box->isAffordable());
    // The box gets 0.7 s after opening before its button is tapped, here and in the rounds below.
    stepSeconds(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getConfirmButton()));
    EXPECT_EQ(countQueued(1082), 0);
    ASSERT_TRUE(SCommonMsgBox::hasSingleton());
    EXPECT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), CCLocalizedString("AuctionText31", "AuctionText31"));
    // The message is hidden and a second passes, so the next round starts with the payment box
    // closed.
    SCommonMsgBox::getSingleton()->hide();
    stepSeconds(1.f);
    EXPECT_FALSE(box->isVisible());
    // Enough when it shows, one short when paid (spent under the open box):
    // the page's own check refuses the draw.
    setCredits(40);
    ASSERT_TRUE(tapNode(button("34/1")));
    ASSERT_TRUE(box->isVisible());
    // Credits equal to the price are enough: 40 for a price of 40.
    EXPECT_TRUE(box->isAffordable());
    stepSeconds(0.7f);
    setCredits(39);
    ASSERT_TRUE(layouttouch::tapReaches(box->getConfirmButton()));
    EXPECT_EQ(countQueued(1082), 0);
    EXPECT_FALSE(page->isDrawing());
    stepSeconds(1.f);
    // Enough throughout: the paid draw goes out.
    setCredits(40);
    ASSERT_TRUE(tapNode(button("34/1")));
    ASSERT_TRUE(box->isVisible());
    stepSeconds(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getConfirmButton()));
    ASSERT_EQ(countQueued(1082), 1);
    // The byte that is 0 for a free draw is 1 for a paid one.
    EXPECT_EQ(queued().back()[4], 1);
    EXPECT_TRUE(page->isDrawing());
}

// Sets the labels directly through setLuckTimeLabel with the seconds to wait, the free draws left
// and the total, so no clock is involved.
TEST_F(LotteryTest, FreeDrawLabelsFollowTheCoolDownAndTheDrawsLeft) {
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    struct Case {
        int seconds;
        int left;
        const char* countdown;  // null: hidden
        bool freeShown;
        bool priceShown;
        bool noneLeftShown;
    } cases[] = {
        {172805, 3, "In 2d 0h", false, true, false},
        {90061, 3, "In 1d 1h", false, true, false},
        {3725, 3, "In 01:02:05", false, true, false},
        {59, 3, "In 00:00:59", false, true, false},
        {0, 3, nullptr, true, false, false},
        {0, 0, nullptr, false, true, true},
    };
    // From one day on the text shows days and hours: 172805 s is two days and 5 s, so "2d 0h", and
    // 90061 s is a day, an hour and 61 s. Below a day it shows a clock: 3725 s is 1 h, 2 min and 5
    // s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        page->setLuckTimeLabel(c.seconds, c.left, 5);
        if (c.countdown) {
            EXPECT_TRUE(shown("34/3/2"));
            EXPECT_EQ(labelText("34/3/2"), c.countdown);
        } else {
            EXPECT_FALSE(shown("34/3/2"));
        }
        // The free label needs both a finished countdown and a draw left. With 0 s but no draws
        // left, the price shows together with the note that none remain.
        EXPECT_EQ(shown("34/2"), c.freeShown);
        EXPECT_EQ(shown("34/3/1"), c.freeShown);
        EXPECT_EQ(shown("34/4"), c.priceShown);
        EXPECT_EQ(shown("34/3/3"), c.noneLeftShown);
    }
    // Two left out of five, in that order in the text.
    page->setLuckTimeLabel(0, 2, 5);
    EXPECT_EQ(labelText("34/2"), "Free 2/5");
}

// Buttons must not overlap a card, a visible label or each other, because an overlap would let a
// tap meant for one reach another or hide the text.
TEST_F(LotteryTest, DrawButtonsLieBetweenTheCardsAndOffTheirLabels) {
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    const char* buttons[] = {"34/1", "33/1", "31/1"};
    const char* labels[] = {"34/2", "34/3/1", "34/3/2", "34/3/3", "34/4/1", "33/2", "31/2"};
    // Both label states are measured: 0 s shows the free labels, 3725 s the countdown and the
    // price.
    for (int seconds : {0, 3725}) {
        SCOPED_TRACE(seconds);
        page->setLuckTimeLabel(seconds, 3, 5);
        std::vector<std::pair<std::string, engine::Rect2>> parts;
        for (const char* b : buttons) {
            ASSERT_NE(button(b), nullptr) << b;
            // Buttons go into the list before the labels, so indices 0 to 2 are the buttons; the
            // pair check below relies on it. They are measured by the area that takes touches.
            parts.emplace_back(b, layouttouch::touchRect(button(b)));
        }
        for (const char* l : labels) {
            engine::Node* n = page->FindControl(l);
            ASSERT_NE(n, nullptr) << l;
            bool visible = true;
            // A label shows only if all its parents up to the page show as well, so the whole
            // chain is checked.
            for (engine::Node* p = n; p != nullptr && p != page; p = p->getParent()) visible = visible && p->isVisible();
            if (visible && !labelText(l).empty()) parts.emplace_back(l, layouttouch::worldRect(n));
        }
        for (int card = 1; card <= 12; ++card) {
            engine::Node* n = page->FindControl(("32/" + std::to_string(card)).c_str());
            ASSERT_NE(n, nullptr);
            for (const char* b : buttons)
                EXPECT_FALSE(layouttouch::touchRect(n).intersectsRect(layouttouch::touchRect(button(b))))
                    << b << " over card " << card;
        }
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (i >= 3 && j >= 3) continue;  // two labels: only a button with anything counts
                EXPECT_FALSE(parts[i].second.intersectsRect(parts[j].second))
                    << parts[i].first << " over " << parts[j].first << ": y " << parts[i].second.getMinY() << ".."
                    << parts[i].second.getMaxY() << " x " << parts[i].second.getMinX() << ".."
                    << parts[i].second.getMaxX() << " and y " << parts[j].second.getMinY() << ".."
                    << parts[j].second.getMaxY() << " x " << parts[j].second.getMinX() << ".."
                    << parts[j].second.getMaxX();
            }
    }
}

// A price is green while the credits cover it and red below that. With 250 credits the price of
// 250 is still green; one credit less turns it red.
TEST_F(LotteryTest, PricesAreGreenUpToTheCredits) {
    setCredits(250);
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    // setCredits changes the number without a message, so the labels are refreshed by hand after
    // each change.
    page->updateCreditLabel();
    auto colour = [&](const char* path) {
        engine::LabelTTF* l = nullptr;
        page->FindControl(&l, path);
        return l ? l->getColor() : engine::Color3B(0, 0, 0);
    };
    EXPECT_EQ(labelText("33/2"), "250");
    EXPECT_EQ(colour("33/2"), engine::Color3B(28, 233, 1));  // equal to the credits
    setCredits(249);
    page->updateCreditLabel();
    EXPECT_EQ(colour("33/2"), engine::Color3B(255, 0, 0));
    // The refresh price is well below 249, so it stays green while the other one turns red.
    EXPECT_EQ(colour("31/2"), engine::Color3B(28, 233, 1));
    EXPECT_EQ(labelText("20/1"), "249");
}

// ---- prize cards ----

class LotteryCardTest : public LotteryTest {
protected:
    // Builds a card through its layout factory, as a layout would, and puts it on the scene so
    // that it is stepped and drawn. Gives null when the factory returns another type.
    SLotteryItem* card(AttributeMap attributes = {}) {
        SLotteryItemFactory factory;
        SLotteryItem* c = dynamic_cast<SLotteryItem*>(factory.createControl(-10, attributes));
        if (c) scene->addChild(c);
        return c;
    }
    // The layout, the prize, then the picture one step later.
    void settle() { frames(3); }
};

// Runs one prize of every listed kind through a new card and checks the picture's name, the prize
// name and the level sign.
TEST_F(LotteryCardTest, EachKindShowsItsPictureNameAndLevel) {
    struct Case {
        long long id;
        int kind;
        const char* icon;
        const char* name;  // text of "5"
        const char* level; // null: "3" hidden
    } cases[] = {
        {902, 0, "Props930.png", "Shield", nullptr},
        {920, 0, "Props920.png", "Ruby", "Lv3"},
        {0, 2, "resource_metal_big.png", "Metal", nullptr},
        {6, 2, "Props39.png", "", nullptr},
        {1001, 1, "ship_lancer_big.png", "", nullptr},
        {4001, 5, "part_pulse.png", "", nullptr},
        {1, 6, "instance_star2_05.png", "", nullptr},
        {30, 7, "Commander30.png", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        SLotteryItem* item = card();
        ASSERT_NE(item, nullptr);
        settle();
        // Taken before setInfo: a card holds a reference to itself while its picture loads, and
        // the count must be back at this value afterwards.
        const int refs = item->getReferenceCount();
        item->setInfo(c.id, c.kind, false, 4, false);
        // After one frame the picture's name is settled; the picture itself needs the two frames
        // below.
        frame();
        EXPECT_EQ(item->getIcon(), c.icon);
        frames(2);
        EXPECT_FALSE(item->isLoadingImage());
        EXPECT_EQ(item->getReferenceCount(), refs);
        engine::LabelTTF* name = nullptr;
        ASSERT_NE(item->FindControl(&name, "5"), nullptr);
        EXPECT_EQ(name->getString(), c.name);
        engine::LabelBMFont* level = nullptr;
        ASSERT_NE(item->FindControl(&level, "3"), nullptr);
        // The level sign is shown for the one case with a level, the ruby, and hidden for the
        // others.
        EXPECT_EQ(level->isVisible(), c.level != nullptr);
        if (c.level) {
            EXPECT_EQ(level->getString(), c.level);
        }
        EXPECT_TRUE(item->FindControl("1")->isVisible());
        item->removeFromParent();
    }
}

// A long prize name wraps inside its box, right of the prize frame and above
// the count, and both stay inside the card.
TEST_F(LotteryCardTest, NamesAndCountsStayInsideTheCard) {
    // The frames get definite sizes because the card's bounds and the prize frame's bounds are
    // what the text is compared with.
    doingstest::addFrame("lottery_frame_blue.png", 176, 94);
    doingstest::addFrame("lotteryItem_frame_blue.png", 80, 80);
    const auto inside = boxplacement::lies;
    const auto overlap = boxplacement::overlap;
    struct Case {
        long long id;
        const char* name;
        // The count of 40000 is the longest text for the count label among the cases.
        int count;
    } cases[] = {{930, "Shield blueprint", 2}, {3001, "Card of Vega", 40000}, {902, "Shield", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SLotteryItem* item = card();
        ASSERT_NE(item, nullptr);
        settle();
        item->setInfo(c.id, SLotteryItem::kProps, false, c.count, true);
        frames(3);
        engine::LabelTTF* name = nullptr;
        engine::LabelTTF* count = nullptr;
        ASSERT_NE(item->FindControl(&name, "5"), nullptr);
        ASSERT_NE(item->FindControl(&count, "4"), nullptr);
        ASSERT_EQ(name->getString(), c.name);
        const engine::Rect2 cardRect = layouttouch::worldRect(item);
        for (engine::LabelTTF* label : {name, count}) {
            // The text size is what the letters take up, the content size is the box given to
            // them; text larger than its box would spill over.
            EXPECT_LE(label->getTextSize().width, label->getContentSize().width) << label->getString();
            EXPECT_LE(label->getTextSize().height, label->getContentSize().height) << label->getString();
            EXPECT_TRUE(inside(layouttouch::worldRect(label), cardRect)) << label->getString();
        }
        EXPECT_FALSE(overlap(layouttouch::worldRect(name), layouttouch::worldRect(count)));
        EXPECT_FALSE(overlap(layouttouch::worldRect(name), layouttouch::worldRect(item->FindControl("2"))));
        item->removeFromParent();
    }
}

// Goes through the three ways to end up without a picture, and checks that none of them leaves the
// card with a reference too many, which would keep it alive for good.
TEST_F(LotteryCardTest, MissingPicturesAndModelsLeaveNoCardHeld) {
    SLotteryItem* item = card();
    ASSERT_NE(item, nullptr);
    settle();
    const int refs = item->getReferenceCount();
    // A props id without a row: ".png", which fails to load.
    item->setInfo(950, 0, false, 1, true);
    frame();
    EXPECT_TRUE(item->isLoadingImage());
    // While the load is pending, the card holds one extra reference; a failed load has to give it
    // back just like a successful one.
    EXPECT_EQ(item->getReferenceCount(), refs + 1);
    frames(2);
    EXPECT_FALSE(item->isLoadingImage());
    EXPECT_EQ(item->getReferenceCount(), refs);
    // A ship model the player does not have: no picture at all.
    item->setInfo(777, SLotteryItem::kShipModel, false, 1, true);
    frame();
    EXPECT_FALSE(item->isLoadingImage());
    // Without a model no load is started, so the reference count does not rise even for a moment.
    EXPECT_EQ(item->getReferenceCount(), refs);
    EXPECT_FALSE(item->FindControl("1")->isVisible());
    // The empty card: no picture, blue.
    item->setInfo(-1, 0, false, 5, false);
    frame();
    EXPECT_FALSE(item->FindControl("1")->isVisible());
    EXPECT_TRUE(item->isBlueStyle());
    // The count of 5 that was passed in is dropped: an empty card reports -1.
    EXPECT_EQ(item->getNumber(), -1);
}

// "Green" selects the yellow style with green text. Another colour and a missing attribute both
// end in the blue style.
TEST_F(LotteryCardTest, ItemColourGreenGivesTheYellowStyle) {
    struct Case {
        const char* colour;  // null: no attribute
        bool blue;
        engine::Color3B text;
    } cases[] = {{"Green", false, engine::Color3B(28, 233, 1)},
                 {"Red", true, engine::Color3B(202, 229, 255)},
                 {nullptr, true, engine::Color3B(202, 229, 255)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour ? c.colour : "none");
        // Attributes arrive as text, as in a layout, so this also covers reading the id and the
        // number from strings.
        AttributeMap attributes = {{"PropId", "901"}, {"Number", "3"}};
        if (c.colour) attributes["ItemColor"] = c.colour;
        SLotteryItem* item = card(attributes);
        ASSERT_NE(item, nullptr);
        settle();
        EXPECT_EQ(item->isBlueStyle(), c.blue);
        EXPECT_EQ(item->getPropId(), 901);
        EXPECT_EQ(item->getNumber(), 3);
        engine::LabelTTF* count = nullptr;
        ASSERT_NE(item->FindControl(&count, "4"), nullptr);
        EXPECT_EQ(count->getColor(), c.text);
        // The card puts an x in front of the number.
        EXPECT_EQ(count->getString(), "x3");
        item->removeFromParent();
    }
}

// A draw waits on these flags, so each animation has to clear its flag at the start and set it
// when it ends.
TEST_F(LotteryCardTest, AnimationsMarkThemselvesDone) {
    SLotteryItem* item = card();
    ASSERT_NE(item, nullptr);
    settle();
    item->StartAnimation(0.2f);
    EXPECT_FALSE(item->IsAnimationDone());
    stepSeconds(0.3f);
    EXPECT_TRUE(item->IsAnimationDone());
    struct Case {
        bool big;
        float notYet;
        float done;
    } cases[] = {{false, 1.5f, 1.7f}, {true, 1.4f, 1.6f}};
    // The ordinary prize animation ends between 1.5 and 1.7 s, the big one between 1.4 and 1.6 s.
    // The card is reused, so the second start must clear the flag again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.big);
        c.big ? item->StartBigPrizeAnimation() : item->StartPrizeAnimation();
        EXPECT_FALSE(item->IsPrizeAnimationDone());
        // Node 13 belongs to the big animation alone.
        EXPECT_EQ(item->FindControl("13")->isVisible(), c.big);
        stepSeconds(c.notYet);
        EXPECT_FALSE(item->IsPrizeAnimationDone());
        stepSeconds(c.done - c.notYet);
        EXPECT_TRUE(item->IsPrizeAnimationDone());
        // All effect nodes must be hidden again at the end, or they would stay on the card after
        // the draw.
        for (const char* p : {"11", "12", "13", "14"}) EXPECT_FALSE(item->FindControl(p)->isVisible()) << p;
    }
}

// Without a callback a tap opens the information box; with one, the tap goes to the callback and
// no box opens.
TEST_F(LotteryCardTest, TapCallbackReplacesTheInformationBox) {
    SLotteryItem* item = card({{"PropId", "6"}, {"Type", "2"}, {"Number", "9"}});
    ASSERT_NE(item, nullptr);
    settle();
    ASSERT_TRUE(layouttouch::tapNode(item->FindControl("10")));
    SItemInfoBox* box = SItemInfoBox::getShown();
    EXPECT_NE(box, nullptr);  // the honour box
    // Closing the first box matters for the last check, which expects that no box is shown after
    // the second tap.
    SItemInfoBox::releaseInstance();
    struct Probe : engine::Object {
        int calls = 0;
        void hit(engine::Node*, void*) { ++calls; }
    };
    // The probe is reference counted, so it is created on the heap and given back with release at
    // the end.
    Probe* probe = new Probe();
    item->setTapFunc(probe, static_cast<engine::CallNDFn>(&Probe::hit));
    ASSERT_TRUE(layouttouch::tapNode(item->FindControl("10")));
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(SItemInfoBox::getShown(), nullptr);
    probe->release();
}

// With the shipped strings a resource prize's card and the information box
// its tap opens name the resource alike, by its own name (the card's keys
// once read as mall headings: a metal prize showed "Speed", money "Shield").
TEST_F(LotteryCardTest, ShippedNamesOfResourcePrizesMatchTheirInformationBox) {
    // The shipped strings apply while this object lives, which is the whole test.
    shippedstrings::Scope shipped;
    struct Case {
        int code;
        const char* name;
    } cases[] = {{0, "Metal"}, {1, "He3"}, {2, "Money"}, {3, "Credits"}, {10, "SP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SLotteryItem* item = card();
        ASSERT_NE(item, nullptr);
        settle();
        // Resource codes are not consecutive here: 0 to 3 are followed by 10 for SP.
        item->setInfo(c.code, SLotteryItem::kResource, false, 500, false);
        frames(3);
        engine::LabelTTF* name = nullptr;
        ASSERT_NE(item->FindControl(&name, "5"), nullptr);
        EXPECT_EQ(name->getString(), c.name);
        ASSERT_TRUE(layouttouch::tapNode(item->FindControl("10")));
        SItemInfoBox* box = SItemInfoBox::getShown();
        ASSERT_NE(box, nullptr);
        frames(30);
        engine::LabelTTF* boxName = nullptr;
        ASSERT_NE(box->FindControl(&boxName, "2/11"), nullptr);
        EXPECT_EQ(boxName->getString(), c.name);
        // The box is shared, so it is released in each round; otherwise the next card could be
        // compared with the box of the previous one.
        SItemInfoBox::releaseInstance();
        item->removeFromParent();
    }
}

// ---- record rows ----

LOOTDEBRIS_BRO_TEMP winOf(const char* name, int boxId, int boxKey) {
    LOOTDEBRIS_BRO_TEMP e;
    // Zeroing the whole field first ends a shorter name with a zero byte, since the copy below
    // leaves out the terminator.
    std::memset(e.name, 0, sizeof(e.name));
    std::memcpy(e.name, name, std::min(std::strlen(name), sizeof(e.name)));  // a full field has no terminator
    e.boxId = boxId;
    e.boxKey = boxKey;
    return e;
}

TEST_F(LotteryTest, BroadcastLineNamesWinnerPrizeAndCount) {
    MSG_RESP_BUILDINFO record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    record.entries[0].type = 0;
    // With the home base at level 9, a box carrying the home-base flag pays ten times its amount.
    record.entries[0].level = 9;
    record.count = 1;
    hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    struct Case {
        int first;
        int second;
        const char* line;  // null: no row
    } cases[] = {
        {1, 0, "[Bob] won Money x500"},
        {1, 1, "[Bob] won Money x50"},
        {1, 2, "[Bob] won <font color='#F800F8'>Ruby</font> x2"},
        {1, 3, "[Bob] won <font color='#237FFF'>Vega</font> x1"},
        {1, 4, "[Bob] won <font color='#7AD201'>Speed-up</font> x3"},
        {1, 5, nullptr},
        {1, 6, nullptr},
        {1, -1, nullptr},
        {-1, 0, nullptr},
    };
    // boxId and boxKey together select the prize. Where they lead to none, create returns null,
    // and the list can leave the row out.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        SLotteryBroadcastItem* row = SLotteryBroadcastItem::create(winOf("Bob", c.first, c.second));
        if (!c.line) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getLine(), c.line);
        // Rows have a fixed width, whatever the length of their text.
        EXPECT_EQ(row->getContentSize().width, SLotteryBroadcastItem::kWidth);
    }
}

// The line is markup, since prize names carry colour tags, so a player's name has to be escaped
// before it is put in.
TEST_F(LotteryTest, WinnersNameEntersTheLineAsPlainText) {
    const std::string hostile = "<a href='x'>Bob</a>&'";
    SLotteryBroadcastItem* row = SLotteryBroadcastItem::create(winOf(hostile.c_str(), 1, 1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLine().find("<a"), std::string::npos);
    // Comparing the whole line shows that the name is kept in full, in escaped form, and that
    // nothing was cut out of it.
    EXPECT_EQ(row->getLine(), "[" + ZurEvadi::escapeMarkup(hostile) + "] won Money x50");

    // A full field has no terminator: the name stops at its 32 bytes.
    LOOTDEBRIS_BRO_TEMP full = winOf("", 1, 1);
    std::memset(full.name, 'A', sizeof(full.name));
    // The expected length of 32 proves that reading ends with the field and does not run on into
    // the data behind it.
    EXPECT_EQ(SLotteryBroadcastItem::nameOf(full), std::string(32, 'A'));
    // A broken sequence shows as the replacement character.
    LOOTDEBRIS_BRO_TEMP broken = winOf("Bo\xC3" "b", 1, 1);
    EXPECT_EQ(SLotteryBroadcastItem::nameOf(broken), "Bo\xEF\xBF\xBD" "b");
    // A complete sequence at the very end of the name must pass unchanged.
    LOOTDEBRIS_BRO_TEMP cut = winOf("Zo\xC3\xAB", 1, 1);
    EXPECT_EQ(SLotteryBroadcastItem::nameOf(cut), "Zo\xC3\xAB");
}

// The panel has two lists, one for the wins of others and one for the player's own, filled from
// the stored broadcasts when the panel opens.
TEST_F(LotteryTest, RecordPanelListsTheStoredWins) {
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    MSG_RESP_LOOTINFO_BROADCAST* others = hub->GetLotteryCtrl()->getLotteryBroadcast();
    others->count = 3;
    others->entries[0] = winOf("Ann", 1, 0);
    others->entries[1] = winOf("Nobody", 1, 5);  // no prize: skipped
    others->entries[2] = winOf("<b>Cy</b>", 1, 1);
    MSG_RESP_LOOTINFO_BROADCAST* own = hub->GetLotteryCtrl()->getOwnLotteryBroadcast();
    own->count = 500;  // beyond the list: held to its capacity
    // Fills every entry, so each of the rows up to the capacity has a prize and none is skipped.
    for (auto& e : own->entries) e = winOf("Me", 1, 1);
    SPopupDialog2* panel = nullptr;
    ASSERT_NE(page->FindControl(&panel, "36"), nullptr);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(tapNode(button("35/1")));
    EXPECT_TRUE(panel->isVisible());
    SScale9ButtonList* list = nullptr;
    ASSERT_NE(page->FindControl(&list, "2/1/1", panel), nullptr);
    // Three wins are stored, and the one without a prize gets no row, which leaves two.
    EXPECT_EQ(list->count(), 2);
    ASSERT_NE(page->FindControl(&list, "2/2/1", panel), nullptr);
    EXPECT_EQ(list->count(), MSG_RESP_LOOTINFO_BROADCAST::kMaxEntries);
    frames(5);
    // A new broadcast reloads the open panel.
    others->count = 1;
    // Posts the notification by hand after changing the stored data, so the reload is tested
    // without a record from the network.
    engine::Notifier::get().post("2658", nullptr);
    // The list is looked up again after the reload instead of trusting the earlier pointer, which
    // by now refers to the other list.
    ASSERT_NE(page->FindControl(&list, "2/1/1", panel), nullptr);
    EXPECT_EQ(list->count(), 1);
}

// Compares the first row of each list with the panel's frame, using the area in which the row
// takes touches.
TEST_F(LotteryTest, RecordRowsLieInsideTheirFrame) {
    storeBoard(fullBoard());
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    MSG_RESP_LOOTINFO_BROADCAST* others = hub->GetLotteryCtrl()->getLotteryBroadcast();
    others->count = 2;
    others->entries[0] = winOf("Ann", 1, 0);
    others->entries[1] = winOf("Bo", 1, 1);
    MSG_RESP_LOOTINFO_BROADCAST* own = hub->GetLotteryCtrl()->getOwnLotteryBroadcast();
    own->count = 3;
    for (int i = 0; i < 3; ++i) own->entries[i] = winOf("Me", 1, 1);
    SPopupDialog2* panel = nullptr;
    ASSERT_NE(page->FindControl(&panel, "36"), nullptr);
    ASSERT_TRUE(tapNode(button("35/1")));
    frames(5);
    const engine::Rect2 frame = layouttouch::worldRect(panel);
    for (const char* path : {"2/1/1", "2/2/1"}) {
        SCOPED_TRACE(path);
        SScale9ButtonList* list = nullptr;
        ASSERT_NE(page->FindControl(&list, path, panel), nullptr);
        // Row 0 is read next, so an empty list has to stop the test here.
        ASSERT_GT(list->count(), 0);
        const engine::Rect2 row = layouttouch::touchRect(list->GetButtonAtIndex(0));
        EXPECT_TRUE(row.getMinX() >= frame.getMinX() && row.getMaxX() <= frame.getMaxX() &&
                    row.getMinY() >= frame.getMinY() && row.getMaxY() <= frame.getMaxY())
            << "row (" << row.getMinX() << ", " << row.getMinY() << ")-(" << row.getMaxX() << ", "
            << row.getMaxY() << ") frame (" << frame.getMinX() << ", " << frame.getMinY() << ")-("
            << frame.getMaxX() << ", " << frame.getMaxY() << ")";
    }
    // An empty description means that the check found nothing to report.
    EXPECT_EQ(reachcheck::describe("lottery record frame", reachcheck::check(panel)), "");
}

// ---- against the devserver ----

class LotteryServerTest : public LotteryTest {
protected:
    // Connects the game's network controller to a local server. The controller joins the scene
    // first, so it is stepped along with it while the connection is set up.
    void SetUp() override {
        LotteryTest::SetUp();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        session.server.setHandler([this](devserver::DevServer& server, const devserver::Record& record) {
            using devserver::LoginScript;
            // The length is checked because byte 4, the free or paid flag, is read from the
            // request and passed on to the answer.
            if (record.id == 1082 && record.bytes.size() >= 5) {
                server.sendBytes(LoginScript::lotteryDrawRecord(record.bytes[4], freeUsed));
            } else if (record.id == 1969) {
                // A refresh gets two records in this order: the confirmation 1970, then the new
                // prize list.
                server.sendBytes(devserver::makeRecord(1970, 4, 0));
                server.sendBytes(LoginScript::lotteryListRecord(1));
            }
        });
    }
    // The connection is closed and the controller taken off the scene before the servers stop and
    // the base class releases the stage.
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        session.stopServers();
        LotteryTest::TearDown();
    }
    // Steps the stage until the condition holds or the time runs out, so a reply that takes a
    // varying time needs no fixed pause.
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    int boardCount() { return hub->GetLotteryCtrl()->getLotteryListInfo()->count; }

    // Read by the handler that the server runs, hence atomic. It keeps its value of 0 in the test
    // below.
    std::atomic<int> freeUsed{0};
    testsupport::GameServerSession session;
};

// Plays a free draw and a paid refresh with real records both ways, where the other tests post the
// answers themselves.
TEST_F(LotteryServerTest, FreeDrawAndRefreshGoThroughTheServer) {
    login(0, 0);
    setCredits(100);
    session.server.sendBytes(devserver::LoginScript::lotteryListRecord(0));
    // The page is opened only after the list has arrived, so the cards are filled from the
    // server's data.
    ASSERT_TRUE(stepUntil([&] { return boardCount() == devserver::LoginScript::kLotteryEntries; }));
    ASSERT_NE(openPage(), nullptr);
    frames(3);
    EXPECT_EQ(page->getCard(1)->getPropId(), 903);
    EXPECT_EQ(page->getCard(2)->getPropId(), 2);  // 5000 money
    EXPECT_EQ(page->getCard(2)->getNumber(), 5000);

    ASSERT_TRUE(tapNode(button("34/1")));
    ASSERT_TRUE(session.waitFor(1082));
    EXPECT_EQ(session.got(1082)[0].bytes.size(), 5u);
    EXPECT_EQ(session.got(1082)[0].bytes[4], 0);
    // Two waits: the first ends with the server's answer, the second when the light and the
    // animation are through.
    ASSERT_TRUE(stepUntil([&] { return page->isAnswerArrived(); }));
    ASSERT_TRUE(stepUntil([&] { return !page->isDrawing(); }));
    // The server's answer names entry 3, so the light has to rest on whichever card shows that
    // entry.
    EXPECT_EQ(page->getLitCard(), cardOfEntry(3));
    EXPECT_TRUE(awardBoxOpen());
    // One of the five free draws is used, which leaves 4.
    EXPECT_EQ(page->getRestTimes(), 4);
    EXPECT_GT(page->getRemaining(), 0);  // the next free draw counts down

    // A refresh for 20 credits: 1969, then 1970 and the next list.
    SLotteryAwardBox::getInstance()->closeDialog();
    // Gives the closed award box 40 frames before the refresh button is tapped.
    frames(40);
    ASSERT_TRUE(tapNode(button("31/1")));
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    ASSERT_TRUE(tapNode(SUseMoneyBox::getInstance()->getConfirmButton()));
    ASSERT_TRUE(session.waitFor(1969));
    ASSERT_TRUE(stepUntil([&] { return page->getCard(2)->getPropId() == 1; }));  // the ordinary prizes turned
    EXPECT_EQ(page->getCard(2)->getNumber(), 3000);
    // The refresh replaces the ordinary prizes; the big prize on card 1 stays the same.
    EXPECT_EQ(page->getCard(1)->getPropId(), 903);
}

}  // namespace
