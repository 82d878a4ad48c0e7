// The instance controller: the current instance and stage, and the last
// instance-state record. Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/EctypeRecords.h"

class CEctypeInfoCtrl : public CModuleBase {
public:
    CEctypeInfoCtrl();
    ~CEctypeInfoCtrl() override;

    void Init() override;
    void clear() override;

    void setEctypeId(int id) { m_ectypeId = id; }
    int getEctypeId() const { return m_ectypeId; }  // -1 = none
    void setTollgateId(int id) { m_tollgateId = id; }
    int getTollgateId() const { return m_tollgateId; }
    MSG_RESP_ECTYPESTATE getEctypeInfo() const { return m_ectypeState; }

private:
    int m_ectypeId = -1;
    int m_tollgateId = 0;
    MSG_RESP_ECTYPESTATE m_ectypeState;
};
