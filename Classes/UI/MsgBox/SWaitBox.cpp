/*
 * Blocks input while the game waits for a message, identified by number, and hides when that
 * message arrives, the time runs out or hide is called. show builds the box once, then on each
 * call moves the observer to the new message, restarts the timer and delays the spinner. Each show
 * also takes a new serial, which lets a hide posted from another thread recognise that it has been
 * overtaken.
 */
#include "UI/MsgBox/SWaitBox.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <string>

#include "MainViewCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionSequence.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SWaitBox* s_box = nullptr;
std::atomic<unsigned> s_serial{0};  // the current show, for hides from other threads

// Notifier names are strings, so ids are written in decimal; 16 bytes hold the longest 32-bit
// value, 11 characters with its sign, and the terminator.
std::string idName(int id) {
    char name[16];
    std::snprintf(name, sizeof(name), "%d", id);
    return name;
}
}  // namespace

SWaitBox::SWaitBox() : SDialogBase("SWaitBox.xml", kPriority) {
    if (s_box) engine::Log::print("SWaitBox::SWaitBox() this is an singleton");
}

SWaitBox::~SWaitBox() {
    engine::Notifier::get().removeAllObservers(this);
    if (s_box == this) s_box = nullptr;
}

SWaitBox* SWaitBox::getInstance() {
    return s_box;
}

void SWaitBox::afterInit() {
    m_spinner = FindControl("20");
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

void SWaitBox::show(int messageId, float seconds) {
    if (!s_box) {
        SWaitBox* box = new SWaitBox();
        s_box = box;
        box->init();
        box->setVisible(false);
        MainViewCtrl::shareMainViewCtrl()->addChild(box, kZOrder);
        box->release();  // the root view holds it
    }
    SWaitBox* box = s_box;
    box->setVisible(true);
    box->m_timeOut = seconds;
    box->m_serial = ++s_serial;
    const std::string name = idName(messageId);
    // A show may replace a wait for another message; the old id has to be unhooked before
    // m_messageId is overwritten, or its arrival would hide the new wait.
    if (box->m_observing && box->m_messageId != messageId)
        engine::Notifier::get().removeObserver(box, idName(box->m_messageId));
    box->m_messageId = messageId;
    // Observing the same name again is replaced, not added.
    engine::Notifier::get().removeObserver(box, name);
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SWaitBox::onMessage), name);
    box->m_observing = true;
    // The earlier show's timer must not end this wait. With seconds at 0 or below no new one is
    // set, and the wait has no time limit.
    box->unschedule(ENGINE_TIMER(SWaitBox::onTimeout));
    if (seconds > 0) box->scheduleOnce(ENGINE_TIMER(SWaitBox::onTimeout), seconds);
    if (box->m_spinner) box->m_spinner->setVisible(false);
    // Stops the previous show's delayed call, which would otherwise reveal the spinner too early
    // for this one.
    box->stopActionByTag(kSpinnerTag);
    engine::Action* delayed =
        engine::ActionSequence::create({engine::ActionDelay::create(kSpinnerDelay),
                                        engine::ActionCall::create(box, [box] { box->showSpinner(); })});
    delayed->setTag(kSpinnerTag);
    box->runAction(delayed);
}

void SWaitBox::showSpinner() {
    if (m_spinner) m_spinner->setVisible(true);
}

void SWaitBox::hide() {
    if (!engine::MainQueue::isMainThread()) {
        // The serial is taken at the time of the call: if hide reads 4 and a new show makes it 5
        // before the posted task runs, the task leaves the box alone.
        const unsigned serial = s_serial.load();
        engine::MainQueue::post([serial] {
            if (s_box && s_box->m_serial == serial) s_box->hideNow();
        });
        return;
    }
    if (s_box) s_box->hideNow();
}

void SWaitBox::hideNow() {
    if (m_observing) engine::Notifier::get().removeObserver(this, idName(m_messageId));
    m_observing = false;
    setVisible(false);
}

bool SWaitBox::isShown() {
    return s_box && s_box->isVisible();
}

int SWaitBox::waitingFor() {
    return isShown() ? s_box->m_messageId : -1;
}

void SWaitBox::releaseInstance() {
    if (!s_box) return;
    SWaitBox* box = s_box;
    s_box = nullptr;
    // Must come before the removal, which can destroy the box.
    box->hideNow();
    box->removeFromParentAndCleanup(true);
}

bool SWaitBox::hasPendingTimeOut() const {
    return isScheduled(ENGINE_TIMER(SWaitBox::onTimeout));
}

// A hidden box or a hidden ancestor lets touches through; otherwise, while attached, the box
// claims each one.
bool SWaitBox::onTouchBegan(engine::Touch*) {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return getParent() != nullptr;
}

void SWaitBox::onMessage(engine::Object*) {
    hideNow();
    unschedule(ENGINE_TIMER(SWaitBox::onTimeout));
}

void SWaitBox::onTimeout(float) {
    // An account switch nobody answered is over: later sign-ins go on as usual.
    if (m_messageId == 2642) MainUICtrl::s_bIsChangeAccount = false;
    hideNow();
}
