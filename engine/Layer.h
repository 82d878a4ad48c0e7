// A node that ignores its anchor and, initialised through its own init, is
// sized to the window. Touch and keys come with the display layer.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();  // autoreleased
    Layer();
    bool init() override;
};

}  // namespace engine
