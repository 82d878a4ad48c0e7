// The receive pool without a connection: bytes are fed as a receive would
// deliver them, and a helper thread plays the connection thread's hand-off.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "NetTestSupport.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

using namespace nettest;

namespace {

const char kPolicy[] =
    "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /> </cross-domain-policy>";

class NetCtrlPool : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
    NetInScene scene;
    NetCtrl* net = scene.net;
    Recorder* recorder = new Recorder();
    long frame = 0;

    void SetUp() override {
        recorder->frame = &frame;
        for (int id : {1, 2, 3, 7, 1206, 2000, 4660}) recorder->observe(std::to_string(id));
    }
    void TearDown() override {
        engine::Notifier::get().removeAllObservers(recorder);
        recorder->release();
        SConnectRetryBox::resetForTest();
    }
    bool feed(const std::vector<uint8_t>& bytes) {
        return net->feedReceived(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    }
    // Hands what was cut to the main thread and steps frames until it is posted.
    void postAll() {
        if (net->getRecMsgCount() == 0) return;
        std::thread handoff([this] { net->excuteDisposeMsg(); });
        EXPECT_TRUE(stepUntil([this] { return net->getRecMsgCount() == 0 && !net->isPosting(); }, frame));
        handoff.join();
    }
};

std::vector<uint8_t> pattern(int id, size_t payload, int seed) {
    std::vector<uint8_t> r = rec(id, payload);
    for (size_t i = 4; i < r.size(); ++i) r[i] = static_cast<uint8_t>((i * 7 + seed) % 251);
    return r;
}

std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST_F(NetCtrlPool, TwoRecordsInOneReceiveArePostedInOrderInOneFrame) {
    const auto a = pattern(1206, 10, 1);
    const auto b = pattern(7, 0, 2);
    ASSERT_TRUE(feed(cat({a, b})));
    EXPECT_EQ(net->getRecMsgCount(), 2u);
    postAll();
    ASSERT_EQ(recorder->got.size(), 2u);
    EXPECT_EQ(recorder->got[0].id, 1206);
    EXPECT_EQ(recorder->got[0].bytes, a);
    EXPECT_EQ(recorder->got[1].id, 7);
    EXPECT_EQ(recorder->got[1].bytes, b);  // a head alone is a complete record
    EXPECT_EQ(recorder->got[0].frame, recorder->got[1].frame);
    EXPECT_FALSE(net->isAwaitingReply());
}

TEST_F(NetCtrlPool, SplitRecordIsCutOnceAfterItsLastByte) {
    const auto r = pattern(2000, 40, 3);
    const auto next = pattern(1, 2, 4);
    struct Case {
        const char* name;
        std::vector<size_t> cuts;
    };
    const Case cases[] = {{"after 3 bytes", {3}},
                          {"after the head", {4}},
                          {"after the head and one short of the end", {4, r.size() - 1}},
                          {"byte by byte", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->got.clear();
        std::vector<size_t> cuts = c.cuts;
        if (cuts.empty())
            for (size_t i = 1; i < r.size(); ++i) cuts.push_back(i);
        size_t from = 0;
        for (size_t cut : cuts) {
            ASSERT_TRUE(feed(std::vector<uint8_t>(r.begin() + from, r.begin() + cut)));
            EXPECT_EQ(net->getRecMsgCount(), 0u) << "cut at " << cut;
            from = cut;
        }
        // The last piece also carries the start of the next record.
        ASSERT_TRUE(feed(cat({std::vector<uint8_t>(r.begin() + from, r.end()),
                              std::vector<uint8_t>(next.begin(), next.begin() + 2)})));
        EXPECT_EQ(net->getRecMsgCount(), 1u);
        postAll();
        ASSERT_EQ(recorder->got.size(), 1u);
        EXPECT_EQ(recorder->got[0].bytes, r);
        ASSERT_TRUE(feed(std::vector<uint8_t>(next.begin() + 2, next.end())));
        postAll();
        ASSERT_EQ(recorder->got.size(), 2u);
        EXPECT_EQ(recorder->got[1].bytes, next);
    }
}

TEST_F(NetCtrlPool, StreamNearTheEndMovesToTheStartWithoutLosingAByte) {
    // Fill most of the buffer with complete records (waiting records keep
    // the buffer from starting over), then send a 65535-byte record in
    // small pieces so that its unread bytes must be moved.
    int seed = 0;
    size_t posted = 0;
    while (net->getRecFillPos() + 60000 + 8192 < NetCtrl::kRecBuffSize - 1 - 20000) {
        ASSERT_TRUE(feed(pattern(3, 59996, seed++)));
        posted++;
    }
    const auto big = pattern(4660, 65531, 99);
    ASSERT_EQ(big.size(), 65535u);
    ASSERT_TRUE(feed(std::vector<uint8_t>(big.begin(), big.begin() + 997)));
    postAll();
    ASSERT_EQ(recorder->got.size(), posted);
    const int fillBefore = net->getRecFillPos();
    ASSERT_GT(fillBefore, NetCtrl::kRecBuffSize / 2);
    bool moved = false;
    for (size_t from = 997; from < big.size(); from += 997) {
        const size_t to = std::min(big.size(), from + 997);
        ASSERT_TRUE(feed(std::vector<uint8_t>(big.begin() + from, big.begin() + to)));
        if (net->getRecFillPos() < fillBefore) moved = true;
        if (to < big.size()) {
            EXPECT_EQ(net->getRecMsgCount(), 0u);
        }
    }
    EXPECT_TRUE(moved);
    ASSERT_EQ(net->getRecMsgCount(), 1u);
    postAll();
    ASSERT_EQ(recorder->got.size(), posted + 1);
    EXPECT_EQ(recorder->got.back().bytes, big);
    EXPECT_LE(net->getRecReadPos(), net->getRecFillPos());
}

TEST_F(NetCtrlPool, ManySmallRecordsAcrossTheEndKeepEveryByte) {
    // Records that do not line up with the buffer's end: each feed holds
    // several records and the start of the next.
    std::vector<uint8_t> stream;
    std::vector<std::vector<uint8_t>> sent;
    for (int i = 0; stream.size() < 3u * NetCtrl::kRecBuffSize; ++i) {
        sent.push_back(pattern(1 + i % 3, static_cast<size_t>(i * 37 % 3000), i));
        stream.insert(stream.end(), sent.back().begin(), sent.back().end());
    }
    size_t at = 0;
    while (at < stream.size()) {
        const size_t n = std::min<size_t>(stream.size() - at, 7001);
        ASSERT_TRUE(feed(std::vector<uint8_t>(stream.begin() + at, stream.begin() + at + n)));
        at += n;
        postAll();
    }
    ASSERT_EQ(recorder->got.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_EQ(recorder->got[i].bytes, sent[i]) << i;
    }
}

TEST_F(NetCtrlPool, ReceiveThatFillsTheWholeBufferLeavesRoomForTheNext) {
    // A first receive as large as the buffer, ending inside a record: after
    // cutting, the rest of that record must still fit (a receive into no room
    // would read as a closed connection).
    std::vector<uint8_t> stream;
    std::vector<std::vector<uint8_t>> sent;
    for (int i = 0; stream.size() < size_t(NetCtrl::kRecBuffSize) + 5000; ++i) {
        sent.push_back(pattern(1, 996, i));
        stream.insert(stream.end(), sent.back().begin(), sent.back().end());
    }
    ASSERT_TRUE(feed(std::vector<uint8_t>(stream.begin(), stream.begin() + NetCtrl::kRecBuffSize)));
    EXPECT_GE(NetCtrl::kRecBuffSize - net->getRecFillPos(), NetCtrl::kRecBuffReserve);
    postAll();
    ASSERT_TRUE(feed(std::vector<uint8_t>(stream.begin() + NetCtrl::kRecBuffSize, stream.end())));
    postAll();
    ASSERT_EQ(recorder->got.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_EQ(recorder->got[i].bytes, sent[i]) << i;
    }
}

TEST_F(NetCtrlPool, SizeBelowTheHeadIsACorruptStream) {
    for (int size : {0, 1, 2, 3}) {
        SCOPED_TRACE(size);
        net->clearRecBuff();
        recorder->got.clear();
        engine::Log::clear();
        const auto good = pattern(1, 4, size);
        std::vector<uint8_t> bad = {static_cast<uint8_t>(size), 0, 2, 0, 9, 9, 9, 9};
        EXPECT_FALSE(feed(cat({good, bad})));
        EXPECT_TRUE(engine::Log::contains("NetCtrl::pushRecDataToPool() bad record size"));
        // What came before the corruption is still posted.
        postAll();
        ASSERT_EQ(recorder->got.size(), 1u);
        EXPECT_EQ(recorder->got[0].bytes, good);
    }
}

TEST_F(NetCtrlPool, PolicyTextIsDroppedInTheLoginPhaseOnly) {
    std::vector<uint8_t> policy(kPolicy, kPolicy + sizeof(kPolicy));  // with its NUL
    ASSERT_FALSE(net->isGamePhase());
    ASSERT_TRUE(feed(policy));
    EXPECT_EQ(net->getRecFillPos(), 0);
    EXPECT_EQ(net->getRecMsgCount(), 0u);
    EXPECT_TRUE(engine::Log::has(std::string("nLen=") + std::to_string(policy.size()) + ", str=" + kPolicy));
    // The next receive overwrites it and is cut as usual.
    ASSERT_TRUE(feed(pattern(2, 3, 5)));
    postAll();
    ASSERT_EQ(recorder->got.size(), 1u);
    EXPECT_EQ(recorder->got[0].bytes, pattern(2, 3, 5));

    // The text with something after its NUL, or a prefix of it, is not the policy.
    net->clearRecBuff();
    std::vector<uint8_t> prefix(kPolicy, kPolicy + 20);
    ASSERT_TRUE(feed(prefix));
    EXPECT_EQ(net->getRecFillPos(), 20);

    // In the game phase the same bytes are the start of a record.
    net->clearRecBuff();
    engine::Log::clear();
    net->setGamePhase(true);
    ASSERT_TRUE(feed(policy));
    EXPECT_EQ(net->getRecFillPos(), static_cast<int>(policy.size()));
    EXPECT_EQ(net->getRecMsgCount(), 0u);  // its "size" (0x633c) is not complete yet
    EXPECT_FALSE(engine::Log::contains("nLen="));
}

TEST_F(NetCtrlPool, PostingReleasesEveryMessage) {
    ASSERT_TRUE(feed(cat({pattern(1, 8, 1), pattern(2, 8, 2)})));
    SMessage* kept = nullptr;
    recorder->onGot = [&kept](SMessage* m) {
        if (m->GetMsgIDInt() == 1) {
            kept = m;
            kept->retain();
        }
    };
    postAll();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getReferenceCount(), 1);  // only the observer's own reference is left
    kept->release();
}

TEST_F(NetCtrlPool, SendQueueIsFifoAndAFailedSendKeepsTheFrontRecord) {
    net->pushSendDataToPool(nullptr);  // ignored
    EXPECT_EQ(net->getSendPoolSize(), 0u);
    net->pushSendDataToPool(queued(rec(1205, 4)));
    net->pushSendDataToPool(queued(rec(1017, 0)));
    EXPECT_EQ(net->getSendPoolSize(), 2u);
    // No socket: the send fails and the record stays at the front.
    net->excuteSend();
    EXPECT_TRUE(engine::Log::contains("==== NetCtrl::excuteSend() Error!"));
    EXPECT_TRUE(engine::Log::has("==== excuteSend ==== usSize = 8,\tusType = 1205"));
    EXPECT_EQ(net->getSendPoolSize(), 2u);
    net->popSendData();
    EXPECT_EQ(net->getSendPoolSize(), 1u);
    net->clearSendPool();
    EXPECT_EQ(net->getSendPoolSize(), 0u);
    net->popSendData();  // empty: nothing happens
}

TEST_F(NetCtrlPool, AddressesAreCutToFifteenCharacters) {
    net->setConnectAddreas("123.123.123.123", 4000);
    EXPECT_STREQ(net->getIp(), "123.123.123.123");
    EXPECT_EQ(net->getPort(), 4000);
    EXPECT_FALSE(engine::Log::contains("Error!"));
    net->setConnectAddreas("1234567890123456789", 4001);
    EXPECT_TRUE(engine::Log::has("NetCtrl::setConnectAddreas() Error!"));
    EXPECT_STREQ(net->getIp(), "123456789012345");
    net->setConnectAddreas(nullptr, 9);
    EXPECT_STREQ(net->getIp(), "123456789012345");
    EXPECT_EQ(net->getPort(), 4001);
    net->setServiceIpAndPort(5000, "10.0.0.1");
    EXPECT_STREQ(net->getServiceIp(), "10.0.0.1");
    EXPECT_EQ(net->getServicePort(), 5000);
    net->setServiceIpAndPort(5001, nullptr);
    EXPECT_TRUE(engine::Log::has("NetCtrl::setServiceIpAndPort() Error!"));
    EXPECT_EQ(net->getServicePort(), 5000);
}

TEST_F(NetCtrlPool, FeedMovesWhatIsUnreadToTheStartBeforeRefusing) {
    // Whole records up to about 40 KiB short of the buffer's end, all cut and
    // posted: the room at the end is too small for a 40 KiB feed, the buffer
    // as a whole is not.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(feed(pattern(3, 63000 - 4, i)));
    postAll();
    ASSERT_EQ(recorder->got.size(), 16u);
    ASSERT_EQ(net->getRecReadPos(), net->getRecFillPos());
    ASSERT_LT(NetCtrl::kRecBuffSize - net->getRecFillPos(), 40 * 1024);

    // 40 KiB: eight whole records of 4600 bytes and the start of a ninth.
    std::vector<std::vector<uint8_t>> sent;
    std::vector<uint8_t> stream;
    for (int i = 0; i < 10; ++i) {
        sent.push_back(pattern(1, 4600 - 4, 100 + i));
        stream.insert(stream.end(), sent.back().begin(), sent.back().end());
    }
    engine::Log::clear();
    ASSERT_TRUE(feed(std::vector<uint8_t>(stream.begin(), stream.begin() + 40 * 1024)));
    EXPECT_FALSE(engine::Log::contains("do not fit"));
    EXPECT_EQ(net->getRecMsgCount(), 8u);
    ASSERT_TRUE(feed(std::vector<uint8_t>(stream.begin() + 40 * 1024, stream.end())));
    postAll();
    ASSERT_EQ(recorder->got.size(), 26u);
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(recorder->got[16 + i].bytes, sent[i]) << i;

    // Only what exceeds the free room of the whole buffer is refused.
    net->clearRecBuff();
    ASSERT_TRUE(feed(std::vector<uint8_t>{200, 0, 1, 0}));  // 4 bytes of a record stay unread
    std::vector<uint8_t> tooBig(NetCtrl::kRecBuffSize - 3, 0);
    EXPECT_FALSE(feed(tooBig));
    EXPECT_TRUE(engine::Log::contains("NetCtrl::feedReceived() 1048573 bytes do not fit the room 1048572"));
    EXPECT_EQ(net->getRecFillPos(), 4);
}

TEST_F(NetCtrlPool, PayloadsSurviveTheReuseOfTheReceiveBuffer) {
    // Records are read in place from the receive buffer. A message kept by
    // an observer, and records cut but not yet posted when the buffer's
    // bytes are moved or cleared, keep their own bytes all the same.
    std::vector<SMessage*> kept;
    recorder->onGot = [&kept](SMessage* m) {
        if (m->GetMsgIDInt() == 2) {
            m->retain();
            kept.push_back(m);
        }
    };
    const auto keep = pattern(2, 300, 7);
    ASSERT_TRUE(feed(cat({pattern(1, 10, 1), keep})));
    postAll();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->getReferenceCount(), 1);

