/*
 * Runs the view in which buildings and fleets stand on a diamond grid. Entering loads the tile
 * map, takes the grid's measures from it, then fills it with buildings and fleets and starts
 * listening for server messages; leaving undoes this. Touches either drag a building or become
 * events for a small state machine, held in m_selectedTeam and m_menuState, that opens the fleet
 * menu and sends move orders. m_teams owns one reference to each fleet node, while m_selectedTeam
 * only borrows, so it must be cleared or replaced whenever its fleet goes.
 */
#include "UI/SpacePort/SpacePortCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "UI/SpacePort/SpacePortFleetMenu.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "engine/ActionCall.h"
#include "engine/ActionEase.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "engine/Touch.h"

namespace {

SpacePortCtrl* s_port = nullptr;

constexpr int kStation = SpacePortCtrl::kSpaceGateType;
constexpr int kGridMax = SpacePortCtrl::kGridMax;
constexpr int kResourceStar = 3;
constexpr int kBattleView = 3;
constexpr int kFightRequest = 1100;
// Tiles of the "StarGate" layer that get a gate effect, in this order.
constexpr int kGateTiles[4][2] = {{0, 1}, {26, 1}, {26, 28}, {1, 27}};
// Observed while the view is on screen (1624 only for a viewed resource star).
constexpr const char* kObserved[] = {"1341", "1339", "1321", "2610", "1133", "1160", "1372"};

GalaxyMapCtrl* galaxy() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl();
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

MainUICtrl* hud() {
    return MainUICtrl::hasInstance() ? MainUICtrl::shareMainUICtrl() : nullptr;
}

// A lower y gives a higher order, so things nearer the bottom of the screen are drawn in front: y
// 100 gives 9900 and y 500 gives 9500.
int zOrderAt(float y) {
    return static_cast<int>(10000.0 - static_cast<double>(y));
}

// The record bytes of a message when it holds at least `need` bytes.
const unsigned char* recordOf(engine::Object* object, const char* where, int need) {
    // A negative result from RecordLength becomes a null pointer, which is what the handlers test
    // for. `need` must reach past the last byte a handler reads: an int32 at offset 20 needs 24.
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* data = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    return CModuleBase::RecordLength(where, data, m ? m->GetMsgLength() : 0, need) < 0 ? nullptr : data;
}

// Builds the value from little-endian bytes one at a time, so the record needs no alignment; the
// bytes 01 02 00 00 give 513. The sum is kept unsigned because shifting into a sign bit is not
// portable.
int32_t i32At(const unsigned char* d, int at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(d[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

int64_t i64At(const unsigned char* d, int at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(d[at + i]) << (8 * i);
    return static_cast<int64_t>(v);
}

int ownerKind(ShipTeam* team) {
    return static_cast<int8_t>(team->getTeamData()->owner);
}

// Owner kinds 2 and 3 can enter the move state and take orders. Kind 0, which initGalaxyShip()
// also shows, can be selected, but a tap on the ground then just ends the selection.
bool movable(ShipTeam* team) {
    const int kind = ownerKind(team);
    return kind == 2 || kind == 3;
}

bool inGrid(int x, int y) {
    return x >= 0 && x <= kGridMax && y >= 0 && y <= kGridMax;
}

engine::Vec2 cellPoint(int x, int y) {
    return ZurEvadi::convertGridToRhombus(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

// The arrows in flight and the fleet each one belongs to.
std::map<const engine::Node*, int64_t>& arrowFleets() {
    // The node pointers serve as keys only and are not dereferenced through the map. The map
    // outlives the view, so onExit() and the destructor both empty it.
    static std::map<const engine::Node*, int64_t> arrows;
    return arrows;
}

}  // namespace

// ---- the singleton ----

SpacePortCtrl* SpacePortCtrl::sharedSpacePortCtrl() {
    if (s_port == nullptr) {
        // s_port is set before init() runs, so a call back into this method from init() would find
        // this object instead of creating a second one.
        s_port = new SpacePortCtrl();
        s_port->init();
    }
    return s_port;
}

bool SpacePortCtrl::hasInstance() {
    return s_port != nullptr;
}

void SpacePortCtrl::releaseSpacePortCtrl() {
    if (s_port == nullptr) return;
    SpacePortCtrl* port = s_port;
    // Cleared before the node is taken down, so code that runs during the removal already sees no
    // instance. The last release() gives up the reference that came from `new`.
    s_port = nullptr;
    port->removeFromParentAndCleanup(true);
    port->release();
}

// The grid of the project's map until a map gives its own.
SpacePortCtrl::SpacePortCtrl() : m_gridOrigin(2600, 50), m_tileWidth(200), m_tileHeight(100) {
    m_rangeNode = engine::Node::create();
    // The view's own reference keeps the node alive while it hangs on no map, as between onExit()
    // and the next onEnter().
    m_rangeNode->retain();
    m_rangeNode->setVisible(false);
}

SpacePortCtrl::~SpacePortCtrl() {
    for (ShipTeam* t : m_teams) t->release();
    m_teams.clear();
    if (m_rangeNode) m_rangeNode->release();
    arrowFleets().clear();
}

void SpacePortCtrl::setRangeNode(engine::Node* node) {
    if (node == m_rangeNode) return;
    // The new node is retained before the old one is released, and null is accepted. The node is
    // not attached here; onEnter() hangs it on the map if it has no parent.
    if (node) node->retain();
    if (m_rangeNode) m_rangeNode->release();
    m_rangeNode = node;
}

// ---- entering and leaving ----

void SpacePortCtrl::onEnter() {
    init();
    BuildingScene::onEnter();
    const engine::Size2 win = engine::Stage::get().winSize();
    engine::TileMap* map = engine::TileMap::create(kMapFile);
    if (map) {
        initMap(map);
        m_starGateLayer = map->layerNamed("StarGate");
        if (m_starGateLayer) {
            for (const auto& tile : kGateTiles) {
                // GID 0 means an empty cell in a tile map, so a corner without a gate tile gets no
                // effect.
                if (m_starGateLayer->tileGIDAt(tile[0], tile[1]) == 0) continue;
                engine::Node* gate = LayoutManager::shareLayoutManager()->LoadFromFile(kStarGateLayout, 0);
                if (!gate) continue;
                gate->setPosition(m_starGateLayer->positionAt(tile[0], tile[1]));
                map->addChild(gate);
            }
        }
        initMapWithMaxMinScale(0.75f, 1.5f);
        // The view, not the map: the map's own scale is the pinch zoom.
        setScale(0.75f);
        if (m_rangeNode && !m_rangeNode->getParent()) map->addChild(m_rangeNode, -1);
        const engine::Size2 tile = map->getTileSize();
        m_tileHeight = static_cast<int>(tile.height);
        m_tileWidth = static_cast<int>(tile.width);
        // For tiles of 200 x 100 this gives (2600, 50), the same values the constructor starts
        // with. convertMapPosToBuilding() depends on all three measures, so they must be set
        // before any touch or building is placed.
        m_gridOrigin = engine::Vec2(static_cast<float>(m_tileWidth * 26 / 2), static_cast<float>(m_tileHeight / 2));
        const engine::Size2 size = map->getContentSize();
        map->setPosition(-size.width * 0.5f + win.width * 0.67f, -size.height * 0.5f + win.height * 0.6f);
        // onExit() resets m_background, so each entry builds one sized to the map just loaded.
        if (!m_background) {
            m_background = SpaceDynamicBg::create(static_cast<int>(size.width), static_cast<int>(size.height));
            if (m_background) {
                m_background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                m_background->setPosition(size.width / 2, size.height / 2);
                map->addChild(m_background, -1);
            }
        }
    } else {
        engine::Log::print("SpacePortCtrl::onEnter() no map %s", kMapFile);
    }
    // Must be cleared before initGalaxyShip(), which would otherwise carry the old selection over
    // to the new fleet nodes.
    m_selectedTeam = nullptr;
    GalaxyMapCtrl* g = galaxy();
    // A visited resource star gets no buildings; every other place, visited or the player's own,
    // loads them.
    if (!(g->isVisiting && g->placeKind == kResourceStar)) initBuildInfo();
    // Has to come after initBuildInfo(), which turns this layer on for a visited place that is not
    // a resource star. Here it goes off for every visit.
    if (g->isVisiting && map)
        if (engine::TileLayer* apron = map->layerNamed("ApronLayer")) apron->setVisible(false);
    initGalaxyShip();
    observe();
    m_menuState = 0;
    if (g->isVisiting && g->viewState != 1 && g->placeKind == kResourceStar) {
        // The observer is added before the request goes out, so the reply finds its handler.
        // onExit() removes this id on its own because kObserved does not list it.
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::onRevUserinfo), "1624");
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(g->viewOwnerId, g->viewGalaxyId, -1, -1, "");
    }
}

void SpacePortCtrl::onExit() {
    SpacePortFleetMenu::hide();
    stopCountDownPeaceTime();
    BuildingScene::onExit();
    stopObserving();
    engine::Notifier::get().removeObserver(this, "1624");
    // Taken off without cleanup because the view keeps its reference and hangs the same node on
    // the next map.
    if (m_rangeNode) m_rangeNode->removeFromParentAndCleanup(false);
    if (m_background) m_background->removeFromParentAndCleanup(true);
    m_background = nullptr;
    // Forgets the arrows still in flight; otherwise a later node at a reused address could be
    // matched with an old fleet.
    for (auto it = arrowFleets().begin(); it != arrowFleets().end();) it = arrowFleets().erase(it);
    m_moveArrow = nullptr;
    m_starGateLayer = nullptr;
    if (m_map) {
        // The fleet nodes stay alive in the array until the next enter.
        for (ShipTeam* t : m_teams)
            if (t->getParent() == m_map) t->removeFromParentAndCleanup(false);
        m_map->removeFromParentAndCleanup(true);
        m_map = nullptr;
    }
    m_selectedTeam = nullptr;
    m_menuState = 0;
    untrackAll();
}

// Each id added here must also stand in kObserved, since stopObserving() walks that list and would
// leave an unlisted id registered after the exit.
void SpacePortCtrl::observe() {
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::handleDismissShipteam), "1341");
    n.addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::handelShipTeamDirectionChanged), "1339");
    n.addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::onResqEditFleet), "1321");
    n.addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::onHandelGalaxyShipChanged), "2610");
    n.addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::onRecvFightBeginMsg), "1133");
    n.addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::handleFightFlag), "1160");
    n.addObserver(this, ENGINE_NOTIFY(SpacePortCtrl::handleTeamInfo), "1372");
}

