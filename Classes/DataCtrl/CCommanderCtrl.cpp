/*
 * Keeps the player's commanders in two maps, short summaries and full details, both under the text
 * of the commander's id, and changes them as server messages arrive. DealMsg passes a record to
 * its handler, which checks the length first, then edits the maps, moves props in or out of the
 * bag, and may ask the server for fresh data or post a client message. A commander can be in one
 * map and not in the other, so the two copies are looked up and updated separately. The fleet link
 * is stored in both, with -1 for no fleet. The last part keeps up to five of the player's own loot
 * wins and the state of the recruit discount.
 */
#include "DataCtrl/CCommanderCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"

using msgfield::read16;
using msgfield::read32;
using msgfield::read64;
using msgfield::read8;

namespace {

// Init registers these ids. Some of them, such as 1503, 1516 and 10017, have no case in DealMsg
// and end in its default branch. A new case there needs its id here too.
const int kCommanderMsgIds[] = {1501, 1503, 1505, 1507, 1509, 1511, 1513, 1514, 1516, 1518, 1519, 1546,
                                1523, 1525, 1526, 1527, 1529, 1531, 1961, 1533, 1534, 1536, 1538, 1540,
                                1542, 1341, 1317, 1321, 1544, 1936, 1641, 1643, 10016, 10017, 10018};

const char kMissing[] = "Error: Can't Find Commander";

// Both maps are keyed by this text, so a lookup, insertion or erasure by id has to go through here
// to find the same entry.
std::string key(long long id) {
    return ZurEvadi::i64toa(id);
}

// Entries that the count asks for and the usable length holds whole.
int clampedCount(const char* method, int count, int usable, int offset, int entrySize, int capacity) {
    // Whole entries only: with 100 usable bytes, an offset of 16 and entries of 73 bytes, 84 / 73
    // gives room for 1, and a count of 2 is cut to 1. A record that ends at or before the offset
    // has room for none.
    int room = usable > offset ? (usable - offset) / entrySize : 0;
    room = std::min(room, capacity);
    // The count comes from the wire. A negative one becomes 0 and a large one is cut to the room,
    // so the callers' loops stay inside the record.
    if (count < 0 || count > room) {
        engine::Log::print("CCommanderCtrl::%s() count %d, room for %d", method, count, room);
        return count < 0 ? 0 : room;
    }
    return count;
}

// Returns a copy, as an entry in the byte stream need not be aligned for direct access. The caller
// must already have checked that the whole entry lies within the record.
MSG_RESP_COMMANDERBASEINFO_TEMP summaryAt(const unsigned char* p) {
    MSG_RESP_COMMANDERBASEINFO_TEMP s;
    std::memcpy(static_cast<void*>(&s), p, sizeof(s));
    // A name that fills its field arrives without an end mark, so the last byte is forced to zero
    // before the name is used as text.
    s.name[sizeof(s.name) - 1] = '\0';
    return s;
}

PropsInfoCtrl* bag() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
}

// The wire value is read as signed and the player's guid is unsigned; the cast makes equal bit
// patterns compare as equal.
bool isOwnGuid(const unsigned char* p) {
    return static_cast<uint64_t>(read64(p)) == PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid();
}

// A missing attribute and a text that is not a number both give 0, so callers cannot tell them
// from a real 0.
int intAttribute(const char* value) {
    return value ? std::atoi(value) : 0;
}

}  // namespace

CCommanderCtrl::CCommanderCtrl() {
    m_inviteReceipt = engine::Clock::TimeOfDay();
}

CCommanderCtrl::~CCommanderCtrl() = default;

