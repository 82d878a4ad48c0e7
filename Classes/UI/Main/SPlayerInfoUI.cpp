/*
 * Fills the player's own information screen from the shared player records and carries out
 * renaming and buying SP from it. UpdateData() is the full refresh, run on entry, on a time queue
 * message and after a purchase; smaller handlers renew just the corps name, the portrait or the SP
 * bar. Renaming and buying each ask in a message box first, check the credits in the answer's
 * callback and then send the request. The reply comes back through the notifier, under a name
 * observed from entry to exit, or for a purchase under one added just before sending.
 */
#include "UI/Main/SPlayerInfoUI.h"

#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/SPlayerInfoUIItem.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {

const char* L(const char* key) {
    return CCLocalizedString(key, key);
}

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), SPlayerInfoUI::kToastSeconds);
}

const engine::Color3B kWhite(255, 255, 255);
// The names onEnter() observes, for onExit() to remove; a name added there must be added here too.
// "1944" is absent because it is observed only around a purchase.
const char* const kObserved[] = {"1056", "1557", "2640", "1025", "1225"};

// Taps of a button of any of the layout's button kinds.
void tapTo(engine::Node* node, engine::Object* target, engine::CallNDFn fn) {
    // A null node fails all three casts, so the result of FindControl() can be passed unchecked; a
    // node of another kind is left without a callback.
    if (SButton* b = dynamic_cast<SButton*>(node))
        b->setTapFunc(target, fn);
    else if (SScale9Button* s = dynamic_cast<SScale9Button*>(node))
        s->setTapFunc(target, fn);
    else if (CMScale9Button* c = dynamic_cast<CMScale9Button*>(node))
        c->setTapFunc(target, fn);
}

// Reads the answer of a message box. No data gives -1, which callers comparing with 0 treat as not
// confirmed.
int codeOf(void* data) {
    return data ? *static_cast<int*>(data) : -1;
}

// Null as long as there is no player record, so callers must test the result before reading a
// field.
MSG_RESP_PLAYERRESOURCE* resources() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? hub->getPlayerResourceInfo() : nullptr;
}

MSG_ROLE_INFO* role() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? hub->getPlayerRoleInfo() : nullptr;
}

std::string roleName() {
    const MSG_ROLE_INFO* r = role();
    // The length is bounded by the field, because a name filling it has no terminator. Without a
    // role record the name is empty.
    return r ? std::string(r->name, strnlen(r->name, sizeof(r->name))) : std::string();
}

}  // namespace

// When set, this opener is called in place of SUseMoneyBox for the SP purchase question.
SPlayerInfoUI::UseBoxOpener SPlayerInfoUI::s_useBoxOpener = nullptr;

SPlayerInfoUI::SPlayerInfoUI() : SDialogBase(kLayout, kPriority) {}

SPlayerInfoUI::~SPlayerInfoUI() {
    // A purchase still waiting for its reply leaves this observer registered, and onExit() doesn't
    // remove it. Without this line the notifier would keep a pointer to a destroyed screen.
    engine::Notifier::get().removeObserver(this, "1944");
}

void SPlayerInfoUI::afterInit() {
    SDialogBase::afterInit();
    if (FindControl(&m_nameField, "4/1/1")) {
        m_nameField->setReadOnly(true);
        m_nameField->setEditCompleteFunc(this, ENGINE_CALLND(SPlayerInfoUI::onChangeName));
    }
    FindControl(&m_allianceLabel, "4/2");
    FindControl(&m_levelLabel, "4/5");
    FindControl(&m_expLabel, "4/16");
    FindControl(&m_spLabel, "4/6");
    FindControl(&m_spRatioLabel, "4/15");
    // The formats are cached before UpdateData() first calls UpdateLabelFormat() on these same
    // labels.
    CacheLabelFormat(m_allianceLabel);
    CacheLabelFormat(m_levelLabel);
    CacheLabelFormat(m_expLabel);
    CacheLabelFormat(m_spLabel);
    CacheLabelFormat(m_spRatioLabel);
    FindControl(&m_expBar, "4/7");
    FindControl(&m_spBar, "4/8");
    FindControl(&m_buffList, "5/9");
    m_spButton = FindControl("4/10");
    tapTo(m_spButton, this, ENGINE_CALLND(SPlayerInfoUI::onSpButtonClick));
    if (FindControl(&m_headButton, "4/11")) {
        // The visiting flag is read once, when the controls are bound; a later change doesn't
        // reach the button.
        m_headButton->setTouchEnabled(!GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting);
        m_headButton->setTapFunc(this, ENGINE_CALLND(SPlayerInfoUI::onClickHeadBtn));
    }
    tapTo(FindControl("4/12"), this, ENGINE_CALLND(SPlayerInfoUI::onClickHeadBtn));
}

