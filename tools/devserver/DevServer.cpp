/*
 * Runs a loopback TCP server for one client at a time and cuts its byte stream into
 * length-prefixed records. start() binds the socket and spawns the accept thread, which spawns a
 * reader thread per connection. A reader stores a whole record, wakes the waiting calls through
 * m_cv and then runs the handler, which can answer through sendBytes(). m_lock guards the client
 * descriptor, the flags and the received list, and m_writeLock keeps two writers from mixing their
 * bytes. stop() joins the accept thread first and the readers after it.
 */
#include "DevServer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace devserver {

// The size counts the four head bytes: id 1007 with 177 payload bytes starts with B5 00 EF 03, as
// 181 is 0xB5. The field has 16 bits, so a payload has to stay at 65531 bytes or fewer.
std::vector<uint8_t> makeRecord(int id, const std::vector<uint8_t>& payload) {
    const size_t size = payload.size() + 4;
    std::vector<uint8_t> rec;
    rec.reserve(size);
    rec.push_back(static_cast<uint8_t>(size & 0xFF));
    rec.push_back(static_cast<uint8_t>((size >> 8) & 0xFF));
    rec.push_back(static_cast<uint8_t>(id & 0xFF));
    rec.push_back(static_cast<uint8_t>((id >> 8) & 0xFF));
    rec.insert(rec.end(), payload.begin(), payload.end());
    return rec;
}

std::vector<uint8_t> makeRecord(int id, size_t payloadSize, uint8_t fill) {
    return makeRecord(id, std::vector<uint8_t>(payloadSize, fill));
}

DevServer::DevServer() {}

DevServer::~DevServer() {
    stop();
}

bool DevServer::start(uint16_t port) {
    // A second start() keeps the open listener and its port, whatever port is asked for.
    if (m_running.load()) return true;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listenFd < 0) return false;
    int one = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
    sa.sin_port = htons(port);
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0 ||
        ::listen(m_listenFd, 8) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    // With port 0 the system picks the number at bind, so it is read back here for port() to
    // report.
    socklen_t len = sizeof(sa);
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&sa), &len);
    m_port = ntohs(sa.sin_port);
    // This has to be set before the thread starts, because acceptLoop() leaves as soon as it finds
    // the flag false.
    m_running.store(true);
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void DevServer::stop() {
    if (!m_running.exchange(false)) return;
    // The accept thread polls m_listenFd until it sees the cleared flag, within about 50 ms, so
    // the descriptor is closed only after the join. With that thread gone, no new reader can join
    // the list either.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    ::close(m_listenFd);
    m_listenFd = -1;
    std::vector<std::thread> readers;
    {
        std::lock_guard<std::mutex> lk(m_lock);
        if (m_clientFd >= 0) ::shutdown(m_clientFd, SHUT_RDWR);
        // The threads are moved out and joined after the lock is released: a reader takes m_lock
        // on its way out, so joining it under the lock would deadlock.
        readers.swap(m_readers);
        m_cv.notify_all();
    }
    for (auto& t : readers)
        if (t.joinable()) t.join();
    std::lock_guard<std::mutex> lk(m_lock);
    if (m_clientFd >= 0) ::close(m_clientFd);
    m_clientFd = -1;
}

// Counts the CPU time of the thread it lives on into its server's.
struct ThreadCpu {
    DevServer& server;
    int clock = -1;
    explicit ThreadCpu(DevServer& s) : server(s) {
        clockid_t id;
        if (pthread_getcpuclockid(pthread_self(), &id) != 0) return;
        clock = static_cast<int>(id);
        std::lock_guard<std::mutex> lk(server.m_cpuLock);
        server.m_cpuClocks.push_back(clock);
    }
    ~ThreadCpu() {
        // A thread whose clock could not be obtained was not registered, so there is nothing to
        // take off the list.
        if (clock == -1) return;
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        // Adding the final time and dropping the clock under one lock lets cpuNs() count a thread
        // as running or as finished, not as both.
        std::lock_guard<std::mutex> lk(server.m_cpuLock);
        server.m_cpuDoneNs += static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
        auto& clocks = server.m_cpuClocks;
        clocks.erase(std::find(clocks.begin(), clocks.end(), clock));
    }
};

int64_t DevServer::cpuNs() const {
    std::lock_guard<std::mutex> lk(m_cpuLock);
    int64_t ns = m_cpuDoneNs;
    for (int clock : m_cpuClocks) {
        timespec t{};
        if (clock_gettime(static_cast<clockid_t>(clock), &t) == 0)
            ns += static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    return ns;
}

void DevServer::acceptLoop() {
    ThreadCpu cpu(*this);
    while (m_running.load()) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        std::lock_guard<std::mutex> lk(m_lock);
        if (m_clientFd >= 0) ::shutdown(m_clientFd, SHUT_RDWR);  // its reader closes it
        m_clientFd = fd;
        ++m_clientGeneration;
        ++m_clients;
        m_clientClosed = false;
        // The generation tells a reader at its end whether its connection is still the current one
        // or was replaced.
        const int generation = m_clientGeneration;
        m_readers.emplace_back([this, fd, generation] { readLoop(fd, generation); });
        m_cv.notify_all();
    }
}

