// The network controller: the one game-server connection of the client.
//
// NetCtrl owns the socket, the request builder, a FIFO send queue, a 1 MiB
// receive buffer, the array of received messages, the connection state and
// the connection thread. It is a node so that disposeMessage runs every frame.
//
// Threads:
//  - main thread: everything public unless marked otherwise; all queueing
//    (pushSendDataToPool and the request functions), the per-frame posting
//    (disposeMessage) and every handler run there.
//  - connection thread (one at a time, detached): connectLoginStart, doUpdate
//    and the steps marked "connection thread". Only it touches the socket,
//    except that disConnect and the retry paths close or shut it down.
//  - send lock (m_sendLock) guards the send queue and the front record's
//    progress; receive lock (m_recLock) guards the received messages and the
//    hand-off. Flags and the state are atomics, readable by both threads.
//  - each connection thread carries a generation number; starting a new
//    thread or destroying the controller bumps it, and a thread whose number
//    is old leaves at its next check without touching anything. A new thread
//    waits until the old one has left before it uses the socket or buffer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "NetCenter/GoSocket.h"
#include "NetCenter/SendMsg.h"
#include "engine/Node.h"
#include "engine/ObjectArray.h"

class NetCtrl : public engine::Node {
public:
    // Connection states.
    enum { kStateIdle = 0, kStateConnecting = 1, kStateConnected = 3, kStateMoveToGame = 4 };

    static constexpr int kRecBuffSize = 1048576;
    static constexpr int kRecBuffReserve = 8192;
    static constexpr int kHeartBeatId = 6205;
    static constexpr int kAddressMax = 15;
    // Time-outs that keep a blocked thread from outliving a retry or close.
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kLoginRecvTimeoutMs = 30000;

    static NetCtrl* shareNetCtrl();
    static void releaseNetCtrl();

    NetCtrl();
    ~NetCtrl() override;
    bool init() override;

    // Addresses. A null address, or one longer than 15 characters, is logged;
    // a longer one is stored cut to 15.
    void setConnectAddreas(const char* address, unsigned short port);
    void setServiceIpAndPort(unsigned short port, const char* address);
    const char* getIp() const { return m_loginIp; }
    unsigned short getPort() const { return m_loginPort; }
    const char* getServiceIp() const { return m_gameIp; }
    unsigned short getServicePort() const { return m_gamePort; }
    bool isConnected() const { return m_state.load() == kStateConnected; }
    int getConnectState() const { return m_state.load(); }
    // The login replies set 4 to move (again) to the game server.
    void setConnectState(int state) { m_state.store(state); }
    bool isGamePhase() const { return m_gamePhase.load(); }
    void setGamePhase(bool game) { m_gamePhase.store(game); }
    bool isAwaitingReply() const { return m_awaitingReply.load(); }
    bool isConnectThreadRunning() const;

    // Connection.
    // Stores the login-server address, state 1, starts a new connection
    // thread (an old one is told to leave first). Returns true.
    bool excuteConnect(const char* address, unsigned short port);
    void closeNetworkThread() { m_closeFlag.store(true); wakeThread(); }
    bool isCloseRequested() const { return m_closeFlag.load(); }
    void disConnect();
    void resetTagInfo();
    void initSocketData();
    void clearRecBuff();

    // Queues. The buffer is one complete record allocated with new[]; the
    // queue owns it from now on. Null is ignored.
    void pushSendDataToPool(char* buffer);
    void popSendData();
    void clearSendPool();
    size_t getSendPoolSize() const;

    // Connection thread: sends (the rest of) the front record. A record that
    // cannot leave whole now stays at the front with its progress.
    void excuteSend();
    // Connection thread: one record sent directly; frees the buffer.
    bool excuteSend(char* buffer, int length);
    // Connection thread: one receive and the cutting of what arrived.
    bool excuteRec();
    bool hasError(int err) const;
    // Connection thread: appends the `count` new bytes lying at the fill
    // position and cuts complete records. False on a corrupt stream.
    bool pushRecDataToPool(const char* buffer, int count);
    // Connection thread: waits until the main thread posted what was cut.
    void excuteDisposeMsg();

    // Main thread, every frame: posts the received records in arrival order.
    void disposeMessage(float delta);

    // Login stages and heartbeat (connection thread); the login sequence
    // fills them in.
    void excutePreLogin();
    void excuteLoginToG();
    void excuteSendHeartBeat();

    // Retry boxes (main thread).
    void showRetryDialog(float delta);
    void showAnotherRetryDialog(float delta);
    void retryConnectLoading(engine::Node* sender, void* data);

    // For tests and the benchmark: receive-pool positions and counts.
    int getRecFillPos() const { return m_recFill; }
    int getRecReadPos() const { return m_recRead; }
    size_t getRecMsgCount() const;
    bool isPosting() const { return m_posting.load(); }
    // Copies bytes into the receive buffer at the fill position, as a receive
    // would, and cuts them; for the benchmark and pool tests (no thread running).
    bool feedReceived(const char* bytes, int count);

    // ---- request functions (SendMsg builders + queue) ----
    // ---- end of request functions ----

private:
    void connectLoginStart(int generation);
    void doUpdate(int generation);
    bool stale(int generation) const { return m_generation.load() != generation; }
    void threadLeft();
    void wakeThread();
    bool moveToGameServer(int generation);
    void compactRecBuff();
    void askMainThread(void (NetCtrl::*fn)(float));
    void failedReceive(int generation);

    static NetCtrl* s_instance;

public:
    SendMsg m_sendMsg;

private:
    engine::ObjectArray* m_recMsgs = nullptr;  // m_recLock
    std::deque<char*> m_sendPool;              // m_sendLock
    int m_frontSent = 0;                       // m_sendLock: bytes of the front record already sent
    char* m_recBuff = nullptr;                 // connection thread (or feedReceived)
    int m_recFill = 0;
    int m_recRead = 0;

    std::atomic<bool> m_heartBeatEnabled{false};
    std::atomic<bool> m_gotData{true};
    std::atomic<bool> m_awaitingReply{true};

public:
    std::atomic<bool> mIsAnotherDeviceLogin{false};

private:
    std::atomic<bool> m_gamePhase{false};
    std::atomic<bool> m_serverClosed{false};
    char m_loginIp[kAddressMax + 1] = {};
    unsigned short m_loginPort = 0;
    unsigned short m_gamePort = 0;
    char m_gameIp[kAddressMax + 1] = {};
    std::atomic<int> m_state{kStateIdle};
    char m_sessionKey[128] = {};
    char m_checkOutText[25] = {};
    GoSocket m_socket;
    std::atomic<int> m_preLoginStage{0};
    std::atomic<bool> m_posting{false};
    std::atomic<bool> m_closeFlag{false};
    std::atomic<int64_t> m_lastHeartBeatMs{0};

    mutable std::mutex m_sendLock;
    mutable std::mutex m_recLock;
    std::condition_variable m_postedCv;  // m_recLock: posting flag cleared, or leave

    // Thread bookkeeping: m_threadLock.
    mutable std::mutex m_threadLock;
    std::condition_variable m_threadCv;  // a thread left, or wake an idle pass
    int m_threadsRunning = 0;
    bool m_wake = false;
    std::atomic<int> m_generation{0};
};
