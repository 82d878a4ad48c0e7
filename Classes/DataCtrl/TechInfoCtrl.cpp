/*
 * Keeps the player's technologies and research queue in one record and works out the bonuses they
 * give. The message handlers edit m_techInfo in place and then call passToHub, so the hub is told
 * after the change is complete. The effect methods go the other way: they look up the level of a
 * technology by id and use id and level as the two keys into the static tables. A stored level of
 * 1 or more means researched, and getLevelFromID gives 0 for an id that is not listed. Bonuses add
 * up over technologies, and a missing one contributes nothing.
 */
#include "DataCtrl/TechInfoCtrl.h"

#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Clock.h"
#include "engine/Geometry.h"
#include "engine/Log.h"

using msgfield::read16;
using msgfield::read32;

namespace {

const int kTechMsgIds[] = {1210, 1218, 1219, 1212, 1216, 1229, 1932};

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

int intAttr(unsigned slot, int id1, int id2, const char* key) {
    return BaseXMLReader::readInt(source()->FindAttribute(slot, id1, id2, key));
}

// A decimal attribute added in double precision, kept in single precision.
void addDecimal(float& out, unsigned slot, int id, int level, const char* key) {
    // The sum is formed in double and rounded to float once per call, so adding several
    // technologies rounds after each step.
    out = static_cast<float>(static_cast<double>(out) +
                             engine::leadingNumber(source()->FindAttribute(slot, id, level, key)));
}

void subDecimal(float& out, unsigned slot, int id, int level, const char* key) {
    out = static_cast<float>(static_cast<double>(out) -
                             engine::leadingNumber(source()->FindAttribute(slot, id, level, key)));
}

// An integer percent as a fraction.
float percentAttr(unsigned slot, int id, int level, const char* key) {
    // A table value of 15 gives 0.15.
    return static_cast<float>(static_cast<double>(static_cast<float>(intAttr(slot, id, level, key))) * 0.01);
}

// The technologies of one ship-part kind, per bonus; -1 ends a list.
struct PartKindTechs {
    int kind;
    int hit[4];
    int cubage[2];
    int carry[2];
    int he3[2];
    int headoff[4];
    int turn[2];
};

// The reading loops stop at the first negative id, so a list must end in -1. Elements left out are
// filled with 0, which is itself a technology id (kind 12 uses it for hit); without the -1 the
// loop would read that technology and could run past the array. A four-element list therefore has
// room for three ids.
const PartKindTechs kPartKinds[] = {
    {12, {0, -1}, {3, -1}, {14, -1}, {-1}, {-1}, {-1}},
    {13, {16, 28, 31, -1}, {24, -1}, {31, -1}, {-1}, {-1}, {25, -1}},
    {14, {32, 42, -1}, {44, -1}, {47, -1}, {-1}, {43, 47, -1}, {41, -1}},
    {15, {48, 52, 58, -1}, {60, -1}, {63, -1}, {62, -1}, {54, 59, 63, -1}, {49, -1}},
};

const PartKindTechs* partKind(int kind) {
    for (const PartKindTechs& k : kPartKinds)
        if (k.kind == kind) return &k;
    // An unknown kind is not an error: GetShipPartEffect then returns the default effect.
    return nullptr;
}

// Serves both counts read from messages and counts already stored, so the loops below can index up
// to the result without a further check.
int clampCount(int count, int capacity) {
    if (count < 0) return 0;
    return count > capacity ? capacity : count;
}

}  // namespace

// ---- bonus sets ----

TechInfoCtrl::SShipAdditionMeta::SShipAdditionMeta() {
    clear();
}

TechInfoCtrl::SShipAdditionMeta::~SShipAdditionMeta() {}

void TechInfoCtrl::SShipAdditionMeta::clear() {
    buildTimeCut = 0.f;
    metalCut = 0.f;
    he3Cut = 0.f;
    moneyCut = 0.f;
    hit = 0.f;
    ratio = 0.f;
    blast = 0.f;
    turn = 0.f;
    shield = 0.f;
    endure = 0.f;
    yare = 0.f;
    defend = 0.f;
    stability = 0.f;
    reflex = 0.f;
    counteract = 0;
}

// ---- life ----

TechInfoCtrl::TechInfoCtrl() {
    std::memset(&m_techInfo, 0, sizeof(m_techInfo));
}

TechInfoCtrl::~TechInfoCtrl() {}

