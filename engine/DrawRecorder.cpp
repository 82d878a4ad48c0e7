#include "engine/DrawRecorder.h"

#include <algorithm>

#include "engine/Blending.h"
#include "engine/ColorOpacity.h"
#include "engine/Log.h"
#include "engine/ProgramStore.h"
#include "engine/RenderTexture.h"
#include "engine/ShaderProgram.h"

namespace engine {

DrawRecorder& DrawRecorder::get() {
    // Places for a frame of the home view and the HUD (some 330 records) with
    // a dialog over it (up to 900), each written once now: a dialog's first
    // frame neither moves the list to a larger block nor takes new pages of
    // memory for it.
    static DrawRecorder* instance = [] {
        auto* recorder = new DrawRecorder();
        recorder->m_records.resize(1024);
        recorder->m_records.clear();
        return recorder;
    }();
    return *instance;
}

const DrawRecorder::Kinds& DrawRecorder::kinds() {
    static const Kinds* kinds = new Kinds();
    return *kinds;
}

void DrawRecorder::fill(DrawRecord& r, Node* node, const SharedString& kind) const {
    r.kind = kind;
    GLState& gl = GLState::get();
    gl.copyTopMatrix(r.transform);
    r.scissor = gl.scissorState();
    if (!m_clips.empty()) {
        if (m_clipsShared.empty()) m_clipsShared = m_clips;
        r.clips = m_clipsShared;
    }
    r.target = currentTarget();
    r.grid = m_gridDepth > 0;
    r.stencil = m_stencilDepth > 0;
    r.batched = m_batchDepth > 0;
    if (node) {
        r.tag = node->getTag();
        r.worldBox = gl.topAffine().apply(Rect2(Vec2(), node->getContentSize()));
        if (ColorOpacity* co = node->colorOpacity()) r.color = co->drawColor();
        if (Blending* bl = node->blending()) r.blend = bl->getBlendFunc();
        if (ShaderProgram* p = node->getShaderProgram()) r.program = p->storeKey();
    }
}

DrawRecord DrawRecorder::make(Node* node, const SharedString& kind) const {
    DrawRecord r;
    r.node = node;
    fill(r, node, kind);
    return r;
}

void DrawRecorder::add(const DrawRecord& record) {
    GLState::get().addDrawCalls(1);
    if (record.target && !record.stencil) record.target->rasterize(record, record.node.get());
    if (!m_enabled) return;
    // A copy first: the record may be one of the list's, and the list may grow.
    DrawRecord copy(record);
    nextPlace() = std::move(copy);
}

void DrawRecorder::add(DrawRecord&& record) {
    GLState::get().addDrawCalls(1);
    if (record.target && !record.stencil) record.target->rasterize(record, record.node.get());
    if (m_enabled) nextPlace() = std::move(record);
}

DrawRecord& DrawRecorder::nextPlace() {
    // Every place is this list's when the vector grows, so the records it
    // moves all name live or marked nodes.
    if (m_count == m_records.size()) {
        ++m_count;
        return m_records.emplace_back();
    }
    DrawRecord& r = m_records[m_count++];
    // Its texts are most often the same node's of the pass before: let go of
    // here, taken again by the draw while they are at hand.
    r.reset();
    return r;
}

void DrawRecorder::clear() {
    // A pass far smaller than the places kept lets the rest go.
    if (m_records.size() > 2 * m_count + 256)
        m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(m_count), m_records.end());
    m_count = 0;
    nextList();
}

DrawRecord& DrawRecorder::start(Node* node, const SharedString& kind) {
    if (!m_enabled) {
        m_scratch = DrawRecord();
        m_scratch.node = node;
        fill(m_scratch, node, kind);
        return m_scratch;
    }
    const auto at = static_cast<uint32_t>(m_count);
    DrawRecord& r = nextPlace();
    fill(r, node, kind);
    if (node) {
        // Listed: the node tells the recorder when it goes (nodeGone).
        r.node.list(node);
        if (node->m_drawList != m_list) {
            node->m_drawList = m_list;
            node->m_firstDraw = at;
        }
        node->m_lastDraw = at;
    }
    return r;
}

void DrawRecorder::nodeGone(Node* node) {
    if (node->m_drawList != m_list) return;
    const size_t end = std::min(m_count, static_cast<size_t>(node->m_lastDraw) + 1);
    for (size_t i = node->m_firstDraw; i < end; ++i)
        if (m_records[i].rawNode() == node) m_records[i].node.markGone();
}

void DrawRecorder::finish(DrawRecord& record) {
    GLState::get().addDrawCalls(1);
    if (record.target && !record.stencil) record.target->rasterize(record, record.node.get());
}

bool DrawRecorder::wasDrawn(const Node* node) const {
    return indexOf(node) >= 0;
}

int DrawRecorder::indexOf(const Node* node) const {
    for (size_t i = 0; i < m_count; ++i)
        if (m_records[i].rawNode() == node) return static_cast<int>(i);
    return -1;
}

const DrawRecord* DrawRecorder::recordOf(const Node* node) const {
    int i = indexOf(node);
    return i < 0 ? nullptr : &m_records[static_cast<size_t>(i)];
}

std::vector<const DrawRecord*> DrawRecorder::recordsOf(const Node* node) const {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& r : records())
        if (r.rawNode() == node) out.push_back(&r);
    return out;
}

std::vector<Node*> DrawRecorder::drawOrder() const {
    std::vector<Node*> out;
    out.reserve(m_count);
    for (const DrawRecord& r : records()) out.push_back(r.rawNode());
    return out;
}

int DrawRecorder::lastIndexUnder(const Node* root) const {
    int last = -1;
    for (size_t i = 0; i < m_count; ++i)
        for (const Node* up = m_records[i].rawNode(); up != nullptr; up = up->getParent())
            if (up == root) last = static_cast<int>(i);
    return last;
}

GLState::ScissorState DrawRecorder::scissorAt(const Node* node) const {
    const DrawRecord* r = recordOf(node);
    return r ? r->scissor : GLState::ScissorState();
}

void DrawRecorder::popTarget() {
    if (m_targets.empty()) {
        ENGINE_ASSERT(false, "DrawRecorder::popTarget() no render target pushed");
        return;
    }
    m_targets.pop_back();
}

void DrawRecorder::popClip() {
    if (m_clips.empty()) {
        ENGINE_ASSERT(false, "DrawRecorder::popClip() no clipping node pushed");
        return;
    }
    m_clips.pop_back();
    m_clipsShared.clear();
}

void DrawRecorder::endStencil() {
    if (m_stencilDepth > 0) --m_stencilDepth;
}

void DrawRecorder::endGrid() {
    if (m_gridDepth > 0) --m_gridDepth;
}

void DrawRecorder::endBatch() {
    if (m_batchDepth > 0) --m_batchDepth;
}

void DrawRecorder::resetForTest() {
    m_records.clear();
    m_count = 0;
    nextList();
    m_enabled = true;
    m_targets.clear();
    m_clips.clear();
    m_clipsShared.clear();
    m_scratch = DrawRecord();
    m_stencilDepth = m_gridDepth = m_batchDepth = 0;
}

}  // namespace engine
