// The galaxy-map store: the map's geometry, which planet the player is
// viewing when not at home, and the last map records the server sent. A
// process-wide singleton that observes 1061, 1251, 1256 and 1258 itself;
// main thread only. The view fields are public and written by the screens
// that change the view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "DataCtrl/GalaxyMapRecords.h"
#include "engine/Object.h"

class GalaxyMapCtrl : public engine::Object {
public:
    // Area copies kept at most; the oldest is dropped for a new one.
    static constexpr size_t kMaxQueuedAreas = 64;

    // Created on first use (runs initMap).
    static GalaxyMapCtrl* shareGalaxyMapCtrl();
    // Destroys the singleton (its observers removed, its queue freed); the
    // next share makes a fresh one, at home.
    static void releaseGalaxyMapCtrl();

    ~GalaxyMapCtrl() override;

    // Geometry, view set-up and the four observers.
    void initMap();

    // The map-area index of a galaxy (position) id: areas of 10 x 10 stars,
    // 42 areas across the 420 columns.
    int getStarArea(int64_t galaxyId) const;

    // Queues a copy of the area record (the first `length` bytes of it, at
    // most the record's size; the count clamped to the entries carried).
    void appendMapData(const MSG_RESP_MAPAREA* area, int length = static_cast<int>(sizeof(MSG_RESP_MAPAREA)));
    // Removes and returns the oldest queued copy; the caller owns it. Null
    // while the queue is empty or an append is in progress.
    MSG_RESP_MAPAREA* getFrontMapData();
    size_t getQueuedMapDataCount() const { return m_areas.size(); }

    const MSG_RESP_MAPBLOCKFIGHT* getMSG_RESP_MAPBLOCKFIGHT() const { return &m_blockFight; }
    const MSG_RESP_MAPBLOCKUSERINFO* getMSG_RESP_MAPBLOCKUSERINFO() const { return &m_blockUser; }

    int32_t getAreaHeight() const { return m_areaHeight; }
    int32_t getAreaWidth() const { return m_areaWidth; }
    int32_t getStarsPerRow() const { return m_starsPerRow; }
    int32_t getAreasPerRow() const { return m_areasPerRow; }

    int32_t blockCount = 0;  // from record 1061
    // The view.
    int64_t viewGalaxyId = 0;  // galaxy id of the planet being viewed; own galaxy after returning home
    int64_t viewOwnerId = 0;   // guid of that planet's owner, -1 for none
    bool isVisiting = false;   // true while a planet other than home is viewed
    int32_t viewRelation = 0;  // 1 when the viewed place is the player's own side's
    int32_t viewState = 0;     // 1 while a fight goes on at the viewed place
    uint8_t placeKind = 4;     // 4 a player's planet, 3 an alliance resource star
    int8_t viewStarType = 0;   // level of the viewed resource star, 0 to 2 when valid
    int32_t viewStarFlag = 0;  // from the resource-star answer

private:
    GalaxyMapCtrl();

    void onBlockCount(engine::Object* object);
    void onMapArea(engine::Object* object);
    void onBlockFight(engine::Object* object);
    void onBlockUser(engine::Object* object);

    int32_t m_areaHeight = 10;
    int32_t m_areaWidth = 10;
    int32_t m_mapConst1 = 110;
    int32_t m_mapConst2 = 110;
    int32_t m_starsPerRow = 420;
    int32_t m_areasPerRow = 42;
    std::deque<std::unique_ptr<MSG_RESP_MAPAREA>> m_areas;  // oldest first
    bool m_queueBusy = false;
    MSG_RESP_MAPBLOCKFIGHT m_blockFight;
    MSG_RESP_MAPBLOCKUSERINFO m_blockUser;
};
