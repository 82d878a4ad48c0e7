// The blend protocol: a (source, destination) pair of GL factors, stored
// exactly as given (default (1, 0x0303)). Type tests use dynamic_cast<Blending*>.
#pragma once

#include "engine/Geometry.h"

namespace engine {

class Blending {
public:
    virtual ~Blending() = default;
    virtual void setBlendFunc(const BlendPair& blend) { m_blend = blend; }
    virtual BlendPair getBlendFunc() const { return m_blend; }

protected:
    BlendPair m_blend = kBlendDefault;
};

}  // namespace engine
