/*
 * Asks for confirmation before a fleet is dismissed and shows what would be lost. Opening the box
 * puts it on the HUD, binds its controls in onEnter, then requests the fleet's details and
 * observes notification "1372" until the reply for that fleet arrives. The reply is read at fixed
 * byte offsets, summed over the ship slots and written to the labels. OK and Cancel report to the
 * caller's callback before closing, since closing forgets the callback. The file-level pointer
 * s_box limits the box to one at a time and is cleared on closing or destruction.
 */
#include "UI/ForceUI/DismissFleetComfirmBox.h"

#include <cstring>
#include <new>
#include <string>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {

// The open box, not retained here. It is set in DismissFleetComfirmBox_Show and cleared by
// closeDislog or the destructor, so it does not outlive the box.
DismissFleetComfirmBox* s_box = nullptr;

constexpr int kNameBytes = 32;
constexpr int kFleetNameAt = 32;
constexpr int kCommanderAt = 24;
// Nine slots of 16 bytes from offset 160 end at 304, just before the range byte at 306 and the
// target byte at 307. In each slot the model id is at +0 and the ship count at +12.
constexpr int kSlotsAt = 160;
constexpr int kSlotBytes = 16;
constexpr int kSlotCount = 9;
constexpr int kRangeAt = 306;
constexpr int kTargetAt = 307;

// Copies the bytes instead of casting the pointer, because a field in the message need not be
// aligned for its type. The caller must have checked the length.
int64_t i64At(const unsigned char* d, int at) {
    int64_t v = 0;
    std::memcpy(&v, d + at, sizeof(v));
    return v;
}

int32_t i32At(const unsigned char* d, int at) {
    int32_t v = 0;
    std::memcpy(&v, d + at, sizeof(v));
    return v;
}

// Reads at most 32 bytes and stops at the first zero, so a name that fills its whole field needs
// no terminator.
std::string bounded(const unsigned char* d, int at) {
    const char* p = reinterpret_cast<const char*>(d + at);
    return std::string(p, strnlen(p, kNameBytes));
}

}  // namespace

