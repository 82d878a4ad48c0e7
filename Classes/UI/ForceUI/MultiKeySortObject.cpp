/*
 * Defines the virtual destructor of the sort key interface.
 */
#include "UI/ForceUI/MultiKeySortObject.h"

MultiKeySortObject::~MultiKeySortObject() = default;