void CCommanderCtrl::Init() {
    // The length is worked out from the array, so adding an id to the list needs no change here.
    AddMsg(kCommanderMsgIds, static_cast<int>(sizeof(kCommanderMsgIds) / sizeof(kCommanderMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void CCommanderCtrl::clear() {
    m_nextInviteTime = 0;
    m_baseInfos.clear();
    m_detailInfos.clear();
    // Only the counts are reset. The old entries stay in the arrays and are overwritten as new
    // ones come in.
    m_lootBroadcast.count = 0;
    m_ownLoot.count = 0;
    // 100 is the value for no discount, the same one getVaildRecruitDiscountValue returns outside
    // the offer.
    m_recruitDiscount = 100;
    // -1 means that the number left is not known yet; the next 10018 then sets it to the maximum.
    m_recruitDiscountLeft = -1;
    m_recruitDiscountMax = 0;
    m_discountStart = 0;
    m_discountEnd = 0;
    CModuleBase::clear();
}

void CCommanderCtrl::DealMsg(engine::Object* object) {
    // An object of another class, or a null one, gives null here and is ignored.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    if (msg->isReplay()) return;  // a replayed battle changes no stored state
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1501: do_MSG_RESP_CREATECOMMANDER(data, length); break;
        case 1505: do_MSG_RESP_DELETECOMMANDER(data, length); break;
        case 1507: do_MSG_RESP_COMMANDERINFO(data, length); break;
        // 1509 and 1511 share one layout and one handler; the name passed along is used for the
        // log alone.
        case 1509: do_MSG_RESP_RELIVECOMMANDER(data, length, "do_MSG_RESP_RELIVECOMMANDER"); break;
        case 1511: do_MSG_RESP_RELIVECOMMANDER(data, length, "do_MSG_RESP_RESUMECOMMANDER"); break;
        case 1513: do_MSG_RESP_CLEARCOMMANDERPERCENT(data, length); break;
        case 1514: do_MSG_RESP_COMMANDERBASEINFO(data, length); break;
        case 1519: do_MSG_RESP_COMMANDERCARD(data, length); break;
        case 1523: do_MSG_RESP_UNIONCOMMANDERCARD(data, length); break;
        case 1525: do_MSG_RESP_COMMANDERCHANGECARD(data, length); break;
        case 1527: do_MSG_RESP_REFRESHCOMMANDERBASEINFO(data, length); break;
        case 1529: do_MSG_RESP_COMMANDERINSERTSTONE(data, length); break;
        case 1531: do_MSG_RESP_COMMANDERUNIONSTONE(data, length); break;
        case 1536: do_MSG_RESP_UNIONDOUBLESKILLCARD(data, length); break;
        case 1538: do_MSG_RESP_UNBINDCOMMANDERCARD(data, length); break;
        case 1542: do_MSG_RESP_COMMANDERPROPERTYSTONE(data, length); break;
        case 1544: do_MSG_RESP_COMMANDERUPGRADE(data, length); break;
        case 1546: do_MSG_RESP_EXCHANGE_COMMANDERCARD(data, length); break;
        // 1641 and 1643 carry the same entries. The flag decides whether the head is kept and
        // which client message follows.
        case 1641: do_MSG_RESP_LOOTINFO_BROADCAST(data, length, false); break;
        case 1643: do_MSG_RESP_LOOTINFO_BROADCAST(data, length, true); break;
        case 1936: do_MSG_RESP_RECYCLE_COMMANDERCARD(data, length); break;
        case 1961: do_MSG_RESP_COMMANDEREXTRACTSTONE(data, length); break;
        case 1317: do_MSG_RESP_CREATESHIPTEAM(data, length); break;
        case 1341: do_MSG_RESP_DELSHIPTEAMBROADCAST(data, length); break;
        case 10016: do_MSG_RESP_ADD_LIMIT_DATA(data, length); break;
        case 10018: do_MSG_OPEN_COMMANDER_DISCOUNT(data, length); break;
        default: break;  // observed by the screens
    }
}

// ---- lookups ---------------------------------------------------------------

bool CCommanderCtrl::getCommanderDetailInfo(long long id, MSG_RESP_COMMANDERINFO& out, bool request) {
    auto it = m_detailInfos.find(key(id));
    // An entry with id -1 stands for no commander. It is erased and treated as missing, so that
    // the request below can still go out.
    if (it != m_detailInfos.end() && it->second.info.commanderId == -1) {
        m_detailInfos.erase(it);
        it = m_detailInfos.end();
    }
    if (it == m_detailInfos.end()) {
        // The request is only sent here. The call still returns false with out unchanged, and the
        // caller has to ask again once the details have arrived.
        if (request) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERINFO(id, 0);
        return false;
    }
    MSG_RESP_COMMANDERINFOEX& ex = it->second;
    // The server sends no notice for the end of the recovery in this path, so it is worked out
    // from the arrival time. With arrival at 1000 and a recovery time of 60, state 1 still holds
    // at 1060 and becomes 0 at 1061. The summary's own state is not touched.
    if (ex.info.state == 1 && engine::Clock::seconds() - ex.arrivalSec > ex.info.recoveryTime)
        ex.info.state = 0;
    out = ex.info;
    return true;
}

bool CCommanderCtrl::getCommanderBaseInfo(long long id, MSG_RESP_COMMANDERBASEINFO_TEMP& out) {
    auto it = m_baseInfos.find(key(id));
    if (it == m_baseInfos.end()) return false;
    // Same clean-up as for the details: an entry with id -1 is removed and reported as not found,
    // and out keeps its old content.
    if (it->second.commanderId == -1) {
        m_baseInfos.erase(it);
        return false;
    }
    out = it->second;
    return true;
}

// The pointer leads into the stored entry, so writing through it changes the map. Do not keep it
// across DeleteCommander or clear, which destroy the entry. Unlike getCommanderBaseInfo, this does
// not weed out entries with id -1.
MSG_RESP_COMMANDERBASEINFO_TEMP* CCommanderCtrl::GetBaseInfoById(long long id) {
    auto it = m_baseInfos.find(key(id));
    return it == m_baseInfos.end() ? nullptr : &it->second;
}

MSG_RESP_COMMANDERINFO* CCommanderCtrl::GetInfoById(long long id) {
    auto it = m_detailInfos.find(key(id));
    return it == m_detailInfos.end() ? nullptr : &it->second.info;
}

// Walks the map comparing card ids and stops at the first match, so of two commanders with the
// same card only one is found.
MSG_RESP_COMMANDERBASEINFO_TEMP* CCommanderCtrl::GetBaseInfoBySkillId(int card) {
    for (auto& e : m_baseInfos)
        if (e.second.cardId == card) return &e.second;
    return nullptr;
}

MSG_RESP_COMMANDERINFO* CCommanderCtrl::GetInfoBySkillId(int card) {
    for (auto& e : m_detailInfos)
        if (e.second.info.cardId == card) return &e.second.info;
    return nullptr;
}

MSG_RESP_COMMANDERINFO* CCommanderCtrl::getRelateCommanderInfo(long long fleetId) {
    // -1 is what commanders without a fleet carry. Without this check the search would return the
    // first one who has no fleet.
    if (fleetId == -1) return nullptr;
    for (auto& e : m_detailInfos)
        if (e.second.info.fleetId == fleetId) return &e.second.info;
    return nullptr;
}

MSG_RESP_COMMANDERBASEINFO_TEMP* CCommanderCtrl::getRelateCommanderBaseInfo(long long fleetId) {
    if (fleetId == -1) return nullptr;
    for (auto& e : m_baseInfos)
        if (e.second.fleetId == fleetId) return &e.second;
    return nullptr;
}

int CCommanderCtrl::getIdleCommanderNum() const {
    int n = 0;
    // Idle takes both conditions: no fleet, and state 0. A commander in state 1 or 2 is not
    // counted even though his fleet link is -1.
    for (const auto& e : m_baseInfos)
        if (e.second.fleetId == -1 && e.second.state == 0) ++n;
    return n;
}

bool CCommanderCtrl::hasCommanderBySkillID(int card) const {
    for (const auto& e : m_baseInfos)
        if (e.second.cardId == card) return true;
    return false;
}

bool CCommanderCtrl::hasCommanderByPropsId(int propsId) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Only props with PackID 1 go on to the card comparison. A prop with no such attribute yields
    // 0 and is answered with false.
    if (intAttribute(source->FindFirstAttributeBySecond(StaticTableSlot::Props, propsId, "PackID")) != 1)
        return false;
    return hasCommanderBySkillID(
        intAttribute(source->FindFirstAttributeBySecond(StaticTableSlot::Props, propsId, "SkillID")));
}

bool CCommanderCtrl::DeleteCommander(long long id) {
    const std::string k = key(id);
    // The first erasure is done on its own line and the second is the left operand of the ||, so
    // both run in any case. Written as one || of the two, a hit in the first map would leave the
    // details behind. The result is true if either map held the commander.
    const bool held = m_baseInfos.erase(k) > 0;
    return (m_detailInfos.erase(k) > 0) || held;
}

void CCommanderCtrl::requestUpdateCommmanderInfo(long long id, bool force) {
    // Without force, a commander whose details are already held is not asked for again, even if
    // they are old.
    if (force || m_detailInfos.find(key(id)) == m_detailInfos.end())
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERINFO(id, 0);
}

void CCommanderCtrl::requestUpdateCommmandersInfo() {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    // Details are requested for the first summary only. The fleet arrangement is requested even
    // when there are no commanders.
    if (!m_baseInfos.empty()) net->get_MSG_REQUEST_COMMANDERINFO(m_baseInfos.begin()->second.commanderId, 0);
    net->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
}

int CCommanderCtrl::getCommanderLevelMaxExp(int level, int cardType) {
    // A negative level or a level without a table row gives -1, while a row that lacks the wanted
    // column gives 0.
    if (level < 0) return -1;
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Commander, 1, level);
    if (row.empty()) return -1;
    // Card types 3, 4 and 5 have their own columns and all others use Exp1. For card type 4 at
    // level 10 the result is Exp3 of the row for level 10.
    const char* name = "Exp1";
    if (cardType == 3) name = "Exp2";
    else if (cardType == 4) name = "Exp3";
    else if (cardType == 5) name = "Exp4";
    auto it = row.find(name);
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}

int CCommanderCtrl::getCurPlayerComanderCapcity() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Before the player record exists the capacity is 0, and the level is not read.
    if (hub->getPlayerInfo() == nullptr) return 0;
    const int level = hub->getPlayerResourceInfo()->level;
    return intAttribute(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Levels, level, "commandernum"));
}

