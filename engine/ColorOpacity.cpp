/*
 * Combines a node's own colour and opacity with what its parent shows it, and hands the result
 * down the tree. An update stores the parent's value, recomputes the displayed one, calls
 * displayedChanged() and only then cascades, so a node is up to date before its children are. The
 * descent stops at nodes that do not cascade and at children without the protocol.
 */
#include "engine/ColorOpacity.h"

#include "engine/Node.h"

namespace engine {

const Node* ColorOpacity::findSelf() const {
    // A side cast from the mixin to the Node in the same object. A failed cast leaves the child
    // list null, so the next lookup tries again.
    m_self = dynamic_cast<const Node*>(this);
    if (m_self) m_selfChildren = &m_self->getChildren();
    return m_self;
}

const std::vector<Node*>* ColorOpacity::findChildList() const {
    findSelf();
    return m_selfChildren;
}

void ColorOpacity::setColor(const Color3B& color) {
    m_color = color;
    // Reuses the last colour received from the parent, so the parent need not be asked.
    updateDisplayedColor(m_parentColor);
}

void ColorOpacity::setCascadeOpacityEnabled(bool on) {
    m_cascadeOpacity = on;
    walkOpacity();  // on or off: the children's view changes either way
}

void ColorOpacity::setCascadeColorEnabled(bool on) {
    m_cascadeColor = on;
    walkColor();
}

void ColorOpacity::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_parentOpacity = parentOpacity;
    // Integer division rounds down: 128 under a parent's 128 displays 64.
    m_displayedOpacity = scaleByte(m_opacity, parentOpacity);
    displayedChanged();
    cascadeOpacity();
}

void ColorOpacity::updateDisplayedColor(const Color3B& parent) {
    m_parentColor = parent;
    m_displayedColor = Color3B(scaleByte(m_color.r, parent.r), scaleByte(m_color.g, parent.g),
                               scaleByte(m_color.b, parent.b));
    displayedChanged();
    cascadeColor();
}

// Children see this node's displayed values while cascading is on, white and
// opaque otherwise (so switching it off restores them).
void ColorOpacity::cascadeOpacityTo(const std::vector<Node*>& children) {
    uint8_t v = m_cascadeOpacity ? m_displayedOpacity : 255;
    for (Node* c : children)
        if (ColorOpacity* co = c->colorOpacity()) co->updateDisplayedOpacity(v);
}

void ColorOpacity::cascadeColorTo(const std::vector<Node*>& children) {
    Color3B v = m_cascadeColor ? m_displayedColor : kColorWhite;
    for (Node* c : children)
        if (ColorOpacity* co = c->colorOpacity()) co->updateDisplayedColor(v);
}

void ColorOpacity::cascadeToChild(Node* child) const {
    if (!m_cascadeOpacity && !m_cascadeColor) return;
    if (ColorOpacity* co = child->colorOpacity()) co->takeViewOf(this);
}

void ColorOpacity::takeViewOf(const ColorOpacity* parent) {
    // A null parent counts as one that does not cascade.
    updateDisplayedOpacity(parent && parent->m_cascadeOpacity ? parent->m_displayedOpacity : 255);
    updateDisplayedColor(parent && parent->m_cascadeColor ? parent->m_displayedColor : kColorWhite);
}

Color4B ColorOpacity::drawColor() const {
    Color3B c = m_displayedColor;
    uint8_t a = m_displayedOpacity;
    // Red 200 at opacity 128 becomes 100; the alpha itself stays 128.
    if (m_opacityModifiesColor) c = Color3B(scaleByte(c.r, a), scaleByte(c.g, a), scaleByte(c.b, a));
    return Color4B(c.r, c.g, c.b, a);
}

}  // namespace engine
