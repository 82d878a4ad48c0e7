/*
 * Owns the language pack cache and one reader per data table, and answers the game's table lookups
 * by slot number. The first shareSourceCtrl call reads the pack, then parses and indexes every
 * table from it; later calls only look up. A lookup goes through reader(), which checks the slot,
 * then to that slot's BaseXMLReader, and a bad slot gives an empty result instead of a failure.
 * The later functions combine these lookups with localised strings into names, item descriptions
 * and mail texts. Returned rows and texts belong to the readers or to shared empty objects, so
 * they must not be kept across releaseData or reloadSource.
 */
#include "SourceCtrl/SourceCtrl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/CommanderXMLReader.h"
#include "SourceCtrl/PackText.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TextValue.h"

namespace {

// Null until the first shareSourceCtrl call and again after releaseSourceCtrl.
SourceCtrl* g_sourceCtrl = nullptr;
// Borrowed from the caller of setLookupLog; null means that nothing is recorded.
std::vector<std::string>* g_lookupLog = nullptr;  // main thread

const char kEmpty[] = "";

// Chooses the index builder that initSource runs for a table.
enum class IndexKind { OneKey, TwoKeys, Prefix, Sections };

// One table to load. The key names are used according to kind: OneKey and Prefix ignore secondKey,
// and Sections ignores both because its reader has its own keys.
struct TableSpec {
    unsigned slot;
    const char* path;
    IndexKind kind;
    const char* firstKey;
    const char* secondKey;  // "" = position
};

// Every table, in slot order.
const TableSpec kTables[] = {
    {StaticTableSlot::Building, "xml/base/Building.xml", IndexKind::TwoKeys, "BuildingID", "LevelID"},
    {StaticTableSlot::StarLevel, "xml/base/StarLevel.xml", IndexKind::TwoKeys, "Type", "Level"},
    {StaticTableSlot::FortificationStar, "xml/base/FortificationStar.xml", IndexKind::TwoKeys, "BuildingID",
     "LevelID"},
    {StaticTableSlot::BuildingSpeed, "xml/base/BuildingSpeed.xml", IndexKind::TwoKeys, "Type", ""},
    {StaticTableSlot::BuildingTech, "xml/base/BuildingTech.xml", IndexKind::TwoKeys, "GroupID", "GroupLV"},
    {StaticTableSlot::CmosLottery, "xml/base/CmosLottery.xml", IndexKind::TwoKeys, "Level", "PropsId"},
    {StaticTableSlot::Commander, "xml/base/Commander.xml", IndexKind::Sections, "", ""},
    {StaticTableSlot::Corps, "xml/base/Corps.xml", IndexKind::TwoKeys, "ID", "Level"},
    {StaticTableSlot::CorpsPirate, "xml/base/CorpsPirate.xml", IndexKind::OneKey, "Level", ""},
    {StaticTableSlot::CorpsShop, "xml/base/CorpsShop.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::DailyAward, "xml/base/DailyAward.xml", IndexKind::OneKey, "AwardID", ""},
    {StaticTableSlot::DailyTask, "xml/base/DailyTask.xml", IndexKind::TwoKeys, "TaskClass", "TaskID"},
    {StaticTableSlot::DefenceTech, "xml/base/DefenceTech.xml", IndexKind::TwoKeys, "GroupID", "GroupLV"},
    {StaticTableSlot::ExtendTask, "xml/base/ExtendTask.xml", IndexKind::TwoKeys, "TaskID", "LevelID"},
    {StaticTableSlot::FarmLand, "xml/base/FarmLand.xml", IndexKind::OneKey, "Id", ""},
    {StaticTableSlot::FieldResource, "xml/base/FieldResource.xml", IndexKind::OneKey, "SatelliteID", ""},
    {StaticTableSlot::Flagship, "xml/base/Flagship.xml", IndexKind::TwoKeys, "ID", ""},
    {StaticTableSlot::Fortification, "xml/base/Fortification.xml", IndexKind::TwoKeys, "BuildingID",
     "LevelID"},
    {StaticTableSlot::GalaxyMap, "xml/base/GalaxyMap.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::GalaxyMapDirt, "xml/base/GalaxyMapDirt.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::Instance, "xml/base/Instance.xml", IndexKind::OneKey, "EctypeID", ""},
    {StaticTableSlot::InstanceChallenge, "xml/base/InstanceChallenge.xml", IndexKind::OneKey, "EctypeID", ""},
    {StaticTableSlot::InstanceConstellations, "xml/base/InstanceConstellations.xml", IndexKind::TwoKeys,
     "ConstellationsID", "EctypeID"},
    {StaticTableSlot::Levels, "xml/base/Levels.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::Lottery, "xml/base/Lottery.xml", IndexKind::OneKey, "OrderID", ""},
    {StaticTableSlot::MainTask, "xml/base/MainTask.xml", IndexKind::TwoKeys, "TaskClass", "TaskID"},
    {StaticTableSlot::Others, "xml/base/Others.xml", IndexKind::TwoKeys, "ID", ""},
    {StaticTableSlot::Props, "xml/base/Props.xml", IndexKind::TwoKeys, "ID", "PropsId"},
    {StaticTableSlot::ShipBody, "xml/base/ShipBody.xml", IndexKind::Prefix, "KindID", ""},
    {StaticTableSlot::ShipModel, "xml/base/ShipModel.xml", IndexKind::OneKey, "ID", ""},
    {StaticTableSlot::ShipPart, "xml/base/ShipPart.xml", IndexKind::Prefix, "Kind", ""},
    {StaticTableSlot::StageMode, "xml/base/StageMode.xml", IndexKind::OneKey, "EctypeID", ""},
    {StaticTableSlot::WeaponTech, "xml/base/WeaponTech.xml", IndexKind::TwoKeys, "GroupID", "GroupLV"},
    {StaticTableSlot::Fixture, "xml/base/Fixture.xml", IndexKind::TwoKeys, "Level", ""},
    {StaticTableSlot::RankChange, "xml/base/RankChange.xml", IndexKind::OneKey, "Level", ""},
    {StaticTableSlot::Help, "xml/base/Help.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::FightAnimation, "xml/base/FightAnimation.xml", IndexKind::OneKey, "ID", ""},
    {StaticTableSlot::ShipTeam, "xml/base/ShipTeam.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::HeadPortrait, "xml/base/HeadPortrait.xml", IndexKind::OneKey, "HeadId", ""},
    {StaticTableSlot::SignInAward, "xml/base/SignInAward.xml", IndexKind::OneKey, "AwardID", ""},
    {StaticTableSlot::InstanceCredit, "xml/base/InstanceCredit.xml", IndexKind::OneKey, "EctypeID", ""},
    {StaticTableSlot::GameTip, "xml/base/GameTip.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::NPCCommander, "xml/base/NPCCommander.xml", IndexKind::OneKey, "", ""},
    {StaticTableSlot::InstanceActivity, "xml/base/InstanceActivity.xml", IndexKind::TwoKeys, "ID",
     "EctypeID"},
    {StaticTableSlot::InstanceCostConfig, "xml/base/InstanceCostConfig.xml", IndexKind::TwoKeys, "ID",
     "Type"},
    {StaticTableSlot::PropsDrop, "xml/base/PropsDrop.xml", IndexKind::OneKey, "PropsId", ""},
    {StaticTableSlot::InstanceActivityLevels, "xml/UI/Dialog/InstanceActivityLevels.xml", IndexKind::OneKey,
     "Level", ""},
    {StaticTableSlot::Shop, "xml/base/Shop.xml", IndexKind::TwoKeys, "Type", "ID"},
    {StaticTableSlot::SysParam, "xml/base/SysParam.xml", IndexKind::TwoKeys, "ID", ""},
    {StaticTableSlot::Buff, "xml/base/Buff.xml", IndexKind::TwoKeys, "ID", "PropsId"},
    {StaticTableSlot::GuideConfig, "xml/base/GuideConfig.xml", IndexKind::TwoKeys, "ID", ""},
    {StaticTableSlot::ShipBlueprint, "xml/base/ShipBlueprint.xml", IndexKind::TwoKeys, "Type", "ID"},
    {StaticTableSlot::Box, "xml/base/Box.xml", IndexKind::TwoKeys, "ID", ""},
    {StaticTableSlot::Loot, "xml/base/Loot.xml", IndexKind::OneKey, "ID", ""},
    {StaticTableSlot::EctypePlot, "xml/base/EctypePlot.xml", IndexKind::TwoKeys, "EctypeID", ""},
};
// Adding or removing a table means changing this number too, and its slot must be below
// StaticTableSlot::Count, the size initSource gives m_slots.
static_assert(sizeof(kTables) / sizeof(kTables[0]) == 55, "55 data tables");

// Card ids fold onto the first id of their group of nine, in the Props table only.
int foldCard(unsigned slot, int id) {
    // Integer division drops the star part: 20 / 9 * 9 = 18, and 2010 becomes 2007.
    if (slot == StaticTableSlot::Props && SourceCtrl::isCard(id)) return id / 9 * 9;
    return id;
}

// Bad-slot results of the index reads; emptied again whenever handed out.
FirstPropertyMap& emptyFirst() {
    // One object serves all callers, so clearing it removes whatever an earlier caller wrote into
    // it, and also empties the map for anyone still holding the reference.
    static FirstPropertyMap empty;
    empty.clear();
    return empty;
}
AllSecondPropertyMap& emptySecond() {
    static AllSecondPropertyMap empty;
    empty.clear();
    return empty;
}
PropertyMap& nullMap() {
    NULL_MAP.clear();
    return NULL_MAP;
}
SecondPropertyMap& nullFirstProperty() {
    NULL_FIRST_PROPERTY.clear();
    return NULL_FIRST_PROPERTY;
}

// The whole file in one read of its size; null when it is not a readable
// regular file.
std::unique_ptr<unsigned char[]> readWholeFile(const std::string& path, size_t& size) {
    // Set first so that each failure path returns null together with size 0.
    size = 0;
    if (!engine::Files::get().exists(path)) return nullptr;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::unique_ptr<unsigned char[]> bytes;
    long end = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) end = std::ftell(f);
    if (end >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        const size_t want = static_cast<size_t>(end);
        // An empty file still gets a one-byte array, which keeps a null result reserved for
        // failure.
        bytes.reset(new unsigned char[want > 0 ? want : 1]);
        size = std::fread(bytes.get(), 1, want, f);
        // A short read is treated as a failure, so a partly read pack is not handed to readPack.
        if (size != want || std::ferror(f)) {
            bytes.reset();
            size = 0;
        }
    }
    std::fclose(f);
    return bytes;
}

// Lets hasPropertyMap treat a row whose attributes are all empty as if it were absent.
bool anyValue(const PropertyMap& map) {
    for (const auto& kv : map) {
        if (!kv.second.empty()) return true;
    }
    return false;
}

}  // namespace

// A macro because __func__ and __LINE__ must expand in the calling lookup; inside reader() they
// would name reader() itself.
#define READER(slot) reader((slot), __func__, __LINE__)

// The first call does the whole load before it returns, so it is slow; later calls only return the
// pointer.
SourceCtrl* SourceCtrl::shareSourceCtrl() {
    if (!g_sourceCtrl) {
        // Stored before loading: the table readers reach the cache through it.
        g_sourceCtrl = new SourceCtrl();
        g_sourceCtrl->initSource();
    }
    return g_sourceCtrl;
}

// The global is cleared before the delete so that it does not point at an object being destroyed.
// Calling this with nothing loaded does nothing, and a later shareSourceCtrl loads everything
// again.
void SourceCtrl::releaseSourceCtrl() {
    SourceCtrl* ctrl = g_sourceCtrl;
    g_sourceCtrl = nullptr;
    delete ctrl;
}

SourceCtrl::SourceCtrl() {
    std::memset(m_scratch, 0, sizeof m_scratch);
}

SourceCtrl::~SourceCtrl() {
    releaseData();
}

// The pack has to be cached before the loop, because initXmlParse takes each table's text from
// that cache. Slots are filled without deleting what they held, so loaded data must go through
// releaseData first, as reloadSource does.
void SourceCtrl::initSource() {
    engine::Log::print("%s ----", "LoadXML1");
    const int64_t start = engine::Clock::monotonicMs();
    CachePackFile(CCGetCurrentLanguage() == 1 ? "PackFile_zh.pak" : "PackFile_en.pak");

    // Slots start as null, so one without an entry in kTables is reported by reader() instead of
    // being followed.
    m_slots.assign(StaticTableSlot::Count, nullptr);
    for (const TableSpec& t : kTables) {
        BaseXMLReader* r = t.kind == IndexKind::Sections ? new CommanderXMLReader() : new BaseXMLReader();
        // Only Prefix tables take the child element's name as its ID, because their index is built
        // from that name.
        r->initXmlParse(t.path, t.kind == IndexKind::Prefix);
        m_slots[t.slot] = r;
        switch (t.kind) {
            case IndexKind::OneKey:
                r->initMap(t.firstKey);
                break;
            case IndexKind::TwoKeys:
                // The type of the second argument selects the overload: text is a key name, while
                // the integer in the Prefix case is a number of characters to drop.
                r->initMapWithLevl(t.firstKey, t.secondKey);
                break;
            case IndexKind::Prefix:
                // A child element named abcd12 has the ID "abcd12" after the parse; dropping four
                // characters leaves "12", which is both its key and its new ID.
                r->initMapWithLevl(t.firstKey, 4);
                break;
            // Nothing to build here: CommanderXMLReader has already indexed its sections inside
            // initXmlParse.
            case IndexKind::Sections:
                break;
        }
        r->endXmlParse();
    }
    engine::Log::print("%s ---- time: %dms", "LoadXML2",
                       static_cast<int>(engine::Clock::monotonicMs() - start));
}

// Ends the life of every pointer from findPackFile and every row or text from the readers. With
// m_slots empty, reader() reports each slot as bad until initSource runs again.
void SourceCtrl::releaseData() {
    m_cache.clear();
    for (BaseXMLReader* r : m_slots) delete r;
    m_slots.clear();
}

// The controller object stays the same, but the rows, texts and cache pointers taken from it
// before the call are no longer valid.
void SourceCtrl::reloadSource() {
    releaseData();
    initSource();
}

// Adds the pack's files to the cache without clearing it first. When the pack cannot be read, the
// cache stays as it was and only a log line tells of it.
void SourceCtrl::CachePackFile(const char* packName) {
    engine::Log::print("%s ----", "CachePackFile");
    const int64_t start = engine::Clock::monotonicMs();
    engine::Files& files = engine::Files::get();
    const std::string path = files.fullPath(packName ? packName : "");
    size_t size = 0;
    std::unique_ptr<unsigned char[]> bytes = readWholeFile(path, size);
    if (bytes && g_lookupLog) g_lookupLog->push_back(path);
    if (!bytes) {
        engine::Log::print("SourceCtrl::CachePackFile() cannot read %s", path.c_str());
    } else {
        // Kept under the pack's own names: a file found in the pack is not
        // searched for on disk.
        FileInfo::readPack(bytes.get(), size, path.c_str(), [this](std::string name, FileInfo file) {
            // The bytes are moved and not copied again. If a name occurs twice, the later entry
            // replaces the earlier one.
            m_cache[std::move(name)] = std::move(file);
        });
    }
    engine::Log::print("%s ---- time: %dms", "CachePackFile End",
                       static_cast<int>(engine::Clock::monotonicMs() - start));
}

// Returns a new array that the caller must free with delete[]. A miss still gives an array, with
// length 0 and only zero bytes in it, so the result cannot be used to tell a missing file from an
// empty one; findPackFile can.
char* SourceCtrl::getCachePackFile(const char* path, unsigned long* length) {
    unsigned long size = 0;
    const char* cached = findPackFile(path, &size);
    if (length) *length = size;
    char* out = new char[size + kPackTextPadding];
    if (size) std::memcpy(out, cached, size);
    std::memset(out + size, 0, kPackTextPadding);
    return out;
}

// Returns the cached bytes themselves, without a copy. The pointer belongs to m_cache and lasts
// until its entry is replaced or releaseData clears the cache; a miss gives null and length 0.
const char* SourceCtrl::findPackFile(const char* path, unsigned long* length) {
    unsigned long dummy = 0;
    if (!length) length = &dummy;
    // Found by the pack's name; a full path (a caller's Files::fullPath) by
    // its name under the searched folder it lies in.
    const std::string name = path ? path : "";
    auto it = m_cache.find(name);
    if (it == m_cache.end()) {
        const std::string under = engine::Files::get().nameUnderSearchPath(name);
        if (!under.empty()) it = m_cache.find(under);
    }
    if (it == m_cache.end()) {
        *length = 0;
        return nullptr;
    }
    // Records the name stored in the pack, which differs from the argument when a full path was
    // asked for.
    if (g_lookupLog) g_lookupLog->push_back(it->first);
    *length = static_cast<unsigned long>(it->second.length());
    return it->second.data();
}

// The vector is not copied or owned: it must stay alive until another call replaces it or passes
// null to stop the recording.
void SourceCtrl::setLookupLog(std::vector<std::string>* log) {
    g_lookupLog = log;
}

// Callers must test for null. A negative number passed as a slot turns into a very large unsigned
// value and fails the range test like any other bad slot.
BaseXMLReader* SourceCtrl::reader(unsigned slot, const char* function, int line) {
    if (slot < m_slots.size() && m_slots[slot]) return m_slots[slot];
    engine::Log::assertFailed("Out Range Or NULL", __FILE__, function, line);
    return nullptr;
}

// Every call returns the same map, so two misses in a row give two references to one object, and
// the second call empties what was written through the first.
PropertyMap& SourceCtrl::emptyMap() {
    m_emptyMap.clear();
    return m_emptyMap;
}

// ---- lookups ----

const char* SourceCtrl::FindAttribute(unsigned slot, int id, const char* key) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindAttribute(id, key) : kEmpty;
}

const char* SourceCtrl::FindAttribute(unsigned slot, int id1, int id2, const char* key) {
    BaseXMLReader* r = READER(slot);
    if (!r) return kEmpty;
    // Cards are folded only under first key 1: in the Props table (1, 20) looks up 18, while (2,
    // 20) looks up 20.
    return r->FindAttribute(id1, id1 == 1 ? foldCard(slot, id2) : id2, key);
}

const char* SourceCtrl::FindAttributeBySecond(unsigned slot, int id2, const char* key) {
    BaseXMLReader* r = READER(slot);
    // There is no first key to test here, so a card id in the Props table is folded whichever
    // group holds it.
    return r ? r->FindAttributeBySecond(foldCard(slot, id2), key) : kEmpty;
}

const char* SourceCtrl::FindFirstAttributeBySecond(unsigned slot, int id2, const char* key) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindFirstAttributeBySecond(foldCard(slot, id2), key) : kEmpty;
}

PropertyMap& SourceCtrl::FindPropertyMap(unsigned slot, int id) {
    BaseXMLReader* r = READER(slot);
    // A bad slot gives the same NULL_MAP that the reader returns for a missing row, so callers
    // need only one check for both.
    return r ? r->FindPropertyMap(id) : nullMap();
}

PropertyMap& SourceCtrl::FindPropertyMap(unsigned slot, int id1, int id2) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindPropertyMap(id1, id2) : nullMap();
}

PropertyMap& SourceCtrl::FindPropertyMapBySecond(unsigned slot, int id2) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindPropertyMapBySecond(foldCard(slot, id2)) : nullMap();
}

