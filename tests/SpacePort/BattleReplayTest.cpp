// Battle replays on the battle map: the packaged tutorial battle by
// language, named files, the last-battle file a live battle writes,
// downloaded replays with their result, recorded files, and replayed
// records that leave the stored game state alone.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/ReportRecords.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/BattleRecordFile.h"
#include "UI/SpacePort/ReciveMsgToFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {

using battletest::BattleMapTest;
using battletest::boutStart;
using battletest::result;
using battletest::section;

// The ids posted under some names, in order, and whether each was a replay.
class Watcher : public engine::Object {
public:
    // Inside the constructor `ids` is the parameter, which hides the member of the same name. The
    // name pointers are kept as they are for the destructor, so they must outlive the watcher; the
    // tests pass string literals.
    explicit Watcher(std::initializer_list<const char*> ids) : m_ids(ids) {
        for (const char* id : m_ids)
            engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Watcher::seen), id);
    }
    // The watchers are local objects, so they have to unregister before they go, or the notifier
    // would be left with a pointer to a dead one.
    ~Watcher() override {
        for (const char* id : m_ids) engine::Notifier::get().removeObserver(this, id);
    }
    // Both lists grow together, so the same index in `ids` and `replays` speaks of the same
    // message. Objects that are not an SMessage are passed over.
    void seen(engine::Object* o) {
        auto* m = dynamic_cast<SMessage*>(o);
        if (m == nullptr) return;
        ids.push_back(m->GetMsgIDInt());
        replays.push_back(m->isReplay());
    }
    std::vector<int> ids;
    std::vector<bool> replays;

private:
    std::vector<const char*> m_ids;
};