// ---- life cycle ------------------------------------------------------------

void CCommanderCtrl::do_MSG_RESP_CREATECOMMANDER(const unsigned char* data, int length) {
    engine::Log::print("-------->resp create commander<------------");
    // Four bytes of head and one summary of 73 bytes.
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_CREATECOMMANDER", data, length, 4 + 73) < 0) return;
    const MSG_RESP_COMMANDERBASEINFO_TEMP s = summaryAt(data + 4);
    // -1 is the mark for no commander; stored, it would make an entry that getCommanderBaseInfo
    // later throws away.
    if (s.commanderId == -1) return;
    m_baseInfos[key(s.commanderId)] = s;
}

void CCommanderCtrl::do_MSG_RESP_DELETECOMMANDER(const unsigned char* data, int length) {
    engine::Log::print("-------->resp delete commander<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_DELETECOMMANDER", data, length, 12) < 0) return;
    // Tested before the deletion, so removing the last commander still asks for the new fleet
    // arrangement.
    if (!m_baseInfos.empty()) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
    DeleteCommander(read64(data + 4));
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander info<------------");
    // Through the state byte at least; the rest keeps the constructor's values.
    const int usable = RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERINFO", data, length, 51);
    if (usable < 0) return;
    MSG_RESP_COMMANDERINFOEX ex;
    // Copies no more than the structure holds, so a longer record cannot run over it, and a
    // shorter one leaves the tail as constructed.
    std::memcpy(static_cast<void*>(&ex.info), data,
                std::min(static_cast<size_t>(usable), sizeof(MSG_RESP_COMMANDERINFO)));
    ex.info.name[sizeof(ex.info.name) - 1] = '\0';
    // The related commanders start at 172 with 12 bytes each: 196 usable bytes hold (196 - 172) /
    // 12 = 2 of them. A record that ends before 172 has none, whatever its count says.
    const int related = clampedCount("do_MSG_RESP_COMMANDERINFO", ex.info.relatedCount, usable, 172,
                                     static_cast<int>(sizeof(COMMANDER_RELATE_TEMP)),
                                     MSG_RESP_COMMANDERINFO::kRelatedMax);
    // The reduced count is stored back, so that later readers of the entry do not go past the
    // commanders that really arrived.
    ex.info.relatedCount = static_cast<int8_t>(related);
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // getCommanderDetailInfo measures the recovery time from this moment.
    ex.arrivalSec = static_cast<int32_t>(now.sec);
    ex.arrivalUsec = static_cast<int32_t>(now.usec);
    m_detailInfos[key(ex.info.commanderId)] = ex;

    // Details alone do not create a summary; an existing one is brought into line with them.
    if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(ex.info.commanderId)) {
        s->cardLevel = static_cast<uint8_t>(ex.info.cardLevel & 0xFF);
        s->fleetId = ex.info.fleetId;
        // The fleet's record has its own copy of the commander's level in extra306[2], which must
        // follow a change. The fleet link was refreshed just above, so the lookup uses the fleet
        // he is in now. The team may be absent.
        if (s->level != ex.info.level) {
            s->level = ex.info.level;
            ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
            if (MSG_RESP_SHIPTEAMINFO* team = ships->GetShipTeamInfo(s->fleetId))
                team->extra306[2] = static_cast<uint8_t>(ex.info.level);
        }
    }

    for (int k = 0; k < related; ++k) {
        const unsigned char* p = data + 172 + k * 12;
        const int64_t c = read64(p);
        const int32_t state = read32(p + 8);
        // A commander in state 1 or 2 cannot stay with a fleet, so his link is cut in whichever
        // maps hold him.
        const bool unfit = state == 1 || state == 2;
        if (MSG_RESP_COMMANDERINFO* d = GetInfoById(c)) {
            d->state = static_cast<int8_t>(state & 0xFF);
            // The link is set to -1 before the removal and the request. A repeated report then
            // finds no fleet and does neither again, unless newer details have set a link in the
            // meantime.
            if (d->fleetId != -1 && unfit) {
                d->fleetId = -1;
                PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->RemoveShipTeamInfoByCommanderID(c);
                NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERINFO(c, 0);
            }
        }
        // Done apart from the details, as the summary may be the only entry. In that case the link
        // is cleared without a fleet removal or a request.
        if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(c)) {
            s->state = state;
            if (s->fleetId != -1 && unfit) s->fleetId = -1;
        }
    }
    // Posted last, when both maps and the fleet list have been brought up to date, so a receiver
    // reads the finished state.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2611);
}

