// A plain node with the colour-and-opacity protocol (draws nothing itself).
#pragma once

#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

class ColorNode : public Node, public ColorOpacity {
public:
    static ColorNode* create();  // autoreleased
    ColorNode() {
        visitDirectAs<ColorNode>();
        settersDirectAs<ColorNode>();
    }
};

}  // namespace engine
