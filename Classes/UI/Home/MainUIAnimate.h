// A scrolling space background: four tiles ("4/1/1" to "4/1/4") slide down a
// slope line and wrap around as a ring, while stars blink on "4/0".
// Made by create(); nothing keeps a reference. Main thread only.
#pragma once

#include <vector>

#include "Common/Layout/SFileNode.h"

namespace engine {
class Sprite;
}

class MainUIAnimate : public SFileNode {
public:
    static MainUIAnimate* create();

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;

    void startBgMoveAnimate();
    void updateBkgPos(float dt);
    void updateRandBlinkStar(float dt);
    void callbackBlinkStar(engine::Node* star);

    const std::vector<engine::Sprite*>& getTiles() const { return m_tiles; }
    int getWrapWidth() const { return m_wrapWidth; }
    engine::Node* getStarLayer() const { return m_starLayer; }

protected:
    MainUIAnimate();

private:
    engine::Node* m_starLayer = nullptr;
    std::vector<engine::Sprite*> m_tiles;  // children of the layout, not owned
    int m_wrapWidth = 0;
    float m_angle = 0.f;
    float m_slope = 0.f;
    float m_intercept = 0.f;
};