void CCommanderCtrl::do_MSG_RESP_RELIVECOMMANDER(const unsigned char* data, int length, const char* name) {
    engine::Log::print("-------->resp %s<------------", name);
    if (RecordLength((std::string("CCommanderCtrl::") + name).c_str(), data, length, 16) < 0) return;
    // In this record the id takes four bytes, followed by the prop that was spent at 8 and its
    // flag at 12.
    const long long id = read32(data + 4);
    const int32_t flag = read32(data + 12);
    // A flag of -1 means that no prop was used up, so the bag stays as it is.
    if (flag != -1) bag()->DelPropsCount(read32(data + 8), 1, flag);
    // The two copies are reset independently; one that is missing is logged and does not stop the
    // other.
    if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(id)) s->state = 0;
    else engine::Log::print("CCommanderCtrl::%s() %s", name, kMissing);
    if (MSG_RESP_COMMANDERINFO* d = GetInfoById(id)) d->state = 0;
    else engine::Log::print("CCommanderCtrl::%s() %s", name, kMissing);
}

void CCommanderCtrl::do_MSG_RESP_CLEARCOMMANDERPERCENT(const unsigned char* data, int length) {
    engine::Log::print("-------->resp clear commander percent<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_CLEARCOMMANDERPERCENT", data, length, 56) < 0) return;
    const long long id = read64(data + 4);
    if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(id)) s->level = static_cast<int8_t>(data[12]);
    else engine::Log::print("CCommanderCtrl::do_MSG_RESP_CLEARCOMMANDERPERCENT() %s", kMissing);
    if (MSG_RESP_COMMANDERINFO* d = GetInfoById(id)) {
        d->exp = read32(data + 16);
        // These attributes arrive in the stored form and are copied as they are, while 1527 sends
        // them as 16-bit integers that need converting.
        std::memcpy(d->attributes, data + 20, sizeof(d->attributes));
        d->value920 = read32(data + 40);
        d->value928 = read32(data + 48);
        d->value932 = read32(data + 52);
    } else {
        engine::Log::print("CCommanderCtrl::do_MSG_RESP_CLEARCOMMANDERPERCENT() %s", kMissing);
    }
    // As in the revival records, -1 means that no prop was spent; otherwise one of prop 924 is
    // taken with this flag.
    const int32_t flag = read32(data + 36);
    if (flag != -1) bag()->DelPropsCount(924, 1, flag);
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERBASEINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander base info<------------");
    const int usable = RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERBASEINFO", data, length, 16);
    if (usable < 0) return;
    // The entries begin after 16 bytes. The map has no fixed size, so the last argument is just a
    // high ceiling, and below it the record's length sets the limit.
    const int count = clampedCount("do_MSG_RESP_COMMANDERBASEINFO", read32(data + 4), usable, 16, 73, 1 << 20);
    // Entries are added or replaced by id. Commanders that the record does not mention stay in the
    // map.
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_COMMANDERBASEINFO_TEMP s = summaryAt(data + 16 + i * 73);
        m_baseInfos[key(s.commanderId)] = s;
    }
    // The invite time and its moment of receipt belong together; setting one without the other
    // would shift the countdown.
    m_nextInviteTime = read32(data + 8);
    m_inviteReceipt = engine::Clock::timeOfDay();
    engine::Log::print("do_MSG_RESP_COMMANDERBASEINFO End");
}

