/*
 * Routes text input to one attached delegate and records the keyboard's opening and closing as
 * host calls. Attaching and detaching update the pointer and log the host call before they notify
 * the delegate, so its callback sees the new state. Each delegate callback runs under a Hold.
 */
#include "engine/IMEDispatcher.h"

#include "engine/HostDouble.h"
#include "engine/Object.h"
#include "engine/TextInputDelegate.h"

namespace engine {

namespace {
// Keeps a delegate alive for the length of a callback that might drop its last other reference. A
// delegate that is not an Object gets no such protection, as the cast gives null.
struct Hold {
    explicit Hold(TextInputDelegate* d) : obj(dynamic_cast<Object*>(d)) {
        if (obj) obj->retain();
    }
    ~Hold() {
        if (obj) obj->release();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Object* obj;
};
}  // namespace

IMEDispatcher& IMEDispatcher::get() {
    static IMEDispatcher* instance = new IMEDispatcher();
    return *instance;
}

void IMEDispatcher::attach(TextInputDelegate* delegate) {
    if (!delegate || delegate == m_attached) return;
    if (m_attached) detach(m_attached);
    m_attached = delegate;
    HostDouble::get().call("openKeyboard");
    Hold hold(delegate);
    delegate->didAttach();
}

void IMEDispatcher::detach(TextInputDelegate* delegate) {
    if (!delegate || delegate != m_attached) return;
    // Cleared before didDetach, so a delegate that detaches again from its callback hits the check
    // above and does nothing.
    m_attached = nullptr;
    HostDouble::get().call("closeKeyboard");
    Hold hold(delegate);
    delegate->didDetach();
}

void IMEDispatcher::injectText(const std::string& utf8) {
    if (!m_attached) return;
    Hold hold(m_attached);
    m_attached->insertText(utf8);
}

void IMEDispatcher::injectDeleteBackward() {
    if (!m_attached) return;
    Hold hold(m_attached);
    m_attached->deleteBackward();
}

void IMEDispatcher::injectReturn() {
    if (!m_attached) return;
    Hold hold(m_attached);
    m_attached->returnKey();
}

void IMEDispatcher::setKeyboardInputType(int type) {
    HostDouble::get().call("setKeyboardInputType", {std::to_string(type)});
}

void IMEDispatcher::resetForTest() {
    // Drops the delegate silently: no "closeKeyboard" is recorded and didDetach is not called.
    m_attached = nullptr;
    m_fullScreen = false;
}

}  // namespace engine
