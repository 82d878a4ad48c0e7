// The connection thread against a real peer on 127.0.0.1: the devserver plays
// the login server and the game server.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "DevServer.h"
#include "NetTestSupport.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

using namespace nettest;
using devserver::DevServer;

namespace {

// Runs the real connection thread over loopback sockets, with one devserver as the login server
// and another as the game server. A test queues requests or lets a peer send bytes, then steps
// frames until the recorder, the peer's received records, the log or the retry box count shows the
// outcome. Waiting has to go through these steps, because received records and the retry box reach
// the main thread by its frames. The move to the game server hangs on the kMoveId record: the
// recorder's handler for it drops the login connection and names the game port.
const char kPolicy[] =
    "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /> </cross-domain-policy>";
constexpr int kMoveId = 4321;  // this test's stand-in for the login server's validation reply
constexpr int kWaitMs = 5000;

// A listener that never accepts and whose queue is full: connects to it hang.
struct StuckListener {
    int fd = -1;
    std::vector<int> fillers;
    uint16_t port = 0;
    StuckListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 from the empty initialiser, so bind() picks a free one and
        // getsockname() below reads back which.
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
        ::listen(fd, 0);
        socklen_t len = sizeof(sa);
        getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
        port = ntohs(sa.sin_port);
        // With a backlog of 0 these connects use up the room in the queue. They are non-blocking
        // because those that find no room would otherwise hang here, just as the tested connect is
        // meant to.
        for (int i = 0; i < 3; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
            fillers.push_back(c);
        }
        // Gives the handshakes time to settle, so the queue is already full when a test connects.
        usleep(50000);
    }
    ~StuckListener() {
        for (int c : fillers) ::close(c);
        ::close(fd);
    }
};

// Lets the system choose a port by binding to 0, then closes the socket. listen() is not called on
// it, so a connect to that port is refused at once instead of hanging as with StuckListener.
uint16_t unusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    socklen_t len = sizeof(sa);
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(fd);
    return ntohs(sa.sin_port);
}

// Builds a record of 4 + payload bytes that can be told from its neighbours. The byte n * 13
// wraps, so n = 0 and n = 256 both give 0; n itself, copied in behind the head, keeps them apart.
// That copy needs a payload of at least 4, and shorter records go without it.
std::vector<uint8_t> numbered(int id, size_t payload, uint32_t n) {
    std::vector<uint8_t> r = rec(id, payload, static_cast<uint8_t>(n * 13));
    if (payload >= 4) std::memcpy(r.data() + 4, &n, 4);
    return r;
}

