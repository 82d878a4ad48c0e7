/*
 * Shows one shop entry as a row and carries its purchase through to the server's answer. A tap
 * opens the purchase box with this row as target; the box calls back into a chain that checks
 * storage room, then the balance, and only then sends the request. The row observes the answer
 * from just before sending until the matching record arrives or the row leaves the scene.
 * m_priceType and m_price are read in initLayout and used again by the balance check, so the
 * layout must exist before a purchase.
 */
#include "UI/Dialog/Mall/SMallUIPropItem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SMallUIProBox.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kShoppingAnswer = "1041";
// Building id whose row, at the player's current level, holds the resource caps.
constexpr int kStorageBuilding = 4;

// Ties a Shop attribute to its resource id and name, to the Building attribute with its cap, and
// to the text shown when the cap would be passed.
struct PackResource {
    const char* attribute;
    int id;
    const char* nameKey;
    const char* cap;
    const char* fullKey;
};
const PackResource kPackResources[] = {
    {"Money", 2, "SMallUICashItem_3", "MostMoney", "SMallUIPropItem7"},
    {"Metal", 0, "SMallUICashItem_2", "MostMetal", "SMallUIPropItem9"},
    {"He3", 1, "SMallUICashItem_4", "MostHelium_3", "SMallUIPropItem8"}};

// The first of Money, Metal, He3 the row holds; null when none.
const PackResource* packResource(const PropertyMap& shop, int& amount) {
    // Table order decides when a row has several of the attributes. amount is written only when
    // one is found, so callers set it to 0 first.
    for (const PackResource& r : kPackResources) {
        auto it = shop.find(r.attribute);
        if (it == shop.end()) continue;
        amount = std::atoi(it->second.c_str());
        return &r;
    }
    return nullptr;
}

// Missing or non-numeric text gives 0, so a row without price_type is priced in gold.
int attribute(const PropertyMap& row, const char* name) {
    return std::atoi(BaseXMLReader::GetProps(row, name, "0"));
}

bool isResourcePack(const PropertyMap& shop) {
    return attribute(shop, "PropsType") % 10 == 3;
}

PropertyMap& shopRow(int goodsId) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Shop, goodsId);
}
}  // namespace

SMallUIPropItem::SMallUIPropItem() : SScale9ButtonItemBase(kLayout) {}

// Repeats the work of onExit for a row that is deleted without leaving a scene; both calls do
// nothing the second time.
SMallUIPropItem::~SMallUIPropItem() {
    stopObserving();
    closeOwnBox();
}

void SMallUIPropItem::closeOwnBox() {
    // The open box must not call a row that is gone.
    SMallUIProBox* box = SMallUIProBox::getInstance();
    // A box opened by another row stays open.
    if (box && box->getTarget() == this) box->dropTarget();
}

SMallUIPropItem* SMallUIPropItem::create(const SHOP_GOODS_TEMP& info) {
    SMallUIPropItem* row = new SMallUIPropItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    // Set only after init has succeeded. initLayout looks up the Shop row by this goods id, so it
    // has to run later than this.
    row->m_info = info;
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setDataDirty(true);
    row->autorelease();
    return row;
}

