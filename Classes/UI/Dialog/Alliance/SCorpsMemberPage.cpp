/*
 * Fills the list with one row per alliance member and turns a tap on a row into menu entries,
 * questions and requests to the server. Showing the page registers the observers and asks for the
 * alliance; the answers come back through onNetMsg, which rebuilds the list or changes one row's
 * job. A tap stores the row in m_selected, the menu entry chosen there may open a message box, and
 * the box's callback sends the request. m_selected and m_pendingAction carry the choice between
 * these steps, so both must be set before the box opens, and m_selected must be cleared whenever
 * its row leaves the list.
 */
#include "UI/Dialog/Alliance/SCorpsMemberPage.h"

#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Alliance/SCorpsMemberPageItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/Notifier.h"

namespace {
void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SCorpsMemberPage::kToastSeconds);
}
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

SCorpsMemberPage::SCorpsMemberPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsMemberPage::~SCorpsMemberPage() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsMemberPage::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsMemberPage::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    FindControl(&m_list, "1");
    FindControl(&m_menu, "2");
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(SCorpsMemberPage::onButtonClick));
    if (m_menu) m_menu->setMenuCallBack(this, ENGINE_CALLND(SCorpsMemberPage::onMenuClick));
    // A missing control is only logged and the page still loads, which is why the other methods
    // test m_list and m_menu before they use them.
    if (!m_list || !m_menu)
        engine::Log::print("SCorpsMemberPage::initLayout() a control of %s is missing", getXmlFilePath().c_str());
    return true;
}

void SCorpsMemberPage::onShow() {
    SFileNode::onShow();
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps a second onShow without an onHide between from registering the page
    // twice. The request below goes out last, when both observers are in place to take the answer.
    for (const char* id : {"1559", "1571"}) {
        center.removeObserver(this, id);
        center.addObserver(this, ENGINE_NOTIFY(SCorpsMemberPage::onNetMsg), id);
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAMYSELF();
}

void SCorpsMemberPage::onHide() {
    SFileNode::onHide();
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : {"1559", "1571"}) center.removeObserver(this, id);
}

void SCorpsMemberPage::rebuild() {
    if (!m_list) return;
    // The pointer refers to a row of the list, so it is dropped before the rows are. A message box
    // still open at that moment then finds no selection and does nothing.
    m_selected = nullptr;
    m_list->removeAllButton();
    engine::Size2 rowSize;
    // One row that is never added to the list is drawn once so that it takes its layout's size;
    // its tag makes updateData leave the labels alone. Without a sample, rowSize stays as
    // constructed and the check in the loop leaves each row its own size.
    if (SCorpsMemberPageItem* sample = SCorpsMemberPageItem::create()) {
        sample->setTag(SCorpsMemberPageItem::kTemplateTag);
        sample->visit();
        rowSize = sample->getContentSize();
    }
    for (const auto& member : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMember()) {
        SCorpsMemberPageItem* row = SCorpsMemberPageItem::create();
        if (!row) continue;
        if (rowSize.width > 0 && rowSize.height > 0) row->setContentSize(rowSize);
        row->setInfo(member.second);
        row->setRequestPage(this);
        // The map key becomes the row's id, by which onMakeSureTransLeader finds the player's own
        // row.
        row->setID64(member.first);
        m_list->addButton(row, true, nullptr, nullptr, -1);
    }
}

void SCorpsMemberPage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    CConsortiaInfoCtrl* ctrl = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl();
    if (msg->GetMsgIDInt() == 1559) {
        // The rows are built only when the number of members held equals the count in the player's
        // alliance record: with 30 of 50 received nothing happens, with 50 of 50 the list is
        // rebuilt.
        if (ctrl->GetConsortiaMember().size() == ctrl->GetConsortiaMyself()->memberCount) rebuild();
        return;
    }
    if (msg->GetMsgIDInt() != 1571 || !m_list) return;
    // The id takes bytes 4 to 11 and the job byte 12, so 13 bytes are the least that can be read.
    if (!msg->getMsgData() || msg->GetMsgLength() < 13) {
        engine::Log::print("SCorpsMemberPage::onNetMsg() 1571 of %d bytes: ignored", msg->GetMsgLength());
        return;
    }
    int64_t guid = 0;
    // Copying the bytes avoids reading a 64-bit value through a pointer that may not be aligned
    // for it.
    std::memcpy(&guid, msg->getMsgData() + 4, sizeof(guid));
    const int job = static_cast<int8_t>(msg->getMsgData()[12]);
    for (SScale9Button* button : m_list->getButtons()) {
        auto* row = dynamic_cast<SCorpsMemberPageItem*>(button);
        if (row && row->getInfo().guid == guid) {
            row->setJob(job);
            break;
        }
    }
}

