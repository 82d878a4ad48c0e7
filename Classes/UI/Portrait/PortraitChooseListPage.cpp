/*
 * Builds a grid of portrait cells from a static table, marks the owned ones as server answers
 * arrive, and turns taps into wear or buy requests. Entering the page wires the controls and
 * observers and then loads the list, so the answer to the load's ownership request has an observer
 * waiting. Cells live both in the list control and in m_items, which holds its own reference and
 * serves the lookups by id. A tap or a confirmed purchase only sends a request; the page closes
 * when the successful answer comes back. The same page runs as a main-UI dialog or as a pop-up,
 * and s_popUp decides how it closes.
 */
#include "UI/Portrait/PortraitChooseListPage.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/Portrait/PortraitChooseItem.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// Holds no reference: the parent node keeps the pop-up alive. It therefore has to be cleared on
// close and in the destructor, or it would point at a freed page and block the next pop-up.
PortraitChooseListPage* s_popUp = nullptr;
constexpr int kPopupSound = 30;
constexpr float kToastSeconds = 3.5f;

// Copies the bytes instead of casting the pointer, because a field inside a record need not be
// aligned for an int. The value is taken in the host's byte order, and the caller must already
// have checked that four bytes are there.
int32_t read32(const unsigned char* p) {
    int32_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// The record's bytes and their count; false (logged) when shorter than `need`.
bool recordOf(engine::Object* object, int need, const char* where, const unsigned char*& data, int& length) {
    // An object of another type, or a null one, gives null data and length 0, so it is dropped
    // like a short record.
    SMessage* msg = dynamic_cast<SMessage*>(object);
    data = msg ? reinterpret_cast<const unsigned char*>(msg->getMsgData()) : nullptr;
    length = msg ? msg->GetMsgLength() : 0;
    if (!data || length < need) {
        engine::Log::print("%s record of %d bytes, %d needed: dropped", where, length, need);
        return false;
    }
    return true;
}

// A missing column reads as 0, and so does text that does not start with a number.
int intOf(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}

}  // namespace

PortraitChooseListPage::PortraitChooseListPage() : SDialogBase("PortraitChooseListPage.xml", kPriority) {}

// The page can also die without onCloseDialog, for example together with its parent, so the pop-up
// pointer is cleared here too. The comparison keeps a page shown as a normal dialog from clearing
// another page's entry.
PortraitChooseListPage::~PortraitChooseListPage() {
    if (s_popUp == this) s_popUp = nullptr;
    clearItems();
}

PortraitChooseListPage* PortraitChooseListPage::getPopUpPage() {
    return s_popUp;
}

void PortraitChooseListPage::afterInit() {
    SDialogBase::afterInit();
}

void PortraitChooseListPage::onEnter() {
    SDialogBase::onEnter();
    if (auto* frame = dynamic_cast<SPopupDialog2*>(FindControl("2")))
        frame->setDestroyFun(this, ENGINE_CALLND(PortraitChooseListPage::onCloseDialog), 0.f);
    // The remaining controls are optional: each lookup that fails leaves its pointer null, and the
    // methods below test the pointer before use.
    if (FindControl(&m_list, "2/3")) m_list->setCallback(this, ENGINE_CALLND(PortraitChooseListPage::onHeadItemClicked));
    m_buyPanel = FindControl("5");
    if (m_buyPanel) {
        FindControl(&m_panelIcon, "1/3", m_buyPanel);
        FindControl(&m_panelPrice, "1/2", m_buyPanel);
        CMButton* cancel = nullptr;
        if (FindControl(&cancel, "1/1", m_buyPanel))
            cancel->setTapFunc(this, ENGINE_CALLND(PortraitChooseListPage::onCancelBuyHead));
        CMButton* confirm = nullptr;
        if (FindControl(&confirm, "1/4", m_buyPanel))
            confirm->setTapFunc(this, ENGINE_CALLND(PortraitChooseListPage::onConfirmBuyHead));
        FindControl(&m_panelCredit, "2/4/1", m_buyPanel);
    }
    // Both observers must be in place before the load below, which sends the request that "1923"
    // answers. onExit removes the same two names.
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(PortraitChooseListPage::onRespActivateHeadPortrait), "1923");
    notifier.addObserver(this, ENGINE_NOTIFY(PortraitChooseListPage::onRespSetHeadPortrait), "1925");
    loadHeadPortraitList();
}

