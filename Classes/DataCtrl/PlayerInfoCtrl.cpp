/*
 * Acts as the hub for the player's state: it owns the PlayerInfo record and the sub-controllers,
 * feeds server records into them and posts client messages about the changes. Server messages
 * arrive in recvPlayerDataAfterLogin, which picks a handler by id. Handlers check the length, copy
 * the packed bytes and often finish in setPlayerRoleInfo or setPlayerResourceInfo. Buff and clock
 * figures are worked out on demand from a stored receipt time and the local clock. The hub must
 * come from sharePlayerInfoCtrl, because initPlayerInfo allocates the record that handlers use
 * without a null test.
 */
#include "DataCtrl/PlayerInfoCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/RadarInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"

using msgfield::read16;
using msgfield::read32;
using msgfield::read64;

// Out-of-class definition of the array that the range-for in ResetLoadingMsg binds a reference to.
// Language rules before C++17 require it, and later ones accept it as a redundant redeclaration.
constexpr int PlayerInfoCtrl::kLoginInitIds[8];

namespace {

PlayerInfoCtrl* s_hub = nullptr;

// The records the login-time handler observes.
const int kHubMsgIds[] = {1925, 1061, 1303, 1304, 1212, 1216, 1007, 1026, 1054, 1340, 1308, 1369,
                          1065, 1214, 1314, 1201, 1203, 1111, 1225, 1025, 2639, 1930, 1928, 1934,
                          1084, 1920, 1945, 1955, 2062, 1640, 1963, 1965, 1977, 2052};

// User-attribute codes of the resource record: code -> byte offset.
int resourceOffsetForCode(int code) {
    // do_MSG_USER_ATTRIBUTE writes four bytes at the returned offset, so this table must follow
    // the layout of the resource record. Code 9, for example, gives 12, the gold field that
    // changeCommonResource also uses. Codes 4, 39 and 40 belong to the role record and are handled
    // before this lookup. The result -1 means that the code has no field here.
    switch (code) {
        case 10: return 4;
        case 11: return 8;
        case 9: return 12;
        case 1: return 16;
        case 2: return 20;
        case 12: return 24;
        case 13: return 40;
        case 3: return 44;
        case 15: return 48;
        case 16: return 52;
        case 17: return 56;
        case 14: return 64;
        case 18: return 68;
        case 19: return 72;
        case 20: return 76;
        case 7: return 80;
        case 5: return 84;
        case 0: return 88;
        case 6: return 92;
        case 21: return 96;
        case 36: return 104;
        case 37: return 108;
        case 32: return 116;
        case 33: return 120;
        case 34: return 124;
        case 35: return 128;
        default: return -1;
    }
}

}  // namespace

// ---- life ----

PlayerInfoCtrl* PlayerInfoCtrl::sharePlayerInfoCtrl() {
    if (s_hub == nullptr) {
        // The pointer is set before the two init calls, so code they reach that asks for the hub
        // gets this object and does not build a second one.
        s_hub = new PlayerInfoCtrl();
        s_hub->initPlayerInfo();
        s_hub->initsubInfoCtrl();
    }
    return s_hub;
}

// Lets a caller test for the hub without creating it, which sharePlayerInfoCtrl would do.
bool PlayerInfoCtrl::hasInstance() { return s_hub != nullptr; }

void PlayerInfoCtrl::releasePlayerInfoCtrl() {
    if (s_hub == nullptr) return;
    PlayerInfoCtrl* hub = s_hub;
    ChatMsgDataMgr::releaseInstance();
    delete hub->m_serverList;
    // Nulled because the destructor deletes the same pointers again, and deleting null does
    // nothing.
    hub->m_serverList = nullptr;
    delete hub->m_playerInfo;
    hub->m_playerInfo = nullptr;
    RadarInfoCtrl::releaseRadarInfoCtrl();
    // Stays set until the chat and radar singletons are gone, so a share call made during their
    // release returns the old hub and does not construct a new one.
    s_hub = nullptr;
    hub->release();
}

PlayerInfoCtrl::PlayerInfoCtrl() {
    std::memset(m_playerName, 0, sizeof(m_playerName));
    clear();
}

PlayerInfoCtrl::~PlayerInfoCtrl() {
    delete m_serverList;
    delete m_playerInfo;
    // Covers a hub destroyed by another route than releasePlayerInfoCtrl. The comparison keeps a
    // newer hub's pointer from being wiped.
    if (s_hub == this) s_hub = nullptr;
}

void PlayerInfoCtrl::initPlayerInfo() {
    // Deleting the old record first makes a repeated call start over without a leak. Pointers to
    // the former PlayerInfo become invalid, whereas clear keeps the object in place.
    delete m_playerInfo;
    m_playerInfo = new PlayerInfo();
    initRandName();
    initFilterNameList();
}

void PlayerInfoCtrl::initsubInfoCtrl() {
    ChatMsgDataMgr::getInstance()->clear();
    m_buildInfoCtrl.clear();
    m_taskInfoCtrl.clear();
    m_techInfoCtrl.clear();
    m_shipInfoCtrl.clear();
    m_friendInfoCtrl.clear();
    m_propsInfoCtrl.clear();
    m_fightInfoCtrl.clear();
    m_ectypeInfoCtrl.clear();
    m_tradeInfoCtrl.clear();
    m_commanderCtrl.clear();
    m_lotteryCtrl.clear();
    m_consortiaInfoCtrl.clear();
    m_mallInfoCtrl.clear();
}

void PlayerInfoCtrl::clear() {
    ChatMsgDataMgr::getInstance()->clear();
    m_serverTimeAtLogin = 0;
    m_registerFlag = 0;
    std::memset(m_playerName, 0, sizeof(m_playerName));
    // The constructor calls clear before initPlayerInfo has allocated the record, hence the test.
    if (m_playerInfo != nullptr) m_playerInfo->clear();
    m_buildInfoCtrl.clear();
    m_taskInfoCtrl.clear();
    m_techInfoCtrl.clear();
    m_shipInfoCtrl.clear();
    m_friendInfoCtrl.clear();
    m_friendInfoCtrl.ClearEmailData();
    m_propsInfoCtrl.clear();
    m_fightInfoCtrl.clear();
    m_ectypeInfoCtrl.clear();
    m_tradeInfoCtrl.clear();
    m_commanderCtrl.clear();
    m_lotteryCtrl.clear();
    m_consortiaInfoCtrl.clear();
    // A zero count is enough to empty the list; the entries behind it are stale and must not be
    // read.
    m_lootDebris.count = 0;
}

void PlayerInfoCtrl::resetData() {
    m_registerFlag = 0;
    std::memset(m_playerName, 0, sizeof(m_playerName));
}

