// The HUD's head panel: the portrait ("SmallCommandRandom.png" at 0.75,
// centred at (66, -60)) and the level label (level + 1, "Droid Sans" 28,
// (246, 255, 205), at (20, -33), turned 9 degrees). Layouts place it with
// the element "FaceUI". The head button, the portrait answers and the
// notification observers come with the HUD.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class FaceUI : public engine::Layer {
public:
    // Autoreleased; the name is taken and not used.
    static FaceUI* create(const std::string& name);
    using engine::Layer::init;
    virtual bool init(const std::string& name);

    // Shows level + 1 (through the localised "%d" format); the level shown
    // already changes nothing.
    void setLevel(int level);
    int getShownLevel() const { return m_shownLevel; }

    engine::Sprite* getPortrait() const { return m_portrait; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLabel; }

private:
    engine::Sprite* m_portrait = nullptr;      // a child
    engine::LabelTTF* m_levelLabel = nullptr;  // a child
    long long m_shownPlayer = -1;
    int m_headKind = 0;
    int m_shownLevel = -1;
};
