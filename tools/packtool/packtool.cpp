// packtool: the language pack from the command line.
//
//   packtool build <folder> <out.pak> [--prefix P] [--skip NAME]... [--overlay FOLDER]...
//                                       every file under the folder, named by P and its
//                                       path relative to the folder ("xml/" + "base/Props.xml"),
//                                       in byte order of the names; files whose own
//                                       name is a NAME given (a README) are left out; a
//                                       file under an overlay folder takes the place of
//                                       the file of the same relative path (a language's
//                                       own tables), or joins the pack
//   packtool list <pack>                one line per entry: length, tab, name
//   packtool extract <pack> <name> [<out>]  the entry's bytes to <out> or standard output
//   packtool placeholders <root> <list>  for each line "folder/name.png" of the list, a plain
//                                       PNG of that frame's size in the atlas lists below the
//                                       root, written to <root>/folder/name.png: the pictures
//                                       the client opens as files that the project has not drawn
//
// Exit status 0 on success, 1 on a usage error, 2 when a file cannot be read or written.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SourceCtrl/FileInfo.h"
#include "engine/Files.h"
#include "engine/ObjectDict.h"
#include "engine/TextValue.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: packtool build <folder> <out.pak> [--prefix P] [--skip NAME]... [--overlay FOLDER]...\n"
                 "       packtool list <pack>\n"
                 "       packtool extract <pack> <name> [<out>]\n"
                 "       packtool placeholders <root> <list>\n");
    return 1;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The files under a folder, named by the prefix and their relative path, into
// `entries` (a name already there takes the new bytes). 0, or 2 on a failure.
int addFolder(const std::string& folder, const std::string& prefix, const std::vector<std::string>& skipped,
              std::map<std::string, std::string>& entries) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "packtool: %s is not a folder\n", folder.c_str());
        return 2;
    }
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (std::find(skipped.begin(), skipped.end(), it->path().filename().string()) != skipped.end())
            continue;
        const std::string name = prefix + fs::relative(it->path(), folder, ec).generic_string();
        std::string bytes;
        if (ec || !readFile(it->path().string(), bytes)) {
            std::fprintf(stderr, "packtool: cannot read %s\n", it->path().c_str());
            return 2;
        }
        entries[name] = std::move(bytes);
    }
    if (ec) {
        std::fprintf(stderr, "packtool: cannot walk %s: %s\n", folder.c_str(), ec.message().c_str());
        return 2;
    }
    return 0;
}

int build(const std::string& folder, const std::string& outPath, const std::string& prefix,
          const std::vector<std::string>& skipped, const std::vector<std::string>& overlays) {
    std::map<std::string, std::string> files;
    if (int rc = addFolder(folder, prefix, skipped, files)) return rc;
    for (const std::string& overlay : overlays)
        if (int rc = addFolder(overlay, prefix, skipped, files)) return rc;
    std::vector<std::pair<std::string, std::string>> entries(files.begin(), files.end());
    if (!writeFile(outPath, FileInfo::writePack(entries))) {
        std::fprintf(stderr, "packtool: cannot write %s\n", outPath.c_str());
        return 2;
    }
    std::printf("%zu files into %s\n", entries.size(), outPath.c_str());
    return 0;
}

bool readPack(const std::string& path, std::vector<std::pair<std::string, FileInfo>>& entries) {
    std::string bytes;
    if (!readFile(path, bytes)) {
        std::fprintf(stderr, "packtool: cannot read %s\n", path.c_str());
        return false;
    }
    FileInfo::readPack(
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path.c_str(),
        [&entries](std::string name, FileInfo file) { entries.emplace_back(name, std::move(file)); });
    return true;
}

int list(const std::string& packPath) {
    std::vector<std::pair<std::string, FileInfo>> entries;
    if (!readPack(packPath, entries)) return 2;
    for (const auto& e : entries) std::printf("%d\t%s\n", e.second.length(), e.first.c_str());
    return 0;
}

int extract(const std::string& packPath, const std::string& name, const char* outPath) {
    std::vector<std::pair<std::string, FileInfo>> entries;
    if (!readPack(packPath, entries)) return 2;
    // A later entry of the same name wins, as in the game.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->first != name) continue;
        const std::string bytes(it->second.data(), static_cast<size_t>(it->second.length()));
        if (outPath) {
            if (!writeFile(outPath, bytes)) {
                std::fprintf(stderr, "packtool: cannot write %s\n", outPath);
                return 2;
            }
        } else {
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        }
        return 0;
    }
    std::fprintf(stderr, "packtool: %s is not in %s\n", name.c_str(), packPath.c_str());
    return 2;
}

