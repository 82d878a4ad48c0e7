/*
 * Checks how the audio list file becomes groups of sound descriptions and how file names become
 * numeric ids. AudioPlistSet reads the file in its constructor, takes each entry's id from its
 * file name through the SAudioIDMapping table and files the entry under its group number; later
 * lookups by id or group read from those groups. Failed lookups yield a default description with
 * id -1 or plain false, so callers can ask about any id.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Platform/AudioPlistSet.h"
#include "Platform/SAudioIDMapping.h"
#include "engine/Files.h"
#include "support/EngineReset.h"

namespace {

const std::string kAudioRoot = std::string(VOSTREL_FIXTURES) + "/audio";

class AudioPlistSetTest : public ::testing::Test {
protected:
    // Has to come before a set is constructed, because the constructor resolves its relative path
    // against this root.
    void SetUp() override { engine::Files::get().setResourceRoot(kAudioRoot); }
    engine::testing::EngineGuard guard;
};

TEST(SAudioIDMappingTest, TableHoldsEveryIdOnceInOrder) {
    const SAudioIDMapping* t = SAudioIDMapping::table();
    std::set<std::string> names;
    for (int i = 0; i < SAudioIDMapping::kCount; ++i) {
        EXPECT_EQ(i, t[i].id);
        // A name used twice would collapse in the set and leave fewer than 61.
        names.insert(t[i].name);
    }
    EXPECT_EQ(61u, names.size());
    EXPECT_TRUE(t[30] == std::string("EPopup"));
    EXPECT_FALSE(t[30] == std::string("epopup"));
    EXPECT_EQ("EAward", t[60].name);
    EXPECT_EQ("spell_accelerate", t[43].name);
}

// The name is what follows the last slash, less its last extension, and must match the table
// exactly, case included. "Audio/sub/EAward.ogg" gives EAward and 60; "Audio/EAward.x.ogg" leaves
// "EAward.x" and gives -1, as does a path without a slash. The spelling with three t's is the
// table's own.
TEST(AudioNameTest, NameToId) {
    const std::pair<const char*, int> cases[] = {
        {"Audio/EPopup.mp3", 30},   {"Audio/EPopup", 30},        {"EPopup.mp3", -1},
        {"Audio/", -1},             {"Audio/epopup.mp3", -1},    {"Audio/sub/EAward.ogg", 60},
        {"Audio/EAward.x.ogg", -1}, {"Audio/audio_close.wav", 0}, {"", -1},
        {"Audio/EBatttleDraw.mp3", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, AudioPlistSet::mapNameToAudioID(c.first)) << c.first;
}

TEST(AudioNameTest, ExtractAndCut) {
    // Starts with text so that the first call shows a failed extraction also empties the output.
    std::string out = "stale";
    EXPECT_FALSE(AudioPlistSet::extractAudioName(out, "Audio/"));
    EXPECT_EQ("", out);
    EXPECT_FALSE(AudioPlistSet::extractAudioName(out, "noslash"));
    EXPECT_TRUE(AudioPlistSet::extractAudioName(out, "a/b/c.d.e"));
    EXPECT_EQ("c.d.e", out);
    // Only the last dot counts, and a name without one comes back whole.
    EXPECT_EQ("c.d", AudioPlistSet::cutAudioExtension("c.d.e"));
    EXPECT_EQ("noext", AudioPlistSet::cutAudioExtension("noext"));
}

TEST_F(AudioPlistSetTest, ReadsTheListFile) {
    AudioPlistSet set("Audio/audio_info.plist");
    // Groups 0 (an unmatched name), 1, 2 (2.9 truncated) and 3.
    ASSERT_EQ(4u, set.groups().size());
    const SAudioMeta& galaxy = set.getAudioMeta(41);
    EXPECT_EQ("Audio/galaxy.mp3", galaxy.name);
    EXPECT_EQ(1, galaxy.group);
    EXPECT_EQ(2, galaxy.behavior);
    EXPECT_TRUE(galaxy.loop);
    EXPECT_TRUE(galaxy.SBP);
    EXPECT_FLOAT_EQ(120.5f, galaxy.duration);

    const SAudioMeta& instn = set.getAudioMeta(42);
    EXPECT_EQ(2, instn.group);
    EXPECT_FALSE(instn.SBP);
    EXPECT_TRUE(set.getAudioMeta(2).SBP);  // absent flag keeps its default

    // The first of two entries for one file in one group wins.
    EXPECT_TRUE(set.getAudioMeta(27).loop);
    // The same file in groups 1 and 3: both kept, group 1 answers.
    EXPECT_TRUE(set.isAudioInGroup(3, 30));
    EXPECT_EQ(1, set.getAudioMeta(30).group);
    EXPECT_FALSE(set.getAudioMeta(30).loop);

    // -0.5 truncates to group 0; the name matches nothing.
    EXPECT_TRUE(set.isAudioInGroup(0, -1));
    // Elements without group, behavior or name are skipped.
    EXPECT_FALSE(set.isAudioExist(3));
    EXPECT_FALSE(set.isAudioExist(8));
    // Exactly 41, 30 and 27: neither the duplicate entry nor the skipped elements were added.
    EXPECT_EQ(3u, set.groups().at(1).size());

    EXPECT_TRUE(set.isAudioInSameGroup(30, 30));
    EXPECT_TRUE(set.isAudioInSameGroup(30, 41));
    EXPECT_FALSE(set.isAudioInSameGroup(30, 42));
    // An unknown id is in no group, so it does not even share one with itself.
    EXPECT_FALSE(set.isAudioInSameGroup(99, 99));
    EXPECT_FALSE(set.isAudioInGroup(7, 30));

    // An unknown id still gets a reference to a description, with invalid values; callers test
    // isValid() rather than a pointer.
    const SAudioMeta& none = set.getAudioMeta(99);
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(-1, none.id);
    EXPECT_EQ(-1, none.group);
}

TEST_F(AudioPlistSetTest, MissingOrEmptyListsGiveAnEmptySet) {
    AudioPlistSet none(nullptr);
    EXPECT_TRUE(none.groups().empty());
    AudioPlistSet missing("Audio/missing.plist");
    EXPECT_TRUE(missing.groups().empty());
    EXPECT_FALSE(missing.getAudioMeta(30).isValid());
    // The same relative path now leads to another list, one that yields no sounds.
    engine::Files::get().setResourceRoot(kAudioRoot + "/noaudios");
    AudioPlistSet noAudios("Audio/audio_info.plist");
    EXPECT_TRUE(noAudios.groups().empty());
}

TEST(SAudioMetaTest, ReestRestoresDefaults) {
    SAudioMeta m;
    // The fields checked below are first moved off their defaults, or the reset could not be seen.
    // SBP is set to false since its default is true.
    m.id = 4;
    m.name = "x/y";
    m.group = 3;
    m.behavior = 1;
    m.loop = true;
    m.SBP = false;
    m.duration = 2.f;
    EXPECT_TRUE(m.isValid());
    m.reest();
    EXPECT_FALSE(m.isValid());
    EXPECT_EQ(-1, m.id);
    EXPECT_EQ(-1, m.group);
    EXPECT_EQ(0, m.behavior);
    EXPECT_FALSE(m.loop);
    EXPECT_TRUE(m.SBP);
    EXPECT_EQ(0.f, m.duration);
}

}  // namespace
