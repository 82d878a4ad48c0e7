/*
 * Runs a dialog of four pages and fills the chosen one a row at a time. A tab click passes through
 * onItemClick and loadItems to doAsynLoadItemList, which shows the page's list, fixes m_loadCount
 * and starts a timer; onAsynLoadItems then adds one row per tick until m_loadIndex reaches that
 * count. The shop page works on m_shopList, the dialog's own copy of the record kept by
 * CMallInfoCtrl, taken on entering or when 1043 arrives. The static helpers for the paid refresh
 * and the short-credits box hold no dialog state, so their caller passes in its own target and
 * callbacks.
 */
#include "UI/Dialog/Mall/SMallUI.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CMallInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityData.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SMallUICashItem.h"
#include "UI/Dialog/Mall/SMallUIInfoUIItem.h"
#include "UI/Dialog/Mall/SMallUIPropItem.h"
#include "UI/Dialog/Mall/SMallUIShielItem.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SMallBuyBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/SortedObjectArray.h"

namespace {
// onEnter registers exactly these names, and both onExit and the destructor remove them through
// this array. An observer added in onEnter needs its name here too, or it would stay registered.
const char* const kObserved[] = {"1043", "2601", "1041", "2604"};

// Gives 0 while there is no player info, so any price above 0 then counts as too expensive. The
// unsigned result matches the casts its callers put on prices.
uint32_t credits() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return 0;
    return static_cast<uint32_t>(hub->getPlayerResourceInfo()->credits);
}

engine::Size2 sizeOf(const SScale9ButtonList* list) {
    return engine::Size2(static_cast<float>(list->getWidth()), static_cast<float>(list->getHeight()));
}

// The path goes into the message because __LINE__ is the same for every caller. Callers still test
// the pointer afterwards, so they do not count on assertFailed ending the program.
template <class T>
void find(SMallUI* dialog, T** out, const char* path) {
    if (dialog->FindControl(out, path) == nullptr)
        engine::Log::assertFailed(std::string("no control ") + path, __FILE__, "afterInit", __LINE__);
}
}  // namespace

SMallUI::SMallUI() : SDialogBase(kLayout, kPriority) {
    // -1 means that no shop list has been copied yet. updateEmptyHint tests for it, and the copy
    // in takeStoredShopList overwrites it.
    m_shopList.refreshSecs = -1;
    m_diamondCards = engine::SortedObjectArray::create();
    // Keeps the card set alive for the whole life of the dialog; the release in the destructor
    // pairs with it.
    m_diamondCards->retain();
}

SMallUI::~SMallUI() {
    // Repeats the removal of onExit, so that no notification is sent to a dialog that is already
    // destroyed.
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    m_diamondCards->release();
}

int SMallUI::refreshCost() {
    return std::atoi(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, "ShopRefreshCredit"));
}

void SMallUI::afterInit() {
    find(this, &m_tabs, "4");
    if (m_tabs) m_tabs->setCallback(this, ENGINE_CALLND(SMallUI::onItemClick));
    find(this, &m_propList, "5");
    find(this, &m_shieldList, "6");
    find(this, &m_topUpList, "7");
    find(this, &m_diamondList, "8");
    // The cards of this list are added without a callback of their own, so the list reports their
    // clicks here. The rows of the other three lists handle their own clicks.
    if (m_diamondList) m_diamondList->setCallback(this, ENGINE_CALLND(SMallUI::onDiamondClick));
    // The tab already selected in the layout decides the first page; without a tab list it is the
    // top-up page.
    loadItems(m_tabs ? m_tabs->getSelectedID() : kPageTopUp);
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "10/1/1/1")) {
        // The callback is set in language 0 too, where the button is disabled: onBtnFreeClick
        // looks at the state again and answers with a toast.
        button->setTapFunc(this, ENGINE_CALLND(SMallUI::onBtnFreeClick));
        if (CCGetCurrentLanguage() == 0) button->Enabled(false);
    }
    if (FindControl(&button, "10/1/1/2")) button->setTapFunc(this, ENGINE_CALLND(SMallUI::onLiveClick));
    if (FindControl(&button, "10/2/1/1")) button->setTapFunc(this, ENGINE_CALLND(SMallUI::onrefeshClick));
    find(this, &m_coolDownLabel, "10/2/2");
    if (m_coolDownLabel) {
        // Hidden until a shop list brings a cool-down. The format has to be cached now, while the
        // label still holds its layout text, because checkDownUp replaces that text.
        m_coolDownLabel->setVisible(false);
        CacheLabelFormat(m_coolDownLabel);
    }
    engine::LabelTTF* price = nullptr;
    if (FindControl(&price, "10/2/1/1/2"))
        price->setString(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0,
                                                                       "ShopRefreshCredit"));
}

void SMallUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(SMallUI::onRespShopList), "1043");
    n.addObserver(this, ENGINE_NOTIFY(SMallUI::HandleResMassage), "2601");
    n.addObserver(this, ENGINE_NOTIFY(SMallUI::onRespShopping), "1041");
    n.addObserver(this, ENGINE_NOTIFY(SMallUI::updateShieldTime), "2604");
    // The handler ignores its argument, so it can be called directly to fill the credits without
    // waiting for a 2601.
    HandleResMassage(nullptr);
    CMallInfoCtrl* mall = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetMallInfoCtrl();
    if (!mall->isMallInfoAvailable()) {
        // The wait box is given 1043, the number of the awaited answer. The observer for it was
        // added above, before the request goes out, so the answer cannot be missed.
        SWaitBox::show(1043, kWaitSeconds);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHOPLIST();
    } else {
        takeStoredShopList();
    }
    updateShieldTime(nullptr);
}

void SMallUI::onExit() {
    unschedule(ENGINE_TIMER(SMallUI::updateCDTimer));
    unschedule(ENGINE_TIMER(SMallUI::onAsynLoadItems));
    // The next onEnter adds the observers again, so the dialog does not react to messages while it
    // is out of the scene.
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    SDialogBase::onExit();
}

void SMallUI::takeStoredShopList() {
    const MSG_RESP_SHOPLIST* stored = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetMallInfoCtrl()->getMallInfo();
    if (stored == nullptr) return;
    schedule(ENGINE_TIMER(SMallUI::checkDownUp), 1.f);
    // Copies the whole record, so the bought marks set later by markBought change this copy and
    // not the stored list.
    std::memcpy(&m_shopList, stored, sizeof(m_shopList));
    // The time left comes from the controller and not from refreshSecs in the copy.
    m_refreshCoolDown = static_cast<float>(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetMallInfoCtrl()->getRefreshCDTime());
    if (m_coolDownLabel) m_coolDownLabel->setVisible(true);
    // Filled at once: the label is never shown with its bare format.
    checkDownUp(0.f);
}

void SMallUI::setPageIndex(int page) {
    if (m_tabs) m_tabs->setSelectedID(page + 1, true);
}

// The tag of a tab is its page number, so it must agree with the kPage constants.
void SMallUI::onItemClick(engine::Node* sender, void*) {
    if (sender) loadItems(sender->getTag());
}

void SMallUI::loadItems(int page) {
    // The diamond list is left out on purpose: its cards are built once and kept, and emptying it
    // would leave that page blank, since loadDiamondItems does not add them again.
    for (SScale9ButtonList* list : {m_propList, m_shieldList, m_topUpList})
        if (list) list->removeAllButton();
    m_currentPage = page;
    doAsynLoadItemList();
}

// Stays true for one tick after the last row, because the timer stops only on the call that finds
// nothing left: the three shield rows take four ticks.
bool SMallUI::isLoading() const {
    return isScheduled(ENGINE_TIMER(SMallUI::onAsynLoadItems));
}

