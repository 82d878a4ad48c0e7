// The tutorial overlay: a singleton node laid over the current view.
// Main thread only.
#pragma once

#include <map>

#include "engine/Node.h"

class STaskGuideUI : public engine::Node {
public:
    static STaskGuideUI* getInstance();  // created on first use
    static bool hasInstance();
    // Removes the overlay from its parent with clean-up and forgets it.
    static void releaseInstance();

    // The running tutorial task; 0 when none runs.
    int getTaskID() const { return m_taskId; }
    // Moves a running step on; nothing when no step runs.
    void showNext(float delay);
    // Registers a button as the target of that id (replacing the previous
    // one); a destroyed button is forgotten.
    void setGuideButton(int id, engine::Node* button, int parentLevel);
    engine::Node* getGuideButton(int id) const;

private:
    STaskGuideUI() = default;

    struct Target {
        engine::WeakRef<engine::Node> button;
        int parentLevel = 0;
    };
    std::map<int, Target> m_targets;
    int m_taskId = 0;
};
