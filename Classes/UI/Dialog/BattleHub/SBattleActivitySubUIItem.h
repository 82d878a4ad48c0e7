// One activity instance on the activity's instance list (640 x 120,
// "SBattleActivitySubUIItem.xml"): its level picture ("3", from the level
// table), level "9" and stamina cost "10"; while the player's level is below
// "UserLev" it is grey, takes no touches and shows the prerequisite group
// "2/3" with the level needed ("12"). The confirmation checks the entries
// left, the stamina and the instance state, then opens the instance map
// (41) on the activity instance. "2/1" shows the prerequisite instance on
// the normal tab. Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SBattleActivitySubUIItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SBattleActivitySubUIItem.xml";
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased, 640 x 120; null when the button does not build.
    static SBattleActivitySubUIItem* create(int ectypeId, int cost);

    void setInfo(int ectypeId, int cost);
    void setMainID(int id) {
        if (id > 0) m_activityId = id;
    }
    int getID() const { return m_ectypeId; }
    int getMainID() const { return m_activityId; }
    int getGoToTarget() const { return m_goTo; }
    bool isOpen() const { return m_open; }

    void setGrayMode(bool grey) override;
    bool initLayout() override;
    void updateData() override;
    void onButtonOKClick(engine::Node* sender, void* data);
    void onGoToPreEctypeClick(engine::Node* sender, void* data);
    void onMoreInfoClick(engine::Node* sender, void* data);

protected:
    SBattleActivitySubUIItem();
    ~SBattleActivitySubUIItem() override;

private:
    engine::Sprite* m_icon = nullptr;  // "3"
    int m_ectypeId = 0;
    int m_activityId = 0;
    int m_fleetCount = 0;
    int m_cost = 0;
    int m_goTo = -1;  // the prerequisite instance; negative: nothing to show
    bool m_open = false;
    engine::LabelTTF* m_level = nullptr;     // "9"
    engine::LabelTTF* m_costLabel = nullptr; // "10"
    engine::Node* m_pre = nullptr;           // "2/3"
    engine::LabelTTF* m_required = nullptr;  // "12"
};
