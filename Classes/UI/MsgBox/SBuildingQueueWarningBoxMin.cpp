/*
 * Builds the small variant on the base class's machinery: the constructor hands over its own
 * layout with the small flag, and the accessors share the base's slot(true), read again after
 * attach and cast back to this type.
 */
#include "UI/MsgBox/SBuildingQueueWarningBoxMin.h"

SBuildingQueueWarningBoxMin::SBuildingQueueWarningBoxMin() : SBuildingQueueWarningBox(kLayout, true) {}

SBuildingQueueWarningBoxMin::~SBuildingQueueWarningBoxMin() = default;

SBuildingQueueWarningBoxMin* SBuildingQueueWarningBoxMin::getSingleton() {
    if (!slot(true)) attach(new SBuildingQueueWarningBoxMin());
    return static_cast<SBuildingQueueWarningBoxMin*>(slot(true));
}

SBuildingQueueWarningBoxMin* SBuildingQueueWarningBoxMin::getInstance() {
    return static_cast<SBuildingQueueWarningBoxMin*>(slot(true));
}

void SBuildingQueueWarningBoxMin::releaseInstance() {
    if (SBuildingQueueWarningBoxMin* box = getInstance()) box->onRemove(nullptr, nullptr);
}
