// The look the normal and restricted instance nodes share: the icon
// ("1/1") with its additive glow (tag 2 of "1"), the grey modes, the reveal
// fade and the opacity each draw hands to the highlight and grey shaders.
// Main thread only.
#pragma once

#include <string>

#include "engine/Object.h"

class CMButton;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

class InstanceNodeLook {
public:
    static constexpr int kGlowTag = 2;
    static constexpr int kFadeInTag = 0x5FAD;
    static constexpr float kFadeInDuration = 1.f;

    // A picture name from a table or a layout: relative, without "..".
    static bool isSafeName(const std::string& name);

    // The icon shows the frame (when given), no pressed overlay, scaled; the
    // icon and the tap area call `fn` on `target`. The glow, a sprite of the
    // frame anchored at (1, 0), additive, highlight shader, goes to "1".
    // `root` is the node's layout root (null before it loaded).
    static void setUp(engine::Node* root, CMButton* icon, CMButton* tap, const std::string& frame, float scale,
                      engine::Object* target, engine::CallNDFn fn);
    static engine::Sprite* glowOf(engine::Node* root);

    // Icon grey (new mode), info group grey, glow hidden while grey.
    static void setGrey(engine::Node* root, CMButton* icon, engine::Node* info, bool grey);

    // The reveal: the icon to 204 (grey) or 144, the portrait to full, the
    // name plate to 152 (grey) or 255, the glow to 192, each from 0 in 1 s.
    // Before the layout loaded every descendant fades to its own opacity.
    static void fadeIn(engine::Node* item, engine::Node* root, CMButton* icon, bool grey);

    // After drawing: "SpriteOpacity" = opacity / 255 on the grey icon's and
    // the glow's programs.
    static void passOpacity(engine::Node* root, CMButton* icon, bool grey);

    // "SpriteOpacity" = opacity / 255 on the node's program, when it has one.
    static void setShaderOpacity(engine::Node* node, int opacity);

    // The fade of the reveal over the descendants of any node. Below a node
    // that cascades its opacity only that node fades.
    static void fadeInDescendants(engine::Node* root, float duration);
    // A fade from 0 to `opacity` on one node; nodes without opacity are skipped.
    static void fadeNodeTo(engine::Node* node, int opacity, float duration);
};
