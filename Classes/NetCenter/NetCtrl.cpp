#include "NetCenter/NetCtrl.h"

#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "Common/LocalizedString.h"
#include "Common/SMessage.h"
#include "NetCenter/MsgHead.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"

namespace {

const char kPolicyText[] =
    "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /> </cross-domain-policy>";

// The generation of the connection thread running on this thread; -1 on
// every other thread.
thread_local int t_generation = -1;

struct CancelArg {
    NetCtrl* net;
    int generation;
};

}  // namespace

NetCtrl* NetCtrl::s_instance = nullptr;

NetCtrl* NetCtrl::shareNetCtrl() {
    if (s_instance == nullptr) {
        s_instance = new NetCtrl();
        s_instance->init();
    }
    return s_instance;
}

void NetCtrl::releaseNetCtrl() {
    if (s_instance == nullptr) return;
    NetCtrl* net = s_instance;
    s_instance = nullptr;
    net->release();
}

NetCtrl::NetCtrl() {
    m_state.store(kStateIdle);
    m_gotData.store(true);
    m_awaitingReply.store(true);
}

NetCtrl::~NetCtrl() {
    // Tell a running thread to leave and wait until it has: it uses the
    // buffer, the queues and the socket of this object. Every blocking call it
    // makes wakes at least every 100 ms.
    m_generation.fetch_add(1);
    m_closeFlag.store(true);
    m_socket.shutdownSocket();
    wakeThread();
    {
        std::lock_guard<std::mutex> lk(m_recLock);
        m_postedCv.notify_all();
    }
    {
        std::unique_lock<std::mutex> lk(m_threadLock);
        while (m_threadsRunning > 0) {
            if (!m_threadCv.wait_for(lk, std::chrono::seconds(5), [this] { return m_threadsRunning == 0; }))
                engine::Log::print("NetCtrl::~NetCtrl() waiting for the connection thread");
        }
    }
    m_socket.CloseSocket();
    {
        std::lock_guard<std::mutex> lk(m_recLock);
        if (m_recMsgs) m_recMsgs->release();
        m_recMsgs = nullptr;
    }
    clearSendPool();
    delete[] m_recBuff;
    m_recBuff = nullptr;
}

bool NetCtrl::init() {
    if (!engine::Node::init()) return false;
    if (m_recBuff == nullptr) m_recBuff = new char[kRecBuffSize];
    std::memset(m_recBuff, 0, kRecBuffSize);
    m_recFill = 0;
    m_recRead = 0;
    std::memset(m_gameIp, 0, sizeof(m_gameIp));
    m_gamePort = 0;
    m_closeFlag.store(false);
    mIsAnotherDeviceLogin.store(false);
    m_serverClosed.store(false);
    {
        std::lock_guard<std::mutex> lk(m_recLock);
        if (m_recMsgs == nullptr) m_recMsgs = new engine::ObjectArray();
    }
    // The login reply handler registers here.
    initSocketData();
    schedule(ENGINE_TIMER(NetCtrl::disposeMessage), 0.f);
    m_lastHeartBeatMs.store(engine::Clock::monotonicMs() - 3000);
    return true;
}

// ---- addresses ----

static void storeAddress(char* field, const char* address, const char* who) {
    if (address == nullptr) {
        engine::Log::print("%s Error!", who);
        return;
    }
    if (std::strlen(address) > NetCtrl::kAddressMax) engine::Log::print("%s Error!", who);
    std::memset(field, 0, NetCtrl::kAddressMax + 1);
    std::strncpy(field, address, NetCtrl::kAddressMax);
}

void NetCtrl::setConnectAddreas(const char* address, unsigned short port) {
    storeAddress(m_loginIp, address, "NetCtrl::setConnectAddreas()");
    if (address != nullptr) m_loginPort = port;
}

void NetCtrl::setServiceIpAndPort(unsigned short port, const char* address) {
    storeAddress(m_gameIp, address, "NetCtrl::setServiceIpAndPort()");
    if (address != nullptr) m_gamePort = port;
}

bool NetCtrl::isConnectThreadRunning() const {
    std::lock_guard<std::mutex> lk(m_threadLock);
    return m_threadsRunning > 0;
}

// ---- connection ----

bool NetCtrl::excuteConnect(const char* address, unsigned short port) {
    setConnectAddreas(address, port);
    m_state.store(kStateConnecting);
    // An old thread leaves at its next check; shutting its socket down wakes
    // it from a receive.
    const int generation = m_generation.fetch_add(1) + 1;
    m_socket.shutdownSocket();
    wakeThread();
    {
        std::lock_guard<std::mutex> lk(m_recLock);
        m_postedCv.notify_all();
    }
    {
        std::lock_guard<std::mutex> lk(m_threadLock);
        ++m_threadsRunning;
    }
    std::thread([this, generation] { connectLoginStart(generation); }).detach();
    return true;
}

