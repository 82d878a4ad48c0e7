// The shop info dialog's opener (dialog type 65): the least the blueprint
// sources need. It records what it was asked. Main thread only.
#pragma once

#include <string>

class SMallUIInfoUI {
public:
    static constexpr int kDialogType = 65;

    // Opens the shop page `page` titled `title`, pointing at the item.
    static void show(int page, const std::string& title, bool pushBack, int propsId);
    static int getRequestedPage() { return s_page; }
    static const std::string& getRequestedTitle() { return s_title; }
    static int getRequestedPropsId() { return s_propsId; }
    static int getShowCount() { return s_count; }
    static void resetRequests();

private:
    static int s_page;
    static std::string s_title;
    static int s_propsId;
    static int s_count;
};
