// A row of scale-9 toggle buttons that acts as one control with one selected
// entry (state 1, the others state 0), optionally showing one extra node per
// entry below the row. A touch claimed by an entry selects that entry when it
// ends, wherever it ends, and calls the owner back as (switch, data), data
// being the stored pointer or, without one, the address of the selection.
// Extra objects that are touch delegates (scale-9 buttons) are asked for
// touches no entry takes; the one that claimed a touch gets its end.
//
// Touch: a targeted, swallowing delegate at -77 while in the scene. The
// callback target is not retained. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

class SScale9ToggleButton;

namespace engine {
class Touch;
}

class SScale9SwitchButton : public engine::Sprite, public engine::TouchDelegate {
public:
    static constexpr int kDefaultPriority = -77;
    static constexpr float kEntryGap = 2.f;

    // count entries of the prefix's toggle buttons, each with the insets and,
    // unless size is (0, 0), that size. names holds the captions; a null
    // names[0] (or names) captions them "SScale9SwitchButton<k>". Entries whose
    // button cannot be made are skipped. Autoreleased.
    static SScale9SwitchButton* createWithFrameNamePrefix(const std::string& prefix, int count,
                                                          const char* const* names, const engine::Rect2& insets,
                                                          const engine::Size2& size);

    SScale9SwitchButton() = default;
    ~SScale9SwitchButton() override;

    bool init() override;

    // Entry s in state 1 (and the selection), the others in state 0; extra
    // object s shown, the others hidden.
    void setCurSelect(int select);
    int getCurSelect() const { return m_curSelect; }
    const std::vector<SScale9ToggleButton*>& getToggleList() const { return m_toggles; }
    const std::vector<engine::Node*>& getExtraObjects() const { return m_extras; }
    // Below entry 0; false for a null node or an index outside the entries.
    bool addObjByIndex(int index, engine::Node* node);
    // Empties both lists; the nodes stay children.
    void removeObject();
    // -1 outside the entries.
    int getTagTitleByIndex(int index) const;
    void setTagTitleByIndex(int index, int tag);
    int getPriority() const { return m_priority; }
    bool isRegistered() const { return m_registered; }

    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector);
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn selector, void* data);
    void _onClick();

    virtual void registerWithTouchDispatcher();
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    // Releases what the touch pressed, without selection or callback.
    virtual void ccTouchCancelled(engine::Touch* touch);

    // Only the switch's own scale; the entries follow as children.
    using engine::Node::setScale;
    void setScale(float scale) override;
    // The switch and every entry.
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }
    void onTouchCancelled(engine::Touch* touch) override { ccTouchCancelled(touch); }

private:
    void forgetTouch();

    int m_priority = kDefaultPriority;
    bool m_registered = false;
    std::vector<SScale9ToggleButton*> m_toggles;  // retained
    std::vector<engine::Node*> m_extras;          // retained
    int m_curSelect = 0;
    int m_touchedEntry = -1;
    engine::Node* m_touchedExtra = nullptr;  // retained while it holds the touch
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
    void* m_tapData = nullptr;
};
