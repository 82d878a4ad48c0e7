/*
 * Shows the ordinary mails as rows, with a menu for the sender and a box for ship losses. UpdateUI
 * leads to doAsynLoadMailsList, which either starts the poll or copies the store into m_sorted and
 * schedules onAsynLoadMails; that builds the rows in a single tick and ends in finishLoading. The
 * poll timer just calls UpdateUI again. m_menuRow is a plain pointer to a row of the list, so a
 * path that removes that row must clear it first. Body answers and deletions find their row by
 * mail id.
 */
#include "UI/Mail/EmailCommonPage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Mail/EmailDetailBoxItem.h"
#include "UI/Mail/EmailItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
constexpr const char* kBodyAnswer = "1612";
constexpr const char* kBagFull = "1097";
constexpr const char* kNewMail = "1622";
constexpr int kMenuViewAlliance = 1;

FriendInfoCtrl* friends() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
}

void missing(const char* path, const char* function, int line) {
    engine::Log::print("Assert failed: %s function:%s line:%d no control \"%s\"", "EmailCommonPage", function,
                       line, path);
}
}  // namespace

EmailCommonPage* EmailCommonPage::create(int priority) {
    EmailCommonPage* page = new EmailCommonPage(priority);
    page->autorelease();
    return page;
}

EmailCommonPage::EmailCommonPage(int priority) : SFileNode(kLayout, priority) {
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(EmailCommonPage::OnReadEmailContetS), kBodyAnswer);
    n.addObserver(this, ENGINE_NOTIFY(EmailCommonPage::OnPropsPackFull), kBagFull);
    n.addObserver(this, ENGINE_NOTIFY(EmailCommonPage::OnNewEmailNotice), kNewMail);
}

EmailCommonPage::~EmailCommonPage() {
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, kBodyAnswer);
    n.removeObserver(this, kBagFull);
    n.removeObserver(this, kNewMail);
}

bool EmailCommonPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (FindControl(&m_list, "1") == nullptr)
        missing("1", "initLayout", __LINE__);
    else
        m_list->setCallback(this, ENGINE_CALLND(EmailCommonPage::buttonCallback));
    if (FindControl(&m_menu, "10") == nullptr) {
        missing("10", "initLayout", __LINE__);
    } else {
        m_menu->setTouchPriority(kMenuPriority);
        m_menu->setMenuItemCallback(kMenuViewAlliance, this,
                                    ENGINE_CALLND(EmailCommonPage::OnClickViewUserCorps));
    }
    if (FindControl(&m_detailBox, "11") == nullptr) missing("11", "initLayout", __LINE__);
    return true;
}

void EmailCommonPage::onShow() {
    SFileNode::onShow();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(EmailCommonPage::OnReadEmailContetS),
                                        kBodyAnswer);
    // m_delayUpdate starts as true and its setter does nothing but store the flag, so clearing it
    // doesn't build the list by itself: that takes a later UpdateUI().
    if (!m_delayUpdate) UpdateUI();
}

void EmailCommonPage::onHide() {
    SFileNode::onHide();
    engine::Notifier::get().removeObserver(this, kBodyAnswer);
}

void EmailCommonPage::UpdateUI() {
    doAsynLoadMailsList();
}

bool EmailCommonPage::isLoading() const {
    return isScheduled(ENGINE_TIMER(EmailCommonPage::onAsynLoadMails)) ||
           isScheduled(ENGINE_TIMER(EmailCommonPage::DelayLoadEmailList));
}

void EmailCommonPage::doAsynLoadMailsList() {
    unschedule(ENGINE_TIMER(EmailCommonPage::onAsynLoadMails));
    m_complete = false;
    if (!friends()->bEmailGetData()) {
        // Each poll tick comes back through here; the test keeps the running timer instead of
        // scheduling it again.
        if (!isScheduled(ENGINE_TIMER(EmailCommonPage::DelayLoadEmailList)))
            schedule(ENGINE_TIMER(EmailCommonPage::DelayLoadEmailList), kPollSeconds);
        return;
    }
    // Without this the poll would go on rebuilding the list every 0.05 s.
    unschedule(ENGINE_TIMER(EmailCommonPage::DelayLoadEmailList));
    if (m_list == nullptr) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // A window 1136 wide gives rows of 1136 - 106 = 1030 by 155. The size is computed rather than
    // measured, as no row has loaded its layout yet.
    m_rowSize = engine::Size2(win.width - kRowWidthLess, kRowHeight);
    // Cleared before the rows go, or it would be left pointing at a removed one.
    m_menuRow = nullptr;
    m_list->removeAllButton();
    m_sorted.clear();
    m_created = 0;
    for (const auto& entry : friends()->GetAllEmailList(false)) m_sorted.push_back(entry.second);
    std::sort(m_sorted.begin(), m_sorted.end(), &EmailCommonPage::SortEmailByTime);
    schedule(ENGINE_TIMER(EmailCommonPage::onAsynLoadMails), 0.f);
}