void CCommanderCtrl::do_MSG_RESP_REFRESHCOMMANDERBASEINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp refresh commander base info<------------");
    const int usable = RecordLength("CCommanderCtrl::do_MSG_RESP_REFRESHCOMMANDERBASEINFO", data, length, 8);
    if (usable < 0) return;
    const int count =
        clampedCount("do_MSG_RESP_REFRESHCOMMANDERBASEINFO", read32(data + 4), usable, 8, 24, 1 << 20);
    for (int i = 0; i < count; ++i) {
        const unsigned char* p = data + 8 + i * 24;
        const int64_t id = read64(p);
        // Compares the id inside the entry and not the map's key. Commanders without details are
        // passed over, and no entry is created for them.
        for (auto& e : m_detailInfos) {
            MSG_RESP_COMMANDERINFO& d = e.second.info;
            if (d.commanderId != id) continue;
            d.exp = read32(p + 8);
            // Four 16-bit values at 12, 14, 16 and 18 of the entry become floats, the type the
            // details keep.
            for (int a = 0; a < 4; ++a) d.attributes[a] = static_cast<float>(read16(p + 12 + 2 * a));
            d.cardId = read16(p + 20);
            d.level = read8(p + 22);
        }
    }
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERUPGRADE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander upgrade<------------");
    const int usable = RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERUPGRADE", data, length, 21);
    // A value other than 0 at 4 means that the upgrade did not happen, and nothing is changed.
    if (usable < 0 || read32(data + 4) != 0) return;
    // Forced, because the commander's details are usually held already and a plain call would then
    // skip the request.
    requestUpdateCommmanderInfo(read64(data + 8), true);
    // The count is a single byte, so 255 is its natural ceiling. The four-byte ids follow directly
    // at 21.
    const int count = clampedCount("do_MSG_RESP_COMMANDERUPGRADE", data[20], usable, 21, 4, 255);
    // The listed commanders were used up by the upgrade and leave both maps.
    for (int i = 0; i < count; ++i) DeleteCommander(read32(data + 21 + 4 * i));
}

void CCommanderCtrl::do_MSG_RESP_RECYCLE_COMMANDERCARD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp recycle commander card<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_RECYCLE_COMMANDERCARD", data, length, 48) < 0) return;
    if (read32(data + 4) != 0) return;
    // There are always five slots of eight bytes, from 8 to 48; a negative id marks an empty one.
    for (int i = 0; i < 5; ++i) {
        const int64_t id = read64(data + 8 + 8 * i);
        if (id >= 0) DeleteCommander(id);
    }
}

// ---- fleet links -----------------------------------------------------------

void CCommanderCtrl::ModifyCommandShipTeam(long long fleetId, const char* name, const MSG_SHIPTEAM_NUM* slots,
                                           long long commanderId, char attackTarget, char attackRange,
                                           signed char mode) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    // Without a fleet a new one is created and mode is ignored. For an existing fleet, mode 2
    // sends neither name nor commander, and other modes send the full edit with the mode in it.
    if (fleetId == -1) {
        net->get_MSG_REQUEST_CREATESHIPTEAM(name, slots, commanderId, attackTarget, attackRange);
    } else if (mode == 2) {
        net->get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(fleetId, slots, attackTarget, attackRange, 1);
    } else {
        net->get_MSG_REQUEST_EDITSHIPTEAM(fleetId, name, slots, commanderId, attackTarget, attackRange,
                                          static_cast<char>(mode));
    }
}

void CCommanderCtrl::DeteleCommandShip(long long fleetId) {
    // Noted before the request goes out, because the handler of 1341 acts only on fleets found in
    // this set.
    m_disbanding.insert(fleetId);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DISBANDSHIPTEAM(fleetId);
}

void CCommanderCtrl::shipTeamCommanderChanged(long long commanderId, long long fleetId) {
    if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(commanderId)) s->fleetId = fleetId;
    if (MSG_RESP_COMMANDERINFO* d = GetInfoById(commanderId)) d->fleetId = fleetId;
}

void CCommanderCtrl::clearCommandersShipteamFlag() {
    for (auto& e : m_baseInfos) e.second.fleetId = -1;
    for (auto& e : m_detailInfos) e.second.info.fleetId = -1;
}

void CCommanderCtrl::clearCommandersShipteamFlag(long long commanderId) {
    // The id is first turned into the summary's card id and the links are then cleared by card.
    // Without a summary nothing happens.
    if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(commanderId))
        setCommandersShipteamFlagWithSkillId(s->cardId, -1);
}

void CCommanderCtrl::setCommandersShipteamFlagWithSkillId(int cardId, long long fleetId) {
    if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoBySkillId(cardId)) s->fleetId = fleetId;
    if (MSG_RESP_COMMANDERINFO* d = GetInfoBySkillId(cardId)) d->fleetId = fleetId;
}

void CCommanderCtrl::do_MSG_RESP_CREATESHIPTEAM(const unsigned char* data, int length) {
    // The last field read is the eight-byte commander id at 62, hence 70 bytes. The fleet's id is
    // at 12.
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_CREATESHIPTEAM", data, length, 70) < 0) return;
    shipTeamCommanderChanged(read64(data + 62), read64(data + 12));
}