class Connection : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
    DevServer login;
    DevServer game;
    std::unique_ptr<NetInScene> scene{new NetInScene()};
    // Initialised from scene, so it must stay declared after it. The pointer is stale once scene
    // is reset; a test that makes a new scene has to set it again.
    NetCtrl* net = scene->net;
    Recorder* recorder = new Recorder();
    long frame = 0;

    void SetUp() override {
        ASSERT_TRUE(login.start());
        ASSERT_TRUE(game.start());
        // The recorder shares the counter handed to stepUntil() and stepFor(), which lets a test
        // compare the frames in which two records were posted.
        recorder->frame = &frame;
        // Records are observed under their id written as a decimal string. An id missing from this
        // list does not reach recorder->got, so a test that expects a new one must add it here.
        for (int id : {1, 2, 7, 1206, 2000, 4660, kMoveId}) recorder->observe(std::to_string(id));
        // enterGame() depends on this handler. A test that sets its own onGot must do so after
        // entering the game, or the move does not happen.
        recorder->onGot = [this](SMessage* m) {
            if (m->GetMsgIDInt() != kMoveId) return;
            // What the validation reply does: leave the login server, name
            // the game server, move.
            net->disConnect();
            net->setServiceIpAndPort(game.port(), "127.0.0.1");
            net->setGamePhase(true);
            net->setConnectState(NetCtrl::kStateMoveToGame);
        };
    }
    void TearDown() override {
        // The scene goes first so that the connection thread has ended before its recorder and its
        // peers do. For a test that has already reset the scene this does nothing.
        scene.reset();  // stops the thread
        engine::Notifier::get().removeAllObservers(recorder);
        recorder->release();
        SConnectRetryBox::resetForTest();
        login.stop();
        game.stop();
    }

    // The server's accept and the client's connected state come about on different threads, so
    // both are waited for. A failed ASSERT leaves just this helper, which is why callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void connectLogin() {
        net->excuteConnect("127.0.0.1", login.port());
        ASSERT_TRUE(stepUntil([this] { return login.hasClient(); }, frame));
        ASSERT_TRUE(stepUntil([this] { return net->isConnected(); }, frame));
    }
    // Leaves one kMoveId record in recorder->got. Tests that read got by index must count it or
    // clear the list first.
    void enterGame() {
        ASSERT_NO_FATAL_FAILURE(connectLogin());
        ASSERT_TRUE(login.sendRecord(kMoveId));
        ASSERT_TRUE(stepUntil([this] { return game.hasClient(); }, frame));
        // Being connected is not enough here, since the login connection was too; the game phase
        // flag tells the two apart.
        ASSERT_TRUE(stepUntil([this] { return net->isConnected() && net->isGamePhase(); }, frame));
    }
    // Records of the given id that reached the game server, in order.
    std::vector<devserver::Record> gameGot(int id) {
        std::vector<devserver::Record> out;
        for (auto& r : game.received())
            if (r.id == id) out.push_back(r);
        return out;
    }
    size_t gotCount(int id) {
        size_t n = 0;
        for (auto& g : recorder->got) n += g.id == id;
        return n;
    }
};

}  // namespace

TEST_F(Connection, TwoRecordsInOneWriteArePostedInOrderInOneFrame) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    const auto a = numbered(1206, 12, 1);
    // With no payload the record is just its four-byte head, so the single write carries 16 + 4 =
    // 20 bytes and the second record starts at offset 16.
    const auto b = numbered(2, 0, 2);
    std::vector<uint8_t> both(a);
    both.insert(both.end(), b.begin(), b.end());
    ASSERT_TRUE(game.sendBytes(both));
    ASSERT_TRUE(stepUntil([this] { return gotCount(1206) + gotCount(2) == 2; }, frame));
    const auto& got = recorder->got;
    ASSERT_EQ(got.size(), 3u);  // the move record, then the two
    EXPECT_EQ(got[1].bytes, a);
    EXPECT_EQ(got[2].bytes, b);
    EXPECT_EQ(got[1].frame, got[2].frame);
}

TEST_F(Connection, SplitRecordIsPostedOnceAfterItsLastByte) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    // The head is two bytes of size and two of id. A cut at 3 splits the head itself; a cut at 4
    // delivers a whole head that announces 34 bytes, 30 of which are still to come.
    for (size_t cut : {size_t(3), size_t(4)}) {
        SCOPED_TRACE(cut);
        recorder->got.clear();
        const auto r = numbered(2000, 30, static_cast<uint32_t>(cut));
        ASSERT_TRUE(game.sendBytes(std::vector<uint8_t>(r.begin(), r.begin() + cut)));
        stepFor(150, frame);
        EXPECT_EQ(gotCount(2000), 0u);
        ASSERT_TRUE(game.sendBytes(std::vector<uint8_t>(r.begin() + cut, r.end())));
        ASSERT_TRUE(stepUntil([this] { return gotCount(2000) == 1; }, frame));
        stepFor(100, frame);
        ASSERT_EQ(gotCount(2000), 1u);
        EXPECT_EQ(recorder->got[0].bytes, r);
    }
}

