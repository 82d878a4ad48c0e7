// The mall controller: the shop list, purchases and the refresh countdown.
#include "HubTestSupport.h"
#include "engine/Clock.h"

using hubtest::HubTest;
using hubtest::Rec;
using hubtest::post;

namespace {

// Lays out record 1043 as a 9-byte head and six goods of 5 bytes, 39 in all. Only the four id
// bytes of each are written here. The ids are always six, whatever count the head claims.
Rec shopList(int count, int refresh, const int (&ids)[6]) {
    Rec r(1043, 39);
    r.u8(4, count).i32(5, refresh);
    for (int i = 0; i < 6; ++i) r.i32(9 + 5 * i, ids[i]);
    return r;
}

class MallInfoCtrlTest : public HubTest {
protected:
    CMallInfoCtrl* mall() { return hub->GetMallInfoCtrl(); }
};

TEST_F(MallInfoCtrlTest, NullBeforeTheFirstListThenStoredAndKeptOverReset) {
    EXPECT_FALSE(mall()->isMallInfoAvailable());
    EXPECT_EQ(+mall()->getMallInfo(), nullptr);
    post(shopList(6, 60, {11, 12, 13, 14, 15, 16}));
    ASSERT_TRUE(mall()->isMallInfoAvailable());
    ASSERT_NE(mall()->getMallInfo(), nullptr);
    EXPECT_EQ(+mall()->getMallInfo()->count, 6);
    EXPECT_EQ(+mall()->getMallInfo()->refreshSecs, 60);
    EXPECT_EQ(+mall()->getMallInfo()->goods[5].goodsId, 16);
    // A reset of the hub leaves the shop list in place.
    hub->clear();
    EXPECT_NE(mall()->getMallInfo(), nullptr);
}

TEST_F(MallInfoCtrlTest, RefreshCountdownReadsTheClock) {
    post(shopList(6, 60, {1, 2, 3, 4, 5, 6}));
    struct Case {
        double after;
        int cd;
        // Elapsed time is cut to whole seconds before it is subtracted: at 30.5 it is 30 and
        // leaves 30, at 59.9 it is 59 and leaves 1. Past the end the countdown stays at 0 while
        // the elapsed time runs on.
        int elapsed;
    } cases[] = {{0.0, 60, 0}, {30.5, 30, 30}, {59.9, 1, 59}, {60.0, 0, 60}, {61.0, 0, 61}};
    double at = 0;
    for (const Case& c : cases) {
        // The cases give times from the start, but the clock moves by steps, so the step from 30.5
        // to 59.9 is 29.4.
        engine::Clock::advance(c.after - at);
        at = c.after;
        EXPECT_EQ(+mall()->getRefreshCDTime(), c.cd) << c.after;
        EXPECT_EQ(+mall()->getElapseTime(), c.elapsed) << c.after;
    }
    // A new list restarts the count.
    post(shopList(6, 60, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(+mall()->getRefreshCDTime(), 60);
}

TEST_F(MallInfoCtrlTest, PurchaseMarksOnlyTheMatchingGoods) {
    post(shopList(6, 60, {21, 22, 23, 24, 25, 26}));
    post(Rec(1041, 8).i32(4, 23));
    // The pointer is read again after the next purchase, which works because purchases mark the
    // goods in the stored list itself.
    const MSG_RESP_SHOPLIST* list = mall()->getMallInfo();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list->goods[i].bought, i == 2 ? 1 : 0) << i;
    // An id not in the list changes nothing.
    post(Rec(1041, 8).i32(4, 99));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list->goods[i].bought, i == 2 ? 1 : 0) << i;
}

TEST_F(MallInfoCtrlTest, PurchaseLooksOnlyAtTheGoodsInUse) {
    post(shopList(2, 60, {21, 22, 23, 24, 25, 26}));
    // Id 23 is in the record but third, behind the count of 2, so it is not marked.
    post(Rec(1041, 8).i32(4, 23));
    EXPECT_EQ(+mall()->getMallInfo()->goods[2].bought, 0);
}

TEST_F(MallInfoCtrlTest, OversizedGoodsCountIsClampedToTheList) {
    post(shopList(200, 60, {21, 22, 23, 24, 25, 26}));
    ASSERT_NE(mall()->getMallInfo(), nullptr);
    EXPECT_EQ(+mall()->getMallInfo()->count, 6);
    // After the cut to six the last goods can still be found and marked.
    post(Rec(1041, 8).i32(4, 26));
    EXPECT_EQ(+mall()->getMallInfo()->goods[5].bought, 1);
}

TEST_F(MallInfoCtrlTest, ShortRecordsAreIgnored) {
    post(shopList(6, 60, {1, 2, 3, 4, 5, 6}).cut(20));
    EXPECT_FALSE(mall()->isMallInfoAvailable());
    post(shopList(6, 60, {1, 2, 3, 4, 5, 6}));
    // Six bytes end in the middle of the id at offset 4, so goods 1 is not marked.
    post(Rec(1041, 8).i32(4, 1).cut(6));
    EXPECT_EQ(+mall()->getMallInfo()->goods[0].bought, 0);
}

}  // namespace
