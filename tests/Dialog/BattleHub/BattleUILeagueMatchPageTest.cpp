// The league match page in the battle hub on the project's layouts: the
// standing from 1447, the ladder from 1709, the cool-down and its paid skip,
// the search checks, the match result 1458, and a round trip with a
// scripted game server.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "Dialog/MapViewTestSupport.h"
#include "LoginScript.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPageItem.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueResultPage.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/AudioRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "support/GameServerSession.h"

using namespace mapviewtest;
using hudtest::Rec;

namespace {

// Levels 1 and 3 upwards are left out on purpose, so a record naming level 7 finds no row. Level 2
// costs 200, which is why the funds cases in the tests sit at 199, 200 and 201.
const char* kRankChange = R"(<?xml version="1.0" encoding="utf-8"?>
<RankChange>
  <Row Level="0" Comment="Recruit" Money="100"/>
  <Row Level="2" Comment="Bronze" Money="200"/>
</RankChange>)";
// The clear price is the amount the paid skip must show in its confirmation box.
const char* kSysParam = R"(<?xml version="1.0" encoding="utf-8"?>
<SysParam><Row ID="3"><Param ClearPrice="25"/></Row></SysParam>)";
// The store's credit value prices the funds a search lacks.
const char* kBuilding = R"(<?xml version="1.0" encoding="utf-8"?>
<Building><Row BuildingID="4"><Level LevelID="0" MostMoney="1000" CreditValue="10"/></Row></Building>)";

// The match info: cool-down, rank, the three counters, level, searches left.
std::vector<char> matchInfo(int wait, int rank, int a, int b, int c, int level, int searches) {
    // Offsets count from the start of the record with its header, so the first field sits at 4. A
    // wait of -1 means no cool-down, and a rank counts from 0 with negative values for an unranked
    // player.
    return Rec(1447, 20)
        .i32(4, wait)
        .i32(8, rank)
        .u8(14, a)
        .u8(15, b)
        .u8(16, c)
        .u8(17, level)
        .u8(18, searches)
        .b;
}

// A ladder (1709) announcing `announced` entries and carrying `carried`.
std::vector<char> ladder(int list, int announced, int carried) {
    // 17 fixed bytes, then 59 for each entry carried: two entries make 17 + 118 = 135 bytes. The
    // size follows the carried count alone.
    Rec r(1709, 17 + 59 * static_cast<size_t>(carried));
    // The announced count is written as given and never compared with the carried one, so a test
    // can build a record that promises more than it holds.
    r.i32(4, list).i32(13, announced);
    for (int i = 0; i < carried; ++i) {
        const size_t at = 17 + 59 * static_cast<size_t>(i);
        const std::string name = "Pilot " + std::to_string(i + 1);
        std::memcpy(r.b.data() + at, name.data(), name.size());
        // Entry 0 gets the counters 5, 2 and 1, entry 3 gets 2, 2 and 1. From entry 6 on, 5 - i
        // falls below zero, so the point checks stay with the first rows.
        r.i64(at + 32, 700 + i).u8(at + 45, 5 - i).u8(at + 46, 2).u8(at + 47, 1).u8(at + 49, i);
    }
    return r.b;
}

