// One pirate difficulty row (260 x 61, layout
// "SCorpsPirateSelectBoxItem.xml"); its tag is the difficulty, kTemplateTag
// the measuring row, which shows nothing. "1" the difficulty picture
// (always grey), "2" the difficulty number (a format with one integer),
// "3" the panel of an open row with "3/1" the honour and "3/2" the wealth
// needed, "4" the panel of a closed row with "4/1" the alliance level
// needed; met needs in white, unmet in red. Open: the player is the member
// who may choose, the level is met and the pirate progress reaches the
// difficulty - 1. A tap refuses with a toast (no attempt left, too little
// wealth, not the choosing member) or, on an open row, changes to the
// pirate-defence dialog with the difficulty. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SCorpsPirateSelectBoxItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsPirateSelectBoxItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kHeight = 61.f;
    static constexpr int kTemplateTag = -2;
    static constexpr float kToastSeconds = 3.5f;

    ~SCorpsPirateSelectBoxItem() override;
    // Autoreleased; null when the button does not build.
    static SCorpsPirateSelectBoxItem* create();

    void buttonClick() override;
    bool initLayout() override;
    void updateData() override;

    bool isLevelMet() const { return m_levelMet; }
    bool isWealthMet() const { return m_wealthMet; }
    bool hasAttemptLeft() const { return m_attemptLeft; }
    bool isOpen() const { return m_open; }

private:
    SCorpsPirateSelectBoxItem();
    // The flags from the alliance record and the difficulty's row.
    void computeFlags();

    bool m_levelMet = false;
    bool m_wealthMet = false;
    bool m_attemptLeft = false;
    bool m_open = false;
    engine::Sprite* m_picture = nullptr;  // controls of the layout
    engine::LabelTTF* m_number = nullptr;
    engine::LabelTTF* m_honour = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_wealth = nullptr;
    engine::Node* m_openPanel = nullptr;
    engine::Node* m_closedPanel = nullptr;
};
