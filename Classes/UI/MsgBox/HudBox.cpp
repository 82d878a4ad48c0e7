/*
 * Static helpers that keep no state of their own: the box, its frame and the raised flag belong to
 * the caller. Those that reach the HUD ask hasInstance first, so they can run while there is no
 * HUD, and the callback helpers hold references because a handler may drop the very box that
 * called it.
 */
#include "UI/MsgBox/HudBox.h"

#include <cstdlib>

#include "Common/Display/Alert.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"

void HudBox::drop(engine::Node* box, engine::Node* frame) {
    // The frame goes first, since removing the box may end the box and the frame under it.
    if (MainUICtrl::hasInstance() && frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(frame);
    if (box->getParent()) box->removeFromParentAndCleanup(true);
}

void HudBox::replayFrame(SPopupDialog* frame) {
    if (!frame) return;
    frame->setVisible(false);
    frame->setVisible(true);
}

void HudBox::reopenFrame(SPopupDialog2* frame) {
    if (!frame) return;
    if (frame->isOpen()) {
        frame->onShow();
    } else {
        frame->setVisible(false);
        frame->setVisible(true);
    }
}

void HudBox::raiseMsgBoxCount(bool& raised) {
    // Without a HUD the flag stays false, so no lowering follows a raise that never happened.
    if (raised || !MainUICtrl::hasInstance()) return;
    MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
    raised = true;
}

void HudBox::lowerMsgBoxCount(bool& raised) {
    if (!raised) return;
    // Cleared even when the HUD is gone, so the next showing can raise again.
    raised = false;
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
}

// Text that is empty or not a number counts as 0 and is then lifted. On a dial of 1 to 99, "250"
// gives 99 and an empty field gives 1.
int HudBox::fieldCount(CursorTextField* field, ArcSlider* slider) {
    int count = 1;
    if (field) count = std::atoi(field->getString().c_str());
    if (slider) {
        if (count < slider->getMinValue()) count = slider->getMinValue();
        if (count > slider->getMaxValue()) count = slider->getMaxValue();
    }
    return count < 1 ? 1 : count;
}

void HudBox::callBack(engine::Node* box, engine::Object* target, engine::CallNDFn fn, void* data) {
    if (!target || !fn) return;
    // The handler may take the box off its parent; this reference keeps it alive until the call
    // returns.
    box->retain();
    call(target, fn, box, data);
    box->release();
}

void HudBox::call(engine::Object* target, engine::CallNDFn fn, engine::Node* sender, void* data) {
    if (!target || !fn) return;
    target->retain();
    (target->*fn)(sender, data);
    target->release();
}

void HudBox::toastUsed(bool pack, const std::string& name, float seconds) {
    const char* key = pack ? "ItemText7" : "ItemText10";
    Alert::getInstance()->show(ZurEvadi::stringWithFormat(CCLocalizedString(key, key), name).c_str(),
                               seconds);
}
