// The drop-down selector: a field (a scale-9 button with the chosen row's
// text and an arrow button on it) and a pop-up list of toggle rows that opens
// below the field, or above it, when the field or the arrow is tapped.
// Choosing a row copies its label into the field, remembers its tag, calls
// the change callback as (combo box, null) and closes the list; a tap outside
// the open list closes it and goes no further.
//
// Touch priorities, p being the base priority: arrow p - 20, field p - 10,
// item list p - 10 (rows p - 9 through the list), pop-up layer p - 9, the
// combo box layer p (only while touch-enabled). Switching touches off here
// switches them off on the field and the arrow too.
//
// The origin is the field's bottom-left corner; the field is W x 49 and the
// pop-up H - 49 high. Callback targets are not retained. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Touch;
}  // namespace engine

class PopupLayer;
class SButton;
class SScale9Button;
class SScale9RadioButtonList;
class SScale9ToggleButton;

class ComboBox : public engine::Layer {
public:
    static constexpr int kFieldHeight = 49;
    static constexpr const char* kItemFramePrefix = "combox_item";
    static constexpr const char* kNullFrame = "NullFrame.png";

    // Autoreleased; null without an arrow frame or a pop-up frame. The field
    // frame may be null.
    static ComboBox* create(int width, int height, const char* arrowFrame, const char* fieldFrame,
                            const engine::Rect2& fieldInsets, const char* popupFrame,
                            const engine::Rect2& popupInsets, int priority, bool popupAbove,
                            bool arrowAtRight, int textOffset);
    ComboBox(int width, int height, int priority, bool popupAbove, bool arrowAtRight);
    ~ComboBox() override;

    bool iniUI(const char* arrowFrame, const char* fieldFrame, const engine::Rect2& fieldInsets,
               const char* popupFrame, const engine::Rect2& popupInsets, int textOffset);

    // --- rows ------------------------------------------------------------------------
    // A standard "combox_item" row with the text.
    void addItem(int tag, const char* text);
    // A prepared row, as wide as the list's view.
    void addItem(SScale9ToggleButton* row);
    int count() const;

    // --- choice ----------------------------------------------------------------------
    void setSelectItem(SScale9Button* row, bool notify);
    // Always answers false.
    bool setSelectItemByTag(int tag, bool notify);
    // A position past the last row takes the last; false without rows.
    bool setSelectItemByIndex(int position, bool notify);
    // -1 before any choice.
    int currentItemTag() const { return m_selectedTag; }
    SScale9Button* currentItem() const;
    void setSeclectChangFunc(engine::Object* target, engine::CallNDFn selector);

    // --- pop-up ----------------------------------------------------------------------
    void showPopup();
    void hidePopup();
    bool isPopupVisible() const { return m_popupShown; }
    // Only the arrow's flip follows it; the geometry stays as built.
    void setShowPopupOnTop(bool above) { m_popupAbove = above; }

    // --- parts -----------------------------------------------------------------------
    // (position, (W, 49)).
    engine::Rect2 getRect() const;
    SButton* getArrownButton() const { return m_arrow; }
    SScale9Button* getFieldButton() const { return m_field; }
    engine::LabelTTF* getFieldLabel() const { return m_fieldLabel; }
    engine::Scale9Sprite* getPopupBackground() const { return m_popupBack; }
    PopupLayer* getPopupLayer() const { return m_popupLayer; }
    SScale9RadioButtonList* getItemList() const { return m_list; }
    void setTextFieldFontColor(const engine::Color3B& color);

    // --- handlers --------------------------------------------------------------------
    void onArrowBtnClick(engine::Node* node, void* data);
    void onSelectItemChanged(engine::Node* row, void* data);
    void onAutoHideChooseList(engine::Node* node, void* data);

    // --- engine ----------------------------------------------------------------------
    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

private:
    void createPopFiled(int width, int height, const char* frame, const engine::Rect2& insets);
    void createTextFiled(int width, int height, const char* arrowFrame, const char* fieldFrame,
                         const engine::Rect2& fieldInsets, int textOffset);
    void setArrowFlip(bool flip);

    engine::Size2 m_boxSize;
    bool m_popupAbove = false;
    int m_selectedTag = -1;
    bool m_popupShown = false;
    int m_basePriority = 0;
    bool m_arrowAtRight = true;
    SScale9Button* m_field = nullptr;             // a child
    engine::Scale9Sprite* m_popupBack = nullptr;  // a child
    engine::LabelTTF* m_fieldLabel = nullptr;     // child of the field
    PopupLayer* m_popupLayer = nullptr;           // child of the pop-up background
    SScale9RadioButtonList* m_list = nullptr;     // a child
    SButton* m_arrow = nullptr;                   // child of the field
    engine::WeakRef<engine::Object> m_changeTarget;
    engine::CallNDFn m_changeSelector = nullptr;
};
