/*
 * Runs one purchase row of the resource mall, from working out the price to handling the server's
 * answer. A row is either a pack, priced by the storage it would fill, or a buff, priced by its
 * attributes; the sign of m_packSize picks the path in layout and tap. The tap opens a pay box,
 * whose callback sends the request and registers for the answer through observe. Both kinds of
 * answer arrive in HandleResMassage, where m_waiting tells which one is expected.
 */
#include "UI/Dialog/Mall/SMallUIResourceItem.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TimeQueueRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kBuyAnswer = "1934";
constexpr const char* kTimeQueue = "1225";
constexpr int kResourceChanged = 2651;
const float kFactors[3] = {0.1f, 0.5f, 1.0f};
const char* const kIcons[3][3] = {{"Props12.png", "Props13.png", "Props14.png"},
                                  {"Props15.png", "Props16.png", "Props17.png"},
                                  {"Props19.png", "Props20.png", "Props28.png"}};
const char* const kPackNames[3] = {"SMallUIResourceItem_0", "SMallUIResourceItem_1", "SMallUIResourceItem_2"};

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

uint32_t credits() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return 0;
    return static_cast<uint32_t>(hub->getPlayerResourceInfo()->credits);
}

// The stored amount and the storage capacity of a kind (0 metal, 1 He3, 2 money).
bool heldAndCap(int kind, int32_t& held, int32_t& cap) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // On false, held and cap keep what the caller put in them, so the result must be checked
    // before they are used.
    if (hub->getPlayerInfo() == nullptr) return false;
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    const MSG_RESP_STORAGERESOURCE* caps = hub->GetBulidInfoCtrl()->getStorageResource();
    switch (kind) {
        case 0: held = res->metal; cap = caps->metalCap; return true;
        case 1: held = res->helium; cap = caps->helium3Cap; return true;
        case 2: held = res->gold; cap = caps->fundsCap; return true;
        default: return false;
    }
}

void colourPrice(engine::LabelTTF* label, int price) {
    if (label == nullptr) return;
    label->setColor(ZurEvadi::GetTextColor(credits() < static_cast<uint32_t>(price) ? "#f50c22" : "#ffffff"));
}
}  // namespace

SMallUIResourceItem::SMallUIResourceItem() : SScale9ButtonItemBase(kLayout) {}

SMallUIResourceItem::~SMallUIResourceItem() {
    stopObserving();
}

const char* SMallUIResourceItem::packIcon(int kind, int packSize) {
    if (kind < 0 || kind > 2 || packSize < 0 || packSize > 2) return nullptr;
    return kIcons[kind][packSize];
}

