// The second message box: the common message box's interface on the main
// HUD (z 200, touch priority -200; while shown it takes every touch its own
// controls do not), from "xml/UI/Dialog/SUserMsgBox.xml": "2/4" title, "2/5"
// text area, "2/6" label, "2/20" and "2/21" the buttons (SScale9Button),
// "1/2/1" the close button, under the pop-up frame (SPopupDialog) at the
// layout root, whose own close button and the back key answer as "1/2/1". Answers and the close hide the box
// at once (no closing animation, no message-box count) and leave the open-pop-up list; then the callback gets
// a pointer to the answer (0 OK, 1 Cancel, the close code for the close button). A show advances the tutorial
// only on task 196. Client message 2647 drops the box. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"

class SButton;
class SPopupDialog;
class SScale9Button;

class SUserMsgBox : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kGuideTask = 196;
    static constexpr const char* kLayout = "SUserMsgBox.xml";

    static SUserMsgBox* getSingleton();
    static bool hasSingleton();
    static void releaseSingleton();

    void showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                    engine::CallNDFn callback, int textAreaFlag, const engine::Color3B& colour,
                    const char* leftTitle, const char* rightTitle);
    void showMsgBox(const char* title, const char* text, engine::Object* target, engine::CallNDFn callback,
                    int textAreaFlag, const engine::Color3B& colour, const char* leftTitle,
                    const char* rightTitle);
    void setLeftBtnTitle(const std::string& title);
    void setRightBtnTitle(const std::string& title);
    // Labels only: Cancel left, Confirm right.
    void setRightConfirmStyle();
    void setCloseCode(int code);

    bool isShown() const { return isVisible() && getParent() != nullptr; }
    int getStyle() const { return m_style; }
    int getCloseCode() const { return m_closeCode; }
    SScale9Button* getLeftButton() const { return m_left; }
    SScale9Button* getRightButton() const { return m_right; }
    SButton* getCloseButton() const { return m_close; }
    std::string getTitle() const;
    std::string getText() const;

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

private:
    SUserMsgBox();
    ~SUserMsgBox() override;
    void findControls();
    void bindButtons();
    void onOK(engine::Node* sender, void* data);
    void onCancel(engine::Node* sender, void* data);
    void onFrameClose(engine::Node* sender, void* data);
    void closeBox();
    void deliver(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);

    engine::LabelTTF* m_title = nullptr;  // controls of the layout
    engine::LabelTTF* m_textArea = nullptr;
    engine::LabelTTF* m_label = nullptr;
    SScale9Button* m_left = nullptr;
    SScale9Button* m_right = nullptr;
    SButton* m_close = nullptr;
    SPopupDialog* m_frame = nullptr;  // the layout root
    bool m_found = false;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    int m_style = 0;
    int m_closeCode = 1;
};
