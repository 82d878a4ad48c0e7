// Gzip inflation of a whole file (through Files) into memory.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Gzip {
public:
    // False (one log line) for a missing, truncated or non-gzip file, or one
    // that inflates to more than maxBytes (0: no limit); an inflated result
    // of zero bytes is valid.
    static bool inflateFile(const std::string& name, std::string& out, size_t maxBytes = 0);
    static bool inflate(const std::string& gz, std::string& out, size_t maxBytes = 0);
};

}  // namespace engine
