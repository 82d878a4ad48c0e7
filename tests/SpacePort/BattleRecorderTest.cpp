// The battle record file: the recorder on a running scene (settings in the
// user defaults, files under the writable path, records posted as
// SMessages), its folder walk, and the one reader every replay uses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "NetCenter/MsgHead.h"
#include "UI/SpacePort/BattleRecordFile.h"
#include "UI/SpacePort/ReciveMsgToFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

namespace {

// A file that cannot be opened gives an empty string, not an error, so a caller that must tell a
// missing file from an empty one has to check for it.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The callback keeps a copy of each Record in the order it was handed over, while `handed`
// receives the reader's own return value, so a test can compare the two.
std::vector<BattleRecordFile::Record> readAll(const std::string& bytes, int* handed = nullptr) {
    std::vector<BattleRecordFile::Record> out;
    const int n = BattleRecordFile::read(bytes.data(), bytes.size(),
                                         [&out](const BattleRecordFile::Record& r) { out.push_back(r); });
    if (handed) *handed = n;
    return out;
}

// A server record of `size` bytes: its head, then a fill byte.
std::vector<char> serverRecord(int id, int size, char fill) {
    // The fill byte covers the whole buffer first and the head is then written over its front; the
    // other way round the fill would wipe out the length and id.
    std::vector<char> b(static_cast<size_t>(size), fill);
    msgfield::writeHead(b.data(), size, id);
    return b;
}

// The id goes in twice, as the name observers are registered under and inside the message.
void postRecord(int id, const std::vector<char>& bytes) {
    engine::Notifier::get().postId(
        id, SMessage::createWithData(id, bytes.data(), static_cast<int>(bytes.size())));
}

class BattleRecorder : public ::testing::Test {
protected:
    // The scene must be the running one before a recorder is added. The log is cleared last, so
    // what a test finds there comes from its own steps.
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        engine::Stage::get().stepFrames(1);
        engine::Log::clear();
    }
    // The recorder joins the scene, as the battle map shows, and leaves it.
    void enter() {
        recorder = ReciveMsgToFile::create();
        ASSERT_NE(recorder, nullptr);
        scene->addChild(recorder);
    }
    // The pointer stays set after removal, because tests still ask the notifier about this
    // recorder and read its file path.
    void leave() { recorder->removeFromParentAndCleanup(true); }
    // Call this before enter(): a recorder already in the scene goes on as it began, whatever the
    // setting becomes.
    void enable(bool on) { engine::Prefs::get().setBool("BattleRecorderEnabled", on); }
    // The path for the default folder. A test that sets BattleRecorderFolder has to build its own.
    std::string file() const { return ReciveMsgToFile::recordingRoot() + "BattleMap_zh_all.data"; }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    ReciveMsgToFile* recorder = nullptr;
};

TEST_F(BattleRecorder, OffByDefaultNothingIsObservedOrWritten) {
    enter();
    EXPECT_FALSE(engine::Notifier::get().isObserving(recorder, "1410"));
    postRecord(1410, serverRecord(1410, 1335, 1));
    leave();
    EXPECT_FALSE(exists(file()));
    // Not even the folder may appear: a recorder that is switched off must not prepare anything on
    // disk.
    EXPECT_FALSE(exists(ReciveMsgToFile::recordingRoot()));
}