// Fixture that opens the battle hub on its league page and feeds it hand-built records. The
// helpers post() and standing() deliver what the page itself listens for, while deal() sets the
// instance state and the fleet flag that the search checks consult. Those settings and the message
// boxes are shared between tests, so TearDown() puts them back.
class BattleUILeagueMatchPageTest : public MapViewTest {
protected:
    // The base comes first because the hub, the layouts and the frames used below belong to its
    // set-up. The defaults leave a player who can search: 1000 gold against a cost of 200, and
    // league fleets set.
    void SetUp() override {
        MapViewTest::SetUp();
        installEctype({{"xml/base/RankChange.xml", kRankChange},
                       {"xml/base/SysParam.xml", kSysParam},
                       {"xml/base/Building.xml", kBuilding}});
        // The tests compare with English texts such as "Wins: 4", so the project's English string
        // file is put in the writable folder before the strings are reset.
        packfixture::writeFile(
            engine::Files::get().writablePath() + "Localized_en",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        LocalizedStrings::resetForTest();
        // Level 2 uses the icon numbered one higher, and the second ladder row uses rank icon 2.
        // The tests compare frames by these names, so both must be registered before the page
        // draws.
        dialogtest::addFrame("icon_rank3.png", 64, 64);
        dialogtest::addFrame("RankIcon_2.png", 64, 64);
        hub->getPlayerResourceInfo()->gold = 1000;
        hub->getPlayerResourceInfo()->credits = 500;
        fleetsSet(1);
    }
    // The state, the fleet flag and the boxes go back while the hub still exists, hence before the
    // base tears down. A box left over would make the next test's getInstance() checks pass or
    // fail for the wrong reason.
    void TearDown() override {
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        state(1000, 0);
        fleetsSet(0);
        SBuyResourceBox::releaseInstance();
        SUseMoneyBox::releaseInstance();
        MapViewTest::TearDown();
        LocalizedStrings::resetForTest();
    }
    CEctypeInfoCtrl* ectypes() { return hub->GetEctypeInfoCtrl(); }
    // Calls the controller directly instead of posting, so the new state holds as soon as the call
    // returns.
    void deal(int id, const std::vector<char>& bytes) {
        SMessage* m = SMessage::createWithData(id, bytes.data(), static_cast<int>(bytes.size()));
        ectypes()->DealMsg(m);
    }
    // The instance takes two bytes at 4 and the state one byte at 7. Instance 1000 is the league:
    // a busy state there does not refuse a search, while the same state in another instance does.
    void state(int instance, int s) {
        deal(1135, Rec(1135, 8).put(4, static_cast<uint64_t>(instance), 2).u8(7, s).b);
    }
    void fleetsSet(int flag) { deal(1457, Rec(1457, 8).i32(4, flag).b); }

    // The hub on its league page, drawn once.
    SBattleUILeagueMatchPage* open() {
        SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
        d = dynamic_cast<SBattleUI*>(hud->getCurrentDialog());
        if (!d) return nullptr;
        stepFor(0.5f);  // the opening
        return dynamic_cast<SBattleUILeagueMatchPage*>(d->getPage(SBattleUI::kLeagueMatchPage));
    }
    // The match info, then a ladder without a list, which ends the wait for it.
    static void standing(int wait, int rank, int a, int b, int c, int level, int searches) {
        hudtest::post(1447, matchInfo(wait, rank, a, b, c, level, searches));
        hudtest::post(1709, ladder(-1, 0, 0));
    }
    static std::string text(SFileNode* page, const char* path) {
        auto* label = dynamic_cast<engine::LabelTTF*>(page->FindControl(path));
        return label ? label->getString() : std::string("<none>");
    }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }
    // An empty string stands both for no alert at all and for an alert showing nothing.
    std::string toast() const {
        return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string();
    }
    // Tags are ladder places counted from 0. The result is null when there is no such row.
    static SBattleUILeagueMatchPageItem* row(SBattleUILeagueMatchPage* page, int tag) {
        return dynamic_cast<SBattleUILeagueMatchPageItem*>(page->getLadder()->GetButtonByTag(tag));
    }
    // Accepts a null row, so a missing row shows up as a failed comparison and not as a crash.
    static std::string rowText(SBattleUILeagueMatchPageItem* r, const char* path) {
        auto* label = r ? dynamic_cast<engine::LabelTTF*>(r->FindControl(path)) : nullptr;
        return label ? label->getString() : std::string("<none>");
    }

    // The hub found by the last open(). No reference is held, so a test that lets the hub be
    // replaced must retain it first.
    SBattleUI* d = nullptr;
};

