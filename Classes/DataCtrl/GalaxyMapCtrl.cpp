/*
 * Turns incoming map messages into state that the map screens can poll. Each handler first casts
 * the notification object to SMessage and drops it when the cast fails. Area records then pass
 * through appendMapData into a queue of owned copies, which getFrontMapData hands out oldest
 * first. The fight and user records are overwritten in place, so a reader sees the last one
 * received. The observers registered by initMap hold a pointer to the singleton and are removed in
 * its destructor.
 */
#include "DataCtrl/GalaxyMapCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/CModuleBase.h"
#include "NetCenter/MsgHead.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {

GalaxyMapCtrl* s_galaxyMap = nullptr;

// The bytes of the record that both the message and its head's size hold.
int recordLength(const SMessage* msg) {
    const int length = msg->GetMsgLength();
    // Without a readable head the message length is passed on, a negative one as 0. appendMapData
    // then refuses the record, because the data is null or the length is below 7.
    if (length < msgfield::kHeadSize || msg->getMsgData() == nullptr) return length < 0 ? 0 : length;
    // Bytes after the record are ignored: a message of 300 bytes whose head says 207 gives 207.
    return std::min<int>(length, msgfield::readU16(msg->getMsgData()));
}

const SMessage* asMessage(engine::Object* object, const char* method) {
    // The cast also gives null for a null object, so both cases are logged and dropped here.
    const SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) engine::Log::print("GalaxyMapCtrl::%s() not a message", method);
    return msg;
}

// Copies what the record carries (at most the store's size) over the store
// and zeroes the rest; false (store unchanged) when even the head is missing.
template <typename R>
bool copyWhole(R& store, const SMessage* msg, const char* method) {
    const int length =
        CModuleBase::RecordLength(method, reinterpret_cast<const unsigned char*>(msg->getMsgData()),
                                  msg->GetMsgLength(), msgfield::kHeadSize);
    if (length < 0) return false;
    // Zeroing the tail keeps bytes of the previous record from showing through. A 60-byte record
    // for the 84-byte user store copies 60 bytes and clears 24.
    const size_t n = std::min(static_cast<size_t>(length), sizeof(R));
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&store);
    std::memcpy(bytes, msg->getMsgData(), n);
    std::memset(bytes + n, 0, sizeof(R) - n);
    return true;
}

}  // namespace

GalaxyMapCtrl* GalaxyMapCtrl::shareGalaxyMapCtrl() {
    if (s_galaxyMap == nullptr) {
        s_galaxyMap = new GalaxyMapCtrl();
        s_galaxyMap->initMap();
    }
    return s_galaxyMap;
}

void GalaxyMapCtrl::releaseGalaxyMapCtrl() {
    if (s_galaxyMap == nullptr) return;
    GalaxyMapCtrl* old = s_galaxyMap;
    // Cleared before the release, so that a share call made during destruction cannot return the
    // dying object.
    s_galaxyMap = nullptr;
    old->release();
}

GalaxyMapCtrl::GalaxyMapCtrl() = default;

GalaxyMapCtrl::~GalaxyMapCtrl() {
    engine::Notifier::get().removeAllObservers(this);
    m_areas.clear();
}

void GalaxyMapCtrl::initMap() {
    blockCount = 0;
    m_areaHeight = 10;
    m_areaWidth = 10;
    m_mapConst1 = 110;
    m_mapConst2 = 110;
    m_areasPerRow = 42;
    // Needs the two values above it: 10 stars by 42 areas gives 420 stars in a row.
    m_starsPerRow = m_areaWidth * m_areasPerRow;
    isVisiting = false;
    placeKind = 4;
    engine::Notifier& notifier = engine::Notifier::get();
    // Dropping old registrations first lets initMap run again without a message being delivered
    // twice.
    notifier.removeAllObservers(this);
    notifier.addObserver(this, ENGINE_NOTIFY(GalaxyMapCtrl::onBlockCount), "1061");
    notifier.addObserver(this, ENGINE_NOTIFY(GalaxyMapCtrl::onMapArea), "1251");
    notifier.addObserver(this, ENGINE_NOTIFY(GalaxyMapCtrl::onBlockFight), "1256");
    notifier.addObserver(this, ENGINE_NOTIFY(GalaxyMapCtrl::onBlockUser), "1258");
}

