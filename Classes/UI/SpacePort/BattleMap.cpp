/*
 * Plays a space battle from a queue of records. The handlers registered in onEnter copy incoming
 * records into m_listBattleList, and updateBattle, run by a timer, takes the head once
 * m_bSectionEnd says that the previous section is over. A section then runs as a chain of actions
 * and timers (movement, target circle, hit effects or close-up fight) up to handleSectionEnd,
 * which applies the losses and frees the record. The section pointers point into the queued
 * record, so they die with it. The same copies go through m_listSaveList to the last-battle file,
 * and a replay sends stored records back in through the hub.
 */
#include "UI/SpacePort/BattleMap.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Common/Display/Alert.h"
#include "Common/Effects/BaseAnimate.h"
#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Effects/SShake.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/FightRecords.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ReportRecords.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/SEctypePlotUI.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/ShipTeamInfoOverview.h"
#include "UI/Portrait/Portrait.h"
#include "UI/SpacePort/BattleRecordFile.h"
#include "UI/SpacePort/BattleReport.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/SpacePort/ReciveMsgToFile.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "UI/SpacePort/SpacePortFleetMenu.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionSequence.h"
#include "engine/Files.h"
#include "engine/Gzip.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/ColorOpacity.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "engine/Touch.h"

namespace {

// Holds the reference that new gave. releaseBattleMap clears the pointer before it lets that
// reference go, so hasInstance is already false while the map is being taken down.
BattleMap* s_map = nullptr;

// The three tags are set on the overlay's buttons in UpdateBattleMapUI and told apart in
// buttonCallback, which serves all three buttons.
constexpr int kSkipTag = 12;
constexpr int kGridTag = 13;
constexpr int kSpeedTag = 11;
constexpr int kBattleMusic = 2;
constexpr float kToastSeconds = 3.5f;
constexpr int kMaxFightTeams = 100;   // fleets one set-up record may name
constexpr int kMaxFightBuilds = 200;  // as many as a planet's building list
// Fleet entries start at byte 16, after a 4-byte count at offset 12. A record of 912 bytes holds
// (912 - 16) / 448 = 2 whole entries.
constexpr int kFightTeamAt = 16;
constexpr int kFightTeamSize = 448;
// Building entries start at 14 because their count at offset 12 takes two bytes, not four as in
// the fleet record.
constexpr int kFightBuildAt = 14;
constexpr int kFightBuildSize = 12;
constexpr int kResultId = 1415;

// The battle types that run against the clock: updateBattle measures elapsed seconds for them, and
// they get the speed button and a timed skip button.
bool isTimed(BattleType type) {
    return type == kBattleInstance || type == kBattlePVP || type == kBattleLeague;
}

// A little-endian field of a record, or `def` when the record is too short.
template <typename T>
T fieldAt(const SMessage* m, int offset, T def = T()) {
    // The whole extent of the field is compared with the record's length, so a field cut off by
    // the end gives def: an int64_t at offset 3291 needs a record of at least 3299 bytes. The
    // memcpy is there because such offsets are not aligned for the type.
    if (m == nullptr || offset < 0 || m->GetMsgLength() < offset + static_cast<int>(sizeof(T))) return def;
    T v;
    std::memcpy(&v, m->getMsgData() + offset, sizeof(T));
    return v;
}

// strnlen stops at the end of the field, since a name that fills its whole field has no
// terminating zero.
std::string fixedText(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

STaskGuideUI* guide() {
    return STaskGuideUI::hasInstance() ? STaskGuideUI::getInstance() : nullptr;
}

// Gives -1 without a guide, so the comparisons with 0, 2000 and 2001 simply fail. A caller that
// has just matched one of those values may use guide() without a null check.
int guideTaskId() {
    STaskGuideUI* g = guide();
    return g ? g->getTaskID() : -1;
}

bool otherPlanet() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting;
}

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), kToastSeconds);
}

// The cast lets callers pass the result of ui() as it comes: a null node, or one that is not a
// label, is passed over.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

// Empty for a missing label, so fillCommanderPanel can compare texts without testing the node
// first.
std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : std::string();
}

// The sprite keeps its present picture when no frame of that name can be made.
void setFrame(engine::Node* node, const std::string& name) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite == nullptr) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}

// The cached close-up fight while it is on the screen, else null.
BattleScene* shownCloseFight() {
    if (!DialogFactory::hasFactory()) return nullptr;
    auto* fight =
        dynamic_cast<BattleScene*>(DialogFactory::shareFactory()->getCachedDialog(BattleScene::kDialogType));
    // The parent test tells a close-up on the screen from one that merely sits in the factory's
    // cache after closeCloseFight took it off.
    return fight && fight->getParent() ? fight : nullptr;
}

// The cached close-up fight, taken off the screen when shown; it posts no
// section end.
void closeCloseFight() {
    if (BattleScene* fight = shownCloseFight()) {
        fight->stopAllActions();
        // Taken off without clean-up because the factory keeps the dialog for the next fight; its
        // actions are stopped by hand just above.
        fight->removeFromParentAndCleanup(false);
    }
}

// The fight controller forgets a fleet node that leaves the map; a close-up
// showing it ends, as its groups read the fleet's record.
void forgetTeam(ShipTeam* team) {
    if (BattleScene* fight = shownCloseFight())
        if (fight->getSrcTeam() == team || fight->getObjTeam() == team) closeCloseFight();
    // The map's destructor comes through here too, at a time when the hub may no longer exist;
    // then there is no fight record to clear.
    if (!PlayerInfoCtrl::hasInstance()) return;
    FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
    // The section and its two fleets are cleared as one set, after which isValidFightSection
    // answers false instead of reading a fleet that is gone.
    if (fight->getSrcTeam() == team || fight->getObjTeam() == team)
        fight->setSectionData(nullptr, nullptr, nullptr);
}

}  // namespace

// The position in this array decides the handler: onEnter pairs entries 0 to 10 with their methods
// by index, while onExit walks the whole array to remove them. Reordering the ids here without
// onEnter would send records to the wrong handlers.
const char* const BattleMap::kObservedIds[11] = {"1317", "2603", "1336", "1416", "1417", "1413",
                                                 "1410", "1415", "1444", "2612", "1203"};

// ---- singleton and life cycle ----

BattleMap* BattleMap::sharedBattleMap() {
    if (s_map == nullptr) {
        // The pointer is set before init runs, so code reached from init that asks for the shared
        // map gets this one and does not build a second.
        s_map = new BattleMap();
        s_map->init();
    }
    return s_map;
}

bool BattleMap::hasInstance() {
    return s_map != nullptr;
}

void BattleMap::releaseBattleMap() {
    if (s_map == nullptr) return;
    BattleMap* map = s_map;
    // Cleared before the removal, because taking the map off its parent may run onExit and other
    // code that asks hasInstance.
    s_map = nullptr;
    map->removeFromParentAndCleanup(true);
    map->release();
}

BattleMap::BattleMap() {
    // Fixed once here: saveLastBattleData writes this file, and showGuideBattle reads it when it
    // gets a result that names no downloaded replay.
    m_strLastBattlePath = engine::Files::get().writablePath() + kLastBattleFile;
}

BattleMap::~BattleMap() {
    // The arrays hold a reference of their own on their nodes, taken in placeTeam and addBuild and
    // given back here. forgetTeam comes before the release, which may delete the fleet.
    for (ShipTeam* team : m_pShipTeamArray) {
        forgetTeam(team);
        team->release();
    }
    m_pShipTeamArray.clear();
    for (Kv2Build* build : m_pBuildArray) build->release();
    m_pBuildArray.clear();
    releaseRecords();
    delete m_pReplayBuildInfo;
}

bool BattleMap::init() {
    if (!DragView::init()) return false;
    engine::Node* map = engine::Node::create();
    if (map == nullptr) return false;
    map->setContentSize(engine::Size2(kMapWidth, kMapHeight));
    initMap(map);
    initMapWithMaxMinScale(0.5f, 1.0f);
    map->setScale(kMapScale);
    const engine::Size2 size = map->getContentSize();
    if (SpaceDynamicBg* bg =
            SpaceDynamicBg::create(static_cast<int>(size.width), static_cast<int>(size.height))) {
        bg->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        bg->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        // Order -1 keeps the backdrop behind the tiled map, which UpdateMapBg adds later at the
        // default order.
        map->addChild(bg, -1);
    }
    const engine::Size2 win = engine::Stage::get().winSize();
    map->setPosition(
        engine::Vec2(-size.width * 0.5f + 0.67f * win.width, -size.height * 0.5f + 0.6f * win.height));
    m_nTileHeight = 100;
    m_nTileWidth = 200;
    m_bQuickFight = false;
    // Carries the endurance bar and the damage number that reduceEndure makes on first use. As a
    // child of the map it moves and scales with the building it is placed over.
    m_pEffectLayer = engine::Node::create();
    map->addChild(m_pEffectLayer, kEffectZOrder);
    m_pRecorder = ReciveMsgToFile::create();
    if (m_pRecorder) addChild(m_pRecorder);
    BattleScene::registerCreator();
    return true;
}

void BattleMap::onEnter() {
    DragView::onEnter();
    m_bEnter = true;
    m_bReplay = false;
    // The first record saved after this starts the last-battle file anew; without the flag the
    // records of this battle would be added to those of the battle before.
    m_bNewSaveFile = true;
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleJumpCompleteCreateShipTeam), kObservedIds[0]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleBuildInfo), kObservedIds[1]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleGalaxyShip), kObservedIds[2]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleFightInitShipTeam), kObservedIds[3]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleFightInitBuild), kObservedIds[4]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleFightBoutBeg), kObservedIds[5]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleFightSection), kObservedIds[6]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleFightResult), kObservedIds[7]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleFortressSection), kObservedIds[8]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleSectionEnd), kObservedIds[9]);
    n.addObserver(this, ENGINE_NOTIFY(BattleMap::handleReplayBuildInfo), kObservedIds[10]);
    // Records queued before the map was entered survive only in a timed battle, whose clock starts
    // here. The other types drop them in clearBattleMsg.
    if (isTimed(m_eBattleType))
        m_tStartTime = engine::Clock::timeOfDay();
    else
        clearBattleMsg();
    m_bSectionEnd = true;
    m_nSectionCount = 0;
    m_attackerMisses = 0;
    m_pCurFightSection = nullptr;
    m_pMSG_RESP_FORTRESSSECTION = nullptr;
    UpdateMapBg();
    UpdateBattleMapUI();
    updateSpeedRate(m_nSpeedRate);
    if (m_pEffectLayer) m_pEffectLayer->setVisible(false);
    AudioPlayer::getInstance()->play(kBattleMusic);
    // updateBattle counts its waits in these ticks, both for the countdown text and for a section
    // whose attacker is missing, so changing kPumpInterval changes those times too.
    schedule(ENGINE_TIMER(BattleMap::updateBattle), kPumpInterval);
    setBattlePause(false);
}

void BattleMap::onExit() {
    m_bEnter = false;
    // The records still waiting belong in the last-battle file.
    if (m_saveScheduled) delaySaveLastBattleDataLater(0);
    stopAllActions();
    closeCloseFight();
    if (m_pTargetCircle) {
        m_pTargetCircle->removeFromParentAndCleanup(true);
        m_pTargetCircle = nullptr;
    }
    for (const char* id : kObservedIds) engine::Notifier::get().removeObserver(this, id);
    unscheduleAllSelectors();
    // The pending save timer went with the others. If the flag stayed set, saveRecord would
    // believe a save was under way after the next entry and would start no timer.
    m_saveScheduled = false;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (m_eBattleType == kBattleInstance) net->get_MSG_REQUEST_ECTYPEINFO(hub->getEctypeId(), 2, 0, 1);
    if (guideTaskId() != 2001 && MainUICtrl::hasInstance())
        MainUICtrl::shareMainUICtrl()->setUIMode(otherPlanet() ? 5 : 0);
    // Records still queued mean that the battle was left before its end. The three types tested
    // below send message 1100 only in that case; the other types send it whatever the queue holds.
    const bool leftMidFight = !m_listBattleList.empty();
    if (m_eBattleType == kBattleSpacePort || m_eBattleType == kBattlePVP ||
        m_eBattleType == kBattleAlliancePlanet) {
        if (leftMidFight) net->sendMsgWithMsgId(1100);
    } else {
        net->sendMsgWithMsgId(1100);
    }
    clearBuild();
    dropReplayBuildInfo();
    clearShip();
    hub->GetShipInfoCtrl()->ClearGalaxyShipInfo();
    // A battle left mid-section must not keep the quicker playback.
    engine::Stage::get().setTimeScale(1.0f);
    DragView::onExit();
}

// ---- touch ----

void BattleMap::ccTouchesBegan(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesBegan(touches);
}

void BattleMap::ccTouchesMoved(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesMoved(touches);
}

void BattleMap::ccTouchesEnded(const std::vector<engine::Touch*>& touches) {
    DragView::ccTouchesEnded(touches);
    // A drag that scrolled the map is not a tap and opens nothing. Where fleets overlap, the first
    // one in array order takes the tap.
    if (isMoved() || touches.empty()) return;
    engine::Touch* touch = touches.front();
    for (ShipTeam* team : m_pShipTeamArray) {
        if (team->touchInFrameRect(touch)) {
            ShipTeamInfoOverview::show(team, ShipTeamInfoOverview::kStyleFull, nullptr);
            return;
        }
    }
}

// ---- queries and clean-up ----

void BattleMap::clearBuild() {
    for (Kv2Build* build : m_pBuildArray) {
        build->removeFromParentAndCleanup(true);
        build->release();
    }
    m_pBuildArray.clear();
}

void BattleMap::clearShip() {
    if (m_pShipTeamArray.empty()) return;
    for (ShipTeam* team : m_pShipTeamArray) {
        forgetTeam(team);
        team->removeFromParentAndCleanup(true);
        team->release();
    }
    m_pShipTeamArray.clear();
}

