/*
 * Shows the player's alliance from a record held by CConsortiaInfoCtrl and opens the boxes and
 * dialogs that act on it. onShow() sends the requests and registers for the replies; onNetMsg()
 * then has UpdateData() and updateTime() redraw from the stored record, so the page keeps no copy
 * of it. Button states come from applyJobRights(), with exceptions that UpdateData() adds
 * afterwards, and onButtonClick() checks the rights again where a tap depends on them.
 */
#include "UI/Dialog/Alliance/SCorpsInfoPage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/ConsortiaRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsDonateBox.h"
#include "UI/Dialog/Alliance/SCorpsEventUI.h"
#include "UI/Dialog/Alliance/SCorpsMoreInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsRectuiyUI.h"
#include "UI/Dialog/Alliance/SCorpsSendMailBox.h"
#include "UI/Dialog/Alliance/SCorpsSettingUI.h"
#include "UI/Dialog/Alliance/SCorpsUpgradeBox.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
// onShow() and onHide() both walk this list, so an id added here is registered and removed alike.
const char* const kNetIds[] = {"1557", "1584", "1561", "1575"};

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SCorpsInfoPage::kToastSeconds);
}
const MSG_RESP_CONSORTIAMYSELF* myself() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
}
// Copies bytes, so the source needs no 4-byte alignment; used for message data and for fields of
// the record.
int32_t read32(const void* at) {
    int32_t v = 0;
    std::memcpy(&v, at, sizeof(v));
    return v;
}
}  // namespace

SCorpsInfoPage::SCorpsInfoPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsInfoPage::~SCorpsInfoPage() {
    // Covers a page destroyed while shown, when onHide() has not removed its ids.
    engine::Notifier::get().removeAllObservers(this);
}

int SCorpsInfoPage::job() const {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->consortiaJob;
}

bool SCorpsInfoPage::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsInfoPage::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    engine::Node* card = FindControl("2/1");
    engine::Node* figures = FindControl("2/2");
    engine::Node* bonus = FindControl("3");
    engine::Node* officers = FindControl("4/1");
    // The numbers are paths inside the given panel, so "1" means a different control under each. A
    // missing panel leaves its pointers null, which the tests before later uses allow for.
    if (card) {
        FindControl(&m_name, "1", card);
        FindControl(&m_wealth, "2", card);
        FindControl(&m_figure620, "3", card);
        FindControl(&m_flag, "4", card);
        FindControl(&m_proclaim, "5", card);
    }
    if (figures) {
        FindControl(&m_figure20, "1", figures);
        FindControl(&m_level, "3", figures);
        // The label's own text serves as a format, so it is cached before UpdateData() first
        // writes over it.
        if (FindControl(&m_members, "4", figures)) CacheLabelFormat(m_members);
        if (FindControl(&m_stars, "10", figures)) CacheLabelFormat(m_stars);
        FindControl(&m_joinType, "5", figures);
        FindControl(&m_joinLimit, "6", figures);
        FindControl(&m_buttons[kRequests], "7", figures);
        m_marker = FindControl("7/1", figures);
        FindControl(&m_buttons[kEvents], "8", figures);
        FindControl(&m_buttons[kLeave], "9", figures);
    }
    if (bonus) {
        for (int i = 0; i < kBonusLines; ++i) {
            const std::string path = std::to_string(i + 2) + "/1";
            if (FindControl(&m_bonus[i], path.c_str(), bonus)) CacheLabelFormat(m_bonus[i]);
        }
        FindControl(&m_more, "7", bonus);
    }
    if (officers) {
        FindControl(&m_buttons[kUpgrade], "1", officers);
        FindControl(&m_buttons[kSettings], "2", officers);
        FindControl(&m_buttons[kMail], "3", officers);
        FindControl(&m_buttons[kDonate], "4", officers);
        m_countdown = FindControl("5", officers);
        if (m_countdown) FindControl(&m_timeLeft, "1", m_countdown);
    }
    FindControl(&m_donateBox, "5");
    FindControl(&m_mailBox, "6");
    FindControl(&m_upgradeBox, "8");
    FindControl(&m_moreBox, "9");
    if (!card || !figures || !bonus || !officers)
        engine::Log::print("SCorpsInfoPage::initLayout() a panel of %s is missing", getXmlFilePath().c_str());
    if (m_marker) m_marker->setVisible(false);
    if (m_countdown) m_countdown->setVisible(false);
    // m_buttons[kMore] stays null, as that control is a CMButton held in m_more; the null test
    // passes over it.
    for (CMScale9Button* button : m_buttons)
        if (button) button->setTapFunc(this, ENGINE_CALLND(SCorpsInfoPage::onButtonClick));
    if (m_more) m_more->setTapFunc(this, ENGINE_CALLND(SCorpsInfoPage::onButtonClick));
    applyJobRights();
    return true;
}