PropertyMap& SourceCtrl::FindFirstPropertyMapBySecond(unsigned slot, int id2) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindFirstPropertyMapBySecond(foldCard(slot, id2)) : nullMap();
}

int SourceCtrl::GetChildCount(unsigned slot) {
    BaseXMLReader* r = READER(slot);
    return r ? r->GetChildCount() : 0;
}

int SourceCtrl::GetChildCount(unsigned slot, int id1) {
    BaseXMLReader* r = READER(slot);
    return r ? r->GetChildCount(id1) : 0;
}

FirstPropertyMap& SourceCtrl::GetAllFirstProperty(unsigned slot) {
    BaseXMLReader* r = READER(slot);
    return r ? r->GetAllFirstProperty() : emptyFirst();
}

const std::vector<int>& SourceCtrl::firstKeys(unsigned slot) {
    // Constant, so unlike the shared empty maps it needs no clearing before it is handed out.
    static const std::vector<int> none;
    BaseXMLReader* r = READER(slot);
    return r ? r->firstKeys() : none;
}

const char* SourceCtrl::findValue(unsigned slot, int id, const char* key) {
    BaseXMLReader* r = READER(slot);
    // Null stands for a bad slot as well as for a missing row or attribute; only the bad slot is
    // logged.
    return r ? r->findValue(id, key) : nullptr;
}

