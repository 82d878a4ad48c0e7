// The items controller: adding and spending across the two counts, the
// markers, slot counts, and every item record posted as the connection does.
#include "PropsTestSupport.h"

namespace itemstest {
namespace {

// Gives the tests two ways in: stock() writes the maps directly, while the static builders make
// records that go through post() to the handlers. Setting up with stock() leaves no marker and
// posts nothing, so what a test counts afterwards comes from the call under test.
class PropsTest : public ItemsTest {
protected:
    // Puts an entry straight into the bag (the full list is the server's way).
    void stock(int id, int first, int second, int place = 0) {
        // An entry already stored under the id is replaced, not added to. Any place other than 0
        // selects the store.
        Props p;
        p.propsId = static_cast<int16_t>(id);
        p.count1 = first;
        p.count2 = second;
        p.place = static_cast<uint8_t>(place);
        (place == 0 ? props->GetBagProps() : props->GetStoreProps())[id] = p;
    }
    // Both counts of a bag entry; {-99, -99} when there is none.
    std::pair<int, int> bag(int id) {
        // The pair -99, -99 keeps a missing entry apart from one that holds 0 and 0, which some
        // handlers leave behind. Counts can also turn negative, so -1 would be a poor sign for
        // "none".
        const Props* p = props->GetBagPropsById(id);
        return p ? std::make_pair(+p->count1, +p->count2) : std::make_pair(-99, -99);
    }
    std::pair<int, int> store(int id) {
        const Props* p = props->GetStorePropsById(id);
        return p ? std::make_pair(+p->count1, +p->count2) : std::make_pair(-99, -99);
    }
    // The claimed count is separate from the entries, so a test can send a record that promises
    // more than it holds.
    static Rec propsList(const std::vector<Props>& entries, int count) {
        Rec r(1054, 8 + entries.size() * 12);
        r.i32(4, count);
        for (size_t i = 0; i < entries.size(); ++i) {
            // Entries start at byte 8, after the head and the count, and are 12 bytes apart: id at
            // 0, the two counts at 2 and 6, place at 10. Byte 11 is not written.
            const size_t at = 8 + i * 12;
            r.i16(at, entries[i].propsId).i32(at + 2, entries[i].count1).i32(at + 6, entries[i].count2);
            r.u8(at + 10, entries[i].place);
        }
        return r;
    }
    static Props entry(int id, int first, int second, int place) {
        Props p;
        p.propsId = static_cast<int16_t>(id);
        p.count1 = first;
        p.count2 = second;
        p.place = static_cast<uint8_t>(place);
        return p;
    }
    // Builds only the fixed part of a use record: item, count selector, result and, at 120, the
    // number used. Tests chain the gains onto it: kind at 10, target count at 11, number of gains
    // at 24, ten ids from 28, ten amounts from 68, then the home flag at 108 and the home id at
    // 112.
    static Rec use(int id, int selector, int result, int usedNum) {
        return Rec(1056, 124).i32(4, id).u8(8, selector).u8(9, result).i32(120, usedNum);
    }
};

// Must stay equal to the pair that bag() and store() return for a missing entry.
const std::pair<int, int> kNone{-99, -99};

TEST_F(PropsTest, AddingIgnoresExcludedIdsEmptyAmountsAndSkillItems) {
    posts->observe(2607);
    struct Case {
        int id;
        int n;
    };
    // Each row has one reason to be refused: the first six an excluded id, the next two an amount
    // that is not positive, then a negative id.
    const Case ignored[] = {
        {931, 5}, {934, 1},  {979, 2}, {20000, 1}, {20003, 7}, {20006, 1},
        {800, 0}, {800, -3}, {-1, 4},  {850, 1},   {5, 1}};  // 850 and card 5 name a skill
    for (const Case& c : ignored) props->AddPropsCount(c.id, c.n, 0);
    EXPECT_TRUE(props->GetBagProps().empty());
    EXPECT_EQ(posts->count(2607), 0);
    // The ids just outside the excluded range go in.
    props->AddPropsCount(19999, 1, 0);
    props->AddPropsCount(20007, 1, 0);
    EXPECT_EQ(bag(19999), std::make_pair(1, 0));
    EXPECT_EQ(bag(20007), std::make_pair(1, 0));
}

TEST_F(PropsTest, ANewItemPostsOnceAndIsMarkedAnExistingOneOnlyGrows) {
    posts->observe(2607);
    // Selector 1 is the second count. The marker set by this call is a flag for that count, so it
    // reads 1 below although 3 items were added.
    props->AddPropsCount(800, 3, 1);
    EXPECT_EQ(bag(800), std::make_pair(0, 3));
    EXPECT_EQ(posts->count(2607), 1);
    ASSERT_NE(props->GetNewPropsById(800), nullptr);
    EXPECT_EQ(+props->GetNewPropsById(800)->count1, 0);
    EXPECT_EQ(+props->GetNewPropsById(800)->count2, 1);

    props->AddPropsCount(800, 2, 0);
    props->AddPropsCount(800, 4, 1);
    EXPECT_EQ(bag(800), std::make_pair(2, 7));
    EXPECT_EQ(posts->count(2607), 1);
    // Adding to an existing entry does not mark the other count.
    EXPECT_EQ(+props->GetNewPropsById(800)->count1, 0);

    // Taking a mark away sets its flag to 0 but keeps the marker entry, which is why the next line
    // can still read through the pointer.
    props->DelNewPropsCount(800, 1);
    EXPECT_EQ(+props->GetNewPropsById(800)->count2, 0);
    props->DelNewPropsCount(801, 0);  // creates the marker entry, unmarked
    ASSERT_NE(props->GetNewPropsById(801), nullptr);
    EXPECT_EQ(+props->GetNewPropsById(801)->count1, 0);
}

TEST_F(PropsTest, AddingHoldsTheCountWithinRange) {
    // 0x7ffffff0 + 0x100 is past the largest int. The sum has to be limited before it is stored,
    // or the count would wrap to a negative number.
    stock(800, 0x7ffffff0, 0);
    props->AddPropsCount(800, 0x100, 0);
    EXPECT_EQ(bag(800).first, 0x7fffffff);
}

TEST_F(PropsTest, RemovingFromOneCount) {
    posts->observe(2607);
    stock(800, 3, 4);
    // More than the second count holds: it stops at 0, the entry stays.
    EXPECT_TRUE(props->DelPropsCount(800, 10, 1));
    EXPECT_EQ(bag(800), std::make_pair(3, 0));
    EXPECT_EQ(posts->count(2607), 1);
    // Any selector other than 0 is the second count.
    stock(801, 1, 5);
    props->DelPropsCount(801, 2, 7);
    EXPECT_EQ(bag(801), std::make_pair(1, 3));
    // Emptying the last count erases the entry.
    props->DelPropsCount(800, 3, 0);
    EXPECT_EQ(bag(800), kNone);
    EXPECT_EQ(posts->count(2607), 3);

    // Nothing to take from: no post.
    engine::Log::clear();
    // Four calls that take nothing: an unknown id, an amount of 0, a negative id and a count
    // already at 0. The last also shows that a failed removal does not erase an entry whose counts
    // are both 0.
    EXPECT_FALSE(props->DelPropsCount(999, 1, 0));
    EXPECT_TRUE(engine::Log::contains("Error: Can't Find Props"));
    EXPECT_FALSE(props->DelPropsCount(801, 0, 0));
    EXPECT_FALSE(props->DelPropsCount(-4, 1, 0));
    stock(802, 0, 0);
    EXPECT_FALSE(props->DelPropsCount(802, 1, 0));
    EXPECT_EQ(bag(802), std::make_pair(0, 0));
    EXPECT_EQ(posts->count(2607), 3);
}

TEST_F(PropsTest, SpendingAcrossBothCounts) {
    struct Case {
        int first, second, n;
        std::pair<int, int> after;
        int left;
    };
    const Case cases[] = {
        {3, 4, 6, {1, 0}, 0},  // all of the second, 2 of the first
        {3, 4, 9, kNone, 2},   // both counts, the entry goes, 2 uncovered
        {3, 4, 2, {3, 2}, 0},  // from the second only
        {3, 4, 4, {3, 0}, 0},  // exactly the second
        {3, 4, 7, kNone, 0},   // exactly both
        {5, 0, 3, {2, 0}, 0},  // no second count
        {0, 2, 2, kNone, 0},
    };
    for (const Case& c : cases) {
        props->GetBagProps().clear();
        stock(800, c.first, c.second);
        // The two-argument overload takes n by reference and lowers it by what it removed, so it
        // needs a variable and a fresh copy for each case. With 3 and 4 held and n = 9, the second
        // count covers 4, the first covers 3, and 2 stay in n.
        int n = c.n;
        props->DelPropsCount(800, n);
        EXPECT_EQ(bag(800), c.after) << c.first << "," << c.second << " n " << c.n;
        EXPECT_EQ(n, c.left) << c.first << "," << c.second << " n " << c.n;
    }
    // For an item that is not held, n keeps its value, which tells the caller that nothing was
    // covered.
    int n = 5;
    props->DelPropsCount(999, n);
    EXPECT_EQ(n, 5);
}

TEST_F(PropsTest, SlotsCountEachCountAboveZero) {
    hub->getPlayerRoleInfo()->propsPack = 4;
    stock(800, 2, 3);
    stock(801, 0, 1);
    stock(802, 0, 0);
    stock(803, -1, 0);
    stock(900, 1, 1, 1);
    // Item 800 takes two slots, one for each count, and 801 takes one. Counts of 0 and -1 take
    // none, so the sum is 3.
    EXPECT_EQ(props->getBagPropsNum(), 3);
    EXPECT_EQ(props->GetStorePropsNum(), 2);
    EXPECT_EQ(props->getBagRemainingSpace(), 1);
    hub->getPlayerRoleInfo()->propsPack = 2;
    // Three used slots against a capacity of 2 would give -1; the result stops at 0.
    EXPECT_EQ(props->getBagRemainingSpace(), 0);
    hub->getPlayerRoleInfo()->propsPack = 3;
    EXPECT_EQ(props->getBagRemainingSpace(), 0);
    EXPECT_EQ(props->getPropsCount(800), 5);
    EXPECT_EQ(props->getPropsCount(900), 0);  // the store is not the bag
}

TEST_F(PropsTest, FullListSortsBagAndStoreAndKeepsMarkers) {
    posts->observe(2607);
    // Not part of the list posted below, so it has to disappear: a full list replaces the contents
    // and does not merge into them.
    stock(700, 9, 9);
    props->AddNewPropsCount(700, 0);
    post(propsList({entry(800, 1, 2, 0), entry(801, 3, 0, 2), entry(800, 5, 6, 0), entry(802, 0, 7, 1)}, 4));
    EXPECT_EQ(bag(700), kNone);
    EXPECT_EQ(bag(800), std::make_pair(5, 6));  // the later entry wins
    EXPECT_EQ(store(801), std::make_pair(3, 0));
    EXPECT_EQ(store(802), std::make_pair(0, 7));
    EXPECT_EQ(bag(801), kNone);
    EXPECT_EQ(+props->GetStorePropsById(801)->place, 2);
    EXPECT_NE(props->GetNewPropsById(700), nullptr);
    EXPECT_EQ(posts->count(2607), 0);
}

TEST_F(PropsTest, FullListReadsOnlyTheEntriesTheRecordHolds) {
    // Two entries present, a count of 300 claimed.
    post(propsList({entry(800, 1, 0, 0), entry(801, 2, 0, 0)}, 300));
    // The record is 8 + 2 * 12 = 32 bytes long, so (32 - 8) / 12 = 2 entries are read whatever the
    // count says.
    EXPECT_EQ(props->GetBagProps().size(), 2u);
    EXPECT_TRUE(engine::Log::contains("PropsInfoCtrl::do_MSG_RESP_PROPSINFO() count 300 clamped to 2"));
    // A negative count empties the bag and reads nothing.
    post(propsList({entry(800, 1, 0, 0)}, -1));
    EXPECT_TRUE(props->GetBagProps().empty());
    // A record without its count changes nothing.
    stock(800, 1, 0);
    // Six bytes end in the middle of the count at 4 to 7. The handler must notice this before it
    // empties the bag, or the stocked entry would be lost.
    post(propsList({}, 0).cut(6));
    EXPECT_EQ(bag(800), std::make_pair(1, 0));
}

TEST_F(PropsTest, UseWithAResultOtherThanZeroChangesNothing) {
    posts->observe(2600);
    posts->observe(2607);
    stock(800, 3, 0);
    Rec r = use(800, 0, 1, 2);
    // A gain and a home move are both filled in, so a handler that looked at the result too late
    // would change the bag or the home and fail below.
    r.u8(10, 1).i32(24, 1).i32(28, 801).i32(68, 5).i32(108, 1).i64(112, 777);
    post(r);
    EXPECT_EQ(bag(800), std::make_pair(3, 0));
    EXPECT_EQ(bag(801), kNone);
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, kHomeId);
    EXPECT_EQ(posts->count(2600), 0);
    EXPECT_EQ(posts->count(2607), 0);
}

TEST_F(PropsTest, UseSpendsTheItemAndAddsWhatItGave) {
    posts->observe(2600);
    posts->observe(2607);
    stock(800, 3, 0);
    stock(801, 1, 1);
    Rec r = use(800, 0, 0, 3);
    // Three gains into the second count: one existing, two new.
    r.u8(10, 1).u8(11, 1).i32(24, 3).i32(28, 801).i32(32, 802).i32(36, 931);
    r.i32(68, 4).i32(72, 2).i32(76, 6);
    post(r);
    EXPECT_EQ(bag(800), kNone);  // used up and erased
    EXPECT_EQ(bag(801), std::make_pair(1, 5));
    EXPECT_EQ(bag(802), std::make_pair(0, 2));
    // AddPropsCount refuses 931, but the gains of a use record are written by another path without
    // that filter. The same path sets no marker and posts no 2607, as the next checks show.
    EXPECT_EQ(bag(931), std::make_pair(0, 6));  // no exclusions here
    EXPECT_EQ(props->GetNewPropsById(802), nullptr);
    EXPECT_EQ(posts->count(2607), 0);
    EXPECT_EQ(posts->count(2600), 0);
}

TEST_F(PropsTest, UseWithAnUnknownGainCountAddsEmptyEntries) {
    stock(800, 1, 2);
    stock(801, 4, 0);
    Rec r = use(800, 1, 0, 2);
    // Byte 11 names the count that receives the gains, and 2 is neither of them. The amounts of 9
    // are dropped, yet the missing item 805 still gets an entry with 0 and 0.
    r.u8(10, 1).u8(11, 2).i32(24, 2).i32(28, 801).i32(32, 805).i32(68, 9).i32(72, 9);
    post(r);
    EXPECT_EQ(bag(800), std::make_pair(1, 0));
    EXPECT_EQ(bag(801), std::make_pair(4, 0));
    EXPECT_EQ(bag(805), std::make_pair(0, 0));
}

TEST_F(PropsTest, UseReadsAtMostTenGainsAndMovesTheHome) {
    posts->observe(2600);
    stock(800, 5, 0);
    Rec r = use(800, 0, 0, 1);
    r.u8(10, 1).u8(11, 0).i32(24, 5000).i32(108, 1).i64(112, 98765);
    // Ten ids fill bytes 28 to 67 and ten amounts 68 to 107. Reading an eleventh id would take the
    // first amount for an item.
    for (int i = 0; i < 10; ++i) r.i32(28 + 4 * i, 810 + i).i32(68 + 4 * i, 1);
    post(r);
    EXPECT_EQ(bag(800), std::make_pair(4, 0));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bag(810 + i), std::make_pair(1, 0)) << i;
    // Ten gained items plus 800 itself.
    EXPECT_EQ(props->GetBagProps().size(), 11u);
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, 98765);
    EXPECT_EQ(posts->count(2600), 1);
}