// The new row holds one reference: a failed init gives it up, a good one hands it to autorelease,
// so a caller that keeps the row needs its own reference.
SMallUIResourceItem* SMallUIResourceItem::create(int kind, int packSize, int buffPropsId) {
    SMallUIResourceItem* row = new SMallUIResourceItem();
    if (!row->init() || !row->initWithInfo(kind, packSize, buffPropsId)) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

SMallUIResourceItem* SMallUIResourceItem::create(const AttributeMap& attributes) {
    SMallUIResourceItem* row = new SMallUIResourceItem();
    if (!row->init() || !row->initwithProperty(attributes)) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

// A buffPropsId of 0 or more returns before any amount or price is worked out. For a pack, the
// target is the level to reach and the amount is what is missing: with capacity 1000, 200 held and
// pack size 1, the target is 500 and the amount 300. With 600 held nothing is missing, the price
// is 0 and the false result makes create drop the row.
bool SMallUIResourceItem::initWithInfo(int kind, int packSize, int buffPropsId) {
    setContentSize(engine::Size2(kWidth, kHeight));
    setDataDirty(true);
    m_kind = kind;
    m_packSize = packSize;
    m_buffPropsId = buffPropsId;
    m_amount = 0;
    m_price = 0;
    if (buffPropsId >= 0) return true;
    int32_t held = 0, cap = 0;
    if (packSize < 0 || packSize > 2 || !heldAndCap(kind, held, cap)) return false;
    // Truncated toward zero, as the single-precision product gives it.
    const float product = static_cast<float>(cap) * kFactors[packSize];
    // INT_MAX becomes 2147483648 as a float, so equality must be caught too: casting that value to
    // int would be undefined.
    m_target = product >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(product);
    if (m_target > held) m_amount = m_target - held;
    // The target goes in, not the amount, because the price function subtracts the held stock
    // itself. Passing the amount of 300 against 200 held would price only 100.
    m_price = GetResourceCostCredit(kind == 0 ? m_target : 0, kind == 1 ? m_target : 0, kind == 2 ? m_target : 0);
    return m_price > 0;
}

// Leaves m_packSize at -1, which makes this a buff row. The price is not tested here, so unlike a
// pack a price of 0 does not reject the row.
bool SMallUIResourceItem::initwithProperty(const AttributeMap& attributes) {
    setContentSize(engine::Size2(kWidth, kHeight));
    setDataDirty(true);
    setAttribute(attributes);
    m_buffPropsId = attributeInt("PropsId");
    m_price = attributeInt("Price");
    return true;
}

int SMallUIResourceItem::attributeInt(const char* name) {
    return std::atoi(Attribute(name).c_str());
}

// Prices the gap between the requested level and the stock of each resource. A unit costs 1/rate
// credits times a factor that falls from about 0.95 for a tiny gap to 0.75 for a gap of the full
// capacity, so big fills are cheaper per unit. With 500 requested, 200 held, capacity 1000 and
// rate 10, the ratio is 0.3, the share 30, the factor 0.89 and the total 26.7, which gives 27.
int SMallUIResourceItem::GetResourceCostCredit(int metal, int he3, int money) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return 0;
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    BuildInfoCtrl* buildings = hub->GetBulidInfoCtrl();
    const MSG_RESP_STORAGERESOURCE* caps = buildings->getStorageResource();
    const uint32_t requested[3] = {static_cast<uint32_t>(metal), static_cast<uint32_t>(he3),
                                   static_cast<uint32_t>(money)};
    const uint32_t held[3] = {static_cast<uint32_t>(res->metal), static_cast<uint32_t>(res->helium),
                              static_cast<uint32_t>(res->gold)};
    const int32_t cap[3] = {caps->metalCap, caps->helium3Cap, caps->fundsCap};
    uint32_t deficit[3];
    bool missing = false;
    for (int i = 0; i < 3; ++i) {
        // Compared before subtracting, since the unsigned difference would wrap to a huge gap when
        // more is held than requested.
        deficit[i] = requested[i] > held[i] ? requested[i] - held[i] : 0;
        missing = missing || deficit[i] > 0;
    }
    if (!missing) return 0;
    const MSG_RESP_BUILDINFO_TEMP* storage = buildings->GetBulidInfo(kStorageBuilding);
    if (storage == nullptr) {
        engine::Log::print("SMallUIResourceItem::GetResourceCostCredit() no storage building");
        return 0;
    }
    const int rate = BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(
        StaticTableSlot::Building, kStorageBuilding, storage->level, "CreditValue"));
    if (rate <= 0) {
        engine::Log::print("SMallUIResourceItem::GetResourceCostCredit() no CreditValue at storage level %d",
                           static_cast<int>(storage->level));
        return 0;
    }
    float total = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (deficit[i] == 0) continue;
        // A gap without a capacity voids the whole price, including shares already added.
        // Resources without a gap were skipped above, so their capacity does not matter.
        if (cap[i] <= 0) {
            engine::Log::print("SMallUIResourceItem::GetResourceCostCredit() no capacity for resource %d", i);
            return 0;
        }
        float ratio = static_cast<float>(deficit[i]) / static_cast<float>(cap[i]);
        // Keeps the factor from falling below 0.75 when the gap exceeds the capacity; uncapped, a
        // ratio of 5 would make it negative.
        if (ratio > 1.0f) ratio = 1.0f;
        const float share = static_cast<float>(deficit[i]) / static_cast<float>(rate);
        total = static_cast<float>(static_cast<double>(total) +
                                   static_cast<double>(share) * (static_cast<double>(0.95f) - ratio / 5.0));
    }
    // The sum is rounded up once: shares of 10.2 and 10.2 give 21, while rounding each would give
    // 22.
    const float price = std::ceil(total);
    if (!(price > 0.f)) return 0;
    return price >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(price);
}