AllSecondPropertyMap& SourceCtrl::GetAllSecondProperty(unsigned slot) {
    BaseXMLReader* r = READER(slot);
    return r ? r->GetAllSecondProperty() : emptySecond();
}

SecondPropertyMap& SourceCtrl::GetAllSecondProperty(unsigned slot, int id1) {
    BaseXMLReader* r = READER(slot);
    return r ? r->GetAllSecondProperty(id1) : nullFirstProperty();
}

// Uses findRow, so a missing row is not logged as it is by FindPropertyMap, and the empty result
// is this object's own map instead of NULL_MAP.
PropertyMap& SourceCtrl::findTechAttributeMap(unsigned slot, int id) {
    BaseXMLReader* r = READER(slot);
    if (!r) return emptyMap();
    PropertyMap* row = r->findRow(id);
    return row ? *row : emptyMap();
}

PropertyMap& SourceCtrl::findTechAttributeMap(unsigned slot, int id1, int id2) {
    BaseXMLReader* r = READER(slot);
    if (!r) return emptyMap();
    // The second key is used as given: a card id is not folded here, unlike in FindPropertyMap
    // callers that search by second key.
    PropertyMap* row = r->findRow(id1, id2);
    return row ? *row : emptyMap();
}

// Checks the slot directly and not through READER, so that asking about a table that is not there
// logs nothing.
bool SourceCtrl::hasPropertyMap(unsigned slot, int id) {
    if (slot >= m_slots.size() || !m_slots[slot]) return false;
    const PropertyMap* row = m_slots[slot]->findRow(id);
    return row && anyValue(*row);
}