void DismissFleetComfirmBox_Show(int64_t fleetId, engine::Object* target, engine::CallNDFn callback) {
    if (s_box != nullptr) return;
    if (!MainUICtrl::hasInstance()) {
        engine::Log::print("DismissFleetComfirmBox_Show() no HUD");
        return;
    }
    DismissFleetComfirmBox* box = DismissFleetComfirmBox::create();
    if (!box) return;
    // The frame, anchored at its centre, stands on the box's origin: the
    // window's centre once the box is placed there.
    if (box->getLayoutRoot()) box->getLayoutRoot()->setPosition(0, 0);
    // Set before addChild and cleared only on closing or destruction, so a second call in between
    // returns at the top and leaves the open box alone.
    s_box = box;
    AudioPlayer::getInstance()->play(DismissFleetComfirmBox::kOpenSound);
    MainUICtrl::shareMainUICtrl()->addChild(box, DismissFleetComfirmBox::kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    box->setPosition(win.width / 2, win.height / 2);
    // Follows addChild because the controls are looked up in onEnter, and the reply writes into
    // them.
    box->setShipTeamID(fleetId);
    box->setCallback(target, callback);
}

DismissFleetComfirmBox* DismissFleetComfirmBox::create() {
    auto* box = new (std::nothrow) DismissFleetComfirmBox();
    if (!box) return nullptr;
    if (!box->init() || box->hasError()) {
        engine::Log::print("DismissFleetComfirmBox::create() %s did not load", kLayout);
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

DismissFleetComfirmBox* DismissFleetComfirmBox::getShown() {
    return s_box;
}

DismissFleetComfirmBox::DismissFleetComfirmBox() : SDialogBase(kLayout, kPriority, false) {}

DismissFleetComfirmBox::~DismissFleetComfirmBox() {
    // Covers a box that is destroyed without having passed through onExit; when the observer is
    // already gone, observe returns at once.
    observe(false);
    if (s_box == this) s_box = nullptr;
}

void DismissFleetComfirmBox::observe(bool on) {
    // The flag keeps registrations paired: repeating the same state does nothing, so there is
    // never more than one registration to remove.
    if (on == m_observing) return;
    m_observing = on;
    if (on)
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(DismissFleetComfirmBox::onRecvShipTeamInfo), "1372");
    else
        engine::Notifier::get().removeObserver(this, "1372");
}

void DismissFleetComfirmBox::onEnter() {
    SDialogBase::onEnter();
    engine::Node* panel = FindControl("2");
    if (!panel) return;
    FindControl(&m_card, "3", panel);
    FindControl(&m_nameLabel, "33", panel);
    static const char* const kTotals[6] = {"5/1", "5/2", "5/3", "5/4", "5/5", "5/6"};
    for (int i = 0; i < 6; ++i) FindControl(&m_totals[i], kTotals[i], panel);
    FindControl(&m_rangeLabel, "4/1", panel);
    FindControl(&m_targetLabel, "4/2", panel);
    if (m_card) {
        // Strips the card down, since the commander's name goes to its own label and the fleet
        // name becomes the card's title.
        m_card->setTypeIconNodeVisible(false);
        m_card->setStateBtnVisible(false);
        m_card->setExpNodeVisible(false);
        m_card->setDetailBtnVisible(false);
        m_card->setNameBackgroundVisible(false);
        m_card->setTitleNodeVisible(false);
        m_card->setGemsNumNodeVisible(false);
        m_card->setLevelShowOnBottomRight(false);
    }
    CMScale9Button* ok = nullptr;
    CMScale9Button* cancel = nullptr;
    if (FindControl(&ok, "6", panel)) ok->setTapFunc(this, ENGINE_CALLND(DismissFleetComfirmBox::onOkBtnClicked));
    if (FindControl(&cancel, "7", panel))
        cancel->setTapFunc(this, ENGINE_CALLND(DismissFleetComfirmBox::onCancelBntClicked));
    // When the frame itself is destroyed the box closes too, but the callback is not called, so
    // the caller gets neither 0 nor 1.
    if (auto* frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot()))
        frame->setDestroyFun(this, ENGINE_CALLND(DismissFleetComfirmBox::onFrameDestroyed), 0.f);
}

void DismissFleetComfirmBox::onExit() {
    observe(false);
    SDialogBase::onExit();
}

void DismissFleetComfirmBox::setShipTeamID(int64_t fleetId) {
    m_fleetId = fleetId;
    // With -1 nothing is requested, and onOkBtnClicked ignores taps for that id.
    if (fleetId == -1) return;
    // The observer is registered before the request goes out, so the reply cannot be missed.
    observe(false);
    observe(true);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPTEAMINFO(
        PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->homeId, fleetId);
}

void DismissFleetComfirmBox::setCallback(engine::Object* target, engine::CallNDFn callback) {
    m_target.reset(target);
    m_callback = callback;
}

void DismissFleetComfirmBox::onRecvShipTeamInfo(engine::Object* object) {
    auto* m = dynamic_cast<SMessage*>(object);
    const auto* d = m ? reinterpret_cast<const unsigned char*>(m->getMsgData()) : nullptr;
    // The last byte read is at 307, so at least 308 bytes are required; a negative result drops
    // the message before any field is touched.
    if (CModuleBase::RecordLength("DismissFleetComfirmBox::onRecvShipTeamInfo", d, m ? m->GetMsgLength() : 0,
                                  kTargetAt + 1) < 0)
        return;
    // A reply about another fleet is ignored and the box keeps observing; only the matching one
    // ends the observation on the next line.
    if (i64At(d, 4) != m_fleetId) return;
    observe(false);
    if (m_card) {
        const std::string title = bounded(d, kFleetNameAt);
        m_card->setTitle(title.c_str());
        // The commander must be set before getName is read below. The name is escaped because the
        // rich text label would otherwise interpret markup characters in it.
        m_card->setCommanderID(i64At(d, kCommanderAt));
        if (m_nameLabel) m_nameLabel->setString(ZurEvadi::escapeMarkup(m_card->getName()));
    }
    ShipModelInfoEx totals;
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    for (int i = 0; i < kSlotCount; ++i) {
        const int at = kSlotsAt + i * kSlotBytes;
        const int64_t model = i64At(d, at);
        if (model == -1 || !ships->GetShipModelInfo(model, true)) continue;
        updateFleetAttribs(totals, model, i32At(d, at + 12));
    }
    setAttribs(totals);
    setAttackType(static_cast<int8_t>(d[kRangeAt]), static_cast<int8_t>(d[kTargetAt]));
}

// Adds n ships of one model to the running totals. Locomotivity is summed per ship here and only
// divided by the count in setAttribs, which gives a mean weighted by ship numbers.
void DismissFleetComfirmBox::updateFleetAttribs(ShipModelInfoEx& a, int64_t modelId, int n) {
    if (modelId == -1) return;
    const ShipModelInfoEx* m =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(modelId, true);
    if (!m) return;
    a.Locomotivity += n * m->Locomotivity;
    a.Storage += n * m->Storage;
    a.Endure += n * m->Endure;
    a.MaxAssault += n * m->MaxAssault;
    a.ValidNum += n;
    a.Supply += m->Supply * static_cast<float>(n);
}

void DismissFleetComfirmBox::setAttribs(const ShipModelInfoEx& a) {
    // Range is storage divided by supply, cut to a whole number: 1000 over 30 gives 33. Ships that
    // use no supply show 100, and a fleet without ships shows 0.
    int range = 0;
    if (a.Supply > 0.f)
        range = static_cast<int>(static_cast<float>(a.Storage) / a.Supply);
    else if (a.ValidNum > 0)
        range = 100;
    // The order matches the labels "5/1" to "5/6". Ten ships of locomotivity 3 and five of 6 sum
    // to 60, and 60 / 15 shows 4; the count check avoids dividing by zero.
    const int values[6] = {a.MaxAssault, a.Endure, a.ValidNum > 0 ? a.Locomotivity / a.ValidNum : 0,
                           a.Storage,    range,    a.ValidNum};
    for (int i = 0; i < 6; ++i)
        if (m_totals[i]) m_totals[i]->setString(ZurEvadi::stringWithFormat("%d", values[i]));
}

void DismissFleetComfirmBox::setAttackType(int8_t range, int8_t target) {
    std::string text;
    if (m_rangeLabel) {
        ForceUI_mappingAttactRangToString(text, range);
        m_rangeLabel->setString(text);
    }
    if (m_targetLabel) {
        text.clear();
        ForceUI_mappingAttactTargetToString(text, target);
        m_targetLabel->setString(text);
    }
}

void DismissFleetComfirmBox::onOkBtnClicked(engine::Node*, void*) {
    if (m_fleetId == -1) return;
    AudioPlayer::getInstance()->play(kOkSound);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->DeteleCommandShip(m_fleetId);
    // Runs before closeDislog, which clears the target. While the callback runs s_box is still
    // set, so opening another box from inside it does nothing unless it closes this one first.
    invokeCallback(0);
    closeDislog();
}

void DismissFleetComfirmBox::onCancelBntClicked(engine::Node*, void*) {
    invokeCallback(1);
    closeDislog();
}

void DismissFleetComfirmBox::invokeCallback(int result) {
    engine::Object* target = m_target.get();
    if (!target || !m_callback) return;
    // The callback gets a pointer to this local, which is valid only during the call; a receiver
    // that needs the result later must copy it.
    int32_t value = result;
    (target->*m_callback)(this, &value);
}

void DismissFleetComfirmBox::onFrameDestroyed(engine::Node*, void*) {
    closeDislog();
}

void DismissFleetComfirmBox::closeDislog() {
    m_target.reset(nullptr);
    m_callback = nullptr;
    if (s_box == this) s_box = nullptr;
    // Removal from the parent may drop the last reference, so the box holds itself until the
    // function is done. The parent check lets closeDislog run again on a box that is already
    // detached.
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
