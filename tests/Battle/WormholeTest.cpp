// The wormhole dialog and the wormhole search list: rows and their bonus,
// the least play time before the award, continue, end and the buy box, the
// explore reply's checks, and the dialog's refill countdown.
#include <cstring>

#include "Battle/PVPTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerRecords.h"
#include "DevServer.h"
#include "support/GameServerSession.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "engine/TouchInjector.h"
#include "UI/Wormhole/SearchWormholeItem.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "UI/Wormhole/WormholeUI.h"
#include "DrawRenderer.h"
#include "engine/TextMetrics.h"

namespace {

// Texts measured in the face the desktop host draws them in, for the test.
struct FaceMetrics {
    // The rule is static state of TextMetrics, so it covers the texts measured while this object
    // lives. Make it before the dialog whose layout is to be measured.
    FaceMetrics() { engine::TextMetrics::setDefaultFontRule(DrawRenderer::faceAdvances(), 1.f); }
    ~FaceMetrics() { engine::TextMetrics::clearFontRules(); }
};

// An explore reply: result, refill seconds, the count written and the awards.
std::vector<char> exploreReply(int result, int count, const std::vector<BoxInfo>& awards,
                               size_t length = 736) {
    MSG_RESP_EXPLORE r;
    // The result is written as given, so a test can pair a failure code with awards that would
    // otherwise be shown.
    r.result = result;
    r.exploreCounter = 1800;
    // The count is independent of the number of awards passed in. Tests use this to announce more,
    // fewer or even negative numbers of awards.
    r.count = count;
    for (size_t i = 0; i < awards.size() && i < 10; ++i) r.awards[i] = awards[i];
    // Copies the first `length` bytes of the struct, so a smaller value cuts the record short. The
    // full 736 bytes are a 16-byte head and ten awards of 72 bytes; a larger length would read
    // past `r`.
    std::vector<char> bytes(reinterpret_cast<const char*>(&r), reinterpret_cast<const char*>(&r) + length);
    const uint16_t size = static_cast<uint16_t>(length);
    // The first two bytes hold the record's size, which has to match the cut length and not the
    // struct's full size.
    std::memcpy(bytes.data(), &size, 2);
    return bytes;
}

// Builds a box with a single reward, the field being chosen by a member pointer. The other fields
// keep the defaults of BoxInfo, where for example propsId is -1.
BoxInfo award(int BoxInfo::*field, int amount) {
    BoxInfo b;
    b.*field = amount;
    return b;
}

// Base of the wormhole tests: it sets up a player with three attempts and drives the search list
// through real taps. Server replies are posted by hand, so each test decides when an answer
// arrives.
class WormholeTest : public pvptest::PVPTest {
protected:
    void SetUp() override {
        PVPTest::SetUp();
        setLevels(1, 1);
        // The arguments are the attempts left, the attempts already bought and the seconds until
        // the next refill.
        setExplore(3, 0, 0);
        hub->getPlayerResourceInfo()->credits = 1000;
    }
    // Many tests end with the list already closed, so the weak reference may be null here. A list
    // still open is removed, and one frame is run, before the base fixture takes its scene apart.
    void TearDown() override {
        if (SearchWormholeListUI* l = list.get()) l->removeFromParentAndCleanup(true);
        frame();
        PVPTest::TearDown();
    }
    // Half a second covers the loader's initial delay and the frames that add the rows one by one.
    // The result is null if the list has gone by then.
    SearchWormholeListUI* openList(int wormhole = 2, int guideBox = -1) {
        list.reset(SearchWormholeListUI_Show(wormhole, guideBox));
        stepFor(0.5);
        return list.get();
    }
    // Looks the row up by tag and gives null for another type of button. The list itself must
    // still be open, as it is used without a check.
    SearchWormholeItem* row(int index) const {
        return dynamic_cast<SearchWormholeItem*>(list.get()->getList()->GetButtonByTag(index));
    }
    // Both conditions count: the shared box can exist without being open.
    bool awardShown() const {
        return SCommonAwardBox::getInstance() && SCommonAwardBox::getInstance()->isOpen();
    }
    // Taps row `index`'s search button, with the row loaded.
    void searchRow(int index) {
        // A failed assertion in this helper ends only the helper. The test is marked as failed but
        // goes on after the call.
        SearchWormholeItem* r = row(index);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->getSearchButton(), nullptr);
        ASSERT_TRUE(layouttouch::tapReaches(r->getSearchButton()));
    }

