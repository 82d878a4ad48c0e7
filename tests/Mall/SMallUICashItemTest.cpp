// Top-up rows: credits, free credits, marks, the coin pile and the price in
// the player's currency; a tap hands the purchase to the host.
#include "Mall/MallTestSupport.h"
#include "UI/Dialog/Mall/SMallUICashItem.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"

namespace {

using malltest::MallTest;

// Rows made by filledRow stand outside any mall, so the fixture itself holds a reference to each
// of them until TearDown. The last test instead reads rows that an open mall has built.
class CashRowTest : public MallTest {
protected:
    // A row of the entry, filled as on its first draw.
    SMallUICashItem* filledRow(const PropertyMap& entry, int index) {
        SMallUICashItem* row = SMallUICashItem::create(entry);
        if (row == nullptr) return nullptr;
        row->setIndex(index);
        // The row is recorded and retained before initLayout runs, so a row whose layout fails is
        // still released in TearDown even though the caller gets null.
        keep.push_back(row);
        row->retain();
        return row->initLayout() ? row : nullptr;
    }
    void TearDown() override {
        // The rows go before the base fixture is torn down, and each release balances the one
        // retain in filledRow.
        for (SMallUICashItem* r : keep) r->release();
        keep.clear();
        MallTest::TearDown();
    }
    // Each value is text, numbers included. Cash holds CODE:amount pairs joined by a bar, such as
    // USD:1.99|TWD:60, and the row picks one pair by language.
    static PropertyMap entry(const char* points, const char* free, const char* flag, const char* cash,
                             const char* bonus = "Extra") {
        return PropertyMap{{"PropsId", "11"}, {"Name", "Pack"}, {"Points", points}, {"FreePoints", free},
                           {"Flag", flag}, {"Cash", cash}, {"Bonus", bonus}};
    }
    std::vector<SMallUICashItem*> keep;
};

}  // namespace

TEST_F(CashRowTest, CreditsFreeCreditsAndBonusFillTheirPanels) {
    // Free credits are added to the total when above zero: 500 and 50 give 550. Zero or a negative
    // count means none, so 300 with -20 still reads 300, not 280.
    struct Case {
        const char* points;
        const char* free;
        bool withFree;
        const char* total;
    } const kCases[] = {{"500", "50", true, "550"}, {"500", "0", false, "500"}, {"300", "-20", false, "300"}};
    for (const Case& c : kCases) {
        SMallUICashItem* row = filledRow(entry(c.points, c.free, "1", "USD:1.99"), 0);
        ASSERT_NE(row, nullptr);
        // Panels 1 and 2 exclude each other: 1 shows total and base points apart, 2 just the
        // total. The bonus panel 6 goes with panel 1.
        EXPECT_EQ(shown(row, "1"), c.withFree) << c.free;
        EXPECT_EQ(shown(row, "2"), !c.withFree) << c.free;
        EXPECT_EQ(shown(row, "6"), c.withFree) << c.free;
        if (c.withFree) {
            EXPECT_EQ(text(row, "1/1"), c.total);
            EXPECT_EQ(text(row, "1/2"), c.points);
            EXPECT_EQ(text(row, "1/3"), "_____");
            EXPECT_EQ(text(row, "6/1"), "Extra");
        } else {
            EXPECT_EQ(text(row, "2/1"), c.total);
        }
    }
}