// The queue is emptied through popHead so that a close-up or the fight controller reading a
// section lets go of it first. Records still waiting to be saved are dropped as well, so a caller
// that wants them in the file must write them before this. The two section pointers point into
// queued records and are cleared for that reason.
void BattleMap::releaseRecords() {
    while (!m_listBattleList.empty()) popHead();
    for (SMessage* m : m_listSaveList) m->release();
    m_listSaveList.clear();
    m_pCurFightSection = nullptr;
    m_pMSG_RESP_FORTRESSSECTION = nullptr;
}

void BattleMap::clearBattleMsg() {
    releaseRecords();
    m_attackerMisses = 0;
    // Nothing pending may read a section that went.
    unscheduleSectionCallbacks();
    newSection();
    // A section that was playing went with its record: it will send no end,
    // so the next record may start (a replay begun mid-section plays whole).
    m_bSectionEnd = true;
    m_nTargetAnimMode = -1;
    if (m_pTargetCircle) {
        m_pTargetCircle->removeFromParentAndCleanup(true);
        m_pTargetCircle = nullptr;
    }
    closeCloseFight();
    sceneMode(false);
    // A close-up hides the fleets and buildings in showTargetAnimationEnd. When it is cut off here
    // no section end will show them again, so it is done by hand.
    for (ShipTeam* team : m_pShipTeamArray) team->setVisible(true);
    for (Kv2Build* build : m_pBuildArray) build->setVisible(true);
}

// Gives the sound for a weapon's fire animation, -1 where there is none. quickResult uses it in
// place of the sound in the animation table; its default fire, animation 4, gives sound 12.
int BattleMap::getAudoiEffect(int animId) {
    switch (animId) {
        case 1:
        case 2:
        case 20:
            return 8;
        case 4:
        case 68:
            return 12;
        case 6:
            return 18;
        case 7:
            return 34;
        case 8:
            return 22;
        case 10:
            return 24;
        case 12:
            return 28;
        case 16:
            return 35;
        case 19:
            return 36;
        case 21:
        case 22:
        case 23:
            return 40;
        default:
            return -1;
    }
}

void BattleMap::showTeamMenu(ShipTeam* fleet) {
    SpacePortFleetMenu::show(fleet);
}

void BattleMap::hideTeamMenu() {
    SpacePortFleetMenu::hide();
}

// The id of the record to be played next; 0 stands for an empty queue.
int BattleMap::getHeadMsgId() const {
    return m_listBattleList.empty() ? 0 : m_listBattleList.front()->GetMsgIDInt();
}

// ---- background ----

std::string BattleMap::mapFileFor(int battleType, int instanceId) {
    if (battleType != kBattleInstance) return "Map/space.tmx";
    // In C++ the remainder keeps the sign of the dividend, hence the correction below. Instance 7
    // gives 2 and space3.tmx; instance -3 gives -3, then 2 after adding 5, and so the same file.
    int k = instanceId % 5;
    if (k < 0) k += 5;
    return "Map/space" + std::to_string(k + 1) + ".tmx";
}

void BattleMap::updateStarGateVisibleStatus() {
    switch (m_eBattleType) {
        case kBattleReplay:
        case kBattleSpacePort:
        case kBattlePVP:
        case kBattleAlliancePlanet:
            m_bShowStarGate = true;
            break;
        default:
            m_bShowStarGate = false;
            break;
    }
}

void BattleMap::UpdateMapBg() {
    updateStarGateVisibleStatus();
    engine::Node* map = getMap();
    if (map == nullptr) return;
    if (m_pTiledMap) {
        m_pTiledMap->removeFromParentAndCleanup(true);
        m_pTiledMap = nullptr;
    }
    // Both layers belong to the tiled map just removed. They are cleared before the load, because
    // a failed load returns early and the grid button would otherwise use a layer that is gone.
    m_pGridLayer = nullptr;
    m_pStarGateLayer = nullptr;
    if (m_eBattleType == kBattleInstance) m_bShowStarGate = false;
    const std::string file = mapFileFor(m_eBattleType, m_nInstanceID);
    m_pTiledMap = engine::TileMap::create(file);
    if (m_pTiledMap == nullptr) {
        engine::Log::print("BattleMap::UpdateMapBg() Error! %s", file.c_str());
        return;
    }
    map->addChild(m_pTiledMap);
    if (engine::TileLayer* apron = m_pTiledMap->layerNamed("ApronLayer")) apron->setVisible(false);
    m_pGridLayer = m_pTiledMap->layerNamed("GridLayer");
    // The grid setting lives in m_bShowGrid, not in the layer, so the player's choice survives a
    // change of map.
    if (m_pGridLayer) m_pGridLayer->setVisible(m_bShowGrid);
    m_pStarGateLayer = m_pTiledMap->layerNamed("StarGate");
    if (m_pStarGateLayer == nullptr) return;
    if (m_bShowStarGate) {
        engine::Node* gates = engine::Node::create();
        m_pTiledMap->addChild(gates);
        // Tile coordinates of the gates in the StarGate layer. The effects take the positions of
        // these tiles and fit them because their parent node sits at the origin of the same tiled
        // map; a place without a tile gets no effect.
        static const int kGates[4][2] = {{0, 1}, {26, 1}, {26, 28}, {1, 27}};
        for (const auto& g : kGates) {
            engine::Sprite* tile = m_pStarGateLayer->tileAt(g[0], g[1]);
            if (tile == nullptr) continue;
            engine::Node* effect =
                LayoutManager::shareLayoutManager()->LoadFromFile(kStarGateEffect, 0, nullptr);
            if (effect == nullptr) continue;
            effect->setPosition(tile->getPosition());
            gates->addChild(effect);
        }
    }
    m_pStarGateLayer->setVisible(m_bShowStarGate);
}

// ---- overlay ----

engine::Node* BattleMap::ui(const char* path) const {
    // The path is a chain of child ids below the overlay's root, such as "106/12/1". Before the
    // overlay is loaded the answer is null, which the callers have to allow for.
    return m_pBattleUI ? LayoutManager::GetChildByID(path, m_pBattleUI) : nullptr;
}

void BattleMap::UpdateBattleMapUI() {
    if (MainUICtrl::hasInstance()) {
        const int mode = otherPlanet() ? 6 : (m_eBattleType == kBattleSpacePort ? 7 : 4);
        MainUICtrl::shareMainUICtrl()->setUIMode(mode);
    }
    // The overlay is loaded once and kept. What follows this block runs on each call, since the
    // battle type may differ from the last time.
    if (m_pBattleUI == nullptr) {
        m_pBattleUI = LayoutManager::shareLayoutManager()->LoadFromFile(kLayout, kUIPriority, nullptr);
        if (m_pBattleUI == nullptr) {
            engine::Log::print("BattleMap::UpdateBattleMapUI() Error! %s", kLayout);
            return;
        }
        addChild(m_pBattleUI, kUIZOrder);
        m_pRoundLabel = dynamic_cast<engine::LabelTTF*>(ui("100/50"));
        m_pLeftTitle = ui("101");
        m_pRightTitle = ui("102");
        // A title fades out for a close-up with its portrait and labels.
        for (engine::Node* title : {m_pLeftTitle, m_pRightTitle})
            if (auto* colour = dynamic_cast<engine::ColorOpacity*>(title)) colour->setCascadeOpacityEnabled(true);
        m_pLeftCmndBg = ui("106");
        m_pRightCmndBg = ui("107");
        // The resting places of the panels are noted while the layout is fresh; sceneMode moves
        // the panels away for a close-up and needs these points to bring them back.
        if (m_pLeftCmndBg) m_ptLeftCmndBgPos = m_pLeftCmndBg->getPosition();
        if (m_pRightCmndBg) m_ptRightCmndBgPos = m_pRightCmndBg->getPosition();
        const struct {
            const char* path;
            int tag;
            CMButton** out;
        } buttons[] = {{"6", kGridTag, &m_pGridButton},
                       {"200/103", kSkipTag, &m_pSkipButton},
                       {"200/104", kSpeedTag, &m_pSpeedButton}};
        for (const auto& b : buttons) {
            *b.out = dynamic_cast<CMButton*>(ui(b.path));
            if (*b.out == nullptr) continue;
            (*b.out)->setTag(b.tag);
            (*b.out)->setTapFunc(this, ENGINE_CALLND(BattleMap::buttonCallback));
        }
        m_pSpeedNode = ui("200/111");
        m_pLeftHeadIcon = dynamic_cast<engine::Sprite*>(ui("106/12/1"));
        if (m_pLeftHeadIcon) {
            m_ptLeftHeadPos = m_pLeftHeadIcon->getPosition();
            // The portrait's size as laid out, read before a card picture replaces it.
            // fillCommanderPanel fits the portraits of both sides into this one slot.
            m_headSlot = m_pLeftHeadIcon->getContentSize();
        }
        m_pRightHeadIcon = dynamic_cast<engine::Sprite*>(ui("107/12/1"));
        if (m_pRightHeadIcon) m_ptRightHeadPos = m_pRightHeadIcon->getPosition();
        m_pLeftHeadNode = ui("106/12");
        m_pRightHeadNode = ui("107/12");
    }
    if (engine::Node* box = ui("200")) box->setVisible(true);
    m_bCountDown = isTimed(m_eBattleType);
    if (m_bCountDown) {
        if (m_pSkipButton)
            m_pSkipButton->setText(
                ZurEvadi::stringWithFormat("%s %d:%d", CCLocalizedString("SBattleMapUI_7"), 0, 10).c_str());
        if (m_pSpeedButton) m_pSpeedButton->setVisible(true);
        if (m_pSpeedNode) m_pSpeedNode->setVisible(true);
    } else {
        if (m_pSkipButton) m_pSkipButton->setText(CCLocalizedString("SBattleMapUI_6"));
        if (m_pSpeedButton) m_pSpeedButton->setVisible(false);
        if (m_pSpeedNode) m_pSpeedNode->setVisible(false);
        // With the speed button hidden the rate stays at 2. onEnter hands it to updateSpeedRate
        // right after this method, which gives a time scale of 1.25 with close-up fights switched
        // on.
        m_nSpeedRate = 2;
    }
}

void BattleMap::updateLeftCommanderInfo(ShipTeam* team) {
    if (team) fillCommanderPanel(team, true);
}

void BattleMap::updateRightCommanderInfo(ShipTeam* team) {
    if (team) {
        fillCommanderPanel(team, false);
        return;
    }
    // Without a fleet the target may still be a building (BothStatus 1). It has a name and a
    // picture but no commander, so the commander panel is hidden. This reads m_pCurFightSection,
    // which updateBattle sets before it starts the section.
    if (m_pCurFightSection == nullptr || m_pCurFightSection->BothStatus != 1) return;
    Kv2Build* build = getBuildByID(MSG_RESP_FIGHTSECTION::buildingIndex(m_pCurFightSection->ObjTeamID));
    if (build == nullptr) return;
    setLabel(ui("25"), build->getName());
    setLabel(ui("102/26"), "");
    setFrame(ui("102/22"), build->getImageName());
    if (m_pRightCmndBg) m_pRightCmndBg->setVisible(false);
}

