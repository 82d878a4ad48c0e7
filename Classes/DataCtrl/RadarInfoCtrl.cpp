/*
 * Keeps two lists built from server records, map zones and jumping fleets, for whatever listens to
 * the posted messages. Init registers the message ids, DealMsg routes each one to its handler, and
 * a handler checks the record length before reading a field. The two list handlers append entries
 * and then post the index where the new ones begin. While m_enabled is false they drop their
 * records, and no fleet list is requested. The remaining handlers edit or remove a single fleet,
 * or store the block count, whatever that flag says.
 */
#include "DataCtrl/RadarInfoCtrl.h"

#include <algorithm>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

using msgfield::read32;
using msgfield::read64;

namespace {

RadarInfoCtrl* s_radar = nullptr;

const int kRadarMsgIds[] = {1260, 1403, 1133, 1112, 1445, 1061, 1439, 1347};

// Entries that the count asks for and the usable length holds whole.
int clampedCount(const char* method, int count, int usable, int offset, size_t entrySize) {
    // Division drops a partial last entry: 38 usable bytes, offset 8 and entries of 12 leave 30,
    // room for 2.
    const int room = usable > offset ? (usable - offset) / static_cast<int>(entrySize) : 0;
    // The count comes from the server, so it is cut to what the record holds; otherwise the copy
    // loops would read past its end.
    if (count < 0 || count > room) {
        engine::Log::print("RadarInfoCtrl::%s() count %d, room for %d", method, count, room);
        return count < 0 ? 0 : room;
    }
    return count;
}

}  // namespace

RadarInfoCtrl* RadarInfoCtrl::shareRadarInfoCtrl() {
    if (s_radar == nullptr) {
        s_radar = new RadarInfoCtrl();
        s_radar->Init();
    }
    return s_radar;
}

// The pointer is emptied before the release, so code reached from it cannot pick up the dying
// object. The next shareRadarInfoCtrl() builds and registers a new one.
void RadarInfoCtrl::releaseRadarInfoCtrl() {
    if (s_radar == nullptr) return;
    RadarInfoCtrl* old = s_radar;
    s_radar = nullptr;
    old->release();
}

RadarInfoCtrl::RadarInfoCtrl() = default;

RadarInfoCtrl::~RadarInfoCtrl() = default;

void RadarInfoCtrl::Init() {
    // An id added to the table is registered without further change, but does nothing until
    // DealMsg has a case for it.
    AddMsg(kRadarMsgIds, static_cast<int>(sizeof(kRadarMsgIds) / sizeof(kRadarMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void RadarInfoCtrl::clear() {
    m_zones.clear();
    m_jumps.clear();
    CModuleBase::clear();
}

void RadarInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1061:
            do_BlockCount(data, length);
            break;
        // These three serve only as triggers: their contents are not read, and the whole fleet
        // list is fetched again.
        case 1112:
        case 1133:
        case 1445:
            reRequestJumpShipTeamInfoDatas();
            break;
        case 1260:
            do_MSG_RESP_MAPZONE_BY_RADAR(data, length);
            break;
        case 1347:
            do_MSG_RESP_FROMRESOURCESTARTOHOME(data, length);
            break;
        case 1403:
            do_MSG_RESP_JUMPSHIPTEAMINFO(data, length);
            break;
        case 1439:
            do_MSG_RESP_CANCELJUMPSHIPTEAM(data, length);
            break;
        default:
            break;
    }
}

void RadarInfoCtrl::postIndex(int id, int32_t index) {
    unsigned char* bytes = new unsigned char[4];
    msgfield::write32(bytes, index);
    SMessage* msg = SMessage::createWithData(id, bytes, 4);
    delete[] bytes;
    if (msg != nullptr) engine::Notifier::get().post(msg->GetMsgID(), msg);
}

bool RadarInfoCtrl::do_BlockCount(const unsigned char* data, int length) {
    if (RecordLength("RadarInfoCtrl::do_BlockCount", data, length, 8) < 0) return false;
    m_blockCount = read32(data + 4);
    return true;
}

bool RadarInfoCtrl::do_MSG_RESP_JUMPSHIPTEAMINFO(const unsigned char* data, int length) {
    if (!m_enabled) return false;
    engine::Log::print("-------->resp jump ship team info<------------");
    const int usable = RecordLength("RadarInfoCtrl::do_MSG_RESP_JUMPSHIPTEAMINFO", data, length, 8);
    if (usable < 0) return false;
    const size_t entrySize = sizeof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP);
    const int count = clampedCount("do_MSG_RESP_JUMPSHIPTEAMINFO", read32(data + 4), usable, 8, entrySize);
    // Taken before the append: with 5 fleets held and 3 arriving, 5 is posted and the new ones are
    // 5 to 7. With none arriving, the index equals the list size and points at no entry.
    const int32_t before = static_cast<int32_t>(m_jumps.size());
    for (int i = 0; i < count; ++i) {
        MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX entry;
        std::memcpy(&entry.info, data + 8 + i * entrySize, entrySize);
        // The name arrives as raw bytes and may fill the array, so the last one is forced to zero.
        entry.info.ownerName[sizeof(entry.info.ownerName) - 1] = '\0';
        entry.received = engine::Clock::timeOfDay();
        m_jumps.push_back(entry);
    }
    postIndex(2636, before);
    return true;
}

bool RadarInfoCtrl::do_MSG_RESP_MAPZONE_BY_RADAR(const unsigned char* data, int length) {
    if (!m_enabled) return false;
    engine::Log::print("-------->resp map zone by radar<------------");
    const int usable = RecordLength("RadarInfoCtrl::do_MSG_RESP_MAPZONE_BY_RADAR", data, length, 13);
    if (usable < 0) return false;
    // A 1 at offset 8 starts a new list, and other values continue the current one. Clearing must
    // precede the size below, so that a new list posts 0.
    if (read32(data + 8) == 1) m_zones.clear();
    const int32_t before = static_cast<int32_t>(m_zones.size());
    const size_t entrySize = sizeof(MSG_RESP_MAPZONE_TMP);
    // The count is a single unsigned byte, 0 to 255, with the entries directly behind it.
    const int count = clampedCount("do_MSG_RESP_MAPZONE_BY_RADAR", data[12], usable, 13, entrySize);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_MAPZONE_TMP zone;
        std::memcpy(&zone, data + 13 + i * entrySize, entrySize);
        m_zones.push_back(zone);
    }
    postIndex(2637, before);
    return true;
}

