// Wraps one interval action and hands it f(t) instead of t (f may leave
// [0, 1]). Kinds and their parameter (rate or period):
//   In t^r; Out t^(1/r); InOut 0.5(2t)^r below 0.5, else 1 - 0.5(2 - 2t)^r;
//   SineIn 1 - cos(pi t / 2); SineOut sin(pi t / 2); SineInOut (1 - cos pi t) / 2;
//   ElasticIn/Out/InOut with period p (default 0.3, in-out 0.45), exact at 0 and 1.
// A zero-length inner action gets f(1) = 1 in its first step. The reverse
// eases the reversed inner action with in and out swapped.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    enum class Kind { In, Out, InOut, SineIn, SineOut, SineInOut, ElasticIn, ElasticOut, ElasticInOut };

    // Autoreleased; null (assertion) when the inner action is null or endless.
    static ActionEase* create(Action* inner, Kind kind, float parameter);
    static ActionEase* create(Action* inner, Kind kind);  // the kind's default parameter
    static ActionEase* easeIn(Action* inner, float rate) { return create(inner, Kind::In, rate); }
    static ActionEase* easeOut(Action* inner, float rate) { return create(inner, Kind::Out, rate); }
    static ActionEase* easeInOut(Action* inner, float rate) { return create(inner, Kind::InOut, rate); }
    ~ActionEase() override;

    // The easing function.
    static float apply(Kind kind, float parameter, float t);
    static float defaultParameter(Kind kind);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

    Kind getKind() const { return m_kind; }
    float getParameter() const { return m_parameter; }
    Action* getInnerAction() const { return m_inner; }

private:
    ActionEase(Action* inner, Kind kind, float parameter);

    Action* m_inner;  // retained
    Kind m_kind;
    float m_parameter;
    bool m_innerStarted = false;
};

}  // namespace engine
