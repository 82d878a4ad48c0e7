/*
 * Runs the VIP dialog: a tab for each of three levels, the price and privileges of the chosen
 * level, the time left and the daily award. Selecting a tab leads to updatePageData, which first
 * settles m_secondsLeft and m_pageType; the price, time and button methods then read these two, so
 * it must run before them. Purchases and award claims go out through NetCtrl, and their results
 * return as notifications while the dialog is on stage. m_lastSeenType remembers the level held
 * before a change, so the message can tell a new VIP from an extension or an upgrade.
 */
#include "UI/Main/VIPUI.h"

#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/VIPPrivilegeItem.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

// The privileges by attribute name (the row map's own order), with their
// localised names and how their values read.
enum class ValueKind { Count, Percent, Time };
struct Privilege {
    const char* attribute;
    const char* nameKey;
    ValueKind kind;
};
const Privilege kPrivileges[] = {
    {"BuildQueueNum", "VIPUI_34", ValueKind::Count},   {"CreateBuildPlus", "VIPUI_27", ValueKind::Percent},
    {"DecCmdTime", "VIPUI_29", ValueKind::Time},       {"EctypeDropPlus", "VIPUI_35", ValueKind::Percent},
    {"EliteEctypeNum", "VIPUI_31", ValueKind::Count},  {"FreeFightNum", "VIPUI_28", ValueKind::Count},
    {"MatchHonorPlus", "VIPUI_36", ValueKind::Percent}, {"MetalPlus", "VIPUI_46", ValueKind::Percent},
    {"SpBuyNum", "VIPUI_30", ValueKind::Count},        {"TechPlus", "VIPUI_32", ValueKind::Percent},
};

// Returns null for an attribute outside the table, such as "Price"; checkValid relies on this to
// skip row entries that are not privileges.
const Privilege* privilegeOf(const std::string& attribute) {
    for (const Privilege& p : kPrivileges)
        if (attribute == p.attribute) return &p;
    return nullptr;
}

const char* L(const char* key) {
    return CCLocalizedString(key, key);
}

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// Counts as 0 while no player data is loaded, so a price above zero is then shown as not
// affordable.
int credits() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? hub->getPlayerResourceInfo()->credits : 0;
}

bool dailyAwardTaken() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() && hub->getPlayerRoleInfo()->vipDailyTaken != 0;
}

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), VIPUI::kToastSeconds);
}

}  // namespace

namespace {

// Asks hasInstance first, so that stopping the glow does not call on a HUD that is not there.
void stopHudGlow() {
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->stopVIPBrightAnimate();
}

}  // namespace

// Held as a pointer so the action can be replaced; null is allowed and is tested before the call.
VIPUI::GlowStopper VIPUI::s_glowStopper = &stopHudGlow;

void VIPUI_Show(int page, bool showHint) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(VIPUI::kDialogType, true, false);
    else
        hud->showDialog(VIPUI::kDialogType, true);
    VIPUI* dialog = dynamic_cast<VIPUI*>(hud->getCurrentDialog());
    // Both the type and the dialog id must match, because the HUD may have kept or opened
    // something else; the page is then left alone.
    if (!dialog || hud->getCurrentDialogID() != static_cast<unsigned>(VIPUI::kDialogType)) {
        engine::Log::print("VIPUI_Show() the VIP dialog is not the current dialog");
        return;
    }
    // A page outside 0 to 2 means "choose for me": the player's own level gives the page, so
    // kFirstType + 1 opens page 1, and a player without VIP gets page 0.
    if (page < 0 || page > 2) {
        const int type = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->vipType;
        page = type >= VIPUI::kFirstType && type <= VIPUI::kLastType ? type - VIPUI::kFirstType : 0;
    }
    dialog->setSelectPage(page, showHint);
}

VIPUI::VIPUI() : SDialogBase(kLayout, kPriority) {}

VIPUI::~VIPUI() = default;

// Gives -1 without player data. The callers treat a type outside kFirstType to kLastType as no
// VIP.
int VIPUI::vipType() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? hub->getPlayerInfo()->vipType : -1;
}

