// Shop rows and their purchase box: the Shop rows of the server's list with
// prices and sold-out marks, the storage, money and credit checks before
// 1040, the answer 1041, and the one box that never calls a row gone.
#include <filesystem>
#include <memory>

#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "Mall/MallTestSupport.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Dialog/Mall/SMallUIProBox.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Dialog/Mall/SMallUIPropItem.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "engine/AudioRecorder.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"

namespace {

using malltest::MallTest;

// The tests post a shop list, open the mall's shop page on it and follow a purchase: tap a row,
// confirm in the box, look for 1040 in the queue, then post the answer 1041. Storage and resources
// are set directly, so each check can be met or missed by one unit.
class ShopRowTest : public MallTest {
protected:
    void TearDown() override {
        // Drops a purchase box a test left open (clean-up, not a tap).
        if (SMallUIProBox* box = SMallUIProBox::getInstance()) box->onDestroy(nullptr, nullptr);
        // This box is a singleton and would otherwise still be there for the next test.
        SBuyResourceBox::releaseInstance();
        MallTest::TearDown();
    }
    // Opens the shop page on goods 100 to 105; `bought` marks one of them.
    std::vector<SMallUIPropItem*> openShop(int bought = -1) {
        // The list is posted before the mall opens, so the page has its goods at once. A bought id
        // must lie between 100 and 105, as it becomes an index: 101 marks goods[1]. With -1 no row
        // is marked.
        MSG_RESP_SHOPLIST rec = malltest::shopList(6, 600);
        if (bought >= 0) rec.goods[bought - 100].bought = 1;
        malltest::post(1043, &rec, sizeof(rec));
        m_mall = openMall(1);
        if (m_mall == nullptr) return {};
        return rows<SMallUIPropItem>(m_mall->getPropList());
    }
    // The storage building (type 4) at `level`; -1 for none built.
    void storageAt(int level) {
        auto rec = std::make_unique<MSG_RESP_BUILDINFO>();
        // The record is zeroed first, so the fields not set below are 0 and not leftover memory.
        std::memset(static_cast<void*>(rec.get()), 0, sizeof(*rec));
        rec->ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
        // With level -1 the count is 0, so the entry filled in below is not part of the list and
        // the player has no storage.
        rec->count = level < 0 ? 0 : 1;
        rec->entries[0].type = 4;
        rec->entries[0].level = static_cast<int8_t>(level);
        hub->GetBulidInfoCtrl()->SetBuildInfo(rec.get());
    }
    // Amounts come in unsigned but the record's fields are signed 32-bit. 4000000000 is stored as
    // -294967296, so code reading the field has to treat it as unsigned to get the amount back.
    void hold(uint32_t metal, uint32_t he3, uint32_t money, uint32_t credits) {
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->metal = static_cast<int32_t>(metal);
        res->helium = static_cast<int32_t>(he3);
        res->gold = static_cast<int32_t>(money);
        res->credits = static_cast<int32_t>(credits);
    }
    // Finds a row by goods id, not by position, so the tests do not depend on the order of the
    // page. Gives null when no row has the id.
    static SMallUIPropItem* row(const std::vector<SMallUIPropItem*>& rows, int goodsId) {
        for (SMallUIPropItem* r : rows)
            if (r->getInfo().goodsId == goodsId) return r;
        return nullptr;
    }
    // Taps the row, then the open box's buy.
    bool buy(SMallUIPropItem* r) {
        // True means that both taps landed, not that a purchase was sent. False means the row was
        // missed, or no box opened, as for a sold-out row.
        if (!layouttouch::tapNode(r)) return false;
        SMallUIProBox* box = SMallUIProBox::getInstance();
        if (box == nullptr) return false;
        // The box opens with an animation. Its button is tapped once the frame is open, or at once
        // if there is no frame, after one further second.
        frameUntil([box] { return box->getFrame() == nullptr || box->getFrame()->isOpen(); });
        stepFor(1.f);
        return layouttouch::tap(box->getLayoutRoot(), "2/6");
    }
    // Keeps the file name without folder or extension, so the tests compare plain names such as
    // EPopup in the order they were played.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty())
                out.push_back(std::filesystem::path(c.args[0]).stem().string());
        return out;
    }
    static void answer(int goodsId) {
        // The first two bytes are the length 8 and the next two the id, low byte first: 0x0411 is
        // 1041. The goods id follows at offset 4.
        unsigned char rec[8] = {8, 0, 0x11, 0x04};  // 1041
        std::memcpy(rec + 4, &goodsId, 4);
        malltest::post(1041, rec, sizeof rec);
    }
    // Set by openShop and null before it. Kept so that a test can read the rows again after the
    // list has been rebuilt.
    SMallUI* m_mall = nullptr;
};

}  // namespace

