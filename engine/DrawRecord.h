// What one draw leaves behind: the record the visit pass appends for every
// drawable node (and stencil, batch and render-texture entries). Its texts,
// lines and clips are shared with the node and the recorder (SharedString,
// SharedVector): a draw copies pointers, not strings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/DrawNodeRef.h"
#include "engine/GLState.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/SharedString.h"
#include "engine/SharedVector.h"
#include "engine/TextMetrics.h"

namespace engine {

class RenderTexture;

struct DrawClip {
    WeakRef<Node> node;  // the clipping node
    bool inverted = false;
    float alphaThreshold = 1.f;
};

struct DrawRecord {
    // The fields keep their initializers; the record is not zeroed first (a
    // draw makes one in place and writes most of it). A field added here is
    // set to its initial value in reset() too.
    DrawRecord() noexcept : grid(false), batched(false), stencil(false), flipX(false), flipY(false), rotated(false) {}

    // What a record holds by count or owns comes first, side by side; the
    // fields are packed (a frame writes one record per drawing node).
    DrawNodeRef node;  // node.raw(): identity, valid to compare after destruction
    SharedString kind;             // "sprite", "label", "layerColor", "drawNode", ...
    SharedString texture;          // texture key, when the kind draws one
    SharedString name;             // frame name or label text
    SharedString program;          // the program's key in the program store, or ""
    SharedVector<DrawClip> clips;  // active clipping nodes, outermost first
    // Labels: font name (TTF) or font file (bitmap font), size and laid-out lines.
    SharedString font;
    SharedVector<TextMetrics::Line> lines;
    SharedVector<Vec2> points;        // world-space geometry (draw nodes, quads)
    RenderTexture* target = nullptr;  // null: the screen
    GLState::Matrix transform{};      // the matrix stack top at draw time
    Rect2 worldBox;                   // the content rectangle through that matrix
    // Sprites: the texture sub-rectangle (texture pixels).
    Rect2 textureRect;
    Rect2 part;  // visible part (progress bars), node space
    GLState::ScissorState scissor;
    Color4B color{255, 255, 255, 255};
    int tag = -1;  // the node's tag
    BlendPair blend;
    float fontSize = 0.f;
    float sweep = 0.f;  // radial progress: degrees clockwise (negative: counter-clockwise)
    int count = 0;      // tiles, particles, ... (kind-specific)
    bool grid : 1;      // an active grid was in effect
    bool batched : 1;   // drawn as a child of a batch node
    bool stencil : 1;   // drawn into a clipping node's stencil
    // Sprites: flips and rotated flag.
    bool flipX : 1;
    bool flipY : 1;
    bool rotated : 1;

    Node* rawNode() const { return node.raw(); }

    // Back to a new record's values, field by field (the recorder writes a
    // pass over the records of the one before); the matrix is left, as every
    // draw writes it.
    void reset() {
        node = DrawNodeRef();
        kind.clear();
        texture.clear();
        name.clear();
        program.clear();
        clips.clear();
        font.clear();
        lines.clear();
        points.clear();
        target = nullptr;
        worldBox = Rect2();
        textureRect = Rect2();
        part = Rect2();
        scissor = GLState::ScissorState();
        color = Color4B{255, 255, 255, 255};
        tag = -1;
        blend = BlendPair();
        fontSize = 0.f;
        sweep = 0.f;
        count = 0;
        grid = batched = stencil = flipX = flipY = rotated = false;
    }
};

// The records of one draw pass, in the order they drew (a view into the
// recorder's list: valid until the next draw or clear).
class DrawRecordList {
public:
    DrawRecordList(const DrawRecord* first, size_t count) : m_first(first), m_count(count) {}
    const DrawRecord* begin() const { return m_first; }
    const DrawRecord* end() const { return m_first + m_count; }
    const DrawRecord* data() const { return m_first; }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const DrawRecord& operator[](size_t i) const { return m_first[i]; }
    const DrawRecord& front() const { return m_first[0]; }
    const DrawRecord& back() const { return m_first[m_count - 1]; }

private:
    const DrawRecord* m_first;
    size_t m_count;
};

}  // namespace engine
