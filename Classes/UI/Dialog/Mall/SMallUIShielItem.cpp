/*
 * Shows one shield offer, sells it for credits and blocks it while the same buff is still running.
 * The shared time queue drives the lock: each 2604 notice looks up the buff's remaining time, and
 * a one-second timer counts it down until the row can be bought again. A purchase goes from the
 * tap through the pay box to the request, then waits for a 1225 record that lists the buff. The
 * last part places the row in a grid of kColumns columns by its index.
 */
#include "UI/Dialog/Mall/SMallUIShielItem.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TimeQueueRecords.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kTimeQueueChanged = "2604";
constexpr const char* kTimeQueue = "1225";
const char* const kPictures[] = {"mall_shield_1d.png", "mall_shield_2d.png", "mall_shield_1w.png"};

uint32_t credits() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return 0;
    return static_cast<uint32_t>(hub->getPlayerResourceInfo()->credits);
}
}  // namespace

// This registration lasts as long as the row and ends in the destructor, also for a row whose init
// fails in create.
SMallUIShielItem::SMallUIShielItem() : SScale9ButtonItemBase(kLayout) {
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallUIShielItem::updateShieldCDTime),
                                        kTimeQueueChanged);
}

SMallUIShielItem::~SMallUIShielItem() {
    engine::Notifier::get().removeObserver(this, kTimeQueueChanged);
    // A row can go while its purchase still waits for an answer, so this name is removed as well.
    engine::Notifier::get().removeObserver(this, kTimeQueue);
}

SMallUIShielItem* SMallUIShielItem::create(const PropertyMap& buffRow) {
    SMallUIShielItem* row = new SMallUIShielItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setDataDirty(true);
    row->m_buff = buffRow;
    row->autorelease();
    return row;
}

// A missing key gives empty text, which atoi turns into 0 where an id or a price is read.
std::string SMallUIShielItem::text(const char* name) const {
    auto it = m_buff.find(name);
    return it == m_buff.end() ? std::string() : it->second;
}

int SMallUIShielItem::buffId() const {
    return std::atoi(text("ID").c_str());
}

bool SMallUIShielItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_price = std::atoi(text("Price").c_str());
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "2/1")) {
        CacheLabelFormat(label);
        label->setString(text("Price"));
        if (credits() < static_cast<uint32_t>(m_price)) label->setColor(engine::Color3B(245, 12, 34));
    }
    const PropertyMap& prop = SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(
        StaticTableSlot::Props, std::atoi(text("PropsId").c_str()));
    if (FindControl(&label, "1")) {
        auto it = prop.find("Name");
        label->setString(it == prop.end() ? std::string() : it->second);
    }
    engine::Sprite* picture = nullptr;
    // The bounds protect the picture table; a type outside it keeps the picture of the layout.
    if (FindControl(&picture, "3/1") && m_type >= 0 && m_type < 3)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(kPictures[m_type]))
            picture->setDisplayFrame(frame);
    updateShieldCDTime(nullptr);
    setTapFunc(this, ENGINE_CALLND(SMallUIShielItem::onItemClick));
    return true;
}

void SMallUIShielItem::onExit() {
    stopTimer();
    SScale9ButtonItemBase::onExit();
}

void SMallUIShielItem::stopTimer() {
    unschedule(ENGINE_TIMER(SMallUIShielItem::updateCDTimer));
}

// Takes the time from the first queue entry of this buff, then runs one tick directly, so that the
// label and the lock are right at once and not a second later. That tick restarts the timer
// stopped here if time is left.
void SMallUIShielItem::updateShieldCDTime(engine::Object*) {
    stopTimer();
    engine::Clock::TimeOfDay receipt;
    const std::vector<MSG_RESP_TIMEQUEUE_TEMP>& queue =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTimeQueue(receipt);
    FindControl(&m_waitingLabel, "4/1");
    const int id = buffId();
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : queue)
        if (e.type == id) {
            m_waitingTime = e.value;
            break;
        }
    updateCDTimer(0.f);
}