int GalaxyMapCtrl::getStarArea(int64_t galaxyId) const {
    // Id 4215 is star row 10, column 15. That is area row 1 and area column 1, so the area index
    // is 1 * 42 + 1 = 43.
    const int64_t areaRow = galaxyId / m_starsPerRow / m_areaHeight;
    const int64_t column = galaxyId % m_starsPerRow;
    const int64_t areaColumn = static_cast<int64_t>(std::floor(static_cast<double>(column) / m_areaWidth));
    return static_cast<int>(areaRow * m_areasPerRow + areaColumn);
}

void GalaxyMapCtrl::appendMapData(const MSG_RESP_MAPAREA* area, int length) {
    // Seven bytes reach through the count, which is the last field before the entries.
    if (area == nullptr || length < 7) {
        engine::Log::print("GalaxyMapCtrl::appendMapData() short area record, length %d", area ? length : 0);
        return;
    }
    std::unique_ptr<MSG_RESP_MAPAREA> copy(new MSG_RESP_MAPAREA());
    const size_t n = std::min(static_cast<size_t>(length), sizeof(MSG_RESP_MAPAREA));
    std::memcpy(static_cast<void*>(copy.get()), area, n);
    // Counts whole entries only. With 207 bytes, (207 - 7) / 100 = 2, so a count of 5 is lowered
    // to 2 below and readers never take zero-filled entries for stars.
    const int carried =
        static_cast<int>((n - offsetof(MSG_RESP_MAPAREA, entries)) / sizeof(MSG_RESP_MAPAREA_TMP));
    const int limit = std::min(carried, MSG_RESP_MAPAREA::kCapacity);
    if (copy->count > limit) {
        engine::Log::print("GalaxyMapCtrl::appendMapData() %d entries, %d carried", copy->count, limit);
        copy->count = static_cast<uint8_t>(limit);
    }
    m_queueBusy = true;
    if (m_areas.size() >= kMaxQueuedAreas) {
        engine::Log::print("GalaxyMapCtrl::appendMapData() queue full (%d), oldest area dropped",
                           static_cast<int>(kMaxQueuedAreas));
        m_areas.pop_front();
    }
    m_areas.push_back(std::move(copy));
    m_queueBusy = false;
}

MSG_RESP_MAPAREA* GalaxyMapCtrl::getFrontMapData() {
    if (m_queueBusy || m_areas.empty()) return nullptr;
    // Ownership is taken out of the unique_ptr before the pop, which would otherwise destroy the
    // record.
    MSG_RESP_MAPAREA* front = m_areas.front().release();
    m_areas.pop_front();
    return front;
}

void GalaxyMapCtrl::onBlockCount(engine::Object* object) {
    const SMessage* msg = asMessage(object, "onBlockCount");
    if (msg == nullptr) return;
    if (CModuleBase::RecordLength("GalaxyMapCtrl::onBlockCount",
                                  reinterpret_cast<const unsigned char*>(msg->getMsgData()),
                                  msg->GetMsgLength(), 8) < 0)
        return;
    blockCount = msgfield::read32(msg->getMsgData() + 4);
}

void GalaxyMapCtrl::onMapArea(engine::Object* object) {
    const SMessage* msg = asMessage(object, "onMapArea");
    if (msg == nullptr) return;
    appendMapData(reinterpret_cast<const MSG_RESP_MAPAREA*>(msg->getMsgData()), recordLength(msg));
}

void GalaxyMapCtrl::onBlockFight(engine::Object* object) {
    const SMessage* msg = asMessage(object, "onBlockFight");
    if (msg != nullptr) copyWhole(m_blockFight, msg, "GalaxyMapCtrl::onBlockFight");
}

void GalaxyMapCtrl::onBlockUser(engine::Object* object) {
    const SMessage* msg = asMessage(object, "onBlockUser");
    if (msg != nullptr) copyWhole(m_blockUser, msg, "GalaxyMapCtrl::onBlockUser");
}