    // Taps the award box's left (end) or right (continue) button.
    static bool tapAward(bool more) {
        SCommonAwardBox* box = SCommonAwardBox::getInstance();
        if (!box) return false;
        for (int i = 0; i < 60; ++i) frame();  // the box's opening
        // The button is looked up by its path in the box's content once the opening has finished;
        // `more` picks continue.
        return layouttouch::tapReaches(layouttouch::find(box->GetContent(), more ? "9/2/1" : "9/1/1"));
    }

    // Held weakly because the list removes itself when it closes. A null here is how the tests
    // recognise a closed list.
    engine::WeakRef<SearchWormholeListUI> list;
};

TEST_F(WormholeTest, RowsLoadOnePerFrameWithTheBonusOfTheBuildingLevel) {
    SearchWormholeListUI* l = SearchWormholeListUI_Show(2, -1);
    list.reset(l);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getParent(), hud);
    EXPECT_EQ(l->getZOrder(), SearchWormholeListUI::kZOrder);
    EXPECT_EQ(SearchWormholeListUI::getShowCount(), 1);
    EXPECT_EQ(l->getBoxCount(), 4u);
    stepFor(0.25);
    // A quarter of a second is still within the loader's delay, so counting frame by frame can
    // start from zero rows.
    EXPECT_EQ(l->getList()->count(), 0);
    // One row a frame once the loader runs.
    for (int frameNo = 0, last = 0; frameNo < 20 && last < 4; ++frameNo) {
        frame();
        const int now = l->getList()->count();
        // Compares with the previous frame's count, so two rows added in one frame would fail. The
        // loop stops after 20 frames, and the count is asserted once more below.
        EXPECT_LE(now - last, 1) << frameNo;
        last = now;
    }
    ASSERT_EQ(l->getList()->count(), 4);
    // Level 1 of the technology centre: the second bonus.
    EXPECT_DOUBLE_EQ(row(0)->getBonus(), 1.5);
    // A needed level of -1 means that the row has no requirement.
    EXPECT_EQ(row(0)->getNeededLevel(), -1);
    EXPECT_EQ(row(2)->getNeededLevel(), 3);
    EXPECT_EQ(row(3)->getNeededLevel(), -1);  // the level list is shorter
    EXPECT_EQ(row(3)->getName(), "");
    EXPECT_EQ(row(1)->getName(), "Drift");

    struct Case {
        int level;
        double bonus;
    };
    // Beyond the bonus list, or not built: 1.0.
    const Case cases[] = {{0, 1.0}, {2, 2.0}, {3, 1.0}, {-1, 1.0}};
    // The bonus is indexed by the technology centre's level: level 0 gives 1.0, 1 gives 1.5 and 2
    // gives 2.0. Levels 3 and -1 fall outside the list and get the neutral 1.0.
    for (const Case& c : cases) {
        setLevels(1, c.level);
        // Loading again replaces the rows: the count is four after each pass, not eight or twelve.
        l->loadList(2, -1);
        stepFor(0.5);
        ASSERT_EQ(l->getList()->count(), 4) << c.level;
        EXPECT_DOUBLE_EQ(row(0)->getBonus(), c.bonus) << c.level;
    }
    // A wormhole without boxes gives an empty list.
    l->loadList(4, -1);
    stepFor(0.5);
    EXPECT_EQ(l->getList()->count(), 0);
}

