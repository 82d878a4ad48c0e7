// Helpers for the ship controller's fleet tests: the hub fixture with a home
// galaxy set, the galaxy map released after each test, the queued requests,
// and writers of fleet entries into records.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/HubTestSupport.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "engine/Log.h"

namespace fleettest {

constexpr int64_t kHome = 5000000001LL;  // beyond 32 bits on purpose
constexpr int64_t kAway = 7000000002LL;

struct Fleet {
    int64_t id;
    int64_t galaxy;
    int owner = 3;
    int card = 0;
    int x = 0;
    int y = 0;
};

// Writes a 50-byte galaxy-ship entry at `at`.
inline void putFleet(hubtest::Rec& r, size_t at, const Fleet& f) {
    r.i64(at, f.id).i32(at + 8, 11).i32(at + 12, 99).i16(at + 16, 7).i16(at + 36, f.card);
    r.u8(at + 38, 1).u8(at + 39, f.x).u8(at + 40, f.y).u8(at + 41, f.owner).i64(at + 42, f.galaxy);
}

// A fleet list 1382 (part index at 6, entries from 10) or 1336 (part at 14, entries from 18).
inline hubtest::Rec fleetList(int id, int part, const std::vector<Fleet>& fleets) {
    const size_t first = id == 1382 ? 10 : 18;
    hubtest::Rec r(id, first + 50 * fleets.size());
    r.i16(4, static_cast<int>(fleets.size())).i32(id == 1382 ? 6 : 14, part);
    for (size_t i = 0; i < fleets.size(); ++i) putFleet(r, first + 50 * i, fleets[i]);
    return r;
}

inline int64_t i64At(const std::vector<char>& rec, size_t at) {
    int64_t v;
    std::memcpy(&v, rec.data() + at, sizeof v);
    return v;
}

class FleetTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
        role.homeId = kHome;
        hub->setPlayerRoleInfo(&role);
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
        posts->observe(ShipInfoCtrl::kFleetsChangedMsg);
        ships = hub->GetShipInfoCtrl();
        engine::Log::clear();
    }
    void TearDown() override {
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        HubTest::TearDown();
    }
    // The queued requests with the given id.
    std::vector<std::vector<char>> sent(int id) const {
        std::vector<std::vector<char>> out;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            std::vector<char> rec = net->peekSendData(i);
            if (rec.size() >= 4 &&
                (static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8)) == id)
                out.push_back(rec);
        }
        return out;
    }
    void visit(int64_t galaxy) {
        GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
        map->isVisiting = true;
        map->viewGalaxyId = galaxy;
    }

    NetCtrl* net = nullptr;
    ShipInfoCtrl* ships = nullptr;
};

}  // namespace fleettest