void SpacePortCtrl::stopObserving() {
    for (const char* id : kObserved) engine::Notifier::get().removeObserver(this, id);
}

// ---- touch ----

void SpacePortCtrl::ccTouchesBegin(const std::vector<engine::Touch*>& touches) {
    BuildingScene::ccTouchesBegan(touches);
}

void SpacePortCtrl::ccTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!m_extTouchEnabled) return;
    Kv2Build* building = m_curBuilding;
    // Only an armed drag of a building that is still live moves the building; any other movement
    // goes to the base class.
    if (!m_dragArmed || !building || !isLive(building) || touches.empty()) {
        BuildingScene::ccTouchesMoved(touches);
        return;
    }
    showBuildingBg(true);
    const engine::Vec2 p = getBuildingLayer()->convertTouchToNodeSpace(touches[0]);
    const engine::Vec2 c = convertMapPosToBuilding(p);
    int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    // The station's block needs a margin, so its cell stays at x 1 or more and y kGridMax - 1 or
    // less. findPositionFromMap() applies the same limits and the two should change together.
    if (building->getBuildType() == kStation) {
        x = std::clamp(x, 1, kGridMax);
        y = std::clamp(y, 0, kGridMax - 1);
    } else {
        x = std::clamp(x, 0, kGridMax);
        y = std::clamp(y, 0, kGridMax);
    }
    // Work is done only when the finger crosses into another cell. Position has to be set before
    // hitTest(), which derives the cell from it and not from the stored grid cell.
    if (x != building->getGridX() || y != building->getGridY()) {
        building->setGridCell(x, y);
        building->setPosition(building->getBuildingType() == 1 ? cellPoint(x, y) : p);
        hitTest(building, true);
    }
    // With one finger, the horizontal and vertical distances are added and compared with the
    // threshold, so 3 across and 4 up count as 7. A small tremble therefore still ends as a tap,
    // while a second finger counts as a drag at once.
    if (m_touchPointNum == 1) {
        const engine::Vec2 at = touches[0]->getLocation();
        if (std::fabs(at.x - m_touchStartPos.x) + std::fabs(at.y - m_touchStartPos.y) > DragView::kMoveThreshold)
            m_buildingDragged = true;
    } else {
        m_buildingDragged = true;
    }
}

