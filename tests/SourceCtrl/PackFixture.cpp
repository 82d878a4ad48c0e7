/*
 * Writes language packs byte by byte and resets the engine around each test. The builders stack
 * up: int32le gives the numbers, rawEntry and entry a single file, pack the whole, and
 * packOfLanguage fills it from a fixture folder. resetEngine has to run before installPack,
 * because it changes the writable folder that packs go into.
 */
#include "PackFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Common/Helpers/CKeyWords.h"
#include "Common/Helpers/LocalizedString.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"

namespace fs = std::filesystem;

namespace packfixture {

std::string sourceDir() {
    return std::string(VOSTREL_FIXTURES) + "/pack";
}

std::string sourceFile(const std::string& relative) {
    std::ifstream in(sourceDir() + "/" + relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string int32le(int32_t value) {
    // Shifting the unsigned form is well defined for negative values too: 9 gives 09 00 00 00 and
    // -1 gives FF FF FF FF.
    const uint32_t v = static_cast<uint32_t>(value);
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

std::string rawEntry(const std::string& nameBytes, const std::string& data) {
    return int32le(static_cast<int32_t>(nameBytes.size())) + nameBytes +
           int32le(static_cast<int32_t>(data.size())) + data;
}

std::string entry(const std::string& name, const std::string& data) {
    // The zero is counted in the stored name length, so "d" is stored with length 2.
    return rawEntry(name + std::string(1, '\0'), data);
}

std::string pack(int32_t count, const std::vector<std::string>& entries) {
    // The count is written as given and not checked against the entries, which lets tests build
    // packs that contradict themselves.
    std::string out = int32le(count);
    for (const std::string& e : entries) out += e;
    return out;
}

std::vector<std::pair<std::string, std::string>> folderFiles(const std::string& dir) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& f : fs::recursive_directory_iterator(dir)) {
        if (!f.is_regular_file()) continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        files.emplace_back(fs::relative(f.path(), dir).generic_string(), bytes);
    }
    // Directory iteration has no fixed order; sorting makes the pack bytes repeatable, so they can
    // be compared with another writer's output.
    std::sort(files.begin(), files.end());
    return files;
}

std::string packOfLanguage(const std::string& language) {
    std::vector<std::string> entries;
    for (const auto& f : folderFiles(sourceDir() + "/" + language))
        entries.push_back(entry(f.first, f.second));
    return pack(static_cast<int32_t>(entries.size()), entries);
}

void releaseSingletons() {
    LocalizedStrings::resetForTest();
    CKeyWords::releaseInstance();
    SourceCtrl::releaseSourceCtrl();
    // Drained last, so that whatever the releases above leave in the pool goes as well.
    engine::ReleasePool::drain();
}

void resetEngine(int language) {
    releaseSingletons();
    engine::testing::resetEngine();
    LocalizedStrings::resetForTest();
    engine::Files& files = engine::Files::get();
    // The path is asked for after the engine reset and becomes the only folder searched.
    files.setSearchPaths({files.writablePath()});
    CCGetCurrentLanguage();  // fetched once, so the set code below stays
    CCSetCurrentLanguage(language);
    engine::Log::clear();
}

void installPack(const std::string& packName, const std::string& bytes) {
    const std::string path = engine::Files::get().writablePath() + packName;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Returns without a message; the test then sees the pack as missing. Folders in the name must
    // already exist, as fopen doesn't create them.
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void installFixturePacks() {
    installPack("PackFile_en.pak", packOfLanguage("en"));
    installPack("PackFile_zh.pak", packOfLanguage("zh"));
}

}  // namespace packfixture
