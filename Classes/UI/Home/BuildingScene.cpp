/*
 * Keeps the buildings on the map in a retained list and turns taps, drags and server answers into
 * events for one state machine, processEvent. Its mode is 0 with no selection, 1 with a building
 * selected or a create request sent, and 2 while a new building is being placed. Requests leave
 * through NetCtrl; answers arrive as notifier messages, observed from onEnter to onExit, and are
 * matched to a node by index, type or handle. The current building takes the events, and the
 * pending one waits for a box or an answer. Both are plain pointers, so whatever removes a node
 * must clear them.
 */
#include "UI/Home/BuildingScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Home/BuildLevelInfoUI.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SBuildingQueueWarningBox.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace {

constexpr int kSoundCreateBuild = 13;
constexpr int kSoundCreating = 14;
constexpr int kSoundError = 16;
constexpr int kSoundFinished = 9;
constexpr int kSoundMoveBuild = 26;
constexpr int kSoundSelectCard = 33;
// Compared with the table id. A building of this type cannot be grabbed for dragging once it has a
// record.
constexpr int kSpaceGate = 13;
constexpr int kGuidePlacingTask = 2001;
constexpr int kGuideFirstBuildingTask = 114;
constexpr int kStoreType = 4;
constexpr int kSpaceStationType = 13;
constexpr int kResPlanetKind = 3;
constexpr int kAllianceBattlePage = 4;
constexpr int kInfoPopupZOrder = 111;
// Counts a terminating zero, so a line holds at most 511 bytes of text.
constexpr size_t kInfoLineBytes = 512;

// The ids observed while the view is in the running scene.
constexpr int kObserved[] = {1201, 1204, 1206, 1223, 2615, 2616, 2603, 1237, 1227};

void playSound(int id) {
    AudioPlayer::getInstance()->play(id);
}

// Null while no HUD exists. Callers test the result, so the map's own logic runs with or without
// one.
MainUICtrl* hud() {
    return MainUICtrl::hasInstance() ? MainUICtrl::shareMainUICtrl() : nullptr;
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

bool onResPlanet() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->placeKind == kResPlanetKind;
}

// A missing attribute becomes an empty string, because building a std::string from a null pointer
// is undefined.
std::string tableText(unsigned slot, int id, const char* key) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(slot, id, key);
    return v ? v : "";
}

std::string tableText(unsigned slot, int id, int level, const char* key) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(slot, id, level, key);
    return v ? v : "";
}

// Gives -1 when no guide exists, which equals neither of the guide task constants it is compared
// with.
int guideTaskId() {
    return STaskGuideUI::hasInstance() ? STaskGuideUI::getInstance()->getTaskID() : -1;
}

// A map coordinate as a record field: negative gives 0, then cut to 16 bits.
uint16_t recordCoordinate(float v) {
    // Written as a negated test so that NaN, for which every comparison is false, also ends as 0
    // instead of reaching the cast.
    if (!(v > 0.f)) return 0;
    // 4294967040 is the largest float below 2^32, so the first cast stays in range. The second
    // keeps the low 16 bits and so wraps: 70000 becomes 4464.
    return static_cast<uint16_t>(static_cast<uint32_t>(std::min(v, 4294967040.f)));
}

// The record bytes of a message, with the usable length (-1 when short).
const unsigned char* recordOf(engine::Object* object, const char* where, int need, int* usable) {
    // An object of another class leaves the data null and the length 0, so the length check is
    // what turns it away. Callers need test only the returned pointer.
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* data = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    *usable = CModuleBase::RecordLength(where, data, m ? m->GetMsgLength() : 0, need);
    return *usable < 0 ? nullptr : data;
}

// T must be a plain record that can be filled byte by byte. Copying, rather than casting the
// payload pointer, avoids any demand on its alignment. The usable length must not be negative:
// callers return on null data before they get here.
template <typename T>
T copyRecord(const unsigned char* data, int usable) {
    T record;
    std::memset(&record, 0, sizeof(record));
    // The smaller of the two sizes is copied. A 16-byte payload for a 20-byte record leaves the
    // last 4 bytes at the zero set above, and a longer payload is cut.
    std::memcpy(&record, data, std::min<size_t>(sizeof(record), static_cast<size_t>(usable)));
    return record;
}

// A building without a record is skipped: the bar is filled from the record, and a building still
// being placed has none.
void showButtonsFor(Kv2Build* building) {
    MainUICtrl* h = hud();
    if (h && building && building->getRecord()) h->showBuildingButtons(*building->getRecord());
}

void hideButtons(bool immediately) {
    if (MainUICtrl* h = hud()) h->hideButtonsOnly(immediately);
}

}  // namespace

BuildingScene::BuildingScene() {
    std::memset(&m_storageInfo, 0, sizeof(m_storageInfo));
}

// Gives back the list's references if onExit has not already done so; on an empty list this does
// nothing.
BuildingScene::~BuildingScene() {
    untrackAll();
}

bool BuildingScene::init() {
    if (!DragView::init()) return false;
    setTouchPriority(kTouchPriority);
    m_lastCreatedPos = engine::Vec2(0, 0);
    // Cell (-1, -1) means that nothing has been created yet. handleCreateBuild tests for it before
    // it moves the last cell to the previous one.
    m_lastCreatedCell = engine::Vec2(-1, -1);
    m_prevCreatedCell = engine::Vec2(-1, -1);
    return true;
}

// ---- the building list ----

engine::Node* BuildingScene::getBuildingLayer() const {
    // Without a map the scene itself serves as the layer, so adding and scaling still have a
    // target. The cast is needed because the method is const but hands out a node that callers
    // change.
    return getMap() ? getMap() : const_cast<BuildingScene*>(this);
}

// A building lower on the map is drawn in front: y 200 gives 9800 and y 350 gives 9650. Order and
// position are not linked, so a building that moves needs reorderBuilding.
int BuildingScene::zOrderOf(float y) {
    return static_cast<int>(10000.0 - static_cast<double>(y));
}

void BuildingScene::reorderBuilding(Kv2Build* building) {
    if (building && building->getParent()) building->getParent()->reorderChild(building, zOrderOf(building->getPositionY()));
}

// Drops list entries that have lost their parent, which happens when a node leaves the map without
// going through removeBuilding. It is const because the lookups call it first, so even a plain
// query can change the list, the selection and the pending building.
void BuildingScene::prune() const {
    auto* self = const_cast<BuildingScene*>(this);
    for (size_t i = 0; i < m_buildingList.size();) {
        Kv2Build* b = m_buildingList[i];
        // The position advances only for an entry that stays. After an erase the next entry has
        // moved into the same slot and must be looked at there.
        if (b->getParent()) {
            ++i;
            continue;
        }
        m_buildingList.erase(m_buildingList.begin() + static_cast<std::ptrdiff_t>(i));
        // The mode goes back to 0 together with the pointer: modes 1 and 2 use the current
        // building without a null test in several places.
        if (self->m_curBuilding == b) {
            self->m_curBuilding = nullptr;
            self->m_selectMode = 0;
        }
        if (self->m_pendingBuilding == b) self->m_pendingBuilding = nullptr;
        // Comes last, since this may be the final reference and would destroy the node.
        b->release();
    }
}

// Hands out the live list, not a copy. Code that adds or removes buildings, or sends an event that
// might, must first finish its loop; tapAt, for example, picks its building and sends the event
// afterwards.
const std::vector<Kv2Build*>& BuildingScene::getBuildingList() const {
    prune();
    return m_buildingList;
}

// Takes one reference for each entry and does not look for duplicates. addBuilding checks the list
// first, and AddBuilding passes a node it has just made.
void BuildingScene::trackBuilding(Kv2Build* building) {
    if (!building) return;
    building->retain();
    m_buildingList.push_back(building);
}