// Turns the fleet's entry into a return trip instead of removing it. An unknown fleet still counts
// as handled; only a short record gives false.
bool RadarInfoCtrl::do_MSG_RESP_CANCELJUMPSHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp cancel jump ship team<------------");
    if (RecordLength("RadarInfoCtrl::do_MSG_RESP_CANCELJUMPSHIPTEAM", data, length, 16) < 0) return false;
    const int64_t fleetId = read64(data + 4);
    auto it = std::find_if(
        m_jumps.begin(), m_jumps.end(),
        [fleetId](const MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX& e) { return e.info.shipTeamId == fleetId; });
    if (it == m_jumps.end()) return true;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int32_t back = read32(data + 12);
    it->received = engine::Clock::timeOfDay();
    it->info.ownerGuid = static_cast<int64_t>(hub->getGuid());
    msgfield::putText(it->info.ownerName, sizeof(it->info.ownerName), hub->getRegetstName());
    // Both time fields take the same value from the record, and the receipt time was renewed above
    // to match them.
    it->info.time64 = back;
    it->info.time68 = back;
    // A jump from galaxy 3 to 9 now reads 3 to 3.
    it->info.toGalaxyId = it->info.fromGalaxyId;
    return true;
}

bool RadarInfoCtrl::do_MSG_RESP_FROMRESOURCESTARTOHOME(const unsigned char* data, int length) {
    if (RecordLength("RadarInfoCtrl::do_MSG_RESP_FROMRESOURCESTARTOHOME", data, length, 12) < 0) return false;
    removeJumpShipTeamInfo(read64(data + 4));
    return true;
}

void RadarInfoCtrl::reRequestJumpShipTeamInfoDatas() {
    if (!m_enabled) return;
    // The reply handler only appends, so without this the fleets already held would be listed
    // twice.
    m_jumps.clear();
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_JUMPSHIPTEAMINFO();
}

// Removes the first entry with this id; an unknown id leaves the list as it is.
void RadarInfoCtrl::removeJumpShipTeamInfo(int64_t fleetId) {
    auto it = std::find_if(
        m_jumps.begin(), m_jumps.end(),
        [fleetId](const MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX& e) { return e.info.shipTeamId == fleetId; });
    if (it != m_jumps.end()) m_jumps.erase(it);
}