void TechInfoCtrl::Init() {
    // The length comes from the array, so a new id needs an entry there and a case in DealMsg.
    AddMsg(kTechMsgIds, static_cast<int>(sizeof(kTechMsgIds) / sizeof(kTechMsgIds[0])));
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void TechInfoCtrl::clear() {
    // Zeroed counts are enough for the queries to see an empty list and queue.
    std::memset(&m_techInfo, 0, sizeof(m_techInfo));
    CModuleBase::clear();
}

void TechInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1210:
            do_MSG_RESP_CREATETECH(data, length);
            break;
        case 1212:
            do_MSG_RESP_TECHINFO(data, length);
            break;
        case 1216:
            do_MSG_RESP_TECHUPGRADEINFO(data, length);
            break;
        case 1218:
            do_MSG_RESP_CANCELTECH(data, length);
            break;
        case 1219:
            do_MSG_RESP_CREATETECHCOMPLETE(data, length);
            break;
        case 1229:
            do_MSG_RESP_SPEEDTECH(data, length);
            break;
        case 1932:
            do_MSG_RESP_BUYBUILDQUEUE(data, length);
            break;
        default:
            break;
    }
}

// Bounds the count at each read instead of relying on the stored value, which keeps the loops
// inside the array whatever the record holds.
int TechInfoCtrl::techCount() const {
    return clampCount(m_techInfo.techCount, CLIENT_TECHINFO::kMaxTechs);
}

int TechInfoCtrl::queueCount() const {
    return clampCount(m_techInfo.queueCount, CLIENT_TECHINFO::kMaxQueue);
}

// Hands out the address of the member itself, not a copy. setTechInfo recognises that address and
// then just bounds the counts, so being called back with it is harmless to the data.
void TechInfoCtrl::passToHub() {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerTechInfo(&m_techInfo);
}

// isNew is true for a technology that was not in the list when its completion arrived, and false
// for a level change or an entry of the full list.
void TechInfoCtrl::notifyShipCtrl(int id, int level, bool isNew) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->CheckShipModelInfoEx(id, level, isNew);
}

void TechInfoCtrl::setTechInfo(const CLIENT_TECHINFO* record) {
    if (record == nullptr) return;
    if (record != &m_techInfo) std::memmove(&m_techInfo, record, sizeof(m_techInfo));
    // Reads the count just copied, bounds it and writes it back; later code can then use either
    // the field or the method.
    m_techInfo.techCount = techCount();
    m_techInfo.queueCount = queueCount();
}

// ---- handlers ----

bool TechInfoCtrl::do_MSG_RESP_TECHINFO(const unsigned char* data, int length) {
    // The count is at byte 4 and the entries follow from byte 8, with a 16-bit id and a 16-bit
    // level. The count is bounded by the array and by the bytes received: a length of 20 holds (20
    // - 8) / 4 = 3 entries, so a count of 5 is cut to 3.
    if (RecordLength("TechInfoCtrl::do_MSG_RESP_TECHINFO", data, length, 8) < 0) return false;
    engine::Log::print("-------->resp tech info<------------");
    const int sent = read32(data + 4);
    int count = clampCount(sent, CLIENT_TECHINFO::kMaxTechs);
    const int holds = (length - 8) / 4;
    if (count > holds) count = holds;
    if (count != sent)
        engine::Log::print("TechInfoCtrl::do_MSG_RESP_TECHINFO() count %d cut to %d", sent, count);
    m_techInfo.techCount = count;
    for (int i = 0; i < count; ++i) {
        CLIENT_TECH_TEMP& tech = m_techInfo.techs[i];
        tech.techId = read16(data + 8 + i * 4);
        // Stored levels are one above those sent: 0 arrives for level 1 and 2 for level 3. A sent
        // -1 becomes 0, the value for not researched, and is not reported to the ship controller.
        tech.level = static_cast<int16_t>(read16(data + 10 + i * 4) + 1);
        if (tech.level > 0) notifyShipCtrl(tech.techId, tech.level, false);
    }
    passToHub();
    return true;
}

