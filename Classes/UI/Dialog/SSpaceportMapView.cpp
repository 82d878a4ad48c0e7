/*
 * Shows buildings and fleets on a draggable tile map, filled according to the MapViewType
 * attribute: 0 waits for messages 1241 and 1380, 1 copies the player's own stored lists, and 2
 * shows the stored search result, either at once or one item per timer tick. These paths end in
 * placeBuild and addGalaxyShipTeam, which create a node, retain it in a list and add it to the
 * map. setViewType instead fills the map from an instance's items and records the places that
 * setOwnerShip needs. Attributes are stored in create but read in onEnter, so the mode is settled
 * only when the view enters the stage.
 */
#include "UI/Dialog/SSpaceportMapView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/SMessage.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SEctypeMapView.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"

namespace {

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

SMessage* asMessage(engine::Object* object) {
    return dynamic_cast<SMessage*>(object);
}

// Entries of `size` bytes from `at` that the record holds, the count and the
// capacity allow; a negative count allows none.
int entriesHeld(const char* what, long long count, int length, int at, int size, int capacity) {
    // Whole entries that fit after the header. With length 100, at 16 and size 20, held is 84 / 20
    // = 4, so a count of 6 reads 4 and the difference is logged.
    const int held = length < at ? 0 : (length - at) / size;
    long long n = count < 0 ? 0 : count;
    n = std::min<long long>(n, std::min(held, capacity));
    if (n != count) engine::Log::print("SSpaceportMapView::%s() count %lld, read %lld", what, count, n);
    return static_cast<int>(n);
}

// Yields a zero value when the message is null or the field would cross its end. The bytes are
// copied because a field's offset need not suit the alignment of T.
template <typename T>
T readAt(const SMessage* m, int offset) {
    T value{};
    if (m && offset >= 0 && offset + static_cast<int>(sizeof(T)) <= m->GetMsgLength())
        std::memcpy(&value, m->getMsgData() + offset, sizeof(T));
    return value;
}

// Each pointer in the list carries a reference of its own besides the parent's. That reference
// goes last, so the team is still alive while it is being detached.
void removeAll(std::vector<ShipTeam*>& list) {
    for (ShipTeam* t : list) {
        t->removeFromParentAndCleanup(true);
        t->release();
    }
    list.clear();
}

// Every id that any view type registers, so onExit can unregister without knowing which mode was
// active.
const char* const kObserved[] = {"1241", "1380", "1372", "1950", "1951"};

}  // namespace

// Init runs before the attributes are stored, so init cannot depend on them. On failure the
// release drops the only reference; on success the caller gets an autoreleased view and must
// retain or add it.
SSpaceportMapView* SSpaceportMapView::create(int priority, const AttributeMap& attributes) {
    SSpaceportMapView* view = new SSpaceportMapView(priority);
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->setAttribute(attributes);
    view->autorelease();
    return view;
}

SSpaceportMapView::SSpaceportMapView(int priority) {
    setTouchPriority(priority);
}

// Drops only the references the lists took with retain; those held by a parent node are separate.
SSpaceportMapView::~SSpaceportMapView() {
    for (ShipTeam* t : m_otherShips) t->release();
    for (ShipTeam* t : m_ownShips) t->release();
    for (Kv2Build* b : m_builds) b->release();
}

