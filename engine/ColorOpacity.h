// The colour-and-opacity protocol: colour and opacity, the displayed values
// after cascading, the cascade flags (off by default) and the
// opacity-modifies-colour flag. Mixed into node kinds next to Node; type
// tests use dynamic_cast<ColorOpacity*>.
//
// With cascade opacity on, each direct child with the protocol displays its
// own opacity x this node's displayed opacity / 255 (colour likewise per
// channel). A child without the protocol ends the chain.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

class ColorOpacity {
public:
    virtual ~ColorOpacity() = default;

    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }

    // Inline, so a caller (every fade step) can test for this version and
    // skip the virtual call. updateDisplayedOpacity(m_parentOpacity), shorter.
    virtual void setOpacity(uint8_t opacity) {
        storeOpacity(opacity);
        displayedChanged();
        cascadeOpacity();
    }
    // What setOpacity does for a kind that keeps it and displayedChanged
    // (Node::keepsBaseSetters), without the virtual calls.
    void setOpacityDirect(uint8_t opacity) {
        storeOpacity(opacity);
        cascadeOpacity();
    }
    virtual uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }

    virtual void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    virtual void setOpacityModifyRGB(bool on) { m_opacityModifiesColor = on; }
    virtual bool isOpacityModifyRGB() const { return m_opacityModifiesColor; }

    // Called by the parent's cascade with its displayed value; kinds react
    // to the change in displayedChanged().
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

    // The colour a draw records: the displayed colour and opacity, the colour
    // premultiplied by the opacity when opacity modifies colour.
    Color4B drawColor() const;

    // Brings a newly attached child in line with this node's cascade. A child
    // outside a tree already sees white and opaque, which is what a node
    // that does not cascade shows it, so only a cascading node updates it.
    void cascadeToChild(Node* child) const;
    // The node left its parent (removed, or the parent went): it shows its
    // own values again, as under no parent. Nothing to do when the parent
    // did not cascade to it.
    void parentGone() {
        if (m_parentOpacity != 255) updateDisplayedOpacity(255);
        if (m_parentColor != kColorWhite) updateDisplayedColor(kColorWhite);
    }

protected:
    // Called after the displayed colour or opacity changed.
    virtual void displayedChanged() {}

private:
    // a x b / 255: a value seen through a parent's.
    static uint8_t scaleByte(uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u);
    }
    void storeOpacity(uint8_t opacity) {
        m_opacity = opacity;
        const uint8_t parent = m_parentOpacity;
        m_displayedOpacity = __builtin_expect(parent == 255, 1) ? opacity : scaleByte(opacity, parent);
    }
    const Node* findSelf() const;
    // The node's children, null when this is not mixed into a node.
    const std::vector<Node*>* childList() const { return m_selfChildren ? m_selfChildren : findChildList(); }
    const std::vector<Node*>* findChildList() const;
    // After a change of this node's displayed values. Children of a node that
    // does not cascade already see white and opaque (given when they leave a
    // parent, removed or outliving it, and when cascading is switched off),
    // so only a cascading node walks them. The walks are kept out of line:
    // most nodes that fade have no children.
    void cascadeOpacity() {
        if (__builtin_expect(m_cascadeOpacity, 0)) walkOpacity();
    }
    void cascadeColor() {
        if (m_cascadeColor) walkColor();
    }
    // Give every child with the protocol what this node shows it.
    void walkOpacity() {
        const std::vector<Node*>* kids = childList();
        if (kids && !kids->empty()) cascadeOpacityTo(*kids);
    }
    void walkColor() {
        const std::vector<Node*>* kids = childList();
        if (kids && !kids->empty()) cascadeColorTo(*kids);
    }
    [[gnu::noinline]] void cascadeOpacityTo(const std::vector<Node*>& children);
    [[gnu::noinline]] void cascadeColorTo(const std::vector<Node*>& children);
    // What a parent that cascades shows, or white and opaque (no parent
    // with the protocol, or one that does not cascade).
    void takeViewOf(const ColorOpacity* parent);

    // What an opacity set reads first, next to each other.
    // The node's children; found with m_self.
    mutable const std::vector<Node*>* m_selfChildren = nullptr;
    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    uint8_t m_parentOpacity = 255;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_opacityModifiesColor = false;
    Color3B m_color{255, 255, 255};
    Color3B m_displayedColor{255, 255, 255};
    Color3B m_parentColor{255, 255, 255};
    // The node this protocol is mixed into, found on first use (a cast per
    // colour change was the cost of every fade and tint step).
    mutable const Node* m_self = nullptr;
};

}  // namespace engine