void SMallUI::doAsynLoadItemList() {
    // A tab can change while rows are still being added. Stopping the timer and resetting both
    // counters keeps the new page from starting at the old page's index.
    unschedule(ENGINE_TIMER(SMallUI::onAsynLoadItems));
    m_loadIndex = 0;
    m_loadCount = 0;
    auto show = [](SScale9ButtonList* list, bool on) {
        if (list) list->setVisible(on);
    };
    switch (m_currentPage) {
        case kPageTopUp: {
            show(m_propList, false);
            show(m_shieldList, false);
            show(m_diamondList, false);
            show(m_topUpList, true);
            SIncreaseQuantityData* data = SIncreaseQuantityData::getSingleton();
            // Done before counting, because the number of rows is fixed here for the whole load.
            if (!data->isProductsMerged()) data->_onClientMessage(nullptr);
            m_loadCount = static_cast<int>(
                data->getVectAttibuteByTitle(SIncreaseQuantityData::getItemTitleByType(kIncreaseQuantityTitleTopUp))
                    .size());
            break;
        }
        case kPageShop:
            show(m_shieldList, false);
            show(m_topUpList, false);
            show(m_diamondList, false);
            show(m_propList, true);
            // Caps the count from the record at kMaxGoods, so that no index runs past the goods.
            // The loader and markBought apply the same cap.
            m_loadCount = std::min<int>(m_shopList.count, MSG_RESP_SHOPLIST::kMaxGoods);
            break;
        case kPageShield:
            show(m_topUpList, false);
            show(m_propList, false);
            show(m_diamondList, false);
            show(m_shieldList, true);
            m_loadCount = kShieldRows;
            break;
        case kPageDiamond:
            // Adds all its cards at once and leaves m_loadCount at 0, so the timer scheduled below
            // ends on its first tick.
            loadDiamondItems();
            break;
        default:
            // An unknown page changes no list's visibility, starts no timer and leaves the hint as
            // it was.
            return;
    }
    updateEmptyHint();
    // An interval of 0 means a call every frame, beginning after kLoaderDelay. It repeats without
    // limit, so onAsynLoadItems has to stop it.
    schedule(ENGINE_TIMER(SMallUI::onAsynLoadItems), 0.f, engine::kRepeatForever, kLoaderDelay);
}

void SMallUI::updateEmptyHint() {
    engine::LabelTTF* hint = nullptr;
    if (FindControl(&hint, "11") == nullptr) return;
    // No product from the product service, or a shop list the server sent
    // without goods: a line says so over the empty page.
    const char* key = nullptr;
    if (m_currentPage == kPageTopUp && m_loadCount == 0) key = "SMallUI_9";
    // While refreshSecs is still -1 the list is only awaited, and the hint stays hidden instead of
    // calling the shop empty.
    if (m_currentPage == kPageShop && m_loadCount == 0 && m_shopList.refreshSecs >= 0) key = "SMallUI_10";
    hint->setVisible(key != nullptr);
    if (key != nullptr) hint->setString(CCLocalizedString(key, key));
}

void SMallUI::onAsynLoadItems(float) {
    if (m_loadIndex >= m_loadCount) {
        unschedule(ENGINE_TIMER(SMallUI::onAsynLoadItems));
        return;
    }
    // The index moves on before the row is created, so a row that fails is skipped and not tried
    // again on every frame.
    const int index = m_loadIndex++;
    if (m_currentPage == kPageTopUp && m_topUpList && m_propList) {
        const SIncreaseQuantityData::EntryList& entries = SIncreaseQuantityData::getSingleton()->getVectAttibuteByTitle(
            SIncreaseQuantityData::getItemTitleByType(kIncreaseQuantityTitleTopUp));
        // The entries are fetched anew on each tick, so the list may have become shorter than the
        // count taken at the start.
        if (index >= static_cast<int>(entries.size())) return;
        SMallUICashItem* row = SMallUICashItem::create(entries[index]);
        if (row == nullptr) return;
        // Sized like the shop list, as the layout's lists are.
        row->setListInfo(sizeOf(m_propList), m_propList->getDirectory() == SScrollView::kVertical,
                         m_propList->isScrollEnabled());
        m_topUpList->addButton(row, true, row, ENGINE_CALLND(SMallUICashItem::onItemClick), -1);
        row->setIndex(index);
        row->updatePos();
    } else if (m_currentPage == kPageShop && m_propList) {
        if (index >= std::min<int>(m_shopList.count, MSG_RESP_SHOPLIST::kMaxGoods)) return;
        SMallUIPropItem* row = SMallUIPropItem::create(m_shopList.goods[index]);
        if (row == nullptr) return;
        row->setListInfo(sizeOf(m_propList), m_propList->getDirectory() == SScrollView::kVertical,
                         m_propList->isScrollEnabled());
        m_propList->addButton(row, true, row, ENGINE_CALLND(SMallUIPropItem::onItemClick), -1);
        row->setIndex(index);
        row->updatePos();
    } else if (m_currentPage == kPageShield && m_shieldList && m_propList) {
        // Index 0, 1 and 2 read Buff rows 2, 3 and 4, while setType below gets the bare index.
        PropertyMap& buff = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Buff, kFirstShieldRow + index);
        SMallUIShielItem* row = SMallUIShielItem::create(buff);
        if (row == nullptr) return;
        row->setIndex(index);
        row->setListInfo(sizeOf(m_shieldList), m_shieldList->getDirectory() == SScrollView::kVertical,
                         m_propList->isScrollEnabled());
        m_shieldList->addButton(row, true, row, ENGINE_CALLND(SMallUIShielItem::onItemClick), -1);
        row->setIndex(index);
        row->setType(index);
        row->updatePos();
    }
}

