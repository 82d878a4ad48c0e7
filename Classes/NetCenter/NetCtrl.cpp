/*
 * Keeps one stream connection on a background thread, first to a login server and then to a game
 * server, and exchanges records that start with their size and id. Callers queue requests in the
 * send pool; doUpdate sends them, receives bytes, cuts out whole records and hands them to the
 * main thread, which posts each by its id. The thread normally waits for that posting to end, so a
 * login reply has changed the stage or state before the next pass. A generation number retires the
 * old thread when excuteConnect starts a new one.
 */
#include "NetCenter/NetCtrl.h"

#include <arpa/inet.h>
#include <pthread.h>
#include <sys/socket.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/MsgHead.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "Common/Display/TextInput.h"
#include "engine/Clock.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"

namespace {

// pushRecDataToPool compares the bytes received before the game phase with this text and drops
// them on an exact match. Without that, the text's first bytes would be read as the size and id of
// a record.
const char kPolicyText[] =
    "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /> </cross-domain-policy>";

// The generation of the connection thread running on this thread; -1 on
// every other thread.
thread_local int t_generation = -1;

// Context for the cancel callback of connectGame, which takes a plain pointer. It lives on the
// stack of the connecting method, so it is valid only until that call returns.
struct CancelArg {
    NetCtrl* net;
    int generation;
};

// How long the hand-off spins before it sleeps: a main thread that is
// already waiting posts within it, and the sleep and wake-up are saved.
constexpr auto kHandOffSpin = std::chrono::microseconds(50);

// How far ahead of its post a record is fetched.
constexpr size_t kRecordsAhead = 48;

// Wall-clock milliseconds: the socket's waits run in real time.
inline int64_t steadyMs() {
    // A steady clock does not jump when the device's date is changed, so the differences taken
    // from it stay usable as time-outs. Heartbeats are timed with engine::Clock instead; values of
    // the two clocks must not be compared with each other.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Tells the processor that this is a spin loop, which eases the load while the flag is polled. On
// any other architecture the body is empty and the loop simply spins.
inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

}  // namespace

NetCtrl* NetCtrl::s_instance = nullptr;

// The instance is stored before init runs, so code reached from init that asks for it again gets
// this object and does not build a second one. Nothing locks the creation, so the first call must
// not run on two threads at once.
NetCtrl* NetCtrl::shareNetCtrl() {
    if (s_instance == nullptr) {
        s_instance = new NetCtrl();
        s_instance->init();
    }
    return s_instance;
}

// Unlike shareNetCtrl this never creates the object: the result is null before the first use and
// after releaseNetCtrl, and callers have to test it.
NetCtrl* NetCtrl::existingNetCtrl() {
    return s_instance;
}

// The static pointer is cleared before the reference is given up. Code that runs during the
// destruction and asks existingNetCtrl then gets null, not an object that is half taken down.
void NetCtrl::releaseNetCtrl() {
    if (s_instance == nullptr) return;
    NetCtrl* net = s_instance;
    s_instance = nullptr;
    net->release();
}

NetCtrl::NetCtrl() {
    m_state.store(kStateIdle);
    // Both flags start true so that the first pass of doUpdate waits for nothing and goes straight
    // on to sending and receiving.
    m_gotData.store(true);
    m_awaitingReply.store(true);
}

NetCtrl::~NetCtrl() {
    // Tell a running thread to leave and wait until it has: it uses the
    // buffer, the queues and the socket of this object. Every blocking call it
    // makes wakes at least every 100 ms.
    m_generation.fetch_add(1);
    // The raised generation makes the running thread stale, the flag ends a connect in progress,
    // the shutdown ends a receive and wakeThread ends the idle sleep. Together they cover the
    // places where the thread can be blocked.
    m_closeFlag.store(true);
    m_socket.shutdownSocket();
    wakeThread();
    {
        // Notified with the receive lock held: excuteDisposeMsg tests its conditions under that
        // lock, so the notice cannot fall between its test and its sleep.
        std::lock_guard<std::mutex> lk(m_recLock);
        m_postedCv.notify_all();
    }
    {
        std::unique_lock<std::mutex> lk(m_threadLock);
        // There is no upper limit: every 5 seconds without success write a log line and the wait
        // goes on. Leaving early would free the buffer and the queues under a thread that still
        // uses them.
        while (m_threadsRunning > 0) {
            if (!m_threadCv.wait_for(lk, std::chrono::seconds(5), [this] { return m_threadsRunning == 0; }))
                engine::Log::print("NetCtrl::~NetCtrl() waiting for the connection thread");
        }
    }
    // From here on no connection thread exists, so the socket, the records and the pool can be
    // taken down in the order that suits this object.
    m_socket.CloseSocket();
    clearRecMsgs();
    m_cutRecs.clear();
    clearSendPool();
    m_recBuff = nullptr;
    if (m_recBytes) m_recBytes->release();  // messages still held keep their bytes
    m_recBytes = nullptr;
}

bool NetCtrl::init() {
    // When the base part fails, nothing has been registered or scheduled yet, so there is nothing
    // to undo.
    if (!engine::Node::init()) return false;
    // A fresh buffer is zero without a pass over its megabyte.
    replaceRecBytes(0);
    m_recFill = 0;
    m_recRead = 0;
    std::memset(m_gameIp, 0, sizeof(m_gameIp));
    m_gamePort = 0;
    m_closeFlag.store(false);
    mIsAnotherDeviceLogin.store(false);
    m_serverClosed.store(false);
    // The login reply handler.
    for (const char* name : {"1915", "1918", "504", "505", "1233", "1021", "1015", "1023", "5012"})
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(NetCtrl::msgProcessorFunc), name);
    // Clears the phase, the stage, the heartbeat switch and both directions' data, so that the
    // first connection starts like any later one.
    initSocketData();
    // Handlers run from this timer on the main loop; without it the connection thread would hand
    // over records that nobody posts.
    schedule(ENGINE_TIMER(NetCtrl::disposeMessage), 0.f);
    // Backdated by 3000 ms. As a heartbeat needs more than 5900 ms since the last one, the first
    // can be due about 2900 ms after this point, provided the login has switched heartbeats on by
    // then.
    m_lastHeartBeatMs.store(engine::Clock::monotonicMs() - 3000);
    return true;
}

// ---- addresses ----

static void storeAddress(char* field, const char* address, const char* who) {
    // A null address leaves the field as it was. Both callers then keep the old port too, so
    // address and port stay a matching pair.
    if (address == nullptr) {
        engine::Log::print("%s Error!", who);
        return;
    }
    // An address that is too long is reported but still stored, cut to kAddressMax characters.
    if (std::strlen(address) > NetCtrl::kAddressMax) engine::Log::print("%s Error!", who);
    // Clearing the whole field first removes the tail of a longer earlier address. It also
    // provides the terminator: strncpy writes at most kAddressMax characters and adds none when
    // the source fills them, so the field must be kAddressMax + 1 bytes wide.
    std::memset(field, 0, NetCtrl::kAddressMax + 1);
    std::strncpy(field, address, NetCtrl::kAddressMax);
}

void NetCtrl::setConnectAddreas(const char* address, unsigned short port) {
    // The connection thread copies address and port under this same lock, so it cannot see a new
    // address with an old port.
    std::lock_guard<std::mutex> lk(m_addrLock);
    storeAddress(m_loginIp, address, "NetCtrl::setConnectAddreas()");
    if (address != nullptr) m_loginPort = port;
}

void NetCtrl::setServiceIpAndPort(unsigned short port, const char* address) {
    // Called for the 504 reply before the state tells the connection thread to move;
    // moveToGameServer reads the pair afterwards.
    std::lock_guard<std::mutex> lk(m_addrLock);
    storeAddress(m_gameIp, address, "NetCtrl::setServiceIpAndPort()");
    if (address != nullptr) m_gamePort = port;
}

bool NetCtrl::isConnectThreadRunning() const {
    // A thread counts from just before its start until threadLeft, so this is also true for one
    // that is still waiting for an older thread to leave.
    std::lock_guard<std::mutex> lk(m_threadLock);
    return m_threadsRunning > 0;
}

int NetCtrl::getConnectThreadCount() const {
    std::lock_guard<std::mutex> lk(m_threadLock);
    return m_threadsRunning;
}

// ---- connection ----

bool NetCtrl::excuteConnect(const char* address, unsigned short port) {
    // Stores the target first, as the new thread reads it from the members. A null address
    // therefore means connecting to the one set earlier.
    setConnectAddreas(address, port);
    m_state.store(kStateConnecting);
    // An old thread leaves at its next check; shutting its socket down wakes
    // it from a receive.
    const int generation = m_generation.fetch_add(1) + 1;
    // The old thread holds a lower number by now: if it runs as 4, the counter stands at 5, and
    // stale(4) makes it leave without touching the state or showing a box.
    m_socket.shutdownSocket();
    wakeThread();
    // Not under the receive lock: a handler may call this inside the posting.
    // The hand-off wait also wakes by itself every 100 ms.
    m_postedCv.notify_all();
    {
        std::lock_guard<std::mutex> lk(m_threadLock);
        // Counted before the thread exists. Counting inside the new thread would leave a gap in
        // which the destructor sees zero and frees the object it is about to use.
        ++m_threadsRunning;
    }
    // Detached, so nobody joins it; its end is seen through m_threadsRunning. The true returned
    // below means that an attempt has started, not that a connection stands. A failed attempt
    // shows up later as a retry box.
    std::thread([this, generation] { connectLoginStart(generation); }).detach();
    return true;
}

// The last thing a connection thread does with this object. It wakes the destructor, which waits
// for a count of 0, and a newer thread, which waits for a count of 1.
void NetCtrl::threadLeft() {
    std::lock_guard<std::mutex> lk(m_threadLock);
    --m_threadsRunning;
    // Notified while the lock is still held: the destructor cannot come out of its wait and
    // destroy the condition variable before this call is finished with it.
    m_threadCv.notify_all();
}

// Ends both kinds of sleep, the idle wait on the condition variable and the wait on the socket,
// because the caller cannot know which one the thread is in.
void NetCtrl::wakeThread() {
    {
        std::lock_guard<std::mutex> lk(m_threadLock);
        // Stays set when nobody is waiting, so a wake-up that comes while the thread is busy is
        // not lost: its next idle wait ends at once.
        m_wake = true;
        m_threadCv.notify_all();
    }
    m_socket.wake();
}