TEST_F(BattleRecorder, AppendsTheNineIdsAndKeepsTheCountCurrent) {
    enable(true);
    enter();
    // The explicit length 4 is needed, as the string constructor would otherwise stop at the first
    // zero byte and compare with an empty string.
    EXPECT_EQ(slurp(file()), std::string("\0\0\0\0", 4)) << "a recording starts with count 0";
    for (int id : ReciveMsgToFile::kRecordedIds)
        EXPECT_TRUE(engine::Notifier::get().isObserving(recorder, std::to_string(id))) << id;

    postRecord(1416, serverRecord(1416, 40, 2));
    // A message without data still makes a record: its 8 bytes of id and length, with length 0 and
    // no payload.
    engine::Notifier::get().postId(1413, SMessage::createWithData(1413, nullptr, 0));
    postRecord(1410, serverRecord(1410, 1335, 3));
    postRecord(1411, serverRecord(1411, 20, 4));  // not a recorded id
    std::string bytes = slurp(file());
    // Four bytes of count, then 8 bytes before each payload: 4 + 48 + 8 + 1343 = 1403. The 1411
    // message would have added 28 more.
    EXPECT_EQ(bytes.size(), 4u + (8 + 40) + 8 + (8 + 1335));
    // Read while the recorder is still in the scene, so the count has to be brought up to date as
    // records arrive and not just when the recording closes.
    EXPECT_EQ(msgfield::read32(bytes.data()), 3);
    EXPECT_EQ(recorder->getRecordCount(), 3);

    int handed = 0;
    std::vector<BattleRecordFile::Record> records = readAll(bytes, &handed);
    ASSERT_EQ(handed, 3);
    EXPECT_EQ(records[0].id, 1416);
    EXPECT_EQ(records[1].id, 1413);
    EXPECT_EQ(records[1].length, 0);
    EXPECT_EQ(records[2].id, 1410);
    EXPECT_EQ(msgfield::headSize(records[2].payload), records[2].length)
        << "a server record is stored with its own head";
    EXPECT_EQ(std::memcmp(records[0].payload, serverRecord(1416, 40, 2).data(), 40), 0);

    leave();
    for (int id : ReciveMsgToFile::kRecordedIds)
        EXPECT_FALSE(engine::Notifier::get().isObserving(recorder, std::to_string(id))) << id;
    // This id was recorded a moment ago, so an unchanged file shows that leaving ended the
    // recording.
    postRecord(1410, serverRecord(1410, 1335, 5));
    EXPECT_EQ(slurp(file()), bytes) << "the file stays as last written";
}

// The first recording is the longer one, 4 + 8 + 3399 = 3411 bytes against 1834 for the second. A
// file merely overwritten from its start would keep a tail of the old record and fail the size
// check.
TEST_F(BattleRecorder, EachEntryStartsAFreshRecording) {
    enable(true);
    enter();
    postRecord(1415, serverRecord(1415, 3399, 7));
    leave();
    enter();
    postRecord(1444, serverRecord(1444, 1822, 8));
    leave();
    const std::string bytes = slurp(file());
    const std::vector<BattleRecordFile::Record> records = readAll(bytes);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, 1444);
    EXPECT_EQ(records[0].length, 1822);
    EXPECT_EQ(bytes.size(), 4u + 8 + 1822);

    // Switched off while shown: the running recording goes on until it leaves.
    enter();
    enable(false);
    postRecord(1410, serverRecord(1410, 1335, 9));
    leave();
    // A count of 1 shows two things: this entry dropped the earlier 1444 record, and the 1410
    // record was still written after the setting went off.
    EXPECT_EQ(msgfield::read32(slurp(file()).data()), 1);
}

TEST_F(BattleRecorder, TheFolderSettingStaysInsideThePrivateFolder) {
    enable(true);
    const std::string root = ReciveMsgToFile::recordingRoot();
    EXPECT_EQ(root, engine::Files::get().writablePath() + "BattleRecords/");

    // Given without a trailing slash and with two levels, neither of which exists yet; the
    // recorder has to create both.
    engine::Prefs::get().setString("BattleRecorderFolder", "runs/today");
    enter();
    postRecord(1410, serverRecord(1410, 1335, 1));
    leave();
    const std::string inside = root + "runs/today/BattleMap_zh_all.data";
    EXPECT_EQ(slurp(inside).size(), 4u + 8 + 1335);
    for (const std::string& level : {root, root + "runs/", root + "runs/today/"}) {
        struct stat st;
        ASSERT_EQ(::stat(level.c_str(), &st), 0) << level;
        // The mask 07777 takes in the set-id and sticky bits too, so the mode must be exactly
        // owner-only on the root and on both levels below it.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << level;
    }

    // The first two both resolve to "escape" beside the recording root. The second goes down a
    // level before it climbs, so a check of the first characters alone would let it through.
    const std::string refused[] = {"../escape", "runs/../../escape", "..", "/tmp/elsewhere"};
    for (const std::string& name : refused) {
        // Cleared for each name, so a message left by the previous one cannot satisfy the check
        // below.
        engine::Log::clear();
        engine::Prefs::get().setString("BattleRecorderFolder", name);
        enter();
        EXPECT_FALSE(engine::Notifier::get().isObserving(recorder, "1410")) << name;
        postRecord(1410, serverRecord(1410, 1335, 1));
        leave();
        EXPECT_TRUE(engine::Log::contains("ReciveMsgToFile::recordingFolder() BattleRecorderFolder \"" +
                                          name + "\" leaves"))
            << name;
        EXPECT_TRUE(recorder->getFilePath().empty()) << name;
    }
    EXPECT_FALSE(exists(engine::Files::get().writablePath() + "escape"));
    // A refused folder must not fall back to the default one either: nothing is recorded at all.
    EXPECT_FALSE(exists(root + "BattleMap_zh_all.data"));
    EXPECT_EQ(slurp(inside).size(), 4u + 8 + 1335) << "a refused setting leaves earlier files alone";

    // A full path inside the private folder is the same as its relative name.
    engine::Prefs::get().setString("BattleRecorderFolder", root + "full/");
    enter();
    leave();
    EXPECT_TRUE(exists(root + "full/BattleMap_zh_all.data"));
}