TEST_F(BattleUILeagueMatchPageTest, StandingFillsFromTheMatchInfoAndAsksForTheLadder) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    // Opening asks for the match info alone. The ladder request has to wait, since it carries the
    // level that arrives with that info.
    EXPECT_EQ(queuedWithId(1446).size(), 1u);
    EXPECT_TRUE(queuedWithId(1708).empty());
    // 200 does not fit a signed byte and is stored as -56, so the page is filled with a negative
    // head id in place.
    hub->getPlayerRoleInfo()->headId = static_cast<int8_t>(200);

    hudtest::post(1447, matchInfo(-1, 4, 4, 1, 2, 2, 5));
    EXPECT_EQ(text(page, "1/2/2"), "Bronze");
    EXPECT_EQ(text(page, "1/3/1/1/1"), "Wins: 4");
    EXPECT_EQ(text(page, "1/3/1/1/2"), "Draws: 1");
    EXPECT_EQ(text(page, "1/3/1/1/3"), "Losses: 2");
    EXPECT_EQ(text(page, "1/3/1/2"), "Searches left: 5");
    EXPECT_EQ(text(page, "1/3/1/4"), "Points: 15");  // 3 x 4 + 2 + 1
    // The record's rank counts from 0, so 4 is shown as 5.
    EXPECT_EQ(text(page, "1/3/1/5"), "Rank: 5");
    // The cost is the Money value of level 2 in the table above.
    EXPECT_EQ(text(page, "3/1/3/7"), "200");
    auto* icon = dynamic_cast<engine::Sprite*>(page->FindControl("1/2/1"));
    ASSERT_NE(icon, nullptr);
    // Level 2 maps to icon 3: the icon numbers start at 1, the levels at 0.
    EXPECT_EQ(icon->displayFrame(), engine::FrameStore::get().frameByName("icon_rank3.png"));
    EXPECT_TRUE(page->getSearchButton()->getEnabled());
    EXPECT_FALSE(page->getCoolDownLabel()->isVisible());
    EXPECT_FALSE(page->getSkipButton()->isVisible());
    const auto asks = queuedWithId(1708);
    ASSERT_EQ(asks.size(), 1u);
    // List 0 is asked for, together with the level 2 taken from the match info just received.
    EXPECT_EQ(fieldAt<int32_t>(asks[0], 4), 0);
    EXPECT_EQ(fieldAt<uint8_t>(asks[0], 8), 2);

    // The cost's colour against the funds (equal is enough); an unranked player.
    const struct {
        int funds;
        bool white;
    } kFunds[] = {{199, false}, {200, true}, {201, true}, {-1, true}};  // -1 reads as 4294967295
    // The standing is posted again for each amount, so that the cost label is coloured against the
    // funds just set.
    for (const auto& c : kFunds) {
        hub->getPlayerResourceInfo()->gold = c.funds;
        standing(-1, -1, 0, 0, 0, 2, 5);
        auto* cost = dynamic_cast<engine::LabelTTF*>(page->FindControl("3/1/3/7"));
        ASSERT_NE(cost, nullptr);
        const engine::Color3B want = c.white ? engine::Color3B{255, 255, 255} : engine::Color3B{255, 0, 0};
        // Green tells the two colours apart: it is 255 in white and 0 in red, while red is 255 in
        // both.
        EXPECT_EQ(cost->getColor().g, want.g) << c.funds;
        EXPECT_EQ(cost->getColor().r, want.r) << c.funds;
    }
    // The loop's last standing had rank -1, which gives the unranked text instead of a number.
    EXPECT_EQ(text(page, "1/3/1/5"), L("SBattleUILeagueMatchPage2"));
    // A level missing from table 34: no name and a cost of 0.
    hudtest::post(1447, matchInfo(-1, 0, 0, 0, 0, 7, 5));
    EXPECT_EQ(text(page, "1/2/2"), "");
    EXPECT_EQ(page->getCost(), 0);
    // A short record changes nothing.
    hudtest::post(1447, std::vector<char>(Rec(1447, 12).b));
    // Twelve bytes end before the level at offset 17. The level 7 of the previous record must
    // survive, which shows that the short one was dropped whole.
    EXPECT_EQ(page->getMatchInfo().level, 7);
}

