/*
 * Keeps the player's items in two maps, the bag and the store, and changes them as server records
 * arrive. DealMsg sends each registered record to its handler, which checks the length, copies the
 * bytes into a typed record and then adjusts the counts. An entry has two separate counts chosen
 * by a selector, and it is erased from its map when a deduction leaves both at zero. A third map
 * holds marks for newly gained items, using the same two counts as flags. The player hub supplies
 * the bag capacity, receives changed role records and passes on client message 2607. The queries
 * at the end combine these counts with the static item tables.
 */
#include "DataCtrl/PropsInfoCtrl.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"

namespace {

// The ids Init registers. DealMsg needs a case for each one, because an id without a case falls
// through to its default and is dropped.
const int kPropsMsgIds[] = {1054, 1056, 1060, 1053, 1058, 1063, 1161, 1099, 10002};
// Upper limit on the positions ReadCrystalUnionRows takes from its lists, however long they are.
constexpr size_t kCrystalUnionPositions = 4;

// A fixed-size record from the first bytes of the data (the caller checked the length).
template <typename T>
T recordOf(const unsigned char* data) {
    // Copied rather than cast, so the data pointer needs no particular alignment and the result
    // does not depend on the message buffer afterwards.
    T record;
    std::memcpy(&record, data, sizeof(record));
    return record;
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647. Callers do their sums in 64
// bits and narrow the result here.
int32_t clampInt(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int32_t>(v);
}

// The entry is packed: its counts are read and written by value, never bound to a reference.
int32_t countOf(const Props& entry, int selector) {
    // Selector 0 means count1 and every other value means count2; setCount follows the same rule,
    // so a read and a write with one selector reach the same field.
    return selector == 0 ? entry.count1 : entry.count2;
}

void setCount(Props& entry, int selector, int64_t value) {
    if (selector == 0)
        entry.count1 = clampInt(value);
    else
        entry.count2 = clampInt(value);
}

// The selected count += n, held within the 32-bit range.
void addTo(const char* where, Props& entry, int selector, int64_t n) {
    setCount(entry, selector, RecordCount::add(where, countOf(entry, selector), n));
}

// Ids that AddPropsCount refuses. Handlers that write the maps directly, such as those for records
// 1054, 1056 and 1063, do not consult this list.
bool isExcluded(int propsId) {
    return propsId == 931 || propsId == 934 || propsId == 979 || (propsId >= 20000 && propsId <= 20006);
}

// Builds an entry with only the selected count filled from n. The id is narrowed to 16 bits in the
// entry, while the maps are keyed by the full id. A place of 0 means the bag and any other value
// the store.
Props newEntry(int propsId, int selector, int n, uint8_t place) {
    Props entry;
    entry.propsId = static_cast<int16_t>(propsId);
    setCount(entry, selector, n);
    entry.place = place;
    return entry;
}

// Each positive count takes one slot, whatever its size: counts of 5 and 3 take two slots, 500 and
// 0 take one, and an entry with neither count positive takes none.
int slotsOf(const PropsInfoCtrl::PropsMap& map) {
    int slots = 0;
    for (const auto& kv : map) slots += (kv.second.count1 > 0) + (kv.second.count2 > 0);
    return slots;
}

// The numbers of an item's "BluePrintFragment" ("fragment id,needed").
std::vector<int> fragmentNumbers(int propsId) {
    // An item without the attribute gives an empty list, so callers check the size before
    // indexing. For example "12,30" gives 12 and 30: thirty pieces of item 12 make one of this
    // item.
    const char* text = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props, propsId,
                                                                            "BluePrintFragment");
    std::vector<int> numbers;
    if (text == nullptr || *text == '\0') return numbers;
    std::vector<std::string> pieces;
    ZurEvadi::split(text, ",", pieces);
    for (const std::string& p : pieces) numbers.push_back(BaseXMLReader::readInt(p.c_str()));
    return numbers;
}

}  // namespace

