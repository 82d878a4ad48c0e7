/*
 * Exercises the pack format from the raw bytes up to the cached entries that SourceCtrl hands out.
 * Tests build packs with the fixture's own writer, install them as the English pack and read
 * entries back through getCachePackFile. The controller reads the pack when it is created, so the
 * bytes must be on disk before shareSourceCtrl() and the singleton must be released before another
 * pack can take effect. The damaged and shortened packs also go straight to FileInfo::readPack,
 * and the last test feeds cut texts to the XML parsers at the edge of readable memory.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Layout/LayoutManager.h"
#include "PackFixture.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/PackText.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"

using namespace packfixture;

namespace {

class PackCacheTest : public ::testing::Test {
protected:
    // Installs no pack, so that each test decides what the controller finds when it is first
    // created.
    void SetUp() override { resetEngine(0); }
    void TearDown() override { releaseSingletons(); }

    // Loads the pack bytes as the English pack and returns the controller.
    SourceCtrl* load(const std::string& bytes) {
        // The order matters: a controller that already exists keeps the entries it has cached, and
        // a pack written later would go unnoticed.
        installPack("PackFile_en.pak", bytes);
        return SourceCtrl::shareSourceCtrl();
    }

    static std::string read(SourceCtrl* ctrl, const char* path) {
        // A start value no entry has, so a call that fails to set the length shows up.
        unsigned long length = 12345;
        // The caller owns the returned array, which must be freed with delete[].
        std::unique_ptr<char[]> bytes(ctrl->getCachePackFile(path, &length));
        EXPECT_EQ(bytes[length], '\0') << path;  // always terminated
        return std::string(bytes.get(), length);
    }
};

TEST_F(PackCacheTest, EntriesAreReturnedWholeWithTheirZeroBytes) {
    // The explicit length keeps all six bytes; without it the string would end at the first zero
    // and hold only "a".
    const std::string binary("a\0b\0\0c", 6);
    SourceCtrl* ctrl =
        load(pack(3, {entry("xml/base/A.xml", "<A/>"), entry("data/bin", binary), entry("empty.txt", "")}));
    EXPECT_EQ(ctrl->cachedFileCount(), 3u);
    EXPECT_EQ(read(ctrl, "xml/base/A.xml"), "<A/>");
    EXPECT_EQ(read(ctrl, "data/bin"), binary);
    EXPECT_EQ(read(ctrl, "empty.txt"), "");
    EXPECT_TRUE(engine::Log::has("CachePackFile ----"));
    EXPECT_TRUE(engine::Log::contains("CachePackFile End ---- time: "));
}

// A file of the same name in the searched folder, there before the pack is
// read or written after it, leaves the pack's entry as it is.
TEST_F(PackCacheTest, AFileOfTheSameNameOnDiskLeavesThePacksEntry) {
    installPack("before.xml", "<disk/>");
    SourceCtrl* ctrl = load(pack(2, {entry("before.xml", "<before/>"), entry("after.xml", "<after/>")}));
    installPack("after.xml", "<disk/>");
    EXPECT_EQ(read(ctrl, "before.xml"), "<before/>");
    EXPECT_EQ(read(ctrl, "after.xml"), "<after/>");
}

// An entry is found by its name in the pack whatever the disk holds: after a
// folder with a file of that name is searched first, and by the full path a
// caller got from the disk.
TEST_F(PackCacheTest, AnEntryIsFoundByItsNameAfterTheSearchPathsChangeAndByItsFullPath) {
    installPack("layout.xml", "<disk/>");
    SourceCtrl* ctrl = load(pack(1, {entry("layout.xml", "<pack/>")}));
    engine::Files& files = engine::Files::get();
    const std::string front = files.writablePath() + "front/";
    std::filesystem::create_directories(front);
    installPack("front/layout.xml", "<front/>");
    files.addSearchPath(front, true);
    // Makes sure the name now resolves to another file than it did when the pack was read;
    // otherwise the lookups below would prove nothing about the changed search path.
    ASSERT_EQ(files.fullPath("layout.xml"), front + "layout.xml");
    EXPECT_EQ(read(ctrl, "layout.xml"), "<pack/>");
    EXPECT_EQ(read(ctrl, files.fullPath("layout.xml").c_str()), "<pack/>");
    EXPECT_EQ(read(ctrl, (files.writablePath() + "layout.xml").c_str()), "<pack/>");
    EXPECT_EQ(read(ctrl, (front + "other.xml").c_str()), "") << "a full path of a name the pack lacks";
}

TEST_F(PackCacheTest, MissingPathGivesLengthZeroAndOneZeroByte) {
    SourceCtrl* ctrl = load(pack(1, {entry("a.xml", "<a/>")}));
    // Loading the pack writes log lines of its own, which would fail the check that a missing path
    // is silent.
    engine::Log::clear();
    unsigned long length = 77;
    std::unique_ptr<char[]> bytes(ctrl->getCachePackFile("not/there.xml", &length));
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(bytes[0], '\0');
    EXPECT_TRUE(engine::Log::texts().empty());  // not an error
}

TEST_F(PackCacheTest, LaterDuplicateWins) {
    SourceCtrl* ctrl = load(pack(2, {entry("same.xml", "old"), entry("same.xml", "new")}));
    EXPECT_EQ(ctrl->cachedFileCount(), 1u);
    EXPECT_EQ(read(ctrl, "same.xml"), "new");
}

TEST_F(PackCacheTest, NameEndsAtItsFirstZeroOrAtItsLength) {
    SourceCtrl* ctrl =
        load(pack(2, {rawEntry(std::string("short\0junk", 10), "1"), rawEntry("noterm", "2")}));
    // The first stored name is ten bytes long but ends at its zero after "short"; the second has
    // no zero and takes its full length of six.
    EXPECT_EQ(read(ctrl, "short"), "1");
    EXPECT_EQ(read(ctrl, "noterm"), "2");
}

TEST_F(PackCacheTest, DamagedPacksKeepTheCompleteEntriesAndNeverReadPastTheEnd) {
    // Most cases put this whole entry before the damage, and it must survive. A negative count is
    // different: nothing is read, though the entry follows. A count of 1000000 still yields one
    // entry, because reading ends with the bytes and not with the count.
    const std::string good = entry("good.xml", "kept");
    // Its data is ten bytes long, so dropping the last three leaves a stated length of 10 with
    // only 7 bytes behind it.
    const std::string next = entry("next.xml", "0123456789");
    struct Case {
        const char* what;
        std::string bytes;
        size_t kept;
    } cases[] = {
        {"count of 0", pack(0, {}), 0},
        {"empty file", std::string(), 0},
        {"count cut short", std::string("\x01\x00", 2), 0},
        {"negative count", pack(-1, {good}), 0},
        {"count larger than the file", pack(1000000, {good}), 1},
        {"data cut short", pack(2, {good}) + next.substr(0, next.size() - 3), 1},
        {"name length cut short", pack(2, {good}) + int32le(9).substr(0, 2), 1},
        {"name runs past the end", pack(2, {good}) + int32le(50) + "abc", 1},
        {"negative name length", pack(2, {good}) + int32le(-4) + next, 1},
        {"negative data length", pack(2, {good}) + int32le(5) + std::string("x.xm\0", 5) + int32le(-1) + "zz",
         1},
        {"huge data length", pack(2, {good}) + int32le(5) + std::string("x.xm\0", 5) + int32le(0x7fffffff),
         1},
        {"missing data length", pack(2, {good}) + int32le(5) + std::string("x.xm\0", 5), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a new folder and no controller, so nothing of the previous pack is left
        // to be read.
        resetEngine(0);
        // An exact-size heap copy, so the sanitizer sees any read past the end.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[c.bytes.size() + 1]);
        std::memcpy(exact.get(), c.bytes.data(), c.bytes.size());
        size_t seen = 0;
        // The returned number and the number of callbacks are compared separately, since an
        // incomplete entry must neither be counted nor handed over.
        const int n = FileInfo::readPack(exact.get(), c.bytes.size(), "case",
                                         [&seen](std::string, FileInfo) { ++seen; });
        EXPECT_EQ(static_cast<size_t>(n), c.kept);
        EXPECT_EQ(seen, c.kept);

        // The same bytes again by way of a file and the controller, which must keep the same
        // number of entries.
        SourceCtrl* ctrl = load(c.bytes);
        EXPECT_EQ(ctrl->cachedFileCount(), c.kept);
        if (c.kept) {
            EXPECT_EQ(read(ctrl, "good.xml"), "kept");
        }
        releaseSingletons();
    }
}

TEST_F(PackCacheTest, EveryPrefixOfAPackKeepsTheEntriesThatFitWhole) {
    const std::vector<std::string> entries = {entry("a.xml", "<a/>"),
                                              entry("bb/c.xml", std::string("x\0y", 3)), entry("d", "")};
    const std::string whole = pack(3, entries);
    for (size_t size = 0; size <= whole.size(); ++size) {
        // A prefix of no bytes still gets a one-byte block, so there is a valid pointer to pass.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[size ? size : 1]);
        std::memcpy(exact.get(), whole.data(), size);
        size_t complete = 0;
        // Works out the expected count apart from the reader. The entries take 18, 20 and 10 bytes
        // after the 4 of the count and so end at 22, 42 and 52: a prefix of 41 bytes holds one
        // whole entry, one of 42 holds two.
        for (size_t end = 4; complete < entries.size() && end + entries[complete].size() <= size;
             ++complete) {
            end += entries[complete].size();
        }
        const int n = FileInfo::readPack(exact.get(), size, "prefix", [](std::string, FileInfo) {});
        EXPECT_EQ(static_cast<size_t>(n), size < 4 ? 0 : complete) << size;
    }
}

TEST_F(PackCacheTest, MissingPackLeavesEveryTableEmpty) {
    // No pack was installed, so the controller is created without one; it must still answer
    // lookups with zero counts and a terminated empty text.
    SourceCtrl* ctrl = SourceCtrl::shareSourceCtrl();
    EXPECT_EQ(ctrl->cachedFileCount(), 0u);
    EXPECT_TRUE(engine::Log::contains("SourceCtrl::CachePackFile() cannot read"));
    EXPECT_EQ(ctrl->GetChildCount(StaticTableSlot::Props), 0);
    EXPECT_STREQ(read(ctrl, "xml/base/Props.xml").c_str(), "");
}

TEST_F(PackCacheTest, PathsAreMatchedByTheirFullPath) {
    // A stored name and a requested path that resolve to the same file on the
    // search path find each other.
    SourceCtrl* ctrl = load(pack(1, {entry("PackFile_en.pak", "resolved")}));
    // The installed pack is itself a file on the search path, so an entry stored under its name
    // has a full path to resolve to.
    const std::string full = engine::Files::get().fullPath("PackFile_en.pak");
    // An unresolved name would come back unchanged, and the two reads below would then be the same
    // lookup.
    ASSERT_NE(full, "PackFile_en.pak");
    EXPECT_EQ(read(ctrl, full.c_str()), "resolved");
    EXPECT_EQ(read(ctrl, "PackFile_en.pak"), "resolved");
}

TEST(PackWriter, WritesTheFormatTheReaderExpects) {
    // Compares the game's writer with the fixture's separate one; the names are given without a
    // terminating zero, which writePack has to add, and the one zero byte of data has to count as
    // data.
    const std::string bytes = FileInfo::writePack({{"a/b.xml", "xyz"}, {"c", std::string("\0", 1)}});
    EXPECT_EQ(bytes, pack(2, {entry("a/b.xml", "xyz"), entry("c", std::string("\0", 1))}));
}

}  // namespace

// A text cut inside a UTF-8 sequence, with what the pack gives after it,
// placed at the end of a readable page: the parser must not step past it.
TEST_F(PackCacheTest, TextCutInsideAUtf8SequenceIsParsedWithinItsPadding) {
    // Each text stops after a lead byte that announces more bytes than follow: \xD0 starts a
    // sequence of two, \xE6 and \xEF of three, \xF0 and \xF4 of four. A parser that advances by
    // the announced length jumps over the terminating zero.
    const std::string cuts[] = {
        "<a b=\"\xD0",
        "<a\xE6",
        "<\xF0",
        "<a>x\xE6\x93",
        "<a><!--\xF4",
        "<a b='\xEF\xBF",
        "<a><b x=\"1\" x=\"2\" y=\"\xD0",  // the reader's second parse, without the repeat
    };
    const long page = sysconf(_SC_PAGESIZE);
    char* pages = static_cast<char*>(
        mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    // The second page can't be accessed, so one step past the first page stops the test with a
    // fault instead of reading stray memory unnoticed.
    ASSERT_EQ(mprotect(pages + page, page, PROT_NONE), 0);
    for (const std::string& cut : cuts) {
        SCOPED_TRACE(cut);
        SourceCtrl* ctrl = load(pack(1, {entry("xml/cut.xml", cut)}));
        unsigned long length = 0;
        std::unique_ptr<char[]> bytes(ctrl->getCachePackFile("xml/cut.xml", &length));
        ASSERT_EQ(length, cut.size());
        const size_t size = length + kPackTextPadding;
        for (size_t i = length; i < size; ++i) ASSERT_EQ(bytes[i], '\0') << i;
        // Puts the last padding byte on the last readable byte of the first page, leaving no slack
        // behind the text.
        char* placed = pages + page - size;
        std::memcpy(placed, bytes.get(), size);
        for (TiXmlEncoding encoding : {TIXML_ENCODING_UNKNOWN, TIXML_DEFAULT_ENCODING}) {
            TiXmlDocument document;
            document.Parse(placed, nullptr, encoding);
            EXPECT_TRUE(document.Error());
        }
        // The loader and the table reader on the same text.
        EXPECT_EQ(LayoutManager::shareLayoutManager()->GetDocument("xml/cut.xml"), nullptr);
        EXPECT_TRUE(engine::Log::contains("LayoutManager::LoadFromFile() failed: xml/cut.xml"));
        BaseXMLReader reader;
        reader.initXmlParse("xml/cut.xml", false);
        EXPECT_TRUE(engine::Log::contains("LoadXml Failure xml/cut.xml"));
        // The next cut is stored under the same name, and the controller would otherwise go on
        // serving this one.
        releaseSingletons();
    }
    munmap(pages, 2 * page);
    // releaseSingletons() doesn't cover the layout manager, so it is released here.
    LayoutManager::releaseLayoutManager();
}