// Reads the processor time of the connection thread through the clock id it stored at its start.
// The result is -1 when no clock is stored or the clock can no longer be read. For 2 seconds and
// 500 nanoseconds it is 2000000500.
int64_t NetCtrl::getConnectThreadCpuNs() const {
    const int clock = m_threadClock.load();
    if (clock == -1) return -1;
    timespec ts{};
    if (clock_gettime(static_cast<clockid_t>(clock), &ts) != 0) return -1;
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The dialogs belong to the main thread, so the connection thread queues the call and goes on at
// once. The 0 stands in for the timer delta that these methods take because they can also be
// scheduled.
void NetCtrl::askMainThread(void (NetCtrl::*fn)(float)) {
    engine::MainQueue::post(this, [this, fn] { (this->*fn)(0.f); });
}

// The whole life of a connection thread: wait for its turn, reset what the last connection left,
// connect to the login server, run doUpdate until the connection ends, and sign off. Each outcome
// of the connect is told apart by stale, success, requested close and real failure, in that order.
void NetCtrl::connectLoginStart(int generation) {
    // Set before anything else, because excuteRec, excuteDisposeMsg and clearRecBuff use it to
    // tell whether they run on a connection thread and on which one.
    t_generation = generation;
    pthread_setname_np(pthread_self(), "vostrel-net");
    // Only one thread uses the socket and the buffer: wait until every older
    // thread has left (they all see a newer generation).
    {
        std::unique_lock<std::mutex> lk(m_threadLock);
        // With 4 running, 5 waiting and 6 just started the count is 3. Thread 5 finds itself stale
        // and leaves, 4 leaves at its next check, and at a count of 1 thread 6 goes on.
        m_threadCv.wait(lk, [this, generation] { return m_threadsRunning == 1 || stale(generation); });
        // m_threadsRunning counts this thread too; a newer one may be waiting.
    }
    if (!stale(generation)) {
        clockid_t clock;
        if (pthread_getcpuclockid(pthread_self(), &clock) == 0) m_threadClock.store(static_cast<int>(clock));
        // A close request that ended the previous connection may still be set. It is used up here,
        // as otherwise the cancel callback would stop the new connect at once.
        if (m_closeFlag.load()) {
            disConnect();
            initSocketData();
            m_closeFlag.store(false);
        }
        // A new connection starts on a fresh socket, an empty buffer and no
        // received messages (an old thread may have left some unposted).
        m_socket.CloseSocket();
        // Done on this thread, after the older ones have left: called from elsewhere, clearRecBuff
        // would leave the buffer alone while a thread is running.
        clearRecBuff();
        clearRecMsgs();
        CancelArg arg{this, generation};
        auto cancel = [](void* p) {
            // Polled by connectGame while it connects, so a newer thread or a close request does
            // not have to sit out the whole time-out.
            CancelArg* a = static_cast<CancelArg*>(p);
            return a->net->stale(a->generation) || a->net->isCloseRequested();
        };
        char ip[kAddressMax + 1];
        unsigned short port;
        {
            // Copied to the stack so that the lock is not held during a connect that may take as
            // long as kConnectTimeoutMs.
            std::lock_guard<std::mutex> lk(m_addrLock);
            std::memcpy(ip, m_loginIp, sizeof(ip));
            port = m_loginPort;
        }
        bool ok = m_socket.createSocket(AF_INET, SOCK_STREAM, 0) &&
                  m_socket.connectGame(ip, port, kConnectTimeoutMs, cancel, &arg);
        if (stale(generation)) {
            // Tested before the result of the connect: a newer excuteConnect has already set the
            // state for its own attempt, so this thread closes its socket and reports nothing.
            m_socket.CloseSocket();
        } else if (ok) {
            m_state.store(kStateConnected);
            // Returns when the connection is over, whatever the reason; by then doUpdate has dealt
            // with the state and the box.
            doUpdate(generation);
        } else if (m_closeFlag.load()) {
            // The close was asked for, so the thread ends in the idle state without a retry box.
            m_socket.CloseSocket();
            m_state.store(kStateIdle);
        } else {
            m_socket.CloseSocket();
            engine::Log::print("NetCtrl::connectLoginStart() cannot connect!");
            if (mIsAnotherDeviceLogin.load()) {
                engine::Log::print("mIsAnotherDeviceLogin == true");
                // The mark is good for one box: a later failure without a new notice brings up the
                // ordinary retry dialog again.
                mIsAnotherDeviceLogin.store(false);
                askMainThread(&NetCtrl::showAnotherRetryDialog);
            } else {
                askMainThread(&NetCtrl::showRetryDialog);
            }
        }
    }
    if (!stale(generation)) m_threadClock.store(-1);
    t_generation = -1;
    // Must stay last. Once the count has dropped, the destructor may finish or a newer thread may
    // take over the socket and the buffer.
    threadLeft();
}

// Decides which box explains a lost connection: the one for a login on another device when a 5012
// notice announced it, the ordinary one otherwise. The dialogs themselves run later, on the main
// thread.
void NetCtrl::failedReceive(int generation) {
    (void)generation;
    engine::Log::print("excuteRec() Error");
    if (mIsAnotherDeviceLogin.load()) {
        engine::Log::print("mIsAnotherDeviceLogin = true");
        mIsAnotherDeviceLogin.store(false);
        askMainThread(&NetCtrl::showAnotherRetryDialog);
    } else {
        askMainThread(&NetCtrl::showRetryDialog);
    }
}

// Swaps the login connection for the game connection on the same thread. Returning false ends
// doUpdate, and the thread with it; the state or the box for that case has been settled here.
bool NetCtrl::moveToGameServer(int generation) {
    disConnect();
    initSocketData();
    // Records of the old connection that were not posted yet are dropped, so they cannot be taken
    // for answers of the new server.
    clearRecMsgs();
    // Has to follow initSocketData, which switches the game phase off again. The login request
    // comes after it for a similar reason: initSocketData empties the send pool, so a record
    // queued earlier would be gone.
    m_gamePhase.store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Queued before the connect, so the request is at the front of the pool when the first pass in
    // the game phase sends.
    excuteLoginToG();
    CancelArg arg{this, generation};
    auto cancel = [](void* p) {
        CancelArg* a = static_cast<CancelArg*>(p);
        return a->net->stale(a->generation) || a->net->isCloseRequested();
    };
    char ip[kAddressMax + 1];
    unsigned short port;
    {
        std::lock_guard<std::mutex> lk(m_addrLock);
        std::memcpy(ip, m_gameIp, sizeof(ip));
        port = m_gamePort;
    }
    const bool ok = m_socket.createSocket(AF_INET, SOCK_STREAM, 0) &&
                    m_socket.connectGame(ip, port, kConnectTimeoutMs, cancel, &arg);
    // The socket is left as it is: the newer thread closes it before it connects.
    if (stale(generation)) return false;
    if (!ok) {
        m_socket.CloseSocket();
        // A connect broken off by a close request ends quietly in the idle state; only a real
        // failure asks the user to retry.
        if (m_closeFlag.load()) {
            m_state.store(kStateIdle);
            return false;
        }
        engine::Log::print("%s : reconnect failed", "doUpdate");
        askMainThread(&NetCtrl::showRetryDialog);
        return false;
    }
    // Leaves kStateMoveToGame, as otherwise the next pass of doUpdate would tear this connection
    // down and connect again.
    m_state.store(kStateConnected);
    engine::Log::print("%s : reconnect success", "doUpdate");
    m_socket.setSocketBlock(true);
    return true;
}

// One pass is: look for a reason to leave, wait if there is nothing to do, send, receive, hand
// over, and queue a heartbeat when one is due. The checks for a newer generation and for a close
// are repeated after each step that can block, so the thread leaves soon and without a misleading
// box.
void NetCtrl::doUpdate(int generation) {
    if (m_state.load() != kStateConnected) {
        engine::Log::print("==============================%s :1 break main loop=================", "doUpdate");
        return;
    }
    for (;;) {
        if (stale(generation)) return;
        if (m_closeFlag.load()) {
            // The close flag stays set here; connectLoginStart clears it when the next connection
            // begins.
            disConnect();
            initSocketData();
            m_state.store(kStateIdle);
            return;
        }
        const int state = m_state.load();
        if (state == kStateMoveToGame) {
            // The state is set to this value by the 504, 1015 and 1023 handlers, so the later two
            // bring about a new connect and a new login at the stored game server.
            if (!moveToGameServer(generation)) return;
        } else if (state != kStateConnected) {
            engine::Log::print("==============================%s :2 break main loop=================",
                               "doUpdate");
            // Reached, for example, when the main thread has called disConnect, which puts the
            // state to idle. No box is shown, as the one who closed the connection decides what
            // follows.
            return;
        }
        expireUnanswered();
        // When the last receive brought nothing and no reply is due, the thread sleeps. A request
        // queued meanwhile does not end this sleep, so it can lie for up to 100 ms before it
        // leaves. While data keeps coming, neither branch waits and the passes follow each other
        // directly.
        if (!m_gotData.load() && !m_awaitingReply.load()) {
            std::unique_lock<std::mutex> lk(m_threadLock);
            m_threadCv.wait_for(lk, std::chrono::milliseconds(100), [this, generation] {
                return m_wake || stale(generation) || m_closeFlag.load();
            });
            // Reset under the lock that wakeThread sets it under, so a wake-up made from now on
            // counts for the next wait.
            m_wake = false;
        } else if (m_gamePhase.load() && !m_gotData.load()) {
            waitForReply();
        }
        // Either wait may have ended because of one of these. Going back to the top handles them
        // before anything is sent on a socket that is being given up.
        if (stale(generation) || m_closeFlag.load()) continue;

        // Before the game phase the stage decides what is sent, past the pool; in the game phase
        // the pool is the only source.
        if (m_gamePhase.load())
            excuteSend();
        else
            excutePreLogin();

        if (!excuteRec()) {
            // A stale receive also returns false. It is sorted out first so that a replaced thread
            // does not put up a retry box over the new attempt.
            if (stale(generation)) return;
            if (m_closeFlag.load()) continue;
            // Records cut whole before a corrupt head are posted, once, before
            // the retry box.
            excuteDisposeMsg();
            if (stale(generation)) return;
            if (m_closeFlag.load()) continue;
            failedReceive(generation);
            return;
        }
        // Holds the thread until the main thread has run the handlers. That is what makes the next
        // pass see the stage, phase or state that a reply has set, and not repeat the previous
        // login step.
        excuteDisposeMsg();
        excuteSendHeartBeat();
    }
}

// Waits on the socket for the reply to the last request, in slices of at most 100 ms; each call is
// one slice and doUpdate calls again. Giving up on a reply does not close the connection: the
// thread merely goes over to the slower idle wait.
void NetCtrl::waitForReply() {
    // Seen by a push made after the queue was looked at (both under the send
    // lock), which then wakes the wait.
    m_waitingForReply.store(true);
    bool queued;
    {
        std::lock_guard<std::mutex> lk(m_sendLock);
        queued = !m_sendPool.empty();
    }
    const int timeout = m_replyTimeoutMs.load();
    const int64_t waited = steadyMs() - m_awaitedSinceMs.load();
    // With a record in the queue the time-out is not applied: that record has to leave first, and
    // sending it starts the clock again.
    if (!queued && waited >= timeout) {
        m_waitingForReply.store(false);
        m_awaitingReply.store(false);
        engine::Log::print("NetCtrl::waitForReply() no reply to %d within %d ms", m_awaitedId.load(),
                           timeout);
        {
            std::lock_guard<std::mutex> lk(m_unansweredLock);
            const int64_t sent = m_awaitedSinceMs.load();
            // Found by its send time, and one entry is taken off. It has just been logged, so
            // expireUnanswered must not report it a second time.
            for (auto it = m_unanswered.begin(); it != m_unanswered.end(); ++it)
                if (it->sentMs == sent) {
                    m_unanswered.erase(it);
                    break;
                }
        }
        return;
    }
    // A queued record waits for room to leave. Short enough for the close
    // flag and the heartbeat to be seen in time.
    const int ms = queued ? 100 : static_cast<int>(std::min<int64_t>(100, timeout - waited));
    // With a time-out of 5000 ms and 4950 ms already waited, the slice is 50 ms, so the limit is
    // not overrun by a full one. A negative result means the wait itself failed; the short sleep
    // keeps such a failure from turning the loop into a busy one.
    if (m_socket.waitReady(ms, queued) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_waitingForReply.store(false);
}

bool NetCtrl::stillUnanswered(const Unanswered& u, int64_t now) const {
    // Call with m_unansweredLock held, as m_lastAnswerMs is guarded by it. A request past the
    // time-out is no longer pending, whatever else has arrived.
    if (u.sentMs <= now - m_replyTimeoutMs.load()) return false;
    // Replies carry no reference to their request, so silence is read as completion. With a quiet
    // time of 2000 ms, a request sent at 15000 and a last answer at 16000, it is pending at 17500
    // (1500 ms of quiet) and counts as answered at 18000.
    return u.sentMs > m_lastAnswerMs || now - m_lastAnswerMs < m_answerQuietMs.load();
}

// Returns a filtered copy and changes nothing, so it can be called from another thread; the list
// itself is cleaned up by expireUnanswered.
std::vector<NetCtrl::Unanswered> NetCtrl::getUnansweredRequests() const {
    const int64_t now = steadyMs();
    std::lock_guard<std::mutex> lk(m_unansweredLock);
    std::vector<Unanswered> out;
    for (const Unanswered& u : m_unanswered)
        if (stillUnanswered(u, now)) out.push_back(u);
    return out;
}

// Run once per pass. It sorts the entries three ways: too old, which are removed and logged;
// settled by the quiet rule, which are removed silently; and still pending, which stay.
void NetCtrl::expireUnanswered() {
    const int timeout = m_replyTimeoutMs.load();
    const int64_t oldest = steadyMs() - timeout;
    std::vector<Unanswered> expired;
    {
        std::lock_guard<std::mutex> lk(m_unansweredLock);
        const int64_t now = steadyMs();
        for (auto it = m_unanswered.begin(); it != m_unanswered.end();) {
            if (it->sentMs <= oldest) {
                // Copied out so that the log lines are written after the lock is released and do
                // not hold up a caller of getUnansweredRequests.
                expired.push_back(*it);
                it = m_unanswered.erase(it);
            } else if (!stillUnanswered(*it, now)) {
                it = m_unanswered.erase(it);  // answered with no record of its own
            } else {
                ++it;
            }
        }
    }
    // The one waitForReply still waits for logs there (it took its own
    // off the list when it logged it).
    for (const Unanswered& u : expired)
        if (u.sentMs != m_awaitedSinceMs.load() || !m_awaitingReply.load())
            engine::Log::print("NetCtrl::expireUnanswered() no reply to %d within %d ms", u.id, timeout);
}

// Takes one request off the list for each record received, oldest first, heartbeats having been
// left out by the caller. It is a count, not a match by id: three records against two open
// requests empty the list and the third finds nothing to remove.
void NetCtrl::answerUnanswered(size_t records) {
    if (records == 0) return;
    std::lock_guard<std::mutex> lk(m_unansweredLock);
    m_lastAnswerMs = steadyMs();
    for (; records > 0 && !m_unanswered.empty(); --records) m_unanswered.pop_front();
}

void NetCtrl::disConnect() {
    // Makes repeated calls harmless: once idle, the socket is not closed a second time and the
    // login stage is left alone.
    if (m_state.load() == kStateIdle) return;
    m_state.store(kStateIdle);
    m_socket.CloseSocket();
    m_socket.CleanConnent();
    // The next connection has to start with the first login step and may not send heartbeats until
    // a login has succeeded.
    resetTagInfo();
}

void NetCtrl::resetTagInfo() {
    m_preLoginStage.store(0);
    m_heartBeatEnabled.store(false);
}

// Forgets everything that belongs to one connection: open requests, phase, received bytes, queued
// records and login stage. Callers that need the game phase switch it on after this call.
// Addresses and the close flag are not touched.
void NetCtrl::initSocketData() {
    {
        // A new connection answers nothing of the old one.
        std::lock_guard<std::mutex> lk(m_unansweredLock);
        m_unanswered.clear();
    }
    m_gamePhase.store(false);
    m_heartBeatEnabled.store(false);
    clearRecBuff();
    clearSendPool();
    resetTagInfo();
}

void NetCtrl::clearRecBuff() {
    // The buffer belongs to the connection thread while one runs; another
    // thread leaves it to that thread (a new thread starts with it cleared).
    if (t_generation == -1 && isConnectThreadRunning()) return;
    if (m_recBytes) {
        // Shared or not, a fresh buffer (zero without a pass over its megabyte).
        m_recRead = m_recFill;
        replaceRecBytes(0);
    }
    m_recFill = 0;
    m_recRead = 0;
}

// Puts a new buffer in place and carries over the given number of unread bytes, starting at the
// read position. The caller has to set the fill and read positions to match; neither is changed
// here.
void NetCtrl::replaceRecBytes(int unread) {
    SMessage::Bytes* fresh = SMessage::Bytes::create(kRecBuffSize);
    if (unread > 0 && m_recBuff)
        std::memcpy(fresh->data(), m_recBuff + m_recRead, static_cast<size_t>(unread));
    // Released after the copy, since this may be the last reference and the unread bytes still lie
    // in the old buffer. Messages that hold a reference of their own keep the old bytes alive.
    if (m_recBytes) m_recBytes->release();
    m_recBytes = fresh;
    m_recBuff = fresh->data();
}

// ---- queues ----

void NetCtrl::pushSendDataToPool(char* buffer) {
    // Takes over the array, which is freed with delete[] once it has been sent or dropped. Null is
    // accepted and ignored, so a request whose builder gave no record needs no test of its own.
    if (buffer == nullptr) return;
    {
        std::lock_guard<std::mutex> lk(m_sendLock);
        m_sendPool.push_back(buffer);
    }
    // The record is already in the pool when the flag is read, and waitForReply raises the flag
    // before it looks at the pool. Whichever comes first, one side notices the other.
    if (m_waitingForReply.load()) m_socket.wake();
}

void NetCtrl::popSendData() {
    std::lock_guard<std::mutex> lk(m_sendLock);
    if (m_sendPool.empty()) return;
    delete[] m_sendPool.front();
    m_sendPool.pop_front();
    // The offset belongs to the record that was at the front; left standing, it would make the
    // next record start in its middle.
    m_frontSent = 0;
}

void NetCtrl::clearSendPool() {
    std::lock_guard<std::mutex> lk(m_sendLock);
    // The pool owns its records, so each is freed before the list forgets it, including a front
    // record of which a part has already left.
    for (char* rec : m_sendPool) delete[] rec;
    m_sendPool.clear();
    m_frontSent = 0;
}

size_t NetCtrl::getSendPoolSize() const {
    std::lock_guard<std::mutex> lk(m_sendLock);
    return m_sendPool.size();
}

// Sends the front record and no other, so a burst of requests leaves at one record per pass. The
// lock is held during the send because the record stays in the pool, and clearSendPool on another
// thread would otherwise free it under the call.
void NetCtrl::excuteSend() {
    std::lock_guard<std::mutex> lk(m_sendLock);
    if (m_sendPool.empty()) return;
    char* rec = m_sendPool.front();
    const int size = msgfield::headSize(rec);
    const int id = msgfield::headId(rec);
    // A record shorter than its own head cannot be sent sensibly. It is dropped, since kept at the
    // front it would block everything behind it.
    if (size < msgfield::kHeadSize) {
        engine::Log::print("NetCtrl::excuteSend() bad record size %d, id %d: dropped", size, id);
        delete[] rec;
        m_sendPool.pop_front();
        m_frontSent = 0;
        return;
    }
    if (m_frontSent == 0 && id != kHeartBeatId) {
        engine::Log::debug("==== %s ==== usSize = %d,\tusType = %d", "excuteSend", size, id);
    }
    // Heartbeats are left out of the bookkeeping, both here and when received; otherwise they
    // would keep the thread waiting for replies and use up entries of real requests.
    if (id != kHeartBeatId) {
        const int64_t now = steadyMs();
        // Once per record: a record whose tail waits for room is one request.
        if (m_frontSent == 0) {
            // Taken while the send lock is held. Code that already holds the unanswered lock must
            // therefore not ask for the send lock, or the two threads could block each other.
            std::lock_guard<std::mutex> unanswered(m_unansweredLock);
            m_unanswered.push_back({id, now});
        }
        // Renewed on each attempt, so a record that leaves in several pieces gets the full reply
        // time counted from its last piece.
        m_awaitedId.store(id);
        m_awaitedSinceMs.store(now);
        m_awaitingReply.store(true);
    }
    int sent = 0;
    // Goes on where the last pass stopped. Of a 1000-byte record with 400 bytes gone, this offers
    // the 600 bytes from offset 400. Starting over would put the first 400 bytes into the stream
    // twice and shift every record after it.
    const bool ok = m_socket.sendData(rec + m_frontSent, size - m_frontSent, 0, &sent);
    const int err = m_socket.getError();
    m_frontSent += sent;
    if (ok) {
        delete[] rec;
        m_sendPool.pop_front();
        m_frontSent = 0;
        return;
    }
    // Kept at the front (with what already left) for the next pass; a socket
    // that would block is no error.
    if (!GoSocket::isWouldBlock(err)) engine::Log::print("==== NetCtrl::excuteSend() Error!");
}

// Sends a login-phase record at once, past the pool, and frees it whether or not the send worked.
// The caller must not use the array afterwards, and nothing is entered into the list of open
// requests.
bool NetCtrl::excuteSend(char* buffer, int length) {
    if (buffer == nullptr) return false;
    const bool ok = m_socket.sendData(buffer, length, 0);
    delete[] buffer;
    return ok;
}

// Two codes count as nothing to read yet and not as a failure. excuteRec then keeps the connection
// and the loop goes on to its wait.
bool NetCtrl::hasError(int err) const { return !(err == 115 || err == 11); }

// True means the connection goes on, even if nothing was read; false means it is over or the data
// was bad. Before the game phase it first waits for data, while in the game phase the waiting has
// already been done by doUpdate.
bool NetCtrl::excuteRec() {
    const int generation = t_generation;
    if (!m_gamePhase.load()) {
        int waited = 0;
        for (;;) {
            // Reported as success on purpose: the loop in doUpdate sees the same condition at its
            // next check and leaves by the proper path, without a box.
            if (stale(generation) || m_closeFlag.load()) return true;  // the next pass leaves
            const int r = m_socket.waitReadable(100);
            // Readable or failed, either way the receive below finds out which.
            if (r != 0) break;
            waited += 100;
            // The wait is counted in slices of 100 ms so that a close request is seen in between.
            // With a limit of 3000 ms it would give up after 30 empty slices.
            if (waited >= kLoginRecvTimeoutMs) {
                m_gotData.store(false);
                engine::Log::print("NetCtrl::excuteRec() receive time-out");
                m_state.store(kStateMoveToGame);
                return false;
            }
        }
    }
    // Done before the room is worked out, so that a fully read buffer is filled from its start
    // again.
    rewindRecBuff();
    const int room = kRecBuffSize - m_recFill;
    const int n = m_socket.receiveData(m_recBuff + m_recFill, room, 0);
    const int err = m_socket.getError();
    // The call may have ended because a newer thread shut the socket down. Nothing that came back
    // is used, and no flag is changed.
    if (stale(generation)) return false;
    if (n > 0) {
        m_gotData.store(true);
        // A false result means that a record head made no sense. The place where the next record
        // starts is then unknown, so the connection is given up.
        if (!pushRecDataToPool(m_recBuff, n)) {
            m_state.store(kStateMoveToGame);
            return false;
        }
        return true;
    }
    m_gotData.store(false);
    // On a stream a receive of 0 bytes means that the other side has closed. If the close was
    // asked for here, it is not treated as a failure.
    if (n == 0) {
        if (m_closeFlag.load()) return true;
        engine::Log::print("NetCtrl::excuteRec() nRet==0");
        m_state.store(kStateMoveToGame);
        return false;
    }
    if (!hasError(err)) return true;
    if (m_closeFlag.load()) return true;
    engine::Log::print("NetCtrl::excuteRec() nRet<0, %d", n);
    m_state.store(kStateMoveToGame);
    return false;
}

// Moves the unread bytes to the start of the buffer. With 1000 bytes filled and 900 read, the last
// 100 go to offset 0, the fill becomes 100 and the read position 0. Pointers and offsets taken
// before the call do not fit afterwards.
void NetCtrl::compactRecBuff() {
    const int unread = m_recFill - m_recRead;
    // Messages not yet done with their payloads read them in place: their
    // bytes are left to them and the unread rest moves to a fresh buffer.
    if (m_recRead > 0 && m_recBytes->shared())
        replaceRecBytes(unread);
    else if (m_recRead > 0 && unread > 0)
        std::memmove(m_recBuff, m_recBuff + m_recRead, static_cast<size_t>(unread));
    m_recFill = unread > 0 ? unread : 0;
    m_recRead = 0;
}

void NetCtrl::rewindRecBuff() {
    // The cheap way to regain room: with nothing unread only the positions change. It is not
    // allowed while a waiting record or a message still refers to these bytes, as the next receive
    // would write over them.
    if (m_recRead == m_recFill && m_recFill > 0 && !m_recBytes->shared()) {
        m_recFill = 0;
        m_recRead = 0;
    }
}

// Takes in bytes that already lie at the fill position, cuts every complete record out of the
// buffer and hands the list over. An incomplete tail stays for the next receive. The result is
// false when a head gives an impossible size.
bool NetCtrl::pushRecDataToPool(const char* buffer, int count) {
    (void)buffer;  // the new bytes lie in the receive buffer at the fill position
    if (count <= 0) return true;
    char* fresh = m_recBuff + m_recFill;
    if (!m_gamePhase.load()) {
        const size_t len = sizeof(kPolicyText) - 1;
        // Matches only when the text stands alone, followed by a zero byte or by the end of the
        // data. The fill position is not moved, so the next receive writes over it.
        if (strnlen(fresh, static_cast<size_t>(count)) == len && std::memcmp(fresh, kPolicyText, len) == 0) {
            engine::Log::print("nLen=%d, str=%s", count, kPolicyText);
            return true;
        }
    }
    if (m_recFill + count + kRecBuffReserve > kRecBuffSize - 1) {
        // The new bytes are counted in first, as the compaction moves whatever lies between the
        // read and the fill position.
        m_recFill += count;
        compactRecBuff();
    } else {
        m_recFill += count;
    }
    bool ok = true;
    const bool logging = engine::Log::debugEnabled();
    m_cutRecs.clear();
    // Positions kept in locals: the appends would make them re-read.
    const char* buff = m_recBuff;
    const int fill = m_recFill;
    int read = m_recRead;
    // With 50 bytes holding records of 20, 20 and 30, the first two are cut at offsets 0 and 20.
    // The read position stops at 40, where 10 bytes are less than the 30 announced, and the loop
    // ends until more arrives.
    while (fill - read >= msgfield::kHeadSize) {
        const char* rec = buff + read;
        const int size = msgfield::headSize(rec);
        // Also guards the loop itself: a size of 0 would never move the read position on.
        if (size < msgfield::kHeadSize) {
            engine::Log::print("NetCtrl::pushRecDataToPool() bad record size %d", size);
            ok = false;
            break;
        }
        if (fill - read < size) break;
        const int id = msgfield::headId(rec);
        if (logging && id != kHeartBeatId) engine::Log::debug("Rec: %d length %d", id, size);
        m_cutRecs.emplace_back(id, read, size);  // made in place: no copy through the stack
        read += size;
    }
    m_recRead = read;
    // The records' payloads stay in the buffer until they are posted.
    if (!m_cutRecs.empty()) m_awaitingReply.store(false);
    size_t answers = 0;
    for (const SMessage::Record& cut : m_cutRecs) answers += cut.id != kHeartBeatId;
    answerUnanswered(answers);
    // What was cut whole is handed over, also in front of a corrupt head.
    handOverCut();
    // The hand-over has to come before the compaction at the end of this method. Its reference
    // marks the buffer as shared, so the unread rest then goes to a fresh buffer and is not moved
    // over payloads that wait to be posted.
    if (!ok) return false;
    if (m_recRead > m_recFill) {
        engine::Log::print("NetCtrl::pushRecDataToPool() Error!");
        return false;
    }
    // Keep room for the next receive: a full buffer would read as a close.
    if (m_recFill + kRecBuffReserve > kRecBuffSize - 1) compactRecBuff();
    return true;
}

// Appends the cut records to the waiting list and notes which buffer their offsets refer to.
// Records are plain id, offset and length, so without that note they would mean nothing once the
// receive buffer has been replaced.
void NetCtrl::handOverCut() {
    if (m_cutRecs.empty()) return;
    std::lock_guard<std::mutex> lk(m_recLock);
    if (m_recRecs.empty()) {
        // An empty list is exchanged for the filled one, so nothing is copied and both vectors
        // keep their storage for the next round.
        m_recRecs.swap(m_cutRecs);
    } else {
        m_recRecs.insert(m_recRecs.end(), m_cutRecs.begin(), m_cutRecs.end());
        m_cutRecs.clear();
    }
    // Held while a record of theirs waits (and while it is posted).
    if (m_recBytesRuns.empty() || m_recBytesRuns.back().bytes != m_recBytes) {
        // One reference per stretch, not per record. Three records from one buffer give a stretch
        // ending at 3; two more from the same buffer move its end to 5; four from a fresh buffer
        // add a stretch ending at 9.
        m_recBytes->retain();
        m_recBytesRuns.push_back(RecordBytes{m_recBytes, m_recRecs.size()});
    } else {
        m_recBytesRuns.back().end = m_recRecs.size();
    }
}

// Drops what was handed over and not yet taken by disposeMessage. Clearing the flag also ends the
// hand-off, so a thread sleeping in excuteDisposeMsg is let go.
void NetCtrl::clearRecMsgs() {
    std::vector<RecordBytes> runs;
    {
        std::lock_guard<std::mutex> lk(m_recLock);
        m_recRecs.clear();
        runs.swap(m_recBytesRuns);
        m_posting.store(false);
    }
    m_postedCv.notify_all();
    // Released outside the lock, since the last reference may free a large buffer.
    for (RecordBytes& run : runs) run.bytes->release();
}

// Takes the same path as a receive, with the bytes coming from the caller and not from the socket.
// They are accepted whole or not at all: if they do not fit even after compacting, the result is
// false and none is stored.
bool NetCtrl::feedReceived(const char* bytes, int count) {
    if (bytes == nullptr || count <= 0) return true;
    rewindRecBuff();
    if (count > kRecBuffSize - m_recFill) compactRecBuff();  // what was read makes room
    const int room = kRecBuffSize - m_recFill;
    if (count > room) {
        engine::Log::print("NetCtrl::feedReceived() %d bytes do not fit the room %d", count, room);
        return false;
    }
    std::memcpy(m_recBuff + m_recFill, bytes, static_cast<size_t>(count));
    return pushRecDataToPool(m_recBuff, count);
}

// The main thread's side of the hand-off: returns true once records are ready for disposeMessage,
// or false after the time-out. It posts nothing itself.
bool NetCtrl::waitForPosting(int timeoutMs) {
    const auto spinEnd = std::chrono::steady_clock::now() + kHandOffSpin;
    // The clock is read once in 64 rounds, because reading it is dearer than a look at the flag.
    for (int i = 1; !m_posting.load(std::memory_order_acquire); ++i) {
        cpuRelax();
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= spinEnd) break;
    }
    if (m_posting.load(std::memory_order_acquire)) return true;
    std::unique_lock<std::mutex> lk(m_recLock);
    // The flag is raised under the lock held here and tested again before sleeping, so a hand-off
    // that starts just after the spin is not missed.
    return m_readyCv.wait_for(lk, std::chrono::milliseconds(timeoutMs), [this] { return m_posting.load(); });
}

size_t NetCtrl::getRecMsgCount() const {
    std::lock_guard<std::mutex> lk(m_recLock);
    return m_recRecs.size();
}

// Raises the flag that lets disposeMessage take the waiting records, then blocks until they are
// posted. A stale thread or a close request ends the wait early, which matters when the main
// thread is itself waiting for this thread to leave.
void NetCtrl::excuteDisposeMsg() {
    // Off a connection thread (tests, the benchmark) the current generation.
    const int generation = t_generation != -1 ? t_generation : m_generation.load();
    std::unique_lock<std::mutex> lk(m_recLock);
    if (m_recRecs.empty()) return;
    m_posting.store(true);
    lk.unlock();
    m_readyCv.notify_all();
    // Spin a little, then sleep. (Yielding instead would lose the core for
    // a whole time slice on a busy machine.)
    const auto spinEnd = std::chrono::steady_clock::now() + kHandOffSpin;
    for (int i = 1; m_posting.load(std::memory_order_acquire); ++i) {
        cpuRelax();
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= spinEnd) break;
    }
    // Back at once if the posting ended during the spin; the lock and the sleep are for a slow
    // main thread.
    if (!m_posting.load(std::memory_order_acquire)) return;
    lk.lock();
    // The conditions are tested again at least every 100 ms, because excuteConnect notifies
    // without holding the lock and its notice can be missed.
    while (m_posting.load() && !stale(generation) && !m_closeFlag.load())
        m_postedCv.wait_for(lk, std::chrono::milliseconds(100));
}