void SPlayerInfoUI::onEnter() {
    SDialogBase::onEnter();
    UpdateData();
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(SPlayerInfoUI::onRequestUseGoods), "1056");
    n.addObserver(this, ENGINE_NOTIFY(SPlayerInfoUI::onRequestMyselCorps), "1557");
    n.addObserver(this, ENGINE_NOTIFY(SPlayerInfoUI::onHeadChaneged), "2640");
    n.addObserver(this, ENGINE_NOTIFY(SPlayerInfoUI::onCheckRegisterName), "1025");
    n.addObserver(this, ENGINE_NOTIFY(SPlayerInfoUI::onRespTimeQueue), "1225");
}

void SPlayerInfoUI::onExit() {
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    SDialogBase::onExit();
}

// Takes out the rows queued by DeleteItem(), then numbers the remaining ones from 0 in list order
// and places them again, so that no gap is left.
void SPlayerInfoUI::update(float) {
    if (!m_buffList || m_toRemove.empty()) return;
    for (SPlayerInfoUIItem* row : m_toRemove) m_buffList->removeButton(row);
    m_toRemove.clear();
    int index = 0;
    for (SScale9Button* b : m_buffList->getButtons())
        if (SPlayerInfoUIItem* row = dynamic_cast<SPlayerInfoUIItem*>(b)) {
            row->setTag(index++);
            row->updatePos();
        }
}

// Only queues the row. Removal waits for update(), so a row can ask for it from its own code
// without being taken out of the list in the middle of that call.
void SPlayerInfoUI::DeleteItem(SPlayerInfoUIItem* item) {
    if (item) m_toRemove.push_back(item);
}

// Renews the SP label and bar. With 120 SP and a cap of 100, the full refresh (capOnly false)
// stretches the bar's maximum to 120 so the value still fits; capOnly true keeps the maximum at
// 100.
void SPlayerInfoUI::refreshSp(bool capOnly) {
    const MSG_RESP_PLAYERRESOURCE* res = resources();
    if (!res) return;
    const int sp = res->sp;  // copies: the record is packed
    const int cap = res->spMax;
    UpdateLabelFormat(m_spLabel, sp);
    if (m_spBar) {
        m_spBar->setMaxValue(capOnly ? cap : (cap > sp ? cap : sp));
        m_spBar->setValue(sp);
        m_spBar->UpdateBar(true);
    }
}

