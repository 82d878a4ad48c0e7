// Fixture tables as the game reads them: a language pack "PackFile_en.pak"
// (count, then per file its name with the terminator and its bytes, lengths
// as u32 little-endian) and the string file "Localized_en", both written into
// the writable folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/Files.h"

namespace packfixture {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string int32le(uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

inline std::string packOf(const std::map<std::string, std::string>& files) {
    std::string out = int32le(static_cast<uint32_t>(files.size()));
    for (const auto& f : files) {
        out += int32le(static_cast<uint32_t>(f.first.size() + 1)) + f.first + std::string(1, '\0');
        out += int32le(static_cast<uint32_t>(f.second.size())) + f.second;
    }
    return out;
}

// The pack of these files (path inside the pack -> contents).
inline void writePack(const std::map<std::string, std::string>& files) {
    writeFile(engine::Files::get().writablePath() + "PackFile_en.pak", packOf(files));
}

// The files below `root`, keyed by their path relative to it.
inline std::map<std::string, std::string> filesBelow(const std::string& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const auto& f : fs::recursive_directory_iterator(root))
        if (f.is_regular_file()) files[fs::relative(f.path(), root).generic_string()] = readFile(f.path().string());
    return files;
}

// The files of the client's language pack: assets/xml/ under "xml/", as the
// build packs them (README files left out), without the action files unless
// `withActions`.
inline std::map<std::string, std::string> assetFiles(bool withActions = true) {
    std::map<std::string, std::string> files;
    for (const auto& f : filesBelow(std::string(VOSTREL_FIXTURES) + "/../../assets/xml")) {
        if (std::filesystem::path(f.first).filename() == "README.md") continue;
        if (!withActions && f.first.rfind("UI/Action/", 0) == 0) continue;
        files["xml/" + f.first] = f.second;
    }
    return files;
}

// tests/fixtures/<name>/pack as the pack, with `replaced` put over it, and
// <name>/Localized_en as the string file when there is one.
inline void install(const std::string& name, const std::map<std::string, std::string>& replaced = {}) {
    const std::string dir = std::string(VOSTREL_FIXTURES) + "/" + name;
    std::map<std::string, std::string> files = filesBelow(dir + "/pack");
    for (const auto& r : replaced) files[r.first] = r.second;
    writePack(files);
    if (std::filesystem::exists(dir + "/Localized_en"))
        writeFile(engine::Files::get().writablePath() + "Localized_en", readFile(dir + "/Localized_en"));
}

}  // namespace packfixture
