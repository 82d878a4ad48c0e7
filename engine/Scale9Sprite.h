// A nine-piece sprite. Cap insets (points, in the frame's untrimmed size)
// mark the stretchable centre; a zero width or height means the middle third
// on that axis. Corners keep their cap sizes, edges stretch along one axis,
// the centre along both; when the content is smaller than the two caps of an
// axis, the caps shrink proportionally and the centre gets zero size.
// Its one child is a batch node holding the nine piece sprites in row order,
// top left to bottom right. The pieces are made when first drawn or asked
// for (pieces(), getBatchNode()), so a sprite that is never shown costs one
// batch node. Colour, opacity, opacity-modifies-colour and blend always
// reach the pieces.
#pragma once

#include <string>
#include <vector>

#include "engine/Blending.h"
#include "engine/ColorOpacity.h"
#include "engine/Node.h"

namespace engine {

class Sprite;
class SpriteBatchNode;
class SpriteFrame;

class Scale9Sprite : public Node, public ColorOpacity, public Blending {
public:
    // Autoreleased; null when the frame, name or file is missing or the frame
    // has no texture (an assertion).
    static Scale9Sprite* create(const std::string& file, const Rect2& capInsets = Rect2());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect2& capInsets = Rect2());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect2& capInsets = Rect2());
    Scale9Sprite();
    ~Scale9Sprite() override;

    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect2& capInsets);

    // Keeps the insets and the content size.
    virtual bool setSpriteFrame(SpriteFrame* frame);

    using Node::setContentSize;
    void setContentSize(const Size2& size) override;
    // Sets the content size too.
    void setPreferredSize(const Size2& size);
    Size2 getPreferredSize() const { return m_preferred; }
    const Size2& getOriginalSize() const { return m_original; }
    void setCapInsets(const Rect2& insets);
    const Rect2& getCapInsets() const { return m_insets; }

    void setBlendFunc(const BlendPair& blend) override;
    void setOpacityModifyRGB(bool on) override;

    // Both make the pieces first.
    SpriteBatchNode* getBatchNode() const;
    // The nine pieces, row order from the top left.
    const std::vector<Sprite*>& pieces() const;

    void visit() override;
    void draw() override;

protected:
    void displayedChanged() override;

private:
    void rebuild();
    void makePieces();
    void layoutPieces();
    void paintPieces();

    SpriteFrame* m_frame = nullptr;      // retained
    SpriteBatchNode* m_batch = nullptr;  // the child
    std::vector<Sprite*> m_pieces;       // children of the batch node
    Rect2 m_insets;
    Size2 m_original;
    Size2 m_preferred;
};

}  // namespace engine
