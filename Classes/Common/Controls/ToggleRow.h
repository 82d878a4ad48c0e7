// A row of toggle buttons that acts as one control with one selected entry
// (state 1, the others state 0), optionally showing one extra node per entry
// below the row. A touch claimed by an entry selects that entry when it ends,
// wherever it ends, and calls the owner back as (switch, data), data being
// the stored pointer or, without one, the address of the selection. Extra
// objects that are touch delegates (scale-9 buttons) are asked for touches
// no entry takes; only the one that claimed a touch hears its end. A
// cancelled touch, or one that ends after the row was hidden, releases what
// it pressed, without click or callback.
//
// Touch: a targeted, swallowing delegate at -77 while in the scene. The
// callback target is not retained. Shared by the sprite and the scale-9
// switch buttons. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

namespace engine {
class Touch;
}

template <class Toggle>
class ToggleRow : public engine::Sprite, public engine::TouchDelegate {
public:
    static constexpr int kDefaultPriority = -77;
    static constexpr float kEntryGap = 2.f;

    ~ToggleRow() override;

    bool init() override;

    // Entry s in state 1 (and the selection), the others in state 0; extra
    // object s shown, the others hidden. Outside the entries the selection
    // stays, every entry goes to state 0.
    void setCurSelect(int select);
    int getCurSelect() const { return m_curSelect; }
    const std::vector<Toggle*>& getToggleList() const { return m_toggles; }
    const std::vector<engine::Node*>& getExtraObjects() const { return m_extras; }
    // Below entry 0; false for a null node or an index outside the entries.
    // Extra objects match entries by their order, not by the index given.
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
    virtual void ccTouchCancelled(engine::Touch* touch);

    // The row and every entry.
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }
    void onTouchCancelled(engine::Touch* touch) override { ccTouchCancelled(touch); }

protected:
    ToggleRow() = default;

    // Entry k of the row: tag k, the caption (captionStem + k without names),
    // placed after the entries before it. A null entry is skipped.
    void addEntry(Toggle* entry, int k, const char* const* names, const char* captionStem);

    std::vector<Toggle*> m_toggles;  // retained

private:
    void forgetTouch();

    int m_priority = kDefaultPriority;
    bool m_registered = false;
    std::vector<engine::Node*> m_extras;  // retained
    int m_curSelect = 0;
    int m_touchedEntry = -1;
    engine::Node* m_touchedExtra = nullptr;  // retained while it holds the touch
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapSelector = nullptr;
    void* m_tapData = nullptr;
};