// A map file that cannot be loaded still counts as success: the view then exists without a map,
// which is why later code tests getMap() or m_tileMap before using it.
bool SSpaceportMapView::init() {
    if (!DragView::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    m_playerPlaces.clear();
    m_tileMap = engine::TileMap::create(SEctypeMapView::kMapFile);
    if (!m_tileMap) {
        engine::Log::print("SSpaceportMapView::init() no map %s", SEctypeMapView::kMapFile);
        return true;
    }
    initMap(m_tileMap);
    if (engine::TileLayer* apron = m_tileMap->layerNamed("ApronLayer")) apron->setVisible(false);
    m_starGateLayer = m_tileMap->layerNamed("StarGate");
    if (m_starGateLayer) {
        // The gates drawn here hang on a node of their own, not on the layer, so hiding the layer
        // alone would leave them visible; onEnter switches both together.
        m_starGateHolder = engine::Node::create();
        m_tileMap->addChild(m_starGateHolder);
        SEctypeMapView::fillStarGates(m_starGateHolder, m_starGateLayer);
    }
    // Zoom stays between 0.75 and 1, and the view starts at the far end of that range.
    initMapWithMaxMinScale(0.75f, 1.0f);
    setScale(0.75f);
    const engine::Size2 size = m_tileMap->getContentSize();
    const engine::Size2 win = engine::Stage::get().winSize();
    // Places the map by its size and the window's. A 2000 x 1000 map in a 1000 x 600 window goes
    // to x = -1000 + 670 = -330 and y = -500 + 360 = -140.
    m_tileMap->setPosition(
        engine::Vec2(static_cast<float>(-0.5 * size.width + 0.67 * static_cast<double>(win.width)),
                     -0.5f * size.height + 0.6f * win.height));
    m_tileWidth = static_cast<int>(m_tileMap->getTileSize().width);
    m_tileHeight = static_cast<int>(m_tileMap->getTileSize().height);
    m_background = nullptr;
    return true;
}

// Children go to the map, so that they move and scale with it; only a view without a map takes
// them itself.
void SSpaceportMapView::addChild(engine::Node* child, int z, int tag) {
    if (engine::Node* map = getMap())
        map->addChild(child, z, tag);
    else
        engine::Node::addChild(child, z, tag);
}

// An absent attribute reads as an empty string, which callers treat as not set.
std::string SSpaceportMapView::getAttributeValue(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? std::string() : it->second;
}

// Reads the attributes, registers the observers of the chosen mode and starts its loading. It runs
// on each entry to the stage, so everything it sets up has to be undone or repeatable in onExit.
void SSpaceportMapView::onEnter() {
    DragView::onEnter();
    engine::Node* map = getMap();
    // onExit drops the background, so it is built again on every entry, at the map's full size.
    // Its z of -1 keeps it under the buildings and fleets.
    if (!m_background && map) {
        const engine::Size2 size = map->getContentSize();
        m_background = SpaceDynamicBg::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (m_background) {
            m_background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            map->addChild(m_background, -1);
        }
    }
    const std::string type = getAttributeValue("MapViewType");
    m_viewType = type.empty() ? 0 : std::atoi(type.c_str());
    // Both switches count in type 2 only. Automatic loading is on unless the attribute says
    // "false", and asynchronous loading is off unless it says "true"; with type 1 an AutoLoadData
    // of "false" changes nothing.
    m_autoLoad = !(getAttributeValue("AutoLoadData") == "false" && m_viewType == 2);
    m_asynLoad = getAttributeValue("AsynLoadData") == "true" && m_viewType == 2;
    if (m_starGateLayer) {
        const std::string gate = getAttributeValue("StarGate");
        // Without the attribute the layer keeps the visibility it had; the drawn gates follow the
        // layer in either case.
        if (!gate.empty()) m_starGateLayer->setVisible(gate == "true");
        if (m_starGateHolder) m_starGateHolder->setVisible(m_starGateLayer->isVisible());
    }
    if (getAttributeValue("Grid") == "false") showGrid(false);
    engine::Notifier& n = engine::Notifier::get();
    // Type 0 loads nothing here: the map fills when the two messages arrive.
    if (m_viewType == 0) {
        n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::onRequestBuildInfo), "1241");
        n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::onRequestShipInfo), "1380");
    } else if (m_viewType == 1) {
        loadSpaceMap();
    } else if (m_viewType == 2) {
        // Observed even with automatic loading off, since manualLoadData can put fleets on the map
        // whose details arrive later.
        n.addObserver(this, ENGINE_NOTIFY(SSpaceportMapView::onRespShipTeaminfo), "1372");
        if (m_autoLoad) {
            observeOpponent(true);
            loadPVPRrsultMap();
        }
    }
    // The returned state is kept because onExit hands it back when it leaves full screen.
    m_savedHudVisible = SEctypeMapView::enterFullScreen();
}

void SSpaceportMapView::onExit() {
    if (m_background) {
        // Clearing the pointer after the removal is what makes the next onEnter create a new
        // background.
        m_background->removeFromParentAndCleanup(true);
        m_background = nullptr;
    }
    for (const char* id : kObserved) engine::Notifier::get().removeObserver(this, id);
    SEctypeMapView::leaveFullScreen(m_savedHudVisible, m_gotoBattle);
    DragView::onExit();
}