TEST_F(WormholeTest, RowIconNameAndRequirementFollowTheRewardOrder) {
    openList();
    for (int i = 0; i < 4; ++i) ASSERT_NE(row(i), nullptr);
    frames(3);
    // Only the first three rows are checked for an icon, since the fourth lies outside the shown
    // part.
    for (int i = 0; i < 3; ++i) ASSERT_NE(row(i)->getIcon(), nullptr) << i;
    // Money 7 at bonus 1.5: the funds icon with 10.
    SIconItem* icon = row(0)->getIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getType(), SIconItem::kTypeResource);
    EXPECT_EQ(icon->getID(), 2);
    // 7 * 1.5 is 10.5, and the fraction is dropped.
    EXPECT_EQ(icon->getNumber(), 10);
    EXPECT_EQ(row(0)->getLootLabel()->getString(), text("SearchWormholeItem_6"));
    // A commander box at bonus 1.5 shows count 1.
    EXPECT_EQ(row(1)->getIcon()->getType(), SIconItem::kTypeCommanderCard);
    EXPECT_EQ(row(1)->getIcon()->getID(), 30);
    // One commander at bonus 1.5 stays one, which shows that the product is cut and not rounded.
    EXPECT_EQ(row(1)->getIcon()->getNumber(), 1);
    EXPECT_EQ(row(1)->getLootLabel()->getString(), "Nova");
    // The props item and money: the icon shows the item, the name the money.
    EXPECT_EQ(row(2)->getIcon()->getType(), SIconItem::kTypeProps);
    EXPECT_EQ(row(2)->getIcon()->getID(), 1001);
    EXPECT_EQ(row(2)->getIcon()->getNumber(), 3);
    EXPECT_EQ(row(2)->getLootLabel()->getString(), text("SearchWormholeItem_6"));
    // No Commander attribute and no props: commander 0 (the row lies beyond
    // the list's shown part, so only its contents are read).
    EXPECT_EQ(row(3)->getContents().onceProps, 0);
    EXPECT_EQ(row(3)->getContents().propsCount, 0);
    // Level 3 needed of the technology centre at 1: the requirement shows, and
    // the civic center at 1 keeps the button off.
    EXPECT_TRUE(row(2)->getRequirementLabel()->isVisible());
    // The stored level counts from zero and the text from one, so the needed level 3 reads as
    // Lv.4.
    EXPECT_EQ(row(2)->getRequirementLabel()->getString(), "Needs Technology Centre Lv.4");
    EXPECT_FALSE(row(2)->getSearchButton()->getEnabled());
    EXPECT_FALSE(row(0)->getRequirementLabel()->isVisible());
    EXPECT_TRUE(row(0)->getSearchButton()->getEnabled());
    // The title names the wormhole.
    EXPECT_EQ(list.get()->getFrame()->getTitleBar() != nullptr, true);
    // A row below its level toasts and sends nothing.
    searchRow(2);
    EXPECT_EQ(toastText(), text("SearchWormholeItem_0"));
    EXPECT_TRUE(queuedWithId(1964).empty());

    // The code lookup: the first amount in the reward order, times the bonus.
    SearchWormholeItem* r = row(0);
    struct Case {
        BoxInfo box;
        int code, count;
        bool found;
    };
    // Holds gold and credits together. Credits come first in the reward order, so the lookup must
    // report code 3 with 2 * 1.5 = 3, although gold is the larger amount.
    BoxInfo both = award(&BoxInfo::gold, 4);
    both.credits = 2;
    // An item goes ahead of a resource: the lookup returns id 1001 with count 3 and ignores the 4
    // metal.
    BoxInfo item = award(&BoxInfo::metal, 4);
    item.propsId = 1001;
    item.propsCount = 2;
    const Case cases[] = {{award(&BoxInfo::gold, 7), 2, 10, true},
                          {both, 3, 3, true},
                          {item, 1001, 3, true},
                          {award(&BoxInfo::sp, 3), 10, 4, true},
                          {award(&BoxInfo::honour, 2), 6, 3, true},
                          {BoxInfo(), -1, 0, false}};
    for (const Case& c : cases) {
        // Both outputs start at 0, so the code -1 expected for an empty box has to be written by
        // the lookup even though it returns false.
        int code = 0, count = 0;
        EXPECT_EQ(r->getLootdItemInfo(c.box, code, count), c.found) << c.code;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(count, c.count) << c.code;
    }
}