bool SourceCtrl::hasPropertyMap(unsigned slot, int id1, int id2) {
    if (slot >= m_slots.size() || !m_slots[slot]) return false;
    // Card ids are not folded, so only the exact second key counts.
    const PropertyMap* row = m_slots[slot]->findRow(id1, id2);
    return row && anyValue(*row);
}

// Ids 601 to 703 are searched in the activity table, under group 1 and then group 2; other ids in
// Instance and then InstanceChallenge. The first row with any attribute wins. On a miss the first
// reference is the shared empty map, which the second search may clear again, so it must not be
// used after that.
PropertyMap& SourceCtrl::getInstancePropertyMap(int ectypeId) {
    if (ectypeId >= 601 && ectypeId <= 703) {
        PropertyMap& a = findTechAttributeMap(StaticTableSlot::InstanceActivity, 1, ectypeId);
        if (!a.empty()) return a;
        PropertyMap& b = findTechAttributeMap(StaticTableSlot::InstanceActivity, 2, ectypeId);
        if (!b.empty()) return b;
    } else {
        PropertyMap& a = findTechAttributeMap(StaticTableSlot::Instance, ectypeId);
        if (!a.empty()) return a;
        PropertyMap& b = findTechAttributeMap(StaticTableSlot::InstanceChallenge, ectypeId);
        if (!b.empty()) return b;
    }
    return emptyMap();
}

