/*
 * Keeps the one edit-text request that may be open at a time and routes its answer back. show()
 * stores the original text and the completion, then makes the host call. answer() and cancel()
 * both go through finish(), which closes the request and queues the completion.
 */
#include "engine/EditDialog.h"

#include "engine/HostDouble.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace engine {

namespace {
struct Open {
    bool open = false;
    std::string original;
    EditDialog::Completion completion;
};
Open& state() {
    static Open* s = new Open();
    return *s;
}

void finish(const std::string& text, const char* method) {
    Open& s = state();
    if (!s.open) {
        Log::print("EditDialog::%s() no dialog is open", method);
        return;
    }
    // The state is reset before the completion is queued, so the completion can open the next
    // dialog with show().
    EditDialog::Completion done = std::move(s.completion);
    s = Open();
    if (done) MainQueue::post([done, text] { done(text); });
}
}  // namespace

bool EditDialog::show(const std::string& title, const std::string& text, int inputMode, int inputFlag,
                      int returnType, int maxLength, Completion completion) {
    Open& s = state();
    if (s.open) {
        Log::print("EditDialog::show() a dialog is already open, request refused");
        return false;
    }
    s.open = true;
    s.original = text;
    s.completion = std::move(completion);
    HostDouble::get().call("showEditTextDialog",
                           {title, text, std::to_string(inputMode), std::to_string(inputFlag),
                            std::to_string(returnType), std::to_string(maxLength)});
    return true;
}

bool EditDialog::isOpen() {
    return state().open;
}

void EditDialog::answer(const std::string& text) {
    finish(text, "answer");
}

void EditDialog::cancel() {
    // A copy, since finish() resets the state before it uses the text: a reference to the stored
    // original would read empty by then.
    std::string original = state().original;
    finish(original, "cancel");
}

void EditDialog::resetForTest() {
    state() = Open();
}

}  // namespace engine
