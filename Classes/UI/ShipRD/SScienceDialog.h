// The technology dialog (dialog type 3): the least the task go-there helper
// needs: the tab shown and the technology asked for. Layout
// "SScienceDialog.xml". Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SScienceDialog : public SDialogBase {
public:
    static constexpr int kDialogType = 3;

    SScienceDialog();
    ~SScienceDialog() override = default;

    // Shows a category tab.
    bool setContent(unsigned int tab) override;
    // Opens the tab that holds a technology and remembers it for the arrow.
    void setContentByTechId(int techId);
    int getTab() const { return m_tab; }
    int getTechId() const { return m_techId; }

private:
    int m_tab = -1;
    int m_techId = -1;
};
