/*
 * Runs the common life of a box that spends a bag item: put on the HUD, wired to its layout,
 * hidden after use and finally dropped. The shared instance pointer is held by reference, so the
 * box itself clears it on a drop or on destruction. Handlers come from the derived box through
 * wireControls, and the outside callers are kept as weak references, which do not keep them alive.
 */
#include "UI/MsgBox/ItemUseBoxBase.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

ItemUseBoxBase::ItemUseBoxBase(const char* layout, ItemUseBoxBase*& instance)
    : SDialogBase(layout, kPriority, true), m_instance(instance) {}

ItemUseBoxBase::~ItemUseBoxBase() {
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().removeObserver(this, "1056");
    forgetInstance();
}

void ItemUseBoxBase::forgetInstance() {
    // Compared first: by the time an old box is destroyed, the pointer may already name its
    // successor.
    if (m_instance == this) m_instance = nullptr;
}

// Call once on a newly made box: the release gives up the creator's reference, so nothing but the
// HUD keeps the box alive afterwards.
void ItemUseBoxBase::enterHud() {
    init();
    MainUICtrl::shareMainUICtrl()->addChild(this, kZOrder);
    release();  // the HUD holds it
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(ItemUseBoxBase::onLanguageChange), "2647");
}

void ItemUseBoxBase::dropFromHud() {
    // Forgotten before the removal, which may destroy this box; no member may be touched after the
    // drop.
    forgetInstance();
    HudBox::drop(this, m_frame);
}

void ItemUseBoxBase::onLanguageChange(engine::Object*) {
    // Held so that the box outlives its own handler; the release may then destroy it.
    retain();
    dropFromHud();
    release();
}

// The paths are looked up in the loaded layout, so this must run after loading. A control that is
// not found stays null and its wiring is skipped.
void ItemUseBoxBase::wireControls(const ControlPaths& paths, engine::CallNDFn onUse, engine::CallNDFn onText,
                                  engine::CallNDFn onDrag, engine::CallNDFn onClosed, const char* who) {
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    if (FindControl(&m_use, paths.use)) m_use->setTapFunc(this, onUse, nullptr);
    if (FindControl(&m_field, paths.field)) {
        m_field->setAcceptTextMask(1);
        m_field->setTextChangeFunc(this, onText);
    }
    FindControl(&m_countLabel, paths.count);
    if (FindControl(&m_slider, paths.dial)) m_slider->setDragSliderCallback(this, onDrag);
    if (m_frame) m_frame->setDestroyFun(this, onClosed);
    // Logged only when the layout itself loaded; otherwise every control would be missing.
    if (getLayoutRoot() && (!m_frame || !m_use || !m_field || !m_countLabel || !m_slider))
        engine::Log::print("%s a control of %s is missing", who, getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

// 1056 ends as soon as the box leaves the stage, while 2647 stays observed until destruction.
void ItemUseBoxBase::onExit() {
    engine::Notifier::get().removeObserver(this, "1056");
    SDialogBase::onExit();
}

void ItemUseBoxBase::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_target.reset(target);
    m_callback = selector;
}

void ItemUseBoxBase::setUseCallback(engine::Object* target, engine::CallNDFn selector) {
    m_useTarget.reset(target);
    m_useCallback = selector;
}

// The box stays on the HUD and in the instance pointer, ready to be shown again; dropFromHud is
// what ends it.
void ItemUseBoxBase::hideBox() {
    setVisible(false);
    if (m_field) m_field->setVisible(false);
    // Hidden at once: out of the open pop-ups, so the back key finds no stale close.
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

// Results 1, 2 and 3 are refusals that return false without a log line; any other nonzero code is
// logged with the item's id.
bool ItemUseBoxBase::used(int result, int propsId, const char* who) {
    if (result == 0) return true;
    if (result != 1 && result != 2 && result != 3)
        engine::Log::print("%s props %d not used, result %d", who, propsId, result);
    return false;
}

std::string ItemUseBoxBase::number(int value) {
    return ZurEvadi::int2String(value);
}

const char* ItemUseBoxBase::localized(const char* key) {
    return CCLocalizedString(key, key);
}

const Props* ItemUseBoxBase::bagEntry(int propsId) {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
}
