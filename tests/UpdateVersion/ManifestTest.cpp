#include <gtest/gtest.h>
#include <tinyxml.h>

#include "HttpTestSupport.h"
#include "NetCenter/UpdateVersion/LoadResVersion.h"
#include "NetCenter/UpdateVersion/ResUpdataVersion.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineReset.h"

namespace {

class ManifestTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = engine::Files::get().writablePath() + "Vostrel2S/";
        manifest = folder + "fileversion_local.xml";
    }
    void TearDown() override {
        LoadResVersion::releaseInstance();
        ResUpdataVersion::releaseInstance();
    }
    // The local manifest as a fresh start reads it.
    LoadResVersion* reload() {
        LoadResVersion::releaseInstance();
        return LoadResVersion::getInstance();
    }
    int elementsFor(const std::string& src) {
        TiXmlDocument doc;
        if (!doc.LoadFile(manifest.c_str()) || !doc.RootElement()) return -1;
        int n = 0;
        for (TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* s = e->Attribute("src");
            if (s && src == s) ++n;
        }
        return n;
    }

    engine::testing::EngineGuard guard;
    std::string folder;
    std::string manifest;
};

TEST_F(ManifestTest, RemoteManifestListsEveryFileAtAnyDepth) {
    ResUpdataVersion* remote = ResUpdataVersion::getInstance();
    ASSERT_TRUE(remote->initialize(VOSTREL_FIXTURES "/update/nested_manifest.xml"));
    const std::map<std::string, std::string> expected = {
        {"maps/deep/m2.xml", "1.0.2"},
        {"maps/m1.xml", "12"},
        {"sound/s.ogg", ""},
        {"twice.txt", "8"},  // the later attribute counts
        {"ui/a.png", "3"},   // the first element counts
    };
    EXPECT_EQ(expected, remote->getUpdataMap());
    EXPECT_EQ("", remote->getVersion("not/a/file.txt"));
}

TEST_F(ManifestTest, SecondParseComparesAgainstFreshVersions) {
    std::string dir = engine::Files::get().writablePath();
    updtest::writeFile(dir + "one.xml",
                       "<r><file src=\"a\" version=\"1\"/><file src=\"gone\" version=\"1\"/></r>");
    updtest::writeFile(dir + "two.xml", "<r><file src=\"a\" version=\"2\"/></r>");
    ResUpdataVersion* remote = ResUpdataVersion::getInstance();
    ASSERT_TRUE(remote->initialize(dir + "one.xml"));
    ASSERT_TRUE(remote->initialize(dir + "two.xml"));
    EXPECT_EQ("2", remote->getVersion("a"));
    EXPECT_EQ(1u, remote->getUpdataMap().size());
}

TEST_F(ManifestTest, UnreadableRemoteManifestFails) {
    ResUpdataVersion* remote = ResUpdataVersion::getInstance();
    EXPECT_FALSE(remote->initialize(engine::Files::get().writablePath() + "absent.xml"));
    EXPECT_TRUE(remote->getUpdataMap().empty());
}

// Missing, empty, rootless or broken: rebuilt empty and written at once.
TEST_F(ManifestTest, UnusableLocalManifestIsRebuilt) {
    const char* cases[] = {nullptr, "", "<?xml version=\"1.0\" ?>", "<root><file src=\"a\"", "just text"};
    for (const char* text : cases) {
        SCOPED_TRACE(text ? text : "(no file)");
        LoadResVersion::releaseInstance();
        updtest::makeDirs(folder);
        std::remove(manifest.c_str());
        if (text) updtest::writeFile(manifest, text);
        LoadResVersion* local = LoadResVersion::getInstance();
        EXPECT_TRUE(local->versions().empty());
        std::string saved = updtest::readFile(manifest);
        EXPECT_NE(std::string::npos, saved.find("<?xml version=\"1.0\" ?>")) << saved;
        EXPECT_NE(std::string::npos, saved.find("<root />")) << saved;
        local->writeSrc("x", "1");
        EXPECT_EQ(1, elementsFor("x"));
    }
}