void BuildingScene::untrackAll() {
    std::vector<Kv2Build*> list;
    // The list is emptied before any release, so code run by a node's destruction finds no
    // half-released entries. The nodes stay children of the map; only the references are given up.
    list.swap(m_buildingList);
    for (Kv2Build* b : list) b->release();
}

// Compares addresses without reading through the pointer, so it can be asked about a building that
// may already be gone.
bool BuildingScene::isOnList(const Kv2Build* building) const {
    prune();
    return std::find(m_buildingList.begin(), m_buildingList.end(), building) != m_buildingList.end();
}

// Puts an existing node on the list without selecting it or starting a placement; AddBuilding,
// with a capital A, does those. A node that already has a parent keeps it and its drawing order.
void BuildingScene::addBuilding(Kv2Build* building) {
    if (!building || isOnList(building)) return;
    if (!building->getParent()) getBuildingLayer()->addChild(building, zOrderOf(building->getPositionY()));
    trackBuilding(building);
}

// Both pointers are cleared before the node goes, so that neither can outlive it. A node that is
// not on the list is still taken off its parent, but not released, since no reference was taken
// for it.
void BuildingScene::removeBuilding(Kv2Build* building) {
    if (!building) return;
    if (m_curBuilding == building) {
        m_curBuilding = nullptr;
        m_selectMode = 0;
    }
    if (m_pendingBuilding == building) m_pendingBuilding = nullptr;
    auto it = std::find(m_buildingList.begin(), m_buildingList.end(), building);
    const bool tracked = it != m_buildingList.end();
    if (tracked) m_buildingList.erase(it);
    // The list's reference keeps the node alive through this call even if the parent held the only
    // other one.
    building->removeFromParentAndCleanup(true);
    if (tracked) building->release();
}

// Unlike untrackAll, this also takes the nodes off the map and clears the current and pending
// pointers. Pruning first leaves entries that still have a parent, and each pass then shortens the
// list by one.
void BuildingScene::clearBuildingList() {
    prune();
    while (!m_buildingList.empty()) removeBuilding(m_buildingList.back());
}

// The index comes from the record, so a building still being placed cannot be found this way.
Kv2Build* BuildingScene::getBuildByIndexID(int index) const {
    for (Kv2Build* b : getBuildingList())
        if (b->getRecord() && b->getRecord()->index == index) return b;
    return nullptr;
}

// Several buildings may share a type; the first on the list is returned, and it may be one that
// has no record yet.
Kv2Build* BuildingScene::getBuildByBuildID(int typeId) const {
    for (Kv2Build* b : getBuildingList())
        if (b->getBuildType() == typeId) return b;
    return nullptr;
}

Kv2Build* BuildingScene::getBuildInfo(int typeId, int index) const {
    for (Kv2Build* b : getBuildingList())
        if (b->getRecord() && b->getBuildType() == typeId && b->getRecord()->index == index) return b;
    return nullptr;
}

Kv2Build* BuildingScene::getHueBuildByBuildID(int typeId) const {
    for (Kv2Build* b : getBuildingList())
        if (b->getBuildType() == typeId && b->getHueMode()) return b;
    return nullptr;
}

void BuildingScene::removeAllTaskGuideArrow() {
    for (Kv2Build* b : getBuildingList()) b->removeTaskGuideArrow();
}

// Acts on the whole list, not just on the building that was moved.
void BuildingScene::clearCoveredBuilding() {
    for (Kv2Build* b : getBuildingList())
        if (b->getIsCovered()) b->setIsCovered(false, false);
}

void BuildingScene::showBuildingBg(bool show) {
    for (Kv2Build* b : getBuildingList()) b->showBg(show);
}

void BuildingScene::showBuildingName(bool show) {
    for (Kv2Build* b : getBuildingList()) b->showName(show);
}

engine::Vec2 BuildingScene::convertMapPosToBuilding(const engine::Vec2& position) {
    return position;
}

engine::Vec2 BuildingScene::findAutoAddedPositionFromMap(Kv2Build* building) {
    return findFreePositionFromMap(building);
}

// Works out whether the building overlaps another one and stores the result on it alone; the other
// building's flag is left as it was. Drop and release later read that flag to accept or undo the
// move.
void BuildingScene::hitTest(Kv2Build* building, bool sound) {
    if (!building) return;
    const int x0 = static_cast<int>(building->getPositionX());
    const int y0 = static_cast<int>(building->getPositionY());
    const int w0 = static_cast<int>(building->getBGSize().width);
    const int h0 = static_cast<int>(building->getBGSize().height);
    bool covered = false;
    for (Kv2Build* other : getBuildingList()) {
        if (other == building) continue;
        const int x1 = static_cast<int>(other->getPositionX());
        const int y1 = static_cast<int>(other->getPositionY());
        const int w1 = static_cast<int>(other->getBGSize().width);
        const int h1 = static_cast<int>(other->getBGSize().height);
        // The distance comes to |dx| + 2|dy|, which gives a diamond footprint twice as wide as it
        // is high. With dx 40 and dy 20 it is (80 + 80) / 2 = 80, an overlap if the widths add up
        // to 200 and the heights to 100. With dy 40 it is (80 + 160) / 2 = 120, which is clear of
        // the 100.
        const float left =
            static_cast<float>(std::abs(x1 - x0) * 4.0 / 2.0 + std::abs(y1 - y0) * 4.0) / 2.f;
        if (left <= static_cast<float>(w0 + w1) && left <= static_cast<float>(h0 + h1)) {
            covered = true;
            break;
        }
    }
    building->setIsCovered(covered, sound);
}

// The message carries a number, not a pointer, and the number is looked up among the buildings now
// listed. A building that left the map between the post and its handling therefore gives null.
Kv2Build* BuildingScene::buildingForHandle(const SMessage* message) const {
    if (!message || message->GetMsgLength() != Kv2Build::kHandleBytes || !message->getMsgData()) {
        engine::Log::print("BuildingScene::buildingForHandle() bad payload of %d bytes",
                           message ? message->GetMsgLength() : -1);
        return nullptr;
    }
    uint64_t handle = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(message->getMsgData());
    // The lowest byte comes first, so bytes 34 12 followed by zeros (in hex) give 0x1234. The
    // sender in processEvent must write the same order.
    for (int i = 0; i < Kv2Build::kHandleBytes; ++i) handle |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    for (Kv2Build* b : getBuildingList())
        if (b->getHandle() == handle) return b;
    engine::Log::print("BuildingScene::buildingForHandle() no building with handle %llu",
                       static_cast<unsigned long long>(handle));
    return nullptr;
}

// ---- placing and the state machine ----

void BuildingScene::AddBuilding(int typeId, bool autoAdd) {
    if (typeId < 0) {
        engine::Log::print("BuildingScene::AddBuilding() bad building type %d", typeId);
        return;
    }
    playSound(kSoundSelectCard);
    Kv2Build* building = Kv2Build::createBuilding(typeId);
    if (!building) return;
    getBuildingLayer()->addChild(building, zOrderOf(building->getPositionY()));
    building->setAnchorPoint(engine::Vec2(0, 0));
    if (guideTaskId() == kGuidePlacingTask) STaskGuideUI::getInstance()->showDelay(0.0f);
    building->stateCreate();
    // Must come before the event: processEvent treats a building that is not on the list as null,
    // and the placement would not start.
    trackBuilding(building);
    processEvent(kBuildingEventStartPlacing, building);
    // Looked up again because handling the event can change the list, and the code below reads the
    // node.
    if (!isOnList(building)) return;
    const engine::Vec2 p = autoAdd ? findAutoAddedPositionFromMap(building) : findFreePositionFromMap(building);
    const engine::Size2 win = engine::Stage::get().winSize();
    const float sx = getMap() ? getMap()->getScaleX() : 1.f;
    const float sy = getMap() ? getMap()->getScaleY() : 1.f;
    // Scrolls so that the point lands in the middle of the window. With p.x 1000, scale 0.5 and a
    // window 960 wide, the offset is -(500 - 480) = -20, which puts the point at screen x 480.
    gotoPosition(-static_cast<int>(p.x * sx - win.width / 2), -static_cast<int>(p.y * sy - win.height / 2));
}

