#include "SourceCtrl/SourceCtrl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/LocalizedString.h"
#include "SourceCtrl/CommanderXMLReader.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

SourceCtrl* g_sourceCtrl = nullptr;

const char kEmpty[] = "";

enum class IndexKind { OneKey, TwoKeys, Prefix, Sections };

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
static_assert(sizeof(kTables) / sizeof(kTables[0]) == 55, "55 data tables");

// Card ids fold onto the first id of their group of nine, in the Props table only.
int foldCard(unsigned slot, int id) {
    if (slot == StaticTableSlot::Props && SourceCtrl::isCard(id)) return id / 9 * 9;
    return id;
}

// Bad-slot results of the index reads; emptied again whenever handed out.
FirstPropertyMap& emptyFirst() {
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

bool anyValue(const PropertyMap& map) {
    for (const auto& kv : map) {
        if (!kv.second.empty()) return true;
    }
    return false;
}

}  // namespace

#define READER(slot) reader((slot), __func__, __LINE__)

SourceCtrl* SourceCtrl::shareSourceCtrl() {
    if (!g_sourceCtrl) {
        // Stored before loading: the table readers reach the cache through it.
        g_sourceCtrl = new SourceCtrl();
        g_sourceCtrl->initSource();
    }
    return g_sourceCtrl;
}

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

void SourceCtrl::initSource() {
    engine::Log::print("%s ----", "LoadXML1");
    const int64_t start = engine::Clock::monotonicMs();
    CachePackFile(CCGetCurrentLanguage() == 1 ? "PackFile_zh.pak" : "PackFile_en.pak");

    m_slots.assign(StaticTableSlot::Count, nullptr);
    for (const TableSpec& t : kTables) {
        BaseXMLReader* r = t.kind == IndexKind::Sections ? new CommanderXMLReader() : new BaseXMLReader();
        r->initXmlParse(t.path, t.kind == IndexKind::Prefix);
        m_slots[t.slot] = r;
        switch (t.kind) {
            case IndexKind::OneKey:
                r->initMap(t.firstKey);
                break;
            case IndexKind::TwoKeys:
                r->initMapWithLevl(t.firstKey, t.secondKey);
                break;
            case IndexKind::Prefix:
                r->initMapWithLevl(t.firstKey, 4);
                break;
            case IndexKind::Sections:
                break;
        }
        r->endXmlParse();
    }
    engine::Log::print("%s ---- time: %dms", "LoadXML2",
                       static_cast<int>(engine::Clock::monotonicMs() - start));
}

void SourceCtrl::releaseData() {
    m_cache.clear();
    for (BaseXMLReader* r : m_slots) delete r;
    m_slots.clear();
}

void SourceCtrl::reloadSource() {
    releaseData();
    initSource();
}

void SourceCtrl::CachePackFile(const char* packName) {
    engine::Log::print("%s ----", "CachePackFile");
    const int64_t start = engine::Clock::monotonicMs();
    engine::Files& files = engine::Files::get();
    const std::string path = files.fullPath(packName ? packName : "");
    size_t size = 0;
    unsigned char* bytes = files.readData(path, &size);
    if (!bytes) {
        engine::Log::print("SourceCtrl::CachePackFile() cannot read %s", path.c_str());
    } else {
        FileInfo::readPack(bytes, size, path.c_str(), [this, &files](std::string name, FileInfo file) {
            m_cache[files.fullPath(name)] = std::move(file);
        });
        std::free(bytes);
    }
    engine::Log::print("%s ---- time: %dms", "CachePackFile End",
                       static_cast<int>(engine::Clock::monotonicMs() - start));
}

char* SourceCtrl::getCachePackFile(const char* path, unsigned long* length) {
    unsigned long dummy = 0;
    if (!length) length = &dummy;
    auto it = m_cache.find(engine::Files::get().fullPath(path ? path : ""));
    if (it == m_cache.end()) {
        *length = 0;
        char* out = new char[1];
        out[0] = 0;
        return out;
    }
    const size_t size = static_cast<size_t>(it->second.length());
    *length = static_cast<unsigned long>(size);
    char* out = new char[size + 1];
    if (size) std::memcpy(out, it->second.data(), size);
    out[size] = 0;
    return out;
}

