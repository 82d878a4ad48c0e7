// Lights up the shape of an image: a flat colour layer, clipped by a stencil
// sprite of the image (alpha threshold 0) and blended additively
// (GL_SRC_ALPHA, GL_ONE) over what is below. The node's opacity is the
// strength of the light and goes to the colour layer. The layout element
// "BrightNode" builds one from "FrameName" (required), "Alpha" (a fraction,
// default 1) and "Color" ("#" and six hexadecimal digits, default white).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/Helpers/AttributeMap.h"
#include "engine/ColorNode.h"

namespace engine {
class ClippingNode;
class LayerColor;
class Sprite;
}  // namespace engine

class BrightNode : public engine::ColorNode {
public:
    // The layout element's attributes, name -> text as written.
    typedef AttributeMap Attributes;

    // Autoreleased; null without a "FrameName" (the priority is not used).
    static BrightNode* create(int priority, Attributes& attributes);
    // Autoreleased; null for a null frame name.
    static BrightNode* create(const char* frameName, const engine::Color4B& color);

    // (Re)builds the clipping node, stencil and colour layer; false only for
    // a null frame name.
    bool initWithData(const char* frameName, const engine::Color4B& color);

    // The stored opacity; a new value reaches the colour layer.
    uint8_t getOpacity() const override { return m_brightOpacity; }
    void setOpacity(uint8_t opacity) override;

    // The colour layer's size (zero without one); the node's own content
    // size stays zero.
    virtual engine::Size2 getColorLayerSize() const;

    engine::ClippingNode* getClippingNode() const { return m_clipper; }
    engine::LayerColor* getColorLayer() const { return m_layer; }
    engine::Sprite* getStencil() const { return m_stencil; }

    // The "Alpha" and "Color" rules of the layout element.
    static uint8_t alphaByte(const std::string& text);
    static engine::Color4B colorOf(const std::string& text, uint8_t alpha);

private:
    engine::ClippingNode* m_clipper = nullptr;  // child
    engine::LayerColor* m_layer = nullptr;      // child of the clipping node
    engine::Sprite* m_stencil = nullptr;        // the clipping node's stencil
    uint8_t m_brightOpacity = 255;
};
