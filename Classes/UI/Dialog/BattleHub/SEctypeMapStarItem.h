// A two-state toggle row (94 x 86, layout "SEctypeMapStarItem.xml") that
// shows its tag ("30", a format with one integer), a selected marker "4"
// (shown at index 1 while not grey) and a grey marker "3". Layouts place it
// by the element name "SEctypeMapStarItem". Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

class SEctypeMapStarItem : public SScale9ToggleButtonItemBase {
public:
    static constexpr const char* kLayout = "SEctypeMapStarItem.xml";
    static constexpr float kWidth = 94.f;
    static constexpr float kHeight = 86.f;

    ~SEctypeMapStarItem() override;
    // Autoreleased; null when the button does not build.
    static SEctypeMapStarItem* create();

    void setGrayMode(bool gray) override;
    void setToggleIndex(int index) override;
    void setInfo(int, int) {}
    bool initLayout() override;
    void updateData() override {}

private:
    SEctypeMapStarItem();

    engine::Node* m_grey = nullptr;
    engine::Node* m_selected = nullptr;
};

class SEctypeMapStarItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
