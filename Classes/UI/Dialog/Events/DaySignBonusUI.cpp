/*
 * Shows the sign-in calendar held by the player hub and runs the exchange that signs a day.
 * updateData() either asks for a fresh calendar and waits for the reply, or goes on to
 * updatePageData(), which keeps the current claim count, refreshes the tip and restarts the cell
 * loader. A tap on an open cell sends its day, and onRespSignin() updates that cell and shows the
 * award, using the kept count to tell how many sign-ins to show. The calendar is read from the hub
 * at each use and not copied into the page.
 */
#include "UI/Dialog/Events/DaySignBonusUI.h"

#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
// Outlives the page, so closing and opening it again does not repeat the request; only
// resetReRequest() clears it.
bool s_reRequested = false;  // for the whole run

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

// The record of a notification and its length; false (logged) when shorter than `need`.
bool recordOf(engine::Object* object, int need, const char* where, const unsigned char*& data) {
    // A null object or one of another type gives a null message, which ends up in the same refusal
    // as a short record. `data` may be set even when the result is false, so callers leave at once
    // in that case.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    data = msg ? reinterpret_cast<const unsigned char*>(msg->getMsgData()) : nullptr;
    const int length = msg ? msg->GetMsgLength() : 0;
    if (!data || length < need) {
        engine::Log::print("%s record of %d bytes, %d needed: ignored", where, length, need);
        return false;
    }
    return true;
}

// The commander's id is stored in the props row's SkillID attribute; text that is not a number
// reads as 0.
int commanderOfProps(int propsId) {
    return std::atoi(
        SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props, propsId, "SkillID"));
}

// The sign test comes first, so the table is not searched for a day without a props item (negative
// id).
bool isCommanderCard(int propsId) {
    return propsId >= 0 && std::atoi(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
                               StaticTableSlot::Props, propsId, "PackID")) == 1;
}
}  // namespace

DaySignBonusUI::DaySignBonusUI(int priority) : SFileNode("DaySignBonusUI.xml", priority) {}

// Leaves no observer registered for a destroyed page, even if onExit() did not run.
DaySignBonusUI::~DaySignBonusUI() {
    engine::Notifier::get().removeAllObservers(this);
}

// A reference into the hub's own data, so later changes there show through it.
const MSG_RESP_SIGNIN_INFO& DaySignBonusUI::calendar() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->signInInfo;
}

int DaySignBonusUI::playerVip() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->vipType;
}

// Keeps an index below the result inside the days array: a count of 40 gives 31. Only the upper
// end is limited, so callers still check for an empty calendar.
int DaySignBonusUI::dayCount(const MSG_RESP_SIGNIN_INFO& calendar) {
    return calendar.dayCount > kMaxDays ? kMaxDays : calendar.dayCount;
}

void DaySignBonusUI::resetReRequest() {
    s_reRequested = false;
}

bool DaySignBonusUI::hasReRequested() {
    return s_reRequested;
}

// Both sides need a VIP type, and the player's must be at least the day's: player 2 with day 1 is
// doubled, player 0 with day 1 or with day -1 is not.
bool DaySignBonusUI::isDoubled(int playerVip, int dayVip) {
    return playerVip >= 0 && dayVip >= 0 && playerVip >= dayVip;
}

// lastDay is the index of the last signed day and claims the number of sign-ins made today. With
// lastDay 4 and claims 0, days 0 to 4 are signed, day 5 is open and the rest are ahead. With
// claims 1, day 5 is ahead, and day 4 is open again if it is doubled for this player; with claims
// 2 it is signed.
DaySignBonusItem::EStatus DaySignBonusUI::dayStatus(const MSG_RESP_SIGNIN_INFO& c, int vip, int n) {
    // With differing stamps lastDay and claims are ignored, and the calendar starts over at day 0.
    if (c.curStamp != c.lastStamp) return n == 0 ? DaySignBonusItem::kOpen : DaySignBonusItem::kAhead;
    const int last = c.lastDay;
    const int today = c.claims;
    // Opens day 0 whatever claims says; the rule for the following day below would require claims
    // to be 0.
    if (last < 0 && n == 0) return DaySignBonusItem::kOpen;
    if (n < last) return DaySignBonusItem::kSigned;
    if (n == last) {
        if (today == 0) return DaySignBonusItem::kSigned;
        // The range is tested before days[n] is read, because n here equals a lastDay that came
        // with the calendar.
        const bool doubled = n >= 0 && n < kMaxDays && isDoubled(vip, c.days[n].vipType);
        if (!doubled) return DaySignBonusItem::kSigned;
        return today > 1 ? DaySignBonusItem::kSigned : DaySignBonusItem::kOpen;
    }
    if (n == last + 1 && today == 0) return DaySignBonusItem::kOpen;
    return DaySignBonusItem::kAhead;
}