TEST_F(Connection, PolicyTextOnTheLoginServerYieldsNoRecord) {
    ASSERT_NO_FATAL_FAILURE(connectLogin());
    // sizeof counts the closing zero byte, so it is sent too. Read as a head, the first bytes '<'
    // and 'c' would give a size of 0x633C = 25404, and the record sent next would be swallowed as
    // part of it.
    ASSERT_TRUE(login.sendBytes(std::vector<uint8_t>(kPolicy, kPolicy + sizeof(kPolicy))));
    // Waits until the client has logged the text, so that the text and the next record do not
    // arrive in one receive.
    ASSERT_TRUE(stepUntil([] { return engine::Log::contains("nLen="); }, frame));
    ASSERT_TRUE(login.sendRecord(4660, {1, 2, 3}));
    ASSERT_TRUE(stepUntil([this] { return gotCount(4660) == 1; }, frame));
    ASSERT_EQ(recorder->got.size(), 1u);
    EXPECT_EQ(recorder->got[0].bytes, devserver::makeRecord(4660, {1, 2, 3}));
}

TEST_F(Connection, PeerThatClosesGivesOneRetryBoxOnTheMainThread) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    engine::Log::clear();
    game.closeClient();
    ASSERT_TRUE(stepUntil([this] { return net->getConnectThreadCount() == 0; }, frame));
    EXPECT_TRUE(engine::Log::has("NetCtrl::excuteRec() nRet==0"));
    // A lost peer leaves the state as it was, whereas closeNetworkThread() brings it back to idle.
    EXPECT_EQ(net->getConnectState(), NetCtrl::kStateMoveToGame);
    // Asked from the connection thread, shown by a frame of the main thread.
    ASSERT_TRUE(stepUntil([] { return SConnectRetryBox::getShowCount() > 0; }, frame));
    // One box has been shown by now; the extra 100 ms give a second one time to appear.
    stepFor(100, frame);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 1);
    ASSERT_NE(SConnectRetryBox::getInstance(), nullptr);
    EXPECT_TRUE(SConnectRetryBox::getInstance()->isShown());
}

TEST_F(Connection, CloseFlagEndsTheThreadDisconnectedAndIdle) {
    // In the login phase (blocked in its receive) and in the game phase.
    for (bool inGame : {false, true}) {
        // The second round starts on the controller that the first one closed, so it also shows
        // that an idle controller can connect again.
        SCOPED_TRACE(inGame ? "game phase" : "login phase");
        if (inGame)
            ASSERT_NO_FATAL_FAILURE(enterGame());
        else
            ASSERT_NO_FATAL_FAILURE(connectLogin());
        DevServer& peer = inGame ? game : login;
        net->closeNetworkThread();
        ASSERT_TRUE(stepUntil([this] { return net->getConnectThreadCount() == 0; }, frame));
        EXPECT_EQ(net->getConnectState(), NetCtrl::kStateIdle);
        EXPECT_FALSE(net->isGamePhase());
        EXPECT_TRUE(stepUntil([&peer] { return !peer.hasClient(); }, frame));
        stepFor(50, frame);
        // A close asked for by the program is no lost connection, so it must not bring up the
        // retry box.
        EXPECT_EQ(SConnectRetryBox::getShowCount(), 0);
    }
}

TEST_F(Connection, QueuedHeartbeatLeavesQuietlyAndAwaitsNoReply) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_TRUE(game.sendRecord(1));  // a reply clears the awaiting flag
    ASSERT_TRUE(stepUntil([this] { return gotCount(1) == 1 && !net->isAwaitingReply(); }, frame));
    engine::Log::clear();
    net->pushSendDataToPool(queued(rec(NetCtrl::kHeartBeatId, 0)));
    ASSERT_TRUE(stepUntil([this] { return gameGot(NetCtrl::kHeartBeatId).size() == 1; }, frame));
    EXPECT_EQ(gameGot(NetCtrl::kHeartBeatId).size(), 1u);
    EXPECT_FALSE(engine::Log::contains("usType = 6205"));
    EXPECT_FALSE(net->isAwaitingReply());

    // The counterpart: an ordinary request is logged and awaited. Four bytes of head and four of
    // payload make the usSize of 8 in the log line.
    net->pushSendDataToPool(queued(rec(1205, 4)));
    ASSERT_TRUE(stepUntil([this] { return gameGot(1205).size() == 1; }, frame));
    EXPECT_TRUE(engine::Log::has("==== excuteSend ==== usSize = 8,\tusType = 1205"));
    EXPECT_TRUE(net->isAwaitingReply());
}

