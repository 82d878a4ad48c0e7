// A small HTTP/1.1 file server for tests: loopback only (127.0.0.1, port 0),
// serves one directory with GET and HEAD, one request per connection
// ("Connection: close"). Faults, redirects and changing answers are
// scripted per path.
//
// Threads: start/stop/setFault/clearFaults/requests are called by the test
// thread; one accept thread and one thread per connection serve. m_lock
// guards m_faults and m_log.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vtest {

class HttpServer {
public:
    // What the server does for one path.
    struct Fault {
        int status = 0;             // 0: serve the file (404 when missing); else this status
        std::string body;           // body of a scripted status (empty: a short text)
        bool noLength = false;      // GET without Content-Length: the body ends with the close
        bool headNoLength = false;  // HEAD answered without Content-Length
        int blocks = 1;             // the body is written in this many blocks
        int blockDelayMs = 0;       // pause before each block after the first (a slow body)
        long truncateAt = -1;       // close after this many body bytes (full length announced)
        bool drop = false;          // close without answering
        int headDelayMs = 0;        // pause before the status line
        std::string method;         // the fault applies to this method only (empty: all)
        std::string location;       // a Location header (with a 3xx status: a redirect)
    };

    struct Request {
        std::string method;
        std::string target;  // as sent, with its query
        std::string path;    // decoded, without the query
    };

    explicit HttpServer(std::string root);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1 on a free port and starts serving; false on failure.
    bool start();
    // Closes the listener and every connection and joins the threads.
    void stop();
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    const std::string& root() const { return m_root; }

    void setFault(const std::string& path, const Fault& fault);
    // Answers that change between requests: the n-th request of the path gets
    // the n-th answer, the last one repeats. Replaces a fault of that path.
    void setSequence(const std::string& path, const std::vector<Fault>& answers);
    // A scripted answer with a body (status 200 unless given).
    static Fault answer(const std::string& body, int status = 200);
    // A redirect to `location` (status 302 unless given).
    static Fault redirect(const std::string& location, int status = 302);
    void clearFaults();

    std::vector<Request> requests();
    // Requests seen with this method and decoded path.
    int count(const std::string& method, const std::string& path);
    void clearRequests();

private:
    void acceptLoop();
    void serve(int fd);
    bool sendAll(int fd, const char* data, size_t size);
    bool pause(int ms);

    std::string m_root;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptThread;

    std::mutex m_lock;
    struct Script {
        std::vector<Fault> answers;
        size_t served = 0;
    };
    std::map<std::string, Script> m_faults;  // m_lock
    std::vector<Request> m_log;             // m_lock
    std::vector<std::thread> m_workers;     // m_lock
    std::vector<int> m_open;                // m_lock: open connection sockets
};

}  // namespace vtest
