// UTF-8 encoding shared by the engine's text readers.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Appends the UTF-8 bytes of one code point (the caller checks its range).
void appendUtf8(std::string& out, uint32_t codePoint);

}  // namespace engine