void BattleMap::fillCommanderPanel(ShipTeam* team, bool left) {
    const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* info = team->getTeamDetailData();
    engine::Node* name = ui(left ? "15" : "25");
    engine::Node* panel = left ? m_pLeftCmndBg : m_pRightCmndBg;
    const std::string owner = fixedText(info->ownerName, sizeof(info->ownerName));
    // Compared with the text still on the label, so it must come before the label is overwritten.
    // A difference in owner or commander makes the panel fade in; the same fleet acting again
    // leaves it as it is.
    bool changed = labelText(name) != owner;
    setLabel(name, owner);
    setLabel(ui(left ? "101/16" : "102/26"), fixedText(info->fourthName, sizeof(info->fourthName)));
    setFrame(ui(left ? "101/12" : "102/22"), Portrait_GetPortrait(team->getHeadId(), false));
    if (panel) panel->setVisible(true);
    engine::Node* cmdName = ui(left ? "106/15" : "107/15");
    if (labelText(cmdName) != fixedText(info->commanderName, sizeof(info->commanderName))) changed = true;
    if (changed && panel) panel->runAction(engine::ActionFadeIn::create(0.6f));
    // The stored level counts from 0 and is shown from 1, so a stored 4 reads as 5.
    setLabel(ui(left ? "106/17" : "107/17"), ZurEvadi::stringWithFormat("%d", team->getCommanderLevel() + 1));
    // The picture for a fleet with a negative card id, for which there is no row to look up in the
    // Commander table.
    std::string image = "SmallCommandDefault.png";
    const int cardId = team->getTeamData()->cardId;
    if (cardId >= 0) {
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        const std::string type = source->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Type");
        image = std::string(source->FindAttribute(StaticTableSlot::Commander, 0, cardId, "ImageFileName")) +
                ".png";
        setFrame(ui(left ? "106/12/2" : "107/12/2"), "battle_cmndtype" + type + ".png");
        setLabel(ui(left ? "106/12/3" : "107/12/3"), CCLocalizedString(("BattleMap_" + type).c_str()));
        setLabel(cmdName, source->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Name"));
        if (!left && type == "1") {
            engine::Log::print("Error! cmnd[Type] Error");
            ENGINE_REPORT();
        }
    }
    engine::Sprite* head = left ? m_pLeftHeadIcon : m_pRightHeadIcon;
    if (head) {
        setFrame(head, image);
        head->stopAllActions();
        // A card picture larger than the slot would leave the panel (and the
        // window, on the right): it is drawn at the slot's size.
        const engine::Size2 size = head->getContentSize();
        // The smaller of the two ratios keeps the proportions, and the 1 keeps small pictures from
        // being enlarged. A 200 x 100 picture in a 100 x 100 slot gives min(1, 0.5, 1) = 0.5. The
        // size test guards the divisions against zero.
        float scale = 1.f;
        if (m_headSlot.width > 0 && m_headSlot.height > 0 && size.width > 0 && size.height > 0)
            scale = std::min({1.f, m_headSlot.width / size.width, m_headSlot.height / size.height});
        head->setScale(scale);
    }
}

// Clears the overlay for a close-up fight and brings it back afterwards: the titles fade, the
// commander panels slide up to a common height and the grid button goes. Hiding also hides the
// target circle, which is not brought back, since the end of the section removes it.
void BattleMap::sceneMode(bool hide) {
    const float top = engine::Stage::get().winSize().height - 85.f;
    if (hide) {
        if (m_pLeftTitle) m_pLeftTitle->runAction(engine::ActionFadeOut::create(0.2f));
        if (m_pLeftCmndBg)
            m_pLeftCmndBg->runAction(
                engine::ActionMoveTo::create(0.2f, engine::Vec2(m_ptLeftCmndBgPos.x, top)));
        if (m_pRightTitle) m_pRightTitle->runAction(engine::ActionFadeOut::create(0.2f));
        if (m_pRightCmndBg)
            m_pRightCmndBg->runAction(
                engine::ActionMoveTo::create(0.2f, engine::Vec2(m_ptRightCmndBgPos.x, top)));
        if (m_pTargetCircle)
            m_pTargetCircle->runAction(engine::ActionSequence::create(
                {engine::ActionDelay::create(0.1f), engine::ActionHide::create()}));
        if (m_pGridButton) m_pGridButton->setVisible(false);
        m_bSceneHidden = true;
        return;
    }
    // handleSectionEnd and clearBattleMsg ask for the overlay without knowing whether a close-up
    // was shown. The flag keeps the titles from fading in again after a section that never hid
    // them.
    if (!m_bSceneHidden) return;
    if (m_pLeftTitle) m_pLeftTitle->runAction(engine::ActionFadeIn::create(0.2f));
    if (m_pLeftCmndBg) m_pLeftCmndBg->runAction(engine::ActionMoveTo::create(0.2f, m_ptLeftCmndBgPos));
    if (m_pRightTitle) m_pRightTitle->runAction(engine::ActionFadeIn::create(0.2f));
    if (m_pRightCmndBg) m_pRightCmndBg->runAction(engine::ActionMoveTo::create(0.2f, m_ptRightCmndBgPos));
    if (m_pGridButton) m_pGridButton->setVisible(true);
    m_bSceneHidden = false;
}

void BattleMap::setUIVisible(bool visible) {
    if (m_pBattleUI) m_pBattleUI->setVisible(visible);
}

void BattleMap::shakeCommander() {
    engine::Sprite* head = m_bLeftHit ? m_pLeftHeadIcon : m_pRightHeadIcon;
    if (head == nullptr) return;
    const engine::Vec2 home = m_bLeftHit ? m_ptLeftHeadPos : m_ptRightHeadPos;
    // The closing ActionPlace puts the portrait back on the spot noted at load, whatever offset
    // the two shakes leave behind.
    head->runAction(engine::ActionSequence::create(
        {SShake::create(0.4f, 5.0f), SShake::create(0.8f, 2.0f), engine::ActionPlace::create(home)}));
    if (BaseAnimate* anim = ZurEvadi::animateAtNodeRepeat(66, head, engine::Vec2(64, 64), 3))
        anim->setScale(2.0f);
}

// Jumps to the last queued record: with 12 records waiting, 11 are dropped unplayed and their
// losses are not shown on the fleets. Whatever the running section still had pending is cancelled,
// and m_bSectionEnd is forced so that the closing updateBattle(0) can take the remaining record in
// the same call, unless the battle is paused.
void BattleMap::skipToEnd(bool closeFight) {
    while (m_listBattleList.size() > 1) popHead();
    m_pCurFightSection = nullptr;
    m_pMSG_RESP_FORTRESSSECTION = nullptr;
    m_attackerMisses = 0;
    stopAllActions();
    unscheduleSectionCallbacks();
    unschedule(ENGINE_TIMER(BattleMap::playSound));
    newSection();
    m_nTargetAnimMode = -1;
    if (m_pTargetCircle) {
        m_pTargetCircle->removeFromParentAndCleanup(true);
        m_pTargetCircle = nullptr;
    }
    if (m_pEffectLayer) m_pEffectLayer->setVisible(false);
    m_bSectionEnd = true;
    if (closeFight) closeCloseFight();
    updateBattle(0);
}

void BattleMap::buttonCallback(engine::Node* sender, void*) {
    CMButton* button = dynamic_cast<CMButton*>(sender);
    if (button == nullptr) return;
    switch (button->getTag()) {
        case kSkipTag:
            if (!m_bReplay) {
                if (isTimed(m_eBattleType)) {
                    // A skip is refused before the tenth second. After that it needs either a
                    // single record in the queue or the result as its last one; otherwise the end
                    // of the battle has not come in yet, and a skip would throw away sections with
                    // no result to jump to.
                    if (m_nElapsedSeconds < 10) {
                        toast(CCLocalizedString("BattleText4"));
                        return;
                    }
                    if (m_listBattleList.size() > 1 && m_listBattleList.back()->GetMsgIDInt() != kResultId) {
                        toast(CCLocalizedString("BattleText5"));
                        return;
                    }
                    skipToEnd(true);
                } else {
                    SCommonMsgBox::getSingleton()->showMsgBox(
                        2, CCLocalizedString("BattleTitl3"), CCLocalizedString("BattleText3"), this,
                        ENGINE_CALLND(BattleMap::confirmReturnHome), 1, engine::Color3B(255, 255, 255),
                        CCLocalizedString("CommonMsgBox_Cancel"), CCLocalizedString("CommonMsgBox_Confirm"),
                        false);
                }
            } else if (m_eBattleType != kBattleReplay && m_eBattleType != kBattleSpacePort) {
                skipToEnd(false);
            }
            break;
        case kGridTag:
            m_bShowGrid = !m_bShowGrid;
            button->setText(CCLocalizedString(m_bShowGrid ? "UI_SBattleMapUI_6" : "UI_SBattleMapUI_5"));
            if (m_pGridLayer) m_pGridLayer->setVisible(m_bShowGrid);
            break;
        case kSpeedTag: {
            // The rate goes 1, 2, 3 and back to 1. A player below the level in the table gets a
            // toast instead of 3 and goes from 2 back to 1. The needed level is read from the
            // table on the first press and then kept in the static.
            int rate = m_nSpeedRate + 1;
            static int s_neededLevel = -1;
            if (s_neededLevel < 0)
                s_neededLevel = std::atoi(SourceCtrl::shareSourceCtrl()->FindAttribute(
                    StaticTableSlot::SysParam, 4, 0, "Acce3PlayerLevel"));
            const int level = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->level + 1;
            if (level < s_neededLevel) {
                if (rate >= 3) {
                    toast(ZurEvadi::stringWithFormat(CCLocalizedString("BattleMapText2"), s_neededLevel));
                    rate = 1;
                }
            } else if (rate > 3) {
                rate = 1;
            }
            updateSpeedRate(rate);
            break;
        }
        default:
            break;
    }
}

void BattleMap::confirmReturnHome(engine::Node*, void* answer) {
    // A missing answer counts as 1, the code that leaves the battle running, so closing the box
    // without a choice does not send the player home.
    const int code = answer ? *static_cast<const int32_t*>(answer) : 1;
    if (code == 1) return;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (m_eBattleType == kBattleSpacePort || m_eBattleType == kBattleAlliancePlanet) hud->returnHome();
    hud->switchView(0);
    engine::Stage::get().setTimeScale(1.0f);
}

// ---- record queue ----

SMessage* BattleMap::copyOf(engine::Object* object, const char* where) {
    // The copy comes back with a reference that the calling handler must release. queueRecord and
    // saveRecord take further references, so one copy can sit in both lists and lives until the
    // last of them drops it.
    engine::Log::print("%s", where);
    SMessage* m = dynamic_cast<SMessage*>(object);
    if (m == nullptr) {
        engine::Log::print("BattleMap::%s() Error! not a message", where);
        return nullptr;
    }
    SMessage* copy = m->copyWithZone();  // keeps a replay's mark
    if (copy) copy->retain();
    return copy;
}

void BattleMap::queueRecord(SMessage* copy) {
    copy->retain();
    m_listBattleList.push_back(copy);
}

void BattleMap::saveRecord(SMessage* copy, float delay) {
    copy->retain();
    m_listSaveList.push_back(copy);
    // One timer serves the whole batch: records that come while it is pending join the list
    // without moving it. A record asking for 0.1 s after one that asked for 1.0 s therefore waits
    // for the earlier timer.
    if (m_saveScheduled) return;
    m_saveScheduled = true;
    scheduleOnce(ENGINE_TIMER(BattleMap::delaySaveLastBattleDataLater), delay);
}

void BattleMap::placeTeam(ShipTeam* team, bool breath) {
    const MSG_RESP_GALAXYSHIP_TEMP& data = *team->getTeamData();
    team->setPosition(ZurEvadi::convertGridToRhombus(engine::Vec2(data.x, data.y)));
    team->retain();
    m_pShipTeamArray.push_back(team);
    team->enableHe3Warning(true);
    // Nodes lower on the screen are drawn in front: y 300 gives order 9700 and y 500 gives 9500.
    // The order does not follow the node by itself, so shipMoveEnd sets it again after a movement.
    if (engine::Node* map = getMap()) map->addChild(team, static_cast<int>(10000 - team->getPosition().y));
    team->shipBreath(breath);
}

void BattleMap::handleJumpCompleteCreateShipTeam(engine::Object* object) {
    engine::Log::print("%s", "handleJumpCompleteCreateShipTeam");
    // Fleets arriving by jump join the map in these two battle types only; in the others the
    // record is neither shown nor saved.
    if (m_eBattleType != kBattleSpacePort && m_eBattleType != kBattleAlliancePlanet) return;
    SMessage* copy = copyOf(object, "handleJumpCompleteCreateShipTeam");
    if (copy == nullptr) return;
    if (copy->GetMsgLength() < 12 + static_cast<int>(sizeof(MSG_RESP_GALAXYSHIP_TEMP))) {
        engine::Log::print("BattleMap::handleJumpCompleteCreateShipTeam() short record %d",
                           copy->GetMsgLength());
    } else {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
        // The galaxy on the screen: the visited one, or else the player's home. A fleet that jumps
        // to another galaxy gets no node here, but its record is saved all the same.
        const int64_t shown = galaxy->isVisiting ? galaxy->viewGalaxyId : hub->getPlayerRoleInfo()->homeId;
        // The galaxy id takes bytes 4 to 11 of the record and the fleet's entry follows at 12,
        // which is why the length was tested against 12 plus the size of an entry.
        if (fieldAt<int64_t>(copy, 4) == shown) {
            MSG_RESP_GALAXYSHIP_TEMP entry;
            std::memcpy(&entry, copy->getMsgData() + 12, sizeof(entry));
            if (ShipTeam* team = ShipTeam::createWithData(entry)) placeTeam(team, false);
        }
        saveRecord(copy, 0.1f);
    }
    copy->release();
}

void BattleMap::handleBuildInfo(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleBuildInfo");
    // A new building list starts the map afresh, so the queue, the running section and the old
    // buildings go. The record is saved after this call because clearBattleMsg empties the save
    // list too.
    clearBattleMsg();
    m_bSectionEnd = true;
    clearBuild();
    if (copy) {
        saveRecord(copy, 0.1f);
        copy->release();
    }
}

void BattleMap::handleGalaxyShip(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleGalaxyShip");
    clearShip();
    m_bSectionEnd = true;
    // The fleets are rebuilt from the ship controller's map, not from the record, which is copied
    // here just for the file. The controller must therefore have taken the new list in before this
    // handler runs.
    ShipInfoCtrl::FleetMap& fleets =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetGlaxyShipInfo();
    for (auto& entry : fleets)
        if (ShipTeam* team = ShipTeam::createWithData(entry.second)) placeTeam(team, true);
    engine::Log::print("%s end", "handleGalaxyShip");
    if (copy) {
        saveRecord(copy, 0.1f);
        copy->release();
    }
}

void BattleMap::handleFightInitShipTeam(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleFightInitShipTeam");
    if (copy == nullptr) return;
    int count = fieldAt<int32_t>(copy, 12, 0);
    // The number of whole entries that the record's bytes can hold. The count it states is then
    // limited to 0, to kMaxFightTeams and to this number: a stated 150 in a record with room for 3
    // becomes 3, and the loop does not read past the end.
    const int held =
        copy->GetMsgLength() < kFightTeamAt ? 0 : (copy->GetMsgLength() - kFightTeamAt) / kFightTeamSize;
    const int wanted = count;
    if (count < 0) count = 0;
    if (count > kMaxFightTeams) count = kMaxFightTeams;
    if (count > held) count = held;
    if (count != wanted)
        engine::Log::print("BattleMap::handleFightInitShipTeam() count %d clamped to %d", wanted, count);
    const std::string ownAlliance = fixedText(
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->name, 32);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP entry;
        std::memcpy(&entry, copy->getMsgData() + kFightTeamAt + i * kFightTeamSize, sizeof(entry));
        ShipTeam* team = nullptr;
        // This record adds details to fleets already on the map and creates none. An entry whose
        // id is not found is skipped, so the fleet list has to be handled first.
        for (ShipTeam* t : m_pShipTeamArray)
            if (t->getTeamID() == entry.fleetId) {
                team = t;
                break;
            }
        if (team == nullptr) continue;
        const int side = team->getTeamData()->owner;
        // The last owner value of 2 or 3 met here decides how runFightSection tells the sides
        // apart: with the flag set it takes an attacker with owner 0, not 1, as the one that hits
        // the left panel.
        if (side == 2) m_bUseInstanceSides = true;
        if (side == 3) m_bUseInstanceSides = false;
        team->setShipTeamDetailData(entry);
        // Which display mode the fleet gets. The first four types go by owner 1 or 2,
        // kBattleSpacePort by an owner other than 1, and the remaining types compare the entry's
        // fourthName with the name of the player's alliance.
        bool own;
        switch (m_eBattleType) {
            case kBattleReplay:
            case kBattleInstance:
            case kBattlePVP:
            case kBattleLeague:
                own = side == 1 || side == 2;
                break;
            case kBattleSpacePort:
                own = side != 1;
                break;
            default:
                own = fixedText(entry.fourthName, sizeof(entry.fourthName)) == ownAlliance;
                break;
        }
        team->setDetailMode(own ? ShipTeam::kOwnSide : ShipTeam::kOtherSide, true);
    }
    saveRecord(copy, 0.1f);
    copy->release();
}