// clear is virtual, but a call from a constructor or destructor runs this class's own version, so
// both work on this class's maps.
PropsInfoCtrl::PropsInfoCtrl() {
    clear();
}

PropsInfoCtrl::~PropsInfoCtrl() {
    clear();
}

void PropsInfoCtrl::Init() {
    // The count comes from the array itself, so adding a record takes an entry in kPropsMsgIds and
    // a case in DealMsg, with no number to keep in step.
    AddMsg(kPropsMsgIds, static_cast<int>(sizeof(kPropsMsgIds) / sizeof(kPropsMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void PropsInfoCtrl::DealMsg(engine::Object* object) {
    // The cast gives null for an object that is not an SMessage, and such a notification is
    // ignored. The length is passed on unchecked; each handler compares it with its own record
    // size.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1053:
            do_MSG_RESP_PROPSMOVE(data, length);
            break;
        case 1054:
            do_MSG_RESP_PROPSINFO(data, length);
            break;
        case 1056:
            do_MSG_RESP_USEPROPS(data, length);
            break;
        case 1058:
            do_MSG_RESP_ADDPACK(data, length);
            break;
        case 1060:
            do_MSG_RESP_DELETEPROPS(data, length);
            break;
        case 1063:
            do_MSG_RESP_BUYGOODS(data, length);
            break;
        case 1099:
            do_MSG_RESP_UNIONBLUEPRINT(data, length);
            break;
        case 1161:
            do_MSG_RESP_PASSECTYPE_AWARD(data, length);
            break;
        case 10002:
            do_MSG_RESP_UNIONCRYSTA(data, length);
            break;
        default:
            break;
    }
}

void PropsInfoCtrl::clear() {
    m_bag.clear();
    m_store.clear();
    CModuleBase::clear();
}

// ---- the bag and the store ----

Props* PropsInfoCtrl::GetBagPropsById(int propsId) {
    // Null when the bag has no such entry. The pointer leads into the map, so do not keep it
    // across calls that can erase the entry, such as DelPropsCount, or across record 1054, which
    // empties and refills the bag.
    auto it = m_bag.find(propsId);
    return it == m_bag.end() ? nullptr : &it->second;
}

Props* PropsInfoCtrl::GetStorePropsById(int propsId) {
    auto it = m_store.find(propsId);
    return it == m_store.end() ? nullptr : &it->second;
}

// The counts of a mark are flags, 1 for new and 0 for seen. A non-null result alone does not mean
// the item is new, because DelNewPropsCount leaves the entry in place with its flag at 0.
Props* PropsInfoCtrl::GetNewPropsById(int propsId) {
    auto it = m_newMarks.find(propsId);
    return it == m_newMarks.end() ? nullptr : &it->second;
}

int PropsInfoCtrl::getPropsCount(int propsId) const {
    const auto it = m_bag.find(propsId);
    if (it == m_bag.end()) return 0;
    // Added in 64 bits, since two large counts can exceed the 32-bit range; 2,000,000,000 twice is
    // reported as 2,147,483,647.
    return clampInt(static_cast<int64_t>(it->second.count1) + it->second.count2);
}

// The filtered way into the bag, used by the award and union handlers. Raising an entry that
// already exists is silent; only an item that was not in the bag gets a new mark and sends message
// 2607.
void PropsInfoCtrl::AddPropsCount(int propsId, int n, int selector) {
    if (propsId < 0 || n <= 0 || isExcluded(propsId)) return;
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    // An item whose table row names a SkillID does not go into the bag this way. getCardType uses
    // the same attribute to find the item's commander.
    if (*BaseXMLReader::GetProps(row, "SkillID", "") != '\0') return;
    if (Props* entry = GetBagPropsById(propsId)) {
        addTo("PropsInfoCtrl::AddPropsCount", *entry, selector, n);
        return;
    }
    m_bag[propsId] = newEntry(propsId, selector, n, 0);
    AddNewPropsCount(propsId, selector);
    // Sent last because listeners run before the call returns; they find the entry and its mark
    // already in place.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2607);
}

// Takes up to n from the selected count and leaves the other alone. Asking for more than is held
// empties that count: 3 held and 5 asked leaves 0 and still returns true, so true does not prove
// that n were taken. False means a bad argument, a missing entry or one with nothing in either
// count.
bool PropsInfoCtrl::DelPropsCount(int propsId, int n, int selector) {
    if (propsId < 0 || n <= 0) return false;
    auto it = m_bag.find(propsId);
    if (it == m_bag.end()) {
        engine::Log::print("PropsInfoCtrl::DelPropsCount() Error: Can't Find Props %d", propsId);
        return false;
    }
    Props& entry = it->second;
    if (entry.count1 <= 0 && entry.count2 <= 0) return false;
    addTo("PropsInfoCtrl::DelPropsCount", entry, selector, -static_cast<int64_t>(n));
    if (countOf(entry, selector) < 0) setCount(entry, selector, 0);
    // The selected count has just been held at zero or above, so this can only report a negative
    // value in the other count.
    if (entry.count1 < 0 || entry.count2 < 0)
        engine::Log::print("PropsInfoCtrl::DelPropsCount() Waring: Props Num is Error! %d", propsId);
    // The reference taken above is dead after the erase, so nothing below may use it. Message 2607
    // follows so that its listeners see the final state.
    if (entry.count1 == 0 && entry.count2 == 0) m_bag.erase(it);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2607);
    return true;
}

// Spends count2 first and then count1, and leaves in n what could not be covered. With count1 at 4
// and count2 at 3, an n of 5 takes 3 and then 2, ending with n at 0 and count1 at 2; an n of 9
// takes everything and ends at 2. An item that is not in the bag leaves n unchanged. Each of the
// two steps can send its own message 2607.
void PropsInfoCtrl::DelPropsCount(int propsId, int& n) {
    const Props* entry = GetBagPropsById(propsId);
    if (entry == nullptr) return;
    const int second = entry->count2;
    if (n < second) {
        DelPropsCount(propsId, n, 1);
        n = 0;
    } else if (second > 0) {
        DelPropsCount(propsId, second, 1);
        n -= second;
    }
    if (n <= 0) return;
    // Looked up again because the step above may have erased the entry, and listeners to its
    // message may have changed the bag.
    entry = GetBagPropsById(propsId);
    const int first = entry == nullptr ? 0 : entry->count1;
    if (n < first) {
        DelPropsCount(propsId, n, 0);
        n = 0;
    } else if (first > 0) {
        DelPropsCount(propsId, first, 0);
        n -= first;
    }
}

// Creates the mark with both flags at 0 when the item has none, then sets one flag, so marking one
// count never disturbs the flag of the other.
void PropsInfoCtrl::setNewMark(int propsId, int selector, int value) {
    auto it = m_newMarks.find(propsId);
    if (it == m_newMarks.end()) it = m_newMarks.emplace(propsId, newEntry(propsId, 0, 0, 0)).first;
    setCount(it->second, selector, value);
}

void PropsInfoCtrl::AddNewPropsCount(int propsId, int selector) {
    setNewMark(propsId, selector, 1);
}

void PropsInfoCtrl::DelNewPropsCount(int propsId, int selector) {
    setNewMark(propsId, selector, 0);
}

int PropsInfoCtrl::getBagPropsNum() const {
    return slotsOf(m_bag);
}

int PropsInfoCtrl::GetStorePropsNum() const {
    return slotsOf(m_store);
}

int PropsInfoCtrl::getBagRemainingSpace() const {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Without a player record the capacity counts as 0, since getPlayerRoleInfo reads through that
    // pointer without testing it. A bag holding more than its capacity gives 0 rather than a
    // negative number: 45 slots used of 40 leaves 0.
    const int capacity = hub->getPlayerInfo() ? hub->getPlayerRoleInfo()->propsPack : 0;
    const int used = getBagPropsNum();
    return used >= capacity ? 0 : capacity - used;
}

// ---- record handlers ----

void PropsInfoCtrl::do_MSG_RESP_PROPSINFO(const unsigned char* data, int length) {
    // A full replacement: both maps are emptied and rebuilt from the record, so anything it does
    // not list is gone. It sets no new marks and sends no message.
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_PROPSINFO", data, length,
                     static_cast<int>(sizeof(MSG_RESP_PROPSINFO))) < 0)
        return;
    engine::Log::print("-------->resp props info<------------");
    const MSG_RESP_PROPSINFO head = recordOf<MSG_RESP_PROPSINFO>(data);
    // Whole entries that fit behind the head; the integer division drops a partial one at the end.
    const int holds =
        (length - static_cast<int>(sizeof(MSG_RESP_PROPSINFO))) / static_cast<int>(sizeof(Props));
    int count = head.count;
    // The claimed count is held to what the bytes contain, so the loop cannot read past the
    // record: 10 claimed with room for 7 reads 7, and a negative count reads none.
    if (count < 0 || count > holds) {
        engine::Log::print("PropsInfoCtrl::do_MSG_RESP_PROPSINFO() count %d clamped to %d", count, holds);
        count = count < 0 ? 0 : holds;
    }
    m_bag.clear();
    m_store.clear();
    for (int i = 0; i < count; ++i) {
        // The entry's own place decides its map. If an id appears twice for the same place, the
        // later entry replaces the earlier one.
        const Props entry = recordOf<Props>(data + sizeof(MSG_RESP_PROPSINFO) + i * sizeof(Props));
        (entry.place != 0 ? m_store : m_bag)[entry.propsId] = entry;
    }
}