// Runs on the main thread for every timer call and does nothing until the connection thread has
// raised the flag.
void NetCtrl::disposeMessage(float delta) {
    (void)delta;
    if (!m_posting.load()) return;
    {
        std::lock_guard<std::mutex> lk(m_recLock);
        // The posting lists are empty at this point, as they were cleared at the end of the last
        // run. The exchange therefore takes all waiting records and leaves an empty list behind,
        // while the lock is held for a moment only.
        m_postRecs.swap(m_recRecs);
        m_postBytesRuns.swap(m_recBytesRuns);
    }
    // Handlers run outside the receive lock. Each record becomes a message
    // just before its post (read in place from its bytes) and is released
    // once its notification returned, after a copy of its payload when
    // somebody still holds it. Observers are found by the id's number, no
    // name is built, and all the records are posted in one run.
    const SMessage::Record* recs = m_postRecs.data();
    const size_t count = m_postRecs.size();
    // The records were written on the connection thread's core: fetch the
    // first lines at once, the rest ahead of use (makePosted).
    for (size_t i = 0; i < count && i < kRecordsAhead; i += 4) __builtin_prefetch(recs + i);
    PostRun run{recs, recs, nullptr, nullptr, nullptr, nullptr};
    if (!m_postBytesRuns.empty()) {
        // Records and stretches were taken together under one lock, so the end of the last stretch
        // equals the number of records. makePosted relies on that when it steps from one to the
        // next.
        run.stretch = m_postBytesRuns.data();
        run.base = run.stretch->bytes->data();
        run.stretchEnd = recs + run.stretch->end;
        engine::Notifier::get().postEachById(count, &NetCtrl::makePosted, &NetCtrl::afterPost, &run);
    }
    if (run.spare != nullptr) run.spare->release();
    // Gives back the reference that handOverCut took for each stretch. It must not happen before
    // the posting is over, as messages read their payload in these bytes until then.
    for (RecordBytes& stretch : m_postBytesRuns) stretch.bytes->release();
    m_postBytesRuns.clear();
    m_postRecs.clear();
    {
        std::lock_guard<std::mutex> lk(m_recLock);
        // A new connection thread started by a handler may have handed over
        // records meanwhile: they go in the next frame.
        if (m_recRecs.empty()) m_posting.store(false);
    }
    // Lets the connection thread go on to its next pass, which then sees whatever the handlers
    // have changed.
    m_postedCv.notify_all();
}