void SMallUI::loadDiamondItems() {
    if (m_propList) m_propList->setVisible(false);
    if (m_topUpList) m_topUpList->setVisible(false);
    if (m_shieldList) m_shieldList->setVisible(false);
    if (m_diamondList) m_diamondList->setVisible(true);
    // The list "8" is never emptied: cards built once stay in it.
    if (m_diamondCards->count() > 0) return;
    SMallUIInfoUIItem::buildCardSet(m_diamondCards);
    if (m_diamondList == nullptr) return;
    for (size_t i = 0; i < m_diamondCards->count(); ++i) {
        auto* card = dynamic_cast<SMallUIInfoUIItem*>(m_diamondCards->at(i));
        // The set holds cards of other types as well. Those stay in m_diamondCards and are not
        // shown on this page.
        if (card && card->getType() == 3) m_diamondList->addButton(card, true, nullptr, nullptr, -1);
    }
}

void SMallUI::onDiamondClick(engine::Node* sender, void*) {
    auto* card = dynamic_cast<SMallUIInfoUIItem*>(sender);
    if (card == nullptr) return;
    // Credits are tested first, so a player who is short of them gets the short-credits box even
    // for a card that is sold out.
    if (credits() < static_cast<uint32_t>(card->getPrice())) {
        showShortCredits(this, ENGINE_CALLND(SMallUI::onMallMsgBoxAccept), 0);
    } else if (!card->isSoldOut()) {
        SMallBuyBox::show(card->getPropsId(), card->isCashVariant(), nullptr, nullptr);
    } else {
        Alert::getInstance()->show(CCLocalizedString("SMallUIInfoUI_TEXT0", "SMallUIInfoUI_TEXT0"), kToastSeconds);
    }
}

void SMallUI::onRespShopList(engine::Object*) {
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetMallInfoCtrl()->getMallInfo() == nullptr) return;
    takeStoredShopList();
    if (m_tabs && m_tabs->getSelectedID() == kPageShop) {
        // doAsynLoadItemList does not empty lists, so the old rows must go first or the new ones
        // would be added after them. On another tab nothing is rebuilt; the shop page reads the
        // new copy when it is opened.
        if (m_propList) m_propList->removeAllButton();
        doAsynLoadItemList();
    }
}

void SMallUI::onRespShopping(engine::Object* message) {
    markBought(m_shopList, message, "SMallUI::onRespShopping()");
}

void SMallUI::markBought(MSG_RESP_SHOPLIST& list, engine::Object* message, const char* who) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr) return;
    // The goods id is the second 4-byte field, at offset 4, so 8 bytes are needed to read it. It
    // is taken with memcpy because the buffer need not be aligned for an int.
    if (msg->GetMsgLength() < 8) {
        engine::Log::print("%s record of %d bytes too short", who, msg->GetMsgLength());
        return;
    }
    int32_t goodsId = 0;
    std::memcpy(&goodsId, static_cast<const char*>(msg->getMsgData()) + 4, sizeof(goodsId));
    const int count = std::min<int>(list.count, MSG_RESP_SHOPLIST::kMaxGoods);
    for (int i = 0; i < count; ++i)
        if (list.goods[i].goodsId == goodsId) list.goods[i].bought = 1;
}

// Counts down by the time passed; takeStoredShopList calls it with 0 just to fill the label. With
// 2 s left and steps of 1 s the label shows 2, 1 and 0; the next step gives -1, which is set back
// to 0, and the label keeps its last text.
void SMallUI::checkDownUp(float dt) {
    m_refreshCoolDown -= dt;
    if (m_refreshCoolDown < 0.f) {
        m_refreshCoolDown = 0.f;
        return;
    }
    if (m_coolDownLabel)
        UpdateLabelFormat(m_coolDownLabel, ZurEvadi::GetTimeFormat(static_cast<int>(m_refreshCoolDown)));
}

void SMallUI::onrefeshClick(engine::Node*, void*) {
    askPaidRefresh(this, ENGINE_CALLND(SMallUI::onrefeshComfie));
}

void SMallUI::onrefeshComfie(engine::Node*, void*) {
    // The credits are compared when the player confirms, not when the box opens, so a change in
    // between counts.
    if (!sendPaidRefresh()) showShortCredits(this, ENGINE_CALLND(SMallUI::onMallMsgBoxAccept), 1);
}

