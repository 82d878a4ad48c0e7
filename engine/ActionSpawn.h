// Runs its children together. Each gets min(1, elapsed / its duration) and
// is finished and stopped once, at its own end; the spawn lasts as long as
// its longest child.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ActionInterval.h"

namespace engine {

class ActionSpawn : public ActionInterval {
public:
    // Autoreleased; null children are skipped, endless ones refused (assertion).
    static ActionSpawn* create(std::initializer_list<Action*> actions);
    static ActionSpawn* create(const std::vector<Action*>& actions);
    ~ActionSpawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

    const std::vector<Action*>& getActions() const { return m_actions; }

private:
    explicit ActionSpawn(const std::vector<Action*>& actions);

    std::vector<Action*> m_actions;  // retained
    std::vector<bool> m_finished;
    bool m_started = false;
};

}  // namespace engine
