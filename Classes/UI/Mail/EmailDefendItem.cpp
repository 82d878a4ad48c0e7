/*
 * Runs the revenge action of a defence report as a chain of two requests. A click, confirmed first
 * if the player's own shield is up, asks for the attacker's profile; onRevUserInfo checks its
 * peace time and asks for the opponent data; onRevFindOpponent opens the fleet dispatch dialog.
 * m_revenge names the answer awaited and m_attacker the player concerned. stopRevenge() ends one
 * step before the next begins, so at most one observer and one timeout are active.
 */
#include "UI/Mail/EmailDefendItem.h"

#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ReportRecords.h"
#include "DataCtrl/ShipRecords.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kProfile = "1624";
constexpr const char* kOpponent = "1947";
constexpr int kAcceptButton = 0;
}  // namespace

EmailDefendItem::EmailDefendItem() : EmailBattleItem(kLayout, "EmailDefendItem", kDefend) {}

EmailDefendItem::~EmailDefendItem() {
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, kProfile);
    n.removeObserver(this, kOpponent);
}

EmailDefendItem* EmailDefendItem::create() {
    EmailDefendItem* row = new EmailDefendItem();
    // A failed init releases the row here and gives null, which the page's row builder logs and
    // skips.
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

void EmailDefendItem::OnClickRevenge(engine::Node*, void*) {
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getShieldTime() > 0) {
        SCommonMsgBox::getSingleton()->showMsgBox(
            0, CCLocalizedString("SMallUIShieldItem_7", "SMallUIShieldItem_7"),
            CCLocalizedString("SMallUIShieldItem_5", "SMallUIShieldItem_5"), this,
            ENGINE_CALLND(EmailDefendItem::onMsgBoxAccept), 0, engine::Color3B(255, 255, 255),
            CCLocalizedString("SMallUIShieldItem_6", "SMallUIShieldItem_6"), "", false);
        return;
    }
    goToRevenge();
}

void EmailDefendItem::onMsgBoxAccept(engine::Node*, void* result) {
    // The result is read as a pointer to the index of the pressed button; null or another index
    // starts nothing.
    if (result != nullptr && *static_cast<int*>(result) == kAcceptButton) goToRevenge();
}

// Can be called in any state: it removes both observers, whichever step was running, and resets
// m_attacker to -1.
void EmailDefendItem::stopRevenge() {
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, kProfile);
    n.removeObserver(this, kOpponent);
    unschedule(ENGINE_TIMER(EmailDefendItem::onRevengeTimeout));
    m_revenge = Revenge::kIdle;
    m_attacker = -1;
}

void EmailDefendItem::goToRevenge() {
    const MSG_RESP_FIGHTRESULT* result = fightResult();
    if (result == nullptr) return;
    // Has to come before the two fields are set, as it resets them; it also makes a second click
    // start the chain afresh.
    stopRevenge();
    m_attacker = result->attacker.guid;
    m_revenge = Revenge::kProfile;
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(EmailDefendItem::onRevUserInfo), kProfile);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(m_attacker, -1, -1, -1, "");
    SWaitBox::show(kProfileAnswer, kWaitSeconds);
    scheduleOnce(ENGINE_TIMER(EmailDefendItem::onRevengeTimeout), kWaitSeconds);
}

void EmailDefendItem::onRevUserInfo(engine::Object* message) {
    if (m_revenge != Revenge::kProfile) return;
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr) {
        stopRevenge();
        return;
    }
    constexpr int kNeeded = static_cast<int>(offsetof(MSG_RESP_USERINFO, peaceEnd) + sizeof(int64_t));
    // Just the bytes up to the end of peaceEnd are needed: were it at offset 100, 108 bytes would
    // do. A shorter record is ignored and the wait goes on until the timeout.
    if (msg->GetMsgLength() < kNeeded) {
        engine::Log::print("EmailDefendItem::onRevUserInfo() short record of %d bytes", msg->GetMsgLength());
        return;
    }
    int64_t guid = 0, peaceEnd = 0;
    std::memcpy(&guid, msg->getMsgData() + offsetof(MSG_RESP_USERINFO, guid), sizeof(guid));
    if (guid != m_attacker) return;  // another player's profile
    std::memcpy(&peaceEnd, msg->getMsgData() + offsetof(MSG_RESP_USERINFO, peaceEnd), sizeof(peaceEnd));
    // Resets m_attacker, so the request below uses the local guid.
    stopRevenge();
    const int64_t now = PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTime_T();
    // The end time itself still counts as peace: with peaceEnd 1000, a server time of 1000 stops
    // the revenge and 1001 lets it go on.
    if (peaceEnd >= now) {
        Alert::getInstance()->show(CCLocalizedString("RankAttackPowerPage_11", "RankAttackPowerPage_11"),
                                   kToastSeconds);
        return;
    }
    const MSG_RESP_EMAILINFO_TEMP* info = GetEmailInfo();
    m_revenge = Revenge::kOpponent;
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(EmailDefendItem::onRevFindOpponent), kOpponent);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FINDOPPONENT(guid, static_cast<char>(kSearchKind),
                                                          info ? info->mailId : -1);
    SWaitBox::show(kOpponentAnswer, kWaitSeconds);
    scheduleOnce(ENGINE_TIMER(EmailDefendItem::onRevengeTimeout), kWaitSeconds);
}

void EmailDefendItem::onRevFindOpponent(engine::Object* message) {
    if (m_revenge != Revenge::kOpponent) return;
    // Ends the chain before the message is checked, so an unusable answer also leaves the row
    // idle.
    stopRevenge();
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || msg->GetMsgLength() < static_cast<int>(sizeof(MsgHead))) return;
    MSG_RESP_FINDOPPONENT opponent;
    opponent.copyFrom(msg->getMsgData(), msg->GetMsgLength());
    SDispatchFleetPVPUI::show(&opponent, true, false, false);
}

// Serves both steps: whichever one is waiting ends here, and an answer that comes later is no
// longer observed.
void EmailDefendItem::onRevengeTimeout(float) {
    engine::Log::print("EmailDefendItem::onRevengeTimeout() no answer to the revenge");
    stopRevenge();
}
