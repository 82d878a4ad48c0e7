/*
 * Runs the lottery board: it deals the board's prizes onto numbered cards, sends draw and refresh
 * requests, and moves a light round the cards until the server's answer says where to stop. A
 * button leads to doLuckyDraw and startDraw, at once for a free draw or after the price box.
 * onMessage stores the answer and its target card; updateDrawEffect, run each frame, slows and
 * stops the light and opens the award box. Messages are heard between onShow and onHide. The
 * countdown to the next free draw and the panel of past wins work beside this.
 */
#include "UI/Dialog/Mall/SLotteryDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CLotteryCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SLotteryBroadcastItem.h"
#include "UI/Dialog/Mall/SLotteryItem.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(28, 233, 1);
constexpr int kAnswerHead = 20;  // bytes before the prizes
constexpr int kPrizeBytes = 12;

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

std::string number(long long value) {
    return ZurEvadi::stringWithFormat(text("%d"), value);
}

void setText(engine::LabelTTF* label, const std::string& s) {
    if (label) label->setString(s);
}

void setColour(engine::LabelTTF* label, bool red) {
    if (label) label->setColor(red ? kRed : kGreen);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// Without a resource record the balance is 0. Prices are cast to the same unsigned type before
// they are compared with it.
uint32_t credits() {
    const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
    return res ? static_cast<uint32_t>(res->credits) : 0u;
}

int sysParam(const char* key) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, key);
    return v ? std::atoi(v) : 0;
}

// The count comes from a message record, so it is held between 0 and kMaxSlots; the loops and
// index checks on the slots rely on this.
int boardCount(const MSG_RESP_LOOTINFO_LOTTERY* board) {
    return board ? std::max(0, std::min<int>(board->count, MSG_RESP_LOOTINFO_LOTTERY::kMaxSlots)) : 0;
}

// The record of a notification; false (logged) when shorter than `need`.
bool recordOf(engine::Object* object, int need, const char* where, const unsigned char*& data, int& length) {
    // A null or foreign object yields no data and fails the same test as a short record. Use data
    // and length after a true result, as they are set even on failure.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    data = msg ? reinterpret_cast<const unsigned char*>(msg->getMsgData()) : nullptr;
    length = msg ? msg->GetMsgLength() : 0;
    if (!data || length < need) {
        engine::Log::print("%s record of %d bytes, %d needed: ignored", where, length, need);
        return false;
    }
    return true;
}
}  // namespace

SLotteryDialog::SLotteryDialog(int priority) : SFileNode("SLotteryDialog.xml", priority) {
    std::memset(static_cast<void*>(&m_answer), 0, sizeof(m_answer));
    m_answer.head.usSize = sizeof(m_answer);
    m_answer.head.usType = 1083;
    // Gives startTimer a start to reckon from when it runs without a cool-down, since it renews
    // m_start just for one above 0.
    m_start = engine::Clock::timeOfDay();
}

SLotteryDialog::~SLotteryDialog() {
    // Covers a dialog destroyed without onHide, whose registrations would otherwise point at a
    // dead object.
    engine::Notifier::get().removeAllObservers(this);
}

void SLotteryDialog::onEnter() {
    SFileNode::onEnter();
    // Interval 0 means each frame; the method returns at once while no draw is running.
    schedule(ENGINE_TIMER(SLotteryDialog::updateDrawEffect), 0.f);
}

void SLotteryDialog::onExit() {
    unschedule(ENGINE_TIMER(SLotteryDialog::updateDrawEffect));
    stopTimer();
    stopAllActions();
    SFileNode::onExit();
}