    std::vector<std::vector<uint8_t>> sent;
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        sent.push_back(pattern(3, 60000 - 4, 20 + i));
        const int fill = net->getRecFillPos();
        ASSERT_TRUE(feed(sent.back()));
        moved |= net->getRecFillPos() < fill;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(net->getRecMsgCount(), 20u);
    net->clearRecBuff();
    sent.push_back(pattern(1, 50, 99));
    ASSERT_TRUE(feed(sent.back()));
    postAll();
    ASSERT_EQ(recorder->got.size(), 2 + sent.size());
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(recorder->got[2 + i].bytes, sent[i]) << i;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(kept[0]->getMsgData());
    EXPECT_EQ(std::vector<uint8_t>(p, p + kept[0]->GetMsgLength()), keep);
    for (SMessage* m : kept) m->release();
}

TEST_F(NetCtrlPool, WaitForPostingReturnsWhenRecordsAreHandedOver) {
    EXPECT_FALSE(net->waitForPosting(20));  // nothing cut
    ASSERT_TRUE(feed(pattern(1, 4, 1)));
    std::thread handoff([this] { net->excuteDisposeMsg(); });
    EXPECT_TRUE(net->waitForPosting(5000));
    net->disposeMessage(0.f);
    handoff.join();
    ASSERT_EQ(recorder->got.size(), 1u);
    EXPECT_FALSE(net->isPosting());
}