TEST_F(PropsTest, UseTeachesHullsAndParts) {
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    // Sizes are taken before the records are posted, so the test does not depend on what the ship
    // lists already hold.
    const size_t bodies = ships->GetBodyInfo().size();
    const size_t parts = ships->GetPartInfo().size();
    stock(800, 5, 0);
    // Kind 2 sends the gained id to the hull list and kind 3 to the part list. Neither goes into
    // the bag, though each use still spends one of item 800.
    post(use(800, 0, 0, 1).u8(10, 2).i32(24, 1).i32(28, 31));
    post(use(800, 0, 0, 1).u8(10, 3).i32(24, 1).i32(28, 47));
    ASSERT_EQ(ships->GetBodyInfo().size(), bodies + 1);
    ASSERT_EQ(ships->GetPartInfo().size(), parts + 1);
    EXPECT_EQ(ships->GetBodyInfo().back(), 31);
    EXPECT_EQ(ships->GetPartInfo().back(), 47);
    EXPECT_EQ(bag(800), std::make_pair(3, 0));
    EXPECT_EQ(bag(31), kNone);
}

TEST_F(PropsTest, UseOfAnItemNotHeldOrAShortRecordIsIgnored) {
    stock(800, 2, 0);
    post(use(801, 0, 0, 1));
    EXPECT_TRUE(engine::Log::contains("Can't find Props"));
    // Cut just before the number used at 120, so the handler cannot know how many to take and
    // leaves the bag alone.
    post(use(800, 0, 0, 1).cut(120));
    EXPECT_EQ(bag(800), std::make_pair(2, 0));
    EXPECT_TRUE(engine::Log::contains("PropsInfoCtrl::do_MSG_RESP_USEPROPS() short record, length 120"));
}

