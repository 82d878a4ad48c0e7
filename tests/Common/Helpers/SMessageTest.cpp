/*
 * Checks how SMessage makes, copies, shares and reuses its payload, and how SingletonManager holds
 * the objects pushed into it. Messages from createWithData are left to the release pool and go at
 * a drain, while those from createWithData_ThreadSafe, createInPlace and new belong to the test,
 * which releases them itself. Many checks read the text collected by engine::Log, so clearing the
 * log or switching debug output must happen before the call under test. The fixture's tests run
 * with an EngineGuard in place; the payload block test at the end uses no fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/SingletonManager.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"

namespace {

class Keeper : public engine::Object {
public:
    // The bytes are copied before the first one is overwritten, so copies holds the payload as it
    // arrived and not as this observer leaves it.
    void onMsg(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        copies.emplace_back(msg->getMsgData(), msg->getMsgData() + msg->GetMsgLength());
        // The length check matters because an empty message has a null data pointer.
        if (scribble && msg->GetMsgLength() > 0) msg->getMsgData()[0] = 'X';
        ids.push_back(msg->GetMsgIDInt());
    }
    std::vector<std::string> copies;
    std::vector<int> ids;
    bool scribble = false;
};

// Global, so it keeps its value between tests; a test that reads it has to set it to 0 first.
int g_destroyed = 0;
class Counted : public engine::Object {
public:
    ~Counted() override { ++g_destroyed; }
};

class SMessageTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the guard is constructed before the body
    // runs and destroyed after it.
    engine::testing::EngineGuard guard;
};

}  // namespace

TEST_F(SMessageTest, CreationRules) {
    // A length of 0 wins over a non-null pointer: the text is dropped and the data pointer stays
    // null.
    SMessage* empty = SMessage::createWithData(2601, "ignored", 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMsgData(), nullptr);
    EXPECT_EQ(empty->GetMsgLength(), 0);
    EXPECT_STREQ(empty->GetMsgID(), "2601");
    EXPECT_EQ(empty->GetMsgIDInt(), 2601);
    EXPECT_TRUE(engine::Log::has("Rec: 2601 length 0"));

    // Null data is accepted only with length 0, and a negative length is refused even when the
    // data is good.
    EXPECT_EQ(SMessage::createWithData(1206, nullptr, 8), nullptr);
    EXPECT_EQ(SMessage::createWithData_ThreadSafe(1206, nullptr, 8), nullptr);
    EXPECT_EQ(SMessage::createWithData(1206, "abc", -1), nullptr);

    engine::Log::clear();
    // The four bytes are two little-endian 16-bit numbers, the length 4 and the id 0x183d = 6205.
    // The length is passed explicitly because the bytes contain a zero. This id leaves no "Rec"
    // line, unlike 1206 below.
    SMessage* beat = SMessage::createWithData_ThreadSafe(6205, "\x04\x00\x3d\x18", 4);
    ASSERT_NE(beat, nullptr);
    EXPECT_FALSE(engine::Log::contains("Rec: 6205"));
    EXPECT_EQ(beat->getReferenceCount(), 1);  // the caller's only reference
    beat->release();

    // Length 8, then id 0x04b6 = 1206, then four payload bytes. The literal is split because a hex
    // escape takes every hex digit that follows, so "\x04abcd" would be read as one oversized
    // escape.
    const char data[] =
        "\x08\x00\xb6\x04"
        "abcd";
    SMessage* msg = SMessage::createWithData(1206, data, 8);
    ASSERT_NE(msg, nullptr);
    EXPECT_NE(msg->getMsgData(), data);
    EXPECT_EQ(std::memcmp(msg->getMsgData(), data, 8), 0);
    EXPECT_TRUE(engine::Log::has("Rec: 1206 length 8"));
    EXPECT_STREQ(SMessage::createWithData(12345, nullptr, 0)->GetMsgID(), "12345");
    engine::ReleasePool::drain();
}

TEST_F(SMessageTest, ObserversOfTheSameIdOwnSeparateCopies) {
    Keeper* a = new Keeper();
    Keeper* b = new Keeper();
    // Only a writes into the payload. It was registered first and is called first, so for each
    // post a records "hello" and b then records "Xello" from the same message.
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
    // Unlike the result of copyWithZone below, which is left to the pool, this copy is released by
    // hand.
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
    // A null push is ignored, so the count stays at 2.
    SingletonManager::getInstance()->pushSingleton(nullptr);
    EXPECT_EQ(SingletonManager::getInstance()->count(), 2u);
    // One reference from new plus one for each of the two pushes.
    EXPECT_EQ(obj->getReferenceCount(), 3);
    // Gives up the test's own reference; the registry's two keep the object alive until
    // releaseInstance.
    obj->release();
    EXPECT_EQ(g_destroyed, 0);
    SingletonManager::releaseInstance();
    EXPECT_EQ(g_destroyed, 1);                                // released twice, destroyed
    EXPECT_EQ(SingletonManager::getInstance()->count(), 0u);  // a new, empty registry
    // The count check above created another registry, which has to be released too.
    SingletonManager::releaseInstance();
}

TEST_F(SMessageTest, IdTextIsWrittenWhenAskedFor) {
    // The last row shows the cut: 123456789 keeps its first seven characters and so has the same
    // text as 1234567. GetMsgIDInt still tells the two apart.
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
        EXPECT_EQ(std::string(msg->getMsgData(), 4), "abcd");
        msg->release();
    }
    // A message made by its constructor and initialised twice.
    SMessage* plain = new SMessage();
    ASSERT_TRUE(plain->initWithData(1017, "xy", 2));
    EXPECT_STREQ(plain->GetMsgID(), "1017");
    // The text "1017" has already been asked for, so this second initialisation must replace it
    // and also drop the old payload.
    ASSERT_TRUE(plain->initWithData(2601, nullptr, 0));
    EXPECT_STREQ(plain->GetMsgID(), "2601");
    EXPECT_EQ(plain->getMsgData(), nullptr);
    EXPECT_FALSE(plain->initWithData(2601, nullptr, 3));
    plain->release();
}

TEST_F(SMessageTest, RecLineFollowsTheDebugSwitch) {
    engine::Log::setDebugEnabled(false);
    SMessage* quiet = SMessage::createWithData_ThreadSafe(1206, "abcd", 4);
    // Debug output is back on before the check, which shows that the switch counts at the moment
    // the message is made.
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

TEST_F(SMessageTest, InPlacePayloadIsReadWhereItLiesUntilOwned) {
    const char record[8] = {8, 0, 7, 0, 'a', 'b', 'c', 'd'};
    // On the heap, so that it can be freed halfway through the test while the message lives on.
    char* bytes = new char[8];
    std::memcpy(bytes, record, 8);
    engine::Log::clear();
    SMessage* msg = SMessage::createInPlace(7, bytes, 8);
    ASSERT_NE(msg, nullptr);
    EXPECT_FALSE(engine::Log::contains("Rec:"));  // the cut logs it
    EXPECT_EQ(msg->getMsgData(), bytes);          // no copy
    EXPECT_TRUE(msg->sharesPayload());
    EXPECT_EQ(msg->getReferenceCount(), 1);
    EXPECT_STREQ(msg->GetMsgID(), "7");

    msg->ownPayload();
    EXPECT_FALSE(msg->sharesPayload());
    // Compared while the old block still exists; once it is freed, its address could be handed out
    // again.
    EXPECT_NE(msg->getMsgData(), bytes);
    delete[] bytes;  // ASan sees any read of the old place from here on
    EXPECT_EQ(std::string(msg->getMsgData(), 8), std::string(record, 8));
    msg->ownPayload();  // already its own: nothing changes
    EXPECT_EQ(msg->GetMsgLength(), 8);
    msg->release();

    SMessage* empty = SMessage::createInPlace(6205, nullptr, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->sharesPayload());
    EXPECT_EQ(empty->getMsgData(), nullptr);
    empty->release();
    char one = 'z';
    EXPECT_EQ(SMessage::createInPlace(1, nullptr, 4), nullptr);
    EXPECT_EQ(SMessage::createInPlace(1, &one, -1), nullptr);
    // Only the call with null data is looked up here; its line gives the id, the length and the
    // data.
    EXPECT_TRUE(engine::Log::has("SMessage::createInPlace() Error! id 1 length 4 data null"));
}

TEST_F(SMessageTest, ResetInPlaceOnlyWhenNothingElseRefersToTheMessage) {
    char first[6] = {6, 0, 2, 0, 'x', 'y'};
    char second[5] = {5, 0, 9, 0, 'q'};
    // What stands in the way of a reset. Each case sets up one obstacle, and kNothing is the only
    // one where the reset must succeed.
    enum Hold { kNothing, kSecondOwner, kWeakHandle, kEngineMark, kOwnPayload, kOwnBlock };
    struct Case {
        const char* name;
        Hold hold;
        bool reset;
    };
    const Case cases[] = {{"nothing", kNothing, true},           {"second owner", kSecondOwner, false},
                          {"weak handle", kWeakHandle, false},   {"engine mark", kEngineMark, false},
                          {"owned payload", kOwnPayload, false}, {"payload in its block", kOwnBlock, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // createWithData_ThreadSafe copies the bytes, so this message never shares first; the
        // others start out reading it in place.
        SMessage* msg = c.hold == kOwnBlock ? SMessage::createWithData_ThreadSafe(2, first, 6)
                                            : SMessage::createInPlace(2, first, 6);
        ASSERT_NE(msg, nullptr);
        // Asking now gets the text "2" written, so the later check for "9" proves that a reset
        // does not leave old text behind.
        EXPECT_STREQ(msg->GetMsgID(), "2");
        // Declared outside the switch so that the weak handle still exists when resetInPlace is
        // called.
        engine::WeakRef<SMessage> weak;
        switch (c.hold) {
            case kSecondOwner: msg->retain(); break;
            case kWeakHandle: weak.reset(msg); break;
            case kEngineMark: msg->markEngineTarget(); break;
            case kOwnPayload: msg->ownPayload(); break;
            default: break;
        }
        // Taken after the switch because ownPayload moves the bytes to a new address.
        const char* before = msg->getMsgData();
        EXPECT_EQ(msg->resetInPlace(9, second, 5), c.reset);
        if (c.reset) {
            EXPECT_EQ(msg->GetMsgIDInt(), 9);
            EXPECT_STREQ(msg->GetMsgID(), "9");  // the id's text follows
            EXPECT_EQ(msg->getMsgData(), second);
            EXPECT_EQ(msg->GetMsgLength(), 5);
            EXPECT_TRUE(msg->sharesPayload());
        } else {
            EXPECT_EQ(msg->GetMsgIDInt(), 2);
            EXPECT_EQ(msg->getMsgData(), before);
            EXPECT_EQ(std::string(msg->getMsgData(), 6), std::string(first, 6));
        }
        // Balances the extra retain; the release after it drops the reference from creation.
        if (c.hold == kSecondOwner) msg->release();
        msg->release();
    }
    SMessage* msg = SMessage::createInPlace(2, first, 6);
    // Null data with a positive length is refused, yet the message stays usable: the next reset,
    // to an empty payload, succeeds.
    EXPECT_FALSE(msg->resetInPlace(3, nullptr, 2));
    EXPECT_TRUE(msg->resetInPlace(3, nullptr, 0));
    EXPECT_EQ(msg->getMsgData(), nullptr);
    EXPECT_FALSE(msg->sharesPayload());
    msg->release();
}

namespace {

// Bytes small and large (a large block is mapped on its own) come zeroed,
// hold what is written into them, and go on their last release.
TEST(SMessageBytesTest, SmallAndLargeBlocksComeZeroedAndKeepWhatIsWritten) {
    // Takes the sizes on both sides of kMappedFrom, where the way of allocating changes, plus a
    // small block and one of 1 MiB.
    for (size_t size : {size_t(16), SMessage::Bytes::kMappedFrom - 1, SMessage::Bytes::kMappedFrom,
                        size_t(1048576)}) {
        SMessage::Bytes* b = SMessage::Bytes::create(size);
        ASSERT_NE(b, nullptr) << size;
        EXPECT_EQ(b->size(), size);
        // It is the address of the Bytes object itself that must be a multiple of 64.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 64, 0u) << size;
        const char* p = b->data();
        size_t nonZero = 0;
        // Counts the non-zero bytes so that a bad block gives one failure and not one for each
        // byte.
        for (size_t i = 0; i < size; ++i) nonZero += p[i] != 0;
        EXPECT_EQ(nonZero, 0u) << size;
        std::memset(b->data(), 'a', size);
        b->data()[size - 1] = 'z';
        // A second reference makes the block shared; dropping it must leave the contents alone,
        // and the last release comes only after they are read.
        b->retain();
        EXPECT_TRUE(b->shared());
        b->release();
        EXPECT_FALSE(b->shared());
        EXPECT_EQ(b->data()[0], 'a');
        EXPECT_EQ(b->data()[size - 1], 'z');
        b->release();
    }
}

}  // namespace