void PortraitChooseListPage::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "1923");
    notifier.removeObserver(this, "1925");
    SDialogBase::onExit();
}

// Gives back the one reference addHeaditem took for each cell. The map is emptied straight after,
// so no released pointer can be found by getItem.
void PortraitChooseListPage::clearItems() {
    for (auto& item : m_items) item.second->release();
    m_items.clear();
}

PortraitChooseItem* PortraitChooseListPage::getItem(int headId) const {
    auto it = m_items.find(headId);
    return it == m_items.end() ? nullptr : it->second;
}

// Rebuilds the grid from scratch while keeping the scroll position. The offset is taken before the
// buttons go, since an empty list has no position to save. Cells removed from the list stay valid
// until clearItems drops the map's references.
void PortraitChooseListPage::loadHeadPortraitList() {
    if (!m_list) return;
    if (m_list->count() > 0) m_savedOffset = -m_list->getRealPoint();
    m_list->removeAllButton();
    clearItems();
    if (m_listKind == 0)
        loadQELHeadPortaiList();
    else if (m_listKind == 1)
        loadGoogleHeadPortaiList();
    // The sentinel means nothing was saved, as on the first load, and 0 means the list is already
    // at its start; neither needs a scroll. Once used, the offset goes back to the sentinel so
    // that it is applied only once.
    if (std::fabs(m_savedOffset - kNoSavedOffset) > 0.001f && m_savedOffset != 0.f && m_list->count() > 0) {
        m_list->scrollTo(m_savedOffset, false, true);
        m_savedOffset = kNoSavedOffset;
    }
}

// Adds one cell per non-empty table row, in table order. A row without an image name yields the
// photo ".png", and a missing "Credit" reads as 0, which makes the portrait free.
void PortraitChooseListPage::loadQELHeadPortaiList() {
    FirstPropertyMap& rows = SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::HeadPortrait);
    for (const auto& entry : rows) {
        const PropertyMap* row = entry.second;
        if (!row || row->empty()) continue;
        auto image = row->find("ImageFileName");
        const std::string photo = (image == row->end() ? std::string() : image->second) + ".png";
        addHeaditem(intOf(*row, "HeadId"), intOf(*row, "Credit"), photo.c_str());
    }
    // Sent after the cells exist, because the answer marks them by looking up their ids. The worn
    // portrait is marked at once, without waiting for that answer.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT();
    onSetQELCurrHead();
}

// Puts the cell in the list, records it by id and places it. When an id comes twice, the map lets
// go of the older cell and keeps the newer one, so lookups find the last one added.
void PortraitChooseListPage::addHeaditem(int headId, int credit, const char* photo) {
    if (!m_list) return;
    PortraitChooseItem* cell = PortraitChooseItem::create(headId, credit, photo);
    if (!cell) return;
    m_list->addButton(cell, true, nullptr, nullptr, -1);
    if (PortraitChooseItem* old = getItem(headId)) old->release();
    cell->retain();
    m_items[headId] = cell;
    // The cell was just appended, so its index is the count less one; calling this before
    // addButton would place it one slot too early.
    updateHeadItemPos(m_list->count() - 1, cell);
}

