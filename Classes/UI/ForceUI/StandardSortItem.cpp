/*
 * Makes autoreleased sort items, so a caller that keeps one must retain it.
 */
#include "UI/ForceUI/StandardSortItem.h"

StandardSortItem* StandardSortItem::create(int k1, int k2, int k3, int k4) {
    StandardSortItem* item = new StandardSortItem(k1, k2, k3, k4);
    item->autorelease();
    return item;
}
