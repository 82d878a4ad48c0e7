/*
 * Drives one GoSocket against a local DevServer, from address checks through connecting, sending
 * and receiving to closing. The fixture starts the server before each test and closes the socket
 * before stopping it. Tests that need a live link call connect() first. Failures are judged by
 * return values together with the text left in engine::Log.
 */
#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "NetCenter/GoSocket.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

class GoSocketTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
    devserver::DevServer server;
    GoSocket sock;
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override {
        sock.CloseSocket();
        server.stop();
    }
    // An ASSERT that fails in here ends only connect(); the calling test still runs its next
    // lines.
    void connect() {
        ASSERT_TRUE(sock.createSocket(AF_INET, SOCK_STREAM, 0));
        ASSERT_TRUE(sock.connectGame("127.0.0.1", server.port(), 3000));
        // A TCP connect can complete before the server has accepted, so this wait ensures the
        // server holds its client before a test closes or stalls it.
        ASSERT_TRUE(server.waitForClient(3000));
    }
};

}  // namespace

// Suite names start with GoSocket so that the sanitizer runs pick them up.
using GoSocketWrapper = GoSocketTest;

TEST_F(GoSocketWrapper, ConnectRefusesEmptyAndNonNumericAddresses) {
    ASSERT_TRUE(sock.createSocket(AF_INET, SOCK_STREAM, 0));
    EXPECT_FALSE(sock.connectGame("", server.port()));
    EXPECT_TRUE(engine::Log::contains("GoSocket::connectGame() Error"));
    EXPECT_FALSE(sock.connectGame(nullptr, server.port()));
    EXPECT_FALSE(engine::Log::contains("cur connect ip and port"));  // no attempt was made
    // A host name converts to the broadcast address and does not connect.
    EXPECT_FALSE(sock.connectGame("localhost", server.port(), 3000));
    EXPECT_TRUE(engine::Log::contains("connectGame(), create socket error:"));
    EXPECT_EQ(server.clientCount(), 0);
}

TEST_F(GoSocketWrapper, AddressIsCutToFifteenCharactersAndCloseIsIdempotent) {
    // Fifteen characters are enough for the longest dotted IPv4 address, such as 255.255.255.255.
    sock.setConnectAddreas("12345678901234567890", 77);
    EXPECT_STREQ(sock.getAddress(), "123456789012345");
    EXPECT_EQ(sock.getConnectPort(), 77);
    // A null address leaves the port alone too: 78 is not stored.
    sock.setConnectAddreas(nullptr, 78);
    EXPECT_EQ(sock.getConnectPort(), 77);
    connect();
    EXPECT_EQ(sock.CloseSocket(), 0);
    EXPECT_EQ(sock.getDescriptor(), -1);
    EXPECT_EQ(sock.CloseSocket(), 0);  // nothing left to close
    EXPECT_TRUE(server.waitForClientClosed(3000));
}

TEST_F(GoSocketWrapper, SendsAndReceivesRawBytes) {
    connect();
    const auto rec = devserver::makeRecord(1205, {1, 2, 3, 4});
    ASSERT_TRUE(sock.sendData(reinterpret_cast<const char*>(rec.data()), static_cast<int>(rec.size()), 0));
    ASSERT_TRUE(server.waitForRecords(1, 3000));
    EXPECT_EQ(server.received()[0].bytes, rec);
    ASSERT_TRUE(server.sendRecord(1206));
    ASSERT_EQ(sock.waitReadable(3000), 1);
    char buf[16];
    EXPECT_EQ(sock.receiveData(buf, sizeof(buf), 0), 4);
    server.closeClient();
    // End of stream also counts as readable, so the wait gives 1 and only the receive result of 0
    // tells closing from data.
    ASSERT_EQ(sock.waitReadable(3000), 1);
    EXPECT_EQ(sock.receiveData(buf, sizeof(buf), 0), 0);  // the peer closed
}

TEST_F(GoSocketWrapper, FullSocketKeepsTheUnsentTailInsteadOfReportingSuccess) {
    connect();
    server.setReading(false);
    // The loop relies on true making sends return with a would-block error instead of waiting for
    // room.
    sock.setSocketBlock(true);
    std::vector<char> big(1 << 20, 'q');
    long total = 0;
    bool blocked = false;
    // Offers at most 64 MiB in 1 MiB calls; with the server not reading, the kernel buffers fill
    // and one call stops part way.
    for (int i = 0; i < 64 && !blocked; ++i) {
        int sent = -1;
        const bool all = sock.sendData(big.data(), static_cast<int>(big.size()), 0, &sent);
        total += sent;
        if (!all) {
            blocked = true;
            EXPECT_TRUE(GoSocket::isWouldBlock(sock.getError()));
            EXPECT_LT(sent, static_cast<int>(big.size()));
        }
    }
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(engine::Log::contains("GoSocket::sendData() error"));  // not an error
    EXPECT_GT(total, 0);
}

TEST_F(GoSocketWrapper, SendToAResetPeerFailsWithoutKillingTheProcess) {
    connect();
    server.closeClient();
    ASSERT_TRUE(server.waitForClientClosed(3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<char> data(4096, 'x');
    bool failed = false;
    // The first sends may still succeed locally, because the reset arrives only in answer to them,
    // hence the retries with pauses.
    for (int i = 0; i < 50 && !failed; ++i) {
        failed = !sock.sendData(data.data(), static_cast<int>(data.size()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(failed);  // EPIPE or ECONNRESET, reported and logged; no SIGPIPE
    EXPECT_TRUE(engine::Log::contains("GoSocket::sendData() error:"));
}

TEST_F(GoSocketWrapper, ShutdownWakesABlockedReceive) {
    connect();
    std::thread waker([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sock.shutdownSocket();
    });
    char buf[8];
    const int n = sock.receiveData(buf, sizeof(buf), 0);  // blocking socket
    // Joined before the check so that the thread is done with sock before TearDown closes it.
    waker.join();
    EXPECT_EQ(n, 0);
}
