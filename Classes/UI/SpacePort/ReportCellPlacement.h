// The horizontal placement the battle report's loss rows and reward cells
// share: cell and list sizes, the lines of cells the list height holds and
// the gap between them (8 when the cells overflow), the list the row sits
// in, and the centring of a set of cells narrower than the list (which then
// stops scrolling). Main thread only.
#pragma once

class SScale9ButtonList;
namespace engine {
class Node;
struct Size2;
}  // namespace engine

class ReportCellPlacement {
public:
    struct Cells {
        float W = 0.f;  // the list
        float H = 0.f;
        float w = 0.f;  // one cell
        float h = 0.f;
        float gap = 0.f;
        int lines = 1;
        SScale9ButtonList* list = nullptr;
        int count = 1;  // cells in the list (1 outside one)
    };

    // False, logged as "<what> <index> of size <w>x<h> not placed", for a
    // cell without a size or an index.
    static bool measure(engine::Node* cell, int index, const engine::Size2& listSize, float overflowGap,
                        const char* what, Cells& out);
    // The x offset that centres the cells when they fit; 0 otherwise.
    static float centre(const Cells& cells, bool fit);
};
