// The root of what the stage shows: a node that ignores its anchor and is
// sized to the window when initialised.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();  // autoreleased
    Scene();
    bool init() override;
};

}  // namespace engine