void PlayerInfoCtrl::initMesageFunc() {
    // The count comes from the array itself, so an id added to kHubMsgIds is registered without
    // another edit. It also needs a case in recvPlayerDataAfterLogin, or it falls through to the
    // default there.
    AddMsg(kHubMsgIds, static_cast<int>(sizeof(kHubMsgIds) / sizeof(kHubMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(PlayerInfoCtrl::recvPlayerDataAfterLogin));
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // Gives getElapseTime a starting point until a role record or saveServerTime stamps it again.
    m_roleInfoSec = now.sec;
    m_roleInfoUsec = now.usec;
    m_buildInfoCtrl.Init();
    m_taskInfoCtrl.Init();
    m_shipInfoCtrl.Init();
    m_friendInfoCtrl.Init();
    m_propsInfoCtrl.Init();
    m_fightInfoCtrl.Init();
    m_ectypeInfoCtrl.Init();
    m_tradeInfoCtrl.Init();
    m_commanderCtrl.Init();
    m_techInfoCtrl.Init();
    m_lotteryCtrl.Init();
    m_lotteryCtrl.Init();
    m_consortiaInfoCtrl.Init();
    m_mallInfoCtrl.Init();
    RadarInfoCtrl::shareRadarInfoCtrl();
}

// ---- login-time set ----

void PlayerInfoCtrl::ResetLoadingMsg() {
    // Ids left from an earlier login, including those from AddLoginInitMsg, are dropped here, so
    // extra ids must be added after this call.
    m_loginInitMsg.clear();
    for (int id : kLoginInitIds) m_loginInitMsg.insert(id);
}

void PlayerInfoCtrl::AddLoginInitMsg(int id) { m_loginInitMsg.insert(id); }

void PlayerInfoCtrl::ClearLoginInitMsg() { m_loginInitMsg.clear(); }

// Ticks off one awaited id and returns true when that leaves none. With 1007 and 1214 waiting, the
// first arrival gives false and the second gives true. An empty set gives false, so completion is
// reported once and later messages do not report it again.
bool PlayerInfoCtrl::CheckInitMsg(int id) {
    if (m_loginInitMsg.empty()) return false;
    m_loginInitMsg.erase(id);
    return m_loginInitMsg.empty();
}

void PlayerInfoCtrl::SetLoadingFinish() { MainViewCtrl::shareMainViewCtrl()->setLoadingFinish(); }

// ---- client messages ----

void PlayerInfoCtrl::SendClientMessage(int id) { SendClientMessage(id, nullptr, 0); }

void PlayerInfoCtrl::SendClientMessage(int id, const void* bytes, int length) {
    // A null pointer is accepted with length 0, which is how the overload without a payload calls
    // this.
    if (length < 0 || (length > 0 && bytes == nullptr)) {
        engine::Log::print("PlayerInfoCtrl::SendClientMessage() bad payload for %d, length %d", id, length);
        return;
    }
    SMessage* msg = SMessage::createWithData(id, bytes, length);
    if (msg == nullptr) return;
    engine::Notifier::get().post(msg->GetMsgID(), msg);
}

// Posts a recorded message through the same notifier as live ones. The table limits which ids may
// pass, and a record is refused when it is shorter than its minimum or its head disagrees with the
// arguments, since receivers read fields at fixed offsets.
bool PlayerInfoCtrl::SendReplayMessage(int id, const void* bytes, int length) {
    // The ids a battle recording holds and the least each record must hold.
    static const struct {
        int id;
        int least;
    } kReplayed[] = {{1317, 12 + static_cast<int>(sizeof(MSG_RESP_GALAXYSHIP_TEMP))},
                     {1203, 20},
                     {1336, 4},
                     {1416, 16},
                     {1417, 14},
                     {1413, 14},
                     {1410, 1335},
                     {1415, 3299},
                     {1444, 22}};
    // The minimums in the table are all positive, so a value still negative after the search means
    // the id was not found.
    int least = -1;
    for (const auto& r : kReplayed)
        if (r.id == id) least = r.least;
    if (least < 0) {
        engine::Log::print("PlayerInfoCtrl::SendReplayMessage() id %d is not replayed", id);
        return false;
    }
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    // Bytes 0 to 1 of the head hold the size and bytes 2 to 3 the id. The size must match exactly:
    // a 1203 record passed with length 40 has to say 40. The length test stands first so that both
    // head reads stay inside the data.
    if (data == nullptr || length < least || msgfield::readU16(data) != length ||
        msgfield::readU16(data + 2) != id) {
        engine::Log::print("PlayerInfoCtrl::SendReplayMessage() record %d of length %d refused", id, length);
        return false;
    }
    SMessage* msg = SMessage::createWithData(id, bytes, length);
    if (msg == nullptr) return false;
    // Must be set before the post, because receivers tell recorded messages from live ones by this
    // flag.
    msg->setReplay(true);
    engine::Notifier::get().post(msg->GetMsgID(), msg);
    return true;
}

// ---- account ----

void PlayerInfoCtrl::SetPlayerInfo(uint64_t qelId, const char* name, const char* sessionKey) {
    m_playerInfo->qelId = qelId;
    m_registerFlag = 0;
    setRegisterName(name);
    NetCtrl::shareNetCtrl()->setSessionKey(sessionKey);
    MainViewCtrl::shareMainViewCtrl()->setLoadingStep(4);
}

void PlayerInfoCtrl::setGuid(uint64_t guid) { m_playerInfo->guid = guid; }

int PlayerInfoCtrl::getPlatId() const { return engine::Prefs::get().getInt("PlatId", kDefaultPlatId); }

void PlayerInfoCtrl::setGameServerList(const MSG_RESP_GAMESERVERLIST* record) {
    if (record == nullptr) return;
    MSG_RESP_GAMESERVERLIST* copy = new MSG_RESP_GAMESERVERLIST();
    // Copies the full structure whatever size the head declares, so the caller must supply that
    // many bytes. The copy is finished before the old list is deleted, which makes it possible to
    // pass in the stored list itself.
    std::memcpy(copy, record, sizeof(*copy));
    delete m_serverList;
    m_serverList = copy;
}

void PlayerInfoCtrl::AddFacebookFriend(uint64_t qelId, const char* facebookId, const char* name) {
    engine::Log::print("PlayerInfoCtrl::AddFacebookFriend() %llu %s %s", static_cast<unsigned long long>(qelId),
                       facebookId ? facebookId : "", name ? name : "");
}

// ---- stored records ----

void PlayerInfoCtrl::setPlayerRoleInfo(const MSG_ROLE_INFO* record) {
    // Handlers change a field of the stored role record and pass that same record here to announce
    // it; setRoleInfo then skips the copy. For a null record the copy is skipped too, while the
    // name is still rebuilt and 2600 still posted.
    m_playerInfo->setRoleInfo(record);
    char name[33];
    // The 32 name bytes may fill the field with no terminator, so the local copy has one byte more
    // for it.
    std::memcpy(name, m_playerInfo->roleInfo.name, 32);
    name[32] = '\0';
    setRegisterName(name);
    SendClientMessage(2600);
}

void PlayerInfoCtrl::setPlayerResourceInfo(const MSG_RESP_PLAYERRESOURCE* record) {
    m_playerInfo->setResourceInfo(record);
    SendClientMessage(2601);
    const MSG_RESP_PLAYERRESOURCE& res = m_playerInfo->resourceInfo;
    MSG_ROLE_INFO& role = m_playerInfo->roleInfo;
    // These values exist in both records, and the resource record is the source. A change made to
    // the role copy alone is lost at the next resource update.
    role.res48 = res.counter48;
    role.tollgateId = res.tollgateId;
    role.gene = res.gene;
    role.honour = res.honour;
    role.badge = res.badge;
    m_techInfoCtrl.setIncTechPercent(res.techPercent);
    // Passes the stored role to itself, which copies nothing but posts 2600. One resource update
    // therefore announces both 2601 and 2600.
    setPlayerRoleInfo(&role);
}

void PlayerInfoCtrl::setPlayerBuildInfo(const MSG_RESP_BUILDINFO* record) {
    m_buildInfoCtrl.SetBuildInfo(record);
    SendClientMessage(2603);
    // The index -1 compares every building in the list with the saved levels, not just one.
    SaveBuildingInfoToStorage(-1);
}

void PlayerInfoCtrl::setPlayerTaskInfo(const MSG_RESP_TASKINFO* record) {
    m_taskInfoCtrl.setTaskInfo(record);
    engine::Log::print("%s, before send client message.", "setPlayerTaskInfo");
    SendClientMessage(2609);
}

void PlayerInfoCtrl::setTollgateId(int id) {
    // All three copies must change together. setPlayerResourceInfo copies the resource value over
    // the role's, so setting the role alone would not last.
    m_playerInfo->roleInfo.tollgateId = id;
    m_playerInfo->resourceInfo.tollgateId = id;
    m_ectypeInfoCtrl.setTollgateId(id);
}

bool PlayerInfoCtrl::isToDaySignned() const {
    const MSG_RESP_SIGNIN_INFO& s = m_playerInfo->signInInfo;
    // Capped before the loop indexes the days array.
    const int days = s.dayCount > 31 ? 31 : s.dayCount;
    // True means nothing is left to claim, which is also the answer for an empty calendar.
    // Differing stamps or a negative last day make it false, as today is still open.
    bool answer = true;
    for (int i = 0; i < days; ++i) {
        if (s.curStamp != s.lastStamp) {
            if (i == 0) answer = false;
            continue;
        }
        if (s.lastDay < 0) {
            if (i == 0) answer = false;
            continue;
        }
        if (i == s.lastDay && s.claims != 0) {
            const int vip = m_playerInfo->vipType;
            const int need = s.days[i].vipType;
            // A day already claimed once stays open for a second claim when the player's VIP type
            // reaches the day's. With a need of 9 and VIP 10, claims = 1 gives false and claims =
            // 2 leaves true.
            if (vip >= 0 && need >= 0 && vip >= need && s.claims <= 1) answer = false;
        }
        // A last day recorded with no claims leaves the day after it open, provided that day is
        // still inside the calendar.
        if (i == s.lastDay + 1 && s.claims == 0) answer = false;
    }
    return answer;
}

int PlayerInfoCtrl::getMaxRobTimes() const {
    return std::atoi(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 2, 0, "MaxRobTimes"));
}

int PlayerInfoCtrl::getSpFreeMaxTimes() const {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    int times = std::atoi(source->FindAttribute(StaticTableSlot::SysParam, 3, 0, "MaxBuySpTimes"));
    const int vip = m_playerInfo->vipType;
    // Only VIP types 9 to 11 add to the base allowance. A base of 3 and a SpBuyNum of 2 would give
    // 5.
    if (vip >= 9 && vip <= 11) times += std::atoi(source->FindAttribute(StaticTableSlot::Buff, vip, "SpBuyNum"));
    return times;
}

int PlayerInfoCtrl::getExploreTimeResetElapseTime() const {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // Joining seconds and microseconds before dividing handles the borrow: from 10.9 s to 12.1 s
    // is 2000000 - 800000 = 1200000 microseconds, which gives 1 second.
    const long long usec = (now.sec - m_exploreResetSec) * 1000000LL + (now.usec - m_exploreResetUsec);
    return static_cast<int>(usec / 1000000LL);
}

// Moves the reference point of getExploreTimeResetElapseTime to now. Handlers call it when the
// explore counter changes or a purchase succeeds.
void PlayerInfoCtrl::restartExploreClock() {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_exploreResetSec = now.sec;
    m_exploreResetUsec = now.usec;
}

// ---- the login-time handler ----

void PlayerInfoCtrl::recvPlayerDataAfterLogin(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    // Recorded messages share ids with live ones, 1203 for example, and must not overwrite the
    // player's real data.
    if (msg == nullptr || msg->isReplay()) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1007: do_MSG_ROLE_INFO(data, length); break;
        case 1025:
            // Needs 37 bytes: the 4-byte head, the result byte at 4 and the 32-byte name from 5
            // on.
            if (RecordLength("PlayerInfoCtrl::recvPlayerDataAfterLogin", data, length, 37) < 0) break;
            if (data[4] == 0) {
                std::memcpy(m_playerInfo->roleInfo.name, data + 5, 32);
                // The last byte is forced to zero, so a name from this answer has at most 31
                // bytes.
                m_playerInfo->roleInfo.name[31] = '\0';
                setPlayerRoleInfo(&m_playerInfo->roleInfo);
            }
            break;
        case 1026: do_MSG_RESP_MODIFY_NAME_FLAG(data, length); break;
        case 1061:
            if (RecordLength("PlayerInfoCtrl::recvPlayerDataAfterLogin", data, length, 8) < 0) break;
            // The map store reads the same field when it observes 1061 itself, so the order of the
            // two writes does not matter. This call creates the store if there is none yet.
            GalaxyMapCtrl::shareGalaxyMapCtrl()->blockCount = read32(data + 4);
            break;
        case 1084: do_MSG_RESP_LOTTERYSTATUS(data, length); break;
        case 1111: do_MSG_RESP_MOVEHOME(data, length); break;
        case 1201:
            m_buildInfoCtrl.do_MSG_RESP_CREATEBUILD(data, length);
            SendClientMessage(2604);
            break;
        case 1203: {
            // The list ends with the last of its entries (at most 200).
            if (RecordLength("PlayerInfoCtrl::recvPlayerDataAfterLogin", data, length, 20) < 0) break;
            // Clamped before the multiplication below, which keeps the needed size within the
            // bounds of the record structure.
            const int count = std::clamp<int>(read32(data + 16), 0, MSG_RESP_BUILDINFO::kMaxBuildings);
            const int need = 20 + count * static_cast<int>(sizeof(MSG_RESP_BUILDINFO_TEMP));
            // The second check asks for the exact bytes of the counted entries. A list cut short
            // is refused whole, and the stored buildings stay as they were.
            const int usable = RecordLength("PlayerInfoCtrl::recvPlayerDataAfterLogin", data, length, need);
            if (usable < 0) break;
            MSG_RESP_BUILDINFO record;
            // Entries beyond the received ones read as zero.
            std::memset(&record, 0, sizeof(record));
            std::memcpy(&record, data, static_cast<size_t>(need));
            setPlayerBuildInfo(&record);
            m_shipInfoCtrl.requestUpdateBlueprintIDVector();
            break;
        }
        case 1214: do_MSG_RESP_PLAYERRESOURCE(data, length); break;
        case 1225: do_MSG_RESP_TIMEQUEUE(data, length); break;
        case 1640: {
            if (RecordLength("PlayerInfoCtrl::recvPlayerDataAfterLogin", data, length, 6) < 0) break;
            // The number of bytes to copy is the smallest of the head's size, the bytes received
            // and the size of the store.
            int size = msgfield::headSize(data);
            if (size > length) size = length;
            if (size > static_cast<int>(sizeof(m_lootDebris))) size = static_cast<int>(sizeof(m_lootDebris));
            // A head that declares less than 6 must not leave the count uncopied; the length check
            // above has already made sure that 6 bytes exist.
            if (size < 6) size = 6;
            MSG_RESP_LOOTDEBRIS record;
            std::memcpy(&record, data, static_cast<size_t>(size));
            // Only whole entries are counted, so a trailing partial one is dropped by the clamp
            // below.
            const int holds = (size - 6) / static_cast<int>(sizeof(LOOTDEBRIS_TEMP));
            if (record.count < 0 || record.count > holds) {
                engine::Log::print("PlayerInfoCtrl::recvPlayerDataAfterLogin() loot debris count %d clamped to %d",
                                   record.count, holds);
                record.count = static_cast<int16_t>(record.count < 0 ? 0 : holds);
            }
            m_lootDebris = record;
            SendClientMessage(2656);
            break;
        }
        case 1920: do_MSG_RESP_START_RATING(data, length); break;
        case 1925: do_MSG_RESP_SET_HEADPORTRAIT(data, length); break;
        case 1928: do_MSG_RESP_SIGNIN_INFO(data, length); break;
        case 1930: do_MSG_RESP_SIGNIN(data, length); break;
        case 1934: do_MSG_RESP_BUY_RESOURCE(data, length); break;
        case 1945: do_MSG_RESP_SP_TIME(data, length); break;
        case 1955: do_MSG_USER_ATTRIBUTE(data, length); break;
        case 1963: do_MSG_RESP_BUYEXPLORENUM(data, length); break;
        case 1965: do_MSG_RESP_EXPLORE(data, length); break;
        case 1977: do_MSG_RESP_SERVER_TIME(data, length); break;
        case 2052: m_commanderCtrl.newDayComming(); break;
        case 2062: do_MSG_RESP_VIPDAILYGAIN(data, length); break;
        case 2639: onRecvAccountBindResult(data, length); break;
        default: break;
    }
}