// In mode 2 the building is still being placed, so it is cancelled rather than just released. In
// other modes a null current building is harmless: processEvent then sets mode 0 and returns.
void BuildingScene::unselectBuilding() {
    if (m_selectMode == 2) {
        if (m_curBuilding) {
            processEvent(kBuildingEventCancelPlacing, m_curBuilding);
        } else {
            engine::Log::print("BuildingScene::unselectBuilding() Error");
            m_selectMode = 0;
        }
    } else {
        processEvent(kBuildingEventUnselect, m_curBuilding);
    }
    m_dragArmed = false;
}

// Ends the move of the current building: a covered spot is given up, a free one is kept. The
// pointer and the mode stay as they were, so the caller must set them afterwards, and must call
// this before replacing the current building.
void BuildingScene::releaseOld() {
    if (!m_curBuilding) return;
    if (m_curBuilding->getIsCovered()) {
        m_curBuilding->moveCanceled();
        clearCoveredBuilding();
    } else {
        m_curBuilding->moveEnd();
    }
}

// Changes only how the building looks and its own state. Making it current and choosing the mode
// is left to the caller.
void BuildingScene::take(Kv2Build* building) {
    if (!building) return;
    building->stateMove();
    building->showBg(true);
    building->showBgArrow();
}

// Sends -1 where startUpgrade sends the building's index; that is how the same request asks for a
// new building instead of a higher level. Coordinates are cut to 16 bits by recordCoordinate.
void BuildingScene::sendCreate(Kv2Build* building) {
    if (!building) return;
    const engine::Vec2 p = convertMapPosToBuilding(building->getPosition());
    NetCtrl::shareNetCtrl()->send_MSG_REQUEST_CREATEBUILD(building->getBuildType(), recordCoordinate(p.x),
                                                          recordCoordinate(p.y), -1);
}

// The same event means different things in different modes, and one with no case in the current
// mode is ignored. Mode and current building must change together. The building may be null:
// unselecting passes none and acts on the current one.
void BuildingScene::processEvent(int event, Kv2Build* building) {
    // A node the map no longer holds is never acted on.
    if (building && !isOnList(building)) {
        engine::Log::print("BuildingScene::processEvent() event %d for a building not on the map", event);
        // The event still goes on without its building, so one that concerns the current building
        // can take effect. Cases that need the argument test it for null.
        building = nullptr;
    }
    // An icon tap counts as an ordinary selection while getFullRes is true, so nothing is
    // collected by it.
    if (event == kBuildingEventIcon && building && building->getFullRes()) event = kBuildingEventSelect;
    // With nothing selected, the event's building becomes current before the switch runs, so the
    // cases in mode 0 can rely on a current building. With a selection, a plain select is turned
    // into a reselect or a select-other.
    if (!m_curBuilding)
        m_curBuilding = building;
    else if (event == kBuildingEventSelect)
        event = building == m_curBuilding ? kBuildingEventReselect : kBuildingEventSelectOther;
    // Reached when neither the event nor the scene has a building; the mode is reset so that no
    // selection or placement appears to be going on.
    if (!m_curBuilding) {
        m_selectMode = 0;
        return;
    }
    auto post2615 = [](Kv2Build* b) {
        unsigned char payload[Kv2Build::kHandleBytes];
        // Writes the handle lowest byte first, the layout that buildingForHandle reads back.
        // Sending the handle rather than the pointer lets the receiver notice that the building
        // has gone.
        for (int i = 0; i < Kv2Build::kHandleBytes; ++i)
            payload[i] = static_cast<unsigned char>((b->getHandle() >> (8 * i)) & 0xFF);
        engine::Notifier::get().postId(Kv2Build::kMsgConfirm,
                                       SMessage::createWithData(Kv2Build::kMsgConfirm, payload, Kv2Build::kHandleBytes));
    };
    auto cancelPlacing = [this]() {
        Kv2Build* cur = m_curBuilding;
        cur->stopSelection();
        // A new building the player was placing leaves the map; an offered
        // (available) one stays.
        const bool placed = !cur->getRecord() && !cur->getAvailable();
        if (cur->getBuildingType() == 1 || placed) {
            cur->hideBgArrow();
            removeBuilding(cur);
        }
        // Cleared here as well for the building that stays on the map, since removeBuilding has
        // not run for it. After a removal the node may be destroyed, so it is not used past this
        // point.
        m_curBuilding = nullptr;
        m_selectMode = 0;
        showBuildingBg(false);
    };
    switch (m_selectMode) {
        case 0:
            switch (event) {
                case kBuildingEventIcon:
                    handleClickBuildingIcon(building);
                    // The building became current at the top of this method only because nothing
                    // was selected. Clearing it keeps an icon tap from leaving a selection behind.
                    m_curBuilding = nullptr;
                    break;
                case kBuildingEventSelectOther:
                    m_curBuilding = building ? building : m_curBuilding;
                    [[fallthrough]];
                case kBuildingEventSelect:
                    // A building with this tag is not selected by a tap; a confirm message is
                    // posted for it and the mode stays 0.
                    if (m_curBuilding->getTag() == Kv2Build::kNewBuildingTag) {
                        post2615(m_curBuilding);
                    } else {
                        take(m_curBuilding);
                        m_selectMode = 1;
                        showButtonsFor(m_curBuilding);
                    }
                    break;
                case kBuildingEventStartPlacing:
                    m_selectMode = 2;
                    m_curBuilding = building ? building : m_curBuilding;
                    m_curBuilding->showBg(true);
                    m_curBuilding->showBgArrow();
                    break;
                case kBuildingEventCancelPlacing:
                    cancelPlacing();
                    break;
                case kBuildingEventConfirm:
                    // Mode 1 is set before the answer arrives because the created event is handled
                    // only in that mode; left at 0, the answer would be ignored.
                    m_selectMode = 1;
                    if (m_curBuilding->getBuildingType() == 1) reorderBuilding(m_curBuilding);
                    m_curBuilding->hideBgArrow();
                    showBuildingBg(false);
                    // Remembered so that handleCreateBuild tries this building first when the
                    // answer comes.
                    m_pendingBuilding = m_curBuilding;
                    sendCreate(m_curBuilding);
                    break;
                default:
                    break;
            }
            break;
        case 1:
            switch (event) {
                case kBuildingEventIcon:
                    // The selection stays as it was; a collect releases it.
                    handleClickBuildingIcon(building);
                    break;
                // Tapping the selected building again deselects it, exactly as a tap on empty
                // ground does.
                case kBuildingEventReselect:
                case kBuildingEventUnselect:
                    // Needs the old selection, so it must run before the pointer is cleared a few
                    // lines down.
                    releaseOld();
                    showBuildingBg(false);
                    m_curBuilding->hideBgArrow();
                    m_curBuilding = nullptr;
                    m_selectMode = 0;
                    hideButtons(false);
                    break;
                case kBuildingEventSelectOther:
                    if (!building) break;
                    // The existing selection is kept here: only the confirm message goes out, and
                    // neither the mode nor the current building changes.
                    if (building->getTag() == Kv2Build::kNewBuildingTag) {
                        post2615(building);
                        break;
                    }
                    releaseOld();
                    m_curBuilding->hideBgArrow();
                    m_curBuilding = building;
                    take(building);
                    m_selectMode = 1;
                    showButtonsFor(building);
                    break;
                case kBuildingEventStartPlacing:
                    if (!building) break;
                    // The old selection's move is settled before the new building takes its place,
                    // so a covered spot is not left behind.
                    releaseOld();
                    m_curBuilding->hideBgArrow();
                    m_selectMode = 2;
                    m_curBuilding = building;
                    take(building);
                    // The bar belongs to the old selection; the new building has no record to fill
                    // it from.
                    hideButtons(false);
                    break;
                case kBuildingEventConfirm:
                    if (!building) break;
                    // Ends the previous building's move first. It may be the same building as the
                    // one confirmed, which take then puts back into its moving state.
                    m_curBuilding->moveEnd();
                    m_curBuilding->hideBgArrow();
                    m_curBuilding = building;
                    m_selectMode = 1;
                    take(building);
                    m_pendingBuilding = building;
                    sendCreate(building);
                    break;
                case kBuildingEventCreated: {
                    if (!building) break;
                    // The request has been answered, so a later create answer must not be matched
                    // against this building first.
                    m_pendingBuilding = nullptr;
                    m_curBuilding = building;
                    building->upgrade();
                    building->showUpgradeAnimate(1);
                    if (building->getIsCovered()) clearCoveredBuilding();
                    // Not the table id, which getBuildType gives; the two numbers must not be
                    // mixed.
                    const int cls = building->getBuildingType();
                    if (cls == 1) building->removeButtons();
                    // A building of class 0 is selected again every time. One of class 1 must have
                    // a record with level 0 or more; at level -1, the level of a building just
                    // created, it gets no bar yet.
                    if (cls == 0 || (cls == 1 && building->getRecord() && building->getRecord()->level >= 0)) {
                        // Ending the move and starting it again keeps the building selected with
                        // its present place as the settled one.
                        building->moveEnd();
                        building->stateMove();
                        m_selectMode = 1;
                        showButtonsFor(building);
                    }
                    playSound(kSoundCreating);
                    break;
                }
                case kBuildingEventDrop: {
                    Kv2Build* cur = m_curBuilding;
                    // A covered building is not sent to the server. It stays selected where it was
                    // dropped, and releaseOld undoes the move if it is still covered then.
                    if (cur->getIsCovered()) {
                        playSound(kSoundError);
                        engine::Log::print("CurrentBuilding Is Covered !");
                        break;
                    }
                    const engine::Vec2 p = convertMapPosToBuilding(cur->getPosition());
                    MSG_RESP_BUILDINFO_TEMP* record = cur->getRecord();
                    const uint16_t x = recordCoordinate(p.x), y = recordCoordinate(p.y);
                    // Compares the values as they would be sent, so a drag that ends within the
                    // same whole unit sends nothing: 200.4 is cut to 200 and equals a stored 200.
                    if (record && (x != record->x || y != record->y)) {
                        // The record takes the new place at once, without waiting for an answer,
                        // so a second drop on the same spot sends no second request.
                        record->x = x;
                        record->y = y;
                        reorderBuilding(cur);
                        NetCtrl::shareNetCtrl()->send_MSG_REQUEST_MOVEBUILD(record->index, x, y);
                    }
                    // Played for every drop on a free spot, including one that changed nothing.
                    playSound(kSoundCreateBuild);
                    break;
                }
                default:
                    break;
            }
            break;
        // While placing, a drop, an unselect or a reselect has no case, so dragging the new
        // building sends nothing and a tap on empty ground does not cancel it.
        case 2:
            switch (event) {
                case kBuildingEventStartPlacing:
                    // Starting the same building twice must be ignored, because the next line
                    // would take the very building being placed off the map.
                    if (!building || building == m_curBuilding) break;
                    // Only one unconfirmed building may be on hand, so starting another discards
                    // the first.
                    removeBuilding(m_curBuilding);
                    m_curBuilding = building;
                    m_selectMode = 2;
                    take(building);
                    break;
                case kBuildingEventCancelPlacing:
                    cancelPlacing();
                    break;
                case kBuildingEventConfirm:
                    if (!building) break;
                    m_curBuilding = building;
                    // Leaves placing for mode 1, where the created event is handled once the
                    // server answers.
                    m_selectMode = 1;
                    m_pendingBuilding = building;
                    sendCreate(building);
                    building->hideBgArrow();
                    showBuildingBg(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            engine::Log::print("Error in BuildingScene::processEvent()");
            break;
    }
}

// ---- touch ----

void BuildingScene::ccTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // The same switch is tested in all three touch methods, so while it is off neither the map nor
    // the buildings react.
    if (!m_extTouchEnabled) return;
    DragView::ccTouchesBegan(touches);
    removeAllTaskGuideArrow();
    m_touchStartPos = m_touchBegin;
    m_dragArmed = false;
    // Arms a drag only if the finger went down on the current building. A gate with a record is
    // fixed; one without a record is still being placed and can be moved.
    if (!touches.empty() && m_curBuilding && m_curBuilding->touchInFrameRect(touches[0]) &&
        !(m_curBuilding->getRecord() && m_curBuilding->getBuildType() == kSpaceGate)) {
        // Kept in the building's own coordinates, so that it tells where inside the building the
        // finger took hold.
        m_grabOffset = m_curBuilding->convertTouchToNodeSpace(touches[0]);
        // On someone else's planet buildings can be touched but not dragged.
        if (!GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting) {
            m_dragArmed = true;
            playSound(kSoundMoveBuild);
        }
    }
    // Cleared for each gesture: ccTouchesEnded uses this flag to tell a tap or a scroll from a
    // building drop.
    m_buildingDragged = false;
    m_emptyTap = false;
}

void BuildingScene::ccTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!m_extTouchEnabled) return;
    DragView::ccTouchesMoved(touches);
    // The flag makes the names appear once, at the first real movement, instead of on every move
    // message.
    if (isMoved() && !m_namesShown) {
        m_namesShown = true;
        showBuildingName(true);
    }
}