// ---- placeholders ----

void put32be(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void pngChunk(std::string& out, const char* type, const std::string& data) {
    put32be(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put32be(out, static_cast<uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A w x h PNG of one opaque grey (8-bit RGBA); empty when it cannot be made.
std::string plainPng(int w, int h) {
    std::string header;
    put32be(header, static_cast<uint32_t>(w));
    put32be(header, static_cast<uint32_t>(h));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    std::string rows;
    rows.reserve(static_cast<size_t>(h) * (1 + 4 * static_cast<size_t>(w)));
    for (int y = 0; y < h; ++y) {
        rows.push_back('\0');  // no filter
        for (int x = 0; x < w; ++x) rows += std::string("\x80\x80\x80\xff", 4);
    }
    uLongf packed = compressBound(static_cast<uLong>(rows.size()));
    std::string data(packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&data[0]), &packed, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        return std::string();
    data.resize(packed);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    pngChunk(out, "IHDR", header);
    pngChunk(out, "IDAT", data);
    pngChunk(out, "IEND", std::string());
    return out;
}

// Frame name -> size ("sourceSize") of every atlas list below the root.
std::map<std::string, std::pair<int, int>> atlasSizes(const std::string& root) {
    std::map<std::string, std::pair<int, int>> sizes;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".plist") continue;
        std::string text;
        if (!readFile(it->path().string(), text)) continue;
        engine::Object* parsed = engine::Files::parsePropertyList(text, it->path().string());
        auto* dict = dynamic_cast<engine::ObjectDict*>(parsed);
        engine::ObjectDict* frames = dict ? dict->getDict("frames") : nullptr;
        for (const std::string& name : frames ? frames->keys() : std::vector<std::string>()) {
            engine::ObjectDict* frame = frames->getDict(name);
            engine::TextValue* size = frame ? frame->getText("sourceSize") : nullptr;
            int w = 0, h = 0;
            if (size && std::sscanf(size->getText().c_str(), "{%d,%d}", &w, &h) == 2 && w > 0 && h > 0)
                sizes.emplace(name, std::make_pair(w, h));
        }
        if (parsed) parsed->release();
    }
    return sizes;
}

int placeholders(const std::string& root, const std::string& listPath) {
    std::string list;
    if (!readFile(listPath, list)) {
        std::fprintf(stderr, "packtool: cannot read %s\n", listPath.c_str());
        return 2;
    }
    const std::map<std::string, std::pair<int, int>> sizes = atlasSizes(root);
    std::istringstream lines(list);
    std::string line;
    int written = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const fs::path target = fs::path(root) / line;
        auto size = sizes.find(target.filename().string());
        if (size == sizes.end()) {
            std::fprintf(stderr, "packtool: no atlas frame %s for %s\n", target.filename().c_str(),
                         line.c_str());
            return 2;
        }
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        const std::string png = plainPng(size->second.first, size->second.second);
        if (ec || png.empty() || !writeFile(target.string(), png)) {
            std::fprintf(stderr, "packtool: cannot write %s\n", target.c_str());
            return 2;
        }
        ++written;
    }
    std::printf("%d placeholder pictures into %s\n", written, root.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "build" && argc >= 4) {
        std::vector<std::string> skipped, overlays;
        std::string prefix;
        for (int i = 4; i < argc; i += 2) {
            const std::string option = argv[i];
            if (i + 1 >= argc) return usage();
            if (option == "--skip")
                skipped.push_back(argv[i + 1]);
            else if (option == "--prefix")
                prefix = argv[i + 1];
            else if (option == "--overlay")
                overlays.push_back(argv[i + 1]);
            else
                return usage();
        }
        return build(argv[2], argv[3], prefix, skipped, overlays);
    }
    if (command == "list" && argc == 3) return list(argv[2]);
    if (command == "placeholders" && argc == 4) return placeholders(argv[2], argv[3]);
    if (command == "extract" && (argc == 4 || argc == 5))
        return extract(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    return usage();
}
