// The resource mall: pack rows offered only while they add something, their
// prices from the storage rate, the purchase through the pay box and its
// answer, the bar's count-up and pulse, rows that go while waiting, buff rows
// booked once, and the synthesis scroll of the item bag.
#include <cstdint>
#include <filesystem>

#include "Common/Controls/CMScale9Button.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/PlayerRecords.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "Mall/MallTestSupport.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUIItem.h"
#include "UI/Dialog/Mall/SMallResourceUI.h"
#include "UI/Dialog/Mall/SMallUIResourceItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/AudioRecorder.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"

namespace {

using malltest::MallTest;

// The storage building at levels 1 and 2 (rate 100); level 3 has no rate.
const char* kBuilding =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<Building>"
    "<Row BuildingID=\"4\" BuildingName=\"Resource Center\" MaxLevel=\"3\">"
    "<Level LevelID=\"1\" CreditValue=\"100\"/>"
    "<Level LevelID=\"2\" CreditValue=\"100\"/>"
    "<Level LevelID=\"3\"/>"
    "</Row>"
    "</Building>";

// The helpers play the server's side: each fills a record and posts it, and the mall reads the
// resulting player state. A test sets building, capacities and holdings before it opens the mall,
// because the rows depend on all three.
class ResourceMallTest : public MallTest {
protected:
    // The pack with the building table is written before SourceCtrl is dropped and made again, so
    // the new one works from these rates. Clearing the layout cache afterwards keeps layouts of an
    // earlier test out.
    void SetUp() override {
        MallTest::SetUp();
        std::map<std::string, std::string> pack = dialogtest::dialogPack(withActions);
        pack["xml/base/Building.xml"] = kBuilding;
        packfixture::writePack(pack);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        // Three kinds in three sizes need nine icon frames. They are registered by the names the
        // rows ask for, so that a row can find its picture.
        for (int kind = 0; kind < 3; ++kind)
            for (int size = 0; size < 3; ++size)
                dialogtest::addFrame(SMallUIResourceItem::packIcon(kind, size), 120, 120);
        // Calls recorded during set-up are dropped, so sounds() reports what the test itself
        // causes.
        engine::AudioRecorder::get().clearCalls();
    }
    // The mall keeps state outside the fixture, such as the requested page, so it is reset before
    // the base tear-down.
    void TearDown() override {
        SIncreaseQuantityUI::resetForTest();
        MallTest::TearDown();
    }

    // Honour is not filled into the 1214 record, so it is written straight into the role info
    // after the post. The parameter money goes into the field gold.
    void resources(int metal, int he3, int money, int credits, int honour = 0) {
        MSG_RESP_PLAYERRESOURCE rec;
        std::memset(static_cast<void*>(&rec), 0, sizeof(rec));
        rec.head.usSize = sizeof(rec);
        rec.head.usType = 1214;
        rec.metal = metal;
        rec.helium = he3;
        rec.gold = money;
        rec.credits = credits;
        malltest::post(1214, &rec, sizeof(rec));
        hub->getPlayerRoleInfo()->honour = honour;
    }
    // Capacities stay unknown until this is called, which is what the test for a missing storage
    // size relies on. A capacity of 0 is a case of its own: known, but with nothing to fill.
    void storage(int metalCap, int he3Cap, int moneyCap) {
        MSG_RESP_STORAGERESOURCE rec;
        std::memset(static_cast<void*>(&rec), 0, sizeof(rec));
        rec.head.usSize = sizeof(rec);
        rec.head.usType = 1237;
        rec.metalCap = metalCap;
        rec.helium3Cap = he3Cap;
        rec.fundsCap = moneyCap;
        malltest::post(1237, &rec, sizeof(rec));
    }
    // The player's buildings: the storage building at that level (none for -1).
    void storageBuilding(int level) {
        auto* rec = new MSG_RESP_BUILDINFO();
        std::memset(static_cast<void*>(rec), 0, sizeof(*rec));
        rec->head.usSize = sizeof(*rec);
        rec->head.usType = 1203;
        rec->count = 1;
        rec->entries[0].index = 1;
        // Type 4 is the BuildingID in kBuilding. For -1 the record still has one entry, but of
        // type 0, so the player owns a building that is not the storage.
        rec->entries[0].type = level >= 0 ? 4 : 0;
        rec->entries[0].level = static_cast<int8_t>(level >= 0 ? level : 1);
        malltest::post(1203, rec, sizeof(*rec));
        delete rec;
    }
    // Two frames run after opening so that the rows are in place. The result is null when the
    // current dialog is not the mall.
    SMallResourceUI* open(int tab) {
        SIncreaseQuantityUI::showResourceMall(tab);
        auto* m = dynamic_cast<SMallResourceUI*>(hud->getCurrentDialog());
        if (m) frames(2);
        return m;
    }
    // The pointers belong to the list. Changing the tab or a successful purchase rebuilds the
    // rows, so fetch them again after either.
    static std::vector<SMallUIResourceItem*> packRows(SMallResourceUI* m) {
        return rows<SMallUIResourceItem>(m ? m->getRowList() : nullptr);
    }
    static std::vector<int> targets(SMallResourceUI* m) {
        std::vector<int> out;
        for (auto* r : packRows(m)) out.push_back(r->getTarget());
        return out;
    }
    // Effects are reduced to the bare file name, without folder or extension, in the order they
    // were played. Other recorded calls are passed over.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty())
                out.push_back(std::filesystem::path(c.args[0]).stem().string());
        return out;
    }
    // The head is written low byte first: 8, 0 is the length, and 0x8E, 0x07 is 0x078E = 1934. The
    // result follows at offset 4: 0 means bought, and the tests use 1 for a refusal.
    static void buyAnswer(int result) {
        unsigned char rec[8] = {8, 0, 0x8E, 0x07};  // 1934
        std::memcpy(rec + 4, &result, 4);
        malltest::post(1934, rec, sizeof rec);
    }
    int credits() { return hub->getPlayerResourceInfo()->credits; }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

}  // namespace