void NetCtrl::threadLeft() {
    std::lock_guard<std::mutex> lk(m_threadLock);
    --m_threadsRunning;
    m_threadCv.notify_all();
}

void NetCtrl::wakeThread() {
    std::lock_guard<std::mutex> lk(m_threadLock);
    m_wake = true;
    m_threadCv.notify_all();
}

void NetCtrl::askMainThread(void (NetCtrl::*fn)(float)) {
    engine::MainQueue::post(this, [this, fn] { (this->*fn)(0.f); });
}

void NetCtrl::connectLoginStart(int generation) {
    t_generation = generation;
    // Only one thread uses the socket and the buffer: wait until every older
    // thread has left (they all see a newer generation).
    {
        std::unique_lock<std::mutex> lk(m_threadLock);
        m_threadCv.wait(lk, [this, generation] { return m_threadsRunning == 1 || stale(generation); });
        // m_threadsRunning counts this thread too; a newer one may be waiting.
    }
    if (!stale(generation)) {
        if (m_closeFlag.load()) {
            disConnect();
            initSocketData();
            m_closeFlag.store(false);
        }
        // A new connection starts on a fresh socket and an empty buffer.
        m_socket.CloseSocket();
        clearRecBuff();
        CancelArg arg{this, generation};
        auto cancel = [](void* p) {
            CancelArg* a = static_cast<CancelArg*>(p);
            return a->net->stale(a->generation) || a->net->isCloseRequested();
        };
        bool ok = m_socket.createSocket(AF_INET, SOCK_STREAM, 0) &&
                  m_socket.connectGame(m_loginIp, m_loginPort, kConnectTimeoutMs, cancel, &arg);
        if (stale(generation)) {
            m_socket.CloseSocket();
        } else if (ok) {
            m_state.store(kStateConnected);
            doUpdate(generation);
        } else if (m_closeFlag.load()) {
            m_socket.CloseSocket();
            m_state.store(kStateIdle);
        } else {
            m_socket.CloseSocket();
            engine::Log::print("NetCtrl::connectLoginStart() cannot connect!");
            if (mIsAnotherDeviceLogin.load()) {
                engine::Log::print("mIsAnotherDeviceLogin == true");
                mIsAnotherDeviceLogin.store(false);
                askMainThread(&NetCtrl::showAnotherRetryDialog);
            } else {
                askMainThread(&NetCtrl::showRetryDialog);
            }
        }
    }
    t_generation = -1;
    threadLeft();
}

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

bool NetCtrl::moveToGameServer(int generation) {
    disConnect();
    initSocketData();
    m_gamePhase.store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    excuteLoginToG();
    CancelArg arg{this, generation};
    auto cancel = [](void* p) {
        CancelArg* a = static_cast<CancelArg*>(p);
        return a->net->stale(a->generation) || a->net->isCloseRequested();
    };
    const bool ok = m_socket.createSocket(AF_INET, SOCK_STREAM, 0) &&
                    m_socket.connectGame(m_gameIp, m_gamePort, kConnectTimeoutMs, cancel, &arg);
    if (stale(generation)) return false;
    if (!ok) {
        m_socket.CloseSocket();
        if (m_closeFlag.load()) {
            m_state.store(kStateIdle);
            return false;
        }
        engine::Log::print("%s : reconnect failed", "doUpdate");
        askMainThread(&NetCtrl::showRetryDialog);
        return false;
    }
    m_state.store(kStateConnected);
    engine::Log::print("%s : reconnect success", "doUpdate");
    m_socket.setSocketBlock(true);
    return true;
}

void NetCtrl::doUpdate(int generation) {
    if (m_state.load() != kStateConnected) {
        engine::Log::print("==============================%s :1 break main loop=================", "doUpdate");
        return;
    }
    for (;;) {
        if (stale(generation)) return;
        if (m_closeFlag.load()) {
            disConnect();
            initSocketData();
            m_state.store(kStateIdle);
            return;
        }
        const int state = m_state.load();
        if (state == kStateMoveToGame) {
            if (!moveToGameServer(generation)) return;
        } else if (state != kStateConnected) {
            engine::Log::print("==============================%s :2 break main loop=================",
                               "doUpdate");
            return;
        }
        if (!m_gotData.load() && !m_awaitingReply.load()) {
            std::unique_lock<std::mutex> lk(m_threadLock);
            m_threadCv.wait_for(lk, std::chrono::milliseconds(100), [this, generation] {
                return m_wake || stale(generation) || m_closeFlag.load();
            });
            m_wake = false;
        }
        if (stale(generation) || m_closeFlag.load()) continue;

        if (m_gamePhase.load())
            excuteSend();
        else
            excutePreLogin();

        if (!excuteRec()) {
            if (stale(generation)) return;
            if (m_closeFlag.load()) continue;
            failedReceive(generation);
            return;
        }
        excuteDisposeMsg();
        excuteSendHeartBeat();
    }
}