void SpacePortCtrl::ccTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!m_extTouchEnabled) return;
    BuildingScene::ccTouchesEnded(touches);
    // From here on the touch may control fleets, which is ruled out during a space fight and, on a
    // visit, when viewRelation is zero or below. The base class has handled the end of the touch
    // by then.
    if (hub()->GetFightInfoCtrl()->isSpaceFighting()) return;
    GalaxyMapCtrl* g = galaxy();
    if (g->isVisiting && g->viewRelation <= 0) return;
    if (m_dragArmed) showBuildingBg(false);
    // A pan or a building drop is no tap.
    if (isMoved() || m_buildingDragged || touches.empty()) return;
    engine::Touch* touch = touches[0];
    ShipTeam* hit = nullptr;
    for (ShipTeam* t : m_teams)
        if (t->getParent() && t->touchInFrameRect(touch)) {
            hit = t;
            break;
        }
    // A building and a fleet compete for this tap. A movable fleet wins and the building is
    // unselected, unless that building is still being created; otherwise the fleet hit is dropped.
    if (m_curBuilding && hit) {
        if (movable(hit) && !m_curBuilding->isCreate()) {
            processEvent(kBuildingEventUnselect, m_curBuilding);
            m_curBuilding = nullptr;
        } else {
            hit = nullptr;
            m_menuState = 0;
        }
    }
    int event = 0;
    if (hit) {
        // The same touch means different things by selection: with none it opens the menu, on the
        // selected fleet it closes it, and on another fleet it switches over.
        event = !m_selectedTeam ? kSpaceEventTapFleet
                                : (hit == m_selectedTeam ? kSpaceEventTapSelected : kSpaceEventTapOther);
    } else {
        if (!m_selectedTeam) return;
        // Only a tap on empty ground with no current building can become a move order; other
        // misses just end the selection.
        event = m_emptyTap && !m_curBuilding ? kSpaceEventTapGround : kSpaceEventTapElsewhere;
    }
    ProcessSpaceEvent(event, hit, touch);
}

// ---- the grid ----

engine::Vec2 SpacePortCtrl::convertMapPosToBuilding(const engine::Vec2& position) {
    // Kept at 1 or more so that a map with tiny tiles cannot cause a division by zero below.
    const int halfW = std::max(1, m_tileWidth / 2);
    const int halfH = std::max(1, m_tileHeight / 2);
    // Undoes the diamond projection: a counts half tiles upwards, b half tiles sideways, and their
    // half sum and half difference are the two grid axes, counted back from kGridMax. With origin
    // (2600, 50) and half tiles of 100 x 50, the point (2600, 1350) gives a 22 and b 0, so both
    // coordinates are kGridMax - 11. The result may lie off the grid, which is why
    // ccTouchesMoved() and sendMoveOrder() clamp it.
    const double a = (position.y - m_gridOrigin.y) / halfH - 4.0;
    const double b = (position.x - m_gridOrigin.x) / halfW;
    auto cut = [](double v) {
        const double t = std::trunc(v);
        // Converting a double outside the int range is undefined, so such values, and NaN, which
        // fails both comparisons, become 0. The rest keep their low 16 bits as a signed number:
        // 40000 turns into -25536.
        if (!(t > -2147483648.0 && t < 2147483647.0)) return int16_t{0};
        return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(t) & 0xFFFF));
    };
    const int s = cut((a + b) / 2.0);
    const int d = cut((a - b) / 2.0);
    return engine::Vec2(static_cast<float>(kGridMax - d), static_cast<float>(kGridMax - s));
}