bool TechInfoCtrl::do_MSG_RESP_TECHUPGRADEINFO(const unsigned char* data, int length) {
    // Here byte 4 holds the percent and byte 6 a 16-bit count. Entries of 8 bytes follow from byte
    // 8: seconds left, technology id and one more 16-bit field. A length of 24 holds 2 of them.
    if (RecordLength("TechInfoCtrl::do_MSG_RESP_TECHUPGRADEINFO", data, length, 8) < 0) return false;
    engine::Log::print("-------->resp tech upgrade  info<------------");
    const int sent = read16(data + 6);
    int count = clampCount(sent, CLIENT_TECHINFO::kMaxQueue);
    const int holds = (length - 8) / 8;
    if (count > holds) count = holds;
    if (count != sent)
        engine::Log::print("TechInfoCtrl::do_MSG_RESP_TECHUPGRADEINFO() count %d cut to %d", sent, count);
    m_techInfo.queueCount = count;
    // Read once before the loop so that the whole queue shares one receipt time. secondsLeft stays
    // as sent, so the time still to go has to be worked out from the receipt time stored beside
    // it.
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    for (int i = 0; i < count; ++i) {
        CLIENT_TECHQUEUE_TEMP& entry = m_techInfo.queue[i];
        const unsigned char* in = data + 8 + i * 8;
        entry.secondsLeft = read32(in);
        entry.techId = read16(in + 4);
        entry.second = read16(in + 6);
        entry.receiptSec = static_cast<int32_t>(now.sec);
        entry.receiptUsec = static_cast<int32_t>(now.usec);
    }
    m_techInfo.incTechPercent = read16(data + 4);
    passToHub();
    return true;
}

bool TechInfoCtrl::do_MSG_RESP_CREATETECH(const unsigned char* data, int length) {
    if (RecordLength("TechInfoCtrl::do_MSG_RESP_CREATETECH", data, length, 12) < 0) return false;
    engine::Log::print("-------->resp create tech  info<------------");
    const int id = read32(data + 4);
    // Narrowed to 16 bits before it is compared and stored, so that the search below matches what
    // an earlier message put in the queue.
    const int16_t techId = static_cast<int16_t>(id);
    const int count = queueCount();
    bool queued = false;
    // A repeated message finds its technology already queued, adds no second entry and leaves the
    // first one's time as it was.
    for (int i = 0; i < count && !queued; ++i) queued = m_techInfo.queue[i].techId == techId;
    if (!queued && count < CLIENT_TECHINFO::kMaxQueue) {
        const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
        // The old count is the index of the first free slot. It is raised after the entry is
        // filled.
        CLIENT_TECHQUEUE_TEMP& entry = m_techInfo.queue[count];
        entry.techId = techId;
        entry.secondsLeft = read32(data + 8);
        entry.receiptSec = static_cast<int32_t>(now.sec);
        entry.receiptUsec = static_cast<int32_t>(now.usec);
        m_techInfo.queueCount = count + 1;
    } else if (!queued) {
        engine::Log::print("TechInfoCtrl::do_MSG_RESP_CREATETECH() queue full, %d dropped", id);
    }
    // Reached for a new entry, a duplicate and a full queue alike, so the hub is called even when
    // nothing changed.
    passToHub();
    return true;
}

// Removes the entries with this id and keeps the order of the rest. After a removal i stays put,
// because the next entry has moved into that slot and still has to be tested. With 5, 7, 9 and id
// 7, slot 1 receives 9, the count falls to 2 and slot 2 gets id -1. An id that is not queued
// leaves the queue as it was.
void TechInfoCtrl::removeFromQueue(int id) {
    int count = queueCount();
    int i = 0;
    while (i < count) {
        if (m_techInfo.queue[i].techId != id) {
            ++i;
            continue;
        }
        // Close the gap: the later entries move down and the freed last slot is cleared.
        for (int j = i; j + 1 < count; ++j) m_techInfo.queue[j] = m_techInfo.queue[j + 1];
        --count;
        m_techInfo.queue[count].techId = -1;
    }
    m_techInfo.queueCount = count;
}

bool TechInfoCtrl::do_MSG_RESP_CANCELTECH(const unsigned char* data, int length) {
    if (RecordLength("TechInfoCtrl::do_MSG_RESP_CANCELTECH", data, length, 8) < 0) return false;
    engine::Log::print("-------->resp CANCEL TECH(<------------");
    removeFromQueue(read32(data + 4));
    passToHub();
    return true;
}

