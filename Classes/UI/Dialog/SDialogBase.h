// The base of every full-window dialog: an SDialog whose look is a layout
// file under "xml/UI/Dialog/", loaded during init at the dialog's own touch
// priority with no parent node (relative keys refer to the window).
//
// init runs, in this order: SDialog::init, preInit, touch on, loadLayout,
// afterInit. A layout that does not load leaves no root: init still returns
// true, afterInit still runs (its FindControl calls give null) and hasError
// reports it; the factory drops such dialogs. The root sits at scale 1 at
// (-w/2, -h/2) of the window, so the dialog's origin is the window's centre.
//
// Close and return go through the dialog manager (MainUICtrl::closeDialog,
// changeBackDialog). Label formats hold up to 10239 bytes and are filled
// through the checked formatter. Main thread only.
#pragma once

#include <map>
#include <string>

#include "Common/Controls/SDialog.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"

namespace engine {
class LabelTTF;
}

class SDialogBase : public SDialog {
public:
    static const size_t kMaxLabelText = 10239;
    static const size_t kMaxLayoutPath = 255;

    // The flag has no effect. A file name that makes the layout path longer
    // than 255 characters is refused (logged): the dialog then has no layout.
    SDialogBase(const char* fileName, int priority, bool flag = false);
    ~SDialogBase() override;

    bool init() override;
    virtual void preInit() {}
    virtual void afterInit() {}
    virtual void onDialogClose(engine::Node* sender, void* data);
    virtual void onDialogReturn(engine::Node* sender, void* data);
    // Removes a loaded root first, then builds the layout again.
    virtual bool loadLayout();

    bool setContent(unsigned int) override { return true; }
    // Advances a running tutorial step.
    void onShowActionEnd() override;
    void registerWithTouchDispatcher() override;

    bool hasError() const { return m_root == nullptr; }
    int getPriority() const { return m_priority; }
    float getContentScale() const;
    const std::string& getLayoutPath() const { return m_path; }
    engine::Node* getLayoutRoot() const { return m_root; }

    engine::Node* FindControl(const char* path, engine::Node* from = nullptr);
    template <class T>
    T* FindControl(T** out, const char* path, engine::Node* from = nullptr) {
        engine::Node* node = FindControl(path, from);
        T* typed = dynamic_cast<T*>(node);
        if (node && !typed)
            engine::Log::print("SDialogBase::FindControl() %s in %s is not of the class asked for", path,
                               m_path.c_str());
        if (out) *out = typed;
        return typed;
    }

    void CacheLabelFormat(engine::LabelTTF* label);
    // False, label unchanged (its raw layout text stays), when no format is
    // cached or the format does not fit the arguments.
    template <typename... Args>
    bool UpdateLabelFormat(engine::LabelTTF* label, const Args&... args) {
        const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)...,
                                                               ZurEvadi::FormatArg()};
        return applyLabelFormat(label, list, sizeof...(Args));
    }

protected:
    // Takes the loaded root off the dialog and forgets it and its formats.
    void unloadLayout();

private:
    bool applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count);

    engine::Node* m_root = nullptr;  // a child once loaded
    std::string m_path;              // empty when the name was refused
    std::map<engine::LabelTTF*, std::string> m_labelFormats;  // labels of the layout, not owned
    int m_priority;
};
