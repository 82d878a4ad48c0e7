// Array, dictionary and text object: ownership, order and bad indexes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
#include "engine/ReleasePool.h"
#include "engine/TextValue.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Checks ownership mostly through reference counts. Each text starts with one reference held by
// the fixture, and every place in a container adds one, so an expected count is one plus the
// places that hold the text. A test has to leave the fixture's reference alone, because TearDown()
// releases it.
class ContainersTest : public ::testing::Test {
protected:
    // Three texts, each held only by the test (count 1).
    void SetUp() override {
        for (int i = 0; i < 3; ++i) items[i] = new TextValue(std::to_string(i));
    }
    void TearDown() override {
        for (TextValue* t : items) t->release();
    }
    engine::testing::EngineGuard guard;
    TextValue* items[3] = {};
};

}  // namespace

TEST_F(ContainersTest, ArrayRetainsKeepsOrderAndReleasesOnRemoval) {
    ObjectArray* a = new ObjectArray();
    a->add(items[0]);
    a->add(items[2]);
    a->insert(items[1], 1);
    EXPECT_EQ(a->count(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a->at(i), items[i]);
        EXPECT_EQ(items[i]->getReferenceCount(), 2);
    }
    EXPECT_EQ(a->first(), items[0]);
    EXPECT_EQ(a->last(), items[2]);
    EXPECT_EQ(a->indexOf(items[2]), 2u);
    // The array is now 0, 1, 2, 0. Removing the first match leaves 1, 2, 0, so items[0] is last
    // and still held once by the array.
    a->add(items[0]);
    a->remove(items[0]);  // the first occurrence only
    EXPECT_EQ(a->at(0), items[1]);
    EXPECT_EQ(a->last(), items[0]);
    EXPECT_EQ(items[0]->getReferenceCount(), 2);
    // Gives 2, 2, 0: the replaced items[1] is released, and the same object may stand in two
    // places.
    a->replace(0, items[2]);
    EXPECT_EQ(items[1]->getReferenceCount(), 1);
    a->removeAt(0);
    EXPECT_EQ(a->count(), 2u);
    a->removeAll();
    EXPECT_TRUE(a->empty());
    for (TextValue* t : items) EXPECT_EQ(t->getReferenceCount(), 1);
    a->release();
}

TEST_F(ContainersTest, ArrayBadIndexesAssertAndChangeNothing) {
    ObjectArray* a = new ObjectArray();
    a->add(items[0]);
    EXPECT_EQ(a->at(1), nullptr);
    a->removeAt(5);
    a->insert(items[1], 3);
    a->replace(1, items[1]);
    a->add(nullptr);
    // One assert for each bad call above: at, removeAt, insert, replace and the null add. The
    // count is read before the calls below can affect it.
    EXPECT_EQ(Log::assertCount(), 5);
    EXPECT_EQ(a->count(), 1u);
    EXPECT_EQ(items[1]->getReferenceCount(), 1);
    EXPECT_EQ(a->indexOf(items[1]), ObjectArray::npos);
    a->remove(items[1]);  // absent: no-op
    a->release();
    ObjectArray* empty = new ObjectArray();
    EXPECT_EQ(empty->first(), nullptr);
    EXPECT_EQ(empty->last(), nullptr);
    empty->release();
}

TEST_F(ContainersTest, ArrayCopyRetainsEveryElementAndDestructionReleases) {
    ObjectArray* a = ObjectArray::create();
    for (TextValue* t : items) a->add(t);
    // The copy is shallow: it holds the same texts and adds a reference to each. The caller owns
    // it with a count of 1, unlike the autoreleased original.
    ObjectArray* b = static_cast<ObjectArray*>(a->copy());
    EXPECT_EQ(b->getReferenceCount(), 1);
    // The fixture, a and b hold one reference each.
    for (TextValue* t : items) EXPECT_EQ(t->getReferenceCount(), 3);
    ReleasePool::drain();  // the autoreleased original goes
    for (TextValue* t : items) EXPECT_EQ(t->getReferenceCount(), 2);
    EXPECT_EQ(b->at(2), items[2]);
    b->release();
    for (TextValue* t : items) EXPECT_EQ(t->getReferenceCount(), 1);
}

