// The title bar of full-window dialogs (layout element "SDialogBack"): a
// layout node ("Common/SDialogBack.xml", or "Common/" + "FileName") with the
// full-window background "0", the close button "1", the return button "2"
// and the title label "3".
//
// The return button shows only while the dialog manager has a dialog to go
// back to (or when made always visible); it is checked again each time the
// bar enters the stage, and registered as tutorial target 101. Return and
// close go to the owner's callbacks when set, else to the dialog manager.
// Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class SButton;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SDialogBack : public SFileNode {
public:
    static constexpr int kGuideTarget = 101;

    SDialogBack(const char* fileName, int priority);
    ~SDialogBack() override;

    virtual void onDialogClose(engine::Node* sender, void* data);
    virtual void onDialogReturn(engine::Node* sender, void* data);

    bool initLayout() override;
    void onEnter() override;

    void checkButtonState();
    void setReturnBtnAlwaysVisible(bool always);
    void setMiddleText(const char* text);
    void setMiddleTextFontSize(int size);
    void setMiddleTextFontColor(const engine::Color3B& color);
    void setTitleVisible(bool visible);
    // The named frame, scaled to cover the window.
    void setBackground(const char* name);
    void setCloseCallBack(engine::Object* target, engine::CallNDFn fn);
    void setBackCallBack(engine::Object* target, engine::CallNDFn fn);

    void onReturnBtnClicked(engine::Node* sender, void* data);
    void onCloseBtnClicked(engine::Node* sender, void* data);

    SButton* getReturnButton() const { return m_returnButton; }
    engine::LabelTTF* getTitleLabel() const { return m_title; }
    engine::Sprite* getBackground() const { return m_background; }

private:
    void registerGuide();

    SButton* m_returnButton = nullptr;  // controls of the layout
    engine::LabelTTF* m_title = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::WeakRef<engine::Object> m_closeTarget;
    engine::CallNDFn m_closeFn = nullptr;
    engine::WeakRef<engine::Object> m_backTarget;
    engine::CallNDFn m_backFn = nullptr;
    bool m_returnAlwaysVisible = false;
};

class SDialogBackFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
