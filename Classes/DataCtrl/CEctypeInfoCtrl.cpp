/*
 * Keeps the player's ectype progress as the server reports it and answers from it whether an
 * ectype may be entered. DealMsg hands each record to its handler, which checks the length before
 * reading. The pass list records and the single updates build m_info.passList, and the pass, star
 * and rest-time queries look entries up there. The highest passed ids and m_lastEctypeId are moved
 * along with it, the latter within id ranges that Init reads from the static tables, so Init has
 * to run before any stepping or type lookup gives useful results.
 */
#include "DataCtrl/CEctypeInfoCtrl.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "NetCenter/MsgHead.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using msgfield::read16;
using msgfield::read32;

namespace {

// The same ids as the cases in DealMsg. Keep the two in step: an id registered here without a case
// there falls into the default branch and is dropped.
const int kEctypeMsgIds[] = {1135, 1136, 1436, 1447, 1449, 1457, 1940, 1939, 1942};

constexpr int kActivityStart = 601;
constexpr int kActivityEnd = 804;
// Compared with the ectypeId of the state record, not with its state field.
constexpr int kLeagueState = 1000;

// Entries the count asks for, as far as the usable length holds them whole.
int clampedCount(const char* method, int count, int usable, int offset, int entrySize, int capacity) {
    // Whole entries after the offset, at most capacity. With 45 usable bytes, offset 9 and entries
    // of 10 bytes, 36 / 10 gives room for 3, so a count of 5 becomes 3 and a negative count
    // becomes 0. This keeps the callers' copy loops inside the record.
    const int room = std::min(usable > offset ? (usable - offset) / entrySize : 0, capacity);
    if (count < 0 || count > room) {
        engine::Log::print("CEctypeInfoCtrl::%s() count %d, room for %d", method, count, room);
        return count < 0 ? 0 : room;
    }
    return count;
}

// A table value as a number: leading digits count; empty or missing is 0.
int attrInt(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? 0 : BaseXMLReader::readInt(it->second.c_str());
}

// Finds the lowest and highest key of a table by a full scan. -1 doubles as "not set yet", so the
// keys are expected to be zero or above. An empty table leaves both at -1, and stepLast then never
// moves for that range.
void rangeOf(unsigned slot, int32_t& first, int32_t& last) {
    first = -1;
    last = -1;
    for (const auto& row : SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(slot)) {
        const int k = row.first;
        if (first < 0 || k < first) first = k;
        if (last < 0 || k > last) last = k;
    }
}

}  // namespace

CEctypeInfoCtrl::CEctypeInfoCtrl() {
    clear();
}

CEctypeInfoCtrl::~CEctypeInfoCtrl() {
    clear();
}

