/*
 * Opens the ship model viewer and hands it a blueprint or a model, and answers two id lookups.
 * Both openers share one helper that brings the dialog up and then fetches it back from the HUD as
 * the current dialog; ids are passed on only once that viewer is there.
 */
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"

#include <cstdlib>

#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"

namespace {

// Shows the dialog, or changes to it when one is current; whether a dialog
// is current afterwards.
bool ShipRDCenter_ShowDialog(unsigned type, bool pushBack, bool alwaysChange) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // With no current dialog there is nothing to go back to, so pushBack counts only in the second
    // branch.
    if (!alwaysChange && hud->getCurrentDialog() == nullptr)
        hud->showDialog(type, true);
    else
        hud->changeDialog(type, pushBack, false);
    return hud->getCurrentDialog() != nullptr;
}

ShipBlueprintModelViewer* openViewer(const char* caller) {
    if (!ShipRDCenter_ShowDialog(ShipBlueprintModelViewer::kDialogType, true, false)) return nullptr;
    // The current dialog can still be another type here; null makes the openers skip the load.
    auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (!viewer) engine::Log::print("%s the current dialog is not the model viewer", caller);
    return viewer;
}

}  // namespace

int ShipRDCenter_GetShipModelIdByBlueprintId(int blueprintId) {
    return blueprintId;
}

int ShipRDCenter_GetShipBodyIdByBlueprintId(int blueprintId) {
    const char* body =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::ShipModel, blueprintId, "BodyId");
    // A missing attribute and text without a leading number both give 0.
    return body ? std::atoi(body) : 0;
}

void ShipRDCenter_ShowShipBlueprintModelViewer(int blueprintId, bool withTech) {
    if (ShipBlueprintModelViewer* viewer = openViewer("ShipRDCenter_ShowShipBlueprintModelViewer()"))
        viewer->setBlueprintId(blueprintId, withTech);
}

void ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(int64_t modelId, bool withTech) {
    if (ShipBlueprintModelViewer* viewer =
            openViewer("ShipRDCenter_ShowShipBlueprintModelViewerWithModelId()"))
        viewer->setShipModelId(modelId, withTech);
}