// ---- record handlers ----

void PlayerInfoCtrl::do_MSG_ROLE_INFO(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_ROLE_INFO", data, length,
                     static_cast<int>(sizeof(MSG_ROLE_INFO))) < 0)
        return;
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // Stamped on receipt because getServerTime_T adds the time passed since then to the date and
    // time held in this record.
    m_roleInfoSec = now.sec;
    m_roleInfoUsec = now.usec;
    MSG_ROLE_INFO record;
    std::memcpy(&record, data, sizeof(record));
    setPlayerRoleInfo(&record);
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
    m_lotteryCtrl.initLotteryTimeRecord();
}

void PlayerInfoCtrl::do_MSG_RESP_PLAYERRESOURCE(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_PLAYERRESOURCE", data, length,
                     static_cast<int>(sizeof(MSG_RESP_PLAYERRESOURCE))) < 0)
        return;
    MSG_RESP_PLAYERRESOURCE record;
    std::memcpy(&record, data, sizeof(record));
    // setResourceInfo copies as many bytes as the head declares. The length was checked against
    // the full structure, so the size is set to match and the whole record is taken.
    record.head.usSize = static_cast<uint16_t>(sizeof(record));
    // Must come before setPlayerResourceInfo, which overwrites the stored counter that this
    // compares with.
    if (record.exploreCounter != m_playerInfo->resourceInfo.exploreCounter) restartExploreClock();
    setPlayerResourceInfo(&record);
}

