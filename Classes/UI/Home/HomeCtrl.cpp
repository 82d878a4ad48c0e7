/*
 * Builds and runs the player's home base: onEnter loads the map and its overlay, then
 * initBuildInfo turns the stored building list into nodes on that map and adds placeholders for
 * what could still be built. Each production building shown has a record in m_collectMetas. A
 * storage query fills the record, a timer extrapolates the amount and raises the collect icon, and
 * collecting sends a new query that starts the cycle again. Records are keyed by building index,
 * because a rebuild replaces the nodes. Two more timers poll the other buildings' icons and send
 * planes over the map.
 */
#include "UI/Home/HomeCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Effects/BaseAnimate.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRemoveSelf.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TileMap.h"

namespace {

// Holds the one reference that new gave; releaseHomeCtrl gives it back.
HomeCtrl* s_home = nullptr;

constexpr int kGuideQuest = 205;
constexpr int kSoundCollect = 25;
constexpr int kGuideBuildingType = 22;
constexpr int kLeagueRow = 4;
// Shown per production type: at most three He3, three metal, four money.
constexpr int kShownPerType[4] = {0, 3, 3, 4};

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// The result is null when the table has no such row or key, so callers test it or pass it on to
// parsePosition, which accepts null.
const char* buildingAttr(int type, const char* key) {
    return SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, key);
}

bool visiting() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting;
}

STaskGuideUI* guide() {
    return STaskGuideUI::hasInstance() ? STaskGuideUI::getInstance() : nullptr;
}

// The microsecond difference may be negative and then corrects the seconds: from 10.9 s to 12.1 s
// gives 2000 - 800 = 1200 ms.
double millisecondsSince(const engine::Clock::TimeOfDay& t) {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    return (now.sec - t.sec) * 1000.0 + (now.usec - t.usec) / 1000.0;
}

// The main quest 205 of the stored task list, or null.
const MSG_RESP_TASKINFO_TEMP* guideQuest(PlayerInfoCtrl* player) {
    const MSG_RESP_TASKINFO* tasks = player->getPlayerTaskInfo();
    if (tasks == nullptr) return nullptr;
    // The count comes from a received record, so it is clamped to the array before it bounds the
    // loop.
    const int count = std::clamp<int>(tasks->taskCount, 0, MSG_RESP_TASKINFO::kMaxTasks);
    for (int i = 0; i < count; ++i)
        if (tasks->tasks[i].kind == 0 && tasks->tasks[i].taskId == kGuideQuest) return &tasks->tasks[i];
    return nullptr;
}

// "%d,%d" into x and y; false (both untouched) otherwise.
bool parsePosition(const char* text, int& x, int& y) {
    // Parsed into locals first, because sscanf may fill one number and then fail: "120,abc" sets a
    // but must leave x alone.
    int a = 0, b = 0;
    if (!text || std::sscanf(text, "%d,%d", &a, &b) != 2) return false;
    x = a;
    y = b;
    return true;
}

// A null start node gives null, so lookups below a layout that did not load need no test of their
// own.
engine::Node* child(engine::Node* from, const char* path) {
    return from ? LayoutManager::GetChildByID(path, from) : nullptr;
}

}  // namespace

// ---- the tracked record ----

