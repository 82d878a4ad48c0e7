// The toast: one line of text that slides in, stays, slides out and hides.
// A singleton child of the root view. Main thread only.
#pragma once

#include <string>

#include "engine/Node.h"

class Alert : public engine::Node {
public:
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kSlideDistance = 80.f;

    // Created on first use and added to the root view.
    static Alert* getInstance();
    static bool hasInstance();
    // Removes the toast from its parent and forgets it.
    static void releaseInstance();

    // Sets the text and restarts the sequence: in, `seconds` on screen, out, hidden.
    void show(const char* text, float seconds);
    const std::string& getText() const { return m_text; }

private:
    Alert() = default;
    std::string m_text;
};
