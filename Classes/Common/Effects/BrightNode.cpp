/*
 * Turns layout text, or a frame name and a colour, into a clipped, additive colour layer. Both
 * create() overloads end in initWithData(), which builds the clipping node, stencil and layer
 * together, so the three member pointers are either all set or all null. The strength is kept
 * twice, in m_brightOpacity and in the layer, and setOpacity() changes both.
 */
#include "Common/Effects/BrightNode.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ClippingNode.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr int kGLSrcAlpha = 0x0302;
constexpr int kGLOne = 1;

// Reads two hexadecimal digits from the given position; colorOf() has checked the digits before it
// calls this.
int hexPair(const std::string& text, size_t at) {
    return static_cast<int>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16));
}

}  // namespace

BrightNode* BrightNode::create(int, Attributes& attributes) {
    auto frame = attributes.find("FrameName");
    if (frame == attributes.end() || frame->second.empty()) return nullptr;
    uint8_t alpha = 255;
    auto alphaText = attributes.find("Alpha");
    // The alpha is worked out before the colour because "Color" has no alpha digits and colorOf()
    // takes it as an argument.
    if (alphaText != attributes.end() && !alphaText->second.empty()) alpha = alphaByte(alphaText->second);
    engine::Color4B color(255, 255, 255, alpha);
    auto colorText = attributes.find("Color");
    if (colorText != attributes.end() && !colorText->second.empty())
        color = colorOf(colorText->second, alpha);
    return create(frame->second.c_str(), color);
}

BrightNode* BrightNode::create(const char* frameName, const engine::Color4B& color) {
    BrightNode* node = new BrightNode();
    if (!node->init() || !node->initWithData(frameName, color)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

uint8_t BrightNode::alphaByte(const std::string& text) {
    // Text that is no number reads as 0, and the negated comparison below also turns NaN into 0.
    // "0.5" gives 127.5, cut to 127.
    double value = std::strtod(text.c_str(), nullptr);
    // A fraction; anything outside 0..1 is held to it before it becomes a byte.
    if (!(value >= 0.0)) value = 0.0;
    if (value > 1.0) value = 1.0;
    return static_cast<uint8_t>(value * 255.0);
}

engine::Color4B BrightNode::colorOf(const std::string& text, uint8_t alpha) {
    // "#FF8000" has 7 characters and gives 255, 128, 0; a short form such as "#F80" is refused.
    bool good = text.size() == 7 && text[0] == '#';
    for (size_t i = 1; good && i < text.size(); ++i)
        good = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!good) {
        engine::Log::print("BrightNode::colorOf() bad colour \"%s\", white is used", text.c_str());
        ENGINE_ASSERT(false, "Color Format Error");
        return engine::Color4B(255, 255, 255, alpha);
    }
    return engine::Color4B(static_cast<uint8_t>(hexPair(text, 1)), static_cast<uint8_t>(hexPair(text, 3)),
                           static_cast<uint8_t>(hexPair(text, 5)), alpha);
}

bool BrightNode::initWithData(const char* frameName, const engine::Color4B& color) {
    if (!frameName) return false;
    m_brightOpacity = color.a;
    // A second call starts from nothing: the layer and stencil go with the clipping node, so all
    // three pointers are cleared, and they stay null if the picture cannot be made.
    if (m_clipper) {
        removeChild(m_clipper, true);
        m_clipper = nullptr;
        m_layer = nullptr;
        m_stencil = nullptr;
    }

    engine::Sprite* picture = ZurEvadi::createSprite(frameName);
    if (!picture) return false;
    engine::Sprite* stencil =
        engine::Sprite::createWithTexture(picture->getTexture(), picture->getTextureRect());
    if (!stencil) return false;

    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
    clipper->setAlphaThreshold(0.f);
    clipper->setInverted(false);
    addChild(clipper);

    const engine::Size2 size = stencil->getContentSize();
    engine::LayerColor* layer = engine::LayerColor::create(color, size.width, size.height);
    clipper->addChild(layer);
    // The stencil is centred on the origin but a layer is placed by its lower left corner: a 100 x
    // 40 picture puts the layer at (-50, -20).
    layer->setPosition(engine::Vec2(-size.width / 2.f, -size.height / 2.f));
    layer->setBlendFunc(engine::BlendPair(kGLSrcAlpha, kGLOne));

    m_clipper = clipper;
    m_layer = layer;
    m_stencil = stencil;
    return true;
}

void BrightNode::setOpacity(uint8_t opacity) {
    // An equal value can be skipped because initWithData() gives the layer the same alpha that it
    // stores.
    if (opacity == m_brightOpacity) return;
    m_brightOpacity = opacity;
    if (m_layer) m_layer->setOpacity(opacity);
}

engine::Size2 BrightNode::getColorLayerSize() const {
    return m_layer ? m_layer->getContentSize() : engine::Size2();
}
