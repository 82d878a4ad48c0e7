/*
 * Handles the battle messages listed for this controller and keeps what they change: damaged ships
 * and their repair, cancelled jumps, a fighting flag for the galaxy on view and a saved fight
 * counter. Init subscribes the ids, DealMsg picks a handler by id, and a handler with a body to
 * read checks the length through RecordLength before it touches a field. Commander experience goes
 * through a replaceable link, and a commander who may have levelled up is asked for again one
 * second later. The QuickUpdate methods are separate: setSectionData hands them a fight section
 * and two fleets, and they then work directly on the fleets' records.
 */
#include "DataCtrl/FightInfoCtrl.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "DataCtrl/ReportRecords.h"
#include "DataCtrl/ShipRecords.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/SpacePort/ShipTeam.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionSequence.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"

using msgfield::read16;
using msgfield::read32;
using msgfield::read64;
using msgfield::readU16;

namespace {

// Init subscribes these ids. A new id also needs a case in DealMsg, whose default branch drops it
// without a log line.
const int kFightMsgIds[] = {1419, 1423, 1425, 1421, 1403, 1408, 1404, 1445, 1441, 1443,
                            1415, 1416, 1417, 1413, 1414, 1410, 1444, 1439, 1939, 2603};

constexpr int kMaxCommanderLevel = 48;
// Byte offsets into the commander record that GetInfoById returns: experience is 32 bits at 24,
// level a single byte at 48. That 48 has nothing to do with the level limit of 48 above.
constexpr int kCommanderExpAt = 24;
constexpr int kCommanderLevelAt = 48;
// Byte offsets into message 1415: the experience rows start at 1752 and the 64-bit report id sits
// at 3291. A shorter message may lack either, so the handler tests the length for both.
constexpr int kFightResultExpAt = 1752;
constexpr int kFightResultReportAt = 3291;
// Where the commander count of a mop-up sits, equal to the offset of commanderCount in
// MSG_RESP_MOPUP_ECTYPE. The entries follow 4 bytes later, at 1249.
constexpr int kMopUpCommandersAt = 1245;
constexpr int kMaxMopUpCommanders = 64;

// Entries that the count asks for, clamped to what the usable length holds
// and to the capacity.
int clampedCount(const char* method, int count, int usable, int offset, int entrySize, int capacity) {
    // The division rounds down, so a cut-off last entry is not read. With usable 1273, offset 1249
    // and 12-byte entries the room is 2; a count of 5 is logged and becomes 2.
    const int room = std::min(usable > offset ? (usable - offset) / entrySize : 0, capacity);
    if (count < 0 || count > room) {
        engine::Log::print("FightInfoCtrl::%s() count %d, room for %d", method, count, room);
        // A negative count gives 0, so the callers' loops simply do not run.
        return count < 0 ? 0 : room;
    }
    return count;
}

// The default link: the hub's commander controller.
class NetCommanderLink : public FightCommanderLink {
public:
    unsigned char* GetInfoById(int64_t commanderId) override {
        MSG_RESP_COMMANDERINFO* info = commanders()->GetInfoById(commanderId);
        // Handed out as raw bytes because the callers reach the fields by offset. A null record
        // stays null through the cast, and the callers test for it.
        return reinterpret_cast<unsigned char*>(info);
    }
    void requestUpdateCommmanderInfo(int64_t commanderId, bool force) override {
        commanders()->requestUpdateCommmanderInfo(commanderId, force);
    }
    void requestUpdateCommmandersInfo() override { commanders()->requestUpdateCommmandersInfo(); }

private:
    static CCommanderCtrl* commanders() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl(); }
};

// Used by commanders() as long as no other link is set.
NetCommanderLink s_netCommanders;

// Damage on one slot: the shield takes it first (compared unsigned), the
// structure the rest. The record is packed, so the fields are copied.
void takeDamage(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* team, int slot, int32_t damage) {
    // With shield 30 and damage 50 the structure changes by 30 - 50 = -20 and the shield drops to
    // 0; with damage 20 only the shield changes, to 10. The difference is taken in 64 bits so that
    // it cannot overflow before RecordCount::add gets it.
    const int32_t shield = team->shields[slot];
    if (static_cast<uint32_t>(shield) < static_cast<uint32_t>(damage)) {
        team->structures[slot] = RecordCount::add("FightInfoCtrl::QuickUpdateHpData", team->structures[slot],
                                                  int64_t{shield} - damage);
        team->shields[slot] = 0;
    } else {
        team->shields[slot] = RecordCount::add("FightInfoCtrl::QuickUpdateHpData", shield, -int64_t{damage});
    }
}