int HomeCtrl::SColResBuildingMeta::getNewestValue() const {
    // Extrapolates from the last answer in whole seconds. With amount 500, 2 per second and 90.7 s
    // gone, the result is 500 + 2 * 90 = 680. It is not capped at the capacity; check() does that
    // comparison.
    const long long elapsed = static_cast<long long>(millisecondsSince(queryTime) / 1000.0);
    const double v = static_cast<double>(static_cast<float>(amount) + perSecond * static_cast<float>(elapsed));
    // Converting an out-of-range double to int is undefined, so both ends are clamped first. The
    // negated comparison also catches NaN, which would fail a plain >= test.
    if (!(v < 2147483647.0)) return 2147483647;
    if (!(v > -2147483648.0)) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Bit 1 means there is enough to collect, bit 2 that the store is full. Bit 1 comes at 100 units
// or a tenth of the capacity, whichever is less: 60 for a capacity of 600, 100 for 5000. A
// capacity of 0 means no usable answer has arrived, so no bit is set.
void HomeCtrl::SColResBuildingMeta::check() {
    flags = 0;
    if (capacity == 0) return;
    const int v = getNewestValue();
    if (v >= 100 || static_cast<float>(v) >= static_cast<float>(capacity) * 0.1f) flags |= 1;
    if (v >= capacity) flags |= 2;
}

// ---- the singleton ----

HomeCtrl* HomeCtrl::sharedHomeCtrl() {
    if (s_home == nullptr) {
        // Stored before init() runs, so a call to sharedHomeCtrl() from within init() gets this
        // object instead of making a second one.
        s_home = new HomeCtrl();
        s_home->init();
    }
    return s_home;
}

bool HomeCtrl::hasInstance() {
    return s_home != nullptr;
}

void HomeCtrl::releaseHomeCtrl() {
    if (s_home == nullptr) return;
    HomeCtrl* home = s_home;
    // Cleared before the node is removed, so hasInstance() already answers false to code that runs
    // during the removal.
    s_home = nullptr;
    home->removeFromParentAndCleanup(true);
    home->release();
}

bool HomeCtrl::init() {
    engine::Log::print("HomeCtrl::init()");
    return BuildingScene::init();
}

// ---- entering and leaving ----

void HomeCtrl::onEnter() {
    engine::Log::print("HomeCtrl::onEnter()");
    init();
    BuildingScene::onEnter();
    const engine::Size2 win = engine::Stage::get().winSize();
    // The map has to come first: getBuildingLayer() returns the map node once there is one, and
    // the overlay, decoration, buildings and planes are all added to that layer.
    m_homeMap = engine::TileMap::create(kMapFile);
    if (m_homeMap) {
        initMap(m_homeMap);
        initMapWithMaxMinScale(0.5f, 2.f);
        reorderChild(m_homeMap, -1);
        const engine::Size2 size = m_homeMap->getContentSize();
        // Starts at half size and grows only as far as needed to cover the window. For a 2000x1600
        // map in a 1200x1080 window, the width asks for 0.6, which leaves a height of 960, so the
        // height raises it to 0.675. The second step can only enlarge, so the width stays covered.
        float s = 0.5f;
        if (size.width * 0.5f < win.width) s = win.width / size.width;
        if (size.height * s < win.height) s = win.height / size.height;
        m_homeMap->setScale(s);
        // Centres the scaled map, then moves it by 100 map units in y; multiplying by s keeps that
        // shift the same part of the map at any scale.
        m_homeMap->setPosition(-(size.width * s) / 2 + win.width / 2, -(size.height * s) / 2 + win.height / 2 - 100 * s);
    } else {
        engine::Log::print("HomeCtrl::onEnter() no map %s", kMapFile);
    }
    engine::Node* layer = getBuildingLayer();
    LayoutManager* layouts = LayoutManager::shareLayoutManager();
    m_mapAnim = layouts->LoadFromFile(kOverlayLayout, 0);
    if (m_mapAnim) {
        m_mapAnim->setPosition(200, 200);
        layer->addChild(m_mapAnim, kOverlayZOrder);
        MainUICtrl* hud = MainUICtrl::hasInstance() ? MainUICtrl::shareMainUICtrl() : nullptr;
        // Finds an overlay button and gives it its tag. The tap function is connected only if the
        // HUD exists at this moment, and a missing button is logged and returned as null, so the
        // members set from it may be null.
        auto button = [&](const char* path, int tag) {
            auto* b = dynamic_cast<SScale9Button*>(child(m_mapAnim, path));
            if (!b) {
                engine::Log::print("HomeCtrl::onEnter() no button %s", path);
                return b;
            }
            b->setTag(tag);
            if (hud) b->setTapFunc(hud, ENGINE_CALLND(MainUICtrl::uiButtonCallback));
            return b;
        };
        m_battleButton = button("19/10", kTagBattle);
        m_leagueButton = button("20/11", kTagLeague);
        // The tutorial is given these buttons only if it already exists; entering the base does
        // not create it.
        if (STaskGuideUI* g = guide()) {
            if (m_battleButton) g->setGuideScale9Button(5, m_battleButton, 1);
            if (m_leagueButton) g->setGuideScale9Button(6, m_leagueButton, 1);
        }
        m_leagueEntry = child(m_mapAnim, "20");
        m_spareEntry = child(m_mapAnim, "23");
        m_spareButton = button("23/11", kTagSpare);
    } else {
        engine::Log::print("HomeCtrl::onEnter() no overlay %s", kOverlayLayout);
    }
    m_decoration = layouts->LoadFromFile(kDecorationLayout, -61);
    if (m_decoration) {
        m_decoration->setPosition(0, 1050);
        m_decoration->setScale(1.5f);
        layer->addChild(m_decoration, -1);
    }
    m_wormholeEntry = child(m_mapAnim, "22");
    if (m_wormholeEntry) {
        // Stays hidden until initBuildInfo, or a finished upgrade, finds the type 0 building above
        // level 4.
        m_wormholeEntry->setVisible(false);
        m_wormholeButton = dynamic_cast<SScale9Button*>(child(m_wormholeEntry, "1/1"));
        if (m_wormholeButton) {
            m_wormholeButton->setTag(kTagWormhole);
            if (MainUICtrl::hasInstance())
                m_wormholeButton->setTapFunc(MainUICtrl::shareMainUICtrl(), ENGINE_CALLND(MainUICtrl::uiButtonCallback));
        }
    }
    // Has to follow the overlay set-up, since it shows or hides the wormhole and league entries
    // found above.
    initBuildInfo();
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(HomeCtrl::onRespGetStorgeResource), "1233");
    n.addObserver(this, ENGINE_NOTIFY(HomeCtrl::onMSG_RESP_QUERYSTORAGEINFO), "1243");
    schedule(ENGINE_TIMER(HomeCtrl::checkBuildingIcons), kIconCheckInterval);
    schedule(ENGINE_TIMER(HomeCtrl::showPlane), kPlaneInterval);
    // Run once by hand so the icons are right at once instead of after the first interval.
    checkBuildingIcons(0);
    if (!m_planeLayer) {
        m_planeLayer = engine::Node::create();
        layer->addChild(m_planeLayer, kPlaneLayerZOrder);
    }
}