// Registers or removes the two opponent messages as a pair. Adding does not remove first, so a
// caller that may already be registered has to switch off before switching on.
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
    // Nothing happens when the mode is already as asked: manual true with m_autoLoad false
    // compares false with false and returns.
    if (m_autoLoad == !manual) return;
    m_autoLoad = !manual;
    // onEnter works the flag out again from this attribute, so the choice would be lost at the
    // next entry if only the member changed.
    m_attributes["AutoLoadData"] = m_autoLoad ? "true" : "false";
    // Removing first keeps the observers from being registered twice when automatic loading is
    // turned on.
    observeOpponent(false);
    if (m_autoLoad) {
        observeOpponent(true);
        loadPVPRrsultMap();
    }
}

// Loads whatever the automatic switch says, but only for the search result view.
void SSpaceportMapView::manualLoadData() {
    if (m_viewType == 2) loadPVPRrsultMap();
}

void SSpaceportMapView::showGrid(bool show) {
    if (!m_tileMap) return;
    if (engine::TileLayer* grid = m_tileMap->layerNamed("GridLayer")) grid->setVisible(show);
}

// ---- lists ----

void SSpaceportMapView::clearBuild() {
    // Nodes go before their records, because each building was created with a pointer to its
    // record.
    for (Kv2Build* b : m_builds) {
        b->removeFromParentAndCleanup(true);
        b->release();
    }
    m_builds.clear();
    m_buildRecords.clear();
}

void SSpaceportMapView::clearNpcShip() {
    removeAll(m_otherShips);
}

void SSpaceportMapView::clearOwnerShip() {
    removeAll(m_ownShips);
}

// Searches the other side's fleets only; a fleet placed by setOwnerShip is not found here. The
// pointer remains owned by the list and is valid until that list is cleared.
ShipTeam* SSpaceportMapView::getTeamByID(int64_t teamId) const {
    for (ShipTeam* t : m_otherShips)
        if (t->getTeamID() == teamId) return t;
    return nullptr;
}

void SSpaceportMapView::placeBuild(const MSG_RESP_BUILDINFO_TEMP& entry) {
    // The copy lives on the heap so that its address stays the same when m_buildRecords grows; the
    // building is given that address. If creation fails, the copy is freed on return and nothing
    // is listed.
    std::unique_ptr<MSG_RESP_BUILDINFO_TEMP> record(new MSG_RESP_BUILDINFO_TEMP(entry));
    // Cell numbers up to 24 are used as they are; 25 and above are replaced by kFixedCell.
    const int x = record->x > 24 ? SEctypeMapView::kFixedCell : record->x;
    const int y = record->y > 24 ? SEctypeMapView::kFixedCell : record->y;
    Kv2Build* build = Kv2Build::createWithData(SEctypeMapView::cellPoint(x, y), record.get());
    if (!build) return;
    build->setAnchorPoint(engine::Vec2(0, 0));
    // This reference belongs to m_builds and is given back by clearBuild or the destructor.
    build->retain();
    m_builds.push_back(build);
    m_buildRecords.push_back(std::move(record));
    // A lower position on the map is drawn in front: y = 300 gives z 9700, while y = 100 gives z
    // 9900.
    if (engine::Node* map = getMap()) map->addChild(build, static_cast<int>(10000 - build->getPosition().y));
    // Type 13 sits half a tile further right; the halving is in whole numbers, so a width of 65
    // shifts by 32. Only x changes, so the z taken from y above still holds.
    if (entry.type == 13)
        build->setPosition(build->getPosition() + engine::Vec2(static_cast<float>(m_tileWidth / 2), 0));
}

void SSpaceportMapView::addBuildInfo(const MSG_RESP_BUILDINFO_TEMP& record) {
    placeBuild(record);
}

// Adds a fleet of the other side and chooses how its details appear. Details already stored are
// shown at once. Otherwise type 0 asks for them if the galaxy is known, type 2 turns detail mode
// off, and type 1 leaves the team as created.
void SSpaceportMapView::addGalaxyShipTeam(const MSG_RESP_GALAXYSHIP_TEMP& record, int64_t galaxyId) {
    ShipTeam* team = ShipTeam::createWithData(record);
    if (!team) return;
    team->retain();
    m_otherShips.push_back(team);
    team->setPosition(SEctypeMapView::cellPoint(record.x, record.y));
    if (engine::Node* map = getMap()) map->addChild(team, static_cast<int>(10000 - team->getPosition().y));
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
    // A building list starts a new map, so fleets are cleared as well. The fleet message only
    // adds, and so relies on this clearing.
    clearOwnerShip();
    clearNpcShip();
    clearBuild();
    // The count is a 32-bit number at byte 12 and the entries follow from byte 16, each copied out
    // before use.
    const int size = static_cast<int>(sizeof(MSG_RESP_BUILDINFO_TEMP));
    const int count =
        entriesHeld("onRequestBuildInfo", readAt<int32_t>(m, 12), m->GetMsgLength(), 16, size, kMaxListBuilds);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_BUILDINFO_TEMP entry;
        std::memcpy(&entry, m->getMsgData() + 16 + i * size, sizeof(entry));
        addBuildInfo(entry);
    }
}

