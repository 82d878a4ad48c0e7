/*
 * Drives a new player's naming from typed text to the portrait request, then takes the screen
 * down. onUIConfirm() checks the name and sends it; the reply enters through the notifier at
 * onCheckRegisterName(), which unlocks the button or goes on to dealRegisterNameSuccess(). From
 * there a chosen portrait goes straight to dealSelectHeadSuccess(), while the random entry passes
 * through the timers onSelectRandomHead() and onSubmitHead() first. Both ways meet in the headId
 * of the role record, which must be written before the request reads it. Replies are heard only
 * between onEnter() and onExit().
 */
#include "UI/Main/RegisterUI.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SingleDialog.h"
#include "UI/Main/RegisterUIIconItem.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/Portrait/Portrait.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionFadeOut.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

RegisterUI* RegisterUI::s_pDialog = nullptr;

namespace {

constexpr int kNameRecordSize = 37;  // head, result byte, 32-byte name
constexpr int kNameFieldSize = 32;

// Copies the bytes rather than casting the pointer, because a field inside a message need not be
// aligned for an int32_t.
int32_t read32(const unsigned char* p) {
    int32_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// Gives access to a message's bytes only when at least need of them are there. A null object or
// one of another class fails the cast and counts as length 0. On a short record data may still be
// set, so callers must go by the return value.
bool recordOf(engine::Object* object, int need, const char* where, const unsigned char*& data) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    data = msg ? reinterpret_cast<const unsigned char*>(msg->getMsgData()) : nullptr;
    const int length = msg ? msg->GetMsgLength() : 0;
    if (!data || length < need) {
        engine::Log::print("%s record of %d bytes, %d needed: dropped", where, length, need);
        return false;
    }
    return true;
}

// Gives 0 when no guide exists, which can't be mistaken for kNameTask (50).
int runningTask() {
    return STaskGuideUI::hasInstance() ? STaskGuideUI::getInstance()->getTaskID() : 0;
}

}  // namespace

RegisterUI* RegisterUI::create() {
    return replaceSingleDialog(s_pDialog, new RegisterUI());
}

RegisterUI::RegisterUI() : SDialogBase("RegisterUI.xml", kPriority) {}

RegisterUI::~RegisterUI() {
    // A newer screen may already be registered when this one is destroyed; its pointer must not be
    // wiped.
    if (s_pDialog == this) s_pDialog = nullptr;
}

bool RegisterUI::init() {
    if (!SDialogBase::init()) return false;
    FindControl(&m_nameInput, "2/2/1");
    if (FindControl(&m_confirm, "2/3")) m_confirm->setTapFunc(this, ENGINE_CALLND(RegisterUI::onUIConfirm));
    if (FindControl(&m_headList, "2/1"))
        m_headList->setCallback(this, ENGINE_CALLND(RegisterUI::OnClickHeadList));
    FindControl(&m_preview, "2/5");
    m_scanNode = FindControl("2/6");
    // Missing controls are logged but don't fail init(), which is why the other methods test each
    // control pointer before using it.
    if (!m_nameInput || !m_confirm || !m_headList)
        engine::Log::print("RegisterUI::init() %s lacks the name input, the confirm button or the head list",
                           getLayoutPath().c_str());
    // The scan effect stays hidden and paused until startScanAnimate() wakes it.
    stopScanAnimate();
    return true;
}

void RegisterUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(RegisterUI::onCheckRegisterName), "1025");
    notifier.addObserver(this, ENGINE_NOTIFY(RegisterUI::onModifyNameFlag), "1026");
    loadHeadList();
    ZurEvadi::seedRand();
}

void RegisterUI::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "1025");
    notifier.removeObserver(this, "1026");
    SDialogBase::onExit();
}

// The target is held weakly: setting a callback doesn't keep its owner alive, and
// dealSelectHeadSuccess() skips the call once the owner is gone.
void RegisterUI::setSuccessCallback(engine::Object* target, engine::CallFn callback) {
    m_successTarget.reset(target);
    m_successCallback = callback;
}

void RegisterUI::onResetName() {
    if (m_nameInput) m_nameInput->setString(PlayerInfoCtrl::sharePlayerInfoCtrl()->getRandomName().c_str());
}