void BuildingScene::ccTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!m_extTouchEnabled) return;
    if (isMoved() && m_namesShown) {
        m_namesShown = false;
        showBuildingName(false);
        // The names were just hidden for the whole list, so the selected or placed building gets
        // its own back.
        if (m_curBuilding && (m_selectMode == 1 || m_selectMode == 2)) m_curBuilding->showName(true);
    }
    DragView::ccTouchesEnded(touches);
    // With no scroll and no building drag the gesture is a tap. A scroll of the map alone matches
    // neither branch and sends no event.
    if (!isMoved() && !m_buildingDragged) {
        if (!touches.empty()) tapAt(touches[0]);
    } else if (m_buildingDragged) {
        processEvent(kBuildingEventDrop, m_curBuilding);
    }
}

// Looks through the icons of all buildings before any frame, so an icon wins even where another
// building's frame lies over it. Within each pass the lowest y wins, as that building is drawn in
// front (see zOrderOf).
void BuildingScene::tapAt(engine::Touch* touch) {
    Kv2Build* best = nullptr;
    int bestY = 10000;
    for (Kv2Build* b : getBuildingList()) {
        if (b->touchInIconRect(touch) && b->getPositionY() < static_cast<float>(bestY)) {
            // The best y is kept without its fraction: after a hit at 120.7 it is 120, so a
            // building at 120.5 does not replace the first one found.
            bestY = static_cast<int>(b->getPositionY());
            best = b;
        }
    }
    if (best) {
        processEvent(kBuildingEventIcon, best);
        return;
    }
    // The limit starts afresh for the frames; best is still null here, since an icon hit has
    // already returned.
    bestY = 10000;
    for (Kv2Build* b : getBuildingList()) {
        if (b->touchInFrameRect(touch) && b->getPositionY() < static_cast<float>(bestY)) {
            bestY = static_cast<int>(b->getPositionY());
            best = b;
        }
    }
    if (best) {
        if (!m_curBuilding)
            processEvent(kBuildingEventSelect, best);
        else if (best == m_curBuilding)
            processEvent(kBuildingEventReselect, best);
        else
            processEvent(kBuildingEventSelectOther, best);
        return;
    }
    // Only a tap on empty ground with nothing selected closes an open HUD frame; with a selection,
    // the tap is used to release it.
    if (m_selectMode == 0) {
        m_emptyTap = true;
        if (MainUICtrl* h = hud()) h->closeFrameWhenTouchOnScene();
    }
    if (m_curBuilding) processEvent(kBuildingEventUnselect, nullptr);
}

