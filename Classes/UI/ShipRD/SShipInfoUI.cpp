#include "UI/ShipRD/SShipInfoUI.h"

#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"

void SShipInfoUI::show(int64_t modelId, bool flag) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(ShipBlueprintModelViewer::kDialogType, true, false);
    if (auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog()))
        viewer->setShipModelId(modelId, flag);
}