// Works the remaining time out from the clock on each tick instead of counting down, so late or
// skipped ticks add no error. An entry of 3600 seconds received 90.5 seconds ago leaves 3509.5,
// cut to 3509. At 0 or below the row can be bought and the timer stops.
void SMallUIShielItem::updateCDTimer(float) {
    engine::Clock::TimeOfDay receipt;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTimeQueue(receipt);
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // The microsecond difference may be negative and then lowers the seconds: 2 seconds and
    // -300000 microseconds make 1.7 seconds.
    const double ms = static_cast<double>((now.sec - receipt.sec) * 1000000LL + (now.usec - receipt.usec)) / 1000.0;
    const double left = std::trunc(static_cast<double>(m_waitingTime) - ms / 1000.0);
    // Clamped before the cast, since converting a double outside the int range is undefined.
    const int remaining = left > 2147483647.0 ? 2147483647 : left < -2147483647.0 ? -2147483647 : static_cast<int>(left);
    const bool before = m_canBuy;
    if (remaining <= 0) {
        m_canBuy = true;
        stopTimer();
    } else {
        if (m_waitingLabel)
            m_waitingLabel->setString(ZurEvadi::stringWithFormat(
                CCLocalizedString("SMallUIShieldItem_3", "SMallUIShieldItem_3"), ZurEvadi::GetTimeFormat(remaining)));
        // Later ticks find the timer already running, so it is scheduled only once per countdown.
        if (!isScheduled(ENGINE_TIMER(SMallUIShielItem::updateCDTimer)))
            schedule(ENGINE_TIMER(SMallUIShielItem::updateCDTimer), 1.f);
        m_canBuy = false;
    }
    // The lock is touched only when the state flips; until then the visibility given by the layout
    // stands.
    if (before != m_canBuy)
        if (engine::Node* lock = FindControl("4")) lock->setVisible(!m_canBuy);
}

void SMallUIShielItem::showShortCredits(int textAreaFlag) {
    SCommonMsgBox::getSingleton()->showMsgBox(
        0, CCLocalizedString("CommonMsgBox_Title", "CommonMsgBox_Title"),
        CCLocalizedString("AuctionText31", "AuctionText31"), this,
        ENGINE_CALLND(SMallUIShielItem::onMallMsgBoxAccept), textAreaFlag, engine::Color3B(255, 255, 255),
        CCLocalizedString("SCommonMsgBox_5", "SCommonMsgBox_5"), "", false);
}

// The running buff is tested first, then the credits. Nothing is sent until the pay box calls
// back.
void SMallUIShielItem::onItemClick(engine::Node*, void*) {
    if (!m_canBuy) {
        Alert::getInstance()->show(CCLocalizedString("SMallUIShieldItem_4", "SMallUIShieldItem_4"), kToastSeconds);
        return;
    }
    const int cost = std::atoi(text("Price").c_str());
    if (credits() < static_cast<uint32_t>(cost)) {
        showShortCredits(0);
        return;
    }
    const std::string question =
        ZurEvadi::stringWithFormat(CCLocalizedString("SMallUIShieldItem1", "SMallUIShieldItem1"), cost);
    SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("SMallUIShieldItem2", "SMallUIShieldItem2"),
                                             question.c_str(), this,
                                             ENGINE_CALLND(SMallUIShielItem::onComomnMsgBoxAccelerateCallBack),
                                             cost, 0, nullptr);
}

void SMallUIShielItem::onComomnMsgBoxAccelerateCallBack(engine::Node*, void*) {
    // Checked again because the credits may have dropped while the pay box was open.
    if (credits() < static_cast<uint32_t>(m_price)) {
        showShortCredits(1);
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USEBUFF(buffId());
    m_pending = true;
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallUIShielItem::HandleResMassage), kTimeQueue);
}

