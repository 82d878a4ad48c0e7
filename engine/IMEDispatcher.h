// Text entry (main thread). At most one text-input delegate is attached:
// attaching opens the keyboard (a recorded host call "openKeyboard"),
// detaching the previous delegate first; detaching closes it
// ("closeKeyboard"). The injector inserts UTF-8 text, deletes backward and
// sends the return key, synchronously to the attached delegate; without one,
// input is ignored.
//
// Also the keyboard host calls: the input-type setter (recorded as
// "setKeyboardInputType") and the full-screen-mode query (false unless a
// test sets it).
#pragma once

#include <string>

namespace engine {

class TextInputDelegate;

class IMEDispatcher {
public:
    static IMEDispatcher& get();

    void attach(TextInputDelegate* delegate);
    // Only the attached delegate detaches; others: no-op.
    void detach(TextInputDelegate* delegate);
    TextInputDelegate* attached() const { return m_attached; }
    bool isAttached(const TextInputDelegate* delegate) const { return delegate && delegate == m_attached; }

    void injectText(const std::string& utf8);
    void injectDeleteBackward();
    void injectReturn();

    void setKeyboardInputType(int type);
    bool isFullScreenKeyboard() const { return m_fullScreen; }
    void setFullScreenKeyboardForTest(bool on) { m_fullScreen = on; }

    void resetForTest();

private:
    IMEDispatcher() = default;

    TextInputDelegate* m_attached = nullptr;  // not retained: fields detach on exit
    bool m_fullScreen = false;
};

}  // namespace engine
