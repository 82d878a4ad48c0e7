// One alliance of the join page's list (260 x 61, then its layout's size;
// layout "SCorpsJoinPageItem.xml"): the node "1" holds the unselected (0)
// and selected (1) looks, the sprite "5" the flag, the labels "2" the name,
// "3" the join type and "4/1" the ranking value. A row tagged -2 is the
// page's measuring template and never fills itself. Main thread only.
#pragma once

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

namespace engine {
class Sprite;
}

class SCorpsJoinPageItem : public SScale9ToggleButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsJoinPageItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kHeight = 61.f;
    static constexpr int kTemplateTag = -2;

    // Initialised, sized and autoreleased; null when initialisation fails.
    static SCorpsJoinPageItem* create();

    SCorpsJoinPageItem();
    ~SCorpsJoinPageItem() override;

    void setInfo(const MSG_RESP_CONSORTIARANK_TEMP& entry);
    const MSG_RESP_CONSORTIARANK_TEMP& getInfo() const { return m_entry; }

    bool initLayout() override;
    void updateData() override;

private:
    MSG_RESP_CONSORTIARANK_TEMP m_entry;
    engine::Sprite* m_flag = nullptr;  // controls of the layout
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_joinType = nullptr;
    engine::LabelTTF* m_value = nullptr;
};