// The shown rank is the record's plus one, which would overflow at INT_MAX. The highest rank
// therefore stays at 2147483647, the same text as for INT_MAX - 1, and negative ranks down to
// INT_MIN give the unranked text.
TEST_F(BattleUILeagueMatchPageTest, RanksAtTheEndsOfTheirRangeShowSaneText) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    const struct {
        int rank;
        std::string shown;
    } cases[] = {{0, "Rank: 1"},
                 {INT_MAX - 1, "Rank: 2147483647"},
                 {INT_MAX, "Rank: 2147483647"},
                 {-2, L("SBattleUILeagueMatchPage2")},
                 {-INT_MAX, L("SBattleUILeagueMatchPage2")},
                 {INT_MIN, L("SBattleUILeagueMatchPage2")}};
    for (const auto& c : cases) {
        hudtest::post(1447, matchInfo(-1, c.rank, 0, 0, 0, 2, 5));
        EXPECT_EQ(text(page, "1/3/1/5"), c.shown) << c.rank;
    }
}

// The row count is the smallest of the announced count, the carried count and the array's limit.
// Nine announced with two carried give two rows, and 80 announced with 60 carried stop at
// kMaxEntries. List -1 or a negative count gives none.
TEST_F(BattleUILeagueMatchPageTest, LadderRowsAreHeldToWhatTheRecordCarries) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    const struct {
        int list, announced, carried;
        int rows;
    } cases[] = {{0, 3, 3, 3},
                 {0, 9, 2, 2},
                 {0, 80, 60, MSG_RESP_RANKMATCH_BYMATCHLEV::kMaxEntries},
                 {-1, 3, 3, 0},
                 {0, -4, 3, 0}};
    for (const auto& c : cases) {
        // Each ladder replaces the one before, so the cases do not add up.
        hudtest::post(1709, ladder(c.list, c.announced, c.carried));
        EXPECT_EQ(static_cast<int>(page->getLadder()->getButtons().size()), c.rows)
            << c.announced << "/" << c.carried;
    }
    hudtest::post(1709, ladder(0, 4, 4));
    // Gives the rows time to be drawn, since their labels and icons are read next.
    stepFor(0.2f);
    SBattleUILeagueMatchPageItem* first = row(page, 0);
    SBattleUILeagueMatchPageItem* second = row(page, 1);
    SBattleUILeagueMatchPageItem* fourth = row(page, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(rowText(first, "4"), "Pilot 1");
    EXPECT_EQ(rowText(first, "5"), "18");  // 3 x 5 + 1 + 2
    // The leading rows show a rank icon in place of the number. The fourth row below does the
    // reverse, with its number counted from 1.
    EXPECT_FALSE(first->FindControl("1")->isVisible());
    EXPECT_TRUE(first->FindControl("2")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(second->FindControl("2"))->displayFrame(),
              engine::FrameStore::get().frameByName("RankIcon_2.png"));
    EXPECT_EQ(rowText(fourth, "1/1"), "4");
    EXPECT_TRUE(fourth->FindControl("1")->isVisible());
    EXPECT_FALSE(fourth->FindControl("2")->isVisible());
    EXPECT_EQ(rowText(fourth, "5"), "9");
    // A record too short for its fixed part empties the ladder.
    hudtest::post(1709, Rec(1709, 12).b);
    // The fixed part needs 17 bytes and this record has 12. The four rows from before must go
    // rather than stay as stale data.
    EXPECT_TRUE(page->getLadder()->getButtons().empty());
}

