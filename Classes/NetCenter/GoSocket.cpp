/*
 * Drives one IPv4 socket, held in m_fd with -1 for none, plus an eventfd through which wake() ends
 * a waitReady() early. createSocket() comes before connectGame(); waiting, sending and receiving
 * then use the same descriptor. Methods load m_fd once into a local, so a single call keeps to one
 * descriptor even if m_fd changes meanwhile.
 */
#include "NetCenter/GoSocket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "engine/Log.h"

GoSocket::GoSocket() : m_fd(-1), m_address{}, m_port(0) {
    // Non-blocking, so neither wake() nor the clearing read can hang. If creation fails the object
    // still works, but waits end only on the socket or the time-out.
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) engine::Log::print("GoSocket::GoSocket() eventfd error: %d", errno);
}

// Closes only the eventfd; the socket has to be ended through CloseSocket() beforehand.
GoSocket::~GoSocket() {
    if (m_wakeFd >= 0) ::close(m_wakeFd);
}

void GoSocket::setConnectAddreas(const char* address, unsigned short port) {
    if (address == nullptr) return;
    std::memset(m_address, 0, sizeof(m_address));
    // One byte less than the array, so the zeroed last byte always terminates a truncated address.
    std::strncpy(m_address, address, sizeof(m_address) - 1);
    m_port = port;
}

bool GoSocket::createSocket(int family, int type, int protocol) {
    const int fd = ::socket(family, type, protocol);
    if (fd < 0) {
        // Saved first, because the calls that follow may change errno.
        const int err = errno;
        engine::Log::print("createSocket(), create socket error: %s(errno: %d)\n", std::strerror(err), err);
        return false;
    }
    m_fd.store(fd);
    return true;
}

// Returns true once connected; otherwise false with the reason in errno, and the descriptor stays
// in m_fd for the caller to close. A timeoutMs of 0 or less sets no limit here, and cancel is
// asked before each 100 ms slice. Without a socket, connect fails on the -1 descriptor.
bool GoSocket::connectGame(const char* address, unsigned short port, int timeoutMs, bool (*cancel)(void*),
                           void* cancelArg) {
    if (address == nullptr || address[0] == '\0') {
        engine::Log::print("GoSocket::connectGame() Error %s:%d", address ? address : "(null)", port);
        return false;
    }
    setConnectAddreas(address, port);
    engine::Log::print("cur connect ip and port == %s:%d", m_address, port);
    if (!dnsParse(m_address)) engine::Log::print("ip parse error");

    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = inet_addr(m_address);

    const int fd = m_fd.load();
    // Connect without blocking so that a time-out and a cancel can end the
    // attempt; the socket's own mode is restored afterwards.
    const int oldFlags = fd >= 0 ? fcntl(fd, F_GETFL, 0) : -1;
    if (oldFlags >= 0) fcntl(fd, F_SETFL, oldFlags | O_NONBLOCK);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    int err = rc == 0 ? 0 : errno;
    if (rc != 0 && err == EINPROGRESS) {
        int waited = 0;
        err = ETIMEDOUT;
        for (;;) {
            if (cancel && cancel(cancelArg)) {
                err = ECANCELED;
                break;
            }
            pollfd p{fd, POLLOUT, 0};
            const int slice = 100;
            const int pr = ::poll(&p, 1, slice);
            // Readiness only says the attempt has ended; SO_ERROR tells how, with 0 for connected
            // and, for instance, ECONNREFUSED for a refusal.
            if (pr > 0) {
                int soErr = 0;
                socklen_t len = sizeof(soErr);
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
                err = soErr;
                break;
            }
            if (pr < 0 && errno != EINTR) {
                err = errno;
                break;
            }
            // Counts slices, not clock time: a timeoutMs of 250 ends after the third slice, at
            // 300. An interrupted poll counts as a full slice.
            waited += slice;
            if (timeoutMs > 0 && waited >= timeoutMs) {
                err = ETIMEDOUT;
                break;
            }
        }
    }
    if (oldFlags >= 0) fcntl(fd, F_SETFL, oldFlags);
    if (err != 0) {
        engine::Log::print("connectGame(), create socket error: %s(errno: %d)\n", std::strerror(err), err);
        // Logging may have changed errno, so the cause is put back for getError().
        errno = err;
        return false;
    }
    return true;
}

// True means non-blocking, despite the method's name. On failure the socket is closed, so m_fd is
// -1 afterwards.
void GoSocket::setSocketBlock(bool nonBlocking) {
    const int fd = m_fd.load();
    int mode = nonBlocking ? 1 : 0;
    if (fd < 0 || ioctl(fd, FIONBIO, &mode) != 0) {
        engine::Log::print("ioctlsocket failed!");
        CloseSocket();
    }
}

