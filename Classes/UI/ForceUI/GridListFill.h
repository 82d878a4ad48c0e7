// What the commander chooser and the fleet list share when they fill their
// grid list a cell per frame: the sorted keys collected, the rows a list of
// a size shows, the empty cells that pad the grid, and the scroll offset put
// back once the fill ended. Main thread only.
#pragma once

#include "engine/Object.h"

class SScale9ButtonItemBase;
class SScale9ButtonList;
class SortWithMultiKeyHelper;
namespace engine {
class ObjectArray;
struct Size2;
}  // namespace engine

class GridListFill {
public:
    // Sorts, adds the sorted StandardSortItems to `into` and releases the sorter.
    static void collectSorted(SortWithMultiKeyHelper* sorter, engine::ObjectArray* into);
    // The rows `cells` cells need in `columns` columns, at least the rows of
    // `span` high cells the size holds (a row more when 0.3 of it shows).
    static int rowsFor(const engine::Size2& size, int columns, int cells, int span);
    // An empty cell added at `index`, its tap calling `fn` on `target`.
    static void addEmptyCell(SScale9ButtonList* list, SScale9ButtonItemBase* cell, engine::Object* target,
                             engine::CallNDFn fn, int index);
    // A pending offset is scrolled to once, then forgotten.
    static void restoreScroll(SScale9ButtonList* list, bool& pending, float& offset, float none);
};