void SpacePortCtrl::hitTest(Kv2Build* building, bool sound) {
    if (!building) return;
    // Uses where the building stands now, so callers must position it first. Only this single cell
    // of the moved building is tested against the others.
    const engine::Vec2 c = convertMapPosToBuilding(building->getPosition());
    const int gx = static_cast<int>(c.x), gy = static_cast<int>(c.y);
    bool covered = false;
    for (Kv2Build* other : getBuildingList()) {
        if (other == building || !other->getRecord()) continue;
        const int ox = other->getRecord()->x, oy = other->getRecord()->y;
        // A station takes up a block of 6 x 6 cells around its recorded cell: one at (12, 12)
        // covers x 10 to 15 and y 9 to 14. Any other building covers just its own cell.
        if (other->getBuildType() == kStation)
            covered = gx >= ox - 2 && gx <= ox + 3 && gy >= oy - 3 && gy <= oy + 2;
        else
            covered = gx == ox && gy == oy;
        if (covered) break;
    }
    building->setIsCovered(covered, sound);
}

void SpacePortCtrl::putOnCell(Kv2Build* building, int x, int y) {
    building->setGridCell(x, y);
    building->setPosition(cellPoint(x, y));
}

// Asking has a side effect: a cell on the grid moves the building there, even when the answer is
// false. A cell off the grid leaves it in place and marks it covered.
bool SpacePortCtrl::isPositionValid(const engine::Vec2& cell, Kv2Build* building) {
    if (!building) return false;
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    // The tests on the floats catch values such as -0.5, which the cast has already turned into 0
    // and inGrid() would accept.
    if (!inGrid(x, y) || !(cell.x >= 0.f) || !(cell.y >= 0.f)) {
        building->setIsCovered(true, false);
        return false;
    }
    putOnCell(building, x, y);
    hitTest(building, false);
    return !building->getIsCovered();
}

engine::Vec2 SpacePortCtrl::findFreePositionFromMap(Kv2Build* building) {
    if (!building) return m_gridOrigin;
    if (building->getBuildType() == kStation) return findFreeDefaultPositionFromMap(building);
    const engine::Size2 win = engine::Stage::get().winSize();
    engine::Vec2 p(win.width / 2, win.height / 2);
    if (engine::Node* map = getMap()) {
        // Finds the map point under the middle of the window by undoing the map's offset and then
        // its scale. With the map at x -1000, a window 960 wide and scale 1.25, that is (1000 +
        // 480) / 1.25 = 1184. A zero scale is left out of the division.
        p = engine::Vec2(-map->getPositionX() + win.width / 2, -map->getPositionY() + win.height / 2);
        if (map->getScaleX() != 0.f) p.x /= map->getScaleX();
        if (map->getScaleY() != 0.f) p.y /= map->getScaleY();
    }
    const engine::Vec2 raw = ZurEvadi::convertRhombusToGrid(p);
    int x = static_cast<int>(raw.x), y = static_cast<int>(raw.y);
    bool changed = false;
    // Both ends: a centre off the diamond never puts the building off the grid.
    if (y > kGridMax || y < 0) {
        y = std::clamp(y, 0, kGridMax);
        changed = true;
    }
    if (x > kGridMax || x < 0) {
        x = std::clamp(x, 0, kGridMax);
        changed = true;
    }
    if (changed) p = cellPoint(x, y);
    building->setGridCell(x, y);
    building->setPosition(cellPoint(x, y));
    hitTest(building, false);
    if (!building->getIsCovered()) return p;
    x = std::clamp(x, 1, kGridMax);
    y = std::clamp(y, 0, kGridMax - 1);
    return findPositionFromMap(building, x, y, x, y);
}

engine::Vec2 SpacePortCtrl::findFreeDefaultPositionFromMap(Kv2Build* building) {
    if (!building) return m_gridOrigin;
    return findPositionFromMap(building, 12, 12, 12, 12);
}

