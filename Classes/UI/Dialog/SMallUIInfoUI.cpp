#include "UI/Dialog/SMallUIInfoUI.h"

#include "engine/Log.h"

int SMallUIInfoUI::s_page = -1;
std::string SMallUIInfoUI::s_title;
int SMallUIInfoUI::s_propsId = -1;
int SMallUIInfoUI::s_count = 0;

void SMallUIInfoUI::show(int page, const std::string& title, bool, int propsId) {
    s_page = page;
    s_title = title;
    s_propsId = propsId;
    ++s_count;
    engine::Log::print("SMallUIInfoUI::show() page %d, item %d", page, propsId);
}

void SMallUIInfoUI::resetRequests() {
    s_page = -1;
    s_title.clear();
    s_propsId = -1;
    s_count = 0;
}
