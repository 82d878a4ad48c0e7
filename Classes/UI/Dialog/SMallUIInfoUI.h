// The buy-item information list's opener (dialog type 65): the least its
// callers need. It records what it was asked and changes to the dialog, the
// current one waiting on the back stack. Main thread only.
#pragma once

#include <string>

class SMallUIInfoUI {
public:
    static constexpr int kDialogType = 65;

    // Opens the list of kind `page` titled `title`, pointing at the item (-1
    // none); `cleanup` is passed to the dialog change.
    static void show(int page, const std::string& title, bool cleanup, int propsId);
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
