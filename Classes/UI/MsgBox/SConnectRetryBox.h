// The connection-retry box: a title, a text and one button whose press hides
// the box and calls the callback. Created on first use as a child of the root
// view, above its other layers, and kept. Main thread.
#pragma once

#include <string>

#include "engine/Node.h"

class SConnectRetryBox : public engine::Node {
public:
    static constexpr int kZOrder = 10000;
    static constexpr const char* kPopSound = "Audio/EPopup.mp3";  // played by every show

    // Shows the box (again): replaces texts and callback.
    static void show(const char* title, const char* text, engine::Object* target, engine::CallNDFn callback);
    // The box if it was ever shown, else null.
    static SConnectRetryBox* getInstance();
    // Times the box was asked for since the last reset.
    static int getShowCount();
    static void resetForTest();

    // The button: hides the box and calls the callback (when its target lives).
    void press();
    bool isShown() const { return m_shown; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }

private:
    static SConnectRetryBox* s_box;
    static int s_showCount;
    std::string m_title;
    std::string m_text;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    bool m_shown = false;
};
