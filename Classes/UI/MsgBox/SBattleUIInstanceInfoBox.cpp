/*
 * Keeps one dialog on the HUD and writes a formatted line into it at each show. show() creates the
 * box or reloads its layout, afterInit() binds the controls of that layout, and setInfo() then
 * fills the text, so it has to come last. Closing only hides the box and takes its frame out of
 * the open pop-ups; releaseInstance() is what removes it from the HUD.
 */
#include "UI/MsgBox/SBattleUIInstanceInfoBox.h"

#include <cstdlib>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Stage.h"

namespace {
SBattleUIInstanceInfoBox* s_box = nullptr;

// One argument is passed on; the second array entry is just an empty filler. If the formatter does
// not report success, the raw pattern is returned, so the box still shows some text.
std::string formatted(const char* key, int number) {
    const char* pattern = CCLocalizedString(key, key);
    bool ok = false;
    const ZurEvadi::FormatArg args[2] = {ZurEvadi::makeFormatArg(number), ZurEvadi::FormatArg()};
    std::string out = ZurEvadi::formatChecked(pattern, args, 1, &ok);
    return ok ? out : std::string(pattern);
}
}  // namespace

SBattleUIInstanceInfoBox::SBattleUIInstanceInfoBox() : SDialogBase(kLayout, kPriority) {
    if (s_box)
        engine::Log::print("SBattleUIInstanceInfoBox::SBattleUIInstanceInfoBox() this is an singleton");
}

SBattleUIInstanceInfoBox::~SBattleUIInstanceInfoBox() {
    if (s_box == this) s_box = nullptr;
}

SBattleUIInstanceInfoBox* SBattleUIInstanceInfoBox::getInstance() {
    return s_box;
}

void SBattleUIInstanceInfoBox::releaseInstance() {
    if (!s_box) return;
    SBattleUIInstanceInfoBox* box = s_box;
    // Cleared first, because the removal may destroy the box; the local pointer carries it through
    // the last steps.
    s_box = nullptr;
    if (box->getParent()) box->removeFromParentAndCleanup(true);
}

void SBattleUIInstanceInfoBox::show(int kind, int instanceId, int value) {
    if (!s_box) {
        SBattleUIInstanceInfoBox* box = new SBattleUIInstanceInfoBox();
        s_box = box;
        box->init();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
    } else {
        // A fresh copy of the layout; the old frame leaves the open pop-ups with it.
        if (s_box->m_frame && MainUICtrl::hasInstance())
            MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(s_box->m_frame);
        // These point into the layout being replaced, so they are reset before init() loads the
        // next one.
        s_box->m_frame = nullptr;
        s_box->m_text = nullptr;
        s_box->m_button = nullptr;
        s_box->init();
    }
    SBattleUIInstanceInfoBox* box = s_box;
    AudioPlayer::getInstance()->play(30);
    box->setVisible(true);
    box->setInfo(kind, instanceId, value);
    if (box->m_frame) box->m_frame->setVisible(true);
}

void SBattleUIInstanceInfoBox::afterInit() {
    // Null when the layout root is of another type. The frame steps are then skipped, and the
    // button can still close the box.
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    FindControl(&m_button, "3");
    FindControl(&m_text, "2");
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SBattleUIInstanceInfoBox::onClose), 0);
    if (m_button) m_button->setTapFunc(this, ENGINE_CALLND(SBattleUIInstanceInfoBox::onClose), nullptr);
    // Stays silent when there is no layout root at all, so this message means a loaded layout that
    // lacks a control.
    if (getLayoutRoot() && (!m_frame || !m_button || !m_text))
        engine::Log::print("SBattleUIInstanceInfoBox::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

// A kind other than 0 or 1 leaves the text as the layout has it. Kind 0 ignores the value, kind 1
// the instance id.
void SBattleUIInstanceInfoBox::setInfo(int kind, int instanceId, int value) {
    if (!m_text) return;
    if (kind == 0) {
        const char* number =
            SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Instance, instanceId, "ID");
        // An instance without the attribute is shown as number 0.
        m_text->setString(formatted("SBattleUIInstanceInfoBox_1", number ? std::atoi(number) : 0));
    } else if (kind == 1) {
        m_text->setString(formatted("SBattleUIInstanceInfoBox_2", value));
    }
}

// Both the frame and the button end here.
void SBattleUIInstanceInfoBox::onClose(engine::Node*, void*) {
    setVisible(false);
    // Hidden at once by its button: out of the open pop-ups as well.
    if (m_frame && MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}