TEST_F(BattleUILeagueMatchPageTest, CoolDownCountsDownInSecondTicksAndShowsAgainForTheNextOne) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    standing(61, 0, 0, 0, 0, 2, 3);
    EXPECT_EQ(page->getCoolDownLabel()->getString(), "00:01:01");
    EXPECT_TRUE(page->getCoolDownLabel()->isVisible());
    EXPECT_TRUE(page->getSkipButton()->isVisible());
    EXPECT_FALSE(page->getSearchButton()->getEnabled());
    // One tick a second, whatever the phase of the ticks against the receipt.
    for (int i = 1; i <= 61; ++i) {
        stepFor(1.f);
        // The time left after i ticks: the first tick gives 60, shown as "00:01:00", and the last
        // gives 0.
        const std::string want = ZurEvadi::GetTimeFormat(61 - i);
        ASSERT_EQ(page->getCoolDownLabel()->getString(), want) << i;
        // The button must come on exactly with the tick that reaches zero, neither one early nor
        // one late.
        ASSERT_EQ(page->getSearchButton()->getEnabled(), i == 61) << i;
    }
    EXPECT_EQ(page->getCoolDownLabel()->getString(), "00:00:00");
    // A finished cool-down leaves the same -1 that a record uses for no cool-down.
    EXPECT_EQ(page->getMatchInfo().searchWait, -1);
    // The label and the skip button are checked one second after zero, when they must be gone.
    stepFor(1.0f);
    EXPECT_FALSE(page->getCoolDownLabel()->isVisible());
    EXPECT_FALSE(page->getSkipButton()->isVisible());

    // The next cool-down shows them again.
    standing(30, 0, 0, 0, 0, 2, 2);
    EXPECT_TRUE(page->getCoolDownLabel()->isVisible());
    EXPECT_TRUE(page->getSkipButton()->isVisible());
    EXPECT_EQ(page->getCoolDownLabel()->getString(), "00:00:30");
    // Slightly over a second, enough for one tick but not for two, so 30 becomes 29.
    stepFor(1.05f);
    EXPECT_TRUE(page->getSkipButton()->isVisible());
    EXPECT_EQ(page->getRemaining(), 29);

    // No search left: disabled and hidden whatever the cool-down.
    standing(30, 0, 0, 0, 0, 2, 0);
    EXPECT_FALSE(page->getSearchButton()->getEnabled());
    EXPECT_FALSE(page->getCoolDownLabel()->isVisible());
    EXPECT_FALSE(page->getSkipButton()->isVisible());
    standing(-1, 0, 0, 0, 0, 2, 0);
    EXPECT_FALSE(page->getSearchButton()->getEnabled());
}

// Each case breaks one condition and leaves the others met, so its outcome can be put down to that
// condition. The cost is 200 throughout: 199 opens the purchase box, and 200 is enough to send the
// request.
TEST_F(BattleUILeagueMatchPageTest, SearchRefusalsAndTheRequestForInstanceThousand) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* what;
        // The instance and state go into the state record, the fleets into the flag record, and
        // the funds are the player's gold.
        int searches, stateInstance, state, fleets, funds;
        const char* toastKey;  // null: no toast
        bool sent, buyBox;
    };
    const Case cases[] = {
        {"no search left", 0, 1000, 0, 1, 1000, "SBattleUILeagueMatchPage_1", false, false},
        {"busy outside the league", 3, 12, 2, 1, 1000, "BattleTXT23", false, false},
        {"no league fleets", 3, 1000, 0, 0, 1000, "BattleTXT28", false, false},
        {"funds short", 3, 1000, 0, 1, 199, nullptr, false, true},
        {"funds exactly enough", 3, 1000, 0, 1, 200, nullptr, true, false},
        {"in the league, busy", 3, 1000, 2, 1, 1000, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state(c.stateInstance, c.state);
        fleetsSet(c.fleets);
        hub->getPlayerResourceInfo()->gold = c.funds;
        standing(-1, 0, 0, 0, 0, 2, c.searches);
        // Requests from the previous case would otherwise be counted with this one.
        net->clearSendPool();
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        // Replaces the text of an earlier toast with an empty one, so a case that expects no toast
        // can compare with "".
        Alert::getInstance()->show("", 0.1f);
        // With the old box released, a box found after the tap must have been opened by this case.
        SBuyResourceBox::releaseInstance();
        ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/3"));
        EXPECT_EQ(toast(), c.toastKey ? L(c.toastKey) : std::string(""));
        const auto sent = queuedWithId(1134);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            // The request names instance 1000, the league, and its two following bytes are zero.
            EXPECT_EQ(fieldAt<uint16_t>(sent[0], 4), 1000);
            EXPECT_EQ(fieldAt<uint8_t>(sent[0], 6), 0);
            EXPECT_EQ(fieldAt<uint8_t>(sent[0], 7), 0);
        }
        EXPECT_EQ(SBuyResourceBox::getInstance() != nullptr, c.buyBox);
        if (c.buyBox) {
            SBuyResourceBox* box = SBuyResourceBox::getInstance();
            EXPECT_GT(box->getPrice(), 0);
            // Lets the box finish opening before its button is tapped.
            stepFor(1.f);
            ASSERT_TRUE(layouttouch::tapNode(box->getBuyButton()));
            frame();
            // Buying the missing funds goes on to send the search by itself, with no second tap on
            // the search button.
            EXPECT_EQ(queuedWithId(1134).size(), 1u);
        }
        // Away from the battle view the hub stays open, whether the search was sent or refused.
        EXPECT_EQ(hud->getCurrentDialog(), d);
    }
}

