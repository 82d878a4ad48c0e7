/*
 * Shows the server's shop list as rows beside a clock for the next automatic refresh. A list
 * reaches the screen through takeStoredList, either at once in onEnter when the mall data is there
 * or when a 1043 arrives; it copies the list, starts the one-second clock and rebuilds the rows. A
 * paid refresh goes from the tap to a confirmation, then to sending or to the short-credits box,
 * with SMallUI doing the work. Observers and timers are dropped in onExit.
 */
#include "UI/Dialog/Mall/STradingUIRandomMall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CMallInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/Dialog/Mall/SMallUIPropItem.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
const char* const kObserved[] = {"1043", "2601", "1041"};
constexpr uint32_t kDay = 86400;

CMallInfoCtrl* mallCtrl() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetMallInfoCtrl();
}
}  // namespace

STradingUIRandomMall::STradingUIRandomMall() : SDialogBase(kLayout, kPriority) {
    m_shopList.head.usSize = sizeof(m_shopList);
    m_shopList.head.usType = 1043;
    m_shopList.count = 0;
    m_shopList.refreshSecs = -1;
}

STradingUIRandomMall::~STradingUIRandomMall() {
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
}

STradingUIRandomMall* STradingUIRandomMall::create() {
    auto* page = new STradingUIRandomMall();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

int STradingUIRandomMall::configuredInterval() {
    const PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::SysParam, 3, 0);
    // Only a missing attribute gives the default; a configured 0 is returned as 0, and
    // nextRefreshText replaces it.
    if (!BaseXMLReader::HasProps(row, "ShopItemRefreshInterval")) return kDefaultInterval;
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "ShopItemRefreshInterval", "0"));
}

std::string STradingUIRandomMall::nextRefreshText(uint32_t timeOfDay, int interval) {
    // No interval means no next refresh to count to: the default's clock.
    const uint64_t step = interval > 0 ? static_cast<uint64_t>(interval) : static_cast<uint64_t>(kDefaultInterval);
    const uint64_t t = timeOfDay % kDay;
    // The result is strictly later than t: with 28800, time 30000 gives 57600, shown as 04:00
    // p.m., and so does exactly 28800. Time 60000 gives 86400, past the day's end, so it becomes
    // 0, shown as 12:00 a.m.
    uint64_t next = (t / step + 1) * step;
    if (next > kDay - 1) next = 0;
    const int h = static_cast<int>(next / 3600);
    const int shown = h == 0 ? 12 : h <= 12 ? h : h - 12;
    const char* suffix = h < 12 ? "a.m." : "p.m.";
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %s", shown, 0, suffix);
    return text;
}

void STradingUIRandomMall::afterInit() {
    if (FindControl(&m_list, "5") == nullptr)
        engine::Log::assertFailed("no control 5", __FILE__, "afterInit", __LINE__);
    CMScale9Button* refresh = nullptr;
    if (FindControl(&refresh, "10/2/1/1"))
        refresh->setTapFunc(this, ENGINE_CALLND(STradingUIRandomMall::onrefeshClick));
    if (FindControl(&m_clock, "10/2/2")) {
        // Hidden until a list is taken, so the bare format text is not seen.
        m_clock->setVisible(false);
        CacheLabelFormat(m_clock);
    }
    engine::LabelTTF* price = nullptr;
    if (FindControl(&price, "10/2/1/1/2"))
        price->setString(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0,
                                                                       "ShopRefreshCredit"));
}

void STradingUIRandomMall::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    // The observers go in before any request is made, so that the answer finds them. The credits
    // are drawn by a direct call, without waiting for a 2601.
    n.addObserver(this, ENGINE_NOTIFY(STradingUIRandomMall::onRespShopList), "1043");
    n.addObserver(this, ENGINE_NOTIFY(STradingUIRandomMall::HandleResMassage), "2601");
    n.addObserver(this, ENGINE_NOTIFY(STradingUIRandomMall::onRespShopping), "1041");
    HandleResMassage(nullptr);
    if (!mallCtrl()->isMallInfoAvailable()) {
        SWaitBox::show(1043, kWaitSeconds);
        scheduleOnce(ENGINE_TIMER(STradingUIRandomMall::requestShopListInfo), kRequestDelay);
        return;
    }
    // takeStoredList draws the clock at once, so the interval has to be set first.
    m_interval = configuredInterval();
    takeStoredList();
}