// Called by the notifier for one record after the other. It turns the record into a message that
// points into the receive buffer and returns the id to post it under.
engine::Object* NetCtrl::makePosted(void* context, int* id) {
    PostRun* run = static_cast<PostRun*>(context);
    __builtin_prefetch(run->next + kRecordsAhead);  // a fetch past the end never faults
    // The stretches' ends follow the records' order.
    while (run->next == run->stretchEnd) {
        ++run->stretch;
        run->base = run->stretch->bytes->data();
        run->stretchEnd = run->first + run->stretch->end;
    }
    const SMessage::Record& r = *run->next++;
    *id = r.id;
    // The message of a record that nobody kept serves the next one.
    SMessage* spare = run->spare;
    // Taken out before it is tried, so the message has one owner: it is either returned for this
    // record or released here, and a new one is made.
    run->spare = nullptr;
    if (spare != nullptr) {
        if (spare->resetInPlace(r.id, run->base + r.offset, r.length)) return spare;
        spare->release();
    }
    return SMessage::createInPlace(r.id, run->base + r.offset, r.length);
}

// Called after the observers of one record have returned. It checks whether the login data is
// complete and then decides what becomes of the message: copy its payload, keep it for the next
// record, or let it go.
void NetCtrl::afterPost(engine::Object* object, void* context) {
    PostRun* run = static_cast<PostRun*>(context);
    SMessage* msg = static_cast<SMessage*>(object);
    if (msg == nullptr) return;
    // The login-time data is complete when this was its last record.
    if (PlayerInfoCtrl::hasInstance()) {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        if (hub->CheckInitMsg(msg->GetMsgIDInt())) {
            // Other code runs now: the last observer is released first.
            engine::Notifier::get().releaseKeptTarget();
            hub->SetLoadingFinish();
        }
    }
    // More than this method's own reference means that an observer kept the message. It needs a
    // payload of its own, because the buffer it points into will be filled anew.
    if (msg->getReferenceCount() > 1) {
        msg->ownPayload();  // kept: its bytes are about to be reused
    } else if (run->spare == nullptr && msg->isReusable()) {
        run->spare = msg;
        return;
    }
    msg->release();
}