// Clears nothing: fleets from several messages add up until the next building list arrives.
void SSpaceportMapView::onRequestShipInfo(engine::Object* object) {
    SMessage* m = asMessage(object);
    if (!m) return;
    const int size = static_cast<int>(sizeof(MSG_RESP_GALAXYSHIP_TEMP));
    // Here the count is a 16-bit number at byte 4 and the entries start at byte 18, unlike in the
    // building list.
    const int count =
        entriesHeld("onRequestShipInfo", readAt<int16_t>(m, 4), m->GetMsgLength(), 18, size, kMaxListFleets);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_GALAXYSHIP_TEMP entry;
        std::memcpy(&entry, m->getMsgData() + 18 + i * size, sizeof(entry));
        addGalaxyShipTeam(entry, -1);
    }
}

void SSpaceportMapView::onRespShipTeaminfo(engine::Object* object) {
    SMessage* m = asMessage(object);
    // The team id fills bytes 4 to 11, so a message needs at least 12 bytes to hold it.
    if (!m || m->GetMsgLength() < 12) return;
    const int64_t id = readAt<int64_t>(m, 4);
    ShipTeam* team = getTeamByID(id);
    if (!team) return;
    // The message only tells which fleet changed; the details come from the ship controller. If it
    // has none for this id, the team stays as it is.
    if (MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* fight = ships()->GetTeamDetailDataByID(id)) {
        team->setShipTeamDetailData(*fight);
        team->setDetailMode(ShipTeam::kOtherSide, true);
    }
}

// Rebuilds the map from the player's own stored buildings and fleets, without waiting for a
// message.
void SSpaceportMapView::loadSpaceMap() {
    clearOwnerShip();
    clearNpcShip();
    clearBuild();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (const MSG_RESP_BUILDINFO* list = hub->getPlayerBuildInfo()) {
        // Keeps the loop inside the fixed entries array, whatever count the record carries.
        const int count = std::clamp<int>(list->count, 0, MSG_RESP_BUILDINFO::kMaxBuildings);
        for (int i = 0; i < count; ++i) {
            const MSG_RESP_BUILDINFO_TEMP& entry = list->entries[i];
            // Only buildings whose table row has BuildingClass "1" belong on this map; the others
            // are passed over.
            if (std::strcmp(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, entry.type,
                                                                         "BuildingClass"),
                            "1") == 0)
                addBuildInfo(entry);
        }
    }
    // The map's values are the fleet records; -1 stands for no known galaxy.
    for (auto& fleet : ships()->GetGlaxyShipInfo()) addGalaxyShipTeam(fleet.second, -1);
}

// Runs the two message handlers directly. They ignore their argument and read the stored result,
// so null will do.
void SSpaceportMapView::loadPVPRrsultMap() {
    on_MSG_RESP_OPPONENT_BUILDINFO(nullptr);
    on_MSG_RESP_OPPONENT_GALAXYSHIP(nullptr);
}

void SSpaceportMapView::on_MSG_RESP_OPPONENT_BUILDINFO(engine::Object*) {
    if (m_asynLoad)
        doAsynLoadBuilding();
    else
        doSynLoadBuilding();
}

// Own fleets are removed too, so setOwnerShip has to be called again after a new result.
void SSpaceportMapView::on_MSG_RESP_OPPONENT_GALAXYSHIP(engine::Object*) {
    clearOwnerShip();
    if (m_asynLoad)
        doAsynLoadShipTeam();
    else
        doSynLoadShipTeam();
}

// Returns -1 when no result is stored and 0 for a stored but empty list; otherwise the count is
// held to the array's size.
int SSpaceportMapView::storedOpponentBuildCount() const {
    const MSG_RESP_OPPONENT_BUILDINFO* stored =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getPVPSearchBuildInfo();
    if (!stored) return -1;
    return std::clamp<int>(stored->count, 0, MSG_RESP_OPPONENT_BUILDINFO::kMaxBuildings);
}

