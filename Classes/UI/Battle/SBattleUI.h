// The battle hub's opener (dialog type 42): the least the task go-there
// helper needs. It records the page and item asked for. Main thread only.
#pragma once

class SBattleUI {
public:
    static constexpr int kDialogType = 42;
    static constexpr int kSound = 42;

    // Opens the hub (switching to it when a dialog is current) on a page and item.
    static void show(int page, int item);
    static int getRequestedPage() { return s_page; }
    static int getRequestedItem() { return s_item; }
    static void resetRequests() { s_page = s_item = -1; }

private:
    static int s_page;
    static int s_item;
};
