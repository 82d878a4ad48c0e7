// The mall dialog's opener (dialog type 64): the least its callers need.
// Main thread only.
#pragma once

class SIncreaseQuantityUI {
public:
    static constexpr int kDialogType = 64;

    // Opens the mall on a page (0 top-up products, 2 shields): switching to
    // it when a dialog is current, else opening it.
    static void show(int page);
    // The page the last show asked for; -1 before any.
    static int getRequestedPage() { return s_page; }

    // The resource mall (dialog type 68) for kind 1 metal, 2 helium-3 or
    // 3 money; the dialog before it waits on the back stack.
    static constexpr int kResourceMallType = 68;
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