TEST_F(WormholeTest, ReplyBeforeTheLeastTimeShowsTheAwardAtThreeSeconds) {
    openList();
    searchRow(0);
    const auto sent = queuedWithId(1964);
    ASSERT_EQ(sent.size(), 1u);
    // The wormhole id sits at byte 4 of the request and the value for the tapped row at byte 8.
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 2);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 8), 0);
    // The search effect has to be running while the reply is awaited.
    EXPECT_TRUE(list.get()->getEffectHolder()->isVisible());
    EXPECT_FALSE(list.get()->getEffectHolder()->getChildren().empty());
    stepFor(1);
    BoxInfo second = award(&BoxInfo::gene, 5);
    hudtest::post(1965, exploreReply(0, 3, {award(&BoxInfo::gold, 700), second, award(&BoxInfo::metal, 9)}));
    // The reply came 1 s after the search, so this reaches 2.9 s, just short of the 3 s minimum.
    // The next 0.15 s step crosses it.
    stepFor(1.9);
    EXPECT_FALSE(awardShown());
    stepFor(0.15);
    ASSERT_TRUE(awardShown());
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    // Three awards: the first two.
    EXPECT_EQ(box->getCount(0), 700);
    EXPECT_EQ(box->getCount(1), 5);

    // Continue with a slow server: the old award is gone, the new one shows on arrival.
    ASSERT_TRUE(tapAward(true));
    // Continuing has to drop the stored reply at once. Otherwise the old award could be shown
    // again while the new answer is still on its way.
    EXPECT_EQ(list.get()->getStoredReply(), nullptr);
    EXPECT_EQ(queuedWithId(1964).size(), 2u);
    stepFor(2.5);
    EXPECT_EQ(list.get()->getStoredReply(), nullptr);
    hudtest::post(1965, exploreReply(0, 1, {award(&BoxInfo::credits, 12)}));
    EXPECT_EQ(box->getCount(0), 12);
    // The second slot must be emptied, because the box is reused and showed two awards before.
    EXPECT_EQ(box->getHeader(1), "");

    // End closes the list after its frame's close and the 1 s delay.
    ASSERT_TRUE(awardShown());
    ASSERT_TRUE(tapAward(false));
    EXPECT_FALSE(list.get()->getEffectHolder()->isVisible());
    stepFor(1.5);
    EXPECT_EQ(list.get(), nullptr);
}

TEST_F(WormholeTest, ReplyAfterTheLeastTimeShowsOnArrival) {
    openList();
    searchRow(1);
    // Four seconds pass without an answer, so the 3 s minimum is over before the reply comes. The
    // award then has to appear on the post itself, with no time stepped in between.
    stepFor(4);
    EXPECT_TRUE(list.get()->isLeastTimePassed());
    EXPECT_FALSE(awardShown());
    hudtest::post(1965, exploreReply(0, 1, {award(&BoxInfo::badge, 6)}));
    EXPECT_TRUE(awardShown());
    EXPECT_EQ(SCommonAwardBox::getInstance()->getCount(0), 6);
}

