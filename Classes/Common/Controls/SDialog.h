// The layer at the root of every dialog: an optional background sprite,
// buttons wired to buttonTapped, one callback (target and member function),
// the dialog's type number and an initialised mark.
//
// Touch (after init): a targeted, swallowing delegate at -75 that claims a
// touch only while visible and only when the touch lies on the background's
// own rectangle (0, 0, its content size); without a background it claims
// nothing. A claimed touch's end calls back as (dialog, touch). Buttons added
// through addButton sit at -76, before the dialog.
//
// The callback target is not retained; a destroyed target is skipped.
// Main thread only.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class SButton;

class SDialog : public engine::Layer {
public:
    static constexpr int kTouchPriority = -75;
    static constexpr int kButtonPriority = -76;

    SDialog();
    ~SDialog() override;

    // Clears background pointer and callback, turns touch on, marks the
    // dialog initialised. The layer keeps a zero content size.
    bool init() override;

    virtual void setCallback(engine::Object* target, engine::CallNDFn selector);
    // (target->*selector)(sender, data) when both are set.
    virtual void callback(engine::Node* sender, void* data);
    // Logs "SDialog::buttonTapped", then callback(sender, data).
    virtual void buttonTapped(engine::Node* sender, void* data);
    // Wires the button to buttonTapped at -76 and adds it (z 0); returns it.
    virtual SButton* addButton(SButton* button);
    virtual SButton* addButton(const std::string& frame, const std::string& downFrame,
                               const engine::Vec2& position);
    virtual bool setContent(unsigned int contentId) = 0;
    // The dialog manager calls these: the opening animation ended / the
    // dialog is taken down.
    virtual void onShowActionEnd() {}
    virtual void clearCacheData() {}

    // Replaces the background child (z -1, at (0, 0)).
    void setBGSprite(engine::Sprite* sprite);
    void setBGFrameName(const char* name);
    engine::Sprite* getBGSprite() const { return m_background.get(); }

    void setDialogID(int id) { m_dialogId = id; }
    int getDialogID() const { return m_dialogId; }
    bool isInitialised() const { return m_initialised; }

    engine::Object* getCallbackTarget() const { return m_target.get(); }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    engine::WeakRef<engine::Sprite> m_background;  // a child
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_selector = nullptr;
    int m_dialogId = -1;
    bool m_initialised = false;
};