bool SLotteryDialog::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (FindControl(&m_credits, "20/1")) m_credits->setString(number(credits()));
    m_priceOne = sysParam("LotteryCredit");
    m_priceTen = sysParam("LotteryCredit2");
    m_priceRefresh = sysParam("LotteryRefreshCredit");
    // The label helpers skip null, so a control that the layout lacks needs no test at the later
    // calls.
    FindControl(&m_freeLeft, "34/2");
    m_freeNow = FindControl("34/3/1");
    FindControl(&m_countdown, "34/3/2");
    m_noneLeft = FindControl("34/3/3");
    m_priceGroup = FindControl("34/4");
    if (m_priceGroup) FindControl(&m_priceOneLabel, "1", m_priceGroup);
    FindControl(&m_priceTenLabel, "33/2");
    FindControl(&m_priceRefreshLabel, "31/2");
    setText(m_priceOneLabel, number(m_priceOne));
    setText(m_priceTenLabel, number(m_priceTen));
    setText(m_priceRefreshLabel, number(m_priceRefresh));
    if (FindControl(&m_drawOne, "34/1")) m_drawOne->setTapFunc(this, ENGINE_CALLND(SLotteryDialog::onClickIcon));
    if (FindControl(&m_drawTen, "33/1")) m_drawTen->setTapFunc(this, ENGINE_CALLND(SLotteryDialog::onClickDrawTen));
    if (FindControl(&m_refresh, "31/1")) m_refresh->setTapFunc(this, ENGINE_CALLND(SLotteryDialog::onClickRefresh));
    if (FindControl(&m_record, "35/1")) m_record->setTapFunc(this, ENGINE_CALLND(SLotteryDialog::onViewRecord));
    if (FindControl(&m_recordPanel, "36")) {
        FindControl(&m_othersList, "2/1/1", m_recordPanel);
        FindControl(&m_ownList, "2/2/1", m_recordPanel);
        m_recordPanel->setVisible(false);
        m_recordPanel->setDestroyFun(this, ENGINE_CALLND(SLotteryDialog::onCloseRecordPanel), 0.f);
    }
    m_cards = FindControl("32");
    return true;
}

// Takes the cool-down and the free draws from the player's data, then drops a running draw through
// toResetStatus. startTimer comes last because it counts from m_coolDown. Without a role record
// the earlier values stand.
void SLotteryDialog::updateData() {
    if (hub()->getPlayerRoleInfo()) m_coolDown = m_remaining = hub()->GetLotteryCtrl()->getLotteryCDTime();
    const MSG_ROLE_INFO* role = hub()->getPlayerRoleInfo();
    if (role) setRestTimes(role->luckyDrawUsed);
    updateLuckTimeLabel();
    toResetStatus();
    startTimer();
}

void SLotteryDialog::observe(bool on) {
    engine::Notifier& n = engine::Notifier::get();
    // Removing first keeps a second observe(true) from registering a handler twice.
    for (const char* name : {"1083", "1970", "2658", "1644", "2604"}) n.removeObserver(this, name);
    if (!on) return;
    n.addObserver(this, ENGINE_NOTIFY(SLotteryDialog::onMessage), "1083");
    n.addObserver(this, ENGINE_NOTIFY(SLotteryDialog::onRespLootRefresh), "1970");
    n.addObserver(this, ENGINE_NOTIFY(SLotteryDialog::onRespLotteryBroadcast), "2658");
    n.addObserver(this, ENGINE_NOTIFY(SLotteryDialog::onRespLootInfoLottery), "1644");
    n.addObserver(this, ENGINE_NOTIFY(SLotteryDialog::onRespLootInfoLottery), "2604");
}

void SLotteryDialog::onShow() {
    observe(true);
    // Deals the board already held, since a message that came while the dialog was hidden was not
    // heard here. The handler ignores its argument, so null will do.
    onRespLootInfoLottery(nullptr);
}

void SLotteryDialog::onHide() {
    observe(false);
    // The answer is no longer heard: a running draw ends here.
    if (m_drawing) endDraw();
}

// Back to idle with the buttons on. It forgets the lit card, so a card still animating has to be
// ended before this, as endDraw does.
void SLotteryDialog::toResetStatus() {
    setBoxsTouchEnabled(true);
    m_drawing = false;
    m_lit = -1;
    m_litCard = nullptr;
    m_answerArrived = false;
    m_slowing = false;
    m_stopped = true;
    m_laps = 0;
    m_elapsed = 0.f;
}

void SLotteryDialog::endDraw() {
    if (m_litCard) m_litCard->setAnimationDone();
    m_pending = kNone;
    toResetStatus();
}

SLotteryItem* SLotteryDialog::getCard(int n) {
    if (!m_cards) return nullptr;
    SLotteryItem* card = nullptr;
    FindControl(&card, std::to_string(n).c_str(), m_cards);
    return card;
}

