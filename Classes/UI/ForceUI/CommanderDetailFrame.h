// The commander detail dialog (dialog type 16) on "CommanderDetailFrame.xml":
// its title bar and, so far, the commander it shows and whether it only
// shows it. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class CommanderDetailFrame : public SDialogBase {
public:
    static constexpr int kDialogType = 16;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "CommanderDetailFrame.xml";

    CommanderDetailFrame();
    ~CommanderDetailFrame() override;

    void setCommanderId(long long id) { m_commanderId = id; }
    long long getCommanderId() const { return m_commanderId; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

private:
    long long m_commanderId = -1;
    bool m_readOnly = false;
};
