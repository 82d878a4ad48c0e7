// Files: resource root, ordered search paths, full-path look-up, whole-file
// reads and the writable folder. Reads and look-ups are thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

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

    // Absolute names come back unchanged; otherwise the first search path under
    // which the file exists; a missing file gives the name unchanged.
    std::string fullPath(const std::string& name);
    bool exists(const std::string& name);
    // Whole file, or false when missing or unreadable.
    bool read(const std::string& name, std::string& out);
    // Same, as a malloc'ed buffer the caller frees (null when missing).
    unsigned char* readData(const std::string& name, size_t* size);

    // Always ends in "/"; created when missing.
    std::string writablePath();
    void setWritablePath(const std::string& dir);

    // XML property lists: a dictionary or an array; scalars become text objects.
    // Null and one log line when unreadable. The caller owns the result (count 1).
    ObjectDict* readDictionary(const std::string& name);
    ObjectArray* readArray(const std::string& name);

private:
    Files();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
