#include "engine/ColorOpacity.h"

#include "engine/Node.h"

namespace engine {

namespace {
uint8_t mul(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u);
}
}  // namespace

const Node* ColorOpacity::findSelf() const {
    m_self = dynamic_cast<const Node*>(this);
    return m_self;
}

void ColorOpacity::setColor(const Color3B& color) {
    m_color = color;
    updateDisplayedColor(m_parentColor);
}

// updateDisplayedOpacity(m_parentOpacity), shorter: every fade step comes here.
void ColorOpacity::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    const uint8_t parent = m_parentOpacity;
    m_displayedOpacity = parent == 255 ? opacity : mul(opacity, parent);
    displayedChanged();
    cascadeOpacity();
}

void ColorOpacity::setCascadeOpacityEnabled(bool on) {
    m_cascadeOpacity = on;
    cascadeOpacity();
}

void ColorOpacity::setCascadeColorEnabled(bool on) {
    m_cascadeColor = on;
    cascadeColor();
}

void ColorOpacity::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_parentOpacity = parentOpacity;
    m_displayedOpacity = mul(m_opacity, parentOpacity);
    displayedChanged();
    cascadeOpacity();
}

void ColorOpacity::updateDisplayedColor(const Color3B& parent) {
    m_parentColor = parent;
    m_displayedColor = Color3B(mul(m_color.r, parent.r), mul(m_color.g, parent.g), mul(m_color.b, parent.b));
    displayedChanged();
    cascadeColor();
}

// Children see this node's displayed values while cascading is on, white and
// opaque otherwise (so switching it off restores them).
// The walks are kept out of line: most nodes that fade have no children.
void ColorOpacity::cascadeOpacity() {
    const Node* n = self();
    if (n && !n->getChildren().empty()) cascadeOpacityTo(n->getChildren());
}

void ColorOpacity::cascadeOpacityTo(const std::vector<Node*>& children) {
    uint8_t v = m_cascadeOpacity ? m_displayedOpacity : 255;
    for (Node* c : children)
        if (auto* co = dynamic_cast<ColorOpacity*>(c)) co->updateDisplayedOpacity(v);
}

void ColorOpacity::cascadeColor() {
    const Node* n = self();
    if (n && !n->getChildren().empty()) cascadeColorTo(n->getChildren());
}

void ColorOpacity::cascadeColorTo(const std::vector<Node*>& children) {
    Color3B v = m_cascadeColor ? m_displayedColor : kColorWhite;
    for (Node* c : children)
        if (auto* co = dynamic_cast<ColorOpacity*>(c)) co->updateDisplayedColor(v);
}

void ColorOpacity::cascadeToChild(Node* child) const {
    auto* co = dynamic_cast<ColorOpacity*>(child);
    if (!co) return;
    co->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    co->updateDisplayedColor(m_cascadeColor ? m_displayedColor : kColorWhite);
}

void ColorOpacity::refreshFromParent() {
    Node* n = const_cast<Node*>(self());
    Node* parent = n ? n->getParent() : nullptr;
    auto* p = dynamic_cast<ColorOpacity*>(parent);
    if (p) {
        p->cascadeToChild(n);
    } else {
        updateDisplayedOpacity(255);
        updateDisplayedColor(kColorWhite);
    }
}

Color4B ColorOpacity::drawColor() const {
    Color3B c = m_displayedColor;
    uint8_t a = m_displayedOpacity;
    if (m_opacityModifiesColor) c = Color3B(mul(c.r, a), mul(c.g, a), mul(c.b, a));
    return Color4B(c.r, c.g, c.b, a);
}

}  // namespace engine
