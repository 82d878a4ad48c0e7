// The technology controller: technologies and the research speed-up.
// Held by value in the player hub; main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/CModuleBase.h"

class TechInfoCtrl : public CModuleBase {
public:
    TechInfoCtrl();
    ~TechInfoCtrl() override;

    void Init() override;
    void clear() override;

    // Research speed-up in percent (from every stored resource record).
    int16_t getIncTechPercent() const { return m_incTechPercent; }
    void setIncTechPercent(int16_t percent) { m_incTechPercent = percent; }

private:
    int16_t m_incTechPercent = 0;
};