void SSpaceportMapView::doSynLoadBuilding() {
    // A timer left from an asynchronous load would go on adding buildings to the list filled here.
    unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadBuidingItem));
    clearBuild();
    m_buildsLoaded = 0;
    // The map is already cleared at this point, so a missing result leaves it without buildings.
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
    // Loops over a copy, so a change to the controller's list while fleets are being added cannot
    // upset the loop.
    const std::vector<MSG_RESP_GALAXYSHIP_TEMP> fleets = s->getPVPSerachGalaxyShip();
    for (const MSG_RESP_GALAXYSHIP_TEMP& f : fleets) addGalaxyShipTeam(f, s->getPVPSerachResultGalaxyId());
    m_fleetsLoaded = static_cast<int>(fleets.size());
}

// Starts over from the first building: the old timer, nodes and index go before the new timer is
// set. After kAsynDelay each tick places one building.
void SSpaceportMapView::doAsynLoadBuilding() {
    unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadBuidingItem));
    clearBuild();
    m_buildsLoaded = 0;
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

// Places one building per tick and looks the result up anew each time, so a list replaced or
// shortened between ticks is not read past its end. With three buildings the ticks place entries
// 0, 1 and 2, and the third tick also stops the timer.
void SSpaceportMapView::asynLoadBuidingItem(float) {
    const int count = storedOpponentBuildCount();
    if (count >= 0 && m_buildsLoaded < count) {
        addBuildInfo(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getPVPSearchBuildInfo()
                         ->entries[m_buildsLoaded]);
        ++m_buildsLoaded;
    }
    // A result that has gone, or an empty one, stops the timer without placing anything.
    if (count < 0 || m_buildsLoaded >= count) unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadBuidingItem));
}

void SSpaceportMapView::asynLoadNPCShipTeamItem(float) {
    ShipInfoCtrl* s = ships();
    const std::vector<MSG_RESP_GALAXYSHIP_TEMP>& fleets = s->getPVPSerachGalaxyShip();
    const int count = static_cast<int>(fleets.size());
    if (m_fleetsLoaded < count) {
        // The entry is copied and the index moved on before the add, so neither depends on the
        // stored list staying unchanged during the call.
        const MSG_RESP_GALAXYSHIP_TEMP entry = fleets[m_fleetsLoaded];
        ++m_fleetsLoaded;
        addGalaxyShipTeam(entry, s->getPVPSerachResultGalaxyId());
    }
    if (m_fleetsLoaded >= count) unschedule(ENGINE_TIMER(SSpaceportMapView::asynLoadNPCShipTeamItem));
}

// ---- own fleets ----