TEST_F(ResourceMallTest, PacksAreOfferedOnlyWhileTheyFillTheStorageFurther) {
    storageBuilding(2);
    // Packs fill up to a tenth, a half and the whole of the capacity, rounded down: 1005 gives
    // 100, 502 and 1005. A pack is offered while its target lies above what is held, so 500 of
    // 2000 drops the 200 pack, and 2000 of 2000 drops them all.
    const struct {
        int cap;
        int held;
        std::vector<int> targets;
    } kCases[] = {{2000, 500, {1000, 2000}},
                  {2000, 1200, {2000}},
                  {2000, 2000, {}},
                  {2000, 2500, {}},
                  {1005, 0, {100, 502, 1005}},
                  {1000, 300, {500, 1000}}};
    for (const auto& c : kCases) {
        storage(c.cap, c.cap, c.cap);
        resources(c.held, c.held, c.held, 1000);
        for (int tab = 1; tab <= 3; ++tab) {
            SMallResourceUI* m = open(tab);
            ASSERT_NE(m, nullptr);
            // Tabs count from 1 and kinds from 0: metal is tab 1 and kind 0, He3 tab 2 and kind 1,
            // money tab 3 and kind 2.
            EXPECT_EQ(m->getKind(), tab - 1);
            EXPECT_EQ(m->getTabList()->getSelectedID(), tab);
            EXPECT_EQ(targets(m), c.targets) << c.cap << " " << c.held << " tab " << tab;
            // A row's amount is the difference still to buy, not its target: with 500 held, the
            // 1000 pack sells 500.
            for (auto* r : packRows(m)) EXPECT_EQ(r->getAmount(), r->getTarget() - c.held);
        }
    }
    EXPECT_TRUE(malltest::queuedWithId(1933).empty());
}

