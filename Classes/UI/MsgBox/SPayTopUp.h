// What the spend boxes share: the top-up question ("AuctionText31", one
// button "SCommonMsgBox_5") whose answer 0 opens the mall's top-up page, and
// the VIP dialog opener. The question's answer goes to one object that lives
// for the run, so it still works after the box that asked is gone.
// Main thread only.
#pragma once

#include <functional>

#include "engine/Object.h"

class SPayTopUp : public engine::Object {
public:
    // Asks the top-up question; answer 0 opens SIncreaseQuantityUI page 0.
    static void ask();
    // The same question answered to the caller's handler (which may call onAnswer).
    static void ask(engine::Object* target, engine::CallNDFn callback);
    // The answer handler for boxes that pass themselves as the target.
    static void onAnswer(void* data);
    // Opens the VIP dialog on a page (-1 the player's own), or hands the page
    // to the opener set below (tests); every call is counted.
    static void openVIP(int page, bool flag);
    static void setVIPOpener(std::function<void(int, bool)> opener);
    static int vipOpenCount() { return s_vipOpens; }
    static void resetForTest();

private:
    void answer(engine::Node* sender, void* data);
    static int s_vipOpens;
};