TEST_F(Connection, WriteThatWouldBlockKeepsTheRecordAndItsTail) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    game.setReading(false);
    // 300 records of 50004 bytes come to about 15 MB, more than the socket buffers are expected to
    // take while the peer does not read.
    const int kCount = 300;
    for (int i = 0; i < kCount; ++i) net->pushSendDataToPool(queued(numbered(2000, 50000, i)));
    // The socket fills up; what has not left stays queued.
    stepFor(400, frame);
    EXPECT_GT(net->getSendPoolSize(), 0u);
    EXPECT_FALSE(engine::Log::contains("GoSocket::sendData() error"));
    EXPECT_FALSE(engine::Log::contains("NetCtrl::excuteSend() Error!"));
    game.setReading(true);
    ASSERT_TRUE(stepUntil([this, kCount] { return gameGot(2000).size() == size_t(kCount); }, frame, 20000));
    const auto got = gameGot(2000);
    for (int i = 0; i < kCount; ++i) {
        // Comparing whole records in order shows that a write which stopped inside a record went
        // on at the right byte: a lost or repeated piece would shift all that follows.
        ASSERT_EQ(got[i].bytes, numbered(2000, 50000, i)) << i;
    }
    EXPECT_FALSE(game.sawCorruptStream());
}

TEST_F(Connection, TenThousandRecordsBothWays) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    game.setEcho(true);
    const uint32_t kCount = 10000;
    for (uint32_t i = 0; i < kCount; ++i)
        net->pushSendDataToPool(queued(numbered(2000, 4 + (i * 31) % 200, i)));
    ASSERT_TRUE(stepUntil([this, kCount] { return gotCount(2000) == kCount; }, frame, 120000, 0));
    uint32_t n = 0;
    for (auto& g : recorder->got) {
        if (g.id != 2000) continue;
        // Recomputes the length from n by the formula used for sending. Payloads run from 4 to 203
        // bytes, for example 4 + 217 % 200 = 21 for n = 7, and the minimum of 4 leaves room for
        // the number.
        ASSERT_EQ(g.bytes, numbered(2000, 4 + (n * 31) % 200, n)) << n;
        ++n;
    }
    EXPECT_EQ(gameGot(2000).size(), kCount);
    net->closeNetworkThread();
    ASSERT_TRUE(stepUntil([this] { return net->getConnectThreadCount() == 0; }, frame));
    EXPECT_TRUE(stepUntil([this] { return !game.hasClient(); }, frame));
}

