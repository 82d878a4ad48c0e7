/*
 * Builds the 13 lines once in init() and then animates them by changing their opacity alone.
 * Nothing moves until startAction() schedules updateScan(); m_cursor carries the sweep from tick
 * to tick, 0 to 14 for the moving band and -1 for the closing reset.
 */
#include "Common/Effects/ActionIconScan.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Sprite.h"

ActionIconScan* ActionIconScan::create() {
    ActionIconScan* node = new ActionIconScan();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ActionIconScan::init() {
    if (!SActionNode::init()) return false;
    for (int i = 0; i < kLineCount; ++i) {
        engine::Sprite* line = ZurEvadi::createSprite("NullFrame.png");
        if (!line) return false;
        addChild(line);
        line->setPosition(engine::Vec2(-55.f, -26.f - 4.f * static_cast<float>(i)));
        line->setOpacity(50);
        // Widest in the middle of the band.
        float scaleX = 4.3f;
        if (i <= 5)
            scaleX = 0.8f + 0.7f * static_cast<float>(i);
        else if (i >= 7)
            scaleX = 0.8f + 0.7f * static_cast<float>(12 - i);
        line->setScaleX(scaleX);
        m_lines[i] = line;
    }
    m_cursor = 0;
    return true;
}

engine::Sprite* ActionIconScan::getLine(int index) const {
    return (index >= 0 && index < kLineCount) ? m_lines[index] : nullptr;
}

void ActionIconScan::setLineOpacity(int index, int opacity) {
    if (engine::Sprite* line = getLine(index)) line->setOpacity(static_cast<uint8_t>(opacity));
}

void ActionIconScan::startAction() {
    schedule(ENGINE_TIMER(ActionIconScan::updateScan), kTick);
}

void ActionIconScan::updateScan(float) {
    if (m_cursor == -1) {
        // The reset tick between sweeps.
        setLineOpacity(10, 50);
        setLineOpacity(11, 50);
        setLineOpacity(12, 50);
        m_cursor = 0;
        return;
    }
    static const int kTrail[] = {255, 175, 95};
    for (int k = 0; k < 3 && m_cursor - k >= 0; ++k)
        if (m_cursor - k < kLineCount) setLineOpacity(m_cursor - k, kTrail[k]);
    // Dims the line the trail has just left; for cursors 0 to 2 the index is negative and
    // getLine() makes this a no-op.
    setLineOpacity(m_cursor - 3, 50);
    ++m_cursor;
    if (m_cursor > 14) m_cursor = -1;
}
