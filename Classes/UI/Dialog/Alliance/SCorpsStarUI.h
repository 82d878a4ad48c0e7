// The resource-star map (DialogType 57, "SCorpsStarUI.xml", priority -75):
// one area of 24 stars at a time. "3" back, "2/1" the area label (a format
// with one integer), "2/2" and "2/3" the previous and next area, "1/1" the
// star field whose children tagged 1 to 24 are the star controls, "1/2/1" a
// decoration node updated every frame while the dialog is on stage, "10"
// the information box, "2/4" the rules box that the button "2/5" opens.
// Reply 1953 fills the slots (slot = index % 24 + 1); its count is clamped
// to the records the message holds. Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/SDialogBase.h"

class CMButton;
class SButton;
class SCorpsResourceInfoBox;
class SCorpsResourceRuleBox;
class SCorpsStarUIItem;
namespace engine {
class LabelTTF;
}

class SCorpsStarUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SCorpsStarUI.xml";
    static constexpr int kDialogType = 57;
    static constexpr int kPriority = -75;
    static constexpr int kStarsPerArea = 24;

    SCorpsStarUI();
    ~SCorpsStarUI() override;

    // Opens the map (over a current dialog it waits on the back stack,
    // `cleanup` passed on) and asks for the area of `starIndex`.
    static void show(int starIndex, bool cleanup);
    // The star visit: HUD mode 5, the galaxy map's visit target on the star,
    // the space-port view.
    static void visitStar(int64_t starId, uint8_t starType, int state);
    // The player's alliance id, -1 for none.
    static int64_t playerAllianceId();

    void setArea(int area);
    void updateStarArea();
    void On_MSG_RESP_RES_STAR_LIST(engine::Object* object);
    void showInfo(const RESSTAR_INFO& info);
    void onButtonClick(engine::Node* sender, void* data);

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    int getArea() const { return m_area; }
    int getAreaCount() const { return m_areaCount; }
    SCorpsStarUIItem* getStar(int slotTag) const;
    SCorpsResourceInfoBox* getInfoBox() const { return m_infoBox; }
    SCorpsResourceRuleBox* getRuleBox() const { return m_ruleBox; }

private:
    int m_area = -1;
    int m_areaCount = 0;
    CMButton* m_back = nullptr;  // controls of the layout
    engine::LabelTTF* m_areaLabel = nullptr;
    SButton* m_prev = nullptr;
    SButton* m_next = nullptr;
    engine::Node* m_field = nullptr;
    engine::Node* m_decoration = nullptr;
    SCorpsResourceInfoBox* m_infoBox = nullptr;
    CMButton* m_rules = nullptr;
    SCorpsResourceRuleBox* m_ruleBox = nullptr;
};
