// The building controller: the building list last received from the server.
// Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CModuleBase.h"

class BuildInfoCtrl : public CModuleBase {
public:
    BuildInfoCtrl();
    ~BuildInfoCtrl() override;

    void Init() override;
    void clear() override;

    // Takes a full list (the hub calls it on 1203); a count beyond the
    // capacity is clamped.
    void SetBuildInfo(const MSG_RESP_BUILDINFO* record);
    const MSG_RESP_BUILDINFO* GetBuildInfo() const { return &m_buildInfo; }
    // A new or rebuilt building (the hub calls it on 1201).
    void do_MSG_RESP_CREATEBUILD(const unsigned char* data, int length);
    // Highest level of the player's buildings of that type, -1 if none.
    int getBuildingLevelByID(int type) const;

private:
    MSG_RESP_BUILDINFO m_buildInfo;
};