void CCommanderCtrl::do_MSG_RESP_DELSHIPTEAMBROADCAST(const unsigned char* data, int length) {
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_DELSHIPTEAMBROADCAST", data, length, 28) < 0) return;
    const int64_t fleetId = read64(data + 12);
    // Broadcasts about fleets that were not disbanded through DeteleCommandShip stop here. The
    // erasure also uses up the note, so a second broadcast for the same fleet has no effect.
    if (m_disbanding.erase(fleetId) == 0) return;
    const int64_t commanderId = read64(data + 20);
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(commanderId)) {
        s->fleetId = -1;
        net->get_MSG_REQUEST_COMMANDERINFO(commanderId, 0);
    }
    if (MSG_RESP_COMMANDERINFO* d = GetInfoById(commanderId)) d->fleetId = -1;
    net->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
}

// ---- cards and gems --------------------------------------------------------

void CCommanderCtrl::do_MSG_RESP_COMMANDERCARD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander card<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERCARD", data, length, 43) < 0) return;
    // The record names the player it concerns; one about somebody else must not fill this player's
    // bag.
    if (!isOwnGuid(data + 4)) return;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (int i = 0; i < 3; ++i) {
        // Three slots of nine bytes from 12, so the third starts at 30 and ends at 39, where the
        // invite time follows.
        const unsigned char* p = data + 12 + 9 * i;
        const int crystals = read16(p + 4);
        // Only a positive number means that the slot turned into crystals.
        if (crystals <= 0) continue;
        const int type = intAttribute(source->FindAttribute(StaticTableSlot::Commander, 0, read32(p), "Type"));
        // The crystal's prop id follows from the card's type: type 1 gives prop 2000, type 2 gives
        // 2001.
        bag()->AddPropsCount(1999 + type, crystals, 0);
    }
    const int32_t next = read32(data + 39);
    // -1 leaves the running countdown and its receipt time untouched.
    if (next != -1) {
        m_nextInviteTime = next;
        m_inviteReceipt = engine::Clock::timeOfDay();
    }
}

void CCommanderCtrl::do_MSG_RESP_UNIONCOMMANDERCARD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp union commander card<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_UNIONCOMMANDERCARD", data, length, 51) < 0) return;
    const int64_t id = read64(data + 4);
    // With id -1 no commander is changed, but the cards listed below are still taken from the bag.
    if (id != -1) {
        const uint8_t level = data[48];
        const int16_t exp = read16(data + 49);
        if (MSG_RESP_COMMANDERBASEINFO_TEMP* s = GetBaseInfoById(id)) {
            s->cardLevel = level;
            s->cardExp = exp;
        }
        if (MSG_RESP_COMMANDERINFO* d = GetInfoById(id)) {
            d->cardLevel = level;
            d->cardExp = exp;
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Four slots of nine bytes from 12 end at 48, exactly where the level byte stands. A slot
        // whose number is not positive is empty.
        const unsigned char* p = data + 12 + 9 * i;
        const int n = read16(p + 4);
        if (n > 0) bag()->DelPropsCount(read32(p), n, 0);
    }
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERCHANGECARD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander change card<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERCHANGECARD", data, length, 52) < 0) return;
    // The commander becomes a card again: he leaves both maps here, and his gems and the card
    // itself go into the bag further down.
    DeleteCommander(read64(data + 4));
    const int32_t flag = read32(data + 24);
    if (flag != -1) bag()->DelPropsCount(read32(data + 20), 1, flag);
    for (int i = 0; i < 12; ++i) {
        // Twelve 16-bit gem ids, negative for an empty place. The gems come back one by one with
        // flag 1.
        const int id = read16(data + 28 + 2 * i);
        if (id >= 0) bag()->AddPropsCount(id, 1, 1);
    }
    bag()->AddPropsCount(read32(data + 12), 1, read32(data + 16));
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERINSERTSTONE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander insert stone<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERINSERTSTONE", data, length, 28) < 0) return;
    const int op = read32(data + 4);
    const int gem = read32(data + 20);
    const int flag = read32(data + 24);
    // Operation 0 puts a gem in and 1 takes it out, so the bag moves the opposite way to the hole.
    // This happens before the lookup, so the bag is right even when the commander's details are
    // not held.
    if (op == 0) bag()->DelPropsCount(gem, 1, flag);
    else if (op == 1) bag()->AddPropsCount(gem, 1, flag);
    MSG_RESP_COMMANDERINFO* d = GetInfoById(read64(data + 8));
    if (d == nullptr) {
        engine::Log::print("Error: Can't Find Commander When MSG_RESP_COMMANDERINSERTSTONE");
        return;
    }
    const int hole = read32(data + 16);
    // The hole number comes from the wire and is used as an array index, so anything outside 0 to
    // 3 is refused.
    if (hole < 0 || hole > 3) return;
    // -1 marks an empty hole.
    d->gemHoles[hole] = static_cast<int16_t>(op == 0 ? gem : -1);
}

// Gems of one kind have consecutive ids by level, so the next lower one is id - 1: a gem 505 with
// GemLevel 3 gives 504. At level 0, or with no level in the table, the result is 1119.
int CCommanderCtrl::lowerGemId(int gemId) {
    const int level = intAttribute(
        SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props, gemId, "GemLevel"));
    return level != 0 ? gemId - 1 : 1119;
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERUNIONSTONE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander union stone<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERUNIONSTONE", data, length, 60) < 0) return;
    if (!isOwnGuid(data + 16)) return;
    const int gem = read32(data + 4);
    const int flag = read32(data + 8);
    // Each finished gem costs four of the next lower one: for 2 gems, 2 are added and 8 of the
    // lower are taken, all with the same flag.
    const int n = read32(data + 56);
    bag()->AddPropsCount(gem, n, flag);
    bag()->DelPropsCount(lowerGemId(gem), 4 * n, flag);
}

