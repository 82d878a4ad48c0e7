// Runs the animations of action files ("xml/UI/Action/...") on dialogs and
// frames, followed by an end hook.
//
// A file that gives no action (missing or unparsable) is logged; the node then takes the end state at once and the
// end hook runs at once, so the dialog still shows, closes and is destroyed
// as it would after the animation. Main thread only.
#pragma once

#include <functional>

namespace engine {
class Action;
class Node;
class Object;
}  // namespace engine

class DialogAction {
public:
    // The action of the file for `node`, not yet run; null when none.
    static engine::Action* load(const char* path, engine::Node* node);
    // `end` runs after the action; it is skipped once `guard` (when given)
    // was destroyed. Without an action: `endState` at once, `end` on the
    // next frame step (the node must be running).
    static void run(engine::Node* node, const char* path, const std::function<void()>& endState,
                    engine::Object* guard, const std::function<void()>& end);
};