void PropsInfoCtrl::do_MSG_RESP_USEPROPS(const unsigned char* data, int length) {
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_USEPROPS", data, length,
                     static_cast<int>(sizeof(MSG_RESP_USEPROPS))) < 0)
        return;
    engine::Log::print("-------->resp use props<------------");
    const MSG_RESP_USEPROPS r = recordOf<MSG_RESP_USEPROPS>(data);
    // A non-zero result changes nothing. An item missing from the bag also ends the handler here,
    // before any home change or gain is applied.
    if (r.result != 0) return;
    auto it = m_bag.find(r.propsId);
    if (it == m_bag.end()) {
        engine::Log::print("PropsInfoCtrl::do_MSG_RESP_USEPROPS() Can't find Props %d", r.propsId);
        return;
    }
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (r.homeChanged == 1) {
        // The change is made on a copy and handed to the hub's setter, so it arrives as a whole
        // role record and is not written behind the hub's back.
        MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
        role.homeId = r.homeId;
        hub->setPlayerRoleInfo(&role);
    }
    // The role record's listeners may have changed the bag.
    it = m_bag.find(r.propsId);
    // If the entry has gone in the meantime, only the deduction is skipped; the gains below are
    // still granted.
    if (it != m_bag.end()) {
        addTo("PropsInfoCtrl::do_MSG_RESP_USEPROPS", it->second, r.selector,
              -static_cast<int64_t>(r.usedNum));
        if (it->second.count1 == 0 && it->second.count2 == 0) m_bag.erase(it);
    }
    // Limited to the size of the record's fixed arrays, because the loop below indexes them with
    // it.
    int gained = r.gainedNum;
    if (gained < 0 || gained > MSG_RESP_USEPROPS::kMaxGained)
        gained = gained < 0 ? 0 : MSG_RESP_USEPROPS::kMaxGained;
    // Outcome 1 puts items into the bag, 2 gives a ship body and 3 a ship part; other values grant
    // nothing. For 2 and 3 only the first id is used and the number gained is not looked at.
    if (r.outcome == 1) {
        for (int i = 0; i < gained; ++i) {
            const int id = r.gainedIds[i];
            const int n = r.gainedNums[i];
            // Written straight to the bag, so the exclusions, new marks and message 2607 of
            // AddPropsCount do not apply to these gains.
            Props* entry = GetBagPropsById(id);
            if (entry == nullptr) {
                m_bag[id] = newEntry(id, 0, 0, 0);
                entry = &m_bag[id];
            }
            // Despite its name, gainedCount is the selector here and n is the amount. A selector
            // other than 0 or 1 adds nothing.
            if (r.gainedCount == 0 || r.gainedCount == 1)
                addTo("PropsInfoCtrl::do_MSG_RESP_USEPROPS", *entry, r.gainedCount, n);
        }
    } else if (r.outcome == 2) {
        hub->GetShipInfoCtrl()->AddShipBodyId(r.gainedIds[0]);
    } else if (r.outcome == 3) {
        hub->GetShipInfoCtrl()->AddShipPartId(r.gainedIds[0]);
    }
}