void PlayerInfoCtrl::do_MSG_USER_ATTRIBUTE(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_USER_ATTRIBUTE", data, length, 5) < 0) return;
    int count = data[4];
    // Entries of 41 bytes follow the head and the count byte. A record of 100 bytes holds (100 -
    // 5) / 41 = 2 of them.
    const int holds = (length - 5) / 41;
    if (count > holds) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_USER_ATTRIBUTE() count %d clamped to %d", count, holds);
        count = holds;
    }
    MSG_ROLE_INFO& role = m_playerInfo->roleInfo;
    unsigned char* res = reinterpret_cast<unsigned char*>(&m_playerInfo->resourceInfo);
    // Collects changes so that the update is announced once after the loop, and not at all when
    // every value was already stored.
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = data + 5 + i * 41;
        const int code = entry[0];
        // The value takes bytes 1 to 8 of an entry; the 32 bytes after it are not read here.
        const int64_t value = read64(entry + 1);
        // Most targets are 32-bit fields and take the low half, where a 64-bit -1 stays -1. Code
        // 39 is the exception and stores all 64 bits.
        const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
        if (code == 4) {
            if (role.guide == low) continue;
            role.guide = low;
        } else if (code == 39) {
            if (role.robRefill == value) continue;
            role.robRefill = value;
        } else if (code == 40) {
            if (role.robTimesLeft == low) continue;
            role.robTimesLeft = low;
        } else {
            const int offset = resourceOffsetForCode(code);
            if (offset < 0) {
                engine::Log::print("PlayerInfoCtrl::do_MSG_USER_ATTRIBUTE() unknown code %d skipped", code);
                continue;
            }
            if (read32(res + offset) == low) continue;
            msgfield::write32(res + offset, low);
        }
        changed = true;
    }
    // Serves role changes as well, since setPlayerResourceInfo ends by announcing the role record.
    if (changed) setPlayerResourceInfo(&m_playerInfo->resourceInfo);
}

void PlayerInfoCtrl::do_MSG_RESP_MODIFY_NAME_FLAG(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_MODIFY_NAME_FLAG", data, length, 8) < 0) return;
    m_playerInfo->nameState = read32(data + 4);
    // Forces an end to the text before it is tested and sent.
    m_playerInfo->pendingName[31] = '\0';
    // The rename request goes out only for state 0, and an empty pending name means there is
    // nothing to send.
    if (m_playerInfo->nameState == 0 && m_playerInfo->pendingName[0] != '\0') {
        SWaitBox::show(1025, -1);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UPDATEPLAYERNAME(m_playerInfo->pendingName);
    }
}

void PlayerInfoCtrl::do_MSG_RESP_SET_HEADPORTRAIT(const unsigned char* data, int length) {
    // Nine bytes reach exactly through the head id at offset 8.
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_SET_HEADPORTRAIT", data, length, 9) < 0) return;
    m_playerInfo->roleInfo.headId = static_cast<int8_t>(data[8]);
    setPlayerRoleInfo(&m_playerInfo->roleInfo);
}

void PlayerInfoCtrl::do_MSG_RESP_MOVEHOME(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_MOVEHOME", data, length, 56) < 0) return;
    // A non-zero result ends the handler before an item is used up or the home changes.
    if (read32(data + 44) != 0) return;
    const int propsId = read32(data + 48);
    const int selector = read32(data + 52);
    // Selector -1 means that no item paid for the move; otherwise one item of propsId is removed
    // from the bag.
    if (selector != -1) m_propsInfoCtrl.DelPropsCount(propsId, 1, selector);
    // The level-up memory builds its storage keys from this id, so levels are saved under a new
    // key after a move.
    m_playerInfo->roleInfo.homeId = read64(data + 36);
    setPlayerRoleInfo(&m_playerInfo->roleInfo);
}

void PlayerInfoCtrl::do_MSG_RESP_LOTTERYSTATUS(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_LOTTERYSTATUS", data, length, 8) < 0) return;
    m_playerInfo->roleInfo.luckyDrawUsed = read32(data + 4);
}

void PlayerInfoCtrl::do_MSG_RESP_START_RATING(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_START_RATING", data, length, 8) < 0) return;
    m_playerInfo->ratingState = read32(data + 4);
}

void PlayerInfoCtrl::do_MSG_RESP_VIPDAILYGAIN(const unsigned char* data, int length) {
    (void)data;
    (void)length;
    // The arrival of the message is the whole signal; its bytes are not read.
    m_playerInfo->roleInfo.vipDailyTaken = 1;
}

void PlayerInfoCtrl::do_MSG_RESP_SP_TIME(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_SP_TIME", data, length, 10) < 0) return;
    m_playerInfo->spTimerValue = read32(data + 4);
    m_playerInfo->spSeconds = static_cast<uint16_t>(read16(data + 8));
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // Kept beside the seconds value so that a reader can work out how much time has passed since
    // it arrived.
    m_playerInfo->spReceiptSec = now.sec;
    m_playerInfo->spReceiptUsec = now.usec;
}

void PlayerInfoCtrl::do_MSG_RESP_SIGNIN_INFO(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_SIGNIN_INFO", data, length, 9) < 0) return;
    // Bounded in the same way as the loot record: by the head, the bytes received and the
    // structure, but never below the 9 bytes that include the day count.
    int size = msgfield::headSize(data);
    if (size > length) size = length;
    if (size > static_cast<int>(sizeof(MSG_RESP_SIGNIN_INFO))) size = static_cast<int>(sizeof(MSG_RESP_SIGNIN_INFO));
    if (size < 9) size = 9;
    MSG_RESP_SIGNIN_INFO record;
    std::memcpy(&record, data, static_cast<size_t>(size));
    const int holds = (size - 9) / static_cast<int>(sizeof(SignInAward));
    // The day count is unsigned, so only the upper bound needs a test. isToDaySignned and
    // do_MSG_RESP_SIGNIN both rely on it when they check a day.
    if (record.dayCount > holds) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_RESP_SIGNIN_INFO() day count %d clamped to %d", record.dayCount,
                           holds);
        record.dayCount = static_cast<uint8_t>(holds);
    }
    m_playerInfo->signInInfo = record;
}

void PlayerInfoCtrl::do_MSG_RESP_SIGNIN(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_SIGNIN", data, length, 10) < 0) return;
    if (read32(data + 4) != 0) return;
    const int8_t day = static_cast<int8_t>(data[8]);
    MSG_RESP_SIGNIN_INFO& s = m_playerInfo->signInInfo;
    // Day -1 is accepted and stored, and isToDaySignned treats a negative last day as not signed
    // yet.
    if (day < -1 || day >= s.dayCount) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_RESP_SIGNIN() day %d outside the calendar of %d", day,
                           s.dayCount);
        return;
    }
    s.claims = data[9];
    // Equal stamps are what make isToDaySignned look at the last day and its claims. While they
    // differ, it reports today as open.
    s.lastStamp = s.curStamp;
    s.lastDay = day;
    SendClientMessage(2641);
}

void PlayerInfoCtrl::do_MSG_RESP_BUY_RESOURCE(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_BUY_RESOURCE", data, length, 8) < 0) return;
    if (read32(data + 4) != 0) Alert::getInstance()->show(CCLocalizedString("QuickPayText17"), 3.5f);
}