bool DaySignBonusUI::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // A missing list is logged below but does not fail the page, so the code that uses m_list has
    // to test it for null.
    if (FindControl(&m_list, "4")) m_list->setCallback(this, ENGINE_CALLND(DaySignBonusUI::onItemClicked));
    FindControl(&m_tip, "5");
    FindControl(&m_spLabel, "6");
    if (!m_list) engine::Log::print("DaySignBonusUI::initLayout() no list 4 in %s", getXmlFilePath().c_str());
    return true;
}

void DaySignBonusUI::onEnter() {
    SFileNode::onEnter();
    // Drops a flag left from an earlier showing, so it cannot trigger the commander toast now.
    m_cardFlag = false;
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(DaySignBonusUI::onRespSignin), "1930");
    n.addObserver(this, ENGINE_NOTIFY(DaySignBonusUI::onRespCommanderCard), "1519");
}

void DaySignBonusUI::onExit() {
    // Stops a half-finished load, so that no more cells are added after the page has left the
    // stage.
    stopLoader();
    engine::Notifier& n = engine::Notifier::get();
    n.removeObserver(this, "1928");
    n.removeObserver(this, "1930");
    n.removeObserver(this, "1519");
    SFileNode::onExit();
}

void DaySignBonusUI::updateData() {
    updateMallpointLabel();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Widened before adding, so the sum cannot overflow a narrower type. A day time of 80000 plus
    // 7000 elapsed gives 87000, which is past 86400 and means that the day has changed.
    const long long now = static_cast<long long>(hub->getPlayerRoleInfo()->serverDayTime) +
                          static_cast<long long>(hub->getElapseTime());
    if (!s_reRequested && now > kSecondsPerDay) {
        // Set before sending, so another updateData() ahead of the reply fills the page from the
        // hub instead of asking twice. The observer is added before the request so that the reply
        // finds it in place.
        s_reRequested = true;
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(DaySignBonusUI::onRespSigninInfo), "1928");
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SIGNIN_INFO();
        return;
    }
    updatePageData();
}

void DaySignBonusUI::onRespSigninInfo(engine::Object* message) {
    const unsigned char* data = nullptr;
    // Only the length is checked; the days themselves are read from the hub's calendar.
    if (!recordOf(message, 9, "DaySignBonusUI::onRespSigninInfo()", data)) return;
    updatePageData();
}

void DaySignBonusUI::updatePageData() {
    // The baseline for the multiplier in onRespSignin(), renewed on each refill of the page and
    // not by a sign-in reply.
    m_keptCount = calendar().claims;
    updateTipLabel();
    doAsynLoadItemsList();
}

void DaySignBonusUI::stopLoader() {
    // The flag mirrors whether the timer is scheduled, which lets callers stop the loader at any
    // time.
    if (!m_loading) return;
    unschedule(ENGINE_TIMER(DaySignBonusUI::onAsynLoadItems));
    m_loading = false;
}

void DaySignBonusUI::doAsynLoadItemsList() {
    // A refill can arrive while cells are still being added; stopping first avoids a second timer
    // and cells of the old run.
    stopLoader();
    if (m_list) m_list->removeAllButton();
    m_loaded = 0;
    m_loading = true;
    schedule(ENGINE_TIMER(DaySignBonusUI::onAsynLoadItems), 0.f);
}

void DaySignBonusUI::onAsynLoadItems(float) {
    const MSG_RESP_SIGNIN_INFO& c = calendar();
    const int days = dayCount(c);
    // The counter moves on even if addItem() adds nothing, so the loader still ends. With 30 days
    // it adds on 30 ticks and stops on the next one.
    if (days > 0 && m_loaded < days) {
        addItem(c.days[m_loaded], dayStatus(c, playerVip(), m_loaded), m_loaded);
        ++m_loaded;
        return;
    }
    stopLoader();
}

void DaySignBonusUI::addItem(const SignInAward& entry, int status, int index) {
    if (!m_list) return;
    DaySignBonusItem* cell = DaySignBonusItem::create(entry, static_cast<DaySignBonusItem::EStatus>(status));
    if (!cell) return;
    cell->setListInfo(
        engine::Size2(static_cast<float>(m_list->getWidth()), static_cast<float>(m_list->getHeight())),
        m_list->getDirectory() == 0, true);
    // The tag is the day index that the click handler sends and the reply looks up. The list index
    // below is the position in the list, and the two differ once a cell could not be created:
    // without day 3, day 4 has tag 4 and index 3.
    cell->setTag(index);
    m_list->addButton(cell, true, nullptr, nullptr, -1);
    cell->setIndex(m_list->count() - 1);
    cell->updatePos();
}

