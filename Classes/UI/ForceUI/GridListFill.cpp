/*
 * Helpers for filling a grid list: sorted items go into an array, a row count tells how far to pad
 * with empty cells, and the saved scroll offset is applied at the end.
 */
#include "UI/ForceUI/GridListFill.h"

#include <cmath>
#include <vector>

#include "Common/Controls/SScale9ButtonList.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/ForceUI/SortWithMultiKeyHelper.h"
#include "UI/ForceUI/StandardSortItem.h"
#include "engine/ObjectArray.h"

void GridListFill::collectSorted(SortWithMultiKeyHelper* sorter, engine::ObjectArray* into) {
    sorter->doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter->getSortResult(sorted);
    for (MultiKeySortObject* object : sorted)
        if (auto* item = dynamic_cast<StandardSortItem*>(object)) into->add(item);
    // Released after the items were added; the caller must not use the sorter again unless it
    // holds its own reference.
    sorter->release();
}

int GridListFill::rowsFor(const engine::Size2& size, int columns, int cells, int span) {
    const int c = columns;
    // Rounds up: 18 cells in 4 columns need 5 rows. columns must not be 0.
    const int needed = cells / c + (cells % c != 0 ? 1 : 0);
    const float gap = (size.width - static_cast<float>(c * span)) / static_cast<float>(c + 1);
    const float fit = size.height / (gap + static_cast<float>(span));
    int rows = static_cast<int>(fit);
    if (std::ceil(fit) - static_cast<float>(rows) > 0.3f) rows = static_cast<int>(std::ceil(fit));
    return needed > rows ? needed : rows;
}

void GridListFill::addEmptyCell(SScale9ButtonList* list, SScale9ButtonItemBase* cell, engine::Object* target,
                                engine::CallNDFn fn, int index) {
    list->addButton(cell, true, nullptr, nullptr, -1);
    cell->setTapFunc(target, fn);
    cell->setListInfo(list->getDimension(), list->getDirectory() == 0, true);
    cell->setIndex(index);
    cell->updatePos();
}

void GridListFill::restoreScroll(SScale9ButtonList* list, bool& pending, float& offset, float none) {
    if (!pending) return;
    // Cleared even when there is no list, so a stale offset is not applied to a later one.
    pending = false;
    if (list) list->scrollTo(offset, false, true);
    offset = none;
}
