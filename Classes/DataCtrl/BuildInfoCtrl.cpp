/*
 * Keeps the client's copy of a building list in step with the server's messages and answers
 * questions about it: levels per type, prices, upgrade conditions and the marked-up text for a
 * level. SetBuildInfo replaces the list; the handlers behind DealMsg then patch single entries,
 * found by building index. Beside the list stand two per-type tables, number built and highest
 * level, which follow the player's own base only, and a time stamp per building index. Rules and
 * costs come from the static tables, adjusted by tech and VIP figures reached through
 * PlayerInfoCtrl. A level text is coloured first, and then its placeholders are collected and
 * filled.
 */
#include "DataCtrl/BuildInfoCtrl.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Geometry.h"
#include "engine/Log.h"

using msgfield::read16;
using msgfield::read32;
using msgfield::read8;
using msgfield::readU16;
using msgfield::readU64;

namespace {

// Init registers these ids and DealMsg has a case for each of them. A new message needs both:
// without the case it would fall into the default branch and be dropped.
const int kBuildMsgIds[] = {1204, 1206, 1208, 1223, 1231, 1240, 1238, 1235, 1227, 1950, 1237};

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

int intAttr(unsigned slot, int id, const char* key) {
    return BaseXMLReader::readInt(source()->FindAttribute(slot, id, key));
}

int intAttr(unsigned slot, int id1, int id2, const char* key) {
    return BaseXMLReader::readInt(source()->FindAttribute(slot, id1, id2, key));
}

// A value held within the int range (NaN reads 0).
int clampToInt(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    // In-range values are cut towards zero, so -2.7 gives -2.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

int readInt(const std::string& text) {
    return BaseXMLReader::readInt(text.c_str());
}

// Constructing a std::string from a null pointer is undefined, so null becomes an empty text here.
std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

// Returns a reference into the map, or to a shared empty string when the key is absent. The map
// must outlive the result, so don't pass a temporary.
const std::string& valueOf(const PropertyMap& map, const std::string& key) {
    static const std::string empty;
    auto it = map.find(key);
    return it == map.end() ? empty : it->second;
}

// The text between two positions; empty when they are out of order.
std::string slice(const std::string& text, size_t from, size_t to) {
    // Tested before the subtraction: with to below from the unsigned length would wrap round, and
    // substr throws for a start past the end.
    if (from >= text.size() || to <= from) return std::string();
    return text.substr(from, to - from);
}

// Opening tags for the label, the current value and the gain, the last two with a variant for the
// type 13 text. Whoever adds one closes it with kFontEnd.
const char* const kLabelFont = "<font color='#06f6ff' size='22' >";
const char* const kCurrentFont = "<font color='#ffffff' size='22' >";
const char* const kNextFont = "<font color='#00ff00' size='22'>";
const char* const kPortValueFont = "<font size='20' color='#ffffff'>";
const char* const kPortGainFont = "<font size='20' color='#00ff00'>";
const char* const kFontEnd = "</font>";

// The attributes shown as they stand in the table, per building type.
const std::vector<std::pair<int, std::string>>& ratioAttributes() {
    // IncreaseTechEfficiency stands under both type 9 and type 26, so a lookup has to match the
    // pair and not the name alone.
    static const std::vector<std::pair<int, std::string>> table = {
        {7, "IncreaseShipProduce"}, {9, "IncreaseTechEfficiency"}, {21, "IncreaseMetalOut"},
        {22, "IncreaseHe3Out"},     {25, "IncreaseMoneyOut"},      {26, "IncreaseTechEfficiency"},
        {32, "ResourceRecycle"},
    };
    return table;
}

}  // namespace

// ---- life ----

BuildInfoCtrl::BuildInfoCtrl() {
    std::memset(&m_buildInfo, 0, sizeof(m_buildInfo));
    std::memset(m_typeCount, 0, sizeof(m_typeCount));
    // Filling each byte with 0xFF makes signed entries read -1, meaning that no building of the
    // type is known. Zero would not do, as 0 is a real level.
    std::memset(m_typeLevel, -1, sizeof(m_typeLevel));
    std::memset(&m_storage, 0, sizeof(m_storage));
    // Gives the zeroed record a head with its size and id, so it has the form of a message before
    // the first 1237 answer overwrites it whole.
    msgfield::writeHead(&m_storage, sizeof(m_storage), 1237);
}

BuildInfoCtrl::~BuildInfoCtrl() {
    clear();
}

void BuildInfoCtrl::Init() {
    AddMsg(kBuildMsgIds, static_cast<int>(sizeof(kBuildMsgIds) / sizeof(kBuildMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

// Empties the list and drops the opponent's record. The per-type tables are not touched; the next
// SetBuildInfo for the player's own base rebuilds them.
void BuildInfoCtrl::clear() {
    std::memset(&m_buildInfo, 0, sizeof(m_buildInfo));
    m_opponent.reset();
    CModuleBase::clear();
}

// Passes a message to its handler by id. A handler's result says that the record was long enough,
// not that the list changed, so the follow-up requests (2604, 2605) go out even when the building
// index was unknown.
void BuildInfoCtrl::DealMsg(engine::Object* object) {
    // Gives null for an object of another class, which is then ignored.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    PlayerInfoCtrl* player = hub();
    switch (msg->GetMsgIDInt()) {
        case 1204:
            if (!do_MSG_RESP_BUILDCOMPLETE(data, length)) break;
            player->SendClientMessage(2604);
            player->SendClientMessage(2605);
            break;
        case 1206:
            if (do_MSG_RESP_CANCELBUILD(data, length)) player->SendClientMessage(2604);
            break;
        case 1208:
            do_MSG_RESP_DELETEBUILD(data, length);
            break;
        case 1223:
            do_MSG_RESP_SPEEDBUILDING(data, length);
            break;
        case 1227:
            if (do_MSG_RESP_CONSORTIABUILDING(data, length)) player->SendClientMessage(2604);
            break;
        case 1231:
            do_MSG_RESP_SPEEDFRIENDBUILDING(data, length);
            break;
        case 1235:
            do_MSG_RESP_MOVEBUILD(data, length);
            break;
        case 1237:
            do_MSG_RESP_STORAGERESOURCE(data, length);
            break;
        case 1238:
            do_MSG_RESP_BUILDINGDEATHCOMPLETE(data, length);
            break;
        case 1240:
            do_MSG_RESP_BUILDINFOFRIEND(data, length);
            break;
        case 1950:
            do_MSG_RESP_OPPONENT_BUILDINFO(data, length);
            break;
        default:
            break;
    }
}

// ---- the stored list ----

int BuildInfoCtrl::listCount() const {
    if (m_buildInfo.count < 0) return 0;
    return m_buildInfo.count > kMaxBuildings ? kMaxBuildings : m_buildInfo.count;
}

// Turns a building's index, the number the server uses for it, into its position in entries, or
// -1. The two differ as soon as the list is not in index order, so don't use one for the other.
int BuildInfoCtrl::findIndex(int index) const {
    // Entries hold the index in 16 bits, so a value outside 0 to 65535 cannot belong to one.
    if (index < 0 || index > 65535) return -1;
    const int count = listCount();
    for (int i = 0; i < count; ++i)
        if (m_buildInfo.entries[i].index == index) return i;
    return -1;
}

// Stamps are filed under the building index itself, not the list position, so they stay with their
// building when a deletion shifts the list. An index from kMaxBuildings up has no stamp.
void BuildInfoCtrl::stampNow(int index) {
    if (index < 0 || index >= kMaxBuildings) return;
    m_stamps[index] = engine::Clock::timeOfDay();
}

void BuildInfoCtrl::clearStamp(int index) {
    if (index < 0 || index >= kMaxBuildings) return;
    m_stamps[index] = engine::Clock::TimeOfDay();
}

// An index out of range gives the same default value as a cleared stamp, so the caller cannot tell
// the two apart.
engine::Clock::TimeOfDay BuildInfoCtrl::getBuildTimeStamp(int index) const {
    if (index < 0 || index >= kMaxBuildings) return engine::Clock::TimeOfDay();
    return m_stamps[index];
}

// Replaces the stored list with the record, which may describe any player's base. A null record
// changes nothing, and a count out of range is logged and clamped before an entry is touched.
void BuildInfoCtrl::SetBuildInfo(const MSG_RESP_BUILDINFO* record) {
    if (record == nullptr) return;
    int count = record->count;
    if (count < 0 || count > kMaxBuildings) {
        engine::Log::print("BuildInfoCtrl::SetBuildInfo() count %d clamped", count);
        count = count < 0 ? 0 : kMaxBuildings;
    }
    // Only the player's own record resets and refills the per-type tables. Loading another base
    // replaces the list but leaves the tables describing the player's own buildings.
    const bool own = record->ownerId == static_cast<uint64_t>(hub()->getPlayerRoleInfo()->homeId);
    m_buildInfo.carried12 = record->carried12;
    m_buildInfo.count = count;
    m_buildInfo.ownerId = record->ownerId;
    m_buildInfo.carried15 = record->carried15;
    m_buildInfo.viewState = record->viewState;
    if (own) {
        std::memset(m_typeCount, 0, sizeof(m_typeCount));
        std::memset(m_typeLevel, -1, sizeof(m_typeLevel));
    }
    for (int i = 0; i < count; ++i) {
        // The record may be m_buildInfo itself, in which case the entries are already in place and
        // the loop only redoes the stamps and tables.
        if (&m_buildInfo != record) m_buildInfo.entries[i] = record->entries[i];
        const MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[i];
        // Marks the moment at which this remaining time was received.
        if (b.secondsLeft > 0) stampNow(b.index);
        // The type is used as an array index below, so one beyond the tables stays in the list but
        // is left out of them.
        if (!own || b.type >= kTypeCount) continue;
        m_typeCount[b.type] = static_cast<uint8_t>(m_typeCount[b.type] + 1);
        // Keeps the highest level: three buildings of one type at levels 2, 5 and 3 leave 5.
        if (b.level > m_typeLevel[b.type]) m_typeLevel[b.type] = b.level;
    }
}

// The entries keep their old bytes, but a count of 0 puts them out of reach. The owner becomes all
// ones, unlike the zero that clear() leaves.
void BuildInfoCtrl::ClearBuildInfo() {
    m_buildInfo.count = 0;
    m_buildInfo.ownerId = ~static_cast<uint64_t>(0);
    m_buildInfo.carried12 = 0;
    m_buildInfo.viewState = 0;
    m_buildInfo.carried15 = 0;
}

// ---- handlers ----

bool BuildInfoCtrl::do_MSG_RESP_CREATEBUILD(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_CREATEBUILD", data, length, 20) < 0) return false;
    // The first four bytes are the message head; the other handlers also start reading their
    // fields at offset 4 or later.
    const int type = read32(data + 4);
    const int level = read32(data + 8);
    const int index = read32(data + 12);
    const int seconds = read32(data + 16);
    const int found = findIndex(index);
    if (found >= 0) {
        MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[found];
        b.type = static_cast<uint8_t>(type);
        b.level = static_cast<int8_t>(level);
        b.secondsLeft = seconds;
    } else {
        const int count = listCount();
        // Appending stops at kMaxAppend. A building that no longer fits is logged and left out,
        // yet the handler still reports success and stamps its index.
        if (count + 1 <= kMaxAppend) {
            MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[count];
            b.type = static_cast<uint8_t>(type);
            b.index = static_cast<uint16_t>(index);
            b.level = static_cast<int8_t>(level);
            b.secondsLeft = seconds;
            m_buildInfo.count = count + 1;
        } else {
            engine::Log::print("BuildInfoCtrl::do_MSG_RESP_CREATEBUILD() list full at %d, index %d not added",
                               count, index);
        }
        // Sent for an index that was not in the list, whether or not it could be added.
        hub()->SendClientMessage(2605);
    }
    stampNow(index);
    return true;
}

// Ends a job: the building goes up one level and its time drops to 0. For example, level 3 with 40
// seconds left becomes level 4 with 0.
bool BuildInfoCtrl::do_MSG_RESP_BUILDCOMPLETE(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_BUILDCOMPLETE", data, length, 16) < 0) return false;
    // A completion at another base is accepted but changes nothing here. The result is still true,
    // so DealMsg sends its two requests all the same.
    if (readU64(data + 4) != static_cast<uint64_t>(hub()->getPlayerRoleInfo()->homeId)) return true;
    const int index = read32(data + 12);
    const int found = findIndex(index);
    if (found >= 0) {
        MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[found];
        // The new level is worked out here and not read from the record, so applying the same
        // message twice would raise the building twice.
        b.level = static_cast<int8_t>(b.level + 1);
        b.secondsLeft = 0;
        // The type comes from the entry and indexes both tables, so it is checked before they are
        // used; the entry itself has already been updated.
        if (b.type >= kTypeCount) {
            engine::Log::print("BuildInfoCtrl::do_MSG_RESP_BUILDCOMPLETE() Error!, id=%d", b.type);
        } else {
            if (b.level == 0) m_typeCount[b.type] = static_cast<uint8_t>(m_typeCount[b.type] + 1);
            if (b.level > m_typeLevel[b.type]) m_typeLevel[b.type] = b.level;
        }
        MainUICtrl::shareMainUICtrl()->addExpParticleByIndexAndID(index, b.type);
    }
    // Runs for an unknown index too, so that no stamp outlives the finished job.
    clearStamp(index);
    hub()->GetShipInfoCtrl()->requestUpdateBlueprintIDVector();
    return true;
}

bool BuildInfoCtrl::do_MSG_RESP_CANCELBUILD(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_CANCELBUILD", data, length, 21) < 0) return false;
    engine::Log::print("-------->resp cancel build<------------");
    // Only 1 at offset 20 confirms the cancellation. With another value the job goes on unchanged,
    // though the message counts as handled.
    if (read8(data + 20) != 1) return true;
    const int index = read32(data + 4);
    const int found = findIndex(index);
    if (found >= 0) m_buildInfo.entries[found].secondsLeft = 0;
    clearStamp(index);
    return true;
}

// Removes a building by its index; an unknown index is no error.
bool BuildInfoCtrl::do_MSG_RESP_DELETEBUILD(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_DELETEBUILD", data, length, 8) < 0) return false;
    const int found = findIndex(read32(data + 4));
    if (found < 0) return true;
    const int count = listCount();
    // Closes the gap and keeps the order. Deleting position 2 of 5 moves positions 3 and 4 down to
    // 2 and 3. Pointers handed out earlier by the GetBulidInfo functions may then show a different
    // building, so they must not be kept across messages.
    for (int i = found; i + 1 < count; ++i) m_buildInfo.entries[i] = m_buildInfo.entries[i + 1];
    m_buildInfo.count = count - 1;
    return true;
}

bool BuildInfoCtrl::do_MSG_RESP_SPEEDBUILDING(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_SPEEDBUILDING", data, length, 16) < 0) return false;
    engine::Log::print("-------->resp speed building<------------");
    const int found = findIndex(read32(data + 4));
    const int seconds = read32(data + 12);
    // A zero or negative figure is ignored, so this message can shorten the remaining time but not
    // lengthen it. With 600 seconds left and 120 sent, 480 remain.
    if (found >= 0 && seconds > 0) {
        MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[found];
        b.secondsLeft =
            RecordCount::add("BuildInfoCtrl::do_MSG_RESP_SPEEDBUILDING", b.secondsLeft, -int64_t{seconds});
    }
    return true;
}

// The record is not read for a level; the stored one is raised by one. Unlike BUILDCOMPLETE, the
// remaining time stays as it is.
bool BuildInfoCtrl::do_MSG_RESP_CONSORTIABUILDING(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_CONSORTIABUILDING", data, length, 16) < 0) return false;
    const int found = findIndex(read32(data + 12));
    if (found >= 0) {
        MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[found];
        b.level = static_cast<int8_t>(b.level + 1);
    }
    return true;
}

bool BuildInfoCtrl::do_MSG_RESP_SPEEDFRIENDBUILDING(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_SPEEDFRIENDBUILDING", data, length, 20) < 0) return false;
    // The field at offset 4 must be 0 and the one at 12 must be 1. Other combinations are accepted
    // without touching the building or its stamp.
    if (read32(data + 4) != 0 || read32(data + 12) != 1) return true;
    const int index = read32(data + 8);
    const int seconds = read32(data + 16);
    const int found = findIndex(index);
    if (found >= 0) {
        MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[found];
        // A positive figure is taken off the remaining time and exactly 0 ends the job at once; a
        // negative one changes nothing. In SPEEDBUILDING, by contrast, 0 has no effect.
        if (seconds > 0)
            b.secondsLeft = RecordCount::add("BuildInfoCtrl::do_MSG_RESP_SPEEDFRIENDBUILDING", b.secondsLeft,
                                             -int64_t{seconds});
        else if (seconds == 0)
            b.secondsLeft = 0;
    }
    clearStamp(index);
    return true;
}

// Only the position changes. The index, and with it the stamp, still belongs to the same building.
bool BuildInfoCtrl::do_MSG_RESP_MOVEBUILD(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_MOVEBUILD", data, length, 12) < 0) return false;
    engine::Log::print("-------->resp move build<------------");
    const int found = findIndex(read32(data + 4));
    if (found >= 0) {
        m_buildInfo.entries[found].x = readU16(data + 8);
        m_buildInfo.entries[found].y = readU16(data + 10);
    }
    return true;
}

bool BuildInfoCtrl::do_MSG_RESP_STORAGERESOURCE(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_STORAGERESOURCE", data, length,
                     static_cast<int>(sizeof(m_storage))) < 0)
        return false;
    // Overwrites the whole record, head included. The length check above asks for the full size,
    // so a short message leaves the earlier figures standing.
    std::memcpy(&m_storage, data, sizeof(m_storage));
    return true;
}

// Only the remaining time is ended here; the level does not rise as it does in BUILDCOMPLETE.
bool BuildInfoCtrl::do_MSG_RESP_BUILDINGDEATHCOMPLETE(const unsigned char* data, int length) {
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_BUILDINGDEATHCOMPLETE", data, length, 16) < 0) return false;
    engine::Log::print("-------->resp death build complete<------------");
    const int found = findIndex(read32(data + 12));
    if (found >= 0) m_buildInfo.entries[found].secondsLeft = 0;
    hub()->GetShipInfoCtrl()->requestUpdateBlueprintIDVector();
    return true;
}

bool BuildInfoCtrl::do_MSG_RESP_BUILDINFOFRIEND(const unsigned char* data, int length) {
    (void)data;
    (void)length;
    return true;
}

// Stores the opponent's buildings in a record of their own, apart from m_buildInfo. The message
// may be shorter than the structure, since it need not fill all entries, so the size and the count
// are both worked out from what arrived.
bool BuildInfoCtrl::do_MSG_RESP_OPPONENT_BUILDINFO(const unsigned char* data, int length) {
    const int fixedPart = static_cast<int>(offsetof(MSG_RESP_OPPONENT_BUILDINFO, entries));
    if (RecordLength("BuildInfoCtrl::do_MSG_RESP_OPPONENT_BUILDINFO", data, length, fixedPart) < 0)
        return false;
    // Allocated for the first such message and then reused until clear() frees it.
    if (!m_opponent) {
        m_opponent.reset(new MSG_RESP_OPPONENT_BUILDINFO());
        std::memset(m_opponent.get(), 0, sizeof(MSG_RESP_OPPONENT_BUILDINFO));
        msgfield::writeHead(m_opponent.get(), sizeof(MSG_RESP_OPPONENT_BUILDINFO), 1950);
    }
    // The copy takes the smallest of the size in the head, the bytes received and the structure's
    // size, which keeps both the read and the write in bounds. Raising it to the fixed part
    // afterwards is covered by the length check above.
    int size = msgfield::headSize(data);
    if (size > length) size = length;
    if (size > static_cast<int>(sizeof(MSG_RESP_OPPONENT_BUILDINFO)))
        size = static_cast<int>(sizeof(MSG_RESP_OPPONENT_BUILDINFO));
    if (size < fixedPart) size = fixedPart;
    std::memcpy(m_opponent.get(), data, static_cast<size_t>(size));
    // Counts the entries that arrived whole, as the division drops a partial one: bytes for three
    // and a half entries give 3.
    const int holds = (size - fixedPart) / static_cast<int>(sizeof(MSG_RESP_BUILDINFO_TEMP));
    const int sent = m_opponent->count;
    // The sender's count is not taken on its word. If it says 50 and only 3 entries came, it
    // becomes 3, which hides the older entries still lying behind them.
    if (sent < 0 || sent > holds) {
        engine::Log::print("BuildInfoCtrl::do_MSG_RESP_OPPONENT_BUILDINFO() count %d clamped to %d", sent,
                           holds);
        m_opponent->count = sent < 0 ? 0 : holds;
    }
    return true;
}

// ---- queries ----

int BuildInfoCtrl::getBuildingLevelByID(int type) const {
    if (type < 0 || type >= kTypeCount) {
        engine::Log::print("BuildInfoCtrl::getBuildingLevelByID() Error!, id=%d", type);
        return -1;
    }
    return m_typeLevel[type];
}

// Reads the table kept for the player's own base, so the answer does not change while another base
// is loaded.
int BuildInfoCtrl::getAlreadyBuildNumberByID(int type) const {
    if (type < 0 || type >= kTypeCount) return 0;
    return m_typeCount[type];
}

// Counts the entries in the list as it stands now, whoever owns it, including those with a
// negative level.
int BuildInfoCtrl::getAllBuildingNumberByID(int type) const {
    const int count = listCount();
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (m_buildInfo.entries[i].type == type) ++n;
    return n;
}

// Takes a building index, not a type. The pointer leads into the stored list and holds good only
// until that list changes.
MSG_RESP_BUILDINFO_TEMP* BuildInfoCtrl::GetBulidInfoInfoByID(int index) {
    const int found = findIndex(index);
    return found < 0 ? nullptr : &m_buildInfo.entries[found];
}

// Finds the highest building of a type, passing over those with a negative level; null when none
// is left.
MSG_RESP_BUILDINFO_TEMP* BuildInfoCtrl::GetBulidInfo(int type) {
    MSG_RESP_BUILDINFO_TEMP* best = nullptr;
    const int count = listCount();
    for (int i = 0; i < count; ++i) {
        MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[i];
        if (b.type != type || b.level < 0) continue;
        // With >= the last of equals wins: levels 3, 5 and 5 give the second 5.
        if (best == nullptr || b.level >= best->level) best = &b;
    }
    return best;
}

MSG_RESP_BUILDINFO_TEMP* BuildInfoCtrl::GetBulidInfoByPos(int x, int y) {
    const int count = listCount();
    for (int i = 0; i < count; ++i) {
        MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[i];
        if (b.x == x && b.y == y) return &b;
    }
    return nullptr;
}

// Keeps the allocated record for the next search and only makes it read as empty.
void BuildInfoCtrl::clearPVPSearchBuildInfo() {
    if (m_opponent) m_opponent->count = 0;
}

// ---- rules and costs ----

int BuildInfoCtrl::GetBuildNextLevel(int type, int level) {
    return level < intAttr(StaticTableSlot::Building, type, "MaxLevel") ? level + 1 : level;
}

int BuildInfoCtrl::GetResStarBuildNextLevel(int type, int level) {
    return level < intAttr(StaticTableSlot::FortificationStar, type, "MaxLevel") ? level + 1 : level;
}

// The top level is still valid here and already full in IsFullBuildLevel. With MaxLevel 10, level
// 10 is both, while level 11 is full but not valid.
bool BuildInfoCtrl::IsValidBuildLevel(int type, int level) {
    return level <= intAttr(StaticTableSlot::Building, type, "MaxLevel");
}

bool BuildInfoCtrl::IsValidResStarBuildLevel(int type, int level) {
    return level <= intAttr(StaticTableSlot::FortificationStar, type, "MaxLevel");
}

bool BuildInfoCtrl::IsFullBuildLevel(int type, int level) {
    return level >= intAttr(StaticTableSlot::Building, type, "MaxLevel");
}

bool BuildInfoCtrl::IsResStarFullBuildLevel(int type, int level) {
    return level >= intAttr(StaticTableSlot::FortificationStar, type, "MaxLevel");
}

// Gives the three prices as decimal text. For a level above the maximum the strings are left as
// the caller passed them.
void BuildInfoCtrl::getCostResourceFromID(std::string& metal, std::string& helium3, std::string& funds,
                                          int type, int level) {
    if (!IsValidBuildLevel(type, level)) return;
    int m = intAttr(StaticTableSlot::Building, type, level, "CostMetal");
    int h = intAttr(StaticTableSlot::Building, type, level, "CostHelium_3");
    int f = intAttr(StaticTableSlot::Building, type, level, "CostFunds");
    // Tech discounts belong to the player's own base, so a visitor sees the plain table prices.
    // getCostTimeFromID follows the same rule.
    if (!GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting) getBuildCreateDecreaseResCostValue(m, h, f, type);
    metal = ZurEvadi::stringWithFormat("%d", m);
    helium3 = ZurEvadi::stringWithFormat("%d", h);
    funds = ZurEvadi::stringWithFormat("%d", f);
}

std::string BuildInfoCtrl::getCostTimeFromID(int type, int level) {
    int seconds = intAttr(StaticTableSlot::Building, type, level, "Time");
    if (!GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting)
        seconds = getBuildCreateDecreaseTimeCost(seconds, type);
    return ZurEvadi::stringWithFormat("%d", seconds);
}

// Each cut is a fraction of the price, and the result is rounded up: a cost of 1005 with a cut of
// 0.1 gives 904.5 and so 905.
void BuildInfoCtrl::getBuildCreateDecreaseResCostValue(int& metal, int& helium3, int& funds, int type) {
    const TechInfoCtrl::ResCostCut cut = hub()->GetTechInfoCtrl()->getBuildCreateDecreaseResCost(type);
    metal = clampToInt(std::ceil(static_cast<float>(metal) * (1.0f - cut.metal)));
    helium3 = clampToInt(std::ceil(static_cast<float>(helium3) * (1.0f - cut.helium3)));
    funds = clampToInt(std::ceil(static_cast<float>(funds) * (1.0f - cut.money)));
}

int BuildInfoCtrl::getBuildCreateDecreaseTimeCost(int seconds, int type) {
    const float tech = hub()->GetTechInfoCtrl()->getBuildCreateDecreaseTimeCost(type);
    const float vip = hub()->getVIPBuildCreateDecreaseTimeRate();
    // The two rates are added together, not applied in turn. For 600 seconds with tech 0.25 and
    // VIP 0.125 the factor is 0.625, giving 375; one after the other they would give 394.
    return clampToInt(std::ceil(static_cast<float>(seconds) * ((1.0f - tech) - vip)));
}

// Entries of enough are set to false but never to true, so the caller must preset them to true.
// Having exactly the price is enough. All three are tested, so that each shortage can be shown.
bool BuildInfoCtrl::GetBuildNeedResourceIsEnough(const std::string& metal, const std::string& helium3,
                                                 const std::string& funds, bool enough[3]) {
    const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
    bool all = true;
    if (readInt(metal) > res->metal) {
        enough[0] = false;
        all = false;
    }
    if (readInt(helium3) > res->helium) {
        enough[1] = false;
        all = false;
    }
    if (readInt(funds) > res->gold) {
        enough[2] = false;
        all = false;
    }
    return all;
}

bool BuildInfoCtrl::checkUpgradeBuildingResEnough(int type, int level) {
    std::string metal, helium3, funds;
    getCostResourceFromID(metal, helium3, funds, type, level);
    bool enough[3] = {true, true, true};
    GetBuildNeedResourceIsEnough(metal, helium3, funds, enough);
    return enough[0] && enough[1] && enough[2];
}

// How many buildings of a type may stand. Types in the table depend on the level of another
// building, type 0 or type 13; any other type is limited to one.
int BuildInfoCtrl::getBuildLimitByID(int type) {
    struct Limit {
        int type;
        int limiting;  // the building type whose level sets the limit
        const char* key;
    };
    static const Limit kLimits[] = {
        {1, 0, "MetalResourcesNum"}, {2, 0, "He3ResourcesNum"},     {3, 0, "HouseNum"},
        {15, 13, "MeteorNum"},       {16, 13, "ParticleCannonNum"}, {17, 13, "AntiaircraftGunNum"},
        {18, 13, "ThorCannonNum"},
    };
    const Limit* rule = nullptr;
    for (const Limit& l : kLimits)
        if (l.type == type) rule = &l;
    if (rule == nullptr) return 1;
    const int limiting = rule->limiting;
    const char* key = rule->key;
    const int level = getBuildingLevelByID(limiting);
    // Without the limiting building there is no row to read, and nothing of this type may be built
    // yet.
    if (level < 0) return 0;
    int limit = intAttr(StaticTableSlot::Building, limiting, level, key);
    if (limiting == 13) {
        TechInfoCtrl* tech = hub()->GetTechInfoCtrl();
        const int built = tech->getLevelFromID(93);
        if (built > 0) {
            const double add = engine::leadingNumber(
                source()->FindAttribute(StaticTableSlot::DefenceTech, 93, built, "AddBuiltNum"));
            // The bonus is a fraction on top, and the product is cut to a whole number: a limit of
            // 5 with 0.5 gives 7.5 and so 7.
            limit = clampToInt(static_cast<double>(limit) * (add + 1.0));
        }
        const int thor = tech->getLevelFromID(95);
        // Added after the scaling so that the extra is not multiplied. With 4, a bonus of 0.5 and
        // an extra of 2 the limit is 8; the other order would give 9.
        if (type == 18 && thor > 0)
            limit = clampToInt(static_cast<double>(limit) +
                               intAttr(StaticTableSlot::DefenceTech, 95, thor, "AddThorNum"));
    }
    return limit;
}

// Prices the remaining seconds in bands, like a tax table: a flat Credit for the first, then each
// further band's seconds times its own rate, rounded down. With Credit 2, times 300, 700 and 2000
// and rates 0.25 and 0.5, 1000 seconds cost 2 + 100 + 150 = 252.
int BuildInfoCtrl::GetSpeedBuildUseMoney(int seconds) {
    const unsigned slot = StaticTableSlot::BuildingSpeed;
    const int credit = intAttr(slot, 0, 0, "Credit");
    int t[4];
    double v[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) t[i] = intAttr(slot, 0, i, "Time");
    // Starts at 1 because the first band is charged with Credit alone and has no rate.
    for (int i = 1; i < 4; ++i) v[i] = engine::leadingNumber(source()->FindAttribute(slot, 0, i, "Variable"));
    int price = 0;
    for (int i = 0; i < 4; ++i) {
        // True when the time runs past this band, so the band is charged whole and the next one
        // follows. A time equal to the limit ends in this band. Seconds beyond the last limit add
        // nothing.
        const bool full = t[i] < seconds;
        if (i == 0) {
            price = clampToInt(static_cast<double>(price) + credit);
        } else {
            const double span = static_cast<double>(full ? t[i] : seconds) - t[i - 1];
            price = clampToInt(static_cast<double>(price) + std::floor(span * v[i]));
        }
        if (!full) break;
    }
    // Speeding up costs at least 1, even when the table works out at nothing.
    return price <= 0 ? 1 : price;
}

// Tells whether an upgrade can start now: the building is idle and below its top level, the queue
// has room, the resources suffice, the required buildings stand and the player's level is high
// enough.
bool BuildInfoCtrl::checkCanUpgradeBuildLevel(int index) {
    const MSG_RESP_BUILDINFO_TEMP* b = GetBulidInfoInfoByID(index);
    if (b == nullptr) return false;
    if (b->secondsLeft > 0) return false;
    const int type = b->type;
    const int level = b->level;
    if (IsFullBuildLevel(type, level)) return false;
    if (hub()->GetTechInfoCtrl()->getCurBuildQueue() >=
        intAttr(StaticTableSlot::SysParam, 2, 0, "MaxBuildQueueNum"))
        return false;
    const int next = GetBuildNextLevel(type, level);
    // Price and requirements are those of the level to be reached, not of the present one.
    if (!checkUpgradeBuildingResEnough(type, next)) return false;
    std::vector<std::string> parts;
    // The attribute is a list of type:level pairs. "0:3;13:2" asks for a type 0 building of level
    // 3 and a type 13 building of level 2 at least.
    ZurEvadi::split(source()->FindAttribute(StaticTableSlot::Building, type, next, "Dependbuilding"), ";",
                    parts);
    for (const std::string& part : parts) {
        std::vector<std::string> pieces;
        ZurEvadi::split(part, ":", pieces);
        // Skips a part without a colon, such as the remains of an empty attribute.
        if (pieces.size() < 2) continue;
        // A type that has not been built reads -1 and so fails even a requirement of level 0.
        if (getBuildingLevelByID(readInt(pieces[0])) < readInt(pieces[1])) return false;
    }
    const char* needLevel = source()->FindAttribute(StaticTableSlot::Building, type, next, "NeedLV");
    // An empty NeedLV means that no player level is asked for.
    if (needLevel[0] != '\0' && hub()->getPlayerResourceInfo()->level < BaseXMLReader::readInt(needLevel))
        return false;
    return true;
}

// The shorter test for resource stars: it looks at neither the queue nor required buildings nor
// the player's level.
bool BuildInfoCtrl::checkCanUpgradeResourceStarBuildLevel(int index) {
    const MSG_RESP_BUILDINFO_TEMP* b = GetBulidInfoInfoByID(index);
    if (b == nullptr || b->secondsLeft > 0) return false;
    const int type = b->type;
    const int level = b->level;
    if (IsResStarFullBuildLevel(type, level)) return false;
    return checkUpgradeResStarBuildingResEnough(type, GetResStarBuildNextLevel(type, level));
}

bool BuildInfoCtrl::checkUpgradeResStarBuildingResEnough(int type, int level) {
    const int starType = GalaxyMapCtrl::shareGalaxyMapCtrl()->viewStarType;
    // The star type picks the row in StarLevel below; outside 0 to 2 the answer is no for each
    // building type.
    if (starType < 0 || starType > 2) return false;
    // Type 13 is priced by star type and level, the others by building type and level. Either way
    // the price is set against the consortium member record's wealth, not the player's resources.
    const int need = type == 13 ? intAttr(StaticTableSlot::StarLevel, starType, level, "Wealth")
                                : intAttr(StaticTableSlot::FortificationStar, type, level, "Wealth");
    return hub()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->wealth >= need;
}

// ---- level descriptions ----

bool BuildInfoCtrl::IsBuildCommentProRatioShowType(int type, const std::string& name) {
    for (const auto& entry : ratioAttributes())
        if (entry.first == type && entry.second == name) return true;
    return false;
}

// Rewrites a template line by line into font elements. A line is an eight-character marker, the
// label, then {Color1} with the current value and {Color2} with the gain. Lines end at a break
// tag; text after the last one is not carried over, so a template has to close its final line too.
void BuildInfoCtrl::GetColorBuildComment(std::string& text, bool showNext) {
    static const std::string kBreak = "<br>";
    static const std::string kColor1 = "{Color1}";
    static const std::string kColor2 = "{Color2}";
    // The leading marker is dropped by length without being read. Searches start behind it, so a
    // {Color1} at the very front is not taken for the start of the current value.
    const size_t kMarker = 8;
    std::string result;
    size_t start = 0;
    for (size_t end = text.find(kBreak); end != std::string::npos; end = text.find(kBreak, start)) {
        const std::string line = text.substr(start, end - start);
        start = end + kBreak.size();
        if (line.size() < kMarker) {
            engine::Log::print("BuildInfoCtrl::GetColorBuildComment() line shorter than its marker: \"%s\"",
                               line.c_str());
            result += kBreak;
            continue;
        }
        const size_t c1 = line.find(kColor1, kMarker);
        const size_t c2 = line.find(kColor2, kMarker);
        // {Color1} counts only when it comes before {Color2}; otherwise the line is treated as
        // having no current part.
        const bool hasCurrent = c1 != std::string::npos && (c2 == std::string::npos || c1 < c2);
        std::string out;
        if (c2 == std::string::npos) {
            // Outside the template format: the label, and the current part when marked.
            out = kLabelFont + slice(line, kMarker, hasCurrent ? c1 : line.size()) + kFontEnd;
            if (hasCurrent) out += kCurrentFont + slice(line, c1 + kColor1.size(), line.size()) + kFontEnd;
        } else {
            const std::string label = kLabelFont + slice(line, kMarker, hasCurrent ? c1 : c2) + kFontEnd;
            const std::string next = kNextFont + slice(line, c2 + kColor2.size(), line.size()) + kFontEnd;
            if (hasCurrent) {
                out = label + kCurrentFont + slice(line, c1 + kColor1.size(), c2) + kFontEnd;
                if (showNext) out += next;
            } else if (showNext) {
                out = label + next;
            }
        }
        // A line with nothing but a gain is left empty when showNext is false, yet its break is
        // kept.
        result += out + kBreak;
    }
    text = result;
}

// Collects the placeholder names for fillBuildComment. {##OutMetal##} puts OutMetal among the
// current names; {##_OutMetal##} puts the same name, without the underscore, among the gains.
void BuildInfoCtrl::GetBuildCommentPro(const std::string& text, std::vector<std::string>& currentNames,
                                       std::vector<std::string>& nextNames) {
    std::vector<size_t> opens, closes;
    for (size_t p = text.find("{##"); p != std::string::npos; p = text.find("{##", p + 3)) opens.push_back(p);
    for (size_t p = text.find("##}"); p != std::string::npos; p = text.find("##}", p + 3))
        closes.push_back(p);
    // Openings and closings are paired by position in the two lists, so with unequal numbers
    // nothing is collected and the placeholders stay in the text.
    if (opens.size() != closes.size()) return;
    for (size_t i = 0; i < opens.size(); ++i) {
        const std::string name = slice(text, opens[i] + 3, closes[i]);
        if (!name.empty() && name[0] == '_')
            nextNames.push_back(name.substr(1));
        else
            currentNames.push_back(name);
    }
}

// Fills the second kind of placeholder, {Range} for a value and {_Range} for the gain to the next
// level, from the Fortification table.
std::string BuildInfoCtrl::checkFortificationInfo(const std::string& text, int type, int level) {
    std::string out = text;
    const unsigned slot = StaticTableSlot::Fortification;
    for (const char* name : {"Assault", "Endure", "Range", "Backfill"}) {
        const std::string tag = std::string("{") + name + "}";
        const std::string gainTag = std::string("{_") + name + "}";
        if (out.find(tag) != std::string::npos) {
            std::string value = textOf(source()->FindAttribute(slot, type, level, name));
            // The range shown includes the tech bonus. The gain below compares plain table values,
            // because the same bonus would apply at both levels.
            if (std::strcmp(name, "Range") == 0)
                value = ZurEvadi::stringWithFormat(
                    "%d", clampToInt(static_cast<double>(BaseXMLReader::readInt(value.c_str())) +
                                     hub()->GetTechInfoCtrl()->getIncreaseBuildingShotRange(type)));
            ZurEvadi::replaceString(out, tag, value);
        }
        const size_t at = out.find(gainTag);
        if (at == std::string::npos) continue;
        const int gain = clampToInt(static_cast<double>(intAttr(slot, type, level + 1, name)) -
                                    intAttr(slot, type, level, name));
        if (gain != 0) {
            ZurEvadi::replaceString(out, gainTag, ZurEvadi::int2String(gain));
            continue;
        }
        // No gain: the element that holds the tag goes, with one of two line breaks after it.
        const size_t open = out.rfind("<font ", at);
        // Searches for the end tag from its slash on, which is six characters; hence the 6 in the
        // erase. Without an enclosing font element the tag is left in place.
        const size_t close = out.find("/font>", at);
        if (open == std::string::npos || close == std::string::npos) continue;
        out.erase(open, close + 6 - open);
        // Takes one break out of the next double break so that the removed element leaves no blank
        // line. The 5 and the 4 are the lengths of the two spellings of the tag.
        const size_t slashBreaks = out.find("<br/><br/>", open);
        if (slashBreaks != std::string::npos) {
            out.erase(slashBreaks, 5);
        } else {
            const size_t breaks = out.find("<br><br>", open);
            if (breaks != std::string::npos) out.erase(breaks, 4);
        }
    }
    return out;
}

std::string BuildInfoCtrl::GetBuildComment(int type, int level, bool showNext) {
    if (type == 13) return GetSpacePortComment(level, showNext);
    return fillBuildComment(CommentKind::Ordinary, -1, type, level, showNext);
}

// Only types 1 to 3 produce resources here. The index is needed to ask for this one building's
// production.
std::string BuildInfoCtrl::GetResoueceBuildComment(int index, int type, int level, bool showNext) {
    if (type < 1 || type > 3) return std::string();
    return fillBuildComment(CommentKind::Resource, index, type, level, showNext);
}

std::string BuildInfoCtrl::GetResourceStarBuildComment(int type, int level, bool showNext) {
    if (type == 13) return GetSpacePortComment(level, showNext);
    return fillBuildComment(CommentKind::ResourceStar, -1, type, level, showNext);
}

// Builds the level text for the three kinds of caller. The template comes from the Building table
// in each case; kind decides where current values are read and which of them are adjusted.
std::string BuildInfoCtrl::fillBuildComment(CommentKind kind, int index, int type, int level, bool showNext) {
    SourceCtrl* src = source();
    std::string text = textOf(src->FindAttribute(StaticTableSlot::Building, type, "LevelComment"));
    const unsigned currentSlot =
        kind == CommentKind::ResourceStar ? StaticTableSlot::FortificationStar : StaticTableSlot::Building;
    const PropertyMap current = src->FindPropertyMap(currentSlot, type, level);

    // Colouring must come first: it removes the gain parts when showNext is false, so their names
    // are not collected, and it adds the font elements that checkFortificationInfo erases for a
    // zero gain.
    GetColorBuildComment(text, showNext);
    std::vector<std::string> currentNames, nextNames;
    GetBuildCommentPro(text, currentNames, nextNames);
    text = checkFortificationInfo(text, type, level);

    const int next = GetBuildNextLevel(type, level);
    const bool top = next == level;
    // EXP is shown for the level to be reached. At the top, next equals level, so an ordinary text
    // with showNext reads the row of the present level.
    const bool withExp = kind == CommentKind::Ordinary ? showNext : !top;
    const PropertyMap expMap =
        withExp ? src->FindPropertyMap(StaticTableSlot::Building, type, next) : PropertyMap();

    for (const std::string& name : currentNames) {
        std::string value = valueOf(current, name);
        if (kind == CommentKind::Resource &&
            (name == "OutMetal" || name == "OutHelium_3" || name == "OutMoney")) {
            // Shows the building's actual hourly production in place of the table's base figure.
            value = ZurEvadi::stringWithFormat(
                "%d", HomeCtrl::sharedHomeCtrl()->getResBuildingProductionPerHour(index));
        } else if (!IsBuildCommentProRatioShowType(type, name)) {
            if (name == "EXP") {
                value = valueOf(expMap, "EXP");
            } else if (name == "RecruitCD" && type == 5) {
                // The table holds seconds. Only ordinary texts take the player's own reduction off
                // before the time is formatted.
                int decrease = 0;
                if (kind == CommentKind::Ordinary)
                    decrease = hub()->GetCommanderInfoCtrl()->getDecreaseRecruitCDTime();
                value =
                    ZurEvadi::GetTimeFormatHMS(clampToInt(static_cast<double>(readInt(value)) - decrease));
            } else if (name == "RepairRate" && type == 32 && kind == CommentKind::Ordinary) {
                // The rate is stored in hundredths: 250 is shown as 2.5, and 300 as 3 without a
                // decimal.
                const int v = readInt(value);
                value = v % 100 != 0 ? ZurEvadi::stringWithFormat("%0.1f", static_cast<float>(v) / 100.0f)
                                     : ZurEvadi::stringWithFormat("%d", v / 100);
            }
        }
        ZurEvadi::replaceString(text, "{##" + name + "##}", value);
    }

    const PropertyMap nextMap =
        top ? PropertyMap() : src->FindPropertyMap(StaticTableSlot::Building, type, next);
    for (const std::string& name : nextNames) {
        // Stays empty at the top level, so the gain placeholders vanish instead of showing a
        // number.
        std::string value;
        if (!top) {
            const std::string& cur = valueOf(current, name);
            const std::string& nxt = valueOf(nextMap, name);
            const float gain = static_cast<float>(engine::leadingNumber(nxt) - engine::leadingNumber(cur));
            // Two decimals are used when the current value has a decimal point; except for
            // resource stars, a point in the next value counts as well. 1.5 to 2 gives 0.50, while
            // 10 to 15 gives 5.
            const bool decimal = cur.find('.') != std::string::npos ||
                                 (kind != CommentKind::ResourceStar && nxt.find('.') != std::string::npos);
            if (name == "RecruitCD" && type == 5) {
                // This time falls as the level rises, so the sign is turned: from 600 to 540
                // seconds the gain is -60 and is shown as one minute.
                value = ZurEvadi::GetTimeFormatHMS(clampToInt(-static_cast<double>(gain)));
            } else if (name == "RepairRate" && type == 32 && kind == CommentKind::Ordinary) {
                value = ZurEvadi::stringWithFormat("%0.1f", gain / 100.0f);
            } else if (decimal) {
                value = ZurEvadi::stringWithFormat("%0.2f", gain);
            } else {
                value = ZurEvadi::stringWithFormat("%d", clampToInt(gain));
            }
        }
        ZurEvadi::replaceString(text, "{##_" + name + "##}", value);
    }
    return text;
}

// The text for type 13 is put together from localized pieces and not from a template. Endurance
// and assault come from the Fortification table, the fleet number and EXP from the Building table.
std::string BuildInfoCtrl::GetSpacePortComment(int level, bool showNext) {
    SourceCtrl* src = source();
    const PropertyMap f = src->FindPropertyMap(StaticTableSlot::Fortification, 13, level);
    const PropertyMap g =
        showNext ? src->FindPropertyMap(StaticTableSlot::Fortification, 13, level + 1) : PropertyMap();

    std::string out = CCLocalizedString("BuildLevelInfoUI1");
    out += kPortValueFont + valueOf(f, "Endure") + kFontEnd;
    if (showNext) {
        // Subtracted as doubles and then clamped, so that extreme table values cannot overflow an
        // int. This gain is printed even when it is 0, unlike the two below.
        const int gain =
            clampToInt(static_cast<double>(readInt(valueOf(g, "Endure"))) - readInt(valueOf(f, "Endure")));
        out += kPortGainFont + std::string(" +") + ZurEvadi::int2String(gain) + kFontEnd;
    }
    out += "<br>";

    const std::string& assault = valueOf(f, "Assault");
    out += CCLocalizedString("BuildLevelInfoUI11");
    // A row without an assault value shows 0 instead of a blank.
    out += kPortValueFont + (assault.empty() ? std::string("0") : assault) + kFontEnd;
    if (showNext) {
        const int gain = clampToInt(static_cast<double>(readInt(valueOf(g, "Assault"))) - readInt(assault));
        // A gain of zero or less is left out altogether.
        if (gain > 0) out += kPortGainFont + std::string(" +") + ZurEvadi::int2String(gain) + kFontEnd;
    }
    out += "<br>";

    out += CCLocalizedString("BuildLevelInfoUI12");
    out += "<br>";

    const int fleets = intAttr(StaticTableSlot::Building, 13, level, "BattleShipTeamNum");
    if (showNext) {
        const int more = clampToInt(
            static_cast<double>(intAttr(StaticTableSlot::Building, 13, level + 1, "BattleShipTeamNum")) -
            fleets);
        // The two texts differ in their arguments: BuildLevelInfoUI9 takes the present number and
        // the increase, BuildLevelInfoUI8 the number alone. Translations must keep the same
        // integer placeholders in the same order.
        if (more > 0)
            out += ZurEvadi::stringWithFormat(CCLocalizedString("BuildLevelInfoUI9"), fleets, more);
        else
            out += ZurEvadi::stringWithFormat(CCLocalizedString("BuildLevelInfoUI8"), fleets);
        out += "<br/>";
        out += ZurEvadi::stringWithFormat(CCLocalizedString("BuildLevelInfoUI10"),
                                          intAttr(StaticTableSlot::Building, 13, level + 1, "EXP"));
        out += "<br/>";
    } else {
        out += ZurEvadi::stringWithFormat(CCLocalizedString("BuildLevelInfoUI8"), fleets);
        out += "<br/>";
    }
    return out;
}
