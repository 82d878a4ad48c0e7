// The item bag's opener (dialog type 63): the least the task go-there helper
// needs. Main thread only.
#pragma once

class SItemUIInfoUI {
public:
    static constexpr int kDialogType = 63;

    // Opens the bag on a page, switching to it when a dialog is current.
    static void show(int page);
    // The page the last show asked for; -1 before any.
    static int getRequestedPage() { return s_page; }

private:
    static int s_page;
};