TEST_F(CashRowTest, MarksAndCoinPiles) {
    // A null markText leaves the mark's wording unchecked. For flag 0 the mark and its back must
    // still be visible.
    struct Case {
        const char* flag;
        bool markShown;
        bool backShown;
        const char* markText;
    } const kCases[] = {{"1", false, false, nullptr},
                        {"2", true, true, "SMallUICashItem_TEXT4"},
                        {"3", true, true, "SMallUICashItem_TEXT3"},
                        {"0", true, true, nullptr}};
    for (const Case& c : kCases) {
        SMallUICashItem* row = filledRow(entry("100", "0", c.flag, "USD:0.99"), 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shown(row, "3"), c.markShown) << c.flag;
        EXPECT_EQ(shown(row, "5"), c.backShown) << c.flag;
        if (c.markText) {
            EXPECT_EQ(text(row, "3"), localized(c.markText)) << c.flag;
        }
        auto* back = dynamic_cast<engine::Sprite*>(row->FindControl("5"));
        ASSERT_NE(back, nullptr);
        // Both sides are booleans, so this also fails when a flag other than 2 gets the green
        // frame, even on flag 1, where the back is hidden.
        EXPECT_EQ(back->displayFrame() == engine::FrameStore::get().frameByName("mall_green.png"),
                  std::string(c.flag) == "2")
            << c.flag;
    }
    // The pile grows with the row's index and stops at six: index 0 gives 1 child, index 5 gives
    // 6, and 6 or 11 still give 6.
    const std::pair<int, size_t> kPiles[] = {{0, 1}, {1, 2}, {5, 6}, {6, 6}, {11, 6}};
    for (const auto& p : kPiles) {
        SMallUICashItem* row = filledRow(entry("100", "0", "1", "USD:0.99"), p.first);
        ASSERT_NE(row, nullptr);
        engine::Node* pile = row->FindControl("10");
        ASSERT_NE(pile, nullptr);
        EXPECT_EQ(pile->getChildren().size(), p.second) << p.first;
        // The size check above does not end the test when it fails, so the emptiness test keeps
        // the next line from indexing an empty list.
        if (p.first == 0 && !pile->getChildren().empty()) {
            const engine::Vec2 at = pile->getChildren()[0]->getPosition();
            EXPECT_EQ(at.x, 132.f);
            EXPECT_EQ(at.y, 223.f);
        }
    }
}

// The price shown and the purchase a tap on the row starts, by language.
TEST_F(CashRowTest, ATapOnTheRowBuysThroughTheHostInThePlayersCurrency) {
    // Language 0 takes the USD pair and 1 the TWD pair, wherever it stands in the string. With no
    // pair for the language the price is blank and a tap starts nothing; TWD:0 is shown but starts
    // nothing either. The two calls order their arguments differently: BuyProduct has the product
    // first, MyCardBuyProduct the player's 4242.
    struct Case {
        int language;
        const char* cash;
        const char* price;
        const char* call;  // null: nothing recorded
        std::vector<std::string> args;
    } const kCases[] = {
        {0, "USD:1.99|TWD:60", "$ 1.99", "BuyProduct", {"11", "4242"}},
        {1, "USD:1.99|TWD:60", "NT$ 60", "MyCardBuyProduct", {"4242", "11", "Pack 11", "60"}},
        {0, "TWD:60|USD:1.99", "$ 1.99", "BuyProduct", {"11", "4242"}},
        {1, "TWD:90|USD:1.99", "NT$ 90", "MyCardBuyProduct", {"4242", "11", "Pack 11", "90"}},
        {1, "USD:1.99", "", nullptr, {}},
        {1, "USD:1.99|TWD:0", "NT$ 0", nullptr, {}},
    };
    for (const Case& c : kCases) {
        useLanguage(c.language);
        // Dropped in each round so that a case does not meet the instance the one before it used.
        SIncreaseQuantityData::releaseSingleton();
        hub->getPlayerInfo()->qelId = 4242;
        ApplicationInfo::getInstance()->getVectCoins() = {malltest::product("11", "500", 0, "1", c.cash)};
        // Cleared here so that the counts below belong to this case alone.
        engine::HostDouble::get().clearCalls();
        SMallUI* m = openMall(0);
        ASSERT_NE(m, nullptr);
        auto cash = rows<SMallUICashItem>(m->getTopUpList());
        ASSERT_EQ(cash.size(), 1u) << c.cash;
        EXPECT_EQ(text(cash[0], "4/1"), c.price) << c.cash;
        ASSERT_TRUE(layouttouch::tapNode(cash[0])) << c.cash;
        size_t calls = 0;
        // Calls of both names are summed, so a purchase sent twice, or through both, gives 2 and
        // fails; lastCall then checks that the right name was used.
        for (const char* name : {"BuyProduct", "MyCardBuyProduct"}) calls += engine::HostDouble::get().callCount(name);
        if (c.call == nullptr) {
            EXPECT_EQ(calls, 0u) << c.language << " " << c.cash;
        } else {
            EXPECT_EQ(calls, 1u) << c.cash;
            EXPECT_EQ(engine::HostDouble::get().lastCall(c.call).args, c.args) << c.language << " " << c.cash;
        }
        // Nothing is granted here.
        const int credits = hub->getPlayerResourceInfo()->credits;
        EXPECT_EQ(credits, 1000);
        // The mall is closed and a frame run before the next case changes the language and product
        // and opens it again.
        hud->hideDialog();
        frame();
    }
}