TEST_F(Connection, CorruptSizeTakesTheFailedReceivePath) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    // The size is little-endian, so 2, 0 reads as 2, less than the four bytes of the head. No next
    // record can be found from such a size, so the connection is given up.
    ASSERT_TRUE(game.sendBytes({2, 0, 1, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(stepUntil([] { return SConnectRetryBox::getShowCount() == 1; }, frame));
    EXPECT_TRUE(engine::Log::contains("NetCtrl::pushRecDataToPool() bad record size 2"));
    EXPECT_TRUE(stepUntil([this] { return net->getConnectThreadCount() == 0; }, frame));
    EXPECT_EQ(net->getConnectState(), NetCtrl::kStateMoveToGame);
}

TEST_F(Connection, FailedConnectAsksForTheRetryBox) {
    net->excuteConnect("127.0.0.1", unusedPort());
    ASSERT_TRUE(stepUntil([] { return SConnectRetryBox::getShowCount() == 1; }, frame));
    EXPECT_TRUE(engine::Log::has("NetCtrl::connectLoginStart() cannot connect!"));
    EXPECT_TRUE(stepUntil([this] { return net->getConnectThreadCount() == 0; }, frame));
}

TEST_F(Connection, RetryWhileTheOldThreadIsBlockedRunsOneThread) {
    // Blocked in a receive on the login server, then blocked in a connect.
    ASSERT_NO_FATAL_FAILURE(connectLogin());
    StuckListener stuck;
    net->excuteConnect("127.0.0.1", stuck.port);
    // The old thread sits in a receive that gets no data, so it has to be woken by the new
    // connect; the peer seeing its socket close is the proof.
    EXPECT_TRUE(login.waitForClientClosed(kWaitMs));  // the old thread let go of its socket
    stepFor(150, frame);
    EXPECT_EQ(net->getConnectThreadCount(), 1);
    EXPECT_EQ(net->getConnectState(), NetCtrl::kStateConnecting);

    DevServer second;
    ASSERT_TRUE(second.start());
    net->excuteConnect("127.0.0.1", second.port());
    ASSERT_TRUE(stepUntil([&second] { return second.hasClient(); }, frame));
    // The thread count is part of the condition because the thread stuck in its connect may still
    // be on its way out when the new one is connected.
    ASSERT_TRUE(stepUntil([this] { return net->isConnected() && net->getConnectThreadCount() == 1; }, frame));
    ASSERT_TRUE(second.sendRecord(4660, {9}));
    ASSERT_TRUE(stepUntil([this] { return gotCount(4660) == 1; }, frame));
    stepFor(100, frame);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 0);  // the replaced threads left quietly
    // clientCount() also counts clients that have left, so 1 means that none of the reconnects
    // went back to the login server.
    EXPECT_EQ(login.clientCount(), 1);
    // second and stuck are locals and are gone before TearDown() runs, so the controller that uses
    // them is ended here.
    scene.reset();
    second.stop();
}

TEST_F(Connection, DestroyingTheControllerWaitsForItsThread) {
    ASSERT_NO_FATAL_FAILURE(connectLogin());
    scene.reset();  // blocked in its receive
    EXPECT_TRUE(login.waitForClientClosed(kWaitMs));

    StuckListener stuck;
    scene.reset(new NetInScene());
    // The old controller went with its scene, so the fixture's pointer must be moved to the new
    // one before use.
    net = scene->net;
    net->excuteConnect("127.0.0.1", stuck.port);
    stepFor(100, frame);
    EXPECT_EQ(net->getConnectThreadCount(), 1);
    // Destruction has to break off the pending connect; if it merely waited for it, the test would
    // stay on this line as long as the connect hangs.
    scene.reset();  // blocked in its connect
    scene.reset(new NetInScene());
    net = scene->net;
}

TEST_F(Connection, HandlerThatReconnectsInsideThePostingDoesNotHang) {
    ASSERT_NO_FATAL_FAILURE(connectLogin());
    DevServer second;
    ASSERT_TRUE(second.start());
    // This handler runs while the controller is still posting records. If excuteConnect() needed a
    // lock held across the posting, or waited for the posting to end, the main thread would block
    // itself here.
    recorder->onGot = [this, &second](SMessage* m) {
        if (m->GetMsgIDInt() == 4660) net->excuteConnect("127.0.0.1", second.port());
    };
    ASSERT_TRUE(login.sendRecord(4660));
    ASSERT_TRUE(stepUntil([&second] { return second.hasClient(); }, frame));
    ASSERT_TRUE(stepUntil([this] { return net->isConnected() && net->getConnectThreadCount() == 1; }, frame));
    scene.reset();
    second.stop();
}

TEST_F(Connection, BurstLargerThanTheBufferArrivesWhole) {
    // Three buffers' worth of records in one write: receives near the end of
    // the buffer move the unread bytes to its start, and no byte is lost.
    ASSERT_NO_FATAL_FAILURE(enterGame());
    std::vector<uint8_t> burst;
    const uint32_t kCount = 3000;
    for (uint32_t i = 0; i < kCount; ++i) {
        const auto r = numbered(2000, 996, i);  // 1000 bytes: does not divide the buffer
        burst.insert(burst.end(), r.begin(), r.end());
    }
    // About 3 MB do not fit into the socket buffers at once, so the sending may block. It gets its
    // own thread to leave the main thread free to step frames.
    std::thread writer([this, &burst] { game.sendBytes(burst); });
    // No frame runs during this pause, so records pile up on the connection side before the first
    // posting.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(stepUntil([this, kCount] { return gotCount(2000) == kCount; }, frame, 20000));
    // burst is captured by reference and must outlive the writer.
    writer.join();
    uint32_t n = 0;
    for (auto& g : recorder->got) {
        if (g.id != 2000) continue;
        ASSERT_EQ(g.bytes, numbered(2000, 996, n)) << n;
        ++n;
    }
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 0);
    EXPECT_TRUE(net->isConnected());
}

