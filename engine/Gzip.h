// Gzip inflation of a whole file (through Files) into memory.
#pragma once

#include <string>

namespace engine {

class Gzip {
public:
    // False (one log line) for a missing, truncated or non-gzip file; an
    // inflated result of zero bytes is valid.
    static bool inflateFile(const std::string& name, std::string& out);
    static bool inflate(const std::string& gz, std::string& out);
};

}  // namespace engine