void PlayerInfoCtrl::do_MSG_RESP_BUYEXPLORENUM(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_BUYEXPLORENUM", data, length, 12) < 0) return;
    if (read32(data + 4) != 0) return;
    // A successful purchase restarts the clock even when the counter stays the same, unlike
    // do_MSG_RESP_EXPLORE, which restarts it on a change.
    restartExploreClock();
    const int counter = read32(data + 8);
    if (counter != m_playerInfo->resourceInfo.exploreCounter) {
        m_playerInfo->resourceInfo.exploreCounter = counter;
        setPlayerResourceInfo(&m_playerInfo->resourceInfo);
    }
}

void PlayerInfoCtrl::do_MSG_RESP_EXPLORE(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_EXPLORE", data, length, 16) < 0) return;
    if (read32(data + 4) != 0) return;
    int count = read32(data + 12);
    // The count is checked against the boxes that really follow the 16-byte front part, so the
    // loop never reads past the message.
    const int holds = (length - 16) / static_cast<int>(sizeof(BoxInfo));
    if (count < 0 || count > holds) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_RESP_EXPLORE() award count %d clamped to %d", count, holds);
        count = count < 0 ? 0 : holds;
    }
    for (int i = 0; i < count; ++i) {
        const unsigned char* box = data + 16 + i * static_cast<int>(sizeof(BoxInfo));
        const int n = read32(box + 4);
        // Zero and negative amounts are skipped, so an award entry cannot take items out of the
        // bag.
        if (n > 0) m_propsInfoCtrl.AddPropsCount(read32(box), n, 0);
    }
    const int counter = read32(data + 8);
    // The awards have been added by now, so an unchanged counter skips only the clock and the
    // resource update.
    if (counter == m_playerInfo->resourceInfo.exploreCounter) return;
    m_playerInfo->resourceInfo.exploreCounter = counter;
    restartExploreClock();
    setPlayerResourceInfo(&m_playerInfo->resourceInfo);
}

void PlayerInfoCtrl::onRecvAccountBindResult(const unsigned char* data, int length) {
    if (data == nullptr) return;
    if (RecordLength("PlayerInfoCtrl::onRecvAccountBindResult", data, length, 260) < 0) return;
    // The flag is set here and never cleared, so a failed answer leaves an existing binding as it
    // was.
    if (read32(data + 256) == 1) m_playerInfo->accountBound = 1;
}

// ---- player names ----

void PlayerInfoCtrl::setRegisterName(const char* name) {
    // The buffer is wiped before the name is read, so a caller must not pass m_playerName itself.
    // A null name leaves it empty.
    std::memset(m_playerName, 0, sizeof(m_playerName));
    if (name == nullptr) return;
    size_t n = 0;
    while (n < sizeof(m_playerName) - 1 && name[n] != '\0') ++n;
    std::memcpy(m_playerName, name, n);
    // del_sp: spaces out, in place.
    size_t w = 0;
    // The write position never passes the read position, which makes the in-place copy work. "Ab
    // Cd" first becomes "AbCdd" with w = 4, and the memset below then clears the leftover d.
    for (size_t r = 0; r < n; ++r)
        if (m_playerName[r] != ' ') m_playerName[w++] = m_playerName[r];
    std::memset(m_playerName + w, 0, sizeof(m_playerName) - w);
}

void PlayerInfoCtrl::clearRegisterName() { std::memset(m_playerName, 0, sizeof(m_playerName)); }

void PlayerInfoCtrl::loadWordFile(const char* fileName, const char* separator, std::vector<std::string>& words) {
    // Emptied first, so a missing file leaves no words. getRandomName then uses its fallback and
    // IsContainIllegalName finds nothing.
    words.clear();
    std::string text;
    engine::Files& files = engine::Files::get();
    if (!files.read(files.fullPath(fileName), text) || text.empty()) {
        engine::Log::print("PlayerInfoCtrl::loadWordFile() %s missing or empty", fileName);
        return;
    }
    // The files end with a line break, which goes.
    text.erase(text.size() - 1);
    if (text.empty()) return;
    ZurEvadi::split(text, separator, words);
}

void PlayerInfoCtrl::initRandName() {
    loadWordFile(CCGetCurrentLanguage() == 1 ? "randomnames.zh" : "randomnames.en", ",", m_randNameWords);
    // If the markers are not found both positions stay 0, which gives getRandomName a first-name
    // count of -1 and so its fallback.
    m_firstNamePos = 0;
    m_secondNamePos = 0;
    for (size_t i = 0; i < m_randNameWords.size(); ++i) {
        // Quotes and line breaks around a word must go, or the marker comparisons below would
        // fail.
        ZurEvadi::trim(m_randNameWords[i], " \f\n\t\r\v\"");
        if (m_randNameWords[i] == "first name") m_firstNamePos = static_cast<int>(i);
        if (m_randNameWords[i] == "second name") m_secondNamePos = static_cast<int>(i);
    }
}

void PlayerInfoCtrl::initFilterNameList() { loadWordFile("FilterChat_UTF8.txt", "\n", m_filterWords); }

std::string PlayerInfoCtrl::getRandomName() {
    const unsigned r1 = static_cast<unsigned>(ZurEvadi::getRand());
    const unsigned r2 = static_cast<unsigned>(ZurEvadi::getRand());
    const unsigned r3 = static_cast<unsigned>(ZurEvadi::getRand());
    const int words = static_cast<int>(m_randNameWords.size());
    // The list is one run of words: a marker, the first names, a second marker, the second names.
    // With 12 words and markers at 0 and 5 there are 5 - 0 - 1 = 4 first names and 12 - 5 - 1 = 6
    // second names.
    const int firstCount = m_secondNamePos - m_firstNamePos - 1;
    const int secondCount = words - m_secondNamePos - 1;
    const char letter[2] = {static_cast<char>('A' + r3 % 26), '\0'};
    if (firstCount <= 0 || secondCount <= 0) {
        // No usable word list: a name of our own rather than a bad index.
        engine::Log::print("PlayerInfoCtrl::getRandomName() no random-name words, using a fallback");
        return ZurEvadi::stringWithFormat("Pilot%s%04u", letter, (r1 ^ r2) % 10000u);
    }
    // The remainder runs from 0 to the count less one, so the + 1 skips the marker and the index
    // stays within its own section.
    const std::string& first = m_randNameWords[m_firstNamePos + 1 + static_cast<int>(r1 % firstCount)];
    const std::string& second = m_randNameWords[m_secondNamePos + 1 + static_cast<int>(r2 % secondCount)];
    const char* format = CCLocalizedString("RandomName", "%s%c%s");
    // A translated format may take the letter as a character or as a string, and the argument
    // passed has to match the specifier.
    if (std::strstr(format, "%c") != nullptr)
        return ZurEvadi::stringWithFormat(format, first, static_cast<int>(letter[0]), second);
    return ZurEvadi::stringWithFormat(format, first, letter, second);
}

bool PlayerInfoCtrl::IsContainIllegalName(const char* name) const {
    // A missing name counts as legal. Otherwise a filter word matches anywhere in the name, byte
    // for byte and with case, so "abc" refuses "xabcx" but not "ABC".
    if (name == nullptr) return false;
    for (const std::string& word : m_filterWords)
        if (std::strstr(name, word.c_str()) != nullptr) return true;
    return false;
}

// ---- time queue, buffs and server time ----

namespace {

// Whole seconds from one time value to another: the difference in
// milliseconds divided by 1000, truncated toward zero.
int64_t elapsedSeconds(const engine::Clock::TimeOfDay& from, const engine::Clock::TimeOfDay& to) {
    // A local clock set back gives a negative result: 2.5 seconds back is -2500 ms, which becomes
    // -2.
    const int64_t ms = ((to.sec - from.sec) * 1000000LL + (to.usec - from.usec)) / 1000;
    return ms / 1000;
}

// Saturates at the int limits, so large 64-bit sums do not wrap to the other sign.
int clampToInt(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

int floatToInt(float v) {
    // NaN is the one value unequal to itself, and it becomes 0.
    if (!(v == v)) return 0;
    // This is the largest float below 2^31. Converting a float outside the int range is undefined,
    // so both ends are caught before the cast.
    if (v >= 2147483520.f) return INT32_MAX;
    if (v <= -2147483648.f) return INT32_MIN;
    return static_cast<int>(v);
}

float buffFloat(int type, const char* key) {
    const char* text = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Buff, type, key);
    // A missing attribute gives 0, which callers treat as no bonus.
    return text == nullptr ? 0.f : static_cast<float>(std::strtod(text, nullptr));
}

}  // namespace