// ---- id rules ----

bool SourceCtrl::isCard(int propsId) {
    // Both ranges consist of whole groups of nine, 57 from 0 and 36 from 2007 = 223 * 9. foldCard
    // therefore stays inside the card range, and getStarLevel gives 1 to 9 for a card.
    return (propsId >= 0 && propsId <= 512) || (propsId >= 2007 && propsId <= 2330);
}

int SourceCtrl::getStarLevel(int propsId) {
    // The position in the group of nine gives the star: 20 % 9 + 1 = 3, and 2007 gives 1.
    if (isCard(propsId)) return propsId % 9 + 1;
    if (propsId >= 1500 && propsId <= 1529) return propsId - 1499;
    if (propsId >= 1530 && propsId <= 1549) return propsId - 1539;
    return 0;
}

// ---- texts ----

namespace {

// The localised text of a key, the key itself when the string file lacks it.
const char* localized(const char* key) {
    // The key is also passed as the fallback, so it has to outlive the returned pointer; the
    // callers here pass string literals.
    return CCLocalizedString(key, key);
}

// The array must hold last - first + 1 keys. The range is tested before the subtraction is used as
// an index: with first = 11, code 12 reads keys[1], and code 15 with last = 14 gives the empty
// text.
const char* codeText(int code, int first, int last, const char* const* keys) {
    return code >= first && code <= last ? localized(keys[code - first]) : kEmpty;
}

}  // namespace

