// The toast: a strip across the whole screen width that slides up from below
// the bottom edge, shows one line of text for a while and slides away again.
// A singleton layer in the root view, above the screens. Main thread only;
// worker threads go through MainViewCtrl::scheduleAlert.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

class Alert : public engine::Layer {
public:
    static constexpr int kStripHeight = 100;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr int kZOrder = 204;

    // Built on first use (strip sized to the window as it is then) and added
    // to the root view.
    static Alert* getInstance();
    static bool hasInstance();
    // Drops the instance pointer's reference; the next getInstance builds anew.
    static void releaseInstance();

    bool init() override;

    // Replaces whatever is on screen: the strip jumps below the bottom edge,
    // slides in, stays `seconds`, slides out and hides.
    virtual void show(const char* text, float seconds);
    // Stops the strip, leaves the root view and releases the instance.
    void hide();

    const std::string& getText() const;
    engine::Scale9Sprite* getStrip() const { return m_strip; }
    engine::LabelTTF* getLabel() const { return m_label; }
    // The strip is visible (sliding or on screen).
    bool isShowing() const;

private:
    Alert() = default;

    engine::Scale9Sprite* m_strip = nullptr;  // child
    engine::LabelTTF* m_label = nullptr;      // child of the strip
    int m_stripHeight = kStripHeight;
};
