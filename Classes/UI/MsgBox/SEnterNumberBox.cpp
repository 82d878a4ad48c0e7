/*
 * Lets the player pick a whole number between two bounds, by slider or by typing, and passes it to
 * a callback. The slider holds the value, and the text field and the maximum label are redrawn
 * from it. show() builds the box on the HUD once, then reuses it and replaces the callback, bounds
 * and item each time. onConfirm() reports the number and hides the box, while the frame's close
 * hides it without a call. releaseInstance() and a language change detach it, and the next show()
 * starts anew.
 */
#include "UI/MsgBox/SEnterNumberBox.h"

#include <cstdio>
#include <cstdlib>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/DialField.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SEnterNumberBox* s_box = nullptr;

std::string number(int value) {
    // Enough for any 32-bit int: the longest, -2147483648, takes 11 characters and the terminating
    // null.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}
}  // namespace

SEnterNumberBox::SEnterNumberBox() : SDialogBase(kLayout, kPriority, true) {
    if (s_box) engine::Log::print("SEnterNumberBox::SEnterNumberBox() this is an singleton");
}

SEnterNumberBox::~SEnterNumberBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    // Guarded because releaseInstance() and onLanguageChange() empty s_box earlier, and a newer
    // box may be stored there by now.
    if (s_box == this) s_box = nullptr;
}

SEnterNumberBox* SEnterNumberBox::getInstance() {
    return s_box;
}

void SEnterNumberBox::show(int mode, int min, int max, int propsId, bool flag, engine::Object* target,
                           engine::CallNDFn callback) {
    if (!s_box) {
        SEnterNumberBox* box = new SEnterNumberBox();
        s_box = box;
        box->init();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        // Registered only when a box is built, so repeated shows add no further observers; the
        // destructor removes it.
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SEnterNumberBox::onLanguageChange), "2647");
    }
    SEnterNumberBox* box = s_box;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, callback);
    box->setInfo(mode, min, max, propsId, flag);
    // onFrameClosed() hides the frame on its own, so showing the box alone would leave it unseen.
    // setInfo() does the same for the panel and the field.
    if (box->m_frame) box->m_frame->setVisible(true);
}

void SEnterNumberBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    m_panel = FindControl("7");
    if (FindControl(&m_ok, "7/1")) m_ok->setTapFunc(this, ENGINE_CALLND(SEnterNumberBox::onConfirm), nullptr);
    FindControl(&m_name, "1/2/10");
    if (FindControl(&m_slider, "7/5"))
        m_slider->setDragSliderCallback(this, ENGINE_CALLND(SEnterNumberBox::onDrag));
    if (FindControl(&m_field, "7/2/1")) {
        m_field->setAcceptTextMask(1);
        m_field->setTextChangeFunc(this, ENGINE_CALLND(SEnterNumberBox::onTextChange));
    }
    // The layout's text is cached as the format here, ahead of the first refresh(), which fills
    // the maximum into it.
    if (FindControl(&m_maxLabel, "7/9")) CacheLabelFormat(m_maxLabel);
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SEnterNumberBox::onFrameClosed));
    // Logs missing controls only if the layout itself loaded. The box still works with the rest,
    // since each later use tests its pointer.
    if (getLayoutRoot() && (!m_frame || !m_panel || !m_ok || !m_slider || !m_field || !m_maxLabel))
        engine::Log::print("SEnterNumberBox::afterInit() a control of %s is missing", getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

// Replaces the previous target and callback. The target is held weakly, so an open box does not
// keep its caller alive.
void SEnterNumberBox::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_boxTarget.reset(target);
    m_boxCallback = selector;
}