const char* VIPUI::levelName(int type) {
    switch (type) {
        case 9:
            return L("VIPUI_20");
        case 10:
            return L("VIPUI_21");
        case 11:
            return L("VIPUI_22");
        default:
            return "";
    }
}

int VIPUI::buffInt(int type, const char* key) {
    return BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Buff, type, key));
}

void VIPUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_privilegeList, "5/4");
    FindControl(&m_tabs, "4");
    FindControl(&m_awardIcon, "5/7/1");
    m_pricePanel = FindControl("5/5");
    // Searched from the price panel, so the path is relative to "5/5" and not to the dialog.
    if (m_pricePanel) FindControl(&m_priceLabel, "1/1", m_pricePanel);
    FindControl(&m_awardCountLabel, "5/7/2");
    FindControl(&m_noVipLabel, "5/1/1");
    m_statusGroup = FindControl("5/1/2");
    if (m_statusGroup) {
        FindControl(&m_statusLabel, "1", m_statusGroup);
        FindControl(&m_timeLabel, "2", m_statusGroup);
    }
    FindControl(&m_awardButton, "5/8");
    FindControl(&m_pageTitleLabel, "5/3");
    FindControl(&m_levelNoteLabel, "5/6");
    FindControl(&m_pageNameLabel, "100");
    m_awardHint = FindControl("101");
    if (m_awardHint) m_awardHint->setVisible(false);
    // Has to happen before updatePageData first writes the award count through UpdateLabelFormat.
    CacheLabelFormat(m_awardCountLabel);
    if (m_tabs) {
        m_tabs->setCallbackAways(true);
        // This callback is also how setSelectPage gets its refresh, since it does not call
        // updatePageData itself when the tabs exist.
        m_tabs->setCallback(this, ENGINE_CALLND(VIPUI::onTypeMenuBtnClicked));
    }
    SScale9Button* button = nullptr;
    if (FindControl(&button, "5/2")) button->setTapFunc(this, ENGINE_CALLND(VIPUI::onRegulerBtnClicked));
    button = nullptr;
    // The button lies inside the price panel "5/5", so hiding that panel also takes away the way
    // to buy.
    if (FindControl(&button, "5/5/1")) button->setTapFunc(this, ENGINE_CALLND(VIPUI::onOpenVipBtnClicked));
    if (m_awardButton) m_awardButton->setTapFunc(this, ENGINE_CALLND(VIPUI::onGainAwardBtnClicked));
}

void VIPUI::onEnter() {
    SDialogBase::onEnter();
    int page = m_selectedPage;
    // -1 means that no page has been chosen yet; a page chosen earlier is kept when the dialog is
    // entered again.
    if (page == -1) {
        const int type = vipType();
        page = type >= kFirstType && type <= kLastType ? type - kFirstType : 0;
    }
    setSelectPage(page, false);
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(VIPUI::onRecvVipStatusChanged), "2654");
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(VIPUI::onRespVipdailygain), "2062");
}

void VIPUI::onExit() {
    engine::Notifier::get().removeObserver(this, "2654");
    engine::Notifier::get().removeObserver(this, "2062");
    stopCountdown();
    SDialogBase::onExit();
}

// Notes the current level for the comparison in onRecvVipStatusChanged. With tabs, the page is
// refreshed by their callback; without them, it is refreshed directly. onEnter passes false for
// the hint, so VIPUI_Show has to call this after the dialog is up to make the hint visible.
void VIPUI::setSelectPage(int page, bool showHint) {
    m_selectedPage = page;
    m_lastSeenType = vipType();
    if (m_tabs)
        m_tabs->setSelectedID(page, true);
    else
        updatePageData();
    if (m_awardHint) m_awardHint->setVisible(showHint);
}

void VIPUI::onTypeMenuBtnClicked(engine::Node* sender, void*) {
    SScale9ToggleButton* tab = dynamic_cast<SScale9ToggleButton*>(sender);
    // A tab reporting that it was switched off has another toggle index and must not change the
    // page, though the data is still refreshed.
    if (tab && tab->getToggleIndex() == 1) m_selectedPage = tab->getTag();
    updatePageData();
}