TEST_F(NetCtrlPool, AReceiveStartsAtTheBufferStartOnlyWhenNothingThereIsStillNeeded) {
    const auto a = pattern(1, 96, 1);
    const auto b = pattern(2, 46, 2);
    ASSERT_TRUE(feed(a));
    EXPECT_EQ(net->getRecFillPos(), 100);
    // Waiting to be posted: the next receive goes behind it.
    ASSERT_TRUE(feed(b));
    EXPECT_EQ(net->getRecFillPos(), 150);
    postAll();
    // Everything cut and posted: the next receive starts over.
    ASSERT_TRUE(feed(a));
    EXPECT_EQ(net->getRecFillPos(), 100);
    postAll();
    // An unread part of a record stays where it is.
    ASSERT_TRUE(feed(std::vector<uint8_t>(b.begin(), b.begin() + 20)));
    postAll();
    ASSERT_TRUE(feed(std::vector<uint8_t>(b.begin() + 20, b.end())));
    EXPECT_EQ(net->getRecFillPos(), 50);
    postAll();
    ASSERT_EQ(recorder->got.size(), 4u);
    EXPECT_EQ(recorder->got[0].bytes, a);
    EXPECT_EQ(recorder->got[1].bytes, b);
    EXPECT_EQ(recorder->got[2].bytes, a);
    EXPECT_EQ(recorder->got[3].bytes, b);
}