// Picks the one prize of a board entry: props first, then the first non-zero resource in table
// order, then the props item of a commander. kind 2 marks a resource, with its id from the table;
// kind 0 goes with a props id. An empty entry gives id -1 and count 0.
void SLotteryDialog::prizeOf(const LOOTINFO_TEMP& entry, long long& id, int& kind, int& count) {
    const BoxInfo& b = entry.box;
    id = -1;
    kind = 0;
    count = 0;
    struct Res {
        int value;
        int id;
    };
    const Res resources[] = {{b.metal, 0}, {b.helium, 1}, {b.gold, 2}, {b.credits, 3}, {b.badge, 5},
                             {b.honour, 6}, {b.gene, 7},  {b.cups, 8}, {b.exp, 9},     {b.sp, 10}};
    bool found = false;
    if (b.propsId >= 0 && b.propsCount > 0) {
        id = b.propsId;
        count = b.propsCount;
        found = true;
    }
    for (const Res& r : resources) {
        if (found) break;
        if (r.value != 0) {
            id = r.id;
            kind = 2;
            count = r.value;
            found = true;
        }
    }
    // An empty entry holds -1 as its commander.
    if (!found && b.onceProps >= 0) {
        // onceProps serves as a commander id here; that commander's row names the props item to
        // show.
        const char* props =
            SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Commander, 0, b.onceProps, "PropsId");
        id = props ? std::atoi(props) : 0;
        count = 1;
        found = true;
    }
    if (!found) return;
    if (b.flags & 1u) {
        // Flag bit 0 multiplies by the level of building 0 plus one: 200 at level 4 becomes 1000.
        // The product is taken in 64 bits and clamped, as it may not fit an int.
        const long long grown =
            static_cast<long long>(count) *
            (hub()->GetBulidInfoCtrl()->getBuildingLevelByID(0) + 1);
        count = static_cast<int>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, grown)));
    }
}

// Gives -1 for an index off the board, a value no entry can have because the class byte is read as
// unsigned.
int SLotteryDialog::entryClass(int index) const {
    const MSG_RESP_LOOTINFO_LOTTERY* board = hub()->GetLotteryCtrl()->getLotteryListInfo();
    if (index < 0 || index >= boardCount(board)) return -1;
    return static_cast<uint8_t>(board->slots[index].kind);
}

void SLotteryDialog::onRespLootInfoLottery(engine::Object*) {
    const MSG_RESP_LOOTINFO_LOTTERY* board = hub()->GetLotteryCtrl()->getLotteryListInfo();
    const int count = boardCount(board);
    bool used[MSG_RESP_LOOTINFO_LOTTERY::kMaxSlots] = {};
    for (int n = 1; n <= kCards; ++n) {
        SLotteryItem* card = getCard(n);
        if (!card) break;
        // Cards 1, 4, 7 and so on take big prizes, the others ordinary ones, each the first unused
        // entry of its class. If entries 0, 1, 2 are ordinary, big, ordinary, then cards 1, 2, 3
        // get entries 1, 0, 2.
        const int wanted = (n % 3 == 1) ? kBigPrize : kOrdinaryPrize;
        // Left at count when no entry remains: the card is shown empty and its loot id lies past
        // the board, where onMessage accepts no slot.
        int index = count;
        for (int i = 0; i < count; ++i) {
            if (!used[i] && static_cast<uint8_t>(board->slots[i].kind) == wanted) {
                used[i] = true;
                index = i;
                break;
            }
        }
        long long id = -1;
        int kind = 0;
        int amount = 0;
        if (index < count) prizeOf(board->slots[index], id, kind, amount);
        card->setInfo(id, kind, false, amount, card->isBlueStyle());
        card->setLootID(index);
    }
    updateCreditLabel();
}

void SLotteryDialog::updateCreditLabel() {
    const uint32_t have = credits();
    setText(m_credits, number(have));
    setColour(m_priceTenLabel, static_cast<uint32_t>(m_priceTen) > have);
    setColour(m_priceOneLabel, static_cast<uint32_t>(m_priceOne) > have);
    setColour(m_priceRefreshLabel, static_cast<uint32_t>(m_priceRefresh) > have);
}