void DaySignBonusUI::onItemClicked(engine::Node* sender, void*) {
    DaySignBonusItem* cell = dynamic_cast<DaySignBonusItem*>(sender);
    if (!cell) return;
    // An open day is signed by a tap; a signed or future day only shows details of its award.
    if (cell->getSignStatus() == DaySignBonusItem::kOpen) {
        const int day = cell->getTag();
        // Checked before the cast, which would otherwise wrap a negative tag into a day number.
        if (day < 0 || day >= kMaxDays) return;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SIGNIN(static_cast<unsigned char>(day));
        return;
    }
    const int amount = cell->getAwardNum();
    switch (cell->getType()) {
        case DaySignBonusItem::kKindMetal:
            SItemInfoBox::showWithMetal(amount);
            break;
        case DaySignBonusItem::kKindHe3:
            SItemInfoBox::showWithHe3(amount);
            break;
        case DaySignBonusItem::kKindMoney:
            SItemInfoBox::showWithGold(amount);
            break;
        case DaySignBonusItem::kKindCredits:
            SItemInfoBox::showWithCredit(amount);
            break;
        case DaySignBonusItem::kKindBadges:
            SItemInfoBox::showWithBadge(amount);
            break;
        case DaySignBonusItem::kKindHonour:
            SItemInfoBox::showWithHonor(amount);
            break;
        case DaySignBonusItem::kKindDebris:
            SItemInfoBox::showWithDebris(amount);
            break;
        case DaySignBonusItem::kKindProps:
            // A commander card opens the commander viewer, other props the plain item box.
            if (isCommanderCard(cell->getPropsId()))
                CommanderAttribViewer_ShowWithPropsID(cell->getPropsId(), nullptr);
            else
                SItemInfoBox::show(cell->getPropsId(), 0, true);
            break;
        // Kind -1, a day without an award, shows nothing.
        default:
            break;
    }
}

void DaySignBonusUI::onRespSignin(engine::Object* message) {
    const unsigned char* data = nullptr;
    if (!recordOf(message, 10, "DaySignBonusUI::onRespSignin()", data)) return;
    int32_t result = 0;
    // The result is a 32-bit value at offset 4, the day is byte 8 and the claim count byte 9,
    // hence the 10 bytes required. Copying avoids reading an integer through a possibly misaligned
    // pointer.
    std::memcpy(&result, data + 4, sizeof(result));
    if (result == 0) {
        const int day = data[8];
        const int claims = data[9];
        const MSG_RESP_SIGNIN_INFO& c = calendar();
        DaySignBonusItem* cell =
            m_list ? dynamic_cast<DaySignBonusItem*>(m_list->GetButtonByTag(day)) : nullptr;
        // The day comes from the message, so it is checked against the calendar before days[day]
        // is read.
        if (cell && day < dayCount(c)) {
            DaySignBonusItem::EStatus status = DaySignBonusItem::kSigned;
            // A doubled day stays open after its first sign-in, the same rule as in dayStatus().
            if (isDoubled(playerVip(), c.days[day].vipType) && c.claims <= 1)
                status = DaySignBonusItem::kOpen;
            cell->updateSignStatus(status);
            updateTipLabel();
            // With 1 kept and 2 reported the award is shown once, with 0 kept and 2 reported it is
            // shown doubled.
            int multiplier = claims - m_keptCount;
            if (multiplier < 1) {
                engine::Log::print("DaySignBonusUI::onRespSignin() %d sign-ins after %d: shown once", claims,
                                   m_keptCount);
                multiplier = 1;
            }
            showAwardPanel(cell, multiplier, m_keptCount == 0);
        } else {
            engine::Log::print("DaySignBonusUI::onRespSignin() day %d has no cell", day);
        }
    }
    // Runs for a refused sign-in too.
    updateMallpointLabel();
}

void DaySignBonusUI::onRespCommanderCard(engine::Object* message) {
    const unsigned char* data = nullptr;
    // The 8-byte player id starts at offset 4 and the 16-bit count at 16, so 18 bytes are needed.
    if (!recordOf(message, 18, "DaySignBonusUI::onRespCommanderCard()", data)) return;
    uint64_t guid = 0;
    std::memcpy(&guid, data + 4, sizeof(guid));
    if (guid != PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()) return;
    int16_t count = 0;
    std::memcpy(&count, data + 16, sizeof(count));
    // showAwardPanel() reads this when the sign-in reply is handled, so the toast depends on this
    // message having come first.
    m_cardFlag = count > 0;
}

