/*
 * Fills a list with one side's battle reports in two timed stages. DelayLoadEmailList polls until
 * the mail controller holds its data, then onAsynLoadMails walks a sorted snapshot, m_reports,
 * with m_next as its cursor. Each rebuild starts in doAsynLoadMailsList, which cancels both timers
 * first, so two builds can't overlap. Rows are matched to content answers by mail id, and the
 * tapped row is held weakly because a rebuild can remove it while the menu is open.
 */
#include "UI/Mail/EmailBattlePage.h"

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
#include "DataCtrl/ReportRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Mail/EmailBattleItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kContentAnswer = "1612";
constexpr const char* kNewMail = "1622";

FriendInfoCtrl* friends() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
}
}  // namespace

EmailBattlePage::EmailBattlePage(const char* layout, const char* className, int side, int priority)
    : SFileNode(layout, priority), m_className(className), m_side(side) {
    // Observed from construction to destruction, so a hidden page drops its old rows too; content
    // answers are observed just between onShow and onHide.
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(EmailBattlePage::OnNewEmailNotice), kNewMail);
}

EmailBattlePage::~EmailBattlePage() {
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, kContentAnswer);
    n.removeObserver(this, kNewMail);
}

bool EmailBattlePage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // A missing control is logged and initLayout still succeeds, so m_list or m_menu can stay null
    // and later methods test for that.
    auto missing = [this](const char* path, int line) {
        engine::Log::print("Assert failed: %s function:%s line:%d no control \"%s\"", m_className, "initLayout",
                           line, path);
    };
    if (FindControl(&m_list, "1") == nullptr)
        missing("1", __LINE__);
    else
        m_list->setCallback(this, ENGINE_CALLND(EmailBattlePage::buttonCallback));
    if (FindControl(&m_menu, "10") == nullptr) {
        missing("10", __LINE__);
    } else {
        m_menu->setTouchPriority(kMenuPriority);
        m_menu->setMenuItemCallback(kMenuAlliance, this, ENGINE_CALLND(EmailBattlePage::OnClickViewUserCorps));
        m_menu->setMenuItemCallback(kMenuDelete, this, ENGINE_CALLND(EmailBattlePage::OnClickDeleteEmail));
    }
    return true;
}

void EmailBattlePage::onShow() {
    SFileNode::onShow();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(EmailBattlePage::OnReadEmailContetS), kContentAnswer);
    RequestEmailContent();
}

void EmailBattlePage::onHide() {
    engine::Notifier::get().removeObserver(this, kContentAnswer);
    SFileNode::onHide();
}

void EmailBattlePage::RequestEmailContent() {
    if (friends()->bEmailGetData()) {
        UpdateUI();
        return;
    }
    // Shown before the whole mail list arrived (the dialog's first tab is
    // shown as it opens): build once it is there.
    if (!isScheduled(ENGINE_TIMER(EmailBattlePage::DelayLoadEmailList)))
        schedule(ENGINE_TIMER(EmailBattlePage::DelayLoadEmailList), kPollSeconds);
}

void EmailBattlePage::UpdateUI() {
    doAsynLoadMailsList();
}

bool EmailBattlePage::isLoading() const {
    return isScheduled(ENGINE_TIMER(EmailBattlePage::onAsynLoadMails)) ||
           isScheduled(ENGINE_TIMER(EmailBattlePage::DelayLoadEmailList));
}

void EmailBattlePage::doAsynLoadMailsList() {
    // Stopping both timers first makes a rebuild requested during a build or a wait start over
    // from the first report.
    unschedule(ENGINE_TIMER(EmailBattlePage::onAsynLoadMails));
    unschedule(ENGINE_TIMER(EmailBattlePage::DelayLoadEmailList));
    if (m_list == nullptr) return;
    m_built = true;
    m_complete = false;
    collectReports(m_reports);
    // The row size, from a template row that loads its layout unfilled.
    if (EmailBattleItem* sample = createRow()) {
        sample->retain();
        sample->setTag(EmailBattleItem::kTemplateTag);
        sample->visit();
        m_rowSize = sample->getContentSize();
        sample->release();
    }
    m_selected.reset(nullptr);
    m_list->removeAllButton();
    m_next = 0;
    schedule(ENGINE_TIMER(EmailBattlePage::onAsynLoadMails), 0.f);
}

