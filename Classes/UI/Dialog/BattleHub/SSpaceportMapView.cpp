/*
 * Fills a pannable tile map with buildings and fleets from one of three sources, picked by an
 * attribute that is read when the view enters the stage. Server messages and the lists held by the
 * data controllers all end in placeBuild or addGalaxyShipTeam, which put the item on the map and
 * keep it for later clearing. Opponent data can be drawn in one go or by two repeating timers that
 * share the counters m_buildsLoaded and m_fleetsLoaded with the loaders. An instance drawn by
 * setViewType also supplies the places that setOwnerShip needs, so it has to run first.
 */
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/ShipTeam.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"

namespace {

// Looked up again at each use, so no pointer to the controller is kept between calls.
ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

// Null when the notification carries something other than an SMessage; the handlers then return
// without touching the map.
SMessage* asMessage(engine::Object* object) {
    return dynamic_cast<SMessage*>(object);
}

// Entries of `size` bytes from `at` that the record holds, the count and the
// capacity allow; a negative count allows none.
int entriesHeld(const char* what, long long count, int length, int at, int size, int capacity) {
    // Whole entries after the header; a partial one at the end is dropped by the division. With
    // length 118, at 18 and size 50, held is 2, so a count of 5 is logged and 2 is returned.
    const int held = length < at ? 0 : (length - at) / size;
    long long n = count < 0 ? 0 : count;
    n = std::min<long long>(n, std::min(held, capacity));
    // A negative count ends here too: n is 0 and differs from it, so it is logged.
    if (n != count) engine::Log::print("SSpaceportMapView::%s() count %lld, read %lld", what, count, n);
    return static_cast<int>(n);
}

// Reads a field at a byte offset, giving zero when the message is null or too short to hold it.
// The copy through memcpy matters because offsets such as 4 for an int64 need not be aligned for
// the type.
template <typename T>
T readAt(const SMessage* m, int offset) {
    T value{};
    if (m && offset >= 0 && offset + static_cast<int>(sizeof(T)) <= m->GetMsgLength())
        std::memcpy(&value, m->getMsgData() + offset, sizeof(T));
    return value;
}

// The ids that onExit unregisters, whatever the view type was. An id newly observed in onEnter or
// observeOpponent has to be added here as well, or its observer would outlive the stay on the
// stage.
const char* const kObserved[] = {"1241", "1380", "1372", "1950", "1951"};

}  // namespace

// Null when init fails. The attributes are stored after init has run, which is why init reads none
// of them and onEnter does.
SSpaceportMapView* SSpaceportMapView::create(int priority, const AttributeMap& attributes) {
    return made(new SSpaceportMapView(priority), attributes);
}

SSpaceportMapView::SSpaceportMapView(int priority) : SpaceMapView(priority) {}

SSpaceportMapView::~SSpaceportMapView() = default;

bool SSpaceportMapView::init() {
    if (!DragView::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    m_playerPlaces.clear();
    // A map that cannot be loaded still counts as success: the view exists but stays empty. Later
    // code therefore tests getMap(), m_tileMap or m_starGateLayer before using them.
    if (!loadMap("SSpaceportMapView::init()")) return true;
    if (m_starGateLayer) {
        // The gate effects sit under a node of their own, so that onEnter can show or hide them
        // together with the tile layer.
        m_starGateHolder = engine::Node::create();
        m_tileMap->addChild(m_starGateHolder);
        fillStarGates(m_starGateHolder, m_starGateLayer);
    }
    placeMap();
    return true;
}

void SSpaceportMapView::addChild(engine::Node* child, int z, int tag) {
    if (engine::Node* map = getMap())
        map->addChild(child, z, tag);
    else
        engine::Node::addChild(child, z, tag);
}

// Sets the view up anew at each entry, since the attributes may have changed in between. A type
// other than 0, 1 or 2 registers nothing and loads nothing.
void SSpaceportMapView::onEnter() {
    DragView::onEnter();
    addBackground();
    const std::string type = getAttributeValue("MapViewType");
    m_viewType = type.empty() ? 0 : std::atoi(type.c_str());
    // Both switches count for type 2 alone: with type 1, "AutoLoadData" "false" still leaves
    // m_autoLoad true.
    m_autoLoad = !(getAttributeValue("AutoLoadData") == "false" && m_viewType == 2);
    m_asynLoad = getAttributeValue("AsynLoadData") == "true" && m_viewType == 2;
    // readStarGate uses the layer without a test, so the check belongs here.
    if (m_starGateLayer) {
        const bool shown = readStarGate();
        if (m_starGateHolder) m_starGateHolder->setVisible(shown);
    }
    if (getAttributeValue("Grid") == "false") showGrid(false);
    engine::Notifier& n = engine::Notifier::get();
    if (m_viewType == 0) {
        n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::onRequestBuildInfo), "1241");
        n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::onRequestShipInfo), "1380");
    } else if (m_viewType == 1) {
        loadSpaceMap();
    } else if (m_viewType == 2) {
        n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::onRespShipTeaminfo), "1372");
        // In manual mode neither the opponent observers nor the first load happen; the content
        // waits for manualLoadData or setManualLoadDataMode(false).
        if (m_autoLoad) {
            observeOpponent(true);
            // Draws what is already stored; a later 1950 or 1951 redraws its own half.
            loadPVPRrsultMap();
        }
    }
    // Kept for SpaceMapView::onExit, which hands it to leaveFullScreen.
    m_savedHudVisible = enterFullScreen();
}