// The loss sums of one slot, from its shield now.
void addLoss(int32_t shield, int32_t damage, int& endure, int& shieldLoss) {
    // Splits damage as takeDamage does but changes no record: shield 30 and damage 50 add 20 to
    // endure and 30 to shieldLoss.
    const char* where = "FightInfoCtrl::QuickUpdateReduceEndureNShield";
    if (static_cast<uint32_t>(shield) < static_cast<uint32_t>(damage)) {
        endure = RecordCount::add(where, endure, int64_t{damage} - shield);
        shieldLoss = RecordCount::add(where, shieldLoss, shield);
    } else {
        shieldLoss = RecordCount::add(where, shieldLoss, damage);
    }
}

// Target slots come out of the section's grid, so they are checked here before they index a
// fleet's arrays.
bool validSlot(int a) {
    return a >= 0 && a < FightInfoCtrl::kSlotCount;
}

// A float truncated toward zero, held within the int32 range (NaN reads 0).
int64_t wholeFloat(float v) {
    // NaN is the one value that differs from itself. It has to go first, since both range tests
    // below are false for it and the cast would then be undefined.
    if (!(v == v)) return 0;
    // The literal rounds to 2147483648.0 as a float. The next float below it is 2147483520, which
    // fits an int32, so >= catches exactly the values that are too large.
    if (v >= 2147483647.f) return INT32_MAX;
    if (v <= -2147483648.f) return INT32_MIN;
    return static_cast<int64_t>(v);
}

}  // namespace

FightInfoCtrl::FightInfoCtrl() = default;

FightInfoCtrl::~FightInfoCtrl() {
    // The actions are stopped first because a waiting delay holds this object as its call target
    // and would otherwise run on a destroyed controller. The release pairs with the retain in
    // Init.
    if (m_scheduleNode != nullptr) {
        m_scheduleNode->stopAllActions();
        m_scheduleNode->onExit();
        m_scheduleNode->release();
        m_scheduleNode = nullptr;
    }
    // What is left here are ids whose delay has not fired. onDelayRequestCommanderInfo takes a
    // block out of the set before deleting it, so no block is deleted twice.
    for (int64_t* block : m_pending) delete block;
    m_pending.clear();
}

