/*
 * Stretches a sprite frame to a given size by cutting it into a 3 x 3 grid: the corners keep their
 * size while there is room, and the edges and centre stretch. Creation and setSpriteFrame() run
 * rebuild(), which leaves an empty batch; makePieces() fills it at the first visible visit, draw
 * or query. After that, size and inset changes rerun layoutPieces(), and colour, opacity and blend
 * changes rerun paintPieces().
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

namespace engine {

namespace {
// Shared ending of the factories: a failed init releases the new object and gives null, a
// successful one returns it autoreleased.
template <class Init>
Scale9Sprite* made(Init init) {
    Scale9Sprite* s = new Scale9Sprite();
    if (!init(s)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

// The three extents of an axis: caps and centre (never negative).
void split(float total, float start, float middle, float size, float out[3]) {
    // With total 30, start 10 and middle 10, size 100 gives 10, 80, 10. Size 12 cannot hold both
    // caps, so they shrink by 12 / 20 = 0.6 to 6, 0, 6.
    float lead = std::max(0.f, start);
    float trail = std::max(0.f, total - start - middle);
    if (size < lead + trail) {
        float k = (lead + trail) > 0.f ? size / (lead + trail) : 0.f;
        out[0] = lead * k;
        out[1] = 0.f;
        out[2] = trail * k;
    } else {
        out[0] = lead;
        out[1] = size - lead - trail;
        out[2] = trail;
    }
}
}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect2& capInsets) {
    Texture* t = TextureStore::get().addImage(file);
    if (!t) {
        Log::print("Scale9Sprite::create() cannot load %s", file.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(SpriteFrame::create(t), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect2& capInsets) {
    return made([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect2& capInsets) {
    SpriteFrame* frame = FrameStore::get().frameByName(name);
    if (!frame) {
        Log::print("Scale9Sprite::createWithSpriteFrameName() no frame named %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite::Scale9Sprite() {
    m_anchor = Vec2(0.5f, 0.5f);
}

Scale9Sprite::~Scale9Sprite() {
    // The batch is a child of this node and the pieces are children of the batch, so the frame is
    // the one reference to give back here.
    if (m_frame) m_frame->release();
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect2& capInsets) {
    if (!Node::init()) return false;
    if (!frame || !frame->getTexture()) {
        ENGINE_ASSERT(false, "Scale9Sprite::initWithSpriteFrame() a frame with a texture is needed");
        return false;
    }
    m_insets = capInsets;
    frame->retain();
    m_frame = frame;
    m_original = frame->getOriginalSize();
    m_preferred = m_original;
    // The base version is enough, as there are no pieces to lay out yet.
    Node::setContentSize(m_original);
    rebuild();
    return true;
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) {
        ENGINE_ASSERT(false, "Scale9Sprite::setSpriteFrame() a frame with a texture is needed");
        return false;
    }
    // Retained before the old frame is released: if the same frame is passed again and this node
    // holds its last reference, the other order would destroy it.
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    m_original = frame->getOriginalSize();
    // The node keeps its size and insets; the pieces are cut anew from the new frame.
    rebuild();
    return true;
}

void Scale9Sprite::rebuild() {
    if (m_batch) {
        removeChild(m_batch, true);
        m_batch = nullptr;
    }
    // The pointers belong to the removed batch's children and must go with it. The empty list also
    // tells makePieces() to build again.
    m_pieces.clear();
    m_batch = SpriteBatchNode::createWithTexture(m_frame->getTexture(), 9);
    addChild(m_batch);
    paintPieces();
}

void Scale9Sprite::makePieces() {
    if (!m_batch || !m_pieces.empty()) return;
    Texture* tex = m_frame->getTexture();
    m_pieces.reserve(9);
    for (int i = 0; i < 9; ++i) {
        // Starts with an empty rectangle; layoutPieces() sets the real one once all nine exist.
        Sprite* piece = Sprite::createWithTexture(tex, Rect2());
        piece->setAnchorPoint(Vec2(0, 0));
        m_batch->addChild(piece);
        m_pieces.push_back(piece);
    }
    layoutPieces();
    paintPieces();
}

SpriteBatchNode* Scale9Sprite::getBatchNode() const {
    // Queries build the pieces as well, so a caller finds them even before the first draw.
    const_cast<Scale9Sprite*>(this)->makePieces();
    return m_batch;
}

const std::vector<Sprite*>& Scale9Sprite::pieces() const {
    const_cast<Scale9Sprite*>(this)->makePieces();
    return m_pieces;
}

void Scale9Sprite::visit() {
    // Built before the base visit so that the batch already has its sprites when it is visited; a
    // hidden node does not build them here.
    if (isVisible()) makePieces();
    Node::visit();
}

void Scale9Sprite::draw() {
    makePieces();
    Node::draw();
}

void Scale9Sprite::layoutPieces() {
    if (!m_frame || m_pieces.size() != 9) return;
    const Size2 orig = m_original;
    Rect2 in = m_insets;
    // An axis without a positive inset extent falls back to thirds, replacing its origin too: a
    // width of 90 gives a centre from 30 to 60.
    if (in.size.width <= 0.f) in = Rect2(orig.width / 3.f, in.origin.y, orig.width / 3.f, in.size.height);
    if (in.size.height <= 0.f) in = Rect2(in.origin.x, orig.height / 3.f, in.size.width, orig.height / 3.f);
    // Source extents (texture space, y from the top) and target extents.
    float srcX[3] = {in.origin.x, in.size.width, std::max(0.f, orig.width - in.origin.x - in.size.width)};
    // A frame 30 high with an inset at 8 and 12 high gives rows of 8, 12 and 10.
    float srcY[3] = {in.origin.y, in.size.height, std::max(0.f, orig.height - in.origin.y - in.size.height)};
    float dstX[3], dstY[3];
    const Size2 size = getContentSize();
    split(orig.width, in.origin.x, in.size.width, size.width, dstX);
    split(orig.height, in.origin.y, in.size.height, size.height, dstY);  // top, centre, bottom

    const Rect2 base = m_frame->getRect();
    float sx = 0.f;
    for (int col = 0; col < 3; ++col) {
        float sy = 0.f;
        for (int row = 0; row < 3; ++row) {
            // Pieces are stored row by row from the top: index 5 is the middle row's right piece.
            Sprite* p = m_pieces[static_cast<size_t>(row * 3 + col)];
            p->setTextureRect(Rect2(base.origin.x + sx, base.origin.y + sy, srcX[col], srcY[row]));
            float x = col == 0 ? 0.f : (col == 1 ? dstX[0] : dstX[0] + dstX[1]);
            // Rows count from the top but positions from the bottom, so row 0 sits above the
            // extents of the other two.
            float y = row == 2 ? 0.f : (row == 1 ? dstY[2] : dstY[2] + dstY[1]);
            p->setPosition(x, y);
            // An empty source strip gets scale 0, which avoids a division by zero. A strip of 10
            // stretched to 80 gets scale 8.
            p->setScaleX(srcX[col] > 0.f ? dstX[col] / srcX[col] : 0.f);
            p->setScaleY(srcY[row] > 0.f ? dstY[row] / srcY[row] : 0.f);
            sy += srcY[row];
        }
        sx += srcX[col];
    }
}

void Scale9Sprite::paintPieces() {
    for (Sprite* p : m_pieces) {
        p->setColor(getDisplayedColor());
        p->setOpacity(getDisplayedOpacity());
        p->setOpacityModifyRGB(isOpacityModifyRGB());
        p->setBlendFunc(getBlendFunc());
    }
    // Before the pieces exist this is all that gets set; makePieces() paints them when it has
    // built them.
    if (m_batch) m_batch->setBlendFunc(getBlendFunc());
}

void Scale9Sprite::setContentSize(const Size2& size) {
    // Negative sides become 0, and the preferred size follows the content size.
    Size2 s(std::max(0.f, size.width), std::max(0.f, size.height));
    Node::setContentSize(s);
    m_preferred = s;
    layoutPieces();
}

void Scale9Sprite::setPreferredSize(const Size2& size) {
    setContentSize(size);
}

void Scale9Sprite::setCapInsets(const Rect2& insets) {
    m_insets = insets;
    layoutPieces();
}

void Scale9Sprite::setBlendFunc(const BlendPair& blend) {
    // The base must store the value first, because paintPieces() reads it back through the getter.
    Blending::setBlendFunc(blend);
    paintPieces();
}

void Scale9Sprite::setOpacityModifyRGB(bool on) {
    ColorOpacity::setOpacityModifyRGB(on);
    paintPieces();
}

void Scale9Sprite::displayedChanged() {
    // The pieces hold copies of the displayed colour and opacity, so a change has to be pushed to
    // them.
    paintPieces();
}

}  // namespace engine
