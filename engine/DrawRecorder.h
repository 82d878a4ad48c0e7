// The recorded draw pass (main thread). Cleared when a step's visit phase
// begins; direct visits between steps append to it. The recorder also keeps
// the state draws capture: the render-target stack, active clipping nodes,
// the stencil flag and the active-grid depth.
#pragma once

#include <string>
#include <vector>

#include "engine/DrawRecord.h"

namespace engine {

class DrawRecorder {
public:
    static DrawRecorder& get();

    // A record filled with what every draw captures now: node, kind, the
    // matrix top, the world box of the node's content, scissor, clips,
    // target, grid and stencil marks, the program key; colour and blend
    // from the node's protocols when it has them.
    DrawRecord make(Node* node, const std::string& kind) const;
    // Appends (nothing while switched off); counts a GL draw call.
    void add(const DrawRecord& record);

    const std::vector<DrawRecord>& records() const { return m_records; }
    size_t count() const { return m_records.size(); }
    void clear() { m_records.clear(); }
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // --- queries ----------------------------------------------------------
    bool wasDrawn(const Node* node) const;
    // The index of the node's first record; -1 when not drawn.
    int indexOf(const Node* node) const;
    // The node's first record; null when not drawn.
    const DrawRecord* recordOf(const Node* node) const;
    std::vector<const DrawRecord*> recordsOf(const Node* node) const;
    // The nodes in the order they drew (one entry per record).
    std::vector<Node*> drawOrder() const;
    // The scissor at the node's first draw (disabled when not drawn).
    GLState::ScissorState scissorAt(const Node* node) const;

    // --- state draws capture ----------------------------------------------
    void pushTarget(RenderTexture* target) { m_targets.push_back(target); }
    void popTarget();
    RenderTexture* currentTarget() const { return m_targets.empty() ? nullptr : m_targets.back(); }
    void pushClip(const DrawClip& clip) { m_clips.push_back(clip); }
    void popClip();
    void beginStencil() { ++m_stencilDepth; }
    void endStencil();
    void beginGrid() { ++m_gridDepth; }
    void endGrid();
    void beginBatch() { ++m_batchDepth; }
    void endBatch();

    void resetForTest();

private:
    DrawRecorder() = default;

    std::vector<DrawRecord> m_records;
    bool m_enabled = true;
    std::vector<RenderTexture*> m_targets;
    std::vector<DrawClip> m_clips;
    int m_stencilDepth = 0;
    int m_gridDepth = 0;
    int m_batchDepth = 0;
};

}  // namespace engine