void PropsInfoCtrl::do_MSG_RESP_DELETEPROPS(const unsigned char* data, int length) {
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_DELETEPROPS", data, length,
                     static_cast<int>(sizeof(MSG_RESP_DELETEPROPS))) < 0)
        return;
    engine::Log::print("-------->resp delete props<------------");
    const MSG_RESP_DELETEPROPS r = recordOf<MSG_RESP_DELETEPROPS>(data);
    auto it = m_bag.find(r.propsId);
    if (it == m_bag.end()) {
        engine::Log::print("PropsInfoCtrl::do_MSG_RESP_DELETEPROPS() Waring:Can't Find Props! %d", r.propsId);
        return;
    }
    // Widened before the sign change, so that no value of the field can overflow when negated.
    addTo("PropsInfoCtrl::do_MSG_RESP_DELETEPROPS", it->second, r.selector, -static_cast<int64_t>(r.num));
    if (it->second.count1 == 0 && it->second.count2 == 0) m_bag.erase(it);
}

void PropsInfoCtrl::do_MSG_RESP_PROPSMOVE(const unsigned char* data, int length) {
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_PROPSMOVE", data, length,
                     static_cast<int>(sizeof(MSG_RESP_PROPSMOVE))) < 0)
        return;
    engine::Log::print("-------->resp props move<------------");
    const MSG_RESP_PROPSMOVE r = recordOf<MSG_RESP_PROPSMOVE>(data);
    // Direction 0 moves from bag to store and any other value from store to bag. Choosing the two
    // maps here lets one code path serve both ways.
    const bool toStore = r.direction == 0;
    PropsMap& source = toStore ? m_bag : m_store;
    PropsMap& target = toStore ? m_store : m_bag;
    auto it = source.find(r.propsId);
    // Leaving before the target is touched keeps a move of an unknown item from creating it on the
    // other side.
    if (it == source.end()) {
        engine::Log::print("PropsInfoCtrl::do_MSG_RESP_PROPSMOVE() Waring:Can't Find Props! %d", r.propsId);
        return;
    }
    addTo("PropsInfoCtrl::do_MSG_RESP_PROPSMOVE", it->second, r.selector, -static_cast<int64_t>(r.num));
    if (it->second.count1 == 0 && it->second.count2 == 0) source.erase(it);
    // The same selector is used on both sides, so the units stay in the same kind of count: moving
    // 4 of 10 leaves 6 here and adds 4 there. A new target entry gets the place value that record
    // 1054 uses for that map.
    auto at = target.find(r.propsId);
    if (at != target.end())
        addTo("PropsInfoCtrl::do_MSG_RESP_PROPSMOVE", at->second, r.selector, r.num);
    else
        target[r.propsId] = newEntry(r.propsId, r.selector, r.num, toStore ? 1 : 0);
}

