// One restricted instance on the restricted instance page, on
// "SBattleUIRestrictedItem.xml" (the paths of the normal instance node). Its
// tag is the row's "ID" in the restricted table; it opens when the row
// before it is passed (the first always). A role value of 3 disables it; 2
// needs props 932, offered through the quick pay box, before the instance
// map (41) opens on the instance. Before its layout loaded, setItemFadeIn
// fades every descendant. Main thread only.
#pragma once

#include "UI/Dialog/BattleHub/InstanceNodeItem.h"

class SBattleUIRestrictedItem : public InstanceNodeItem {
public:
    static constexpr const char* kLayout = "SBattleUIRestrictedItem.xml";
    static constexpr int kEntryItem = 932;
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased; 255 x 255.
    static SBattleUIRestrictedItem* create();

    bool initLayout() override;

    int getRestrictedId() const { return m_restrictedId; }
    int getPreviousRestrictedId() const { return m_previousId; }
    int getEctypeStarLevel() const;

    void onAttackClick(engine::Node* sender, void* data);
    // Opens the instance map on the restricted instance.
    void MakeSureAttack(engine::Node* sender, void* data);

    // (ID - 1) / 5 of a row of the restricted table; 0 for others.
    static int getPageId(int id);

protected:
    SBattleUIRestrictedItem();
    ~SBattleUIRestrictedItem() override;

private:
    int m_preEctypeId = -1;
    int m_restrictedId = -1;
    int m_previousId = -1;
    int m_fleetCount = 0;
};

class SBattleUIRestrictedItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