// ---- view ----

void BuildingScene::setMapScale(float scale) {
    getBuildingLayer()->setScale(scale);
}

float BuildingScene::getMapScale() const {
    return getBuildingLayer()->getScale();
}

// Moves the map so that the node is centred, at scale 1. The follow-up action is run on each path,
// also for a null node, so a caller's sequence does not stall.
void BuildingScene::focusNode(engine::Node* node, float duration, engine::Action* then) {
    engine::Node* map = getBuildingLayer();
    // An earlier focus still running would go on moving the map against the new one.
    map->stopActionByTag(kFocusActionTag);
    if (!node) {
        engine::Log::print("BuildingScene::focusNode() no node");
        if (then) map->runAction(then);
        return;
    }
    const engine::Size2 win = engine::Stage::get().winSize();
    // An instant focus sets the scale first, because the offset below is computed from it.
    if (duration == 0.f) {
        setMapScale(1.f);
        const float s = getMapScale();
        gotoPosition(-static_cast<int>(node->getPositionX() * s - win.width / 2),
                     -static_cast<int>(node->getPositionY() * s - win.height / 2));
        if (then) map->runAction(then);
        return;
    }
    // Going through world coordinates gives the place on the map even if the node is not a direct
    // child of it.
    const engine::Vec2 p = map->convertToNodeSpace(node->convertToWorldSpace(engine::Vec2()));
    // The map's present scale is left out because the sequence ends at 1. In a 960 by 640 window a
    // node at (1500, 700) gives x 1020 and y 380, so the map moves to (-1020, -380).
    const int x = static_cast<int>(p.x - win.width / 2);
    int y = static_cast<int>(p.y - win.height / 2);
    // A building is aimed at half its height above its position: with a height of 120, the y of
    // 380 becomes 440.
    if (auto* building = dynamic_cast<Kv2Build*>(node))
        y = static_cast<int>(y + building->getContentSize().height / 2);
    engine::Action* scale = engine::ActionScaleTo::create(0.1f, 1.f);
    engine::Action* move =
        engine::ActionMoveTo::create(duration, engine::Vec2(static_cast<float>(-x), static_cast<float>(-y)));
    engine::Action* seq = then ? static_cast<engine::Action*>(engine::ActionSequence::create({scale, move, then}))
                               : static_cast<engine::Action*>(engine::ActionSequence::create({scale, move}));
    // The tag is what lets the next call find and stop this sequence.
    seq->setTag(kFocusActionTag);
    map->runAction(seq);
}

// Jumps at the current scale and leaves it alone, unlike focusNode, which brings the map to 1.
void BuildingScene::focusBuilding2(Kv2Build* building) {
    if (!building) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    const float s = getMapScale();
    gotoPosition(-static_cast<int>(building->getPositionX() * s - win.width / 2),
                 -static_cast<int>(building->getPositionY() * s - win.height / 2));
}

// ---- requests ----

void BuildingScene::startUpgrade() {
    if (!m_curBuilding || !m_curBuilding->getRecord()) {
        engine::Log::print("BUG at BuildingScene::startUpgrade()");
        return;
    }
    // Lets the create answer find this building without a search through the list.
    m_pendingBuilding = m_curBuilding;
    const MSG_RESP_BUILDINFO_TEMP* record = m_curBuilding->getRecord();
    GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // A resource planet has a request of its own, with the galaxy and the building's index.
    // Elsewhere the create request is used with the existing index, which marks it as an upgrade.
    if (galaxy->placeKind == 3)
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIABUILDING(galaxy->viewGalaxyId, record->index);
    else
        NetCtrl::shareNetCtrl()->send_MSG_REQUEST_CREATEBUILD(m_curBuilding->getBuildType(), record->x, record->y,
                                                              record->index);
}

void BuildingScene::cancelUpgrade() {
    if (!m_curBuilding || !m_curBuilding->getRecord()) return;
    // A move to a covered spot is undone first; the building then returns to its moving state
    // because it is still selected.
    if (m_curBuilding->getIsCovered()) {
        m_curBuilding->moveCanceled();
        m_curBuilding->stateMove();
    }
    // Nothing is removed here. handleCancelBuild does that once the server has accepted.
    NetCtrl::shareNetCtrl()->send_MSG_REQUEST_CANCELBUILD(m_curBuilding->getRecord()->index);
}

void BuildingScene::handleClickBuildingIcon(Kv2Build* building) {
    // Collecting needs the server's index, so a building without a record is ignored.
    if (!building || !building->getRecord()) return;
    const int index = building->getRecord()->index;
    const int type = building->getBuildType();
    switch (type) {
        case 1:
            HomeCtrl::sharedHomeCtrl()->collectHe3(index, true, false);
            break;
        case 2:
            HomeCtrl::sharedHomeCtrl()->collectMetal(index, true, false);
            break;
        case 3:
            HomeCtrl::sharedHomeCtrl()->collectGold(index, true, false);
            break;
        case 5:
        case 7:
        case 9:
        case 10:
        case 11:
        case 14:
        case 32:
            showBuildingDialog(type);
            break;
        // Goes straight to one page and takes the icon away, whereas showBuildingDialog picks
        // between two dialogs for this type.
        case 6:
            SCorpsUI::show(kAllianceBattlePage, true);
            building->removeBuildingIcon();
            break;
        default:
            break;
    }
}

// ---- information and entry ----

bool BuildingScene::levelUpBuild(int typeId) {
    m_levelUpType = typeId;
    Kv2Build* building = getBuildByBuildID(typeId);
    if (!building) return false;
    if (!m_curBuilding)
        processEvent(kBuildingEventSelect, building);
    else if (building == m_curBuilding)
        processEvent(kBuildingEventReselect, building);
    else
        processEvent(kBuildingEventSelectOther, building);
    BuildingPopupMenu* bar = BuildingPopupMenu::sharedBuildingPopupMenu();
    if (onResPlanet())
        bar->showUpgradBoxOnResPlanet();
    else
        bar->showUpgradBoxOnUserPlanet();
    return true;
}

void BuildingScene::viewBuildInfo() {
    if (!m_curBuilding) {
        engine::Log::print("BUG at BuildingScene::viewBuildInfo()");
        return;
    }
    if (onResPlanet())
        viewBuildInfoOnResPlanet();
    else
        viewBuildInfoOnUserPlanet();
}