// ---- login stages and heartbeat ----

void NetCtrl::excutePreLogin() {
    // Stage 0 asks for the server information, 1 logs in there and 2 prepares the login to the
    // game server. The 1915 and 1918 handlers move the stage to 1, excuteLoginToL to 2, and a
    // disconnect sets it back to 0.
    switch (m_preLoginStage.load()) {
        case 0: excuteServerInfo(); break;
        case 1: excuteLoginToL(); break;
        case 2: excuteLoginToG(); break;
        default: break;
    }
}

// The builder sets the pointer to a new array and returns its length. A length of 0 or less means
// there is nothing to send; otherwise the direct send takes the array over and frees it.
void NetCtrl::excuteServerInfo() {
    engine::Log::print("%s", "excuteServerInfo");
    char* buffer = nullptr;
    const int length = m_sendMsg.getMsgRequestServerInfo(buffer);
    if (length > 0) excuteSend(buffer, length);
}

void NetCtrl::excuteLoginToL() {
    engine::Log::print("%s", "excuteLoginToL");
    char* buffer = nullptr;
    const int length = m_sendMsg.getMsgLoginToL(buffer);
    if (length > 0) excuteSend(buffer, length);
    // Moves on regardless of whether the send worked, so the login is not repeated on the
    // following pass. Another attempt needs the stage to be set to 1 again.
    m_preLoginStage.store(2);
}

// Repeats the login step from another thread. The stage is set before the thread is woken, so the
// pass that follows already finds it.
void NetCtrl::requestLoginToL() {
    m_preLoginStage.store(1);
    wakeThread();
}

void NetCtrl::excuteLoginToG() {
    engine::Log::print("%s", "excuteLoginToG");
    char* buffer = nullptr;
    // Goes through the pool and not straight out, unlike the two earlier steps: it is meant for
    // the game connection, where excuteSend takes it from the front.
    if (m_sendMsg.getSendMsg(buffer, 503) > 0) pushSendDataToPool(buffer);
}

void NetCtrl::excuteSendHeartBeat() {
    if (!m_heartBeatEnabled.load()) return;
    const int64_t now = engine::Clock::monotonicMs();
    // Due from 5901 ms after the last one. The record is only queued here and leaves with a later
    // pass, behind requests that are already waiting.
    if (now - m_lastHeartBeatMs.load() <= 5900) return;
    char* buffer = nullptr;
    if (m_sendMsg.getSendMsg(buffer, kHeartBeatId) > 0) pushSendDataToPool(buffer);
    m_lastHeartBeatMs.store(now);
}

// ---- login data ----

void NetCtrl::setSessionKey(const char* key) {
    // The field has a fixed width and needs no terminator: a key that fills it leaves no zero
    // byte, so it must be read with its width. A null key clears the field.
    std::memset(m_sessionKey, 0, sizeof(m_sessionKey));
    if (key != nullptr) std::memcpy(m_sessionKey, key, strnlen(key, sizeof(m_sessionKey)));
}

void NetCtrl::clearSessionKey() { std::memset(m_sessionKey, 0, sizeof(m_sessionKey)); }

void NetCtrl::setCheckOutText(const char* text) {
    // In contrast to setSessionKey, null keeps the old text; clearCheckOutText is the way to empty
    // it.
    if (text == nullptr) return;
    std::memset(m_checkOutText, 0, sizeof(m_checkOutText));
    std::memcpy(m_checkOutText, text, strnlen(text, sizeof(m_checkOutText)));
}

void NetCtrl::clearCheckOutText() { std::memset(m_checkOutText, 0, sizeof(m_checkOutText)); }

// Accepts nothing but a dotted numeric address. A host name, an empty text and null all give
// false, and no name lookup takes place.
bool NetCtrl::isNumericIPv4(const char* text) {
    if (text == nullptr) return false;
    in_addr addr;
    return inet_pton(AF_INET, text, &addr) == 1;
}

// ---- login replies and notices ----

namespace {

// The text of a fixed-width field, never read past the field.
std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The need is the end of the last field read: a byte at 28 gives 29 for 1915, 25 bytes at 48 give
// 73 for 504, 8 bytes at 5 give 13 for 505. Reading a further field in a case means raising its
// number. A short record is logged and the case is left.
bool loginRecordHas(const char* who, int length, int need) {
    if (length >= need) return true;
    engine::Log::print("NetCtrl::msgProcessorFunc() short %s record, length %d, need %d", who, length, need);
    return false;
}

}  // namespace

// Observer for the login replies and notices, run on the main thread. While it runs, the
// connection thread is normally held in excuteDisposeMsg, so it sees the result of a case as a
// whole and not the steps in between.
void NetCtrl::msgProcessorFunc(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const char* data = msg->getMsgData();
    // A message without data gets length 0, so the length check of each case turns it away before
    // anything is read.
    const int length = data != nullptr ? msg->GetMsgLength() : 0;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    switch (msg->GetMsgIDInt()) {
        case 1915: {
            if (!loginRecordHas("1915", length, 29)) return;
            // The server id from the record is taken only while none is set, so an earlier choice
            // is kept.
            if (hub->GetGameServerId() == -1) hub->SetGameServerId(msgfield::read32(data + 16));
            // Makes the next pass send the login itself and not ask for the server information
            // again.
            m_preLoginStage.store(1);
            // A value other than 0 sets the register flag to 0. With 0 the flag becomes 1 and a
            // random name is put in as a proposal.
            if (msgfield::read32(data + 12) != 0) {
                hub->setRegisterFlag(0);
            } else {
                hub->setRegisterFlag(1);
                hub->setRegisterName(hub->getRandomName().c_str());
            }
            const int errCode = msgfield::read8(data + 28);
            engine::Log::print("_MSG_RESP_LOGININFO, errCode = %d", errCode);
            // Code 3 brings the retry box after 5 seconds; 1, 2, 4, 5 and 6 show their own alert
            // text, code 4 for example LoginErrorCode4. Anything else, 0 included, is only logged.
            if (errCode == 3) {
                scheduleOnce(ENGINE_TIMER(NetCtrl::showRetryDialog), 5.0f);
            } else if (errCode >= 1 && errCode <= 6) {
                char key[32];
                std::snprintf(key, sizeof(key), "LoginErrorCode%d", errCode);
                MainViewCtrl::shareMainViewCtrl()->scheduleAlert(CCLocalizedString(key));
            }
            break;
        }
        case 1918: {
            if (!loginRecordHas("1918", length, 48)) return;
            // A result other than 0 leaves both the name and the stage unchanged.
            if (msgfield::read32(data + 44) != 0) return;
            hub->setRegisterName(fieldText(data + 12, 32).c_str());
            m_preLoginStage.store(1);
            break;
        }
        case 504: {
            if (!loginRecordHas("504", length, 73)) return;
            // Only the low 16 bits of the field are the port: a value of 70000 would give 4464.
            const unsigned short port = static_cast<unsigned short>(msgfield::read32(data + 4) & 0xFFFF);
            const long long value = static_cast<long long>(msgfield::read64(data + 8));
            const std::string address = fieldText(data + 16, 32);
            engine::Log::print("MSG_LOGINSERVER_VALIDATE ================%lld, %s:%d", value, address.c_str(), port);
            // Ends the login connection and puts the state to idle. For a good address the state
            // is set again below, before the connection thread gets to look at it.
            disConnect();
            if (!isNumericIPv4(address.c_str()) || port == 0) {
                // Only a numeric address with a port is connected to.
                engine::Log::print("NetCtrl::msgProcessorFunc() refused game-server address \"%s\" port %d",
                                   address.c_str(), port);
                // The thread is closed first, so the refusal does not also end in a box raised by
                // a failed receive.
                closeNetworkThread();
                showRetryDialog(0.f);
                return;
            }
            setCheckOutText(fieldText(data + 48, 25).c_str());
            // Must come before the state change: once the thread sees kStateMoveToGame, it copies
            // this address and connects.
            setServiceIpAndPort(port, address.c_str());
            m_gamePhase.store(true);
            m_state.store(kStateMoveToGame);
            wakeThread();
            break;
        }
        case 505: {
            if (!loginRecordHas("505", length, 13)) return;
            const int result = msgfield::read8(data + 4);
            // Any result but 0 is a refusal; the id that follows in the record is then not read.
            if (result != 0) {
                engine::Log::print("=========login failed========, result=%d", result);
                loginFailed(result);
                return;
            }
            const unsigned long long guid = msgfield::readU64(data + 5);
            engine::Log::print("========= MSG_GAMESERVER_LOGINRESP =========, guid=%llu", guid);
            hub->setGuid(guid);
            loginSucEnterGame();
            break;
        }
        case 1015:
            if (!loginRecordHas("1015", length, 5)) return;
            // A 0 here sends the connection thread back through moveToGameServer, which connects
            // and logs in anew. Other values need no action.
            if (data[4] == 0) m_state.store(kStateMoveToGame);
            break;
        case 1023: {
            if (!loginRecordHas("1023", length, 24)) return;
            engine::Log::print("login Error, Code = %d, (1: name illegal, 2: same name exist)",
                               msgfield::read32(data + 20));
            m_state.store(kStateMoveToGame);
            break;
        }
        case 5012: {
            if (!loginRecordHas("5012", length, 28)) return;
            const int reason = msgfield::read32(data + 24);
            engine::Log::print("_MSG_OFFLINE_INFO, reason = %d", reason);
            // The notice comes before the connection is lost. The flags are kept until then and
            // choose the text of the box: this one is used up by failedReceive or
            // connectLoginStart, the next is read by showRetryDialog.
            if (reason == 6 || reason == 16) mIsAnotherDeviceLogin.store(true);
            if (reason == 1) m_serverClosed.store(true);
            break;
        }
        default:
            break;  // 1021, 1233: nothing
    }
}

// Called for a successful 505 reply. It switches the heartbeats on and queues the first requests;
// they leave in this order, one per pass of the connection thread.
void NetCtrl::loginSucEnterGame() {
    engine::Log::print("success login game service, start init client ui");
    m_heartBeatEnabled.store(true);
    sendMsgWithMsgId(1017);
    get_MSG_REQUEST_ARRANGESHIPTEAM(0);
    get_MSG_REQUEST_BRUISESHIPINFO();
    get_MSG_REQUEST_TIMEQUEUE();
    get_MSG_REQUEST_LOOTMESSAGE(1);
    get_MSG_REQUEST_LOOTMESSAGE(7);
    get_MSG_REQUEST_SHOPLIST();
}