// The observers go first, then the base class removes the background and restores the HUD and the
// home touches.
void SSpaceportMapView::onExit() {
    for (const char* id : kObserved) engine::Notifier::get().removeObserver(this, id);
    SpaceMapView::onExit();
}

void SSpaceportMapView::observeOpponent(bool on) {
    engine::Notifier& n = engine::Notifier::get();
    if (!on) {
        n.removeObserver(this, "1950");
        n.removeObserver(this, "1951");
        return;
    }
    n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::on_MSG_RESP_OPPONENT_BUILDINFO), "1950");
    n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::on_MSG_RESP_OPPONENT_GALAXYSHIP), "1951");
}

// ---- loading switches ----

void SSpaceportMapView::setManualLoadDataMode(bool manual) {
    // Nothing happens when the mode is already the wanted one, so repeated calls neither reload
    // nor register again.
    if (m_autoLoad == !manual) return;
    m_autoLoad = !manual;
    // Written back because onEnter reads the attribute again; otherwise the next entry would undo
    // the switch.
    m_attributes["AutoLoadData"] = m_autoLoad ? "true" : "false";
    // Removing before adding keeps each observer registered once. Going manual leaves what is
    // drawn in place.
    observeOpponent(false);
    if (m_autoLoad) {
        observeOpponent(true);
        loadPVPRrsultMap();
    }
}

void SSpaceportMapView::manualLoadData() {
    if (m_viewType == 2) loadPVPRrsultMap();
}

void SSpaceportMapView::showGrid(bool show) {
    if (!m_tileMap) return;
    if (engine::TileLayer* grid = m_tileMap->layerNamed("GridLayer")) grid->setVisible(show);
}

// ---- lists ----

void SSpaceportMapView::clearNpcShip() {
    removeAll(m_otherShips);
}

// Searches the other side's fleets, not the player's own; the first match wins if an id occurs
// twice.
ShipTeam* SSpaceportMapView::getTeamByID(int64_t teamId) const {
    for (ShipTeam* t : m_otherShips)
        if (t->getTeamID() == teamId) return t;
    return nullptr;
}

void SSpaceportMapView::placeBuild(const MSG_RESP_BUILDINFO_TEMP& entry) {
    // The entry is copied to the heap because the building keeps pointing at its record, while the
    // caller's entry may be a local variable.
    Kv2Build* build = addBuild(std::make_unique<MSG_RESP_BUILDINFO_TEMP>(entry));
    // Type 13 is moved right by half a tile, in whole pixels: a tile width of 65 gives 32. Its z
    // stays right because y does not change.
    if (build && entry.type == 13)
        build->setPosition(build->getPosition() + engine::Vec2(static_cast<float>(m_tileWidth / 2), 0));
}

void SSpaceportMapView::addBuildInfo(const MSG_RESP_BUILDINFO_TEMP& record) {
    placeBuild(record);
}

