// A thin wrapper around one IPv4 TCP socket. Knows nothing of records.
// Failures are logged and reported as false (or the raw system result of
// receiveData); nothing is thrown.
//
// Threads: used by the connection thread. The descriptor is atomic so that
// another thread may shut the socket down (shutdownSocket) to unblock it, or
// close it while the connection thread is parked; any thread may wake().
#pragma once

#include <atomic>

class GoSocket {
public:
    GoSocket();
    ~GoSocket();  // does not close the socket

    void setConnectAddreas(const char* address, unsigned short port);
    bool createSocket(int family, int type, int protocol);
    // Connects the created socket to a numeric IPv4 address. Gives up after
    // `timeoutMs` (0: wait as long as the system does), or as soon as `cancel`
    // (when given) returns true; it is polled every 100 ms.
    bool connectGame(const char* address, unsigned short port, int timeoutMs = 0,
                     bool (*cancel)(void*) = nullptr, void* cancelArg = nullptr);
    void setSocketBlock(bool nonBlocking);
    // One receive; the system's result unchanged.
    int receiveData(char* buffer, int size, int flags);
    // Writes from `data`; `sent` (when given) receives the bytes written.
    // True when all bytes went out. When the socket would block it stops and
    // returns false without logging: the caller keeps the unsent tail. Other
    // failures are logged. Never raises SIGPIPE.
    bool sendData(const char* data, int length, int flags, int* sent = nullptr);
    // Waits up to `ms` for bytes to read (or the peer's close). 1 readable,
    // 0 time-out, -1 error.
    int waitReadable(int ms);
    // Waits up to `ms` for bytes to read (or the peer's close), for room to
    // write when `writable`, or for a wake(). 1 ready or woken, 0 time-out,
    // -1 error or no socket.
    int waitReady(int ms, bool writable);
    // Ends a waitReady on another thread now, or the next one when none waits.
    void wake();
    int getError() const;
    int CloseSocket();
    int CleanConnent();
    // Shuts both directions down, waking a thread blocked in a receive.
    void shutdownSocket();
    bool dnsParse(const char* name);
    bool NoDelay(bool flag);

    int getDescriptor() const { return m_fd.load(); }
    const char* getAddress() const { return m_address; }
    unsigned short getConnectPort() const { return m_port; }

    // The error numbers a non-blocking write reports when it would block.
    static bool isWouldBlock(int err);

private:
    std::atomic<int> m_fd;
    int m_wakeFd = -1;  // an eventfd, for wake()
    char m_address[16];
    unsigned short m_port;
};
