/*
 * Turns a language pack held in memory into named FileInfo objects, and builds such a pack from
 * names and data. Reading walks the bytes with a single offset and checks each length against what
 * is left before using it, so a damaged pack yields its leading complete entries. Each delivered
 * FileInfo owns a padded copy, so the pack buffer can be freed afterwards.
 */
#include "SourceCtrl/FileInfo.h"

#include <cstring>

#include "SourceCtrl/PackText.h"
#include "engine/Log.h"

namespace {

bool readInt32(const unsigned char* bytes, size_t size, size_t at, int32_t& out) {
    // Testing at > size first keeps the unsigned subtraction from wrapping round to a huge
    // remainder.
    if (at > size || size - at < 4) return false;
    const uint32_t v = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                       static_cast<uint32_t>(bytes[at + 2]) << 16 |
                       static_cast<uint32_t>(bytes[at + 3]) << 24;
    out = static_cast<int32_t>(v);
    return true;
}

void appendInt32(std::string& out, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// A negative size counts as empty: bytes is then not read, and data() still points at the zero
// padding.
FileInfo::FileInfo(const char* bytes, int32_t size) : m_length(size > 0 ? size : 0) {
    m_data.reset(new char[static_cast<size_t>(m_length) + kPackTextPadding]);
    if (m_length > 0) std::memcpy(m_data.get(), bytes, static_cast<size_t>(m_length));
    std::memset(m_data.get() + m_length, 0, kPackTextPadding);
}

int FileInfo::readPack(const unsigned char* bytes, size_t size, const char* what,
                       const std::function<void(std::string name, FileInfo file)>& sink) {
    what = what ? what : "";
    int32_t count = 0;
    if (!bytes || !readInt32(bytes, size, 0, count)) {
        engine::Log::print("FileInfo::readPack() %s: no entry count (%zu bytes)", what, size);
        return 0;
    }
    if (count < 0) {
        engine::Log::print("FileInfo::readPack() %s: negative entry count %d", what, count);
        return 0;
    }
    size_t at = 4;
    int delivered = 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t nameLength = 0;
        int32_t dataLength = 0;
        // The order of the tests matters: only after readInt32 succeeds is at + 4 known to be
        // within size, so the subtraction cannot wrap.
        bool ok = readInt32(bytes, size, at, nameLength) && nameLength >= 0 &&
                  size - (at + 4) >= static_cast<size_t>(nameLength);
        const size_t nameAt = at + 4;
        // With N = 6 and L = 3 at offset 4, the name starts at 8, L at 14, the data at 18 and the
        // next entry at 21.
        const size_t lengthAt = nameAt + (ok ? static_cast<size_t>(nameLength) : 0);
        ok = ok && readInt32(bytes, size, lengthAt, dataLength) && dataLength >= 0 &&
             size - (lengthAt + 4) >= static_cast<size_t>(dataLength);
        if (!ok) {
            engine::Log::print(
                "FileInfo::readPack() %s: entry %d of %d is cut short or has a bad length, %d kept", what,
                i + 1, count, delivered);
            break;
        }
        const char* name = reinterpret_cast<const char*>(bytes + nameAt);
        const void* zero = std::memchr(name, 0, static_cast<size_t>(nameLength));
        const size_t shown = zero ? static_cast<size_t>(static_cast<const char*>(zero) - name)
                                  : static_cast<size_t>(nameLength);
        const size_t dataAt = lengthAt + 4;
        sink(std::string(name, shown), FileInfo(reinterpret_cast<const char*>(bytes + dataAt), dataLength));
        ++delivered;
        at = dataAt + static_cast<size_t>(dataLength);
    }
    return delivered;
}

std::string FileInfo::writePack(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    appendInt32(out, static_cast<int32_t>(entries.size()));
    for (const auto& e : entries) {
        // The stored length counts the zero pushed below, so "a.xml" is written with N = 6.
        appendInt32(out, static_cast<int32_t>(e.first.size() + 1));
        out.append(e.first);
        out.push_back('\0');
        appendInt32(out, static_cast<int32_t>(e.second.size()));
        out.append(e.second);
    }
    return out;
}