// Needs the static tables loaded, because the id ranges are taken from them here and clear()
// doesn't touch them.
void CEctypeInfoCtrl::Init() {
    AddMsg(kEctypeMsgIds, static_cast<int>(sizeof(kEctypeMsgIds) / sizeof(kEctypeMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
    initEctypeConfigData();
}

// Back to the state before any record arrived; the table ranges and m_fleetSetStatus stay.
void CEctypeInfoCtrl::clear() {
    m_info.ectypeId = -1;
    m_info.tollgateId = 0;
    std::memset(static_cast<void*>(&m_info.state), 0, sizeof(m_info.state));
    m_info.passList.clear();
    std::memset(static_cast<void*>(&m_matchInfo), 0, sizeof(m_matchInfo));
    std::memset(static_cast<void*>(&m_matchPage), 0, sizeof(m_matchPage));
    m_inLeague = false;
    m_lastEctypeId = -1;
    // Drops a half-received pass list: the next part is taken as a first part and starts a new
    // list.
    m_firstPartExpected = true;
    m_passedNormalId = -1;
    m_passedEliteId = -1;
    m_showEctypeId = -1;
    m_lastFleets.clear();
    m_lastPVPFleets.clear();
    CModuleBase::clear();
}

void CEctypeInfoCtrl::DealMsg(engine::Object* object) {
    // The cast gives null for a null object and for one that is no SMessage, and both are ignored.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1135:
            do_MSG_RESP_ECTYPESTATE(data, length);
            break;
        case 1136:
            do_MSG_RESP_PASS_TOLLGATE(data, length);
            break;
        case 1436:
            do_MSG_RESP_ECTYPEPASS(data, length);
            break;
        case 1447:
            do_MSG_RESP_MATCHINFO(data, length);
            break;
        case 1449:
            do_MSG_RESP_MATCHPAGE(data, length);
            break;
        case 1457:
            do_MSG_RESP_MATCHSHIPTEAM_FLAG(data, length);
            break;
        case 1940:
            do_MSG_RESP_ECTYPEUPDATE(data, length);
            break;
        case 1939:
            do_MSG_RESP_MOPUP_ECTYPE(data, length);
            break;
        case 1942:
            // The arrival of this message is the whole signal, so its data isn't read.
            do_MSG_RESP_RESET_ELITEECTYPE();
            break;
        default:
            break;
    }
}

MSG_RESP_ECTYPESTATE CEctypeInfoCtrl::getEctypeInfo() const {
    MSG_RESP_ECTYPESTATE copy;
    // The first 4 bytes, the record head, are not taken from the stored record; the copy keeps its
    // own.
    std::memcpy(reinterpret_cast<unsigned char*>(&copy) + 4,
                reinterpret_cast<const unsigned char*>(&m_info.state) + 4, sizeof(copy) - 4);
    return copy;
}

void CEctypeInfoCtrl::do_MSG_RESP_ECTYPESTATE(const unsigned char* data, int length) {
    const int need = static_cast<int>(sizeof(MSG_RESP_ECTYPESTATE));
    if (RecordLength("CEctypeInfoCtrl::do_MSG_RESP_ECTYPESTATE", data, length, need) < 0) return;
    std::memcpy(&m_info.state, data, sizeof(m_info.state));
    if (m_info.state.ectypeId != kLeagueState) {
        m_inLeague = false;
        return;
    }
    // States 1, 2 and 4 switch the league on and unlisted ones switch it off, while 3 and 5 keep
    // what was there. So 2 followed by 3 stays in the league, but 3 straight after clear() stays
    // out.
    switch (m_info.state.state) {
        case 1:
        case 2:
        case 4:
            m_inLeague = true;
            break;
        case 3:
        case 5:
            break;
        default:
            m_inLeague = false;
            break;
    }
}

void CEctypeInfoCtrl::do_MSG_RESP_PASS_TOLLGATE(const unsigned char* data, int length) {
    if (RecordLength("CEctypeInfoCtrl::do_MSG_RESP_PASS_TOLLGATE", data, length,
                     sizeof(MSG_RESP_PASS_TOLLGATE)) < 0)
        return;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setTollgateId(read32(data + 4));
}

// Collects a pass list that may come in several parts. Byte 4 marks the last part, the count is at
// 5 and the entries start at 9. With flags 0, 0, 1 the first part empties the list, the second
// appends, and the third appends and makes the next record a first part again. A single part with
// flag 1 empties the list and leaves m_firstPartExpected true.
void CEctypeInfoCtrl::do_MSG_RESP_ECTYPEPASS(const unsigned char* data, int length) {
    const int usable =
        RecordLength("CEctypeInfoCtrl::do_MSG_RESP_ECTYPEPASS", data, length, sizeof(MSG_RESP_ECTYPEPASS));
    if (usable < 0) return;
    const bool lastPart = data[4] != 0;
    if (m_firstPartExpected) {
        m_info.passList.clear();
        if (!lastPart) m_firstPartExpected = false;
    } else if (lastPart) {
        m_firstPartExpected = true;
    }
    const int entrySize = static_cast<int>(sizeof(PassEctypeInfo));
    const int count = clampedCount("do_MSG_RESP_ECTYPEPASS", read32(data + 5), usable, 9, entrySize,
                                   msgfield::kMaxRecordSize / entrySize);
    int best = -1;
    for (int i = 0; i < count; ++i) {
        PassEctypeInfo e;
        std::memcpy(&e, data + 9 + i * entrySize, sizeof(e));
        // An entry without a positive kind ends the list, even when the count promises more.
        if (e.kind <= 0) break;
        if (e.kind == kServerKindNormal && e.ectypeId > best && e.passFlag == 1) best = e.ectypeId;
        // Entries with other flags aren't listed, yet a normal one still sets m_lastEctypeId
        // below.
        if (e.passFlag == 0 || e.passFlag == 1) m_info.passList.push_back(e);
        if (e.kind == kServerKindNormal) {
            // The normal entry read last wins, passed or not, so the record's order decides the
            // current position.
            m_lastEctypeId = e.ectypeId;
            if (e.passFlag == 1) setPassedEctypeId(e.ectypeId);
        } else if (e.kind == kServerKindElite && e.passFlag == 1) {
            setPassedEliteEctypeId(e.ectypeId);
        }
    }
    // Has to follow the loop, since it looks the entry up in the list just filled. If 5 came last
    // and is passed while 6 isn't, the position becomes 6, provided 6 is within the table range.
    if (getEctypePassFlag(m_lastEctypeId)) goToNextEctype();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setEctypeId(best);
    engine::Log::print("-------->resp MSG_RESP_ECTYPEPASS info<------------");
}

// Merges one entry into the pass list, matched by ectype id alone. An unknown id is added, and an
// entry not yet passed is replaced whole.
void CEctypeInfoCtrl::do_MSG_RESP_ECTYPEUPDATE(const unsigned char* data, int length) {
    if (RecordLength("CEctypeInfoCtrl::do_MSG_RESP_ECTYPEUPDATE", data, length,
                     sizeof(MSG_RESP_ECTYPEUPDATE)) < 0)
        return;
    PassEctypeInfo rec;
    std::memcpy(&rec, data + 4, sizeof(rec));
    if (rec.kind > 0) {
        int current = m_info.ectypeId;
        if (rec.kind == kServerKindNormal && rec.ectypeId > current) current = rec.ectypeId;
        auto it = std::find_if(m_info.passList.begin(), m_info.passList.end(),
                               [&](const PassEctypeInfo& e) { return e.ectypeId == rec.ectypeId; });
        if (it == m_info.passList.end()) {
            m_info.passList.push_back(rec);
        } else if (it->passFlag != 1) {
            *it = rec;
        } else {
            // A passed entry keeps its pass flag and its best stars; only the counters follow the
            // server. With 3 stars stored, an update with 2 stars leaves 3, so a worse replay
            // can't undo progress.
            it->stars = std::max(it->stars, rec.stars);
            it->used = rec.used;
            it->carried20 = rec.carried20;
            it->resets = rec.resets;
        }
        if (rec.passFlag == 1) {
            if (rec.kind == kServerKindNormal) setPassedEctypeId(rec.ectypeId);
            if (rec.kind == kServerKindElite) setPassedEliteEctypeId(rec.ectypeId);
            // Runs after the merge because stepping reads the pass flags from the list.
            goToNextEctype();
        }
        PlayerInfoCtrl::sharePlayerInfoCtrl()->setEctypeId(current);
    }
    engine::Log::print("-------->resp MSG_RESP_ECTYPEPASS info<------------");
}

void CEctypeInfoCtrl::do_MSG_RESP_MATCHINFO(const unsigned char* data, int length) {
    if (RecordLength("CEctypeInfoCtrl::do_MSG_RESP_MATCHINFO", data, length, sizeof(MSG_RESP_MATCHINFO)) < 0)
        return;
    std::memcpy(&m_matchInfo, data, sizeof(m_matchInfo));
}

void CEctypeInfoCtrl::do_MSG_RESP_MATCHPAGE(const unsigned char* data, int length) {
    if (RecordLength("CEctypeInfoCtrl::do_MSG_RESP_MATCHPAGE", data, length, sizeof(MSG_RESP_MATCHPAGE)) < 0)
        return;
    std::memcpy(&m_matchPage, data, sizeof(m_matchPage));
}

void CEctypeInfoCtrl::do_MSG_RESP_MATCHSHIPTEAM_FLAG(const unsigned char* data, int length) {
    if (RecordLength("CEctypeInfoCtrl::do_MSG_RESP_MATCHSHIPTEAM_FLAG", data, length,
                     sizeof(MSG_RESP_MATCHSHIPTEAM_FLAG)) < 0)
        return;
    m_fleetSetStatus = read32(data + 4);
}

// Adds the prizes to the player's props. The fixed part is 21 bytes, ending with the count at 17.
// A value above 0 at offset 4 ends the handling with nothing added.
void CEctypeInfoCtrl::do_MSG_RESP_MOPUP_ECTYPE(const unsigned char* data, int length) {
    const int usable = RecordLength("CEctypeInfoCtrl::do_MSG_RESP_MOPUP_ECTYPE", data, length, 21);
    if (usable < 0) return;
    if (read32(data + 4) > 0) return;
    const int entrySize = static_cast<int>(sizeof(MopUpPrize));
    const int count = clampedCount("do_MSG_RESP_MOPUP_ECTYPE", read32(data + 17), usable, 21, entrySize,
                                   MSG_RESP_MOPUP_ECTYPE::kMaxPrizes);
    PropsInfoCtrl* props = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
    for (int i = 0; i < count; ++i) {
        MopUpPrize prize;
        // Copied out because an entry inside the byte buffer need not be aligned for its type.
        std::memcpy(&prize, data + 21 + i * entrySize, sizeof(prize));
        props->AddPropsCount(prize.propsId, prize.count, prize.flag);
    }
}

// Only passes the news on as client message 2652; the used counts in the list are not changed
// here.
void CEctypeInfoCtrl::do_MSG_RESP_RESET_ELITEECTYPE() {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2652);
    engine::Log::print("-------->resp MSG_RESP_ELITEECTYPE info<------------");
}

// The pointer leads into passList and is valid only until the list is next changed, so use it at
// once and don't keep it.
const PassEctypeInfo* CEctypeInfoCtrl::findEntry(int id) const {
    for (const PassEctypeInfo& e : m_info.passList)
        if (e.ectypeId == id) return &e;
    return nullptr;
}

// -1 tells an ectype that isn't listed from one listed with 0 stars.
int CEctypeInfoCtrl::getEctypeStarLevel(int id) const {
    const PassEctypeInfo* e = findEntry(id);
    return e ? e->stars : -1;
}

bool CEctypeInfoCtrl::getEctypePassFlag(int id) const {
    const PassEctypeInfo* e = findEntry(id);
    return e && e->passFlag == 1;
}

// Flag 2 means listed but not challenged; an id that isn't listed counts as not challenged either.
bool CEctypeInfoCtrl::getEctypeChallenged(int id) const {
    const PassEctypeInfo* e = findEntry(id);
    return e && e->passFlag != 2;
}

// An ectype not listed has its full allowance. From a used count of 3 upwards the answer is 0, so
// it doesn't go negative.
int CEctypeInfoCtrl::getEctypeRestTimes(int id) const {
    const PassEctypeInfo* e = findEntry(id);
    if (!e) return kDailyChallenges;
    return e->used <= 2 ? kDailyChallenges - e->used : 0;
}

int CEctypeInfoCtrl::getEctypeResetTimes(int id) const {
    const PassEctypeInfo* e = findEntry(id);
    return e ? e->resets : 0;
}

// Only rises, so entries may arrive in any order; clear() sets it back to -1.
void CEctypeInfoCtrl::setPassedEctypeId(int id) {
    if (id > m_passedNormalId) m_passedNormalId = id;
}

void CEctypeInfoCtrl::setPassedEliteEctypeId(int id) {
    if (id > m_passedEliteId) m_passedEliteId = id;
}

// Moves m_lastEctypeId on by at most one, and only from a passed ectype to one not passed. The
// last id of the range is excluded because it has no successor there. In a range of 1 to 40, a
// passed 5 with 6 open gives 6; if 6 is passed too, it stays 5.
void CEctypeInfoCtrl::stepLast(int first, int last, bool allPassed) {
    if (m_lastEctypeId < first || m_lastEctypeId >= last || allPassed) return;
    if (getEctypePassFlag(m_lastEctypeId) && !getEctypePassFlag(m_lastEctypeId + 1)) ++m_lastEctypeId;
}

void CEctypeInfoCtrl::goToNextEctype() {
    stepLast(m_normalStart, m_normalEnd, getEctypePassAllFlag());
    stepLast(m_eliteStart, m_eliteEnd, getEliteEctypePassAllFlag());
}

// Affects elite entries only, and leaves their resets count alone.
void CEctypeInfoCtrl::resetEctypeRestTime() {
    for (PassEctypeInfo& e : m_info.passList)
        if (e.kind == kServerKindElite) e.used = 0;
}

void CEctypeInfoCtrl::addEliteEctypeChallengeTimes(int id, int n) {
    for (PassEctypeInfo& e : m_info.passList)
        if (e.kind == kServerKindElite && e.ectypeId == id)
            e.used = RecordCount::add("CEctypeInfoCtrl::addEliteEctypeChallengeTimes", e.used, n);
}

// --- entry rules

void CEctypeInfoCtrl::initEctypeConfigData() {
    rangeOf(StaticTableSlot::Instance, m_normalStart, m_normalEnd);
    rangeOf(StaticTableSlot::InstanceChallenge, m_eliteStart, m_eliteEnd);
}

// Gives 1 for normal, 2 for elite, 3 for activity and -1 for none. The table ranges are tested
// first, so an id above 600 that lies within one of them is not taken for an activity.
int CEctypeInfoCtrl::getEctypeTypeByID(int id) const {
    if (m_normalStart <= id && id <= m_normalEnd) return 1;
    if (m_eliteStart <= id && id <= m_eliteEnd) return 2;
    if (id > 600) return 3;
    return -1;
}

int CEctypeInfoCtrl::getConfigStartIDByType(int kind) const {
    switch (kind) {
        case 1:
            return m_normalStart;
        case 2:
            return m_eliteStart;
        case 3:
            return kActivityStart;
        default:
            return 0;
    }
}

int CEctypeInfoCtrl::getConfigEndIDByType(int kind) const {
    switch (kind) {
        case 1:
            return m_normalEnd;
        case 2:
            return m_eliteEnd;
        case 3:
            return kActivityEnd;
        default:
            return 0;
    }
}

// tableKind is 0 for normal, 1 for elite and 2 for activity, one less than the numbers
// getEctypeTypeByID returns, so the two must not be mixed. A missing row or another kind is
// refused at once; otherwise the prerequisite and the level can still withdraw the permission.
bool CEctypeInfoCtrl::isEctypeCanChallenged(int id, int tableKind) const {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const PropertyMap* row = nullptr;
    bool allowed = false;
    if (tableKind == 0 || tableKind == 1) {
        const unsigned slot = tableKind == 0 ? StaticTableSlot::Instance : StaticTableSlot::InstanceChallenge;
        FirstPropertyMap& rows = source->GetAllFirstProperty(slot);
        auto it = rows.find(id);
        if (it == rows.end() || it->second == nullptr) return false;
        row = it->second;
        allowed = true;
    } else if (tableKind == 2) {
        // Activity rows are grouped under a first key that the caller doesn't know, so each group
        // is searched for the id until one has it.
        for (auto& first : source->GetAllSecondProperty(StaticTableSlot::InstanceActivity)) {
            auto it = first.second.find(id);
            if (it != first.second.end() && it->second != nullptr) {
                row = it->second;
                break;
            }
        }
        if (row == nullptr) return false;
        // Indexed like tm_wday, with 0 for Sunday. A row without WeekDays leaves all days closed.
        bool days[7] = {};
        auto w = row->find("WeekDays");
        if (w != row->end()) {
            const std::string& text = w->second;
            size_t start = 0;
            while (start <= text.size()) {
                size_t comma = text.find(',', start);
                if (comma == std::string::npos) comma = text.size();
                const std::string part = text.substr(start, comma - start);
                // An empty part would read as 0 and open Sunday, so "1,,3" must give just Monday
                // and Wednesday.
                if (!part.empty()) {
                    const int day = BaseXMLReader::readInt(part.c_str());
                    if (day >= 0 && day <= 6) days[day] = true;
                }
                // After the last part this is one past the text size, which ends the loop.
                start = comma + 1;
            }
        }
        // The role record holds the server's date and its time of day apart;
        // the weekday needs both.
        const std::tm local = engine::Clock::localTime(static_cast<int64_t>(hub->getServerTime_T()));
        allowed = local.tm_wday >= 0 && local.tm_wday <= 6 && days[local.tm_wday];
    } else {
        return false;
    }
    const int pre = attrInt(*row, "PreEctypeID");
    // A negative PreEctypeID means no prerequisite. A missing one reads as 0 and so asks for
    // ectype 0 to be passed.
    if (pre >= 0 && !getEctypePassFlag(pre)) allowed = false;
    const int level = hub->getPlayerResourceInfo()->level;
    // The stored level counts one lower than UserLev: a stored 9 satisfies a UserLev of 10, a
    // stored 8 does not.
    if (level + 1 < attrInt(*row, "UserLev")) allowed = false;
    return allowed;
}

// The base number from the system parameters, or 0 without that row, plus an extra for some
// vipType values.
int CEctypeInfoCtrl::getMaxRefreshEliteEctypeTimes() const {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    int n = 0;
    if (source->hasPropertyMap(StaticTableSlot::SysParam, 3, 0))
        n = attrInt(source->FindPropertyMap(StaticTableSlot::SysParam, 3, 0), "MaxRefreshEliteEctypeTimes");
    const PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    const int buff = player != nullptr ? player->vipType : -1;
    // For these three values vipType is also the key of the Buff row. Without player info, buff is
    // -1 and nothing is added.
    if ((buff == 9 || buff == 10 || buff == 11) && source->hasPropertyMap(StaticTableSlot::Buff, buff))
        n += attrInt(source->FindPropertyMap(StaticTableSlot::Buff, buff), "EliteEctypeNum");
    return n;
}
