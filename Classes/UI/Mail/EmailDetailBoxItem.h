// One destroyed fleet of a ship-loss report ("EmailDetailBoxItem.xml",
// 764 x 112): "1" the commander (SIconItem), "2" the fleet's name, "3" its
// ship-loss rows (SScale9ButtonList), "4" the commander's level and "5/1"
// the badge number. The row keeps its own copy of the fleet entry, so it
// outlives the report it came from. Main thread only.
#pragma once

#include "DataCtrl/ReportRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
}  // namespace engine
class SIconItem;
class SScale9ButtonList;

class EmailDetailBoxItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "EmailDetailBoxItem.xml";
    static constexpr float kWidth = 764.f;
    static constexpr float kHeight = 112.f;

    // Autoreleased; null when the base init fails.
    static EmailDetailBoxItem* create();

    bool initLayout() override;
    void updateData() override;
    // Copies the entry (null forgets it).
    void setInfo(const SHIPTEAMDIE_TEMP* entry);
    const SHIPTEAMDIE_TEMP* getInfo() const { return m_hasEntry ? &m_entry : nullptr; }
    void LoadShipDieInfo();

    SScale9ButtonList* getLossList() const { return m_losses; }

private:
    EmailDetailBoxItem();
    ~EmailDetailBoxItem() override = default;

    SIconItem* m_commander = nullptr;  // controls of the layout
    engine::LabelTTF* m_name = nullptr;
    SScale9ButtonList* m_losses = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_badge = nullptr;
    SHIPTEAMDIE_TEMP m_entry{};
    bool m_hasEntry = false;
};