engine::Vec2 SpacePortCtrl::findPositionFromMap(Kv2Build* building, int x0, int y0, int x1, int y1) {
    const engine::Vec2 fallback = cellPoint(12, 12);
    if (!building) return fallback;
    const bool station = building->getBuildType() == kStation;
    // Every attempt really places the building, because hitTest() judges by position. A success
    // therefore leaves it standing on the cell that was found.
    auto tryCell = [&](int x, int y) {
        if (!inGrid(x, y)) return false;
        if (station && (x < 1 || y > kGridMax - 1)) return false;
        putOnCell(building, x, y);
        hitTest(building, false);
        return !building->getIsCovered();
    };
    x0 = std::clamp(x0, 0, kGridMax);
    y0 = std::clamp(y0, 0, kGridMax);
    x1 = std::clamp(x1, 0, kGridMax);
    y1 = std::clamp(y1, 0, kGridMax);
    // Searches upwards from the first start cell, then downwards from the second as far as 1. From
    // (12, 12) it tries (12, 12), (12, 13) and so on, then (13, 12); a cell such as (13, 5), above
    // the start on one axis and below on the other, is not tried.
    for (int x = x0; x <= kGridMax; ++x)
        for (int y = y0; y <= kGridMax; ++y)
            if (tryCell(x, y)) return building->getPosition();
    for (int x = x1; x >= 1; --x)
        for (int y = y1; y >= 1; --y)
            if (tryCell(x, y)) return building->getPosition();
    // With no free cell the building stays where the last attempt put it, marked covered, and the
    // caller gets the point of cell (12, 12).
    building->setIsCovered(true, false);
    return fallback;
}

engine::Vec2 SpacePortCtrl::findAutoAddedPositionFromMap(Kv2Build* building) {
    if (!building) return m_gridOrigin;
    const engine::Vec2 L = m_lastCreatedCell, P = m_prevCreatedCell;
    // A previous cell of (-1, -1) means there is no direction to follow yet, so the four
    // neighbours of the last building are tried in turn.
    if (static_cast<int>(P.x) == -1 && static_cast<int>(P.y) == -1) {
        const engine::Vec2 steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const engine::Vec2& s : steps)
            if (isPositionValid(engine::Vec2(L.x + s.x, L.y + s.y), building)) return building->getPosition();
    } else {
        engine::Vec2 c = L;
        const int lx = static_cast<int>(L.x), ly = static_cast<int>(L.y);
        const int px = static_cast<int>(P.x), py = static_cast<int>(P.y);
        // Carries on the line of the last two buildings by one cell per axis, whatever the gap
        // between them: (7, 5) followed by (8, 5) leads to (9, 5).
        if (lx != px) c.x += lx - px > 0 ? 1.f : -1.f;
        if (ly != py) c.y += ly - py > 0 ? 1.f : -1.f;
        if (isPositionValid(c, building)) return building->getPosition();
    }
    // Nothing fitted, so the new building goes on top of the last one. The failed check has left
    // it marked covered.
    building->setPosition(m_lastCreatedPos);
    return m_lastCreatedPos;
}

void SpacePortCtrl::afterRespCreatebuild(const MSG_RESP_CREATEBUILD* record) {
    if (!record || record->level != -1 || m_selectMode == 2) return;
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    // Placing goes on with another building of the same type until the limit for that type is
    // reached.
    if (builds->getAllBuildingNumberByID(record->type) >= builds->getBuildLimitByID(record->type)) return;
    // The finished building has to leave its move state before AddBuilding() starts the next one.
    if (Kv2Build* created = getBuildByIndexID(record->index)) {
        created->moveEnd();
        created->hideBgArrow();
        m_selectMode = 0;
        if (MainUICtrl* h = hud()) h->hideBuildingButtons(false);
    }
    AddBuilding(record->type, true);
}

void SpacePortCtrl::initBuildInfo() {
    GalaxyMapCtrl* g = galaxy();
    if (engine::Node* map = getMap())
        if (auto* tiles = dynamic_cast<engine::TileMap*>(map))
            if (engine::TileLayer* apron = tiles->layerNamed("ApronLayer"))
                apron->setVisible(!(g->isVisiting && g->placeKind == kResourceStar));
    // Reset before the list is cleared, so that no pointer to a removed building remains.
    m_curBuilding = nullptr;
    m_selectMode = 0;
    clearBuildingList();
    auto* list = const_cast<MSG_RESP_BUILDINFO*>(hub()->getPlayerBuildInfo());
    // The count comes from a message, so it is held within the size of the entries array; a
    // missing list counts as empty.
    const int count = list ? std::clamp<int>(list->count, 0, MSG_RESP_BUILDINFO::kMaxBuildings) : 0;
    const int guideType = MissionTaskGuideHelper::getInstance()->getTaskGuideBuildingID();
    for (int i = 0; i < count; ++i) {
        MSG_RESP_BUILDINFO_TEMP* entry = &list->entries[i];
        const char* cls = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, entry->type,
                                                                       "BuildingClass");
        if (!cls || std::strcmp(cls, "1") != 0) continue;
        // A cell beyond the grid is replaced by 12, on each axis separately, and the change is
        // written into the player's stored record.
        if (entry->x > kGridMax) entry->x = 12;
        if (entry->y > kGridMax) entry->y = 12;
        engine::Vec2 p = cellPoint(entry->x, entry->y);
        Kv2Build* building = Kv2Build::createWithData(p, entry);
        if (!building) continue;
        // The station is drawn half a tile to the right of its cell's point, 100 for a tile width
        // of 200. Its y does not change, so the drawing order is unaffected.
        if (entry->type == kStation) {
            p.x += static_cast<float>(m_tileWidth / 2);
            building->setPosition(p);
        }
        if (entry->secondsLeft > 0) building->upgrade();
        getBuildingLayer()->addChild(building, zOrderAt(building->getPositionY()));
        building->setAnchorPoint(engine::Vec2(0, 0));
        trackBuilding(building);
        if (entry->type == guideType) building->showTaskGuideArrow();
    }
    onCheckCanUpgrade(0);
}