void FightInfoCtrl::Init() {
    // The null test lets Init run again without making a second node.
    if (m_scheduleNode == nullptr) {
        m_scheduleNode = engine::Node::create();
        if (m_scheduleNode != nullptr) {
            m_scheduleNode->retain();
            m_scheduleNode->onEnter();  // runs its actions without a parent
        }
    }
    // The key holds the account id, so each account goes on with its own saved count.
    m_fightCount = engine::Prefs::get().getInt(appraiseKey(), 0);
    AddMsg(kFightMsgIds, static_cast<int>(sizeof(kFightMsgIds) / sizeof(kFightMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
    std::memset(m_quickHp, 0, sizeof(m_quickHp));
    std::memset(m_quickShipNum, 0, sizeof(m_quickShipNum));
}

// Drops the ship and jump data. The fight counter, the delayed commander requests and the quick
// fight arrays are not reset here.
void FightInfoCtrl::clear() {
    m_repair = BruiseShipRepair{};
    m_bruiseShips.clear();
    m_cancelJumps.clear();
    CModuleBase::clear();
}

// The link is borrowed: the destructor does not delete it, so it must outlive its use here.
// Passing null brings back the default link.
void FightInfoCtrl::setCommanderLink(FightCommanderLink* link) {
    m_commanderLink = link;
}

FightCommanderLink* FightInfoCtrl::commanders() {
    return m_commanderLink != nullptr ? m_commanderLink : &s_netCommanders;
}

void FightInfoCtrl::DealMsg(engine::Object* object) {
    // An object of another type casts to null and is ignored.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    if (msg->isReplay()) return;  // a replayed battle changes no stored state
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1419:
            do_MSG_RESP_BRUISESHIPINFO(data, length);
            break;
        case 1423:
            do_MSG_RESP_BRUISESHIPRELIVE(data, length);
            break;
        case 1425:
            do_MSG_RESP_BRUISESHIPDELETE(data, length);
            break;
        case 1421:
            do_MSG_RESP_SPEEDBRUISESHIP(data, length);
            break;
        case 1439:
            do_MSG_RESP_CANCELJUMPSHIPTEAM(data, length);
            break;
        case 1415:
            do_MSG_RESP_FIGHTRESULT(data, length);
            break;
        case 1416:
            do_MSG_RESP_FIGHTINIT_SHIPTEAM(data, length);
            break;
        case 1417:
            do_MSG_RESP_FIGHTINIT_BUILD(data, length);
            break;
        case 1939:
            do_MSG_RESP_ECTYPEMOPUP(data, length);
            break;
        case 2603:
            // Takes no message data: the handler reads the building record that the hub already
            // holds.
            do_Update_ViewFlag();
            break;
        case 1112:
            do_MSG_FIGHTGALAXYOVER();
            break;
        case 1135:
            do_MSG_RESP_ECTYPESTATE();
            break;
        // The ids from here down are only logged; their bodies are not read.
        case 1403:
            engine::Log::print("-------->resp  jump ship team info<------------");
            break;
        case 1408:
            engine::Log::print("-------->resp  view jump ship team info<------------");
            break;
        case 1404:
            engine::Log::print("-------->resp jump ship team complete info<------------");
            break;
        case 1445:
            engine::Log::print("-------->resp  jump ship team notice info<------------");
            break;
        case 1441:
        case 1443:
            engine::Log::print("-------->resp  flight ship team info<------------");
            break;
        case 1413:
            engine::Log::print("-------->resp  flight bout begin<------------");
            break;
        case 1414:
            engine::Log::print("-------->resp  flight bout end<------------");
            break;
        case 1410:
            engine::Log::print("-------->resp  flight section<------------");
            break;
        case 1444:
            engine::Log::print("-------->resp  fight fortress section<------------");
            break;
        default:
            break;
    }
}

// The message carries the whole list: a count at 4 and entries from 8, each a 64-bit ship model id
// followed by a 32-bit number of ships.
void FightInfoCtrl::do_MSG_RESP_BRUISESHIPINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp  bruise ship info<------------");
    const int usable = RecordLength("FightInfoCtrl::do_MSG_RESP_BRUISESHIPINFO", data, length, 8);
    if (usable < 0) return;
    const int count = clampedCount("do_MSG_RESP_BRUISESHIPINFO", read32(data + 4), usable, 8,
                                   static_cast<int>(sizeof(BruiseShipEntry)), kMaxBruiseEntries);
    m_repair.referenceTime = static_cast<int32_t>(engine::Clock::seconds());
    // Emptied first, so that a model missing from the new list does not linger. If a model comes
    // twice, the later entry wins.
    m_bruiseShips.clear();
    for (int i = 0; i < count; ++i) {
        const unsigned char* at = data + 8 + i * sizeof(BruiseShipEntry);
        m_bruiseShips[read64(at)] = read32(at + 8);
    }
    // Sent after the map is filled, so a receiver that looks at once sees the new list.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2653);
}

void FightInfoCtrl::do_MSG_RESP_BRUISESHIPRELIVE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp  bruise live ship info<------------");
    if (RecordLength("FightInfoCtrl::do_MSG_RESP_BRUISESHIPRELIVE", data, length,
                     sizeof(MSG_RESP_BRUISESHIPRELIVE)) < 0)
        return;
    // Copied into a local record, since the message bytes need not be aligned for its fields.
    MSG_RESP_BRUISESHIPRELIVE rec;
    std::memcpy(&rec, data, sizeof(rec));
    // Any result but 0 leaves the stored counts as they are.
    if (rec.result != 0) return;
    auto it = m_bruiseShips.find(rec.shipModelId);
    if (it == m_bruiseShips.end()) {
        engine::Log::print("Error: Can't Find Bruise Ship");
        return;
    }
    it->second =
        RecordCount::add("FightInfoCtrl::do_MSG_RESP_BRUISESHIPRELIVE", it->second, -int64_t{rec.shipCount});
    // A model with no damaged ships left loses its entry: 10 stored and 4 revived leaves 6, while
    // 10 revived removes it.
    if (it->second <= 0) m_bruiseShips.erase(it);
    // Notes which ships are under repair and since when; do_MSG_RESP_SPEEDBRUISESHIP works out its
    // progress from this time and count.
    m_repair.referenceTime = static_cast<int32_t>(engine::Clock::seconds());
    m_repair.shipModelId = rec.shipModelId;
    m_repair.shipCount = rec.shipCount;
}

