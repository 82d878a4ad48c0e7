#include "DataCtrl/PlayerInfoCtrl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/Alert.h"
#include "Common/LocalizedString.h"
#include "Common/SMessage.h"
#include "Common/ZurEvadi.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/RadarInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"

using msgfield::read16;
using msgfield::read32;
using msgfield::read64;

constexpr int PlayerInfoCtrl::kLoginInitIds[8];

namespace {

PlayerInfoCtrl* s_hub = nullptr;

// The records the login-time handler observes.
const int kHubMsgIds[] = {1925, 1061, 1303, 1304, 1212, 1216, 1007, 1026, 1054, 1340, 1308, 1369,
                          1065, 1214, 1314, 1201, 1203, 1111, 1225, 1025, 2639, 1930, 1928, 1934,
                          1084, 1920, 1945, 1955, 2062, 1640, 1963, 1965, 1977, 2052};

// A record shorter than what its handler reads is logged and ignored.
bool hasLength(const char* method, const unsigned char* data, int length, int need) {
    if (data != nullptr && length >= need) return true;
    engine::Log::print("PlayerInfoCtrl::%s() short record, length %d, need %d", method, length, need);
    return false;
}

// User-attribute codes of the resource record: code -> byte offset.
int resourceOffsetForCode(int code) {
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
        s_hub = new PlayerInfoCtrl();
        s_hub->initPlayerInfo();
        s_hub->initsubInfoCtrl();
    }
    return s_hub;
}

bool PlayerInfoCtrl::hasInstance() { return s_hub != nullptr; }

void PlayerInfoCtrl::releasePlayerInfoCtrl() {
    if (s_hub == nullptr) return;
    PlayerInfoCtrl* hub = s_hub;
    ChatMsgDataMgr::releaseInstance();
    delete hub->m_serverList;
    hub->m_serverList = nullptr;
    delete hub->m_playerInfo;
    hub->m_playerInfo = nullptr;
    RadarInfoCtrl::releaseRadarInfoCtrl();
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
    if (s_hub == this) s_hub = nullptr;
}

void PlayerInfoCtrl::initPlayerInfo() {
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
    m_lootDebris.count = 0;
}

void PlayerInfoCtrl::resetData() {
    m_registerFlag = 0;
    std::memset(m_playerName, 0, sizeof(m_playerName));
}

