// The trading dialog: its two pages behind the tabs, the random shop with
// the clock of the next refresh and the paid refresh, and the black market's
// rate, caps, request and count-up after the answer.
#include <filesystem>
#include <memory>

#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CMallInfoCtrl.h"
#include "Mall/MallTestSupport.h"
#include "engine/Sprite.h"
#include "engine/FrameStore.h"
#include "UI/Dialog/Mall/SMallUIPropItem.h"
#include "UI/Dialog/Mall/STradingUI.h"
#include "UI/Dialog/Mall/STradingUIBlackMarketPage.h"
#include "UI/Dialog/Mall/STradingUIRandomMall.h"
#include "engine/AudioRecorder.h"

namespace {

using malltest::MallTest;

// The storage building (4) and the black market (11) with their levels.
const char* kBuilding =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<Building>"
    "<Row BuildingID=\"4\" BuildingName=\"Store\" MaxLevel=\"3\">"
    "<Level LevelID=\"0\" MostMetal=\"10000\" MostHelium_3=\"5000\" MostMoney=\"100000\"/>"
    "<Level LevelID=\"1\" MostMetal=\"4200000000\" MostHelium_3=\"4200000000\" MostMoney=\"100000\"/>"
    "</Row>"
    "<Row BuildingID=\"11\" BuildingName=\"Market\" MaxLevel=\"3\">"
    "<Level LevelID=\"0\" Exchange=\"2\"/>"
    "<Level LevelID=\"1\" Exchange=\"1.5\"/>"
    "<Level LevelID=\"2\"/>"
    "</Row>"
    "</Building>";

// Shared setup for the trading dialog: a known Building.xml fixes the storage caps and the
// exchange rate, so the tests can work out costs and gains by hand. A test sets levels with
// buildings() and stock with hold() before it opens the dialog through open() or market().
class TradingTest : public MallTest {
protected:
    // The tables go in before the building record, so the levels stored by buildings() refer to
    // the rows of kBuilding: cap 10000 metal and 5000 He3, rate 2.
    void SetUp() override {
        MallTest::SetUp();
        install({{"xml/base/Building.xml", kBuilding}});
        buildings(0, 0);
    }
    // Builds the whole pack anew from the dialog pack and lays the given files over it by path.
    // Files of an earlier call are not kept, so a test that installs its own table has to pass
    // Building.xml again.
    void install(const std::map<std::string, std::string>& files) {
        std::map<std::string, std::string> pack = dialogtest::dialogPack(withActions);
        for (const auto& f : files) pack[f.first] = f.second;
        packfixture::writePack(pack);
        // Releasing and sharing again makes a new source controller over the pack just written;
        // the layout cache is dropped for the same reason, so nothing read from the former pack is
        // reused.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
    }
    // The storage building and the black market at levels; -1 leaves one out.
    void buildings(int storage, int market) {
        // The record is zeroed as a whole, so the entries that are not filled below stay 0.
        auto rec = std::make_unique<MSG_RESP_BUILDINFO>();
        std::memset(static_cast<void*>(rec.get()), 0, sizeof(*rec));
        int n = 0;
        for (auto b : {std::make_pair(4, storage), std::make_pair(11, market)}) {
            // A building left out takes no slot: n moves on after a stored entry, so the entries
            // stay contiguous and count matches them. buildings(0, -1) gives one entry, type 4
            // with index 1.
            if (b.second < 0) continue;
            rec->entries[n].type = static_cast<uint8_t>(b.first);
            rec->entries[n].level = static_cast<int8_t>(b.second);
            rec->entries[n].index = static_cast<uint16_t>(n + 1);
            ++n;
        }
        rec->count = n;
        hub->GetBulidInfoCtrl()->SetBuildInfo(rec.get());
    }
    // The amounts are unsigned but the record's fields are signed, so a value above 2,147,483,647
    // is stored as a negative number: 4,100,000,000 becomes -194,967,296. The cap tests rely on
    // the dialog reading it back as unsigned.
    void hold(uint32_t metal, uint32_t he3, uint32_t money) {
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->metal = static_cast<int32_t>(metal);
        res->helium = static_cast<int32_t>(he3);
        res->gold = static_cast<int32_t>(money);
    }
    // Opens the dialog on the random shop. Without a stored shop list the
    // shop asks for one after 0.1 s behind the wait box, which takes every
    // touch; unless `answer` is false the server's answer follows.
    STradingUI* open(bool answer = true) {
        hud->showDialog(STradingUI::kDialogType);
        auto* t = dynamic_cast<STradingUI*>(hud->getCurrentDialog());
        // The condition never holds, so this runs to its limit of 3 and lets the new dialog
        // settle.
        frameUntil([] { return false; }, 3);
        if (answer && SWaitBox::waitingFor() == 1043) {
            // Steps past the 0.1 s delay first, so that the request is out before its answer
            // comes.
            stepFor(0.2f);
            answerShopList();
        }
        return t;
    }
    // Opens the dialog on the black market.
    STradingUIBlackMarketPage* market() {
        // Gives null when the dialog, the page or the tap on tab 2 fails, so callers assert on the
        // result. Levels and stock must be set beforehand. The wait for observing is bounded and
        // its outcome is not checked here.
        STradingUI* t = open();
        if (t == nullptr || t->getBlackMarket() == nullptr) return nullptr;
        if (!layouttouch::tapNode(t->getTabList()->GetButtonByTag(2))) return nullptr;
        frameUntil([t] { return t->getBlackMarket()->isObserving(); }, 10);
        return t->getBlackMarket();
    }
    // Trade requests still in the send pool, as raw bytes. They pile up over a test, so one that
    // counts them after other steps clears the pool first.
    static std::vector<std::vector<char>> trades() { return malltest::queuedWithId(1089); }
};

}  // namespace