// Undoes onEnter: observers and timers go first, so that nothing calls back into a half-dismantled
// base, then the overlay nodes, and the map last, because it is the parent of the others.
void HomeCtrl::onExit() {
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, "1233");
    n.removeObserver(this, "1243");
    unschedule(ENGINE_TIMER(HomeCtrl::checkBuildingIcons));
    unschedule(ENGINE_TIMER(HomeCtrl::showPlane));
    unschedule(ENGINE_TIMER(HomeCtrl::checkShowCollectIcon));
    if (m_planeLayer) m_planeLayer->removeFromParentAndCleanup(true);
    m_planeLayer = nullptr;
    if (m_mapAnim) m_mapAnim->removeFromParentAndCleanup(true);
    m_mapAnim = nullptr;
    if (m_decoration) m_decoration->removeFromParentAndCleanup(true);
    m_decoration = nullptr;
    // These point into the overlay that was just removed and hold no reference of their own, so
    // they must not outlive it.
    m_battleButton = m_leagueButton = m_spareButton = m_wormholeButton = nullptr;
    m_leagueEntry = m_spareEntry = m_wormholeEntry = nullptr;
    BuildingScene::onExit();
    if (m_homeMap) {
        m_homeMap->removeFromParentAndCleanup(false);
        // The base was handed this same node by initMap, so its pointer is dropped too.
        m_map = nullptr;
    }
    m_homeMap = nullptr;
}

// ---- the buildings ----

void HomeCtrl::initBuildInfo() {
    engine::Log::print("%s", "initBuildInfo");
    // Stopped while the records it walks are rebuilt. It is started again near the end, and only
    // on the player's own base.
    unschedule(ENGINE_TIMER(HomeCtrl::checkShowCollectIcon));
    m_collectMetas.clear();
    STaskGuideUI* g = guide();
    // While the tutorial points at a building node for this guide type, a rebuild would destroy
    // the node under it, so the present buildings are left standing.
    if (!visiting() && g && g->getBuildID() != -1 && g->getGuideNode(1) != nullptr &&
        g->getGuideType() == kGuideBuildingType) {
        engine::Log::print("%s:GUIDE HAS Start ", "initBuildInfo");
        return;
    }
    int keptIndex = -1;
    // The selected node is about to be destroyed, so the selection is remembered by the building's
    // index and given to the new node with that index. Without a record there is no index to find
    // it by, and the selection is dropped.
    if (m_curBuilding && m_selectMode != 0 && m_curBuilding->getRecord()) {
        keptIndex = m_curBuilding->getRecord()->index;
        m_curBuilding = nullptr;
    } else {
        m_curBuilding = nullptr;
        m_selectMode = 0;
    }
    const int keptMode = m_selectMode;
    clearBuildingList();
    // Put back whatever clearBuildingList does to it, so that a restored selection goes on in the
    // same mode.
    m_selectMode = keptMode;
    // The const is cast away because the loop writes each building's map position back into the
    // player's stored list.
    auto* list = const_cast<MSG_RESP_BUILDINFO*>(hub()->getPlayerBuildInfo());
    const int count = std::clamp<int>(list->count, 0, MSG_RESP_BUILDINFO::kMaxBuildings);
    int shown[4] = {0, 0, 0, 0};
    int x = 0, y = 0;
    for (int i = 0; i < count; ++i) {
        MSG_RESP_BUILDINFO_TEMP* entry = &list->entries[i];
        const int type = entry->type;
        const char* cls = buildingAttr(type, "BuildingClass");
        // Only types of class 0 belong on this map. A type without a table row gives null and is
        // skipped as well.
        if (!cls || std::strcmp(cls, "0") != 0) continue;
        const bool production = type >= 1 && type <= 3;
        std::string key = "pos";
        if (production) {
            // Production types may occur several times and take the spots pos1, pos2 and so on in
            // list order. The second metal building raises shown[2] from 1 to 2 and uses "pos2",
            // and a fourth is left out because the limit for type 2 is three. Every other type has
            // the single key "pos".
            if (shown[type] >= kShownPerType[type]) continue;
            key += std::to_string(++shown[type]);
        }
        parsePosition(buildingAttr(type, key.c_str()), x, y);
        entry->x = static_cast<uint16_t>(x);
        entry->y = static_cast<uint16_t>(y);
        // Creates the storage record and asks the server for its figures; the collect icon depends
        // on that answer.
        if (production) addCollectResMetaItem(entry->index, type);
        const engine::Vec2 p(static_cast<float>(x), static_cast<float>(y));
        Kv2Build* building = Kv2Build::createWithData(p, entry);
        if (!building) continue;
        // A build still running is put back into its upgrading state, since the node is new and
        // knows nothing of it.
        if (entry->secondsLeft > 0) building->upgrade();
        building->setPosition(p);
        getBuildingLayer()->addChild(building, zOrderOf(p.y));
        building->setAnchorPoint(engine::Vec2(0, 0));
        // The layer owns the node, and this adds the list's own reference.
        trackBuilding(building);
        if (type == 9) hub()->SendClientMessage(2624);
        if (keptIndex >= 0 && !m_curBuilding && entry->index == keptIndex) {
            m_curBuilding = building;
            building->startSelection();
        }
    }
    // The building that was selected is no longer in the list, so the kept mode has nothing to
    // apply to.
    if (keptIndex >= 0 && !m_curBuilding) m_selectMode = 0;
    // The tutorial's step must point at the new node. For this guide type the view also moves
    // there, and the next step shows only once that move has ended.
    if (!visiting() && g && g->getBuildID() != -1) {
        if (Kv2Build* target = getBuildByBuildID(g->getBuildID())) {
            g->setGuideKv2Build(1, target, 0);
            if (g->getGuideType() == kGuideBuildingType)
                focusNode(target, 0.4f, engine::ActionCall::create(g, ENGINE_CALL(STaskGuideUI::showNextNow)));
        }
    }
    if (!visiting()) schedule(ENGINE_TIMER(HomeCtrl::checkShowCollectIcon), kCollectIconInterval);
    // Runs after the real buildings are in place, because it adds the placeholders to the same
    // list.
    updateAvailableBuild();
    onCheckCanUpgrade(0);
    if (m_wormholeEntry)
        if (Kv2Build* centre = getBuildByBuildID(0))
            if (centre->getRecord()) m_wormholeEntry->setVisible(centre->getRecord()->level > 4);
}