void FightInfoCtrl::do_MSG_RESP_BRUISESHIPDELETE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp  bruise ship delete<------------");
    if (RecordLength("FightInfoCtrl::do_MSG_RESP_BRUISESHIPDELETE", data, length,
                     sizeof(MSG_RESP_BRUISESHIPDELETE)) < 0)
        return;
    if (m_bruiseShips.erase(read64(data + 4)) == 0) engine::Log::print("Error: Can't Find Bruise Ship");
}

void FightInfoCtrl::do_MSG_RESP_SPEEDBRUISESHIP(const unsigned char* data, int length) {
    engine::Log::print("-------->resp  speed bruise ship<------------");
    if (RecordLength("FightInfoCtrl::do_MSG_RESP_SPEEDBRUISESHIP", data, length,
                     sizeof(MSG_RESP_SPEEDBRUISESHIP)) < 0)
        return;
    MSG_RESP_SPEEDBRUISESHIP rec;
    std::memcpy(&rec, data, sizeof(rec));
    if (rec.result != 0) return;
    const char* where = "FightInfoCtrl::do_MSG_RESP_SPEEDBRUISESHIP";
    MSG_RESP_PLAYERRESOURCE* res = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    // Taken as soon as the result is 0, even if no repair is recorded and the method returns just
    // below.
    res->sp = RecordCount::add(where, res->sp, -8);
    if (m_repair.shipCount == 0) return;
    const int32_t now = static_cast<int32_t>(engine::Clock::seconds());
    // Taken wide: a float beyond the int range has no int value.
    int64_t done = 0;
    // First settles the ships finished since referenceTime. With 10 ships at 6 seconds each and 25
    // seconds gone, done is 4. A rate of 0 means no rate is known, so nothing counts as done and
    // there is no division by zero.
    if (m_repair.secondsPerShip != 0.f)
        done =
            wholeFloat(static_cast<float>(int64_t{now} - m_repair.referenceTime) / m_repair.secondsPerShip);
    m_repair.shipCount = RecordCount::add(where, m_repair.shipCount, -done);
    // Moves on by the time of whole ships only, 4 * 6 = 24 seconds in that example, so the 1
    // second already spent on the next ship still counts.
    m_repair.referenceTime = RecordCount::add(where, m_repair.referenceTime,
                                              wholeFloat(static_cast<float>(done) * m_repair.secondsPerShip));
    m_repair.timeLeft = rec.timeLeft;
    // The new rate spreads the time left in the message over the remaining ships: 30 seconds for 6
    // ships gives 5 each. With none left the rate becomes 0, which also avoids dividing by zero.
    if (m_repair.shipCount <= 0)
        m_repair.secondsPerShip = 0.f;
    else
        m_repair.secondsPerShip =
            static_cast<float>(m_repair.timeLeft) / static_cast<float>(m_repair.shipCount);
}

void FightInfoCtrl::do_MSG_RESP_CANCELJUMPSHIPTEAM(const unsigned char* data, int length) {
    if (RecordLength("FightInfoCtrl::do_MSG_RESP_CANCELJUMPSHIPTEAM", data, length,
                     sizeof(MSG_RESP_CANCELJUMPSHIPTEAM)) < 0)
        return;
    CANCEJUMPSHIPTEAM kept;
    std::memcpy(&kept.record, data, sizeof(kept.record));
    // The local time of receipt is kept beside the record, in seconds and microseconds, so that
    // elapsed time can be measured from it.
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    kept.receiptSec = static_cast<int32_t>(now.sec);
    kept.receiptUsec = static_cast<int32_t>(now.usec);
    const int64_t fleetId = kept.record.shipTeamId;  // a copy: the packed field may sit unaligned
    // One record per fleet; a later message for the same fleet replaces the earlier one.
    m_cancelJumps[fleetId] = kept;
}