void SMallUI::onMallMsgBoxAccept(engine::Node*, void* data) {
    acceptShortCredits(data);
}

void SMallUI::askPaidRefresh(engine::Object* target, engine::CallNDFn confirm) {
    const int cost = refreshCost();
    const std::string text = ZurEvadi::stringWithFormat(CCLocalizedString("SMallUINew_6", "SMallUINew_6"), cost);
    SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("SMallUIShieldItem2", "SMallUIShieldItem2"),
                                             text.c_str(), target, confirm, cost, 0, nullptr);
}

// True says only that the request was handed to NetCtrl, not that the server granted the refresh.
// False means that nothing was sent.
bool SMallUI::sendPaidRefresh() {
    if (credits() < static_cast<uint32_t>(refreshCost())) return false;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHOPREFRESH();
    return true;
}

void SMallUI::showShortCredits(engine::Object* target, engine::CallNDFn accept, int textAreaFlag) {
    SCommonMsgBox::getSingleton()->showMsgBox(
        0, CCLocalizedString("CommonMsgBox_Title", "CommonMsgBox_Title"),
        CCLocalizedString("AuctionText31", "AuctionText31"), target, accept, textAreaFlag,
        engine::Color3B(255, 255, 255), CCLocalizedString("SCommonMsgBox_5", "SCommonMsgBox_5"), "", false);
}

void SMallUI::acceptShortCredits(void* data) {
    // The data is read as a pointer to an int, where 0 is the OK answer; null or any other value
    // does nothing. Page 0 is the top-up page, in the numbering setPageIndex uses.
    if (data != nullptr && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

void SMallUI::HandleResMassage(engine::Object*) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    const int value = hub->getPlayerResourceInfo()->credits;  // the record is packed
    const std::string text = ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), value);
    engine::LabelTTF* label = nullptr;
    for (const char* path : {"10/3/1/1", "10/4/1/1"})
        if (FindControl(&label, path)) label->setString(text);
}

void SMallUI::updateShieldTime(engine::Object*) {
    m_shieldTime = PlayerInfoCtrl::sharePlayerInfoCtrl()->getShieldTime();
    // Stopping the timer first makes updateCDTimer show the new time at once and start a fresh
    // one-second interval.
    unschedule(ENGINE_TIMER(SMallUI::updateCDTimer));
    updateCDTimer(0.f);
}

// Reads the time from PlayerInfoCtrl on each tick instead of counting down itself, so it cannot
// drift from the stored value. At 0 or below the timer stops, and the next 2604 can start it again
// through updateShieldTime.
void SMallUI::updateCDTimer(float) {
    m_shieldTime = PlayerInfoCtrl::sharePlayerInfoCtrl()->getShieldTime();
    if (m_shieldTime <= 0) {
        unschedule(ENGINE_TIMER(SMallUI::updateCDTimer));
        return;
    }
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "10/3/2/1")) label->setString(ZurEvadi::GetTimeFormat(m_shieldTime));
    // This method is both the timer's callback and the place that starts it, so without the test
    // it would schedule itself again on every tick.
    if (!isScheduled(ENGINE_TIMER(SMallUI::updateCDTimer))) schedule(ENGINE_TIMER(SMallUI::updateCDTimer), 1.f);
}

// Only languages 0 and 1 have a support page, each with its own address and request number; in any
// other language the tap does nothing.
void SMallUI::onLiveClick(engine::Node*, void*) {
    const int language = CCGetCurrentLanguage();
    ApplicationInfo* info = ApplicationInfo::getInstance();
    if (language == 0)
        PlatformImpl::getInstance()->requestUrl(0, info->getPayLiveSupportUrl().c_str());
    else if (language == 1)
        PlatformImpl::getInstance()->requestUrl(4, info->getOnlieServiceUrl().c_str());
}

void SMallUI::onBtnFreeClick(engine::Node* sender, void*) {
    auto* button = dynamic_cast<CMScale9Button*>(sender);
    // A sender that is not a CMScale9Button skips this test and goes straight to the offers.
    if (button != nullptr && !button->getEnabled()) {
        Alert::getInstance()->show(CCLocalizedString("SBetaTips", "SBetaTips"), kToastSeconds);
        return;
    }
    PlatformImpl::getInstance()->requestShowOffers();
}