bool TechInfoCtrl::do_MSG_RESP_CREATETECHCOMPLETE(const unsigned char* data, int length) {
    // Finishes one research: raise or add the technology, take it off the queue, tell the hub,
    // then show the message. The hub call comes after both edits, so it does not see a finished
    // technology that is still queued.
    if (RecordLength("TechInfoCtrl::do_MSG_RESP_CREATETECHCOMPLETE", data, length, 8) < 0) return false;
    engine::Log::print("-------->resp CREATE TECH COMPLETE<------------");
    const int id = read32(data + 4);
    const int16_t techId = static_cast<int16_t>(id);
    const int count = techCount();
    // The search stops at the first match, the same entry getLevelFromID reads, so the raised
    // level is the one the queries return.
    CLIENT_TECH_TEMP* found = nullptr;
    for (int i = 0; i < count && found == nullptr; ++i)
        if (m_techInfo.techs[i].techId == techId) found = &m_techInfo.techs[i];
    if (found != nullptr) {
        // A known technology goes up by one, for example from 3 to 4; the message carries the id
        // but no level is read from it.
        found->level = static_cast<int16_t>(found->level + 1);
        notifyShipCtrl(id, found->level, false);
    } else {
        // An unknown technology enters at level 1. With a full list it is logged and left out, but
        // the ship controller is still told, the queue entry goes and the message is shown.
        if (count < CLIENT_TECHINFO::kMaxTechs) {
            m_techInfo.techs[count].techId = techId;
            m_techInfo.techs[count].level = 1;
            m_techInfo.techCount = count + 1;
        } else {
            engine::Log::print("TechInfoCtrl::do_MSG_RESP_CREATETECHCOMPLETE() list full, %d not added", id);
        }
        notifyShipCtrl(id, 1, true);
    }
    removeFromQueue(id);
    passToHub();
    showUpdateComplete(id, true);
    return true;
}

bool TechInfoCtrl::do_MSG_RESP_SPEEDTECH(const unsigned char* data, int length) {
    (void)data;
    (void)length;
    return true;
}

bool TechInfoCtrl::do_MSG_RESP_BUYBUILDQUEUE(const unsigned char* data, int length) {
    if (RecordLength("TechInfoCtrl::do_MSG_RESP_BUYBUILDQUEUE", data, length, 16) < 0) return false;
    // A 1 at byte 4 ends with the first text alone. For other values the number at byte 12 is put
    // into the second text, and client message 2604 is sent.
    if (read32(data + 4) == 1) {
        Alert::getInstance()->show(CCLocalizedString("BuildingText29"), 3.5f);
        return true;
    }
    const std::string text =
        ZurEvadi::stringWithFormat(CCLocalizedString("BuildingText28"), read32(data + 12));
    Alert::getInstance()->show(text.c_str(), 3.5f);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2604);
    return true;
}

// ---- queries ----

int TechInfoCtrl::getLevelFromID(int id) const {
    const int count = techCount();
    for (int i = 0; i < count; ++i)
        if (m_techInfo.techs[i].techId == id) return m_techInfo.techs[i].level;
    // Stored levels of researched technologies start at 1, so 0 can stand for an absent id, and
    // callers test the result as a condition.
    return 0;
}

// The result points into the queue itself, so it must not be kept: once removeFromQueue has moved
// the entries down, the same address may hold another technology.
const CLIENT_TECHQUEUE_TEMP* TechInfoCtrl::getUpgradeInfoFromID(int id) const {
    const int count = queueCount();
    for (int i = 0; i < count; ++i)
        if (m_techInfo.queue[i].techId == id) return &m_techInfo.queue[i];
    return nullptr;
}

void TechInfoCtrl::showUpdateComplete(int id, bool effect) {
    unsigned slot;
    // The id range selects the table that holds the name: 20 is looked up in WeaponTech, 85 in
    // DefenceTech and 105 in BuildingTech. An id outside the ranges, such as 64, returns with
    // neither message nor effect.
    if ((id >= 0 && id <= 63) || (id >= 201 && id <= 205))
        slot = StaticTableSlot::WeaponTech;
    else if (id >= 70 && id <= 96)
        slot = StaticTableSlot::DefenceTech;
    else if (id >= 100 && id <= 110)
        slot = StaticTableSlot::BuildingTech;
    else
        return;
    const char* name = source()->FindAttribute(slot, id, "Name");
    // A null name must not reach std::string, so a technology without one is shown as empty
    // brackets.
    const std::string text =
        std::string("[") + (name != nullptr ? name : "") + "]" + CCLocalizedString("TechnologyText4");
    Alert::getInstance()->show(text.c_str(), 3.5f);
    if (effect) MainUICtrl::shareMainUICtrl()->addExpParticleByIndexAndID(-1, MainUICtrl::kResearchEffectId);
}