void CCommanderCtrl::do_MSG_RESP_COMMANDEREXTRACTSTONE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander extract stone<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDEREXTRACTSTONE", data, length, 20) < 0) return;
    // The record names the higher gem, so the four to take are found through lowerGemId.
    bag()->DelPropsCount(lowerGemId(read32(data + 16)), 4, 0);
}

void CCommanderCtrl::do_MSG_RESP_UNIONDOUBLESKILLCARD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp union double skill card<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_UNIONDOUBLESKILLCARD", data, length, 32) < 0) return;
    const int card = read32(data + 4);
    // -1 means that no new card came out; both source cards are then kept. The prop at 16 is spent
    // either way.
    if (card != -1) {
        bag()->AddPropsCount(card, 1, 0);
        bag()->DelPropsCount(read32(data + 8), 1, 0);
        bag()->DelPropsCount(read32(data + 12), 1, 0);
    }
    bag()->DelPropsCount(read32(data + 16), 1, read32(data + 20));
    // A second prop is optional, with -1 in place of its id when there is none.
    if (read32(data + 24) != -1) bag()->DelPropsCount(read32(data + 24), 1, read32(data + 28));
}

void CCommanderCtrl::do_MSG_RESP_UNBINDCOMMANDERCARD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp unbind commander card<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_UNBINDCOMMANDERCARD", data, length, 8) < 0) return;
    const int card = read32(data + 4);
    // Checked first, since otherwise a card that the bag does not hold would be added below
    // without one being removed.
    if (bag()->GetBagPropsById(card) == nullptr) {
        engine::Log::print("Waring: Can't Find CommanderCard");
        return;
    }
    // One card changes its flag from 1 to 0; the total number stays the same.
    bag()->DelPropsCount(card, 1, 1);
    bag()->AddPropsCount(card, 1, 0);
}

void CCommanderCtrl::do_MSG_RESP_COMMANDERPROPERTYSTONE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp commander property stone<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_COMMANDERPROPERTYSTONE", data, length, 40) < 0) return;
    if (!isOwnGuid(data + 32)) return;
    const int flag = read32(data + 8);
    bag()->AddPropsCount(read32(data + 12), 1, flag);
    // Three props are spent for the one gained, all under the same flag.
    for (int at : {16, 20, 24}) bag()->DelPropsCount(read32(data + at), 1, flag);
}

// ---- loot wins and recruit discount ----------------------------------------

void CCommanderCtrl::dropOldOwnLoot(int adding) {
    const int own = std::max(0, std::min<int>(m_ownLoot.count, MSG_RESP_LOOTINFO_BROADCAST::kMaxEntries));
    // Drops just enough to end at five: with 4 held and 3 to add, 4 + 3 - 5 = 2 go and 2 stay. New
    // wins are appended at the end, so the ones at the front are the oldest.
    const int d = std::min(own, std::max(0, own + adding - 5));
    if (d == 0) return;
    // The source and target ranges can overlap, which memmove allows and memcpy does not.
    std::memmove(static_cast<void*>(m_ownLoot.entries), &m_ownLoot.entries[d],
                 sizeof(LOOTDEBRIS_BRO_TEMP) * static_cast<size_t>(own - d));
    m_ownLoot.count = static_cast<int16_t>(own - d);
}

void CCommanderCtrl::do_MSG_RESP_LOOTINFO_BROADCAST(const unsigned char* data, int length, bool fromList) {
    engine::Log::print(fromList ? "-------->resp loot message<------------"
                                : "-------->resp loot info broadcast<------------");
    const int usable = RecordLength("CCommanderCtrl::do_MSG_RESP_LOOTINFO_BROADCAST", data, length, 7);
    // Records whose byte at 4 is not 1 are dropped without a client message.
    if (usable < 0 || data[4] != 1) return;
    const int n = clampedCount("do_MSG_RESP_LOOTINFO_BROADCAST", read16(data + 5), usable, 7,
                               static_cast<int>(sizeof(LOOTDEBRIS_BRO_TEMP)),
                               MSG_RESP_LOOTINFO_BROADCAST::kMaxEntries);
    // Keeps the last five entries: with n = 8, s is 3 and entries 3 to 7 land in got[0] to got[4].
    const int s = std::max(0, n - 5);
    LOOTDEBRIS_BRO_TEMP got[5];
    for (int i = s; i < n; ++i) {
        std::memcpy(static_cast<void*>(&got[i - s]), data + 7 + i * sizeof(LOOTDEBRIS_BRO_TEMP),
                    sizeof(LOOTDEBRIS_BRO_TEMP));
        got[i - s].name[sizeof(got[i - s].name) - 1] = '\0';
    }
    if (fromList) {
        m_lootBroadcast = MSG_RESP_LOOTINFO_BROADCAST();
    } else {
        std::memcpy(&m_lootBroadcast.head, data, sizeof(MsgHead));
        m_lootBroadcast.kind = data[4];
    }
    for (int i = 0; i < n - s; ++i) m_lootBroadcast.entries[i] = got[i];
    m_lootBroadcast.count = static_cast<int16_t>(n - s);

    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    const uint64_t guid = player ? player->guid : static_cast<uint64_t>(-1);
    // The player's own wins are counted first, so that dropOldOwnLoot can make room for precisely
    // that many before they are appended.
    int m = 0;
    for (int i = 0; i < n - s; ++i)
        if (static_cast<uint64_t>(got[i].guid) == guid) ++m;
    if (m > 0) {
        dropOldOwnLoot(m);
        for (int i = 0; i < n - s && m_ownLoot.count < 5; ++i)
            if (static_cast<uint64_t>(got[i].guid) == guid) m_ownLoot.entries[m_ownLoot.count++] = got[i];
    }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(fromList ? 2656 : 2657);
}