// Job 1, for example, gets join requests and leaving but not settings, upgrade or mail; job 3 gets
// all of these except leaving. The event log and donation do not depend on the job, so they are
// not touched here.
void SCorpsInfoPage::applyJobRights() {
    const int j = job();
    const bool officer = j == 2 || j == 3;
    for (Button b : {kSettings, kUpgrade, kMail})
        if (m_buttons[b]) m_buttons[b]->Enabled(officer);
    if (m_buttons[kRequests]) m_buttons[kRequests]->Enabled(j != 0);
    if (m_buttons[kLeave]) m_buttons[kLeave]->Enabled(j != 3);
}

void SCorpsInfoPage::onShow() {
    SFileNode::onShow();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->get_MSG_REQUEST_CONSORTIAAUTHUSER(0);
    net->get_MSG_REQUEST_CONSORTIAMYSELF();
    SWaitBox::show(1557, kWaitSeconds);
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : kNetIds) {
        center.removeObserver(this, id);
        center.addObserver(this, ENGINE_NOTIFY(SCorpsInfoPage::onNetMsg), id);
    }
    schedule(ENGINE_TIMER(SCorpsInfoPage::updateTime), 1.0f);
    // Hides the result of an earlier showing until 1575 answers the request just sent.
    if (m_marker) m_marker->setVisible(false);
}

void SCorpsInfoPage::onHide() {
    SFileNode::onHide();
    // While hidden the page hears none of these replies; the next onShow() asks for fresh data.
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : kNetIds) center.removeObserver(this, id);
}

void SCorpsInfoPage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    switch (msg->GetMsgIDInt()) {
        case 1557:
        case 1584:
            // The message serves only as a signal: UpdateData() reads the stored record, which
            // must hold the new values by now.
            UpdateData();
            // Brings the countdown up to date at once instead of at the next one-second tick.
            updateTime(0.f);
            break;
        case 1575:
            // The count read below is 4 bytes at offset 4, so a shorter message cannot hold it.
            if (!msg->getMsgData() || msg->GetMsgLength() < 8) {
                engine::Log::print("SCorpsInfoPage::onNetMsg() 1575 of %d bytes: ignored", msg->GetMsgLength());
                break;
            }
            if (m_marker) m_marker->setVisible(read32(msg->getMsgData() + 4) > 0);
            break;
        default:
            break;
    }
}

void SCorpsInfoPage::UpdateData() {
    const MSG_RESP_CONSORTIAMYSELF* r = myself();
    if (m_name) m_name->setString(utf8FieldText(r->name, sizeof(r->name)));
    if (m_wealth) m_wealth->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(r->wealth)));
    if (m_figure620) m_figure620->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(r->figure620)));
    // Badge 7 loads "corp_7.png"; when no frame is found the flag keeps its present picture.
    if (m_flag)
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", static_cast<int>(r->badge))))
            m_flag->setDisplayFrame(frame);
    if (m_proclaim) m_proclaim->setString(utf8FieldText(r->proclaim, sizeof(r->proclaim)));
    if (m_figure20)
        m_figure20->setString(ZurEvadi::stringWithFormat("%lld", static_cast<long long>(r->figure20)));
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(r->level)));
    UpdateLabelFormat(m_members, static_cast<int>(r->memberCount), static_cast<int>(r->memberCapacity));
    UpdateLabelFormat(m_stars, static_cast<int>(r->starsHeld), static_cast<int>(r->starCapacity));
    if (m_joinType) m_joinType->setString(SourceCtrl::shareSourceCtrl()->getJoinType(r->joinType));
    if (m_joinLimit) m_joinLimit->setString(ZurEvadi::stringWithFormat("%d", static_cast<int>(read32(&r->joinLimit))));
    const int bonusTotal = static_cast<int>(read32(&r->productionBonus));
    for (engine::LabelTTF* line : m_bonus) UpdateLabelFormat(line, bonusTotal);
    applyJobRights();
    // Must follow applyJobRights(), which would undo it: job 3 may leave once no other member
    // remains.
    if (m_buttons[kLeave] && job() == 3 && r->memberCount == 1) m_buttons[kLeave]->Enabled(true);
    // Overrides the officer right at level 10 and above, so this too has to come after
    // applyJobRights().
    if (m_buttons[kUpgrade] && r->level >= kTopLevel) m_buttons[kUpgrade]->Enabled(false);
}