TEST_F(BattleUILeagueMatchPageTest, OnTheBattleViewTheSearchClosesTheHubOnlyInTheLeague) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    standing(-1, 0, 0, 0, 0, 2, 3);
    // View 3 is the battle view, where a search behaves differently: inside the league it leads
    // back to the battle by closing the hub and sends no request.
    MainViewCtrl::shareMainViewCtrl()->showMainView(3);
    ASSERT_EQ(MainViewCtrl::shareMainViewCtrl()->getCurrentView(), 3);
    frame();
    net->clearSendPool();
    // The refusal comes first because the hub must still be open for the second tap.
    state(12, 1);  // not in the league
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/3"));
    EXPECT_EQ(toast(), L("BattleTXT23"));
    EXPECT_EQ(hud->getCurrentDialog(), d);

    state(1000, 1);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/3"));
    EXPECT_TRUE(queuedWithId(1134).empty());
    // The closing takes time, so the hub is looked for a second later.
    stepFor(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(BattleUILeagueMatchPageTest, SkippingTheCoolDownPaysAndSearchesThoughTheButtonIsOff) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    // 125 seconds is 2 minutes and 5 seconds, the "00:02:05" looked for in the question below.
    standing(125, 0, 0, 0, 0, 2, 3);
    ASSERT_FALSE(page->getSearchButton()->getEnabled());
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(page->getSkipButton()));
    // The flag is raised while the question is open and must drop once it has been answered.
    EXPECT_TRUE(page->isClearPending());
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), 25);
    ASSERT_NE(box->getTextLabel(), nullptr);
    const std::string asked = box->getTextLabel()->getString();
    EXPECT_NE(asked.find("00:02:05"), std::string::npos) << asked;
    EXPECT_NE(asked.find("25"), std::string::npos) << asked;
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapNode(box->getConfirmButton()));
    EXPECT_FALSE(page->isClearPending());
    // The confirmation sends the search directly, although the cool-down still keeps the search
    // button disabled.
    ASSERT_EQ(queuedWithId(1134).size(), 1u);
    // A second tap on the disabled button is refused again.
    stepFor(1.f);  // the box's closing
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/3"));
    EXPECT_EQ(toast(), L("SBattleUILeagueMatchPage_1"));
    // The count is still one: the refused tap added no request to the paid one.
    EXPECT_EQ(queuedWithId(1134).size(), 1u);
}

TEST_F(BattleUILeagueMatchPageTest, ShopAndFleetButtons) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    // The requested title and page are kept statically, so values from an earlier test could
    // otherwise satisfy the checks.
    SMallUIInfoUI::resetRequests();
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/1"));
    EXPECT_EQ(SMallUIInfoUI::getRequestedTitle(), L("SBattleUILeagueMatchPage1"));
    EXPECT_EQ(SMallUIInfoUI::getRequestedPage(), 6);
}

