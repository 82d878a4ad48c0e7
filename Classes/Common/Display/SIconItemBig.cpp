/*
 * Builds the icon from its own layout and size and passes its own two scales to the shared
 * showImage.
 */
#include "Common/Display/SIconItemBig.h"

SIconItemBig::SIconItemBig(int priority) : SIconItem("SIconItemBig.xml", kSize, priority) {}

SIconItemBig* SIconItemBig::create(int priority) {
    SIconItemBig* item = new SIconItemBig(priority);
    item->init();
    item->autorelease();
    return item;
}

void SIconItemBig::loadImageCallback(engine::Object* object) {
    showImage(object, kIconScale, kStarIconScale);
}
