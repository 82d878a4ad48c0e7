// A bright band that runs down a stack of 13 short lines (a scan over an
// icon): every 0.06 s the line under the cursor lights at 255 with a trail
// of 175 and 95 above it, the rest stay at 50; a sweep takes 16 ticks.
#pragma once

#include "Common/Effects/SActionNode.h"

namespace engine {
class Sprite;
}

class ActionIconScan : public SActionNode {
public:
    static constexpr int kLineCount = 13;
    static constexpr float kTick = 0.06f;

    // Autoreleased; null when a line cannot be made.
    static ActionIconScan* create();
    bool init() override;

    // Schedules the scan.
    void startAction() override;
    // One tick of the scan.
    void updateScan(float dt);

    engine::Sprite* getLine(int index) const;
    int getCursor() const { return m_cursor; }

private:
    void setLineOpacity(int index, int opacity);

    engine::Sprite* m_lines[kLineCount] = {};  // children
    int m_cursor = 0;
};
