// Files: resource root, ordered search paths, full-path look-up, whole-file
// reads and the writable folder. Everything here is thread-safe.
// Look-ups are not cached: a file that appears later is found. A set root is
// searched after the search paths when the list does not name it. Caches of
// look-ups made elsewhere (missing pictures and fonts) hold until the root or
// the search paths change: they compare searchGeneration().
// The default writable folder is $VOSTREL_WRITABLE_PATH, else ~/.vostrel2/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;
class ObjectDict;
class ObjectArray;

class Files {
public:
    static Files& get();

    void setResourceRoot(const std::string& dir);
    std::string resourceRoot();
    // Relative entries resolve under the root, "" is the root, absolute ones stay.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> searchPaths();
    void addSearchPath(const std::string& path, bool front = false);
    // Changes whenever the root or the search paths are set (and on reset).
    uint64_t searchGeneration() const;

    // Absolute names come back unchanged; otherwise the first search path under
    // which the file exists; a missing file gives the name unchanged.
    std::string fullPath(const std::string& name);
    // As fullPath, but "" for a missing file (one look-up answers both).
    std::string existingPath(const std::string& name);
    // The name under the first searched folder that `path` starts with (the
    // inverse of fullPath for a file found on disk), or "" when none.
    std::string nameUnderSearchPath(const std::string& path);
    bool exists(const std::string& name);
    // Whole file, or false when missing or unreadable.
    bool read(const std::string& name, std::string& out);
    // Same, as a malloc'ed buffer the caller frees (null when missing).
    unsigned char* readData(const std::string& name, size_t* size);
    // At most `maxBytes` from the start of the file (headers); false when missing.
    bool readPrefix(const std::string& name, size_t maxBytes, std::string& out);

    // From now on the full path of every file read is appended to `log`
    // (null: none); for measuring what a run loads.
    void setReadLog(std::vector<std::string>* log);

    // Always ends in "/"; created when missing.
    std::string writablePath();
    void setWritablePath(const std::string& dir);

    // XML property lists: a dictionary or an array; scalars become text objects.
    // Null and one log line when unreadable. The caller owns the result (count 1).
    ObjectDict* readDictionary(const std::string& name);
    ObjectArray* readArray(const std::string& name);
    // The same from text already in memory (thread-safe); `what` names it in logs.
    static Object* parsePropertyList(const std::string& text, const std::string& what);

    // For tests: root and search paths cleared (the root alone is searched) and
    // a fresh, empty writable folder of this process under the temporary
    // directory (removed at exit). Reset Prefs after this.
    void resetForTest();

private:
    Files();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