// ---- fleets ----

void SpacePortCtrl::clearGalaxyShip() {
    std::vector<ShipTeam*> teams;
    // The list is emptied before any node is removed, so code that runs during the removal does
    // not find fleets on their way out. Each release() matches the retain() in initGalaxyShip().
    teams.swap(m_teams);
    for (ShipTeam* t : teams) {
        t->removeFromParentAndCleanup(true);
        t->release();
    }
    m_selectedTeam = nullptr;
}

void SpacePortCtrl::initGalaxyShip() {
    // All fleet nodes are about to be replaced, so the selection is remembered by fleet id and
    // found again in the loop below.
    const int64_t kept = m_selectedTeam ? m_selectedTeam->getTeamID() : -1;
    clearGalaxyShip();
    engine::Node* layer = getBuildingLayer();
    ShipInfoCtrl* ships = hub()->GetShipInfoCtrl();
    for (const auto& entry : ships->GetGlaxyShipInfo()) {
        const int kind = static_cast<int8_t>(entry.second.owner);
        if (kind != 0 && kind != 2 && kind != 3) continue;
        ShipTeam* team = ShipTeam::createWithData(entry.second);
        if (!team) continue;
        const engine::Vec2 p = cellPoint(entry.second.x, entry.second.y);
        team->setPosition(p);
        // This reference belongs to m_teams and comes on top of the one the layer holds as parent.
        team->retain();
        m_teams.push_back(team);
        layer->addChild(team, zOrderAt(p.y));
        if (kept != -1 && entry.second.fleetId == kept) {
            if (movable(team)) team->stateMove();
            m_selectedTeam = team;
        }
    }
    // If the selected fleet is no longer in the data, the state machine must go back to 0; if it
    // was found again, an open menu state is kept.
    if (!m_selectedTeam) m_menuState = 0;
    const long long target = ships->getGotoTargetShipteam();
    if (ShipTeam* node = getTeamByID(target)) {
        // Cleared once used, so that the next rebuild does not scroll the view there again.
        ships->setGotoTargetShipteam(-1);
        const engine::Size2 win = engine::Stage::get().winSize();
        const float s = getMap() ? getMap()->getScale() : 1.f;
        // Moves the map so that the fleet is in the middle of the window: at x 2000, scale 0.75
        // and a window width of 960 the offset is -(1500 - 480) = -1020.
        gotoPosition(-static_cast<int>(node->getPositionX() * s - win.width / 2),
                     -static_cast<int>(node->getPositionY() * s - win.height / 2));
    }
}

ShipTeam* SpacePortCtrl::getTeamByID(int64_t fleetId) const {
    for (ShipTeam* t : m_teams)
        if (t->getTeamID() == fleetId) return t;
    // Fleet nodes added to the view by other code (the tutorial's) count too.
    for (engine::Node* child : getChildren())
        if (auto* team = dynamic_cast<ShipTeam*>(child))
            if (team->getTeamID() == fleetId) return team;
    // A miss returns null and logs the ids in m_teams, to show what was there instead.
    engine::Log::print("SpacePortCtrl::getTeamByID() Error! Required TeamId:%lld", static_cast<long long>(fleetId));
    engine::Log::print("========== Total Id =============");
    for (size_t i = 0; i < m_teams.size(); ++i)
        engine::Log::print("(%d) %lld", static_cast<int>(i), static_cast<long long>(m_teams[i]->getTeamID()));
    return nullptr;
}

void SpacePortCtrl::showTeamMenu(ShipTeam* fleet) {
    SpacePortFleetMenu::show(fleet);
}

void SpacePortCtrl::hideTeamMenu() {
    SpacePortFleetMenu::hide();
}

void SpacePortCtrl::ProcessSpaceEvent(int event, ShipTeam* fleet, engine::Touch* touch) {
    // With nothing selected, the fleet that was tapped becomes the selection before the state is
    // looked at.
    if (!m_selectedTeam) m_selectedTeam = fleet;
    if (!m_selectedTeam) return;
    // State 0 means no fleet menu is open, and only a first tap on a fleet leads out of it. State
    // 1 means the menu is open, and the cases below decide how it ends or changes.
    if (m_menuState == 0) {
        if (event != kSpaceEventTapFleet) return;
        if (movable(m_selectedTeam)) m_selectedTeam->stateMove();
        m_menuState = 1;
        showTeamMenu(m_selectedTeam);
        return;
    }
    if (m_menuState != 1) return;
    switch (event) {
        case kSpaceEventTapSelected:
            hideTeamMenu();
            if (movable(m_selectedTeam)) m_selectedTeam->moveEnd();
            m_selectedTeam = nullptr;
            m_menuState = 0;
            break;
        case kSpaceEventTapOther:
            if (!fleet) break;
            // The old fleet leaves its move state before the pointer is replaced, as nothing
            // refers to it as selected afterwards.
            m_selectedTeam->moveEnd();
            m_selectedTeam = fleet;
            if (movable(fleet)) fleet->stateMove();
            m_menuState = 1;
            showTeamMenu(fleet);
            break;
        case kSpaceEventTapGround:
            hideTeamMenu();
            if (!movable(m_selectedTeam)) {
                m_selectedTeam = nullptr;
                m_menuState = 0;
            } else {
                // sendMoveOrder() needs the selection still set, and itself clears it and the menu
                // state when the order has gone out.
                sendMoveOrder(m_selectedTeam, touch);
            }
            break;
        case kSpaceEventTapElsewhere:
            hideTeamMenu();
            m_selectedTeam->moveEnd();
            m_selectedTeam = nullptr;
            m_menuState = 0;
            break;
        default:
            break;
    }
}