void SSpaceportMapView::addGalaxyShipTeam(const MSG_RESP_GALAXYSHIP_TEMP& record, int64_t galaxyId) {
    ShipTeam* team = ShipTeam::createWithData(record);
    if (!team) return;
    // This reference belongs to m_otherShips and is given back by removeAll or by the destructor.
    team->retain();
    m_otherShips.push_back(team);
    team->setPosition(cellPoint(record.x, record.y));
    // A smaller y gives a higher z: y 300 takes 9700, y 500 takes 9500.
    if (engine::Node* map = getMap()) map->addChild(team, static_cast<int>(10000 - team->getPosition().y));
    // Details already held by the controller are shown at once. Otherwise type 0 asks the server,
    // unless the galaxy id is -1, and type 2 turns the detail mode off until onRespShipTeaminfo
    // finds them.
    if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* fight = ships()->GetTeamDetailDataByID(record.fleetId)) {
        team->setShipTeamDetailData(*fight);
        team->setDetailMode(ShipTeam::kOtherSide, true);
    } else if (m_viewType == 0 && galaxyId != -1) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPTEAMINFO(galaxyId, record.fleetId);
    } else if (m_viewType == 2) {
        team->setDetailMode(ShipTeam::kOtherSide, false);
    }
}

// ---- messages ----

void SSpaceportMapView::onRequestBuildInfo(engine::Object* object) {
    SMessage* m = asMessage(object);
    if (!m) return;
    // The building list starts the content afresh, fleets included, whereas the fleet list 1380
    // just adds to it. Fleets from a 1380 handled before this message are therefore removed here.
    clearOwnerShip();
    clearNpcShip();
    clearBuild();
    const int size = static_cast<int>(sizeof(MSG_RESP_BUILDINFO_TEMP));
    const int count =
        entriesHeld("onRequestBuildInfo", readAt<int32_t>(m, 12), m->GetMsgLength(), 16, size, kMaxListBuilds);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_BUILDINFO_TEMP entry;
        // The struct size is also the stride in the message, so its layout must match the 12-byte
        // entry exactly.
        std::memcpy(&entry, m->getMsgData() + 16 + i * size, sizeof(entry));
        addBuildInfo(entry);
    }
}

void SSpaceportMapView::onRequestShipInfo(engine::Object* object) {
    SMessage* m = asMessage(object);
    if (!m) return;
    const int size = static_cast<int>(sizeof(MSG_RESP_GALAXYSHIP_TEMP));
    const int count =
        entriesHeld("onRequestShipInfo", readAt<int16_t>(m, 4), m->GetMsgLength(), 18, size, kMaxListFleets);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_GALAXYSHIP_TEMP entry;
        std::memcpy(&entry, m->getMsgData() + 18 + i * size, sizeof(entry));
        // With -1 as the galaxy id, no detail request is sent for these fleets.
        addGalaxyShipTeam(entry, -1);
    }
}

void SSpaceportMapView::onRespShipTeaminfo(engine::Object* object) {
    SMessage* m = asMessage(object);
    // The team id takes bytes 4 to 11, hence the minimum of 12.
    if (!m || m->GetMsgLength() < 12) return;
    const int64_t id = readAt<int64_t>(m, 4);
    ShipTeam* team = getTeamByID(id);
    if (!team) return;
    // The message merely names the team. The details come from the controller, and without them
    // the fleet stays as it was drawn.
    if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* fight = ships()->GetTeamDetailDataByID(id)) {
        team->setShipTeamDetailData(*fight);
        team->setDetailMode(ShipTeam::kOtherSide, true);
    }
}

void SSpaceportMapView::loadSpaceMap() {
    clearOwnerShip();
    clearNpcShip();
    clearBuild();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (const MSG_RESP_BUILDINFO* list = hub->getPlayerBuildInfo()) {
        // The stored count is bounded by the array size before it is used as an index limit.
        const int count = std::clamp<int>(list->count, 0, MSG_RESP_BUILDINFO::kMaxBuildings);
        for (int i = 0; i < count; ++i) {
            const MSG_RESP_BUILDINFO_TEMP& entry = list->entries[i];
            if (std::strcmp(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, entry.type,
                                                                         "BuildingClass"),
                            "1") == 0)
                addBuildInfo(entry);
        }
    }
    for (auto& fleet : ships()->GetGlaxyShipInfo()) addGalaxyShipTeam(fleet.second, -1);
}