// What differs between the gold, helium-3 and metal figures.
struct PlayerInfoCtrl::Production {
    // Building type whose output is added up over all its buildings.
    int producerType;
    // Attribute of the Building table that holds the output for a level.
    const char* outKey;
    // Technology that raises this output by a percentage.
    int techId;
    const char* bonusKey;  // of the technology and of the boost building
    // Kind handed to GetAddBufferValue: 1 money, 2 metal, 3 gas.
    int buffKind;
    // Building type whose level sets the percentage added under flag 8.
    int boosterType;
};

namespace {

const char* const kMoneyBonus = "IncreaseMoneyOut";
const char* const kGasBonus = "IncreaseHe3Out";
const char* const kMetalBonus = "IncreaseMetalOut";

}  // namespace

void PlayerInfoCtrl::do_MSG_RESP_TIMEQUEUE(const unsigned char* data, int length) {
    const int head = static_cast<int>(sizeof(MSG_RESP_TIMEQUEUE));
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_TIMEQUEUE", data, length, head) < 0) return;
    engine::Log::print("-------->resp time queue<------------");
    const int holds = (length - head) / static_cast<int>(sizeof(MSG_RESP_TIMEQUEUE_TEMP));
    int count = read32(data + 4);
    if (count < 0 || count > holds) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_RESP_TIMEQUEUE() count %d clamped to %d", count, holds);
        count = count < 0 ? 0 : holds;
    }
    const int oldVip = m_playerInfo->vipType;
    // Reset before the new list is read, so a list with no running VIP entry leaves the type at
    // -1.
    m_playerInfo->vipType = -1;
    bool vipChanged = false;
    // What the old entries have left now; a later entry of a type wins.
    std::map<int, int64_t> projected;
    // Must be taken before the receipt time is replaced below, because it measures the age of the
    // old entries.
    const int64_t elapsed = getTimeQueueElapseTime();
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : m_timeQueue) {
        const int type = e.type;  // packed fields are read by value
        // An old entry of 100 seconds read 30 seconds ago has 70 left. A new entry of the same VIP
        // type with 600 is then an extension, while one with 70 is not.
        projected[type] = static_cast<int64_t>(e.secondsLeft) - elapsed;
    }

    m_timeQueueReceipt = engine::Clock::timeOfDay();
    m_timeQueue.clear();
    for (int i = 0; i < count; ++i) {
        MSG_RESP_TIMEQUEUE_TEMP e;
        // Copied out bytewise, since the entries lie at unaligned positions in the message.
        std::memcpy(&e, data + head + i * static_cast<int>(sizeof(e)), sizeof(e));
        m_timeQueue.push_back(e);
        const int type = e.type;
        const int secondsLeft = e.secondsLeft;
        // Types 9 to 11 are the VIP ones. If several are running, the last in the list sets both
        // the type and the change flag.
        if (secondsLeft > 0 && type > 8 && type <= 11) {
            m_playerInfo->vipType = static_cast<int8_t>(type);
            vipChanged = type != oldVip;
            // The same VIP type extended beyond what was left.
            auto it = projected.find(type);
            if (it != projected.end() && it->second < secondsLeft) vipChanged = true;
        }
    }
    SendClientMessage(2641);
    SendClientMessage(2604);
    // 2654 is posted for a new VIP type or an extension and carries the type as four bytes, while
    // the two messages above go out for every accepted list.
    if (vipChanged) {
        const int32_t vip = m_playerInfo->vipType;
        SendClientMessage(2654, &vip, static_cast<int>(sizeof(vip)));
    }
}

void PlayerInfoCtrl::do_MSG_RESP_SERVER_TIME(const unsigned char* data, int length) {
    if (RecordLength("PlayerInfoCtrl::do_MSG_RESP_SERVER_TIME", data, length,
                     static_cast<int>(sizeof(MSG_RESP_SERVER_TIME))) < 0)
        return;
    engine::Log::print("-------->resp server time<------------");
    m_serverTimeAtLogin = msgfield::readU64(data + 4);
}

const std::vector<MSG_RESP_TIMEQUEUE_TEMP>& PlayerInfoCtrl::GetTimeQueue(
    engine::Clock::TimeOfDay& receipt) const {
    // The seconds in the entries count from this receipt time, so a caller has to subtract what
    // has passed since.
    receipt = m_timeQueueReceipt;
    return m_timeQueue;
}

int PlayerInfoCtrl::getTimeQueueElapseTime() const {
    return clampToInt(elapsedSeconds(m_timeQueueReceipt, engine::Clock::timeOfDay()));
}

bool PlayerInfoCtrl::isHaveTimeQueueStateByType(int type) const {
    // Tests presence only: an entry that has run out still counts until the next list replaces it.
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : m_timeQueue)
        if (e.type == type) return true;
    return false;
}

const MSG_RESP_TIMEQUEUE_TEMP* PlayerInfoCtrl::getCurrentVipData() const {
    // Uses the seconds as received, without taking off the time passed. The pointer leads into
    // m_timeQueue and becomes invalid when the next time-queue record is handled.
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : m_timeQueue)
        if (e.secondsLeft > 0 && e.type >= 9 && e.type <= 11) return &e;
    return nullptr;
}

int PlayerInfoCtrl::getShieldTime() const {
    if (m_timeQueue.empty()) return 0;
    int64_t total = 0;
    bool any = false;
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : m_timeQueue) {
        // Only types 1 to 4 count towards the shield.
        if (e.type < 1 || e.type > 4) continue;
        total += e.secondsLeft;
        any = true;
    }
    if (!any) return 0;
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const int64_t ms =
        ((now.sec - m_timeQueueReceipt.sec) * 1000000LL + (now.usec - m_timeQueueReceipt.usec)) / 1000;
    // The elapsed time is taken once from the sum and not from each entry. Entries of 100 and 50
    // seconds after 30.5 seconds leave 119.5, which is rounded up to 120, so a started second
    // still counts.
    const double left = static_cast<double>(total) - static_cast<double>(ms) / 1000.0;
    if (left < 0) return 0;
    const double up = std::ceil(left);
    return up >= 2147483647.0 ? INT32_MAX : static_cast<int>(up);
}

float PlayerInfoCtrl::GetBufferValue(int type) const {
    // Compares whole clock seconds and ignores microseconds. From 10.9 s to 12.1 s this gives 2,
    // where getTimeQueueElapseTime gives 1.
    const int64_t elapsed = engine::Clock::timeOfDay().sec - m_timeQueueReceipt.sec;
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : m_timeQueue)
        if (e.type == type && elapsed < e.secondsLeft) return buffFloat(type, "Value");
    return 0.f;
}

// Adds the VIP share and the timed boost for one resource, both as fractions of the base output:
// 0.1 and 0.2 give 0.3. An unknown kind gives 0.
float PlayerInfoCtrl::GetAddBufferValue(int kind) const {
    const char* vipKey = nullptr;
    int boostType = -1;
    switch (kind) {
        case 1:
            vipKey = "MoneyPlus";
            boostType = 7;
            break;
        case 2:
            vipKey = "MetalPlus";
            boostType = 5;
            break;
        case 3:
            vipKey = "GasPlus";
            boostType = 6;
            break;
        default:
            return 0.f;
    }
    const int64_t elapsed = engine::Clock::timeOfDay().sec - m_timeQueueReceipt.sec;
    const int vip = m_playerInfo->vipType;
    float result = 0.f;
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : m_timeQueue) {
        if (e.type == vip && elapsed < e.secondsLeft) {
            result += buffFloat(vip, vipKey);
            // The VIP share is counted once, even if the list holds several running entries of
            // that type.
            break;
        }
    }
    return result + GetBufferValue(boostType);
}

int PlayerInfoCtrl::producerOutput(int type, const char* key, int level) const {
    // production passes level -1 when the player has no booster building, and that must count as
    // no output.
    if (level < 0) return 0;
    return BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, level, key));
}