// Builds the layout BattleRecordFile::read() takes: a count, then id, length and bytes for each
// record. A `count` of 0 or more is written as given, even when it is untrue: recordFile({}, 3) is
// four bytes that promise three records.
std::string recordFile(const std::vector<std::pair<int, std::vector<char>>>& records, int count = -1) {
    std::string out;
    // Low byte first, whatever the machine: 1413, which is 0x0585, becomes 85 05 00 00.
    auto put32 = [&out](int v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put32(count >= 0 ? count : static_cast<int>(records.size()));
    for (const auto& r : records) {
        put32(r.first);
        put32(static_cast<int>(r.second.size()));
        out.append(r.second.begin(), r.second.end());
    }
    return out;
}

// The entry count sits at byte 16 and the entries follow from byte 20 without gaps, so a list of
// two is 20 bytes plus twice the entry size.
std::vector<char> buildList(std::initializer_list<MSG_RESP_BUILDINFO_TEMP> entries) {
    hudtest::Rec r(1203, 20 + sizeof(MSG_RESP_BUILDINFO_TEMP) * entries.size());
    r.i32(16, static_cast<int64_t>(entries.size()));
    size_t at = 20;
    for (const MSG_RESP_BUILDINFO_TEMP& e : entries) {
        std::memcpy(r.b.data() + at, &e, sizeof(e));
        at += sizeof(e);
    }
    return r.b;
}

// A section as the tutorial battle has it: one step towards `direction`,
// three attacker slots firing, no weapon part named.
std::vector<char> tutorialSection(int bout, int64_t src, int64_t obj, int direction) {
    std::vector<char> b = section(src, obj, 0, 0, 3, bout, 0, direction);
    b[185] = static_cast<char>(direction);
    // Nine one-byte slots from 201 to 209, with -1 for a slot that does not fire. The per-slot
    // blocks start right behind them at 210.
    const int8_t grid[9] = {0, 1, 2, -1, -1, -1, -1, -1, -1};
    std::memcpy(b.data() + 201, grid, sizeof(grid));
    for (int i = 0; i < 9; ++i) {
        const int16_t part = -1;
        const int32_t hit = 40;
        // Nine blocks of 125 bytes from 210 end at 1335. The offsets are not aligned for their
        // types (the first hit value is at 266), so the values are copied in with memcpy instead
        // of being stored through a cast pointer.
        std::memcpy(b.data() + 210 + 125 * i + 80, &part, sizeof(part));
        std::memcpy(b.data() + 210 + 125 * i + 56, &hit, sizeof(hit));
    }
    return b;
}

// The fight records of the tutorial battle, fleets 9001 and 9002 and the
// station, with its two sections played `bouts` times, a bout start before
// each pair, and the result last.
std::string longBattle(int bouts) {
    // Two teams of 448 bytes after a 16-byte start, 912 in all. Within a team the nine slots begin
    // at 296 and take 16 bytes each, an 8-byte value and two of 4 bytes, so they end at 440.
    hudtest::Rec teams(1416, 16 + 2 * 448);
    teams.i32(12, 2);
    for (int t = 0; t < 2; ++t) {
        const size_t at = 16 + 448 * static_cast<size_t>(t);
        std::memcpy(teams.b.data() + at + 96, "Tutorial", 8);
        teams.i64(at + 136, 9001 + t);
        for (int slot = 0; slot < 9; ++slot)
            teams.i64(at + 296 + 16 * slot, 100 + slot)
                .i32(at + 304 + 16 * slot, 1)
                .i32(at + 308 + 16 * slot, 3);
    }
    hudtest::Rec station(1417, 26);
    station.put(12, 1, 2).i32(14, 1000).i32(18, 1000).put(22, 1, 2);
    std::vector<std::pair<int, std::vector<char>>> records = {{1416, teams.b}, {1417, station.b}};
    // Three records a bout. With the two set-up records and the result, 20 bouts make 2 + 60 + 1 =
    // 63 records.
    for (int bout = 0; bout < bouts; ++bout) {
        records.push_back({1413, boutStart(bout)});
        records.push_back({1410, tutorialSection(bout, 9001, 9002, 0)});
        // Source and target are swapped here, so each fleet attacks once in a bout; inTurn()
        // expects this order.
        records.push_back({1410, tutorialSection(bout, 9002, 9001, 2)});
    }
    records.push_back({1415, result()});
    return recordFile(records);
}

class BattleReplayTest : public BattleMapTest {
protected:
    void SetUp() override {
        BattleMapTest::SetUp();
        hub->initMesageFunc();  // the controllers observe their records, as after login
    }
    // The language is a global setting that outlives the map, so it is put back for whichever test
    // runs next.
    void TearDown() override {
        CCSetCurrentLanguage(0);
        BattleMapTest::TearDown();
    }
    static std::string writable() { return engine::Files::get().writablePath(); }
    static std::string readAll(const std::string& path) {
        std::string out;
        engine::Files::get().read(path, out);
        return out;
    }
    // Goes through the reader the game uses, so it lists the records that can really be read back,
    // whatever the stored count says.
    static std::vector<int> idsIn(const std::string& data) {
        std::vector<int> ids;
        BattleRecordFile::read(data.data(), data.size(),
                               [&ids](const BattleRecordFile::Record& r) { ids.push_back(r.id); });
        return ids;
    }
    // Gives the stored count without checking it against the records. Data too short to hold one
    // gives -1, which keeps a missing file apart from a recording of 0 records.
    static int countIn(const std::string& data) {
        return data.size() < 4 ? -1 : static_cast<int>(msgfield::read32(data.data()));
    }
    static std::vector<std::pair<int, int64_t>> playedSections(BattleMap* map, const char* file);
    static std::vector<std::pair<int, int64_t>> inTurn(int bouts);
};

TEST_F(BattleReplayTest, TheTutorialBattleFollowsTheLanguageAndANameReplacesIt) {
    const struct {
        int language;
        const char* name;
        const char* file;
    } cases[] = {{1, "", "BattleMap_zh.data"},
                 {2, "", "BattleMap_en.data"},
                 {0, "", "BattleMap_en.data"},
                 {1, "named.data", "named.data"}};
    // This file holds a lone bout start and no result.
    packfixture::writeFile(writable() + "named.data", recordFile({{1413, boutStart(4)}}));
    for (const auto& c : cases) {
        CCSetCurrentLanguage(c.language);
        BattleMap* map = enter(0);
        map->showGuideBattle(nullptr, c.name);
        EXPECT_TRUE(map->isReplay());
        const std::string& file = map->getReplayFile();
        // Just the tail is compared, because the folder differs between a packaged battle and a
        // named file.
        EXPECT_EQ(file.substr(file.size() - std::string(c.file).size()), c.file) << c.language << c.name;
        if (std::string(c.name).empty()) {
            // The set-ups, a bout start, two sections and the result; the result's
            // pump took the bout start off at once.
            EXPECT_EQ(map->getBattleListSize(), 3u) << c.language;
            EXPECT_EQ(map->getHeadMsgId(), 1410);
            // A replay started by showGuideBattle() carries -1 as its fight id; one started by
            // showBattleSDCard() carries 0.
            EXPECT_EQ(map->getReplayFightID(), -1);
        } else {
            // With no result behind it, nothing takes the bout start off the queue during the
            // call, so it is still there.
            EXPECT_EQ(map->getBattleListSize(), 1u);
        }
        EXPECT_EQ(map->getSkipButton()->getText(), std::string(CCLocalizedString("SBattleMapUI_7")));
        EXPECT_TRUE(map->getSpeedButton()->isVisible());
        leave();
    }
}

// The packaged battle as shipped, in both languages: its fleets' record puts
// both fleet nodes on the map, both sections play to their ends and the
// result opens the report.
TEST_F(BattleReplayTest, ThePackagedTutorialBattleShowsBothFleetsAndPlaysBothSections) {
    // 0 selects the English file and 1 the Chinese one, so the two rounds cover both packaged
    // battles.
    for (int language : {0, 1}) {
        SCOPED_TRACE("language " + std::to_string(language));
        CCSetCurrentLanguage(language);
        // The show count is shared between rounds; without the reset the second round would find a
        // report already shown and skip its wait.
        BattleReport_ResetRequests();
        BattleMap* map = enter(0);
        engine::Log::clear();
        map->showGuideBattle(nullptr, "");
        // No fleet is added by hand in this test, so both teams can come only from the replayed
        // records.
        ASSERT_EQ(map->getShipTeams().size(), 2u);
        for (int64_t id : {9001, 9002}) EXPECT_NE(map->getTeamByID(id), nullptr) << id;
        // Up to 600 steps of 0.1 s, one minute of battle time. The loop stops once the report
        // opens, and the next check fails if it never did.
        for (int i = 0; i < 600 && BattleReport_GetShowCount() == 0; ++i) stepFor(0.1f);
        EXPECT_EQ(BattleReport_GetShowCount(), 1);
        EXPECT_EQ(map->getBattleListSize(), 0u);
        EXPECT_EQ(engine::Log::count("BattleMap::runFightSection()"), 2u);
        // Starts and ends must both number two: a section cut short by the next would leave an end
        // missing.
        EXPECT_EQ(engine::Log::count("BattleMap::handleSectionEnd()"), 2u);
        EXPECT_EQ(engine::Log::count("updateBattle() Error!"), 0u);
        leave();
    }
}

// Replays `file` on the map, fleets 9001 and 9002 on it; the sections as
// they start (bout, attacker) until the report opens, at most two minutes.
std::vector<std::pair<int, int64_t>> BattleReplayTest::playedSections(BattleMap* map, const char* file) {
    // Taken first because reports may have been shown before this call; both the loop and the
    // check afterwards look for exactly one more.
    const int reports = BattleReport_GetShowCount();
    map->showGuideBattle(nullptr, file);
    std::vector<std::pair<int, int64_t>> played;
    const MSG_RESP_FIGHTSECTION* last = nullptr;
    for (int i = 0; i < 120 * 30 && BattleReport_GetShowCount() == reports; ++i) {
        engine::Stage::get().step(1.f / 30);
        const MSG_RESP_FIGHTSECTION* now = map->getCurFightSection();
        // The current section is polled each frame and noted when the pointer changes. As `last`
        // also takes the null between sections, a new section is noted after such a gap even if it
        // lies at the old address.
        if (now && now != last) played.push_back({now->Bout, now->SrcTeamID});
        last = now;
    }
    EXPECT_EQ(BattleReport_GetShowCount(), reports + 1) << file;
    EXPECT_EQ(map->getBattleListSize(), 0u) << file;
    return played;
}

// The order longBattle() writes. For two bouts: (0, 9001), (0, 9002), (1, 9001), (1, 9002).
std::vector<std::pair<int, int64_t>> BattleReplayTest::inTurn(int bouts) {
    std::vector<std::pair<int, int64_t>> sections;
    for (int bout = 0; bout < bouts; ++bout) {
        sections.push_back({bout, 9001});
        sections.push_back({bout, 9002});
    }
    return sections;
}

TEST_F(BattleReplayTest, EverySectionOfALongFilePlaysInOrder) {
    packfixture::writeFile(writable() + "long.data", longBattle(20));
    BattleMap* map = enter(0);
    addFleet(9001, 10, 10);
    addFleet(9002, 12, 12);
    postFleets();
    // Forty sections are compared with bout and attacker, so one that is skipped, repeated or out
    // of turn shows up.
    EXPECT_EQ(playedSections(map, "long.data"), inTurn(20));
}

TEST_F(BattleReplayTest, AReplayBegunDuringASectionPlaysWhole) {
    packfixture::writeFile(writable() + "short.data", longBattle(3));
    // While the attacker moves, while the target circle runs, in the close-up fight.
    for (float into : {0.3f, 0.9f, 2.7f}) {
        SCOPED_TRACE(into);
        BattleMap* map = enter(0);
        addFleet(9001, 10, 10);
        addFleet(9002, 12, 12);
        postFleets();
        map->showGuideBattle(nullptr, "short.data");
        stepFor(into);
        // Makes sure that a section really is running at this moment; if the timings shift and it
        // has already ended, the test stops here and does not pass without testing anything.
        ASSERT_FALSE(map->getSectionEnd());
        // Replays the same file over the running one. All six sections must come from the start,
        // with nothing left of the interrupted replay between them.
        EXPECT_EQ(playedSections(map, "short.data"), inTurn(3));
        leave();
    }
}

TEST_F(BattleReplayTest, ALiveBattleFillsTheLastBattleFileAndItsReplayChangesNothing) {
    setBuildings({building(3, 16, 6, 6)});
    BattleMap* map = enter(3);
    addFleet(601, 4, 4);
    addFleet(602, 5, 5);
    postFleets();
    hudtest::post(1413, boutStart(0));
    hudtest::post(1417, hudtest::Rec(1417, 14).b);
    hudtest::post(1410, section(601, 602, 0, 0, 1));
    stepFor(0.2f);
    hudtest::post(1413, boutStart(1));
    stepFor(1.2f);
    const std::string path = map->getLastBattlePath();
    EXPECT_EQ(path, writable() + "LastBattleData.Data");
    std::string saved = readAll(path);
    // The 1336 record of the fleets comes first, then the four posted by hand. The count is read
    // while the battle is still open, so it has to keep step with the records.
    EXPECT_EQ(countIn(saved), 5);
    EXPECT_EQ((idsIn(saved)), (std::vector<int>{1336, 1413, 1417, 1410, 1413}));
    leave();

    // The replay: the same records through the same observers, and the file stays.
    const MSG_RESP_BUILDINFO before = *hub->GetBulidInfoCtrl()->GetBuildInfo();
    map = enter(3);
    MSG_RESP_FIGHTRESULT stored;
    // Must be registered before showGuideBattle(): the records are posted during that call, and
    // the ids are checked as soon as it returns.
    Watcher watch({"1336", "1413", "1410"});
    // A result without a download address selects the last battle's file, and the name passed
    // beside it is not used.
    map->showGuideBattle(&stored, "ignored.data");
    EXPECT_EQ(map->getReplayFile(), path);
    // Four ids for the five records in the file, because 1417 is not among the names watched.
    EXPECT_EQ((watch.ids), (std::vector<int>{1336, 1413, 1410, 1413}));
    EXPECT_EQ(watch.replays, std::vector<bool>(4, true));
    stepFor(3.f);
    // The replayed records pass through the same observers that wrote this file, so without the
    // replay mark they would be appended to it.
    EXPECT_EQ(readAll(path), saved);
    EXPECT_EQ(std::memcmp(&before, hub->GetBulidInfoCtrl()->GetBuildInfo(), sizeof(before)), 0);
    leave();

    // A restarted live battle starts the file anew.
    map = enter(3);
    map->battleInit();
    EXPECT_FALSE(map->isReplay());
    hudtest::post(1413, boutStart(2));
    stepFor(0.3f);
    // One record instead of the five saved before: the restart discarded the old battle and did
    // not append to it.
    EXPECT_EQ(countIn(readAll(path)), 1);
}

TEST_F(BattleReplayTest, AReplayedBuildingListIsTheMapsOwnAndOtherIdsAreNotPosted) {
    setBuildings({building(1, 16, 3, 3), building(2, 16, 4, 4), building(3, 16, 5, 5), building(4, 16, 6, 6),
                  building(5, 16, 7, 7)});
    std::vector<char> bad = boutStart(1);
    bad[0] = 20;  // its head says more than it holds
    packfixture::writeFile(
        writable() + "builds.data",
        recordFile({{1203, buildList({building(7, 16, 9, 9)})},
                    {1417, hudtest::Rec(1417, 26).put(12, 1, 2).i32(14, 800).i32(18, 800).put(22, 7, 2).b},
                    {1999, hudtest::Rec(1999, 8).b},
                    {1413, bad},
                    {1413, boutStart(3)}}));
    BattleMap* map = enter(0);
    Watcher watch({"1203", "1999", "1413", "2603"});
    map->showGuideBattle(nullptr, "builds.data");
    // Of five records two get through: 1999 is not an id that is replayed, and the first 1413 is
    // dropped for its wrong head. 2603 is watched to show that nothing is posted under it.
    EXPECT_EQ((watch.ids), (std::vector<int>{1203, 1413}));
    EXPECT_TRUE(engine::Log::contains("id 1999 is not replayed"));
    ASSERT_EQ(map->getBuilds().size(), 1u);
    ASSERT_NE(map->getBuildByID(7), nullptr);
    // The 800 comes from the 1417 record, which names building 7, so that record was applied to
    // the replayed list and not to the player's own buildings.
    EXPECT_EQ(map->getBuildByID(7)->getDetailData().maxEndure, 800u);
    // The player's five buildings are untouched; the replayed list lives on the map alone.
    EXPECT_EQ(hub->GetBulidInfoCtrl()->GetBuildInfo()->count, 5);
    ASSERT_NE(map->getReplayBuildInfo(), nullptr);
    EXPECT_EQ(map->getReplayBuildInfo()->count, 1);
    // The mark travels with the copies the map and the recorder keep.
    SMessage* marked = SMessage::createWithData(1413, boutStart(1).data(), 14);
    marked->setReplay(true);
    EXPECT_TRUE(marked->copyWithZone()->isReplay());
    engine::Object* copy = marked->copy();
    EXPECT_TRUE(dynamic_cast<SMessage*>(copy)->isReplay());
    // copy() hands its caller a reference, which has to be given back here.
    copy->release();

    // A list whose count passes its length keeps the entries it holds.
    std::vector<char> list = buildList({building(8, 16, 2, 2), building(9, 16, 3, 3)});
    // Changes the low byte of the count at offset 16, so the list claims 250 entries while its
    // bytes hold two. Trusting the count would mean reading far past the record.
    list[16] = static_cast<char>(250);
    packfixture::writeFile(writable() + "builds2.data", recordFile({{1203, list}}));
    map->showGuideBattle(nullptr, "builds2.data");
    EXPECT_EQ(map->getReplayBuildInfo()->count, 2);
    EXPECT_TRUE(map->getBuilds().empty());
    leave();
    EXPECT_EQ(map->getReplayBuildInfo(), nullptr);
    EXPECT_EQ(hub->GetBulidInfoCtrl()->GetBuildInfo()->count, 5);
}

TEST_F(BattleReplayTest, ControllersStoreNothingOfAReplayedRecord) {
    BattleMap* map = enter(3);
    map->setBattlePause(true);
    FriendInfoCtrl* friends = hub->GetFriendInfoCtrl();
    const std::vector<char> report = result(55);
    const std::vector<char> fleet = hudtest::Rec(1317, 12 + sizeof(MSG_RESP_GALAXYSHIP_TEMP)).i64(4, 0).b;
    // The replayed round has to come first. The live round stores report 55, and after that the
    // lookup would find it whatever the replay had done.
    for (bool replay : {true, false}) {
        engine::Log::clear();
        if (replay) {
            EXPECT_TRUE(hub->SendReplayMessage(1415, report.data(), static_cast<int>(report.size())));
            EXPECT_TRUE(hub->SendReplayMessage(1317, fleet.data(), static_cast<int>(fleet.size())));
        } else {
            hudtest::post(1415, report);
            hudtest::post(1317, fleet);
        }
        // One expression serves both rounds: nothing stored or logged for the replay, the report
        // and both log lines for the live post.
        EXPECT_EQ(friends->getEmailFightResultById(55) != nullptr, !replay);
        EXPECT_EQ(engine::Log::contains("-------->resp  flight result<------------"), !replay);
        EXPECT_EQ(engine::Log::contains("-------->resp create ship team<------------"), !replay);
        EXPECT_TRUE(engine::Log::contains("handleFightResult"));  // the map sees both
    }
    // Only whole records of the nine ids go out.
    std::vector<char> cut = report;
    // The head still states the full length, so the record claims more than the 3000 bytes passed
    // with it.
    cut.resize(3000);
    EXPECT_FALSE(hub->SendReplayMessage(1415, cut.data(), static_cast<int>(cut.size())));
    // A whole record, but its head says 1415 while 1413 is asked for; the two ids have to agree.
    EXPECT_FALSE(hub->SendReplayMessage(1413, report.data(), static_cast<int>(report.size())));
    EXPECT_FALSE(hub->SendReplayMessage(1413, nullptr, 14));
}

TEST_F(BattleReplayTest, ADownloadedReplayPostsItsResultLast) {
    // The name is what follows the last "=", or the whole text if there is none, and of that what
    // follows the last "/": "a/b/replay7.gz" becomes "replay7.gz". A remainder of "." or ".."
    // names a folder, so it gives an empty name.
    const struct {
        const char* url;
        const char* name;
    } names[] = {{"http://host/get?f=a/b/replay7.gz", "replay7.gz"},
                 {"replay7.gz", "replay7.gz"},
                 {"a/b", "b"},
                 {"http://host/get?f=", ""},
                 {"x=..", ""},
                 {"x=a/.", ""}};
    for (const auto& n : names) EXPECT_EQ(BattleMap::replayFileName(n.url), n.name) << n.url;

    // Holds no result of its own, so the 1415 seen later can only be the one passed to
    // showGuideBattle().
    const std::string plain = recordFile({{1413, boutStart(3)}, {1410, section(601, 602)}});
    gzFile gz = gzopen((writable() + "replay7.gz").c_str(), "wb");
    ASSERT_NE(gz, nullptr);
    gzwrite(gz, plain.data(), static_cast<unsigned>(plain.size()));
    // The end of the compressed data is written on close, so this has to come before the map reads
    // the file.
    gzclose(gz);

    BattleMap* map = enter(3);
    MSG_RESP_FIGHTRESULT res;
    const std::vector<char> bytes = result(77);
    res.copyFrom(bytes.data(), static_cast<int>(bytes.size()));
    // Set after copyFrom(), which fills the structure from the record and would replace an address
    // written earlier.
    std::snprintf(res.replayUrl, sizeof(res.replayUrl), "%s", "http://host/get?f=a/b/replay7.gz");
    Watcher watch({"1413", "1410", "1415"});
    map->showGuideBattle(&res, "");
    EXPECT_EQ((watch.ids), (std::vector<int>{1413, 1410, 1415}));
    EXPECT_EQ(map->getBattleListSize(), 2u);  // the section and the result; the bout start played
    EXPECT_EQ(map->getReplayFightID(), -1);
    EXPECT_EQ(map->getReplayFile(), writable() + "replay7.gz");

    // An address with nothing after its last "=" replays nothing.
    watch.ids.clear();
    std::snprintf(res.replayUrl, sizeof(res.replayUrl), "%s", "http://host/get?f=");
    map->showGuideBattle(&res, "");
    EXPECT_EQ((watch.ids), (std::vector<int>{1415}));
    EXPECT_EQ(map->getBattleListSize(), 0u);  // the awaited result played at once
    EXPECT_EQ(BattleReport_GetShowCount(), 1);
}

TEST_F(BattleReplayTest, RecordFilesReplayOnlyFromInsideTheWritableFolder) {
    namespace fs = std::filesystem;
    const std::string root = writable();
    // The trailing slash matters: creatfolder() makes no folder from text after the last one.
    ReciveMsgToFile::creatfolder(root + "review/");
    packfixture::writeFile(root + "review/fight.data",
                           recordFile({{1413, boutStart(5)}, {1413, boutStart(6)}}));
    // Promises three records and holds none, so the file is accepted but posts nothing.
    packfixture::writeFile(root + "review/short.data", recordFile({}, 3));
    // A folder beside the writable one, and links from inside to both.
    const fs::path outsideDir =
        fs::path(fs::canonical(root)).parent_path() / ("outside-" + std::to_string(::getpid()));
    // canonical() resolves links and drops the trailing slash; with the slash left on,
    // parent_path() would give the writable folder itself and not the one above. The process id
    // keeps test runs side by side apart.
    fs::create_directories(outsideDir);
    const std::string outside = (outsideDir / "fight.data").string();
    packfixture::writeFile(outside, recordFile({{1413, boutStart(5)}}));
    // With an error code the link calls report a failure through it and do not throw. A successful
    // call clears it, so one variable serves all three links.
    std::error_code ec;
    fs::create_symlink(outside, root + "review/out.data", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_symlink(root + "review/fight.data", root + "review/in.data", ec);
    ASSERT_FALSE(ec) << ec.message();
    // Here the link is a folder in the middle of the path, and the file behind it is an ordinary
    // one; a check of the last component alone would miss it.
    fs::create_directory_symlink(outsideDir, root + "review/away", ec);
    ASSERT_FALSE(ec) << ec.message();

    // The path with "review/../review" would end up inside the folder, yet it is refused as well:
    // a parent step is turned down wherever it leads. Links are judged by their target, so in.data
    // plays and out.data does not.
    const struct {
        std::string path;
        size_t posted;
        const char* log;
    } cases[] = {{root + "review/fight.data", 2, nullptr},
                 {"review/fight.data", 2, nullptr},  // relative: inside the writable folder
                 {root + "review/in.data", 2, nullptr},
                 {"../x", 0, "names a parent folder"},
                 {root + "review/../review/fight.data", 0, "names a parent folder"},
                 {outside, 0, "lies outside the writable folder"},
                 {root + "review/out.data", 0, "lies outside the writable folder"},
                 {root + "review/away/fight.data", 0, "lies outside the writable folder"},
                 {root + "review", 0, "is not a regular file"},
                 {root + "review/missing.data", 0, "cannot be found"},
                 {root + "review/short.data", 0, nullptr},
                 {"", 0, "no path"}};
    BattleMap* map = enter(0);
    for (const auto& c : cases) {
        engine::Log::clear();
        map->setBattlePause(true);
        // A new watcher for each path, so the number of ids is that of this call alone.
        Watcher watch({"1413"});
        map->showBattleSDCard(c.path.c_str());
        EXPECT_EQ(watch.ids.size(), c.posted) << c.path;
        if (c.log) {
            // The message carries the path and a space before the reason. With an empty path both
            // are left out, and the text is just "no path".
            EXPECT_TRUE(engine::Log::contains(std::string("BattleMap::showBattleSDCard() ") +
                                              (*c.path.c_str() ? c.path + " " : std::string()) + c.log))
                << c.path;
            // A refused path must also clear the file name left by an earlier replay that was
            // accepted.
            EXPECT_EQ(map->getReplayFile(), "") << c.path;
        }
        // Holds for refused paths too: the map is in replay mode after the call even when nothing
        // was posted.
        EXPECT_TRUE(map->isReplay());
        EXPECT_EQ(map->getReplayFightID(), 0);
    }
    // Null needs a call of its own, since c_str() in the table loop never gives a null pointer.
    map->showBattleSDCard(nullptr);
    EXPECT_TRUE(engine::Log::contains("BattleMap::showBattleSDCard() no path"));
    EXPECT_EQ(map->getBattleListSize(), 0u);  // the last call cleared the queue
    fs::remove_all(outsideDir);
}

}  // namespace
