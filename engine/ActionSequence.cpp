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
    double total = 0;
    for (Action* a : actions) {
        if (!a) continue;
        if (!a->isFinite()) {
            ENGINE_ASSERT(false, "ActionSequence::ActionSequence() an endless action cannot be sequenced");
            continue;
        }
        a->retain();
        a->settleStepFn();
        m_actions.push_back(a);
        m_starts.push_back(total);
        total += a->getDuration();
    }
    m_duration = total;
}

ActionSequence::~ActionSequence() {
    for (Action* a : m_actions) a->release();
}

void ActionSequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_next = 0;
    m_currentStarted = false;
}

void ActionSequence::stop() {
    if (m_next < m_actions.size() && m_currentStarted) m_actions[m_next]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void ActionSequence::advanceTo(double time) {
    Node* target = m_target;
    while (m_next < m_actions.size()) {
        Action* child = m_actions[m_next];
        double start = m_starts[m_next];
        double duration = child->getDuration();
        if (m_next > 0 && time + kTimeEpsilon < start) break;
        if (!m_currentStarted) {
            child->startWithTarget(target);
            m_currentStarted = true;
        }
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
    for (Action* a : m_actions) clones.push_back(a->clone());
    ActionSequence* s = new ActionSequence(clones);
    for (Action* a : clones)
        if (a) a->release();
    s->setTag(m_tag);
    return s;
}

Action* ActionSequence::reverse() const {
    std::vector<Action*> reversed;
    bool ok = true;
    for (size_t i = m_actions.size(); i-- > 0;) {
        Action* r = m_actions[i]->reverse();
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