// Closes the connection before the box appears, so nothing more arrives while the user reads it.
// The box leads to retryConnect, which logs in again without rebuilding the loading screen.
void NetCtrl::loginFailed(int code) {
    closeNetworkThread();
    char key[32];
    // Codes 1 to 7 have a text of their own and all others share number 8: code 3 gives
    // LoginFailedText3, code 12 gives LoginFailedText8.
    std::snprintf(key, sizeof(key), "LoginFailedText%d", (code >= 1 && code <= 7) ? code : 8);
    TextInput_CloseIME();
    SConnectRetryBox::show(CCLocalizedString("LoginFailedTitle1"), CCLocalizedString(key), this,
                           ENGINE_CALLND(NetCtrl::retryConnect));
    SWaitBox::hide();
}

// ---- retry boxes ----

void NetCtrl::showRetryDialog(float delta) {
    (void)delta;
    TextInput_CloseIME();
    // Read once, so that title and text come from the same case even if the flag changes in
    // between.
    const bool closed = m_serverClosed.load();
    SConnectRetryBox::show(CCLocalizedString(closed ? "UI_ServerClosedBox_Title" : "UI_ConnectRetryBox_Title"),
                           CCLocalizedString(closed ? "UI_ServerClosedBox_1" : "UI_ConnectRetryBox_0"), this,
                           ENGINE_CALLND(NetCtrl::retryConnectLoading));
    // Hidden as well, since the reply that would have ended the waiting is not going to come.
    SWaitBox::hide();
}

// The same box with texts of its own for a login on another device; its button also leads to the
// full restart in retryConnectLoading.
void NetCtrl::showAnotherRetryDialog(float delta) {
    (void)delta;
    TextInput_CloseIME();
    SConnectRetryBox::show(CCLocalizedString("NetText1"), CCLocalizedString("NetText4"), this,
                           ENGINE_CALLND(NetCtrl::retryConnectLoading));
    SWaitBox::hide();
}

// The thorough way back: drops the interface state, the connection, the map and the player data
// and returns to the loading screen. It does not connect by itself; that is left to the loading
// steps.
void NetCtrl::retryConnectLoading(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    MainUICtrl::s_bIsChangeAccount = false;
    MainUICtrl::shareMainUICtrl()->resetUIData();
    // Comes before the player data is cleared, so the old connection is told to end before its
    // data goes.
    closeNetworkThread();
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->clear();
    STaskGuideUI::releaseInstance();
    hub->ResetLoadingMsg();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->enterBackGround();
    engine::FrameStore::get().addFramesFromFile("loading.plist");
    view->showLoading(false);
    // Leaves the loading screen 6 seconds before step 2 is set.
    scheduleOnce(ENGINE_TIMER(NetCtrl::doRetryConnectLoading), 6.0f);
}

void NetCtrl::doRetryConnectLoading(float delta) {
    (void)delta;
    MainViewCtrl::shareMainViewCtrl()->setLoadingStep(2);
}

// The quick way back after a refused login: the player data stays and only the connection and the
// list of loading messages are reset.
void NetCtrl::retryConnect(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    MainUICtrl::s_bIsChangeAccount = false;
    disConnect();
    // Puts the login stage back to 0 and empties the pool. If the old thread is still running, the
    // receive buffer is left to the new one, which clears it at its start.
    initSocketData();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->ResetLoadingMsg();
    m_socket.CloseSocket();
    // The same login server again, from stage 0 (a copy: the call stores it).
    const std::string address = m_loginIp;
    excuteConnect(address.c_str(), m_loginPort);
}

// ---- request functions ----
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"

// Sends a request that is described by its id alone. Id 1100 brings a second request along, queued
// ahead of it, unless isVisiting is set.
void NetCtrl::sendMsgWithMsgId(int id) {
    if (id == 1100 && !GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting) get_MSG_REQUEST_ALLGALAXYSHIP();
    char* buffer = nullptr;
    if (m_sendMsg.getSendMsg(buffer, id) > 0) {
        pushSendDataToPool(buffer);
        return;
    }
    // The pool has not taken the array over on this path, so it is freed here; deleting null does
    // nothing.
    delete[] buffer;
    engine::Log::print("NetCtrl::sendMsgWithMsgId() Error! msgIndex=%d", id);
}

// Returns a copy taken under the lock, as the connection thread may free the record at any moment.
// An index past the end gives an empty vector.
std::vector<char> NetCtrl::peekSendData(size_t index) const {
    std::lock_guard<std::mutex> lk(m_sendLock);
    if (index >= m_sendPool.size()) return {};
    const char* rec = m_sendPool[index];
    // The length comes from the record's own head, since the pool stores bare pointers. A front
    // record that is partly sent is still returned whole.
    return std::vector<char>(rec, rec + msgfield::headSize(rec));
}