TEST_F(WormholeTest, FailedOrOddRepliesCloseTheList) {
    struct Case {
        const char* what;
        std::vector<char> reply;
    };
    // Twelve bytes do not even fill the 16-byte head, so neither the result nor the count can be
    // taken from this record.
    std::vector<char> shortOne = exploreReply(0, 1, {award(&BoxInfo::gold, 5)}, 12);
    // Each case leaves no award to show: a nonzero result, a count of 0, a cut head, or a count of
    // -4 that is held to 0 although an award entry was written.
    const Case cases[] = {{"result 1", exploreReply(1, 1, {award(&BoxInfo::gold, 5)})},
                          {"no award", exploreReply(0, 0, {})},
                          {"shorter than its head", shortOne},
                          {"commander only", exploreReply(0, -4, {award(&BoxInfo::onceProps, 30)})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the toast of the previous case, so that its text cannot satisfy the check of this
        // one.
        if (Alert::hasInstance()) Alert::releaseInstance();
        openList();
        searchRow(0);
        hudtest::post(1965, c.reply);
        // The reply arrives at once, but failures are checked after the 3 s minimum, like awards.
        stepFor(3.1);
        EXPECT_EQ(toastText(), text("SearchWormholeListUI_1"));
        EXPECT_FALSE(awardShown());
        stepFor(1.5);
        // The list must be gone before the next pass opens a new one.
        EXPECT_EQ(list.get(), nullptr);
    }
}

TEST_F(WormholeTest, ExploreReplyIsZeroFilledAndItsCountHeldToWhatItCarries) {
    MSG_RESP_EXPLORE fresh;
    EXPECT_EQ(fresh.result, 0);
    EXPECT_EQ(fresh.count, 0);
    // The id fields are the exception to the zero fill: they start at -1, so an unset entry is not
    // taken for id 0.
    EXPECT_EQ(fresh.awards[3].propsId, -1);
    EXPECT_EQ(fresh.awards[3].onceProps, -1);
    struct Case {
        int count;
        size_t length;
        int kept;
        bool clean;
    };
    // The kept count is limited by the announced number, the ten slots and the whole awards in the
    // record. With 16 + 71 bytes the only award is one byte short, so none is kept.
    const Case cases[] = {{2, 736, 2, true},
                          {50, 736, 10, false},
                          {5, 16 + 72 * 2, 2, false},
                          {-3, 736, 0, false},
                          {1, 16 + 71, 0, false}};
    for (const Case& c : cases) {
        const std::vector<char> bytes = exploreReply(0, c.count, {award(&BoxInfo::gold, 1)}, c.length);
        MSG_RESP_EXPLORE r;
        // False means that the count had to be corrected, not that the record is unusable: the
        // result is still read, as checked below.
        EXPECT_EQ(r.copyFrom(bytes.data(), static_cast<int>(bytes.size())), c.clean) << c.count;
        EXPECT_EQ(r.count, c.kept) << c.count << "/" << c.length;
        EXPECT_EQ(r.result, 0);
    }
    MSG_RESP_EXPLORE r;
    const std::vector<char> tiny = exploreReply(0, 1, {}, 15);
    EXPECT_FALSE(r.copyFrom(tiny.data(), 15));
    // A record too short for its head must not look like a success, so the result turns nonzero
    // instead of keeping its default 0.
    EXPECT_NE(r.result, 0);
    EXPECT_EQ(r.count, 0);
}

TEST_F(WormholeTest, NoAttemptsOfferTheBuyBoxAtTheClampedPrice) {
    struct Case {
        int bought, price;
    };
    // The price rises with the attempts bought and stays at 40 from the third step on. A negative
    // number is treated as none bought and costs 10.
    const Case cases[] = {{0, 10}, {2, 40}, {9, 40}, {-4, 10}};
    for (const Case& c : cases) EXPECT_EQ(WormholeUI::explorePrice(c.bought), c.price) << c.bought;

    // No attempts are left and seven were bought, which is past the end of the price steps, hence
    // the cost of 40 below.
    setExplore(0, 7, 100);
    openList();
    ASSERT_NE(row(0), nullptr);
    EXPECT_FALSE(row(0)->getSearchButton()->getEnabled());
    searchRow(0);  // greyed, but it answers with the buy box
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), 40);
    EXPECT_TRUE(queuedWithId(1964).empty());
    // Gives the buy box time to open before its confirm button is tapped.
    stepFor(0.7);
    ASSERT_TRUE(layouttouch::tapNode(box->getConfirmButton()));
    EXPECT_EQ(queuedWithId(1962).size(), 1u);
    // Bought: the rows' buttons follow the new count.
    setExplore(1, 8, 100);
    // Nothing is written at byte 4, where the refused record below carries its nonzero result.
    // This one takes the success path.
    hudtest::Rec ok(1963, 8);
    hudtest::post(1963, ok.b);
    EXPECT_EQ(toastText(), text("WormholeUI_2"));
    EXPECT_TRUE(row(0)->getSearchButton()->getEnabled());
    hudtest::Rec refused(1963, 8);
    refused.i32(4, 3);
    hudtest::post(1963, refused.b);
    EXPECT_EQ(toastText(), text("WormholeUI_3"));
    // A refused purchase leaves the list open here, because no continue was waiting for it.
    EXPECT_NE(list.get(), nullptr);
}

