/*
 * Runs the packtool program as a separate process and checks its build, list and extract commands
 * by exit status and output. Packs go into the engine's writable folder, where the game code and
 * the tool can both read them. The results are compared with the fixture's own writer and with the
 * source files, so the tool is not checked against itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"

using namespace packfixture;

namespace {

const std::string kTool = std::string(VOSTREL_TOOLS_DIR) + "/packtool/packtool";

// Runs the command and gives its exit status and standard output.
int run(const std::string& command, std::string* out = nullptr) {
    // Error output is discarded, so the captured text holds only what the tool writes to standard
    // output.
    std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    size_t n;
    // Reads by byte count, which keeps zero bytes in extracted files. The pipe is emptied even
    // when the caller wants no output, so the tool can't block on a full pipe.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
        if (out) out->append(buf, n);
    }
    const int status = pclose(pipe);
    // A process ended by a signal has no exit status and gives -1, a value no normal exit can
    // produce.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PackToolTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(0); }
    void TearDown() override { releaseSingletons(); }
};

TEST_F(PackToolTest, BuildsAPackTheGameLoadsAndReadsItBack) {
    // This is the name the controller loads for language 0, so the lookup further down reads the
    // pack the tool has just built.
    const std::string pak = engine::Files::get().writablePath() + "PackFile_en.pak";
    ASSERT_EQ(run(kTool + " build '" + sourceDir() + "/en' '" + pak + "'"), 0);
    // The same bytes as the tests' own writer makes from the folder.
    std::string built;
    ASSERT_TRUE(engine::Files::get().read(pak, built));
    EXPECT_EQ(built, packOfLanguage("en"));

    EXPECT_STREQ(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Instance, 55, "Name"),
                 "Outpost");

    std::string listing;
    ASSERT_EQ(run(kTool + " list '" + pak + "'", &listing), 0);
    const std::string props = sourceFile("en/xml/base/Props.xml");
    // A listing line is the size in bytes, a tab, the name and a line break; matching all of it
    // checks the size along with the name.
    EXPECT_NE(listing.find(std::to_string(props.size()) + "\txml/base/Props.xml\n"), std::string::npos)
        << listing;

    std::string extracted;
    ASSERT_EQ(run(kTool + " extract '" + pak + "' xml/base/Props.xml", &extracted), 0);
    EXPECT_EQ(extracted, props);
    EXPECT_EQ(run(kTool + " extract '" + pak + "' xml/base/Nothing.xml"), 2);
}

TEST_F(PackToolTest, AnOverlayFolderTakesThePlaceOfItsFilesAndAddsItsOwn) {
    // A language's own table over the English one, and a file only it has.
    const std::string overlay = engine::Files::get().writablePath() + "overlay/";
    std::filesystem::create_directories(overlay + "xml/base");
    auto write = [](const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the tool starts.
        std::ofstream(path, std::ios::binary) << bytes;
    };
    const std::string own = "<Props><Row ID=\"1\" PackID=\"9\" Name=\"\xE5\x95\x86\xE5\x9F\x8E\"/></Props>";
    write(overlay + "xml/base/Props.xml", own);
    write(overlay + "xml/base/Extra.xml", "<Extra/>");
    const std::string pak = engine::Files::get().writablePath() + "PackFile_zh.pak";
    ASSERT_EQ(run(kTool + " build '" + sourceDir() + "/en' '" + pak + "' --overlay '" + overlay + "'"), 0);
    std::string extracted;
    ASSERT_EQ(run(kTool + " extract '" + pak + "' xml/base/Props.xml", &extracted), 0);
    EXPECT_EQ(extracted, own);
    // run() appends to the string, so without this the previous file would stay in front of the
    // next one.
    extracted.clear();
    ASSERT_EQ(run(kTool + " extract '" + pak + "' xml/base/Extra.xml", &extracted), 0);
    EXPECT_EQ(extracted, "<Extra/>");
    // Every other file as the folder has it, each name once.
    std::string listing;
    ASSERT_EQ(run(kTool + " list '" + pak + "'", &listing), 0);
    size_t names = 0;
    // A lookup in the game can't show a name stored twice, since the later entry wins there, so
    // the listing is counted. The tab and line break around the name keep longer paths from
    // matching.
    for (size_t at = listing.find("\txml/base/Props.xml\n"); at != std::string::npos;
         at = listing.find("\txml/base/Props.xml\n", at + 1))
        ++names;
    EXPECT_EQ(names, 1u);
    extracted.clear();
    ASSERT_EQ(run(kTool + " extract '" + pak + "' xml/base/Instance.xml", &extracted), 0);
    EXPECT_EQ(extracted, sourceFile("en/xml/base/Instance.xml"));
    EXPECT_EQ(run(kTool + " build '" + sourceDir() + "/en' '" + pak + "' --overlay /no/such/folder"), 2);
}

TEST_F(PackToolTest, RefusesBadUse) {
    // Status 1 stands for missing arguments and status 2 for a pack or folder that isn't there.
    EXPECT_EQ(run(kTool), 1);
    EXPECT_EQ(run(kTool + " build only-one-argument"), 1);
    EXPECT_EQ(run(kTool + " list /no/such/pack.pak"), 2);
    EXPECT_EQ(run(kTool + " build /no/such/folder /tmp/x.pak"), 2);
}

}  // namespace