void VIPUI::updatePageData() {
    // Stays -1 when the page is out of range, so no level counts as shown after the early return
    // below.
    m_pageType = -1;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    m_secondsLeft = 0;
    if (const MSG_RESP_TIMEQUEUE_TEMP* vip = hub->getCurrentVipData()) {
        // The stored time is as old as the last server message, so the time elapsed since is taken
        // off: 600 seconds with 45 elapsed leaves 555.
        m_secondsLeft = vip->secondsLeft - hub->getTimeQueueElapseTime();
        if (m_secondsLeft < 0) {
            m_secondsLeft = 0;
            // Writes the expiry into the shared player data. It has to come before the vipType()
            // calls below, so that the whole page treats the player as having no VIP.
            hub->getPlayerInfo()->vipType = -1;
        }
    }
    static const char* const kTitles[] = {"VIPUI_17", "VIPUI_18", "VIPUI_19"};
    if (m_selectedPage < 0 || m_selectedPage > 2) return;
    m_pageType = kFirstType + m_selectedPage;
    if (m_pageTitleLabel) m_pageTitleLabel->setString(L(kTitles[m_selectedPage]));
    const int type = vipType();
    const bool hasVip = type >= kFirstType && type <= kLastType;
    // The award can be claimed on the page of the player's own level and while today's is not yet
    // taken.
    if (m_awardButton) m_awardButton->Enabled(!dailyAwardTaken() && type == m_pageType);
    if (m_pageNameLabel) m_pageNameLabel->setString(levelName(m_pageType));
    UpdateLabelFormat(m_awardCountLabel, getAwardNum(m_pageType));
    updateTipLab();

    // Red when the price exceeds the credits, green when they suffice; an exact match is green.
    auto colourOf = [](int amount) { return amount > credits() ? "ff0000" : "00ff00"; };
    // The price panel and the level note exclude each other, so showing one hides the other.
    auto showPrice = [&](const char* key, int amount) {
        if (m_pricePanel) m_pricePanel->setVisible(true);
        if (m_levelNoteLabel) m_levelNoteLabel->setVisible(false);
        if (m_priceLabel) m_priceLabel->setString(ZurEvadi::stringWithFormat(L(key), colourOf(amount), amount));
    };
    if (!hasVip) {
        showPrice("VIPUI_10", getNeedMallpoint(m_pageType));
    } else if (type > m_pageType) {
        // The player already holds a higher level: nothing is for sale here, and a note naming
        // both levels replaces the price.
        if (m_pricePanel) m_pricePanel->setVisible(false);
        if (m_levelNoteLabel) {
            m_levelNoteLabel->setVisible(true);
            m_levelNoteLabel->setString(
                ZurEvadi::stringWithFormat(L("VIPUI_5"), levelName(type), levelName(m_pageType)));
        }
    } else if (type < m_pageType) {
        // An upgrade, whose price is lowered by the worth of the time left.
        showPrice("VIPUI_12", getNeedMallpoint(m_pageType));
    } else {
        // An extension of the same level, for which getNeedMallpoint gives the full price.
        showPrice("VIPUI_11", getNeedMallpoint(type));
    }
    loadPrivilegeList(SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::Buff, m_pageType));
}

// Gives the price of a level, less the unused worth of a lower level the player holds. With a
// current price of 100 for 200 seconds and 50 seconds left, the credit is 25, so a level costing
// 80 comes to 55. The result does not go below 0. It compares with m_pageType and uses
// m_secondsLeft, so updatePageData must have run.
int VIPUI::getNeedMallpoint(int type) {
    if (type < kFirstType || type > kLastType) return 0;
    const int price = buffInt(type, "Price");
    const int current = vipType();
    // Without VIP, or with a level equal to or above the page's, there is nothing to credit.
    if (current < kFirstType || current > kLastType || current >= m_pageType) return price;
    const int currentPrice = buffInt(current, "Price");
    const int currentTime = buffInt(current, "Time");
    if (currentPrice <= 0 || currentTime <= 0) return price;  // no credit without a rate
    const int credit = static_cast<int>(static_cast<double>(currentPrice) / currentTime * m_secondsLeft);
    return price - credit > 0 ? price - credit : 0;
}