const char* SourceCtrl::getModuleDamageTypeStr(int type) {
    static const char* const keys[] = {"Text12", "Text13", "Text14", "Text15"};
    return codeText(type, 11, 14, keys);
}

// Takes the same codes 11 to 14 as getModuleDamageTypeStr but reads another set of strings, so a
// new code has to be added to both.
const char* SourceCtrl::getModuleDamageTypeStr2(int type) {
    static const char* const keys[] = {"NewText41", "NewText42", "NewText43", "NewText44"};
    return codeText(type, 11, 14, keys);
}

const char* SourceCtrl::getAttackRange(int range) {
    static const char* const keys[] = {"FormationText6", "FormationText7"};
    return codeText(range, 0, 1, keys);
}

const char* SourceCtrl::getAttackTarget(int target) {
    static const char* const keys[] = {"FormationText8",  "FormationText9",  "FormationText10",
                                       "FormationText11", "FormationText12", "FormationText13",
                                       "FormationText14"};
    return codeText(target, 0, 6, keys);
}

// Codes start at 1, so 0 gives the empty text and 1 reads the first key.
const char* SourceCtrl::getArmorType(int type) {
    static const char* const keys[] = {"Text7", "Text8", "Text9", "Text10", "Text11"};
    return codeText(type, 1, 5, keys);
}

const char* SourceCtrl::getArmorType2(int type) {
    static const char* const keys[] = {"NewText36", "NewText37", "NewText38", "NewText39", "NewText40"};
    return codeText(type, 1, 5, keys);
}

const char* SourceCtrl::getJobName(int job) {
    static const char* const keys[] = {"SCorpsText1", "SCorpsText2", "SCorpsText3", "SCorpsText4"};
    return codeText(job, 0, 3, keys);
}

const char* SourceCtrl::getJoinType(int type) {
    static const char* const keys[] = {"SCorpsText5", "SCorpsText6", "SCorpsText7"};
    return codeText(type, 0, 2, keys);
}

const char* SourceCtrl::getShipModelFeature(int feature) {
    // The keys live as long as the program: a missing text returns the key itself.
    static const char* const keys[] = {"ShipModelFeature_0", "ShipModelFeature_1", "ShipModelFeature_2",
                                       "ShipModelFeature_3", "ShipModelFeature_4", "ShipModelFeature_5",
                                       "ShipModelFeature_6", "ShipModelFeature_7", "ShipModelFeature_8",
                                       "ShipModelFeature_9", "ShipModelFeature_10"};
    return codeText(feature, 0, 10, keys);
}

// Ids in the gaps, 60 to 300 and 311 to 600, and negative ids have no name and give an empty
// string.
std::string SourceCtrl::getInstanceTypeName(int ectypeId) {
    if (ectypeId >= 0 && ectypeId <= 59) return localized("SBattleSelectUI_0");
    if (ectypeId >= 301 && ectypeId <= 310) return localized("SBattleSelectUI_1");
    if (ectypeId > 600) return localized("SBattleSelectUI_2");
    return std::string();
}

// BuyBadge is tested first, so an item with both prices gives 4. A missing or empty attribute
// counts as "0", and an unknown item yields an empty row, hence -1.
int SourceCtrl::getPropsMallType(int propsId) {
    PropertyMap& row = FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    if (std::strcmp(BaseXMLReader::GetProps(row, "BuyBadge", "0"), "0") != 0) return 4;
    if (std::strcmp(BaseXMLReader::GetProps(row, "BuyHonor", "0"), "0") != 0) return 5;
    return -1;
}