void CCommanderCtrl::do_MSG_RESP_EXCHANGE_COMMANDERCARD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp exchange commander card<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_RESP_EXCHANGE_COMMANDERCARD", data, length, 20) < 0) return;
    if (read32(data + 4) != 0) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_LOOTDEBRIS* slots = hub->getMSG_RESP_LOOTDEBRIS();
    // The count is held to the ten slots of the table before it is used as a loop limit.
    const int count = std::max(0, std::min<int>(slots->count, 10));
    const int number = read32(data + 8);
    const unsigned char* slot = nullptr;
    for (int i = 0; i < count && slot == nullptr; ++i) {
        // The slot is read by byte offset: its number at 0, a kind at 1, the prop at 2 and the
        // amount at 6.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&slots->entries[i]);
        if (p[0] == number) slot = p;
    }
    if (slot == nullptr) return;
    const int props = read32(slot + 2);
    const int n = read32(slot + 6);
    if (props >= 0 && n > 0) bag()->AddPropsCount(props, n, 0);
    // Slots with 1 here have already given their prop above, but are not listed among the loot
    // wins.
    if (slot[1] == 1) return;
    // Leaves at most four wins, so the append at the end has a free place and the list stays at
    // five.
    dropOldOwnLoot(1);
    LOOTDEBRIS_BRO_TEMP win;
    win.guid = static_cast<int64_t>(hub->getGuid());
    // A missing name becomes an empty text, and the field's size is passed along as the limit.
    msgfield::putText(win.name, sizeof(win.name), hub->getRegetstName() ? hub->getRegetstName() : "");
    win.boxId = read32(data + 12);
    win.boxKey = read32(data + 16);
    m_ownLoot.entries[m_ownLoot.count++] = win;
}

void CCommanderCtrl::do_MSG_RESP_ADD_LIMIT_DATA(const unsigned char* data, int length) {
    engine::Log::print("-------->resp add limit data<------------");
    const int usable = RecordLength("CCommanderCtrl::do_MSG_RESP_ADD_LIMIT_DATA", data, length, 8);
    if (usable < 0) return;
    const int count = clampedCount("do_MSG_RESP_ADD_LIMIT_DATA", read32(data + 4), usable, 8, 20, 1 << 20);
    for (int i = 0; i < count; ++i) {
        const unsigned char* p = data + 8 + 20 * i;
        // Only the entry with 2 at 0 and 1 at 4 concerns the recruit discount; the others are
        // skipped and the first match ends the search.
        if (read32(p) != 2 || read64(p + 4) != 1) continue;
        // The record carries the number already used: with a maximum of 10 and 3 used, 7 are left.
        // The maximum comes from 10018.
        m_recruitDiscountLeft = m_recruitDiscountMax - static_cast<int32_t>(read64(p + 12) & 0xFFFFFFFF);
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2665);
        return;
    }
}

void CCommanderCtrl::do_MSG_OPEN_COMMANDER_DISCOUNT(const unsigned char* data, int length) {
    engine::Log::print("-------->resp open commander discount<------------");
    if (RecordLength("CCommanderCtrl::do_MSG_OPEN_COMMANDER_DISCOUNT", data, length, 28) < 0) return;
    // Kept so that 2666 is posted only when the maximum has really changed.
    const int previous = m_recruitDiscountMax;
    m_recruitDiscountMax = read32(data + 4);
    m_recruitDiscount = read32(data + 8);
    m_discountStart = read64(data + 12);
    m_discountEnd = read64(data + 20);
    // A number still unknown starts at the maximum, and a maximum of 0 ends the offer. In other
    // cases the number left stays, so a repeated message does not give back discounts already
    // used.
    if (m_recruitDiscountLeft == -1) m_recruitDiscountLeft = m_recruitDiscountMax;
    else if (m_recruitDiscountMax == 0) m_recruitDiscountLeft = 0;
    if (m_recruitDiscountMax != previous) PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2666);
}

bool CCommanderCtrl::isRecruitDiscountOvertime() const {
    const int64_t t = static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTimeWhenLogin());
    // The start belongs to the offer and the end does not. After clear both are 0, so any time
    // from 0 on counts as outside.
    return t < m_discountStart || t >= m_discountEnd;
}

int CCommanderCtrl::getVaildRecruitDiscountValue() const {
    // Outside the period, or with none left (including the unknown -1), the full value of 100
    // applies.
    if (isRecruitDiscountOvertime() || m_recruitDiscountLeft <= 0) return 100;
    return m_recruitDiscount;
}

void CCommanderCtrl::newDayComming() {
    // A new day restores the whole allowance without waiting for the server, and 2665 announces it
    // just as after a use.
    m_recruitDiscountLeft = m_recruitDiscountMax;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2665);
}

int CCommanderCtrl::getDecreaseRecruitCDTime() {
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    // A missing player record is treated like type -1, which gives no reduction; a row without
    // DecCmdTime gives 0 as well.
    const int vipType = player ? player->vipType : -1;
    if (vipType == -1) return 0;
    return intAttribute(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Buff, vipType, "DecCmdTime"));
}
