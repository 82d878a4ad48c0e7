/*
 * Checks how a message made from an id and raw bytes keeps its payload, who gives up its
 * references and what gets logged. A message either has its own copy of the bytes or, when made in
 * a batch, reads them in place from a counted block. What createWithData returns is left to the
 * release pool, which the tests drain, while the thread-safe and batch forms hand over one
 * reference that the test releases itself. Log, notifier and pool are global, so the order of
 * clearing, draining and checking matters within a test. The singleton registry is covered here
 * too, by counting references.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Common/SMessage.h"
#include "Common/SingletonManager.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"

namespace {

class Keeper : public engine::Object {
public:
    // The payload is copied before it is scribbled on, so copies holds what this observer was
    // given and not what it left for the next one.
    void onMsg(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        copies.emplace_back(msg->getMsgData(), msg->getMsgData() + msg->GetMsgLength());
        // The length is tested because an empty message has null data.
        if (scribble && msg->GetMsgLength() > 0) msg->getMsgData()[0] = 'X';
        ids.push_back(msg->GetMsgIDInt());
    }
    std::vector<std::string> copies;
    std::vector<int> ids;
    bool scribble = false;
};

// Outlives each test, so a test that counts destructions sets it to 0 first.
int g_destroyed = 0;
class Counted : public engine::Object {
public:
    ~Counted() override { ++g_destroyed; }
};

class SMessageTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
};

}  // namespace

TEST_F(SMessageTest, CreationRules) {
    // A length of 0 wins over the pointer: the text is dropped and the data is null.
    SMessage* empty = SMessage::createWithData(2601, "ignored", 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMsgData(), nullptr);
    EXPECT_EQ(empty->GetMsgLength(), 0);
    EXPECT_STREQ(empty->GetMsgID(), "2601");
    EXPECT_EQ(empty->GetMsgIDInt(), 2601);
    EXPECT_TRUE(engine::Log::has("Rec: 2601 length 0"));

    // Null data is refused only together with a length other than 0; the same null with length 0
    // makes a valid empty message further down. A negative length is refused even with real data.
    EXPECT_EQ(SMessage::createWithData(1206, nullptr, 8), nullptr);
    EXPECT_EQ(SMessage::createWithData_ThreadSafe(1206, nullptr, 8), nullptr);
    EXPECT_EQ(SMessage::createWithData(1206, "abc", -1), nullptr);

    engine::Log::clear();
    // Id 6205 gets no "Rec" line, here or in a batch. The message is not in the pool, so without
    // the release below it would leak.
    SMessage* beat = SMessage::createWithData_ThreadSafe(6205, "\x04\x00\x3d\x18", 4);
    ASSERT_NE(beat, nullptr);
    EXPECT_FALSE(engine::Log::contains("Rec: 6205"));
    EXPECT_EQ(beat->getReferenceCount(), 1);  // the caller's only reference
    beat->release();

    // The literal is in two parts because a hex escape takes every hex digit that follows: in one
    // piece, "\x04abcd" would read on through a, b, c and d.
    const char data[] =
        "\x08\x00\xb6\x04"
        "abcd";
    SMessage* msg = SMessage::createWithData(1206, data, 8);
    ASSERT_NE(msg, nullptr);
    EXPECT_NE(msg->getMsgData(), data);
    EXPECT_EQ(std::memcmp(msg->getMsgData(), data, 8), 0);
    EXPECT_TRUE(engine::Log::has("Rec: 1206 length 8"));
    EXPECT_STREQ(SMessage::createWithData(12345, nullptr, 0)->GetMsgID(), "12345");
    // Drained last, since the messages and the id texts read above belong to the pool until now.
    engine::ReleasePool::drain();
}

// Observer a is registered first and scribbles, so b sees the change within one post: "hello"
// reaches a and "Xello" reaches b. The second message starts as "hello" again and goes the same
// way, which gives b two copies of "Xello".
TEST_F(SMessageTest, ObserversOfTheSameIdOwnSeparateCopies) {
    Keeper* a = new Keeper();
    Keeper* b = new Keeper();
    a->scribble = true;
    engine::Notifier::get().addObserver(a, ENGINE_NOTIFY(Keeper::onMsg), "1206");
    engine::Notifier::get().addObserver(b, ENGINE_NOTIFY(Keeper::onMsg), "1206");
    SMessage* first = SMessage::createWithData(1206, "hello", 5);
    SMessage* second = SMessage::createWithData(1206, "hello", 5);
    engine::Notifier::get().post(first->GetMsgID(), first);
    EXPECT_EQ(std::string(second->getMsgData(), 5), "hello");  // the first's change stays in the first
    engine::Notifier::get().post(second->GetMsgID(), second);
    ASSERT_EQ(b->copies.size(), 2u);
    EXPECT_EQ(b->copies[0], "Xello");
    EXPECT_EQ(b->copies[1], "Xello");
    // Copies are taken from the changed message, so they hold "Xello" in memory of their own. The
    // result of copy() is released by hand; that of copyWithZone() is not.
    SMessage* copy = static_cast<SMessage*>(first->copy());
    EXPECT_NE(copy->getMsgData(), first->getMsgData());
    EXPECT_EQ(std::string(copy->getMsgData(), 5), "Xello");
    EXPECT_EQ(copy->GetMsgIDInt(), 1206);
    copy->release();
    SMessage* zoned = first->copyWithZone();
    ASSERT_NE(zoned, nullptr);
    EXPECT_NE(zoned->getMsgData(), first->getMsgData());
    EXPECT_EQ(std::string(zoned->getMsgData(), 5), "Xello");
    engine::ReleasePool::drain();
    // Observers are removed before their objects are released, so that no registration outlasts
    // its target.
    engine::Notifier::get().removeAllObservers(a);
    engine::Notifier::get().removeAllObservers(b);
    a->release();
    b->release();
}

TEST_F(SMessageTest, SingletonRegistryHoldsWhatIsPushed) {
    SingletonManager::releaseInstance();  // none yet: nothing happens
    g_destroyed = 0;
    engine::Object* obj = new Counted();
    SingletonManager::getInstance()->pushSingleton(obj);
    SingletonManager::getInstance()->pushSingleton(obj);  // held twice
    SingletonManager::getInstance()->pushSingleton(nullptr);
    EXPECT_EQ(SingletonManager::getInstance()->count(), 2u);
    // One reference from new and one for each of the two pushes; the null push adds neither an
    // entry nor a reference. After the test's own release two are left, and both go with the
    // registry.
    EXPECT_EQ(obj->getReferenceCount(), 3);
    obj->release();
    EXPECT_EQ(g_destroyed, 0);
    SingletonManager::releaseInstance();
    EXPECT_EQ(g_destroyed, 1);                                // released twice, destroyed
    EXPECT_EQ(SingletonManager::getInstance()->count(), 0u);  // a new, empty registry
    // Asking for the count just above made a fresh registry, so it is released again to leave none
    // behind.
    SingletonManager::releaseInstance();
}

// The text is cut but the number is not: 123456789 reads "1234567" as text, the same as id
// 1234567, while GetMsgIDInt() still tells the two apart. Ids longer than seven characters could
// therefore meet under one notification name.
TEST_F(SMessageTest, IdTextIsWrittenWhenAskedFor) {
    const struct {
        int id;
        const char* text;
    } cases[] = {{0, "0"},     {7, "7"},           {1206, "1206"},       {65535, "65535"},
                 {-12, "-12"}, {1234567, "1234567"}, {123456789, "1234567"}};  // 7 characters at most
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SMessage* msg = SMessage::createWithData_ThreadSafe(c.id, "abcd", 4);
        ASSERT_NE(msg, nullptr);
        EXPECT_STREQ(msg->GetMsgID(), c.text);
        EXPECT_STREQ(msg->GetMsgID(), c.text);  // asked again: the same text
        EXPECT_EQ(msg->GetMsgIDInt(), c.id);
        // Read after the id text has been written, to show that writing it leaves the payload
        // alone.
        EXPECT_EQ(std::string(msg->getMsgData(), 4), "abcd");
        msg->release();
    }
    // A message made by its constructor and initialised twice.
    SMessage* plain = new SMessage();
    ASSERT_TRUE(plain->initWithData(1017, "xy", 2));
    EXPECT_STREQ(plain->GetMsgID(), "1017");
    // The id text was already asked for as "1017", so a second initialisation must discard that
    // text along with the old payload.
    ASSERT_TRUE(plain->initWithData(2601, nullptr, 0));
    EXPECT_STREQ(plain->GetMsgID(), "2601");
    EXPECT_EQ(plain->getMsgData(), nullptr);
    EXPECT_FALSE(plain->initWithData(2601, nullptr, 3));
    plain->release();
}

TEST_F(SMessageTest, RecLineFollowsTheDebugSwitch) {
    engine::Log::setDebugEnabled(false);
    SMessage* quiet = SMessage::createWithData_ThreadSafe(1206, "abcd", 4);
    // Turning the switch back on brings no late line: it counts at the moment the message is made.
    engine::Log::setDebugEnabled(true);
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(engine::Log::contains("Rec:"));
    quiet->release();
    // A refused message is logged either way.
    engine::Log::setDebugEnabled(false);
    EXPECT_EQ(SMessage::createWithData_ThreadSafe(1206, nullptr, 4), nullptr);
    engine::Log::setDebugEnabled(true);
    EXPECT_TRUE(engine::Log::has("SMessage::initWithData() Error! id 1206 length 4 data null"));
    SMessage* loud = SMessage::createWithData_ThreadSafe(1206, "abcd", 4);
    EXPECT_TRUE(engine::Log::has("Rec: 1206 length 4"));
    loud->release();
}

TEST_F(SMessageTest, BatchPayloadsLieInTheSharedBytesUntilOwned) {
    SMessage::Bytes* bytes = SMessage::Bytes::create(64);
    char* at = bytes->data();
    const char recA[] = {8, 0, 7, 0, 'a', 'b', 'c', 'd'};
    const char recB[] = {5, 0, 1, 0, 'z'};
    std::memcpy(at, recA, sizeof(recA));
    std::memcpy(at + 8, recB, sizeof(recB));
    // Each record is id, offset and length. The first takes bytes 0 to 7, the second 8 to 12, and
    // the third starts at 13 with length 0, so it gets null data instead of a pointer into the
    // block.
    const SMessage::Record records[] = {{7, 0, 8}, {1, 8, 5}, {6205, 13, 0}};
    SMessage* msgs[3] = {};
    engine::Log::clear();
    ASSERT_EQ(SMessage::createBatch(bytes, records, 3, msgs), 3);
    EXPECT_TRUE(engine::Log::has("Rec: 7 length 8"));
    EXPECT_TRUE(engine::Log::has("Rec: 1 length 5"));
    EXPECT_FALSE(engine::Log::contains("Rec: 6205"));
    EXPECT_EQ(msgs[0]->getMsgData(), at);  // read in place, no copy
    EXPECT_EQ(msgs[1]->getMsgData(), at + 8);
    EXPECT_EQ(msgs[2]->getMsgData(), nullptr);
    EXPECT_STREQ(msgs[1]->GetMsgID(), "1");
    for (SMessage* m : msgs) EXPECT_EQ(m->getReferenceCount(), 1);

    // The creator's reference goes; the messages keep the bytes.
    bytes->release();
    // The extra reference keeps this message alive past its first release below, so its copied
    // payload can be read once the other two messages are gone.
    msgs[1]->retain();
    msgs[1]->ownPayload();
    EXPECT_FALSE(msgs[1]->sharesPayload());
    EXPECT_NE(msgs[1]->getMsgData(), at + 8);
    EXPECT_EQ(std::string(msgs[1]->getMsgData(), 5), std::string(recB, 5));
    // Writes into the block itself. The second message has its own copy by now and is not
    // affected.
    msgs[0]->getMsgData()[4] = 'X';  // the shared bytes are still there
    msgs[0]->release();
    msgs[2]->release();  // the bytes go here (ASan would see a late read)
    msgs[1]->release();
    EXPECT_EQ(std::string(msgs[1]->getMsgData(), 5), std::string(recB, 5));
    msgs[1]->release();  // the batch's memory goes with its last message
    // Without a block no message is made and the count is 0.
    EXPECT_EQ(SMessage::createBatch(nullptr, records, 3, msgs), 0);
}

TEST_F(SMessageTest, OwnedBytesFollowTheMessagesThatReadThem) {
    // The owner sees its bytes shared exactly while a batch message still
    // reads them, whatever the order: a message stops reading when it ends,
    // copies its payload or takes a new one.
    enum Step { kEnd, kOwn, kInit };
    // Both arrays are indexed by step, not by message: order[k] names the message and how[k] says
    // what happens to it. In "mixed", message 2 is initialised anew, then message 0 ends, then
    // message 1 copies its payload.
    struct Case {
        const char* name;
        int order[3];
        Step how[3];
    };
    const Case cases[] = {{"ended in order", {0, 1, 2}, {kEnd, kEnd, kEnd}},
                          {"ended backwards", {2, 1, 0}, {kEnd, kEnd, kEnd}},
                          {"copied", {1, 0, 2}, {kOwn, kOwn, kOwn}},
                          {"mixed", {2, 0, 1}, {kInit, kEnd, kOwn}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SMessage::Bytes* bytes = SMessage::Bytes::create(12);
        // The creator's own reference does not count as sharing.
        EXPECT_FALSE(bytes->shared());
        const SMessage::Record records[] = {{1, 0, 4}, {2, 4, 4}, {3, 8, 4}};
        SMessage* msgs[3] = {};
        ASSERT_EQ(SMessage::createBatch(bytes, records, 3, msgs), 3);
        for (int k = 0; k < 3; ++k) {
            // Tested before each step, so in the last round a single remaining reader must still
            // be enough.
            EXPECT_TRUE(bytes->shared()) << k;
            SMessage* m = msgs[c.order[k]];
            switch (c.how[k]) {
                // Set to null so that the checks below do not touch a message that has ended.
                case kEnd: m->release(); m = nullptr; break;
                case kOwn: m->ownPayload(); break;
                case kInit: ASSERT_TRUE(m->initWithData(9, "abcd", 4)); break;
            }
            if (m != nullptr) {
                EXPECT_FALSE(m->sharesPayload());
                EXPECT_EQ(m->GetMsgLength(), 4);
                msgs[c.order[k]] = m;
            } else {
                msgs[c.order[k]] = nullptr;
            }
        }
        // Messages that copied or were initialised anew are still alive here, so sharing follows
        // the readers of the block and not the number of messages.
        EXPECT_FALSE(bytes->shared());
        for (SMessage* m : msgs)
            if (m) m->release();
        bytes->release();
    }
}