void BattleMap::handleFightInitBuild(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleFightInitBuild");
    if (copy == nullptr) return;
    // The count is an unsigned 16-bit field and so cannot be negative; just the upper limits are
    // needed below. A count of 5 in a record of 50 bytes becomes (50 - 14) / 12 = 3.
    int count = fieldAt<uint16_t>(copy, 12, 0);
    const int held =
        copy->GetMsgLength() < kFightBuildAt ? 0 : (copy->GetMsgLength() - kFightBuildAt) / kFightBuildSize;
    const int wanted = count;
    if (count > kMaxFightBuilds) count = kMaxFightBuilds;
    if (count > held) count = held;
    if (count != wanted)
        engine::Log::print("BattleMap::handleFightInitBuild() count %d clamped to %d", wanted, count);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_FIGHTINIT_BUILD_TEMP entry;
        std::memcpy(&entry, copy->getMsgData() + kFightBuildAt + i * kFightBuildSize, sizeof(entry));
        if (Kv2Build* build = addBuild(entry.IndexId)) build->setDetailData(&entry);
    }
    saveRecord(copy, 0.1f);
    copy->release();
}

// Returns the building already on the map, or makes one from the building list and adds it. The
// result is null when the list has no such index or when the building's class in the table is not
// "1", so callers must test it. The array and the map then both hold the new node.
Kv2Build* BattleMap::addBuild(int index) {
    if (Kv2Build* found = getBuildByID(index)) return found;
    MSG_RESP_BUILDINFO_TEMP* entry = nullptr;
    if (m_bReplay && m_pReplayBuildInfo) {
        // A replay's buildings come from the list it brought, not the player's.
        for (int i = 0; i < m_pReplayBuildInfo->count; ++i)
            if (m_pReplayBuildInfo->entries[i].index == index) entry = &m_pReplayBuildInfo->entries[i];
    } else {
        entry = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->GetBulidInfoInfoByID(index);
    }
    if (entry == nullptr) return nullptr;
    const std::string cls =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, entry->type, "BuildingClass");
    if (cls != "1") return nullptr;
    // A coordinate above 24 lies off the grid and is replaced by 12 on that axis alone: (30, 7)
    // becomes (12, 7).
    const int x = entry->x > 24 ? 12 : entry->x;
    const int y = entry->y > 24 ? 12 : entry->y;
    Kv2Build* build = Kv2Build::createWithData(ZurEvadi::convertGridToRhombus(engine::Vec2(x, y)), entry);
    if (build == nullptr) return nullptr;
    build->setAnchorPoint(engine::Vec2(0, 0));
    build->retain();
    m_pBuildArray.push_back(build);
    // The extra 1 draws a building in front of a fleet that stands at the same height.
    if (engine::Node* map = getMap())
        map->addChild(build, static_cast<int>(10000 - build->getPosition().y + 1));
    // Type 13 stands half a tile higher, 50 units with the tile height of 100. The node was added
    // before this shift, so its drawing order still follows the unshifted position.
    if (entry->type == 13)
        build->setPosition(build->getPosition() + engine::Vec2(0, static_cast<float>(m_nTileHeight / 2)));
    return build;
}

void BattleMap::handleFightBoutBeg(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleFightBoutBeg");
    if (copy == nullptr) return;
    queueRecord(copy);
    saveRecord(copy, 0.1f);
    copy->release();
}

void BattleMap::handleFightSection(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleFightSection");
    if (copy == nullptr) return;
    queueRecord(copy);
    saveRecord(copy, 1.0f);
    copy->release();
}

void BattleMap::handleFortressSection(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleFortressSection");
    if (copy == nullptr) return;
    queueRecord(copy);
    saveRecord(copy, 0.1f);
    copy->release();
}

void BattleMap::handleFightResult(engine::Object* object) {
    SMessage* copy = copyOf(object, "handleFightResult");
    if (copy == nullptr) return;
    // The id tells a stored battle's result from a live one, which carries 0; a record too short
    // to hold the field counts as live.
    const int64_t replayId = fieldAt<int64_t>(copy, 3291, 0);
    if (m_bReplay) {
        // During a replay only the expected result is queued, and the id is then set to -1 so that
        // a second one is ignored. Results seen during a replay are not saved.
        if (m_llReplayFightID >= 0 && m_llReplayFightID == replayId) {
            queueRecord(copy);
            pumpAtOnce();
            m_llReplayFightID = -1;
        }
    } else if (replayId == 0) {
        queueRecord(copy);
        pumpAtOnce();
        saveRecord(copy, 0.1f);
    }
    copy->release();
}

// Lets a result be shown without waiting for the next tick. If a section is still playing,
// updateBattle returns at once and the result waits in the queue as usual.
void BattleMap::pumpAtOnce() {
    // Out of turn: a stalled section counts only the scheduled ticks.
    m_pumpOutOfTurn = true;
    updateBattle(0);
    m_pumpOutOfTurn = false;
}

void BattleMap::popHead() {
    if (m_listBattleList.empty()) return;
    // The close-up fight must not keep reading a section that goes: it ends.
    const char* data = m_listBattleList.front()->getMsgData();
    // The test is by address: the section pointer that the close-up holds is the start of the
    // record's own data, so equal pointers mean that it reads this very record.
    if (BattleScene* close = shownCloseFight())
        if (reinterpret_cast<const char*>(close->getSection()) == data) closeCloseFight();
    // The fight controller keeps its section pointer even after the close-up has gone. Left alone
    // it would point into a record that the release below may free.
    if (PlayerInfoCtrl::hasInstance()) {
        FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
        if (reinterpret_cast<const char*>(fight->getSectionData()) == data)
            fight->setSectionData(nullptr, nullptr, nullptr);
    }
    m_listBattleList.front()->release();
    m_listBattleList.pop_front();
}

void BattleMap::setRoundText(int number) {
    if (m_pRoundLabel)
        m_pRoundLabel->setString(ZurEvadi::stringWithFormat(CCLocalizedString("BattleMapText1"), number));
}

void BattleMap::hideCommanderPanels() {
    if (m_pLeftCmndBg) m_pLeftCmndBg->setVisible(false);
    if (m_pRightCmndBg) m_pRightCmndBg->setVisible(false);
}

// Takes at most one record per call, and none while a section plays. Fight and fortress sections
// stay at the head of the queue until handleSectionEnd pops them, because the animations read
// their bytes; round starts and results are popped here.
void BattleMap::updateBattle(float) {
    if (getBattlePause()) return;
    if (isTimed(m_eBattleType)) {
        // The clock is read on every fifth tick: the counter is set to 0, goes to 1 in the same
        // call and needs four more ticks to pass 4.
        if (m_countdownTicks > 4) {
            m_countdownTicks = 0;
            const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
            // The microsecond part may be negative and is made up by the seconds. From 10.9 s to
            // 12.1 s it is 2 * 1000 + (100000 - 900000) / 1000 = 1200 ms, so 1 second has passed
            // and 9 of 10 remain.
            const int64_t ms = (now.sec - m_tStartTime.sec) * 1000 + (now.usec - m_tStartTime.usec) / 1000;
            m_nElapsedSeconds = static_cast<int>(ms / 1000.0);
            const int remaining = (m_eBattleType == kBattleLeague ? 15 : 10) - m_nElapsedSeconds;
            if (m_pSkipButton) {
                const char* text = CCLocalizedString("SBattleMapUI_7");
                m_pSkipButton->setText(remaining <= 0 ? text
                                                      : ZurEvadi::stringWithFormat(
                                                            "%s %d:%d", text, remaining / 60, remaining % 60)
                                                            .c_str());
            }
        }
        ++m_countdownTicks;
    }
    if (!m_bSectionEnd || m_listBattleList.empty()) return;
    SMessage* head = m_listBattleList.front();
    engine::Log::print("%s, pMsg->GetMsgIDInt() = %d", "updateBattle", head->GetMsgIDInt());
    switch (head->GetMsgIDInt()) {
        case MSG_RESP_FIGHTSECTION::kId: {
            engine::Log::print("_MSG_RESP_FIGHTSECTION Section");
            const MSG_RESP_FIGHTSECTION* section =
                MSG_RESP_FIGHTSECTION::fromData(head->getMsgData(), head->GetMsgLength());
            // A record that cannot be read as a section is dropped, or it would stay at the head
            // and hold up the rest of the queue.
            if (section == nullptr) {
                popHead();
                return;
            }
            m_pCurFightSection = const_cast<MSG_RESP_FIGHTSECTION*>(section);  // the queue's own copy
            if (guideTaskId() == 0 && m_nSectionCount == 2) {
                // This empties the queue and so releases the record that head and section point
                // to; nothing after it may use them, hence the return.
                clearBattleMsg();
                guide()->showDelay(0);
                return;
            }
            // Noted before runFightSection takes the movement time off NeedTime in the record.
            // runBuildingSection uses this value as the length of its section.
            m_fSectionTime = section->NeedTime;
            setRoundText(section->Bout + 1);
            hideCommanderPanels();
            const bool byBuilding = section->BothStatus == 2;
            ShipTeam* attacker = byBuilding ? nullptr : getTeamByID(section->SrcTeamID);
            const bool attackerThere =
                byBuilding ? getBuildByID(MSG_RESP_FIGHTSECTION::buildingIndex(section->SrcTeamID)) != nullptr
                           : attacker != nullptr;
            ++m_nSectionCount;
            if (attackerThere) {
                m_attackerMisses = 0;
                // Closes the queue until the section has ended. Each path from here has to lead to
                // a section end, or the battle would stand still.
                m_bSectionEnd = false;
                newSection();
                if (byBuilding)
                    runBuildingSection();
                else
                    runFightSection(m_pCurFightSection, attacker);
                return;
            }
            engine::Log::print("updateBattle() Error! , teamID = %lld",
                               static_cast<long long>(section->SrcTeamID));
            // A section whose attacker is not on the map stays at the head and is tried again on
            // the next tick. After kMaxAttackerMisses ticks in a row it is dropped so that the
            // battle can go on; the calls made by pumpAtOnce are not counted.
            if (!m_pumpOutOfTurn && ++m_attackerMisses >= kMaxAttackerMisses) {
                engine::Log::print("updateBattle() section dropped after %d ticks", m_attackerMisses);
                m_attackerMisses = 0;
                popHead();
                m_pCurFightSection = nullptr;
                m_pMSG_RESP_FORTRESSSECTION = nullptr;
            }
            return;
        }
        case MSG_RESP_FIGHTBOUTBEG::kId: {
            // The round start stays in the queue while the plot dialog is up, which holds back
            // everything behind it until the dialog closes.
            if (SEctypePlotUI::isShow()) return;
            const MSG_RESP_FIGHTBOUTBEG* bout =
                MSG_RESP_FIGHTBOUTBEG::fromData(head->getMsgData(), head->GetMsgLength());
            if (bout == nullptr) {
                popHead();
                return;
            }
            // Bout counts from 0, so a value of 1 is the round shown as 2. Under guide task 0 the
            // battle is cut off there; clearBattleMsg frees the record, so the method must return.
            if (guideTaskId() == 0 && bout->Bout == 1) {
                clearBattleMsg();
                guide()->showDelay(0);
                return;
            }
            engine::Log::print("--------------------------------Round:%d------------------------------------",
                               bout->Bout);
            setRoundText(bout->Bout + 1);
            popHead();
            engine::Log::print("%s, _MSG_RESP_FIGHTBOUTBEG end", "updateBattle");
            engine::Log::print("%s, m_listBattleList.size() = %d", "updateBattle",
                               static_cast<int>(m_listBattleList.size()));
            return;
        }
        case kResultId: {
            engine::Log::print("%s, _MSG_RESP_FIGHTRESULT", "updateBattle");
            engine::Log::print(fieldAt<int16_t>(head, 14) == 1 ? "Win" : "Lose");
            if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->closeDialog();
            engine::Stage::get().setTimeScale(1.0f);
            // The extra reference keeps the bytes alive after popHead, since the report is filled
            // from them. The record leaves the queue before the report opens, so a later tick
            // cannot find the same result again.
            head->retain();
            popHead();
            {
                MSG_RESP_FIGHTRESULT fight;
                fight.copyFrom(head->getMsgData(), head->GetMsgLength());
                BattleReport_Show(&fight, fight.openMode == 1);
            }
            head->release();
            ShipTeamInfoOverview::hide();
            return;
        }
        case MSG_RESP_FORTRESSSECTION::kId: {
            engine::Log::print("_MSG_RESP_FIGHTFORTRESSSECTION Section");
            const MSG_RESP_FORTRESSSECTION* fortress =
                MSG_RESP_FORTRESSSECTION::fromData(head->getMsgData(), head->GetMsgLength());
            if (fortress == nullptr) {
                popHead();
                return;
            }
            // Points into the head record's bytes and is valid until that record is popped. The
            // fortress steps that need the record's length also read it from the head of the
            // queue.
            m_pMSG_RESP_FORTRESSSECTION = fortress;
            m_bSectionEnd = false;
            newSection();
            setRoundText(fortress->Bout + 1);
            hideCommanderPanels();
            showTargetAnimation(1);
            return;
        }
        default:
            return;
    }
}