void BuildingScene::viewBuildInfoOnUserPlanet() {
    const MSG_RESP_BUILDINFO_TEMP* record = m_curBuilding ? m_curBuilding->getRecord() : nullptr;
    if (!record) return;
    const int type = record->type;
    // A building at level -1 is treated as level 0 here, so the table lookups below do not get a
    // negative level.
    const int level = std::max<int>(record->level, 0);
    const std::string baseComment = tableText(StaticTableSlot::Building, type, "Comment1");
    const std::string title = tableText(StaticTableSlot::Building, type, "BuildingName");
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    std::string comment;
    switch (type) {
        case kStoreType: {
            const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
            // Each line pairs the amount owned with the storage limit last received by
            // handleResourceWarehouse; until that answer comes, the limits are the zeros set in
            // the constructor.
            const struct {
                const char* label;
                const char* layout;
                int owned;
                int stored;
            } kLines[] = {{"Lottery_ItemStorageMetal", "%s      %s", res->metal, m_storageInfo.metalCap},
                          {"Lottery_ItemStorageHe3", "%s       %s", res->helium, m_storageInfo.helium3Cap},
                          {"Lottery_ItemStorageGold", "%s       %s", res->gold, m_storageInfo.fundsCap}};
            const char* amounts = CCLocalizedString("Lottery_ItemStorageFontTag", "%s/%s");
            for (const auto& l : kLines) {
                const std::string figures = ZurEvadi::stringWithFormat(
                    amounts, ZurEvadi::GetCountString(l.owned, true), ZurEvadi::GetCountString(l.stored, true));
                std::string line = ZurEvadi::stringWithFormat(l.layout, CCLocalizedString(l.label, l.label), figures);
                if (line.size() > kInfoLineBytes - 1) {
                    // Cut as a 512-byte buffer would, on a character boundary.
                    size_t cut = kInfoLineBytes - 1;
                    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
                    // With a three-byte character at bytes 510 to 512, byte 511 is a continuation
                    // byte. The loop steps back to 510, the lead byte, and the whole character is
                    // dropped.
                    line.resize(cut);
                }
                comment += line;
            }
            break;
        }
        case 0:
            comment = "<font color='#06f6ff'>" + baseComment + "</font>";
            break;
        case 1:
        case 2:
        case 3:
            comment = builds->GetResoueceBuildComment(record->index, type, level, false);
            break;
        default:
            comment = builds->GetBuildComment(type, level, false);
            break;
    }
    const std::string image = tableText(StaticTableSlot::Building, type, level, "ImageName");
    BuildLevelInfoUI* popup = BuildLevelInfoUI::create();
    if (!popup) return;
    popup->setID(type);
    popup->setIconNameAndScale(image + ".png", 1.0f);
    popup->setTitle(title);
    // Levels are stored from 0 and shown from 1.
    popup->setLevel(level + 1);
    popup->setComment(comment);
    popup->setBaseComment(baseComment);
    popup->setBuildIndexID(record->index);
    if (MainUICtrl* h = hud()) h->addChild(popup, kInfoPopupZOrder);
}

void BuildingScene::viewBuildInfoOnResPlanet() {
    const MSG_RESP_BUILDINFO_TEMP* record = m_curBuilding ? m_curBuilding->getRecord() : nullptr;
    if (!record) return;
    const int type = record->type;
    const int level = record->level;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Without a row for this type there is nothing to describe, so no popup opens.
    if (source->FindPropertyMap(StaticTableSlot::FortificationStar, type).empty()) return;
    const std::string comment1 = tableText(StaticTableSlot::FortificationStar, type, "Comment1");
    std::string image;
    std::string comment;
    // The station's picture depends on the kind of star and comes from another table, read one
    // level higher than the stored one: level 0 reads row 1. Other buildings read their own table
    // at the stored level.
    if (type == kSpaceStationType) {
        image = tableText(StaticTableSlot::StarLevel, GalaxyMapCtrl::shareGalaxyMapCtrl()->viewStarType, level + 1,
                          "ImageName");
        comment = "<font color='#FFFFFF'>" + comment1 + "</font><br>" + "<font color='#00FF00'>" +
                  tableText(StaticTableSlot::FortificationStar, type, "LevelUpInfo") + "</font>";
    } else {
        const std::string text = hub()->GetBulidInfoCtrl()->GetBuildComment(type, level, false);
        // A level without a row ends the method here, before a popup has been made.
        if (source->FindPropertyMap(StaticTableSlot::FortificationStar, type, level).empty()) return;
        image = tableText(StaticTableSlot::FortificationStar, type, level, "ImageName");
        comment = "<font color='#FFFFFF'>" + comment1 + "</font><br>" + "<font color='#00FF00'>" + text + "</font>";
    }
    BuildLevelInfoUI* popup = BuildLevelInfoUI::create();
    if (!popup) return;
    popup->setID(type);
    popup->setIconNameAndScale(image + ".png", 1.0f);
    popup->setTitle(tableText(StaticTableSlot::FortificationStar, type, "BuildingName"));
    popup->setLevel(level + 1);
    popup->setComment(comment);
    popup->setBuildIndexID(record->index);
    if (MainUICtrl* h = hud()) h->addChild(popup, kInfoPopupZOrder);
}

// Opens the dialog only if at least one building of the type counts as built. The count is per
// type, not for the selected building alone.
void BuildingScene::enterBuild() {
    if (!m_curBuilding) {
        engine::Log::print("BUG at BuildingScene::enterBuild()");
        return;
    }
    const int type = m_curBuilding->getBuildType();
    if (hub()->GetBulidInfoCtrl()->getAlreadyBuildNumberByID(type) >= 1) showBuildingDialog(type);
}

// Maps a building's table id to its screen; ids without a case are ignored. It works without a
// selection, as the icon taps use it too.
void BuildingScene::showBuildingDialog(int typeId) {
    MainUICtrl* h = hud();
    // Without a HUD these dialogs are skipped, while the cases that call a screen's own function
    // do not depend on it.
    auto dialog = [h](unsigned type) {
        if (h) h->showDialog(type, true);
    };
    switch (typeId) {
        case 5:
            ForceUI_ShowRecruitePage(false, 0, true);
            break;
        case 6:
            // An id of -1 means the player belongs to no alliance, which gets dialog 50; a member
            // gets 51.
            dialog(hub()->getPlayerRoleInfo()->consortiaId == -1 ? 50 : 51);
            break;
        case 7:
            dialog(70);
            break;
        case 8:
            dialog(27);
            break;
        case 9:
            dialog(3);
            break;
        case 10:
            dialog(81);
            break;
        case 11:
            dialog(66);
            break;
        case 12:
            dialog(72);
            break;
        case 14:
            RadarUI_ShowPVPSearchRival(true, false, -1);
            break;
        case 31:
            TaskUI_Show(2, true);
            break;
        case 32:
            dialog(73);
            break;
        default:
            break;
    }
}

// Runs when the player accepts a spot for a new building. With a free build queue it goes on to
// the resource check; with all of them busy it offers to finish the build with the least time
// left.
void BuildingScene::handleUserConfirm(engine::Object* object) {
    Kv2Build* building = buildingForHandle(dynamic_cast<SMessage*>(object));
    if (!building) return;
    const MSG_RESP_BUILDINFO* list = hub()->getPlayerBuildInfo();
    // The count is held to the size of the array, so the loop cannot run past the entries.
    const int count = std::clamp<int>(list->count, 0, MSG_RESP_BUILDINFO::kMaxBuildings);
    int busy = 0;
    const MSG_RESP_BUILDINFO_TEMP* shortest = nullptr;
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_BUILDINFO_TEMP& e = list->entries[i];
        // An entry with no time left is not being built and takes up no queue.
        if (e.secondsLeft <= 0) continue;
        ++busy;
        if (!shortest || e.secondsLeft < shortest->secondsLeft) shortest = &e;
    }
    // Kept as index and type rather than as a pointer, because the list may change while the box
    // is open. The callback compares both before it acts.
    m_minTimeBuildIndex = shortest ? shortest->index : -1;
    m_minTimeBuildType = shortest ? shortest->type : -1;
    const int queues = hub()->GetTechInfoCtrl()->getMaxBuildQueue();
    // With 2 queues and 1 build running there is room, so no box is needed.
    if (busy < queues) {
        checkBuildNeedResource(building, false);
        return;
    }
    if (!shortest) return;
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    int seconds = shortest->secondsLeft;
    if (const MSG_RESP_BUILDINFO_TEMP* e = builds->GetBulidInfoInfoByID(shortest->index)) {
        const engine::Clock::TimeOfDay stamp = builds->getBuildTimeStamp(shortest->index);
        const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
        // The stored seconds were true at the time stamp, so the time since then is taken off.
        // With 300 seconds left, a stamp at 100.5 s and the clock at 160.0 s, ms is 60000 - 500 =
        // 59500 and the result is 240.
        const double ms = (now.sec - stamp.sec) * 1000.0 + (now.usec - stamp.usec) / 1000.0;
        seconds = static_cast<int>(e->secondsLeft - ms / 1000.0);
    }
    const int cost = builds->GetSpeedBuildUseMoney(seconds);
    const char* name = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, m_minTimeBuildType,
                                                                    "BuildingName");
    const std::string text =
        ZurEvadi::stringWithFormat(CCLocalizedString("QuickPayText20", "QuickPayText20"), name ? name : "");
    const char* title = CCLocalizedString("QuickPayText19", "QuickPayText19");
    // The callback gets no building, so it takes the one to be placed from here.
    m_pendingBuilding = building;
    SBuildingQueueWarningBox::showSpeedUpChoice(title, text.c_str(), this,
                                                 ENGINE_CALLND(BuildingScene::_onMinTimeSpeedUpCallback), cost);
}