// Rebuilds the list and m_headIds together from the portrait table, so entering again adds no
// duplicates. The random entry takes index 0 and stays out of m_headIds, so that a scan can't land
// on it.
void RegisterUI::loadHeadList() {
    if (!m_headList) return;
    m_headList->removeAllButton();
    m_headIds.clear();
    addHeadItem(RegisterUIIconItem::kRandomId, RegisterUIIconItem::kRandomFrame, 0);
    int index = 1;
    for (const auto& entry :
         SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::HeadPortrait)) {
        const PropertyMap* row = entry.second;
        if (!row || row->empty()) continue;
        auto credit = row->find("Credit");
        // Portraits with a price are left out. With Credit values 0, 50 and none in three rows,
        // the first and third are added at indexes 1 and 2; index++ runs only for rows that are
        // kept, so the grid has no gaps.
        if (credit != row->end() && std::atoi(credit->second.c_str()) > 0) continue;
        auto image = row->find("ImageFileName");
        auto head = row->find("HeadId");
        const std::string photo = (image == row->end() ? std::string() : image->second) + ".png";
        const int id = head == row->end() ? 0 : std::atoi(head->second.c_str());
        addHeadItem(id, photo.c_str(), index++);
        m_headIds.push_back(id);
    }
    m_headList->setSelectedID(RegisterUIIconItem::kRandomId, true);
}

void RegisterUI::addHeadItem(int id, const char* image, int index) {
    (void)image;  // the row shows its portrait by its tag
    if (!m_headList) return;
    RegisterUIIconItem* item = RegisterUIIconItem::create();
    if (!item) return;
    // Tag and index go in before the item joins the list, since the tag is what selects its
    // portrait. updatePos() comes last, once the list's size, direction and margin are known.
    item->setTag(id);
    item->setIndex(index);
    m_headList->addRadioButton(item);
    item->setListInfo(engine::Size2(static_cast<float>(m_headList->getWidth()),
                                    static_cast<float>(m_headList->getHeight())),
                      m_headList->getDirectory() == 0, true);
    item->setFirstRowMargin(2);
    item->updatePos();
}

void RegisterUI::showPortrait(int id) {
    if (!m_preview) return;
    const std::string name = id == RegisterUIIconItem::kRandomId
                                 ? std::string(RegisterUIIconItem::kRandomFrame)
                                 : Portrait_GetPortrait(id, false);
    // Without a frame for the name, the preview keeps the picture it had.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) m_preview->setDisplayFrame(frame);
}

void RegisterUI::OnClickHeadList(engine::Node* sender, void*) {
    if (sender) showPortrait(sender->getTag());
}

void RegisterUI::toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key), kToastSeconds);
}

void RegisterUI::onUIConfirm(engine::Node*, void*) {
    if (!m_nameInput) return;
    std::string name = m_nameInput->getString();
    // Trimming comes before the checks, so a name of blanks only counts as empty and the width is
    // that of the text really sent.
    ZurEvadi::trim(name, ZurEvadi::kWhitespace);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    PlayerInfo* player = hub->getPlayerInfo();
    const int width = ZurEvadi::GetUtf8WorldLength2(name);
    if (name.empty()) return toast("Boss80");
    if (player->nameState != 0) return toast("Boss83");
    if (name == hub->getRegetstName()) return toast("FriendText24");
    if (width <= 3) return toast("FriendText31");
    // The name field holds 31 bytes: a longer name would be cut inside a character.
    if (width >= 21 || name.size() > static_cast<size_t>(kMaxNameBytes)) return toast("FriendText32");
    if (hub->IsContainIllegalName(name.c_str())) return toast("FriendText33");
    // Clearing the whole field first removes the rest of a longer earlier try; the copy itself
    // writes no terminator.
    std::memset(player->pendingName, 0, sizeof(player->pendingName));
    std::memcpy(player->pendingName, name.data(), name.size());
    SWaitBox::show(1025, -1);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UPDATEPLAYERNAME(player->pendingName);
    if (m_confirm) m_confirm->Enabled(false);
}

void RegisterUI::onCheckRegisterName(engine::Object* object) {
    const unsigned char* data = nullptr;
    if (!recordOf(object, kNameRecordSize, "RegisterUI::onCheckRegisterName()", data)) return;
    // The result byte follows the four-byte head; the name starts one byte later, at offset 5.
    const int result = data[4];
    if (result == 1 || result == 2) {
        if (m_confirm) m_confirm->Enabled(true);
        toast(result == 1 ? "FriendText23" : "FriendText24");
        return;
    }
    if (result != 0) return;
    if (runningTask() == kNameTask) {
        const char* field = reinterpret_cast<const char*>(data + 5);
        // The name may fill all 32 bytes without a terminator, so its length is bounded by the
        // field.
        const std::string name(field, strnlen(field, kNameFieldSize));
        FirstPropertyMap& guides =
            SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::GuideConfig);
        auto row = guides.find(kNextGuide);
        // Writes into the shared guide table itself. This has to happen before
        // dealRegisterNameSuccess(), whose path ends by starting guide kNextGuide, the row changed
        // here.
        if (row != guides.end() && row->second)
            (*row->second)["Text"] = ZurEvadi::stringWithFormat(CCLocalizedString("GuideText50_1"), name);
        else
            engine::Log::print("RegisterUI::onCheckRegisterName() no guide row %d", kNextGuide);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SETLEADNUM(2);
    }
    dealRegisterNameSuccess();
}