TEST_F(ManifestTest, RecordedVersionsSurviveARestartInOrder) {
    LoadResVersion* local = LoadResVersion::getInstance();
    local->writeSrc("b/z.png", "2");
    local->writeSrc("a/y.png", "1");
    local->setStep(4);
    local->setCurVersion("1.2.3");
    local = reload();
    EXPECT_EQ("2", local->getVersion("b/z.png"));
    EXPECT_EQ("1", local->getVersion("a/y.png"));
    EXPECT_EQ("", local->getVersion("c"));
    EXPECT_EQ(4, local->getStep());
    EXPECT_EQ("1.2.3", local->getCurVersion());
    std::string saved = updtest::readFile(manifest);
    EXPECT_LT(saved.find("b/z.png"), saved.find("a/y.png")) << "recording order kept";
    EXPECT_NE(std::string::npos, saved.find("<file src=\"b/z.png\" version=\"2\" />")) << saved;
}

TEST_F(ManifestTest, WriteSrcKeepsAnExistingEntry) {
    LoadResVersion* local = LoadResVersion::getInstance();
    local->writeSrc("a", "1");
    local->writeSrc("a", "2");
    EXPECT_EQ("1", local->getVersion("a"));
    EXPECT_EQ(1, elementsFor("a"));
}

// Replacing a version leaves exactly one entry, even when the src text is
// also some other entry's version.
TEST_F(ManifestTest, ReplacingAVersionLeavesOneEntryAndTouchesNoOther) {
    LoadResVersion* local = LoadResVersion::getInstance();
    local->writeSrc("other", "5");
    local->writeSrc("5", "1");
    local->deleteSrc("5");
    local->writeSrc("5", "2");
    EXPECT_EQ(1, elementsFor("5"));
    EXPECT_EQ(1, elementsFor("other"));
    local = reload();
    EXPECT_EQ("2", local->getVersion("5"));
    EXPECT_EQ("5", local->getVersion("other"));
}

TEST_F(ManifestTest, DelNodeFindsNestedFileElementsOnly) {
    updtest::makeDirs(folder);
    updtest::writeFile(manifest,
                       "<?xml version=\"1.0\" ?><root><dir name=\"a\"><file src=\"a\" version=\"1\"/></dir>"
                       "<file src=\"b\" version=\"a\"/></root>");
    LoadResVersion* local = LoadResVersion::getInstance();
    local->DelNode("a");
    std::string saved = updtest::readFile(manifest);
    EXPECT_EQ(std::string::npos, saved.find("src=\"a\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<dir name=\"a\" />")) << saved;
    EXPECT_NE(std::string::npos, saved.find("src=\"b\"")) << saved;
    local->DelNode("missing");
    EXPECT_EQ(saved, updtest::readFile(manifest));
}

TEST_F(ManifestTest, VersionQueries) {
    LoadResVersion* local = LoadResVersion::getInstance();
    ResUpdataVersion* remote = ResUpdataVersion::getInstance();
    updtest::writeFile(engine::Files::get().writablePath() + "r.xml",
                       "<r><file src=\"same\" version=\"3\"/><file src=\"older\" version=\"10\"/>"
                       "<file src=\"newer\" version=\"1\"/><file src=\"absent\" version=\"1\"/></r>");
    ASSERT_TRUE(remote->initialize(engine::Files::get().writablePath() + "r.xml"));
    local->writeSrc("same", "3");
    local->writeSrc("older", "9");  // "9" > "10" byte-wise
    local->writeSrc("newer", "2");
    local->writeSrc("empty", "");
    EXPECT_TRUE(local->isNew("same"));
    EXPECT_TRUE(local->isNew("older"));
    EXPECT_TRUE(local->isNew("newer"));
    EXPECT_FALSE(local->isNew("absent"));
    EXPECT_TRUE(local->isExist("same"));
    EXPECT_FALSE(local->isExist("empty"));
    EXPECT_FALSE(local->isExist("absent"));
}

TEST_F(ManifestTest, StepReadsZeroWithoutANumber) {
    updtest::makeDirs(folder);
    updtest::writeFile(manifest, "<?xml version=\"1.0\" ?><root loadstep=\"x\" />");
    EXPECT_EQ(0, LoadResVersion::getInstance()->getStep());
    EXPECT_EQ("", LoadResVersion::getInstance()->getCurVersion());
}

}  // namespace
