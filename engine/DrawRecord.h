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
    // draw makes one in place and writes most of it).
    DrawRecord() noexcept {}

    // What a record holds by count or owns comes first, side by side.
    DrawNodeRef node;
    SharedString kind;             // "sprite", "label", "layerColor", "drawNode", ...
    SharedString texture;          // texture key, when the kind draws one
    SharedString name;             // frame name or label text
    SharedString program;          // the program's key in the program store, or ""
    SharedVector<DrawClip> clips;  // active clipping nodes, outermost first
    // Labels: font name (TTF) or font file (bitmap font), size and laid-out lines.
    SharedString font;
    SharedVector<TextMetrics::Line> lines;
    std::vector<Vec2> points;     // world-space geometry (draw nodes, quads)
    Node* rawNode = nullptr;      // identity, valid to compare after destruction
    GLState::Matrix transform{};  // the matrix stack top at draw time
    Rect2 worldBox;               // the content rectangle through that matrix
    Color4B color{255, 255, 255, 255};
    int tag = -1;  // the node's tag
    BlendPair blend;
    GLState::ScissorState scissor;
    RenderTexture* target = nullptr;  // null: the screen
    bool grid = false;                // an active grid was in effect
    bool batched = false;             // drawn as a child of a batch node
    bool stencil = false;             // drawn into a clipping node's stencil
    // Sprites: flips, rotated flag and the texture sub-rectangle (texture pixels).
    bool flipX = false;
    bool flipY = false;
    bool rotated = false;
    float fontSize = 0.f;
    Rect2 textureRect;
    long long count = 0;  // tiles, particles, ... (kind-specific)
    Rect2 part;           // visible part (progress bars), node space
    float sweep = 0.f;    // radial progress: degrees clockwise (negative: counter-clockwise)
};

}  // namespace engine
