// One possible reward of an instance (46 x 46, layout
// "SEctypeMapRewardItem.xml"): an item (category 0, by prop id) with its
// name, or a resource (category 1, by reward kind) by its icon. "1/1" the
// icon, "1/2" the name, "4" hidden at each refresh, "5" the frame image.
// Tapping an item opens its description box (the row's tag is the prop id).
// Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

class SIconItem;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SEctypeMapRewardItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SEctypeMapRewardItem.xml";
    static constexpr float kSize = 46.f;
    enum { kCategoryItem = 0, kCategoryResource = 1 };

    ~SEctypeMapRewardItem() override;
    // Autoreleased; null when the button does not build.
    static SEctypeMapRewardItem* create();

    void setInfo(int value, int amount, int category);
    void setInstrumentVisible(bool visible) { m_nameVisible = visible; }
    void setFrameName(const char* image);
    void onMoreInfoClick(engine::Node* sender, void* data);

    int getValue() const { return m_value; }
    int getAmount() const { return m_amount; }
    int getCategory() const { return m_category; }
    // The icon kind of a resource reward kind; -1 for none.
    static int iconKindOf(int rewardKind);

    bool initLayout() override;
    void updateData() override;

private:
    SEctypeMapRewardItem();

    int m_value = 0;
    int m_amount = 0;
    int m_category = 0;
    bool m_nameVisible = true;
    SIconItem* m_icon = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Node* m_hidden = nullptr;
};