void SpacePortCtrl::sendMoveOrder(ShipTeam* fleet, engine::Touch* touch) {
    if (!fleet || !touch) return;
    engine::Node* layer = getBuildingLayer();
    const engine::Vec2 c = convertMapPosToBuilding(layer->convertTouchToNodeSpace(touch));
    const int x = std::clamp(static_cast<int>(c.x), 0, kGridMax);
    const int y = std::clamp(static_cast<int>(c.y), 0, kGridMax);
    MSG_RESP_GALAXYSHIP_TEMP* record = fleet->getTeamData();
    // The order is treated as accepted: record and node take the new cell at once, without waiting
    // for an answer.
    record->x = static_cast<int8_t>(x);
    record->y = static_cast<int8_t>(y);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_MOVESHIPTEAM(fleet->getTeamID(), x, y);
    // Has to be read before setPosition(), since the arrow starts from the old place.
    const engine::Vec2 from = fleet->getPosition();
    const engine::Vec2 to = cellPoint(x, y);
    fleet->setPosition(to);
    if (fleet->getParent() == layer) layer->reorderChild(fleet, zOrderAt(to.y));
    // The fleet already stands at its goal but stays hidden until the arrow arrives;
    // flashMoveEnd() shows it again.
    fleet->setVisible(false);
    fleet->moveEnd();
    m_menuState = 0;
    m_selectedTeam = nullptr;
    engine::Sprite* arrow = ZurEvadi::createSprite(kArrowFrame);
    // Without an arrow flashMoveEnd() would not be called, so the fleet has to be shown right
    // here.
    if (!arrow) {
        fleet->setVisible(true);
        return;
    }
    arrow->setAnchorPoint(engine::Vec2(0.8f, 0.5f));
    arrow->setPosition(from);
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Standing still keeps the arrow unturned.
    const double angle = dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx) * 180.0 / 3.1415926;
    arrow->setRotation(static_cast<float>(-angle));
    // Stores the fleet's id and not its pointer, because a rebuild or a dismissal may release the
    // node while the arrow is still flying.
    arrowFleets()[arrow] = fleet->getTeamID();
    arrow->runAction(engine::ActionSequence::create(
        {engine::ActionEase::easeOut(engine::ActionMoveTo::create(kArrowSeconds, to), 2.0f),
         engine::ActionCall::create(this, ENGINE_CALLND(SpacePortCtrl::flashMoveEnd), nullptr)}));
    layer->addChild(arrow, kArrowZOrder);
    m_moveArrow = arrow;
}

void SpacePortCtrl::flashMoveEnd(engine::Node* arrow, void*) {
    // Several arrows can be in flight together, so each one looks up its own fleet. An id that no
    // longer exists simply shows nothing.
    auto it = arrowFleets().find(arrow);
    if (it != arrowFleets().end()) {
        const int64_t id = it->second;
        arrowFleets().erase(it);
        for (ShipTeam* t : m_teams)
            if (t->getTeamID() == id) t->setVisible(true);
    }
    // m_moveArrow holds the latest arrow and is cleared only if this is the one. The removal comes
    // last because it may free the node.
    if (arrow == m_moveArrow) m_moveArrow = nullptr;
    if (arrow) arrow->removeFromParentAndCleanup(true);
}

// ---- fleet messages ----

void SpacePortCtrl::onHandelGalaxyShipChanged(engine::Object*) {
    initGalaxyShip();
}

void SpacePortCtrl::onResqEditFleet(engine::Object* object) {
    const unsigned char* d = recordOf(object, "SpacePortCtrl::onResqEditFleet", 24);
    if (!d) return;
    // The fleet id fills bytes 12 to 19 and the new ship count bytes 20 to 23. A fleet that is not
    // on screen is ignored.
    const int64_t id = i64At(d, 12);
    for (ShipTeam* t : m_teams)
        if (t->getTeamID() == id) {
            t->setShipNum(i32At(d, 20));
            t->updateTeamNum();
            return;
        }
}

void SpacePortCtrl::handelShipTeamDirectionChanged(engine::Object* object) {
    const unsigned char* d = recordOf(object, "SpacePortCtrl::handelShipTeamDirectionChanged", 21);
    if (!d) return;
    const int64_t id = i64At(d, 12);
    const int facing = d[20];
    ShipTeam* team = nullptr;
    for (ShipTeam* t : m_teams)
        if (t->getTeamID() == id) team = t;
    if (!team) {
        engine::Log::print("SpacePortCtrl::handelShipTeamDirectoryChanged() no fleet %lld", static_cast<long long>(id));
        return;
    }
    // The byte is read as unsigned, so this one test leaves just the facings 0 to 3.
    if (facing > 3) {
        engine::Log::print("SpacePortCtrl::handelShipTeamDirectionChanged() bad facing %d", facing);
        return;
    }
    team->updateDirection(facing);
}