void NetCtrl::disConnect() {
    if (m_state.load() == kStateIdle) return;
    m_state.store(kStateIdle);
    m_socket.CloseSocket();
    m_socket.CleanConnent();
    resetTagInfo();
}

void NetCtrl::resetTagInfo() {
    m_preLoginStage.store(0);
    m_heartBeatEnabled.store(false);
}

void NetCtrl::initSocketData() {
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
    if (m_recBuff) std::memset(m_recBuff, 0, kRecBuffSize);
    m_recFill = 0;
    m_recRead = 0;
}

// ---- queues ----

void NetCtrl::pushSendDataToPool(char* buffer) {
    if (buffer == nullptr) return;
    std::lock_guard<std::mutex> lk(m_sendLock);
    m_sendPool.push_back(buffer);
}

void NetCtrl::popSendData() {
    std::lock_guard<std::mutex> lk(m_sendLock);
    if (m_sendPool.empty()) return;
    delete[] m_sendPool.front();
    m_sendPool.pop_front();
    m_frontSent = 0;
}

void NetCtrl::clearSendPool() {
    std::lock_guard<std::mutex> lk(m_sendLock);
    for (char* rec : m_sendPool) delete[] rec;
    m_sendPool.clear();
    m_frontSent = 0;
}

size_t NetCtrl::getSendPoolSize() const {
    std::lock_guard<std::mutex> lk(m_sendLock);
    return m_sendPool.size();
}

