// The attacked resource-star page of the resource-star dialog: the layout
// element "SCorpsResourcesUIAttackPage", its look
// "SCorpsResourcesUIAttackPage.xml" loaded on its first visible draw at the
// element's priority - 1; "2" the row list. Shown, it lists the attack
// records the alliance controller keeps (1959), by ascending star index,
// and follows each new 1959 while shown: the row of that star is refreshed,
// or added at the end. A row whose countdown passed zero is removed on the
// next frame and the rows below move up. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Geometry.h"

class SCorpsResourcesUIAttackPageItem;
class SScale9ButtonList;
struct CONSORTIA_ATTACKING_RESSTAR_INFO;

class SCorpsResourcesUIAttackPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUIAttackPage.xml";
    // The attack records of 1959 start at this offset.
    static constexpr int kInfoOffset = 4;

    explicit SCorpsResourcesUIAttackPage(int priority);
    ~SCorpsResourcesUIAttackPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void OnRequestCONSORTIA_ATTACKING_RES_STAR_INFO(engine::Object* object);
    // Removes every expired row and lays the others out from the top.
    void RemoveItem();
    // RemoveItem once, on the next frame.
    void scheduleRemoveItem();

    SScale9ButtonList* getList() const { return m_list; }
    SCorpsResourcesUIAttackPageItem* rowOf(int starIndex) const;

private:
    SCorpsResourcesUIAttackPageItem* addRow(const CONSORTIA_ATTACKING_RESSTAR_INFO& info);

    SScale9ButtonList* m_list = nullptr;  // of the layout
    engine::Size2 m_rowSize;
};

class SCorpsResourcesUIAttackPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
