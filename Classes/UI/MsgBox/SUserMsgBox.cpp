/*
 * Shows a message with one or two buttons in a shared box on the main HUD and reports the choice
 * through one callback. showMsgBox fills in the texts, lays out the buttons for the style and
 * binds them to onOK and onCancel. Each of those hides the box through closeBox and then calls
 * deliver, which hands the caller a pointer to the answer. The close button and the frame's close
 * also go through onCancel, carrying the close code in place of the Cancel answer.
 */
#include "UI/MsgBox/SUserMsgBox.h"

#include <cassert>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/MsgBox/MsgBoxParts.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
SUserMsgBox* s_box = nullptr;
// The buttons keep pointers to these two values, so they need static storage rather than locals in
// bindButtons.
const int kAnswerOK = 0;
const int kAnswerCancel = 1;
// The layout's button positions are read once and kept across rebuilt boxes. Style 0 moves the
// left button, so reading them again later could take the moved position for the original.
bool s_havePositions = false;
float s_leftX = 0.f;
float s_rightX = 0.f;

// Tap data is a plain void pointer, hence the cast. Nothing may write through it, as the values
// are const; deliver passes the callback a copy.
void* cell(const int& value) {
    return const_cast<int*>(&value);
}
}  // namespace

SUserMsgBox::SUserMsgBox() : SDialogBase(kLayout, kPriority) {
    if (s_box) engine::Log::print("SUserMsgBox::SUserMsgBox() this is an singleton");
}

SUserMsgBox::~SUserMsgBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    // A newer box may already be registered when an old one is destroyed, so just its own entry is
    // cleared.
    if (s_box == this) s_box = nullptr;
}

SUserMsgBox* SUserMsgBox::getSingleton() {
    if (s_box) return s_box;
    SUserMsgBox* box = new SUserMsgBox();
    s_box = box;
    box->init();
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    box->setPosition(win.width / 2, win.height / 2);
    box->release();  // the HUD holds it
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SUserMsgBox::onLanguageChange), "2647");
    return box;
}

bool SUserMsgBox::hasSingleton() {
    return s_box != nullptr;
}

void SUserMsgBox::releaseSingleton() {
    if (!s_box) return;
    SUserMsgBox* box = s_box;
    s_box = nullptr;
    HudBox::drop(box, box->m_frame);
}

void SUserMsgBox::onEnter() {
    SDialogBase::onEnter();
    if (!m_found) findControls();
}

void SUserMsgBox::findControls() {
    // Set before the search, so a layout with a missing control is not searched again. Where
    // assert is compiled out the box runs on without that control, which is why later uses test
    // for null.
    m_found = true;
    FindControl(&m_title, "2/4");
    FindControl(&m_textArea, "2/5");
    FindControl(&m_label, "2/6");
    FindControl(&m_left, "2/20");
    FindControl(&m_right, "2/21");
    FindControl(&m_close, "1/2/1");
    if (!m_title || !m_textArea || !m_label || !m_left || !m_right || !m_close) {
        engine::Log::print("SUserMsgBox::findControls() a control of %s is missing", getLayoutPath().c_str());
        assert(!"SUserMsgBox::findControls() missing control");
    }
    MsgBoxParts::confirmLeft(m_left, m_right);
    bindButtons();
    // The button holds the member's address, not its value, so the code is read at the moment of
    // the tap.
    if (m_close) m_close->setTapFunc(this, ENGINE_CALLND(SUserMsgBox::onCancel), &m_closeCode);
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    // "1/2/1" is the frame's own close button; the back key answers the
    // close code too.
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SUserMsgBox::onFrameClose));
}

void SUserMsgBox::onFrameClose(engine::Node* sender, void*) {
    // An answer hides the box first, so a frame close arriving after it finds the box hidden and
    // gives no second answer.
    if (!isVisible()) return;
    onCancel(sender, &m_closeCode);
}

void SUserMsgBox::bindButtons() {
    // Style 2 puts OK on the right: the left button then calls onCancel with 1 and the right one
    // onOK with 0. Every other style has them the other way round.
    const bool swapped = m_style == 2;
    if (m_left)
        m_left->setTapFunc(this,
                           swapped ? ENGINE_CALLND(SUserMsgBox::onCancel) : ENGINE_CALLND(SUserMsgBox::onOK),
                           cell(swapped ? kAnswerCancel : kAnswerOK));
    if (m_right)
        m_right->setTapFunc(this,
                            swapped ? ENGINE_CALLND(SUserMsgBox::onOK) : ENGINE_CALLND(SUserMsgBox::onCancel),
                            cell(swapped ? kAnswerOK : kAnswerCancel));
}

void SUserMsgBox::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, getPriority() + 1, true);
}

bool SUserMsgBox::onTouchBegan(engine::Touch*) {
    return MsgBoxParts::takesTouch(this);
}