// Filters by reportSide, then sorts. It also rewinds m_next, so it belongs at the start of a build
// and not in the middle of one.
void EmailBattlePage::collectReports(std::vector<MSG_RESP_EMAILINFO_TEMP>& list) {
    m_next = 0;
    list.clear();
    for (const auto& entry : friends()->GetAllReport())
        if (entry.second.reportSide == m_side) list.push_back(entry.second);
    std::sort(list.begin(), list.end(), &EmailBattlePage::SortEmailByTime);
}

// Times 100, 300, 200 become 300, 200, 100. The comparison is strict, as std::sort requires, so
// reports with equal times may land in either order.
bool EmailBattlePage::SortEmailByTime(MSG_RESP_EMAILINFO_TEMP a, MSG_RESP_EMAILINFO_TEMP b) {
    return a.sendTime > b.sendTime;
}

// Handles one report per call: with three reports, calls one to three each take one and the fourth
// calls finishLoading(). A negative m_next, left by dropRows(), ends the timer.
void EmailBattlePage::onAsynLoadMails(float) {
    if (m_list == nullptr || m_next < 0) {
        unschedule(ENGINE_TIMER(EmailBattlePage::onAsynLoadMails));
        return;
    }
    if (m_next >= static_cast<int>(m_reports.size())) {
        finishLoading();
        return;
    }
    const int64_t id = m_reports[m_next].mailId;
    // Advanced before the early returns below, so a report that is gone or gets no row is skipped
    // instead of being tried again each frame.
    ++m_next;
    FriendInfoCtrl::MailMap& reports = friends()->GetAllReport();
    const auto found = reports.find(id);
    if (found == reports.end()) return;  // dropped since the collection
    EmailBattleItem* row = createRow();
    if (row == nullptr) {
        engine::Log::print("%s::onAsynLoadMails() no row for report %lld", m_className, static_cast<long long>(id));
        return;
    }
    row->setContentSize(m_rowSize);
    m_list->addButton(row, true, nullptr, nullptr, -1);
    row->SetEmailInfo(&found->second);
    // The id must be on the row before its answer comes, because OnReadEmailContetS finds rows
    // through GetButtonByID64.
    row->setID64(id);
    if (friends()->getEmailFightResultById(id) == nullptr) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_READEMAIL(id, 0);
}

// Also reached with no reports at all, on the first tick, so an empty page marks its side read and
// updates the badges too.
void EmailBattlePage::finishLoading() {
    unschedule(ENGINE_TIMER(EmailBattlePage::onAsynLoadMails));
    m_complete = true;
    friends()->setAllEmailRead(m_side);
    for (engine::Node* n = getParent(); n != nullptr; n = n->getParent())
        if (auto* dialog = dynamic_cast<EmailListDialog*>(n)) {
            dialog->refreshNoReadNumLabel();
            break;
        }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(FriendInfoCtrl::kMailPageMsg);
}

void EmailBattlePage::OnReadEmailContetS(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || m_list == nullptr) return;
    // The mail id occupies bytes 4 to 11, hence the minimum of 12. It is copied out with memcpy
    // because that offset need not be aligned for an int64_t.
    if (msg->GetMsgLength() < 12) {
        engine::Log::print("%s::OnReadEmailContetS() short record of %d bytes", m_className, msg->GetMsgLength());
        return;
    }
    int64_t id = 0;
    std::memcpy(&id, msg->getMsgData() + 4, sizeof(id));
    if (auto* row = dynamic_cast<EmailBattleItem*>(m_list->GetButtonByID64(id))) row->setDataDirty(true);
}