// Adds a tinted placeholder for a building the player does not have yet. It carries no record,
// which is how the icon code and others tell it from a real building. A missing or malformed
// position is logged and nothing is added.
void HomeCtrl::addAvailableBuilding(int typeId, const char* position) {
    int x = 0, y = 0;
    if (!parsePosition(position, x, y)) {
        engine::Log::print("HomeCtrl::updateAvailableBuild() type %d has no position", typeId);
        return;
    }
    Kv2Build* building = Kv2Build::createBuilding(typeId);
    if (!building) return;
    building->setAvailable(true);
    building->setPosition(static_cast<float>(x), static_cast<float>(y));
    building->setHueMode(true);
    getBuildingLayer()->addChild(building, zOrderOf(static_cast<float>(y)));
    trackBuilding(building);
}

void HomeCtrl::updateAvailableBuild() {
    // Collected first and removed afterwards, because removeBuilding changes the list this loop
    // walks.
    std::vector<Kv2Build*> offered;
    for (Kv2Build* b : getBuildingList())
        if (b->getTag() == Kv2Build::kNewBuildingTag) offered.push_back(b);
    for (Kv2Build* b : offered) removeBuilding(b);
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // The rows' values as their maps' GetProps gives them, no map made.
    const unsigned table = StaticTableSlot::Building;
    // An empty value counts as missing. Positions pass a null fallback, which addAvailableBuilding
    // then rejects with a log line.
    auto props = [source, table](int row, const char* key, const char* fallback) {
        const char* v = source->findValue(table, row, key);
        return v && *v ? v : fallback;
    };
    for (const int key : source->firstKeys(table)) {
        const int id = BaseXMLReader::readInt(props(key, "BuildingID", ""));
        if (BaseXMLReader::readInt(props(key, "BuildingClass", "")) != 0) continue;
        const int n = builds->getAllBuildingNumberByID(id);
        if (id >= 1 && id <= 3) {
            const int limit = builds->getBuildLimitByID(id);
            if (n >= limit) continue;
            engine::Log::print("Add Available Building:%d", id);
            // Offers the spots after those in use: with one built and a limit of three, i is 1 and
            // 2, giving pos2 and pos3. The bound of 4 holds even if the limit is higher, so
            // nothing beyond pos4 is asked for.
            for (int i = n; i < limit && i < 4; ++i) {
                const std::string position = "pos" + std::to_string(i + 1);
                addAvailableBuilding(id, props(key, position.c_str(), nullptr));
            }
        } else if (n < 1) {
            if (!source->hasPropertyMap(StaticTableSlot::Building, id, 0)) continue;
            const std::string depend =
                BaseXMLReader::GetProps(source->FindPropertyMap(StaticTableSlot::Building, id, 0), "Dependbuilding", "");
            // A type that names no dependency is never offered here.
            if (depend.empty()) continue;
            std::vector<std::string> parts;
            ZurEvadi::split(depend, ":", parts);
            if (parts.size() < 2) {
                engine::Log::print("HomeCtrl::updateAvailableBuild() type %d: bad Dependbuilding \"%s\"", id,
                                   depend.c_str());
                continue;
            }
            // The value reads "type:level": "0:2" offers the building once type 0 has a stored
            // level of at least 2. A type the base lacks has a level below zero, so "0:0" would
            // still require one to exist.
            const int needType = BaseXMLReader::readInt(parts[0].c_str());
            const int needLevel = BaseXMLReader::readInt(parts[1].c_str());
            if (builds->getBuildingLevelByID(needType) >= needLevel) {
                addAvailableBuilding(id, props(key, "pos", nullptr));
                engine::Log::print("Add Available Building:%d", id);
            }
        }
    }
    // Read from the table once; a negative value means it has not been read yet.
    if (m_leagueLevel < 0)
        m_leagueLevel = BaseXMLReader::readInt(source->FindAttribute(StaticTableSlot::SysParam, kLeagueRow, 0, "LeagueCityLevel"));
    // Stored levels start at 0 and the table's count at 1, so a LeagueCityLevel of 5 is met by a
    // stored level of 4.
    const bool league = builds->getBuildingLevelByID(0) + 1 >= m_leagueLevel;
    if (m_leagueEntry) m_leagueEntry->setVisible(league);
    if (m_leagueButton) m_leagueButton->Enabled(league);
    if (m_spareEntry) m_spareEntry->setVisible(false);
}