TEST_F(ShopRowTest, RowsShowTheirGoodsPricesCurrencyAndSoldOutMark) {
    // 5000 money covers goods 100 exactly, so its price is not red. 49 credits are one short of
    // the 50 for goods 101, but cover 103 at 20 and 105 at 10.
    hold(0, 0, 5000, 49);
    auto shop = openShop(101);
    ASSERT_EQ(shop.size(), 6u);
    boxplacement::expectPlaced(m_mall, "the mall's shop page");
    // Amounts are built with the row's own formatter, so the table checks which amount is shown
    // and not how it is grouped or shortened.
    const std::string count = ZurEvadi::GetCountString(500000000, true);
    const struct {
        int goods;
        std::string name;
        int price;
        bool money;  // money price: the gold frame at half scale
        bool red;
        bool soldOut;
    } kRows[] = {
        {100, "Speed-up (1 h)", 5000, true, false, false},
        {101, "Nova card", 50, false, true, true},
        {102, count + " " + localized("SMallUICashItem_2"), 1000, true, false, false},
        {103, ZurEvadi::GetCountString(10000, true) + " " + localized("SMallUICashItem_3"), 20, false, false, false},
        {104, ZurEvadi::GetCountString(20000, true) + " " + localized("SMallUICashItem_4"), 300, true, false, false},
        {105, "Speed-up (1 h)", 10, false, false, false},
    };
    engine::SpriteFrame* gold = engine::FrameStore::get().frameByName("resource_gold_big2.png");
    for (const auto& c : kRows) {
        SMallUIPropItem* r = row(shop, c.goods);
        ASSERT_NE(r, nullptr) << c.goods;
        EXPECT_EQ(text(r, "1"), c.name) << c.goods;
        EXPECT_EQ(text(r, "4/2"), ZurEvadi::GetCountString(c.price, true)) << c.goods;
        // Price type 0 is money; the credit goods must report another value.
        EXPECT_EQ(r->getPriceType() == 0, c.money) << c.goods;
        auto* price = dynamic_cast<engine::LabelTTF*>(r->FindControl("4/2"));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getColor().r == 245 && price->getColor().g == 12, c.red) << c.goods;
        auto* currency = dynamic_cast<engine::Sprite*>(r->FindControl("4/1"));
        ASSERT_NE(currency, nullptr);
        // Comparing two booleans also catches a credit row that wrongly carries the gold frame.
        EXPECT_EQ(currency->displayFrame() == gold, c.money) << c.goods;
        // Either coin is drawn small enough to stand inside the card beside its price.
        const engine::Rect2 coin = layouttouch::worldRect(currency), card = layouttouch::touchRect(r);
        EXPECT_TRUE(card.containsPoint(coin.origin) && card.containsPoint({coin.getMaxX(), coin.getMaxY()}))
            << c.goods;
        EXPECT_EQ(shown(r, "5"), c.soldOut) << c.goods;
    }
    // A sold-out entry opens nothing.
    engine::AudioRecorder::get().clearCalls();
    // The tap itself succeeds, as the row is there to be touched; it just has no effect, neither a
    // box nor the popup sound.
    ASSERT_TRUE(layouttouch::tapNode(row(shop, 101)));
    EXPECT_EQ(SMallUIProBox::getInstance(), nullptr);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ShopRowTest, ExactMoneyBuysAfterTheBoxAndTheAnswerMarksTheRowSold) {
    // The same amount as the price, so a check that asked for more than the price would fail here.
    hold(0, 0, 5000, 0);
    auto shop = openShop();
    SMallUIPropItem* r = row(shop, 100);
    ASSERT_NE(r, nullptr);
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(layouttouch::tapNode(r));
    SMallUIProBox* box = SMallUIProBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    stepFor(1.f);
    boxplacement::expectPlaced(box, "the shop purchase box");
    EXPECT_EQ(text(box, "2/31"), "Speed-up (1 h)");
    EXPECT_EQ(text(box, "2/11"), "Takes one hour off a queue.");
    // The box shows the plain number, while the row shows the price through GetCountString.
    EXPECT_EQ(text(box, "2/9"), "5000");
    EXPECT_EQ(text(box, "2/7"), ZurEvadi::stringWithFormat(localized("SMallUIPropBox_2").c_str(), 3));
    EXPECT_EQ(text(box, "2/10"), ZurEvadi::stringWithFormat(localized("SMallUIPropBox_1").c_str(), 0));
    // A second row opens nothing while the box is open.
    layouttouch::tapNode(row(shop, 105));  // under the box: the box takes the tap
    EXPECT_EQ(SMallUIProBox::getInstance(), box);
    // Still the first row, so confirming buys goods 100 and not the 105 tapped in between.
    EXPECT_EQ(box->getTarget(), r);
    stepFor(1.f);
    // Drops the popup sound, so the list below holds just what the buy button plays.
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(layouttouch::tap(box->getLayoutRoot(), "2/6"));
    auto sent = malltest::queuedWithId(1040);
    ASSERT_EQ(sent.size(), 1u);
    // The goods id stands after the four bytes of length and message id.
    EXPECT_EQ(malltest::int32At(sent[0], 4), 100);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EShipBlast"});
    EXPECT_TRUE(frameUntil([] { return SMallUIProBox::getInstance() == nullptr; }));

    // Another goods id leaves the row waiting; its own marks it sold once.
    malltest::Counter changed;
    // Counts how often 2601 is posted. The counter is a local object, so it is removed as an
    // observer before the test ends.
    engine::Notifier::get().addObserver(&changed, ENGINE_NOTIFY(malltest::Counter::onPost), "2601");
    // 104 is a real entry of the same list, so this shows that the answer is matched to the
    // waiting row and not merely accepted.
    answer(104);
    EXPECT_FALSE(shown(r, "5"));
    EXPECT_TRUE(r->isWaiting());
    EXPECT_EQ(changed.posts, 0);
    answer(100);
    // The same answer again, when the row no longer waits: it must not post 2601 a second time or
    // add to the bag.
    answer(100);
    EXPECT_TRUE(shown(r, "5"));
    EXPECT_FALSE(r->isWaiting());
    EXPECT_EQ(r->getInfo().bought, 1);
    EXPECT_EQ(changed.posts, 1);
    EXPECT_EQ(toast(), localized("SMallUIPropItem6"));
    Props* bag = hub->GetPropsInfoCtrl()->GetBagPropsById(2500);
    ASSERT_NE(bag, nullptr);
    const int32_t held = bag->count1;
    // Three items, the number the box announced. Booking the repeated answer too would have made
    // it six.
    EXPECT_EQ(held, 3);
    engine::Notifier::get().removeObserver(&changed, "2601");
    // Sold for good: a tap opens nothing.
    ASSERT_TRUE(layouttouch::tapNode(r));
    EXPECT_EQ(SMallUIProBox::getInstance(), nullptr);
}

