// One spot on the PVP search radar: a node holding the sprite
// "radar_redspot.png" (anchor 0.5, 0.5) at one of ten fixed points of the
// spot layer, picked at random; rotating the node carries the spot round
// the radar centre. Kind 1, a blip: grows, waits and fades to nothing in
// 1.4 s, then leaves its layer. Kind 2, the found target: pulses 20 times.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
}

class RadarSpotNode : public engine::Node {
public:
    static constexpr int kKindBlip = 1;
    static constexpr int kKindTarget = 2;
    static constexpr int kSpotCount = 10;
    static constexpr int kBlipSound = 54;  // "EGuideRadar"
    static constexpr const char* kFrame = "radar_redspot.png";
    // The blip's whole animation.
    static constexpr float kBlipSeconds = 1.4f;

    // Autoreleased; null when the sprite could not be made.
    static RadarSpotNode* create(int kind);
    // The spot layer's point of spot i (0 to 9).
    static engine::Vec2 spotPosition(int i);

    void onEnter() override;
    void onExit() override;

    int getKind() const { return m_kind; }
    engine::Sprite* getSprite() const { return m_sprite; }

    void startAnimate();
    void startAnimate2();
    void onAnimateFinished();

private:
    explicit RadarSpotNode(int kind) : m_kind(kind) {}
    bool initSpot();

    int m_kind;
    engine::Sprite* m_sprite = nullptr;  // a child
};
