// Battles played from random server records: fight sections whose every
// field is random (the fleets named by known ids or not, paths, slots,
// results, pushes), team, building and bout records of random contents, and
// the malformed set (see support/RecordFuzz.h) under every id the battle map
// observes. The playback never falls or reads out of bounds, and the map
// still leaves cleanly.
#include <gtest/gtest.h>

#include <random>

#include "SpacePort/BattleMapTestSupport.h"
#include "UI/SpacePort/BattleScene.h"
#include "support/RecordFuzz.h"

namespace {

using battletest::BattleMapTest;

std::vector<char> randomBytes(int id, size_t size, std::mt19937& rng) {
    hudtest::Rec r(id, size);
    for (size_t i = 4; i < size; ++i) r.b[i] = static_cast<char>(rng() & 0xFF);
    return r.b;
}

class BattleFuzz : public BattleMapTest {};

}  // namespace

TEST_F(BattleFuzz, RandomSectionsTeamsAndBuildingsPlayWithoutFalling) {
    const int64_t fleets[] = {601, 602, 603, -1, 0, 0x7fffffffffffffff};
    for (int type : {0, 2, 3, 5}) {
        SCOPED_TRACE("battle type " + std::to_string(type));
        std::mt19937 rng(7000u + static_cast<unsigned>(type));
        const std::vector<int> before = recordfuzz::observerCounts();
        BattleMap* map = enter(type);
        ASSERT_NE(map, nullptr);
        addFleet(601, 4, 4);
        addFleet(602, 5, 5, 3, 12);
        addFleet(603, 6, 4, 1);
        postFleets();
        setBuildings({building(1, 4, 3, 3), building(2, 1, 8, 2)});
        for (int round = 0; round < 30; ++round) {
            std::vector<char> bytes = randomBytes(1410, sizeof(MSG_RESP_FIGHTSECTION), rng);
            MSG_RESP_FIGHTSECTION* s = reinterpret_cast<MSG_RESP_FIGHTSECTION*>(bytes.data());
            s->NeedTime = static_cast<uint16_t>(rng() % 4);
            s->SrcTeamID = fleets[rng() % 6];
            s->ObjTeamID = fleets[rng() % 6];
            s->BothStatus = static_cast<uint8_t>(rng() % 4);
            // Mostly paths, slots and pushes the map knows, some it does not.
            if (rng() % 4 != 0) {
                const size_t steps = rng() % (MSG_RESP_FIGHTSECTION::kPathSteps + 1);
                for (size_t i = 0; i < MSG_RESP_FIGHTSECTION::kPathSteps; ++i)
                    s->Movement[i] = static_cast<int8_t>(i < steps ? static_cast<int>(rng() % 8) : -1);
                for (int8_t& g : s->grid) g = static_cast<int8_t>(static_cast<int>(rng() % 10) - 1);
                s->Result = static_cast<uint8_t>(rng() % 4);
                s->RepelSteps = static_cast<int8_t>(rng() % 4);
                s->SrcDirection = static_cast<uint8_t>(rng() % 8);
            }
            switch (rng() % 6) {
                case 0: hudtest::post(1416, randomBytes(1416, 16 + 448 * (rng() % 3), rng)); break;
                case 1: hudtest::post(1417, randomBytes(1417, 14 + 12 * (rng() % 4), rng)); break;
                case 2: hudtest::post(1413, randomBytes(1413, 14, rng)); break;
                default: hudtest::post(1410, bytes); break;
            }
            pump(2);
            stepFor(0.2f + static_cast<float>(rng() % 4) / 10.f);
            if (rng() % 3 == 0) sectionEnd();
        }
        EXPECT_GT(engine::Log::count("BattleMap::"), 0u);
        recordfuzz::postMalformed(recordfuzz::idsObservedSince(before), 9000u + static_cast<unsigned>(type));
        pump(2);
        stepFor(1.f);
        hudtest::post(1415, battletest::result());
        stepFor(1.f);
        leave();
        stepFor(0.5f);
    }
}