TEST_F(PropsTest, DeleteHasNoLowerLimit) {
    posts->observe(2607);
    stock(800, 3, 1);
    // The amount is subtracted as it stands: 3 - 5 = -2. DelPropsCount would stop at 0 here.
    post(Rec(1060, 13).i32(4, 800).i32(8, 5).u8(12, 0));
    EXPECT_EQ(bag(800), std::make_pair(-2, 1));
    post(Rec(1060, 13).i32(4, 800).i32(8, 1).u8(12, 1));
    EXPECT_EQ(bag(800), std::make_pair(-2, 0));
    // Taking away -2 brings the first count from -2 back to 0. Only now are both counts exactly 0,
    // and the entry is erased; at -2 and 0 it stayed.
    post(Rec(1060, 13).i32(4, 800).i32(8, -2).u8(12, 0));
    EXPECT_EQ(bag(800), kNone);
    post(Rec(1060, 13).i32(4, 800).i32(8, 1).u8(12, 0));
    EXPECT_TRUE(engine::Log::contains("Waring:Can't Find Props!"));
    EXPECT_EQ(posts->count(2607), 0);
}

TEST_F(PropsTest, MoveIntoAStoreThatLacksTheItemCreatesIt) {
    posts->observe(2607);
    stock(800, 2, 5);
    // Byte 4 gives the direction, 0 for bag to store and 1 for store to bag. Then come the item,
    // the amount and, at 16, the count to move within; 3 of the bag's second count leave 5 - 3 =
    // 2.
    post(Rec(1053, 20).i32(4, 0).i32(8, 800).i32(12, 3).i32(16, 1));
    EXPECT_EQ(bag(800), std::make_pair(2, 2));
    ASSERT_NE(props->GetStorePropsById(800), nullptr);
    EXPECT_EQ(store(800), std::make_pair(0, 3));
    EXPECT_EQ(+props->GetStorePropsById(800)->place, 1);
    // Into an entry the store has: the count grows.
    post(Rec(1053, 20).i32(4, 0).i32(8, 800).i32(12, 2).i32(16, 0));
    EXPECT_EQ(bag(800), std::make_pair(0, 2));
    EXPECT_EQ(store(800), std::make_pair(2, 3));
    // Back into a bag that lacks it: a bag entry.
    post(Rec(1053, 20).i32(4, 0).i32(8, 800).i32(12, 2).i32(16, 1));
    EXPECT_EQ(bag(800), kNone);
    // The store holds 2 and 3 + 2 = 5 by now. All 5 of its second count go back, and its entry
    // survives because the first count is still 2.
    post(Rec(1053, 20).i32(4, 1).i32(8, 800).i32(12, 5).i32(16, 1));
    EXPECT_EQ(store(800), std::make_pair(2, 0));
    EXPECT_EQ(bag(800), std::make_pair(0, 5));
    EXPECT_EQ(+props->GetBagPropsById(800)->place, 0);
    // A source without the item: nothing moves.
    post(Rec(1053, 20).i32(4, 1).i32(8, 801).i32(12, 1).i32(16, 0));
    EXPECT_TRUE(engine::Log::contains("Waring:Can't Find Props!"));
    EXPECT_EQ(bag(801), kNone);
    EXPECT_EQ(posts->count(2607), 0);
}

