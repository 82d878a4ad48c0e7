// One timed row of the profile's buff list ("SPlayerInfoUIItem.xml"): kind 1
// the VIP status (index 0-2 for VIP types 9-11, -1 none), kind 2 the
// protection shield. Controls under "18": "1" icon, "2" time, "3" name, "4"
// use button (VIP dialog or the mall's shield page), "5" active marker, "6"
// second button (kept hidden, its child "1" shown), "7" spare label. While
// drawn the row counts its time down; at 0 the time and marker hide and the
// icon turns grey. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SPlayerInfoUIItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SPlayerInfoUIItem.xml";

    // Sized (window width / 2 - 62) x 116, autoreleased; null on failure.
    static SPlayerInfoUIItem* create();

    SPlayerInfoUIItem();
    void setInfo(int kind, int index, int seconds);
    void visit() override;
    bool initLayout() override;
    void updateData() override;
    void onUseClick(engine::Node* sender, void* data);

    int getKind() const { return m_kind; }
    int getIndex() const override { return m_index; }
    double getRemaining() const { return m_remaining; }

private:
    void countDown();

    int m_kind = 0;
    int m_index = -1;
    int m_seconds = 0;
    double m_remaining = 0;
    int64_t m_lastMs = 0;
    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::LabelTTF* m_timeLabel = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    CMScale9Button* m_useButton = nullptr;
    engine::Node* m_activeMarker = nullptr;
    engine::Node* m_secondButton = nullptr;
    engine::Node* m_secondButtonChild = nullptr;
    engine::LabelTTF* m_spareLabel = nullptr;
};