void PlayerInfoCtrl::initMesageFunc() {
    AddMsg(kHubMsgIds, static_cast<int>(sizeof(kHubMsgIds) / sizeof(kHubMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(PlayerInfoCtrl::recvPlayerDataAfterLogin));
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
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
    m_loginInitMsg.clear();
    for (int id : kLoginInitIds) m_loginInitMsg.insert(id);
}

void PlayerInfoCtrl::AddLoginInitMsg(int id) { m_loginInitMsg.insert(id); }

void PlayerInfoCtrl::ClearLoginInitMsg() { m_loginInitMsg.clear(); }

bool PlayerInfoCtrl::CheckInitMsg(int id) {
    if (m_loginInitMsg.empty()) return false;
    m_loginInitMsg.erase(id);
    return m_loginInitMsg.empty();
}

void PlayerInfoCtrl::SetLoadingFinish() { MainViewCtrl::shareMainViewCtrl()->setLoadingFinish(); }

// ---- client messages ----

void PlayerInfoCtrl::SendClientMessage(int id) { SendClientMessage(id, nullptr, 0); }

void PlayerInfoCtrl::SendClientMessage(int id, const void* bytes, int length) {
    if (length < 0 || (length > 0 && bytes == nullptr)) {
        engine::Log::print("PlayerInfoCtrl::SendClientMessage() bad payload for %d, length %d", id, length);
        return;
    }
    SMessage* msg = SMessage::createWithData(id, bytes, length);
    if (msg == nullptr) return;
    engine::Notifier::get().post(msg->GetMsgID(), msg);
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
    m_playerInfo->setRoleInfo(record);
    char name[33];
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
    role.res48 = res.counter48;
    role.tollgateId = res.tollgateId;
    role.gene = res.gene;
    role.honour = res.honour;
    role.badge = res.badge;
    m_techInfoCtrl.setIncTechPercent(res.techPercent);
    setPlayerRoleInfo(&role);
}

void PlayerInfoCtrl::setPlayerBuildInfo(const MSG_RESP_BUILDINFO* record) {
    m_buildInfoCtrl.SetBuildInfo(record);
    SendClientMessage(2603);
}

void PlayerInfoCtrl::setPlayerTaskInfo(const MSG_RESP_TASKINFO* record) {
    m_taskInfoCtrl.setTaskInfo(record);
    engine::Log::print("%s, before send client message.", "setPlayerTaskInfo");
    SendClientMessage(2609);
}

void PlayerInfoCtrl::setTollgateId(int id) {
    m_playerInfo->roleInfo.tollgateId = id;
    m_playerInfo->resourceInfo.tollgateId = id;
    m_ectypeInfoCtrl.setTollgateId(id);
}

bool PlayerInfoCtrl::isToDaySignned() const {
    const MSG_RESP_SIGNIN_INFO& s = m_playerInfo->signInInfo;
    const int days = s.dayCount > 31 ? 31 : s.dayCount;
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
            if (vip >= 0 && need >= 0 && vip >= need && s.claims <= 1) answer = false;
        }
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
    if (vip >= 9 && vip <= 11) times += std::atoi(source->FindAttribute(StaticTableSlot::Buff, vip, "SpBuyNum"));
    return times;
}

int PlayerInfoCtrl::getExploreTimeResetElapseTime() const {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const long long usec = (now.sec - m_exploreResetSec) * 1000000LL + (now.usec - m_exploreResetUsec);
    return static_cast<int>(usec / 1000000LL);
}

void PlayerInfoCtrl::restartExploreClock() {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_exploreResetSec = now.sec;
    m_exploreResetUsec = now.usec;
}

// ---- the login-time handler ----

void PlayerInfoCtrl::recvPlayerDataAfterLogin(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1007: do_MSG_ROLE_INFO(data, length); break;
        case 1025:
            if (!hasLength("recvPlayerDataAfterLogin", data, length, 37)) break;
            if (data[4] == 0) {
                std::memcpy(m_playerInfo->roleInfo.name, data + 5, 32);
                m_playerInfo->roleInfo.name[31] = '\0';
                setPlayerRoleInfo(&m_playerInfo->roleInfo);
            }
            break;
        case 1026: do_MSG_RESP_MODIFY_NAME_FLAG(data, length); break;
        case 1061:
            if (!hasLength("recvPlayerDataAfterLogin", data, length, 8)) break;
            GalaxyMapCtrl::shareGalaxyMapCtrl()->blockCount = read32(data + 4);
            break;
        case 1084: do_MSG_RESP_LOTTERYSTATUS(data, length); break;
        case 1111: do_MSG_RESP_MOVEHOME(data, length); break;
        case 1201:
            m_buildInfoCtrl.do_MSG_RESP_CREATEBUILD(data, length);
            SendClientMessage(2604);
            break;
        case 1203: {
            if (!hasLength("recvPlayerDataAfterLogin", data, length, static_cast<int>(sizeof(MSG_RESP_BUILDINFO))))
                break;
            MSG_RESP_BUILDINFO record;
            std::memcpy(&record, data, sizeof(record));
            setPlayerBuildInfo(&record);
            m_shipInfoCtrl.requestUpdateBlueprintIDVector();
            break;
        }
        case 1214: do_MSG_RESP_PLAYERRESOURCE(data, length); break;
        case 1640: {
            if (!hasLength("recvPlayerDataAfterLogin", data, length, 6)) break;
            int size = msgfield::headSize(data);
            if (size > length) size = length;
            if (size > static_cast<int>(sizeof(m_lootDebris))) size = static_cast<int>(sizeof(m_lootDebris));
            if (size < 6) size = 6;
            MSG_RESP_LOOTDEBRIS record;
            std::memcpy(&record, data, static_cast<size_t>(size));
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
        case 2052: m_commanderCtrl.newDayComming(); break;
        case 2062: do_MSG_RESP_VIPDAILYGAIN(data, length); break;
        case 2639: onRecvAccountBindResult(data, length); break;
        default: break;
    }
}

// ---- record handlers ----

void PlayerInfoCtrl::do_MSG_ROLE_INFO(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_ROLE_INFO", data, length, static_cast<int>(sizeof(MSG_ROLE_INFO)))) return;
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_roleInfoSec = now.sec;
    m_roleInfoUsec = now.usec;
    MSG_ROLE_INFO record;
    std::memcpy(&record, data, sizeof(record));
    setPlayerRoleInfo(&record);
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
    m_lotteryCtrl.initLotteryTimeRecord();
}

void PlayerInfoCtrl::do_MSG_RESP_PLAYERRESOURCE(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_PLAYERRESOURCE", data, length, static_cast<int>(sizeof(MSG_RESP_PLAYERRESOURCE))))
        return;
    MSG_RESP_PLAYERRESOURCE record;
    std::memcpy(&record, data, sizeof(record));
    record.head.usSize = static_cast<uint16_t>(sizeof(record));
    if (record.exploreCounter != m_playerInfo->resourceInfo.exploreCounter) restartExploreClock();
    setPlayerResourceInfo(&record);
}

void PlayerInfoCtrl::do_MSG_USER_ATTRIBUTE(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_USER_ATTRIBUTE", data, length, 5)) return;
    int count = data[4];
    const int holds = (length - 5) / 41;
    if (count > holds) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_USER_ATTRIBUTE() count %d clamped to %d", count, holds);
        count = holds;
    }
    MSG_ROLE_INFO& role = m_playerInfo->roleInfo;
    unsigned char* res = reinterpret_cast<unsigned char*>(&m_playerInfo->resourceInfo);
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = data + 5 + i * 41;
        const int code = entry[0];
        const int64_t value = read64(entry + 1);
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
    if (changed) setPlayerResourceInfo(&m_playerInfo->resourceInfo);
}