void NetCtrl::excuteSend() {
    std::lock_guard<std::mutex> lk(m_sendLock);
    if (m_sendPool.empty()) return;
    char* rec = m_sendPool.front();
    const int size = msgfield::headSize(rec);
    const int id = msgfield::headId(rec);
    if (size < msgfield::kHeadSize) {
        engine::Log::print("NetCtrl::excuteSend() bad record size %d, id %d: dropped", size, id);
        delete[] rec;
        m_sendPool.pop_front();
        m_frontSent = 0;
        return;
    }
    if (m_frontSent == 0 && id != kHeartBeatId) {
        engine::Log::print("==== %s ==== usSize = %d,\tusType = %d", "excuteSend", size, id);
    }
    if (id != kHeartBeatId) m_awaitingReply.store(true);
    int sent = 0;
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

bool NetCtrl::excuteSend(char* buffer, int length) {
    if (buffer == nullptr) return false;
    const bool ok = m_socket.sendData(buffer, length, 0);
    delete[] buffer;
    return ok;
}

bool NetCtrl::hasError(int err) const { return !(err == 115 || err == 11); }

bool NetCtrl::excuteRec() {
    const int generation = t_generation;
    if (!m_gamePhase.load()) {
        int waited = 0;
        for (;;) {
            if (stale(generation) || m_closeFlag.load()) return true;  // the next pass leaves
            const int r = m_socket.waitReadable(100);
            if (r != 0) break;
            waited += 100;
            if (waited >= kLoginRecvTimeoutMs) {
                m_gotData.store(false);
                engine::Log::print("NetCtrl::excuteRec() receive time-out");
                m_state.store(kStateMoveToGame);
                return false;
            }
        }
    }
    const int room = kRecBuffSize - m_recFill;
    const int n = m_socket.receiveData(m_recBuff + m_recFill, room, 0);
    const int err = m_socket.getError();
    if (stale(generation)) return false;
    if (n > 0) {
        m_gotData.store(true);
        if (!pushRecDataToPool(m_recBuff, n)) {
            m_state.store(kStateMoveToGame);
            return false;
        }
        return true;
    }
    m_gotData.store(false);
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

void NetCtrl::compactRecBuff() {
    const int unread = m_recFill - m_recRead;
    if (m_recRead > 0 && unread > 0) std::memmove(m_recBuff, m_recBuff + m_recRead, static_cast<size_t>(unread));
    m_recFill = unread > 0 ? unread : 0;
    m_recRead = 0;
}

bool NetCtrl::pushRecDataToPool(const char* buffer, int count) {
    (void)buffer;  // the new bytes lie in the receive buffer at the fill position
    if (count <= 0) return true;
    char* fresh = m_recBuff + m_recFill;
    if (!m_gamePhase.load()) {
        const size_t len = sizeof(kPolicyText) - 1;
        if (strnlen(fresh, static_cast<size_t>(count)) == len && std::memcmp(fresh, kPolicyText, len) == 0) {
            engine::Log::print("nLen=%d, str=%s", count, kPolicyText);
            return true;
        }
    }
    if (m_recFill + count + kRecBuffReserve > kRecBuffSize - 1) {
        m_recFill += count;
        compactRecBuff();
    } else {
        m_recFill += count;
    }
    while (m_recFill - m_recRead >= msgfield::kHeadSize) {
        const char* rec = m_recBuff + m_recRead;
        const int size = msgfield::headSize(rec);
        if (size < msgfield::kHeadSize) {
            engine::Log::print("NetCtrl::pushRecDataToPool() bad record size %d", size);
            return false;
        }
        if (m_recFill - m_recRead < size) break;
        SMessage* msg = SMessage::createWithData_ThreadSafe(msgfield::headId(rec), rec, size);
        if (msg != nullptr) {
            std::lock_guard<std::mutex> lk(m_recLock);
            if (m_recMsgs) m_recMsgs->add(msg);
        }
        if (msg != nullptr) msg->release();
        m_recRead += size;
        m_awaitingReply.store(false);
    }
    if (m_recRead > m_recFill) {
        engine::Log::print("NetCtrl::pushRecDataToPool() Error!");
        return false;
    }
    // Keep room for the next receive: a full buffer would read as a close.
    if (m_recFill + kRecBuffReserve > kRecBuffSize - 1) compactRecBuff();
    return true;
}

bool NetCtrl::feedReceived(const char* bytes, int count) {
    if (bytes == nullptr || count <= 0) return true;
    const int room = kRecBuffSize - m_recFill;
    if (count > room) {
        engine::Log::print("NetCtrl::feedReceived() %d bytes do not fit the room %d", count, room);
        return false;
    }
    std::memcpy(m_recBuff + m_recFill, bytes, static_cast<size_t>(count));
    return pushRecDataToPool(m_recBuff, count);
}

size_t NetCtrl::getRecMsgCount() const {
    std::lock_guard<std::mutex> lk(m_recLock);
    return m_recMsgs ? m_recMsgs->count() : 0;
}

void NetCtrl::excuteDisposeMsg() {
    const int generation = t_generation;
    std::unique_lock<std::mutex> lk(m_recLock);
    if (m_recMsgs == nullptr || m_recMsgs->count() == 0) return;
    m_posting.store(true);
    m_postedCv.wait(lk, [this, generation] {
        return !m_posting.load() || stale(generation) || m_closeFlag.load();
    });
}

void NetCtrl::disposeMessage(float delta) {
    (void)delta;
    if (!m_posting.load()) return;
    std::lock_guard<std::mutex> lk(m_recLock);
    if (m_recMsgs != nullptr) {
        const size_t count = m_recMsgs->count();
        for (size_t i = 0; i < count; ++i) {
            SMessage* msg = static_cast<SMessage*>(m_recMsgs->at(i));
            engine::Notifier::get().post(msg->GetMsgID(), msg);
            // The player hub's login-time check plugs in here.
        }
        // Each posted message is released with the array's reference.
        if (count == m_recMsgs->count()) {
            m_recMsgs->removeAll();
        } else {
            for (size_t i = 0; i < count; ++i) m_recMsgs->removeAt(0);
        }
    }
    m_posting.store(false);
    m_postedCv.notify_all();
}

// ---- login stages and heartbeat: the login sequence fills these in ----

void NetCtrl::excutePreLogin() {}

void NetCtrl::excuteLoginToG() {}

void NetCtrl::excuteSendHeartBeat() {}

// ---- retry boxes ----

void NetCtrl::showRetryDialog(float delta) {
    (void)delta;
    const bool closed = m_serverClosed.load();
    SConnectRetryBox::show(CCLocalizedString(closed ? "UI_ServerClosedBox_Title" : "UI_ConnectRetryBox_Title"),
                           CCLocalizedString(closed ? "UI_ServerClosedBox_1" : "UI_ConnectRetryBox_0"), this,
                           ENGINE_CALLND(NetCtrl::retryConnectLoading));
}

void NetCtrl::showAnotherRetryDialog(float delta) {
    (void)delta;
    SConnectRetryBox::show(CCLocalizedString("NetText1"), CCLocalizedString("NetText4"), this,
                           ENGINE_CALLND(NetCtrl::retryConnectLoading));
}

void NetCtrl::retryConnectLoading(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // The return to the loading sequence comes with it; the thread stops.
    closeNetworkThread();
}

// ---- request functions ----
// ---- end of request functions ----
