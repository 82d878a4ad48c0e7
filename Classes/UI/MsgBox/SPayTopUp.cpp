/*
 * Asks the player to top up, routes the answer, and opens the VIP dialog through a replaceable
 * function. The ask() without arguments sends the answer to the shared handler, which passes it on
 * to onAnswer(); the other ask() leaves that to the caller's object.
 */
#include "UI/MsgBox/SPayTopUp.h"

#include "Common/Helpers/LocalizedString.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/Log.h"

namespace {
SPayTopUp* s_handler = nullptr;
// A local static is built on first use and starts empty, which openVIP() takes as a sign to open
// the real dialog.
std::function<void(int, bool)>& vipOpener() {
    static std::function<void(int, bool)> opener;
    return opener;
}
}  // namespace

int SPayTopUp::s_vipOpens = 0;

void SPayTopUp::ask() {
    if (!s_handler) s_handler = new SPayTopUp();  // lives for the run
    ask(s_handler, ENGINE_CALLND(SPayTopUp::answer));
}

void SPayTopUp::ask(engine::Object* target, engine::CallNDFn callback) {
    const std::string title = CCLocalizedString("CommonMsgBox_Title", "CommonMsgBox_Title");
    const std::string text = CCLocalizedString("AuctionText31", "AuctionText31");
    const std::string button = CCLocalizedString("SCommonMsgBox_5", "SCommonMsgBox_5");
    SCommonMsgBox::getSingleton()->showMsgBox(0, title.c_str(), text.c_str(), target, callback, 1,
                                              engine::Color3B{255, 255, 255}, button.c_str(), "", false);
}

void SPayTopUp::onAnswer(void* data) {
    // The answer arrives as a pointer to int; null or a value other than 0 does nothing.
    if (data && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

void SPayTopUp::answer(engine::Node*, void* data) {
    onAnswer(data);
}

void SPayTopUp::openVIP(int page, bool flag) {
    ++s_vipOpens;
    if (vipOpener()) {
        vipOpener()(page, flag);
        return;
    }
    VIPUI_Show(page, flag);
}

void SPayTopUp::setVIPOpener(std::function<void(int, bool)> opener) {
    vipOpener() = std::move(opener);
}

void SPayTopUp::resetForTest() {
    s_vipOpens = 0;
    vipOpener() = nullptr;
}
