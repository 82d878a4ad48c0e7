// The radar store. A process-wide singleton, main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"

class RadarInfoCtrl : public CModuleBase {
public:
    // Created with its message ids registered on first use.
    static RadarInfoCtrl* shareRadarInfoCtrl();
    // Deletes the singleton; the next share makes a fresh one.
    static void releaseRadarInfoCtrl();

    ~RadarInfoCtrl() override;

    void Init() override;

private:
    RadarInfoCtrl();
};
