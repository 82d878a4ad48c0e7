// The shipyard's queue page, layout element "SShipBuildPage"
// ("SShipBuildPage.xml"): the list "1" of five slots tagged 0 to 4, slot 0
// being tutorial target 51. Observes 1310 (an order created) for its whole
// life, and while shown 1312, 1367, 1315, 1204 and 1201, refreshing the
// slots from the ship controller's queue. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SScale9ButtonList;
class SShipBuildPageItem;

class SShipBuildPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SShipBuildPage.xml";
    static constexpr int kSlotCount = 5;
    static constexpr int kGuideTarget = 51;
    static constexpr int kDoneSound = 31;  // "EProduceShipCompleted"
    static constexpr float kToastSeconds = 3.5f;

    explicit SShipBuildPage(int priority);
    ~SShipBuildPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void setItemsDirty();
    SScale9ButtonList* getList() const { return m_list; }
    SShipBuildPageItem* getSlot(int position) const;
    int getRememberedLength() const { return m_queueLength; }

    void onCreated(engine::Object* message);
    void onRefresh(engine::Object* message);
    void onShipsDone(engine::Object* message);

private:
    SScale9ButtonList* m_list = nullptr;
    int m_queueLength = 0;
};
