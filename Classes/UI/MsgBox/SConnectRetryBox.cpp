/*
 * Shows one shared box that asks the player to retry, with a second button that opens live
 * support. The first show builds the box and later ones reuse it, replacing the title, text and
 * callback. Retrying and closing both hide the box and call the same callback, while m_shown lets
 * only one of them through per show. Opening support leaves the box waiting. A language change
 * discards the box without a callback, and the next show builds another.
 */
#include "UI/MsgBox/SConnectRetryBox.h"

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "MainViewCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/AudioPlayer.h"
#include "Platform/PlatformImpl.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

// Null until the first show and again after the box is dropped; the parent view holds the
// reference, not this pointer.
SConnectRetryBox* SConnectRetryBox::s_box = nullptr;
int SConnectRetryBox::s_showCount = 0;

// Only logs a second box and does not prevent it. The first box passes the test because show sets
// the pointer after construction.
SConnectRetryBox::SConnectRetryBox() : SDialogBase(kLayout, kPriority) {
    if (s_box) engine::Log::print("SConnectRetryBox::SConnectRetryBox() this is an singleton");
}

// A newer box may already be registered, so the pointer is cleared only if it is still this one.
SConnectRetryBox::~SConnectRetryBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (s_box == this) s_box = nullptr;
}

void SConnectRetryBox::show(const char* title, const char* text, engine::Object* target,
                            engine::CallNDFn callback) {
    if (s_box == nullptr) {
        SConnectRetryBox* box = new SConnectRetryBox();
        // Set before init, so code that runs during loading already finds the box through
        // getInstance.
        s_box = box;
        box->init();
        MainViewCtrl::shareMainViewCtrl()->addChild(box, kZOrder, 0);
        box->release();  // the root view holds it
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SConnectRetryBox::onLanguageChange), "2647");
    }
    SConnectRetryBox* box = s_box;
    ++s_showCount;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setInfo(title, text);
    box->setCallback(target, callback);
    // Arms the retry and close handlers for one answer. Showing over an open box keeps it armed,
    // but just the latest callback is called.
    box->m_shown = true;
    // onClose hides the content and the frame as well as the box, so making the box visible is not
    // enough for a later show.
    if (box->m_content) box->m_content->setVisible(true);
    if (box->m_frame) box->m_frame->setVisible(true);
    engine::Log::print("SConnectRetryBox::show() %s", box->m_title.c_str());
}

SConnectRetryBox* SConnectRetryBox::getInstance() {
    return s_box;
}

int SConnectRetryBox::getShowCount() {
    return s_showCount;
}

// Takes the frame out of the HUD's pop-ups while it still exists, then removes the box. No
// callback is called.
void SConnectRetryBox::resetForTest() {
    s_showCount = 0;
    if (s_box != nullptr) {
        SConnectRetryBox* box = s_box;
        s_box = nullptr;
        if (MainUICtrl::hasInstance() && box->m_frame)
            MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(box->m_frame);
        if (box->getParent()) box->removeFromParentAndCleanup(true);
    }
}

void SConnectRetryBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    m_content = FindControl("7");
    // The end of the frame's own closing arrives in onClose and so counts as a retry.
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SConnectRetryBox::onClose));
    if (FindControl(&m_retry, "7/1"))
        m_retry->setTapFunc(this, ENGINE_CALLND(SConnectRetryBox::onRetry), nullptr);
    if (FindControl(&m_support, "7/2"))
        m_support->setTapFunc(this, ENGINE_CALLND(SConnectRetryBox::onSupport), nullptr);
    FindControl(&m_label, "7/3");
    if (getLayoutRoot() && (!m_frame || !m_content || !m_retry || !m_support || !m_label))
        engine::Log::print("SConnectRetryBox::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

// Null becomes an empty string, so nothing of an earlier message stays on screen.
void SConnectRetryBox::setInfo(const char* title, const char* text) {
    m_title = title ? title : "";
    m_text = text ? text : "";
    if (m_frame) m_frame->setTitle(m_title);
    if (m_label) m_label->setString(m_text);
}

void SConnectRetryBox::setCallback(engine::Object* target, engine::CallNDFn callback) {
    m_retryTarget.reset(target);
    m_retryFn = callback;
}

// Does nothing when the target is gone or no callback was given; the box has been hidden by then
// all the same.
void SConnectRetryBox::callBack(engine::Node* sender) {
    engine::Object* target = m_retryTarget.get();
    if (target != nullptr && m_retryFn != nullptr) (target->*m_retryFn)(sender, nullptr);
}

// Answers as a tap on the retry button does, with the box itself as sender if that button was not
// found.
void SConnectRetryBox::press() {
    onRetry(m_retry ? static_cast<engine::Node*>(m_retry) : this, nullptr);
}

// State and visibility change before the callback, so a callback that calls show again leaves the
// box open and armed. Clearing m_shown first also makes a nested onClose return at once, so one
// press cannot retry twice.
void SConnectRetryBox::onRetry(engine::Node* sender, void*) {
    if (!m_shown) return;
    m_shown = false;
    setVisible(false);
    // Out of the open pop-ups: a later back key must not retry again.
    if (m_frame && MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    retain();
    callBack(sender);
    release();
}

void SConnectRetryBox::onClose(engine::Node* sender, void*) {
    if (!m_shown) return;
    m_shown = false;
    AudioPlayer::getInstance()->play(kCloseSound);
    setVisible(false);
    if (m_frame) m_frame->setVisible(false);
    if (m_content) m_content->setVisible(false);
    // The callback may remove the box from its parent; the extra reference keeps it alive until
    // the call returns.
    retain();
    callBack(sender);
    release();
}

// Language code 1 asks for kind 5, any other for kind 0. m_shown is not touched, so the player can
// still retry after coming back.
void SConnectRetryBox::onSupport(engine::Node*, void*) {
    const int kind = CCGetCurrentLanguage() == 1 ? 5 : 0;
    const std::string url = ApplicationInfo::getInstance()->getLiveSupportUrl();
    // The address carries the player's key: only its length goes to the log.
    engine::Log::print("SConnectRetryBox::onSupport() kind %d, address of %zu bytes", kind, url.size());
    PlatformImpl::getInstance()->requestUrl(kind, url.c_str());
}

// The pop-up entry is released before the removal, while the frame still exists. The pending
// callback is dropped with the box.
void SConnectRetryBox::onLanguageChange(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    retain();
    if (m_frame && MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