void DevServer::readLoop(int fd, int generation) {
    ThreadCpu cpu(*this);
    std::vector<uint8_t> pending;
    uint8_t chunk[65536];
    // After a bad size the reader goes on receiving and drops the bytes, so it still notices when
    // the client closes.
    bool corrupt = false;
    while (m_running.load()) {
        {
            std::unique_lock<std::mutex> lk(m_lock);
            m_cv.wait_for(lk, std::chrono::milliseconds(20),
                          [this] { return m_reading || !m_running.load(); });
            if (!m_reading) continue;
        }
        pollfd p{fd, POLLIN, 0};
        const int pr = ::poll(&p, 1, 20);
        if (pr == 0) continue;
        if (pr < 0 && errno == EINTR) continue;
        const ssize_t n = pr > 0 ? ::recv(fd, chunk, sizeof(chunk), 0) : -1;
        if (n <= 0) break;
        if (corrupt) continue;
        pending.insert(pending.end(), chunk, chunk + n);
        size_t at = 0;
        // Takes whole records off the front. With 10 bytes pending and a first size of 6, one
        // record is cut and `at` becomes 6; if the next head then says 20, its four bytes wait for
        // more data.
        while (pending.size() - at >= 4) {
            const size_t size = pending[at] | (pending[at + 1] << 8);
            // A size has to cover its own head; a size of 0 would leave `at` where it is and loop
            // for ever.
            if (size < 4) {
                m_corrupt.store(true);
                corrupt = true;
                break;
            }
            if (pending.size() - at < size) break;
            Record rec;
            rec.id = pending[at + 2] | (pending[at + 3] << 8);
            rec.bytes.assign(pending.begin() + at, pending.begin() + at + size);
            at += size;
            // The handler is copied under m_lock and called without it, since a reply through
            // sendBytes() takes the same non-recursive mutex. Waiters are woken before the handler
            // runs, so waitForRecords() can return before the reply is out.
            Handler handler;
            {
                std::lock_guard<std::mutex> lk(m_lock);
                m_received.push_back(rec);
                handler = m_handler;
                m_cv.notify_all();
            }
            if (handler) handler(*this, rec);
        }
        pending.erase(pending.begin(), pending.begin() + at);
    }
    std::lock_guard<std::mutex> lk(m_lock);
    if (m_clientGeneration == generation) {
        m_clientClosed = true;
        ::close(fd);
        m_clientFd = -1;
    } else {
        ::close(fd);  // replaced by a newer client
    }
    m_cv.notify_all();
}

// The count runs over the server's lifetime: 2 waits for a second connection, and that one must
// still be open.
bool DevServer::waitForClient(int timeoutMs, int count) {
    std::unique_lock<std::mutex> lk(m_lock);
    return m_cv.wait_for(lk, std::chrono::milliseconds(timeoutMs),
                         [this, count] { return m_clients >= count && m_clientFd >= 0; });
}

int DevServer::clientCount() const {
    std::lock_guard<std::mutex> lk(m_lock);
    return m_clients;
}

bool DevServer::hasClient() const {
    std::lock_guard<std::mutex> lk(m_lock);
    return m_clientFd >= 0;
}

// send() may take part of the data, so the rest is offered again. MSG_NOSIGNAL turns a closed peer
// into an error return instead of a SIGPIPE that would end the process.
bool DevServer::writeAll(int fd, const uint8_t* data, size_t length) {
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::send(fd, data + done, length - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
    return true;
}

bool DevServer::sendBytes(const std::vector<uint8_t>& bytes) {
    int fd;
    {
        std::lock_guard<std::mutex> lk(m_lock);
        fd = m_clientFd;
    }
    if (fd < 0) return false;
    std::lock_guard<std::mutex> wl(m_writeLock);
    return writeAll(fd, bytes.data(), bytes.size());
}

bool DevServer::sendRecord(int id, const std::vector<uint8_t>& payload) {
    return sendBytes(makeRecord(id, payload));
}

// The cuts are ascending offsets: 10 bytes with cuts 4 and 7 go out as 4, 3 and 3 bytes. A
// repeated cut is skipped; one that goes back or past the end returns false, with the earlier
// pieces already sent.
bool DevServer::sendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, int gapMs) {
    size_t from = 0;
    std::vector<size_t> ends(cuts);
    ends.push_back(bytes.size());
    for (size_t end : ends) {
        if (end < from || end > bytes.size()) return false;
        if (end == from) continue;
        if (!sendBytes(std::vector<uint8_t>(bytes.begin() + from, bytes.begin() + end))) return false;
        from = end;
        if (from < bytes.size() && gapMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    }
    return true;
}

void DevServer::closeClient() {
    std::lock_guard<std::mutex> lk(m_lock);
    if (m_clientFd >= 0) ::shutdown(m_clientFd, SHUT_RDWR);  // the reader sees the end and closes
}

void DevServer::setReading(bool reading) {
    std::lock_guard<std::mutex> lk(m_lock);
    m_reading = reading;
    m_cv.notify_all();
}

void DevServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lk(m_lock);
    m_handler = std::move(handler);
}

// Echo uses the one handler slot, so switching it on or off also removes a scripted handler.
void DevServer::setEcho(bool echo) {
    if (echo)
        setHandler([](DevServer& server, const Record& rec) { server.sendBytes(rec.bytes); });
    else
        setHandler(nullptr);
}

std::vector<Record> DevServer::received() const {
    std::lock_guard<std::mutex> lk(m_lock);
    return m_received;
}

size_t DevServer::receivedCount() const {
    std::lock_guard<std::mutex> lk(m_lock);
    return m_received.size();
}

bool DevServer::waitForRecords(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lk(m_lock);
    return m_cv.wait_for(lk, std::chrono::milliseconds(timeoutMs),
                         [this, count] { return m_received.size() >= count; });
}

// The flag is cleared when a client connects and set when the current client's reader ends; a
// replaced connection does not set it.
bool DevServer::waitForClientClosed(int timeoutMs) const {
    std::unique_lock<std::mutex> lk(m_lock);
    return m_cv.wait_for(lk, std::chrono::milliseconds(timeoutMs), [this] { return m_clientClosed; });
}

void DevServer::clearReceived() {
    std::lock_guard<std::mutex> lk(m_lock);
    m_received.clear();
}

}  // namespace devserver