// The pattern of the requests below: the builder sets the pointer to a finished record and the
// pool takes it over, so nothing is freed here. The call returns at once. A reply, if one comes,
// arrives later as a posted record and not as a result.
void NetCtrl::get_msg_REQUEST_CREATEROLE(int value, const char* name) {
    char* buffer = nullptr;
    m_sendMsg.get_msg_REQUEST_CREATEROLE(buffer, value, name);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UPDATEPLAYERNAME(const char* name) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UPDATEPLAYERNAME(buffer, name);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_USEBUFF(int buffId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_USEBUFF(buffer, buffId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SHOPPING(int goodsId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHOPPING(buffer, goodsId);
    pushSendDataToPool(buffer);
}

// Also queued by loginSucEnterGame, as the last of its first requests.
void NetCtrl::get_MSG_REQUEST_SHOPLIST() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHOPLIST(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SHOPREFRESH() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHOPREFRESH(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_PROPSMOVE(int value1, int value2, int value3, int value4) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_PROPSMOVE(buffer, value1, value2, value3, value4);
    pushSendDataToPool(buffer);
}

// The kind comes before the quantity here, while get_MSG_REQUEST_DELETEPROPS has them the other
// way round. The types convert silently, so a mix-up compiles.
void NetCtrl::get_MSG_REQUEST_USEPROPS(int propsId, int countKind, int quantity) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_USEPROPS(buffer, propsId, countKind, quantity);
    pushSendDataToPool(buffer);
}

// Takes three arguments to fit its callers and uses none of them; the id is the whole request.
void NetCtrl::get_MSG_REQUEST_ADDPACK(int, int, int) {
    sendMsgWithMsgId(1057);
}

void NetCtrl::get_MSG_REQUEST_DELETEPROPS(int propsId, int quantity, char countKind) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETEPROPS(buffer, propsId, quantity, countKind);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BUYGOODS(int propsId, int flag, int quantity) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BUYGOODS(buffer, propsId, flag, quantity);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_TASKINFO() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_TASKINFO(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_TASKGAIN(int taskId, int taskKind) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_TASKGAIN(buffer, taskId, taskKind);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GAINDAILYAWARD(int chestId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GAINDAILYAWARD(buffer, chestId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GAMESERVERLIST() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GAMESERVERLIST(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GAINLOTTERY(int lotteryType) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GAINLOTTERY(buffer, lotteryType);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EXCHANGERES(int direction, int amount) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EXCHANGERES(buffer, direction, amount);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_RQUEST_ACCEPTTASK(int taskId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_RQUEST_ACCEPTTASK(buffer, taskId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UNIONBLUEPRINT(int propsId, int countKind, int quantity) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNIONBLUEPRINT(buffer, propsId, countKind, quantity);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_MOVEHOME(int position) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MOVEHOME(buffer, position);
    pushSendDataToPool(buffer);
}

// The list is given as a count and a pointer, passed on as they come, so fleetCount has to
// describe what fleetIds points to. The same holds for the other requests with a list and a count.
void NetCtrl::get_MSG_REQUEST_ECTYPE(int ectypeId, int mode, int fleetCount, const long long* fleetIds,
                                     int value5, int value6, int value7, int value8, int value9) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ECTYPE(buffer, ectypeId, mode, fleetCount, fleetIds, value5, value6, value7,
                                     value8, value9);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SPACEINFO(long long galaxyId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SPACEINFO(buffer, galaxyId);
    pushSendDataToPool(buffer);
}

// The methods that start with send_ work like the others; the builder behind them keeps the get_
// name.
void NetCtrl::send_MSG_REQUEST_CREATEBUILD(int buildType, unsigned short x, unsigned short y,
                                           int buildIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATEBUILD(buffer, buildType, x, y, buildIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::send_MSG_REQUEST_BUILDINFO(long long galaxyId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BUILDINFO(buffer, galaxyId);
    pushSendDataToPool(buffer);
}

void NetCtrl::send_MSG_REQUEST_CANCELBUILD(int buildIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CANCELBUILD(buffer, buildIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::send_MSG_REQUEST_DELETEBUILD(int buildIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETEBUILD(buffer, buildIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::send_MSG_REQUEST_CREATETECH(int techId, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATETECH(buffer, techId, value2);
    pushSendDataToPool(buffer);
}

// Needs no arguments and so takes the way by id: if no record can be built, that is logged there
// and nothing is queued.
void NetCtrl::send_MSG_REQUEST_TECHUPGRADEINFO() {
    sendMsgWithMsgId(1215);
}

void NetCtrl::send_MSG_REQUEST_CANCELTECH(int techId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CANCELTECH(buffer, techId);
    pushSendDataToPool(buffer);
}

void NetCtrl::send_MSG_REQUEST_SPEEDBUILDING(int buildIndex, int speedKind, int speedMode) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SPEEDBUILDING(buffer, buildIndex, speedKind, speedMode);
    pushSendDataToPool(buffer);
}

// Another request by id, one of those queued right after a successful login.
void NetCtrl::get_MSG_REQUEST_TIMEQUEUE() {
    sendMsgWithMsgId(1224);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIABUILDING(long long galaxyId, int buildIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIABUILDING(buffer, galaxyId, buildIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SPEEDTECH(int techId, int speedKind, int speedMode) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SPEEDTECH(buffer, techId, speedKind, speedMode);
    pushSendDataToPool(buffer);
}

void NetCtrl::send_MSG_REQUEST_SPEEDFRIENDBUILDING(long long friendId, int buildIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SPEEDFRIENDBUILDING(buffer, friendId, buildIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GETSTORAGERESOURCE(int buildIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GETSTORAGERESOURCE(buffer, buildIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::send_MSG_REQUEST_MOVEBUILD(int buildIndex, unsigned short x, unsigned short y) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MOVEBUILD(buffer, buildIndex, x, y);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_STORAGERESOURCE() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_STORAGERESOURCE(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_QUERYSTORAGEINFO(int buildIndex, int buildType) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_QUERYSTORAGEINFO(buffer, buildIndex, buildType);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_MAPBLOCK(int blockId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MAPBLOCK(buffer, blockId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_MAPBLOCKUSERINFO(long long galaxyId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MAPBLOCKUSERINFO(buffer, galaxyId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_MAPZONE_BY_RADAR(int zoneId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MAPZONE_BY_RADAR(buffer, zoneId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SHIPMODELINFO(long long designId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHIPMODELINFO(buffer, designId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CREATESHIP(long long designId, int shipCount, int value3) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATESHIP(buffer, designId, shipCount, value3);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CANCELSHIP(int queueIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CANCELSHIP(buffer, queueIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CREATESHIPINFO() {
    sendMsgWithMsgId(1313);
}

// Queued with the value 0 after a successful login.
void NetCtrl::get_MSG_REQUEST_ARRANGESHIPTEAM(int value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ARRANGESHIPTEAM(buffer, value1);
    pushSendDataToPool(buffer);
}

// The fleet is named by its 64-bit id and the target cell by two plain numbers; the builder
// decides how they lie in the record.
void NetCtrl::get_MSG_REQUEST_MOVESHIPTEAM(long long fleetId, int cellX, int cellY) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MOVESHIPTEAM(buffer, fleetId, cellX, cellY);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DELETESHIPTEAM(long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETESHIPTEAM(buffer, fleetId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DISBANDSHIPTEAM(long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DISBANDSHIPTEAM(buffer, fleetId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_LOADSHIPTEAM(long long fleetId, unsigned int he3) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_LOADSHIPTEAM(buffer, fleetId, he3);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UNLOADSHIPTEAM(long long fleetId, unsigned int amount) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNLOADSHIPTEAM(buffer, fleetId, amount);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DIRECTIONSHIPTEAM(long long fleetId, int direction) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DIRECTIONSHIPTEAM(buffer, fleetId, direction);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(int blueprintId, int value2, char partKind,
                                                   char speedChoice) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(buffer, blueprintId, value2, partKind, speedChoice);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FROMRESOURCESTARTOHOME(long long galaxyId, long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FROMRESOURCESTARTOHOME(buffer, galaxyId, fleetId);
    pushSendDataToPool(buffer);
}

// By id and without a fleet: the single-fleet form is get_MSG_REQUEST_LOADSHIPTEAM.
void NetCtrl::get_MSG_REQUEST_LOADSHIPTEAMALL() {
    sendMsgWithMsgId(1351);
}

void NetCtrl::get_MSG_REQUEST_SHIPBODYUPGRADE(int blueprintId, char partKind, char action) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHIPBODYUPGRADE(buffer, blueprintId, partKind, action);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_JUMPGALAXYSHIP(long long targetPlayerId, long long targetGalaxyId,
                                             int dispatchKind) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_JUMPGALAXYSHIP(buffer, targetPlayerId, targetGalaxyId, dispatchKind);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SHIPTEAMGOHOME(long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHIPTEAMGOHOME(buffer, fleetId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SPEEDSHIP(int queueIndex, int notSent2, int notSent3) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SPEEDSHIP(buffer, queueIndex, notSent2, notSent3);
    pushSendDataToPool(buffer);
}

// The arguments are unnamed because they are not used. They match those of
// get_MSG_REQUEST_SHIPBODYUPGRADE, which does pass its values on.
void NetCtrl::get_MSG_REQUEST_SHIPBODYUPGRADEINFO(int, char, char) {
    sendMsgWithMsgId(1368);
}

void NetCtrl::get_MSG_REQUEST_SHIPTEAMINFO(long long galaxyId, long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHIPTEAMINFO(buffer, galaxyId, fleetId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_ADDSHIPMODELDEL(long long designId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ADDSHIPMODELDEL(buffer, designId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UNIONFLAGSHIP(int value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNIONFLAGSHIP(buffer, value1);
    pushSendDataToPool(buffer);
}

// Reached directly and also from sendMsgWithMsgId, which queues it ahead of id 1100.
void NetCtrl::get_MSG_REQUEST_ALLGALAXYSHIP() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ALLGALAXYSHIP(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CREATESHIPMODEL(const char* name, short value2, short value3,
                                              const short* parts) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATESHIPMODEL(buffer, name, value2, value3, parts);
    pushSendDataToPool(buffer);
}

// The slots come without a count, so the builder alone fixes how many entries it reads. The
// caller's array has to be that long, even where slots are unused.
void NetCtrl::get_MSG_REQUEST_CREATESHIPTEAM(const char* name, const MSG_SHIPTEAM_NUM* slots,
                                             long long commanderId, char attackTarget, char attackRange) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATESHIPTEAM(buffer, name, slots, commanderId, attackTarget, attackRange);
    pushSendDataToPool(buffer);
}

// Like the request that creates a fleet, with the fleet id in front and an edit mode at the end.
void NetCtrl::get_MSG_REQUEST_EDITSHIPTEAM(long long fleetId, const char* name, const MSG_SHIPTEAM_NUM* slots,
                                           long long commanderId, char attackTarget, char attackRange,
                                           char editMode) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EDITSHIPTEAM(buffer, fleetId, name, slots, commanderId, attackTarget,
                                           attackRange, editMode);
    pushSendDataToPool(buffer);
}

// Two slot arrays go in, each without a count, so both have to have the length the builder
// expects.
void NetCtrl::get_MSG_REQUEST_UNITESHIPTEAM(long long value1, long long value2, long long value3, int value4,
                                            int value5, const MSG_SHIPTEAM_NUM* slots1,
                                            const MSG_SHIPTEAM_NUM* slots2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNITESHIPTEAM(buffer, value1, value2, value3, value4, value5, slots1, slots2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GOTORESOURCESTAR(long long galaxyId, int fleetCount,
                                               const long long* fleetIds) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GOTORESOURCESTAR(buffer, galaxyId, fleetCount, fleetIds);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_JUMPSHIPTEAMINFO() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_JUMPSHIPTEAMINFO(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_VIEWJUMPSHIPTEAM(long long fleetId, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_VIEWJUMPSHIPTEAM(buffer, fleetId, value2);
    pushSendDataToPool(buffer);
}

// Also part of the first requests after a login.
void NetCtrl::get_MSG_REQUEST_BRUISESHIPINFO() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BRUISESHIPINFO(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SPEEDBRUISESHIP(long long value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SPEEDBRUISESHIP(buffer, value1);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BRUISESHIPRELIVE(int notSent1, long long designId, int shipCount) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BRUISESHIPRELIVE(buffer, notSent1, designId, shipCount);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BRUISESHIPDELETE(long long value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BRUISESHIPDELETE(buffer, value1);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_ECTYPEINFO(int ectypeId, int value2, int value3, int value4) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ECTYPEINFO(buffer, ectypeId, value2, value3, value4);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CANCELJUMPSHIPTEAM(long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CANCELJUMPSHIPTEAM(buffer, fleetId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FLIGHTSHIPTEAM(long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FLIGHTSHIPTEAM(buffer, fleetId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_MATCHINFO() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MATCHINFO(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_MATCHPAGE(int page) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MATCHPAGE(buffer, page);
    pushSendDataToPool(buffer);
}

// The pointer to the ids stands apart from its count here, with the three flags in between; the
// order differs from the other fleet requests.
void NetCtrl::get_MSG_REQUEST_JUMPSHIPTEAM(long long targetPlayerId, long long targetGalaxyId, int fleetCount,
                                           signed char flag1, signed char flag2, signed char flag3,
                                           const long long* fleetIds, signed char direction) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_JUMPSHIPTEAM(buffer, targetPlayerId, targetGalaxyId, fleetCount, flag1, flag2,
                                           flag3, fleetIds, direction);
    pushSendDataToPool(buffer);
}

// The array comes before the count, the reverse of get_MSG_REQUEST_ECTYPE. The count is an
// unsigned char, so 256 would arrive as 0.
void NetCtrl::get_MSG_REQUEST_SET_MATCHSHIPTEAM(const long long* fleetIds, unsigned char fleetCount) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SET_MATCHSHIPTEAM(buffer, fleetIds, fleetCount);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CREATECOMMANDER(char drawKind) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATECOMMANDER(buffer, drawKind);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UPDATENAMECOMMANDER(long long commanderId, const char* name) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UPDATENAMECOMMANDER(buffer, commanderId, name);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DELETECOMMANDER(long long commanderId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETECOMMANDER(buffer, commanderId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDERINFO(long long commanderId, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERINFO(buffer, commanderId, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RELIVECOMMANDER(long long commanderId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RELIVECOMMANDER(buffer, commanderId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RESUMECOMMANDER(long long commanderId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RESUMECOMMANDER(buffer, commanderId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CLEARCOMMANDERPERCENT(long long commanderId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CLEARCOMMANDERPERCENT(buffer, commanderId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GETSECONDCOMMANDERCARD(int value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GETSECONDCOMMANDERCARD(buffer, value1);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDERCHANGECARD(long long commanderId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERCHANGECARD(buffer, commanderId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDERINSERTSTONE(int operation, long long commanderId, int socketIndex,
                                                   int stoneId, int value5) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERINSERTSTONE(buffer, operation, commanderId, socketIndex, stoneId,
                                                   value5);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDERUNIONSTONE(int stoneId, int value2, int value3) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERUNIONSTONE(buffer, stoneId, value2, value3);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDERSTONEINFO(long long commanderId, long long memberId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERSTONEINFO(buffer, commanderId, memberId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UNIONDOUBLESKILLCARD(int value1, int value2, int value3, int value4, int value5,
                                                   int value6) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNIONDOUBLESKILLCARD(buffer, value1, value2, value3, value4, value5, value6);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UNBINDCOMMANDERCARD(int value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNBINDCOMMANDERCARD(buffer, value1);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDERINSERTCMOS(int value1, long long commanderId, int value3, int value4) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERINSERTCMOS(buffer, value1, commanderId, value3, value4);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDERPROPERTYSTONE(int value1, int value2, int value3, int value4,
                                                     int value5, int value6) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERPROPERTYSTONE(buffer, value1, value2, value3, value4, value5, value6);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(int geneId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(buffer, geneId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EXTRACT_COMMANDERCARD() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EXTRACT_COMMANDERCARD(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SET_COMMANDERLOCK(long long commanderId, char lockFlag) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SET_COMMANDERLOCK(buffer, commanderId, lockFlag);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(long long fleetId, const MSG_SHIPTEAM_NUM* slots,
                                                    char attackTarget, char attackRange, char editMode) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(buffer, fleetId, slots, attackTarget, attackRange,
                                                    editMode);
    pushSendDataToPool(buffer);
}

// Four pairs of item and count follow the commander id. They are separate arguments of the same
// type, so the order within a pair is not checked by the compiler.
void NetCtrl::get_MSG_REQUEST_UNIONCOMMANDERCARD(long long commanderId, int propsId1, int count1,
                                                 int propsId2, int count2, int propsId3, int count3,
                                                 int propsId4, int count4) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNIONCOMMANDERCARD(buffer, commanderId, propsId1, count1, propsId2, count2,
                                                 propsId3, count3, propsId4, count4);
    pushSendDataToPool(buffer);
}

// The count is limited to 255 by its type and comes before the values it describes.
void NetCtrl::get_MSG_REQUEST_COMMANDERUPGRADE(long long commanderId, unsigned char valueCount,
                                               const int* values) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDERUPGRADE(buffer, commanderId, valueCount, values);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAINFO(int value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAINFO(buffer, value1);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAPROCLAIM(long long consortiaId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAPROCLAIM(buffer, consortiaId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIATHROWVALUE(int amount, int resKind) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIATHROWVALUE(buffer, amount, resKind);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIASETOFFICIAL(long long memberId, char job, char flag) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIASETOFFICIAL(buffer, memberId, job, flag);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAGIVEN(long long value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAGIVEN(buffer, value1);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAAUTHUSER(int page) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAAUTHUSER(buffer, page);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIATHROWRANK(int value1, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIATHROWRANK(buffer, value1, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAFIELD() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAFIELD(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAUPGRADE() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAUPGRADE(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIARANK(int page) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIARANK(buffer, page);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAATTACKINFO(int value1) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAATTACKINFO(buffer, value1);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAUPDATAVALUE(int value1, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAUPDATAVALUE(buffer, value1, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIABUYGOODS(int goodsId, int quantity) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIABUYGOODS(buffer, goodsId, quantity);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAUPGRADECANCEL() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAEVENT(int page, int eventKind) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAEVENT(buffer, page, eventKind);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CREATECONSORTIA(const char* consortiaName, const char* consortiaText,
                                              unsigned char iconId, int joinType, int joinLimit) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATECONSORTIA(buffer, consortiaName, consortiaText, iconId, joinType,
                                              joinLimit);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EDITCONSORTIA(const char* text2, unsigned char iconId, int joinType,
                                            int joinLimit) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EDITCONSORTIA(buffer, text2, iconId, joinType, joinLimit);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_JOINCONSORTIA(long long consortiaId, const char* text) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_JOINCONSORTIA(buffer, consortiaId, text);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(const ConsortiaJobName& jobName) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(buffer, jobName);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_CHAT_MESSAGE(long long senderQelId, long long receiverQelId, long long receiverGuid,
                                   short channel, short linkKind, int linkId, const char* senderName,
                                   const char* receiverName, const char* text) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_CHAT_MESSAGE(buffer, senderQelId, receiverQelId, receiverGuid, channel, linkKind,
                                   linkId, senderName, receiverName, text);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_ADDFRIEND(long long guid) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ADDFRIEND(buffer, guid);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DELFRIEND(long long friendGuid, long long qelId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELFRIEND(buffer, friendGuid, qelId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SENDEMAIL(long long receiverGuid, const char* title, const char* body) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SENDEMAIL(buffer, receiverGuid, title, body);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EMAILINFO(long long notSent1, int page, char mailKind, char filter2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EMAILINFO(buffer, notSent1, page, mailKind, filter2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DELETEEMAIL(long long mailId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETEEMAIL(buffer, mailId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_READEMAIL(long long mailId, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_READEMAIL(buffer, mailId, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EMAILGOODS(long long mailId, int attachIndex) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EMAILGOODS(buffer, mailId, attachIndex);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FRIENDINFO(long long id1, long long id2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FRIENDINFO(buffer, id1, id2);
    pushSendDataToPool(buffer);
}

// The number of ids comes first, then the ids themselves.
void NetCtrl::get_MSG_REQUEST_FRIENDLEVEL(int idCount, const long long* playerIds) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FRIENDLEVEL(buffer, idCount, playerIds);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FRIENDPASSAUTH(long long guid, int answer) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FRIENDPASSAUTH(buffer, guid, answer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_USERINFO(long long guid, long long galaxyId, int value3, long long value4,
                                       const char* name) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_USERINFO(buffer, guid, galaxyId, value3, value4, name);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_LOOKUPUSERINFO(long long id1, long long id2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_LOOKUPUSERINFO(buffer, id1, id2);
    pushSendDataToPool(buffer);
}

// The builder spells its name FABCEBOOKFRIENDLIST, so a search for this method's name does not
// find it. Renaming one side means changing this call.
void NetCtrl::get_MSG_REQUEST_FACEBOOKFRIENDLIST(const std::vector<FacebookFriend>& friends) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FABCEBOOKFRIENDLIST(buffer, friends);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SEARCHFRIEND(char searchKind, const char* searchText, long long qelId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SEARCHFRIEND(buffer, searchKind, searchText, qelId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_ADDFRIENDAUTH() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ADDFRIENDAUTH(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FRIEND_INTRODUCE() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FRIEND_INTRODUCE(buffer);
    pushSendDataToPool(buffer);
}

// Called twice after a login, with the kinds 1 and 7, so two separate records are queued.
void NetCtrl::get_MSG_REQUEST_LOOTMESSAGE(int lootKind) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_LOOTMESSAGE(buffer, lootKind);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(int value1, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(buffer, value1, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAPIRATE(long long memberId, int option) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAPIRATE(buffer, memberId, option);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(long long memberId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(buffer, memberId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIA_RECOMMENDATION() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIA_RECOMMENDATION(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SEARCH_CONSORTIA(const char* consortiaName) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SEARCH_CONSORTIA(buffer, consortiaName);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RANKCENT(int page) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RANKCENT(buffer, page);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RANKKILLTOTAL(int page, long long notSent2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RANKKILLTOTAL(buffer, page, notSent2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RANKFIGHT(int page) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RANKFIGHT(buffer, page);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RANKCUP(int page) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RANKCUP(buffer, page);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RANKMATCH(int page) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RANKMATCH(buffer, page);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(int page, char matchLevel) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(buffer, page, matchLevel);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_TRADEGOODS(int propsId, int quantity, int price, int sellMode, int option,
                                         int value6, int value7) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_TRADEGOODS(buffer, propsId, quantity, price, sellMode, option, value6, value7);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_MYTRADEINFO() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MYTRADEINFO(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DELETETRADEGOODS(int tradeId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETETRADEGOODS(buffer, tradeId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_TRADEINFO(int value1, int value2, int value3) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_TRADEINFO(buffer, value1, value2, value3);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BUYTRADEGOODS(long long tradeId, int quantity) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BUYTRADEGOODS(buffer, tradeId, quantity);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FIELDRESOURCE(long long notSent1, long long value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FIELDRESOURCE(buffer, notSent1, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GROWFIELDRESOURCE(long long fieldId, int value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GROWFIELDRESOURCE(buffer, fieldId, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_GETFIELDRESOURCE(long long fieldId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_GETFIELDRESOURCE(buffer, fieldId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DELETEFIELDRESOURCE(long long fieldId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETEFIELDRESOURCE(buffer, fieldId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(long long fieldId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(buffer, fieldId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_THIEVEFIELDRESOURCE(long long value1, long long value2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_THIEVEFIELDRESOURCE(buffer, value1, value2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FIELDRESOURCELOG() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FIELDRESOURCELOG(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FRIENDFIELDSTATUS(int idCount, const long long* friendIds) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FRIENDFIELDSTATUS(buffer, idCount, friendIds);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SELLPROPS(int value1, int value2, int value3, int value4) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SELLPROPS(buffer, value1, value2, value3, value4);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SENDEMAILBYNAME(const char* receiverName, const char* title, const char* body) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SENDEMAILBYNAME(buffer, receiverName, title, body);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CHECKREGISTERNAME(long long accountId, int value2, const char* text1,
                                                const char* text2) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CHECKREGISTERNAME(buffer, accountId, value2, text1, text2);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_START_RATING(int answer) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_START_RATING(buffer, answer);
    pushSendDataToPool(buffer);
}

// The builder's name has no OK at the end, unlike this method.
void NetCtrl::get_MSG_REQUEST_BINDACCOUNTOK() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BINDACCOUNT(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SET_HEADPORTRAIT(int portraitId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SET_HEADPORTRAIT(buffer, portraitId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SIGNIN_INFO() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SIGNIN_INFO(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SIGNIN(unsigned char day) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SIGNIN(buffer, day);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BUYBUILDQUEUE() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BUYBUILDQUEUE(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BUY_RESOURCE(int metal, int he3, int funds) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BUY_RESOURCE(buffer, metal, he3, funds);
    pushSendDataToPool(buffer);
}

// The ids come as a bare pointer without a count; the builder determines how many are read.
void NetCtrl::get_MSG_REQUEST_RECYCLE_COMMANDERCARD(const long long* cardIds) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RECYCLE_COMMANDERCARD(buffer, cardIds);
    pushSendDataToPool(buffer);
}

// Like get_MSG_REQUEST_ECTYPE in its first four arguments, followed by the number of sweeps.
void NetCtrl::get_MSG_REQUEST_MOPUP_ECTYPE(int ectypeId, int mode, int fleetCount, const long long* fleetIds,
                                           int sweepNum, int value6) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_MOPUP_ECTYPE(buffer, ectypeId, mode, fleetCount, fleetIds, sweepNum, value6);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RESET_ELITEECTYPE(int ectypeId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RESET_ELITEECTYPE(buffer, ectypeId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BUY_SP() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BUY_SP(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FINDOPPONENT(long long targetPlayerId, char searchKind, long long mailRef) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FINDOPPONENT(buffer, targetPlayerId, searchKind, mailRef);
    pushSendDataToPool(buffer);
}

// Array first and count second, as in get_MSG_REQUEST_SET_MATCHSHIPTEAM.
void NetCtrl::get_MSG_REQUEST_FIGHTOPPONENT(const long long* fleetIds, unsigned char fleetCount,
                                            signed char flag) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FIGHTOPPONENT(buffer, fleetIds, fleetCount, flag);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RES_STAR_LIST(int area) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RES_STAR_LIST(buffer, area);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_RES_STAR_INFO(long long galaxyId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_RES_STAR_INFO(buffer, galaxyId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_COMMANDEREXTRACTSTONE(long long commanderId, int stoneSlot) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_COMMANDEREXTRACTSTONE(buffer, commanderId, stoneSlot);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_BUYEXPLORENUM() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_BUYEXPLORENUM(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EXPLORE(int area, int entry) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EXPLORE(buffer, area, entry);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_LOOTREFRESH() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_LOOTREFRESH(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_EXPLORE_UPDATE() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_EXPLORE_UPDATE(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_VIPDAILYGAIN() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_VIPDAILYGAIN(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SHIPMODELCREATE(int modelId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SHIPMODELCREATE(buffer, modelId);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_UNIONCRYSTA(int propsId, int mergeCount) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_UNIONCRYSTA(buffer, propsId, mergeCount);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SETLEADNUM(int leadNum) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SETLEADNUM(buffer, leadNum);
    // The stored progress changes at once, before any reply.
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // The role record is copied, changed in one field and stored back whole, so the other fields
    // keep their values. It is read through a pointer without a test, so role data must exist when
    // this is called.
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    role.guide = leadNum;
    hub->setPlayerRoleInfo(&role);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_DELETESERVER() {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETESERVER(buffer);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(long long fleetId) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(buffer, fleetId);
    pushSendDataToPool(buffer);
}

// Removes the design from the local list first and then asks the server to do the same. The local
// change does not wait for a reply, and nothing here reverses it.
void NetCtrl::get_MSG_REQUEST_DELETESHIPMODEL(long long designId) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->DelShipModel(designId);
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DELETESHIPMODEL(buffer, designId);
    pushSendDataToPool(buffer);
}

// The builder gets the whole list, but the local stock follows for one entry. With 5 ships of one
// design and 3 of another, 5 are taken off here and the second design keeps its local number.
void NetCtrl::get_MSG_REQUEST_DESTROYSHIP(int entryCount, const MSG_SHIPTEAM_NUM* entries) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DESTROYSHIP(buffer, entryCount, entries);
    // Only the first entry is taken off the stock, and only when one is sent.
    if (entryCount > 0 && entries != nullptr) {
        const MSG_SHIPTEAM_NUM first = entries[0];
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->DelShipNum(first.designId, first.shipCount);
    }
    pushSendDataToPool(buffer);
}

// The local models are changed before the record is built, from the same three values, so both
// sides work on the same change.
void NetCtrl::get_MSG_REQUEST_CREATETEAMMODEL(const TeamModel& model, int slot, int operation) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->DealTeamModelChange(model, slot, operation);
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CREATETEAMMODEL(buffer, model, slot, operation);
    pushSendDataToPool(buffer);
}

// Empties the cached data before asking anew, so what is shown after this call does not come from
// the earlier reply.
void NetCtrl::get_MSG_REQUEST_CONSORTIAMYSELF() {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->ClearCache();
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIAMYSELF(buffer);
    pushSendDataToPool(buffer);
}

// The member is dealt with in the local data as soon as the request is made, without waiting for
// an answer.
void NetCtrl::get_MSG_REQUEST_CONSORTIADELMEMBER(long long memberId) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->DealMember(memberId);
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIADELMEMBER(buffer, memberId);
    pushSendDataToPool(buffer);
}

// The applicant leaves the local list for either decision, since the decision goes to the builder
// and not to RemoveAuthUser.
void NetCtrl::get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(long long applicantId, int decision) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->RemoveAuthUser(applicantId);
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(buffer, applicantId, decision);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_FRIENDLIST(int page, int listKind, int value3) {
    // Raised before the request is queued, so the flag is already set when a reply is handled.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->SetRequestFriendList(true);
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_FRIENDLIST(buffer, page, listKind, value3);
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_SEND_CONSORTIA_MAIL(const char* text) {
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_SEND_CONSORTIA_MAIL(buffer, text);
    // Counted when the mail is asked for and not when a reply confirms it.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->UseSendMail();
    pushSendDataToPool(buffer);
}

void NetCtrl::get_MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO() {
    // Clears the entries of the last reply, so that the new ones are not added to old ones.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->ClearAtkRess();
    char* buffer = nullptr;
    m_sendMsg.get_MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO(buffer);
    pushSendDataToPool(buffer);
}
// ---- end of request functions ----