void SEnterNumberBox::setInfo(int mode, int min, int max, int propsId, bool flag) {
    if (m_panel) m_panel->setVisible(true);
    if (m_field) m_field->setVisible(true);
    if (m_slider) {
        m_slider->setMinValue(min);
        // Keeps the range from turning over: min 5 with max 3 becomes 5 to 5, which leaves 5 as
        // the only choice.
        m_slider->setMaxValue(max < min ? min : max);
        // Each show starts at the minimum, whatever was chosen last time.
        m_slider->setValue(min, false);
    }
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "7/8")) icon->setInfo(propsId, SIconItem::kTypeProps, flag, 0);
    if (m_field && m_slider) m_field->setString(number(m_slider->getMinValue()).c_str());
    const PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    engine::LabelTTF* comment = nullptr;
    if (FindControl(&comment, "7/3")) comment->setString(BaseXMLReader::GetProps(row, "Comment", ""));
    if (m_name) m_name->setString(BaseXMLReader::GetProps(row, "Name", ""));
    static const char* const kCaptions[] = {"SEnterNumberBox_2", "SEnterNumberBox_3", "SEnterNumberBox_4"};
    // Mode picks the caption by index, so mode 1 gives "SEnterNumberBox_3". A mode outside 0 to 2
    // leaves the button's label unchanged.
    if (m_ok && mode >= 0 && mode < 3) m_ok->setLabel(CCLocalizedString(kCaptions[mode], kCaptions[mode]));
    refresh();
}

// Reads the slider, not the text field, and gives 0 when the layout has no slider.
int SEnterNumberBox::getValue() const {
    return m_slider ? m_slider->getValue() : 0;
}

// Copies from the slider to the labels, never back, so calling it again is harmless.
void SEnterNumberBox::refresh() {
    if (!m_slider) return;
    if (m_field) m_field->setString(number(m_slider->getValue()).c_str());
    if (m_maxLabel) UpdateLabelFormat(m_maxLabel, m_slider->getMaxValue());
}

void SEnterNumberBox::onDrag(engine::Node*, void*) {
    refresh();
}

void SEnterNumberBox::onTextChange(engine::Node*, void* data) {
    const char* text = static_cast<const char*>(data);
    // Empty text is passed over, so the player can clear the field before typing a new number.
    // Until then the slider keeps its last value, and that is what onConfirm() reports.
    if (text && *text) DialField::takeTyped(m_slider, m_field, text);
}

// Takes the frame out of the open pop-ups but neither hides nor detaches it; the callers do that
// themselves. Without a HUD or a frame it does nothing.
void SEnterNumberBox::leavePopups() {
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

void SEnterNumberBox::onConfirm(engine::Node* sender, void*) {
    // The callback may drop the box, so it holds itself until the hiding below is done.
    retain();
    engine::Object* target = m_boxTarget.get();
    if (target && m_boxCallback) {
        const engine::CallNDFn callback = m_boxCallback;
        // The number travels inside the pointer value itself: 25 arrives as a void* of value 25.
        // The callee has to cast it back to an integer and must not dereference it. The target is
        // retained so that it outlives the call.
        target->retain();
        (target->*callback)(sender, reinterpret_cast<void*>(static_cast<intptr_t>(getValue())));
        target->release();
    }
    setVisible(false);
    if (m_field) m_field->setVisible(false);
    // Hidden at once: out of the open pop-ups, so the back key finds no stale close.
    leavePopups();
    release();
}

// The way out without a choice: the callback is not called. The frame and the panel are hidden as
// well as the box, and the next show() turns them on again.
void SEnterNumberBox::onFrameClosed(engine::Node*, void*) {
    AudioPlayer::getInstance()->play(kCloseSound);
    setVisible(false);
    if (m_field) m_field->setVisible(false);
    if (m_frame) m_frame->setVisible(false);
    if (m_panel) m_panel->setVisible(false);
}

void SEnterNumberBox::releaseInstance() {
    if (!s_box) return;
    SEnterNumberBox* box = s_box;
    s_box = nullptr;
    // Comes before the removal, which may delete the box and with it the m_frame pointer that this
    // call needs.
    box->leavePopups();
    if (box->getParent()) box->removeFromParentAndCleanup(true);
}

void SEnterNumberBox::onLanguageChange(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    // Holds the box through leavePopups() and its own removal. The closing release() may delete
    // it, so no member is used after that.
    retain();
    leavePopups();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
