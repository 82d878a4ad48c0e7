/*
 * Groups sprites that share one texture under a node and brackets their drawing so that the
 * recorder sees it as a batch. Both factories end in initWithTexture(), which takes a reference on
 * the texture. addChild() then compares a new child with that texture before Node stores it.
 * visit() opens a batch on the recorder, lets Node do the walk and closes the batch again.
 */
#include "engine/SpriteBatchNode.h"

#include <algorithm>
#include <cstddef>
#include <typeinfo>

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, unsigned capacity) {
    SpriteBatchNode* b = new SpriteBatchNode();
    if (!b->initWithTexture(texture, capacity)) {
        // autorelease() has not run yet, so the reference held since new has to be dropped here.
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    Texture* t = TextureStore::get().addImage(file);
    if (!t) {
        Log::print("SpriteBatchNode::create() cannot load %s", file.c_str());
        return nullptr;
    }
    return createWithTexture(t, capacity);
}

SpriteBatchNode::~SpriteBatchNode() {
    if (m_texture) m_texture->release();
}

bool SpriteBatchNode::initWithTexture(Texture* texture, unsigned capacity) {
    if (!texture) {
        Log::print("SpriteBatchNode::initWithTexture() null texture");
        return false;
    }
    if (!Node::init()) return false;
    setTexture(texture);
    m_capacity = capacity;
    return true;
}

void SpriteBatchNode::setTexture(Texture* texture) {
    if (texture == m_texture) return;
    // Retained before the old texture is released, so the new one survives even if the old one
    // held its last reference.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

namespace {
// The child as a sprite, or null. The class seen last is answered without
// the cast: a batch is mostly filled with sprites of one class.
Sprite* asSprite(Node* node) {
    static thread_local const std::type_info* lastType = nullptr;
    static thread_local std::ptrdiff_t lastOffset = -1;
    if (!node) return nullptr;
    const std::type_info* type = &typeid(*node);
    if (type != lastType) {
        Sprite* sprite = dynamic_cast<Sprite*>(node);
        lastType = type;
        // The distance between the Node part and the Sprite part is the same for objects of one
        // class, so it serves the next node too; -1 marks a class that is no sprite.
        lastOffset = sprite ? reinterpret_cast<char*>(sprite) - reinterpret_cast<char*>(node) : -1;
    }
    return lastOffset < 0 ? nullptr : reinterpret_cast<Sprite*>(reinterpret_cast<char*>(node) + lastOffset);
}
}  // namespace

void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    Sprite* sprite = asSprite(child);
    if (!sprite) {
        ENGINE_ASSERT(false, "SpriteBatchNode::addChild() children must be sprites");
        return;
    }
    if (sprite->getTexture() != m_texture) {
        ENGINE_ASSERT(false, "SpriteBatchNode::addChild() the sprite uses another texture");
        return;
    }
    // A capacity of 500 reserves 64 places, the default of 29 reserves 29.
    if (getChildrenCount() == 0) reserveChildren(std::min(m_capacity, kReservedAtMost));
    Node::addChild(child, z, tag);
}

void SpriteBatchNode::visit() {
    if (!isVisible()) return;
    DrawRecorder& rec = DrawRecorder::get();
    rec.beginBatch();
    Node::visit();
    rec.endBatch();
}

}  // namespace engine
