// A row of the registration screen's portrait list (112 x 112, layout
// "RegisterUIIconItem.xml"): its tag is the portrait id, -2 for the random
// entry. The icon "1" shows the portrait ("SmallCommandRandom.png" for the
// random entry); "2" is the cell's frame. Selection leaves the row's look
// unchanged (the screen's preview shows the choice). Main thread only.
#pragma once

#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

namespace engine {
class Sprite;
}

class RegisterUIIconItem : public SScale9ToggleButtonItemBase {
public:
    static constexpr int kRandomId = -2;
    static constexpr float kCellSize = 112.f;
    static constexpr const char* kRandomFrame = "SmallCommandRandom.png";

    // Initialised, sized and autoreleased; null when initialisation fails.
    static RegisterUIIconItem* create();

    RegisterUIIconItem();
    ~RegisterUIIconItem() override;

    void setToggleIndex(int) override {}
    bool initLayout() override;
    void updateData() override;

    engine::Sprite* getIcon() const { return m_icon; }

private:
    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::Node* m_frame = nullptr;
};