void PropsInfoCtrl::do_MSG_RESP_ADDPACK(const unsigned char* data, int length) {
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_ADDPACK", data, length,
                     static_cast<int>(sizeof(MSG_RESP_ADDPACK))) < 0)
        return;
    engine::Log::print("-------->resp add pack<------------");
    const MSG_RESP_ADDPACK r = recordOf<MSG_RESP_ADDPACK>(data);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    // The record carries the new total, which replaces the old capacity and is not added to it.
    // getBagRemainingSpace reads this field.
    role.propsPack = r.capacity;
    hub->setPlayerRoleInfo(&role);
}

void PropsInfoCtrl::do_MSG_RESP_BUYGOODS(const unsigned char* data, int length) {
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_BUYGOODS", data, length,
                     static_cast<int>(sizeof(MSG_RESP_BUYGOODS))) < 0)
        return;
    engine::Log::print("-------->resp buy goods<------------");
    const MSG_RESP_BUYGOODS r = recordOf<MSG_RESP_BUYGOODS>(data);
    Props* entry = GetBagPropsById(r.propsId);
    if (entry == nullptr) {
        m_bag[r.propsId] = newEntry(r.propsId, 0, 0, 0);
        entry = &m_bag[r.propsId];
    }
    // countByte is the selector, not an amount; the amount is num.
    if (r.countByte == 0 || r.countByte == 1)
        addTo("PropsInfoCtrl::do_MSG_RESP_BUYGOODS", *entry, r.countByte, r.num);
    // A purchase is marked new even when the item was already in the bag, unlike a gain through
    // AddPropsCount.
    AddNewPropsCount(r.propsId, r.countByte);
}

