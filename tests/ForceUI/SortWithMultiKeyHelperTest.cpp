// The multi-key sorter: group texts and their byte order, the sort inside a
// group, priorities, modes, and the one reference it holds per engine object.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UI/ForceUI/SortWithMultiKeyHelper.h"
#include "UI/ForceUI/StandardSortItem.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"

namespace {

// Not an engine object: held without a reference.
struct PlainKeys : MultiKeySortObject {
    int k[4];
    PlainKeys(int a, int b, int c, int d) : k{a, b, c, d} {}
    int key1() const override { return k[0]; }
    int key2() const override { return k[1]; }
    int key3() const override { return k[2]; }
    int key4() const override { return k[3]; }
};

class SortWithMultiKeyHelperTest : public ::testing::Test {
protected:
    // A retained item with id `id`; released by the fixture.
    StandardSortItem* item(long long id, int k1, int k2, int k3, int k4 = 0) {
        StandardSortItem* s = StandardSortItem::create(k1, k2, k3, k4);
        s->retain();
        s->setID64(id);
        items.push_back(s);
        return s;
    }
    void TearDown() override {
        for (StandardSortItem* s : items) s->release();
    }
    static std::vector<long long> ids(const SortWithMultiKeyHelper& sorter) {
        std::vector<MultiKeySortObject*> out;
        sorter.getSortResult(out);
        std::vector<long long> r;
        for (MultiKeySortObject* o : out) r.push_back(static_cast<StandardSortItem*>(o)->getID64());
        return r;
    }

    engine::testing::EngineGuard guard;
    std::vector<StandardSortItem*> items;
};

}  // namespace

TEST_F(SortWithMultiKeyHelperTest, ModeTwoGroupsByTypeAndCardLevelAndSortsByLevel) {
    // Keys (type, card level, level) as the commander lists give them.
    struct Row {
        long long id;
        int type, cardLevel, level;
    };
    const Row rows[] = {{1, 2, 0, 7}, {2, 1, 1, 3}, {3, 1, 0, 9}, {4, 1, 0, 2}, {5, 2, 0, 5}};
    const struct {
        bool ascending;
        std::vector<long long> order;
    } cases[] = {
        // "01&00" {4 (2), 3 (9)}, "01&01" {2}, "02&00" {5 (5), 1 (7)}.
        {true, {4, 3, 2, 5, 1}},
        {false, {1, 5, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::vector<int> before;
        {
            SortWithMultiKeyHelper sorter;
            sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode2);
            sorter.setAscending(c.ascending);
            sorter.setKeyPriority(SortWithMultiKeyHelper::kKey1, SortWithMultiKeyHelper::kKey2,
                                  SortWithMultiKeyHelper::kKey3, SortWithMultiKeyHelper::kKey4);
            for (const Row& r : rows) {
                StandardSortItem* s = item(r.id, r.type, r.cardLevel, r.level);
                before.push_back(s->getReferenceCount());
                sorter.putSortObject(s);
                EXPECT_EQ(s->getReferenceCount(), before.back() + 1);
            }
            sorter.putSortObject(nullptr);  // ignored
            sorter.doSort();
            EXPECT_EQ(ids(sorter), c.order) << c.ascending;
        }
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(items[items.size() - before.size() + i]->getReferenceCount(), before[i]);
    }
}

TEST_F(SortWithMultiKeyHelperTest, GroupTextsOrderByteWise) {
    // Mode 1 over the first key: -10, -1, -2 (text order), 0, 10, 100, 11.
    const int keys[] = {11, 0, -2, 100, -1, 10, -10};
    for (bool ascending : {true, false}) {
        SortWithMultiKeyHelper sorter;
        sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode1);
        sorter.setAscending(ascending);
        for (int k : keys) sorter.putSortObject(item(k, k, 0, 0));
        sorter.doSort();
        std::vector<long long> want = {-1, -10, -2, 0, 10, 100, 11};
        if (!ascending) std::reverse(want.begin(), want.end());
        EXPECT_EQ(ids(sorter), want) << ascending;
    }
}

TEST_F(SortWithMultiKeyHelperTest, ModesPrioritiesAndPutOrder) {
    SortWithMultiKeyHelper empty;
    std::vector<MultiKeySortObject*> out(3, nullptr);
    empty.doSort();
    empty.getSortResult(out);
    EXPECT_TRUE(out.empty());

    // Mode 0: one group, sorted by the first logical key; priority 7 reads key1.
    {
        SortWithMultiKeyHelper sorter;
        sorter.setKeyPriority(static_cast<SortWithMultiKeyHelper::EKeySortPriority>(7),
                              SortWithMultiKeyHelper::kKey1, SortWithMultiKeyHelper::kKey1,
                              SortWithMultiKeyHelper::kKey1);
        sorter.putSortObject(item(1, 30, 1, 0));
        sorter.putSortObject(item(2, 10, 3, 0));
        sorter.putSortObject(item(3, 20, 2, 0));
        // Without doSort the put order stands.
        EXPECT_EQ(ids(sorter), (std::vector<long long>{1, 2, 3}));
        sorter.doSort();
        EXPECT_EQ(ids(sorter), (std::vector<long long>{2, 3, 1}));
        // Sort keys are read through the priorities of the time.
        sorter.setKeyPriority(SortWithMultiKeyHelper::kKey2, SortWithMultiKeyHelper::kKey1,
                              SortWithMultiKeyHelper::kKey1, SortWithMultiKeyHelper::kKey1);
        sorter.doSort();
        EXPECT_EQ(ids(sorter), (std::vector<long long>{1, 3, 2}));
    }
    // Mode 3 groups by three keys and sorts by key4; priorities swap key order.
    {
        SortWithMultiKeyHelper sorter;
        sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode3);
        sorter.setKeyPriority(SortWithMultiKeyHelper::kKey4, SortWithMultiKeyHelper::kKey3,
                              SortWithMultiKeyHelper::kKey2, SortWithMultiKeyHelper::kKey1);
        sorter.putSortObject(item(1, 5, 1, 1, 2));  // "02&01&01", sorted by 5
        sorter.putSortObject(item(2, 4, 1, 1, 2));  // same group, 4
        sorter.putSortObject(item(3, 9, 0, 1, 1));  // "01&01&00"
        sorter.doSort();
        EXPECT_EQ(ids(sorter), (std::vector<long long>{3, 2, 1}));
    }
    // A mode outside 0 to 3 files nothing and holds nothing.
    {
        StandardSortItem* s = item(9, 1, 1, 1);
        const int refs = s->getReferenceCount();
        SortWithMultiKeyHelper sorter;
        sorter.setKeySortMode(static_cast<SortWithMultiKeyHelper::EKeySortMode>(4));
        sorter.putSortObject(s);
        EXPECT_EQ(s->getReferenceCount(), refs);
        sorter.getSortResult(out);
        EXPECT_TRUE(out.empty());
    }
    // Objects that are no engine objects are sorted too.
    {
        PlainKeys a(3, 0, 0, 0), b(1, 0, 0, 0);
        SortWithMultiKeyHelper sorter;
        sorter.putSortObject(&a);
        sorter.putSortObject(&b);
        sorter.doSort();
        sorter.getSortResult(out);
        EXPECT_EQ(out, (std::vector<MultiKeySortObject*>{&b, &a}));
        sorter.reset();
        sorter.getSortResult(out);
        EXPECT_TRUE(out.empty());
    }
}