TEST_F(PropsTest, BagCapacityGoesIntoTheRoleRecord) {
    posts->observe(2600);
    post(Rec(1058, 8).i32(4, 60));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->propsPack, 60);
    EXPECT_EQ(+hub->getPlayerRoleInfo()->homeId, kHomeId);
    EXPECT_EQ(posts->count(2600), 1);
    // The capacity takes bytes 4 to 7, so a record of 7 bytes lacks its last byte and the earlier
    // 60 must remain.
    post(Rec(1058, 8).i32(4, 70).cut(7));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->propsPack, 60);
}

TEST_F(PropsTest, GoodsBoughtGoToTheNamedCountAndAreMarked) {
    posts->observe(2607);
    post(Rec(1063, 17).i32(4, 800).i32(12, 4).u8(16, 1));
    EXPECT_EQ(bag(800), std::make_pair(0, 4));
    EXPECT_EQ(+props->GetNewPropsById(800)->count2, 1);
    // The item is already in the bag, and the first count is marked all the same. AddPropsCount
    // marks only when it creates the entry.
    post(Rec(1063, 17).i32(4, 800).i32(12, 2).u8(16, 0));
    EXPECT_EQ(bag(800), std::make_pair(2, 4));
    EXPECT_EQ(+props->GetNewPropsById(800)->count1, 1);
    // Another count byte adds nothing but still creates the entry.
    post(Rec(1063, 17).i32(4, 801).i32(12, 9).u8(16, 2));
    EXPECT_EQ(bag(801), std::make_pair(0, 0));
    EXPECT_EQ(posts->count(2607), 0);
}