// Choice 0 gives up the placement, 1 pays to finish the shortest build, 2 buys a queue and 3 gives
// up and opens the VIP screen. Any other value, also the -1 used for null data, leaves the
// placement as it is.
void BuildingScene::_onMinTimeSpeedUpCallback(engine::Node*, void* data) {
    if (m_minTimeBuildIndex < 0) {
        engine::Log::print("%s, pointer is invalid", "_onMinTimeSpeedUpCallback");
        return;
    }
    const int choice = data ? *static_cast<const int*>(data) : -1;
    switch (choice) {
        case 0:
            processEvent(kBuildingEventCancelPlacing, m_pendingBuilding);
            break;
        case 1: {
            // The index may have passed to another building or vanished since the box opened, so
            // the type must match too. If it does not, no speed-up is sent, yet the placement goes
            // on.
            const MSG_RESP_BUILDINFO_TEMP* e = hub()->GetBulidInfoCtrl()->GetBulidInfoInfoByID(m_minTimeBuildIndex);
            if (e && e->type == m_minTimeBuildType)
                NetCtrl::shareNetCtrl()->send_MSG_REQUEST_SPEEDBUILDING(m_minTimeBuildIndex, 4, 0);
            // Forgotten after use, so the test at the top turns away a second callback for the
            // same box.
            m_minTimeBuildIndex = -1;
            m_minTimeBuildType = -1;
            checkBuildNeedResource(m_pendingBuilding, true);
            break;
        }
        case 2:
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYBUILDQUEUE();
            // Goes on at once without waiting for the queue purchase to be answered.
            checkBuildNeedResource(m_pendingBuilding, true);
            break;
        case 3:
            processEvent(kBuildingEventCancelPlacing, m_pendingBuilding);
            VIPUI_Show(-1, false);
            break;
        default:
            break;
    }
}

// The last step before the create request: with enough of everything the confirm event sends it,
// otherwise a box offers to buy resources and its two callbacks confirm or cancel.
void BuildingScene::checkBuildNeedResource(Kv2Build* building, bool fromBox) {
    // The building may have left the map while a box was open, so it is checked before its type is
    // read.
    if (!isLive(building)) {
        engine::Log::print("BuildingScene::checkBuildNeedResource() the building is not on the map");
        return;
    }
    std::string metal, he3, money;
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    // The costs come back as text, here for level 0, the first level of a new building.
    builds->getCostResourceFromID(metal, he3, money, building->getBuildType(), 0);
    bool enough[3] = {true, true, true};
    builds->GetBuildNeedResourceIsEnough(metal, he3, money, enough);
    if (enough[0] && enough[1] && enough[2]) {
        processEvent(kBuildingEventConfirm, building);
        // Waits for message 1201, the one handleCreateBuild observes. It is skipped when the call
        // comes from the queue box.
        if (!fromBox) SWaitBox::show(1201, kCreateWait);
        return;
    }
    m_pendingBuilding = building;
    auto amount = [](const std::string& text) {
        // Negative amounts become 0 before the conversion; as an unsigned value, -1 would turn
        // into more than four billion.
        return static_cast<uint32_t>(std::max(0, BaseXMLReader::readInt(text.c_str())));
    };
    SBuyResourceBox::show(amount(metal), amount(he3), amount(money), CCLocalizedString("QuickPayText16", "QuickPayText16"),
                          this, ENGINE_CALLND(BuildingScene::onBuildBuyResourceConfirm),
                          ENGINE_CALLND(BuildingScene::onBuildBuyResourceCancel));
}

void BuildingScene::onBuildBuyResourceConfirm(engine::Node*, void*) {
    processEvent(kBuildingEventConfirm, m_pendingBuilding);
}

void BuildingScene::onBuildBuyResourceCancel(engine::Node*, void*) {
    processEvent(kBuildingEventCancelPlacing, m_pendingBuilding);
}

void BuildingScene::handleUserCancel(engine::Object* object) {
    Kv2Build* building = buildingForHandle(dynamic_cast<SMessage*>(object));
    if (building) processEvent(kBuildingEventCancelPlacing, building);
}

// Handles the answer to new buildings and upgrades alike. It finds the node, gives a new one its
// record, and then sends the created event, which needs that record to show the bar.
void BuildingScene::handleCreateBuild(engine::Object* object) {
    int usable = 0;
    const unsigned char* data = recordOf(object, "BuildingScene::handleCreateBuild", 16, &usable);
    if (!data) return;
    const MSG_RESP_CREATEBUILD answer = copyRecord<MSG_RESP_CREATEBUILD>(data, usable);
    auto matches = [&](const Kv2Build* b) {
        // A building with a record is known by its index. A new one has no index yet, so its type
        // has to do.
        return b->getRecord() ? b->getRecord()->index == answer.index : b->getBuildType() == answer.type;
    };
    Kv2Build* building = nullptr;
    // The pending building is tried first, as several buildings on the list could fit by type.
    if (m_pendingBuilding && matches(m_pendingBuilding)) {
        building = m_pendingBuilding;
    } else {
        for (Kv2Build* b : getBuildingList())
            if (matches(b)) {
                building = b;
                break;
            }
    }
    MSG_RESP_BUILDINFO_TEMP* entry = hub()->GetBulidInfoCtrl()->GetBulidInfoInfoByID(answer.index);
    if (!building || !entry) {
        engine::Log::print("Building Not Found!");
    } else {
        // Only a building just placed gets here. An upgraded one keeps the record and coordinates
        // it already has.
        if (!building->getRecord()) {
            const char* cls =
                SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, building->getBuildType(), "BuildingClass");
            const std::string c = cls ? cls : "";
            // Class 0 stands at free map coordinates and class 1 on grid cells, so the entry's x
            // and y mean different things for the two. Any other class leaves them as received.
            if (c == "0") {
                entry->x = recordCoordinate(building->getPositionX());
                entry->y = recordCoordinate(building->getPositionY());
            } else if (c == "1") {
                entry->x = static_cast<uint16_t>(building->m_gridX);
                entry->y = static_cast<uint16_t>(building->m_gridY);
            }
            building->setData(entry);
            building->setTag(-1);
            building->setAvailable(false);
        }
        processEvent(kBuildingEventCreated, building);
    }
    // Level -1 marks a building that has just been created rather than upgraded. The lookup by
    // index succeeds now because the record was attached above.
    if (answer.level == -1) {
        if (Kv2Build* made = getBuildByIndexID(answer.index)) {
            m_lastCreatedPos = made->getPosition();
            // The previous cell changes only if there was a last one. After buildings at cells (3,
            // 4) and (5, 4), the last cell is (5, 4) and the previous one (3, 4).
            if (m_lastCreatedCell != engine::Vec2(-1, -1)) m_prevCreatedCell = m_lastCreatedCell;
            m_lastCreatedCell = engine::Vec2(static_cast<float>(made->m_gridX), static_cast<float>(made->m_gridY));
        }
    }
    // The event may have changed the list, so the node is checked before it is used again.
    if (building && isOnList(building)) building->setUpgradeTipVisible(false);
    onCheckCanUpgrade(0);
    // Gets the address of a local copy, so the pointer is good only until this call returns.
    afterRespCreatebuild(&answer);
}

