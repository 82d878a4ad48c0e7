// A thin row carrying a group title ("ShipRDBlueprintSpacerItem.xml": "0"
// background stretched to the row, "1" title), width x 50. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

class ShipRDBlueprintSpacerItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "ShipRDBlueprintSpacerItem.xml";
    static constexpr float kHeight = 50.f;

    // Autoreleased; null when initialisation fails.
    static ShipRDBlueprintSpacerItem* create(const char* title, int width);

    // A null title stores an empty text.
    void setTip(const char* title);
    const std::string& getTip() const { return m_title; }
    engine::LabelTTF* getTitleLabel() const { return m_titleLabel; }

    bool initLayout() override;
    void updateData() override;

private:
    ShipRDBlueprintSpacerItem();
    ~ShipRDBlueprintSpacerItem() override;

    std::string m_title;
    engine::LabelTTF* m_titleLabel = nullptr;  // controls of the layout
    engine::Scale9Sprite* m_background = nullptr;
};