void SCorpsMemberPage::onButtonClick(engine::Node* node, void*) {
    auto* row = dynamic_cast<SCorpsMemberPageItem*>(node);
    if (!row) return;
    m_selected = row;
    const MSG_RESP_CONSORTIAMEMBER_TEMP& member = row->getInfo();
    // A tap on the player's own row selects it but opens no menu.
    if (member.guid == static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid())) return;
    if (!m_menu) return;
    m_menu->setMenuItemEnabled(kWhisper, member.offlineSeconds == 0);
    // The same menu serves every row, so entries left visible by an earlier tap are hidden before
    // the ones for this pair of jobs are shown.
    for (int entry : {kVisit, kPromote, kDemote, kExpel}) m_menu->setMenuItemVisible(entry, false);
    const int mine = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetMyJob();
    const int theirs = member.job;
    auto show = [this](int entry, const char* key) {
        m_menu->setMenuItemVisible(entry, true);
        if (key) m_menu->changeText(entry, localized(key).c_str());
    };
    // The key tables are indexed by the other member's job. For job 1 the leader gets promote with
    // "SCorpsMemberPage2", demote with "SCorpsMemberPage4" and expel; for job 0 there is no
    // demote. A job outside 0 to 2 keeps the text the entry already has.
    if (mine == 3) {
        static const char* const kPromoteKeys[] = {"SCorpsMemberPage3", "SCorpsMemberPage2", "SCorpsMemberPage1"};
        static const char* const kDemoteKeys[] = {nullptr, "SCorpsMemberPage4", "SCorpsMemberPage5"};
        const bool known = theirs >= 0 && theirs <= 2;
        show(kPromote, known ? kPromoteKeys[theirs] : nullptr);
        if (theirs != 0) show(kDemote, known ? kDemoteKeys[theirs] : nullptr);
        show(kExpel, nullptr);
    } else if (mine == 2) {
        // Job 2 may act on jobs 0 and 1 only; for a member of job 2 or 3 none of these entries
        // appears.
        if (theirs == 0) {
            show(kPromote, "SCorpsMemberPage3");
            show(kExpel, nullptr);
        } else if (theirs == 1) {
            show(kDemote, "SCorpsMemberPage4");
            show(kExpel, nullptr);
        }
    }
    m_menu->setTitle(utf8FieldText(member.name, sizeof(member.name)).c_str());
    m_menu->applyMenu();
    m_menu->show();
}

void SCorpsMemberPage::askToConfirm(const std::string& text, engine::CallNDFn callback) {
    SCommonMsgBox::getSingleton()->showMsgBox(1, localized("CommonMsgBox_Title").c_str(), text.c_str(), this,
                                              callback, 1, engine::Color3B(255, 255, 255), nullptr, nullptr,
                                              false);
}