TEST_F(Connection, RecordsBeforeABadHeadArePostedOnceAndNeverReplayed) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    // Drops the move record, so that the three records sent below sit at indices 0 to 2.
    recorder->got.clear();
    std::vector<uint8_t> write;
    for (uint32_t i = 0; i < 3; ++i) {
        const auto r = numbered(2000, 8, i);
        write.insert(write.end(), r.begin(), r.end());
    }
    write.insert(write.end(), {3, 0, 1, 0, 0, 0, 0, 0});  // a size below the head
    // Posted before the retry box, which says when each arrived.
    std::vector<int> boxesAtPost;
    recorder->onGot = [&boxesAtPost](SMessage*) { boxesAtPost.push_back(SConnectRetryBox::getShowCount()); };
    ASSERT_TRUE(game.sendBytes(write));
    ASSERT_TRUE(stepUntil([] { return SConnectRetryBox::getShowCount() == 1; }, frame));
    EXPECT_TRUE(stepUntil([this] { return net->getConnectThreadCount() == 0; }, frame));
    EXPECT_TRUE(engine::Log::contains("NetCtrl::pushRecDataToPool() bad record size 3"));
    ASSERT_EQ(gotCount(2000), 3u);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(recorder->got[i].bytes, numbered(2000, 8, i)) << i;
    // One entry for each record, each 0: all three were posted before the box was shown for the
    // first time.
    EXPECT_EQ(boxesAtPost, (std::vector<int>{0, 0, 0}));

    // The reconnect (the retry box's way back) and one new record.
    net->disConnect();
    net->initSocketData();
    net->excuteConnect("127.0.0.1", login.port());
    // The login server has already seen one client, before the move to the game, so the reconnect
    // makes the count 2.
    ASSERT_TRUE(stepUntil([this] { return login.clientCount() == 2 && net->isConnected(); }, frame));
    ASSERT_TRUE(login.sendBytes(numbered(2000, 8, 77)));
    ASSERT_TRUE(stepUntil([this] { return gotCount(2000) == 4; }, frame));
    stepFor(150, frame);
    // Three records from before and one new one. A replay of the old buffer would push the count
    // beyond 4, and the 150 ms above give it time to show.
    ASSERT_EQ(gotCount(2000), 4u);
    EXPECT_EQ(recorder->got.back().bytes, numbered(2000, 8, 77));
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 1);
    // The handler holds a reference to the local boxesAtPost, so it must be gone before this
    // function returns and TearDown() ends the connection.
    recorder->onGot = nullptr;
}

TEST_F(Connection, NewConnectionPostsNothingLeftFromBefore) {
    // Records cut and never handed over before the connection started.
    ASSERT_TRUE(net->feedReceived(reinterpret_cast<const char*>(numbered(2000, 8, 1).data()), 12));
    // No frame has run since the bytes were fed, so the record is cut but not yet posted. Starting
    // the connection must throw it away, or it would turn up as got[0] below.
    ASSERT_EQ(net->getRecMsgCount(), 1u);
    ASSERT_NO_FATAL_FAILURE(connectLogin());
    ASSERT_TRUE(login.sendBytes(numbered(2000, 8, 2)));
    ASSERT_TRUE(stepUntil([this] { return gotCount(2000) == 1; }, frame));
    stepFor(150, frame);
    ASSERT_EQ(gotCount(2000), 1u);
    EXPECT_EQ(recorder->got[0].bytes, numbered(2000, 8, 2));
}

