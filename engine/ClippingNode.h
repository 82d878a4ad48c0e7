// Clips its children by a stencil node (any node, retained, visited in this
// node's space and recorded as stencil entries, not drawn to the target).
// Children's draws record this node, its inverted flag and its alpha
// threshold (0..1, default 1). Without a stencil, or with a hidden one, the
// children draw only when inverted. Clipping nodes nest.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);  // autoreleased
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return m_threshold; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    void onEnter() override;
    void onExit() override;

protected:
    void visitContents() override;

private:
    Node* m_stencil = nullptr;  // retained
    float m_threshold = 1.f;
    bool m_inverted = false;
};

}  // namespace engine