void PropsInfoCtrl::do_MSG_RESP_PASSECTYPE_AWARD(const unsigned char* data, int length) {
    // Only the part before the first award is required, so a record with no awards is still valid.
    const int first = static_cast<int>(offsetof(MSG_RESP_PASSECTYPE_AWARD, awards));
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_PASSECTYPE_AWARD", data, length, first) < 0) return;
    engine::Log::print("-------->resp pass ectype award<------------");
    // The number of awards is worked out from the length and then capped at the record's maximum;
    // a partial award at the end is dropped.
    int count = (length - first) / static_cast<int>(sizeof(PASSECTYPE_AWARD_TEMP));
    if (count > MSG_RESP_PASSECTYPE_AWARD::kMaxAwards) count = MSG_RESP_PASSECTYPE_AWARD::kMaxAwards;
    for (int i = 0; i < count; ++i) {
        const PASSECTYPE_AWARD_TEMP award =
            recordOf<PASSECTYPE_AWARD_TEMP>(data + first + i * sizeof(PASSECTYPE_AWARD_TEMP));
        // A negative id is an empty slot. The rest go through AddPropsCount, so its exclusions and
        // new marks apply.
        if (award.propsId >= 0) AddPropsCount(award.propsId, award.count, award.selector);
    }
}

void PropsInfoCtrl::do_MSG_RESP_UNIONBLUEPRINT(const unsigned char* data, int length) {
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_UNIONBLUEPRINT", data, length,
                     static_cast<int>(sizeof(MSG_RESP_UNIONBLUEPRINT))) < 0)
        return;
    engine::Log::print("-------->resp union blueprint<------------");
    const MSG_RESP_UNIONBLUEPRINT r = recordOf<MSG_RESP_UNIONBLUEPRINT>(data);
    AddPropsCount(r.propsId, r.num, r.selector);
    const std::vector<int> fragment = fragmentNumbers(r.propsId);
    // Without both a fragment id and a needed number there is nothing to deduct, though the
    // finished item has already been added.
    if (fragment.size() < 2) return;
    // Fragments used for the whole batch: with "12,30" and 2 made, 60 of item 12 are taken, from
    // the same kind of count as the result. The product is formed in 64 bits because it can exceed
    // 32.
    const int64_t spent = static_cast<int64_t>(fragment[1]) * r.num;
    DelPropsCount(fragment[0], clampInt(spent), r.selector);
}