int VIPUI::getAwardNum(int type) {
    return buffInt(type, "DailyBadge");
}

// Gives the duration text for a purchase. On an upgrade the time left is converted at the ratio of
// the two prices per second: 600 seconds at 2 a second are worth 400 seconds at 3. The converted
// time replaces the level's own duration only when it exceeds kLongConversion.
std::string VIPUI::getTime(int type) {
    int seconds = buffInt(type, "Time");
    const int current = vipType();
    if (current >= 0 && current < m_pageType) {
        const double currentPrice = buffInt(current, "Price");
        const double currentTime = buffInt(current, "Time");
        const double price = buffInt(type, "Price");
        const double time = seconds;
        // Each of the four numbers serves in a division, so a missing or zero one leaves the plain
        // duration.
        if (currentPrice > 0 && currentTime > 0 && price > 0 && time > 0) {
            const double converted = m_secondsLeft * (currentPrice / currentTime) / (price / time);
            // Capped before the cast, because converting a double beyond the int range is
            // undefined.
            if (converted > kLongConversion) seconds = converted >= 2147483647.0 ? 2147483647 : static_cast<int>(converted);
        }
    }
    return timeToString(seconds);
}

std::string VIPUI::timeToString(int seconds) {
    return ZurEvadi::GetTimeFormat(seconds);
}

void VIPUI::updateTipLab() {
    const int type = vipType();
    if (type < kFirstType || type > kLastType) {
        // No VIP means no time to count, so a timer left from before must end along with the
        // status group.
        stopCountdown();
        if (m_statusGroup) m_statusGroup->setVisible(false);
        if (m_noVipLabel) {
            m_noVipLabel->setVisible(true);
            m_noVipLabel->setString(L("VIPUI_43"));
        }
        return;
    }
    if (m_statusGroup) m_statusGroup->setVisible(true);
    if (m_noVipLabel) m_noVipLabel->setVisible(false);
    if (m_statusLabel) m_statusLabel->setString(ZurEvadi::stringWithFormat(L("VIPUI_15"), levelName(type)));
    if (m_timeLabel) {
        // Resets the red that updateVipTime may have set, since an extension can lift the time
        // above the limit again.
        m_timeLabel->setColor(kGreen);
        // Places the time 6 points after the status text. This must follow setString, because the
        // width depends on the level name just written.
        if (m_statusLabel)
            m_timeLabel->setPositionX(m_statusLabel->getPositionX() + m_statusLabel->getContentSize().width + 6.f);
    }
    starCountdown();
}

void VIPUI::stopCountdown() {
    unschedule(ENGINE_TIMER(VIPUI::updateVipTime));
    m_counting = false;
}

// Shows the time at once and then ticks each second. The old timer is stopped first, so repeated
// page refreshes do not stack timers. From kCountdownLimit upwards the time is shown once and
// stands still.
void VIPUI::starCountdown() {
    if (m_secondsLeft <= 0) return;
    stopCountdown();
    updateVipTime(0.f);
    if (m_secondsLeft <= 0 || m_secondsLeft >= kCountdownLimit) return;  // the first tick ended it
    schedule(ENGINE_TIMER(VIPUI::updateVipTime), 1.f);
    m_counting = true;
}

// Takes one second off, then shows the result: from 2 it shows 1, then 0, and the next tick ends
// the timer. m_secondsLeft is the same field the prices use, so an upgrade credit shrinks as the
// time runs. Without a time label nothing is counted.
void VIPUI::updateVipTime(float) {
    if (!m_timeLabel) return;
    if (m_secondsLeft <= 0) {
        stopCountdown();
        return;
    }
    --m_secondsLeft;
    // The limit itself is already red.
    if (m_secondsLeft <= kRedBelow) m_timeLabel->setColor(kRed);
    m_timeLabel->setString(ZurEvadi::GetTimeFormat(m_secondsLeft));
    if (m_secondsLeft >= kCountdownLimit) stopCountdown();
}

