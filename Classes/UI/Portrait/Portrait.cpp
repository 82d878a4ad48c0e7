/*
 * Turns a portrait id into an image name and opens the portrait chooser as a pop-up or as a dialog
 * of the HUD.
 */
#include "UI/Portrait/Portrait.h"

#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Portrait/PortraitChooseListPage.h"

std::string Portrait_GetPortrait(int headId, bool dropPrefix) {
    if (headId == -1) return "SmallCommand53.png";
    const char* image =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::HeadPortrait, headId, "ImageFileName");
    std::string name = std::string(image ? image : "") + ".png";
    // "SmallCommand7.png" becomes "Command7.png"; a lone ".png" has four characters and stays. The
    // name for -1 has returned above with its prefix.
    if (dropPrefix && name.size() >= 5) name.erase(0, 5);
    return name;
}

void Portrait_PopUp(engine::Node* parent) {
    PortraitChooseListPage_PopUp(parent);
}

void Portrait_Show() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(PortraitChooseListPage::kDialogType, true, false);
    else
        hud->showDialog(PortraitChooseListPage::kDialogType, true);
}
