// Builds language packs for the tests, with a writer of its own (so a fault in
// the game's reader is not hidden by the same fault in a shared writer), and
// installs them where the engine's search paths find them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace packfixture {

// Root of the readable pack sources ("en", "zh").
std::string sourceDir();

// The bytes of a file under sourceDir().
std::string sourceFile(const std::string& relative);

// 32-bit little-endian.
std::string int32le(int32_t value);
// One entry with the name bytes exactly as given (add the zero yourself).
std::string rawEntry(const std::string& nameBytes, const std::string& data);
// One entry whose stored name carries its terminating zero.
std::string entry(const std::string& name, const std::string& data);
// A count followed by the given entry bytes.
std::string pack(int32_t count, const std::vector<std::string>& entries);
// Every file under a folder, named by its relative path, in name order.
std::vector<std::pair<std::string, std::string>> folderFiles(const std::string& dir);
// The pack of every file under sourceDir()/language.
std::string packOfLanguage(const std::string& language);

// Fresh engine files (search path: a fresh writable folder) and no SourceCtrl
// or CKeyWords singleton; the game language is set to `language`.
void resetEngine(int language = 0);
// Writes the bytes as a pack file into the searched folder.
void installPack(const std::string& packName, const std::string& bytes);
// Installs PackFile_en.pak and PackFile_zh.pak from the fixture sources.
void installFixturePacks();
// Releases the singletons the tests create.
void releaseSingletons();

}  // namespace packfixture
