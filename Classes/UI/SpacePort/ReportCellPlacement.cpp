/*
 * Measures one cell against its list and works out the line spacing and the starting x offset;
 * measure() fills a Cells record that the caller then hands to centre().
 */
#include "UI/SpacePort/ReportCellPlacement.h"

#include <algorithm>

#include "Common/Controls/SScale9ButtonList.h"
#include "engine/Log.h"
#include "engine/Node.h"

bool ReportCellPlacement::measure(engine::Node* cell, int index, const engine::Size2& listSize,
                                  float overflowGap, const char* what, Cells& out) {
    out.W = listSize.width;
    out.H = listSize.height;
    out.w = cell->getContentSize().width;
    out.h = cell->getContentSize().height;
    if (out.w <= 0.f || out.h <= 0.f || index < 0) {
        engine::Log::print("%s %d of size %gx%g not placed", what, index, out.w, out.h);
        return false;
    }
    out.lines = std::max(1, static_cast<int>(out.H / out.h));
    // The spare height is shared by lines + 1 gaps: height 200 with cells 60 high holds 3 lines,
    // and (200 - 180) / 4 gives 5.
    out.gap = (out.H - out.h * out.lines) / (out.lines + 1);
    if (out.gap < 0.f) out.gap = overflowGap;
    engine::Node* parent = cell->getParent();
    out.list = dynamic_cast<SScale9ButtonList*>(parent ? parent->getParent() : nullptr);
    out.count = out.list ? out.list->count() : 1;
    return true;
}

float ReportCellPlacement::centre(const Cells& cells, bool fit) {
    if (!fit) return 0.f;
    if (cells.list) cells.list->setScrollEnabled(false);
    // Width 500 with 3 cells of 90 and a gap of 10 starts at 250 - 150 = 100.
    return cells.W / 2.f - cells.count * (cells.w + cells.gap) / 2.f;
}
