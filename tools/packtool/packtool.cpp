// packtool: the language pack from the command line.
//
//   packtool build <folder> <out.pak> [--prefix P] [--skip NAME]...
//                                       every file under the folder, named by P and its
//                                       path relative to the folder ("xml/" + "base/Props.xml"),
//                                       in byte order of the names; files whose own
//                                       name is a NAME given (a README) are left out
//   packtool list <pack>                one line per entry: length, tab, name
//   packtool extract <pack> <name> [<out>]  the entry's bytes to <out> or standard output
//
// Exit status 0 on success, 1 on a usage error, 2 when a file cannot be read or written.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "SourceCtrl/FileInfo.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: packtool build <folder> <out.pak> [--prefix P] [--skip NAME]...\n"
                 "       packtool list <pack>\n"
                 "       packtool extract <pack> <name> [<out>]\n");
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

int build(const std::string& folder, const std::string& outPath, const std::string& prefix,
          const std::vector<std::string>& skipped) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "packtool: %s is not a folder\n", folder.c_str());
        return 2;
    }
    std::vector<std::pair<std::string, std::string>> entries;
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
        entries.emplace_back(name, std::move(bytes));
    }
    if (ec) {
        std::fprintf(stderr, "packtool: cannot walk %s: %s\n", folder.c_str(), ec.message().c_str());
        return 2;
    }
    std::sort(entries.begin(), entries.end());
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "build" && argc >= 4) {
        std::vector<std::string> skipped;
        std::string prefix;
        for (int i = 4; i < argc; i += 2) {
            const std::string option = argv[i];
            if (i + 1 >= argc) return usage();
            if (option == "--skip")
                skipped.push_back(argv[i + 1]);
            else if (option == "--prefix")
                prefix = argv[i + 1];
            else
                return usage();
        }
        return build(argv[2], argv[3], prefix, skipped);
    }
    if (command == "list" && argc == 3) return list(argv[2]);
    if (command == "extract" && (argc == 4 || argc == 5))
        return extract(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    return usage();
}
