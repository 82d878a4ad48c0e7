/*
 * Turns names into files on disk and reads them. A relative name goes through locate(), which
 * walks the folder list built by dirs() in order and passes over folders whose listing() lacks the
 * name's first part. The reads end in readPrefix(), and the property-list readers parse the text
 * it returns. The root, the search paths and the caches built from them share one mutex. A change
 * of root or paths raises the generation, which makes dirs() build a new list on the next look-up.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
#include "engine/PlistReader.h"
#include "engine/TextValue.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool isAbsolute(const std::string& p) {
    return !p.empty() && p[0] == '/';
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A variable that is set but empty counts as unset and falls through to the next choice. With
// HOME=/home/me and no override the result is /home/me/.vostrel2/.
std::string defaultWritablePath() {
    if (const char* env = std::getenv("VOSTREL_WRITABLE_PATH"))
        if (*env) return withSlash(env);
    if (const char* home = std::getenv("HOME"))
        if (*home) return withSlash(home) + ".vostrel2/";
    return "/tmp/vostrel2/";
}

std::string& testFolder() {
    static std::string dir;
    return dir;
}

void removeTestFolder() {
    std::error_code ec;
    if (!testFolder().empty()) fs::remove_all(testFolder(), ec);
}

}  // namespace

struct Files::Impl {
    std::atomic<uint64_t> generation{1};  // bumped under the mutex
    std::mutex mutex;                     // guards everything below
    std::string root;
    std::vector<std::string> paths{""};
    std::string writable = defaultWritablePath();
    // Borrowed, not owned: the vector has to stay alive until setReadLog() replaces or clears the
    // pointer.
    std::vector<std::string>* readLog = nullptr;

    // The folders searched, in order, as of the last change; rebuilt on the
    // first look-up after one (under the mutex).
    std::shared_ptr<const std::vector<std::string>> dirList;
    uint64_t dirListGeneration = 0;

    // Hands out a shared, constant list, so a look-up in progress keeps walking its own list when
    // another thread changes the paths. With root /app and paths hd and /ext the list is /app/hd/,
    // /ext/, /app/. Had the paths held /app too, it would keep its place there and not be added
    // again at the end.
    std::shared_ptr<const std::vector<std::string>> dirs() {
        std::lock_guard<std::mutex> lock(mutex);
        const uint64_t now = generation.load();
        if (dirList && dirListGeneration == now) return dirList;
        auto out = std::make_shared<std::vector<std::string>>();
        out->reserve(paths.size() + 1);
        const std::string rootDir = withSlash(root);
        bool rootListed = false;
        for (const std::string& p : paths) {
            if (isAbsolute(p))
                out->push_back(withSlash(p));
            else
                out->push_back(rootDir + withSlash(p));
            rootListed = rootListed || out->back() == rootDir;
        }
        // A set root is searched last, as the package's own folder.
        if (!root.empty() && !rootListed) out->push_back(rootDir);
        dirList = std::move(out);
        dirListGeneration = now;
        // The listings are tied to a list by its address, and a later list could be allocated
        // where a freed one stood, so the tie is cut with each rebuild.
        listingsOf = nullptr;
        return dirList;
    }

    // The names directly in each searched folder of the package, read once
    // per change of the search paths (the package does not change while it
    // runs), so that a folder without a name's first part is passed over
    // without a look at the disk. Folders under the writable folder, whose
    // files come and go, and folders that cannot be read have none.
    using Names = std::unordered_set<std::string>;
    std::vector<std::shared_ptr<const Names>> listings;  // by place in dirList
    std::vector<bool> listed;
    const std::vector<std::string>* listingsOf = nullptr;  // the dirList they belong to

    // Null means nothing is known about the folder and the caller has to ask the disk; an empty
    // set means the folder holds no names and can be skipped. The list must be one that dirs()
    // returned, and at an index within it.
    std::shared_ptr<const Names> listing(const std::vector<std::string>& list, size_t at) {
        std::lock_guard<std::mutex> lock(mutex);
        if (listingsOf != &list) {
            if (dirList.get() != &list) return nullptr;  // the paths changed meanwhile
            listings.assign(list.size(), nullptr);
            listed.assign(list.size(), false);
            listingsOf = &list;
        }
        if (listed[at]) return listings[at];
        // Marked before the reading, so a folder that gives null is not tried again until the list
        // is rebuilt.
        listed[at] = true;
        const std::string& dir = list[at];
        const std::string writableDir = withSlash(writable);
        if (dir.empty() || dir.compare(0, writableDir.size(), writableDir) == 0) return nullptr;
        auto names = std::make_shared<Names>();
        std::error_code ec;
        // A missing folder sets no error and ends up with an empty set. An error, here or midway
        // through the reading, gives null, so that a partial set does not hide a file.
        if (fs::exists(dir, ec)) {
            for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
                names->insert(it->path().filename().string());
            if (ec) return nullptr;
        } else if (ec) {
            return nullptr;
        }
        listings[at] = names;
        return names;
    }

    // The existing file for name, or "" when none.
    std::string locate(const std::string& name) {
        if (name.empty()) return std::string();
        if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
        const std::shared_ptr<const std::vector<std::string>> list = dirs();
        const std::string first = name.substr(0, name.find('/'));
        // A directory listing holds no . or .. entries, so names that begin with one of these
        // would be taken for missing; they skip the listing and are tried on disk. For ui/a.png
        // the part looked up is ui.
        const bool plain = !first.empty() && first != "." && first != "..";
        std::string candidate;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string& d = (*list)[i];
            if (plain) {
                const std::shared_ptr<const Names> names = listing(*list, i);
                if (names && names->count(first) == 0) continue;
            }
            candidate.assign(d).append(name);
            if (isRegularFile(candidate)) return candidate;
        }
        return std::string();
    }
};

Files& Files::get() {
    static Files* instance = new Files();
    return *instance;
}

Files::Files() : m_impl(new Impl()) {}

void Files::setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->root = dir;
    ++m_impl->generation;
}

std::string Files::resourceRoot() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return withSlash(m_impl->root);
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->paths = paths;
    ++m_impl->generation;
}

std::vector<std::string> Files::searchPaths() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->paths;
}

void Files::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (front)
        m_impl->paths.insert(m_impl->paths.begin(), path);
    else
        m_impl->paths.push_back(path);
    ++m_impl->generation;
}

uint64_t Files::searchGeneration() const {
    return m_impl->generation.load();
}


std::string Files::fullPath(const std::string& name) {
    if (isAbsolute(name)) return name;
    std::string found = m_impl->locate(name);
    return found.empty() ? name : found;
}

std::string Files::nameUnderSearchPath(const std::string& path) {
    const std::shared_ptr<const std::vector<std::string>> list = m_impl->dirs();
    // The first match wins, so order matters: with /app/hd/ before /app/, the path /app/hd/a.png
    // gives a.png; the other way round it gives hd/a.png. A path equal to the folder is passed
    // over, since no name would remain.
    for (const std::string& d : *list)
        if (!d.empty() && path.size() > d.size() && path.compare(0, d.size(), d) == 0) return path.substr(d.size());
    return std::string();
}

std::string Files::existingPath(const std::string& name) {
    return m_impl->locate(name);
}

bool Files::exists(const std::string& name) {
    return !m_impl->locate(name).empty();
}

bool Files::readPrefix(const std::string& name, size_t maxBytes, std::string& out) {
    out.clear();
    std::string path = m_impl->locate(name);
    if (path.empty()) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Read straight into `out`, a whole file in one read when its size is known
    // (one byte more, to see its end), and only the prefix asked for.
    size_t chunk = 65536;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0)
        chunk = static_cast<size_t>(st.st_size) + 1;
    bool ok = true;
    // For a 10-byte file read whole, 11 bytes are asked for and 10 arrive; the next read gives 0
    // and ends the loop with success. With maxBytes 4, a single read of 4 reaches the limit.
    while (out.size() < maxBytes) {
        const size_t have = out.size();
        const size_t want = std::min(chunk, maxBytes - have);
        // The text is enlarged before the read and cut back after it to the bytes that arrived.
        // Each way on from the read has to do this, or zero bytes would stay at the end.
        out.resize(have + want);
        const ssize_t n = ::read(fd, &out[have], want);
        if (n < 0 && errno == EINTR) {
            out.resize(have);
            continue;
        }
        if (n <= 0) {
            out.resize(have);
            ok = n == 0;
            break;
        }
        out.resize(have + static_cast<size_t>(n));
        if (static_cast<size_t>(n) < want) chunk = 65536;  // a file that grew, or a pipe: on to its end
    }
    ::close(fd);
    if (!ok) out.clear();
    if (ok) {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (m_impl->readLog) m_impl->readLog->push_back(path);
    }
    return ok;
}

void Files::setReadLog(std::vector<std::string>* log) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->readLog = log;
}

bool Files::read(const std::string& name, std::string& out) {
    return readPrefix(name, static_cast<size_t>(-1), out);
}

unsigned char* Files::readData(const std::string& name, size_t* size) {
    if (size) *size = 0;
    std::string bytes;
    if (!read(name, bytes)) return nullptr;
    // The extra byte also keeps the request above zero for an empty file, so null is left to mean
    // failure.
    unsigned char* buf = static_cast<unsigned char*>(std::malloc(bytes.size() + 1));
    if (!buf) return nullptr;
    std::memcpy(buf, bytes.data(), bytes.size());
    buf[bytes.size()] = 0;  // text readers may treat it as a C string
    if (size) *size = bytes.size();
    return buf;
}

// The lock covers the copy alone, so that checking and making the folder does not hold up
// look-ups. A failure to create it is logged and the path is returned all the same.
std::string Files::writablePath() {
    std::string dir;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        dir = withSlash(m_impl->writable);
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) Log::print("Files::writablePath() cannot create %s: %s", dir.c_str(), ec.message().c_str());
    }
    return dir;
}

void Files::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->writable = withSlash(dir);
}

Object* Files::parsePropertyList(const std::string& text, const std::string& what) {
    return PlistReader::parse(text, what);
}

ObjectDict* Files::readDictionary(const std::string& name) {
    std::string text;
    if (!read(name, text)) {
        Log::print("Files::readDictionary() cannot read %s", name.c_str());
        return nullptr;
    }
    Object* root = parsePropertyList(text, name);
    if (!root) return nullptr;
    // The root's one reference belongs to this function: it passes to the caller on a match and is
    // released for any other type.
    if (ObjectDict* d = dynamic_cast<ObjectDict*>(root)) return d;
    Log::print("Files::readDictionary() %s holds no dictionary", name.c_str());
    root->release();
    return nullptr;
}

ObjectArray* Files::readArray(const std::string& name) {
    std::string text;
    if (!read(name, text)) {
        Log::print("Files::readArray() cannot read %s", name.c_str());
        return nullptr;
    }
    Object* root = parsePropertyList(text, name);
    if (!root) return nullptr;
    if (ObjectArray* a = dynamic_cast<ObjectArray*>(root)) return a;
    Log::print("Files::readArray() %s holds no array", name.c_str());
    root->release();
    return nullptr;
}

void Files::resetForTest() {
    if (testFolder().empty()) {
        std::error_code ec;
        fs::path tmp = fs::temp_directory_path(ec);
        if (ec) tmp = "/tmp";
        testFolder() = withSlash((tmp / ("vostrel2-test-" + std::to_string(::getpid()))).string());
        // Registered once, as the folder name is empty on the first call alone. The string behind
        // testFolder() is constructed before this, so at exit the handler runs before the string
        // is destroyed.
        std::atexit(&removeTestFolder);
    }
    // Clears what earlier tests left; the next writablePath() makes the folder again.
    removeTestFolder();
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->root.clear();
    m_impl->paths = {""};
    m_impl->writable = testFolder();
    ++m_impl->generation;
}

}  // namespace engine