// Equal times compare false both ways, which std::sort needs, and such mails end up in no fixed
// order.
bool EmailCommonPage::SortEmailByTime(const MSG_RESP_EMAILINFO_TEMP& a, const MSG_RESP_EMAILINFO_TEMP& b) {
    return a.sendTime > b.sendTime;
}

void EmailCommonPage::DelayLoadEmailList(float) {
    UpdateUI();
}

void EmailCommonPage::onAsynLoadMails(float) {
    if (m_list == nullptr) {
        unschedule(ENGINE_TIMER(EmailCommonPage::onAsynLoadMails));
        return;
    }
    // Every row in this step: a row loads its layout only when it shows, so
    // building one costs little and the list is whole within the frame.
    while (m_created < m_sorted.size()) {
        const MSG_RESP_EMAILINFO_TEMP& info = m_sorted[m_created];
        const int64_t id = info.mailId;
        // Counted before the continue below; otherwise a row that can't be made would repeat this
        // pass forever.
        ++m_created;
        const bool hasBody = friends()->getEmailContentById(id) != nullptr;
        EmailItem* row = EmailItem::create();
        if (row == nullptr) {
            engine::Log::print("EmailCommonPage::onAsynLoadMails() no row for mail %lld",
                               static_cast<long long>(id));
            continue;
        }
        row->setContentSize(m_rowSize);
        m_list->addButton(row, true, nullptr, nullptr, -1);
        row->SetEmailInfo(&info);
        // Set before the body request, since the answer is matched to its row by this id.
        row->setID64(id);
        row->SetEmailCommonPage(this);
        if (!hasBody) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_READEMAIL(id, 0);
    }
    // Runs for an empty list too, so the read marks and badges are updated even with no mail.
    finishLoading();
}

void EmailCommonPage::finishLoading() {
    unschedule(ENGINE_TIMER(EmailCommonPage::onAsynLoadMails));
    m_complete = true;
    // Ordinary mails use 0 here, where the battle pages pass their report side, 1 or 2.
    friends()->setAllEmailRead(0);
    for (engine::Node* n = getParent(); n != nullptr; n = n->getParent())
        if (auto* dialog = dynamic_cast<EmailListDialog*>(n)) {
            dialog->refreshNoReadNumLabel();
            break;
        }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(FriendInfoCtrl::kMailPageMsg);
}

void EmailCommonPage::OnReadEmailContetS(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || m_list == nullptr) return;
    if (msg->GetMsgLength() < 12) {
        engine::Log::print("EmailCommonPage::OnReadEmailContetS() short record of %d bytes",
                           msg->GetMsgLength());
        return;
    }
    int64_t id = 0;
    std::memcpy(&id, msg->getMsgData() + 4, sizeof(id));
    // Battle report contents arrive under the same message; an id that matches no row in this list
    // is passed over.
    if (auto* row = dynamic_cast<EmailItem*>(m_list->GetButtonByID64(id))) row->setDataDirty(true);
}

void EmailCommonPage::OnPropsPackFull(engine::Object*) {
    engine::Log::print("EmailCommonPage::OnPropsPackFull");
    Alert::getInstance()->show(CCLocalizedString("BagTXT19", "BagTXT19"), kToastSeconds);
}

void EmailCommonPage::OnNewEmailNotice(engine::Object*) {
    // The store is dropped on a new mail (the HUD clears it on this notice):
    // the rows go now and the list is rebuilt from the store once it is
    // whole again, polled from the next tick on.
    if (m_list == nullptr || m_delayUpdate) return;
    if (m_menu) m_menu->setVisible(false);
    m_menuRow = nullptr;
    // Forgets the last report shown, so ShowDetailBox() fills the box anew even for the same mail.
    m_detailId = 0;
    m_complete = false;
    unschedule(ENGINE_TIMER(EmailCommonPage::onAsynLoadMails));
    m_list->removeAllButton();
    m_sorted.clear();
    m_created = 0;
    if (!isScheduled(ENGINE_TIMER(EmailCommonPage::DelayLoadEmailList)))
        schedule(ENGINE_TIMER(EmailCommonPage::DelayLoadEmailList), kPollSeconds);
}