std::string FightInfoCtrl::appraiseKey() const {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const PlayerInfo* player = hub->getPlayerInfo();
    // With no player record the account reads as 0, and the key is then that of account 0.
    const uint64_t account = player != nullptr ? player->qelId : 0;
    return "WaitToAppraised_" + ZurEvadi::i64toa(static_cast<long long>(account));
}

void FightInfoCtrl::countFightForAppraise() {
    const PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    if (player == nullptr || !ApplicationInfo::getInstance()->isCommentStar()) return;
    if (player->ratingState != -1 && player->ratingState != 1) return;
    // Once the flag is up, no further fights count until resetShowAppraiseBoxFlag lowers it.
    if (m_appraisePending) return;
    ++m_fightCount;
    // The flag goes up on exactly the 5th, 9th or 27th counted fight. Only the count is written to
    // Prefs, not the flag.
    m_appraisePending = m_fightCount == 5 || m_fightCount == 9 || m_fightCount == 27;
    engine::Prefs::get().setInt(appraiseKey(), m_fightCount);
}

// Starts the count again from 0 and saves that, so the next threshold is 5 once more.
void FightInfoCtrl::resetShowAppraiseBoxFlag() {
    m_appraisePending = false;
    m_fightCount = 0;
    engine::Prefs::get().setInt(appraiseKey(), m_fightCount);
}

// Experience needed at this level, or 0 if the level is out of range or has no table row. Callers
// test exp < need, so a 0 makes them request the commander for any experience of 0 or more.
int FightInfoCtrl::nextLevelExp(int level) {
    if (level < 0 || level > kMaxCommanderLevel) return 0;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(StaticTableSlot::Commander, 1, level)) return 0;
    return BaseXMLReader::readInt(source->FindAttribute(StaticTableSlot::Commander, 1, level, "Exp"));
}

// The visited galaxy during a visit, otherwise the player's home, or 0 while there is no player.
// Fight messages for other galaxies must not move m_spaceFighting.
int64_t FightInfoCtrl::galaxyOnView() {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (map->isVisiting) return map->viewGalaxyId;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() != nullptr ? hub->getPlayerRoleInfo()->homeId : 0;
}

void FightInfoCtrl::do_MSG_RESP_FIGHTRESULT(const unsigned char* data, int length) {
    // 14 bytes reach just past the 64-bit galaxy id at 6, which the last step needs. Everything
    // further on is optional.
    const int usable = RecordLength("FightInfoCtrl::do_MSG_RESP_FIGHTRESULT", data, length, 14);
    if (usable < 0) return;
    countFightForAppraise();

    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int64_t account =
        hub->getPlayerInfo() != nullptr ? static_cast<int64_t>(hub->getPlayerInfo()->qelId) : -1;
    // Reads 0 if the message ends before the id; the row loop then treats it like a message
    // without a report.
    const int64_t reportId = usable >= kFightResultReportAt + 8 ? read64(data + kFightResultReportAt) : 0;
    bool refreshed = false;
    for (int i = 0; i < MSG_RESP_FIGHTRESULT::kExpRows; ++i) {
        const int at = kFightResultExpAt + i * static_cast<int>(sizeof(FightTotalExp));
        // A row that does not fit whole ends the loop, as the rows after it lie even further out.
        if (at + static_cast<int>(sizeof(FightTotalExp)) > usable) break;
        FightTotalExp entry;
        std::memcpy(&entry, data + at, sizeof(entry));
        if (entry.endsOwnerList()) break;
        if (entry.ownerId != account) continue;
        unsigned char* detail = commanders()->GetInfoById(entry.commanderId);
        if (detail != nullptr) {
            const int need =
                entry.commanderLevel <= kMaxCommanderLevel ? nextLevelExp(entry.commanderLevel) : 0;
            const int32_t exp = RecordCount::add("FightInfoCtrl::do_MSG_RESP_FIGHTRESULT",
                                                 read32(detail + kCommanderExpAt), entry.exp);
            // The new sum is stored only when there is no report id. With one, it serves just for
            // the level test below.
            if (reportId == 0) msgfield::write32(detail + kCommanderExpAt, exp);
            // Below the threshold no request is needed: with need 1000 and 900 stored, a gain of
            // 60 gives 960 and moves on, while 150 gives 1050 and asks for the commander. A
            // commander without a local record is requested too.
            if (exp < need) continue;
        }
        delayRequestCommanderInfo(entry.commanderId);
        refreshed = true;
    }
    // If no row led to a single request, the whole commander list is requested instead, also when
    // there were no rows for this player.
    if (!refreshed) commanders()->requestUpdateCommmandersInfo();
    engine::Log::print("-------->resp  flight result<------------");
    if (read64(data + 6) == galaxyOnView()) m_spaceFighting = false;
}