TEST_F(ResourceMallTest, RowsShowTheirNameIconAmountAndPriceRedWhenShort) {
    storageBuilding(2);
    storage(1000, 1000, 1000);
    // He3 stands at 500 of 1000, so the 100 and 500 targets add nothing. The full pack sells the
    // other 500 for 5 credits, exactly what the player has.
    resources(0, 500, 0, 5);
    SMallResourceUI* m = open(2);
    ASSERT_NE(m, nullptr);
    auto r = packRows(m);
    ASSERT_EQ(r.size(), 1u);  // only the full pack adds He3
    EXPECT_EQ(r[0]->getPackSize(), 2);
    EXPECT_EQ(text(r[0], "1"), localized("SMallUIResourceItem_2"));
    EXPECT_EQ(text(r[0], "4"), "500");
    EXPECT_EQ(text(r[0], "2/1"), "5");
    auto* icon = dynamic_cast<engine::Sprite*>(r[0]->FindControl("3/1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->displayFrame(), engine::FrameStore::get().frameByName("Props17.png"));
    auto* price = dynamic_cast<engine::LabelTTF*>(r[0]->FindControl("2/1"));
    ASSERT_NE(price, nullptr);
    // Having just enough is not short: with 5 credits and a price of 5 the label stays white.
    EXPECT_EQ(price->getColor().r, 255);  // credits equal to the price
    EXPECT_EQ(price->getColor().g, 255);

    // Money tab: packs of 100, 500 and 1000 cost 1, 5 and 8; with 4 credits two are red.
    resources(0, 500, 0, 4);
    ASSERT_TRUE(layouttouch::tapNode(m->getTabList()->GetButtonByTag(3)));
    frames(2);
    // The tab change replaced the rows, so the pointers from the He3 tab must not be used from
    // here on.
    r = packRows(m);
    ASSERT_EQ(r.size(), 3u);
    const int prices[] = {1, 5, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i]->getKind(), 2);
        EXPECT_EQ(r[i]->getPrice(), prices[i]);
        auto* label = dynamic_cast<engine::LabelTTF*>(r[i]->FindControl("2/1"));
        ASSERT_NE(label, nullptr);
        // A green part of 12 identifies the red label colour. Both directions are checked with 4
        // credits: the prices 5 and 8 must be red, and 1 must not.
        EXPECT_EQ(label->getColor().g == 12, prices[i] > 4) << i;
        // The credit icon stands beside the price, not over its first digit.
        auto* creditIcon = dynamic_cast<engine::Sprite*>(r[i]->FindControl("2/2"));
        ASSERT_NE(creditIcon, nullptr);
        const engine::Rect2 iconBox = layouttouch::worldRect(creditIcon);
        // The icon needs a real width first, as an empty box beside the label would prove nothing
        // about the placement.
        EXPECT_GT(iconBox.size.width, 0.f) << i;
        EXPECT_FALSE(iconBox.intersectsRect(layouttouch::worldRect(label))) << i;
    }
}

TEST_F(ResourceMallTest, ThePriceFollowsTheRateAndTheShareOfTheCapacity) {
    storageBuilding(2);
    storage(1000, 1000, 1000);
    resources(0, 0, 0, 0);
    // Larger shares are cheaper by the unit: 500 costs 5, but 1000 costs 8. Twice the capacity is
    // still priced, a single unit costs 1, and nothing costs 0. Half of two kinds together costs
    // 9, not 5 + 5 = 10, so the total is not a sum of separately rounded prices.
    const struct {
        int metal, he3, money, price;
    } kCases[] = {{500, 0, 0, 5}, {1000, 0, 0, 8}, {2000, 0, 0, 15}, {1, 0, 0, 1},
                  {0, 900, 0, 7}, {0, 0, 0, 0},    {500, 500, 0, 9}};
    for (const auto& c : kCases)
        EXPECT_EQ(SMallUIResourceItem::GetResourceCostCredit(c.metal, c.he3, c.money), c.price)
            << c.metal << " " << c.he3 << " " << c.money;
}

TEST_F(ResourceMallTest, WithoutBuildingCapacityOrRateTheTabIsEmptyAndNothingIsSent) {
    // Each case lacks one of the three inputs and has the other two. Level 3 has no CreditValue in
    // kBuilding. Credits are plentiful, so a lack of them cannot be the reason for the empty tab.
    const struct {
        const char* what;
        int level;  // -1 no storage building
        int cap;
    } kCases[] = {{"no storage building", -1, 2000}, {"no capacity", 2, 0}, {"no CreditValue", 3, 2000}};
    for (const auto& c : kCases) {
        storageBuilding(c.level);
        storage(c.cap, c.cap, c.cap);
        resources(0, 0, 0, 1000);
        SMallResourceUI* m = open(1);
        ASSERT_NE(m, nullptr) << c.what;
        EXPECT_TRUE(packRows(m).empty()) << c.what;
        // Here 0 means that no price can be worked out, not that the pack is free, so no row may
        // be offered on it.
        EXPECT_EQ(SMallUIResourceItem::GetResourceCostCredit(500, 0, 0), 0) << c.what;
    }
    EXPECT_TRUE(malltest::queuedWithId(1933).empty());
}