// Lays cells out row by row and centres the block of columns in the list. With 110 x 110 cells the
// step is 110 + 25 = 135, so a list 560 wide holds 560 / 135 = 4 columns. Index 5 then falls in
// column 1 of row 1.
void PortraitChooseListPage::updateHeadItemPos(int index, PortraitChooseItem* item) {
    if (!item || !m_list || index < 0) return;
    const engine::Size2& size = item->getContentSize();
    const float w = size.width;
    const float h = size.height;
    int step = static_cast<int>(w + kCellGap);
    if (step < 1) step = 1;
    const int listWidth = m_list->getDimensionWidth();
    int columns = listWidth / step;
    if (columns < 1) {
        // The layout asks for at least one column; a narrower list keeps one.
        engine::Log::print("PortraitChooseListPage::updateHeadItemPos() list %d wide holds no column of %d",
                           listWidth, step);
        columns = 1;
    }
    // The width left over is halved as the side margin, and half a cell is added because positions
    // are cell centres. For 560 and 4 columns: (560 - 440 - 75) / 2 + 55 = 77.5 for column 0, and
    // 77.5 + 135 = 212.5 for column 1.
    const float x = (listWidth - columns * w - (columns - 1) * kCellGap) / 2.f + w * 0.5f +
                    static_cast<float>((index % columns) * step);
    // Rows run downwards into negative y. With a height of 110 the row pitch is 125, so row 0 is
    // centred at 55 - 125 = -70 and row 1 at 55 - 250 = -195.
    const float y = h * 0.5f - static_cast<float>(index / columns + 1) * (h + kRowGap);
    item->setPosition(engine::Vec2(x, y));
}

// An owned portrait is requested at once and the page stays open until the answer. For any other,
// the id is remembered in m_selectedHeadId, which is all that onConfirmBuyHead has to go on.
void PortraitChooseListPage::onHeadItemClicked(engine::Node* sender, void* data) {
    (void)data;
    PortraitChooseItem* cell = dynamic_cast<PortraitChooseItem*>(sender);
    if (!cell) return;
    if (cell->isActivated()) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SET_HEADPORTRAIT(cell->getHeadId());
        return;
    }
    if (!m_buyPanel) return;
    AudioPlayer::getInstance()->play(kPopupSound);
    m_buyPanel->setVisible(true);
    m_selectedHeadId = cell->getHeadId();
    if (m_panelPrice)
        m_panelPrice->setString(
            ZurEvadi::stringWithFormat(CCLocalizedString("PortraitChooseListPage_3"), cell->getCredit()));
    if (m_panelCredit) m_panelCredit->setString(ZurEvadi::stringWithFormat("%d", cell->getCredit()));
    if (m_panelIcon) {
        if (PortraitChooseItem* chosen = getItem(m_selectedHeadId))
            if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(chosen->getPhoto()))
                m_panelIcon->setDisplayFrame(frame);
    }
}

void PortraitChooseListPage::onCancelBuyHead(engine::Node*, void*) {
    if (m_buyPanel) m_buyPanel->setVisible(false);
}

// Looks the cell up again by id instead of keeping a pointer, since a reload may have replaced the
// cells while the panel was open.
void PortraitChooseListPage::onConfirmBuyHead(engine::Node*, void*) {
    PortraitChooseItem* chosen = getItem(m_selectedHeadId);
    if (!chosen) {
        engine::Log::print("PortraitChooseListPage::onConfirmBuyHead() no portrait %d", m_selectedHeadId);
        if (m_buyPanel) m_buyPanel->setVisible(false);
        return;
    }
    const int price = chosen->getCredit();
    const MSG_RESP_PLAYERRESOURCE* resources = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    // Without resource data the player counts as having 0 credits, so a priced portrait leads to
    // the message box. Credits equal to the price are enough.
    const int credits = resources ? resources->credits : 0;
    if (credits < price) {
        SCommonMsgBox::getSingleton()->showMsgBox(
            0, CCLocalizedString("CommonMsgBox_Title"), CCLocalizedString("AuctionText31"), this,
            MSGBOX_RESULT(PortraitChooseListPage::onMallMsgBoxAccept), 1, engine::Color3B{255, 255, 255},
            CCLocalizedString("SCommonMsgBox_5"), "", false);
        return;
    }
    if (m_buyPanel) m_buyPanel->setVisible(false);
    if (m_selectedHeadId >= 0) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SET_HEADPORTRAIT(m_selectedHeadId);
}