void PlayerInfoCtrl::do_MSG_RESP_MODIFY_NAME_FLAG(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_MODIFY_NAME_FLAG", data, length, 8)) return;
    m_playerInfo->nameState = read32(data + 4);
    m_playerInfo->pendingName[31] = '\0';
    if (m_playerInfo->nameState == 0 && m_playerInfo->pendingName[0] != '\0') {
        SWaitBox::show(1025, -1);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UPDATEPLAYERNAME(m_playerInfo->pendingName);
    }
}

void PlayerInfoCtrl::do_MSG_RESP_SET_HEADPORTRAIT(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_SET_HEADPORTRAIT", data, length, 9)) return;
    m_playerInfo->roleInfo.headId = static_cast<int8_t>(data[8]);
    setPlayerRoleInfo(&m_playerInfo->roleInfo);
}

void PlayerInfoCtrl::do_MSG_RESP_MOVEHOME(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_MOVEHOME", data, length, 56)) return;
    if (read32(data + 44) != 0) return;
    const int propsId = read32(data + 48);
    const int selector = read32(data + 52);
    if (selector != -1) m_propsInfoCtrl.DelPropsCount(propsId, 1, selector);
    m_playerInfo->roleInfo.homeId = read64(data + 36);
    setPlayerRoleInfo(&m_playerInfo->roleInfo);
}

void PlayerInfoCtrl::do_MSG_RESP_LOTTERYSTATUS(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_LOTTERYSTATUS", data, length, 8)) return;
    m_playerInfo->roleInfo.luckyDrawUsed = read32(data + 4);
}

void PlayerInfoCtrl::do_MSG_RESP_START_RATING(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_START_RATING", data, length, 8)) return;
    m_playerInfo->ratingState = read32(data + 4);
}

void PlayerInfoCtrl::do_MSG_RESP_VIPDAILYGAIN(const unsigned char* data, int length) {
    (void)data;
    (void)length;
    m_playerInfo->roleInfo.vipDailyTaken = 1;
}

void PlayerInfoCtrl::do_MSG_RESP_SP_TIME(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_SP_TIME", data, length, 10)) return;
    m_playerInfo->spTimerValue = read32(data + 4);
    m_playerInfo->spSeconds = static_cast<uint16_t>(read16(data + 8));
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_playerInfo->spReceiptSec = now.sec;
    m_playerInfo->spReceiptUsec = now.usec;
}

void PlayerInfoCtrl::do_MSG_RESP_SIGNIN_INFO(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_SIGNIN_INFO", data, length, 9)) return;
    int size = msgfield::headSize(data);
    if (size > length) size = length;
    if (size > static_cast<int>(sizeof(MSG_RESP_SIGNIN_INFO))) size = static_cast<int>(sizeof(MSG_RESP_SIGNIN_INFO));
    if (size < 9) size = 9;
    MSG_RESP_SIGNIN_INFO record;
    std::memcpy(&record, data, static_cast<size_t>(size));
    const int holds = (size - 9) / static_cast<int>(sizeof(SignInAward));
    if (record.dayCount > holds) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_RESP_SIGNIN_INFO() day count %d clamped to %d", record.dayCount,
                           holds);
        record.dayCount = static_cast<uint8_t>(holds);
    }
    m_playerInfo->signInInfo = record;
}

void PlayerInfoCtrl::do_MSG_RESP_SIGNIN(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_SIGNIN", data, length, 10)) return;
    if (read32(data + 4) != 0) return;
    const int8_t day = static_cast<int8_t>(data[8]);
    MSG_RESP_SIGNIN_INFO& s = m_playerInfo->signInInfo;
    if (day < -1 || day >= s.dayCount) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_RESP_SIGNIN() day %d outside the calendar of %d", day,
                           s.dayCount);
        return;
    }
    s.claims = data[9];
    s.lastStamp = s.curStamp;
    s.lastDay = day;
    SendClientMessage(2641);
}