const char* SourceCtrl::getResStarName(int starId) {
    // Both numbers count from 1, with 24 stars to a group: starId 30 gives 30 / 24 + 1 = 2 and 30
    // % 24 + 1 = 7.
    const std::string text =
        ZurEvadi::stringWithFormat(localized("SCorpsStarUIItem0"), starId / 24 + 1, starId % 24 + 1);
    return engine::TextValue::create(text)->c_str();
}

// Builds the item text as a heading, an optional learned mark, the Comment and an optional red
// note. The mark and the note are worked out only for PackID 0, which is also what a missing
// PackID reads as.
std::string SourceCtrl::getItemInfo(int propsId) {
    const int packId = BaseXMLReader::readInt(BaseXMLReader::GetProps(
        FindFirstPropertyMapBySecond(StaticTableSlot::Props, propsId), "PackID", kEmpty));
    // A copy: the lookups below may hand out the shared empty map again.
    const PropertyMap item = FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    auto value = [&item](const char* key) -> std::string {
        auto it = item.find(key);
        return it == item.end() ? std::string() : it->second;
    };
    std::string info = localized("ItemText9");
    std::string note;
    if (packId == 0) {
        std::vector<std::string> fronts;
        ZurEvadi::split(value("FrontID"), ";", fronts);
        const int bodyId = BaseXMLReader::readInt(value("ShipBodyID").c_str());
        const int partId = BaseXMLReader::readInt(value("ShipPartID").c_str());
        ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
        // These values stand when the split yields no pieces: the text then gets neither the
        // learned mark nor the note.
        bool learned = false;
        bool prerequisiteMet = true;
        for (const std::string& front : fronts) {
            const int frontId = BaseXMLReader::readInt(front.c_str());
            // Only an explicit -1 selects the part check. A missing ShipBodyID reads as 0 and is
            // handled as a body.
            if (bodyId != -1) {
                learned = ships->IsLearnBody(bodyId);
                if (frontId != -1) prerequisiteMet = ships->IsLearnBody(frontId);
            } else {
                learned = ships->IsLearnPart(partId);
                if (frontId != -1) prerequisiteMet = ships->IsLearnPart(frontId);
            }
            // Goes on only while the item is not learned and each prerequisite so far is met, so
            // one unmet entry in FrontID is enough for the note. A FrontID entry of -1 sets no
            // condition.
            if (learned || !prerequisiteMet) break;
        }
        if (learned) info += localized("ItemText8");
        if (!prerequisiteMet) note = "<br/><font color='#ff0000'>" + value("FrontComment") + "</font>";
    }
    return info + "<br/>" + value("Comment") + note;
}

// Finds the traded thing's name, then fills the given format with it. For goods kinds 2 and 4,
// value3 is a Props id if value1 or value2 is non-zero and a ship model id otherwise; for kind 3
// it is a ship model id. Any other kind, or an id that is not found, leaves the name empty.
std::string SourceCtrl::GetSystemEmailTradeContent(std::string format, int goodsKind, int mailKind,
                                                   int value1, int value2, int value3, int value4, int value5,
                                                   int value6, int number, const char* name) {
    std::string itemName;
    if ((goodsKind == 2 || goodsKind == 4) && (value1 != 0 || value2 != 0)) {
        PropertyMap& row = FindPropertyMapBySecond(StaticTableSlot::Props, value3);
        auto it = row.find("Name");
        if (it != row.end()) itemName = it->second;
    } else if (goodsKind == 2 || goodsKind == 4 || goodsKind == 3) {
        ShipModelInfoEx* model =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(value3, true);
        // strnlen stops at the size of the array, so a name that fills it without a terminating
        // zero is still read within bounds.
        if (model) itemName.assign(model->name, strnlen(model->name, sizeof model->name));
    }
    const char* state = value5 != 0 ? localized("AuctionText8") : localized("AuctionText7");
    if (!name) name = kEmpty;
    // The format comes from a string file: the checked formatter refuses one
    // whose conversions do not fit the arguments.
    std::string text;
    // Each mail kind passes its arguments in its own order, which the format from the string file
    // must follow: kind 0 starts with the item name, kind 1 with value6. Changing an order here
    // means changing the strings as well.
    switch (mailKind) {
        case 0:
            text = ZurEvadi::stringWithFormat(format.c_str(), itemName, value4, value6, state, number, name);
            break;
        case 1:
            text = ZurEvadi::stringWithFormat(format.c_str(), value6, state, itemName, value4);
            break;
        case 2:
        case 3:
            text = ZurEvadi::stringWithFormat(format.c_str(), itemName, value4);
            break;
        default:
            return std::string();
    }
    // The limit counts bytes, not characters.
    if (text.size() > 255) text.resize(255);
    return text;
}

