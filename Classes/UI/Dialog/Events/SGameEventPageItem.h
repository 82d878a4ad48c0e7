// One row of the game-event page: the announcement at an index of the HTTP
// services' list, with its kind's name ("1"), its title ("2"), its badge
// ("3/1") and a background that cycles through ten images by the index
// ("3/3", a nine-slice the size of the row). Row layout
// "SGameEventPageItem.xml". An index that no longer names an announcement
// leaves the row as it is. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class SGameEventPageItem : public SScale9ButtonItemBase {
public:
    static constexpr float kHeight = 120.f;
    static constexpr float kWidthInset = 106.f;

    // Autoreleased, (visible width - 106) x 120; null when the base init fails.
    static SGameEventPageItem* create(int index);
    // The badge of an announcement type, null for a type not listed.
    static const char* badgeOf(int type);

    void setInfo(int index);
    int getID() const { return m_index; }
    int getKind() const { return m_kind; }
    bool initLayout() override;
    void updateData() override;
    void onButtonOKClick(engine::Node*, void*) {}

private:
    SGameEventPageItem();
    ~SGameEventPageItem() override = default;

    int m_index = -1;
    int m_kind = -1;
    engine::LabelTTF* m_kindLabel = nullptr;  // layout nodes, owned by the layout
    engine::LabelTTF* m_title = nullptr;
    engine::Sprite* m_badge = nullptr;
    engine::Scale9Sprite* m_background = nullptr;  // stretched to the row
};
