/*
 * Loads and places the shared space map, owns the buildings and fleets put on it, and parses
 * instance descriptions from XML. Derived views call loadMap and then placeMap while initialising,
 * add the background on entry, and rely on onExit here to undo the entry. Fleets and buildings are
 * held by an extra reference as well as by the map, so clearing has to both detach and release
 * them. Grid cells become map points through cellPoint, whichever source the item came from.
 */
#include "UI/Dialog/BattleHub/SpaceMapView.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildRecords.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"

namespace {

// Column and row of the four tiles that fillStarGates looks at; a gate drawn elsewhere on the
// layer gets no effect.
const int kStarGateTiles[4][2] = {{0, 1}, {26, 1}, {26, 28}, {1, 27}};

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

// Splits at '#' and drops empty parts: "a##b#" gives "a" and "b", and an empty text gives nothing.
std::vector<std::string> splitEntries(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('#', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) out.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Appends to the list without clearing it; a missing container adds nothing and is no error.
void readContainer(const TiXmlElement* map, const char* name, std::vector<AttributeMap>& out) {
    const TiXmlElement* container = map->FirstChildElement(name);
    if (!container) return;
    for (const TiXmlElement* item = container->FirstChildElement(); item; item = item->NextSiblingElement()) {
        AttributeMap attributes;
        for (const TiXmlAttribute* a = item->FirstAttribute(); a; a = a->Next())
            attributes.emplace(a->Name(), a->Value());
        out.push_back(std::move(attributes));
    }
}

}  // namespace

// ---- the instance file ----

SpaceMapView::EctypeRead SpaceMapView::readEctypeItems(int ectypeId, EctypeMapItems& out) {
    unsigned long length = 0;
    char* text = source()->getCachePackFile(kEctypeFile, &length);
    TiXmlDocument document;
    // TinyXML reports a null or empty text as a document error, so a file that could not be
    // fetched ends as kEctypeUnreadable.
    document.Parse(text, nullptr, TIXML_ENCODING_UNKNOWN);
    // The buffer is the caller's to free, and the document keeps its own copies of what it parsed.
    delete[] text;
    if (document.Error()) {
        engine::Log::print("LoadXml Failure %s \n%d", kEctypeFile, document.ErrorId());
        return kEctypeUnreadable;
    }
    const TiXmlElement* root = document.RootElement();
    char name[32];
    std::snprintf(name, sizeof(name), "Ectype%d", ectypeId);
    const TiXmlElement* ectype = root ? root->FirstChildElement(name) : nullptr;
    // The first child element is taken as the map, whatever its name. A missing root, instance or
    // map all end as kEctypeMissing, with the lists untouched.
    const TiXmlElement* map = ectype ? ectype->FirstChildElement() : nullptr;
    if (!map) return kEctypeMissing;
    readContainer(map, "ShipTeam", out.shipTeams);
    readContainer(map, "PlayerPlace", out.playerPlaces);
    readContainer(map, "Build", out.builds);
    return kEctypeRead;
}

// Text that does not start with a number also gives 0, so it can't be told from an absent
// attribute.
int SpaceMapView::itemInt(const AttributeMap& item, const char* name) {
    auto it = item.find(name);
    return it == item.end() ? 0 : std::atoi(it->second.c_str());
}

engine::Vec2 SpaceMapView::cellPoint(int x, int y) {
    return ZurEvadi::convertGridToRhombus(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

std::vector<SpaceMapView::TeamEntry> SpaceMapView::teamEntries(const std::string& teamInfo) {
    std::vector<TeamEntry> out;
    for (const std::string& entry : splitEntries(teamInfo)) {
        TeamEntry e{0, 0, 0};
        // All three numbers are needed: "0,12" is skipped, and so is "-1,4,5" for its slot. The
        // remaining entries are still read.
        if (std::sscanf(entry.c_str(), "%d,%d,%d", &e.slot, &e.model, &e.count) != 3) continue;
        if (e.slot < 0 || e.slot >= kTeamSlotCount) continue;
        out.push_back(e);
    }
    return out;
}

int SpaceMapView::leadingBody(const std::string& teamInfo) {
    // Since best starts at 0 and the test is strict, a body of level 0 never leads. Levels 3, 5, 5
    // pick the second entry.
    int best = 0, lead = -1;
    for (const TeamEntry& e : teamEntries(teamInfo)) {
        const int body = std::atoi(source()->FindAttribute(StaticTableSlot::ShipModel, e.model, "BodyId"));
        const int level =
            std::atoi(source()->FindAttributeBySecond(StaticTableSlot::ShipBody, body, "ShowLevel"));
        if (level > best) {
            best = level;
            lead = body;
        }
    }
    return lead;
}

void SpaceMapView::readPlayerPlaces(const EctypeMapItems& items) {
    // Replaces the places of an instance read before; their order in the file is the order in
    // which setOwnerShip fills them.
    m_playerPlaces.clear();
    for (const AttributeMap& item : items.playerPlaces)
        m_playerPlaces.push_back(cellPoint(itemInt(item, "PosX"), itemInt(item, "PosY")));
}

MSG_RESP_BUILDINFO_TEMP SpaceMapView::ectypeBuildRecord(const AttributeMap& item) const {
    MSG_RESP_BUILDINFO_TEMP record;
    // Fields that the instance file does not supply stay zero.
    std::memset(&record, 0, sizeof(record));
    const int x = itemInt(item, "PosX"), y = itemInt(item, "PosY");
    // A cell of 30 becomes 12. A negative one passes this test but turns into a large unsigned
    // value, which addBuild then maps to 12 as well.
    record.x = static_cast<uint16_t>(x > 24 ? kFixedCell : x);
    record.y = static_cast<uint16_t>(y > 24 ? kFixedCell : y);
    // The position the building will take in m_builds, correct as long as the record is added
    // before the next one is made.
    record.index = static_cast<uint16_t>(m_builds.size());
    record.type = static_cast<uint8_t>(itemInt(item, "BuildingId"));
    record.level = static_cast<int8_t>(itemInt(item, "LevelId"));
    return record;
}

// ---- the stage ----

void SpaceMapView::fillStarGates(engine::Node* holder, engine::TileLayer* layer) {
    if (!holder || !layer) return;
    for (const auto& g : kStarGateTiles) {
        // A tile id of 0 means an empty cell, so no effect is placed there.
        if (layer->tileGIDAt(g[0], g[1]) == 0) continue;
        engine::Node* effect = LayoutManager::shareLayoutManager()->LoadFromFile(kStarGateEffect, 0, nullptr);
        if (!effect) continue;
        effect->setPosition(layer->positionAt(g[0], g[1]));
        holder->addChild(effect);
    }
}

bool SpaceMapView::enterFullScreen() {
    // Without a HUD the answer is true, which leaves it visible if one exists by the time of
    // leaving.
    bool saved = true;
    if (MainUICtrl::hasInstance())
        if (engine::Node* hud = MainUICtrl::shareMainUICtrl()->getChildByTag(MainUICtrl::kHudTag)) {
            saved = hud->isVisible();
            hud->setVisible(false);
        }
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->setExtTouchEnabled(false);
    return saved;
}

void SpaceMapView::leaveFullScreen(bool savedHudVisible, bool gotoBattle) {
    // When a battle follows, the HUD stays hidden; the home view gets its touches back in either
    // case.
    if (!gotoBattle && MainUICtrl::hasInstance())
        if (engine::Node* hud = MainUICtrl::shareMainUICtrl()->getChildByTag(MainUICtrl::kHudTag))
            hud->setVisible(savedHudVisible);
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->setExtTouchEnabled(true);
}

// ---- the view ----

SpaceMapView::SpaceMapView(int priority) {
    setTouchPriority(priority);
}

// Gives back the references held by the lists. The building records are freed after this body, as
// members, so they outlast these releases.
SpaceMapView::~SpaceMapView() {
    for (ShipTeam* t : m_otherShips) t->release();
    for (ShipTeam* t : m_ownShips) t->release();
    for (Kv2Build* b : m_builds) b->release();
}

bool SpaceMapView::loadMap(const char* who) {
    m_tileMap = engine::TileMap::create(kMapFile);
    if (!m_tileMap) {
        engine::Log::print("%s no map %s", who, kMapFile);
        return false;
    }
    // Hands the map to the drag view, which pans and zooms it.
    initMap(m_tileMap);
    if (engine::TileLayer* apron = m_tileMap->layerNamed("ApronLayer")) apron->setVisible(false);
    // May be null if the map has no such layer; callers test it before using the gates.
    m_starGateLayer = m_tileMap->layerNamed("StarGate");
    return true;
}

// Needs the map from loadMap. For a map 2000 wide and a window 960 wide, x is -1000 + 643.2 =
// -356.8; for heights 1000 and 640, y is -500 + 384 = -116.
void SpaceMapView::placeMap() {
    initMapWithMaxMinScale(0.75f, 1.0f);
    setScale(0.75f);
    const engine::Size2 size = m_tileMap->getContentSize();
    const engine::Size2 win = engine::Stage::get().winSize();
    m_tileMap->setPosition(
        engine::Vec2(static_cast<float>(-0.5 * size.width + 0.67 * static_cast<double>(win.width)),
                     -0.5f * size.height + 0.6f * win.height));
    // Whole pixels, used later to shift buildings by part of a tile.
    m_tileWidth = static_cast<int>(m_tileMap->getTileSize().width);
    m_tileHeight = static_cast<int>(m_tileMap->getTileSize().height);
    m_background = nullptr;
}

std::string SpaceMapView::getAttributeValue(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? std::string() : it->second;
}

void SpaceMapView::addBackground() {
    engine::Node* map = getMap();
    // One background at a time: onExit removes it, and the next entry makes a new one.
    if (m_background || !map) return;
    const engine::Size2 size = map->getContentSize();
    m_background = SpaceDynamicBg::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!m_background) return;
    m_background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The z of -1 puts it beneath the buildings and fleets.
    map->addChild(m_background, -1);
}

bool SpaceMapView::readStarGate() {
    const std::string gate = getAttributeValue("StarGate");
    // A value other than "true" hides the layer, while an absent or empty one leaves it as the map
    // file set it. The caller must have checked that the layer exists.
    if (!gate.empty()) m_starGateLayer->setVisible(gate == "true");
    return m_starGateLayer->isVisible();
}

void SpaceMapView::onExit() {
    // The pointer is not retained, so it is cleared together with the removal; addBackground would
    // otherwise take the old one as still present.
    if (m_background) {
        m_background->removeFromParentAndCleanup(true);
        m_background = nullptr;
    }
    leaveFullScreen(m_savedHudVisible, m_gotoBattle);
    DragView::onExit();
}

// ---- content ----

Kv2Build* SpaceMapView::addBuild(std::unique_ptr<MSG_RESP_BUILDINFO_TEMP> record) {
    // Only the drawn position is corrected: a record with x 30 and y 5 is shown at cell (12, 5)
    // but keeps its 30.
    const int x = record->x > 24 ? kFixedCell : record->x;
    const int y = record->y > 24 ? kFixedCell : record->y;
    Kv2Build* build = Kv2Build::createWithData(cellPoint(x, y), record.get());
    // The record is freed with the unique_ptr here, and neither list has changed.
    if (!build) return nullptr;
    build->setAnchorPoint(engine::Vec2(0, 0));
    build->retain();
    // Both lists grow together, so a building and its record share an index.
    m_builds.push_back(build);
    m_buildRecords.push_back(std::move(record));
    if (engine::Node* map = getMap()) map->addChild(build, static_cast<int>(10000 - build->getPosition().y));
    return build;
}

void SpaceMapView::clearBuild() {
    // The buildings are detached and released before the records are freed, because they point
    // into them.
    for (Kv2Build* b : m_builds) {
        b->removeFromParentAndCleanup(true);
        b->release();
    }
    m_builds.clear();
    m_buildRecords.clear();
}

// Detaches each fleet while the list's reference still keeps it alive, then gives that up.
// Emptying the list stops the destructor from releasing the same fleets again.
void SpaceMapView::removeAll(std::vector<ShipTeam*>& list) {
    for (ShipTeam* t : list) {
        t->removeFromParentAndCleanup(true);
        t->release();
    }
    list.clear();
}

void SpaceMapView::clearOwnerShip() {
    removeAll(m_ownShips);
}

void SpaceMapView::gotoOwnerShipTeam(int64_t teamId) {
    engine::Node* map = getMap();
    if (!map) return;
    for (ShipTeam* t : m_ownShips)
        if (t->getTeamID() == teamId) {
            const engine::Vec2 p = t->getPosition();
            const float s = map->getScale();
            const engine::Size2 win = engine::Stage::get().winSize();
            // Centres the fleet in the window at the current zoom: x 800 at scale 0.75 in a window
            // 960 wide gives -(600 - 480) = -120. An id that is not among the own fleets moves
            // nothing.
            gotoPosition(-static_cast<int>(p.x * s - win.width / 2),
                         -static_cast<int>(p.y * s - win.height / 2));
            return;
        }
}