void SPlayerInfoUI::UpdateData() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_PLAYERRESOURCE* res = resources();
    if (!res) {
        engine::Log::print("SPlayerInfoUI::UpdateData() no player record");
        return;
    }
    if (m_nameField) m_nameField->setString(roleName().c_str());
    refreshSp(false);
    const int sp = res->sp;  // copies: the record is packed
    const int spCap = res->spMax;
    const int exp = res->exp;
    UpdateLabelFormat(m_spRatioLabel, sp, spCap);

    // Levels are stored from 0 and shown from 1: a stored 4 reads as 5. The table lookup below
    // uses the stored number.
    UpdateLabelFormat(m_levelLabel, res->level + 1);
    const int needed = BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Levels, res->level, "Exp"));
    if (m_expBar) {
        // A level with no experience requirement gives 0, and then both bar and label show a full
        // 1 of 1 in place of a maximum of 0.
        m_expBar->setMaxValue(needed != 0 ? needed : 1);
        m_expBar->setValue(needed != 0 ? exp : 1);
        m_expBar->UpdateBar(true);
    }
    if (needed != 0)
        UpdateLabelFormat(m_expLabel, exp, needed);
    else
        UpdateLabelFormat(m_expLabel, 1, 1);

    if (!hub->GetConsortiaInfoCtrl()->GetConsortiaMember().empty()) {
        updateCorpsInfo();
    } else {
        // With no members loaded, the player's own corps record is requested and the label stays
        // blank until message 1557 brings updateCorpsInfo().
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAMYSELF();
        UpdateLabelFormat(m_allianceLabel, "");
    }

    auto setText = [this](const char* path, const std::string& text) {
        engine::LabelTTF* label = nullptr;
        if (FindControl(&label, path)) label->setString(text);
    };
    setText("6/1/1", ZurEvadi::GetCountString(res->metal, true));
    setText("6/2/1", ZurEvadi::GetCountString(res->helium, true));
    setText("6/3/1", ZurEvadi::GetCountString(res->gold, true));
    const int counts[3] = {res->honour, res->badge, res->credits};
    setText("6/4/1", ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), counts[0]));
    setText("6/5/1", ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), counts[1]));
    setText("6/6/1", ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), counts[2]));

    engine::Clock::TimeOfDay arrived;
    const std::vector<MSG_RESP_TIMEQUEUE_TEMP>& queue = hub->GetTimeQueue(arrived);
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_vipSeconds = 0;
    m_vipIndex = -1;
    // The first queue entry of type 9 to 11 is taken, and its index is the distance from 9: type
    // 10 gives 1.
    for (const MSG_RESP_TIMEQUEUE_TEMP& e : queue)
        if (e.type >= 9 && e.type <= 11) {
            m_vipSeconds = e.secondsLeft;
            m_vipIndex = e.type - 9;
            break;
        }
    // The seconds left were true when the queue arrived, so the time since then is taken off. From
    // 100 s 900000 us to 103 s 400000 us the sum is 3000 - 500 = 2500 ms; 60 seconds left become
    // 57.5, stored as 57.
    const double elapsedMs = static_cast<double>(now.sec - arrived.sec) * 1000.0 +
                             static_cast<double>(now.usec - arrived.usec) / 1000.0;
    const double left = m_vipSeconds - elapsedMs / 1000.0;
    // Covers an entry that has run out as well as no entry at all, where zero minus the elapsed
    // time falls below zero.
    if (left < 0) {
        m_vipSeconds = 0;
        m_vipIndex = -1;
    } else {
        m_vipSeconds = static_cast<int>(left);
    }
    m_shieldSeconds = hub->getShieldTime();

    if (m_buffList) {
        m_buffList->removeAllButton();
        // Queued rows have just left with the rest of the list; update() must not try to remove
        // them again.
        m_toRemove.clear();
        // Each line holds the arguments of setInfo(): the row's kind, its index and the seconds
        // left.
        const int kinds[2][3] = {{1, m_vipIndex, m_vipSeconds}, {2, 0, m_shieldSeconds}};
        for (int i = 0; i < 2; ++i) {
            SPlayerInfoUIItem* row = SPlayerInfoUIItem::create();
            if (!row) continue;
            row->setInfo(kinds[i][0], kinds[i][1], kinds[i][2]);
            row->setTag(i + 1);
            row->setListInfo(engine::Size2(static_cast<float>(m_buffList->getWidth()),
                                           static_cast<float>(m_buffList->getHeight())),
                             true, false);
            row->setFirstRowMargin(m_buffList->getIndependentFirstLineMargin());
            // Appended rows are laid out by the list, one below the other; a
            // grid position of the row's own would put the two over each other.
            m_buffList->addButton(row, true, nullptr, nullptr, -1);
        }
    }
    // Called directly to draw the portrait; the handler ignores its argument, so null will do.
    onHeadChaneged(nullptr);
}

void SPlayerInfoUI::updateCorpsInfo() {
    const MSG_RESP_CONSORTIAMYSELF* corps = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    // Bounded by the field's size, as the name may come without a terminator.
    UpdateLabelFormat(m_allianceLabel, std::string(corps->name, strnlen(corps->name, sizeof(corps->name))));
}

// Puts the stored name back in the field after a refused or cancelled change.
void SPlayerInfoUI::resetOraName() {
    if (m_nameField) m_nameField->setString(roleName().c_str());
}

int SPlayerInfoUI::getSpBuyPrice(int boughtCount) {
    return MainUICtrl::getSpBuyPrice(boughtCount);
}