int TechInfoCtrl::getCurBuildQueue() {
    const MSG_RESP_BUILDINFO* list = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerBuildInfo();
    const int count = clampCount(list->count, MSG_RESP_BUILDINFO::kMaxBuildings);
    int busy = 0;
    // A building with time left occupies one queue, so the number of such buildings is the number
    // of queues in use.
    for (int i = 0; i < count; ++i)
        if (list->entries[i].secondsLeft > 0) ++busy;
    return busy;
}

int TechInfoCtrl::getMaxBuildQueue() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    int owned = hub->getPlayerResourceInfo()->buildQueues;
    // While the timed state of type 0 is active, its table value is added before the limit is
    // applied: 2 owned plus 1 with a limit of 2 gives 2.
    if (hub->isHaveTimeQueueStateByType(0))
        owned += BaseXMLReader::readInt(source()->FindAttribute(StaticTableSlot::Buff, 0, "Value"));
    const int limit = getLimitMaxBuildQueue();
    return owned < limit ? owned : limit;
}

int TechInfoCtrl::getLimitMaxBuildQueue() {
    // The base is one less than the table value: 5 in the table gives 4. A vipType other than -1
    // is the id of the Buff row whose queues are added, so a row worth 2 raises the limit to 6.
    int limit = intAttr(StaticTableSlot::SysParam, 2, 0, "MaxBuildQueueNum") - 1;
    const int vip = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->vipType;
    if (vip != -1)
        limit += BaseXMLReader::readInt(source()->FindAttribute(StaticTableSlot::Buff, vip, "BuildQueueNum"));
    return limit;
}

// ---- effects ----

void TechInfoCtrl::GetShipPartEffect(int kind, float& hit, int& carry, float& cubage, float& he3Factor) {
    // Runs the full calculation and hands back four of its values; headoff and turn are available
    // through the other overload.
    PartTechEffect effect;
    GetShipPartEffect(kind, effect);
    hit = effect.hit;
    carry = effect.carry;
    cubage = effect.cubage;
    he3Factor = effect.he3Factor;
}

void TechInfoCtrl::GetShipPartEffect(int kind, PartTechEffect& effect) {
    // Resetting first keeps bonuses of an earlier call out of the sums, as the loops below add to
    // or subtract from what is there. A kind without a list returns with these defaults.
    effect = PartTechEffect();
    const PartKindTechs* techs = partKind(kind);
    if (techs == nullptr) return;
    const unsigned slot = StaticTableSlot::WeaponTech;
    // The level doubles as the condition: 0 skips the technology, otherwise it is the second key
    // of the table row. For kind 13 the hit bonus is the sum over those of 16, 28 and 31 that are
    // researched.
    for (const int* t = techs->hit; *t >= 0; ++t)
        if (int level = getLevelFromID(*t)) addDecimal(effect.hit, slot, *t, level, "Hit");
    for (const int* t = techs->cubage; *t >= 0; ++t)
        if (int level = getLevelFromID(*t)) addDecimal(effect.cubage, slot, *t, level, "LowCubage");
    for (const int* t = techs->carry; *t >= 0; ++t)
        if (int level = getLevelFromID(*t)) effect.carry += intAttr(slot, *t, level, "BoostCarry");
    // From here on, table values lower the result, so he3Factor, headoff and turn go down from
    // their defaults. One technology may serve two lists: 47 adds carry and lowers headoff for
    // kind 14.
    for (const int* t = techs->he3; *t >= 0; ++t)
        if (int level = getLevelFromID(*t)) subDecimal(effect.he3Factor, slot, *t, level, "LowerHe3");
    for (const int* t = techs->headoff; *t >= 0; ++t)
        if (int level = getLevelFromID(*t)) subDecimal(effect.headoff, slot, *t, level, "DecHeadoff");
    for (const int* t = techs->turn; *t >= 0; ++t)
        if (int level = getLevelFromID(*t)) subDecimal(effect.turn, slot, *t, level, "Turn");
}

