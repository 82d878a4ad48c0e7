// The fixture of the fight and instance tests: a clean engine, the tables of
// tests/fixtures/fight/pack as "PackFile_en.pak", a fresh hub with its
// handlers registered, a commander side that records what the fight
// controller asks of it, and the hub's record builder and recorder.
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
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "HubTestSupport.h"
#include "MainViewCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"

namespace fighttest {

using hubtest::post;
using hubtest::Posts;
using hubtest::Rec;

constexpr int64_t kHomeId = 4200000001LL;
constexpr uint64_t kAccount = 5000000123ULL;  // beyond 32 bits on purpose

inline void installTables() {
    packfixture::install("fight");
}

inline void releaseAll() {
    Alert::releaseInstance();
    NetCtrl::releaseNetCtrl();
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    MainViewCtrl::releaseMainViewCtrl();
    SourceCtrl::releaseSourceCtrl();
    ApplicationInfo::releaseInstance();
    LocalizedStrings::resetForTest();
    engine::ReleasePool::drain();
}

// Stored commander details (1000 bytes each) and the asks, in order.
class Commanders : public FightCommanderLink {
public:
    static constexpr int kDetailSize = 1000;
    void store(int64_t id, int exp, int level) {
        std::vector<unsigned char>& d = details[id];
        d.assign(kDetailSize, 0);
        msgfield::write32(d.data() + 24, exp);
        d[48] = static_cast<unsigned char>(level);
    }
    int exp(int64_t id) { return msgfield::read32(details.at(id).data() + 24); }
    unsigned char* GetInfoById(int64_t id) override {
        auto it = details.find(id);
        return it == details.end() ? nullptr : it->second.data();
    }
    void requestUpdateCommmanderInfo(int64_t id, bool force) override { asks.emplace_back(id, force); }
    void requestUpdateCommmandersInfo() override { ++allAsks; }

    std::map<int64_t, std::vector<unsigned char>> details;
    std::vector<std::pair<int64_t, bool>> asks;
    int allAsks = 0;
};

class FightTest : public ::testing::Test {
protected:
    void SetUp() override {
        releaseAll();
        engine::testing::resetEngine();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        CCSetCurrentLanguage(0);
        installTables();
        startHub();
        engine::Log::clear();
    }
    void TearDown() override {
        if (fight) fight->setCommanderLink(nullptr);
        posts->release();
        releaseAll();
        engine::Clock::setTimeZone(nullptr);
        engine::testing::resetEngine();
    }
    // A new hub, as at the start of a run, with the player's account and home.
    void startHub() {
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->getPlayerInfo()->qelId = kAccount;
        hub->getPlayerRoleInfo()->homeId = kHomeId;
        hub->initMesageFunc();
        fight = hub->GetFightInfoCtrl();
        ectype = hub->GetEctypeInfoCtrl();
        fight->setCommanderLink(&commanders);
    }

    PlayerInfoCtrl* hub = nullptr;
    FightInfoCtrl* fight = nullptr;
    CEctypeInfoCtrl* ectype = nullptr;
    Commanders commanders;
    Posts* posts = new Posts();
};

}  // namespace fighttest
