// A node that draws sprites of one texture. Its children must be sprites of
// that texture (anything else logs an assertion and is refused). Each child
// is recorded as its own draw, marked as batched; the node itself records none.
// The first add makes room in the child lists for the capacity (at most
// kReservedAtMost).
#pragma once

#include <string>

#include "engine/Blending.h"
#include "engine/Node.h"
#include "engine/TextureDrawing.h"

namespace engine {

class SpriteBatchNode : public Node, public Blending, public TextureDrawing {
public:
    static constexpr unsigned kDefaultCapacity = 29;
    static constexpr unsigned kReservedAtMost = 64;

    // Autoreleased; null when the texture is null or the file missing.
    static SpriteBatchNode* createWithTexture(Texture* texture, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    ~SpriteBatchNode() override;

    virtual bool initWithTexture(Texture* texture, unsigned capacity);

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;
    void visit() override;

    Texture* getTexture() const override { return m_texture; }
    void setTexture(Texture* texture) override;
    unsigned getCapacity() const { return m_capacity; }

protected:
    Texture* m_texture = nullptr;  // retained
    unsigned m_capacity = kDefaultCapacity;
};

}  // namespace engine