// The next refresh is the first multiple of the interval, counted from midnight, that lies
// strictly after the given time. With 28800, one second before 08:00 gives 08:00, but 08:00 itself
// gives 16:00. The function is static, so no fixture is needed.
TEST(RandomShopClock, NextRefreshTimes) {
    const struct {
        int interval;
        uint32_t at;  // seconds since midnight (a day more wraps)
        const char* text;
    } kCases[] = {
        {28800, 7 * 3600 + 59 * 60 + 59, "08:00 a.m."},
        {28800, 8 * 3600, "04:00 p.m."},
        {28800, 16 * 3600, "12:00 a.m."},  // the next refresh is midnight
        {5400, 600, "01:00 a.m."},         // the half hour is not shown
        {3600, 13 * 3600 + 20 * 60, "02:00 p.m."},
        {3600, 11 * 3600 + 1, "12:00 p.m."},
        {3600, 86400 + 3600, "02:00 a.m."},
        {0, 8 * 3600, "04:00 p.m."},  // no interval: the default's clock
        {-60, 8 * 3600, "04:00 p.m."},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(STradingUIRandomMall::nextRefreshText(c.at, c.interval), c.text) << c.interval << " " << c.at;
}

// The list is posted before the dialog opens, so the page finds it stored and sends no 1042.
TEST_F(TradingTest, TheRandomShopShowsAStoredListAtOnceWithTheClock) {
    const MSG_RESP_SHOPLIST rec = malltest::shopList(3, 600);
    malltest::post(1043, &rec, sizeof(rec));
    // 13:20 is second 48000. The next multiple of 7200 is 50400, which is 02:00 p.m. The 600
    // seconds in the list do not enter into this text.
    hub->getPlayerRoleInfo()->serverDayTime = 13 * 3600 + 20 * 60;
    hub->saveServerTime();
    STradingUI* t = open();
    ASSERT_NE(t, nullptr);
    boxplacement::expectPlaced(t, "the trading dialog");
    STradingUIRandomMall* shop = t->getRandomMall();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_FALSE(t->getBlackMarket()->isVisible());
    EXPECT_TRUE(malltest::queuedWithId(1042).empty());
    EXPECT_EQ(rows<SMallUIPropItem>(shop->getList()).size(), 3u);
    EXPECT_EQ(shop->getRefreshInterval(), 7200);  // the sample SysParam
    EXPECT_TRUE(shown(shop, "10/2/2"));
    EXPECT_EQ(text(shop, "10/2/2"), "Next refresh at 02:00 p.m.");
    EXPECT_EQ(text(shop, "10/3/1/1"), "1000");
    EXPECT_EQ(text(shop, "10/2/1/1/2"), "20");

    // 1041 marks the page's copy; an id not in the list changes nothing.
    for (int32_t goods : {101, 999}) {
        // Little-endian header: length 8, then 0x0411, which is 1041. The goods id fills the last
        // four bytes.
        unsigned char answer[8] = {8, 0, 0x11, 0x04};
        std::memcpy(answer + 4, &goods, 4);
        malltest::post(1041, answer, sizeof answer);
    }
    // Id 101 belongs to the second entry. The sum of the other two being 0 shows that neither 101
    // nor 999 marked a wrong one.
    EXPECT_EQ(shop->getShopList().goods[1].bought, 1);
    EXPECT_EQ(shop->getShopList().goods[0].bought + shop->getShopList().goods[2].bought, 0);
    // Every new list rebuilds the rows.
    const MSG_RESP_SHOPLIST next = malltest::shopList(5, 600);
    // Five rows rather than eight: the three old ones are removed before the new list is shown.
    malltest::post(1043, &next, sizeof(next));
    EXPECT_EQ(rows<SMallUIPropItem>(shop->getList()).size(), 5u);
}

// open(false) stops before the answer, so the state behind the wait box can be checked: the clock
// label stays hidden until a list arrives.
TEST_F(TradingTest, WithoutAStoredListTheShopAsksAfterATenthOfASecond) {
    STradingUI* t = open(false);
    ASSERT_NE(t, nullptr);
    STradingUIRandomMall* shop = t->getRandomMall();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_FALSE(shown(shop, "10/2/2"));
    // Drops whatever opening the dialog queued, so the one request counted below comes from the
    // 0.2 s step.
    NetCtrl::shareNetCtrl()->clearSendPool();
    stepFor(0.2f);
    EXPECT_EQ(malltest::queuedWithId(1042).size(), 1u);
    const MSG_RESP_SHOPLIST rec = malltest::shopList(2, 600);
    malltest::post(1043, &rec, sizeof(rec));
    EXPECT_EQ(rows<SMallUIPropItem>(shop->getList()).size(), 2u);
    EXPECT_TRUE(shown(shop, "10/2/2"));
    // On this path the interval is the default, while a list stored before opening gave 7200 from
    // the same tables.
    EXPECT_EQ(shop->getRefreshInterval(), STradingUIRandomMall::kDefaultInterval);
}

TEST_F(TradingTest, ASysParamWithoutTheIntervalShowsTheDefaultClockAndFramesGoOn) {
    // This replaces the pack made in SetUp, hence Building.xml again. SysParam keeps the refresh
    // price but has no interval.
    install({{"xml/base/Building.xml", kBuilding},
             {"xml/base/SysParam.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><SysParam><Row ID=\"3\">"
              "<Param ShopRefreshCredit=\"20\"/></Row></SysParam>"}});
    const MSG_RESP_SHOPLIST rec = malltest::shopList(1, 600);
    malltest::post(1043, &rec, sizeof(rec));
    hub->getPlayerRoleInfo()->serverDayTime = 8 * 3600;
    hub->saveServerTime();
    STradingUI* t = open();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getRandomMall()->getRefreshInterval(), STradingUIRandomMall::kDefaultInterval);
    // Lets the clock run on for two seconds with the default interval; from 08:00 the next refresh
    // remains 04:00 p.m.
    stepFor(2.f);
    EXPECT_EQ(text(t->getRandomMall(), "10/2/2"), "Next refresh at 04:00 p.m.");
}