bool SMallUIResourceItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    engine::LabelTTF* name = nullptr;
    engine::LabelTTF* price = nullptr;
    engine::LabelTTF* amount = nullptr;
    engine::Sprite* icon = nullptr;
    FindControl(&name, "1");
    FindControl(&price, "2/1");
    FindControl(&amount, "4");
    FindControl(&icon, "3/1");
    if (isPackRow()) {
        // isPackRow only rules out negative sizes, so the upper bound is tested before the table
        // is indexed.
        if (name && m_packSize <= 2) name->setString(localized(kPackNames[m_packSize]));
        if (icon)
            if (const char* frameName = packIcon(m_kind, m_packSize))
                if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(frameName)) icon->setDisplayFrame(frame);
        if (price) price->setString(ZurEvadi::stringWithFormat("%d", m_price));
        if (amount) amount->setString(ZurEvadi::stringWithFormat("%d", m_amount));
        colourPrice(price, m_price);
    } else {
        m_price = attributeInt("Price");
        const PropertyMap& prop =
            SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, m_buffPropsId);
        if (icon) {
            const std::string file = BaseXMLReader::GetProps(prop, "ImageFileName", "");
            if (!file.empty())
                if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(file + ".png")) icon->setDisplayFrame(frame);
        }
        if (price) price->setString(ZurEvadi::stringWithFormat("%d", m_price));
        colourPrice(price, m_price);
        if (name) name->setString(BaseXMLReader::GetProps(prop, "Name", ""));
        if (amount) amount->setVisible(false);
    }
    setTapFunc(this, ENGINE_CALLND(SMallUIResourceItem::onItemClick));
    return true;
}

void SMallUIResourceItem::showShortCredits() {
    SCommonMsgBox::getSingleton()->showMsgBox(
        0, localized("CommonMsgBox_Title").c_str(), localized("AuctionText31").c_str(), this,
        ENGINE_CALLND(SMallUIResourceItem::onMallMsgBoxAccept), 0, engine::Color3B(255, 255, 255),
        localized("SCommonMsgBox_5").c_str(), "", false);
}

// The two kinds check credits at different points: a pack before its pay box opens, a buff in the
// callback after it. A row with both m_packSize and m_buffPropsId negative ignores the tap.
void SMallUIResourceItem::onItemClick(engine::Node*, void*) {
    if (isPackRow()) {
        if (credits() < static_cast<uint32_t>(m_price)) {
            showShortCredits();
            return;
        }
        const std::string text =
            ZurEvadi::stringWithFormat(CCLocalizedString("UseMoneyDialogBox_ResourceContext", "%d"), m_price);
        SUseMoneyBox::getSingleton()->showUseBox(localized("UI_TitleText_9").c_str(), text.c_str(), this,
                                                 ENGINE_CALLND(SMallUIResourceItem::onBuyResourceConfirm), m_price,
                                                 0, nullptr);
    } else if (isBuffRow()) {
        const PropertyMap& prop =
            SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, m_buffPropsId);
        SUseMoneyBox::getSingleton()->showUseBox(localized("SMallResourceUI_Text1").c_str(),
                                                 BaseXMLReader::GetProps(prop, "Comment", ""), this,
                                                 ENGINE_CALLND(SMallUIResourceItem::onComomnMsgBoxAccelerateCallBack),
                                                 m_price, 0, nullptr);
    }
}

// Only an answer of 1 buys. The request carries the missing amount in the place of the row's kind
// and 0 in the others, so a metal row short by 300 sends 300, 0, 0. The amount is the one worked
// out at creation.
void SMallUIResourceItem::onBuyResourceConfirm(engine::Node*, void* data) {
    if (data == nullptr || *static_cast<int*>(data) != 1 || !isPackRow()) return;
    const int metal = m_kind == 0 ? m_amount : 0;
    const int he3 = m_kind == 1 ? m_amount : 0;
    const int money = m_kind == 2 ? m_amount : 0;
    AudioPlayer::getInstance()->play(kBuySound);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUY_RESOURCE(metal, he3, money);
    observe(kBuyAnswer);
}