TEST_F(ResourceMallTest, WithoutTheStorageSizeItAsksForItSaysSoAndFillsTheTabOnTheAnswer) {
    // A player who opens the resource bar before the home base has asked
    // for the storage capacities.
    storageBuilding(2);
    // storage() is deliberately not called yet. Without the capacities there are no targets, so
    // the tab has no rows although building and rate are known.
    resources(500, 0, 0, 1000);
    SMallResourceUI* m = open(1);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(packRows(m).empty());
    EXPECT_EQ(malltest::queuedWithId(1236).size(), 1u);
    EXPECT_TRUE(shown(m, "6"));
    EXPECT_EQ(text(m, "6"), localized("SMallResourceUI_Text3"));
    // The answer fills the tab and the hint goes.
    storage(2000, 2000, 2000);
    frames(2);
    // The rows appear in the dialog that is already open, without a tab change: 500 held of 2000
    // leaves the 1000 and 2000 targets.
    EXPECT_EQ(targets(m), (std::vector<int>{1000, 2000}));
    EXPECT_FALSE(shown(m, "6"));
    // Known capacities are not asked for again.
    hud->closeDialog();
    frames(2);
    m = open(2);
    ASSERT_NE(m, nullptr);
    // The pool still holds the request from the first opening, so a count of 1 means that the
    // second opening added none.
    EXPECT_EQ(malltest::queuedWithId(1236).size(), 1u);
    EXPECT_EQ(packRows(m).size(), 3u);
}

TEST_F(ResourceMallTest, AFullStorageTabSaysWhyItOffersNoPack) {
    storageBuilding(2);
    storage(2000, 2000, 2000);
    // Metal is exactly at its capacity, while He3 at 100 is still below its smallest target of
    // 200. One tab is therefore empty and the next has all three packs.
    resources(2000, 100, 0, 1000);
    SMallResourceUI* m = open(1);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(packRows(m).empty());
    EXPECT_TRUE(shown(m, "6"));
    // An empty tab has two possible reasons with different texts: Text2 for a full storage, Text3
    // while the capacities are unknown.
    EXPECT_EQ(text(m, "6"), localized("SMallResourceUI_Text2"));
    EXPECT_TRUE(malltest::queuedWithId(1236).empty());
    // The He3 tab, as the player taps it, has packs and no hint.
    ASSERT_TRUE(layouttouch::tapNode(m->getTabList()->GetButtonByTag(2)));
    frames(2);
    EXPECT_EQ(packRows(m).size(), 3u);
    EXPECT_FALSE(shown(m, "6"));
}

TEST_F(ResourceMallTest, CreditsBelowThePriceOfferTheTopUpPage) {
    storageBuilding(2);
    storage(1000, 1000, 1000);
    resources(0, 0, 0, 7);  // the full metal pack costs 8
    SMallResourceUI* m = open(1);
    auto r = packRows(m);
    ASSERT_EQ(r.size(), 3u);
    ASSERT_TRUE(layouttouch::tapNode(r[2]));
    // The pay box may exist without being on show, so either no box or a hidden one is accepted.
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
    ASSERT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), localized("AuctionText31"));
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));  // OK: the top-up page
    EXPECT_FALSE(SCommonMsgBox::getSingleton()->isShown());
    // Page 0 is the top-up page. It is requested by the OK of the message box, and no purchase has
    // been queued on the way.
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_TRUE(malltest::queuedWithId(1933).empty());
}

