/*
 * Stands in for the host with settable state and a log of calls, all kept in one Impl behind a
 * single mutex. Getters return copies, so no caller holds a reference into the guarded state. A
 * service call is logged first and then handed to the answer registered under its name, if there
 * is one. Calls into Files, Application and answers are made with the mutex free, so that code may
 * use the double again without deadlock.
 */
#include "engine/HostDouble.h"

#include <map>
#include <mutex>

#include "engine/Application.h"
#include "engine/Files.h"

namespace engine {

struct HostDouble::Impl {
    std::mutex mutex;  // guards everything below
    int language = 0;
    std::string externalPath;  // "" follows the writable path
    long long remainSpace = kDefaultRemainSpace;
    std::string version = "1.0";
    std::string device = "vostrel-headless";
    std::string model = "headless";
    std::map<std::string, std::string> table;
    std::vector<Call> calls;
    // Keyed by call name. Null answers are not stored, since setAnswer erases the entry instead.
    std::map<std::string, Answer> answers;

    // Repeats the member initialisers above, so a changed default must be changed in both places.
    // Takes no lock itself: the caller must hold the mutex.
    void defaults() {
        language = 0;
        externalPath.clear();
        remainSpace = kDefaultRemainSpace;
        version = "1.0";
        device = "vostrel-headless";
        model = "headless";
        table.clear();
        calls.clear();
        answers.clear();
    }
};

HostDouble& HostDouble::get() {
    // Created on first use and never deleted, so it stays usable while other statics are destroyed
    // at exit.
    static HostDouble* instance = new HostDouble();
    return *instance;
}

HostDouble::HostDouble() : m_impl(new Impl()) {}

int HostDouble::getLanguage() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->language;
}

void HostDouble::setLanguage(int language) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->language = language;
}

std::string HostDouble::getExternalWritePath() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        path = m_impl->externalPath;
    }
    // The lock has been released by now, and Files is asked on each call, so a later change of the
    // writable path shows up here.
    if (path.empty()) return Files::get().writablePath();
    return path;
}

void HostDouble::setExternalWritePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->externalPath = path;
    // "/tmp/a" is stored as "/tmp/a/". An empty path gets no slash, because the getter takes empty
    // as the sign to fall back.
    if (!path.empty() && path.back() != '/') m_impl->externalPath += '/';
}

long long HostDouble::requestRemainSpace() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->remainSpace;
}

void HostDouble::setRemainSpace(long long bytes) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->remainSpace = bytes;
}

std::string HostDouble::getVersion() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->version;
}

void HostDouble::setVersion(const std::string& version) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->version = version;
}

std::string HostDouble::getDeviceName() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->device;
}

void HostDouble::setDeviceName(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->device = name;
}

std::string HostDouble::getModel() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->model;
}

void HostDouble::setModel(const std::string& model) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->model = model;
}

std::string HostDouble::query(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Looks up with find, since operator[] would add an empty entry for each unknown name.
    auto it = m_impl->table.find(name);
    return it == m_impl->table.end() ? std::string() : it->second;
}

void HostDouble::setQuery(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->table[name] = value;
}

void HostDouble::call(const std::string& name, const std::vector<std::string>& args) {
    Answer answer;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // Recorded before the answer runs, so an answer that looks at the log finds its own call
        // there.
        m_impl->calls.push_back(Call{name, args});
        auto it = m_impl->answers.find(name);
        // Copied out so that the answer can replace or remove itself while it is running without
        // destroying the function being executed.
        if (it != m_impl->answers.end()) answer = it->second;
    }
    // Passes a fresh Call instead of a reference into the log, which could move or be cleared if
    // the answer makes or clears calls.
    if (answer) answer(Call{name, args});
}

void HostDouble::setAnswer(const std::string& name, Answer answer) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (answer)
        m_impl->answers[name] = std::move(answer);
    else
        m_impl->answers.erase(name);
}

std::vector<HostDouble::Call> HostDouble::calls() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // The copy is a snapshot: calls made later do not appear in it.
    return m_impl->calls;
}

size_t HostDouble::callCount(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    size_t n = 0;
    for (const Call& c : m_impl->calls)
        if (c.name == name) ++n;
    return n;
}

HostDouble::Call HostDouble::lastCall(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Searches from the newest entry back, so the first match is the latest call.
    for (auto it = m_impl->calls.rbegin(); it != m_impl->calls.rend(); ++it)
        if (it->name == name) return *it;
    return Call();
}

void HostDouble::clearCalls() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->calls.clear();
}

void HostDouble::resetForTest() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // An answer that another thread has already copied out in call() can still run after this.
    m_impl->defaults();
}

void HostDouble::triggerEnterBackground() {
    Application::enterBackground();
}

void HostDouble::triggerEnterForeground() {
    Application::enterForeground();
}

}  // namespace engine
