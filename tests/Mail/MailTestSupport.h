// Mail page tests: the dialog stage (dialogtest::DialogTest) with the tables
// of tests/fixtures/mail over the project's assets, the custom controls, the
// controllers' message handlers, the root view (the boxes' parent) and the
// frames the mail layouts name. Mail lists (1609), bodies (1612) and
// ship-loss reports (1966) are posted as the connection posts them;
// requests are read off the send queue.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Mail/EmailCommonPage.h"
#include "UI/Mail/EmailItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Notifier.h"
#include "engine/TouchInjector.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"
#include "support/MsgBoxTouch.h"
#include "support/SendQueue.h"

namespace mailtest {

// A mail header with the fields the tests vary.
struct Mail {
    Mail(int64_t id_, int64_t time_, int kind_ = 0, std::string account_ = "acct",
         std::string sender_ = "Sender", int64_t guid_ = 5, int goods_ = 0)
        : id(id_),
          time(time_),
          kind(kind_),
          account(std::move(account_)),
          sender(std::move(sender_)),
          guid(guid_),
          goods(goods_) {}
    int64_t id;
    int64_t time;
    int kind;
    std::string account;  // empty: a system mail
    std::string sender;
    int64_t guid;
    int goods;
    std::string alliance;
    int64_t allianceId = 0;
    int flag = 1;
};

inline MSG_RESP_EMAILINFO_TEMP headerOf(const Mail& m) {
    MSG_RESP_EMAILINFO_TEMP h;
    std::memset(&h, 0, sizeof(h));
    std::memcpy(h.senderAccount, m.account.data(), std::min(m.account.size(), sizeof(h.senderAccount)));
    std::memcpy(h.senderName, m.sender.data(), std::min(m.sender.size(), sizeof(h.senderName)));
    std::memcpy(h.allianceName, m.alliance.data(), std::min(m.alliance.size(), sizeof(h.allianceName)));
    h.sendTime = m.time;
    h.kind = static_cast<uint8_t>(m.kind);
    h.senderGuid = m.guid;
    h.mailId = m.id;
    h.attachLeft = m.goods;
    h.allianceId = m.allianceId;
    h.allianceFlag = m.flag;
    return h;
}

inline void post(int id, const void* bytes, size_t length) {
    engine::Notifier::get().post(std::to_string(id),
                                 SMessage::createWithData(id, bytes, static_cast<int>(length)));
}

// The whole mail list in one page (1609).
inline void postMailList(const std::vector<MSG_RESP_EMAILINFO_TEMP>& headers) {
    std::vector<unsigned char> rec(12 + headers.size() * sizeof(MSG_RESP_EMAILINFO_TEMP), 0);
    const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1609;
    const int16_t count = static_cast<int16_t>(headers.size());
    const int32_t filter = -1;
    std::memcpy(&rec[0], &length, 2);
    std::memcpy(&rec[2], &id, 2);
    std::memcpy(&rec[4], &count, 2);
    std::memcpy(&rec[6], &count, 2);
    std::memcpy(&rec[8], &filter, 4);
    if (!headers.empty())
        std::memcpy(&rec[12], headers.data(), headers.size() * sizeof(MSG_RESP_EMAILINFO_TEMP));
    post(1609, rec.data(), rec.size());
}
inline void postMailList(const std::vector<Mail>& mails) {
    std::vector<MSG_RESP_EMAILINFO_TEMP> headers;
    for (const Mail& m : mails) headers.push_back(headerOf(m));
    postMailList(headers);
}

// A body (1612) whose 256 text bytes are `text` (cut or zero-filled); the
// goods slots behind the text are filled with 'Z' so that a read past the
// text shows.
inline void postBody(int64_t mailId, const std::string& text) {
    MSG_RESP_READEMAIL body;
    std::memset(reinterpret_cast<char*>(&body) + 4, 0, sizeof(body) - 4);
    body.mailId = mailId;
    std::memcpy(body.text, text.data(), std::min(text.size(), sizeof(body.text)));
    std::memset(body.slots, 'Z', sizeof(body.slots));
    post(1612, &body, sizeof(body));
}

// The friend list (1606) a friends page asks for, holding no friend: it ends
// the wait box that stands over the dialog meanwhile.
inline void postNoFriends() {
    unsigned char rec[12] = {12, 0, 1606 & 0xFF, 1606 >> 8};
    post(1606, rec, sizeof(rec));
}

// The send queue.
inline std::vector<std::vector<char>> queued() { return sendqueue::queued(NetCtrl::shareNetCtrl()); }
using sendqueue::idOf;
using sendqueue::fieldAt;
inline std::vector<std::vector<char>> queuedWithId(int id) {
    std::vector<std::vector<char>> out;
    for (const auto& r : queued())
        if (idOf(r) == id) out.push_back(r);
    return out;
}

// Counts the posts of one notification.
struct Counter : engine::Object {
    void onPost(engine::Object*) { ++posts; }
    int posts = 0;
};

class MailTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        packfixture::writePack(dialogtest::dialogPack(withActions, {"/mail/pack"}));
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        RegisterCustomControl();
        for (const char* f :
             {"mail_tab_01.png", "mail_tab_02.png", "red_point.png", "commander_bg.png", "NullFrame.png",
              "icon_close.png", "mail_item_system.png", "mail_item_player.png", "corp_1.png", "corp_2.png",
              "SmallCommand53.png", "ShipBody3.png", "ShipBody9.png", "Commander7.png", "Props1001.png",
              "icon_bg1_01.png", "resource_metal_big.png"})
            dialogtest::addFrame(f, 90, 90);
        for (const char* f : {"btn_orange.png", "btn_green.png", "btn_common_blue.png", "btn_gray.png"})
            dialogtest::addFrame(f, 120, 50);
        dialogtest::addFrame("list_bg.png", 200, 150);
        dialogtest::addFrame("popup_dlg_smallbg.png", 220, 110);
        // The root view, as the game has it: the message and wait boxes stand
        // on it, so the box's buttons take taps and a shown wait box takes
        // every touch.
        scene->addChild(MainViewCtrl::shareMainViewCtrl());
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->getPlayerRoleInfo()->propsPack = 60;  // room in the bag
        NetCtrl::shareNetCtrl()->clearSendPool();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        SWaitBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        if (MainViewCtrl::hasInstance()) MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        SCorpsInfoBox::releaseInstance();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        Alert::releaseInstance();
        DialogTest::TearDown();
        NetCtrl::releaseNetCtrl();
    }

    // As the HUD's mail button does it.
    EmailListDialog* openFromHud() {
        hud->showDialog(EmailListDialog::kDialogType, false);
        auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
        if (mail) mail->showCommonEmailPage();
        return mail;
    }
    // Frames until the page is done building its rows (bounded).
    static bool frameUntil(const std::function<bool()>& done, int frames = 120) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    static bool loaded(EmailCommonPage* page) { return page && page->isListComplete(); }
    // Opens dialog `type` as the HUD does and taps tab `tab` (1..) of its bar
    // at "2"; the page at "3/<tab>" once it shows, else null.
    engine::Node* openTab(int type, int tab) {
        hud->showDialog(type, true);
        auto* dialog = dynamic_cast<SDialogBase*>(hud->getCurrentDialog());
        frameUntil([dialog, tab] {
            auto* bar = dialog ? dynamic_cast<SScale9RadioButtonList*>(dialog->FindControl("2")) : nullptr;
            engine::Node* first = bar ? dialog->FindControl("3/1") : nullptr;
            return bar && bar->GetButtonAtIndex(tab - 1) && first && first->isVisible();
        });
        return dialog ? tapTab(dialog, tab) : nullptr;
    }
    static engine::Node* tapTab(engine::Node* root, int tab) {
        auto* dialog = dynamic_cast<SDialogBase*>(root);
        if (dialog == nullptr) return nullptr;
        auto* bar = dynamic_cast<SScale9RadioButtonList*>(dialog->FindControl("2"));
        engine::Node* page = dialog->FindControl(("3/" + std::to_string(tab)).c_str());
        if (bar == nullptr || page == nullptr || !layouttouch::tapNode(bar->GetButtonAtIndex(tab - 1)))
            return nullptr;
        frameUntil([page] { return page->isVisible(); });
        frame();
        frame();
        return page->isVisible() ? page : nullptr;
    }
    EmailListDialog* openLoaded() {
        EmailListDialog* mail = openFromHud();
        if (mail == nullptr) return nullptr;
        frameUntil([mail] { return loaded(mail->getCommonPage()); });
        frame();  // the rows draw and fill themselves
        return mail;
    }
    static std::vector<EmailItem*> rows(EmailCommonPage* page) {
        std::vector<EmailItem*> out;
        if (page && page->getList())
            for (SScale9Button* b : page->getList()->getButtons())
                if (auto* row = dynamic_cast<EmailItem*>(b)) out.push_back(row);
        return out;
    }
    static EmailItem* rowOf(EmailCommonPage* page, int64_t id) {
        for (EmailItem* row : rows(page))
            if (row->GetAutoId() == id) return row;
        return nullptr;
    }
    // A label's text and a control's visibility, by path in `owner`'s layout.
    template <class Owner>
    static std::string text(Owner* owner, const char* path) {
        auto* label = owner ? dynamic_cast<engine::LabelTTF*>(owner->FindControl(path)) : nullptr;
        return label ? label->getString() : std::string("?");
    }
    template <class Owner>
    static bool shown(Owner* owner, const char* path) {
        engine::Node* n = owner ? owner->FindControl(path) : nullptr;
        return n != nullptr && n->isVisible();
    }
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    // The common message box's buttons, as the player taps them.
    using BoxButton = msgboxtouch::Button;
    static bool tapMsgBox(BoxButton which) { return msgboxtouch::tap(which); }

    PlayerInfoCtrl* hub = nullptr;
};

}  // namespace mailtest