TEST_F(ResourceMallTest, APurchaseIsSentAndItsAnswerCountsTheChangedValueUp) {
    storageBuilding(2);
    storage(2000, 2000, 2000);
    // The values all differ, so a label that shows the wrong resource is noticed. With 500 of 2000
    // metal the first row is the half pack, and it sells 1000 - 500 = 500.
    resources(500, 300, 700, 100, 42);
    SMallResourceUI* m = open(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(text(m, "10/3/1/1"), "42");
    EXPECT_EQ(text(m, "10/3/1/3"), ZurEvadi::GetCountString(500, true));
    EXPECT_EQ(text(m, "10/3/1/5"), "100");
    auto r = packRows(m);
    ASSERT_EQ(r.size(), 2u);
    SMallUIResourceItem* half = r[0];
    EXPECT_EQ(half->getTarget(), 1000);
    ASSERT_TRUE(layouttouch::tapNode(half));
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), half->getPrice());
    EXPECT_EQ(box->getTextLabel()->getString(),
              ZurEvadi::stringWithFormat(localized("UseMoneyDialogBox_ResourceContext").c_str(), half->getPrice()));
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(confirmUseBox());
    auto sent = malltest::queuedWithId(1933);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries He3 before metal, unlike resources(), which takes metal first. Just the
    // bought kind is filled in; the other two are 0.
    EXPECT_EQ(malltest::int32At(sent[0], 4), 0);    // He3
    EXPECT_EQ(malltest::int32At(sent[0], 8), 500);  // metal
    EXPECT_EQ(malltest::int32At(sent[0], 12), 0);   // money
    EXPECT_EQ(sounds(), std::vector<std::string>{"EShipBlast"});
    EXPECT_TRUE(half->isWaiting());

    // The first counter watches "2651", posted after a successful purchase, the second "2601",
    // posted when the resources change. Both are locals, so they are taken off the notifier at the
    // end, before they go out of scope.
    malltest::Counter refreshed, changed;
    engine::Notifier::get().addObserver(&refreshed, ENGINE_NOTIFY(malltest::Counter::onPost), "2651");
    engine::Notifier::get().addObserver(&changed, ENGINE_NOTIFY(malltest::Counter::onPost), "2601");
    // Refused: nothing changes, the row stops waiting.
    buyAnswer(1);
    EXPECT_EQ(refreshed.posts, 0);
    // The row has to stop waiting on a refusal as well, otherwise the second attempt below could
    // not be made.
    EXPECT_FALSE(half->isWaiting());
    EXPECT_EQ(packRows(m).size(), 2u);
    stepFor(1.f);  // the box has closed

    ASSERT_TRUE(layouttouch::tapNode(half));
    ASSERT_TRUE(confirmUseBox());
    ASSERT_EQ(malltest::queuedWithId(1933).size(), 2u);
    ASSERT_TRUE(half->isWaiting());
    // The new totals arrive before the answer to the purchase. The bar must still count up from
    // the old 500 when the answer comes, not jump to 1000 here.
    resources(1000, 300, 700, 100 - half->getPrice(), 42);
    auto* metal = dynamic_cast<engine::LabelTTF*>(m->FindControl("10/3/1/3"));
    auto* money = dynamic_cast<engine::LabelTTF*>(m->FindControl("10/3/1/2"));
    auto* metalIcon = dynamic_cast<engine::Sprite*>(m->FindControl("10/3/1/13"));
    auto* moneyIcon = dynamic_cast<engine::Sprite*>(m->FindControl("10/3/1/12"));
    ASSERT_TRUE(metal && money && metalIcon && moneyIcon);
    // Kept to show later that a resource that was not bought neither changes its text nor gets an
    // animation.
    const std::string moneyText = money->getString();
    changed.posts = 0;  // the hub's own post of the new resources
    buyAnswer(0);
    EXPECT_EQ(refreshed.posts, 1);
    EXPECT_EQ(changed.posts, 1);
    EXPECT_EQ(toast(), localized("SMallResourceUI_Text0"));
    // Rebuilt: the half pack no longer adds anything.
    r = packRows(m);
    ASSERT_EQ(r.size(), 1u);
    // With 1000 held the half target of 1000 is no longer above the stock, so the full pack alone
    // remains. The row kept in half belongs to the old list and is not used again.
    EXPECT_EQ(r[0]->getPackSize(), 2);
    stepFor(1.f);
    // One second in, the label must show neither the start nor the end value, which proves that it
    // counts and does not switch.
    const std::string midway = metal->getString();
    EXPECT_NE(midway, ZurEvadi::GetCountString(500, true));
    EXPECT_NE(midway, ZurEvadi::GetCountString(1000, true));
    EXPECT_EQ(money->getString(), moneyText);
    EXPECT_EQ(money->numberOfRunningActions(), 0);
    EXPECT_EQ(moneyIcon->numberOfRunningActions(), 0);
    // At 2.1 s the count has reached its end value and the icon beside it is pulsing.
    stepFor(1.1f);
    EXPECT_EQ(metal->getString(), ZurEvadi::GetCountString(1000, true));
    EXPECT_GT(metalIcon->numberOfRunningActions(), 0);
    stepFor(1.9f);  // 4 s in all: the pulse ended at 3.9 s
    EXPECT_EQ(metalIcon->numberOfRunningActions(), 0);
    // The pulse changes the icon's scale, so it must end at exactly 1, or the icon would stay
    // enlarged or shrunk.
    EXPECT_FLOAT_EQ(metalIcon->getScale(), 1.f);
    engine::Notifier::get().removeObserver(&refreshed, "2651");
    engine::Notifier::get().removeObserver(&changed, "2601");
}

