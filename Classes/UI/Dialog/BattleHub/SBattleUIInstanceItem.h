// One normal instance on the paged instance map, on "SBattleUIInstanceItem.xml":
// the icon ("1/1") with its additive glow (tag 2 of "1"), the number ("100/2"),
// the stars ("100/3"), the commander portrait ("102/1") and the guide arrow
// ("2"). Its tag is the instance's "ID" in the instance table; a tag without
// a row keeps the layout defaults. A tap checks the prerequisite, the level
// and the instance state, then opens the instance map (41) on the instance.
// Before its layout loaded, setItemFadeIn fades every descendant
// (InstanceNodeLook). Main thread only.
#pragma once

#include "UI/Dialog/BattleHub/InstanceNodeItem.h"

class SBattleUIInstanceItem : public InstanceNodeItem {
public:
    static constexpr const char* kLayout = "SBattleUIInstanceItem.xml";
    static constexpr int kGuideId = 91;
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased; 255 x 255.
    static SBattleUIInstanceItem* create();

    bool initLayout() override;

    int getEctypeId() const { return m_ectypeId; }
    int getRequiredLevel() const { return m_requiredLevel; }
    int getPreEctypeId() const { return m_preEctypeId; }
    int getEctypeStarLevel() const;
    void setArrowNodeVisible(bool visible);

    // The page's reveal (setItemFadeIn): the icon to 204 (grey) or 144, the portrait
    // to full, the name plate to 152 (grey) or 255, the glow to 192, each from 0 in 1 s.
    void onAttackClick(engine::Node* sender, void* data);

    // (ID - 1) / 5 of an instance of the table; 0 for others.
    static int getPageId(int ectypeId);


protected:
    SBattleUIInstanceItem();
    ~SBattleUIInstanceItem() override;

private:
    int m_ectypeId = -1;
    int m_fleetCount = 0;
    int m_requiredLevel = 1;
    int m_preEctypeId = -1;
};

class SBattleUIInstanceItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
