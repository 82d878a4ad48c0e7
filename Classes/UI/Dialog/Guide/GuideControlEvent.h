// The part of a tutorial target adapter every control class shares: the
// control held weakly, the parent level drawn, and the control while it
// runs (null when destroyed or off the running scene). Main thread only.
#pragma once

#include "UI/Dialog/Guide/GuideEvent.h"
#include "engine/Object.h"

class GuideControlEvent : public GuideEvent {
public:
    engine::Node* getNode() override { return m_control.get(); }
    int isDrawParent() override { return m_parentLevel; }

protected:
    GuideControlEvent(engine::Node* control, int parentLevel);
    engine::Node* runningControl() const;

private:
    engine::WeakRef<engine::Node> m_control;
    int m_parentLevel;
};
