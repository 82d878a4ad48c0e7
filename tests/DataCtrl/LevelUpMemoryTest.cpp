// The level-up memory: levels kept per home planet in the user defaults,
// compared once per run with the first building and technology lists, and
// played on the HUD after login.
#include <fstream>

#include "PropsTestSupport.h"
#include "engine/Prefs.h"

namespace itemstest {
namespace {

// Checks how the hub notices building and technology levels gained since the last run. A stored
// number is level * 65536 + index (or technology id), so 65541 is index 5 at level 1, and the
// numbers are joined by commas under a key carrying the home planet's id. The first list of a run
// is compared with the stored text and differences are queued; home lists, first or later, rewrite
// the text. ExamLoginLevelUpInfo() then empties both queues onto the HUD. Buildings are given as
// index, type, level, and technologies as id, level.
const char* const kBuildKey = "BuildSave4200000001";
const char* const kTechKey = "TechSave4200000001";

class LevelUpTest : public ItemsTest {
protected:
    engine::Prefs& prefs() { return engine::Prefs::get(); }
    const PlayerInfoCtrl::BuildLevelUp& up(int i) { return hub->getBuildLevelUp(i); }
    // The next run of the application: a new hub and the defaults read back.
    void restart() {
        // The HUD and the hub are dropped so that nothing held in memory survives, including the
        // fact that a comparison was already made; only the stored defaults link one run to the
        // next.
        MainUICtrl::releaseMainUICtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        prefs().reopen();
        startHub();
    }
    void giveTechs(const std::vector<std::pair<int, int>>& techs) {
        const CLIENT_TECHINFO list = techList(techs);
        hub->setPlayerTechInfo(&list);
    }
};

TEST_F(LevelUpTest, DifferencesFromTheStoredLevelsAreQueued) {
    // Index 4 at level 0, index 5 at level 1, index 6 at level 3.
    prefs().setString(kBuildKey, "4,65541,196614");
    // Only index 5 differs, going from 1 to 2. Index 8 has no stored number and stands at level 0,
    // which queues nothing, yet it is stored as plain 8.
    post(buildList(kHomeId, {{4, 7, 0}, {5, 3, 2}, {6, 2, 3}, {8, 1, 0}}));
    ASSERT_EQ(hub->getBuildLevelUpCount(), 1);
    EXPECT_EQ(up(0).type, 3);
    EXPECT_EQ(up(0).index, 5);
    EXPECT_EQ(up(0).level, 2);
    EXPECT_EQ(prefs().getString(kBuildKey), "4,131077,196614,8");
}

TEST_F(LevelUpTest, OnlyTheFirstListOfARunIsCompared) {
    prefs().setString(kBuildKey, "65541");
    post(buildList(kHomeId, {{5, 3, 2}}));
    ASSERT_EQ(hub->getBuildLevelUpCount(), 1);
    post(buildList(kHomeId, {{5, 3, 4}, {6, 1, 1}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 1);
    EXPECT_EQ(up(0).level, 2);
    // Not queued but still stored: 4 * 65536 + 5 = 262149, and index 6 at level 1 is 65542.
    EXPECT_EQ(prefs().getString(kBuildKey), "262149,65542");
    // The HUD's call for one building after its animation compares nothing either.
    hub->SaveBuildingInfoToStorage(6);
    EXPECT_EQ(hub->getBuildLevelUpCount(), 1);
}

// With no stored text there is nothing to compare with; otherwise a player on a new device would
// see a level-up for buildings finished long ago.
TEST_F(LevelUpTest, AFirstRunOnADeviceQueuesNothingAndStores) {
    post(buildList(kHomeId, {{1, 0, 3}, {2, 4, 1}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    EXPECT_EQ(prefs().getString(kBuildKey), "196609,65538");
}

// Level -1 is stored as -65536 + 5 = -65531. Reading it back has to yield index 5 and level -1;
// plain C++ division truncates towards zero and would give level 0, hiding the later step from -1
// to 0.
TEST_F(LevelUpTest, APlacedBuildingIsReadBackAsPlaced) {
    post(buildList(kHomeId, {{5, 3, -1}, {7, 2, 0}}));
    EXPECT_EQ(prefs().getString(kBuildKey), "-65531,7");  // the stored form is unchanged
    restart();
    post(buildList(kHomeId, {{5, 3, -1}, {7, 2, 0}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    // Built meanwhile: from placed to level 0 is a level-up.
    restart();
    post(buildList(kHomeId, {{5, 3, 0}, {7, 2, 0}}));
    ASSERT_EQ(hub->getBuildLevelUpCount(), 1);
    EXPECT_EQ(up(0).index, 5);
    EXPECT_EQ(up(0).level, 0);
}

TEST_F(LevelUpTest, AnotherPlanetsListIsNeitherComparedNorStored) {
    prefs().setString(kBuildKey, "65541");
    post(buildList(kHomeId + 1, {{5, 3, 9}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    EXPECT_EQ(prefs().getString(kBuildKey), "65541");
    EXPECT_FALSE(prefs().has("BuildSave4200000002"));
    // It still counts as the run's comparison.
    post(buildList(kHomeId, {{5, 3, 2}}));
    // Index 5 went from 1 to 2, which would have been queued had the other planet's list not used
    // up the comparison.
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    EXPECT_EQ(prefs().getString(kBuildKey), "131077");
}

TEST_F(LevelUpTest, AtMostTwentyAreQueuedAndAllAreStored) {
    std::string stored;
    std::vector<Building> list;
    for (int i = 0; i < 25; ++i) {
        // At level 0 the stored number is the index itself, so the text is simply 0 to 24, and
        // every building in the list is one level ahead of it.
        stored += (i ? "," : "") + std::to_string(i);
        list.push_back({i, 1, 1});
    }
    prefs().setString(kBuildKey, stored);
    post(buildList(kHomeId, list));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 20);
    EXPECT_EQ(up(19).index, 19);
    const std::string text = prefs().getString(kBuildKey);
    // 24 commas separate 25 numbers: the limit of twenty applies to the queue and not to what is
    // stored.
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 24);
    EXPECT_NE(text.find("65560"), std::string::npos);  // index 24 at level 1
}

TEST_F(LevelUpTest, AFirstCallForOneBuildingComparesOnlyThatOne) {
    prefs().setString(kBuildKey, "4,65541");
    MSG_RESP_BUILDINFO record;
    // The temporary record lives until the end of this statement, so its bytes have to be copied
    // out here and no pointer into it kept.
    std::memcpy(&record, buildList(kHomeId, {{4, 7, 1}, {5, 3, 2}}).b.data(), sizeof(record));
    // Set directly instead of posted, so that the call for index 5 below is the first one of the
    // run.
    hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    hub->SaveBuildingInfoToStorage(5);
    ASSERT_EQ(hub->getBuildLevelUpCount(), 1);
    EXPECT_EQ(up(0).index, 5);
    // Index 4 also rose, from 0 to 1, and is stored as 65540 without being queued. The next run
    // will therefore not report it.
    EXPECT_EQ(prefs().getString(kBuildKey), "65540,131077");
}

TEST_F(LevelUpTest, UnreadableStoredNumbersAreSkipped) {
    // One piece that is no number, two empty ones and one valid: 65541 must still be found after
    // the bad pieces, and it equals the level in the list.
    prefs().setString(kBuildKey, "x,,65541,");
    post(buildList(kHomeId, {{5, 3, 1}, {0, 0, 0}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    EXPECT_TRUE(engine::Log::contains("PlayerInfoCtrl::readLevels() \"x\" is not a number"));
}

TEST_F(LevelUpTest, TechnologiesAreComparedOnceWithoutIdZero) {
    prefs().setString(kTechKey, "101,131174");  // 101 at level 0, 102 at level 2
    // Id 0 is neither queued nor stored, in spite of its level 5. Id 103 has no stored number and
    // counts as risen because it is already at level 1.
    giveTechs({{101, 1}, {102, 2}, {0, 5}, {103, 1}});
    ASSERT_EQ(hub->getTechLevelUpCount(), 2);
    EXPECT_EQ(hub->getTechLevelUp(0).id, 101);
    EXPECT_EQ(hub->getTechLevelUp(0).level, 1);
    EXPECT_EQ(hub->getTechLevelUp(1).id, 103);
    EXPECT_EQ(prefs().getString(kTechKey), "65637,131174,65639");
    EXPECT_NE(Alert::getInstance()->getText().find(" researched"), std::string::npos);
    // Later lists of the run only refresh the text.
    giveTechs({{101, 3}});
    EXPECT_EQ(hub->getTechLevelUpCount(), 2);
    // The text is rebuilt from the latest list alone, so 102 and 103 drop out and 3 * 65536 + 101
    // = 196709 remains.
    EXPECT_EQ(prefs().getString(kTechKey), "196709");
}

TEST_F(LevelUpTest, ExamPlaysBothQueuesOnceOnTheHud) {
    prefs().setString(kBuildKey, "1,2");
    prefs().setString(kTechKey, "101");
    post(buildList(kHomeId, {{1, 0, 1}, {2, 5, 1}}));
    giveTechs({{101, 1}, {102, 1}});
    ASSERT_EQ(hub->getBuildLevelUpCount(), 2);
    ASSERT_EQ(hub->getTechLevelUpCount(), 2);
    hub->ExamLoginLevelUpInfo();
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), 3);  // two buildings, one research
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    EXPECT_EQ(hub->getTechLevelUpCount(), 0);
    // The queues were emptied by the first call, so a second one adds no particles.
    hub->ExamLoginLevelUpInfo();
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), 3);
}

// Nothing is seeded by hand here: the text written by one run is the input of the next, so writing
// and reading are tested together.
TEST_F(LevelUpTest, LevelsStoredInOneRunAreCelebratedOnceAfterTheNextLogin) {
    post(buildList(kHomeId, {{1, 0, 1}, {2, 1, 2}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);

    restart();  // the civic centre was upgraded while away
    post(buildList(kHomeId, {{1, 0, 2}, {2, 1, 2}}));
    ASSERT_EQ(hub->getBuildLevelUpCount(), 1);
    EXPECT_EQ(up(0).type, 0);
    hub->ExamLoginLevelUpInfo();
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), 1);
    // A reconnect in the same run brings the list again: nothing new.
    post(buildList(kHomeId, {{1, 0, 2}, {2, 1, 2}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    hub->ExamLoginLevelUpInfo();
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), 1);

    restart();
    post(buildList(kHomeId, {{1, 0, 2}, {2, 1, 2}}));
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
}

TEST_F(LevelUpTest, TheKeyFormatFromTheStringFileMustTakeTheHomeId) {
    // The stream is closed when the lambda returns, so the line is in the file before the next
    // post builds a key from it.
    auto useStrings = [](const char* line) {
        std::ofstream out(engine::Files::get().writablePath() + "Localized_en", std::ios::trunc);
        out << line << "\n";
        LocalizedStrings::resetForTest();
    };
    useStrings("\"BuildSave%lld\" = \"Home%lldLevels\";");
    post(buildList(kHomeId, {{1, 0, 1}}));
    EXPECT_EQ(prefs().getString("Home4200000001Levels"), "65537");

    // Formatting a 64-bit id with %s would read the number as a pointer, so a format that does not
    // take the id is passed over and the built-in key is used.
    useStrings("\"BuildSave%lld\" = \"Home%sLevels\";");
    post(buildList(kHomeId, {{1, 0, 2}}));
    EXPECT_EQ(prefs().getString(kBuildKey), "131073");
    EXPECT_FALSE(prefs().has("Home%sLevels"));
}

}  // namespace
}  // namespace itemstest
