// The held resource-star page of the resource-star dialog: the layout
// element "SCorpsResourcesUIOwnerPage", its look
// "SCorpsResourcesUIOwnerPage.xml" loaded on its first visible draw at the
// element's priority - 1. "2" the row list; "3/1/1/1" to "3/1/5/1" the
// alliance's efficiency above its level's (a format with one integer each),
// "3/3" the stars held and the cap (a format with two integers). Shown with
// an empty list it asks for the alliance's stars (1580) and lists the
// reply 1581 in its order, at most its 10 slots and what its length holds;
// 1360 (fleets sent to a held star) shows its refusal toasts. Main thread
// only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Geometry.h"

class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class SCorpsResourcesUIOwnerPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourcesUIOwnerPage.xml";
    static constexpr int kEfficiencyLabels = 5;
    static constexpr float kToastSeconds = 3.5f;

    explicit SCorpsResourcesUIOwnerPage(int priority);
    ~SCorpsResourcesUIOwnerPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void OnRequestConsortiaField(engine::Object* object);
    void OnRequestGOTORESOURCESTAR(engine::Object* object);

    SScale9ButtonList* getList() const { return m_list; }

private:
    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::LabelTTF* m_efficiency[kEfficiencyLabels] = {};
    engine::LabelTTF* m_stars = nullptr;
};

class SCorpsResourcesUIOwnerPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