void SpacePortCtrl::handleDismissShipteam(engine::Object* object) {
    const unsigned char* d = recordOf(object, "SpacePortCtrl::handleDismissShipteam", 20);
    if (!d) return;
    const int64_t id = i64At(d, 12);
    for (auto it = m_teams.begin(); it != m_teams.end(); ++it) {
        ShipTeam* t = *it;
        if (t->getTeamID() != id) continue;
        t->moveEnd();
        // The borrowed pointer is dropped before the release below may free the fleet.
        if (t == m_selectedTeam) {
            m_selectedTeam = nullptr;
            m_menuState = 0;
        }
        // Erasing invalidates the iterator, so the fleet was copied to t beforehand and the loop
        // is left right after.
        m_teams.erase(it);
        t->removeFromParentAndCleanup(true);
        t->release();
        return;
    }
}

void SpacePortCtrl::handleTeamInfo(engine::Object* object) {
    const unsigned char* d = recordOf(object, "SpacePortCtrl::handleTeamInfo", 12);
    if (!d) return;
    const int64_t id = i64At(d, 4);
    ShipTeam* team = nullptr;
    for (ShipTeam* t : m_teams)
        if (t->getTeamID() == id) team = t;
    if (!team) {
        engine::Log::print("%s, Team not found, id=%lld", "handleTeamInfo", static_cast<long long>(id));
        return;
    }
    // The message brings only the id here; the details are looked up in ShipInfoCtrl. If it has
    // none, the fleet stays as it is.
    if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* detail = hub()->GetShipInfoCtrl()->GetTeamDetailDataByID(id)) {
        team->setShipTeamDetailData(*detail);
        team->setDetailMode(0, true);
    }
}

// ---- fights ----

void SpacePortCtrl::switchToBattle() {
    // The battle type is set before the view changes, so the battle map already has it when it is
    // shown.
    BattleMap::sharedBattleMap()->setBattleType(galaxy()->placeKind == kResourceStar ? 5 : 2);
    MainViewCtrl::shareMainViewCtrl()->showMainView(kBattleView);
}

void SpacePortCtrl::onRecvFightBeginMsg(engine::Object* object) {
    const unsigned char* d = recordOf(object, "SpacePortCtrl::onRecvFightBeginMsg", 12);
    if (!d) return;
    GalaxyMapCtrl* g = galaxy();
    // Only a fight at the place on screen counts: the visited galaxy id during a visit, otherwise
    // the player's home id. Messages about other places are dropped.
    const int64_t planet = g->isVisiting ? g->viewGalaxyId : hub()->getPlayerRoleInfo()->homeId;
    if (i64At(d, 4) != planet) return;
    switchToBattle();
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(kFightRequest);
    if (MainUICtrl* h = hud()) h->closeDialog();
}

void SpacePortCtrl::handleFightFlag(engine::Object* object) {
    const unsigned char* d = recordOf(object, "SpacePortCtrl::handleFightFlag", 8);
    // Only the value 1 opens the battle view. Unlike onRecvFightBeginMsg(), this path sends no
    // request and closes no dialog.
    if (!d || i32At(d, 4) != 1) return;
    switchToBattle();
}

void SpacePortCtrl::onRevUserinfo(engine::Object* object) {
    if (galaxy()->placeKind != kResourceStar) return;
    const unsigned char* d = recordOf(object, "SpacePortCtrl::onRevUserinfo", 104);
    if (!d) return;
    const int64_t v = i64At(d, 96);
    // The sign carries the state and the size the seconds left. A value of -3600 gives state 1
    // and, through its low 32 bits, again -3600, which startCountDownPeaceTime() turns into 3600.
    m_peaceState = v > 0 ? 2 : (v < 0 ? 1 : 0);
    startCountDownPeaceTime(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v) & 0xFFFFFFFFu)));
}

void SpacePortCtrl::startCountDownPeaceTime(int seconds) {
    // A running countdown is stopped first, so a second reply replaces it. With zero seconds no
    // timer is started.
    if (m_peaceSeconds > 0) stopCountDownPeaceTime();
    // The lowest int32 has no magnitude of its own.
    m_peaceSeconds = seconds < -2147483647 ? 2147483647 : std::abs(seconds);
    if (m_peaceSeconds > 0) schedule(ENGINE_TIMER(SpacePortCtrl::updatePeaceTimeDisp), 1.0f);
}

void SpacePortCtrl::stopCountDownPeaceTime() {
    unschedule(ENGINE_TIMER(SpacePortCtrl::updatePeaceTimeDisp));
}

void SpacePortCtrl::updatePeaceTimeDisp(float) {
    --m_peaceSeconds;
    if (m_peaceSeconds > 0) return;
    m_peaceSeconds = 0;
    stopCountDownPeaceTime();
    // When time runs out, states 1 and 2 change places and 0 stays 0. No new countdown begins, and
    // the result goes to viewState, which onEnter() checks before asking for the user info.
    m_peaceState = m_peaceState == 1 ? 2 : (m_peaceState == 2 ? 1 : 0);
    if (MainUICtrl* h = hud()) h->hideBuildingButtons(false);
    galaxy()->viewState = m_peaceState;
}