// Pins both sides of the price: 20 credits pay for a refresh costing 20, 19 do not. The credits
// are compared when the box is confirmed, not just when it opens.
TEST_F(TradingTest, ThePaidRefreshNeedsTheCreditsItCosts) {
    STradingUI* t = open();
    ASSERT_NE(t, nullptr);
    STradingUIRandomMall* shop = t->getRandomMall();
    hub->getPlayerResourceInfo()->credits = 20;
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(shop->getLayoutRoot(), "10/2/1/1"));
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    EXPECT_EQ(SUseMoneyBox::getInstance()->getCost(), 20);
    ASSERT_TRUE(confirmUseBox());
    EXPECT_EQ(malltest::queuedWithId(1044).size(), 1u);
    EXPECT_FALSE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());

    // Spent while the box is up: the confirmation finds the credits short.
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tap(shop->getLayoutRoot(), "10/2/1/1"));
    // The box is already up with its cost of 20, so the shortage can be found only at the
    // confirmation. The count of 1044 requests then stays at the one sent before.
    hub->getPlayerResourceInfo()->credits = 19;
    ASSERT_TRUE(confirmUseBox());
    EXPECT_EQ(malltest::queuedWithId(1044).size(), 1u);
    ASSERT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), localized("AuctionText31"));
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));  // OK: the top-up page
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_NE(mall(), nullptr);
}

