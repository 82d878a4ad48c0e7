// What one draw leaves behind: the record the visit pass appends for every
// drawable node (and stencil, batch and render-texture entries). Its texts,
// lines and clips are shared with the node and the recorder (SharedString,
// SharedVector): a draw copies pointers, not strings.
#pragma once

#include <array>
#include <string>
#include <vector>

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
    WeakRef<Node> node;
    Node* rawNode = nullptr;    // identity, valid to compare after destruction
    SharedString kind;          // "sprite", "label", "layerColor", "drawNode", ...
    SharedString texture;       // texture key, when the kind draws one
    SharedString name;          // frame name or label text
    GLState::Matrix transform;  // the matrix stack top at draw time
    Rect2 worldBox;             // the content rectangle through that matrix
    Color4B color{255, 255, 255, 255};
    BlendPair blend;
    SharedString program;  // the program's key in the program store, or ""
    GLState::ScissorState scissor;
    SharedVector<DrawClip> clips;     // active clipping nodes, outermost first
    RenderTexture* target = nullptr;  // null: the screen
    bool grid = false;                // an active grid was in effect
    bool batched = false;             // drawn as a child of a batch node
    bool stencil = false;             // drawn into a clipping node's stencil
    long long count = 0;              // tiles, particles, ... (kind-specific)
    Rect2 part;                       // visible part (progress bars), node space
    float sweep = 0.f;                // radial progress: degrees clockwise (negative: counter-clockwise)
    std::vector<Vec2> points;         // world-space geometry (draw nodes, quads)
    int tag = -1;                     // the node's tag
    // Sprites: the texture sub-rectangle (texture pixels), flips, rotated flag.
    Rect2 textureRect;
    bool flipX = false;
    bool flipY = false;
    bool rotated = false;
    // Labels: font name (TTF) or font file (bitmap font), size and laid-out lines.
    SharedString font;
    float fontSize = 0.f;
    SharedVector<TextMetrics::Line> lines;
};

}  // namespace engine
