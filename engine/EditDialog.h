// The platform's edit-text dialog. show() is recorded as the host call
// "showEditTextDialog" (title, text, input mode, input flag, return type,
// maximum length); the test answers with a text, or cancels (which answers
// the original text), and the completion runs on the main thread in the
// next step. A second request while one is open is refused with a log line.
#pragma once

#include <functional>
#include <string>

namespace engine {

class EditDialog {
public:
    using Completion = std::function<void(const std::string& text)>;

    // False when a dialog is already open.
    static bool show(const std::string& title, const std::string& text, int inputMode, int inputFlag,
                     int returnType, int maxLength, Completion completion);
    static bool isOpen();
    // The test's answers; without an open dialog: logged, ignored.
    static void answer(const std::string& text);
    static void cancel();

    static void resetForTest();
};

}  // namespace engine
