// The base of the self-animating decoration nodes: entering the scene
// resumes the timers and actions of its direct children, leaving pauses them.
#pragma once

#include "engine/Node.h"

class SActionNode : public engine::Node {
public:
    void onEnter() override;
    void onExit() override;

    // Starts the effect; the base does nothing.
    virtual void startAction();
    // Stops every action running on the node itself.
    virtual void stopAction();
    // Resume / pause the timers and actions of each direct child.
    virtual void resumAction();
    virtual void pauseAction();
};