void EmailCommonPage::buttonCallback(engine::Node* node, void*) {
    auto* row = dynamic_cast<EmailItem*>(node);
    const MSG_RESP_EMAILINFO_TEMP* info = row ? row->GetEmailInfo() : nullptr;
    // System mails and those without a positive sender guid get no menu, and a tap on one also
    // clears the row the menu actions use.
    if (info == nullptr || info->senderGuid <= 0 || row->getSystemFlag() || m_menu == nullptr ||
        m_list == nullptr) {
        m_menuRow = nullptr;
        return;
    }
    m_menuRow = row;
    // With the list at 100, the row at 0, a real point of 0, a menu height of 120 and the row
    // height of 155, y is 100 + 0 + 0 - 120 + 77.5 + 20 = 77.5, which is raised to 80, the lowest
    // place allowed for the menu.
    float y = m_list->getPositionY() + row->getPositionY() + m_list->getRealPoint() -
              m_menu->getDimemsion().height + row->getContentSize().height / 2 + 20.f;
    if (y <= kMenuLowestY) y = kMenuLowestY;
    m_menu->setPosition(engine::Vec2(kMenuX, y));
    m_menu->setTitle(utf8FieldText(info->senderName, sizeof(info->senderName)).c_str());
    m_menu->show();
}

void EmailCommonPage::OnClickViewUserCorps(engine::Node*, void*) {
    // The alliance id is part of the mail header, so this works before the body has arrived.
    const MSG_RESP_EMAILINFO_TEMP* info = m_menuRow ? m_menuRow->GetEmailInfo() : nullptr;
    if (info == nullptr) return;
    if (info->allianceId > 0) {
        SCorpsInfoBox::show(info->allianceId);
        return;
    }
    Alert::getInstance()->show(CCLocalizedString("EmailCommomPage0", "EmailCommomPage0"), kToastSeconds);
}

void EmailCommonPage::DeleteEmailById(int64_t mailId) {
    if (m_list == nullptr) return;
    // The list decides: a mail without a row is neither dropped from the store nor deleted on the
    // server.
    SScale9Button* row = m_list->GetButtonByID64(mailId);
    if (row == nullptr) return;
    friends()->deleteEmail(mailId, false);
    // An id of -1 is removed locally but not reported to the server.
    if (mailId != -1) {
        AudioPlayer::getInstance()->play(kDeleteSound);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DELETEEMAIL(mailId);
    }
    // Done before the row is removed, so a later menu action can't reach it.
    if (row == m_menuRow) m_menuRow = nullptr;
    m_list->removeButton(row, true);
    m_list->updateAllButtonPos();
}

void EmailCommonPage::ShowDetailBox(int64_t mailId, int type) {
    const MSG_RESP_SHIPTEAMDIE* report = friends()->getShipTeamDieContentById(mailId);
    if (report == nullptr || m_detailBox == nullptr) return;
    m_detailBox->setVisible(true);
    // The box was already filled for this report, so opening it again just makes it visible.
    if (mailId == m_detailId) return;
    m_detailId = mailId;
    static const char* const kTitles[] = {"EmailItem35", "EmailItem36", "EmailItem37", "EmailItem38"};
    // Types 8 to 11 select titles 0 to 3, so type 9 shows EmailItem36; other types leave the title
    // as it was.
    if (type >= 8 && type <= 11)
        m_detailBox->setTitle(CCLocalizedString(kTitles[type - 8], kTitles[type - 8]));
    SScale9ButtonList* fleets = nullptr;
    if (FindControl(&fleets, "2/1", m_detailBox) == nullptr) {
        missing("11/2/1", "ShowDetailBox", __LINE__);
        return;
    }
    fleets->removeAllButton();
    // The count comes with the record, so it is held between 0 and kMaxEntries before it bounds
    // the loop: -1 gives 0, and kMaxEntries + 5 gives kMaxEntries.
    const int count = std::max(0, std::min(report->count, MSG_RESP_SHIPTEAMDIE::kMaxEntries));
    for (int i = 0; i < count; ++i) {
        EmailDetailBoxItem* row = EmailDetailBoxItem::create();
        if (row == nullptr) continue;
        row->setInfo(&report->entries[i]);
        fleets->addButton(row, true, nullptr, nullptr, -1);
    }
}
