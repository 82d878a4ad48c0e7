// What the two boxes that use a bag item (SItemUseBox, SMallQuickUseBox)
// share: one box for the run on the HUD (z 200, touch priority -200) that
// 2647 drops, its frame and window centred on the window, a count field
// (digits only) beside a dial, a label of the count ("/%d"), a use button,
// and the two callbacks (after a use, and the use button's own). Main
// thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class ArcSlider;
class CMScale9Button;
class CursorTextField;
class SPopupDialog;
struct Props;

class ItemUseBoxBase : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr float kToastSeconds = 3.5f;

    void setCallback(engine::Object* target, engine::CallNDFn selector) override;
    void setUseCallback(engine::Object* target, engine::CallNDFn selector);
    void onExit() override;

    int getChosenCount() const { return m_chosen; }
    CursorTextField* getField() const { return m_field; }
    ArcSlider* getSlider() const { return m_slider; }
    CMScale9Button* getUseButton() const { return m_use; }
    SPopupDialog* getFrame() const { return m_frame; }

protected:
    // Layout paths of the controls under the frame.
    struct ControlPaths {
        const char* use;
        const char* field;
        const char* dial;
        const char* count;
    };

    // `instance` is the box's one instance for the run, cleared when it goes.
    ItemUseBoxBase(const char* layout, ItemUseBoxBase*& instance);
    ~ItemUseBoxBase() override;

    // Initialised and on the HUD, which holds it; 2647 drops it.
    void enterHud();
    // Forgotten, then off the HUD (the frame out of the open pop-ups first).
    void dropFromHud();
    // Finds the frame and the controls and wires them to the handlers; a
    // missing control is logged as `who`'s.
    void wireControls(const ControlPaths& paths, engine::CallNDFn onUse, engine::CallNDFn onText,
                      engine::CallNDFn onDrag, engine::CallNDFn onClosed, const char* who);
    // Hidden at once, out of the open pop-ups.
    void hideBox();
    // True for a use (0); the other codes but 1, 2 and 3 are logged as `who`'s.
    static bool used(int result, int propsId, const char* who);

    static std::string number(int value);
    static const char* localized(const char* key);
    static const Props* bagEntry(int propsId);

    int m_propsId = 0;
    int m_chosen = 0;
    engine::WeakRef<engine::Object> m_target;  // the caller, after a use
    engine::CallNDFn m_callback = nullptr;
    engine::WeakRef<engine::Object> m_useTarget;  // the use button's; cleared on close
    engine::CallNDFn m_useCallback = nullptr;
    CMScale9Button* m_use = nullptr;  // controls of the layout
    CursorTextField* m_field = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    ArcSlider* m_slider = nullptr;
    SPopupDialog* m_frame = nullptr;

private:
    void forgetInstance();
    void onLanguageChange(engine::Object* object);

    ItemUseBoxBase*& m_instance;
};
