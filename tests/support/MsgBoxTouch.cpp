/*
 * Taps a button of the message box singleton, stepping the stage before and after so its opening
 * and closing can run.
 */
#include "support/MsgBoxTouch.h"

#include "engine/Stage.h"
#include "support/LayoutTouch.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SCommonMsgBox.h"

namespace msgboxtouch {
namespace {

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Stage::get().step(1.f / 60.f);
}

}  // namespace

bool tap(Button which) {
    if (!SCommonMsgBox::hasSingleton()) return false;
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    // Half a second of stage time passes before isShown is asked.
    frames(30);
    if (!box->isShown()) return false;
    engine::Node* button = nullptr;
    if (which == Button::kLeft)
        button = box->getLeftButton();
    else if (which == Button::kRight)
        button = box->getRightButton();
    else if (box->getFrame())
        button = box->getFrame()->getCloseButton();
    // The order matters: a missing or hidden button ends the test before any touch is sent.
    if (button == nullptr || !button->isVisible() || !layouttouch::tapReaches(button)) return false;
    frames(30);
    return true;
}

}  // namespace msgboxtouch