void PlayerInfoCtrl::do_MSG_RESP_BUY_RESOURCE(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_BUY_RESOURCE", data, length, 8)) return;
    if (read32(data + 4) != 0) Alert::getInstance()->show(CCLocalizedString("QuickPayText17"), 3.5f);
}

void PlayerInfoCtrl::do_MSG_RESP_BUYEXPLORENUM(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_BUYEXPLORENUM", data, length, 12)) return;
    if (read32(data + 4) != 0) return;
    restartExploreClock();
    const int counter = read32(data + 8);
    if (counter != m_playerInfo->resourceInfo.exploreCounter) {
        m_playerInfo->resourceInfo.exploreCounter = counter;
        setPlayerResourceInfo(&m_playerInfo->resourceInfo);
    }
}

void PlayerInfoCtrl::do_MSG_RESP_EXPLORE(const unsigned char* data, int length) {
    if (!hasLength("do_MSG_RESP_EXPLORE", data, length, 16)) return;
    if (read32(data + 4) != 0) return;
    int count = read32(data + 12);
    const int holds = (length - 16) / static_cast<int>(sizeof(BoxInfo));
    if (count < 0 || count > holds) {
        engine::Log::print("PlayerInfoCtrl::do_MSG_RESP_EXPLORE() award count %d clamped to %d", count, holds);
        count = count < 0 ? 0 : holds;
    }
    for (int i = 0; i < count; ++i) {
        const unsigned char* box = data + 16 + i * static_cast<int>(sizeof(BoxInfo));
        const int n = read32(box + 4);
        if (n > 0) m_propsInfoCtrl.AddPropsCount(read32(box), n, 0);
    }
    const int counter = read32(data + 8);
    if (counter == m_playerInfo->resourceInfo.exploreCounter) return;
    m_playerInfo->resourceInfo.exploreCounter = counter;
    restartExploreClock();
    setPlayerResourceInfo(&m_playerInfo->resourceInfo);
}

void PlayerInfoCtrl::onRecvAccountBindResult(const unsigned char* data, int length) {
    if (data == nullptr) return;
    if (!hasLength("onRecvAccountBindResult", data, length, 260)) return;
    if (read32(data + 256) == 1) m_playerInfo->accountBound = 1;
}

// ---- player names ----

void PlayerInfoCtrl::setRegisterName(const char* name) {
    std::memset(m_playerName, 0, sizeof(m_playerName));
    if (name == nullptr) return;
    size_t n = 0;
    while (n < sizeof(m_playerName) - 1 && name[n] != '\0') ++n;
    std::memcpy(m_playerName, name, n);
    // del_sp: spaces out, in place.
    size_t w = 0;
    for (size_t r = 0; r < n; ++r)
        if (m_playerName[r] != ' ') m_playerName[w++] = m_playerName[r];
    std::memset(m_playerName + w, 0, sizeof(m_playerName) - w);
}

void PlayerInfoCtrl::clearRegisterName() { std::memset(m_playerName, 0, sizeof(m_playerName)); }

void PlayerInfoCtrl::loadWordFile(const char* fileName, const char* separator, std::vector<std::string>& words) {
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
    m_firstNamePos = 0;
    m_secondNamePos = 0;
    for (size_t i = 0; i < m_randNameWords.size(); ++i) {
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
    const int firstCount = m_secondNamePos - m_firstNamePos - 1;
    const int secondCount = words - m_secondNamePos - 1;
    const char letter[2] = {static_cast<char>('A' + r3 % 26), '\0'};
    if (firstCount <= 0 || secondCount <= 0) {
        // No usable word list: a name of our own rather than a bad index.
        engine::Log::print("PlayerInfoCtrl::getRandomName() no random-name words, using a fallback");
        return ZurEvadi::stringWithFormat("Pilot%s%04u", letter, (r1 ^ r2) % 10000u);
    }
    const std::string& first = m_randNameWords[m_firstNamePos + 1 + static_cast<int>(r1 % firstCount)];
    const std::string& second = m_randNameWords[m_secondNamePos + 1 + static_cast<int>(r2 % secondCount)];
    const char* format = CCLocalizedString("RandomName", "%s%c%s");
    if (std::strstr(format, "%c") != nullptr)
        return ZurEvadi::stringWithFormat(format, first, static_cast<int>(letter[0]), second);
    return ZurEvadi::stringWithFormat(format, first, letter, second);
}

bool PlayerInfoCtrl::IsContainIllegalName(const char* name) const {
    if (name == nullptr) return false;
    for (const std::string& word : m_filterWords)
        if (std::strstr(name, word.c_str()) != nullptr) return true;
    return false;
}
