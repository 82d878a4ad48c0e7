// Fades a whole subtree to an alpha (0..1): when started it records every
// node with an opacity under the target (not looking below such a node) with
// its own start alpha, and each step moves each of them from there. The
// recorded nodes are held until the action stops or is destroyed, so the
// subtree may change while the fade runs.
#pragma once

#include <map>
#include <vector>

#include "engine/ActionInterval.h"

class AlphaTo : public engine::ActionInterval {
public:
    struct Fade {
        float startAlpha = 0.f;
        float deltaAlpha = 0.f;
    };

    // Autoreleased.
    static AlphaTo* create(float duration, float alpha);
    ~AlphaTo() override;

    bool initWithDuration(float duration, float alpha);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    engine::Object* copy() const override;

    // Records the nodes of the subtree (see the header comment).
    void calculateDetalAlpha(engine::Node* node, float alpha);

    float getAlpha() const { return m_alpha; }
    const std::map<engine::Node*, Fade>& fades() const { return m_fades; }

private:
    AlphaTo() : engine::ActionInterval(0) {}
    void releaseNodes();

    float m_alpha = 1.f;
    std::map<engine::Node*, Fade> m_fades;
    std::vector<engine::Node*> m_held;  // retained: recorded nodes other than the target
};
