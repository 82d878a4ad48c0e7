// One row of the create page's flag list (80 x 80, layout
// "SCorpsCreatePageItem.xml"): its tag is the flag number, the sprite "1"
// shows "corp_<tag>.png". Main thread only.
#pragma once

#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

namespace engine {
class Sprite;
}

class SCorpsCreatePageItem : public SScale9ToggleButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsCreatePageItem.xml";
    static constexpr float kCellSize = 80.f;
    static constexpr float kDownScale = 0.9f;

    // Initialised, sized and autoreleased; null when initialisation fails.
    static SCorpsCreatePageItem* create();

    SCorpsCreatePageItem();
    ~SCorpsCreatePageItem() override;

    bool initLayout() override;
    void updateData() override;

    engine::Sprite* getFlag() const { return m_flag; }

private:
    engine::Sprite* m_flag = nullptr;  // control of the layout
};