engine::Vec2 HomeCtrl::findFreePositionFromMap(Kv2Build* building) {
    const engine::Size2 win = engine::Stage::get().winSize();
    engine::Node* layer = getBuildingLayer();
    // The search starts from the map point now at the middle of the window, so the new building
    // appears where the player is looking.
    const engine::Vec2 c = layer->convertToNodeSpace(engine::Vec2(win.width / 2, win.height / 2));
    if (!building) return c;
    const int w = static_cast<int>(building->getBGSize().width);
    const int h = static_cast<int>(building->getBGSize().height);
    // (a, b) is the offset from the footprint's centre to its top corner, and (-a, -b) to its
    // bottom corner. A 200x100 footprint gives a = 50 and b = 75.
    const float a = static_cast<float>((w - h) / 2.0);
    const float b = static_cast<float>((w + h) / 4.0);
    const engine::Size2 mapSize = layer->getContentSize();
    // Moves the building as it tests, since hitTest works on the node's own position. After a
    // success the building therefore already stands on the spot returned.
    auto fits = [&](int x, int y) {
        building->setPosition(static_cast<float>(x), static_cast<float>(y));
        hitTest(building, false);
        if (building->getIsCovered()) return false;
        const int X = static_cast<int>(x - mapSize.width / 2);
        const int Y = static_cast<int>(y - mapSize.height / 2);
        const double A = a, B = b;
        // The buildable area is a diamond around the map's middle, 1000 wide and 500 high to each
        // side. Its edges run parallel to the footprint's, so testing the bottom corner against
        // the lower edges and the top corner against the upper ones is enough. With a = 50, b = 75
        // and X = 0, Y = -400 just passes (-475 against -475) and Y = -401 is refused.
        if (Y - B < 0.5 * (X - A) - 500) return false;
        if (Y + B > 0.5 * (X + A) + 500) return false;
        if (Y - B < -0.5 * (X - A) - 500) return false;
        if (Y + B > -0.5 * (X + A) + 500) return false;
        return true;
    };
    const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
    const int xHigh = static_cast<int>(c.x + 500), yHigh = static_cast<int>(c.y + 450);
    // The passes search up-right, up-left, down-left and down-right of the start in steps of 40,
    // and the first fit wins, not the nearest. Leftward columns stop above x = 500 and downward
    // rows above y = 450; from x = 700 the leftward columns are 700, 660, 620, 580 and 540.
    for (int pass = 0; pass < 4; ++pass) {
        const bool xUp = pass == 0 || pass == 3;
        const bool yUp = pass == 0 || pass == 1;
        for (int x = cx; xUp ? x < xHigh : x > 500; x += xUp ? 40 : -40)
            for (int y = cy; yUp ? y < yHigh : y > 450; y += yUp ? 40 : -40)
                if (fits(x, y)) return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    }
    // Nothing fitted, so the building is put back at the start. The return value does not tell the
    // caller so.
    building->setPosition(c);
    return c;
}

void HomeCtrl::handleBuildingFinish(engine::Object* object) {
    engine::Log::print("HomeCtrl::handleBuildingFinish()");
    // The base handles the message first, so the checks below see the state after the finished
    // build.
    BuildingScene::handleBuildingFinish(object);
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* data = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    // The index is read from bytes 12 to 15, so at least 16 bytes are needed. A foreign object or
    // an empty message ends here too.
    if (CModuleBase::RecordLength("HomeCtrl::handleBuildingFinish", data, m ? m->GetMsgLength() : 0, 16) < 0) return;
    const int index = msgfield::read32(data + 12);
    bool centre = false;
    for (Kv2Build* b : getBuildingList())
        if (b->getRecord() && b->getRecord()->index == index && b->getBuildType() == 0) centre = true;
    // A finished type 0 building can meet the conditions of other types, so the offers are worked
    // out again; any other finish can only move the tutorial on.
    if (centre)
        updateAvailableBuild();
    else
        checkTaskGuide(0);
}

void HomeCtrl::afterRespRespBuildcomplete(const MSG_RESP_BUILDCOMPLETE* record) {
    if (!record) return;
    Kv2Build* b = getBuildByIndexID(record->index);
    if (!b || !b->getRecord()) return;
    // For a building already tracked this just sends a new query, as its rates may have changed
    // with the level. A non-production type gets a record whose capacity is never filled in, so
    // check() leaves it unflagged.
    addCollectResMetaItem(b->getRecord()->index, b->getBuildType());
    if (b->getBuildType() == 0 && b->getRecord()->level > 4) setWormholeVisible(true);
}

void HomeCtrl::setExtTouchEnabled(bool on) {
    BuildingScene::setExtTouchEnabled(on);
    if (!m_mapAnim) return;
    // These buttons lie in the overlay and are switched here one by one; any of them may be
    // missing from the layout.
    for (SScale9Button* b : {m_battleButton, m_leagueButton, m_wormholeButton, m_spareButton})
        if (b) b->setTouchEnabled(on);
}

void HomeCtrl::setWormholeVisible(bool on) {
    if (m_wormholeEntry) m_wormholeEntry->setVisible(on);
}

// ---- the tutorial lead ----

void HomeCtrl::checkTaskGuide(float) {
    if (!MainUICtrl::hasInstance()) return;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // Switched off before any of the returns below and switched on again only at lead 108 or at
    // the end for leads above 104.
    hud->setUpdaetVIPStatusImmediately(false);
    if (!MainViewCtrl::hasInstance() || MainViewCtrl::shareMainViewCtrl()->getCurrentView() != 0) return;
    // A tutorial step is not started on top of an open dialog or message box.
    if (hud->getCurrentDialog() != nullptr || hud->hasMsgBox()) return;
    PlayerInfoCtrl* player = hub();
    if (player->getPlayerInfo() == nullptr) {
        engine::Log::print("HomeCtrl::checkTaskGuide() no role record");
        return;
    }
    // The step the player has reached, as the role record holds it. Each case only tests whether
    // that step's condition is met; the number itself is not changed here.
    const int lead = player->getPlayerRoleInfo()->guide;
    // The last step is behind the player, so the check stops its own timer.
    if (lead == 108) {
        hud->setUpdaetVIPStatusImmediately(true);
        unschedule(ENGINE_TIMER(HomeCtrl::checkTaskGuide));
        return;
    }
    if (lead != 104) m_vipLeadPending = false;
    BuildInfoCtrl* buildings = player->GetBulidInfoCtrl();
    const bool homeFleet = !player->GetShipInfoCtrl()->GetHomeGalaxyShipInfo().empty();
    STaskGuideUI* g = STaskGuideUI::getInstance();
    switch (lead) {
        case 101: {
            const MSG_RESP_TASKINFO_TEMP* quest = guideQuest(player);
            if (quest && quest->finished == 0) g->StartTaskGuide(101);
            break;
        }
        // 101 waits for the quest to be finished; 103 applies once it is finished but its reward
        // has not been taken.
        case 103: {
            const MSG_RESP_TASKINFO_TEMP* quest = guideQuest(player);
            if (quest && quest->finished == 1 && quest->rewarded == 0) g->StartTaskGuide(103);
            break;
        }
        case 104:
            hud->showFirstOpenVIPAnimate();
            m_vipLeadPending = true;
            // Asks the server to move the lead on to 105.
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SETLEADNUM(105);
            break;
        case 105:
            if (buildings->getCivicCenterLevel() > 1 && homeFleet) g->StartTaskGuide(105);
            break;
        case 106:
            // A level of 0 or more means that a building of this type exists.
            if (buildings->getBuildingLevelByID(14) >= 0 && homeFleet) g->StartTaskGuide(106);
            break;
        case 107:
            if (buildings->getAllBuildingNumberByID(11) > 0) g->StartTaskGuide(107);
            break;
        default:
            break;
    }
    if (!m_vipLeadPending && lead > 104) hud->setUpdaetVIPStatusImmediately(true);
}

