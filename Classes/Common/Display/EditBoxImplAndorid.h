// The edit box's keyboard on the phone: the host's modal text-entry dialog.
// Opening it sends the editing-began notice, shows the dialog (placeholder as
// title, text, input mode, input flag, return type, maximum length) and sets
// the keyboard's default input type on the host. The answer reaches the box
// through a weak handle (an answer for a box destroyed meanwhile is dropped)
// and is applied on the next scheduler tick; the delegate then hears text
// changed, editing ended and return. Main thread.
#pragma once

#include <string>

#include "Common/Display/EditBoxImpl.h"
#include "engine/Object.h"

class EditBoxImplAndorid : public EditBoxImpl {
public:
    // Owned by the edit box (not reference counted); null when the size is 0 x 0.
    static EditBoxImplAndorid* create(EditBox* editBox, const engine::Size2& size, bool singleLine);

    void openKeyboard() override;
    // The host's dialog closes itself.
    void closeKeyboard() override {}
    void onCallbackAsynSetText(const char* text) override;

    // The dialog's result callback: the text goes to the box's implementation
    // when the box still lives.
    static void editBoxCallbackFunc(const std::string& text, const engine::WeakRef<engine::Object>& context);

private:
    EditBoxImplAndorid(EditBox* editBox, bool singleLine) : EditBoxImpl(editBox, singleLine) {}
};

// The host's keyboard type for the next text entry: 2 numeric, 1 text.
void setIMEDefaultInputTypeJNI(int type);
// True when the host's keyboard covers the whole screen.
bool isIMEKeyboardFullScreenModeJNI();
