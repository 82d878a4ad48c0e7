// The tutorial overlay: a singleton node laid over the current view.
// Main thread only.
#pragma once

#include "engine/Node.h"

class STaskGuideUI : public engine::Node {
public:
    static STaskGuideUI* getInstance();  // created on first use
    static bool hasInstance();
    // Removes the overlay from its parent with clean-up and forgets it.
    static void releaseInstance();

private:
    STaskGuideUI() = default;
};
