// The recorded draw pass (main thread). Cleared when a step's visit phase
// begins; direct visits between steps append to it. The recorder also keeps
// the state draws capture: the render-target stack, active clipping nodes,
// the stencil flag and the active-grid depth.
#pragma once

#include <cstdint>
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
    // The kinds the engine draws pass a kept SharedString (DrawRecorder::kinds).
    DrawRecord make(Node* node, const SharedString& kind) const;
    // Appends (nothing while switched off); counts a GL draw call.
    void add(const DrawRecord& record);
    void add(DrawRecord&& record);
    // A draw's record made in place: start gives the record filled as make
    // fills it (appended, or a scratch one while switched off), the caller
    // sets the kind's own fields, finish counts the draw call and hands it
    // to the render target as add does. Nothing else may draw in between.
    DrawRecord& start(Node* node, const SharedString& kind);
    void finish(DrawRecord& record);

    // The engine's kinds, made once.
    struct Kinds {
        SharedString sprite{"sprite"}, label{"label"}, layerColor{"layerColor"}, drawNode{"drawNode"},
            charmap{"charmap"}, bmfont{"bmfont"}, tileLayer{"tileLayer"}, particles{"particles"},
            progressBar{"progressBar"}, progressRadial{"progressRadial"};
    };
    static const Kinds& kinds();

    DrawRecordList records() const { return DrawRecordList(m_records.data(), m_count); }
    size_t count() const { return m_count; }
    // Ends the list; its records stay made, to be written over by the next
    // pass's draws in the same places.
    void clear();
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
    // The index of the last record drawn by root or a node under it (nodes
    // still alive); -1 when none drew.
    int lastIndexUnder(const Node* root) const;
    // The scissor at the node's first draw (disabled when not drawn).
    GLState::ScissorState scissorAt(const Node* node) const;

    // --- state draws capture ----------------------------------------------
    void pushTarget(RenderTexture* target) { m_targets.push_back(target); }
    void popTarget();
    RenderTexture* currentTarget() const { return m_targets.empty() ? nullptr : m_targets.back(); }
    void pushClip(const DrawClip& clip) {
        m_clips.push_back(clip);
        m_clipsShared.clear();
    }
    void popClip();
    void beginStencil() { ++m_stencilDepth; }
    void endStencil();
    void beginGrid() { ++m_gridDepth; }
    void endGrid();
    void beginBatch() { ++m_batchDepth; }
    void endBatch();

    void resetForTest();

private:
    friend class Node;
    DrawRecorder() = default;
    // The fields every draw captures.
    void fill(DrawRecord& r, Node* node, const SharedString& kind) const;
    // A node being destroyed: its records in the list read null from now.
    void nodeGone(Node* node);
    void nextList() {
        if (++m_list == 0) m_list = 1;
    }

    // The next free place, made again from the kept record there.
    DrawRecord& nextPlace();

    // The first m_count are this list's; the rest are kept from earlier
    // passes (no node of theirs is read) for the draws to write over.
    std::vector<DrawRecord> m_records;
    size_t m_count = 0;
    uint32_t m_list = 1;  // counts the clears of m_records (never 0)
    bool m_enabled = true;
    std::vector<RenderTexture*> m_targets;
    std::vector<DrawClip> m_clips;
    // m_clips as the records share it; made again after a push or pop.
    mutable SharedVector<DrawClip> m_clipsShared;
    DrawRecord m_scratch;  // start's record while switched off
    int m_stencilDepth = 0;
    int m_gridDepth = 0;
    int m_batchDepth = 0;
};

}  // namespace engine