TEST_F(WormholeTest, ContinueWithoutAttemptsBuysAndSearchesAgainOrCloses) {
    openList();
    searchRow(0);
    hudtest::post(1965, exploreReply(0, 1, {award(&BoxInfo::gold, 5)}));
    stepFor(3.1);
    ASSERT_TRUE(awardShown());
    // The attempts run out only while the award is showing. Continue therefore has to offer a
    // purchase instead of sending a search.
    setExplore(0, 0, 100);
    ASSERT_TRUE(tapAward(true));
    // The list remembers that the purchase belongs to a continue. The reply to the purchase then
    // decides between searching again and closing.
    EXPECT_TRUE(list.get()->isContinueAfterBuying());
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    // Still only the first search: nothing more may go out until the purchase is confirmed by the
    // server.
    EXPECT_EQ(queuedWithId(1964).size(), 1u);
    stepFor(0.7);
    ASSERT_TRUE(layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton()));
    stepFor(0.7);
    hudtest::post(1963, hudtest::Rec(1963, 8).b);
    // A purchase made while continuing has its own message, unlike the plain one, which shows
    // WormholeUI_2.
    EXPECT_EQ(toastText(), text("WormholeUI_4"));
    EXPECT_FALSE(list.get()->isContinueAfterBuying());
    const auto sent = queuedWithId(1964);
    ASSERT_EQ(sent.size(), 2u);
    // The repeated search goes to the same row as the first.
    EXPECT_EQ(fieldAt<int32_t>(sent[1], 8), 0);
    // A refused purchase while continuing closes the list.
    hudtest::post(1965, exploreReply(0, 1, {award(&BoxInfo::gold, 6)}));
    stepFor(3.1);
    ASSERT_TRUE(awardShown());
    ASSERT_TRUE(tapAward(true));
    EXPECT_TRUE(list.get()->isContinueAfterBuying());
    stepFor(0.7);
    ASSERT_TRUE(layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton()));
    stepFor(0.7);
    hudtest::Rec refused(1963, 8);
    refused.i32(4, 1);
    hudtest::post(1963, refused.b);
    EXPECT_EQ(toastText(), text("WormholeUI_3"));
    stepFor(1.5);
    // Without an attempt the continue cannot go on, so the refusal closes the list, in contrast to
    // a refused purchase made from a row.
    EXPECT_EQ(list.get(), nullptr);
}

TEST_F(WormholeTest, GuideArrowPointsAtTheAskedBoxUntilTheListScrolls) {
    // Eight boxes: more than the list's view shows, so a drag scrolls it.
    openList(6, 22);
    frames(3);
    ASSERT_EQ(list.get()->getList()->count(), 8);
    engine::Node* arrow = list.get()->getGuideArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    // A tap on the list scrolls nothing: the arrow stays.
    const engine::Rect2 view = layouttouch::touchRect(list.get()->getList());
    // The drag runs at mid height from two thirds of the view's width to one third.
    const engine::Vec2 from(view.origin.x + view.size.width * 2 / 3, view.origin.y + view.size.height / 2);
    const engine::Vec2 to(view.origin.x + view.size.width / 3, from.y);
    ASSERT_TRUE(layouttouch::inWindow(from) && layouttouch::inWindow(to));
    engine::TouchInjector& touch = engine::TouchInjector::get();
    // Press and release at the same point make a tap, with no movement that could count as
    // scrolling.
    touch.began(1, from);
    touch.ended(1, from);
    frames(3);
    EXPECT_TRUE(arrow->isVisible());
    // A finger dragging the rows sideways scrolls the list: the arrow goes.
    touch.began(1, from);
    for (int i = 1; i <= 6; ++i) {
        // Moves in six equal steps with a frame after each, so the list sees a finger travelling
        // and not a single jump.
        touch.moved(1, from + (to - from) * (i / 6.f));
        frame();
    }
    touch.ended(1, to);
    frames(3);
    EXPECT_FALSE(arrow->isVisible());
}