TEST_F(ShopRowTest, ShortMoneyCreditsOrStorageSendNothing) {
    // Each case meets one obstacle and expects one reaction: a toast, the resource box or the
    // top-up question. The other two must stay away.
    struct Case {
        const char* what;
        int goods;
        int storageLevel;
        uint32_t metal, he3, money, credits;
        const char* toastKey;  // null: no toast
        bool buyResources;
        bool topUp;
    };
    // Metal: 4000000000 held plus a pack of 500000000 is 4500000000, which in 32 bits wraps to
    // 205032704 and would seem to fit, so the sum needs more room. He3: 30001 plus a pack of 20000
    // is 50001. Both cases have money enough for the price, so it is the storage check that stops
    // them.
    const Case cases[] = {
        {"money one short", 104, 2, 0, 0, 299, 0, nullptr, true, false},
        {"credits one short", 101, 2, 0, 0, 0, 49, nullptr, false, true},
        {"metal wraps past the cap", 102, 2, 4000000000u, 0, 100000, 0, "SMallUIPropItem9", false, false},
        {"no storage built", 103, -1, 0, 0, 0, 100, "SMallUIPropItem7", false, false},
        {"He3 over the cap", 104, 2, 0, 30001, 1000, 0, "SMallUIPropItem8", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storageAt(c.storageLevel);
        hold(c.metal, c.he3, c.money, c.credits);
        auto shop = openShop();
        SMallUIPropItem* r = row(shop, c.goods);
        ASSERT_NE(r, nullptr);
        // Removes a toast left by the case before, which the check below would otherwise read.
        Alert::releaseInstance();
        // The taps succeed in every case, as the checks come after the box's buy button and not
        // when the row is tapped.
        ASSERT_TRUE(buy(r));
        EXPECT_TRUE(malltest::queuedWithId(1040).empty());
        EXPECT_FALSE(r->isWaiting());
        EXPECT_EQ(toast(), c.toastKey ? localized(c.toastKey) : "");
        SBuyResourceBox* lack = SBuyResourceBox::getInstance();
        // The box may exist without being shown, so both are tested.
        EXPECT_EQ(lack != nullptr && lack->isVisible(), c.buyResources);
        const bool asked = SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown() &&
                           SCommonMsgBox::getSingleton()->getText() == localized("AuctionText31");
        EXPECT_EQ(asked, c.topUp);
        if (asked) {  // its OK opens the top-up page
            ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
            EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
            EXPECT_TRUE(malltest::queuedWithId(1040).empty());
        }
        // Waits until the purchase box has closed by itself, then drops the other boxes and the
        // mall, so the next case starts from an empty screen.
        frameUntil([] { return SMallUIProBox::getInstance() == nullptr; });
        SBuyResourceBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        hud->closeDialog();
        frame();
    }
    // Exactly the room left: the metal pack goes.
    storageAt(2);
    // 3700000000 plus the pack of 500000000 makes 4200000000, and the 1000 money is the exact
    // price, so both limits are met without being passed.
    hold(3700000000u, 0, 1000, 0);
    SMallUIPropItem* r = row(openShop(), 102);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(buy(r));
    EXPECT_EQ(malltest::queuedWithId(1040).size(), 1u);
}

TEST_F(ShopRowTest, ARebuiltListClosesTheBoxAndItsBuyCallsNoFreedRow) {
    hold(0, 0, 5000, 0);
    auto shop = openShop();
    ASSERT_TRUE(layouttouch::tapNode(row(shop, 100)));
    SMallUIProBox* box = SMallUIProBox::getInstance();
    ASSERT_NE(box, nullptr);
    box->retain();  // to tap it once more after the rows have gone
    const MSG_RESP_SHOPLIST rec = malltest::shopList(2, 600);
    // The new list replaces the rows, so the pointers in shop must not be used from here on.
    malltest::post(1043, &rec, sizeof(rec));
    frame();
    // The box drops its target when the rows go, and that empty target is what makes the late call
    // below harmless.
    EXPECT_EQ(box->getTarget(), nullptr);
    // The guard behind a late tap: the closing box takes no touches, so no
    // finger reaches its buy button; called, it sends nothing.
    box->onBuyIt(nullptr, nullptr);
    EXPECT_TRUE(malltest::queuedWithId(1040).empty());
    EXPECT_TRUE(frameUntil([] { return SMallUIProBox::getInstance() == nullptr; }));
    EXPECT_EQ(box->getParent(), nullptr);
    // Gives back the reference taken above. It comes after the last read of box, which may be
    // freed here.
    box->release();
    // The new rows open their own box.
    frameUntil([this] { return !m_mall->isLoading(); });
    frame();
    auto fresh = rows<SMallUIPropItem>(m_mall->getPropList());
    // Two rows, from the second list; the six old ones are gone.
    ASSERT_EQ(fresh.size(), 2u);
    ASSERT_TRUE(layouttouch::tapNode(fresh[1]));
    ASSERT_NE(SMallUIProBox::getInstance(), nullptr);
    EXPECT_EQ(SMallUIProBox::getInstance()->getTarget(), fresh[1]);
}