BaseXMLReader* SourceCtrl::reader(unsigned slot, const char* function, int line) {
    if (slot < m_slots.size() && m_slots[slot]) return m_slots[slot];
    engine::Log::assertFailed("Out Range Or NULL", __FILE__, function, line);
    return nullptr;
}

PropertyMap& SourceCtrl::emptyMap() {
    m_emptyMap.clear();
    return m_emptyMap;
}

// ---- lookups ----

const char* SourceCtrl::FindAttribute(unsigned slot, int id, const std::string& key) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindAttribute(id, key.c_str()) : kEmpty;
}

const char* SourceCtrl::FindAttribute(unsigned slot, int id1, int id2, const std::string& key) {
    BaseXMLReader* r = READER(slot);
    if (!r) return kEmpty;
    return r->FindAttribute(id1, id1 == 1 ? foldCard(slot, id2) : id2, key.c_str());
}

const char* SourceCtrl::FindAttributeBySecond(unsigned slot, int id2, const std::string& key) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindAttributeBySecond(foldCard(slot, id2), key.c_str()) : kEmpty;
}

const char* SourceCtrl::FindFirstAttributeBySecond(unsigned slot, int id2, const std::string& key) {
    BaseXMLReader* r = READER(slot);
    return r ? r->FindFirstAttributeBySecond(foldCard(slot, id2), key.c_str()) : kEmpty;
}

PropertyMap& SourceCtrl::FindPropertyMap(unsigned slot, int id) {
    BaseXMLReader* r = READER(slot);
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

AllSecondPropertyMap& SourceCtrl::GetAllSecondProperty(unsigned slot) {
    BaseXMLReader* r = READER(slot);
    return r ? r->GetAllSecondProperty() : emptySecond();
}

SecondPropertyMap& SourceCtrl::GetAllSecondProperty(unsigned slot, int id1) {
    BaseXMLReader* r = READER(slot);
    return r ? r->GetAllSecondProperty(id1) : nullFirstProperty();
}

PropertyMap& SourceCtrl::findTechAttributeMap(unsigned slot, int id) {
    BaseXMLReader* r = READER(slot);
    if (!r) return emptyMap();
    FirstPropertyMap& first = r->GetAllFirstProperty();
    auto it = first.find(id);
    return it == first.end() ? emptyMap() : *it->second;
}

PropertyMap& SourceCtrl::findTechAttributeMap(unsigned slot, int id1, int id2) {
    BaseXMLReader* r = READER(slot);
    if (!r) return emptyMap();
    AllSecondPropertyMap& second = r->GetAllSecondProperty();
    auto first = second.find(id1);
    if (first == second.end()) return emptyMap();
    auto it = first->second.find(id2);
    return it == first->second.end() ? emptyMap() : *it->second;
}

bool SourceCtrl::hasPropertyMap(unsigned slot, int id) {
    if (slot >= m_slots.size() || !m_slots[slot]) return false;
    FirstPropertyMap& first = m_slots[slot]->GetAllFirstProperty();
    auto it = first.find(id);
    return it != first.end() && anyValue(*it->second);
}

bool SourceCtrl::hasPropertyMap(unsigned slot, int id1, int id2) {
    if (slot >= m_slots.size() || !m_slots[slot]) return false;
    AllSecondPropertyMap& second = m_slots[slot]->GetAllSecondProperty();
    auto first = second.find(id1);
    if (first == second.end()) return false;
    auto it = first->second.find(id2);
    return it != first->second.end() && anyValue(*it->second);
}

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
    return (propsId >= 0 && propsId <= 512) || (propsId >= 2007 && propsId <= 2330);
}

int SourceCtrl::getStarLevel(int propsId) {
    if (isCard(propsId)) return propsId % 9 + 1;
    if (propsId >= 1500 && propsId <= 1529) return propsId - 1499;
    if (propsId >= 1530 && propsId <= 1549) return propsId - 1539;
    return 0;
}