// Searches backwards from an item to its sources: Loot rows 2 to 5 list box ids in GroupId, and
// the child rows of each Box hold a PropsId. If Loot 3 has "7,9" and box 9 holds the item, the
// result contains (3, 9). A box listing the item twice adds its pair twice.
std::vector<std::pair<int, int>> SourceCtrl::getRelateWormholeId(int propsId) {
    std::vector<std::pair<int, int>> sources;
    // Unreadable or empty PropsId text reads as 0, never as a negative id, but text such as "-1"
    // would match one.
    if (propsId < 0) return sources;
    for (int lootId = 2; lootId <= 5; ++lootId) {
        std::vector<std::string> boxes;
        ZurEvadi::split(FindAttribute(StaticTableSlot::Loot, lootId, "GroupId"), ",", boxes);
        for (const std::string& box : boxes) {
            const int boxId = BaseXMLReader::readInt(box.c_str());
            // An unknown box id gives the shared empty map, so the loop simply does not run.
            for (const auto& child : GetAllSecondProperty(StaticTableSlot::Box, boxId)) {
                auto it = child.second->find("PropsId");
                if (it != child.second->end() && BaseXMLReader::readInt(it->second.c_str()) == propsId) {
                    sources.emplace_back(lootId, boxId);
                }
            }
        }
    }
    return sources;
}

// The caller's array needs room for six integers. Pieces after the sixth are ignored, and missing
// ones leave their elements unchanged: "3,8" sets values[0] and values[1] only, so the caller
// should fill in defaults first.
void SourceCtrl::getModuleTradeAttribute(const char* text, int* values) {
    if (!text || !values) return;
    std::vector<std::string> pieces;
    ZurEvadi::split(text, ",", pieces);
    for (size_t i = 0; i < pieces.size() && i < 6; ++i) values[i] = BaseXMLReader::readInt(pieces[i].c_str());
}

// Any variant other than 0 and 1 falls to the third text.
std::string SourceCtrl::mailTitleSuffix(int variant) {
    return variant == 1   ? localized("MailText27")
           : variant == 0 ? localized("MailText28")
                          : localized("MailText66");
}

// Types 0 to 13 take a fixed string, while some later ones add a suffix chosen by variant. Only
// type 30 uses ectypeId.
std::string SourceCtrl::getModuleEmailTitle(int type, int variant, int ectypeId) {
    static const char* const keys[] = {"MailText29", "MailText30", "MailText31", "MailText32", "MailText33",
                                       "MailText41", "MailText44", "MailText55", "MailText56", "EmailText2",
                                       "MailText57", "MailText58", "MailText60", "VIP1"};
    // Each formatted part goes through the scratch buffer, cut to 127 characters.
    auto part = [this](const char* format, const char* a, const char* b) {
        std::snprintf(m_scratch, sizeof m_scratch, format, a, b);
        // Returned as a copy because the next use of m_scratch overwrites the buffer.
        return std::string(m_scratch);
    };
    // The type is the index into keys, so the upper bound must stay one less than the number of
    // entries, now 14.
    if (type >= 0 && type <= 13) return localized(keys[type]);
    switch (type) {
        case 14:
            return part("%s(%s)", localized("MailText62"), mailTitleSuffix(variant).c_str());
        case 15:
            return localized("Pirate12");
        case 16:
            return localized("Boss18");
        case 17:
            return localized("Boss37");
        case 28:
            // Only two suffixes exist here: every variant except 1 takes MailText28, whereas
            // mailTitleSuffix has a third text.
            return part("PVP %s(%s)", localized("MailText1"),
                        variant == 1 ? localized("MailText27") : localized("MailText28"));
        case 29:
            return localized("MailMsgTitle1");
        case 30: {
            PropertyMap& row = getInstancePropertyMap(ectypeId);
            // Without a row for the instance there is no number to show, so the whole title is
            // empty.
            if (row.empty()) return std::string();
            auto id = row.find("ID");
            int n = id == row.end() ? 0 : BaseXMLReader::readInt(id->second.c_str());
            // Ids 51 to 60 show a number one above their ID attribute: ectypeId 55 with ID 5 ends
            // in ".06".
            if (ectypeId > 50 && ectypeId <= 60) ++n;
            std::snprintf(m_scratch, sizeof m_scratch, "%s.%02d", getInstanceTypeName(ectypeId).c_str(), n);
            // Must be copied before the call to part below, which writes into the same buffer.
            std::string title = m_scratch;
            return title + part("%s(%s)", localized("MailText1"), mailTitleSuffix(variant).c_str());
        }
        default:
            // Types without a case, such as 18 to 27 or negative ones, get the same title as type
            // 0.
            return localized("MailText29");
    }
}