// ---- aircraft ----

void HomeCtrl::showPlane(float) {
    if (!m_planeLayer) return;
    static const engine::Vec2 kCorners[4] = {{0, 0}, {2000, 0}, {0, 1800}, {2000, 1800}};
    // The second modulo keeps the index in range even if the random number is negative: -3 % 4 is
    // -3, which becomes 1.
    const int r = ((ZurEvadi::getRand() % 4) + 4) % 4;
    engine::Node* team = createPlaneTeam(r);
    if (!team) return;
    team->setPosition(kCorners[r]);
    // Corner 3 - r lies diagonally opposite r: 0 flies to 3 and 1 to 2. The last action removes
    // the team, so teams do not pile up on the layer.
    team->runAction(engine::ActionSequence::create(
        {engine::ActionMoveTo::create(10.f, kCorners[3 - r]), engine::ActionRemoveSelf::create()}));
    m_planeLayer->addChild(team, 100000);
}

engine::Node* HomeCtrl::createPlaneTeam(int corner) {
    BaseAnimate* team = BaseAnimate::create();
    if (!team) return nullptr;
    // One to three planes, each on a random cell of a 6 by 6 grid. Two may share a cell, and a
    // plane whose frame is missing is simply left out.
    const int count = ((ZurEvadi::getRand() % 3) + 3) % 3 + 1;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* plane = createPlane(corner);
        if (!plane) continue;
        const int dx = ((ZurEvadi::getRand() % 6) + 6) % 6;
        const int dy = ((ZurEvadi::getRand() % 6) + 6) % 6;
        plane->setPosition(static_cast<float>(80 * dx - 3), static_cast<float>(72 * dy - 3));
        team->addChild(plane);
    }
    return team;
}

engine::Sprite* HomeCtrl::createPlane(int corner) {
    // Corners 0 and 1 start at the bottom and fly upwards, 2 and 3 fly downwards, and each
    // direction has its own frame.
    const int number = corner <= 1 ? 2 : 1;
    engine::Sprite* plane = engine::Sprite::createWithSpriteFrameName("plane" + std::to_string(number) + ".png");
    if (!plane) return nullptr;
    const engine::Size2 size = plane->getContentSize();
    // The shadow is a child of the plane, so it moves and flips with it.
    if (engine::Sprite* shadow =
            engine::Sprite::createWithSpriteFrameName("plane" + std::to_string(number) + "_shadow.png")) {
        shadow->setPosition(size.width * 0.5f, size.height * 0.5f - 200);
        plane->addChild(shadow);
    }
    // Corner 0 flies right and corner 3 left, yet both are mirrored, because they use different
    // frames.
    plane->setScaleX(corner == 0 || corner == 3 ? -1.f : 1.f);
    return plane;
}

// ---- collection ----

