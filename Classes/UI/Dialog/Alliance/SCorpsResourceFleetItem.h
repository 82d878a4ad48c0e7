// One fleet row of the resource-star fleet dialog (278 x 192, layout
// "SCorpsResourceFleetItem.xml"); its 64-bit id is the ship-team id. "1"
// the fleet name, "2" the selection mark; in "101": "3" the card-type
// frame, "3/1" the portrait, "4" the ship body, "5" the ship count (a
// format with one integer), "6" the He3 bar, "11" with "11/1" the card
// level, "7" the commander level (a format with one integer), "9" the
// supply button. A tap toggles the selection (only with a mark "2") before
// the list's callback hears of it. The details come from the fleet record
// (1372), asked for when the layout first loads. Main thread only.
#pragma once

#include "DataCtrl/ShipRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SButton;
class SProgressBar;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SCorpsResourceFleetItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsResourceFleetItem.xml";
    static constexpr float kWidth = 278.f;
    static constexpr float kHeight = 192.f;
    // The size of one entry of the jumpable-fleet list (1358).
    static constexpr int kJumpEntrySize = 64;

    ~SCorpsResourceFleetItem() override;
    // Autoreleased; null when the button does not build.
    static SCorpsResourceFleetItem* create();

    void setInfo(const MSG_RESP_GALAXYSHIP_TEMP& fleet);
    // An entry of the jumpable-fleet list: team id at 32, ship count at 44,
    // ship body at 60 (kJumpEntrySize bytes).
    void setJumpInfo(const unsigned char* entry);
    const MSG_RESP_GALAXYSHIP_TEMP& getFleet() const { return m_fleet; }

    int He3() const;
    int NeedHe3() const;
    void UpdateHe3(int value);
    bool IsSelected() const { return m_selected; }
    void setSelected(bool selected);

    bool initLayout() override;
    void updateData() override;
    void buttonClick() override;
    void onClickSupplies(engine::Node* sender, void* data);
    void onConfirmSupplyFull(engine::Node* sender, void* data);

private:
    SCorpsResourceFleetItem();
    void colourName();
    void fitPortrait();

    MSG_RESP_GALAXYSHIP_TEMP m_fleet;
    bool m_selected = false;
    engine::LabelTTF* m_name = nullptr;  // controls of the layout
    engine::Node* m_mark = nullptr;
    engine::Sprite* m_cardFrame = nullptr;
    engine::Sprite* m_portrait = nullptr;
    engine::Size2 m_portraitBox;  // the layout's default portrait
    engine::Sprite* m_body = nullptr;
    engine::LabelTTF* m_count = nullptr;
    SProgressBar* m_bar = nullptr;
    engine::Node* m_cardLevel = nullptr;
    engine::LabelTTF* m_cardLevelLabel = nullptr;
    engine::LabelTTF* m_level = nullptr;
    SButton* m_supply = nullptr;
};
