// One flag of the alliance settings dialog (layout "SCorpsSettingUIItem.xml",
// 80 x 80): sprite "1" shows "corp_%d.png" of the row's tag. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

namespace engine {
class Sprite;
}

class SCorpsSettingUIItem : public SScale9ToggleButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsSettingUIItem.xml";
    static constexpr float kSize = 80.f;

    static SCorpsSettingUIItem* create();
    SCorpsSettingUIItem();
    ~SCorpsSettingUIItem() override;

    bool initLayout() override;
    void updateData() override;

private:
    engine::Sprite* m_flag = nullptr;  // a node of the layout
};