void STradingUIRandomMall::onExit() {
    // Leaving within the first 0.1 s cancels the pending request.
    unschedule(ENGINE_TIMER(STradingUIRandomMall::requestShopListInfo));
    unschedule(ENGINE_TIMER(STradingUIRandomMall::checkDownUp));
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    SDialogBase::onExit();
}

void STradingUIRandomMall::requestShopListInfo(float) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHOPLIST();
}

void STradingUIRandomMall::takeStoredList() {
    const MSG_RESP_SHOPLIST* stored = mallCtrl()->getMallInfo();
    if (stored == nullptr) return;
    // Every new list comes through here, so the test keeps the running clock timer instead of
    // scheduling it again.
    if (!isScheduled(ENGINE_TIMER(STradingUIRandomMall::checkDownUp)))
        schedule(ENGINE_TIMER(STradingUIRandomMall::checkDownUp), 1.f);
    // The page works on its own copy, the one onRespShopping hands to markBought; the next list
    // overwrites it whole.
    std::memcpy(&m_shopList, stored, sizeof(m_shopList));
    m_coolDown = mallCtrl()->getRefreshCDTime();
    if (m_clock) m_clock->setVisible(true);
    // The timer first fires after a second; this call fills the clock now.
    checkDownUp(0.f);
    loadItems(0);
}

void STradingUIRandomMall::loadItems(int) {
    // loadPropItems uses m_list without a test of its own and relies on this one. The tag is not
    // read: any tag rebuilds all rows.
    if (m_list == nullptr) return;
    m_list->removeAllButton();
    m_list->setVisible(true);
    loadPropItems();
}

void STradingUIRandomMall::loadPropItems() {
    // Held to the size of goods, since a larger count in the record would read past the array.
    const int count = std::min<int>(m_shopList.count, MSG_RESP_SHOPLIST::kMaxGoods);
    const engine::Size2 size(static_cast<float>(m_list->getWidth()), static_cast<float>(m_list->getHeight()));
    for (int i = 0; i < count; ++i) {
        SMallUIPropItem* row = SMallUIPropItem::create(m_shopList.goods[i]);
        if (row == nullptr) continue;
        row->setListInfo(size, m_list->getDirectory() == SScrollView::kVertical, m_list->isScrollEnabled());
        // The row is its own callback target, so a tap runs the row's handler, not this page's
        // onItemClick.
        m_list->addButton(row, true, row, ENGINE_CALLND(SMallUIPropItem::onItemClick), -1);
        row->updatePos();
    }
}

void STradingUIRandomMall::onItemClick(engine::Node* sender, void*) {
    loadItems(sender ? sender->getTag() : 0);
}

void STradingUIRandomMall::onRespShopList(engine::Object*) {
    if (mallCtrl()->getMallInfo() == nullptr) return;
    takeStoredList();
}

void STradingUIRandomMall::onRespShopping(engine::Object* message) {
    SMallUI::markBought(m_shopList, message, "STradingUIRandomMall::onRespShopping()");
}

void STradingUIRandomMall::HandleResMassage(engine::Object*) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    const int credits = hub->getPlayerResourceInfo()->credits;  // the record is packed
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "10/3/1/1"))
        label->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), credits));
}

void STradingUIRandomMall::checkDownUp(float) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr || m_clock == nullptr) return;
    // The sum may pass midnight; nextRefreshText folds it back into the day: 86000 plus 500 is
    // 86500, taken as 100, which shows 08:00 a.m. at 28800.
    const uint32_t now = hub->getPlayerRoleInfo()->serverDayTime + static_cast<uint32_t>(hub->getElapseTime());
    UpdateLabelFormat(m_clock, nextRefreshText(now, m_interval));
}

void STradingUIRandomMall::onrefeshClick(engine::Node*, void*) {
    SMallUI::askPaidRefresh(this, ENGINE_CALLND(STradingUIRandomMall::onrefeshComfie));
}

void STradingUIRandomMall::onrefeshComfie(engine::Node*, void*) {
    // The rows stay as they are here and change when a new list arrives. When nothing could be
    // sent, the short-credits box reports back to onMallMsgBoxAccept.
    if (!SMallUI::sendPaidRefresh())
        SMallUI::showShortCredits(this, ENGINE_CALLND(STradingUIRandomMall::onMallMsgBoxAccept), 1);
}

void STradingUIRandomMall::onMallMsgBoxAccept(engine::Node*, void* data) {
    SMallUI::acceptShortCredits(data);
}
