/*
 * Fills the shipyard's list with slots and tells them when to refresh. The page holds no order
 * data: each slot reads the queue by its own tag once it is marked dirty. m_queueLength keeps the
 * length last seen, by which onShipsDone tells ships finished within an order from a change in the
 * queue itself.
 */
#include "UI/Dialog/Ships/SShipBuildPage.h"

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/Ships/SShipBuildPageItem.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Notifier.h"

namespace {

// The ids observed only while shown. 1310 is left out, since it stays registered until the
// destructor.
const char* const kShownIds[] = {"1312", "1367", "1315", "1204", "1201"};

int queueLength() {
    return static_cast<int>(
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetBulidShipInfo().size());
}

}  // namespace

SShipBuildPage::SShipBuildPage(int priority) : SFileNode(kLayout, priority) {
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SShipBuildPage::onCreated), "1310");
}

SShipBuildPage::~SShipBuildPage() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SShipBuildPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_list, "1");
    // A layout without the list is accepted; the page then has no slots and getSlot returns null.
    if (m_list == nullptr) return true;
    // A slot of its own measures the slots' size.
    SShipBuildPageItem* measure = SShipBuildPageItem::create();
    // This size serves only if the measuring slot cannot be created.
    engine::Size2 size(115, 170);
    if (measure) {
        measure->retain();
        // Tag -2 makes the slot's updateData return at once, so measuring reads no queue data.
        measure->setTag(-2);
        measure->visit();
        size = measure->getContentSize();
        measure->release();
    }
    for (int i = 0; i < kSlotCount; ++i) {
        SShipBuildPageItem* slot = SShipBuildPageItem::create();
        if (slot == nullptr) continue;
        slot->setContentSize(size);
        m_list->addButton(slot, true, nullptr, nullptr, -1);
        // The tag is both the queue position the slot shows and the key getSlot looks up.
        slot->setTag(i);
    }
    if (auto* first = dynamic_cast<SShipBuildPageItem*>(m_list->GetButtonByTag(0)))
        STaskGuideUI::getInstance()->setGuideScale9Button(kGuideTarget, first, 0);
    return true;
}

SShipBuildPageItem* SShipBuildPage::getSlot(int position) const {
    return m_list ? dynamic_cast<SShipBuildPageItem*>(m_list->GetButtonByTag(position)) : nullptr;
}

void SShipBuildPage::setItemsDirty() {
    for (int i = 0; i < kSlotCount; ++i)
        if (SShipBuildPageItem* slot = getSlot(i)) slot->setDataDirty(true);
}

void SShipBuildPage::onShow() {
    SFileNode::onShow();
    engine::Notifier& notifier = engine::Notifier::get();
    // Clearing first keeps a second onShow without an onHide from registering the handlers twice.
    for (const char* id : kShownIds) notifier.removeObserver(this, id);
    notifier.addObserver(this, ENGINE_NOTIFY(SShipBuildPage::onRefresh), "1312");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipBuildPage::onRefresh), "1367");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipBuildPage::onShipsDone), "1315");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipBuildPage::onRefresh), "1204");
    notifier.addObserver(this, ENGINE_NOTIFY(SShipBuildPage::onRefresh), "1201");
    // The queue may have changed while the page was hidden, so the length is taken afresh.
    m_queueLength = queueLength();
}

void SShipBuildPage::onHide() {
    engine::Notifier& notifier = engine::Notifier::get();
    for (const char* id : kShownIds) notifier.removeObserver(this, id);
    SFileNode::onHide();
}

// Runs even while the page is hidden. Storing the new length keeps the next onShipsDone from
// taking the added order for a change of its own.
void SShipBuildPage::onCreated(engine::Object*) {
    Alert::getInstance()->show(CCLocalizedString("ShipDesgin4", "ShipDesgin4"), kToastSeconds);
    setItemsDirty();
    m_queueLength = queueLength();
    STaskGuideUI::getInstance()->showNext(0);
}

void SShipBuildPage::onRefresh(engine::Object*) {
    setItemsDirty();
}

void SShipBuildPage::onShipsDone(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // The position is a 32-bit number at bytes 4 to 7, hence the minimum of 8.
    if (msg == nullptr || msg->GetMsgLength() < 8 || msg->getMsgData() == nullptr) {
        engine::Log::print("SShipBuildPage::onShipsDone() short record");
        return;
    }
    const int position = msgfield::read32(msg->getMsgData() + 4);
    if (position == -1) return;
    AudioPlayer::getInstance()->play(kDoneSound);
    const int length = queueLength();
    // With the same length only this order's ship count has changed. A different length can shift
    // the orders behind it, so all slots refresh, and open boxes that may concern an old position
    // are hidden.
    if (length == m_queueLength) {
        if (SShipBuildPageItem* slot = getSlot(position)) slot->updateAmount();
    } else {
        setItemsDirty();
        m_queueLength = length;
        if (SCommonMsgBox::hasSingleton()) SCommonMsgBox::getSingleton()->setVisible(false);
        if (SUseMoneyBox* box = SUseMoneyBox::getInstance()) box->setVisible(false);
    }
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    const auto& queue = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetBulidShipInfo();
    if (guide->getTaskID() == 3 && (queue.empty() || queue[0].order.shipCount == 0)) {
        // The guide type is read again after showNext, so a step from 52 to 102 is passed within
        // the same call.
        if (guide->getGuideType() == 52) guide->showNext(0);
        if (guide->getGuideType() == 102) guide->showNext(0);
    }
}