TEST_F(ResourceMallTest, ARowRemovedWhileItsPurchaseIsPendingIsNotReached) {
    storageBuilding(2);
    storage(2000, 2000, 2000);
    resources(500, 500, 500, 100);
    SMallResourceUI* m = open(1);
    auto r = packRows(m);
    ASSERT_FALSE(r.empty());
    ASSERT_TRUE(layouttouch::tapNode(r[0]));
    ASSERT_TRUE(confirmUseBox());
    ASSERT_EQ(malltest::queuedWithId(1933).size(), 1u);
    ASSERT_TRUE(r[0]->isWaiting());
    stepFor(1.f);  // the box has closed and let the row go
    // Another tab: the waiting row goes.
    ASSERT_TRUE(layouttouch::tapNode(m->getTabList()->GetButtonByTag(2)));
    frame();
    ASSERT_EQ(m->getKind(), 1);
    malltest::Counter refreshed;
    engine::Notifier::get().addObserver(&refreshed, ENGINE_NOTIFY(malltest::Counter::onPost), "2651");
    buyAnswer(0);
    // The answer reports success, but the row that waited for it is gone, so no refresh is posted.
    EXPECT_EQ(refreshed.posts, 0);
    engine::Notifier::get().removeObserver(&refreshed, "2651");
}

TEST_F(ResourceMallTest, ABuffRowIsBookedOnceAndStopsObservingWhenGone) {
    hub->getPlayerResourceInfo()->credits = 300;
    // ID and PropsId differ on purpose: the request must carry the 2, while 5003 names the item.
    AttributeMap buff = {{"ID", "2"}, {"PropsId", "5003"}, {"Price", "100"}, {"Name", "Boost"}};
    SMallUIResourceItem* row = SMallUIResourceItem::create(buff);
    ASSERT_NE(row, nullptr);
    // The test holds its own reference, so the row's life does not depend on the scene. It is
    // given back further down, after the row has left the scene.
    row->retain();
    EXPECT_EQ(row->getBuffPropsId(), 5003);
    EXPECT_EQ(row->getPrice(), 100);
    // On the window, as its list shows it.
    row->setPosition(engine::Vec2(480, 320));
    scene->addChild(row);
    frame();
    ASSERT_TRUE(layouttouch::tapReaches(row));
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), 100);
    EXPECT_EQ(box->getTextLabel()->getString(), "Protects the base for a day.");
    auto confirm = [] {
        stepFor(1.f);  // the box's opening
        return SUseMoneyBox::getInstance() != nullptr &&
               layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton());
    };
    ASSERT_TRUE(confirm());
    const auto sent = malltest::queuedWithId(1030);
    ASSERT_EQ(sent.size(), 1u);
    // The buff is ordered by its ID, 2, and not by its PropsId.
    EXPECT_EQ(malltest::int32At(sent[0], 4), 2);

    malltest::Counter refreshed;
    engine::Notifier::get().addObserver(&refreshed, ENGINE_NOTIFY(malltest::Counter::onPost), "2651");
    const MSG_RESP_TIMEQUEUE_TEMP entry{2, 86400, 86400};
    // The queue names the same buff twice. The waiting row must still book it once: 300 - 100 =
    // 200, with a single refresh.
    std::vector<unsigned char> rec = malltest::timeQueue({entry, entry}, 9);
    malltest::post(1225, rec.data(), rec.size());
    EXPECT_EQ(refreshed.posts, 1);
    EXPECT_EQ(credits(), 200);
    EXPECT_EQ(toast(), localized("SMallResourceUI_Text0"));
    EXPECT_FALSE(row->isWaiting());
    // The same queue again finds the row no longer waiting, so the credits stay at 200 and are not
    // charged down to 100.
    malltest::post(1225, rec.data(), rec.size());
    EXPECT_EQ(credits(), 200);

    // Waiting again, then gone before the answer.
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapReaches(row));
    ASSERT_TRUE(confirm());
    EXPECT_TRUE(row->isWaiting());
    // Leaving the scene drops the scene's reference and release() drops the test's. The answer
    // that follows must not reach the row: credits and refresh count stay as they were.
    row->removeFromParentAndCleanup(true);
    row->release();
    frame();
    malltest::post(1225, rec.data(), rec.size());
    EXPECT_EQ(refreshed.posts, 1);
    EXPECT_EQ(credits(), 200);
    engine::Notifier::get().removeObserver(&refreshed, "2651");
}

TEST(SyntheticScroll, TheScrollIdsAreTheTwoRanges) {
    const struct {
        int id;
        bool scroll;
    } kCases[] = {{944, false}, {945, true}, {952, true}, {953, false}, {954, true}, {965, true}, {966, false}};
    for (const auto& c : kCases) EXPECT_EQ(Merge_IsSyntheticScroll(c.id), c.scroll) << c.id;
}
