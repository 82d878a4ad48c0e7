// The common message box: a title, a text and one or two buttons. One box at
// a time, a child of the root view above its other layers; showing it again
// replaces texts and callback. A press closes the box and calls the callback
// with a pointer to an int: 0 the left (or only) button, 1 the right one; the
// close button passes 1 (-1 with the close flag). Client message 2647 closes
// the box without calling back. While shown the HUD counts it as an open
// message box (when the HUD exists). Main thread.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

class SCommonMsgBox : public engine::Node {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kShowSound = 30;

    // The box, created on first use (not yet shown).
    static SCommonMsgBox* getSingleton();
    static bool hasInstance() { return s_box != nullptr; }
    // Removes the box from its parent and forgets it.
    static void releaseInstance();

    // Style 0 one centred button, 1 two buttons (the right one recommended),
    // 2 Cancel left and OK right. Empty button titles keep the defaults.
    static void showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                           engine::CallNDFn callback, bool textArea, const engine::Color3B& colour,
                           const char* leftTitle, const char* rightTitle, bool closeFlag);
    // Style 1, close flag false.
    static void showMsgBox(const char* title, const char* text, engine::Object* target,
                           engine::CallNDFn callback, bool textArea, const engine::Color3B& colour,
                           const char* leftTitle, const char* rightTitle);

    // 0 left (or the only button), 1 right; anything else is the close button.
    void press(int button);
    void pressClose() { press(-2); }

    bool isShown() const { return m_shown; }
    int getStyle() const { return m_style; }
    bool isAlternativeTextArea() const { return m_textArea; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    const std::string& getLeftTitle() const { return m_left; }
    const std::string& getRightTitle() const { return m_right; }
    const engine::Color3B& getTextColour() const { return m_colour; }

private:
    SCommonMsgBox();
    ~SCommonMsgBox() override;
    void onGameStart(engine::Object* object);
    void close();

    static SCommonMsgBox* s_box;
    int m_style = 1;
    bool m_textArea = false;
    bool m_closeFlag = false;
    bool m_shown = false;
    std::string m_title;
    std::string m_text;
    std::string m_left;
    std::string m_right;
    engine::Color3B m_colour{255, 255, 255};
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
};