void SSpaceportMapView::loadPVPRrsultMap() {
    on_MSG_RESP_OPPONENT_BUILDINFO(nullptr);
    on_MSG_RESP_OPPONENT_GALAXYSHIP(nullptr);
}

// The argument is ignored, and loadPVPRrsultMap passes null: the data is read from the
// controller's stored result.
void SSpaceportMapView::on_MSG_RESP_OPPONENT_BUILDINFO(engine::Object*) {
    if (m_asynLoad)
        doAsynLoadBuilding();
    else
        doSynLoadBuilding();
}

void SSpaceportMapView::on_MSG_RESP_OPPONENT_GALAXYSHIP(engine::Object*) {
    // New opponent fleets also remove the player's own from the map, so setOwnerShip has to be
    // called again afterwards.
    clearOwnerShip();
    if (m_asynLoad)
        doAsynLoadShipTeam();
    else
        doSynLoadShipTeam();
}

// Returns -1 when no result is stored, as distinct from 0 for an opponent without buildings; the
// timer step stops on either.
int SSpaceportMapView::storedOpponentBuildCount() const {
    const MSG_RESP_OPPONENT_BUILDINFO* stored =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getPVPSearchBuildInfo();
    if (!stored) return -1;
    return std::clamp<int>(stored->count, 0, MSG_RESP_OPPONENT_BUILDINFO::kMaxBuildings);
}

void SSpaceportMapView::doSynLoadBuilding() {
    // A stepwise load may still be running; left on, its next step could add buildings to the list
    // filled here.
    unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadBuidingItem));
    clearBuild();
    m_buildsLoaded = 0;
    const int count = storedOpponentBuildCount();
    if (count < 0) return;
    const MSG_RESP_OPPONENT_BUILDINFO* stored =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getPVPSearchBuildInfo();
    for (int i = 0; i < count; ++i) addBuildInfo(stored->entries[i]);
    m_buildsLoaded = count;
}

void SSpaceportMapView::doSynLoadShipTeam() {
    unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadNPCShipTeamItem));
    clearNpcShip();
    ShipInfoCtrl* s = ships();
    // A copy of the list, so the loop does not depend on the controller's list staying unchanged
    // while fleets are added.
    const std::vector<MSG_RESP_GALAXYSHIP_TEMP> fleets = s->getPVPSerachGalaxyShip();
    for (const MSG_RESP_GALAXYSHIP_TEMP& f : fleets) addGalaxyShipTeam(f, s->getPVPSerachResultGalaxyId());
    m_fleetsLoaded = static_cast<int>(fleets.size());
}

void SSpaceportMapView::doAsynLoadBuilding() {
    // A second request during a load drops the old timer and begins again at entry 0.
    unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadBuidingItem));
    clearBuild();
    m_buildsLoaded = 0;
    // The first step comes after 0.02 s and the others at 0.01 s intervals, so 30 buildings take
    // at least about 0.31 s. The timer repeats until the step itself ends it.
    schedule(ENGINE_TIMER(SSpaceportMapView::asynLoadBuidingItem), kAsynInterval, engine::kRepeatForever,
             kAsynDelay);
}

void SSpaceportMapView::doAsynLoadShipTeam() {
    unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadNPCShipTeamItem));
    clearNpcShip();
    m_fleetsLoaded = 0;
    schedule(ENGINE_TIMER(SSpaceportMapView::asynLoadNPCShipTeamItem), kAsynInterval, engine::kRepeatForever,
             kAsynDelay);
}

void SSpaceportMapView::asynLoadBuidingItem(float) {
    // Counted anew in each step, because the stored result may be replaced or vanish between two
    // steps.
    const int count = storedOpponentBuildCount();
    if (count >= 0 && m_buildsLoaded < count) {
        addBuildInfo(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getPVPSearchBuildInfo()
                         ->entries[m_buildsLoaded]);
        ++m_buildsLoaded;
    }
    // Tested after the add, so the last item and the stop share a step: with a count of 2, the
    // second step brings m_buildsLoaded to 2 and unschedules. An empty or absent result stops at
    // the first step.
    if (count < 0 || m_buildsLoaded >= count) unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadBuidingItem));
}

