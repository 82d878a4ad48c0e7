/*
 * Turns one instance entry of the XML file and the static ship tables into nodes on a draggable
 * tile map. setViewType reads the entry through readEctypeItems and makes NPC fleets, player
 * places and buildings from its three lists; setOwnerShip needs those places to line up the
 * player's fleets, so it has to come second. The lists hold a reference of their own to each fleet
 * and building, dropped by the clear methods or the destructor. onEnter and onExit frame the time
 * on stage, while the static helpers use no view state and work without a view.
 */
#include "UI/Dialog/SEctypeMapView.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/LayoutManager.h"
#include "Common/ZurEvadi.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"

namespace {

// Column and row of the only tiles fillStarGates looks at; a gate drawn on another tile of the
// layer gets no effect.
const int kStarGateTiles[4][2] = {{0, 1}, {26, 1}, {26, 28}, {1, 27}};

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

// Text that does not start with a number reads as 0, as atoi does.
int attrInt(unsigned slot, int id, const char* key) {
    return std::atoi(source()->FindAttribute(slot, id, key));
}

// Bounded, terminated copy of a text into a fixed field.
void copyName(char* field, size_t size, const std::string& text) {
    // Zeroing the whole field first supplies the terminator, and at most size - 1 bytes are
    // copied: a 40-byte text in a 32-byte field keeps 31. The size must be at least 1.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// One "TeamInfo" entry: slot, model, count; false with fewer than three numbers.
bool parseEntry(const std::string& entry, int& slot, int& model, int& count) {
    // "3,120,50" gives slot 3, model 120, count 50. The slot is not range-checked here, so callers
    // must do that before using it as an index.
    return std::sscanf(entry.c_str(), "%d,%d,%d", &slot, &model, &count) == 3;
}

// Cuts at '#' and drops empty parts: "0,5,10##1,6,20" gives two entries, and an empty text gives
// none.
std::vector<std::string> splitEntries(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('#', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) out.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

int bodyOfModel(int model) {
    return attrInt(StaticTableSlot::ShipModel, model, "BodyId");
}

int bodyValue(int body, const char* key) {
    return std::atoi(source()->FindAttributeBySecond(StaticTableSlot::ShipBody, body, key));
}

// Appends one attribute map for each child of the first container with this name; a missing
// container leaves the list as it was.
void readContainer(const TiXmlElement* map, const char* name, std::vector<AttributeMap>& out) {
    const TiXmlElement* container = map->FirstChildElement(name);
    if (!container) return;
    for (const TiXmlElement* item = container->FirstChildElement(); item; item = item->NextSiblingElement()) {
        AttributeMap attributes;
        for (const TiXmlAttribute* a = item->FirstAttribute(); a; a = a->Next()) attributes.emplace(a->Name(), a->Value());
        out.push_back(std::move(attributes));
    }
}

// Each fleet leaves its parent while the list's reference still keeps it alive; the release then
// pairs with the retain made when it was listed.
void removeAll(std::vector<ShipTeam*>& list) {
    for (ShipTeam* t : list) {
        t->removeFromParentAndCleanup(true);
        t->release();
    }
    list.clear();
}

}  // namespace

// ---- shared with the space-port view ----

SEctypeMapView::EctypeRead SEctypeMapView::readEctypeItems(int ectypeId, EctypeMapItems& out) {
    unsigned long length = 0;
    char* text = source()->getCachePackFile(kEctypeFile, &length);
    TiXmlDocument document;
    document.Parse(text, nullptr, TIXML_ENCODING_UNKNOWN);
    // TinyXML copies what it parses, so the buffer, which belongs to this function, can go before
    // the tree is read.
    delete[] text;
    if (document.Error()) {
        engine::Log::print("LoadXml Failure %s \n%d", kEctypeFile, document.ErrorId());
        return kEctypeUnreadable;
    }
    const TiXmlElement* root = document.RootElement();
    char name[32];
    std::snprintf(name, sizeof(name), "Ectype%d", ectypeId);
    const TiXmlElement* ectype = root ? root->FirstChildElement(name) : nullptr;
    // The map element is taken by position, as the first child element, whatever it is called.
    const TiXmlElement* map = ectype ? ectype->FirstChildElement() : nullptr;
    if (!map) return kEctypeMissing;
    readContainer(map, "ShipTeam", out.shipTeams);
    readContainer(map, "PlayerPlace", out.playerPlaces);
    readContainer(map, "Build", out.builds);
    return kEctypeRead;
}

int SEctypeMapView::itemInt(const AttributeMap& item, const char* name) {
    auto it = item.find(name);
    return it == item.end() ? 0 : std::atoi(it->second.c_str());
}

engine::Vec2 SEctypeMapView::cellPoint(int x, int y) {
    return ZurEvadi::convertGridToRhombus(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

int SEctypeMapView::leadingBody(const std::string& teamInfo) {
    // Starting at 0 with a strict comparison means a body of level 0 never leads and a tie keeps
    // the earlier entry: levels 2, 5, 5 pick the second.
    int best = 0, lead = -1;
    for (const std::string& entry : splitEntries(teamInfo)) {
        int slot = 0, model = 0, count = 0;
        if (!parseEntry(entry, slot, model, count) || slot < 0 || slot >= kTeamSlotCount) continue;
        const int body = bodyOfModel(model);
        const int level = bodyValue(body, "ShowLevel");
        if (level > best) {
            best = level;
            lead = body;
        }
    }
    return lead;
}

// Adds to the holder without emptying it, so a caller that fills the same holder again must clear
// it first, as onEnter does.
void SEctypeMapView::fillStarGates(engine::Node* holder, engine::TileLayer* layer) {
    if (!holder || !layer) return;
    for (const auto& g : kStarGateTiles) {
        if (layer->tileGIDAt(g[0], g[1]) == 0) continue;
        engine::Node* effect = LayoutManager::shareLayoutManager()->LoadFromFile(kStarGateEffect, 0, nullptr);
        if (!effect) continue;
        effect->setPosition(layer->positionAt(g[0], g[1]));
        holder->addChild(effect);
    }
}

bool SEctypeMapView::enterFullScreen() {
    // Stays true when there is no HUD to ask. The visibility has to be read before the HUD is
    // hidden, or leaveFullScreen would restore the wrong state.
    bool saved = true;
    if (MainUICtrl::hasInstance())
        if (engine::Node* hud = MainUICtrl::shareMainUICtrl()->getChildByTag(MainUICtrl::kHudTag)) {
            saved = hud->isVisible();
            hud->setVisible(false);
        }
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->setExtTouchEnabled(false);
    return saved;
}

void SEctypeMapView::leaveFullScreen(bool savedHudVisible, bool gotoBattle) {
    if (!gotoBattle && MainUICtrl::hasInstance())
        if (engine::Node* hud = MainUICtrl::shareMainUICtrl()->getChildByTag(MainUICtrl::kHudTag))
            hud->setVisible(savedHudVisible);
    // Unlike the HUD, the home view gets its touches back even when a battle takes over.
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->setExtTouchEnabled(true);
}

// ---- the view ----

SEctypeMapView* SEctypeMapView::create(int priority, const AttributeMap& attributes) {
    SEctypeMapView* view = new SEctypeMapView(priority);
    if (!view->init()) {
        // Drops the reference that came with new; on success autorelease hands it over instead, so
        // the caller must attach or retain the view.
        view->release();
        return nullptr;
    }
    view->setAttribute(attributes);
    view->autorelease();
    return view;
}

SEctypeMapView::SEctypeMapView(int priority) {
    setTouchPriority(priority);
}

SEctypeMapView::~SEctypeMapView() {
    // Pairs with the retains made when the nodes were listed. The map's own references to its
    // children are separate.
    for (ShipTeam* t : m_npcShips) t->release();
    for (ShipTeam* t : m_ownShips) t->release();
    for (Kv2Build* b : m_builds) b->release();
    m_npcCombatValue = 0;
}

bool SEctypeMapView::init() {
    if (!DragView::init()) return false;
    m_tileMap = engine::TileMap::create(kMapFile);
    if (!m_tileMap) {
        engine::Log::print("SEctypeMapView::init() no map %s", kMapFile);
        // A missing map file is only logged and the view still counts as created, which is why
        // later code checks the map before adding to it.
        return true;
    }
    initMap(m_tileMap);
    if (engine::TileLayer* apron = m_tileMap->layerNamed("ApronLayer")) apron->setVisible(false);
    m_starGateLayer = m_tileMap->layerNamed("StarGate");
    // Hidden until onEnter finds the "StarGate" attribute set to "true".
    if (m_starGateLayer) m_starGateLayer->setVisible(false);
    initMapWithMaxMinScale(0.75f, 1.0f);
    setScale(0.75f);
    const engine::Size2 size = m_tileMap->getContentSize();
    const engine::Size2 win = engine::Stage::get().winSize();
    // Shifts the map by half its size and then to 67% of the window's width and 60% of its height.
    // A 2000 x 1000 map in a 960 x 640 window lands at about (-356.8, -116).
    m_tileMap->setPosition(
        engine::Vec2(static_cast<float>(-0.5 * size.width + 0.67 * static_cast<double>(win.width)),
                     -0.5f * size.height + 0.6f * win.height));
    m_tileWidth = static_cast<int>(m_tileMap->getTileSize().width);
    m_tileHeight = static_cast<int>(m_tileMap->getTileSize().height);
    m_background = nullptr;
    return true;
}

std::string SEctypeMapView::getAttributeValue(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? std::string() : it->second;
}

// Can run more than once for a view, so each part is either rebuilt or reused: the gate holder is
// emptied and refilled, and the background is created anew because onExit removed it.
void SEctypeMapView::onEnter() {
    DragView::onEnter();
    engine::Node* map = getMap();
    if (m_starGateLayer) {
        const std::string gate = getAttributeValue("StarGate");
        // Without the attribute the layer keeps its present visibility; a value other than "true"
        // hides it.
        if (!gate.empty()) m_starGateLayer->setVisible(gate == "true");
        if (m_starGateLayer->isVisible() && map) {
            if (!m_starGateHolder) {
                m_starGateHolder = engine::Node::create();
                map->addChild(m_starGateHolder);
            } else {
                // Without this, entering again would stack a second set of effects on the first.
                m_starGateHolder->removeAllChildren(true);
            }
            fillStarGates(m_starGateHolder, m_starGateLayer);
        }
    }
    if (!m_background && map) {
        const engine::Size2 size = map->getContentSize();
        m_background = SpaceDynamicBg::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (m_background) {
            m_background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            // The order -1 puts the background behind the fleets and the gate holder, which are
            // added with the default order.
            map->addChild(m_background, -1);
        }
    }
    m_savedHudVisible = enterFullScreen();
}

void SEctypeMapView::onExit() {
    if (m_background) {
        m_background->removeFromParentAndCleanup(true);
        // The null makes the next onEnter create a new background; a stale pointer would make it
        // skip that.
        m_background = nullptr;
    }
    // Uses the visibility saved by onEnter, so the goto-battle flag must be set before the view
    // leaves the stage to have an effect.
    leaveFullScreen(m_savedHudVisible, m_gotoBattle);
    DragView::onExit();
}

// ---- content ----

void SEctypeMapView::setViewType(int /*kind*/, int ectypeId) {
    // Adds to the fleets and buildings already shown, so switching to another instance needs
    // clearNpcShip and clearBuild first; only the player places are replaced. If the entry can't
    // be read, nothing changes.
    EctypeMapItems items;
    const EctypeRead read = readEctypeItems(ectypeId, items);
    ENGINE_ASSERT(read != kEctypeMissing, "Ectype not find");
    if (read != kEctypeRead) return;
    engine::Node* map = getMap();
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    // Goes on from the stored total, in 64 bits so that the sum can be clamped to int at the end
    // instead of overflowing on the way.
    long long combat = m_npcCombatValue;
    for (const AttributeMap& item : items.shipTeams) {
        const int teamId = itemInt(item, "ShipTeamID");
        const int commander = attrInt(StaticTableSlot::ShipTeam, teamId, "CommanderId");
        const int skill = attrInt(StaticTableSlot::NPCCommander, commander, "Skill");
        MSG_RESP_GALAXYSHIP_TEMP fleet;
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP fight;
        fleet.fleetId = teamId;
        fleet.bodyId = -1;
        // -1 marks a slot without ships; the entries below overwrite the slots they name.
        for (int16_t& b : fleet.bodyIds) b = -1;
        fleet.cardId = static_cast<int16_t>(skill);
        fleet.direction = static_cast<uint8_t>(attrInt(StaticTableSlot::ShipTeam, teamId, "Direction"));
        fleet.x = static_cast<int8_t>(itemInt(item, "PosX"));
        fleet.y = static_cast<int8_t>(itemInt(item, "PosY"));
        fleet.owner = 0;
        fight.extra444[0] = static_cast<uint8_t>(attrInt(StaticTableSlot::ShipTeam, teamId, "AttackObjInterval"));
        fight.extra444[1] = static_cast<uint8_t>(attrInt(StaticTableSlot::ShipTeam, teamId, "AttackObj"));
        fight.extra444[3] = static_cast<uint8_t>(attrInt(StaticTableSlot::NPCCommander, commander, "CardLevel"));
        copyName(fight.commanderName, sizeof(fight.commanderName),
                 source()->FindAttribute(StaticTableSlot::NPCCommander, commander, "Name"));

        int best = 0;
        long long he3 = 0, total = 0;
        for (const std::string& entry :
             splitEntries(source()->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamInfo"))) {
            int slot = 0, model = 0, count = 0;
            // The slot indexes fixed arrays below, so a malformed or out-of-range entry is skipped
            // whole and adds nothing to the totals.
            if (!parseEntry(entry, slot, model, count) || slot < 0 || slot >= kTeamSlotCount) continue;
            const int body = bodyOfModel(model);
            const int level = bodyValue(body, "ShowLevel");
            const int storage = bodyValue(body, "Storage");
            // Same choice as leadingBody: the highest level wins, the first of equals stays, and
            // the body remains -1 if no level is above 0.
            if (level > best) {
                best = level;
                fleet.bodyId = static_cast<int16_t>(body);
            }
            total += count;
            // Storage is per ship: 50 ships with a storage of 20 add 1000. The sum serves below as
            // both cargo and capacity, so the fleet shows as full.
            he3 += static_cast<long long>(storage) * count;
            fight.slots[slot].modelId = model;
            fight.slots[slot].bodyId = body;
            fight.slots[slot].shipCount = count;
            fight.shields[slot] = 100;
            fleet.bodyIds[slot] = static_cast<int16_t>(body);
            // A model with defence 300 and attack 500 adds 80,000 for 100 ships; a model without
            // info adds nothing.
            if (ShipModelInfoEx* info = ships->GetShipModelInfo(model, true))
                combat += (static_cast<long long>(info->defenceAssessment) + info->attackAssessment) * count;
        }
        fleet.number = static_cast<int32_t>(std::clamp<long long>(total, INT_MIN, INT_MAX));
        fight.cargo = static_cast<int32_t>(std::clamp<long long>(he3, INT_MIN, INT_MAX));
        fight.cargoCapacity = fight.cargo;
        fight.extra444[2] = static_cast<uint8_t>(attrInt(StaticTableSlot::NPCCommander, commander, "Level"));
        fight.value440 = static_cast<int16_t>(skill);
        fight.fleetId = teamId;
        copyName(fight.fleetName, sizeof(fight.fleetName),
                 source()->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamName"));
        copyName(fight.ownerName, sizeof(fight.ownerName),
                 source()->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamOwner"));

        ShipTeam* team = ShipTeam::createWithData(fleet);
        if (!team) continue;
        team->setShipTeamDetailData(fight);
        team->setDetailMode(ShipTeam::kOtherSide, true);
        team->setPosition(cellPoint(fleet.x, fleet.y));
        // This reference belongs to m_npcShips and is released by clearNpcShip or the destructor.
        // It also keeps the fleet alive when there is no map to hold it.
        team->retain();
        m_npcShips.push_back(team);
        if (map) map->addChild(team);
    }
    m_npcCombatValue = static_cast<int>(std::clamp<long long>(combat, INT_MIN, INT_MAX));

    // Kept in document order, which is the order setOwnerShip fills them in.
    m_playerPlaces.clear();
    for (const AttributeMap& item : items.playerPlaces)
        m_playerPlaces.push_back(cellPoint(itemInt(item, "PosX"), itemInt(item, "PosY")));

    for (const AttributeMap& item : items.builds) {
        int x = itemInt(item, "PosX"), y = itemInt(item, "PosY");
        // Each axis is replaced on its own, not clamped to the limit: cell (30, 10) becomes (12,
        // 10).
        if (x > 24) x = kFixedCell;
        if (y > 24) y = kFixedCell;
        // Allocated singly because the building keeps pointing at its record; growing the vector
        // moves only the unique_ptr, not the record.
        std::unique_ptr<MSG_RESP_BUILDINFO_TEMP> record(new MSG_RESP_BUILDINFO_TEMP());
        std::memset(record.get(), 0, sizeof(*record));
        record->x = static_cast<uint16_t>(x);
        record->y = static_cast<uint16_t>(y);
        // The building's position in m_builds. It holds because a building that can't be created
        // adds to neither list.
        record->index = static_cast<uint16_t>(m_builds.size());
        record->type = static_cast<uint8_t>(itemInt(item, "BuildingId"));
        record->level = static_cast<int8_t>(itemInt(item, "LevelId"));
        Kv2Build* build = Kv2Build::createWithData(cellPoint(x, y), record.get());
        if (!build) continue;
        build->setAnchorPoint(engine::Vec2(0, 0));
        if (engine::Sprite* sprite = build->getBuildingSprite()) sprite->setOpacity(kBuildingOpacity);
        build->retain();
        m_builds.push_back(build);
        m_buildRecords.push_back(std::move(record));
        // Buildings lower on the screen are drawn in front: y 300 gets order 9700, y 500 gets
        // 9500.
        if (map) map->addChild(build, static_cast<int>(10000 - build->getPosition().y));
        // Read through the list because the local pointer was emptied by the move. Type 13 is
        // raised by half a tile, rounded down, after its drawing order was set from the unshifted
        // position.
        if (m_buildRecords.back()->type == 13)
            build->setPosition(build->getPosition() + engine::Vec2(0, static_cast<float>(m_tileHeight / 2)));
    }
}

ShipTeam* SEctypeMapView::findOwn(int64_t teamId) const {
    for (ShipTeam* t : m_ownShips)
        if (t->getTeamID() == teamId) return t;
    return nullptr;
}

// Brings the shown fleets in line with the ids in two passes: wanted ones close up to the first
// places, the others go, then new ones fill what is left. With A and B shown and ids B, C, fleet A
// is removed, B moves to the first place and C takes the second. Without places nothing changes.
void SEctypeMapView::setOwnerShip(const std::vector<int64_t>& teamIds) {
    if (m_playerPlaces.empty()) return;
    size_t place = 0;
    for (auto it = m_ownShips.begin(); it != m_ownShips.end();) {
        ShipTeam* t = *it;
        const bool wanted = std::find(teamIds.begin(), teamIds.end(), t->getTeamID()) != teamIds.end();
        if (wanted && place < m_playerPlaces.size()) {
            t->setPosition(m_playerPlaces[place++]);
            ++it;
        } else {
            t->removeFromParentAndCleanup(true);
            t->release();
            // erase gives the next valid position, so the loop must not advance here as well.
            it = m_ownShips.erase(it);
        }
    }
    if (place >= m_playerPlaces.size()) return;
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    engine::Node* map = getMap();
    for (int64_t id : teamIds) {
        if (place >= m_playerPlaces.size()) break;
        MSG_RESP_GALAXYSHIP_TEMP* home = ships->GetOwnerTeamInfo(id);
        // Skips ids the player has no fleet for, those kept by the first pass, and repeats within
        // the list.
        if (!home || findOwn(id)) continue;
        // Works on a copy so that the changed owner value does not reach the player's own fleet
        // record.
        MSG_RESP_GALAXYSHIP_TEMP copy = *home;
        copy.owner = 2;
        ShipTeam* team = ShipTeam::createWithData(copy);
        if (!team) continue;
        // A fleet without detail data is still placed, just without the details and the detail
        // mode.
        if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* fight = ships->GetTeamDetailDataByID(id)) {
            team->setShipTeamDetailData(*fight);
            team->setDetailMode(ShipTeam::kOwnSide, true);
        }
        team->setPosition(m_playerPlaces[place++]);
        team->showUpAnim();
        team->retain();
        m_ownShips.push_back(team);
        if (map) map->addChild(team);
    }
}

// Scrolls the map so that the fleet sits in the middle of the window. At x 1000, scale 0.75 and
// window width 960, the map goes to -(750 - 480) = -270. An unknown fleet or a missing map leaves
// the view where it is.
void SEctypeMapView::gotoOwnerShipTeam(int64_t teamId) {
    ShipTeam* team = findOwn(teamId);
    engine::Node* map = getMap();
    if (!team || !map) return;
    const engine::Vec2 p = team->getPosition();
    const float s = map->getScale();
    const engine::Size2 win = engine::Stage::get().winSize();
    gotoPosition(-static_cast<int>(p.x * s - win.width / 2), -static_cast<int>(p.y * s - win.height / 2));
}

void SEctypeMapView::clearBuild() {
    for (Kv2Build* b : m_builds) {
        b->removeFromParentAndCleanup(true);
        b->release();
    }
    m_builds.clear();
    // Only after the buildings are released, since they point at these records.
    m_buildRecords.clear();
}

void SEctypeMapView::clearNpcShip() {
    removeAll(m_npcShips);
    // setViewType continues from this value, so it has to restart along with the list.
    m_npcCombatValue = 0;
}

// The player places stay, so setOwnerShip can fill them again.
void SEctypeMapView::clearOwnerShip() {
    removeAll(m_ownShips);
}

// ---- touches ----

void SEctypeMapView::ccTouchesBegan(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesBegan(touches);
}

void SEctypeMapView::ccTouchesMoved(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesMoved(touches);
}

void SEctypeMapView::ccTouchesEnded(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesEnded(touches);
    // A drag must not open a page, so only a touch that did not move goes on to the fleets.
    if (isMoved() || touches.empty()) return;
    engine::Touch* touch = touches.front();
    // NPC fleets are tested before the player's, and the first hit ends the search, so overlapping
    // fleets open one page. Only the first touch counts.
    for (const std::vector<ShipTeam*>* list : {&m_npcShips, &m_ownShips})
        for (ShipTeam* t : *list)
            if (t->touchInFrameRect(touch)) {
                ForceUI_ShowFleetModifyPage(t, true);
                return;
            }
}

engine::Node* SEctypeMapViewFactory::createControl(int priority, AttributeMap& attributes) {
    return SEctypeMapView::create(priority, attributes);
}