bool SMallUIPropItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    PropertyMap& shop = shopRow(m_info.goodsId);
    // Without a Shop row there is nothing to price or name, so the layout fails.
    if (shop.empty()) {
        engine::Log::print("SMallUIPropItem::initLayout() no Shop row %d", m_info.goodsId);
        return false;
    }
    if (m_info.bought == 1)
        if (engine::Node* mark = FindControl("5")) mark->setVisible(true);
    m_priceType = attribute(shop, "price_type");
    m_price = attribute(shop, "price");
    engine::LabelTTF* price = nullptr;
    if (FindControl(&price, "4/2")) price->setString(ZurEvadi::GetCountString(m_price, true));
    engine::Sprite* currency = nullptr;
    // Only gold, price type 0, replaces the sprite; for other types the layout's own picture and
    // scale remain.
    if (m_priceType == 0 && FindControl(&currency, "4/1")) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite("resource_gold_big2.png"))
            currency->setDisplayFrame(frame);
        currency->setScale(0.5f);
    }
    SIconItem* icon = nullptr;
    FindControl(&icon, "3");
    engine::LabelTTF* name = nullptr;
    FindControl(&name, "1");
    if (isResourcePack(shop)) {
        int amount = 0;
        if (const PackResource* r = packResource(shop, amount)) {
            if (icon) icon->setInfo(r->id, 2, false, 0);
            if (name)
                name->setString(ZurEvadi::GetCountString(amount, true) + " " + CCLocalizedString(r->nameKey, r->nameKey));
        }
    } else {
        const int propsId = attribute(shop, "PropsId");
        PropertyMap& prop = SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
        if (name) name->setString(BaseXMLReader::GetProps(prop, "Name", ""));
        const int num = attribute(shop, "num");
        // A count appears on the icon only from two pieces up: num 5 passes 5, num 1 passes 0.
        if (icon) icon->setInfo(propsId, 0, false, num >= 2 ? num : 0);
    }
    const MSG_RESP_PLAYERRESOURCE* res = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    // Compared as unsigned. The colour is decided once here and does not follow later changes of
    // the balance.
    const uint32_t held = static_cast<uint32_t>(m_priceType == 0 ? res->gold : res->credits);
    if (price && held < static_cast<uint32_t>(m_price)) price->setColor(engine::Color3B(245, 12, 34));
    setTapFunc(this, ENGINE_CALLND(SMallUIPropItem::onItemClick));
    return true;
}

void SMallUIPropItem::onExit() {
    // Both run before the base class leaves, so neither an answer nor the purchase box can call a
    // row that is off the scene.
    stopObserving();
    closeOwnBox();
    SScale9ButtonItemBase::onExit();
}

void SMallUIPropItem::stopObserving() {
    // The flag allows repeated calls from exit, destructor, resend and answer.
    if (!m_observing) return;
    m_observing = false;
    engine::Notifier::get().removeObserver(this, kShoppingAnswer);
}

void SMallUIPropItem::onItemClick(engine::Node*, void*) {
    // A non-zero value blocks the tap, and HandleResMassage sets it to 1 after a purchase.
    if (m_info.bought != 0) return;
    if (!MainUICtrl::hasInstance()) return;
    // The box keeps a plain pointer to this row, which is why closeOwnBox has to run before the
    // row goes.
    SMallUIProBox_PopUp(MainUICtrl::shareMainUICtrl(), m_info, this,
                        ENGINE_CALLND(SMallUIPropItem::onComomnMsgBoxAccelerateCallBack));
}

