// The small building-queue warning box: the credits choice and the one of
// the queue and VIP offers that applies (see SBuildingQueueWarningBox), from
// "xml/UI/Dialog/SBuildingQueueWarningBoxMin.xml"; its panel shows only when
// one offer does not apply. Built anew for each use. Main thread only.
#pragma once

#include "UI/MsgBox/SBuildingQueueWarningBox.h"

class SBuildingQueueWarningBoxMin : public SBuildingQueueWarningBox {
public:
    static constexpr const char* kLayout = "SBuildingQueueWarningBoxMin.xml";

    static SBuildingQueueWarningBoxMin* getSingleton();
    static SBuildingQueueWarningBoxMin* getInstance();  // null while there is none
    static void releaseInstance();

    using SBuildingQueueWarningBox::refreshVIPInfo;

private:
    SBuildingQueueWarningBoxMin();
    ~SBuildingQueueWarningBoxMin() override;
};
