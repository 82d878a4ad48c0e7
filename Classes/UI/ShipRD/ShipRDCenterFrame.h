// The ship research centre (dialog type 81, "ShipRDCenterFrame.xml",
// priority -77): the body-type tabs "4/1/1" (tags 1 to 3 show body types 0
// to 2; tag 4 only toasts and the previous tab comes back 0.25 s later), the
// back button "4/2", the blueprint list "5" (ready rows, then locked rows,
// rebuilt each time the dialog enters the scene), "7" the blueprint catalogue
// (ship bodies; this dialog waits on the back stack) and the new-blueprint panel
// "6" ("3" title, "4" list of ShipNewUnlockBlueprint rows, "21" the pop-up
// layer whose outside closes the panel), played once per announcement.
// While it waits under the model viewer, the viewer asks it for the
// neighbours of a blueprint among the ready rows. Main thread only.
#pragma once

#include "UI/ShipRD/ShipBlueprintListFrame.h"

namespace engine {
class LabelTTF;
}

class ShipRDCenterFrame : public ShipBlueprintListFrame {
public:
    static constexpr int kDialogType = 81;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "ShipRDCenterFrame.xml";
    static constexpr int kResearchBuilding = 10;
    static constexpr int kPanelSound = 60;
    static constexpr float kToastSeconds = 2.f;
    static constexpr float kReselectDelay = 0.25f;

    ShipRDCenterFrame();
    ~ShipRDCenterFrame() override;

    void afterInit() override;
    void onEnter() override;

    void loadBlueprintList(int bodyType);
    void loadReadyBlueprintList(int bodyType);
    void loadUnreadyBlueprintList(int bodyType);

    void onMenuItemClicked(engine::Node* sender, void* data);
    void doDelayReselectLastMenu();
    void onDelayReselectLastMenu(float dt);
    void onItemClicked(engine::Node* sender, void* data);
    void onCatalogueClicked(engine::Node* sender, void* data);

    void showNewUnloadBlueprintList();
    void onAutoCloseNewUnloadBlueprintPanel(engine::Node* sender, void* data);

    SScale9ButtonList* getBlueprintList() const { return m_list; }
    engine::Node* getNewBlueprintPanel() const { return m_panel; }
    engine::LabelTTF* getPanelTitle() const { return m_panelTitle; }
    SScale9ButtonList* getPanelList() const { return m_panelList; }

private:
    engine::Node* m_panel = nullptr;  // controls of the layout
    engine::LabelTTF* m_panelTitle = nullptr;
    SScale9ButtonList* m_panelList = nullptr;
};
