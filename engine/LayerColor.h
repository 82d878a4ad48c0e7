// A layer filled with one colour: colour, opacity, width and height, blend.
// Its draw appends one "layerColor" record. Sized to the window unless a size
// is given.
#pragma once

#include "engine/Blending.h"
#include "engine/LayerRGBA.h"

namespace engine {

class LayerColor : public LayerRGBA, public Blending {
public:
    // Autoreleased.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    LayerColor() {
        visitDirectAs<LayerColor>();
        settersDirectAs<LayerColor>();
    }

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void setWidth(float width) { setContentSize(Size2(width, getContentSize().height)); }
    void setHeight(float height) { setContentSize(Size2(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size2(width, height)); }

    void draw() override;
};

}  // namespace engine