TEST_F(PropsTest, InstanceAwardAddsTheEntriesWithinTheRecord) {
    posts->observe(2607);
    Rec r(1161, 128);
    // An id of -1 marks an unused entry. The record carries ten places of 12 bytes from byte 8,
    // which gives 8 + 10 * 12 = 128, and the test then fills four of them.
    for (int i = 0; i < 10; ++i) r.i32(8 + 12 * i, -1);
    r.i32(8, 800).i32(12, 2).i32(16, 0);
    r.i32(20, 801).i32(24, 3).i32(28, 1);
    r.i32(32, 931).i32(36, 3).i32(40, 0);     // excluded
    r.i32(116, 802).i32(120, 1).i32(124, 0);  // the tenth entry
    post(r);
    EXPECT_EQ(bag(800), std::make_pair(2, 0));
    EXPECT_EQ(bag(801), std::make_pair(0, 3));
    EXPECT_EQ(bag(931), kNone);
    EXPECT_EQ(bag(802), std::make_pair(1, 0));
    // One post for each new item, 800, 801 and 802; the excluded 931 adds none.
    EXPECT_EQ(posts->count(2607), 3);
    // Cut inside the tenth entry: the first nine are read, the tenth is not.
    props->GetBagProps().clear();
    // The tenth entry covers 116 to 127, so 125 bytes cut into its last field. (125 - 8) / 12
    // gives 9 whole entries.
    r.cut(125);
    post(r);
    EXPECT_EQ(bag(800), std::make_pair(2, 0));
    EXPECT_EQ(bag(802), kNone);
}

