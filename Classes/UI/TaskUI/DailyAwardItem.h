// One award cell of the daily award box: a resource amount (kinds 0 metal,
// 1 He3, 2 money, 3 credits, 4 debris, 5 badges, 6 honour, 7 SP) or a props
// item with its count, on the row layout "DailyAwardItem.xml" (158 x 158).
// A few cells in a wide list stand centred and the list does not scroll.
// Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class Sprite;
class LabelTTF;
}  // namespace engine

class DailyAwardItem : public SScale9ButtonItemBase {
public:
    static constexpr float kCellSize = 158.f;
    static constexpr int kKindCount = 8;

    // Autoreleased; null when the base init fails.
    static DailyAwardItem* create();
    static DailyAwardItem* createWithResource(int kind, int amount);
    static DailyAwardItem* createWithProps(int propsId, int count);

    void initWithValue(int kind, int amount, int propsId, int count);
    bool initLayout() override;
    void updateData() override;
    void updatePos() override;
    void setIcon(engine::Sprite* sprite, const std::string& name);
    using SScale9ButtonItemBase::setLabel;
    void setLabel(engine::LabelTTF* label, int value);

    int getResourceKind() const { return m_kind; }
    int getAmount() const { return m_amount; }
    int getPropsId() const { return m_propsId; }
    int getCount() const { return m_count; }

private:
    DailyAwardItem();
    ~DailyAwardItem() override = default;
    static DailyAwardItem* make(int kind, int amount, int propsId, int count);

    int m_kind = -1;
    int m_amount = 0;
    int m_propsId = -1;
    int m_count = 0;
    engine::Sprite* m_icon = nullptr;  // layout nodes, owned by the layout
    engine::LabelTTF* m_label = nullptr;
    engine::Node* m_unionMark = nullptr;
};