void PropsInfoCtrl::do_MSG_RESP_UNIONCRYSTA(const unsigned char* data, int length) {
    if (RecordLength("PropsInfoCtrl::do_MSG_RESP_UNIONCRYSTA", data, length,
                     static_cast<int>(sizeof(MSG_RESP_UNIONCRYSTA))) < 0)
        return;
    const MSG_RESP_UNIONCRYSTA r = recordOf<MSG_RESP_UNIONCRYSTA>(data);
    // Only a result above 0 is turned away; zero and negative values continue.
    if (r.result > 0) return;
    if (r.num <= 0) {
        engine::Log::print("PropsInfoCtrl::do_MSG_RESP_UNIONCRYSTA() no crystals made: %d", r.num);
        return;
    }
    // The price per crystal times the number made, paid in the item whose id is one lower. Making
    // 3 at 4 each takes 12 of propsId - 1. A target missing from the table costs 0, and then
    // nothing is taken.
    const int64_t spent = static_cast<int64_t>(r.num) * GetCrystalUnionSpent(r.propsId);
    AddPropsCount(r.propsId, r.num, 0);
    if (spent > 0) DelPropsCount(r.propsId - 1, clampInt(spent), 0);
}

// Joins four parallel comma-separated lists into rows, position by position. Without the parameter
// row the result is empty.
std::vector<PropsInfoCtrl::CrystalUnionRow> PropsInfoCtrl::ReadCrystalUnionRows() {
    std::vector<CrystalUnionRow> rows;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(StaticTableSlot::SysParam, 3, 0)) return rows;
    const PropertyMap& param = source->FindPropertyMap(StaticTableSlot::SysParam, 3, 0);
    // The order matters: the loop below reads list 0 as price, 1 as fivePrice, 2 as targetId and 3
    // as spent. The names are lookup keys and must match the table letter for letter.
    const char* names[4] = {"UnoinCrystalPrice", "UnoinCrystalTimesPrice", "UnoinCrystalPropID",
                            "UnoinSpentCrystalCount"};
    std::vector<std::string> lists[4];
    size_t shortest = SIZE_MAX, longest = 0;
    for (int i = 0; i < 4; ++i) {
        const char* text = BaseXMLReader::GetProps(param, names[i], "");
        if (*text != '\0') ZurEvadi::split(text, ",", lists[i]);
        shortest = std::min(shortest, lists[i].size());
        longest = std::max(longest, lists[i].size());
    }
    // Uneven lists are reported but still used up to the shortest. Lengths 4, 4, 3 and 4 give
    // three positions; one missing attribute has length 0 and gives none.
    if (shortest != longest)
        engine::Log::print("PropsInfoCtrl::ReadCrystalUnionRows() lists of %zu to %zu entries: %zu read", shortest,
                           longest, std::min(shortest, kCrystalUnionPositions));
    const size_t positions = std::min(shortest, kCrystalUnionPositions);
    for (size_t at = 0; at < positions; ++at) {
        CrystalUnionRow row;
        row.price = BaseXMLReader::readInt(lists[0][at].c_str());
        row.fivePrice = BaseXMLReader::readInt(lists[1][at].c_str());
        row.targetId = BaseXMLReader::readInt(lists[2][at].c_str());
        row.spent = BaseXMLReader::readInt(lists[3][at].c_str());
        // Positions without a positive target are left out, so an index into the result need not
        // equal the position in the lists.
        if (row.targetId > 0) rows.push_back(row);
    }
    return rows;
}

// Gives 0 for a target that is not listed; if a target is listed twice, the last row counts. The
// table text is parsed again on every call.
int PropsInfoCtrl::GetCrystalUnionSpent(int targetId) {
    int spent = 0;
    for (const CrystalUnionRow& row : ReadCrystalUnionRows())
        if (row.targetId == targetId) spent = row.spent;
    return spent;
}

// ---- queries on item kinds ----

int PropsInfoCtrl::GetCommandCardLevel(int propsId) {
    // Ids run in groups of nine, one per level: 0 gives 1, 8 gives 9 and 9 starts again at 1. Both
    // ranges begin on a multiple of nine and end on a complete group, so the remainder works for
    // both. Other ids give 0.
    if ((propsId >= 0 && propsId <= 512) || (propsId >= 2007 && propsId <= 2330)) return propsId % 9 + 1;
    return 0;
}

