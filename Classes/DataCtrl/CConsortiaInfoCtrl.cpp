/*
 * Keeps the client's copy of the player's consortia up to date from server messages and answers
 * local edits to it. Init registers the message ids, DealMsg picks a handler by id, and each
 * handler checks the record length before it reads the bytes at fixed offsets. Most of the
 * handlers meet in m_myself, the player's own consortia record, while m_members, m_list, m_ranking
 * and m_authUsers hold the lists. Changes to the player's consortia id, job or pack are also
 * written to the role record in the player hub, so the two copies must move together.
 */
#include "DataCtrl/CConsortiaInfoCtrl.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "NetCenter/MsgHead.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"

using msgfield::read32;
using msgfield::read64;
using msgfield::read8;

namespace {

// Init registers these ids and DealMsg switches on them, so a new message needs both an entry here
// and a case there. Ids that the switch leaves to its default branch are registered all the same.
const int kConsortiaMsgIds[] = {1555, 1557, 1559, 1551, 1586, 1553, 1571, 1568, 1567, 1575,
                                1587, 1563, 1579, 1573, 1577, 1581, 1582, 1584, 1597, 1595,
                                1589, 1592, 1594, 1599, 1651, 1655, 1656, 1227, 1670, 1959};

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// Entries of `entrySize` from `offset` that the count asks for and the
// usable length holds whole.
int clampedCount(const char* method, int32_t count, int usable, int offset, size_t entrySize) {
    // Works out how many whole entries fit after the header. With 100 usable bytes, an offset of 8
    // and entries of 40 bytes, room is 92 / 40 = 2, so a count of 5 is logged and cut to 2, and a
    // count of -1 becomes 0. A record that ends at or before the offset has room 0, which keeps
    // the copy loops from reading past the data.
    const int room = usable > offset ? static_cast<int>((usable - offset) / static_cast<int>(entrySize)) : 0;
    if (count < 0 || count > room) {
        engine::Log::print("CConsortiaInfoCtrl::%s() count %d, room for %d", method, count, room);
        return count < 0 ? 0 : room;
    }
    return count;
}

// Reads one integer attribute from the Corps table, with the level as the row.
int corpsInt(int level, const char* key) {
    return BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Corps, 0, level, key));
}

// Clamps to the range of a byte before narrowing. 300 becomes 255 and -5 becomes 0, where a bare
// cast would wrap them to 44 and 251.
uint8_t toByte(int v) {
    return static_cast<uint8_t>(std::max(0, std::min(255, v)));
}

// Zero-fills a field and copies at most width-1 characters of the text.
void copyField(char* field, size_t width, const char* text) {
    msgfield::putText(field, width, text);
}

// Copies a fixed-size record as raw bytes, so R must be trivially copyable and laid out exactly as
// the message is. A record shorter than R is refused before the copy, which leaves the previously
// kept value untouched.
template <typename R>
bool keepWhole(const char* method, R& kept, const unsigned char* data, int length) {
    if (CModuleBase::RecordLength(method, data, length, static_cast<int>(sizeof(R))) < 0) return false;
    std::memcpy(&kept, data, sizeof(R));
    return true;
}

}  // namespace

// A virtual call inside a constructor or destructor runs this class's own version, so a derived
// override of clear() would not take part here.
CConsortiaInfoCtrl::CConsortiaInfoCtrl() {
    clear();
}

CConsortiaInfoCtrl::~CConsortiaInfoCtrl() {
    clear();
}