TEST_F(BattleRecorder, FolderWalkPassesExistingLevelsAndGoesOnPastAFailedOne) {
    const std::string base = engine::Files::get().writablePath() + "walk/";
    // The path has to end in a slash for its last level to be created.
    ReciveMsgToFile::creatfolder(base + "a/b/not-a-level");
    EXPECT_TRUE(exists(base + "a/b"));
    EXPECT_FALSE(exists(base + "a/b/not-a-level")) << "text after the last / is not created";
    engine::Log::clear();
    ReciveMsgToFile::creatfolder(base + "a/b/");
    EXPECT_FALSE(engine::Log::contains("CreateFolder Error")) << "existing levels are passed silently";

    // The temporary stream closes at the end of the statement, so the plain file is on disk before
    // the walk. No folder can be made beneath it, which forces the failures at c and d.
    std::ofstream(base + "a/file") << "x";
    ReciveMsgToFile::creatfolder(base + "a/file/c/d/");
    EXPECT_TRUE(engine::Log::contains("CreateFolder Error:" + base + "a/file/c"));
    EXPECT_TRUE(engine::Log::contains("CreateFolder Error:" + base + "a/file/c/d"))
        << "the walk goes on after a failed level";
}

TEST(BattleRecordReader, StopsAtTheCountACutRecordOrANegativeLength) {
    struct Case {
        const char* file;
        std::vector<int> ids;
        const char* logged;
    };
    // Record numbers in the log count from 0. In count5_three.data the count promises five,
    // records 0 to 2 are handed over, and the reader stops at record 3.
    const Case cases[] = {
        {"count5_three.data", {1413, 1410, 2612}, "BattleRecordFile::read() record 3 of 5 cut at its head"},
        {"cut_last.data", {1413, 1410}, "BattleRecordFile::read() record 2 of 3 cut: length 200"},
        {"negative_length.data", {}, "BattleRecordFile::read() record 0: negative length -8"},
        {"cut_head.data", {1413}, "BattleRecordFile::read() record 1 of 2 cut at its head"},
    };
    for (const Case& c : cases) {
        engine::Log::clear();
        const std::string bytes = slurp(std::string(VOSTREL_FIXTURES) + "/battlerecord/" + c.file);
        // Without this check a missing fixture would look like the negative_length.data case,
        // where no record is expected.
        ASSERT_FALSE(bytes.empty()) << c.file;
        // A copy of exactly the file's size, so a read past it is caught.
        std::vector<char> exact(bytes.begin(), bytes.end());
        std::vector<int> ids;
        std::vector<int> lengths;
        const int n =
            BattleRecordFile::read(exact.data(), exact.size(), [&](const BattleRecordFile::Record& r) {
                ids.push_back(r.id);
                lengths.push_back(r.length);
                // A record of length 0 has no payload, hence no head to read.
                if (r.length > 0) {
                    EXPECT_EQ(msgfield::headSize(r.payload), r.length);
                }
            });
        EXPECT_EQ(ids, c.ids) << c.file;
        // The return value is the number of records handed over, not the count stored in the file.
        EXPECT_EQ(n, static_cast<int>(c.ids.size())) << c.file;
        EXPECT_TRUE(engine::Log::contains(c.logged)) << c.file;
    }

    // A whole count: every record, no log line; too short for a count: none.
    std::string two(4, '\0');
    msgfield::write32(&two[0], 1);
    // An id of 0x059a, 1434, low byte first, and a length of 0. With the count the file is 12
    // bytes, and a record that ends exactly at the end of the data is still whole.
    two += std::string("\x9a\x05\0\0\0\0\0\0", 8);
    engine::Log::clear();
    EXPECT_EQ(readAll(two).size(), 1u);
    EXPECT_FALSE(engine::Log::contains("BattleRecordFile::read()"));
    // Two bytes cannot hold the four-byte count.
    EXPECT_EQ(readAll(std::string("\1\0", 2)).size(), 0u);
}

}  // namespace
