/*
 * Checks how Files turns a name into a path and reads what it finds. A relative name is tried
 * against the search paths in order and then against the resource root; an absolute name is used
 * as it is, and a name found nowhere comes back unchanged. SetUp points the root at the fixture
 * folder, while tests that need other files write them into the writable folder or a temporary
 * package folder. Files is shared by the process, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Files.h"
#include "engine/Log.h"

using engine::Files;

namespace {

// Ends in a slash because the expected paths are built by appending names to it.
const std::string kRoot = std::string(VOSTREL_FIXTURES) + "/engine/";

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::get().resetForTest();
        // Comes after the reset, so that the reset cannot undo it.
        Files::get().setResourceRoot(kRoot);
        engine::Log::clear();
    }
    void TearDown() override { Files::get().resetForTest(); }

    // Binary mode keeps zeros and line ends as given. A failed ASSERT returns from this helper
    // alone; the calling test goes on, with the failure recorded.
    static void writeFile(const std::string& path, const std::string& text) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
};

TEST_F(FilesTest, FirstSearchPathHitWinsAndSwappingLanguagesChangesTheAnswer) {
    Files& fs = Files::get();
    fs.setSearchPaths({"en", "fr", ""});
    EXPECT_EQ(fs.fullPath("strings.txt"), kRoot + "en/strings.txt");
    EXPECT_EQ(fs.fullPath("common.txt"), kRoot + "common.txt");  // the empty entry is the root
    std::string text;
    ASSERT_TRUE(fs.read("strings.txt", text));
    EXPECT_EQ(text, "hello");

    // Replaces the whole list. The same name was looked up just before, so an answer remembered
    // from the old order would show here.
    fs.setSearchPaths({"fr", "en", ""});  // the language change swaps them
    EXPECT_EQ(fs.fullPath("strings.txt"), kRoot + "fr/strings.txt");
    EXPECT_EQ(fs.fullPath("only_en.txt"), kRoot + "en/only_en.txt");
    ASSERT_TRUE(fs.read("strings.txt", text));
    EXPECT_EQ(text, "bonjour");
    EXPECT_EQ(fs.searchPaths(), (std::vector<std::string>{"fr", "en", ""}));
}

TEST_F(FilesTest, TheRootIsSearchedAfterAListThatDoesNotNameIt) {
    Files& fs = Files::get();
    fs.setSearchPaths({"fr", "en"});
    EXPECT_EQ(fs.fullPath("strings.txt"), kRoot + "fr/strings.txt");  // the list first
    EXPECT_EQ(fs.fullPath("common.txt"), kRoot + "common.txt");       // then the root
    EXPECT_EQ(fs.fullPath("en/only_en.txt"), kRoot + "en/only_en.txt");
    // No root set: nothing is searched beyond the list (not the working folder).
    fs.setResourceRoot("");
    // An absolute entry still works without a root. common.txt lies one folder above it, so it is
    // not found and the name comes back as given.
    fs.setSearchPaths({kRoot + "en"});
    EXPECT_EQ(fs.fullPath("common.txt"), "common.txt");
}

TEST_F(FilesTest, MissingNameComesBackUnchangedAndReadsNull) {
    Files& fs = Files::get();
    fs.setSearchPaths({"en", ""});
    // "en" exists but is a folder, and the last name leads back into the fixture folder, where no
    // such file is. Neither counts as a file.
    for (const char* name : {"missing.png", "en", "", "../engine/nothing.txt"}) {
        EXPECT_EQ(fs.fullPath(name), name);
        EXPECT_EQ(fs.fullPath(name), name);  // same answer again
        EXPECT_FALSE(fs.exists(name)) << name;
        // Filled beforehand, as is `size` below, to show that a failed read clears its output and
        // leaves no old content behind.
        std::string out = "stale";
        EXPECT_FALSE(fs.read(name, out)) << name;
        EXPECT_TRUE(out.empty());
        size_t size = 7;
        EXPECT_EQ(fs.readData(name, &size), nullptr);
        EXPECT_EQ(size, 0u);
    }
}

// existingPath answers what fullPath and exists answer together, with ""
// for a missing file.
TEST_F(FilesTest, ExistingPathIsTheFullPathOfAFileAndEmptyForAMissingOne) {
    Files& fs = Files::get();
    fs.setSearchPaths({"fr", "en", ""});
    EXPECT_EQ(fs.existingPath("strings.txt"), kRoot + "fr/strings.txt");
    EXPECT_EQ(fs.existingPath("only_en.txt"), kRoot + "en/only_en.txt");
    EXPECT_EQ(fs.existingPath("common.txt"), kRoot + "common.txt");
    EXPECT_EQ(fs.existingPath(kRoot + "fr/strings.txt"), kRoot + "fr/strings.txt");
    for (const char* name : {"missing.png", "en", "", "../engine/nothing.txt", "/no/such/file"}) {
        EXPECT_EQ(fs.existingPath(name), "") << name;
        // The two must agree for every name, since callers may use the empty result in place of a
        // separate exists() call.
        EXPECT_EQ(fs.existingPath(name).empty(), !fs.exists(name)) << name;
    }
}

TEST_F(FilesTest, AbsoluteNamesBypassThePathsAndAbsoluteEntriesAreUsedAsTheyAre) {
    Files& fs = Files::get();
    fs.setSearchPaths({"en"});
    // "fr" is not in the search paths, so this is found by its absolute name alone. The next line
    // shows that such a name comes back even when there is no file.
    EXPECT_EQ(fs.fullPath(kRoot + "fr/strings.txt"), kRoot + "fr/strings.txt");
    EXPECT_EQ(fs.fullPath("/no/such/file"), "/no/such/file");
    std::string text;
    ASSERT_TRUE(fs.read(kRoot + "fr/strings.txt", text));
    EXPECT_EQ(text, "bonjour");

    // A download folder outside the root, put first.
    std::string dl = fs.writablePath() + "Vostrel2S/";
    ASSERT_EQ(std::system(("mkdir -p '" + dl + "'").c_str()), 0);
    // True puts the folder at the front of the list. It is still empty, so the lookup moves on to
    // "en".
    fs.addSearchPath(dl, true);
    EXPECT_EQ(fs.fullPath("strings.txt"), kRoot + "en/strings.txt");
    writeFile(dl + "strings.txt", "downloaded");  // appears later: found (no negative caching)
    EXPECT_EQ(fs.fullPath("strings.txt"), dl + "strings.txt");
    ASSERT_TRUE(fs.read("strings.txt", text));
    EXPECT_EQ(text, "downloaded");
}

TEST_F(FilesTest, ReadDataGivesBytesAndSizeWithEmbeddedZeros) {
    Files& fs = Files::get();
    // The explicit length is needed: built from the literal alone, the string would end at the
    // first zero, after one byte.
    std::string bin("a\0b\r\n\xff", 6);
    writeFile(fs.writablePath() + "bin.dat", bin);
    size_t size = 0;
    unsigned char* data = fs.readData(fs.writablePath() + "bin.dat", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), bin);
    // The buffer belongs to the caller and is released with free(), not delete[].
    std::free(data);
    std::string head;
    ASSERT_TRUE(fs.readPrefix(fs.writablePath() + "bin.dat", 3, head));
    EXPECT_EQ(head, std::string("a\0b", 3));
}

// Whole reads and prefixes of files around the read sizes; a folder reads as
// nothing.
TEST_F(FilesTest, ReadsGiveEveryByteOrTheAskedPrefixWhateverTheSize) {
    Files& fs = Files::get();
    // Each size sits on, just below or just above 64 and 65536, with an empty file, a single byte
    // and one file of several times 65536.
    const size_t sizes[] = {0, 1, 63, 64, 65, 65535, 65536, 65537, 200003};
    const size_t prefixes[] = {0, 1, 64, 65536, 1000000};
    for (size_t size : sizes) {
        std::string bytes(size, '\0');
        // The byte depends on the position and on the file size, so a piece read twice, left out
        // or taken from another file shows up in the comparison.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + size) & 0xff);
        const std::string path = fs.writablePath() + "sized-" + std::to_string(size) + ".dat";
        writeFile(path, bytes);
        std::string got = "stale";
        ASSERT_TRUE(fs.read(path, got)) << size;
        EXPECT_EQ(got, bytes) << size;
        for (size_t prefix : prefixes) {
            // A prefix longer than the file succeeds and gives the whole file, and a prefix of 0
            // succeeds with nothing. substr() cuts the expected text the same way.
            ASSERT_TRUE(fs.readPrefix(path, prefix, got)) << size << " " << prefix;
            EXPECT_EQ(got, bytes.substr(0, prefix)) << size << " " << prefix;
        }
    }

    std::string folder = "stale";
    EXPECT_FALSE(fs.read(fs.writablePath(), folder));
    EXPECT_TRUE(folder.empty());
}

// A package folder is read once for the names it holds; a file the writable
// folder gains is found at once, one a package folder gains once the search
// paths are set again; nested names are found through their folder.
TEST_F(FilesTest, FilesAreFoundThroughFolderListingsAndTheWritableFolderIsAlwaysLookedAt) {
    Files& fs = Files::get();
    // The writable path ends in a slash, so the first parent_path() removes just that and the
    // second goes up a folder: /a/w/ becomes /a/w, then /a. The package must lie outside the
    // writable folder, which is looked at anew each time. The process id keeps parallel runs
    // apart.
    const std::string package =
        std::filesystem::path(fs.writablePath()).parent_path().parent_path().string() + "/package-" +
        std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(package + "sub");
    fs.setResourceRoot(package);
    fs.setSearchPaths({"", fs.writablePath()});
    writeFile(package + "sub/deep.txt", "deep");
    EXPECT_EQ(fs.fullPath("sub/deep.txt"), package + "sub/deep.txt");
    // This miss matters: the package folder has now been listed without late.txt.
    EXPECT_EQ(fs.fullPath("late.txt"), "late.txt");
    EXPECT_EQ(fs.fullPath("./sub/deep.txt"), package + "./sub/deep.txt") << "dot names: looked at directly";

    writeFile(fs.writablePath() + "late.txt", "downloaded");
    EXPECT_EQ(fs.fullPath("late.txt"), fs.writablePath() + "late.txt");

    writeFile(package + "late.txt", "packaged");
    // Setting the same paths again drops the old listing. The package comes first in the list, so
    // its file now wins over the downloaded one.
    fs.setSearchPaths({"", fs.writablePath()});
    EXPECT_EQ(fs.fullPath("late.txt"), package + "late.txt");
    std::string text;
    ASSERT_TRUE(fs.read("late.txt", text));
    EXPECT_EQ(text, "packaged");
    std::filesystem::remove_all(package);
}

TEST_F(FilesTest, WritablePathEndsInSlashAndIsCreated) {
    Files& fs = Files::get();
    std::string base = fs.writablePath();
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(base.back(), '/');
    fs.setWritablePath(base + "nested/deeper");
    std::string w = fs.writablePath();
    EXPECT_EQ(w, base + "nested/deeper/");
    // fopen() creates no folders, so this works only if setting or asking for the writable path
    // has already made both levels.
    writeFile(w + "probe.txt", "x");  // game code writes there with stdio
    EXPECT_TRUE(fs.exists(w + "probe.txt"));
}

}  // namespace