void DaySignBonusUI::setAward(DaySignBonusItem* cell, int multiplier, bool first) {
    const char* title = text("DaySignBonusUI_0");
    // The multiplier applies to the award only: 2 times 500 shows 1000, while the SP count is
    // passed once, and as -1 unless this is the first sign-in.
    const int count = multiplier * cell->getAwardNum();
    const int sp = first ? cell->getAddSpCount() : -1;
    if (cell->getType() == DaySignBonusItem::kKindProps)
        SCommonAwardBox::showWithSp(title, cell->getPropsId(), count, sp);
    else
        SCommonAwardBox::showWithSp(title, cell->getIcon().c_str(), count, nullptr, sp, -1);
}

void DaySignBonusUI::showAwardPanel(DaySignBonusItem* cell, int multiplier, bool first) {
    if (!cell) return;
    setAward(cell, multiplier, first);
    // The award box is already up; the toast is added only for a commander card that a 1519
    // message has confirmed.
    if (cell->getType() != DaySignBonusItem::kKindProps || !isCommanderCard(cell->getPropsId()) ||
        !m_cardFlag)
        return;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const int commander = commanderOfProps(cell->getPropsId());
    const int type = std::atoi(source->FindAttribute(StaticTableSlot::Commander, 0, commander, "Type"));
    const char* typeKeys[] = {"DaySignBonusUI_7", "DaySignBonusUI_8", "DaySignBonusUI_9",
                              "DaySignBonusUI_10"};
    // Types 2 to 5 map to entries 0 to 3, so type 3 gives DaySignBonusUI_8; other types leave the
    // word empty.
    const char* typeText = type >= 2 && type <= 5 ? text(typeKeys[type - 2]) : "";
    const std::string toast = ZurEvadi::stringWithFormat(
        text("DaySignBonusUI_6"), source->FindAttribute(StaticTableSlot::Commander, 0, commander, "Name"),
        typeText);
    Alert::getInstance()->show(toast.c_str(), 3.5f);
}

void DaySignBonusUI::updateTipLabel() {
    const MSG_RESP_SIGNIN_INFO& c = calendar();
    const int days = dayCount(c);
    // The tip is about the seventh day, index 6, so a shorter calendar leaves the label as it is.
    if (m_tip && days > 6) {
        const SignInAward& seventh = c.days[6];
        std::string cardText;
        if (isCommanderCard(seventh.propsId)) {
            SourceCtrl* source = SourceCtrl::shareSourceCtrl();
            const int commander = commanderOfProps(seventh.propsId);
            const int type =
                std::atoi(source->FindAttribute(StaticTableSlot::Commander, 0, commander, "Type"));
            // The type names start at an offset in the text table: type 3 gives CommanderText118.
            const std::string typeKey = ZurEvadi::stringWithFormat("CommanderText%d", type + 115);
            cardText = ZurEvadi::stringWithFormat(
                text("DaySignBonusUI_14"), ForceUI_GetCommanderTypeFontColor(type), text(typeKey.c_str()),
                source->FindAttribute(StaticTableSlot::Commander, 0, commander, "Name"));
        } else {
            cardText = ZurEvadi::stringWithFormat(text("DaySignBonusUI_14"), "", "", "");
        }
        // A lastDay above 5 means that the seventh day is signed, which selects the other wording.
        m_tip->setString(ZurEvadi::stringWithFormat(
            text(c.lastDay > 5 ? "DaySignBonusUI_12" : "DaySignBonusUI_11"), cardText));
    }
    if (m_spLabel && days > 0) {
        int day = 0;
        // Names the next day while nothing is signed today, otherwise today's: lastDay 4 gives day
        // 5 with claims 0 and day 4 with claims 1. In a 30-day calendar, lastDay 29 with claims 0
        // gives 30, which is out of range and caught below.
        if (c.lastDay >= 0) day = c.claims == 0 ? c.lastDay + 1 : c.lastDay;
        if (day >= days) {
            // The cycle is complete: no day left to name.
            m_spLabel->setString("");
            return;
        }
        const int sp = c.days[day].sp;  // packed
        m_spLabel->setString(ZurEvadi::stringWithFormat(text("DaySignBonusUI_13"), sp, c.lastDay + 1));
    }
}

void DaySignBonusUI::updateMallpointLabel() {
    engine::LabelTTF* label = nullptr;
    // Looked up on each call and not kept, so a layout without the label simply skips the update.
    if (!FindControl(&label, "7/1")) return;
    const int credits = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits;  // packed
    label->setString(ZurEvadi::stringWithFormat("%0d", credits));
}

bool DaySignBonusUI_Show() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog()) {
        hud->changeDialog(DaySignBonusUI::kDialogType, true, false);
        return true;
    }
    hud->showDialog(DaySignBonusUI::kDialogType, true);
    return false;
}