void HomeCtrl::addCollectResMetaItem(int index, int type) {
    // The record must exist before the query goes out, since the answer handler ignores indexes it
    // does not know. An existing record keeps its figures until the answer comes.
    if (m_collectMetas.find(index) == m_collectMetas.end()) {
        SColResBuildingMeta meta;
        meta.index = index;
        meta.buildType = type;
        m_collectMetas[index] = meta;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_QUERYSTORAGEINFO(index, type);
}

int HomeCtrl::getResBuildingProductionPerHour(int index) const {
    auto it = m_collectMetas.find(index);
    return it == m_collectMetas.end() ? 0 : it->second.perHour;
}

void HomeCtrl::refreshIcon(int index) {
    if (Kv2Build* b = getBuildByIndexID(index)) {
        // Taken off first so that the icon is built anew for the present state.
        b->removeBuildingIcon();
        b->showBuildingIcon();
    }
}

void HomeCtrl::onMSG_RESP_QUERYSTORAGEINFO(engine::Object* object) {
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* data = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    if (CModuleBase::RecordLength("HomeCtrl::onMSG_RESP_QUERYSTORAGEINFO", data, m ? m->GetMsgLength() : 0, 45) < 0)
        return;
    auto it = m_collectMetas.find(msgfield::read32(data + 4));
    if (it == m_collectMetas.end()) return;
    SColResBuildingMeta& meta = it->second;
    // Clearing the flags lets checkShowCollectIcon look at this building again after a collection.
    meta.flags = 0;
    meta.queryTime = engine::Clock::timeOfDay();
    // Has to be noted before the new capacity overwrites the old one.
    const bool first = meta.capacity == 0;
    if (meta.buildType >= 1 && meta.buildType <= 3) {
        // The answer carries three groups of 12 bytes from offset 9, one per production type,
        // which makes up the 45 bytes required. Metal, type 2, reads its rate at 21, its capacity
        // at 25 and its amount at 29.
        const unsigned char* group = data + 9 + 12 * (meta.buildType - 1);
        meta.perHour = msgfield::read32(group);
        meta.perSecond = static_cast<float>(meta.perHour) / 3600.f;
        meta.capacity = msgfield::read32(group + 4);
        meta.amount = msgfield::read32(group + 8);
    }
    // Only the first answer may raise the icon at once. Later ones leave it to the timer, which
    // extrapolates from the new amount.
    if (!first) return;
    meta.check();
    if (meta.flags & 1) refreshIcon(meta.index);
}

void HomeCtrl::checkShowCollectIcon(float) {
    for (auto& entry : m_collectMetas) {
        SColResBuildingMeta& meta = entry.second;
        // The icon is already up; skipping it keeps it from being rebuilt on every tick.
        if (meta.flags & 1) continue;
        meta.check();
        if (meta.flags & 1) refreshIcon(meta.index);
    }
}

void HomeCtrl::harvest() {
    Kv2Build* b = getCurrentBuild();
    if (!b || !b->getRecord()) return;
    const int index = b->getRecord()->index;
    switch (b->getBuildType()) {
        case 1:
            collectHe3(index, true, true);
            break;
        case 2:
            collectMetal(index, true, true);
            break;
        case 3:
            collectGold(index, true, true);
            break;
        default:
            break;
    }
}

// This and the two methods after it ignore their last argument. The kind they pass chooses only
// the animation and its place; the server is told just the index.
void HomeCtrl::collectHe3(int index, bool playSound, bool) {
    collect(index, playSound, 1);
}

void HomeCtrl::collectMetal(int index, bool playSound, bool) {
    collect(index, playSound, 2);
}

void HomeCtrl::collectGold(int index, bool playSound, bool) {
    collect(index, playSound, 3);
}

void HomeCtrl::collect(int index, bool playSound, int kind) {
    Kv2Build* b = getBuildByIndexID(index);
    if (!b) return;
    // With this flag set the player gets a message, and nothing is requested.
    if (b->getFullRes()) {
        Alert::getInstance()->show(CCLocalizedString("HomeCtrl0", "HomeCtrl0"), kToastSeconds);
        return;
    }
    const int type = b->getBuildType();
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->hideBuildingButtons(false);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_GETSTORAGERESOURCE(index);
    if (playSound) AudioPlayer::getInstance()->play(kSoundCollect);
    // The hide may have rebuilt nothing, but the node must still be ours.
    if (!isOnList(b)) return;
    engine::Node* bg = b->getBuildingIconBg();
    // Without an icon on show, a 90x60 one is assumed, and the height is worked out from the
    // building's sprite instead.
    const engine::Size2 size = bg ? bg->getContentSize() : engine::Size2(90, 60);
    float base = 0.f;
    if (!bg) {
        engine::Sprite* sprite = b->getBuildingSprite();
        const double height = sprite ? sprite->getContentSize().height * sprite->getScaleY() : 0.0;
        const engine::Size2 foot = b->getBGSize();
        // The sprite's height less a quarter of the footprint's width plus height, at the
        // building's scale. A 180 high sprite on a 160x120 footprint at scale 1 gives 180 - 70 =
        // 110, so the money animation starts at y = -20 and the metal one at -6.
        base = static_cast<float>(height - (foot.width + foot.height) / 4.0 * b->getScaleFactor());
    }
    engine::Vec2 point;
    int animation = 0;
    switch (kind) {
        case 3:
            point = bg ? bg->getPosition() - engine::Vec2(0, size.height / 2 + 90) : engine::Vec2(0, base - 130);
            animation = 56;
            break;
        case 2:
            point = bg ? bg->getPosition() - engine::Vec2(0, size.height / 2 + 104) : engine::Vec2(-20, base - 116);
            animation = 55;
            break;
        default:
            point = bg ? b->getBuildingIconBgPos() - engine::Vec2(size.width / 2, 0) : engine::Vec2(-3, base + 36);
            point.y -= size.height / 2;
            point.x += b->getBuildingIconPos().x;
            animation = 35;
            break;
    }
    ZurEvadi::animateAtNode(animation, 0, b, point, nullptr);
    // Removed at once, without waiting for the server's answer.
    b->removeBuildingIcon();
    // Sent after the collect request, so that the answer gives what is left in the store; it also
    // resets the flags that bring the icon back.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_QUERYSTORAGEINFO(index, type);
}

void HomeCtrl::onRespGetStorgeResource(engine::Object* object) {
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* data = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    // The index fills the last four of the 20 bytes needed, after the three amounts at 4, 8 and
    // 12.
    if (CModuleBase::RecordLength("HomeCtrl::onRespGetStorgeResource", data, m ? m->GetMsgLength() : 0, 20) < 0)
        return;
    Kv2Build* b = getBuildByIndexID(msgfield::read32(data + 16));
    if (!b) return;
    const int he3 = msgfield::read32(data + 4);
    const int metal = msgfield::read32(data + 8);
    const int money = msgfield::read32(data + 12);
    // One collection yields one kind of resource, so the first positive amount is the one shown,
    // and nothing appears when all are zero.
    if (he3 > 0)
        b->claimResource(CCLocalizedString("IncreaseQuantity_He3", "IncreaseQuantity_He3"), he3);
    else if (metal > 0)
        b->claimResource(CCLocalizedString("Lottery_ItemMetal", "Lottery_ItemMetal"), metal);
    else if (money > 0)
        b->claimResource(CCLocalizedString("IncreaseQuantity_Gold", "IncreaseQuantity_Gold"), money);
}

// ---- building icons ----

void HomeCtrl::showBuildingIcons(int type, bool on) {
    // Switches only the first building of the type that has a record; placeholders are passed
    // over, and a type not on the map is ignored.
    for (Kv2Build* b : getBuildingList()) {
        if (!b->getRecord() || b->getBuildType() != type) continue;
        if (on)
            b->showBuildingIcon();
        else
            b->removeBuildingIcon();
        return;
    }
}

void HomeCtrl::showBuildingAnimate(int type, bool on) {
    if (Kv2Build* b = getBuildByBuildID(type)) b->showAnimate(on);
}

void HomeCtrl::checkBuildingIcons(float) {
    PlayerInfoCtrl* player = hub();
    // Repair dock.
    const BruiseShipRepair& repair = player->GetFightInfoCtrl()->getNowBruiseShipInfo();
    // The repair time left was true at referenceTime, which is kept in whole seconds, so the time
    // since then is taken off.
    engine::Clock::TimeOfDay received;
    received.sec = repair.referenceTime;
    received.usec = 0;
    // The cast drops fractions, so a repair with half a second left already counts as done.
    const bool repairing =
        repair.shipCount != 0 && static_cast<int>(repair.timeLeft - millisecondsSince(received) / 1000.0) > 0;
    // An idle dock is animated; its icon also needs damaged ships waiting.
    showBuildingAnimate(32, !repairing);
    showBuildingIcons(32, !repairing && !player->GetFightInfoCtrl()->GetBruiseShipInfo().empty());
    showBuildingIcons(11, true);
    // Recruitment.
    CCommanderCtrl* commanders = player->GetCommanderInfoCtrl();
    // The wait was given relative to the moment GetCreateCommTimer holds: 600 s received 450 s ago
    // leaves 150. An expired wait counts as zero.
    const long long remaining = std::max<long long>(
        0, commanders->getNextInviteTime() + (commanders->GetCreateCommTimer().sec - engine::Clock::timeOfDay().sec));
    // A free recruitment needs the wait to be over and byte 163 of the role record to be non-zero.
    const bool free = remaining <= 0 && reinterpret_cast<const uint8_t*>(player->getPlayerRoleInfo())[163] != 0;
    const bool discount = !commanders->isRecruitDiscountOvertime() && commanders->getRecruitDiscountLastNum() > 0;
    // Cleared when the free state changes or no discount runs, so that the branches below start
    // afresh. During a steady discount the icon is left up.
    if (free != m_lastFreeRecruit || !discount) {
        showBuildingIcons(5, false);
        showBuildingAnimate(5, false);
    }
    // A free recruitment shows the icon, a discount the icon and the animation, and neither of
    // them the animation alone.
    if (free) {
        showBuildingIcons(5, true);
    } else if (discount) {
        showBuildingIcons(5, true);
        showBuildingAnimate(5, true);
    } else {
        showBuildingAnimate(5, true);
    }
    m_lastFreeRecruit = free;
    // Shipyard.
    const size_t queued = player->GetShipInfoCtrl()->GetBulidShipInfo().size();
    const int level = player->GetBulidInfoCtrl()->getBuildingLevelByID(7);
    if (queued != 0 && level >= 0) {  // no shipyard on the base: no slots to count
        // The slots come from the shipyard's row for its level, plus one if tech 105 has been
        // learned.
        int slots = BaseXMLReader::readInt(
            SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 7, level, "ShipProductionQueue"));
        if (player->GetTechInfoCtrl()->getLevelFromID(105) > 0) ++slots;
        // With every slot in use the icon goes; with one still free it stays as it was.
        if (slots == static_cast<int>(queued)) showBuildingIcons(7, false);
    } else {
        showBuildingIcons(7, true);
    }
    showBuildingAnimate(7, queued != 0);
    // Research.
    bool researchable = false;
    TechInfoCtrl* tech = player->GetTechInfoCtrl();
    // Searched only while nothing is being researched. One tech below its maximum level is enough,
    // so both loops stop at the first one found.
    if (tech->getTechInfo()->queueCount == 0) {
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        for (unsigned slot : {unsigned(StaticTableSlot::BuildingTech), unsigned(StaticTableSlot::WeaponTech),
                              unsigned(StaticTableSlot::DefenceTech)}) {
            for (const int id : source->firstKeys(slot)) {
                const char* maxLevel = source->findValue(slot, id, "MaxLV");
                const int max = BaseXMLReader::readInt(maxLevel ? maxLevel : "");
                if (tech->getLevelFromID(id) < max) {
                    researchable = true;
                    break;
                }
            }
            if (researchable) break;
        }
    }
    if (researchable)
        showBuildingIcons(9, true);
    else
        showBuildingAnimate(9, true);
    showBuildingIcons(14, true);
    // This icon and the next are only switched on here; when their condition no longer holds, this
    // function leaves them as they are.
    if (!player->GetShipInfoCtrl()->getReadyBlueprintIDVect().empty()) showBuildingIcons(10, true);
    if (player->GetConsortiaInfoCtrl()->ShowBattleIcon()) showBuildingIcons(6, true);
}
