/*
 * Creates autoreleased layers that carry colour and opacity, or null when init fails.
 */
#include "engine/LayerRGBA.h"

namespace engine {

LayerRGBA* LayerRGBA::create() {
    LayerRGBA* l = new LayerRGBA();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

}  // namespace engine