void SPlayerInfoUI::onSpButtonClick(engine::Node*, void*) {
    const MSG_RESP_PLAYERRESOURCE* res = resources();
    if (!res) return;
    const int bought = res->spBuyToday;
    const int price = getSpBuyPrice(bought);
    // A negative price means that there is none to offer, so no question is asked.
    if (price < 0) {
        engine::Log::print("SPlayerInfoUI::onSpButtonClick() no SP prices");
        return;
    }
    const int max = BaseXMLReader::readInt(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, "MaxBuySpCount"));
    std::string text;
    const int language = CCGetCurrentLanguage();
    // The same text key takes its numbers in a different order by language: price before maximum
    // for 1, maximum before price for 0. The order must match the placeholders of each
    // translation.
    if (language == 1)
        text = ZurEvadi::stringWithFormat(L("SPlayerInfoUI0"), price, max, bought);
    else if (language == 0)
        text = ZurEvadi::stringWithFormat(L("SPlayerInfoUI0"), max, price, bought);
    text = ZurEvadi::cutUtf8(text, 127);
    if (s_useBoxOpener)
        s_useBoxOpener(L("SMallUIShieldItem2"), text.c_str(), this, ENGINE_CALLND(SPlayerInfoUI::onBuySpConfirm),
                       price);
    else
        SUseMoneyBox::getSingleton()->showUseBox(L("SMallUIShieldItem2"), text.c_str(), this,
                                                 ENGINE_CALLND(SPlayerInfoUI::onBuySpConfirm), price, 0, nullptr);
}

// Shared by renaming and buying SP. An accepting answer goes to onMallMsgBoxAccept(), which opens
// the mall's quantity dialog.
void SPlayerInfoUI::showCreditsShort() {
    SCommonMsgBox::getSingleton()->showMsgBox(0, L("CommonMsgBox_Title"), L("AuctionText31"), this,
                                              ENGINE_CALLND(SPlayerInfoUI::onMallMsgBoxAccept), 1, kWhite,
                                              L("SCommonMsgBox_5"), "", false);
}

void SPlayerInfoUI::onBuySpConfirm(engine::Node*, void*) {
    const MSG_RESP_PLAYERRESOURCE* res = resources();
    if (!res) return;
    // Price and credits are read again, since the purchase count or the balance may have changed
    // while the box was open.
    const int price = getSpBuyPrice(res->spBuyToday);
    if (price < 0) return;
    if (res->credits < price) {
        showCreditsShort();
        return;
    }
    // Removing first keeps a second purchase, confirmed before the first reply, from registering
    // the handler twice.
    engine::Notifier::get().removeObserver(this, "1944");
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SPlayerInfoUI::onSpBuyCallBack), "1944");
    m_spPending = true;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUY_SP();
}

void SPlayerInfoUI::onSpBuyCallBack(engine::Object*) {
    // The handler serves one reply; the next purchase registers it again.
    engine::Notifier::get().removeObserver(this, "1944");
    m_spPending = false;
    UpdateData();
}

void SPlayerInfoUI::onClickHeadBtn(engine::Node*, void*) {
    Portrait_PopUp(MainUICtrl::shareMainUICtrl());
}

void SPlayerInfoUI::onHeadChaneged(engine::Object*) {
    const MSG_ROLE_INFO* r = role();
    if (!r || !m_headButton) return;
    // The id is kept in a signed byte, so it is widened through uint8_t: a stored -56 means
    // portrait 200. An empty image name leaves the button's picture alone.
    const std::string image = Portrait_GetPortrait(static_cast<uint8_t>(r->headId), false);
    if (!image.empty()) m_headButton->setUpFrame(image.c_str());
}

void SPlayerInfoUI::onChangeName(engine::Node*, void*) {
    engine::Log::print("onChangeName");
    if (!m_nameField) return;
    std::string text = m_nameField->getString();
    ZurEvadi::trim(text, " \f\n\t\r\v");
    // An unchanged name ends here without a question. The comparison follows the trimming, so
    // blanks added around the old name don't count as a change.
    if (text == roleName()) return;
    if (text.empty()) {
        toast(L("Boss80"));
        resetOraName();
        return;
    }
    // The limit counts bytes, not characters, so a name in a multi-byte script reaches it with
    // fewer characters.
    if (text.size() > kMaxNameBytes) {
        toast(L("FriendText32"));
        resetOraName();
        return;
    }
    // The trimmed name is kept for onChangeNameConfirm(), so what is sent is exactly what the
    // question showed, whatever the field holds by then.
    m_pendingName = text;
    const std::string question = ZurEvadi::stringWithFormat(L("Boss831"), text);
    SCommonMsgBox::getSingleton()->showMsgBox(2, "", question.c_str(), this,
                                              ENGINE_CALLND(SPlayerInfoUI::onChangeNameConfirm), 1, kWhite,
                                              L("CommonMsgBox_Cancel"), L("CommonMsgBox_Confirm"), false);
}

