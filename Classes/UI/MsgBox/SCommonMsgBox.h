// The common message box: a modal box over the HUD (z 500, touch priority
// -2100, swallowing every touch) with a title, a text in one of two text
// areas and one or two buttons, from "xml/UI/Dialog/Common/SCommonMsgBox.xml".
// One box at a time: showing again replaces the text and the callback.
//
// Style 0 has one centred button (code 0); the other styles two, left code 0
// and right code 1. The close button gives 1, or -1 with the close flag.
// A press hides the box, then calls the target with a pointer to the code.
// Client message 2647 closes it without a call. While shown the HUD counts
// it as an open message box. Main thread only.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

class CMButton;
namespace engine {
class LabelTTF;
}

class SCommonMsgBox : public engine::Layer {
public:
    using ResultFn = void (engine::Object::*)(void* code);
    static constexpr int kPriority = -2100;
    static constexpr int kZOrder = 500;
    static constexpr const char* kLayout = "xml/UI/Dialog/Common/SCommonMsgBox.xml";

    static SCommonMsgBox* getSingleton();
    static bool hasSingleton();
    static void releaseSingleton();

    void showMsgBox(int style, const char* title, const char* text, engine::Object* target, ResultFn callback,
                    int textAreaFlag, const engine::Color3B& colour, const char* leftTitle, const char* rightTitle,
                    bool closeFlag);
    // Style 1, close flag false.
    void showMsgBox(const char* title, const char* text, engine::Object* target, ResultFn callback,
                    int textAreaFlag, const engine::Color3B& colour, const char* leftTitle, const char* rightTitle);
    // The right button recommended: Cancel left, Confirm right.
    void setRightConfirmStyle();
    void hide();

    bool isShown() const { return m_shown; }
    int getStyle() const { return m_style; }
    std::string getTitle() const;
    std::string getText() const;
    engine::Node* getLayoutRoot() const { return m_root; }
    CMButton* getLeftButton() const { return m_left; }
    CMButton* getRightButton() const { return m_right; }
    CMButton* getCloseButton() const { return m_close; }

    bool onTouchBegan(engine::Touch*) override { return true; }

private:
    SCommonMsgBox() = default;
    ~SCommonMsgBox() override;
    bool load();
    void finish(int code);
    void onLeft(engine::Node* sender, void* data);
    void onRight(engine::Node* sender, void* data);
    void onClose(engine::Node* sender, void* data);
    void onGameStart(engine::Object* object);

    engine::Node* m_root = nullptr;  // a child once loaded
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_texts[2] = {nullptr, nullptr};
    CMButton* m_left = nullptr;
    CMButton* m_right = nullptr;
    CMButton* m_close = nullptr;
    engine::Vec2 m_leftHome;
    engine::WeakRef<engine::Object> m_target;
    ResultFn m_callback = nullptr;
    int m_style = 1;
    int m_textArea = 0;
    bool m_closeFlag = false;
    bool m_shown = false;
};

#define MSGBOX_RESULT(fn) static_cast<SCommonMsgBox::ResultFn>(&fn)