TEST_F(BattleUILeagueMatchPageTest, MatchResultStartsTheLeagueBattleAndClosesTheHubOnce) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    // Any other result: the toast, nothing else.
    hudtest::post(1458, Rec(1458, 116).i32(4, 3).b);
    EXPECT_EQ(toast(), L("BattleTXT29"));
    EXPECT_FALSE(d->getResultPage()->isVisible());
    // Too short for the result: ignored.
    hudtest::post(1458, Rec(1458, 6).b);
    EXPECT_FALSE(d->getResultPage()->isVisible());

    Rec match(1458, 116);
    // Result 0 is a match. The two sides are laid out alike 50 bytes apart: head ids at 16 and 66,
    // names at 26 and 76.
    match.i32(4, 0).u8(16, 1).u8(66, 2);
    std::memcpy(match.b.data() + 26, "Ada", 3);
    std::memcpy(match.b.data() + 76, "Vex", 3);
    // Clears the sounds made so far, so the count at the end covers the closing of the hub alone.
    engine::AudioRecorder::get().clearCalls();
    hudtest::post(1458, match.b);
    SBattleUILeagueResultPage* result = d->getResultPage();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(text(result, "1/1/2"), "Ada");
    EXPECT_EQ(text(result, "3/1/2"), "Vex");
    EXPECT_EQ(static_cast<int>(BattleMap::sharedBattleMap()->getBattleType()), 4);
    EXPECT_EQ(MainViewCtrl::shareMainViewCtrl()->getCurrentView(), 3);
    // Longer than the result page's countdown of about four seconds.
    stepFor(5.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    // A second closing would have time to happen here and would add another closing sound to the
    // count.
    stepFor(5.f);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "ECloseWin"), 1);
}

TEST_F(BattleUILeagueMatchPageTest, ResultWhileAnotherDialogIsCurrentIsNotCastToTheHub) {
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    // The page outlives the hub's turn as the current dialog.
    page->retain();
    d->retain();
    hud->changeDialog(44, false, false);
    frame();
    ASSERT_NE(hud->getCurrentDialog(), d);
    engine::Log::clear();
    Rec match(1458, 116);
    // Called directly instead of posted, so the record reaches this page even though its hub is no
    // longer the current dialog.
    page->respMatchResult(SMessage::createWithData(1458, match.i32(4, 0).b.data(), 116));
    EXPECT_TRUE(engine::Log::contains("SBattleUILeagueMatchPage::respMatchResult()"));
    EXPECT_FALSE(d->getResultPage()->isVisible());
    // The battle is still set up. Just the part that needs the hub, showing its result page, is
    // left out and logged.
    EXPECT_EQ(static_cast<int>(BattleMap::sharedBattleMap()->getBattleType()), 4);
    page->release();
    d->release();
}

TEST_F(BattleUILeagueMatchPageTest, AScriptedGameServerAnswersTheLeagueRoundTrip) {
    using devserver::LoginScript;
    scene->addChild(net);
    testsupport::GameServerSession session;
    // The script decides each answer from the request's id and bytes. An empty answer means that
    // nothing is sent back.
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        const std::vector<uint8_t> answer = LoginScript::leagueAnswer(r.id, r.bytes);
        if (!answer.empty()) s.sendBytes(answer);
    });
    ASSERT_TRUE(session.connect(net));
    SBattleUILeagueMatchPage* page = open();
    ASSERT_NE(page, nullptr);
    // The waits follow the order of the exchange: the match info must be answered before the page
    // can ask for the ladder.
    ASSERT_TRUE(session.waitFor(1446));
    ASSERT_TRUE(session.waitFor(1708));
    // Answers arrive over a connection, so the test steps until the rows are there instead of
    // counting on a fixed number of frames.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] {
        return static_cast<int>(page->getLadder()->getButtons().size()) == LoginScript::kLadderEntries;
    }));
    EXPECT_EQ(text(page, "1/3/1/5"), "Rank: " + std::to_string(LoginScript::kLeagueRank + 1));
    EXPECT_EQ(text(page, "1/2/2"), "Bronze");
    EXPECT_TRUE(page->getSearchButton()->getEnabled());

    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "3/1/3"));
    ASSERT_TRUE(session.waitFor(1134));
    // The server answers the search itself with the match result, which brings up the result page
    // without further input.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return d->getResultPage()->isVisible(); }));
    EXPECT_EQ(text(d->getResultPage(), "3/1/2"), LoginScript::kLeagueRival);
    EXPECT_EQ(static_cast<int>(BattleMap::sharedBattleMap()->getBattleType()), 4);
    stepFor(5.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    session.disconnect();
    // Undoes the addChild at the start of the test, once the connection is closed.
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

}  // namespace