void SCorpsMemberPage::onMenuClick(engine::Node* button, void*) {
    if (!button || !m_selected) return;
    const MSG_RESP_CONSORTIAMEMBER_TEMP member = m_selected->getInfo();
    const std::string name = utf8FieldText(member.name, sizeof(member.name));
    NetCtrl* net = NetCtrl::shareNetCtrl();
    switch (button->getTag()) {
        case kVisit:
            m_visit = 1;
            net->get_MSG_REQUEST_USERINFO(member.guid, -1, -1, -1, "");
            break;
        case kMail:
            Email_ShowComposeUI(name.c_str(), nullptr, true);
            break;
        case kWhisper:
            if (member.offlineSeconds != 0) {
                toast("SCorpsText14");
                break;
            }
            {
                int64_t secondId = 0;
                std::memcpy(&secondId, member.carried32, sizeof(secondId));
                ChatUI_OpenWhisper(member.guid, secondId, name.c_str());
            }
            break;
        case kFriend:
            engine::Log::print("Add Friend id: %lld", static_cast<long long>(member.guid));
            if (member.guid == static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()))
                toast("FriendText20");
            else
                net->get_MSG_REQUEST_ADDFRIEND(member.guid);
            break;
        case kPromote:
            // Promoting a member of job 2 gives 2 + 1 = 3, the leader's job, so it has its own
            // question and callback and leaves m_pendingAction alone.
            if (member.job + 1 == kLeaderJob) {
                askToConfirm(localized("SCorpsMemberPage7"), ENGINE_CALLND(SCorpsMemberPage::onMakeSureTransLeader));
            } else {
                m_pendingAction = 2;
                askToConfirm(ZurEvadi::formatKey("SCorpsMemberPage9", name,
                                                 std::string(SourceCtrl::shareSourceCtrl()->getJobName(member.job + 1))),
                             ENGINE_CALLND(SCorpsMemberPage::onMsgBoxAccept));
            }
            break;
        case kDemote:
            m_pendingAction = 1;
            askToConfirm(ZurEvadi::formatKey("SCorpsMemberPage10", name,
                                             std::string(SourceCtrl::shareSourceCtrl()->getJobName(member.job - 1))),
                         ENGINE_CALLND(SCorpsMemberPage::onMsgBoxAccept));
            break;
        case kExpel:
            m_pendingAction = 0;
            askToConfirm(localized("SCorpsMemberPage6"), ENGINE_CALLND(SCorpsMemberPage::onMsgBoxAccept));
            break;
        default:
            break;
    }
}

// Runs for any answer of the box; only a code of 0 goes on. The record is copied because the expel
// case removes the row it comes from.
void SCorpsMemberPage::onMsgBoxAccept(engine::Node*, void* code) {
    if (!code || *static_cast<int*>(code) != 0 || !m_selected) return;
    const MSG_RESP_CONSORTIAMEMBER_TEMP member = m_selected->getInfo();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    switch (m_pendingAction) {
        case 0:
            net->get_MSG_REQUEST_CONSORTIADELMEMBER(member.guid);
            if (m_list) {
                // The row goes at once, without waiting for an answer, and the remaining rows are
                // placed anew.
                m_list->removeButton(m_selected, true);
                m_list->updateAllButtonPos();
            }
            m_selected = nullptr;
            break;
        case 1:
            // The new job is sent, one below the present one, with 1 as the last argument; a
            // promotion sends 0. The row itself changes only when message 1571 arrives.
            net->get_MSG_REQUEST_CONSORTIASETOFFICIAL(member.guid, static_cast<char>(member.job - 1), 1);
            break;
        case 2:
            net->get_MSG_REQUEST_CONSORTIASETOFFICIAL(member.guid, static_cast<char>(member.job + 1), 0);
            break;
        default:
            break;
    }
}

// Handing over leadership changes two rows right after the request: the chosen member's to job 3
// and the player's own, if it is in the list, to job 2.
void SCorpsMemberPage::onMakeSureTransLeader(engine::Node*, void* code) {
    if (!code || *static_cast<int*>(code) != 0 || !m_selected) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIASETOFFICIAL(m_selected->getInfo().guid, kLeaderJob, 0);
    m_selected->setJob(kLeaderJob);
    if (!m_list) return;
    const int64_t own = static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid());
    if (auto* mine = dynamic_cast<SCorpsMemberPageItem*>(m_list->GetButtonByID64(own))) mine->setJob(2);
}

engine::Node* SCorpsMemberPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsMemberPage* node = new SCorpsMemberPage(priority);
    if (!node->init()) {
        // A new node holds one reference, so a failed init gives it back here; on success
        // autorelease hands it to the pool and the caller must retain it to keep it.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