// Observing has to follow visibility: it starts once the market tab is shown and has stopped again
// after the tap back to tab 1.
TEST_F(TradingTest, TheTabsSwitchPagesAndTheMarketObservesOnlyWhileShown) {
    STradingUI* t = open();
    ASSERT_NE(t, nullptr);
    STradingUIBlackMarketPage* page = t->getBlackMarket();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPriority(), STradingUI::kBlackMarketPriority);
    ASSERT_TRUE(layouttouch::tapNode(t->getTabList()->GetButtonByTag(2)));
    frameUntil([page] { return page->isObserving(); }, 10);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(t->getRandomMall()->isVisible());
    EXPECT_TRUE(page->isObserving());
    ASSERT_TRUE(layouttouch::tapNode(t->getTabList()->GetButtonByTag(1)));
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(t->getRandomMall()->isVisible());
    EXPECT_FALSE(page->isObserving());
    // A new entry builds both pages afresh.
    hud->hideDialog();
    // The dialog is fetched again after hiding, and the page pointer from the first entry is not
    // used past this point.
    t = open();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->getRandomMall()->isVisible());
    EXPECT_FALSE(t->getBlackMarket()->isVisible());
}

// The cost is a tenth of the money, rounded down, and the gain is the cost times the rate, rounded
// down again. 1234 money costs 123, and 123 times 1.5 is 184.5, shown as +184. A cost or gain of 0
// sends nothing.
TEST_F(TradingTest, CostAndGainFollowTheMoneyAndTheMarketsRate) {
    const struct {
        int marketLevel;
        uint32_t money;
        const char* cost;
        const char* gain;
        int units;  // sent for metal; 0 for nothing sent
    } kCases[] = {
        {0, 2000, "200", "+400", 200},
        {1, 1234, "123", "+184", 123},
        {0, 9, "0", "+0", 0},
        {2, 5000, "500", "+0", 0},   // a level without "Exchange"
        {-1, 5000, "500", "+0", 0},  // no black market
    };
    for (const auto& c : kCases) {
        // Level and money are set before the dialog opens, and it is hidden at the end of each
        // round, so every case gets a page built from its own values. The empty storage keeps the
        // caps out of play.
        buildings(0, c.marketLevel);
        hold(0, 0, c.money);
        STradingUIBlackMarketPage* page = market();
        ASSERT_NE(page, nullptr) << c.money;
        // Both buttons show the same figures, since one rate serves metal and He3 alike.
        for (const char* path : {"5/1/1", "5/2/1"}) EXPECT_EQ(text(page, path), c.cost) << c.money;
        for (const char* path : {"5/1/2", "5/2/2"}) EXPECT_EQ(text(page, path), c.gain) << c.money;
        NetCtrl::shareNetCtrl()->clearSendPool();
        ASSERT_TRUE(layouttouch::tapNode(page->FindControl("5/1")));
        const auto sent = trades();
        ASSERT_EQ(sent.size(), c.units ? 1u : 0u) << c.money;
        if (c.units) {
            // The request carries the kind at byte 4 and the units at byte 8. The units are the
            // cost, not the gain: 123 is sent where +184 is shown.
            EXPECT_EQ(malltest::int32At(sent[0], 4), STradingUIBlackMarketPage::kKindMetal);
            EXPECT_EQ(malltest::int32At(sent[0], 8), c.units);
        }
        hud->hideDialog();
    }
}