void CConsortiaInfoCtrl::Init() {
    AddMsg(kConsortiaMsgIds, static_cast<int>(sizeof(kConsortiaMsgIds) / sizeof(kConsortiaMsgIds[0])));
    // The handler is named through the base class, but DealMsg is virtual, so the call arrives at
    // the override below.
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

// Resets to the state before any message: -1 stands for no id, no job and totals not yet received,
// and the kept records are zeroed. Unlike ClearCache, the resets here leave the role record in the
// player hub alone, and the constructor and destructor run them too.
void CConsortiaInfoCtrl::clear() {
    m_consortiaId = -1;
    m_myJob = -1;
    m_listTotal = -1;
    m_rankingTotal = -1;
    m_members.clear();
    m_list.clear();
    m_ranking.clear();
    std::memset(static_cast<void*>(&m_myself), 0, sizeof(m_myself));
    m_showBattleIcon = false;
    // Arms the pirate notice again, so the next own-consortia record that reports a pirate galaxy
    // announces it once more. ClearCache does not do this.
    m_pirateNoticeArmed = true;
    std::memset(static_cast<void*>(&m_throwRank), 0, sizeof(m_throwRank));
    std::memset(static_cast<void*>(&m_stars), 0, sizeof(m_stars));
    std::memset(static_cast<void*>(&m_fields), 0, sizeof(m_fields));
    std::memset(static_cast<void*>(&m_valueUpdate), 0, sizeof(m_valueUpdate));
    std::memset(static_cast<void*>(&m_events), 0, sizeof(m_events));
    CModuleBase::clear();
}

// Entry point for the registered messages. An object that is not an SMessage, or a null one, gives
// a null cast and is ignored. The handlers' true or false result is not used here; it only tells a
// direct caller whether the record was long enough to read.
void CConsortiaInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1555:
            do_MSG_RESP_CREATECONSORTIA(data, length);
            break;
        case 1557:
            do_MSG_RESP_CONSORTIAMYSELF(data, length);
            break;
        case 1559:
            do_MSG_RESP_CONSORTIAMEMBER(data, length);
            break;
        case 1551:
            do_MSG_RESP_CONSORTIAINFO(data, length);
            break;
        case 1586:
            do_MSG_RESP_CONSORTIARANK(data, length);
            break;
        case 1575:
            do_MSG_RESP_CONSORTIAAUTHUSER(data, length);
            break;
        case 1571:
            do_MSG_RESP_CONSORTIASETOFFICIAL(data, length);
            break;
        case 1568:
            do_MSG_RESP_OPERATECONSORTIABRO(data, length);
            break;
        case 1573:
            do_MSG_RESP_CONSORTIAGIVEN(data, length);
            break;
        case 1582:
            do_MSG_RESP_CONSORTIAWEALTH(data, length);
            break;
        case 1584:
            do_MSG_RESP_CONSORTIAUPGRADE(data, length);
            break;
        case 1597:
            do_MSG_RESP_CONSORTIAUPGRADECANCEL(data, length);
            break;
        case 1595:
            do_MSG_RESP_CONSORTIAUPGRADECOMPLETE(data, length);
            break;
        case 1592:
            do_MSG_RESP_CONSORTIAUPDATAVALUE(data, length);
            break;
        case 1594:
            do_MSG_RESP_CONSORTIABUYGOODS(data, length);
            break;
        case 1227:
            do_MSG_RESP_CONSORTIABUILDING(data, length);
            break;
        case 1579:
            do_MSG_RESP_CONSORTIATHROWRANK(data, length);
            break;
        case 1577:
            do_MSG_RESP_CONSORTIASTAR(data, length);
            break;
        case 1581:
            do_MSG_RESP_CONSORTIAFIELD(data, length);
            break;
        case 1599:
            do_MSG_RESP_CONSORTIAEVENT(data, length);
            break;
        case 1959:
            do_MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO(data, length);
            break;
        case 1670:
            do_MSG_RESP_PIRATEFIGHTBRO(data, length);
            break;
        default:
            // 1553, 1563, 1567, 1587, 1589, 1651, 1655, 1656: the screens
            // that sent the requests read the answers themselves.
            break;
    }
}

// ---- handlers ----

bool CConsortiaInfoCtrl::do_MSG_RESP_CREATECONSORTIA(const unsigned char* data, int length) {
    engine::Log::print("-------->resp create consortia<------------");
    // 17 bytes is the shortest record that still holds the status byte at offset 16. The minimum
    // lengths in the handlers below follow the same rule: the last offset read plus the width of
    // that field.
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CREATECONSORTIA", data, length, 17) < 0) return false;
    // A status other than 0 means nothing was created, so neither the id nor the role record
    // changes. The result is still true because the record itself was readable.
    if (data[16] != 0) return true;
    m_consortiaId = read64(data + 4);
    PlayerInfoCtrl* player = hub();
    MSG_ROLE_INFO* role = player->getPlayerRoleInfo();
    role->consortiaId = m_consortiaId;
    // The job is fixed here and not read from the record, unlike the id and the pack value around
    // it.
    role->consortiaJob = 3;
    role->consortiaPack = read32(data + 12);
    player->setPlayerRoleInfo(role);
    return true;
}