void SLotteryDialog::updateLuckTimeLabel() {
    setLuckTimeLabel(m_remaining, m_restTimes, m_perDay);
}

void SLotteryDialog::setLuckTimeLabel(int seconds, int left, int perDay) {
    if (seconds <= 0) {
        setText(m_freeLeft, ZurEvadi::formatKey("SLotteryDialog_1", left, perDay));
    } else if (seconds > 86399) {
        // From one day up the label has days and hours, below that hours, minutes and seconds:
        // 90061 gives 1 and 1, 3725 gives 1, 2 and 5.
        setText(m_countdown, ZurEvadi::formatKey("SLotteryDialog_7", seconds / 86400, (seconds / 3600) % 24));
    } else {
        setText(m_countdown,
                ZurEvadi::formatKey("SLotteryDialog_6", seconds / 3600, (seconds / 60) % 60, seconds % 60));
    }
    // Three states share these controls: no free draws left, a free draw ready, or a wait. Having
    // none left outranks the clock, so the countdown is hidden then even if time remains.
    if (left <= 0) {
        show(m_freeLeft, false);
        show(m_countdown, false);
        show(m_freeNow, false);
        show(m_priceGroup, true);
        show(m_noneLeft, true);
    } else if (seconds <= 0) {
        show(m_freeLeft, true);
        show(m_freeNow, true);
        show(m_countdown, false);
        show(m_noneLeft, false);
        show(m_priceGroup, false);
    } else {
        show(m_countdown, true);
        show(m_priceGroup, true);
        show(m_freeLeft, false);
        show(m_freeNow, false);
        show(m_noneLeft, false);
        const MSG_ROLE_INFO* role = hub()->getPlayerRoleInfo();
        if (role) setColour(m_priceOneLabel, static_cast<uint32_t>(role->counter58) > credits());
    }
}

// A cool-down above 0 moves the start to now, so a repeated call counts the whole time again. With
// a cool-down of 0 nothing remains and the timer stays off.
void SLotteryDialog::startTimer() {
    if (m_coolDown > 0) m_start = engine::Clock::timeOfDay();
    stopTimer();
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const long long ms = (now.sec - m_start.sec) * 1000 + (now.usec - m_start.usec) / 1000;
    m_remaining = static_cast<int>(m_coolDown - ms / 1000);
    if (m_remaining > 0) {
        schedule(ENGINE_TIMER(SLotteryDialog::updateTimer), 1.0f);
    } else {
        m_remaining = 0;
    }
}

// Reckons from the clock and not by counting calls, so late ticks add no error. With a cool-down
// of 60 and 3500 ms gone, 3500 / 1000 is 3 and 57 seconds remain.
void SLotteryDialog::updateTimer(float) {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const long long ms = (now.sec - m_start.sec) * 1000 + (now.usec - m_start.usec) / 1000;
    m_remaining = static_cast<int>(m_coolDown - ms / 1000);
    if (m_remaining <= 0) {
        m_remaining = 0;
        stopTimer();
    }
    updateLuckTimeLabel();
}

void SLotteryDialog::stopTimer() {
    unschedule(ENGINE_TIMER(SLotteryDialog::updateTimer));
}

void SLotteryDialog::setNeedTime(int seconds) {
    m_coolDown = m_remaining = seconds;
    startTimer();
}

void SLotteryDialog::setRestTimes(int used) {
    m_restTimes = std::max(0, kPerDay - used);
}

void SLotteryDialog::setBoxsTouchEnabled(bool enabled) {
    for (CMScale9Button* b : {m_drawOne, m_drawTen, m_refresh})
        if (b) b->setTouchEnabled(enabled);
}

// ---- drawing ----

bool SLotteryDialog::prepareLuckyDraw() {
    // This check blocks the draw before any request or price box, as it does in onClickDrawTen.
    if (hub()->GetPropsInfoCtrl()->CheckBagPropsPack()) {
        Alert::getInstance()->show(text("BagTXT19"), 3.5f);
        return false;
    }
    if (!hub()->getPlayerRoleInfo()) return false;
    // True comes back just for a free draw: the wait is over and the hub still counts one.
    // Otherwise the price box opens and the result is false; a paid draw starts later, from
    // buyBotteryTimes.
    if (m_remaining <= 0 && hub()->getAvableLuckyDrawTimes() > 0) {
        m_pending = kFree;
        return true;
    }
    if (m_pending == kNone) showCreditWarning(0);
    return false;
}