void SMallUIShielItem::onMallMsgBoxAccept(engine::Node*, void* data) {
    if (data != nullptr && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

// A 1225 record need not belong to this purchase, so the wait ends only with an entry whose type
// is the buff's id. A record that is too short or has no such entry leaves m_pending set for the
// next one.
void SMallUIShielItem::HandleResMassage(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (!m_pending || msg == nullptr) return;
    const int length = msg->GetMsgLength();
    const int head = static_cast<int>(sizeof(MSG_RESP_TIMEQUEUE));
    if (length < head) {
        engine::Log::print("SMallUIShielItem::HandleResMassage() record of %d bytes too short", length);
        return;
    }
    const char* data = static_cast<const char*>(msg->getMsgData());
    int32_t count = 0;
    std::memcpy(&count, data + 4, sizeof(count));
    // Integer division drops a partial last entry, and the count is held to this number so that
    // the loop stays inside the record.
    const int holds = (length - head) / static_cast<int>(sizeof(MSG_RESP_TIMEQUEUE_TEMP));
    if (count < 0 || count > holds) {
        engine::Log::print("SMallUIShielItem::HandleResMassage() count %d clamped to %d", count, holds);
        count = count < 0 ? 0 : holds;
    }
    const int id = buffId();
    for (int i = 0; i < count; ++i) {
        int32_t type = 0;
        std::memcpy(&type, data + head + i * sizeof(MSG_RESP_TIMEQUEUE_TEMP), sizeof(type));
        if (type != id) continue;
        // Booked once: the first entry of the buff ends the purchase.
        m_pending = false;
        engine::Notifier::get().removeObserver(this, kTimeQueue);
        const std::string toast = CCLocalizedString("SMallUIPropItem6", "SMallUIPropItem6") + text("Name");
        Alert::getInstance()->show(toast.c_str(), kToastSeconds);
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        if (hub->getPlayerInfo()) hub->getPlayerInfo()->changeCommonResource(1, std::atoi(text("Price").c_str()), 1);
        hub->SendClientMessage(2601);
        return;
    }
}

bool SMallUIShielItem::gridPosition3(const engine::Size2& list, const engine::Size2& row, int index, int margin,
                                     bool vertical, bool sameMargin, engine::Vec2& position) {
    if (!vertical) return gridPosition(list, row, index, margin, vertical, sameMargin, position);
    const float W = list.width, H = list.height, w = row.width, h = row.height;
    if (w <= 0.f || h <= 0.f || index < 0) return false;
    const float m = static_cast<float>(margin);
    int rows = static_cast<int>(H / h);
    if (rows < 1) rows = 1;
    float gapX = (W - kColumns * w) / (kColumns + 1);
    float gapY = (H - rows * h) / (rows + 1);
    if (sameMargin) gapY = gapX;
    const int col = index % kColumns;
    const int line = index / kColumns;
    if (line == 0) {
        gapY = m;
    } else if (gapX < 0.f) {
        gapX = kOverflowGap;
        gapY = kOverflowGap;
    }
    // Both coordinates are half a row in from the cell's edge, and y runs negative from the top of
    // the list. The first column gets no leading gap when the list is narrower than one row.
    const float x = (w + gapX) * col + w / 2.f + (col == 0 && W < w ? 0.f : gapX);
    const float y = -h / 2.f - m - line * (h + gapY);
    position = engine::Vec2(x, y);
    return true;
}

void SMallUIShielItem::updatePos() {
    engine::Vec2 at;
    // When no position can be worked out the row stays where it was; m_offsetY is added only to a
    // valid one.
    if (!gridPosition3(m_listSize, getContentSize(), getIndex(), m_firstRowMargin, m_vertical, m_sameMargin, at)) {
        engine::Log::print("SMallUIShielItem::updatePos() row %d not placed", getIndex());
        return;
    }
    setPosition(engine::Vec2(at.x, at.y + static_cast<float>(m_offsetY)));
}
