/*
 * Connects an edit box to the host's modal text dialog. openKeyboard sends the current text and
 * settings, and the dialog's answer comes back through the static editBoxCallbackFunc, which finds
 * the box again and queues the text on its implementation. One tick later onCallbackAsynSetText
 * stores it and notifies the delegate. Between opening and answer nothing here holds the box, so
 * it may be destroyed in the meantime.
 */
#include "Common/Display/EditBoxImplAndorid.h"

#include "Common/Display/EditBox.h"
#include "Common/Display/EditBoxDelegate.h"
#include "engine/EditDialog.h"
#include "engine/HostDouble.h"
#include "engine/Log.h"

namespace {
constexpr int kKeyboardNumeric = 2;
constexpr int kKeyboardText = 1;
}  // namespace

EditBoxImplAndorid* EditBoxImplAndorid::create(EditBox* editBox, const engine::Size2& size, bool singleLine) {
    EditBoxImplAndorid* impl = new EditBoxImplAndorid(editBox, singleLine);
    if (!impl->initWithSize(size)) {
        // The constructor has already added the deferral node to the box; after this delete it
        // remains there as an idle child without a delegate.
        delete impl;
        return nullptr;
    }
    return impl;
}

void EditBoxImplAndorid::openKeyboard() {
    // Checked before the delegate is told, so a request refused here sends no notice that editing
    // began.
    if (engine::EditDialog::isOpen()) {
        engine::Log::print(
            "EditBoxImplAndorid::openKeyboard() a text dialog is already open, request refused");
        return;
    }
    if (m_delegate) m_delegate->editBoxEditingDidBegin(m_editBox);
    engine::WeakRef<engine::Object> context(m_editBox);
    bool shown = engine::EditDialog::show(
        getPlaceHolder(), getText(), getInputMode(), getInputFlag(), getReturnType(), getMaxLength(),
        [context](const std::string& text) { EditBoxImplAndorid::editBoxCallbackFunc(text, context); });
    if (!shown) {
        engine::Log::print("EditBoxImplAndorid::openKeyboard() the text dialog was refused");
        return;
    }
    // Input mode 2 gives type 2; every other mode, such as the default 6, gives type 1.
    int type = getInputMode() == kInputModeNumeric ? kKeyboardNumeric : kKeyboardText;
    engine::Log::print("****** setIMEDefaultInputTypeJNI: type=%d", type);
    setIMEDefaultInputTypeJNI(type);
}

void EditBoxImplAndorid::editBoxCallbackFunc(const std::string& text,
                                             const engine::WeakRef<engine::Object>& context) {
    // The cast relies on the handle having been made from an EditBox, as openKeyboard does.
    EditBox* box = static_cast<EditBox*>(context.get());
    if (!box) {
        engine::Log::print("EditBoxImplAndorid::editBoxCallbackFunc() edit box gone, answer dropped");
        return;
    }
    if (EditBoxImpl* impl = box->getEditBoxImpl()) impl->asynSetText(text.c_str());
}

void EditBoxImplAndorid::onCallbackAsynSetText(const char* text) {
    EditBox* box = m_editBox;
    // A delegate may drop the box from inside a notice: keep it (and this) alive to the end.
    if (box) box->retain();
    setText(text);
    // A copy, because a delegate may set another text during the notice and so change the string
    // getText points into.
    const std::string shown = getText();
    // The delegate is read anew before each notice, so one that detaches itself during a notice
    // does not get the next.
    if (box && box->getDelegate()) box->getDelegate()->editBoxTextChanged(box, shown);
    if (box && box->getDelegate()) box->getDelegate()->editBoxEditingDidEnd(box);
    if (box && box->getDelegate()) box->getDelegate()->editBoxReturn(box);
    // This may destroy the box and this object with it, so no member may be touched afterwards.
    if (box) box->release();
}

void setIMEDefaultInputTypeJNI(int type) {
    engine::HostDouble::get().call("setIMEDefaultInputType", {std::to_string(type)});
}

bool isIMEKeyboardFullScreenModeJNI() {
    engine::HostDouble& host = engine::HostDouble::get();
    host.call("isIMEKeyboardFullScreenMode");
    // Only the exact answer "1" counts as true; anything else, an empty answer included, is false.
    return host.query("isIMEKeyboardFullScreenMode") == "1";
}