// A result of 1 leaves the page open. Any other result, a null pointer included, closes the page
// and opens the quantity page; that last call uses no member, so it does not matter if closing has
// freed this page.
void PortraitChooseListPage::onMallMsgBoxAccept(void* code) {
    if (code && *static_cast<int*>(code) == 1) return;
    onCloseDialog(nullptr, nullptr);
    SIncreaseQuantityUI::show(0);
}

// Ends the page in the way it was opened. A pop-up is detached from its parent, and the retain
// keeps it alive until the detaching call has returned, as the parent may hold the last reference.
// Otherwise the main UI closes its current dialog, if that controller exists.
void PortraitChooseListPage::onCloseDialog(engine::Node*, void*) {
    if (s_popUp == this) {
        s_popUp = nullptr;
        retain();
        removeFromParentAndCleanup(true);
        release();
        return;
    }
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->closeDialog();
}

void PortraitChooseListPage::onSetQELCurrHead() {
    // What the player wears is owned.
    if (PortraitChooseItem* worn = getItem(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->headId))
        worn->setActivated(true);
}

// The record holds a count at byte 8 and then 4-byte portrait ids from byte 12. Ids without a cell
// are skipped.
void PortraitChooseListPage::onRespActivateHeadPortrait(engine::Object* object) {
    const unsigned char* data = nullptr;
    int length = 0;
    if (!recordOf(object, 12, "PortraitChooseListPage::onRespActivateHeadPortrait()", data, length)) return;
    int count = read32(data + 8);
    // The count comes from the message, so it is limited to the ids that really fit. A 24-byte
    // record holds (24 - 12) / 4 = 3 ids: a count of 5 becomes 3, and a count of -1 becomes 0.
    const int holds = (length - 12) / 4;
    if (count < 0 || count > holds) {
        engine::Log::print("PortraitChooseListPage::onRespActivateHeadPortrait() count %d clamped to %d", count,
                           holds);
        count = count < 0 ? 0 : holds;
    }
    for (int i = 0; i < count; ++i)
        if (PortraitChooseItem* cell = getItem(read32(data + 12 + 4 * i))) cell->setActivated(true);
}

void PortraitChooseListPage::onRespSetHeadPortrait(engine::Object* object) {
    const unsigned char* data = nullptr;
    int length = 0;
    if (!recordOf(object, 12, "PortraitChooseListPage::onRespSetHeadPortrait()", data, length)) return;
    // Bytes 4 to 7 carry the result, where 0 is success, and bytes 8 to 11 the portrait id. On
    // failure the page stays open and the role record is left alone.
    if (read32(data + 4) != 0) {
        Alert::getInstance()->show(CCLocalizedString("NewText32"), kToastSeconds);
        return;
    }
    const int worn = read32(data + 8);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->getPlayerRoleInfo()->headId = static_cast<int8_t>(data[8]);
    if (PortraitChooseItem* cell = getItem(worn)) cell->setActivated(true);
    // Keeps the page alive through the client message and the close, either of which may drop
    // other references to it. No member may be touched after the matching release.
    retain();
    hub->SendClientMessage(2640);
    onCloseDialog(nullptr, nullptr);
    release();
}

// The new page starts with one reference of its own. Once addChild has made the parent an owner,
// that reference is released, so removing the page from its parent can free it.
void PortraitChooseListPage_PopUp(engine::Node* parent) {
    if (s_popUp || !parent) return;
    PortraitChooseListPage* page = new PortraitChooseListPage();
    s_popUp = page;
    AudioPlayer::getInstance()->play(kPopupSound);
    page->init();
    const engine::Size2 win = engine::Stage::get().winSize();
    parent->addChild(page, PortraitChooseListPage::kPopUpZOrder);
    page->setPosition(engine::Vec2(win.width / 2.f, win.height / 2.f));
    page->release();
}
