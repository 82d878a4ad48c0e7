// A robot decoration that reloads its layout "RobotNPC.xml" every 15.5 s,
// which starts the layout's animations over. Made by create(); nothing keeps
// a reference. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class RobotNPC : public SFileNode {
public:
    static constexpr float kResetInterval = 15.5f;

    static RobotNPC* create();

    bool initLayout() override;
    void restart();
    void autoResetOnece(float dt);

protected:
    RobotNPC();
};