TEST_F(Connection, TwoHundredThousandRecordsLeaveAtMostTheRingInTheLog) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_TRUE(engine::Log::debugEnabled());  // every record logs its "Rec:" line
    const uint32_t kCount = 200000;
    std::vector<uint8_t> burst;
    // Each record has 4 bytes of head and 4 of payload, so the burst is 200000 * 8 = 1.6 million
    // bytes.
    burst.reserve(kCount * 8u);
    for (uint32_t i = 0; i < kCount; ++i) {
        const auto r = numbered(2000, 4, i);
        burst.insert(burst.end(), r.begin(), r.end());
    }
    std::thread writer([this, &burst] { game.sendBytes(burst); });
    // The result is kept and asserted after join(). A failed ASSERT at this point would return
    // with the thread still joinable, and destroying such a thread ends the whole program.
    const bool all = stepUntil([this, kCount] { return gotCount(2000) == kCount; }, frame, 120000, 0);
    writer.join();
    ASSERT_TRUE(all);
    EXPECT_LE(engine::Log::texts().size(), engine::Log::capacity());
    EXPECT_TRUE(engine::Log::has("Rec: 2000 length 8"));  // the newest lines are kept
    uint32_t n = 0;
    for (auto& g : recorder->got) {
        if (g.id != 2000) continue;
        ASSERT_EQ(g.bytes, numbered(2000, 4, n)) << n;
        ++n;
    }
}

TEST_F(Connection, UnansweredRequestLeavesTheThreadWaitingNotSpinning) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    net->pushSendDataToPool(queued(rec(1100, 4)));  // the game server never answers
    ASSERT_TRUE(stepUntil([this] { return gameGot(1100).size() == 1; }, frame));
    ASSERT_TRUE(net->isAwaitingReply());
    const int64_t cpuBefore = net->getConnectThreadCpuNs();
    const auto wallBefore = std::chrono::steady_clock::now();
    stepFor(2000, frame);
    const int64_t cpuAfter = net->getConnectThreadCpuNs();
    const auto wallNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - wallBefore)
            .count();
    // A negative reading is ruled out first, since the difference taken below would then say
    // nothing about the time used.
    ASSERT_GE(cpuBefore, 0);
    ASSERT_GE(cpuAfter, cpuBefore);
    EXPECT_TRUE(net->isAwaitingReply());  // still within the time-out
    // Over the 2 s of waiting the limit is about 100 ms of CPU time. A thread that polled without
    // sleeping would use close to the full 2 s.
    EXPECT_LT(double(cpuAfter - cpuBefore), 0.05 * double(wallNs))
        << "connection thread CPU over " << wallNs << " ns";

    // A request queued during the wait leaves, and the reply is posted.
    net->pushSendDataToPool(queued(rec(1623, 4)));
    ASSERT_TRUE(stepUntil([this] { return gameGot(1623).size() == 1; }, frame));
    ASSERT_TRUE(game.sendRecord(1));
    ASSERT_TRUE(stepUntil([this] { return gotCount(1) == 1; }, frame));
    EXPECT_FALSE(net->isAwaitingReply());
}

TEST_F(Connection, UnansweredRequestStopsBeingAwaitedAfterTheTimeOut) {
    // Set before the connection starts, so the short limit already holds for the first request.
    net->setReplyTimeoutMs(300);
    ASSERT_NO_FATAL_FAILURE(enterGame());
    net->pushSendDataToPool(queued(rec(1100, 4)));
    ASSERT_TRUE(stepUntil([this] { return gameGot(1100).size() == 1; }, frame));
    ASSERT_TRUE(stepUntil(
        [] { return engine::Log::has("NetCtrl::waitForReply() no reply to 1100 within 300 ms"); }, frame));
    EXPECT_FALSE(net->isAwaitingReply());
    // Running out of time ends the waiting alone; the connection stays up and can still deliver
    // the late record.
    EXPECT_TRUE(net->isConnected());
    // A late reply is still posted.
    ASSERT_TRUE(game.sendRecord(2));
    EXPECT_TRUE(stepUntil([this] { return gotCount(2) == 1; }, frame));
}

