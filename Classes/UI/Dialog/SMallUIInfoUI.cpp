/*
 * Records each request in statics, then asks the HUD for a dialog change, so the values can be
 * read during and after it.
 */
#include "UI/Dialog/SMallUIInfoUI.h"

#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"

int SMallUIInfoUI::s_page = -1;
std::string SMallUIInfoUI::s_title;
int SMallUIInfoUI::s_propsId = -1;
int SMallUIInfoUI::s_count = 0;

void SMallUIInfoUI::show(int page, const std::string& title, bool cleanup, int propsId) {
    s_page = page;
    s_title = title;
    s_propsId = propsId;
    // Counts calls, not opened dialogs: it rises before the change is attempted, until
    // resetRequests sets it to 0.
    ++s_count;
    engine::Log::print("SMallUIInfoUI::show() page %d, item %d", page, propsId);
    // Nothing changes while no creator builds the list.
    MainUICtrl::shareMainUICtrl()->changeDialog(kDialogType, true, cleanup);
}

void SMallUIInfoUI::resetRequests() {
    s_page = -1;
    s_title.clear();
    s_propsId = -1;
    s_count = 0;
}