TEST_F(TradingTest, EachTradeButtonShowsItsCostAndGainBesideTheirCurrenciesInsideIt) {
    buildings(0, 0);
    // 2000 money gives the labels "200" and "+400", so there is real text to measure.
    hold(0, 0, 2000);
    STradingUIBlackMarketPage* page = market();
    ASSERT_NE(page, nullptr);
    frame();
    for (const char* button : {"5/1", "5/2"}) {
        const std::string at(button);
        engine::Node* b = page->FindControl(button);
        ASSERT_NE(b, nullptr);
        const engine::Rect2 box = layouttouch::touchRect(b);
        // Two opposite corners inside the box are enough for an upright rectangle. The width test
        // keeps an empty label or picture from passing.
        auto inside = [&box](const engine::Rect2& r) {
            return r.size.width > 0 && box.containsPoint(r.origin) && box.containsPoint({r.getMaxX(), r.getMaxY()});
        };
        // Cost and gain, each with the picture of what it counts to its left,
        // on the button the player taps.
        for (const char* pair : {"1:3", "2:4"}) {
            // The first character of a pair names the label and the third its picture: "1:3" on
            // button 5/1 gives 5/1/1 and 5/1/3.
            const std::string label = at + "/" + pair[0], icon = at + "/" + pair[2];
            engine::Node* text = page->FindControl(label.c_str());
            engine::Node* picture = page->FindControl(icon.c_str());
            ASSERT_NE(text, nullptr) << label;
            ASSERT_NE(picture, nullptr) << icon;
            const engine::Rect2 t = layouttouch::worldRect(text), p = layouttouch::worldRect(picture);
            EXPECT_TRUE(inside(t)) << label;
            EXPECT_TRUE(inside(p)) << icon;
            // The picture must end where the text begins or before it, and the text's middle
            // height must fall within the picture, so the two stand on one line.
            EXPECT_LE(p.getMaxX(), t.getMinX()) << label;
            EXPECT_TRUE(p.getMinY() < t.getMidY() && t.getMidY() < p.getMaxY()) << label;
        }
        // The money icon on the cost, the resource bought on the gain.
        auto* money = dynamic_cast<engine::Sprite*>(page->FindControl((at + "/3").c_str()));
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->displayFrame(), engine::FrameStore::get().frameByName("resource_gold_big2.png"));
        auto* gained = dynamic_cast<engine::Sprite*>(page->FindControl((at + "/4").c_str()));
        ASSERT_NE(gained, nullptr);
        EXPECT_EQ(gained->displayFrame(),
                  engine::FrameStore::get().frameByName(at == "5/1" ? "resource_metal_big2.png" : "resource_he3_big2.png"));
    }
}

// With 2000 money and rate 2 each trade gains 400. From 9600 metal it reaches the cap of 10000
// exactly and is sent; from 9601 it would reach 10001 and is refused. He3 has its own cap of 5000,
// with the same edge at 4600 and 4601.
TEST_F(TradingTest, TheStorageCapsRefuseATradeThatWouldOverfillThem) {
    const struct {
        int storageLevel;
        uint32_t metal, he3;
        const char* button;
        bool sent;
    } kCases[] = {
        {0, 10000 - 400, 0, "5/1", true},  // exactly at the cap after the trade
        {0, 10000 - 399, 0, "5/1", false},
        {0, 0, 5000 - 400, "5/2", true},
        {0, 0, 4601, "5/2", false},
        // 4,100,000,000 + 400 stays under 4,200,000,000; 4,199,999,601 does not.
        {1, 4100000000u, 0, "5/1", true},
        {1, 4199999601u, 0, "5/1", false},
    };
    for (const auto& c : kCases) {
        buildings(c.storageLevel, 0);
        hold(c.metal, c.he3, 2000);
        STradingUIBlackMarketPage* page = market();
        ASSERT_NE(page, nullptr);
        NetCtrl::shareNetCtrl()->clearSendPool();
        // Clears the message of the round before, so an empty toast really means that this trade
        // raised none.
        Alert::releaseInstance();
        ASSERT_TRUE(layouttouch::tapNode(page->FindControl(c.button)));
        EXPECT_EQ(trades().size(), c.sent ? 1u : 0u) << c.metal << " " << c.he3;
        EXPECT_EQ(toast(), c.sent ? "" : localized("STradingUIBlackMarketUIText1")) << c.metal;
        hud->hideDialog();
    }
}