// Runs from the box's buy button. Each failed check shows its own message and returns before the
// request is sent; the storage check comes first, so a full storage is reported even when the
// balance is short too.
void SMallUIPropItem::onComomnMsgBoxAccelerateCallBack(engine::Node*, void*) {
    PropertyMap& shop = shopRow(m_info.goodsId);
    if (shop.empty()) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    if (isResourcePack(shop)) {
        int amount = 0;
        if (const PackResource* r = packResource(shop, amount)) {
            const int level = hub->GetBulidInfoCtrl()->getBuildingLevelByID(kStorageBuilding);
            PropertyMap& storage =
                SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Building, kStorageBuilding, level);
            // A missing attribute gives a cap of 0, which refuses every pack with an amount above
            // 0.
            const uint32_t cap =
                static_cast<uint32_t>(std::strtoull(BaseXMLReader::GetProps(storage, r->cap, "0"), nullptr, 10));
            const int32_t heldValue = r->id == 2 ? res->gold : r->id == 0 ? res->metal : res->helium;
            // 64-bit, so a large pack cannot wrap past the cap.
            const uint64_t sum = static_cast<uint64_t>(static_cast<uint32_t>(heldValue)) +
                                 static_cast<uint64_t>(static_cast<uint32_t>(amount));
            // Reaching the cap exactly is allowed: with a cap of 100000 and 90000 held, a pack of
            // 10000 passes and one of 20000 is refused.
            if (sum > cap) {
                Alert::getInstance()->show(CCLocalizedString(r->fullKey, r->fullKey), kToastSeconds);
                return;
            }
        }
    }
    // Other price types than 0 are paid in credits. When these are short the purchase ends here,
    // and the message box only offers the way to onMallMsgBoxAccept.
    if (m_priceType != 0) {
        if (static_cast<uint32_t>(res->credits) < static_cast<uint32_t>(m_price)) {
            SCommonMsgBox::getSingleton()->showMsgBox(
                0, CCLocalizedString("CommonMsgBox_Title", "CommonMsgBox_Title"),
                CCLocalizedString("AuctionText31", "AuctionText31"), this,
                ENGINE_CALLND(SMallUIPropItem::onMallMsgBoxAccept), 1, engine::Color3B(255, 255, 255),
                CCLocalizedString("SCommonMsgBox_5", "SCommonMsgBox_5"), "", false);
            return;
        }
    } else if (static_cast<uint32_t>(res->gold) < static_cast<uint32_t>(m_price)) {
        // Short gold does not end the purchase: the box gets onConfirmQuckBuyLackRes as its
        // callback, so the request can still go out from there.
        SBuyResourceBox::show(0, 0, static_cast<uint32_t>(m_price),
                              CCLocalizedString("SMallUIPropItem10", "SMallUIPropItem10"), this,
                              ENGINE_CALLND(SMallUIPropItem::onConfirmQuckBuyLackRes), nullptr);
        return;
    }
    onConfirmQuckBuyLackRes(nullptr, nullptr);
}

void SMallUIPropItem::onMallMsgBoxAccept(engine::Node*, void* data) {
    // data points to the chosen button's number; only 0 opens the next dialog, and null is
    // ignored.
    if (data != nullptr && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

void SMallUIPropItem::onConfirmQuckBuyLackRes(engine::Node*, void*) {
    // Drops an earlier registration first, so that a second request does not register the row
    // twice. The observer is added before the request is sent, so the answer finds it in place.
    stopObserving();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallUIPropItem::HandleResMassage), kShoppingAnswer);
    m_observing = true;
    AudioPlayer::getInstance()->play(kSendSound);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHOPPING(m_info.goodsId);
}

void SMallUIPropItem::HandleResMassage(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr) return;
    // The goods id fills bytes 4 to 7, so a record needs at least 8 bytes. It is read with memcpy
    // because the buffer may not be aligned for an int.
    if (msg->GetMsgLength() < 8) {
        engine::Log::print("SMallUIPropItem::HandleResMassage() record of %d bytes too short", msg->GetMsgLength());
        return;
    }
    int32_t goodsId = 0;
    std::memcpy(&goodsId, static_cast<const char*>(msg->getMsgData()) + 4, sizeof(goodsId));
    // Several rows can wait for the same message, so an answer for other goods is passed over and
    // this row goes on observing.
    if (goodsId != m_info.goodsId) return;
    if (engine::Node* mark = FindControl("5")) mark->setVisible(true);
    m_info.bought = 1;
    // Keeps the row alive to the last line, since listeners to the message sent below may rebuild
    // the list that holds it.
    retain();
    stopObserving();
    PropertyMap& shop = shopRow(m_info.goodsId);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Only props are added to the bag here, num pieces at a time; for a resource pack this method
    // changes no balance.
    if (!shop.empty() && !isResourcePack(shop))
        hub->GetPropsInfoCtrl()->AddPropsCount(attribute(shop, "PropsId"), attribute(shop, "num"), 0);
    Alert::getInstance()->show(CCLocalizedString("SMallUIPropItem6", "SMallUIPropItem6"), kToastSeconds);
    // Sent after the bag is updated, so listeners that read it see the new count.
    hub->SendClientMessage(2601);
    release();
}