// Finishes the running section in a fixed order: first the pending callbacks go and the scene
// returns to its resting state, then the losses are applied, and at the end the record is popped.
// The losses are read from the record, so they cannot come after the pop.
void BattleMap::handleSectionEnd(engine::Object*) {
    engine::Log::print("%s", "handleSectionEnd");
    // An end from elsewhere while the close-up plays ends the close-up too
    // (its own end takes it off first).
    closeCloseFight();
    // A fortress's losses still pending are shown before its section goes.
    if (m_pMSG_RESP_FORTRESSSECTION && isScheduled(ENGINE_TIMER(BattleMap::reduceShipEndureHp))) {
        // Called by hand only while the timer is still pending. Once it has fired the ships are
        // already taken off, and a second run would subtract them twice.
        unschedule(ENGINE_TIMER(BattleMap::reduceShipEndureHp));
        reduceShipEndureHp(0);
    }
    unscheduleSectionCallbacks();
    newSection();
    m_nTargetAnimMode = -1;
    m_bSectionEnd = true;
    sceneMode(false);
    for (ShipTeam* team : m_pShipTeamArray) team->setVisible(true);
    for (Kv2Build* build : m_pBuildArray) build->setVisible(true);
    if (m_pTargetCircle) {
        m_pTargetCircle->removeFromParentAndCleanup(true);
        m_pTargetCircle = nullptr;
    }
    // With no section under way there is nothing to apply or pop. The second end that
    // pushBackTarget asks for arrives in this state: it has just reopened the queue above and must
    // not pop the record that is now at the head.
    if (m_listBattleList.empty() || (m_pCurFightSection == nullptr && m_pMSG_RESP_FORTRESSSECTION == nullptr))
        return;
    engine::Log::print("BattleMap::handleSectionEnd()");
    if (const MSG_RESP_FIGHTSECTION* s = m_pCurFightSection) {
        const int targetBuild = MSG_RESP_FIGHTSECTION::buildingIndex(s->ObjTeamID);
        const int srcBuild = MSG_RESP_FIGHTSECTION::buildingIndex(s->SrcTeamID);
        // BothStatus tells who fights: 0 fleet against fleet, 1 fleet against building, 2 building
        // against fleet. Result 1 removes the target, 2 the attacker and 3 both; other results
        // leave both standing. The ids of buildings are packed in the team id fields, hence
        // buildingIndex.
        switch (s->BothStatus) {
            case 0:
                if (s->Result == 1) removeTeamByID(s->ObjTeamID);
                if (s->Result == 2) removeTeamByID(s->SrcTeamID);
                if (s->Result == 3) {
                    removeTeamByID(s->SrcTeamID);
                    removeTeamByID(s->ObjTeamID);
                }
                break;
            case 1:
                if (s->Result == 1) removeBuildByID(targetBuild);
                if (s->Result == 2) removeTeamByID(s->SrcTeamID);
                if (s->Result == 3) {
                    removeTeamByID(s->SrcTeamID);
                    removeBuildByID(targetBuild);
                }
                if (m_pEffectLayer) m_pEffectLayer->setVisible(false);
                break;
            case 2:
                if (s->Result == 1) removeTeamByID(s->ObjTeamID);
                if (s->Result == 2) removeBuildByID(srcBuild);
                if (s->Result == 3) {
                    removeBuildByID(srcBuild);
                    removeTeamByID(s->ObjTeamID);
                }
                break;
            case 3:
                engine::Log::print("Error: switch(m_pCurFightSection->BothStatus) == 3!");
                break;
            default:
                break;
        }
        pushBackTarget();
    } else if (const MSG_RESP_FORTRESSSECTION* f = m_pMSG_RESP_FORTRESSSECTION) {
        // entryCount needs the length of the record, which is still the head of the queue at this
        // point.
        const int n = f->entryCount(m_listBattleList.front()->GetMsgLength());
        for (int i = 0; i < n; ++i)
            if (f->FortressFight[i].IsDead == 1) removeTeamByID(f->FortressFight[i].TeamID);
    }
    popHead();
    m_pCurFightSection = nullptr;
    m_pMSG_RESP_FORTRESSSECTION = nullptr;
    if (m_listBattleList.empty() && guideTaskId() == 2000) guide()->showNext(0);
}

// Slides a surviving target away along the attacker's facing. It runs after the removals, so a
// destroyed target is no longer found, and before popHead, as it reads the section. m_bSectionEnd
// is closed again for the 0.5 s of the slide; the extra section end reopens it.
void BattleMap::pushBackTarget() {
    const MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
    if (s->RepelSteps <= 0 || s->BothStatus == 1) return;
    ShipTeam* target = nullptr;
    for (ShipTeam* t : m_pShipTeamArray)
        if (t->getTeamID() == s->ObjTeamID) {
            target = t;
            break;
        }
    if (target == nullptr) return;
    const FightDirection* dir = MSG_RESP_FIGHTSECTION::direction(s->SrcDirection);
    if (dir == nullptr) {
        engine::Log::print("BattleMap::handleSectionEnd() Error! push-back direction = %d", s->SrcDirection);
        return;
    }
    // The offset of one step is multiplied by the number of steps, so with RepelSteps 2 the target
    // moves by twice dx and twice dy in one slide.
    const engine::Vec2 offset(static_cast<float>(dir->dx * s->RepelSteps),
                              static_cast<float>(dir->dy * s->RepelSteps));
    target->runAction(engine::ActionEase::easeOut(engine::ActionMoveBy::create(0.5f, offset), 2.0f));
    m_fSectionEndDelay = 0.5f;
    m_bSectionEnd = false;
    delaySendSectionEnd();
}

void BattleMap::updateSpeedRate(int rate) {
    if (m_pSpeedButton)
        m_pSpeedButton->setText((std::string(CCLocalizedString("SBattleMapUI_5")) +
                                 ZurEvadi::stringWithFormat("x%d", m_bCountDown ? rate : 1))
                                    .c_str());
    m_nSpeedRate = rate;
    // Rates 2 and 3 run at the same time scale. What makes 3 quicker is that it turns the close-up
    // fights off, so showTargetAnimationEnd goes to quickResult.
    switch (rate) {
        case 1:
            engine::Stage::get().setTimeScale(1.0f);
            m_bShowCloseFight = true;
            break;
        case 2:
            engine::Stage::get().setTimeScale(1.25f);
            m_bShowCloseFight = true;
            break;
        case 3:
            engine::Stage::get().setTimeScale(1.25f);
            m_bShowCloseFight = false;
            break;
        default:
            break;
    }
}

// The pointer is borrowed from the array and is good until the fleet is removed. Delayed callbacks
// therefore look the fleet up again by its id.
ShipTeam* BattleMap::getTeamByID(int64_t teamId) const {
    for (ShipTeam* team : m_pShipTeamArray)
        if (team->getTeamID() == teamId) return team;
    engine::Log::print("%s, NULL", "getTeamByID");
    return nullptr;
}

Kv2Build* BattleMap::getBuildByID(int index) const {
    for (Kv2Build* build : m_pBuildArray) {
        const MSG_RESP_BUILDINFO_TEMP* entry = build->getBuildingEntry();
        if (entry && entry->index == index) return build;
    }
    return nullptr;
}

void BattleMap::removeTeamByID(int64_t teamId) {
    for (auto it = m_pShipTeamArray.begin(); it != m_pShipTeamArray.end(); ++it) {
        if ((*it)->getTeamID() != teamId) continue;
        ShipTeam* team = *it;
        // Erased before the clean-up, so that code run by the calls below no longer finds the
        // fleet in the array. The iterator is invalid from here on, which is why the pointer was
        // taken first and the loop is left by the return.
        m_pShipTeamArray.erase(it);
        forgetTeam(team);
        team->stopAllActions();
        team->removeFromParentAndCleanup(true);
        team->release();
        return;
    }
    engine::Log::print("Error! removeTeamByID() Error");
}

void BattleMap::removeBuildByID(int index) {
    for (auto it = m_pBuildArray.begin(); it != m_pBuildArray.end(); ++it) {
        const MSG_RESP_BUILDINFO_TEMP* entry = (*it)->getBuildingEntry();
        if (entry == nullptr || entry->index != index) continue;
        Kv2Build* build = *it;
        m_pBuildArray.erase(it);
        build->removeFromParentAndCleanup(true);
        build->release();
        return;
    }
}

// ---- section playback ----

namespace {

// The first five are animation ids for animateAtNode, the next two are sound ids for the audio
// player.
constexpr int kStartEffect = 19;
constexpr int kHitEffect = 2;
constexpr int kDefaultFire = 4;
constexpr int kExplosion = 20;
constexpr int kFortressBurst = 37;
constexpr int kShieldSound = 34;
constexpr int kBombSound = 8;
// Seconds for one animation frame, so the 6 frames of "showitem" last 0.6 s. kStepTime is the time
// a fleet takes for one step of its path.
constexpr float kFrameTime = 0.1f;
constexpr float kStepTime = 0.1f;
constexpr int kShowItemFrames = 6;

// The step offset of a direction, or null (logged by the caller).
const FightDirection* stepOf(int direction) {
    return MSG_RESP_FIGHTSECTION::direction(direction);
}

void turnTo(ShipTeam* team, int direction) {
    // A direction without a setter leaves the fleet facing as it was.
    if (ShipTeam::DirectionSetter set = ShipTeam::directionSetter(direction)) (team->*set)();
}

// Cuts towards zero: (12.7, -3.9) becomes (12, -3).
engine::Vec2 truncated(const engine::Vec2& p) {
    return engine::Vec2(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)));
}

int slotShips(ShipTeam* team, int slot) {
    return team->getTeamDetailData()->slots[slot].shipCount;
}

}  // namespace

// Wraps a step of the section so that it runs only if the section is still the one it was made
// for. The serial is captured now and compared when the action fires. This is needed because the
// actions run on fleets, the map or the circle and can outlast a section that was dropped;
// cancelling the timers does not reach them.
engine::Action* BattleMap::sectionCall(void (BattleMap::*fn)()) {
    const int serial = m_nSectionSerial;
    return engine::ActionCall::create(this, [this, serial, fn]() {
        if (serial == m_nSectionSerial) (this->*fn)();
    });
}

// These are the timers that read the current section. The delayed sound is left out on purpose of
// the list's use: it needs no section and may still play after the end.
void BattleMap::unscheduleSectionCallbacks() {
    unschedule(ENGINE_TIMER(BattleMap::reduceEndure));
    unschedule(ENGINE_TIMER(BattleMap::buildBomb));
    unschedule(ENGINE_TIMER(BattleMap::reduceShipEndureHp));
    unschedule(ENGINE_TIMER(BattleMap::sendSectionEnd));
}

// Expects a node placed in the map's own coordinates and tests its position, not its extent; a
// point exactly on the edge counts as visible. Without a map or a node the answer is false, so the
// callers do not scroll.
bool BattleMap::offScreen(const engine::Node* node) const {
    engine::Node* map = getMap();
    if (map == nullptr || node == nullptr) return false;
    const engine::Vec2 p = map->convertToWorldSpace(node->getPosition());
    const engine::Size2 win = engine::Stage::get().winSize();
    return p.x < 0 || p.x > win.width || p.y < 0 || p.y > win.height;
}

// The map position that brings point p to the middle of the window. With scale 0.5 and an 800 x
// 600 window, the point (2000, 1000) gives 1000 - 400 = 600 and 500 - 300 = 200, so the map goes
// to (-600, -200).
engine::Vec2 BattleMap::centreOn(const engine::Vec2& p) const {
    engine::Node* map = getMap();
    const float scale = map ? map->getScale() : 1.f;
    const engine::Size2 win = engine::Stage::get().winSize();
    const int x = static_cast<int>(p.x * scale - win.width / 2);
    const int y = static_cast<int>(p.y * scale - win.height / 2);
    return engine::Vec2(static_cast<float>(-x), static_cast<float>(-y));
}

// Turns a direction into a sprite rotation in degrees, where positive is clockwise and 0 points
// right. (10, 10) gives -45 and (-10, 10) gives 180 + 45 = 225. The first test handles a nearly
// vertical direction, where the division by d.x would fail.
float BattleMap::fireAngle(const engine::Vec2& d) {
    const float pi = 3.1415999f;
    if (std::fabs(d.x) < 0.1f) return d.y > 0 ? -90.f : 90.f;
    const float a = std::atan(d.y / d.x) * 180.f / pi;
    return d.x > 0 ? -a : 180.f - a;
}

void BattleMap::runBuildingSection() {
    // A building attacker does not move: the section lasts its NeedTime.
    m_fSectionEndDelay = m_fSectionTime > 0.f ? m_fSectionTime : kPumpInterval;
    delaySendSectionEnd();
}

// Builds the attacker's turn as one action sequence: a 0.5 s wait, the flame, a turn and a 0.1 s
// move for each valid step, the final facing, and then shipMoveEnd, which goes on with the attack.
// A step with an unknown direction is logged and left out, and it costs no time.
void BattleMap::runFightSection(MSG_RESP_FIGHTSECTION* s, ShipTeam* src) {
    engine::Log::print("BattleMap::runFightSection()");
    if (s == nullptr || src == nullptr) return;
    const int side = src->getTeamData()->owner;
    // m_bLeftHit means that the attacker belongs to the right side and the left one is shot at.
    // Instance and league battles mark such an attacker with owner 0, the others with owner 1,
    // unless the set-up records switched to the instance marking.
    if (m_eBattleType == kBattleInstance || m_eBattleType == kBattleLeague || m_bUseInstanceSides)
        m_bLeftHit = side == 0;
    else
        m_bLeftHit = side == 1;
    if (s->SrcEffectFlag != 0)
        if (BaseAnimate* start = ZurEvadi::animateAtNode(kStartEffect, 0.f, src, engine::Vec2(0, 0)))
            start->setType(kStartEffect);
    ShipTeam* obj = s->hasTarget() ? getTeamByID(s->ObjTeamID) : nullptr;
    if (m_bLeftHit) {
        updateRightCommanderInfo(src);
        updateLeftCommanderInfo(obj);
    } else {
        updateLeftCommanderInfo(src);
        updateRightCommanderInfo(obj);
    }

    std::vector<engine::Action*> steps;
    steps.push_back(engine::ActionDelay::create(0.5f));
    // The calls that just turn or light the fleet may hold src directly, because the sequence runs
    // on src itself and is stopped when the fleet is cleaned up. The step that goes on with the
    // section uses sectionCall instead.
    steps.push_back(engine::ActionCall::create(src, [src]() { src->showTeamFlame(); }));
    engine::Vec2 end = truncated(src->getPosition());
    int moves = 0;
    const int n = s->pathLength();
    for (int i = 0; i < n; ++i) {
        const int step = s->Movement[i];
        engine::Log::print("dir=%d, movement = %d", src->getDirection(), step);
        const FightDirection* dir = stepOf(step);
        if (dir == nullptr) {
            engine::Log::print("BattleMap::runFightSection() Error! movement = %d", step);
            continue;
        }
        const engine::Vec2 offset(static_cast<float>(dir->dx), static_cast<float>(dir->dy));
        steps.push_back(engine::ActionCall::create(src, [src, step]() { turnTo(src, step); }));
        steps.push_back(engine::ActionMoveBy::create(kStepTime, offset));
        end = end + offset;
        ++moves;
    }
    const int facing = s->SrcDirection;
    if (stepOf(facing) == nullptr)
        engine::Log::print("Error! section->SrcDirection");
    else
        steps.push_back(engine::ActionCall::create(src, [src, facing]() { turnTo(src, facing); }));
    steps.push_back(sectionCall(&BattleMap::shipMoveEnd));

    // The movement is paid for out of NeedTime, a whole number, so the rest is cut: 7 steps take
    // 0.7 s and a NeedTime of 3 becomes 2. A path longer than NeedTime leaves 0 instead of
    // wrapping the unsigned field.
    const float moveTime = kStepTime * moves;
    if (moveTime > s->NeedTime) {
        engine::Log::print("Error! MoveDuration gather section->NeedTime");
        s->NeedTime = 0;
    } else {
        s->NeedTime = static_cast<uint16_t>(static_cast<int>(s->NeedTime - moveTime));
    }
    // Switched off only for a real movement; shipMoveEnd switches it on again.
    if (moves > 0) src->shipBreath(false);
    src->runAction(engine::ActionSequence::create(steps));

    engine::Node* map = getMap();
    // The map follows an attacker outside the window. Centring takes 0.3 s and the pause 0.2 s,
    // which together fill the fleet's opening wait of 0.5 s, so the map and the fleet then move
    // side by side for the same moveTime.
    if (map && offScreen(src)) {
        map->runAction(engine::ActionSequence::create(
            {engine::ActionMoveTo::create(0.3f, centreOn(src->getPosition())),
             engine::ActionDelay::create(0.2f), engine::ActionMoveTo::create(moveTime, centreOn(end))}));
    }
}