TEST_F(PropsTest, BlueprintMadeTakesItsFragments) {
    stock(701, 7, 0);
    // The record names only the blueprint 700 and the number made, 2. That 701 is its fragment is
    // looked up elsewhere; 7 - 1 = 6 fragments are spent on the two.
    post(Rec(1099, 16).i32(4, 700).i32(8, 0).i32(12, 2));
    EXPECT_EQ(bag(700), std::make_pair(2, 0));
    EXPECT_EQ(bag(701), std::make_pair(1, 0));
    // An empty fragment text, or one number only: no fragments taken.
    post(Rec(1099, 16).i32(4, 702).i32(8, 0).i32(12, 1));
    post(Rec(1099, 16).i32(4, 704).i32(8, 0).i32(12, 1));
    EXPECT_EQ(bag(702), std::make_pair(1, 0));
    EXPECT_EQ(bag(704), std::make_pair(1, 0));
    EXPECT_EQ(bag(701), std::make_pair(1, 0));
}

TEST_F(PropsTest, ClearEmptiesBagAndStoreButKeepsMarkers) {
    // Added through AddPropsCount and not stock(), because only the former leaves the marker that
    // has to outlive clear().
    props->AddPropsCount(800, 1, 0);
    stock(801, 1, 0, 1);
    props->clear();
    EXPECT_TRUE(props->GetBagProps().empty());
    EXPECT_TRUE(props->GetStoreProps().empty());
    EXPECT_NE(props->GetNewPropsById(800), nullptr);
    // Still registered: the next list arrives.
    post(propsList({entry(800, 1, 0, 0)}, 1));
    EXPECT_EQ(bag(800), std::make_pair(1, 0));
}

}  // namespace
}  // namespace itemstest
