// The small context menu: a panel with a title line and a column of overlay
// scale-9 buttons, one per visible recorded item, that unrolls downwards from
// its top edge (0.05 s) when shown, hides when an item is chosen or a touch
// begins outside it (that touch goes on to the handlers below), and reports
// the choice to its owner.
//
// Items are recorded first (addMenuItem); applyMenu then builds the panel in
// one step, and every build starts afresh from the recorded items (title,
// title colour and scroll setting return to their defaults). Operations that
// reach a button do nothing before the first build. A menu callback, when
// set, replaces every item callback and gets the button's own data; an item
// callback gets an SSPopMenuArg that lives for the call only. A disabled
// item shows its grey face and chooses nothing.
//
// The panel root sits at the panel's top-left corner (0, height); the menu's
// origin is the panel's bottom-left corner. Touch: one at a time at the
// layer's touch priority, swallowing what it claims, on once built.
// Callback targets are not retained; a destroyed target is skipped.
// Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Touch;
}  // namespace engine

class CMScale9Button;
class CMScale9ButtonList;

class SSPopMenu : public engine::Layer {
public:
    static constexpr int kKeepSound = -1000;
    static constexpr int kHiddenItemHeight = 53;
    static constexpr int kButtonHeight = 48;
    static constexpr float kUnrollSeconds = 0.05f;
    static constexpr const char* kDefaultFrame = "btn_green.png";
    static constexpr const char* kBackgroundFrame = "popup_dlg_smallbg.png";
    static constexpr const char* kDisabledFrame = "btn_gray.png";

    // A control callback: target (not retained) and member function.
    struct SCallbackSlot {
        SCallbackSlot() = default;
        SCallbackSlot(engine::Object* target, engine::CallNDFn selector)
            : m_target(target), m_selector(selector) {}
        bool isSet() const { return m_target.get() != nullptr && m_selector != nullptr; }
        engine::WeakRef<engine::Object> m_target;
        engine::CallNDFn m_selector = nullptr;
    };

    struct SItemMeta {
        int m_tag = 0;
        int m_sound = kKeepSound;
        bool m_enabled = true;
        bool m_visible = true;
        std::string m_frame = kDefaultFrame;
        std::string m_text;
        SCallbackSlot m_callback;
        engine::Rect2 m_insets;
    };

    // What an item callback receives.
    struct SSPopMenuArg {
        int m_tag = -1;
        int m_reserved = -1;
        void* m_data = nullptr;
    };

    // Autoreleased; hidden, no panel, touches off.
    static SSPopMenu* create(int width, int height);
    SSPopMenu(int width, int height);
    ~SSPopMenu() override;

    // --- items -------------------------------------------------------------------------
    // Records an item (a tag recorded again is recorded twice); builds nothing.
    void addMenuItem(int tag, const char* text, engine::Object* target = nullptr,
                     engine::CallNDFn selector = nullptr, int sound = kKeepSound, const char* frame = nullptr,
                     const engine::Rect2& insets = engine::Rect2());
    // Builds the panel and one button per visible item, replacing any earlier build.
    void applyMenu();
    void resize(int width, int height, bool apply);
    bool isBuilt() const { return m_root != nullptr; }

    // --- built panel -------------------------------------------------------------------
    void setTitle(const char* text);
    void setTitleColor(const engine::Color3B& color);
    // The item button's label; empty without one.
    std::string getText(int tag) const;
    // Relabels the button only; the next build shows the recorded text again.
    void changeText(int tag, const char* text);
    void changeMenuItemFrame(int tag, const char* frame, const engine::Rect2& insets);
    // Removes the button only; the next build brings it back.
    void removeItem(int tag);
    CMScale9Button* getItemByTag(int tag) const;
    void setMenuItemCallback(int tag, engine::Object* target, engine::CallNDFn selector);
    void setMenuItemCallbackWithIndex(int index, engine::Object* target, engine::CallNDFn selector);
    void setMenuCallBack(engine::Object* target, engine::CallNDFn selector);
    // Called as (menu, null) when a touch begins outside the open panel.
    void setTouchOutFunc(engine::Object* target, engine::CallNDFn selector);
    void setMenuItemEnabled(int tag, bool enabled);
    bool isMenuItemEnabled(int tag) const;
    // Takes effect at the next build.
    void setMenuItemVisible(int tag, bool visible);
    bool isMenuItemVisible(int tag) const;
    // Buttons in the built list.
    int count() const;
    void setMenuScrollable(bool scrollable);

    // --- showing -----------------------------------------------------------------------
    void show(const engine::Vec2& point);
    // Unrolls the built panel; a menu not built yet is only made visible.
    void show();
    const engine::Size2& getDimemsion() const { return m_dimension; }
    const engine::Size2& getRawDimemsion() const { return m_rawDimension; }
    // Inside (0, 0, dimension) in the menu's space, edges included.
    bool isTouchInRect(engine::Touch* touch) const;
    // Tap handler of every item button.
    void onMenuItemClicked(engine::Node* node, void* data);

    engine::Node* getPanelRoot() const { return m_root; }
    engine::Scale9Sprite* getBackground() const { return m_background; }
    engine::LabelTTF* getTitleLabel() const { return m_title; }
    CMScale9ButtonList* getItemList() const { return m_list; }

    // --- engine ------------------------------------------------------------------------
    // False when the menu or any ancestor is hidden.
    bool isVisible() const override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    SItemMeta* findItem(int tag);
    const SItemMeta* findItem(int tag) const;
    void buildPanel();
    void buildButtons();
    // Points the button's taps at the menu (or clears them) and stores the slot.
    void applyItemCallback(CMScale9Button* button, int tag, engine::Object* target,
                           engine::CallNDFn selector);

    engine::Scale9Sprite* m_background = nullptr;  // child of the root
    engine::LabelTTF* m_title = nullptr;           // child of the root
    CMScale9ButtonList* m_list = nullptr;          // child of the root
    engine::Size2 m_dimension;
    engine::Size2 m_rawDimension;
    engine::Node* m_root = nullptr;  // a child
    std::vector<std::pair<int, SItemMeta>> m_items;
    SCallbackSlot m_menuCallback;
    SCallbackSlot m_touchOutCallback;
};