void FightInfoCtrl::do_MSG_RESP_ECTYPEMOPUP(const unsigned char* data, int length) {
    // The minimum of 1249 bytes covers the count itself, so reading it below stays inside the
    // message.
    const int usable =
        RecordLength("FightInfoCtrl::do_MSG_RESP_ECTYPEMOPUP", data, length, kMopUpCommandersAt + 4);
    if (usable < 0) return;
    const int entrySize = static_cast<int>(sizeof(MopUpCommanderExp));
    const int count = clampedCount("do_MSG_RESP_ECTYPEMOPUP", read32(data + kMopUpCommandersAt), usable,
                                   kMopUpCommandersAt + 4, entrySize, kMaxMopUpCommanders);
    bool refreshed = false;
    for (int i = 0; i < count; ++i) {
        MopUpCommanderExp entry;
        std::memcpy(&entry, data + kMopUpCommandersAt + 4 + i * entrySize, sizeof(entry));
        // A negative gain is skipped and does not count as a refresh.
        if (entry.exp < 0) continue;
        unsigned char* detail = commanders()->GetInfoById(entry.commanderId);
        if (detail != nullptr) {
            const int32_t exp = RecordCount::add("FightInfoCtrl::do_MSG_RESP_ECTYPEMOPUP",
                                                 read32(detail + kCommanderExpAt), entry.exp);
            // Stored in every case, unlike in do_MSG_RESP_FIGHTRESULT, where a report id prevents
            // it.
            msgfield::write32(detail + kCommanderExpAt, exp);
            // The level comes from the stored commander record, since a mop-up entry carries only
            // an id and a gain.
            if (exp < nextLevelExp(msgfield::read8(detail + kCommanderLevelAt))) continue;
        }
        delayRequestCommanderInfo(entry.commanderId);
        refreshed = true;
    }
    if (!refreshed) commanders()->requestUpdateCommmandersInfo();
}

void FightInfoCtrl::do_MSG_RESP_FIGHTINIT_SHIPTEAM(const unsigned char* data, int length) {
    engine::Log::print("-------->resp FIGHTINIT ship team<------------");
    const int usable = RecordLength("FightInfoCtrl::do_MSG_RESP_FIGHTINIT_SHIPTEAM", data, length, 16);
    if (usable < 0) return;
    const int entrySize = static_cast<int>(sizeof(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP));
    // The capacity is only what a record of the largest size could hold, so in practice the
    // message length sets the limit.
    const int count = clampedCount("do_MSG_RESP_FIGHTINIT_SHIPTEAM", read32(data + 12), usable, 16, entrySize,
                                   msgfield::kMaxRecordSize / entrySize);
    for (int i = 0; i < count; ++i) {
        const int64_t teamId = read64(data + 16 + i * entrySize + 136);
        engine::Log::print("do_MSG_RESP_FIGHTINIT_SHIPTEAM:, teamid = %" PRId64, teamId);
    }
    // The entries are just logged; the lasting effect is this flag, which do_MSG_RESP_FIGHTRESULT
    // lowers again for the same galaxy.
    if (read64(data + 4) == galaxyOnView()) m_spaceFighting = true;
}

