// The host application's double. Queries answer from a table tests fill
// (defaults: language 0, external write path = the writable path, remaining
// space 1 GiB, version "1.0", device "vostrel-headless", model "headless");
// service calls (sign-in, purchase, URLs, keyboard, offer walls, e-mail,
// push, ...) are recorded in order as a name and its arguments.
// Thread-safe: natives may come from a host thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HostDouble {
public:
    static constexpr long long kDefaultRemainSpace = 1024LL * 1024 * 1024;

    struct Call {
        std::string name;
        std::vector<std::string> args;
        bool operator==(const Call& o) const { return name == o.name && args == o.args; }
    };

    static HostDouble& get();

    // --- queries ----------------------------------------------------------
    int getLanguage();
    void setLanguage(int language);
    // Always ends in "/"; the writable path unless a test set another.
    std::string getExternalWritePath();
    void setExternalWritePath(const std::string& path);  // "" follows the writable path again
    long long requestRemainSpace();
    void setRemainSpace(long long bytes);
    std::string getVersion();
    void setVersion(const std::string& version);
    std::string getDeviceName();
    void setDeviceName(const std::string& name);
    std::string getModel();
    void setModel(const std::string& model);
    // Any other text query; "" when unset.
    std::string query(const std::string& name);
    void setQuery(const std::string& name, const std::string& value);

    // --- service calls ----------------------------------------------------
    void call(const std::string& name, const std::vector<std::string>& args = {});
    std::vector<Call> calls();
    size_t callCount(const std::string& name);
    bool hasCall(const std::string& name) { return callCount(name) > 0; }
    // The last call of that name; an empty Call when none.
    Call lastCall(const std::string& name);
    void clearCalls();
    // What the host does when the call is made, after recording it, as a
    // phone's host answers a sign-in or a friends query (null: nothing).
    // Run on the calling thread, outside the double's lock.
    using Answer = std::function<void(const Call&)>;
    void setAnswer(const std::string& name, Answer answer);

    // --- lifecycle (main thread): the application's background and
    //     foreground hooks, then the foreground notification ---------------
    void triggerEnterBackground();
    void triggerEnterForeground();

    // Defaults back, calls and answers cleared.
    void resetForTest();

private:
    HostDouble();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
