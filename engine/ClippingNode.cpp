/*
 * Records the stencil's visit first, then draws the node's contents between a clip push and its
 * matching pop. The stencil is held apart from the child list, so this class passes the running
 * state on itself: the stencil enters after the node and exits before it, and a swap on a running
 * node does both.
 */
#include "engine/ClippingNode.h"

#include "engine/DrawRecorder.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = new ClippingNode();
    c->init();
    c->setStencil(stencil);
    c->autorelease();
    return c;
}

ClippingNode::~ClippingNode() {
    if (m_stencil) m_stencil->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    // Retained before the old stencil is released, in case the old one holds the last reference to
    // the new one.
    if (stencil) stencil->retain();
    if (m_stencil) {
        if (m_stencil->isRunning()) m_stencil->onExit();
        m_stencil->release();
    }
    m_stencil = stencil;
    if (m_stencil && isRunning() && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    m_threshold = threshold < 0.f ? 0.f : (threshold > 1.f ? 1.f : threshold);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::visitContents() {
    DrawRecorder& rec = DrawRecorder::get();
    bool stencilShown = m_stencil && m_stencil->isVisible();
    if (stencilShown) {
        // Keeps the stencil alive if code run during its visit replaces it.
        m_stencil->retain();
        rec.beginStencil();
        m_stencil->visit();
        rec.endStencil();
        m_stencil->release();
    }
    // With no visible stencil nothing lies inside the clip, while an inverted clip still shows
    // everything.
    if (!stencilShown && !m_inverted) return;
    DrawClip clip;
    clip.node = this;
    clip.inverted = m_inverted;
    clip.alphaThreshold = m_threshold;
    rec.pushClip(clip);
    Node::visitContents();
    rec.popClip();
}

}  // namespace engine
