// The effect sprite that the table-driven animations of ZurEvadi place on a
// parent: a sprite that starts on the frame "NullFrame.png" (the fallback
// picture when that frame is missing), with a type, an index and an attack
// type for its users. Main thread.
#pragma once

#include "engine/Sprite.h"

class BaseAnimate : public engine::Sprite {
public:
    // Autoreleased; null when no frame can be had for "NullFrame.png".
    static BaseAnimate* create();

    bool init() override;

    // Removes the sprite from its parent with clean-up (its actions stop);
    // the end-of-animation call. Safe as the call of one of its own actions.
    void removeFromParent();

    // The animate type: a row id of the effect table (0 when created).
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getAnimateType() const { return m_type; }
    void setAnimateType(int type) { m_type = type; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getAttackType() const { return m_attackType; }
    void setAttackType(int attackType) { m_attackType = attackType; }

protected:
    int m_type = 0;
    int m_index = 0;
    int m_attackType = 0;
};