void BuildingScene::handleBuildingFinish(engine::Object* object) {
    engine::Log::print("BuildingScene::handleBuildingFinish()");
    int usable = 0;
    const unsigned char* data = recordOf(object, "BuildingScene::handleBuildingFinish", 16, &usable);
    if (!data) return;
    const MSG_RESP_BUILDCOMPLETE answer = copyRecord<MSG_RESP_BUILDCOMPLETE>(data, usable);
    Kv2Build* building = getBuildByIndexID(answer.index);
    if (!building) return;
    building->upgradeFinish();
    building->showUpgradeAnimate(2);
    // The bar was filled for the state before completion and must be filled again to match the new
    // one.
    if (building == m_curBuilding) showButtonsFor(building);
    playSound(kSoundFinished);
    afterRespRespBuildcomplete(&answer);
}

void BuildingScene::handleCancelBuild(engine::Object* object) {
    int usable = 0;
    const unsigned char* data = recordOf(object, "BuildingScene::handleCancelBuild", 21, &usable);
    if (!data) return;
    // Byte 20 holds the result, with 1 for success, which is why the record must be at least 21
    // bytes long. The index is read from offset 4.
    if (static_cast<int8_t>(data[20]) != 1) {
        engine::Log::print("cancelBuilding Error!");
        return;
    }
    Kv2Build* building = getBuildByIndexID(msgfield::read32(data + 4));
    if (!building) return;
    // False means there is no earlier state to go back to, so the building is taken off the map.
    if (!building->cancelUpgrade()) {
        // Must be noted first: removeBuilding clears the current building, and the comparison
        // would then fail.
        const bool wasCurrent = building == m_curBuilding;
        building->hideBgArrow();
        removeBuilding(building);
        if (wasCurrent) {
            m_curBuilding = nullptr;
            m_selectMode = 0;
            hideButtons(false);
        }
    } else if (m_curBuilding) {
        showButtonsFor(building);
    }
}

void BuildingScene::handleConsortiaBuilding(engine::Object* object) {
    int usable = 0;
    const unsigned char* data = recordOf(object, "BuildingScene::handleConsortiaBuilding", 16, &usable);
    if (!data) return;
    // The index is the last field needed, at bytes 12 to 15, which sets the minimum length of 16.
    Kv2Build* building = getBuildByIndexID(msgfield::read32(data + 12));
    if (!building) return;
    building->upgradeFinish();
    building->showUpgradeAnimate(2);
    if (building == m_curBuilding) showButtonsFor(building);
}

void BuildingScene::handleResourceWarehouse(engine::Object* object) {
    int usable = 0;
    const unsigned char* data =
        recordOf(object, "BuildingScene::handleResourceWarehouse", static_cast<int>(sizeof(MSG_RESP_STORAGERESOURCE)), &usable);
    if (!data) return;
    std::memcpy(&m_storageInfo, data, sizeof(m_storageInfo));
    // Sent after the copy, so that listeners who ask this scene for the limits get the new ones.
    hub()->SendClientMessage(Kv2Build::kMsgStorageChanged);
}

// Rebuilds the buildings from the player's list whenever it arrives. During the placing step of
// the guide the HUD mode is left alone, even on a visit.
void BuildingScene::handlePlayerBuildInfo(engine::Object*) {
    if (guideTaskId() != kGuidePlacingTask && GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting)
        if (MainUICtrl* h = hud()) h->setUIMode(5);
    initBuildInfo();
    // The guide step is put on the timer rather than called here, so it runs after this handler
    // has finished with the new buildings.
    if (guideTaskId() == kGuideFirstBuildingTask && !getBuildingList().empty())
        scheduleOnce(ENGINE_TIMER(BuildingScene::guideFirstBuilding), 0.f);
}

void BuildingScene::guideFirstBuilding(float dt) {
    // The list may have emptied between scheduling and running, and front on an empty list is
    // undefined.
    if (!getBuildingList().empty()) m_buildingList.front()->guideShowNex(dt);
}

// Runs on a timer and also directly after a create answer. On the player's own planet each
// building with a record is checked by the normal rules, and on a resource planet of the right
// relation by that planet's rules.
void BuildingScene::onCheckCanUpgrade(float) {
    GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    if (!galaxy->isVisiting) {
        for (Kv2Build* b : getBuildingList())
            if (b->getRecord()) b->setUpgradeTipVisible(builds->checkCanUpgradeBuildLevel(b->getRecord()->index));
        return;
    }
    // Read by byte offset, so it depends on the layout of the role record: a field added before
    // this byte would shift it.
    const uint8_t position = reinterpret_cast<const uint8_t*>(hub()->getPlayerRoleInfo())[28];
    if (galaxy->viewRelation == 1 && galaxy->placeKind == 3 && position == 3) {
        for (Kv2Build* b : getBuildingList())
            if (b->getRecord())
                b->setUpgradeTipVisible(builds->checkCanUpgradeResourceStarBuildLevel(b->getRecord()->index));
        return;
    }
    // On any other visit nothing can be upgraded, so the timer stops itself. onEnter starts it
    // again.
    unschedule(ENGINE_TIMER(BuildingScene::onCheckCanUpgrade));
}

// ---- entering and leaving ----

void BuildingScene::registerObservers() {
    engine::Notifier& n = engine::Notifier::get();
    // Matched to kObserved by position alone: the first handler gets 1201, the second 1204, and so
    // on to the ninth with 1227. A new id needs its handler in the same place.
    const engine::NotifyFn handlers[] = {
        ENGINE_NOTIFY(BuildingScene::handleCreateBuild),      ENGINE_NOTIFY(BuildingScene::handleBuildingFinish),
        ENGINE_NOTIFY(BuildingScene::handleCancelBuild),      ENGINE_NOTIFY(BuildingScene::handleSpeedBuild),
        ENGINE_NOTIFY(BuildingScene::handleUserConfirm),      ENGINE_NOTIFY(BuildingScene::handleUserCancel),
        ENGINE_NOTIFY(BuildingScene::handlePlayerBuildInfo),  ENGINE_NOTIFY(BuildingScene::handleResourceWarehouse),
        ENGINE_NOTIFY(BuildingScene::handleConsortiaBuilding)};
    for (size_t i = 0; i < sizeof(kObserved) / sizeof(kObserved[0]); ++i) {
        // Removing first keeps a second registration from calling a handler twice for one message.
        n.removeObserver(this, std::to_string(kObserved[i]));
        n.addObserver(this, handlers[i], std::to_string(kObserved[i]));
    }
}

void BuildingScene::removeObservers() {
    engine::Notifier& n = engine::Notifier::get();
    for (int id : kObserved) n.removeObserver(this, std::to_string(id));
    // This id is not in kObserved, so the loop does not cover it.
    n.removeObserver(this, "1133");
}

void BuildingScene::onEnter() {
    DragView::onEnter();
    m_curBuilding = nullptr;
    m_dragArmed = false;
    m_storageInfo.unread4 = 0;
    m_storageInfo.unread12 = 0;
    m_storageInfo.unread20 = 0;
    // Done before the storage request goes out, so that its answer finds the handler in place.
    registerObservers();
    scheduleUpdate();
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_STORAGERESOURCE();
    schedule(ENGINE_TIMER(BuildingScene::onCheckCanUpgrade), kCanUpgradeInterval);
}

// Observers and timers stop before the list is dropped, so none of their callbacks runs on a scene
// that has let go of its buildings.
void BuildingScene::onExit() {
    removeObservers();
    unschedule(ENGINE_TIMER(BuildingScene::onCheckCanUpgrade));
    unschedule(ENGINE_TIMER(BuildingScene::guideFirstBuilding));
    unscheduleUpdate();
    untrackAll();
    // untrackAll does not touch these pointers, and without the list's references the nodes may be
    // destroyed, so they are cleared by hand.
    m_curBuilding = nullptr;
    m_pendingBuilding = nullptr;
    m_selectMode = 0;
    DragView::onExit();
}