// Credits are compared here because onItemClick opens a buff's pay box without checking them.
void SMallUIResourceItem::onComomnMsgBoxAccelerateCallBack(engine::Node*, void*) {
    if (credits() < static_cast<uint32_t>(m_price)) {
        showShortCredits();
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USEBUFF(attributeInt("ID"));
    observe(kTimeQueue);
}

void SMallUIResourceItem::onMallMsgBoxAccept(engine::Node*, void* data) {
    if (data != nullptr && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

// Drops an earlier registration first, so the row waits for one answer at a time. m_waiting keeps
// the pointer itself, so the name must outlive the wait, as the constants passed in this class do.
void SMallUIResourceItem::observe(const char* name) {
    stopObserving();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallUIResourceItem::HandleResMassage), name);
    m_waiting = name;
}

void SMallUIResourceItem::stopObserving() {
    if (m_waiting == nullptr) return;
    engine::Notifier::get().removeObserver(this, m_waiting);
    m_waiting = nullptr;
}

// The two answers end the wait differently: 1934 ends it whatever the result, while 1225 ends it
// only when an entry matches the buff, so a later queue record can still complete the purchase.
void SMallUIResourceItem::HandleResMassage(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || m_waiting == nullptr) return;
    const char* data = static_cast<const char*>(msg->getMsgData());
    // Missing data counts as length 0, so the size checks below reject it before anything is read.
    const int length = data ? msg->GetMsgLength() : 0;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (std::strcmp(m_waiting, kBuyAnswer) == 0) {
        stopObserving();
        if (length < 8) {
            engine::Log::print("SMallUIResourceItem::HandleResMassage() 1934 of %d bytes too short", length);
            return;
        }
        int32_t result = 0;
        std::memcpy(&result, data + 4, sizeof(result));
        if (result != 0) return;
        // The dialog rebuilds its rows on 2651: nothing of the row is used after.
        retain();
        hub->SendClientMessage(kResourceChanged);
        Alert::getInstance()->show(localized("SMallResourceUI_Text0").c_str(), kToastSeconds);
        release();
        return;
    }
    const int head = static_cast<int>(sizeof(MSG_RESP_TIMEQUEUE));
    if (length < head) {
        engine::Log::print("SMallUIResourceItem::HandleResMassage() 1225 of %d bytes too short", length);
        return;
    }
    int32_t count = 0;
    std::memcpy(&count, data + 4, sizeof(count));
    // Counts the whole entries the record has room for. With space for two and a half this is 2,
    // and a claimed count of 5 is cut to 2, so the loop does not read past the end.
    const int holds = (length - head) / static_cast<int>(sizeof(MSG_RESP_TIMEQUEUE_TEMP));
    if (count < 0 || count > holds) {
        engine::Log::print("SMallUIResourceItem::HandleResMassage() count %d clamped to %d", count, holds);
        count = count < 0 ? 0 : holds;
    }
    const int id = attributeInt("ID");
    const int price = attributeInt("Price");
    const std::string name = Attribute("Name");
    // The 2651 posted in the loop can make the dialog drop this row; the extra reference keeps it
    // alive until the release at the end.
    retain();
    for (int i = 0; i < count; ++i) {
        int32_t type = 0;
        std::memcpy(&type, data + head + i * sizeof(MSG_RESP_TIMEQUEUE_TEMP), sizeof(type));
        if (type != id) continue;
        Alert::getInstance()->show((localized("SMallUIPropItem6") + name).c_str(), kToastSeconds);
        // The wait ends before the price is booked and the notice goes out, so a further record
        // finds nothing left to book.
        stopObserving();
        if (hub->getPlayerInfo()) hub->getPlayerInfo()->changeCommonResource(1, price, 1);
        hub->SendClientMessage(kResourceChanged);
        break;  // booked once per request
    }
    Alert::getInstance()->show(localized("SMallResourceUI_Text0").c_str(), kToastSeconds);
    release();
}