void TechInfoCtrl::GetShipBodyEffect(float& shield, float& endure) {
    shield = 0.f;
    endure = 0.f;
    const unsigned slot = StaticTableSlot::DefenceTech;
    // Technology 70 is in both lists, so researching it raises shield and endure from two
    // attributes of the same row.
    for (int t : {70, 71, 74})
        if (int level = getLevelFromID(t)) addDecimal(shield, slot, t, level, "Shield");
    for (int t : {70, 80, 83})
        if (int level = getLevelFromID(t)) addDecimal(endure, slot, t, level, "Endure");
}

void TechInfoCtrl::getTechAdditionForShip(SShipAdditionMeta& meta) {
    // The fields are sums, so a meta used before has to start again from zero.
    meta.clear();
    meta.buildTimeCut = getShipCreateDecreaseTimeCost();
    const ResCostCut cut = getShipCreateDecreaseResCost();
    meta.metalCut = cut.metal;
    meta.he3Cut = cut.helium3;
    meta.moneyCut = cut.money;

    const unsigned weapon = StaticTableSlot::WeaponTech;
    const unsigned defence = StaticTableSlot::DefenceTech;
    struct Bonus {
        int tech;
        unsigned slot;
        const char* key;
        // A pointer to member lets one loop add into different fields. counteract is an int and
        // cannot be reached through a float member pointer, so its rows hold nullptr and take the
        // integer branch below.
        float SShipAdditionMeta::*field;
    };
    // Rows that name the same field add up: shield is the sum of 70, 71 and 74. A further bonus on
    // an existing float field needs just a row here.
    const Bonus bonuses[] = {
        {201, weapon, "Hit", &SShipAdditionMeta::hit},
        {202, weapon, "Ratio", &SShipAdditionMeta::ratio},
        {203, weapon, "Blast", &SShipAdditionMeta::blast},
        {204, weapon, "Turn", &SShipAdditionMeta::turn},
        {70, defence, "Shield", &SShipAdditionMeta::shield},
        {70, defence, "Endure", &SShipAdditionMeta::endure},
        {70, defence, "Yare", &SShipAdditionMeta::yare},
        {70, defence, "Defend", &SShipAdditionMeta::defend},
        {70, defence, "Stability", &SShipAdditionMeta::stability},
        {71, defence, "Shield", &SShipAdditionMeta::shield},
        {72, defence, "Counteract", nullptr},
        {74, defence, "Shield", &SShipAdditionMeta::shield},
        {76, defence, "Counteract", nullptr},
        {78, defence, "Reflex", &SShipAdditionMeta::reflex},
        {80, defence, "Endure", &SShipAdditionMeta::endure},
        {81, defence, "Stability", &SShipAdditionMeta::stability},
        {82, defence, "Yare", &SShipAdditionMeta::yare},
        {83, defence, "Endure", &SShipAdditionMeta::endure},
        {86, defence, "Defend", &SShipAdditionMeta::defend},
    };
    for (const Bonus& b : bonuses) {
        const int level = getLevelFromID(b.tech);
        if (level <= 0) continue;
        if (b.field == nullptr)
            meta.counteract += intAttr(b.slot, b.tech, level, b.key);
        else
            addDecimal(meta.*b.field, b.slot, b.tech, level, b.key);
    }

    // Lists the float fields; counteract is whole and needs no nudge. A new float field has to be
    // added here as well as in clear().
    float* fields[] = {&meta.buildTimeCut, &meta.metalCut, &meta.he3Cut,    &meta.moneyCut, &meta.hit,
                       &meta.ratio,        &meta.blast,    &meta.turn,      &meta.shield,   &meta.endure,
                       &meta.yare,         &meta.defend,   &meta.stability, &meta.reflex};
    // Lifts a sum that float holds slightly low: 0.29 is kept as about 0.28999999 and ends just
    // above 0.29, which matters if it is later cut to whole percent. Zero stays exactly zero, so
    // no bonus can still be told apart, and on a large value such as 100 the step is lost in
    // rounding.
    for (float* f : fields)
        if (*f > 0.f) *f += 0.000001f;
}