// Adds the wormhole dialog to the list fixture. The list helpers stay usable because the dialog
// opens the same search list.
class WormholeDialogTest : public WormholeTest {
protected:
    WormholeUI* openDialog() {
        hud->showDialog(WormholeUI::kDialogType, true);
        frame();
        return dynamic_cast<WormholeUI*>(hud->getCurrentDialog());
    }
    std::string labelAt(WormholeUI* d, const char* path) {
        auto* l = dynamic_cast<engine::LabelTTF*>(d->FindControl(path));
        return l ? l->getString() : std::string("<none>");
    }
};

TEST_F(WormholeDialogTest, CountsDownOnceASecondAndAsksOnceAtZero) {
    // With 3 s set, the label already reads 2 after the opening frame. It reaches zero in the
    // second step below, and the request goes out with it.
    setExplore(2, 0, 3);
    WormholeUI* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(labelAt(d, "3/1"), "2/5");
    EXPECT_TRUE(d->FindControl("3/2")->isVisible());
    EXPECT_EQ(labelAt(d, "3/2/3"), "01:00:00");
    EXPECT_EQ(labelAt(d, "3/2/2"), "00:00:02");
    stepFor(1.05);
    EXPECT_EQ(labelAt(d, "3/2/2"), "00:00:01");
    EXPECT_TRUE(queuedWithId(1974).empty());
    stepFor(1.0);
    EXPECT_EQ(labelAt(d, "3/2/2"), "00:00:00");
    EXPECT_EQ(queuedWithId(1974).size(), 1u);
    stepFor(3);
    // The time stays at zero because no answer comes, yet the request must not be repeated in
    // later frames.
    EXPECT_EQ(queuedWithId(1974).size(), 1u);
}

// Each caption of the refill panel reads apart from its time.
TEST_F(WormholeDialogTest, RefillCaptionsStandApartFromTheirTimes) {
    const FaceMetrics face;  // the texts as wide as the desktop host draws them
    setExplore(2, 0, 1764);
    WormholeUI* d = openDialog();
    ASSERT_NE(d, nullptr);
    // Each pair is a caption and its time. In the second pair the caption has the higher control
    // number.
    const std::pair<const char*, const char*> kPairs[] = {{"3/2/1", "3/2/2"}, {"3/2/4", "3/2/3"}};
    for (const auto& p : kPairs) {
        engine::Node* caption = d->FindControl(p.first);
        engine::Node* time = d->FindControl(p.second);
        ASSERT_NE(caption, nullptr) << p.first;
        ASSERT_NE(time, nullptr) << p.second;
        const engine::Rect2 c = layouttouch::worldRect(caption);
        const engine::Rect2 t = layouttouch::worldRect(time);
        // World rectangles make the two comparable wherever they hang in the layout. The check
        // also fails if the time lies left of its caption.
        EXPECT_GE(t.getMinX() - c.getMaxX(), 8.f) << labelAt(d, p.first) << " | " << labelAt(d, p.second);
    }
}

TEST_F(WormholeDialogTest, AtTheMaximumNoCountdownAndNegativeCountsShowZero) {
    setExplore(5, 0, 30);
    WormholeUI* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->FindControl("3/2")->isVisible());
    stepFor(3);
    // At 5 of 5 there is nothing to refill, so no request is sent even as time passes.
    EXPECT_TRUE(queuedWithId(1974).empty());
    // A refill already reached: zero at once and one request.
    setExplore(-2, 0, 0);
    // No frame is stepped after the change, so the open dialog has to update as soon as the new
    // counts are set.
    EXPECT_EQ(labelAt(d, "3/1"), "0/5");
    EXPECT_TRUE(d->FindControl("3/2")->isVisible());
    EXPECT_EQ(queuedWithId(1974).size(), 1u);
}