// Replaces the whole own-consortia record, then passes the id on to the role record and settles
// the pirate icon. Every field of m_myself is overwritten, including a member count worked out
// earlier from m_members.
bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAMYSELF(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia myself<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAMYSELF", data, length,
                     static_cast<int>(sizeof(m_myself))) < 0)
        return false;
    std::memcpy(&m_myself, data, sizeof(m_myself));
    // Received texts are kept terminated inside their fields.
    m_myself.name[sizeof(m_myself.name) - 1] = '\0';
    m_myself.notice[sizeof(m_myself.notice) - 1] = '\0';
    m_myself.proclaim[sizeof(m_myself.proclaim) - 1] = '\0';
    m_myself.pirateMemberName[sizeof(m_myself.pirateMemberName) - 1] = '\0';
    // The time left counts from the moment of receipt, so the local time is stamped beside it.
    // With no upgrade running the old stamp stays, and it has no meaning while upgradeTimeLeft is
    // 0.
    if (m_myself.upgradeTimeLeft != 0) m_upgradeStart = engine::Clock::timeOfDay();

    m_consortiaId = m_myself.consortiaId;
    storeRoleAllianceId(m_consortiaId);
    // Without a consortia there is no pirate fight to show. Returning here also leaves the notice
    // armed for a consortia joined later.
    if (m_consortiaId == -1) {
        m_showBattleIcon = false;
        return true;
    }
    // The notice goes out once per arming. If the first record names galaxy 7, the icon turns on,
    // the notice is sent and the flag drops. A second record with galaxy 7 changes nothing, and
    // one with -1 turns the icon off. After that, only message 1670 turns the icon on again until
    // clear() rearms the flag.
    if (m_pirateNoticeArmed) {
        m_showBattleIcon = m_myself.pirateGalaxyId != -1;
        if (m_showBattleIcon) {
            m_pirateNoticeArmed = false;
            MSG_RESP_PIRATEFIGHTBRO notice;
            notice.consortiaId = m_myself.consortiaId;
            notice.memberGuid = m_myself.pirateMemberGuid;
            copyField(notice.memberName, sizeof(notice.memberName), m_myself.pirateMemberName);
            // Uses the same id that DealMsg routes to do_MSG_RESP_PIRATEFIGHTBRO, and the same
            // record layout that handler reads.
            hub()->SendClientMessage(1670, &notice, static_cast<int>(sizeof(notice)));
        }
    } else if (m_myself.pirateGalaxyId == -1) {
        m_showBattleIcon = false;
    }
    return true;
}

// Merges the entries into m_members by guid instead of replacing the map, so a list may arrive
// over several records. A guid received again overwrites its older entry. Members leave the map
// through DealMember, ClearCache or clear().
bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAMEMBER(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia member<------------");
    const int usable = RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAMEMBER", data, length, 8);
    if (usable < 0) return false;
    const size_t entrySize = sizeof(MSG_RESP_CONSORTIAMEMBER_TEMP);
    const int count = clampedCount("do_MSG_RESP_CONSORTIAMEMBER", read32(data + 4), usable, 8, entrySize);
    const int64_t me = static_cast<int64_t>(hub()->getGuid());
    for (int i = 0; i < count; ++i) {
        MSG_RESP_CONSORTIAMEMBER_TEMP entry;
        std::memcpy(&entry, data + 8 + i * entrySize, entrySize);
        entry.name[sizeof(entry.name) - 1] = '\0';
        const int64_t guid = entry.guid;
        m_members[guid] = entry;
        // The player's own entry is the source of m_myJob here. If the record does not contain it,
        // the job keeps its earlier value.
        if (guid == me) m_myJob = entry.job;
    }
    // Counts the merged map and not this record's entries. After records of 20 and 15 different
    // members the count is 35. The size is capped at 255 before the cast to int, since the field
    // is one byte.
    m_myself.memberCount = toByte(static_cast<int>(std::min<size_t>(m_members.size(), 255)));
    return true;
}

// Replaces the list shown before. The length check comes ahead of the clear, so a record that is
// too short leaves the old list and total in place.
bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAINFO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia info<------------");
    const int usable = RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAINFO", data, length, 12);
    if (usable < 0) return false;
    const size_t entrySize = sizeof(MSG_RESP_CONSORTIAINFO_TEMP);
    const int count = clampedCount("do_MSG_RESP_CONSORTIAINFO", read32(data + 8), usable, 12, entrySize);
    // The total is kept as sent and is separate from the number of entries in this record, so it
    // may be larger than m_list.size(). Loops over the list must use the list's own size.
    m_listTotal = read32(data + 4);
    m_list.clear();
    for (int i = 0; i < count; ++i) {
        MSG_RESP_CONSORTIAINFO_TEMP entry;
        std::memcpy(&entry, data + 12 + i * entrySize, entrySize);
        m_list.push_back(entry);
    }
    return true;
}