// A negative size is treated as 0, since the cast would turn it into a huge length. For a stream
// socket and a positive size, 0 means the peer has closed; -1 leaves the reason in errno.
int GoSocket::receiveData(char* buffer, int size, int flags) {
    const int fd = m_fd.load();
    const ssize_t n = ::recv(fd, buffer, size > 0 ? static_cast<size_t>(size) : 0, flags);
    return static_cast<int>(n);
}

bool GoSocket::isWouldBlock(int err) {
    return err == EAGAIN || err == EWOULDBLOCK || err == 10035 || err == 10055;
}

// Loops because send may take only part. If 600 of 1000 bytes go out and the next send would
// block, the result is false with *sent at 600, and the caller resumes from there.
bool GoSocket::sendData(const char* data, int length, int flags, int* sent) {
    const int fd = m_fd.load();
    int done = 0;
    if (sent) *sent = 0;
    while (done < length) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a
        // SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, data + done, static_cast<size_t>(length - done), flags | MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<int>(n);
            if (sent) *sent = done;
            continue;
        }
        const int err = errno;
        if (n < 0 && err == EINTR) continue;
        if (n < 0 && isWouldBlock(err)) return false;  // the caller keeps the tail
        engine::Log::print("IP: %s, port: %d, GoSocket::sendData() error: %d", m_address, m_port, err);
        return false;
    }
    return true;
}

int GoSocket::waitReadable(int ms) {
    const int fd = m_fd.load();
    if (fd < 0) return -1;
    pollfd p{fd, POLLIN, 0};
    const int pr = ::poll(&p, 1, ms);
    // An interrupted wait reports 0, like a time-out, so the caller simply waits again.
    if (pr < 0) return errno == EINTR ? 0 : -1;
    return pr > 0 ? 1 : 0;
}

// Returns 1 for the socket, an error on it, or wake() alone, so a 1 does not promise readable
// data. Ask for writable only with data pending: an idle connection is usually writable and the
// poll would return at once.
int GoSocket::waitReady(int ms, bool writable) {
    const int fd = m_fd.load();
    if (fd < 0) return -1;
    pollfd p[2] = {{fd, static_cast<short>(writable ? POLLIN | POLLOUT : POLLIN), 0}, {m_wakeFd, POLLIN, 0}};
    const int pr = ::poll(p, m_wakeFd >= 0 ? 2 : 1, ms);
    if (pr < 0) return errno == EINTR ? 0 : -1;
    // With no eventfd only the first entry is polled, and p[1].revents keeps its initial 0.
    if (pr > 0 && (p[1].revents & POLLIN) != 0) {
        uint64_t count = 0;
        const ssize_t n = ::read(m_wakeFd, &count, sizeof(count));  // clears it
        (void)n;
    }
    return pr > 0 ? 1 : 0;
}

// The eventfd counter lasts until read, so a wake before the wait is not lost; three wakes add up
// to 3 and one read clears them.
void GoSocket::wake() {
    if (m_wakeFd < 0) return;
    const uint64_t one = 1;
    const ssize_t n = ::write(m_wakeFd, &one, sizeof(one));
    (void)n;
}

int GoSocket::getError() const {
    // errno belongs to the calling thread and the next library call may overwrite it, so read it
    // right after the failure.
    return errno;
}

int GoSocket::CloseSocket() {
    // The exchange lets just one caller obtain the descriptor; a second close could hit an
    // unrelated file that had reused the number.
    const int fd = m_fd.exchange(-1);
    if (fd == -1) return 0;
    return ::close(fd);
}

int GoSocket::CleanConnent() {
    // Forgets the descriptor without closing it, so CloseSocket() no longer can.
    m_fd.store(-1);
    return 0;
}

// Ends traffic both ways but keeps the descriptor, so a thread blocked on it returns while the
// number cannot yet be reused.
void GoSocket::shutdownSocket() {
    const int fd = m_fd.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

bool GoSocket::dnsParse(const char* name) {
    if (name == nullptr || name[0] == '\0') return false;
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    const int rc = getaddrinfo(name, nullptr, &hints, &res);
    // Only the verdict is kept, so the address list is freed here.
    if (res) freeaddrinfo(res);
    return rc == 0;
}

bool GoSocket::NoDelay(bool flag) {
    // 1 disables Nagle's algorithm, so small packets are not held back to be merged.
    int v = flag ? 1 : 0;
    setsockopt(m_fd.load(), IPPROTO_TCP, TCP_NODELAY, &v, sizeof(v));
    return true;
}
