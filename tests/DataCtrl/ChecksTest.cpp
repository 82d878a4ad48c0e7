// The controller checks dialogs run before a request: resources, building
// levels and room in the bag and the alliance store.
#include <climits>

#include "PropsTestSupport.h"

namespace itemstest {
namespace {

class ChecksTest : public ItemsTest {
protected:
    // Stores the entry under id, replacing an earlier one. The two counts matter separately to the
    // capacity checks below.
    void stock(PropsInfoCtrl::PropsMap& map, int id, int first, int second) {
        Props p;
        p.propsId = static_cast<int16_t>(id);
        p.count1 = first;
        p.count2 = second;
        map[id] = p;
    }
    CModuleBase* checks() { return tasks; }  // any controller offers them
};

TEST_F(ChecksTest, ResourcesCompareSignedAndInclusive) {
    MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    res->gold = 0;
    res->helium = 20;
    res->metal = 30;
    res->credits = 50;
    role->badge = 60;
    role->honour = 70;
    struct Case {
        int type;
        long long amount;
        bool holds;
    };
    // Each known type is tried at the stored amount and one above it. Unknown types fail even for
    // an amount of 0. 4294967316 is 2^32 + 20: cut to 32 bits it would be 20, which the stored
    // helium of 20 would satisfy.
    const Case cases[] = {
        {1, 0, true},   {1, 1, false},  {2, 20, true},
        {2, 21, false}, {3, 30, true},  {3, 31, false},
        {5, 50, true},  {5, 51, false}, {6, 60, true},
        {6, 61, false}, {7, 70, true},  {7, 71, false},
        {4, 0, false},  {9, 0, false},  {0, 0, false},
        {-1, 0, false}, {2, -5, true},  {2, 4294967316LL, false},  // not cut to 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(checks()->CheckResource(c.type, c.amount), c.holds) << c.type << " " << c.amount;
    // A negative stored amount does not hold a positive one.
    res->metal = -10;
    EXPECT_FALSE(checks()->CheckResource(3, 5));
    EXPECT_TRUE(checks()->CheckResource(3, -10));
    res->credits = INT_MAX;
    EXPECT_TRUE(checks()->CheckResource(5, INT_MAX));
    // One more than INT_MAX would turn negative in 32 bits and wrongly pass.
    EXPECT_FALSE(checks()->CheckResource(5, static_cast<long long>(INT_MAX) + 1));
}

TEST_F(ChecksTest, BuildingDependsOnTheHighestBuiltLevel) {
    EXPECT_FALSE(checks()->CheckBulidingDepend(5, 0));  // none built: -1 is below 0
    EXPECT_TRUE(checks()->CheckBulidingDepend(5, -1));
    // Type 5 stands at levels 1 and 3, and the higher one counts, so 3 holds and 4 does not. The
    // level -1 of type 6 counts as not built.
    post(buildList(kHomeId, {{1, 5, 1}, {2, 5, 3}, {3, 6, -1}}));
    EXPECT_TRUE(checks()->CheckBulidingDepend(5, 3));
    EXPECT_FALSE(checks()->CheckBulidingDepend(5, 4));
    EXPECT_FALSE(checks()->CheckBulidingDepend(6, 0));  // only placed
}

TEST_F(ChecksTest, BagAndStoreAreFullAtTheirCapacity) {
    MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    role->propsPack = 3;
    role->consortiaPack = 2;
    // Each count above zero takes one place, not each entry: 800 with both counts takes two, 801
    // with none takes no place, and 802 with one brings the total to 3.
    stock(props->GetBagProps(), 800, 1, 1);
    stock(props->GetBagProps(), 801, 0, 0);
    EXPECT_FALSE(checks()->CheckBagPropsPack());  // 2 of 3
    stock(props->GetBagProps(), 802, 4, 0);
    EXPECT_TRUE(checks()->CheckBagPropsPack());  // 3 of 3
    stock(props->GetBagProps(), 803, 4, 0);
    EXPECT_TRUE(checks()->CheckBagPropsPack());  // 4 of 3

    // An empty store is not full. 800 takes one place by its second count and 801 one by its
    // first, which reaches the capacity of 2.
    EXPECT_FALSE(checks()->CheckCropsBagPropsPack());
    stock(props->GetStoreProps(), 800, 0, 2);
    EXPECT_FALSE(checks()->CheckCropsBagPropsPack());
    stock(props->GetStoreProps(), 801, 1, 0);
    EXPECT_TRUE(checks()->CheckCropsBagPropsPack());
}

}  // namespace
}  // namespace itemstest