TEST_F(TradingTest, AStockNearTheTopOfTheRangeNeverWrapsUnderTheCap) {
    // 4,100,000,000 metal and a gain of 200,000,000 pass the cap of
    // 4,200,000,000 only if the sum wraps in 32 bits.
    buildings(1, 0);
    // A tenth of the money is 100,000,000, doubled by the rate. The sum of 4,300,000,000 would
    // wrap to 5,032,704 in 32 bits, far below the cap.
    hold(4100000000u, 0, 1000000000u);
    STradingUIBlackMarketPage* page = market();
    ASSERT_NE(page, nullptr);
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(page->FindControl("5/1")));
    EXPECT_TRUE(trades().empty());
    // The cap's message shows that the trade was refused for the overfilled storage, not because
    // there were no units to send.
    EXPECT_EQ(toast(), localized("STradingUIBlackMarketUIText1"));
}

// The stock goes from 1000 metal and 2000 money to 1400 and 1800, as a trade of 200 at rate 2
// does, while He3 stays at 700 to show that an unchanged amount is left alone.
TEST_F(TradingTest, AnAnswerCountsTheChangedAmountsUpWhileTheirIconsBounce) {
    hold(1000, 700, 2000);
    STradingUIBlackMarketPage* page = market();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "9/2/2"), ZurEvadi::GetCountString(1000, true));
    EXPECT_EQ(text(page, "9/4/2"), "1000");
    ASSERT_TRUE(layouttouch::tapNode(page->FindControl("5/1")));
    ASSERT_EQ(trades().size(), 1u);
    // The server's answer: the new resources, then 1090.
    hold(1400, 700, 1800);
    // Forgets earlier sounds, so the effect found below was played by the answer.
    engine::AudioRecorder::get().clearCalls();
    unsigned char answer[4] = {4, 0, 0x42, 0x04};
    // The answer is a bare header, length 4 and id 0x0442, and carries no amounts. The new stock
    // therefore has to be in the player's resources before it is posted.
    malltest::post(1090, answer, sizeof answer);
    EXPECT_EQ(toast(), localized("STradingUIBlackMarketUIText0"));
    bool blast = false;
    for (const auto& c : engine::AudioRecorder::get().calls())
        if (c.name == "playEffect" && !c.args.empty())
            blast = blast || std::filesystem::path(c.args[0]).stem().string() == "EShipBlast";
    EXPECT_TRUE(blast);
    EXPECT_GT(page->FindControl("9/2/1")->numberOfRunningActions(), 0);
    EXPECT_GT(page->FindControl("9/1/1")->numberOfRunningActions(), 0);
    EXPECT_EQ(page->FindControl("9/3/1")->numberOfRunningActions(), 0) << "He3 did not change";
    EXPECT_EQ(text(page, "9/3/2"), ZurEvadi::GetCountString(700, true));
    // The count-up is still running after one second and has reached the exact totals by 2.2
    // seconds; a change to its duration has to keep within these two checks.
    stepFor(1.f);
    EXPECT_NE(text(page, "9/2/2"), ZurEvadi::GetCountString(1400, true)) << "still counting";
    stepFor(1.2f);
    EXPECT_EQ(text(page, "9/2/2"), ZurEvadi::GetCountString(1400, true));
    EXPECT_EQ(text(page, "9/1/2"), ZurEvadi::GetCountString(1800, true));
    // The button is worked out anew from the money left: a tenth of 1800 is 180, doubled to 360.
    EXPECT_EQ(text(page, "5/1/2"), "+360");
}
