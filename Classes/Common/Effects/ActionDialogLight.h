// Two light glints that sweep across a dialog, repeated every 4.8 s. The
// glints live on one light node shared by every instance (built by the
// first one, kept for the run): entering the scene takes the light node
// from wherever it is (the last entered instance shows it) and resumes it;
// leaving pauses it and gives it up, only when it is still this instance's
// child. The glints go on where they stopped.
#pragma once

#include "Common/Effects/SActionNode.h"

class ActionDialogLight : public SActionNode {
public:
    // Autoreleased.
    static ActionDialogLight* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // The shared light node (null before the first instance).
    static engine::Node* sharedLightNode() { return s_light; }
    // Builds a light node with its two glints.
    static engine::Node* getActionNode();
    // Lets the shared light node go; the next instance builds a new one.
    static void purgeSharedLight();

private:
    static engine::Node* s_light;  // retained
};