void BattleMap::shipMoveEnd() {
    m_fSectionEndDelay = 0.f;
    MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
    if (s == nullptr) return;
    ShipTeam* src = getTeamByID(s->SrcTeamID);
    if (src == nullptr) {
        delaySendSectionEnd();
        return;
    }
    src->setTeamFlameVisible(false);
    src->shipBreath(true);
    if (engine::Node* map = getMap()) map->reorderChild(src, static_cast<int>(10000 - src->getPosition().y));
    // The circle is shown for a fleet with a fleet as its target and for an attack on a building.
    // A section that was movement alone is over here; the delay was reset above, so its end comes
    // with the next tick.
    if ((s->BothStatus == 0 && s->hasTarget()) || s->BothStatus == 1)
        showTargetAnimation(0);
    else
        delaySendSectionEnd();
}

// Sends a circle from the attacker to the target and then calls showTargetAnimationEnd. Mode 1
// takes both from the fortress record, mode 0 from the fight section. The mode is kept in a member
// because the callback made by sectionCall takes no argument.
void BattleMap::showTargetAnimation(int mode) {
    m_nTargetAnimMode = mode;
    m_pTargetCircle = nullptr;
    engine::Node* map = getMap();
    engine::Node* src = nullptr;
    engine::Node* obj = nullptr;
    int fortressType = -1;
    if (mode == 1) {
        const MSG_RESP_FORTRESSSECTION* f = m_pMSG_RESP_FORTRESSSECTION;
        if (f == nullptr) return;
        Kv2Build* build = getBuildByID(f->BuildID);
        const int entries =
            f->entryCount(m_listBattleList.empty() ? 0 : m_listBattleList.front()->GetMsgLength());
        if (build) {
            fortressType = build->getBuildingEntry() ? build->getBuildingEntry()->type : -1;
            // Types 13 and 18 show a charge effect on the building, 23 or 22, in place of the
            // travelling circle. Their hits follow through the same callback as those of the other
            // types.
            if (fortressType == 13 || fortressType == 18) {
                const int charge = fortressType == 13 ? 23 : 22;
                if (BaseAnimate* a = ZurEvadi::animateAtNode(charge, 0.f, build, build->getHitPos()))
                    a->setType(charge);
                runAction(engine::ActionSequence::create(
                    {engine::ActionDelay::create(m_fSectionEndDelay > 0.f ? m_fSectionEndDelay : 0.f),
                     sectionCall(&BattleMap::showTargetAnimationEnd)}));
                return;
            }
            if (map && offScreen(build))
                map->runAction(engine::ActionMoveTo::create(0.3f, centreOn(build->getPosition())));
        }
        src = build;
        obj = entries > 0 ? getTeamByID(f->FortressFight[0].TeamID) : nullptr;
    } else {
        const MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
        if (s == nullptr) return;
        src = getTeamByID(s->SrcTeamID);
        obj =
            s->BothStatus == 1
                ? static_cast<engine::Node*>(getBuildByID(MSG_RESP_FIGHTSECTION::buildingIndex(s->ObjTeamID)))
                : static_cast<engine::Node*>(getTeamByID(s->ObjTeamID));
    }
    // With one end missing there is nothing to aim at. The section is ended rather than abandoned,
    // because the queue stays closed until an end is sent.
    if (src == nullptr || obj == nullptr || map == nullptr) {
        engine::Log::print("Target Or Src Not Find");
        // On the next tick: this may run inside an action of a node the end removes.
        m_fSectionEndDelay = 0.f;
        delaySendSectionEnd();
        return;
    }
    engine::Node* circle =
        LayoutManager::shareLayoutManager()->LoadFromFile(kCircleLayout, kUIPriority, nullptr);
    if (circle == nullptr) {
        engine::Log::print("BattleMap::showTargetAnimation() Error! %s", kCircleLayout);
        // On the next tick: this may run inside an action of a node the end removes.
        m_fSectionEndDelay = 0.f;
        delaySendSectionEnd();
        return;
    }
    m_pTargetCircle = circle;
    circle->setPosition(src->getPosition());
    map->addChild(circle, 0);
    // The circle waits 0.3 s, travels for 0.3 s and rests for 0.3 s, so the hit follows 0.9 s
    // after it appears.
    circle->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(0.3f),
         engine::ActionMoveBy::create(0.3f, obj->getPosition() - src->getPosition()),
         engine::ActionDelay::create(0.3f), sectionCall(&BattleMap::showTargetAnimationEnd)}));
    // Type 17 hits several fleets at once. The main circle goes to entry 0, so the loop starts at
    // 1; the other circles are its children, travel with it and spread out by the distance between
    // the fleets. With the first target at (400, 200) and another at (500, 150), the child ends at
    // (100, -50) from its parent, over its own fleet.
    if (mode == 1 && fortressType == 17) {
        const MSG_RESP_FORTRESSSECTION* f = m_pMSG_RESP_FORTRESSSECTION;
        const int entries = f->entryCount(m_listBattleList.front()->GetMsgLength());
        for (int i = 1; i < entries; ++i) {
            ShipTeam* other = nullptr;
            for (ShipTeam* t : m_pShipTeamArray)
                if (t->getTeamID() == f->FortressFight[i].TeamID) other = t;
            if (other == nullptr || other == obj) continue;
            engine::Node* child =
                LayoutManager::shareLayoutManager()->LoadFromFile(kCircleLayout, kUIPriority, nullptr);
            if (child == nullptr) continue;
            child->setTag(kChildCircleTag);
            child->setPosition(engine::Vec2(0, 0));
            circle->addChild(child);
            child->runAction(engine::ActionSequence::create(
                {engine::ActionDelay::create(0.3f),
                 engine::ActionMoveBy::create(0.2f, truncated(other->getPosition() - obj->getPosition()))}));
        }
    }
    // The scroll starts at 0.4 s, just after the circle has set off, and ends at 0.7 s, so the
    // target is in view before the hit at 0.9 s.
    if (offScreen(obj)) {
        map->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(0.4f),
             engine::ActionMoveTo::create(0.3f, centreOn(obj->getPosition()))}));
    }
}

// Decides how the hit is shown: fortressHits for a fortress, buildingHit for a building, and for
// two fleets either the close-up dialog or quickResult on the map. The delay is reset first, so
// that the effects played from here set the time of the section's end.
void BattleMap::showTargetAnimationEnd() {
    engine::Log::print("%s", "showTargetAnimationEnd");
    m_fSectionEndDelay = 0.f;
    if (m_nTargetAnimMode == 1) {
        fortressHits();
        m_nTargetAnimMode = -1;
        return;
    }
    MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
    if (s == nullptr) {
        engine::Log::print("%s, m_pCurFightSection == NULL", "showTargetAnimationEnd");
        return;
    }
    if (s->BothStatus == 1) {
        buildingHit();
        m_nTargetAnimMode = -1;
        return;
    }
    if (s->BothStatus != 0) {
        engine::Log::print("BattleMap::showTargetAnimationEnd(), m_pCurFightSection->BothStatus=%d",
                           s->BothStatus);
        // On the next tick: this may run inside an action of a node the end removes.
        m_fSectionEndDelay = 0.f;
        delaySendSectionEnd();
        m_nTargetAnimMode = -1;
        return;
    }
    engine::Log::print("BattleMap::shipMoveEnd ()");
    ShipTeam* src = getTeamByID(s->SrcTeamID);
    ShipTeam* obj = getTeamByID(s->ObjTeamID);
    if (src == nullptr || obj == nullptr) {
        engine::Log::print("Error: ( pSrcTeam == NULL || pObjTeam == NULL)");
        delaySendSectionEnd();
        m_nTargetAnimMode = -1;
        return;
    }
    FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
    // Must come before isValidFightSection, which reads the section and both fleets back from the
    // fight controller and not from its own arguments.
    fight->setSectionData(s, src, obj);
    // The close-up is left out at rate 3, and also when no attacking slot with ships aims at a
    // target slot with ships, since there would be no shot to show.
    if (m_bShowCloseFight && isValidFightSection()) {
        sceneMode(true);
        if (BaseAnimate* item = BaseAnimate::create()) {
            src->addChild(item, 1);
            engine::Action* frames =
                ZurEvadi::animateWithPrefixAndDelay("showitem", kShowItemFrames, kFrameTime);
            item->runAction(engine::ActionSequence::create(
                {frames, engine::ActionCall::create(item, ENGINE_CALL(BaseAnimate::removeFromParent))}));
        }
        // From here the close-up sets the pace: this branch schedules no section end, and the map
        // waits for the one that closes the fight.
        if (auto* close = dynamic_cast<BattleScene*>(
                DialogFactory::shareFactory()->getDialog(BattleScene::kDialogType, true))) {
            const engine::Size2 win = engine::Stage::get().winSize();
            close->setPosition(engine::Vec2(win.width / 2, win.height / 2));
            engine::Node* map = getMap();
            // The positions are given in window coordinates because the dialog is a child of this
            // view, not of the map, which is scaled and scrolled.
            close->setTeamStartPos(map ? map->convertToWorldSpace(src->getPosition()) : src->getPosition(),
                                   map ? map->convertToWorldSpace(obj->getPosition()) : obj->getPosition());
            close->setIsSwap(m_bLeftHit);
            // The dialog is cached and may still hang on a parent from an earlier fight; it has to
            // be free before it is added again.
            if (close->getParent()) close->removeFromParentAndCleanup(false);
            addChild(close, 100);
        }
        for (ShipTeam* t : m_pShipTeamArray) t->setVisible(false);
        for (Kv2Build* b : m_pBuildArray) b->setVisible(false);
    } else {
        quickResult(src, obj);
    }
    m_nTargetAnimMode = -1;
}

// Shows a fight between two fleets on the map itself: one shot, one hit 0.1 s later, then the
// numbers lost. The section end is timed here, and the fight controller works out the losses.
void BattleMap::quickResult(ShipTeam* src, ShipTeam* obj) {
    const MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
    int fire = kDefaultFire;
    // The first slot that has a weapon part decides the shot for the whole fleet; -1 marks a slot
    // without one. If no slot has a part, the default fire stays.
    for (int i = 0; i < MSG_RESP_FIGHTSECTION::kSlots; ++i) {
        const int part = s->fights[i].weaponPart();
        if (part == -1) continue;
        fire = BattleScene::getSrcByKind(std::atoi(SourceCtrl::shareSourceCtrl()->FindFirstAttributeBySecond(
            StaticTableSlot::ShipPart, part, "Kind")));
        break;
    }
    if (BaseAnimate* effect = animateAtNode(fire, src, src->getHitPos(), false)) {
        effect->setScale(2.0f);
        effect->setRotation(fireAngle(obj->getPosition() - src->getPosition()));
    }
    AudioPlayer::getInstance()->play(getAudoiEffect(fire));
    shakeCommander();
    // The serial is checked by hand here because the call needs obj, and sectionCall takes plain
    // methods. obj may be captured directly, as the sequence runs on obj itself.
    const int serial = m_nSectionSerial;
    obj->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(0.1f), engine::ActionCall::create(this, [this, serial, obj]() {
             if (serial != m_nSectionSerial) return;
             if (BaseAnimate* hit = animateAtNode(kHitEffect, obj, obj->getHitPos(), false))
                 hit->setScale(2.0f);
         })}));
    // animateAtNode has just set the delay to the length of the shot, and half a second is added
    // for the hit. A shot of 8 frames without a start delay gives 0.8 + 0.5 = 1.3 s. The hit sets
    // the member again when it plays, but the timer is already running by then.
    m_fSectionEndDelay += 0.5f;
    delaySendSectionEnd();

    FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
    // The controller's updates come before updateTeamNum and getShipNum below, so that those show
    // the fleets as they are after the shot.
    fight->QuickUpdateHe3Data();
    fight->QuickUpdateHpData();
    fight->QuickUpdateTeamNumData();
    int srcEndure = 0, srcShield = 0, objEndure = 0, objShield = 0;
    bool miss = false;
    fight->QuickUpdateReduceEndureNShield(srcEndure, srcShield, objEndure, objShield, miss);
    src->updateTeamNum();
    obj->updateTeamNum();
    AudioPlayer* audio = AudioPlayer::getInstance();
    if (srcEndure > 0) src->reduceStructureAnim(srcEndure);
    if (srcShield > 0) {
        src->reduceShieldAnim(srcShield);
        audio->play(kShieldSound);
    }
    if (objEndure > 0) {
        obj->reduceStructureAnim(objEndure);
        if (obj->getShipNum() == 0) audio->play(kBombSound);
    }
    if (objShield > 0) {
        obj->reduceShieldAnim(objShield);
        audio->play(kShieldSound);
    }
    if (objEndure <= 0 && objShield <= 0 && miss) {
        obj->showMissAnim();
        audio->play(kShieldSound);
    }
    obj->hitShakeTeam();
}

