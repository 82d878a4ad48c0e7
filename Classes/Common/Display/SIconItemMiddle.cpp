/*
 * Supplies its own layout and size; the callback is overridden because the scale constants are
 * static and the base would use its own.
 */
#include "Common/Display/SIconItemMiddle.h"

SIconItemMiddle::SIconItemMiddle(int priority) : SIconItem("SIconItemMiddle.xml", kSize, priority) {}

SIconItemMiddle* SIconItemMiddle::create(int priority) {
    SIconItemMiddle* item = new SIconItemMiddle(priority);
    item->init();
    item->autorelease();
    return item;
}

void SIconItemMiddle::loadImageCallback(engine::Object* object) {
    showImage(object, kIconScale, kStarIconScale);
}