// Works as the consortia list does: the ranking is replaced by this record's entries, while
// m_rankingTotal keeps the total sent with them.
bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIARANK(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia rank<------------");
    const int usable = RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIARANK", data, length, 12);
    if (usable < 0) return false;
    const size_t entrySize = sizeof(MSG_RESP_CONSORTIARANK_TEMP);
    const int count = clampedCount("do_MSG_RESP_CONSORTIARANK", read32(data + 8), usable, 12, entrySize);
    m_rankingTotal = read32(data + 4);
    m_ranking.clear();
    for (int i = 0; i < count; ++i) {
        MSG_RESP_CONSORTIARANK_TEMP entry;
        std::memcpy(&entry, data + 12 + i * entrySize, entrySize);
        // Ends the name inside its field, because a sender may fill the full width and later reads
        // as a C string would run into the next field.
        entry.name[sizeof(entry.name) - 1] = '\0';
        m_ranking.push_back(entry);
    }
    return true;
}

// Replaces the list of applicants with the entries of this record, ending both texts inside their
// fields. RemoveAuthUser later takes single applicants out of the same list.
bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAAUTHUSER(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia auth user<------------");
    const int usable = RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAAUTHUSER", data, length, 8);
    if (usable < 0) return false;
    const size_t entrySize = sizeof(MSG_RESP_CONSORTIAAUTHUSER_TEMP);
    const int count = clampedCount("do_MSG_RESP_CONSORTIAAUTHUSER", read32(data + 4), usable, 12, entrySize);
    m_authUsers.clear();
    for (int i = 0; i < count; ++i) {
        MSG_RESP_CONSORTIAAUTHUSER_TEMP entry;
        std::memcpy(&entry, data + 12 + i * entrySize, entrySize);
        entry.name[sizeof(entry.name) - 1] = '\0';
        entry.text[sizeof(entry.text) - 1] = '\0';
        m_authUsers.push_back(entry);
    }
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIASETOFFICIAL(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia set official<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIASETOFFICIAL", data, length, 13) < 0)
        return false;
    const int64_t guid = read64(data + 4);
    const int8_t job = read8(data + 12);
    // The player's own job is updated before the member lookup, so it is right even when the
    // member list has not been loaded and the lookup fails.
    if (guid == static_cast<int64_t>(hub()->getGuid())) m_myJob = job;
    auto it = m_members.find(guid);
    if (it == m_members.end()) {
        engine::Log::print(
            "CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIASETOFFICIAL() Error: Can't Find Consortia Member");
        // An unknown member is logged but is not a failed read, so the result stays true and no
        // entry is created for it.
        return true;
    }
    it->second.job = job;
    return true;
}

// Applies a change of the player's own membership. Operation 0 joins the consortia named in the
// record, and 1 and 3 drop it along with the cached data. Any other value leaves the id and the
// pack value alone and only updates the job.
bool CConsortiaInfoCtrl::do_MSG_RESP_OPERATECONSORTIABRO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp operate consortia bro<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_OPERATECONSORTIABRO", data, length, 21) < 0)
        return false;
    const int32_t operation = read32(data + 12);
    const uint8_t job = data[20];
    PlayerInfoCtrl* player = hub();
    MSG_ROLE_INFO* role = player->getPlayerRoleInfo();
    if (operation == 0) {
        m_consortiaId = read64(data + 4);
        role->consortiaId = m_consortiaId;
    } else if (operation == 1 || operation == 3) {
        ClearCache();
        // ClearCache already stored -1 through its own role access. Setting it here as well keeps
        // this role pointer in agreement before it is stored below.
        role->consortiaId = -1;
    }
    if (operation == 0 || operation == 1 || operation == 3) role->consortiaPack = read32(data + 16);
    role->consortiaJob = job;
    player->setPlayerRoleInfo(role);
    // Set after ClearCache has run, which does not touch m_myJob, so the job from the record is
    // the value that stays for every operation.
    m_myJob = job;
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAGIVEN(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia given<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAGIVEN", data, length, 5) < 0) return false;
    // A status other than 0 means the change did not happen, so both copies of the job stay as
    // they are.
    if (data[4] != 0) return true;
    m_myJob = 2;
    PlayerInfoCtrl* player = hub();
    MSG_ROLE_INFO* role = player->getPlayerRoleInfo();
    role->consortiaJob = 2;
    player->setPlayerRoleInfo(role);
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAWEALTH(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia wealth<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAWEALTH", data, length, 8) < 0) return false;
    m_myself.wealth = read32(data + 4);
    return true;
}

// Starts an upgrade locally: stamps the time of receipt, keeps the time left, and takes the cost
// off the wealth. The record carries no new wealth, so the cost comes from the Corps table row of
// the level being upgraded to. At level 4 that is row 5.
bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia upgrade<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADE", data, length, 16) < 0) return false;
    m_upgradeStart = engine::Clock::timeOfDay();
    m_myself.upgradeTimeLeft = read32(data + 12);
    const int cost = corpsInt(m_myself.level + 1, "wealth");
    // The cost is widened to 64 bits before it is negated, so even the lowest 32-bit value cannot
    // overflow there. A balance below zero is raised to 0: wealth 500 with a cost of 800 ends at
    // 0.
    m_myself.wealth =
        std::max<int32_t>(0, RecordCount::add("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADE",
                                              m_myself.wealth, -int64_t{cost}));
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADECANCEL(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia upgrade cancel<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADECANCEL", data, length, 8) < 0)
        return false;
    // Ends the running upgrade. Wealth is the server's new balance and not a refund to be added,
    // so it replaces the local value.
    m_myself.upgradeTimeLeft = 0;
    m_myself.wealth = read32(data + 4);
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADECOMPLETE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia upgrade complete<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPGRADECOMPLETE", data, length, 17) < 0)
        return false;
    const int levelBefore = data[16];
    m_myself.upgradeTimeLeft = 0;
    // The level is derived from the one sent in the record and not from m_myself.level, so
    // receiving the same message twice does not raise it twice. The clamp keeps 255 + 1 at 255
    // instead of wrapping to 0.
    m_myself.level = toByte(levelBefore + 1);
    m_myself.memberCapacity = toByte(corpsInt(levelBefore, "Number"));
    m_myself.starCapacity = toByte(corpsInt(levelBefore, "Quantity"));
    PlayerInfoCtrl* player = hub();
    MSG_ROLE_INFO* role = player->getPlayerRoleInfo();
    role->consortiaPack = read32(data + 12);
    player->setPlayerRoleInfo(role);
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPDATAVALUE(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia updata value<------------");
    if (!keepWhole("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAUPDATAVALUE", m_valueUpdate, data, length))
        return false;
    PlayerInfoCtrl* player = hub();
    // No role field changes here. The record is handed back as it was, so any effect comes from
    // the setter itself.
    player->setPlayerRoleInfo(player->getPlayerRoleInfo());
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIABUYGOODS(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia buy goods<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIABUYGOODS", data, length, 16) < 0) return false;
    // A result other than 0 is a purchase that did not go through, and the points are left alone.
    if (read32(data + 4) != 0) return true;
    // The price at offset 12 is widened before negation for the same reason as the upgrade cost,
    // and then added as a negative amount.
    m_myself.points = RecordCount::add("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIABUYGOODS", m_myself.points,
                                       -int64_t{read32(data + 12)});
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIABUILDING(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia building<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIABUILDING", data, length, 20) < 0) return false;
    // Takes the wealth after building as an absolute value, so it also corrects any drift in the
    // locally computed balance.
    m_myself.wealth = read32(data + 16);
    return true;
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIATHROWRANK(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia throw rank<------------");
    // The record is kept raw and replaces the previous one in full. The star, field and event
    // answers below work the same way.
    return keepWhole("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIATHROWRANK", m_throwRank, data, length);
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIASTAR(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia star<------------");
    return keepWhole("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIASTAR", m_stars, data, length);
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAFIELD(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia field<------------");
    return keepWhole("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAFIELD", m_fields, data, length);
}

bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAEVENT(const unsigned char* data, int length) {
    engine::Log::print("-------->resp consortia event<------------");
    return keepWhole("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIAEVENT", m_events, data, length);
}

// Keeps one record per star key, so a newer record for the same star replaces the older one and
// other stars stay until ClearAtkRess.
bool CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO(const unsigned char* data,
                                                                       int length) {
    engine::Log::print("-------->resp consortia attacking res star info<------------");
    MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO star;
    if (!keepWhole("CConsortiaInfoCtrl::do_MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO", star, data, length))
        return false;
    // The map takes its key by reference, so the field is copied to a local first instead of
    // binding a reference into a message-layout record.
    const int32_t key = star.starKey;
    m_attackedStars[key] = star;
    return true;
}

// Stores who is in the pirate fight and turns the icon on regardless of the armed flag. This is
// how the icon returns after an own-consortia record has turned it off.
bool CConsortiaInfoCtrl::do_MSG_RESP_PIRATEFIGHTBRO(const unsigned char* data, int length) {
    engine::Log::print("-------->resp pirate fight bro<------------");
    if (RecordLength("CConsortiaInfoCtrl::do_MSG_RESP_PIRATEFIGHTBRO", data, length,
                     static_cast<int>(sizeof(MSG_RESP_PIRATEFIGHTBRO))) < 0)
        return false;
    m_myself.pirateMemberGuid = read64(data + 12);
    // One byte more than the 32 characters of the message field, which leaves space for a
    // terminator when the name fills it.
    char name[33];
    msgfield::getText(name, data + 20, 32);
    copyField(m_myself.pirateMemberName, sizeof(m_myself.pirateMemberName), name);
    m_showBattleIcon = true;
    return true;
}

// ---- operations ----

std::string CConsortiaInfoCtrl::GetJobName(int job) {
    const char* name = SourceCtrl::shareSourceCtrl()->getJobName(job);
    // Building a std::string from a null pointer is undefined, so a job without a name gives an
    // empty string.
    return name != nullptr ? name : "";
}

// Changes only the local copy and sends nothing. Text longer than the field is cut, and the next
// own-consortia record overwrites it.
void CConsortiaInfoCtrl::SetNotice(const char* text) {
    copyField(m_myself.notice, sizeof(m_myself.notice), text);
}

void CConsortiaInfoCtrl::SetProclaim(const char* text) {
    copyField(m_myself.proclaim, sizeof(m_myself.proclaim), text);
}

// Changes the id in the hub's role record and stores it back through the setter, leaving the job
// and pack fields to the callers that know them.
void CConsortiaInfoCtrl::storeRoleAllianceId(int64_t consortiaId) {
    PlayerInfoCtrl* player = hub();
    MSG_ROLE_INFO* role = player->getPlayerRoleInfo();
    role->consortiaId = consortiaId;
    player->setPlayerRoleInfo(role);
}

// Forgets the consortia when the player leaves it: id, applicants, members and own record, and
// then the id in the role record. The browsed list and the ranking stay, since they do not depend
// on membership. m_myJob is left for the caller to set.
void CConsortiaInfoCtrl::ClearCache() {
    m_consortiaId = -1;
    m_authUsers.clear();
    m_members.clear();
    std::memset(static_cast<void*>(&m_myself), 0, sizeof(m_myself));
    storeRoleAllianceId(-1);
}

// Handles a member's departure. When the id is the player's own, the whole consortia is forgotten
// rather than one entry.
void CConsortiaInfoCtrl::DealMember(long long memberId) {
    if (static_cast<int64_t>(memberId) == static_cast<int64_t>(hub()->getGuid())) {
        ClearCache();
        return;
    }
    // Only a member really removed lowers the count, and never below none.
    if (m_members.erase(static_cast<int64_t>(memberId)) > 0 && m_myself.memberCount > 0)
        --m_myself.memberCount;
}

// Takes out every entry of that applicant and keeps the others in order. An id that is not in the
// list changes nothing.
void CConsortiaInfoCtrl::RemoveAuthUser(long long applicantId) {
    m_authUsers.erase(std::remove_if(m_authUsers.begin(), m_authUsers.end(),
                                     [applicantId](const MSG_RESP_CONSORTIAAUTHUSER_TEMP& entry) {
                                         return entry.applicantGuid == applicantId;
                                     }),
                      m_authUsers.end());
}

void CConsortiaInfoCtrl::UseSendMail() {
    // An allowance already used up stays at none instead of wrapping to 255.
    if (m_myself.mailsLeft > 0) --m_myself.mailsLeft;
}

void CConsortiaInfoCtrl::ClearAtkRess() {
    m_attackedStars.clear();
}