// Two id ranges, each counted from 1: 1500 to 1529 give 1 to 30, and 1540 to 1549 give 1 to 10.
// isBox is set on every path, so the caller need not initialise it.
int PropsInfoCtrl::GetBoxLevel(int propsId, bool& isBox) {
    isBox = true;
    if (propsId >= 1500 && propsId <= 1529) return propsId - 1499;
    if (propsId >= 1540 && propsId <= 1549) return propsId - 1539;
    isBox = false;
    return 0;
}

int PropsInfoCtrl::GetGemLevel(int propsId) {
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    if (row.empty()) return 0;
    // The table counts levels from zero, so a stored 2 is returned as 3. That leaves 0 free to
    // mean an item without a table row.
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "GemLevel", "")) + 1;
}

int PropsInfoCtrl::getCardType(int propsId, int base) {
    // A base of -1 means propsId is already the card's id. Otherwise the card is counted from the
    // base, starting at 1: 105 with base 100 is card 6. The subtraction is done in 64 bits so
    // extreme arguments cannot overflow.
    const int cardId = base == -1 ? propsId : clampInt(static_cast<int64_t>(propsId) - base + 1);
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    PropertyMap& card = source->FindPropertyMapBySecond(StaticTableSlot::Props, cardId);
    // -3 means the item has no table row and -1 below that its SkillID leads to no commander.
    // Otherwise the result is the commander's Type less 2, so a Type of 5 gives 3.
    if (card.empty()) return -3;
    const int skill = BaseXMLReader::readInt(BaseXMLReader::GetProps(card, "SkillID", ""));
    PropertyMap& commander = source->FindPropertyMap(StaticTableSlot::Commander, 0, skill);
    if (commander.empty()) return -1;
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(commander, "Type", "")) - 2;
}

std::string PropsInfoCtrl::getPropsImage(int propsId) {
    if (propsId == -1) return std::string();
    const char* name = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props, propsId,
                                                                            "ImageFileName");
    // The null test is needed because a std::string must not be built from a null pointer.
    return name == nullptr ? std::string() : std::string(name);
}

// Searches the bag only, not the store, and stops at the first match. Items without a table row
// are skipped.
bool PropsInfoCtrl::hasPropsItem(int packId) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (const auto& kv : m_bag) {
        PropertyMap& row = source->FindFirstPropertyMapBySecond(StaticTableSlot::Props, kv.first);
        if (!row.empty() && BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "PackID", "")) == packId)
            return true;
    }
    return false;
}

int PropsInfoCtrl::getAvailablePropsCount(int propsId, bool flag) {
    (void)flag;
    int64_t count = getPropsCount(propsId);
    const std::vector<int> fragment = fragmentNumbers(propsId);
    // Adds what the held fragments could still make: 2 held, "12,30" and 65 of item 12 give 2 + 2
    // = 4. The test for a positive number prevents a division by zero. The flag argument has no
    // effect on the result.
    if (fragment.size() >= 2 && fragment[1] > 0) count += getPropsCount(fragment[0]) / fragment[1];
    return clampInt(count);
}

int PropsInfoCtrl::getRelateFragmentPropsId(int propsId) {
    const std::vector<int> fragment = fragmentNumbers(propsId);
    // 0 stands for an item without fragment data.
    return fragment.empty() ? 0 : fragment[0];
}

int PropsInfoCtrl::getNeedRelateFragmentCount(int propsId) {
    const std::vector<int> fragment = fragmentNumbers(propsId);
    // 0 means the table gives no needed number, so callers that divide by the result must test it
    // first.
    return fragment.size() < 2 ? 0 : fragment[1];
}

int PropsInfoCtrl::getRelateFragmentCount(int propsId) {
    return getPropsCount(getRelateFragmentPropsId(propsId));
}
