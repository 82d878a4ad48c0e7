// The alliance upgrade box of the information page (layout element
// "SCorpsUpgradeBox", look "SCorpsUpgradeBox.xml", root a pop-up frame whose
// close runs onLayerClose): the title "1/2/10", and below "7" the capacity
// and bonus line "1" (seven integers: Number, Grid, Efficiency five times),
// the upkeep "2" (Maintenance), the cost "3/1", the duration "4" and the
// upgrade button "5". Each opening fills it from the next level's row of
// the alliance table and the stored alliance record: a cost above the
// alliance's wealth shows red and disables the button, whose tap then only
// toasts. Upgrade sends 1583; any tap closes the box. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class CustomLabelTTF;

class SCorpsUpgradeBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsUpgradeBox.xml";
    static constexpr float kToastSeconds = 3.5f;

    explicit SCorpsUpgradeBox(int priority);
    ~SCorpsUpgradeBox() override;

    bool initLayout() override;
    void onShow() override;
    void onButtonClick(engine::Node* sender, void* data);
    void onLayerClose();

    CMScale9Button* getUpgradeButton() const { return m_upgrade; }
    engine::LabelTTF* getCostLabel() const { return m_cost; }

private:
    void onFrameClosed(engine::Node* sender, void* data);
    void fill();

    CustomLabelTTF* m_title = nullptr;  // controls of the layout
    engine::LabelTTF* m_capacity = nullptr;
    engine::LabelTTF* m_upkeep = nullptr;
    engine::LabelTTF* m_cost = nullptr;
    engine::LabelTTF* m_time = nullptr;
    CMScale9Button* m_upgrade = nullptr;
};

class SCorpsUpgradeBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