void RegisterUI::onModifyNameFlag(engine::Object* object) {
    const unsigned char* data = nullptr;
    if (!recordOf(object, 8, "RegisterUI::onModifyNameFlag()", data)) return;
    // The flag is a 32-bit value after the four-byte head, hence the 8 bytes asked for above.
    if (read32(data + 4) == 1) removeScreen();
}

void RegisterUI::dealRegisterNameSuccess() {
    const int selected = m_headList ? m_headList->getSelectedID() : RegisterUIIconItem::kRandomId;
    if (selected == RegisterUIIconItem::kRandomId) {
        startScanAnimate();
        return;
    }
    // The record keeps the id in a signed byte: 200 is stored as -56, and dealSelectHeadSuccess()
    // turns it back into 200 by casting to uint8_t.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->headId = static_cast<int8_t>(selected);
    dealSelectHeadSuccess();
}

void RegisterUI::startScanAnimate() {
    if (m_headIds.empty()) {
        // No free portrait to scan: the portrait worn now is sent.
        engine::Log::print("RegisterUI::startScanAnimate() no free portrait, scan skipped");
        dealSelectHeadSuccess();
        return;
    }
    if (m_scanNode) {
        m_scanNode->setVisible(true);
        m_scanNode->resumeSchedulerAndActions();
        for (engine::Node* child : m_scanNode->getChildren()) child->resumeSchedulerAndActions();
    }
    // The time starts from zero here because onSelectRandomHead() adds each tick to it; at 0.05 s
    // a step, 2.5 s take about fifty ticks.
    m_scanTime = 0.f;
    m_scanning = true;
    schedule(ENGINE_TIMER(RegisterUI::onSelectRandomHead), kScanStep);
}

void RegisterUI::stopScanAnimate() {
    if (!m_scanNode) return;
    m_scanNode->setVisible(false);
    m_scanNode->pauseSchedulerAndActions();
    for (engine::Node* child : m_scanNode->getChildren()) child->pauseSchedulerAndActions();
}

// Each tick shows one random free portrait. The tick that reaches kScanSeconds also keeps its
// portrait, so the one sent is the last one shown.
void RegisterUI::onSelectRandomHead(float dt) {
    if (m_headIds.empty()) return;
    const int count = static_cast<int>(m_headIds.size());
    const int index = ZurEvadi::randomBetweenInt(count - 1, 0);
    const int id = m_headIds[static_cast<size_t>(index)];
    showPortrait(id);
    m_scanTime += dt;
    if (m_scanTime < kScanSeconds) return;
    stopScanAnimate();
    if (m_scanNode) {
        m_scanNode->setVisible(true);
        // stopScanAnimate() has just paused the node, and a paused node would not run the fade.
        // The children are hidden so that only the node itself fades out.
        m_scanNode->resumeSchedulerAndActions();
        for (engine::Node* child : m_scanNode->getChildren()) child->setVisible(false);
        m_scanNode->runAction(engine::ActionFadeOut::create(0.5f));
    }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->headId = static_cast<int8_t>(id);
    m_scanning = false;
    unschedule(ENGINE_TIMER(RegisterUI::onSelectRandomHead));
    schedule(ENGINE_TIMER(RegisterUI::onSubmitHead), kSubmitDelay);
}

void RegisterUI::onSubmitHead(float) {
    // The timer would repeat, so it is removed on its first call and the portrait is sent once.
    unschedule(ENGINE_TIMER(RegisterUI::onSubmitHead));
    dealSelectHeadSuccess();
}

void RegisterUI::dealSelectHeadSuccess() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const uint8_t head = static_cast<uint8_t>(hub->getPlayerRoleInfo()->headId);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SET_HEADPORTRAIT(head);
    // From now on onUIConfirm() refuses another name, as it accepts only state 0.
    hub->getPlayerInfo()->nameState = 1;
    // Observers of 2640 and the success callback may remove the screen; the extra reference keeps
    // it valid until the release() at the end.
    retain();
    hub->SendClientMessage(2640);
    if (m_successCallback)
        if (engine::Object* target = m_successTarget.get()) (target->*m_successCallback)();
    const bool guide = runningTask() == kNameTask;
    removeScreen();
    // The next guide starts only after the screen has left its parent. The task was read before
    // that, while it was still the naming task.
    if (guide) STaskGuideUI::getInstance()->StartTaskGuide(kNextGuide);
    release();
}

// Safe to call when the screen has no parent. The final release() may destroy the object, so a
// caller without its own reference must not touch members afterwards.
void RegisterUI::removeScreen() {
    if (s_pDialog == this) s_pDialog = nullptr;
    unscheduleAllSelectors();
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
