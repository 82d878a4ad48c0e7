// The fixture of the item, task, time-queue, check and level-up tests: a
// clean engine, the tables of tests/fixtures/items/pack as "PackFile_en.pak",
// a fresh hub with its controllers' handlers registered and the player's
// home id set, and builders of the records those tests post. The message
// recorder, the record builder and the posting come from the hub's helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "HubTestSupport.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"

namespace itemstest {

using hubtest::post;
using hubtest::Posts;
using hubtest::Rec;

constexpr int64_t kHomeId = 4200000001LL;

inline std::string fixtureDir() {
    return std::string(VOSTREL_FIXTURES) + "/items";
}

using packfixture::readFile;

// The fixture tables as the language pack, and the string file, in the writable folder.
inline void installTables() {
    packfixture::install("items");
}

// Everything the tests create, released in dependency order.
inline void releaseAll() {
    Alert::releaseInstance();
    NetCtrl::releaseNetCtrl();
    MainUICtrl::releaseMainUICtrl();
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    MainViewCtrl::releaseMainViewCtrl();
    SourceCtrl::releaseSourceCtrl();
    LocalizedStrings::resetForTest();
    engine::ReleasePool::drain();
}

// One building entry of a building list.
struct Building {
    int index;
    int type;
    int level;
};

// A full building list (1203) of the owner.
inline Rec buildList(int64_t owner, const std::vector<Building>& entries) {
    Rec r(1203, 2420);
    r.i64(4, owner).i32(16, static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size() && i < 200; ++i) {
        const size_t at = 20 + i * 12;
        r.i16(at + 8, entries[i].index).u8(at + 10, entries[i].type).u8(at + 11, entries[i].level);
    }
    return r;
}

// A technology list as the hub is handed it: (id, level) pairs.
inline CLIENT_TECHINFO techList(const std::vector<std::pair<int, int>>& techs) {
    CLIENT_TECHINFO t;
    std::memset(&t, 0, sizeof(t));
    for (const auto& p : techs) {
        if (t.techCount >= CLIENT_TECHINFO::kMaxTechs) break;
        t.techs[t.techCount].techId = static_cast<int16_t>(p.first);
        t.techs[t.techCount].level = static_cast<int16_t>(p.second);
        ++t.techCount;
    }
    return t;
}

class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        releaseAll();
        engine::testing::resetEngine();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        installTables();
        startHub();
        engine::Log::clear();
    }
    void TearDown() override {
        posts->release();
        releaseAll();
        engine::testing::resetEngine();
    }
    // A new hub, as at the start of a run.
    void startHub() {
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->getPlayerRoleInfo()->homeId = kHomeId;
        props = hub->GetPropsInfoCtrl();
        tasks = hub->GetTaskInfoCtrl();
    }

    PlayerInfoCtrl* hub = nullptr;
    PropsInfoCtrl* props = nullptr;
    TaskInfoCtrl* tasks = nullptr;
    Posts* posts = new Posts();
};

}  // namespace itemstest
