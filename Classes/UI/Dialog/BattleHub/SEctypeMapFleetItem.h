// One of the player's fleets as a row of a fleet list (208 x 104, layout
// "SEctypeMapFleetItem.xml"); its 64-bit id is the fleet id. "1" the fleet
// name, "2" the selection mark, "3" the commander card, "4" the leading
// ship body, "5" the ship count and "12" the commander level (formats with
// one integer), "6" the He3 bar, "13" the commander experience bar. A tap
// toggles the selection (only once the layout is built) before the list's
// callback hears of it. The first visit asks for the fleet record (1371);
// the owning dialog marks the row dirty when 1372 arrives. While tutorial 0
// runs, a fleet without a record is built from the ShipTeam table.
// Main thread only.
#pragma once

#include "DataCtrl/ShipRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SIconItem;
class SProgressBar;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SEctypeMapFleetItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SEctypeMapFleetItem.xml";
    static constexpr float kWidth = 208.f;
    static constexpr float kHeight = 104.f;
    static constexpr int kExpBarMinWidth = 16;

    ~SEctypeMapFleetItem() override;
    // Autoreleased; null when the button does not build.
    static SEctypeMapFleetItem* create();

    void setInfo(const MSG_RESP_JUMPGALAXYSHIP_TEMP* fleet);
    const MSG_RESP_GALAXYSHIP_TEMP& getFleet() const { return m_fleet; }
    void setSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    int He3() const;
    int NeedHe3() const;
    int getCombatValue() const { return m_combatValue; }

    bool initLayout() override;
    void updateData() override;
    void buttonClick() override;
    void onRequestCommanderInfo(engine::Object* message);

    // The fleet record of a ShipTeam row for tutorial 0: name cut to the
    // record's field, slots from "TeamInfo" (slots outside 0-8 ignored),
    // fully loaded with He3; the entry's body is the highest ranked one.
    static void buildGuideFleet(int64_t teamId, MSG_RESP_SHIPTEAMINFO& record, MSG_RESP_GALAXYSHIP_TEMP& entry);

private:
    SEctypeMapFleetItem();
    void colourName();
    void fillExpBar(int64_t commanderId);

    MSG_RESP_GALAXYSHIP_TEMP m_fleet;
    bool m_selected = false;
    bool m_observing = false;
    int64_t m_commanderId = -1;
    int m_combatValue = 0;
    engine::LabelTTF* m_name = nullptr;  // controls of the layout
    engine::Node* m_mark = nullptr;
    SIconItem* m_card = nullptr;
    engine::Sprite* m_body = nullptr;
    engine::LabelTTF* m_count = nullptr;
    SProgressBar* m_he3 = nullptr;
    engine::LabelTTF* m_level = nullptr;
    SProgressBar* m_exp = nullptr;
};