// Finds the next entry that is a known privilege and whose text is not exactly "0"; returns end
// when none is left. The entry at first is itself a candidate, so a caller must step past one it
// has used.
PropertyMap::const_iterator VIPUI::checkValid(PropertyMap::const_iterator first, PropertyMap::const_iterator end) {
    for (; first != end; ++first)
        if (privilegeOf(first->first) && first->second != "0") return first;
    return end;
}

void VIPUI::getNameNValue(PropertyMap::const_iterator position, PropertyMap::const_iterator end, std::string& name,
                          std::string& value) {
    // Cleared first, so that end or an unknown attribute gives two empty texts; VIPPrivilegeItem
    // then hides its second line.
    name.clear();
    value.clear();
    if (position == end) return;
    const Privilege* p = privilegeOf(position->first);
    if (!p) return;
    name = L(p->nameKey);
    // The kind decides how the raw text reads: "2" as a count gives "+2", "0.25" as a percentage
    // gives "+25%", and a time is formatted from whole seconds.
    switch (p->kind) {
        case ValueKind::Count:
            value = ZurEvadi::stringWithFormat("+%d", BaseXMLReader::readInt(position->second.c_str()));
            break;
        case ValueKind::Percent:
            value = ZurEvadi::stringWithFormat(
                "+%d%%", static_cast<int>(std::atof(position->second.c_str()) * 100.0));
            break;
        case ValueKind::Time:
            value = ZurEvadi::GetTimeFormat(BaseXMLReader::readInt(position->second.c_str()));
            break;
    }
}

// Rebuilds the list with two privileges to a row where they fit. Take A, B and C: the first row is
// offered A and B. If both fit, C starts the next row as number 3; if not, the row keeps A, and B
// starts the next row as number 2.
void VIPUI::loadPrivilegeList(const PropertyMap& row) {
    if (!m_privilegeList) return;
    m_privilegeList->removeAllButton();
    int number = 0;
    auto position = row.begin();
    const auto end = row.end();
    while (position != end) {
        position = checkValid(position, end);
        if (position == end) break;
        std::string name1, value1, name2, value2;
        getNameNValue(position, end, name1, value1);
        ++position;
        // Looks ahead without moving position, because the row may turn out to have no room for
        // the second privilege.
        const auto second = checkValid(position, end);
        getNameNValue(second, end, name2, value2);
        VIPPrivilegeItem* item =
            VIPPrivilegeItem::create(name1.c_str(), value1.c_str(), name2.c_str(), value2.c_str());
        if (!item) break;
        // The tag carries the number of the first privilege and must be set before updateData
        // reads it.
        item->setTag(number);
        m_privilegeList->addButton(item, true, nullptr, nullptr, -1);
        // The labels are needed now, since updateData measures them and IsInRect gives its answer
        // right after.
        item->initLayout();
        item->updateData();
        if (item->IsInRect()) {
            // Both privileges were used, so go on after the second. When there was no second one
            // this is already end, which must not be stepped past.
            position = second;
            if (position != end) ++position;
            number += 2;
        } else {
            number += 1;
        }
    }
}

void VIPUI::onRegulerBtnClicked(engine::Node*, void*) {
    if (engine::Node* rules = FindControl("6")) rules->setVisible(true);
}

void VIPUI::onOpenVipBtnClicked(engine::Node*, void*) {
    const int type = vipType();
    // Recorded before the purchase, so that the status change that follows can be compared with
    // the level held now.
    m_lastSeenType = type;
    const bool hasVip = type >= kFirstType && type <= kLastType;
    int amount = 0;
    const char* key = nullptr;
    if (!hasVip) {
        amount = getNeedMallpoint(m_pageType);
        key = "VIPUI_37";
    } else if (type < m_pageType) {
        amount = getNeedMallpoint(m_pageType);
        key = "VIPUI_14";
    } else if (type == m_pageType) {
        amount = getNeedMallpoint(type);
        key = "VIPUI_13";
    } else {
        return;  // a higher level: the open button is not shown
    }
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    // Too few credits: the box offers the way to the mall instead, and its answer goes to
    // onMallMsgBoxAccept.
    if (credits() < amount) {
        box->showMsgBox(0, L("CommonMsgBox_Title"), L("AuctionText31"), this,
                        ENGINE_CALLND(VIPUI::onMallMsgBoxAccept), 0, kWhite, L("SCommonMsgBox_5"), "", false);
        return;
    }
    const std::string text = ZurEvadi::stringWithFormat(L(key), levelName(m_pageType), getTime(m_pageType), amount);
    box->showMsgBox(2, L("CommonMsgBox_Title"), text.c_str(), this, ENGINE_CALLND(VIPUI::onConfirmOpen), 1, kWhite,
                    nullptr, nullptr, false);
    box->setRightConfirmStyle();
}