void FightInfoCtrl::do_MSG_RESP_FIGHTINIT_BUILD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp  FIGHTINIT build<------------");
    const int usable = RecordLength("FightInfoCtrl::do_MSG_RESP_FIGHTINIT_BUILD", data, length, 16);
    if (usable < 0) return;
    const int entrySize = static_cast<int>(sizeof(FightInitBuild));
    // The count is read as 16 bits here, whereas the fleet message has 32 bits at the same offset.
    const int count = clampedCount("do_MSG_RESP_FIGHTINIT_BUILD", readU16(data + 12), usable, 16, entrySize,
                                   msgfield::kMaxRecordSize / entrySize);
    for (int i = 0; i < count; ++i) {
        const unsigned char* at = data + 16 + i * entrySize;
        engine::Log::print("do_MSG_RESP_FIGHTINIT_BUILD:, building IndexId = %d, HeadId=%d", readU16(at + 6),
                           at[8]);
    }
}

void FightInfoCtrl::do_Update_ViewFlag() {
    const MSG_RESP_BUILDINFO* build = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerBuildInfo();
    if (build == nullptr) return;
    // Assigned from the comparison, so this can lower the flag as well as raise it.
    m_spaceFighting = reinterpret_cast<const unsigned char*>(build)[14] == 2;
}

void FightInfoCtrl::delayRequestCommanderInfo(int64_t commanderId) {
    // The node exists only after Init; without it the request is dropped.
    if (m_scheduleNode == nullptr) return;
    // The delayed call carries a single pointer, so the id travels in a heap block that m_pending
    // owns until the call fires or the controller is destroyed. Asking twice for one commander
    // makes two blocks and two requests.
    int64_t* block = new int64_t(commanderId);
    m_pending.insert(block);
    m_scheduleNode->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(1.0f),
         engine::ActionCall::create(this, ENGINE_CALLND(FightInfoCtrl::onDelayRequestCommanderInfo),
                                    block)}));
}

void FightInfoCtrl::onDelayRequestCommanderInfo(engine::Node* node, void* data) {
    (void)node;
    int64_t* block = static_cast<int64_t*>(data);
    auto it = m_pending.find(block);
    // The pointer is only looked up, not read, until it proves to be in the set; an unknown one is
    // ignored.
    if (it == m_pending.end()) return;
    m_pending.erase(it);
    // The id is copied out before its block is deleted, and the block is gone before the link is
    // called.
    const int64_t commanderId = *block;
    delete block;
    commanders()->requestUpdateCommmanderInfo(commanderId, true);
}

// --- quick fight updates

void FightInfoCtrl::setSectionData(MSG_RESP_FIGHTSECTION* section, ShipTeam* src, ShipTeam* obj) {
    // The three pointers are borrowed and must stay valid until the last QuickUpdate call for this
    // section. obj may be null for a section without a target fleet; a null section or src turns
    // the updates into no-ops.
    engine::Log::print("setSectionData()");
    m_section = section;
    m_srcTeam = src;
    m_objTeam = obj;
}

// Goes through every fight of the section without looking at the grid. Each call subtracts again,
// so it should run once per section; the same holds for QuickUpdateHpData and
// QuickUpdateTeamNumData.
void FightInfoCtrl::QuickUpdateHe3Data() {
    if (m_section == nullptr || m_srcTeam == nullptr) return;
    const char* where = "FightInfoCtrl::QuickUpdateHe3Data";
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* src = m_srcTeam->getFightInitInfo();
    for (const MSG_RESP_SHIPFIGHT& f : m_section->fights) {
        src->cargo = RecordCount::add(where, src->cargo, -int64_t{f.srcHe3});
        src->cargoCapacity = RecordCount::add(where, src->cargoCapacity, -int64_t{f.srcHe3Max});
        // Called after both cargo fields have changed, so that the warning can go by the new
        // values.
        m_srcTeam->updateHe3Warning();
        if (m_objTeam != nullptr) {
            MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* obj = m_objTeam->getFightInitInfo();
            obj->cargo = RecordCount::add(where, obj->cargo, -int64_t{f.objHe3});
            obj->cargoCapacity = RecordCount::add(where, obj->cargoCapacity, -int64_t{f.objHe3Max});
            m_objTeam->updateHe3Warning();
        }
    }
}