TEST_F(NetCtrlPool, MessagesKeptOrWatchedAfterTheirPostAreNeverReusedForTheNext) {
    // A message nobody keeps may serve the next record; one kept by an
    // observer, or with a weak handle to it, stays what it was.
    std::vector<SMessage*> kept;
    std::vector<engine::WeakRef<SMessage>> watched;
    std::vector<SMessage*> seen;
    recorder->onGot = [&](SMessage* m) {
        seen.push_back(m);
        if (m->GetMsgIDInt() == 2) {
            m->retain();
            kept.push_back(m);
        }
        if (m->GetMsgIDInt() == 3) watched.emplace_back(m);
    };
    std::vector<std::vector<uint8_t>> sent;
    std::vector<uint8_t> stream;
    for (int i = 0; i < 12; ++i) {
        sent.push_back(pattern(1 + i % 3, static_cast<size_t>(10 + i), i));
        stream.insert(stream.end(), sent.back().begin(), sent.back().end());
    }
    ASSERT_TRUE(feed(stream));
    postAll();
    ASSERT_EQ(recorder->got.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(recorder->got[i].bytes, sent[i]) << i;
    ASSERT_EQ(kept.size(), 4u);
    for (size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(kept[k]->GetMsgIDInt(), 2);
        EXPECT_FALSE(kept[k]->sharesPayload());
        const auto& want = sent[1 + 3 * k];
        EXPECT_EQ(std::vector<uint8_t>(kept[k]->getMsgData(), kept[k]->getMsgData() + kept[k]->GetMsgLength()), want);
        EXPECT_EQ(kept[k]->getReferenceCount(), 1);
        for (size_t j = 0; j < k; ++j) EXPECT_NE(kept[j], kept[k]);
    }
    // The watched ones ended with their post.
    ASSERT_EQ(watched.size(), 4u);
    for (const auto& w : watched) EXPECT_EQ(w.get(), nullptr);
    // The buffer is reused by the next receive; the kept copies stay.
    ASSERT_TRUE(feed(stream));
    postAll();
    for (size_t k = 0; k < 4; ++k) {
        const auto& want = sent[1 + 3 * k];
        EXPECT_EQ(std::vector<uint8_t>(kept[k]->getMsgData(), kept[k]->getMsgData() + kept[k]->GetMsgLength()), want);
    }
    for (SMessage* m : kept) m->release();
}

TEST_F(NetCtrlPool, MixedIdsAcrossMovedBytesArePostedInArrivalOrder) {
    // Records of five ids in turn, some cut from the buffer's old bytes and
    // some from the new ones after a move; an observer the first record adds
    // hears from the second on.
    Recorder* late = new Recorder();
    late->frame = &frame;
    recorder->onGot = [late](SMessage*) {
        if (late->got.empty() && !engine::Notifier::get().isObserving(late, "2")) late->observe("2");
    };
    const int ids[] = {1, 2, 3, 7, 1206};
    std::vector<std::vector<uint8_t>> sent;
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        sent.push_back(pattern(ids[i % 5], 40000 + i, i));
        const int fill = net->getRecFillPos();
        ASSERT_TRUE(feed(sent.back()));
        moved |= net->getRecFillPos() < fill;
    }
    ASSERT_TRUE(moved);
    postAll();
    ASSERT_EQ(recorder->got.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(recorder->got[i].id, ids[i % 5]) << i;
        EXPECT_EQ(recorder->got[i].bytes, sent[i]) << i;
    }
    EXPECT_EQ(late->got.size(), 6u);  // every id-2 record
    engine::Notifier::get().removeAllObservers(late);
    late->release();
}
