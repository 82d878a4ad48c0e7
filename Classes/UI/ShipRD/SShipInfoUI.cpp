#include "UI/ShipRD/SShipInfoUI.h"

#include "UI/Main/MainUICtrl.h"

namespace {
int64_t s_designId = -1;
}  // namespace

void SShipInfoUI::show(int64_t designId, bool pushBack) {
    s_designId = designId;
    MainUICtrl::shareMainUICtrl()->changeDialog(kDialogType, pushBack, !pushBack);
}

int64_t SShipInfoUI::getDesignId() {
    return s_designId;
}
