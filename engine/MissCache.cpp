/*
 * Remembers failed names for one search generation, which contains() and add() compare before they
 * touch the set.
 */
#include "engine/MissCache.h"

#include "engine/Files.h"

namespace engine {

void MissCache::follow() {
    const uint64_t now = Files::get().searchGeneration();
    if (now == m_generation) return;
    m_generation = now;
    m_names.clear();
}

bool MissCache::contains(const std::string& name) {
    follow();
    return !m_names.empty() && m_names.count(name) != 0;
}

bool MissCache::add(const std::string& name) {
    follow();
    // The second member is false for a duplicate.
    return m_names.insert(name).second;
}

}  // namespace engine
