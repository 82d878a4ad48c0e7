// The fixture of the building and technology tests: a clean engine, the
// tables of tests/fixtures/build/pack as "PackFile_en.pak" (single files may
// be replaced), its string file, and a fresh hub with its controllers'
// handlers registered and the player's home id set.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"
#include "support/PostRecorder.h"
#include "support/RecordBuilder.h"

namespace buildtest {

using testsupport::Posts;

using testsupport::Rec;

// Posts the record as the connection does: under its decimal id.
inline void post(const Rec& r) {
    const int id = r.b[2] | (r.b[3] << 8);
    SMessage* msg = SMessage::createWithData(id, r.b.data(), static_cast<int>(r.b.size()));
    ASSERT_NE(msg, nullptr);
    engine::Notifier::get().post(msg->GetMsgID(), msg);
}

constexpr int64_t kHomeId = 12345678901LL;

inline std::string fixtureDir() {
    return std::string(VOSTREL_FIXTURES) + "/build";
}

using packfixture::packOf;
using packfixture::readFile;
using packfixture::writeFile;

// The fixture tables with `replaced` (path below pack/ -> contents) put over them.
inline void installTables(const std::map<std::string, std::string>& replaced = {}) {
    packfixture::install("build", replaced);
}

inline void releaseAll() {
    Alert::releaseInstance();
    HomeCtrl::releaseHomeCtrl();
    MainUICtrl::releaseMainUICtrl();
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    MainViewCtrl::releaseMainViewCtrl();
    SourceCtrl::releaseSourceCtrl();
    LocalizedStrings::resetForTest();
    engine::ReleasePool::drain();
}

class BuildTechTest : public ::testing::Test {
protected:
    void SetUp() override {
        releaseAll();
        engine::testing::resetEngine();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        installTables();
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->getPlayerRoleInfo()->homeId = kHomeId;
        build = hub->GetBulidInfoCtrl();
        tech = hub->GetTechInfoCtrl();
        engine::Log::clear();
    }
    void TearDown() override {
        posts->release();
        releaseAll();
        engine::testing::resetEngine();
    }
    // Loads the tables again with some files replaced.
    void reloadTables(const std::map<std::string, std::string>& replaced) {
        SourceCtrl::releaseSourceCtrl();
        installTables(replaced);
    }

    // ---- records ----
    struct Building {
        int index;
        int type;
        int level;
        int seconds;
        int x;
        int y;
    };
    // A full building list (1203).
    static constexpr int kEntryCount = INT32_MIN;  // the count field says how many entries are given
    static Rec buildList(uint64_t owner, const std::vector<Building>& entries, int count = kEntryCount) {
        Rec r(1203, 2420);
        r.i64(4, static_cast<int64_t>(owner))
            .i32(16, count == kEntryCount ? static_cast<int>(entries.size()) : count);
        for (size_t i = 0; i < entries.size() && i < 200; ++i) {
            const size_t at = 20 + i * 12;
            const Building& b = entries[i];
            r.i32(at, b.seconds)
                .i16(at + 4, b.x)
                .i16(at + 6, b.y)
                .i16(at + 8, b.index)
                .u8(at + 10, b.type)
                .u8(at + 11, b.level);
        }
        return r;
    }
    static Rec created(int index, int type, int level, int seconds) {
        return Rec(1201, 20).i32(4, type).i32(8, level).i32(12, index).i32(16, seconds);
    }
    static Rec completed(int index, int64_t owner = kHomeId) {
        return Rec(1204, 16).i64(4, owner).i32(12, index);
    }
    // Researched technologies as (id, level as stored): the record carries level - 1.
    static Rec techList(const std::vector<std::pair<int, int>>& techs) {
        Rec r(1212, 8 + techs.size() * 4);
        r.i32(4, static_cast<int>(techs.size()));
        for (size_t i = 0; i < techs.size(); ++i)
            r.i16(8 + i * 4, techs[i].first).i16(10 + i * 4, techs[i].second - 1);
        return r;
    }
    void research(const std::vector<std::pair<int, int>>& techs) { post(techList(techs)); }
    void setResources(int metal, int helium3, int funds, int level) {
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->metal = metal;
        res->helium = helium3;
        res->gold = funds;
        res->level = level;
    }

    PlayerInfoCtrl* hub = nullptr;
    BuildInfoCtrl* build = nullptr;
    TechInfoCtrl* tech = nullptr;
    Posts* posts = new Posts();
};

}  // namespace buildtest