void FightInfoCtrl::QuickUpdateHpData() {
    if (m_section == nullptr || m_srcTeam == nullptr) return;
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* src = m_srcTeam->getFightInitInfo();
    for (int i = 0; i < kSlotCount; ++i) {
        // grid[i] is the target slot for the attacker's slot i, and fights[i] is the matching
        // fight. A negative value means slot i has no fight to apply.
        const int a = m_section->grid[i];
        if (a < 0) continue;
        const MSG_RESP_SHIPFIGHT& f = m_section->fights[i];
        takeDamage(src, i, f.srcDamage);
        if (m_objTeam == nullptr) continue;
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* obj = m_objTeam->getFightInitInfo();
        // A target slot past the end is logged and only hitDamage is left out; the per-slot damage
        // below still applies.
        if (validSlot(a))
            takeDamage(obj, a, f.hitDamage);
        else
            engine::Log::print("FightInfoCtrl::QuickUpdateHpData() target slot %d out of range", a);
        // Comes on top of hitDamage. With a = 4, hitDamage 50 and objDamage[4] 10, slot 4 takes 50
        // and then 10 from whatever shield is left.
        for (int j = 0; j < kSlotCount; ++j) takeDamage(obj, j, f.objDamage[j]);
    }
}

void FightInfoCtrl::QuickUpdateTeamNumData() {
    // Reset before the null test, so the sums read 0 when there is no section and otherwise cover
    // this section alone.
    m_srcLost = 0;
    m_objLost = 0;
    if (m_section == nullptr || m_srcTeam == nullptr) return;
    const char* where = "FightInfoCtrl::QuickUpdateTeamNumData";
    // The attacker's numbers follow the section whether or not there is a target.
    for (int i = 0; i < kSlotCount; ++i) {
        if (m_section->grid[i] < 0) continue;
        const MSG_RESP_SHIPFIGHT& f = m_section->fights[i];
        m_srcTeam->setShipNum(RecordCount::add(where, m_srcTeam->getShipNum(), -int64_t{f.srcLost}));
        m_srcLost = RecordCount::add(where, m_srcLost, f.srcLost);
        if (m_objTeam == nullptr) continue;
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* obj = m_objTeam->getFightInitInfo();
        for (int j = 0; j < kSlotCount; ++j) {
            // Each loss is taken from the fleet total and from the slot's own count, which keeps
            // the two in step.
            m_objTeam->setShipNum(RecordCount::add(where, m_objTeam->getShipNum(), -int64_t{f.objLost[j]}));
            obj->slots[j].shipCount =
                RecordCount::add(where, obj->slots[j].shipCount, -int64_t{f.objLost[j]});
            m_objLost = RecordCount::add(where, m_objLost, f.objLost[j]);
        }
    }
}

void FightInfoCtrl::QuickUpdateReduceEndureNShield(int& srcEndure, int& srcShield, int& objEndure,
                                                   int& objShield, bool& miss) {
    // The outputs are cleared before the early return, so the caller gets defined values even
    // without a section.
    srcEndure = srcShield = objEndure = objShield = 0;
    miss = false;
    if (m_section == nullptr || m_srcTeam == nullptr) return;
    // Only reads the fleets. The split depends on the shields as they stand, so call this before
    // QuickUpdateHpData lowers them if the losses of the same section are wanted.
    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* src = m_srcTeam->getFightInitInfo();
    for (int i = 0; i < kSlotCount; ++i) {
        const int a = m_section->grid[i];
        if (a < 0) continue;
        const MSG_RESP_SHIPFIGHT& f = m_section->fights[i];
        addLoss(src->shields[i], f.srcDamage, srcEndure, srcShield);
        if (m_objTeam != nullptr) {
            const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* obj = m_objTeam->getFightInitInfo();
            if (validSlot(a)) addLoss(obj->shields[a], f.hitDamage, objEndure, objShield);
            for (int j = 0; j < kSlotCount; ++j)
                addLoss(obj->shields[j], f.objDamage[j], objEndure, objShield);
        }
        // One fight of this kind is enough to set miss for the whole section.
        if (f.hitKind == 2) miss = true;
    }
}

void FightInfoCtrl::setQuickFightData(const int32_t* hp, const uint16_t* shipNum) {
    // Copies the full size of the member array, so a non-null source must hold at least that much.
    // A null argument keeps the old values, which lets a caller replace just one of the two.
    if (hp != nullptr) std::memcpy(m_quickHp, hp, sizeof(m_quickHp));
    if (shipNum != nullptr) std::memcpy(m_quickShipNum, shipNum, sizeof(m_quickShipNum));
}
