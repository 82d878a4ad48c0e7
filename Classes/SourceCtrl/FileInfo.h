// One file of the language pack: its bytes (exactly `length`, not terminated).
//
// Pack format (all integers 32-bit signed little-endian, no padding):
//   count, then `count` entries back to back, each
//   N, N bytes of name (text up to its first zero byte), L, L bytes of data.
// readPack bounds every length against the bytes it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class FileInfo {
public:
    FileInfo() = default;
    FileInfo(const char* bytes, int32_t size);
    FileInfo(FileInfo&&) = default;
    FileInfo& operator=(FileInfo&&) = default;

    // The bytes, followed by kPackTextPadding zero bytes (PackText.h).
    const char* data() const { return m_data.get(); }
    int32_t length() const { return m_length; }

    // Calls `sink(name, file)` for every complete entry in order. Reading stops
    // at the first entry that runs past the end or has a negative length (one
    // log line naming `what`); the entries before it are delivered. Returns the
    // number of entries delivered.
    static int readPack(const unsigned char* bytes, size_t size, const char* what,
                        const std::function<void(std::string name, FileInfo file)>& sink);

    // The pack bytes of the given (name, data) entries; each stored name carries
    // its terminating zero.
    static std::string writePack(const std::vector<std::pair<std::string, std::string>>& entries);

private:
    std::unique_ptr<char[]> m_data;
    int32_t m_length = 0;
};
