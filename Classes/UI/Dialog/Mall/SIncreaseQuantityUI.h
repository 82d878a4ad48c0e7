// The mall's openers. show(page) opens the mall dialog (type 64) on a page:
// 0 top-up products, 1 shop list, 2 shields, 3 diamond items; the current
// dialog, when there is one, goes on the back stack. showResourceMall(kind)
// opens the resource mall (type 68) for kind 1 metal, 2 helium-3 or 3 money.
// Main thread only.
#pragma once

class SIncreaseQuantityUI {
public:
    static constexpr int kDialogType = 64;
    static constexpr int kResourceMallType = 68;

    static void show(int page);
    // The page the last show asked for; -1 before any.
    static int getRequestedPage() { return s_page; }

    // The dialog before it waits on the back stack.
    static void showResourceMall(int kind);
    // The kind the last showResourceMall asked for; -1 before any.
    static int getRequestedResourceKind() { return s_resourceKind; }
    // Tests: forgets both requests.
    static void resetForTest() {
        s_page = -1;
        s_resourceKind = -1;
    }

private:
    static int s_page;
    static int s_resourceKind;
};
