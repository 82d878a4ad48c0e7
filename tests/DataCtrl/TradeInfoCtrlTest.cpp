// The trade controller: offers leaving the stock, the own offers, the goods on sale, purchases.
#include "DataCtrl/PropsTestSupport.h"
#include "DataCtrl/ShipInfoCtrl.h"

namespace {

using itemstest::ItemsTest;
using itemstest::post;
using itemstest::Rec;

constexpr int kItem = 800;

// Reply 1751 to an offer. Result 0 means accepted; kind 3 takes the goods from the props and kind
// 0 from the ships.
Rec tradeGoods(int result, int id, int count, int kind) {
    return Rec(1751, 17).i32(4, result).i32(8, id).i32(12, count).u8(16, kind);
}

// Entries marked by their trade id (at 48) and a byte at 0.
Rec offers(int id, int countAt, int first, const std::vector<int>& tradeIds, int count = -1) {
    // Entries are 76 bytes apart, so three of them behind a 16-byte head make 244 bytes.
    Rec r(id, static_cast<size_t>(first) + 76 * tradeIds.size());
    // A negative count means the true number of entries, so a record that declares a negative one
    // must be patched afterwards.
    r.i32(static_cast<size_t>(countAt), count < 0 ? static_cast<int>(tradeIds.size()) : count);
    for (size_t i = 0; i < tradeIds.size(); ++i) {
        const size_t at = static_cast<size_t>(first) + 76 * i;
        r.u8(at, static_cast<int>(i + 1)).i32(at + 48, tradeIds[i]);
    }
    return r;
}
// The own offers have their count at 4 and entries from 8; the goods on sale have them at 8 and
// 16.
Rec mine(const std::vector<int>& ids, int count = -1) { return offers(1753, 4, 8, ids, count); }
Rec onSale(const std::vector<int>& ids, int count = -1) { return offers(1757, 8, 16, ids, count); }
Rec bought(int result, int tradeId) { return Rec(1759, 20).i32(4, result).i32(16, tradeId); }

class TradeInfoCtrlTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // Borrowed from the hub, which must therefore be set up first.
        trade = hub->GetTradeInfoCtrl();
    }
    static std::vector<int> ids(const std::vector<MSG_RESP_TRADEINFO_TEMP>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(+e.tradeId);
        return out;
    }
    CTradeInfoCtrl* trade = nullptr;
};

// The stock shrinks on the server's reply, by the count that reply names: 5 - 2 = 3 props and 6 -
// 2 = 4 ships.
TEST_F(TradeInfoCtrlTest, ConfirmedOfferLeavesTheStock) {
    props->AddPropsCount(kItem, 5, 0);
    hub->GetShipInfoCtrl()->setShipNum(4001, 6);
    post(tradeGoods(0, kItem, 2, 3));
    EXPECT_EQ(props->getPropsCount(kItem), 3);
    post(tradeGoods(0, 4001, 2, 0));
    EXPECT_EQ(+hub->GetShipInfoCtrl()->getShipNum(4001), 4);
    EXPECT_EQ(props->getPropsCount(kItem), 3);
    // A refused offer, a short record or a count of 0 or less changes nothing.
    post(tradeGoods(5, kItem, 2, 3));
    post(tradeGoods(0, kItem, 2, 3).cut(16));
    post(tradeGoods(0, kItem, -4, 3));
    post(tradeGoods(0, 4001, 0, 0));
    EXPECT_EQ(props->getPropsCount(kItem), 3);
    EXPECT_EQ(+hub->GetShipInfoCtrl()->getShipNum(4001), 4);
}

TEST_F(TradeInfoCtrlTest, ListsAreRefilledInOrderAndKeptWhole) {
    post(mine({7, 8}));
    post(onSale({1, 2, 3}));
    EXPECT_EQ(ids(trade->getMyTradeList()), (std::vector<int>{7, 8}));
    EXPECT_EQ(ids(trade->getSaleTradeList()), (std::vector<int>{1, 2, 3}));
    // The marker byte shows that the entry was copied from its start and not just its trade id.
    EXPECT_EQ(trade->getSaleTradeList()[2].head48[0], 3);
    // A new record replaces the list instead of adding to it, and leaves the other list alone.
    post(onSale({9}));
    EXPECT_EQ(ids(trade->getSaleTradeList()), (std::vector<int>{9}));
    EXPECT_EQ(ids(trade->getMyTradeList()), (std::vector<int>{7, 8}));
    trade->clear();
    EXPECT_TRUE(trade->getMyTradeList().empty());
    EXPECT_TRUE(trade->getSaleTradeList().empty());
}

TEST_F(TradeInfoCtrlTest, EntryCountsAreCutToTheEntriesPresent) {
    // The record has 8 + 2 x 76 = 160 bytes, so two of the 50 declared entries are read.
    post(mine({7, 8}, 50));
    EXPECT_EQ(ids(trade->getMyTradeList()), (std::vector<int>{7, 8}));
    post(onSale({1, 2}, 3));
    EXPECT_EQ(ids(trade->getSaleTradeList()), (std::vector<int>{1, 2}));
    // The builder turns -1000 into the true count 2; the patch at 8 then makes it -5, which reads
    // as an empty list.
    post(onSale({1, 2}, -1000).i32(8, -5));
    EXPECT_TRUE(trade->getSaleTradeList().empty());
    // Too short for the count: the list stays.
    post(mine({}).cut(6));
    EXPECT_EQ(ids(trade->getMyTradeList()), (std::vector<int>{7, 8}));
}

TEST_F(TradeInfoCtrlTest, PurchaseRemovesOnlyTheFirstMatchingOffer) {
    post(onSale({4, 5, 4, 6}));
    post(bought(0, 4));
    EXPECT_EQ(ids(trade->getSaleTradeList()), (std::vector<int>{5, 4, 6}));
    // Marker 3 belongs to the second offer with id 4, so the one removed was the first.
    EXPECT_EQ(trade->getSaleTradeList()[1].head48[0], 3);
    // Absent id, refused purchase, short record: nothing changes.
    post(bought(0, 77));
    post(bought(2, 5));
    post(bought(0, 5).cut(19));
    EXPECT_EQ(ids(trade->getSaleTradeList()), (std::vector<int>{5, 4, 6}));
}

TEST_F(TradeInfoCtrlTest, ObservesItsFiveIdsInOrder) {
    EXPECT_EQ(trade->getMsgIds(), (std::vector<int>{1751, 1757, 1753, 1759, 1090}));
    // Nothing is checked after this: the handler just has to get through a record of 8 bytes.
    post(Rec(1090, 8));
}

}  // namespace