void SPlayerInfoUI::onChangeNameConfirm(engine::Node*, void* data) {
    // Only code 0 confirms. Any other answer, or none, restores the old name.
    if (codeOf(data) != 0) {
        resetOraName();
        return;
    }
    const MSG_RESP_PLAYERRESOURCE* res = resources();
    if (res && res->credits >= kRenameCredits) {
        // The field keeps showing the typed name while the request is under way;
        // onCheckRegisterName() restores the old one if the reply refuses it.
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UPDATEPLAYERNAME(m_pendingName.c_str());
        return;
    }
    showCreditsShort();
    resetOraName();
}

void SPlayerInfoUI::onCheckRegisterName(engine::Object* object) {
    SMessage* message = dynamic_cast<SMessage*>(object);
    // Five bytes are enough here: a four-byte head and the result byte. The name that may follow
    // is not read.
    if (!message || !message->getMsgData() || message->GetMsgLength() < 5) {
        engine::Log::print("SPlayerInfoUI::onCheckRegisterName() short record dropped");
        return;
    }
    switch (static_cast<uint8_t>(message->getMsgData()[4])) {
        case 0:
            toast(L("Boss84"));
            break;
        case 1:
            toast(L("FriendText23"));
            resetOraName();
            break;
        case 2:
            toast(L("FriendText24"));
            resetOraName();
            break;
        // An unknown result restores the old name without a message.
        default:
            resetOraName();
            break;
    }
}

void SPlayerInfoUI::onMallMsgBoxAccept(engine::Node*, void* data) {
    if (codeOf(data) == 0) SIncreaseQuantityUI::show(0);
}

void SPlayerInfoUI::onRequestUseGoods(engine::Object* object) {
    SMessage* message = dynamic_cast<SMessage*>(object);
    // Ten bytes reach just past the result at offset 9; the item id takes offsets 4 to 7 and is
    // copied out because it may be unaligned.
    if (!message || !message->getMsgData() || message->GetMsgLength() < 10) {
        engine::Log::print("SPlayerInfoUI::onRequestUseGoods() short record dropped");
        return;
    }
    int32_t propsId = 0;
    std::memcpy(&propsId, message->getMsgData() + 4, sizeof(propsId));
    const int result = static_cast<uint8_t>(message->getMsgData()[9]);
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    // True only for an attribute that is present and not empty. A value of "0" counts as present.
    auto has = [&](const char* key) {
        const char* v = tables->FindAttributeBySecond(StaticTableSlot::Props, propsId, key);
        return v && *v;
    };
    // The tests run from special to general: two fixed item ids, then items with an Sp attribute,
    // then those whose ID is not 11. Only the rest are told apart by resource, and the first of
    // Metal, He3 and Money that is present decides, so an item with both Metal and Money gets the
    // Metal text.
    if (result == 1) {
        if (propsId == 900)
            toast(L("BuildingText26"));
        else if (propsId == 923)
            toast(std::string(L("StarText8")) + L("StarText9"));
        else if (has("Sp"))
            toast(L("NewItemText1"));
        else if (BaseXMLReader::readInt(tables->FindAttributeBySecond(StaticTableSlot::Props, propsId, "ID")) != 11)
            toast(L("StarText23"));
        else if (has("Metal"))
            toast(L("MainUITXT24"));
        else if (has("He3"))
            toast(L("MainUITXT25"));
        else if (has("Money"))
            toast(L("MainUITXT26"));
    } else if (result == 2) {
        // Of the items with result 2, only 923 has a message.
        if (propsId == 923) toast(std::string(L("StarText8")) + L("StarText10"));
    } else if (result != 3) {
        // Reached by results other than 1, 2 and 3, such as 0; the SP display is drawn again from
        // the current record.
        refreshSp(true);
    }
}

void SPlayerInfoUI::onRequestMyselCorps(engine::Object*) {
    updateCorpsInfo();
}

void SPlayerInfoUI::onRespTimeQueue(engine::Object*) {
    UpdateData();
}

void SPlayerInfoUI::onDialogClose(engine::Node*, void*) {
    // The box may still hold callbacks into this screen, so it is hidden before the dialog closes.
    // hasSingleton() is asked first, so closing doesn't fetch a box that was never made.
    if (SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown()) SCommonMsgBox::getSingleton()->hide();
    MainUICtrl::shareMainUICtrl()->closeDialog();
}
