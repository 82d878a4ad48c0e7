// Fleet-node and ship-group tests: the HUD test pack (the project's assets)
// with tests/fixtures/battle/pack over it, the pictures of the resource
// root's atlas lists registered at their sizes (each on a texture named
// after it), the root's fonts and sound list, and a fresh battle map.
#pragma once

#include <cmath>
#include <string>

#include "DataCtrl/ShipRecords.h"
#include "Main/HudTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/ObjectDict.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "support/RootFrames.h"

namespace battletest {

const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";

// The frame a sprite shows (frames are registered on textures of their name).
inline std::string frameOf(const engine::Sprite* sprite) { return hudtest::frameOf(sprite); }

inline bool near(const engine::Vec2& a, const engine::Vec2& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

class BattleNodeTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        installPack(packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/battle/pack"));
        engine::Files& files = engine::Files::get();
        files.setSearchPaths(
            {files.writablePath(), kRoot + "Font/", kRoot, std::string(VOSTREL_FIXTURES) + "/dialog/"});
        AudioPlayer::destory();
        rootframes::addAtlasFrames();
        BattleMap::releaseBattleMap();
        engine::Log::clear();
    }
    void TearDown() override {
        BattleMap::releaseBattleMap();
        HudTest::TearDown();
    }

    // A map record of the given slot bodies (-1 empty), facing and owner.
    static MSG_RESP_GALAXYSHIP_TEMP mapRecord(std::initializer_list<int> bodies, int facing = 0, int owner = 3,
                                              int number = 120, int card = -1) {
        MSG_RESP_GALAXYSHIP_TEMP r;
        r.fleetId = 7001;
        r.number = number;
        for (int16_t& b : r.bodyIds) b = -1;
        int i = 0;
        for (int b : bodies) r.bodyIds[i++] = static_cast<int16_t>(b);
        r.cardId = static_cast<int16_t>(card);
        r.direction = static_cast<uint8_t>(facing);
        r.owner = static_cast<uint8_t>(owner);
        return r;
    }
};

}  // namespace battletest
