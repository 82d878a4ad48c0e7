// A layer with the colour-and-opacity protocol that draws nothing itself
// (the base of colour-carrying panels).
#pragma once

#include "engine/ColorOpacity.h"
#include "engine/Layer.h"

namespace engine {

class LayerRGBA : public Layer, public ColorOpacity {
public:
    static LayerRGBA* create();  // autoreleased
    LayerRGBA() {
        visitDirectAs<LayerRGBA>();
        settersDirectAs<LayerRGBA>();
    }
};

}  // namespace engine
