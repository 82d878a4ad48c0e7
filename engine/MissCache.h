// Names that were looked up and not found under the current resource root and
// search paths (main thread, like its users). It empties itself when
// Files::searchGeneration() changes, so a file added and the paths set again
// is found. add() answers true the first time a name goes in, so a miss is
// logged once per name.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace engine {

class MissCache {
public:
    bool contains(const std::string& name);
    // True when the name was not in the cache yet.
    bool add(const std::string& name);
    void remove(const std::string& name) { m_names.erase(name); }
    void clear() { m_names.clear(); }

private:
    void follow();

    uint64_t m_generation = 0;
    std::unordered_set<std::string> m_names;
};

}  // namespace engine