TEST_F(WormholeDialogTest, EntriesOpenTheirWormholeAndTheBuyButtonPricesAnAttempt) {
    struct Case {
        int tag, wormhole;
    };
    // Tags and wormhole ids do not run in the same order: tag 1 opens wormhole 4. Tags outside 1
    // to 4 give -1.
    const Case cases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 5}, {5, -1}, {0, -1}};
    for (const Case& c : cases) EXPECT_EQ(WormholeUI::wormholeForTag(c.tag), c.wormhole) << c.tag;
    WormholeUI* d = openDialog();
    ASSERT_NE(d, nullptr);
    engine::Node* entry = d->FindControl("2/1/2");
    ASSERT_NE(entry, nullptr);
    // The entries appear with a delay, so the tap has to wait until this one is visible.
    EXPECT_FALSE(entry->isVisible());
    stepFor(1.7);
    EXPECT_TRUE(entry->isVisible());
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "2/1/2"));
    EXPECT_EQ(SearchWormholeListUI::getRequestedWormholeId(), 2);
    EXPECT_EQ(SearchWormholeListUI::getRequestedGroupId(), -1);
    // The list it opened.
    for (engine::Node* n : hud->getChildren())
        if (auto* l = dynamic_cast<SearchWormholeListUI*>(n)) list.reset(l);
    ASSERT_NE(list.get(), nullptr);
    EXPECT_EQ(list.get()->getWormholeId(), 2);

    // One attempt was bought before, which makes the next cost 20. The three attempts left do not
    // prevent buying more.
    setExplore(3, 1, 100);
    list.get()->removeFromParentAndCleanup(true);
    frame();
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "3/4"));
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    EXPECT_EQ(SUseMoneyBox::getInstance()->getCost(), 20);
    stepFor(0.7);
    ASSERT_TRUE(layouttouch::tapNode(SUseMoneyBox::getInstance()->getConfirmButton()));
    EXPECT_EQ(queuedWithId(1962).size(), 1u);
    hudtest::Rec refused(1963, 8);
    refused.i32(4, 2);
    hudtest::post(1963, refused.b);
    EXPECT_EQ(toastText(), text("WormholeUI_3"));
}

// The devserver plays the game server: it explores and refills.
class WormholeServerTest : public WormholeDialogTest {
protected:
    // The network node joins the scene before the connection is made. If connecting fails, the
    // assertion ends the set-up and the test body is not run.
    void SetUp() override {
        WormholeDialogTest::SetUp();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
            if (r.id == 1964) {
                std::vector<char> reply = exploreReply(0, 1, {award(&BoxInfo::helium, 450)});
                // The first four bytes are the record's head. They are skipped because sendRecord
                // gets the id separately and only the content after it.
                s.sendRecord(1965, std::vector<uint8_t>(reply.begin() + 4, reply.end()));
            } else if (r.id == 1974) {
                MSG_RESP_PLAYERRESOURCE res;
                // Five attempts is the maximum, so this answer makes the dialog hide its
                // countdown.
                res.exploreTimes = 5;
                const uint8_t* b = reinterpret_cast<const uint8_t*>(&res);
                s.sendRecord(1214, std::vector<uint8_t>(b + 4, b + sizeof(res)));
            }
        });
    }
    // The client disconnects and its node leaves the scene before the base fixture is torn down;
    // the servers are stopped last.
    void TearDown() override {
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        WormholeDialogTest::TearDown();
        session.stopServers();
    }
    testsupport::GameServerSession session;
};

TEST_F(WormholeServerTest, ExploreAnswerShowsTheAwardAfterTheLeastTime) {
    openList();
    searchRow(0);
    ASSERT_TRUE(session.waitFor(1964));
    const auto sent = session.got(1964);
    // Four bytes of head and two 32-bit values make up the whole request.
    ASSERT_EQ(sent[0].bytes.size(), 12u);
    // Waits for the reply to be stored, which happens before the minimum time is over. The award
    // must still be hidden at that point.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return list.get()->getStoredReply() != nullptr; }));
    EXPECT_FALSE(awardShown());
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return awardShown(); }));
    EXPECT_EQ(SCommonAwardBox::getInstance()->getCount(0), 450);
}

TEST_F(WormholeServerTest, RefillAtZeroAsksOnceAndTheAnswerHidesTheCountdown) {
    setExplore(2, 0, 2);
    WormholeUI* d = openDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(session.waitFor(1974));
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return !d->FindControl("3/2")->isVisible(); }));
    EXPECT_EQ(labelAt(d, "3/1"), "5/5");
    stepFor(2);
    // Counts the requests of the whole test, so it also catches one sent again after the answer
    // arrived.
    EXPECT_EQ(session.got(1974).size(), 1u);
}

}  // namespace
