// The ship production dialog (dialog type 83, "ShipProduceFrame.xml",
// priority -77): the body-type tabs "4/1/1" (tags 1 to 3 show body types 0
// to 2), the back button "4/2" and the design list "5": the public designs,
// then the researched ones, each strongest first. It opens on the body type
// of the last ordered model, scrolled to its row; a row opens the ship-count
// box in build mode, and a confirmed order returns to the dialog underneath.
// Every row is active, so the model viewer above finds no neighbours here.
// Main thread only.
#pragma once

#include <vector>

#include "UI/ShipRD/ShipBlueprintListFrame.h"

// Row order: true when a's stored model has the larger defence + attack
// assessment; false when either row is null. A model without stored values
// counts 0.
bool CompareShipActiveShipModel(ShipRDBlueprintItem* a, ShipRDBlueprintItem* b);

class ShipProduceFrame : public ShipBlueprintListFrame {
public:
    static constexpr int kDialogType = 83;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "ShipProduceFrame.xml";
    static constexpr int kFirstRowTarget = 53;

    ShipProduceFrame();
    ~ShipProduceFrame() override;

    void afterInit() override;

    void loadBlueprintList(int bodyType);
    void loadPubActiveBlueprintList(int bodyType);
    void loadActivateBlueprintList(int bodyType);
    void loadReadyBlueprintList(int bodyType);

    void onMenuItemClicked(engine::Node* sender, void* data);
    void onActivatedItemClicked(engine::Node* sender, void* data);
    void onUnlockedItemClicked(engine::Node* sender, void* data);
    void onConfirmBuildShips(engine::Node* sender, void* data);

    SScale9ButtonList* getDesignList() const { return m_list; }

private:
    // Sorts the rows, numbers them and appends them with the row callback.
    void appendSorted(std::vector<ShipRDBlueprintItem*>& rows);

    bool m_scrollToLastOrder = false;
};
