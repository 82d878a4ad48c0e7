// One cell of the portrait chooser's grid (110 x 110, layout
// "PortraitChooseItem.xml"): the portrait's icon "1/3", and while the
// portrait is not owned the price tag "2" with the price "2/1". Free
// portraits (credit 0 or less) are owned from the start and stay owned.
// The cell shows no button background and no pressed look.
// Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class PortraitChooseItem : public SScale9ButtonItemBase {
public:
    static constexpr float kCellSize = 110.f;

    // Initialised and autoreleased; null when initialisation fails. A null
    // or empty photo shows "NullFrame.png".
    static PortraitChooseItem* create(int headId, int credit, const char* photo);

    PortraitChooseItem(int headId, int credit, const char* photo);
    ~PortraitChooseItem() override;

    bool init() override;
    void buttonDown() override {}
    void buttonUp() override {}
    bool initLayout() override;
    void updateData() override;

    int getHeadId() const { return m_headId; }
    int getCredit() const { return m_credit; }
    std::string getPhoto() const { return m_photo; }
    bool isActivated() const { return m_activated; }
    // Ignored for a free portrait; otherwise stored and refreshed.
    void setActivated(bool activated);

private:
    int m_headId;
    int m_credit;
    std::string m_photo;
    bool m_activated;
    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::Node* m_priceTag = nullptr;
    engine::LabelTTF* m_priceLabel = nullptr;
};
