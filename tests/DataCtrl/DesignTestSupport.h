// The fixture of the ship design, blueprint and production-table tests: a
// clean engine, the tables of tests/fixtures/designs/pack as
// "PackFile_en.pak" (single files may be replaced), and a fresh hub with its
// handlers registered and the player's home id set.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DataCtrl/BuildTechFixture.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"

namespace designtest {

using buildtest::post;
using buildtest::Rec;

constexpr int64_t kHomeId = 4200000001LL;

// The fixture tables with `replaced` (path below pack/ -> contents) put over them.
inline void installTables(const std::map<std::string, std::string>& replaced = {}) {
    packfixture::install("designs", replaced);
}

class DesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        buildtest::releaseAll();
        engine::testing::resetEngine();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        CCGetCurrentLanguage();
        CCSetCurrentLanguage(0);
        installTables();
        start();
    }
    void TearDown() override {
        buildtest::releaseAll();
        engine::testing::resetEngine();
    }
    // A new hub over the installed tables.
    void start() {
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->getPlayerRoleInfo()->homeId = kHomeId;
        ships = hub->GetShipInfoCtrl();
        props = hub->GetPropsInfoCtrl();
        engine::Log::clear();
    }
    // Starts again over the fixture tables with some files replaced.
    void restartWith(const std::map<std::string, std::string>& replaced) {
        buildtest::releaseAll();
        installTables(replaced);
        start();
    }

    // Researched technologies as (id, level); the record carries level - 1.
    static void research(const std::vector<std::pair<int, int>>& techs) {
        Rec r(1212, 8 + techs.size() * 4);
        r.i32(4, static_cast<int>(techs.size()));
        for (size_t i = 0; i < techs.size(); ++i)
            r.i16(8 + i * 4, techs[i].first).i16(10 + i * 4, techs[i].second - 1);
        post(r);
    }
    struct Building {
        int index;
        int type;
        int level;
    };
    // The player's building list (1203).
    static void buildings(const std::vector<Building>& list, int64_t owner = kHomeId) {
        Rec r(1203, 2420);
        r.i64(4, owner).i32(16, static_cast<int>(list.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            const size_t at = 20 + i * 12;
            r.i16(at + 8, list[i].index).u8(at + 10, list[i].type).u8(at + 11, list[i].level);
        }
        post(r);
    }
    // One own design (1303) of a body and parts.
    static void ownDesign(int64_t id, int body, const std::vector<int>& parts) {
        Rec r(1303, 6 + 144);
        r.i16(4, 1).u8(6 + 32, static_cast<int>(parts.size())).i16(6 + 34, body);
        for (size_t i = 0; i < parts.size(); ++i) r.i16(6 + 36 + 2 * i, parts[i]);
        r.i64(6 + 136, id);
        post(r);
    }

    PlayerInfoCtrl* hub = nullptr;
    ShipInfoCtrl* ships = nullptr;
    PropsInfoCtrl* props = nullptr;
};

}  // namespace designtest
