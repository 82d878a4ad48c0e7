// Shared helpers of the update tests: a served folder with a loopback HTTP
// server, bounded waits that step the stage, and small file helpers.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "HttpServer.h"
#include "engine/Stage.h"
#include "support/AnswerWait.h"

namespace updtest {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

inline void makeDirs(const std::string& path) {
    for (size_t i = path.find('/', 1); i != std::string::npos; i = path.find('/', i + 1))
        ::mkdir(path.substr(0, i).c_str(), 0775);
    ::mkdir(path.c_str(), 0775);
}

// Steps until the condition holds, the game clock no faster than the wall
// clock (support/AnswerWait.h); false after `seconds` of wall time.
inline bool stepUntil(const std::function<bool()>& done, double seconds = testsupport::kAnswerWaitMs / 1000.0) {
    return done() || testsupport::stepUntilAnswered(done, static_cast<int>(seconds * 1000));
}

// Waits without stepping (the main thread stays still).
inline bool waitUntil(const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A folder served by a loopback server for one test; both go with it.
class ServedFolder {
public:
    ServedFolder() {
        char tmpl[] = "/tmp/vostrel_http_XXXXXX";
        const char* dir = ::mkdtemp(tmpl);
        m_root = dir ? dir : "/tmp";
        m_server.reset(new vtest::HttpServer(m_root));
        m_started = m_server->start();
    }
    ~ServedFolder() {
        m_server->stop();
        std::string cmd = "rm -rf '" + m_root + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    bool started() const { return m_started; }
    vtest::HttpServer& server() { return *m_server; }
    const std::string& root() const { return m_root; }
    void put(const std::string& rel, const std::string& body) {
        std::string path = m_root + "/" + rel;
        makeDirs(path.substr(0, path.rfind('/')));
        writeFile(path, body);
    }
    std::string url(const std::string& rel) const { return m_server->url("/" + rel); }

private:
    std::string m_root;
    std::unique_ptr<vtest::HttpServer> m_server;
    bool m_started = false;
};

// A body of `n` bytes that shows misplaced blocks.
inline std::string patternBody(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return s;
}

}  // namespace updtest