void SSpaceportMapView::setOwnerShip(const std::vector<int64_t>& teamIds) {
    // The places come from setViewType. Without them the call does nothing at all, and fleets
    // already shown stay.
    if (m_playerPlaces.empty()) return;
    clearOwnerShip();
    size_t place = 0;
    engine::Node* map = getMap();
    for (int64_t id : teamIds) {
        // Ids beyond the number of places are ignored.
        if (place >= m_playerPlaces.size()) break;
        MSG_RESP_GALAXYSHIP_TEMP* home = ships()->GetOwnerTeamInfo(id);
        // An unknown id does not use up a place: with ids A, B and C and no record for B, A takes
        // place 0 and C takes place 1.
        if (!home) continue;
        // Works on a copy, so that setting the owner to 2 for display leaves the controller's own
        // record alone.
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

// Moves the map so that the given own fleet is in the middle of the window; an id that is not
// shown changes nothing.
void SSpaceportMapView::gotoOwnerShipTeam(int64_t teamId) {
    engine::Node* map = getMap();
    if (!map) return;
    for (ShipTeam* t : m_ownShips)
        if (t->getTeamID() == teamId) {
            const engine::Vec2 p = t->getPosition();
            const float s = map->getScale();
            const engine::Size2 win = engine::Stage::get().winSize();
            // The map moves opposite to the fleet's scaled position. With x = 1000, scale 0.75 and
            // a window 800 wide the target is -(750 - 400) = -350.
            gotoPosition(-static_cast<int>(p.x * s - win.width / 2), -static_cast<int>(p.y * s - win.height / 2));
            return;
        }
}

// ---- an instance ----

void SSpaceportMapView::setViewType(int kind, int ectypeId) {
    // Kind 2 is not filled from an instance. The kind is not stored: m_viewType still comes from
    // the attribute alone.
    if (kind == 2) return;
    EctypeMapItems items;
    const SEctypeMapView::EctypeRead read = SEctypeMapView::readEctypeItems(ectypeId, items);
    // An unknown id trips the assertion; any result other than a full read leaves the map
    // untouched.
    ENGINE_ASSERT(read != SEctypeMapView::kEctypeMissing, "Ectype not find");
    if (read != SEctypeMapView::kEctypeRead) return;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    engine::Node* map = getMap();
    for (const AttributeMap& item : items.shipTeams) {
        const int teamId = SEctypeMapView::itemInt(item, "ShipTeamID");
        MSG_RESP_GALAXYSHIP_TEMP fleet;
        fleet.fleetId = teamId;
        fleet.direction = static_cast<uint8_t>(std::atoi(source->FindAttribute(StaticTableSlot::ShipTeam, teamId, "Direction")));
        fleet.x = static_cast<int8_t>(SEctypeMapView::itemInt(item, "PosX"));
        fleet.y = static_cast<int8_t>(SEctypeMapView::itemInt(item, "PosY"));
        const std::string info = source->FindAttribute(StaticTableSlot::ShipTeam, teamId, "TeamInfo");
        long long total = 0;
        size_t start = 0;
        // Adds up the ship counts of entries written as slot,model,count and parted by '#':
        // "0,5,100#1,5,50" gives 150. Entries without three numbers or with a slot out of range
        // are skipped. The <= lets an empty text or a trailing '#' end in one empty entry, which
        // adds nothing.
        while (start <= info.size()) {
            const size_t end = info.find('#', start);
            const std::string entry = info.substr(start, end == std::string::npos ? std::string::npos : end - start);
            int slot = 0, model = 0, count = 0;
            if (std::sscanf(entry.c_str(), "%d,%d,%d", &slot, &model, &count) == 3 && slot >= 0 &&
                slot < kTeamSlotCount)
                total += count;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // The sum is kept in 64 bits and limited here, so a large total cannot wrap when it is
        // stored in 32.
        fleet.number = static_cast<int32_t>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
        fleet.bodyId = static_cast<int16_t>(SEctypeMapView::leadingBody(info));
        ShipTeam* team = ShipTeam::createWithData(fleet);
        if (!team) continue;
        team->setPosition(SEctypeMapView::cellPoint(fleet.x, fleet.y));
        // As in addGalaxyShipTeam, the list takes its own reference, which clearNpcShip gives
        // back.
        team->retain();
        m_otherShips.push_back(team);
        if (map) map->addChild(team, static_cast<int>(10000 - team->getPosition().y));
    }
    // Replaces the places of an earlier instance; their order decides which fleet setOwnerShip
    // puts where.
    m_playerPlaces.clear();
    for (const AttributeMap& item : items.playerPlaces)
        m_playerPlaces.push_back(
            SEctypeMapView::cellPoint(SEctypeMapView::itemInt(item, "PosX"), SEctypeMapView::itemInt(item, "PosY")));
    for (const AttributeMap& item : items.builds) {
        MSG_RESP_BUILDINFO_TEMP record;
        // Fields not filled in below then read as zero.
        std::memset(&record, 0, sizeof(record));
        const int x = SEctypeMapView::itemInt(item, "PosX"), y = SEctypeMapView::itemInt(item, "PosY");
        // The limit is applied before the narrowing cast, so a cell above 65535 cannot wrap round
        // to a small, valid-looking one.
        record.x = static_cast<uint16_t>(x > 24 ? SEctypeMapView::kFixedCell : x);
        record.y = static_cast<uint16_t>(y > 24 ? SEctypeMapView::kFixedCell : y);
        // The size before the add is the position this building will take in m_builds: 0 for the
        // first on an empty map.
        record.index = static_cast<uint16_t>(m_builds.size());
        record.type = static_cast<uint8_t>(SEctypeMapView::itemInt(item, "BuildingId"));
        record.level = static_cast<int8_t>(SEctypeMapView::itemInt(item, "LevelId"));
        placeBuild(record);
    }
}

// Unlike the page factories, this one passes the attributes on, since the view takes its mode from
// them.
engine::Node* SSpaceportMapViewFactory::createControl(int priority, AttributeMap& attributes) {
    return SSpaceportMapView::create(priority, attributes);
}