TEST_F(ContainersTest, DictKeepsInsertionOrderAndReleasesReplacedValues) {
    ObjectDict* d = new ObjectDict();
    d->set("zeta", items[0]);
    d->set("alpha", items[1]);
    d->set("mid", items[2]);
    d->set("zeta", items[2]);  // replaces, keeps its place
    EXPECT_EQ(items[0]->getReferenceCount(), 1);
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(d->get("zeta"), items[2]);
    EXPECT_EQ(d->get("missing"), nullptr);
    EXPECT_EQ(d->getText("alpha"), items[1]);
    // The key exists but holds a text, so asking for a dictionary gives null.
    EXPECT_EQ(d->getDict("alpha"), nullptr);
    d->remove("alpha");
    d->remove("missing");
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"zeta", "mid"}));
    EXPECT_EQ(d->get("mid"), items[2]);
    EXPECT_EQ(items[1]->getReferenceCount(), 1);
    ObjectDict* c = static_cast<ObjectDict*>(d->copy());
    // One reference from the fixture, and two from each dictionary, where both "zeta" and "mid"
    // hold this text.
    EXPECT_EQ(items[2]->getReferenceCount(), 5);
    d->release();
    c->release();
    EXPECT_EQ(items[2]->getReferenceCount(), 1);
}

// A dictionary answers alike below and past the size where it starts a hash
// index, and through removals that take it back below.
TEST_F(ContainersTest, DictAnswersAlikeAsItGrowsAndShrinks) {
    ObjectDict* d = new ObjectDict();
    std::vector<std::string> order;
    for (int i = 0; i < 20; ++i) {
        std::string key = "k" + std::to_string(i);
        // Odd keys are passed as an lvalue and even ones as a temporary, so both ways of setting
        // are used on either side of the index size.
        if (i % 2)
            d->set(key, items[i % 3]);
        else
            d->set(std::string(key), items[i % 3]);  // the moving one
        order.push_back(key);
        // Looks up every key so far after each insertion, plus one not yet set, so the switch to
        // the index is covered at whatever size it happens.
        for (int j = 0; j <= i; ++j)
            ASSERT_EQ(d->get("k" + std::to_string(j)), items[j % 3]) << i;
        ASSERT_EQ(d->get("k" + std::to_string(i + 1)), nullptr);
    }
    // k4 held items[1], since 4 % 3 is 1. The new value must survive the removals below.
    d->set("k4", items[0]);  // replaced in place past the index size
    EXPECT_EQ(d->keys(), order);
    // Removes the ten odd keys from the back, leaving ten even ones. Each removal shifts the later
    // keys, so the order and every remaining lookup are checked again each time.
    for (int i = 19; i >= 0; i -= 2) {
        d->remove("k" + std::to_string(i));
        order.erase(std::find(order.begin(), order.end(), "k" + std::to_string(i)));
        EXPECT_EQ(d->keys(), order);
        for (const std::string& k : order) EXPECT_TRUE(d->has(k)) << k;
        EXPECT_FALSE(d->has("k" + std::to_string(i)));
    }
    EXPECT_EQ(d->get("k4"), items[0]);
    EXPECT_EQ(d->count(), 10u);
    d->release();
    for (TextValue* t : items) EXPECT_EQ(t->getReferenceCount(), 1);
}

// The number is read from the front and the rest ignored. The integer drops the fraction towards
// zero (-3.75 gives -3), honours an exponent (1e3x gives 1000) and stops at the largest int when
// too big. The flag is true for a non-zero number or for exactly "true" in lower case.
TEST_F(ContainersTest, TextReadsNumbersAndFlagsByTheLeadingNumberRule) {
    struct Case {
        const char* text;
        int i;
        float f;
        bool flag;
    };
    const Case cases[] = {
        {"12ab", 12, 12.f, true},     {"  -3.75", -3, -3.75f, true},
        {"abc", 0, 0.f, false},       {"", 0, 0.f, false},
        {"true", 0, 0.f, true},       {"TRUE", 0, 0.f, false},
        {"false", 0, 0.f, false},     {"0", 0, 0.f, false},
        {"1e3x", 1000, 1000.f, true}, {"99999999999", 2147483647, 1e11f, true},
    };
    for (const Case& c : cases) {
        TextValue* t = TextValue::create(c.text);
        EXPECT_EQ(t->intValue(), c.i) << c.text;
        EXPECT_FLOAT_EQ(t->floatValue(), c.f) << c.text;
        EXPECT_EQ(t->boolValue(), c.flag) << c.text;
    }
    // This is 2^53 + 1, which a double cannot hold, so a conversion by way of double would give a
    // different number.
    EXPECT_EQ(TextValue::create("9007199254740993")->int64Value(), 9007199254740993LL);
    TextValue* copy = static_cast<TextValue*>(TextValue::create("x")->copy());
    EXPECT_EQ(copy->getText(), "x");
    copy->release();
}