// data points to the index of the pressed button; index 0 confirms, and a null pointer or another
// index sends nothing.
void VIPUI::onConfirmOpen(engine::Node*, void* data) {
    if (data && *static_cast<int*>(data) == 0) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USEBUFF(m_pageType);
}

void VIPUI::onMallMsgBoxAccept(engine::Node*, void* data) {
    if (data && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

void VIPUI::onGainAwardBtnClicked(engine::Node*, void*) {
    if (m_awardHint) m_awardHint->setVisible(false);
    // The award belongs to the level the player holds, so a tap on another level's page ends in a
    // toast naming that page's level.
    if (m_pageType != vipType()) {
        toast(ZurEvadi::stringWithFormat(L("VIPUI_2"), levelName(m_pageType)));
        return;
    }
    if (dailyAwardTaken()) {
        toast(L("VIPUI_1"));
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_VIPDAILYGAIN();
}

// The badge count is the four bytes at offset 4, hence the minimum length of 8. The button is
// disabled at once, so the award cannot be tapped again before the page is next refreshed.
void VIPUI::onRespVipdailygain(engine::Object* object) {
    SMessage* message = dynamic_cast<SMessage*>(object);
    if (!message || !message->getMsgData() || message->GetMsgLength() < 8) {
        engine::Log::print("VIPUI::onRespVipdailygain() short record dropped");
        return;
    }
    int32_t badges = 0;
    std::memcpy(&badges, message->getMsgData() + 4, sizeof(badges));
    if (m_awardButton) m_awardButton->Enabled(false);
    if (s_glowStopper) s_glowStopper();
    SCommonAwardBox::show(L("VIPUI_45"), "Props37.png", badges, nullptr, -1);
}

void VIPUI::onRecvVipStatusChanged(engine::Object*) {
    // Comes first, because it brings m_secondsLeft up to date and may set an expired level to -1;
    // the texts below depend on both.
    updatePageData();
    const int type = vipType();
    if (type < kFirstType || type > kLastType) {
        // The VIP has ended. Resetting to -1 makes a later activation count as a new one.
        m_lastSeenType = -1;
        return;
    }
    const std::string timeLeft = timeToString(m_secondsLeft);
    static const int kAwardItems[] = {11, 12, 13};
    const char* name = levelName(type);
    // The range check above keeps this index within the three entries.
    const int item = kAwardItems[type - kFirstType];
    std::string text;
    // No level was held before, so the message names the duration bought and the level, with a
    // space between them when the language is 0.
    if (m_lastSeenType == -1) {
        std::string duration = getTime(type);
        if (CCGetCurrentLanguage() == 0) duration += " ";
        duration += name;
        text = ZurEvadi::stringWithFormat(L("VIPUI_47"), duration);
    } else if (m_lastSeenType == type) {
        text = ZurEvadi::stringWithFormat(L("VIPUI_48"), name, timeLeft);
    } else if (type > m_lastSeenType) {
        text = ZurEvadi::stringWithFormat(L("VIPUI_49"), std::string(name) + " " + timeLeft);
    } else {
        // A drop to a lower level shows no award box and leaves m_lastSeenType as it was.
        return;
    }
    SLotteryAwardBox::show(text.c_str(), item, 2, -1, 3.f, nullptr, nullptr, nullptr);
    // Updated after the comparison, so a further change while the dialog stays open is judged
    // against this level.
    m_lastSeenType = type;
}