// grid[i] is the target slot that attacking slot i aims at. One pair with ships on both sides is
// enough: slot 0 with 12 ships aiming at slot 4 counts only if slot 4 has ships left.
bool BattleMap::isValidFightSection() const {
    if (!PlayerInfoCtrl::hasInstance()) return false;
    FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
    const MSG_RESP_FIGHTSECTION* s = fight->getSectionData();
    ShipTeam* src = fight->getSrcTeam();
    ShipTeam* obj = fight->getObjTeam();
    if (s == nullptr || src == nullptr || obj == nullptr) return false;
    for (int i = 0; i < MSG_RESP_FIGHTSECTION::kSlots; ++i) {
        const int j = s->grid[i];
        // A target slot outside the nine is ignored for that attacker slot.
        if (j < 0 || j >= MSG_RESP_FIGHTSECTION::kSlots) continue;
        if (slotShips(src, i) > 0 && slotShips(obj, j) > 0) return true;
    }
    return false;
}

// Plays a row of the FightAnimation table on the node; the effect removes itself at the end. It
// also sets m_fSectionEndDelay to the effect's full length and m_fEndureDelay to its start delay,
// from which the callers time what follows: 10 frames with a delay of 0.2 give 1.2 s and 0.2 s.
// With several effects the last one counts, and a null node or a missing row leaves both values as
// they were.
BaseAnimate* BattleMap::animateAtNode(int animId, engine::Node* node, const engine::Vec2& point, bool sound) {
    if (node == nullptr) {
        engine::Log::print("SpacePortCtrl::animateAtNode  %d", animId);
        return nullptr;
    }
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::FightAnimation, animId);
    if (row.empty()) {
        engine::Log::print("BattleMap::animateAtNode() no FightAnimation row %d", animId);
        return nullptr;
    }
    const float delay =
        static_cast<float>(engine::leadingNumber(BaseXMLReader::GetProps(row, "DelayTime", "0")));
    int frames = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "FrameNum", "0"));
    if (frames < 0) frames = 0;
    const std::string name = BaseXMLReader::GetProps(row, "AnimationName", "");
    BaseAnimate* effect = BaseAnimate::create();
    if (effect == nullptr) return nullptr;
    effect->setType(animId);
    if (sound) playSound(BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "SoudID", "-1")), delay);
    effect->setAnchorPoint(engine::parseVec2(BaseXMLReader::GetProps(row, "Center", "{0.5,0.5}")));
    m_fSectionEndDelay = frames * kFrameTime + delay;
    m_fEndureDelay = delay;
    std::vector<engine::Action*> steps{engine::ActionDelay::create(delay > 0.f ? delay : 0.f)};
    if (frames > 0) steps.push_back(ZurEvadi::animateWithPrefixAndDelay(name, frames, kFrameTime));
    steps.push_back(engine::ActionCall::create(effect, ENGINE_CALL(BaseAnimate::removeFromParent)));
    effect->runAction(engine::ActionSequence::create(steps));
    node->addChild(effect);
    effect->setPosition(point);
    return effect;
}

// One sound at most is waiting: a new request replaces one that has not played yet. A negative id
// still replaces it, and then plays nothing.
void BattleMap::playSound(int soundId, float delay) {
    m_nDelaySoundID = soundId;
    unschedule(ENGINE_TIMER(BattleMap::playSound));
    scheduleOnce(ENGINE_TIMER(BattleMap::playSound), delay > 0.f ? delay : 0.f);
}

void BattleMap::playSound(float) {
    if (m_nDelaySoundID >= 0) AudioPlayer::getInstance()->play(m_nDelaySoundID);
}

// The timer is restarted, so at most one end is pending and the latest request sets its time. A
// negative delay counts as 0 and ends the section on the next tick.
void BattleMap::delaySendSectionEnd() {
    unschedule(ENGINE_TIMER(BattleMap::sendSectionEnd));
    scheduleOnce(ENGINE_TIMER(BattleMap::sendSectionEnd),
                 m_fSectionEndDelay > 0.f ? m_fSectionEndDelay : 0.f);
}

void BattleMap::sendSectionEnd(float) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(kSectionEndId);
}

// ---- building and fortress hits ----

void BattleMap::buildingHit() {
    MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
    ShipTeam* src = getTeamByID(s->SrcTeamID);
    FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
    // A building has no fleet, so the target is null, and anything that reads the target from the
    // fight controller during this section must allow for that.
    fight->setSectionData(s, src, nullptr);
    fight->QuickUpdateHe3Data();
    Kv2Build* build = getBuildByID(MSG_RESP_FIGHTSECTION::buildingIndex(s->ObjTeamID));
    if (build == nullptr) {
        m_fSectionEndDelay = 0.f;
        delaySendSectionEnd();
        return;
    }
    // Sets m_fEndureDelay, which the next line uses, so the damage shows when the effect starts
    // and not while it is still waiting.
    animateAtNode(kHitEffect, build, build->getHitPos(), true);
    scheduleOnce(ENGINE_TIMER(BattleMap::reduceEndure), m_fEndureDelay);
}

// Places the endurance bar over the building, shows the old value, runs it down to the new one and
// floats the damage upwards. The section then ends after 1 s, or goes on to buildBomb when nothing
// is left. The bar and the number are made once and used again for later hits.
void BattleMap::reduceEndure(float) {
    const MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
    if (s == nullptr || m_pEffectLayer == nullptr) return;
    m_pEffectLayer->setVisible(true);
    if (m_pEndureBar == nullptr) {
        m_pEndureBar = SProgressBar::createWithScale9SpriteFrame(
            "battle_endure_fg.png", "battle_endure_bg.png", engine::Rect2(18, 9, 1, 1));
        if (m_pEndureBar) {
            m_pEndureBar->setWidth(240);
            m_pEndureBar->setShowTipText(true);
            m_pEndureBar->setTextVerticalAlign(1);
            m_pEndureBar->setTextHorizontalAlign(1);
            m_pEffectLayer->addChild(m_pEndureBar);
        }
    }
    // Negative entries are no damage and a target slot outside the nine
    // does not fire; the sum cannot wrap.
    int64_t damage = 0;
    for (int i = 0; i < MSG_RESP_FIGHTSECTION::kSlots; ++i) {
        const int j = s->grid[i];
        if (j >= 0 && j < MSG_RESP_FIGHTSECTION::kSlots && s->fights[i].hitDamage > 0)
            damage += s->fights[i].hitDamage;
    }
    Kv2Build* build = getBuildByID(MSG_RESP_FIGHTSECTION::buildingIndex(s->ObjTeamID));
    if (build == nullptr) {
        m_fSectionEndDelay = 0.f;
        delaySendSectionEnd();
        return;
    }
    if (engine::Sprite* image = build->getBuildingSprite()) {
        // The corners of the picture go through window coordinates into those of the map, because
        // the sprite may have an offset of its own inside the building. The layer is put at the
        // middle of the upper edge.
        const engine::Size2 size = image->getContentSize();
        const engine::Vec2 a = image->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b = image->convertToWorldSpace(engine::Vec2(size.width, size.height));
        if (engine::Node* map = getMap()) {
            const engine::Vec2 lo = map->convertToNodeSpace(a);
            const engine::Vec2 hi = map->convertToNodeSpace(b);
            m_pEffectLayer->setPosition(engine::Vec2((lo.x + hi.x) * 0.5f, std::max(lo.y, hi.y)));
        }
    }
    // A local copy: the building sees the new endurance only when setDetailData writes it back.
    MSG_RESP_FIGHTINIT_BUILD_TEMP endure = build->getDetailData();
    if (m_pEndureBar) {
        // Drawn at the old value first, with no duration. The second update below then runs from
        // there to the new value in 0.5 s.
        m_pEndureBar->setDuration(0.f);
        // The record holds unsigned 32-bit values and the bar takes int; without the limit a value
        // of 3000000000 would turn negative.
        m_pEndureBar->setMaxValue(static_cast<int>(std::min<uint32_t>(endure.maxEndure, INT32_MAX)));
        m_pEndureBar->setValue(static_cast<int>(std::min<uint32_t>(endure.curEndure, INT32_MAX)));
        m_pEndureBar->UpdateBar(true);
    }
    if (damage < 1) {
        m_fSectionEndDelay = 1.0f;
        delaySendSectionEnd();
        return;
    }
    // Compared in 64 bits before the subtraction, so damage of 500 on an endurance of 300 leaves 0
    // and the unsigned value does not wrap.
    endure.curEndure = damage >= endure.curEndure ? 0u : static_cast<uint32_t>(endure.curEndure - damage);
    build->setDetailData(&endure);
    if (m_pEndureBar) {
        m_pEndureBar->setDuration(0.5f);
        m_pEndureBar->setValue(static_cast<int>(std::min<uint32_t>(endure.curEndure, INT32_MAX)));
        m_pEndureBar->UpdateBar(false);
    }
    if (m_pEndureNode == nullptr) {
        m_pEndureNode = engine::LabelBMFont::create("", "battle_dmg_endure.fnt");
        if (m_pEndureNode) {
            m_pEndureNode->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            m_pEffectLayer->addChild(m_pEndureNode, 10);
        }
        m_ptEndurePos = engine::Vec2(0, -60);
    }
    if (m_pEndureNode) {
        // The label is used again for each hit. The last fade left it transparent and moved
        // upwards, so its actions, opacity and position are all reset.
        m_pEndureNode->stopAllActions();
        m_pEndureNode->setString(ZurEvadi::stringWithFormat(".-%lld", static_cast<long long>(damage)));
        m_pEndureNode->setOpacity(255);
        m_pEndureNode->setPosition(m_ptEndurePos);
        m_pEndureNode->runAction(engine::ActionSequence::create(
            {engine::ActionMoveTo::create(0.5f, engine::Vec2(0, -20)), engine::ActionFadeOut::create(0.5f)}));
    }
    build->updateBuildingAnimate();
    if (endure.curEndure != 0) {
        m_fSectionEndDelay = 1.0f;
        delaySendSectionEnd();
    } else {
        // The wait matches the 0.5 s in which the bar runs down, so the explosion comes when it is
        // empty.
        scheduleOnce(ENGINE_TIMER(BattleMap::buildBomb), 0.5f);
    }
}

void BattleMap::buildBomb(float) {
    const MSG_RESP_FIGHTSECTION* s = m_pCurFightSection;
    if (s == nullptr) return;
    Kv2Build* build = getBuildByID(MSG_RESP_FIGHTSECTION::buildingIndex(s->ObjTeamID));
    if (build == nullptr) {
        engine::Log::print("buildBomb, NULL == pBuild");
        m_fSectionEndDelay = 0.f;
        delaySendSectionEnd();
        return;
    }
    // The explosion sets m_fSectionEndDelay to its own length, so the section ends with it. The
    // building itself stays until handleSectionEnd removes it according to the section's Result.
    if (BaseAnimate* bomb = animateAtNode(kExplosion, build, build->getHitPos(), true)) bomb->setScale(2.0f);
    delaySendSectionEnd();
}

// Plays the fortress's hit on the fleets named in the record, then schedules the losses and the
// section end as two separate timers. The ship numbers themselves change in reduceShipEndureHp.
void BattleMap::fortressHits() {
    const MSG_RESP_FORTRESSSECTION* f = m_pMSG_RESP_FORTRESSSECTION;
    if (f == nullptr || m_listBattleList.empty()) {
        engine::Log::print("%s, m_pMSG_RESP_FORTRESSSECTION == NULL", "showTargetAnimationEnd");
        return;
    }
    Kv2Build* build = getBuildByID(f->BuildID);
    const int type = build && build->getBuildingEntry() ? build->getBuildingEntry()->type : -1;
    // The hit effect depends on the building's type: 23 for types 13 and 18, 7 for type 17, and 12
    // for the rest, also when the building is not found.
    int hit = 12;
    if (type == 13 || type == 18) hit = 23;
    if (type == 17) hit = 7;
    const int entries = f->entryCount(m_listBattleList.front()->GetMsgLength());
    if (type == 17 && entries > 0) {
        if (BaseAnimate* burst = animateAtNode(kFortressBurst, getTeamByID(f->FortressFight[0].TeamID),
                                               engine::Vec2(0, 0), false))
            burst->setScale(2.0f);
    }
    for (int i = 0; i < entries; ++i) {
        ShipTeam* team = getTeamByID(f->FortressFight[i].TeamID);
        // A fleet that is no longer on the map is passed as null, which animateAtNode logs and
        // skips. The sound is asked for once, with the first entry, and not again for the others.
        animateAtNode(hit, team, engine::Vec2(0, 0), i == 0 && team != nullptr);
        if (i == 0 && team) {
            const int sound = std::atoi(
                SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::FightAnimation, hit, "SoudID"));
            // Replaces the sound that animateAtNode has just asked for, so it starts without the
            // start delay from the table.
            playSound(sound, 0.f);
        }
    }
    // The end comes half a second before the last effect is over, and so it can come before the
    // losses: 3 frames with a delay of 0.8 give 0.3 + 0.8 - 0.5 = 0.6 s, while the losses wait 0.8
    // s. handleSectionEnd catches this by applying losses that are still pending.
    m_fSectionEndDelay -= 0.5f;
    scheduleOnce(ENGINE_TIMER(BattleMap::reduceShipEndureHp), m_fEndureDelay);
    delaySendSectionEnd();
}

void BattleMap::reduceShipEndureHp(float) {
    const MSG_RESP_FORTRESSSECTION* f = m_pMSG_RESP_FORTRESSSECTION;
    if (f == nullptr || m_listBattleList.empty()) return;
    const int entries = f->entryCount(m_listBattleList.front()->GetMsgLength());
    for (int i = 0; i < entries; ++i) {
        ShipTeam* team = nullptr;
        for (ShipTeam* t : m_pShipTeamArray)
            if (t->getTeamID() == f->FortressFight[i].TeamID) team = t;
        reduceShipTeamNum(team, &f->FortressFight[i]);
    }
}

