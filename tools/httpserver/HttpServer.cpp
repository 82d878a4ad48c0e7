/*
 * Answers HTTP requests over loopback sockets, either from files below m_root or from answers
 * scripted per decoded path. start() binds the listener and launches acceptLoop, which hands each
 * accepted socket to a new thread running serve(). serve() reads one request head, logs it, picks
 * a scripted answer if there is one, writes the response and closes the socket. The threads share
 * the script map, the request log and the list of open sockets under m_lock, while the atomic
 * m_stop tells the loops to finish. stop() depends on that flag and on a fixed order of joins.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

namespace vtest {

namespace {

// Cuts the query off before decoding, so an encoded "%3F" stays part of the path: "/a%20b?x=1"
// becomes "/a b". A '%' without two characters after it is copied as it stands.
std::string decodePath(const std::string& target) {
    std::string raw = target.substr(0, target.find('?'));
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '%' && i + 2 < raw.size()) {
            int v = 0;
            if (sscanf(raw.c_str() + i + 1, "%2x", &v) == 1) {
                out.push_back(static_cast<char>(v));
                i += 2;
                continue;
            }
        }
        out.push_back(raw[i]);
    }
    return out;
}

const char* reasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 403:
            return "Forbidden";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        default:
            // Any other code, such as the 405 set in serve(), goes out with this generic phrase.
            return "Status";
    }
}

}  // namespace

HttpServer::HttpServer(std::string root) : m_root(std::move(root)) {}

HttpServer::~HttpServer() {
    stop();
}

bool HttpServer::start() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return false;
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it chose.
    addr.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::listen(m_listen, 16) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return false;
    }
    socklen_t len = sizeof(addr);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Cleared before the thread starts, because after an earlier stop() the flag is still set and
    // acceptLoop would return at once.
    m_stop = false;
    m_acceptThread = std::thread(&HttpServer::acceptLoop, this);
    return true;
}

void HttpServer::stop() {
    // A server that never started or is already stopped has no listener, so the destructor can
    // call this after an explicit stop().
    if (m_listen < 0) return;
    m_stop = true;
    // The accept thread is joined first: it polls m_listen, and once it has ended no new worker
    // can be added behind the swap below.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    ::close(m_listen);
    m_listen = -1;
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Shutdown wakes workers blocked in recv or send; closing the descriptor stays with
        // serve().
        for (int fd : m_open) ::shutdown(fd, SHUT_RDWR);
        workers.swap(m_workers);
    }
    // Joined without m_lock, since each worker takes that lock to leave m_open before it ends;
    // holding it here would deadlock.
    for (auto& t : workers) t.join();
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void HttpServer::setFault(const std::string& path, const Fault& fault) {
    setSequence(path, {fault});
}

void HttpServer::setSequence(const std::string& path, const std::vector<Fault>& answers) {
    std::lock_guard<std::mutex> g(m_lock);
    // An empty list removes the script, so a stored script has at least one answer, which the
    // index arithmetic in serve() relies on.
    if (answers.empty()) {
        m_faults.erase(path);
        return;
    }
    Script& script = m_faults[path];
    script.answers = answers;
    script.served = 0;
}

HttpServer::Fault HttpServer::answer(const std::string& body, int status) {
    Fault f;
    f.status = status;
    f.body = body;
    return f;
}

HttpServer::Fault HttpServer::redirect(const std::string& location, int status) {
    Fault f;
    f.status = status;
    f.location = location;
    f.body = "moved";
    return f;
}

void HttpServer::clearFaults() {
    std::lock_guard<std::mutex> g(m_lock);
    m_faults.clear();
}

std::vector<HttpServer::Request> HttpServer::requests() {
    std::lock_guard<std::mutex> g(m_lock);
    return m_log;
}

int HttpServer::count(const std::string& method, const std::string& path) {
    std::lock_guard<std::mutex> g(m_lock);
    return static_cast<int>(std::count_if(
        m_log.begin(), m_log.end(), [&](const Request& r) { return r.method == method && r.path == path; }));
}

void HttpServer::clearRequests() {
    std::lock_guard<std::mutex> g(m_lock);
    m_log.clear();
}

void HttpServer::acceptLoop() {
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        // The 20 ms timeout bounds how long a set m_stop goes unnoticed when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Held over both insertions, so a worker that finishes quickly cannot look for its socket
        // in m_open before it is there. Finished threads stay in m_workers until stop() joins
        // them.
        std::lock_guard<std::mutex> g(m_lock);
        m_open.push_back(fd);
        m_workers.emplace_back(&HttpServer::serve, this, fd);
    }
}

// Sleeps in 2 ms slices so that stop() can cut a long delay short; false means the server is
// stopping. Zero returns without sleeping.
bool HttpServer::pause(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (m_stop) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !m_stop;
}

bool HttpServer::sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error return instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void HttpServer::serve(int fd) {
    // Read the request head (bounded).
    std::string head;
    char buf[4096];
    // The size is tested before each read, so the head can pass 65536 by less than one buffer.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !m_stop) {
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, 20);
        if (r == 0) continue;
        if (r < 0) break;
        ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    bool complete = head.find("\r\n\r\n") != std::string::npos;
    Request req;
    Fault fault;
    bool haveFault = false;
    if (complete) {
        std::istringstream line(head.substr(0, head.find("\r\n")));
        line >> req.method >> req.target;
        req.path = decodePath(req.target);
        std::lock_guard<std::mutex> g(m_lock);
        // Logged before the fault is applied, so a dropped request still shows up in requests()
        // and count().
        m_log.push_back(req);
        auto it = m_faults.find(req.path);
        if (it != m_faults.end()) {
            Script& script = it->second;
            // With three answers, successive requests use indexes 0, 1, 2, 2.
            const Fault& next = script.answers[std::min(script.served, script.answers.size() - 1)];
            // A request with another method leaves the script where it is: a HEAD does not use up
            // an answer meant for GET.
            if (next.method.empty() || next.method == req.method) {
                fault = next;
                haveFault = true;
                ++script.served;
            }
        }
    }
    if (complete && !(haveFault && fault.drop) && pause(fault.headDelayMs)) {
        int status = 200;
        std::string body;
        // A fault with status 0 falls through to the file, but its delays, blocks and truncation
        // still apply.
        if (haveFault && fault.status != 0) {
            status = fault.status;
            // Tested on the decoded path, so "%2e%2e" is refused as well.
            body = fault.body.empty() ? std::string("error page ") + std::to_string(status) : fault.body;
        } else if (req.path.find("..") != std::string::npos || req.path.empty() || req.path[0] != '/') {
            status = 403;
            body = "forbidden";
        } else {
            std::ifstream in(m_root + req.path, std::ios::binary);
            if (in) {
                std::ostringstream ss;
                ss << in.rdbuf();
                body = ss.str();
            } else {
                status = 404;
                body = "<html><body>Not Found</body></html>";
            }
        }
        // Comes after the body is chosen, so it also overrides a scripted status.
        if (req.method != "GET" && req.method != "HEAD") {
            status = 405;
            body = "method not allowed";
        }
        bool isHead = req.method == "HEAD";
        std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) + "\r\n";
        out += "Connection: close\r\n";
        if (haveFault && !fault.location.empty()) out += "Location: " + fault.location + "\r\n";
        bool withLength = isHead ? !fault.headNoLength : !fault.noLength;
        // Announces the full body size even for HEAD or a truncated answer, which lets a client
        // notice the missing bytes.
        if (withLength) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        out += "\r\n";
        bool ok = sendAll(fd, out.data(), out.size());
        if (ok && !isHead) {
            size_t limit = body.size();
            if (fault.truncateAt >= 0 && static_cast<size_t>(fault.truncateAt) < limit)
                limit = static_cast<size_t>(fault.truncateAt);
            int blocks = std::max(1, fault.blocks);
            // Rounds up: 10 bytes in 3 blocks gives a step of 4, sent as 4, 4 and 2. The step
            // comes from the full body, so truncation at 5 sends 4 and then 1.
            size_t step = (body.size() + static_cast<size_t>(blocks) - 1) / static_cast<size_t>(blocks);
            if (step == 0) step = 1;
            size_t sent = 0;
            for (int b = 0; ok && sent < limit; ++b) {
                if (b > 0 && !pause(fault.blockDelayMs)) {
                    ok = false;
                    break;
                }
                size_t n = std::min(step, limit - sent);
                ok = sendAll(fd, body.data() + sent, n);
                sent += n;
            }
        }
    }
    {
        // The socket leaves m_open before it is closed; otherwise stop() could shut down an
        // unrelated descriptor that had reused the number.
        std::lock_guard<std::mutex> g(m_lock);
        m_open.erase(std::remove(m_open.begin(), m_open.end(), fd), m_open.end());
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace vtest