int PlayerInfoCtrl::GetBulidingMoney(int level) const {
    return producerOutput(3, "OutMoney", level);
}
int PlayerInfoCtrl::GetBulidingGas(int level) const {
    return producerOutput(1, "OutHelium_3", level);
}
int PlayerInfoCtrl::GetBulidingMetal(int level) const {
    return producerOutput(2, "OutMetal", level);
}
// The three Add figures are percentages, unlike the plain amounts above; production scales them by
// 0.01.
int PlayerInfoCtrl::GetBulidingAddMoney(int level) const {
    return producerOutput(25, kMoneyBonus, level);
}
int PlayerInfoCtrl::GetBulidingAddGas(int level) const {
    return producerOutput(22, kGasBonus, level);
}
int PlayerInfoCtrl::GetBulidingAddMetal(int level) const {
    return producerOutput(21, kMetalBonus, level);
}

// With flags 0 the result is the base output; with any flag it is the bonus alone, without the
// base. Bit 1 adds the technology, 2 the alliance, 4 the VIP and timed boosts, 8 the booster
// building. The full figure is therefore the result for 0 plus the result for 15.
int PlayerInfoCtrl::production(const Production& kind, int flags) const {
    const MSG_RESP_BUILDINFO* list = m_buildInfoCtrl.GetBuildInfo();
    int count = list->count;
    if (count < 0) count = 0;
    if (count > MSG_RESP_BUILDINFO::kMaxBuildings) count = MSG_RESP_BUILDINFO::kMaxBuildings;
    int64_t base = 0;
    // The level -1 stands for no booster building.
    int boosterLevel = -1;
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_BUILDINFO_TEMP& e = list->entries[i];
        if (e.type == kind.producerType) base += producerOutput(kind.producerType, kind.outKey, e.level);
        // The output of several producers is summed, but of several boosters only the last one's
        // level is used.
        if (e.type == kind.boosterType) boosterLevel = e.level;
    }
    if (flags == 0) return clampToInt(base);

    int64_t bonus = 0;
    if (flags & 1) {
        const int level = m_techInfoCtrl.getLevelFromID(kind.techId);
        if (level > 0) {
            const int percent = BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(
                StaticTableSlot::BuildingTech, kind.techId, level, kind.bonusKey));
            // Integer division drops the fraction: 5 percent of 1250 is 6250 / 100 = 62.
            bonus = percent * base / 100;
        }
    }
    if (flags & 2) {
        // A consortiaId of -1 means that the player is in no alliance.
        if (m_playerInfo->roleInfo.consortiaId != -1) {
            // This method is const, so the controller has to be cast to reach GetConsortiaMyself,
            // which is called on a non-const object.
            CConsortiaInfoCtrl* alliance = const_cast<CConsortiaInfoCtrl*>(&m_consortiaInfoCtrl);
            bonus += static_cast<int64_t>(alliance->GetConsortiaMyself()->productionBonus) * base / 100;
        }
    }
    // The buff value is already a fraction, so it multiplies the base directly: 0.1 of 1250 adds
    // 125 to the bonus so far.
    if (flags & 4)
        bonus = floatToInt(static_cast<float>(bonus) +
                           static_cast<float>(base) * GetAddBufferValue(kind.buffKind));
    if (flags & 8) {
        const float f =
            static_cast<float>(producerOutput(kind.boosterType, kind.bonusKey, boosterLevel)) * 0.01f;
        bonus = floatToInt(static_cast<float>(bonus) + static_cast<float>(base) * f);
    }
    return clampToInt(bonus);
}

int PlayerInfoCtrl::GetAddMoney(int flags) const {
    // The producer and booster types here must agree with GetBulidingMoney (3) and
    // GetBulidingAddMoney (25). The gas and metal rows below pair with their own getters in the
    // same way.
    static const Production kMoney = {3, "OutMoney", 108, kMoneyBonus, 1, 25};
    return production(kMoney, flags);
}

int PlayerInfoCtrl::GetAddGas(int flags) const {
    static const Production kGas = {1, "OutHelium_3", 107, kGasBonus, 3, 22};
    return production(kGas, flags);
}

int PlayerInfoCtrl::GetAddMetal(int flags) const {
    static const Production kMetal = {2, "OutMetal", 106, kMetalBonus, 2, 21};
    return production(kMetal, flags);
}

float PlayerInfoCtrl::getVIPBuildCreateDecreaseTimeRate() const {
    // A negative type means no VIP, so the rate is 0 and the table is not searched.
    const int vip = m_playerInfo->vipType;
    return vip < 0 ? 0.f : buffFloat(vip, "CreateBuildPlus");
}

float PlayerInfoCtrl::getVIPTechReseachDeccreaseTimeRate() const {
    const int vip = m_playerInfo->vipType;
    return vip < 0 ? 0.f : buffFloat(vip, "TechPlus");
}

// Gives the table rates for the current VIP type without looking at the time left, whereas
// GetAddBufferValue counts an entry only while it runs.
void PlayerInfoCtrl::getVIPResIncreaseProductionRate(float& metal, float& helium3, float& money) const {
    const int vip = m_playerInfo->vipType;
    metal = vip < 0 ? 0.f : buffFloat(vip, "MetalPlus");
    helium3 = vip < 0 ? 0.f : buffFloat(vip, "GasPlus");
    money = vip < 0 ? 0.f : buffFloat(vip, "MoneyPlus");
}

bool PlayerInfoCtrl::checkResourceAddValid(int& metal, int& helium3, int& gold) const {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // The level of building 4 selects the row that holds all three storage limits.
    const int storeLevel = m_buildInfoCtrl.getBuildingLevelByID(4);
    const MSG_RESP_PLAYERRESOURCE& res = m_playerInfo->resourceInfo;
    struct Gain {
        // A reference, so lowering it in the loop changes the caller's own argument.
        int& amount;
        int64_t stored;
        const char* capKey;
    };
    Gain gains[3] = {{metal, res.metal, "MostMetal"},
                     {helium3, res.helium, "MostHelium_3"},
                     {gold, res.gold, "MostMoney"}};
    bool valid = true;
    for (Gain& g : gains) {
        // Signed 64-bit throughout: a loss is never turned into a gain, nor
        // a large stored amount into a wipe.
        if (g.amount <= 0) continue;
        const int64_t cap =
            BaseXMLReader::readInt(source->FindAttribute(StaticTableSlot::Building, 4, storeLevel, g.capKey));
        // With a limit of 1000 and 900 stored, a gain of 250 is cut to 100 and the result becomes
        // false. With 1200 already stored the room is -200, so the gain becomes 0.
        if (static_cast<int64_t>(g.amount) + g.stored <= cap) continue;
        const int64_t room = cap - g.stored;
        g.amount = room < 0 ? 0 : clampToInt(room);
        valid = false;
    }
    return valid;
}

int PlayerInfoCtrl::CanBuyBuildQueueNum() {
    return m_techInfoCtrl.getLimitMaxBuildQueue() - m_techInfoCtrl.getMaxBuildQueue();
}

// Stores the local clock, not a server time. It restarts the elapsed seconds that
// getServerTimeBySecond and getServerTime_T add to their stored values.
void PlayerInfoCtrl::saveServerTime() {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_roleInfoSec = now.sec;
    m_roleInfoUsec = now.usec;
}

int PlayerInfoCtrl::getElapseTime() const {
    engine::Clock::TimeOfDay ref;
    ref.sec = m_roleInfoSec;
    ref.usec = m_roleInfoUsec;
    return clampToInt(elapsedSeconds(ref, engine::Clock::timeOfDay()));
}

int PlayerInfoCtrl::getServerTimeBySecond() const {
    const uint32_t low = static_cast<uint32_t>(m_serverTimeAtLogin & 0xFFFFFFFFu);
    // Added as unsigned numbers, where wrapping is defined. A stored 1700000000 and 25 elapsed
    // seconds give 1700000025.
    return static_cast<int32_t>(low + static_cast<uint32_t>(getElapseTime()));
}