TechInfoCtrl::ResCostCut TechInfoCtrl::getBuildCreateDecreaseResCost(int buildingType) {
    ResCostCut cut;
    // BuildingClass 0 selects technology 101 in the BuildingTech table, any other class 89 in
    // DefenceTech. Id and table must change together, since the row is looked up by both.
    const bool buildingClass = BaseXMLReader::readInt(source()->FindAttribute(
                                   StaticTableSlot::Building, buildingType, "BuildingClass")) == 0;
    const int tech = buildingClass ? 101 : 89;
    const unsigned slot = buildingClass ? StaticTableSlot::BuildingTech : StaticTableSlot::DefenceTech;
    const int level = getLevelFromID(tech);
    // The cuts are fractions: 10 in the table gives 0.1. Without the technology the result keeps
    // its default values.
    if (level > 0) {
        cut.metal = percentAttr(slot, tech, level, "DecreaseMetalConsume");
        cut.helium3 = percentAttr(slot, tech, level, "DecreaseHe3Consume");
        cut.money = percentAttr(slot, tech, level, "DecreaseMoneyConsume");
    }
    return cut;
}

float TechInfoCtrl::getBuildCreateDecreaseTimeCost(int buildingType) {
    const bool buildingClass = BaseXMLReader::readInt(source()->FindAttribute(
                                   StaticTableSlot::Building, buildingType, "BuildingClass")) == 0;
    // The same split by building class as for the cost, with technologies 102 and 90. Not
    // researched gives 0, which means no cut.
    const int tech = buildingClass ? 102 : 90;
    const unsigned slot = buildingClass ? StaticTableSlot::BuildingTech : StaticTableSlot::DefenceTech;
    const int level = getLevelFromID(tech);
    if (level < 1) return 0.f;
    return percentAttr(slot, tech, level, "IncreaseBuilding");
}

// Returns a level from 0 to 9, or -1 if there is none. Unlike in getLevelFromID, 0 counts as found
// here, so callers must test for a negative result. An entry with the right id but a level outside
// the range is passed over and the search goes on.
int TechInfoCtrl::findBuildingTechLevel(int id) const {
    const int count = techCount();
    for (int i = 0; i < count; ++i) {
        const CLIENT_TECH_TEMP& tech = m_techInfo.techs[i];
        if (tech.techId == id && tech.level >= 0 && tech.level <= 9) return tech.level;
    }
    return -1;
}

// Shared by the ship cost, ship time, production and repair getters: level 3 with 12 in its row
// gives 0.12, and a technology without a usable level gives 0.
float TechInfoCtrl::buildingTechPercent(int id, const char* key) {
    const int level = findBuildingTechLevel(id);
    if (level < 0) return 0.f;
    return percentAttr(StaticTableSlot::BuildingTech, id, level, key);
}

TechInfoCtrl::ResCostCut TechInfoCtrl::getShipCreateDecreaseResCost() {
    ResCostCut cut;
    // Returns the default cut early, which saves three table reads when technology 104 has no
    // usable level.
    if (findBuildingTechLevel(104) < 0) return cut;
    cut.metal = buildingTechPercent(104, "DecreaseShipMetalConsume");
    cut.helium3 = buildingTechPercent(104, "DecreaseShipHe3Consume");
    cut.money = buildingTechPercent(104, "DecreaseShipMoneyConsume");
    return cut;
}

float TechInfoCtrl::getShipCreateDecreaseTimeCost() {
    return buildingTechPercent(103, "IncreaseShipBuild");
}

// The production getters differ in technology id and attribute, which must be changed as a pair:
// the attribute is looked up in the row of that id.
float TechInfoCtrl::getIncreaseMetalProduction() {
    return buildingTechPercent(106, "IncreaseMetalOut");
}

float TechInfoCtrl::getIncreaseHe3Production() {
    return buildingTechPercent(107, "IncreaseHe3Out");
}

float TechInfoCtrl::getIncreaseGoldProduction() {
    return buildingTechPercent(108, "IncreaseMoneyOut");
}

float TechInfoCtrl::getShipRepairIncreaseRate() {
    return buildingTechPercent(110, "RepairRate");
}

int TechInfoCtrl::getIncreaseBuildingShotRange(int buildingType) {
    // Building types other than 16 and 17 gain no range from technology 94.
    if (buildingType != 16 && buildingType != 17) return 0;
    const int count = techCount();
    for (int i = 0; i < count; ++i) {
        const CLIENT_TECH_TEMP& tech = m_techInfo.techs[i];
        // Level 0 is accepted and there is no upper bound, unlike in findBuildingTechLevel. The
        // result is the whole number from the table, not a percent turned into a fraction.
        if (tech.techId == 94 && tech.level >= 0)
            return intAttr(StaticTableSlot::DefenceTech, 94, tech.level, "AddRange");
    }
    return 0;
}