bool SLotteryDialog::isCanTouch() {
    return prepareLuckyDraw() && m_pending != kNone;
}

void SLotteryDialog::onClickIcon(engine::Node*, void*) {
    // Set before a price box can open, because buyBotteryTimes reads it after the confirm to know
    // what to buy.
    m_purchaseKind = 0;
    if (isCanTouch()) {
        doLuckyDraw(m_pending);
        startDraw();
    }
}

void SLotteryDialog::onClickDrawTen(engine::Node*, void*) {
    if (hub()->GetPropsInfoCtrl()->CheckBagPropsPack()) {
        Alert::getInstance()->show(text("BagTXT19"), 3.5f);
        return;
    }
    m_purchaseKind = 1;
    showCreditWarning(1);
}

void SLotteryDialog::onClickRefresh(engine::Node*, void*) {
    m_purchaseKind = 2;
    showCreditWarning(2);
}

void SLotteryDialog::showCreditWarning(int kind) {
    int price = 0;
    const char* key = nullptr;
    switch (kind) {
        case 0: {
            const MSG_ROLE_INFO* role = hub()->getPlayerRoleInfo();
            price = role ? role->counter58 : 0;
            key = "UseMoneyDialogBox_LotteryContext";
            break;
        }
        case 1:
            price = m_priceTen;
            key = "UseMoneyDialogBox_LotteryContext1";
            break;
        case 2:
            price = m_priceRefresh;
            key = "UseMoneyDialogBox_LotteryContext2";
            break;
        default:
            return;
    }
    const std::string body = ZurEvadi::formatKey(key, price);
    SUseMoneyBox::getSingleton()->showUseBox(text("UI_TitleText_9"), body.c_str(), this,
                                             ENGINE_CALLND(SLotteryDialog::onBuyTimeConfirm), price, 0, nullptr);
}

void SLotteryDialog::onBuyTimeConfirm(engine::Node*, void* data) {
    // This box reports 1 for its confirm, while onMallMsgBoxAccept below acts on 0.
    if (data != nullptr && *static_cast<int*>(data) == 1) buyBotteryTimes();
}

void SLotteryDialog::buyBotteryTimes() {
    if (!hub()->getPlayerResourceInfo()) return;
    // The balance is read now and not when the box opened, as it may have changed in between. For
    // kind 0 a missing role record counts as not enough.
    const uint32_t have = credits();
    const MSG_ROLE_INFO* role = hub()->getPlayerRoleInfo();
    bool enough = false;
    switch (m_purchaseKind) {
        case 0:
            enough = role && have >= static_cast<uint32_t>(role->counter58);
            if (enough) {
                doLuckyDraw(kPaid);
                startDraw();
            }
            break;
        case 1:
            enough = have >= static_cast<uint32_t>(m_priceTen);
            if (enough) {
                doLuckyDraw(kTen);
                startDraw();
            }
            break;
        case 2:
            enough = have >= static_cast<uint32_t>(m_priceRefresh);
            // A refresh starts no light: the buttons stay on, and the cards change when a board
            // message is handled.
            if (enough) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOOTREFRESH();
            break;
        default:
            return;
    }
    if (!enough)
        SCommonMsgBox::getSingleton()->showMsgBox(0, text("CommonMsgBox_Title"), text("AuctionText31"), this,
                                                  ENGINE_CALLND(SLotteryDialog::onMallMsgBoxAccept), 0,
                                                  engine::Color3B{255, 255, 255}, text("SCommonMsgBox_5"), "",
                                                  false);
}