// Takes the lost ships off each slot, with 0 as the floor: 10 ships with 14 lost leave 0. The
// damage of the nine slots is added up in 64 bits and shown as one number over the fleet. A fleet
// that has left the map arrives as null and is skipped.
void BattleMap::reduceShipTeamNum(ShipTeam* fleet, const MSG_RESP_FORTRESSFIGHT* entry) {
    if (fleet == nullptr || entry == nullptr) return;
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* info = fleet->getTeamDetailData();
    int64_t total = 0;
    for (int s = 0; s < MSG_RESP_FIGHTSECTION::kSlots; ++s) {
        const int left = info->slots[s].shipCount - static_cast<int>(entry->ShipLost[s]);
        info->slots[s].shipCount = left < 0 ? 0 : left;
        total += entry->Damage[s];
    }
    BaseAnimate* holder = BaseAnimate::create();
    if (holder == nullptr) return;
    fleet->addChild(holder);
    engine::LabelTTF* label = engine::LabelTTF::create(
        ZurEvadi::stringWithFormat("%lld", static_cast<long long>(total)), "Droid Sans", 20);
    if (label) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(0, 20));
        label->setColor(engine::Color3B(204, 0, 0));
        label->setOpacity(255);
        holder->addChild(label, 999);
        label->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(1.0f), engine::ActionFadeOut::create(0.2f)}));
    }
    // The holder goes 1.2 s after it was made, which is the label's 1.0 s wait and 0.2 s fade, and
    // takes the label with it.
    holder->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(1.2f),
         engine::ActionCall::create(holder, ENGINE_CALL(BaseAnimate::removeFromParent))}));
}

// ---- replays and the last-battle file ----

namespace {

bool writeInt32(FILE* f, int v) {
    unsigned char b[4];
    msgfield::write32(b, v);
    // False when fewer than four bytes went out; saveLastBattleData uses this to cut an incomplete
    // record off the file.
    return std::fwrite(b, 1, 4, f) == 4;
}

// The real path of a file, "" when it does not exist.
std::string realPathOf(const std::string& path) {
    char buffer[PATH_MAX];
    // realpath also resolves links and relative parts, so that writableFileOf can compare the
    // results as plain prefixes.
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

}  // namespace

// Keeps what follows the last '=' and then what follows the last '/': "get?f=a/77.rec" becomes
// "a/77.rec" and then "77.rec". A name that is empty, names a folder by dots or holds a backslash
// gives "", which the caller takes as not usable.
std::string BattleMap::replayFileName(const std::string& replayUrl) {
    std::string name = replayUrl;
    const size_t eq = name.rfind('=');
    if (eq != std::string::npos) name = name.substr(eq + 1);
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos)
        return std::string();
    return name;
}

// Sends the records of a stored battle to the hub in one go, in the order of the file. They are
// not paced here: the sections gather in the queue, and updateBattle plays them one after another.
void BattleMap::replayData(const std::string& data) {
    if (data.empty()) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    BattleRecordFile::read(data.data(), data.size(), [hub](const BattleRecordFile::Record& r) {
        hub->SendReplayMessage(r.id, r.payload, r.length);
    });
}

// A replay gets the skip and speed buttons of a timed battle, whatever the battle type.
// m_bCountDown makes updateSpeedRate write the chosen rate on the button instead of x1.
void BattleMap::replayOverlay() {
    m_bCountDown = true;
    if (m_pSkipButton) m_pSkipButton->setText(CCLocalizedString("SBattleMapUI_7"));
    if (m_pSpeedButton) m_pSpeedButton->setVisible(true);
    if (m_pSpeedNode) m_pSpeedNode->setVisible(true);
}

// Plays a stored battle from one of three sources. A result with an address and a report id names
// a downloaded replay in the writable folder, a result without them means the last-battle file,
// and without a result it is the given name or else the guide battle for the current language.
void BattleMap::showGuideBattle(const MSG_RESP_FIGHTRESULT* result, const std::string& name) {
    m_bReplay = true;
    std::string file = CCGetCurrentLanguage() == 1 ? kGuideBattleZh : kGuideBattleEn;
    if (!name.empty()) file = name;
    bool downloaded = false;
    bool usable = true;
    if (result) {
        const std::string url = result->replayAddress();
        if (!url.empty() && result->reportId != 0) {
            downloaded = true;
            const std::string replay = replayFileName(url);
            usable = !replay.empty();
            if (!usable)
                engine::Log::print("BattleMap::showGuideBattle() replay name of \"%s\" not used",
                                   url.c_str());
            file = engine::Files::get().writablePath() + replay;
        } else {
            file = m_strLastBattlePath;
        }
    }
    std::string data;
    m_strReplayFile.clear();
    if (usable) {
        const std::string path = engine::Files::get().fullPath(file);
        m_strReplayFile = path;
        // A downloaded replay is stored compressed and has to be inflated; the other files are
        // read as they are. If reading fails, the data is emptied and the map is cleared with
        // nothing to play.
        const bool read =
            downloaded ? engine::Gzip::inflateFile(path, data) : engine::Files::get().read(path, data);
        if (!read) {
            engine::Log::print("BattleMap::showGuideBattle() cannot read %s", path.c_str());
            data.clear();
        }
    }
    // The old battle goes before the new records are sent. In the other order this call would
    // empty the queue that replayData has just filled.
    clearBattleMsg();
    // The last-battle file holds its own result under id 0, since handleFightResult saves no
    // other, and that id must be expected before the records are sent. For a downloaded replay the
    // id is set after them, and the caller's result is then sent as the closing record.
    if (!downloaded) m_llReplayFightID = 0;
    replayData(data);
    if (downloaded && result) {
        m_llReplayFightID = result->reportId;
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendReplayMessage(result->head.usType, result,
                                                                 result->head.usSize);
    }
    replayOverlay();
    if (guideTaskId() == 0)
        if (engine::Node* box = ui("200")) box->setVisible(false);
}

// Turns a given path into the real path of an existing regular file inside the writable folder. In
// every other case it logs the reason and returns "".
std::string BattleMap::writableFileOf(const char* path) {
    static const char* const kWhere = "BattleMap::showBattleSDCard()";
    if (path == nullptr || *path == '\0') {
        engine::Log::print("%s no path", kWhere);
        return std::string();
    }
    const std::string given(path);
    size_t start = 0;
    while (start <= given.size()) {
        // At the last part find returns npos, which min turns into the end of the string, so that
        // part is tested as well.
        const size_t end = std::min(given.find('/', start), given.size());
        // Whole parts are compared: "a/../b" is refused, while a file named "a..b" passes.
        if (given.compare(start, end - start, "..") == 0) {
            engine::Log::print("%s %s names a parent folder: refused", kWhere, path);
            return std::string();
        }
        start = end + 1;
    }
    std::string root = realPathOf(engine::Files::get().writablePath());
    if (root.empty()) {
        engine::Log::print("%s no writable folder: %s refused", kWhere, path);
        return std::string();
    }
    // The closing slash makes the prefix test stop at a folder boundary; without it "/data/app"
    // would also match "/data/app2/x".
    if (root.back() != '/') root += '/';
    // A relative path is taken inside the writable folder.
    const std::string real = realPathOf(given[0] == '/' ? given : root + given);
    if (real.empty()) {
        engine::Log::print("%s %s cannot be found", kWhere, path);
        return std::string();
    }
    // The comparison uses the resolved path, so a link inside the folder is judged by the place it
    // leads to.
    if (real.compare(0, root.size(), root) != 0) {
        engine::Log::print("%s %s lies outside the writable folder: refused", kWhere, path);
        return std::string();
    }
    struct stat info;
    if (::stat(real.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        engine::Log::print("%s %s is not a regular file: refused", kWhere, path);
        return std::string();
    }
    return real;
}

void BattleMap::showBattleSDCard(const char* path) {
    m_llReplayFightID = 0;
    m_bReplay = true;
    std::string data;
    // A refused path gives "", and then nothing is read: the map is still cleared and set up as a
    // replay, but no records follow.
    m_strReplayFile = writableFileOf(path);
    if (!m_strReplayFile.empty() && !engine::Files::get().read(m_strReplayFile, data)) {
        engine::Log::print("BattleMap::showBattleSDCard() cannot read %s", m_strReplayFile.c_str());
        data.clear();
    }
    clearBattleMsg();
    replayData(data);
    replayOverlay();
}

// Adds one record to the last-battle file, which starts with a 4-byte count of records; each
// record follows as its id, its length and its bytes, so a record of 100 bytes adds 108. During a
// replay nothing is written, so watching the last battle does not overwrite it.
void BattleMap::saveLastBattleData(SMessage* msg) {
    if (m_bReplay || msg == nullptr) return;
    FILE* f = nullptr;
    if (m_bNewSaveFile) {
        f = std::fopen(m_strLastBattlePath.c_str(), "wb");
        if (f == nullptr) {
            engine::Log::print("BattleMap::saveLastBattleData() cannot create %s",
                               m_strLastBattlePath.c_str());
            return;
        }
        m_nSaveCount = 0;
        // Holds the place of the count. The first record therefore starts at offset 4, and an end
        // below 4 means that the file lacks even its count.
        writeInt32(f, 0);
        m_bNewSaveFile = false;
    } else {
        // This mode keeps the contents and allows writing at a chosen place. An append mode would
        // put the count at the end of the file as well.
        f = std::fopen(m_strLastBattlePath.c_str(), "rb+");
        if (f == nullptr) {
            engine::Log::print("BattleMap::saveLastBattleData() cannot open %s", m_strLastBattlePath.c_str());
            return;
        }
    }
    const int length = msg->GetMsgLength();
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long end = ok ? std::ftell(f) : -1;
    ok = ok && end >= 4 && writeInt32(f, msg->GetMsgIDInt()) && writeInt32(f, length);
    if (ok && length > 0)
        ok = std::fwrite(msg->getMsgData(), 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
    if (!ok) {
        // A record cut short would misplace every later one: the file ends where it did.
        std::fflush(f);
        if (end >= 4 && ::ftruncate(::fileno(f), end) != 0)
            engine::Log::print("BattleMap::saveLastBattleData() cannot cut %s back",
                               m_strLastBattlePath.c_str());
        std::fclose(f);
        return;
    }
    // The count is raised after the record is complete, so a failed write leaves a count that
    // still fits the records before it.
    ++m_nSaveCount;
    if (std::fseek(f, 0, SEEK_SET) == 0) writeInt32(f, m_nSaveCount);
    std::fclose(f);
}

void BattleMap::delaySaveLastBattleDataLater(float) {
    // Cleared first, so that a record saved from now on starts a timer of its own. The list is
    // emptied in a replay too: its records are released without being written.
    m_saveScheduled = false;
    while (!m_listSaveList.empty()) {
        SMessage* m = m_listSaveList.front();
        m_listSaveList.pop_front();
        if (!m_bReplay) saveLastBattleData(m);
        m->release();
    }
}

// Repeats the state reset of onEnter without registering observers, building the overlay or
// starting the timer, so it relies on the map having been entered already.
void BattleMap::battleInit() {
    m_bEnter = true;
    m_bReplay = false;
    m_bNewSaveFile = true;
    if (isTimed(m_eBattleType))
        m_tStartTime = engine::Clock::timeOfDay();
    else
        clearBattleMsg();
    m_bSectionEnd = true;
    m_nSectionCount = 0;
    m_pCurFightSection = nullptr;
    m_pMSG_RESP_FORTRESSSECTION = nullptr;
    newSection();
    // From here addBuild takes buildings from the player's own list again, not from that of an
    // earlier replay.
    dropReplayBuildInfo();
    if (m_pEffectLayer) m_pEffectLayer->setVisible(false);
    AudioPlayer::getInstance()->play(kBattleMusic);
    setBattlePause(false);
}

void BattleMap::dropReplayBuildInfo() {
    if (m_pReplayBuildInfo == nullptr) return;
    // Buildings made from the replay's list point into it.
    clearBuild();
    delete m_pReplayBuildInfo;
    m_pReplayBuildInfo = nullptr;
}

void BattleMap::handleReplayBuildInfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr || !msg->isReplay()) return;  // a live list reaches the map as 2603
    engine::Log::print("%s", "handleReplayBuildInfo");
    const int length = msg->GetMsgLength();
    // The fixed part of the record is 20 bytes, with the count at offset 16 and the building
    // entries behind it.
    if (length < 20) {
        engine::Log::print("BattleMap::handleReplayBuildInfo() short record %d", length);
        return;
    }
    const int entrySize = static_cast<int>(sizeof(MSG_RESP_BUILDINFO_TEMP));
    const int wanted = msgfield::read32(msg->getMsgData() + 16);
    // A negative count becomes 0 and a large one stops at the size of the array; the next line
    // lowers it further to the whole entries that the record's bytes hold.
    int count = std::clamp(wanted, 0, static_cast<int>(MSG_RESP_BUILDINFO::kMaxBuildings));
    count = std::min(count, (length - 20) / entrySize);
    if (count != wanted)
        engine::Log::print("BattleMap::handleReplayBuildInfo() count %d clamped to %d", wanted, count);
    auto* copy = new (std::nothrow) MSG_RESP_BUILDINFO();
    if (copy == nullptr) return;
    // Zeroed first because the copy below covers just the fixed part and the counted entries; the
    // rest of the array stays zero.
    std::memset(static_cast<void*>(copy), 0, sizeof(*copy));
    std::memcpy(copy, msg->getMsgData(), static_cast<size_t>(20 + count * entrySize));
    copy->count = count;
    // Resets the map just as a live building list does. It comes before the new list is put in
    // place, so that no building made from the old list is left when that one is deleted.
    handleBuildInfo(object);
    dropReplayBuildInfo();
    // Set last, since dropReplayBuildInfo deletes whatever list this pointer holds. From here the
    // map owns the copy, and addBuild looks buildings up in it for the rest of the replay.
    m_pReplayBuildInfo = copy;
}
