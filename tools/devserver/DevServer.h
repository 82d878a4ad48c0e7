// A local game server on 127.0.0.1 that speaks the record framing (u16 size
// with the head included, u16 id, little-endian) and is scripted by tests:
// send records or raw bytes (also cut into separate writes), close the
// client, stop reading, and look at what arrived.
//
// One client at a time: a new connection replaces the previous one. A reader
// thread per connection cuts records and, when set, runs the record handler
// (echo, or a scripted login/game server) on that thread.
// All public functions are thread-safe.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

struct Record {
    int id = 0;
    std::vector<uint8_t> bytes;  // the whole record, head included
};

// Builds a record: head (size, id) then the payload.
std::vector<uint8_t> makeRecord(int id, const std::vector<uint8_t>& payload = {});
std::vector<uint8_t> makeRecord(int id, size_t payloadSize, uint8_t fill);

class DevServer {
public:
    DevServer();
    ~DevServer();  // stop()
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Listens on 127.0.0.1; port 0 lets the system choose. False on failure.
    bool start(uint16_t port = 0);
    void stop();
    uint16_t port() const { return m_port; }

    // Waits (bounded) until a client is connected; the number of clients so far.
    bool waitForClient(int timeoutMs, int count = 1);
    int clientCount() const;
    bool hasClient() const;

    // Writes to the current client. False when none is connected or the write failed.
    bool sendBytes(const std::vector<uint8_t>& bytes);
    bool sendRecord(int id, const std::vector<uint8_t>& payload = {});
    // Writes the bytes in pieces cut at the given offsets, `gapMs` apart.
    bool sendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, int gapMs = 20);
    // Closes the current client's connection now.
    void closeClient();

    // Stops or resumes reading from the client (to fill its send buffer).
    void setReading(bool reading);

    // Called on the reader thread for each record that arrives; the handler
    // may reply with sendBytes/sendRecord.
    using Handler = std::function<void(DevServer& server, const Record& record)>;
    void setHandler(Handler handler);
    // Replies to each record with the same bytes.
    void setEcho(bool echo);

    // What arrived, in order.
    std::vector<Record> received() const;
    size_t receivedCount() const;
    bool waitForRecords(size_t count, int timeoutMs) const;
    // Waits until the client closed its side (the reader saw the end).
    bool waitForClientClosed(int timeoutMs) const;
    // A size field below 4 was seen; the reader stops there.
    bool sawCorruptStream() const { return m_corrupt.load(); }
    void clearReceived();
    // CPU time its threads (accepting, reading, handling) used so far, in ns.
    int64_t cpuNs() const;

private:
    void acceptLoop();
    void readLoop(int fd, int generation);
    bool writeAll(int fd, const uint8_t* data, size_t length);

    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_running{false};
    std::thread m_acceptThread;

    mutable std::mutex m_lock;  // everything below
    mutable std::condition_variable m_cv;
    int m_clientFd = -1;
    int m_clientGeneration = 0;
    int m_clients = 0;
    bool m_clientClosed = false;
    bool m_reading = true;
    std::vector<std::thread> m_readers;
    std::vector<Record> m_received;
    Handler m_handler;
    std::mutex m_writeLock;  // one writer at a time on the client socket
    std::atomic<bool> m_corrupt{false};

    // The CPU clocks of its running threads, and what the finished ones used.
    friend struct ThreadCpu;
    mutable std::mutex m_cpuLock;
    std::vector<int> m_cpuClocks;
    int64_t m_cpuDoneNs = 0;
};

}  // namespace devserver