void SUserMsgBox::showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                             engine::CallNDFn callback, int textAreaFlag, const engine::Color3B&,
                             const char* leftTitle, const char* rightTitle) {
    // A show can come before onEnter has run, and the lines below need the controls.
    if (!m_found) findControls();
    // Each show goes back to 1, so a caller wanting another code must call setCloseCode after
    // showMsgBox: show, then setCloseCode(5), and the close button answers 5.
    m_closeCode = 1;
    AudioPlayer::getInstance()->play(30);
    // A null or empty title leaves the button's present label as it is.
    if (leftTitle && *leftTitle) setLeftBtnTitle(leftTitle);
    if (rightTitle && *rightTitle) setRightBtnTitle(rightTitle);
    m_style = style;
    m_target.reset(target);
    m_callback = callback;
    MsgBoxParts::chooseTextArea(m_textArea, m_label, textAreaFlag);
    if (m_left && m_right) {
        if (!s_havePositions) {
            s_leftX = m_left->getPosition().x;
            s_rightX = m_right->getPosition().x;
            s_havePositions = true;
        }
        // A single button stands midway between the two: with x at 100 and 300 it goes to 200. The
        // two-button styles put it back at 100; the right button never moves.
        if (style == 0) {
            m_right->setVisible(false);
            m_left->setPosition((s_leftX + s_rightX) / 2.f, m_left->getPosition().y);
        } else if (style == 1 || style == 2) {
            m_right->setVisible(true);
            m_left->setPosition(s_leftX, m_left->getPosition().y);
        }
    }
    if (m_title) m_title->setString(title ? title : "");
    MsgBoxParts::setBody(m_textArea, m_label, text);
    setVisible(true);
    if (engine::Node* root = getLayoutRoot()) {
        // Switched off and on so that the root goes through a hidden-to-shown change even if it
        // was already visible.
        root->setVisible(false);
        root->setVisible(true);
    }
    // Binding depends on m_style, so it is redone for each show with a known style; another value
    // keeps the handlers of the show before.
    if (style >= 0 && style <= 2) bindButtons();
    if (STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getTaskID() == kGuideTask)
        STaskGuideUI::getInstance()->showNext(0);
}

void SUserMsgBox::showMsgBox(const char* title, const char* text, engine::Object* target,
                             engine::CallNDFn callback, int textAreaFlag, const engine::Color3B& colour,
                             const char* leftTitle, const char* rightTitle) {
    showMsgBox(1, title, text, target, callback, textAreaFlag, colour, leftTitle, rightTitle);
}

void SUserMsgBox::setLeftBtnTitle(const std::string& title) {
    if (m_left) m_left->setLabel(title.c_str());
}

void SUserMsgBox::setRightBtnTitle(const std::string& title) {
    if (m_right) m_right->setLabel(title.c_str());
}

void SUserMsgBox::setRightConfirmStyle() {
    if (m_left) m_left->setLabel(CCLocalizedString("CommonMsgBox_Cancel", "CommonMsgBox_Cancel"));
    if (m_right) m_right->setLabel(CCLocalizedString("CommonMsgBox_Confirm", "CommonMsgBox_Confirm"));
}

void SUserMsgBox::setCloseCode(int code) {
    m_closeCode = code;
    if (m_close) m_close->setTapFunc(this, ENGINE_CALLND(SUserMsgBox::onCancel), &m_closeCode);
}

// Hides without an animation and gives no answer itself; onOK and onCancel call deliver
// afterwards.
void SUserMsgBox::closeBox() {
    MsgBoxParts::confirmLeft(m_left, m_right);
    setVisible(false);
    // Hidden at once: out of the open pop-ups, so the back key finds no stale close.
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

void SUserMsgBox::deliver(engine::Node* sender, void* data) {
    // The answer is copied: a second show from inside the callback may reset the close code.
    int answer = data ? *static_cast<int*>(data) : 1;
    engine::Object* target = m_target.get();
    if (!target || !m_callback) return;
    // The callback may show the box again and overwrite m_callback and m_target, so the call works
    // from local copies.
    const engine::CallNDFn callback = m_callback;
    // The box refers to the target weakly; this keeps it alive if the callback drops its last
    // other reference.
    target->retain();
    (target->*callback)(sender, &answer);
    target->release();
}

void SUserMsgBox::onOK(engine::Node* sender, void* data) {
    retain();
    // Closing comes before the answer, so a callback that shows the box again does not have its
    // new message hidden. The retain around both covers a callback that releases the box.
    closeBox();
    deliver(sender, data);
    release();
}

// Serves the Cancel button, the close button and the frame's close; data tells them apart.
void SUserMsgBox::onCancel(engine::Node* sender, void* data) {
    retain();
    AudioPlayer::getInstance()->play(0);
    closeBox();
    deliver(sender, data);
    release();
}

std::string SUserMsgBox::getTitle() const {
    return m_title ? m_title->getString() : std::string();
}

std::string SUserMsgBox::getText() const {
    return MsgBoxParts::bodyOf(m_textArea, m_label);
}

void SUserMsgBox::onLanguageChange(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    // Dropping may release the HUD's reference while this method is still running on the box.
    retain();
    HudBox::drop(this, m_frame);
    release();
}
