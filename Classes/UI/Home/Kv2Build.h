// A building on the home or space-port map: a node of one building type
// holding the building's sprite, a preview (hue) mark and the task arrow.
// The least the tutorial needs of it. Main thread only.
#pragma once

#include <string>

#include "DataCtrl/BuildRecords.h"

#include "engine/Node.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class Kv2Build : public engine::Node {
public:
    static constexpr const char* kArrowFrame = "guide_arrow.png";
    static constexpr int kArrowTag = 9001;

    // Autoreleased; the sprite shows the frame (or its fallback) centred at
    // the node's origin; the node takes the sprite's size.
    static Kv2Build* create(int buildType, const std::string& frameName);

    int getBuildType() const { return m_buildType; }
    engine::Sprite* getBuildingSprite() const { return m_sprite; }
    void setHueMode(bool hue) { m_hue = hue; }
    bool isHueMode() const { return m_hue; }
    // The building's entry from the stored building list; a building placed
    // in preview has none.
    void setBuildingEntry(const MSG_RESP_BUILDINFO_TEMP& entry) {
        m_entry = entry;
        m_hasEntry = true;
    }
    bool hasBuildingEntry() const { return m_hasEntry; }
    const MSG_RESP_BUILDINFO_TEMP* getBuildingEntry() const { return m_hasEntry ? &m_entry : nullptr; }

    // The touch lies on the building's sprite, (0, 0, its size).
    bool touchInFrameRect(engine::Touch* touch) const;
    // The bobbing "guide_arrow.png" above the building, replacing an earlier one.
    void showTaskGuideArrow();

private:
    Kv2Build() = default;
    bool initWith(int buildType, const std::string& frameName);

    int m_buildType = -1;
    bool m_hue = false;
    bool m_hasEntry = false;
    MSG_RESP_BUILDINFO_TEMP m_entry = {};
    engine::Sprite* m_sprite = nullptr;  // a child
};