void SLotteryDialog::onMallMsgBoxAccept(engine::Node*, void* data) {
    if (data != nullptr && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

// Sends the request, then clears m_pending so that the next click is judged afresh. The answer
// flags are reset too, or an earlier answer could stop the coming light.
void SLotteryDialog::doLuckyDraw(int type) {
    m_pending = type;
    if (type == kNone) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_GAINLOTTERY(type);
    m_pending = kNone;
    m_answerArrived = false;
    m_slowing = false;
}

// m_lit at -1 makes updateDrawEffect begin with card 1. The buttons stay off until the draw ends,
// through endDraw or at the end of the effect.
void SLotteryDialog::startDraw() {
    setBoxsTouchEnabled(false);
    m_stopped = false;
    m_drawing = true;
    m_lit = -1;
    m_litCard = nullptr;
    m_laps = 0;
    m_elapsed = 0.f;
}

void SLotteryDialog::onMessage(engine::Object* object) {
    const unsigned char* data = nullptr;
    int length = 0;
    if (!recordOf(object, 16, "SLotteryDialog::onMessage()", data, length)) {
        // Without this the light would run on with the buttons off, as no usable answer came.
        if (m_drawing) endDraw();
        return;
    }
    // The record may be shorter or longer than the struct: missing bytes read as zero and surplus
    // ones are cut off.
    std::memset(static_cast<void*>(&m_answer), 0, sizeof(m_answer));
    std::memcpy(&m_answer, data, std::min<size_t>(static_cast<size_t>(length), sizeof(m_answer)));
    // Counts the whole prizes that arrived: 44 bytes give (44 - 20) / 12 = 2, so a stated count of
    // 10 drops to 2.
    const int present = length > kAnswerHead ? (length - kAnswerHead) / kPrizeBytes : 0;
    m_answer.count = std::max(0, std::min({m_answer.count, static_cast<int32_t>(MSG_RESP_GAINLOTTERY::kMaxPrizes),
                                           static_cast<int32_t>(present)}));
    // The free draws and the cool-down are taken over before the result is looked at, so a refused
    // draw updates them too.
    setRestTimes(m_answer.usedToday);
    setNeedTime(m_answer.freeSecs);
    updateCreditLabel();
    // Follows updateCreditLabel because during a wait it colours the single price by counter58
    // instead of m_priceOne.
    updateLuckTimeLabel();
    const int boardSize = boardCount(hub()->GetLotteryCtrl()->getLotteryListInfo());
    int target = -1;
    const int slot = m_answer.prizes[0].slot;
    if (m_answer.result == 0 && m_answer.count > 0 && slot >= 0 && slot < boardSize) {
        for (int n = 1; n <= kCards; ++n) {
            SLotteryItem* card = getCard(n);
            if (card && card->getLootID() == slot) target = n;
        }
    }
    if (target < 0) {
        // Refused, empty or on no card: the light has nowhere to stop.
        engine::Log::print("SLotteryDialog::onMessage() draw result %d, %d prizes, entry %d: no card to stop on",
                           m_answer.result, m_answer.count, slot);
        endDraw();
        return;
    }
    m_answerArrived = true;
    m_target = target;
}

// One frame of the draw: first the pace, then the step to the next card, then the tests for
// stopping and for the end. The light steps on when the lit card's animation is over, so a changed
// m_delay takes effect at the next step.
void SLotteryDialog::updateDrawEffect(float dt) {
    if (!m_cards || !m_drawing) return;
    m_elapsed += dt;
    if (m_elapsed < 1.f) {
        // During the first second the delay shrinks by 0.5 a second, so the starting 0.2 is used
        // up in about 0.4 seconds.
        if (m_delay > 0.f) m_delay -= 0.5f * dt;
    } else if (m_elapsed >= 2.f && m_answerArrived) {
        // Slowing begins four cards past the target, which leaves kCards - 4 steps to reach it:
        // target 1 gives (1 + 3) % kCards + 1 = 5 on a ring of more than four cards. The delay
        // then grows by 0.5 a second until it passes 0.7.
        const int slowFrom = (m_target + 3) % kCards + 1;
        if (!m_slowing && m_lit == slowFrom) m_slowing = true;
        if (m_slowing && m_delay <= 0.7f) m_delay += 0.5f * dt;
    }
    if (!m_stopped) {
        if (m_lit == -1) {
            m_delay = 0.2f;
            m_lit = 1;
            m_litCard = getCard(1);
            if (m_litCard) m_litCard->StartAnimation(0.f);
        } else if (!m_litCard || m_litCard->IsAnimationDone()) {
            // Going past the last card wraps to card 1 and counts a lap. A number with no card is
            // passed over on the next frame.
            if (++m_lit > kCards) {
                m_lit = 1;
                ++m_laps;
            }
            m_litCard = getCard(m_lit);
            if (m_litCard) m_litCard->StartAnimation(m_delay);
        }
    }
    // However early the answer comes, the light runs for at least 3 seconds and one full lap
    // before it may stop.
    if (!m_answerArrived || m_elapsed < 3.f || m_laps < 1 || !m_litCard) return;
    if (!m_stopped) {
        if (m_litCard->getLootID() == m_answer.prizes[0].slot) {
            m_stopped = true;
            // The prize animation belongs to the single draw; after a draw of ten the light just
            // halts on the card of the first prize.
            if (m_purchaseKind == 0) {
                if (entryClass(m_litCard->getLootID()) == kBigPrize)
                    m_litCard->StartBigPrizeAnimation();
                else
                    m_litCard->StartPrizeAnimation();
            }
        }
    } else if (m_litCard->IsPrizeAnimationDone() && m_litCard->IsAnimationDone()) {
        // A dialog hidden by now, itself or through a parent, skips the award box but still gets
        // its buttons back.
        if (isVisible() && isParentVisible())
            SLotteryAwardBox::show(reinterpret_cast<const unsigned char*>(&m_answer), sizeof(m_answer), -1.f,
                                   nullptr, nullptr);
        setBoxsTouchEnabled(true);
        // Ends the effect, so the award box opens once for a draw.
        m_drawing = false;
        m_laps = 0;
    }
}

void SLotteryDialog::onRespLootRefresh(engine::Object* object) {
    const unsigned char* data = nullptr;
    int length = 0;
    if (recordOf(object, 8, "SLotteryDialog::onRespLootRefresh()", data, length)) {
        int32_t result = 0;
        // The result stands at byte 4, hence the 8 bytes asked for; memcpy avoids a misaligned
        // read. The cards are not touched here, as dealing them is left to onRespLootInfoLottery.
        std::memcpy(&result, data + 4, 4);
        if (result != 0) Alert::getInstance()->show(text("UI_SLotteryDialog_16"), 3.5f);
    }
    updateCreditLabel();
}

// ---- record panel ----

void SLotteryDialog::onViewRecord(engine::Node*, void*) {
    if (!m_recordPanel) return;
    m_recordPanel->setVisible(true);
    loadLotteryBroadcastList();
}

void SLotteryDialog::onCloseRecordPanel(engine::Node*, void*) {
    if (m_recordPanel) m_recordPanel->setVisible(false);
}

void SLotteryDialog::onRespLotteryBroadcast(engine::Object*) {
    // A closed panel is left alone, since onViewRecord loads the lists when it opens.
    if (m_recordPanel && m_recordPanel->isVisible()) loadLotteryBroadcastList();
}

void SLotteryDialog::loadLotteryBroadcastList() {
    CLotteryCtrl* lottery = hub()->GetLotteryCtrl();
    struct Pane {
        SScale9ButtonList* list;
        const MSG_RESP_LOOTINFO_BROADCAST* wins;
    };
    const Pane panes[] = {{m_othersList, lottery->getLotteryBroadcast()},
                          {m_ownList, lottery->getOwnLotteryBroadcast()}};
    for (const Pane& p : panes) {
        if (!p.list) continue;
        // Emptied before the test for data, so a missing record leaves a blank list and not the
        // old rows.
        p.list->removeAllButton();
        if (!p.wins) continue;
        // Holds the stated count within the entries array. An entry for which create gives null is
        // skipped and the rest still get their rows.
        const int n = std::max(0, std::min<int>(p.wins->count, MSG_RESP_LOOTINFO_BROADCAST::kMaxEntries));
        for (int i = 0; i < n; ++i)
            if (SLotteryBroadcastItem* row = SLotteryBroadcastItem::create(p.wins->entries[i]))
                p.list->addButton(row, true, nullptr, nullptr, -1);
    }
}