int PlayerInfoCtrl::getServerTime_T() const {
    const MSG_ROLE_INFO& role = m_playerInfo->roleInfo;
    const uint32_t day = role.serverDayTime;
    std::tm tm = {};
    // The time of day comes as seconds since midnight: 45296 splits into 12 hours, 34 minutes and
    // 56 seconds.
    tm.tm_hour = static_cast<int>(day / 3600);
    tm.tm_min = static_cast<int>((day / 60) % 60);
    tm.tm_sec = static_cast<int>(day % 60);
    // The tm structure counts years from 1900 and months from 0, while the record holds the full
    // year and months from 1.
    tm.tm_year = role.year - 1900;
    tm.tm_mon = role.month - 1;
    tm.tm_mday = role.day;
    tm.tm_isdst = 0;
    // mktime reads the fields in the device's own time zone, and tm_isdst = 0 declares them to be
    // standard time.
    const int64_t at = static_cast<int64_t>(std::mktime(&tm));
    return static_cast<int32_t>(static_cast<uint32_t>(at) + static_cast<uint32_t>(getElapseTime()));
}

std::string PlayerInfoCtrl::serverTimeToString() const {
    return ZurEvadi::formatTime(static_cast<time_t>(getServerTimeBySecond()),
                                CCGetCurrentLanguage() == 1 ? 8 : -5);
}

// ---- level-up memory ----

namespace {

// "BuildSave%lld" or "TechSave%lld" with the home id; a translated format
// that does not take the id is not used.
std::string levelSaveKey(const char* format, int64_t homeId) {
    const long long id = static_cast<long long>(homeId);
    const char* localized = CCLocalizedString(format, format);
    if (localized != nullptr && std::strcmp(localized, format) != 0) {
        const std::string key = ZurEvadi::stringWithFormat(localized, id);
        // A result equal to the format means that the id was not put in, and such a key would be
        // the same for every home.
        if (key != localized) return key;
        engine::Log::print("PlayerInfoCtrl::levelSaveKey() format \"%s\" refused", localized);
    }
    return ZurEvadi::stringWithFormat(format, id);
}

// Stored numbers: id or index in the low 16 bits, the level in the high 16
// bits as a signed value (a placed building is -1).
std::map<int, int> readLevels(const std::string& text) {
    std::map<int, int> levels;
    std::vector<std::string> pieces;
    ZurEvadi::split(text, ",", pieces);
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        char* end = nullptr;
        // Parsed as 64 bits because SaveTechInfoToStorage writes the level as an unsigned half,
        // which can exceed the int range.
        const long long v = std::strtoll(piece.c_str(), &end, 10);
        // No digit was consumed, so the piece is skipped and the other levels still load.
        if (end == piece.c_str()) {
            engine::Log::print("PlayerInfoCtrl::readLevels() \"%s\" is not a number", piece.c_str());
            continue;
        }
        const uint32_t bits = static_cast<uint32_t>(static_cast<uint64_t>(v));
        // 131075 is 2 * 65536 + 3, so entry 3 has level 2. -65533 has the bits 0xFFFF0003, so
        // entry 3 has level -1.
        levels[static_cast<int>(bits & 0xFFFFu)] = static_cast<int16_t>(static_cast<uint16_t>(bits >> 16));
    }
    return levels;
}

}  // namespace

void PlayerInfoCtrl::SaveBuildingInfoToStorage(int index) {
    const MSG_RESP_BUILDINFO* list = m_buildInfoCtrl.GetBuildInfo();
    const int64_t homeId = m_playerInfo->roleInfo.homeId;
    // A list whose owner is not the home id is neither compared nor saved, so the levels
    // remembered for the home stay intact. It still ends the login check.
    if (list->ownerId != static_cast<uint64_t>(homeId)) {
        m_buildCheckDone = 1;
        return;
    }
    const std::string key = levelSaveKey("BuildSave%lld", homeId);
    engine::Prefs& prefs = engine::Prefs::get();
    // Read before the new text is written at the end, which replaces it under the same key.
    const std::string stored = prefs.getString(key);
    const std::map<int, int> levels = readLevels(stored);
    // The level-ups collected by the one check after login must survive later saves, so the count
    // is reset only while that check is pending.
    if (!m_buildCheckDone) m_buildLevelUpCount = 0;
    int count = list->count;
    if (count < 0) count = 0;
    if (count > MSG_RESP_BUILDINFO::kMaxBuildings) count = MSG_RESP_BUILDINFO::kMaxBuildings;
    std::string text;
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_BUILDINFO_TEMP& e = list->entries[i];
        // With nothing stored yet, every building would look changed, so a first run just saves.
        // The index narrows the comparison only; the text below always takes in the whole list.
        if ((index < 0 || index == e.index) && !m_buildCheckDone && !stored.empty()) {
            const auto it = levels.find(e.index);
            // A building missing from the saved text counts as level 0, so a new one is reported
            // as soon as its level is anything else.
            const int old = it == levels.end() ? 0 : it->second;
            if (old != e.level && m_buildLevelUpCount < kMaxLevelUps) {
                BuildLevelUp& up = m_buildLevelUps[m_buildLevelUpCount++];
                up.type = e.type;
                up.index = e.index;
                up.level = e.level;
            }
        }
        if (i > 0) text += ",";
        // Multiplied rather than shifted so that a negative level works too: index 3 at level -1
        // is stored as -65533.
        text += std::to_string(static_cast<long long>(e.index) + static_cast<long long>(e.level) * 65536);
    }
    prefs.setString(key, text);
    prefs.flush();
    m_buildCheckDone = 1;
}

void PlayerInfoCtrl::SaveTechInfoToStorage() {
    const CLIENT_TECHINFO* list = m_techInfoCtrl.getTechInfo();
    const std::string key = levelSaveKey("TechSave%lld", m_playerInfo->roleInfo.homeId);
    engine::Prefs& prefs = engine::Prefs::get();
    const std::string stored = prefs.getString(key);
    const std::map<int, int> levels = readLevels(stored);
    if (!m_techCheckDone) m_techLevelUpCount = 0;
    int count = list->techCount;
    if (count < 0) count = 0;
    if (count > CLIENT_TECHINFO::kMaxTechs) count = CLIENT_TECHINFO::kMaxTechs;
    std::string text;
    for (int i = 0; i < count; ++i) {
        const CLIENT_TECH_TEMP& e = list->techs[i];
        // An id of 0 marks an empty slot.
        if (e.techId == 0) continue;
        if (!m_techCheckDone && !stored.empty()) {
            // readLevels keeps the low 16 bits as the key, so the id is cut the same way for the
            // lookup.
            const auto it = levels.find(static_cast<uint16_t>(e.techId));
            const int old = it == levels.end() ? 0 : it->second;
            if (old != e.level) {
                if (m_techLevelUpCount < kMaxLevelUps) {
                    TechLevelUp& up = m_techLevelUps[m_techLevelUpCount++];
                    up.id = e.techId;
                    up.level = static_cast<int8_t>(e.level);
                }
                // Called for every changed technology, also for those that no longer fit into the
                // level-up list.
                m_techInfoCtrl.showUpdateComplete(e.techId, false);
            }
        }
        // Skipped slots make the loop index useless as a test for the first number, so the text
        // itself decides whether a comma is due.
        if (!text.empty()) text += ",";
        // The level goes in as its unsigned 16-bit pattern: id 5 at level -1 is 65535 * 65536 + 5
        // = 4294901765, which readLevels turns back into -1.
        text += std::to_string(static_cast<long long>(e.techId) +
                               static_cast<long long>(static_cast<uint16_t>(e.level)) * 65536);
    }
    prefs.setString(key, text);
    m_techCheckDone = 1;
}

void PlayerInfoCtrl::ExamLoginLevelUpInfo() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    for (int i = 0; i < m_buildLevelUpCount; ++i)
        hud->addExpParticleByIndexAndID(m_buildLevelUps[i].index, m_buildLevelUps[i].type);
    // All technologies share one effect, with index -1 in place of a building, while each building
    // above gets its own.
    if (m_techLevelUpCount > 0) hud->addExpParticleByIndexAndID(-1, MainUICtrl::kResearchEffectId);
    // Emptying both lists makes a second call show nothing.
    m_buildLevelUpCount = 0;
    m_techLevelUpCount = 0;
}
