// The shipyard (dialog type 70, "SShipBuildUI.xml", priority -75): a frame
// whose layout holds the queue page "SShipBuildPage". No state of its own.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SShipBuildPage;

class SShipBuildUI : public SDialogBase {
public:
    static constexpr int kDialogType = 70;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SShipBuildUI.xml";
    static constexpr const char* kPagePath = "2";

    SShipBuildUI();
    ~SShipBuildUI() override;

    // Changes to the shipyard (the current dialog waits on the back stack)
    // or opens it when no dialog is shown; the argument has no effect.
    static void show(int type);
    void setType(int) {}

    SShipBuildPage* getPage();
};