void SSpaceportMapView::asynLoadNPCShipTeamItem(float) {
    ShipInfoCtrl* s = ships();
    const std::vector<MSG_RESP_GALAXYSHIP_TEMP>& fleets = s->getPVPSerachGalaxyShip();
    const int count = static_cast<int>(fleets.size());
    if (m_fleetsLoaded < count) {
        // Copied out, since fleets is a reference into the controller here, unlike in
        // doSynLoadShipTeam.
        const MSG_RESP_GALAXYSHIP_TEMP entry = fleets[m_fleetsLoaded];
        ++m_fleetsLoaded;
        addGalaxyShipTeam(entry, s->getPVPSerachResultGalaxyId());
    }
    if (m_fleetsLoaded >= count) unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadNPCShipTeamItem));
}

// ---- own fleets ----

void SSpaceportMapView::setOwnerShip(const std::vector<int64_t>& teamIds) {
    // Without places nothing changes, and own fleets already shown stay. The places come from the
    // instance read by setViewType.
    if (m_playerPlaces.empty()) return;
    clearOwnerShip();
    size_t place = 0;
    engine::Node* map = getMap();
    for (int64_t id : teamIds) {
        if (place >= m_playerPlaces.size()) break;
        MSG_RESP_GALAXYSHIP_TEMP* home = ships()->GetOwnerTeamInfo(id);
        // An unknown id uses up no place: for ids 7, 8, 9 with 8 unknown, 7 takes the first place
        // and 9 the second. Ids beyond the last place are dropped.
        if (!home) continue;
        // The owner is changed on a copy, so the controller's own record keeps its value.
        MSG_RESP_GALAXYSHIP_TEMP copy = *home;
        copy.owner = 2;
        ShipTeam* team = ShipTeam::createWithData(copy);
        if (!team) continue;
        const engine::Vec2 p = m_playerPlaces[place++];
        team->setPosition(p);
        team->retain();
        m_ownShips.push_back(team);
        if (map) map->addChild(team, static_cast<int>(10000 - p.y));
    }
}

// ---- an instance ----

void SSpaceportMapView::setViewType(int kind, int ectypeId) {
    // Adds to whatever is on the map; a caller that wants the instance alone clears buildings and
    // fleets first.
    if (kind == 2) return;
    EctypeMapItems items;
    const EctypeRead read = readEctypeItems(ectypeId, items);
    ENGINE_ASSERT(read != kEctypeMissing, "Ectype not find");
    // An unreadable file has already been logged and is not asserted on, but it ends the call too.
    if (read != kEctypeRead) return;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    engine::Node* map = getMap();
    for (const AttributeMap& item : items.shipTeams) {
        const int teamId = itemInt(item, "ShipTeamID");
        MSG_RESP_GALAXYSHIP_TEMP fleet;
        fleet.fleetId = teamId;
        fleet.direction = static_cast<uint8_t>(std::atoi(source->FindAttribute(StaticTableSlot::ShipTeam, teamId, "Direction")));
        fleet.x = static_cast<int8_t>(itemInt(item, "PosX"));
        fleet.y = static_cast<int8_t>(itemInt(item, "PosY"));
        const std::string info = source->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamInfo");
        // Summed in 64 bits and then clamped, so large counts cannot wrap the 32-bit field.
        // Entries with counts of 100 and 50 give 150.
        long long total = 0;
        for (const TeamEntry& e : teamEntries(info)) total += e.count;
        fleet.number = static_cast<int32_t>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
        fleet.bodyId = static_cast<int16_t>(leadingBody(info));
        ShipTeam* team = ShipTeam::createWithData(fleet);
        if (!team) continue;
        team->setPosition(cellPoint(fleet.x, fleet.y));
        team->retain();
        m_otherShips.push_back(team);
        if (map) map->addChild(team, static_cast<int>(10000 - team->getPosition().y));
    }
    readPlayerPlaces(items);
    // Each record is made right before its building is added, because ectypeBuildRecord takes the
    // index from the current size of m_builds.
    for (const AttributeMap& item : items.builds) placeBuild(ectypeBuildRecord(item));
}

// Passes on the null that create returns when the view cannot be initialised.
engine::Node* SSpaceportMapViewFactory::createControl(int priority, AttributeMap& attributes) {
    return SSpaceportMapView::create(priority, attributes);
}
