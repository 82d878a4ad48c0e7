/*
 * The constructor lays the children end to end and retains them. A step arrives as a time, or as a
 * fraction that update turns into one, and advanceTo walks forward from m_next, starting,
 * advancing and stopping children. m_next and m_currentStarted together say where the walk stands,
 * and startWithTarget rewinds both, so it must come before the first step.
 */
#include "engine/ActionSequence.h"

#include "engine/Log.h"

namespace engine {

ActionSequence* ActionSequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

ActionSequence* ActionSequence::create(const std::vector<Action*>& actions) {
    ActionSequence* a = new ActionSequence(actions);
    a->autorelease();
    return a;
}

ActionSequence::ActionSequence(const std::vector<Action*>& actions) : ActionInterval(0, true) {
    // Sized by the whole input, skipped entries included, so the fill below cannot overrun.
    if (actions.size() > kInline) m_children = new Child[actions.size()];
    double total = 0;
    for (Action* a : actions) {
        if (!a) continue;
        if (!a->isFinite()) {
            ENGINE_ASSERT(false, "ActionSequence::ActionSequence() an endless action cannot be sequenced");
            continue;
        }
        a->retain();
        a->settleStepFn();
        m_children[m_count++] = Child{a, total};
        total += a->getDuration();
    }
    m_duration = total;
}

ActionSequence::~ActionSequence() {
    for (size_t i = 0; i < m_count; ++i) m_children[i].action->release();
    if (m_children != m_inline) delete[] m_children;
}

void ActionSequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_next = 0;
    m_currentStarted = false;
}

void ActionSequence::stop() {
    // Only the child under way needs a stop; finished ones had theirs in advanceTo.
    if (m_next < m_count && m_currentStarted) m_children[m_next].action->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void ActionSequence::advanceTo(double time) {
    Node* target = m_target;
    while (m_next < m_count) {
        Action* child = m_children[m_next].action;
        double start = m_children[m_next].start;
        double duration = child->getDuration();
        // The first child is exempt, so it starts whatever the time is.
        if (m_next > 0 && time + kTimeEpsilon < start) break;
        if (!m_currentStarted) {
            child->startWithTarget(target);
            m_currentStarted = true;
        }
        // With durations 1 and 2, a step to 1.5 gives the first child advance(1) and stop, then
        // starts the second and gives it 0.5. A child of zero length starts and ends in one pass.
        if (time + kTimeEpsilon >= start + duration) {
            child->advance(duration);
            child->stop();
            m_currentStarted = false;
            ++m_next;
            continue;
        }
        child->advance(time - start);
        break;
    }
}

void ActionSequence::update(float t) {
    advanceTo(static_cast<double>(t) * m_duration);
}

Object* ActionSequence::copy() const {
    std::vector<Action*> clones;
    for (size_t i = 0; i < m_count; ++i) clones.push_back(m_children[i].action->clone());
    ActionSequence* s = new ActionSequence(clones);
    // The new sequence holds its own references, so the ones from cloning are given up here.
    for (Action* a : clones)
        if (a) a->release();
    s->setTag(m_tag);
    return s;
}

Action* ActionSequence::reverse() const {
    std::vector<Action*> reversed;
    bool ok = true;
    // Last child first, each one reversed; the test before the decrement keeps the unsigned index
    // from wrapping at 0.
    for (size_t i = m_count; i-- > 0;) {
        Action* r = m_children[i].action->reverse();
        if (!r) ok = false;
        reversed.push_back(r);
    }
    Action* out = nullptr;
    if (ok)
        out = new ActionSequence(reversed);
    else
        Log::print("ActionSequence::reverse() a child has no reverse");
    for (Action* a : reversed)
        if (a) a->release();
    return out;
}

}  // namespace engine