namespace {

std::vector<int> unansweredIds(NetCtrl* net) {
    std::vector<int> out;
    for (const NetCtrl::Unanswered& u : net->getUnansweredRequests()) out.push_back(u.id);
    return out;
}

}  // namespace

TEST_F(Connection, ASecondRequestSentWhileTheFirstWaitsIsWaitedForPastTheFirstAnswer) {
    net->setAnswerQuietMs(4000);  // the server's silence ends no wait while the test looks
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_TRUE(game.sendRecord(1));  // what the game login leaves awaited is answered
    ASSERT_TRUE(stepUntil([this] { return gotCount(1) == 1; }, frame));
    net->pushSendDataToPool(queued(rec(1100, 4)));
    net->pushSendDataToPool(queued(rec(1205, 4)));
    ASSERT_TRUE(stepUntil([this] { return gameGot(1100).size() == 1 && gameGot(1205).size() == 1; }, frame));
    EXPECT_EQ(unansweredIds(net), (std::vector<int>{1100, 1205}));
    // The first one's answer: the single flag says nothing waits, the list
    // still holds the second.
    ASSERT_TRUE(game.sendRecord(2));
    ASSERT_TRUE(stepUntil([this] { return gotCount(2) == 1; }, frame));
    EXPECT_FALSE(net->isAwaitingReply());
    EXPECT_EQ(unansweredIds(net), (std::vector<int>{1205}));
    // Its answer, and nothing waits.
    ASSERT_TRUE(game.sendRecord(7));
    ASSERT_TRUE(stepUntil([this] { return gotCount(7) == 1; }, frame));
    // With the quiet time at 4000 ms, it is record 7 that empties the list and not the server's
    // silence.
    EXPECT_TRUE(unansweredIds(net).empty());
}

TEST_F(Connection, ARequestTheServerFallsSilentAfterCountsAsAnsweredWithNoRecordOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_TRUE(game.sendRecord(1));
    ASSERT_TRUE(stepUntil([this] { return gotCount(1) == 1; }, frame));
    net->pushSendDataToPool(queued(rec(1100, 4)));
    net->pushSendDataToPool(queued(rec(1205, 4)));
    // Requests leave in the order they were queued, so 1100 has arrived by the time 1205 has.
    ASSERT_TRUE(stepUntil([this] { return gameGot(1205).size() == 1; }, frame));
    // One answer for the two (the second's list was empty); then the server is silent.
    ASSERT_TRUE(game.sendRecord(2));
    ASSERT_TRUE(stepUntil([this] { return gotCount(2) == 1; }, frame));
    const auto answered = std::chrono::steady_clock::now();
    EXPECT_TRUE(stepUntil([this] { return unansweredIds(net).empty(); }, frame));
    // Not before the silence (the record was cut a moment before it was posted).
    EXPECT_GE(std::chrono::steady_clock::now() - answered,
              std::chrono::milliseconds(NetCtrl::kAnswerQuietMs / 2));
    // A request sent after the last record waits for one of its own, until the time-out.
    net->setReplyTimeoutMs(1500);
    net->pushSendDataToPool(queued(rec(1623, 4)));
    ASSERT_TRUE(stepUntil([this] { return gameGot(1623).size() == 1; }, frame));
    // Silence counts as an answer only once a record has followed the request. None has followed
    // 1623, so it outlasts the quiet time and is ended by the 1500 ms limit.
    stepFor(NetCtrl::kAnswerQuietMs + 50, frame);
    EXPECT_EQ(unansweredIds(net), (std::vector<int>{1623}));
    EXPECT_TRUE(stepUntil([this] { return unansweredIds(net).empty(); }, frame));
    EXPECT_TRUE(stepUntil(
        [] { return engine::Log::contains("no reply to 1623 within 1500 ms"); }, frame));
}