void SCorpsInfoPage::updateTime(float) {
    const MSG_RESP_CONSORTIAMYSELF* r = myself();
    const int32_t secondsLeft = read32(&r->upgradeTimeLeft);
    if (secondsLeft == 0 || !m_timeLeft) return;
    const engine::Clock::TimeOfDay start =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->getUpgradeStartTime();
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // The microsecond part may be negative and the sum still holds: from 100.9 s to 102.1 s gives
    // 2000 - 800 = 1200 ms.
    const int64_t elapsedMs = (now.sec - start.sec) * 1000 + (now.usec - start.usec) / 1000;
    // With 60 stored seconds and 1200 ms gone, 58.8 is cut to 58; the floor of 0 holds once the
    // time has run out.
    const int left = std::max(0, static_cast<int>(secondsLeft - static_cast<double>(elapsedMs) * 0.001));
    // The button and the countdown replace each other, so the button comes back at 0 without a new
    // reply.
    if (m_buttons[kUpgrade]) m_buttons[kUpgrade]->setVisible(left == 0);
    if (m_countdown) m_countdown->setVisible(left > 0);
    m_timeLeft->setString(ZurEvadi::GetTimeFormat(left));
}

void SCorpsInfoPage::onButtonClick(engine::Node* sender, void*) {
    if (!sender) return;
    const MSG_RESP_CONSORTIAMYSELF* r = myself();
    auto disabled = [](CMScale9Button* b) { return !b->getEnabled(); };
    if (sender == m_buttons[kLeave]) {
        // Repeats the rule of UpdateData() at the tap itself, so that a refusal comes with an
        // explanation.
        if (job() == 3 && r->memberCount != 1) {
            toast("SCorpsInfoPage3");
            return;
        }
        // Nothing is sent yet; the request waits for the box to call onMakeSureLeaveCorps().
        SCommonMsgBox::getSingleton()->showMsgBox(
            1, CCLocalizedString("SCommonMsgBox_0", "SCommonMsgBox_0"),
            CCLocalizedString("SCorpsInfoPage1", "SCorpsInfoPage1"), this,
            ENGINE_CALLND(SCorpsInfoPage::onMakeSureLeaveCorps), 0, engine::Color3B(255, 255, 255), nullptr,
            nullptr, false);
    } else if (sender == m_buttons[kSettings]) {
        if (disabled(m_buttons[kSettings])) return toast("SCorpsInfoPage4");
        MainUICtrl::shareMainUICtrl()->changeDialog(SCorpsSettingUI::kDialogType, true, false);
    } else if (sender == m_buttons[kUpgrade]) {
        if (disabled(m_buttons[kUpgrade])) return toast("SCorpsInfoPage4");
        if (m_upgradeBox) m_upgradeBox->setVisible(true);
    } else if (sender == m_buttons[kMail]) {
        if (disabled(m_buttons[kMail])) return toast("SCorpsInfoPage4");
        if (r->mailsLeft == 0) return toast("SCorpsInfoPage2");
        if (m_mailBox) {
            m_mailBox->setDataDirty(true);
            m_mailBox->setVisible(true);
        }
    } else if (sender == m_buttons[kDonate]) {
        if (m_donateBox) {
            m_donateBox->setVisible(true);
            // Drawn once before setInfo(), so that controls loaded on a first visible draw exist
            // by then.
            m_donateBox->visit();
            m_donateBox->setInfo(-1);
        }
    } else if (sender == m_buttons[kRequests]) {
        if (disabled(m_buttons[kRequests])) return toast("SCorpsInfoPage4");
        SCorpsRectuiyUI::show();
    } else if (sender == m_buttons[kEvents]) {
        SCorpsEventUI::show();
    } else if (sender == m_more) {
        if (!m_moreBox) return;
        // The box splits the bonus of the player's own alliance.
        MSG_RESP_CONSORTIARANK_TEMP entry;
        // Only three fields are filled below; the others must read as zero.
        std::memset(&entry, 0, sizeof(entry));
        entry.consortiaId = r->consortiaId;
        entry.level = r->level;
        // Clamped before narrowing: 40000 becomes 32767, where a bare cast would give -25536.
        entry.productionBonus = static_cast<int16_t>(std::clamp(read32(&r->productionBonus), -32768, 32767));
        m_moreBox->show(entry);
    }
}

void SCorpsInfoPage::onMakeSureLeaveCorps(engine::Node*, void* code) {
    // The code arrives as a pointer to an int; 0 alone confirms, and null or another value sends
    // nothing.
    if (!code || *static_cast<int*>(code) != 0) return;
    // Leaving is sent as the removal of a member, with the player's own id.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIADELMEMBER(
        static_cast<long long>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()));
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

engine::Node* SCorpsInfoPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsInfoPage* node = new SCorpsInfoPage(priority);
    // On failure the reference from new is given back here and the caller gets null; on success
    // autorelease() takes it over, so the caller must retain the node to keep it.
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
