// A timeline: each child starts at the sum of the earlier durations and is
// started (reading its start state) only when reached. A step that carries
// the time past children finishes each in order (t = 1, stop) before the
// child now holding the time gets its part.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ActionInterval.h"

namespace engine {

class ActionSequence : public ActionInterval {
public:
    // Autoreleased. Null entries are skipped; an endless child is refused
    // with an assertion.
    static ActionSequence* create(std::initializer_list<Action*> actions);
    static ActionSequence* create(const std::vector<Action*>& actions);
    explicit ActionSequence(const std::vector<Action*>& actions);
    ~ActionSequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

    size_t count() const { return m_count; }
    // Child i and where it starts on the sequence's timeline (i < count()).
    Action* actionAt(size_t i) const { return m_children[i].action; }
    double startOf(size_t i) const { return m_children[i].start; }

private:
    struct Child {
        Action* action;  // retained
        double start;    // on the sequence's timeline
    };
    // A step reads these with the sequence itself: most sequences keep
    // their children in place.
    static constexpr size_t kInline = 3;
    size_t m_next = 0;  // the first child not finished
    bool m_currentStarted = false;
    size_t m_count = 0;
    Child* m_children = m_inline;
    Child m_inline[kInline];
};

}  // namespace engine