void EmailBattlePage::dropRows() {
    unschedule(ENGINE_TIMER(EmailBattlePage::onAsynLoadMails));
    if (m_menu) m_menu->setVisible(false);
    m_selected.reset(nullptr);
    m_complete = false;
    m_reports.clear();
    m_next = -1;
    if (m_list) m_list->removeAllButton();
}

void EmailBattlePage::OnNewEmailNotice(engine::Object*) {
    // The mail controller drops every report on a new mail: the rows go now
    // and come back once the list is whole again.
    if (!m_built) return;
    // The rebuild is left to the timer, even if bEmailGetData() is still true, so it can't run
    // inside the notice.
    dropRows();
    if (!isScheduled(ENGINE_TIMER(EmailBattlePage::DelayLoadEmailList)))
        schedule(ENGINE_TIMER(EmailBattlePage::DelayLoadEmailList), kPollSeconds);
}

void EmailBattlePage::DelayLoadEmailList(float) {
    if (!friends()->bEmailGetData()) return;
    unschedule(ENGINE_TIMER(EmailBattlePage::DelayLoadEmailList));
    UpdateUI();
}

void EmailBattlePage::buttonCallback(engine::Node* node, void*) {
    auto* row = dynamic_cast<EmailBattleItem*>(node);
    const MSG_RESP_FIGHTRESULT* result = row ? row->fightResult() : nullptr;
    if (result == nullptr || row->opponentOf(*result).guid == -1 || m_menu == nullptr || m_list == nullptr) {
        m_selected.reset(nullptr);
        return;
    }
    m_selected.reset(row);
    // Lines the menu up with the tapped row. With the list at 100, the row at 300, a real point of
    // 0, a menu height of 200 and a row height of 160, y is 100 + 300 + 0 - 200 + 80 + 20 = 300; a
    // row at 0 would give 0 and is raised to 80.
    float y = m_list->getPositionY() + row->getPositionY() + m_list->getRealPoint() -
              m_menu->getDimemsion().height + row->getContentSize().height / 2 + 20.f;
    if (y <= kMenuLowestY) y = kMenuLowestY;
    m_menu->setPosition(engine::Vec2(kMenuX, y));
    const MSG_RESP_EMAILINFO_TEMP* info = row->GetEmailInfo();
    const std::string title = m_side == EmailBattleItem::kAttack
                                  ? utf8FieldText(info->senderName, sizeof(info->senderName))
                                  : utf8FieldText(result->attacker.name, sizeof(result->attacker.name));
    m_menu->setTitle(title.c_str());
    m_menu->show();
}

void EmailBattlePage::OnClickViewUserCorps(engine::Node*, void*) {
    EmailBattleItem* row = m_selected.get();
    // Looked up afresh, since the row or its fight result may have gone while the menu was open.
    const MSG_RESP_FIGHTRESULT* result = row ? row->fightResult() : nullptr;
    if (result == nullptr) return;
    const int64_t alliance = row->opponentOf(*result).value8;
    if (alliance > 0) {
        SCorpsInfoBox::show(alliance);
        return;
    }
    Alert::getInstance()->show(CCLocalizedString("EmailCommomPage0", "EmailCommomPage0"), kToastSeconds);
}

void EmailBattlePage::OnClickDeleteEmail(engine::Node*, void*) {
    EmailBattleItem* row = m_selected.get();
    const MSG_RESP_EMAILINFO_TEMP* info = row ? row->GetEmailInfo() : nullptr;
    if (info == nullptr) return;
    // Copied because UpdateUI() below removes the row that info came from. An id of -1 is dropped
    // locally without a request to the server.
    const int64_t id = info->mailId;
    if (id != -1) {
        AudioPlayer::getInstance()->play(kDeleteSound);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DELETEEMAIL(id);
    }
    // Has to precede UpdateUI(), which collects the reports again and would otherwise list this
    // one once more.
    friends()->deleteEmail(id, true);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(FriendInfoCtrl::kMailPageMsg);
    UpdateUI();
}
