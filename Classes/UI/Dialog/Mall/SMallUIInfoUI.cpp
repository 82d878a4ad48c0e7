/*
 * Fills one dialog with those cards of a larger set that fit the requested list type. show stores
 * the request, switches the dialog and hands over to setInfo, which builds the set on first use,
 * lists the matching cards and points the arrow at the guide card. Between onEnter and onExit two
 * notifications refresh the counters and flag the listed cards. afterInit has to run first, since
 * it looks up the controls; the other methods test them for null before use.
 */
#include "UI/Dialog/Mall/SMallUIInfoUI.h"

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/Mall/SMallUIInfoUIItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SMallBuyBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/SortedObjectArray.h"

namespace {
const char* const kObserved[] = {"2600", "2601"};

std::string asNumber(int value) {
    return ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), value);
}
}  // namespace

int SMallUIInfoUI::s_page = -1;
std::string SMallUIInfoUI::s_title;
int SMallUIInfoUI::s_propsId = -1;
int SMallUIInfoUI::s_count = 0;

SMallUIInfoUI::SMallUIInfoUI() : SDialogBase(kLayout, kPriority) {
    m_cards = engine::SortedObjectArray::create();
    m_cards->retain();
}

SMallUIInfoUI::~SMallUIInfoUI() {
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    m_cards->release();
}

// The request is stored and counted before the change, so the getters report it even when the
// dialog does not open.
void SMallUIInfoUI::show(int listType, const std::string& title, bool cleanup, int guidePropsId) {
    s_page = listType;
    s_title = title;
    s_propsId = guidePropsId;
    ++s_count;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(kDialogType, true, cleanup);
    // Only a dialog of this class is filled: a failed change leaves another current.
    if (auto* dialog = dynamic_cast<SMallUIInfoUI*>(hud->getCurrentDialog()))
        dialog->setInfo(listType, title.c_str(), guidePropsId);
    else
        engine::Log::print("SMallUIInfoUI::show() the buy-item list did not open");
}

void SMallUIInfoUI::resetRequests() {
    s_page = -1;
    s_title.clear();
    s_propsId = -1;
    s_count = 0;
}

void SMallUIInfoUI::afterInit() {
    if (FindControl(&m_list, "3/1") == nullptr)
        engine::Log::assertFailed("no control 3/1", __FILE__, "afterInit", __LINE__);
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(SMallUIInfoUI::onItemClick));
    FindControl(&m_honour, "20/1/1");
    FindControl(&m_badge, "20/2/1");
    FindControl(&m_credits, "20/3/1");
    m_arrow = FindControl("21");
    if (m_arrow) m_arrow->setVisible(false);
    // Gives the counters their values before the first notification arrives; the handler ignores
    // its argument, so null will do.
    onPlayerResourceInfoChange(nullptr);
}

void SMallUIInfoUI::onEnter() {
    SDialogBase::onEnter();
    for (const char* name : kObserved)
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallUIInfoUI::onPlayerResourceInfoChange), name);
}

void SMallUIInfoUI::onExit() {
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    SDialogBase::onExit();
}

void SMallUIInfoUI::setInfo(int listType, const char* title, int guidePropsId) {
    m_guidePropsId = guidePropsId;
    m_listType = listType;
    SDialogBack* back = nullptr;
    if (FindControl(&back, "1")) back->setMiddleText(title ? title : "");
    // The set holds the cards of every type, so a later call with another list type only filters
    // it again. An empty set is built anew on the next call.
    if (m_cards->count() == 0) SMallUIInfoUIItem::buildCardSet(m_cards);
    if (m_list) m_list->removeAllButton();
    // Hides the arrow of an earlier call and detaches its scroll callback before the list is
    // filled.
    showGuidArrow(nullptr);
    for (size_t i = 0; i < m_cards->count(); ++i) {
        auto* card = dynamic_cast<SMallUIInfoUIItem*>(m_cards->at(i));
        // Card types start at 0 and list types at 1: a badge card has type 4 and appears in list
        // 5, an honour card has type 5 and appears in list 6.
        if (card == nullptr || card->getType() + 1 != listType || m_list == nullptr) continue;
        m_list->addButton(card, true, nullptr, nullptr, -1);
        if (card->getPropsId() == guidePropsId) showGuidArrow(card);
    }
    // The parent is switched rather than the label, so everything grouped with the number shows or
    // hides with it.
    if (m_honour && m_honour->getParent()) m_honour->getParent()->setVisible(listType == 6);
    if (m_badge && m_badge->getParent()) m_badge->getParent()->setVisible(listType == 5);
}

void SMallUIInfoUI::onPlayerResourceInfoChange(engine::Object*) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() != nullptr) {
        if (m_credits) m_credits->setString(asNumber(hub->getPlayerResourceInfo()->credits));
        if (m_honour) m_honour->setString(asNumber(hub->getPlayerRoleInfo()->honour));
        if (m_badge) m_badge->setString(asNumber(hub->getBadge()));
    }
    // Runs even without player info, when the counters keep their old text. Cards outside the
    // current list are not flagged.
    if (m_list)
        for (SScale9Button* row : m_list->getButtons())
            if (auto* card = dynamic_cast<SMallUIInfoUIItem*>(row)) card->setDataDirty(true);
}

void SMallUIInfoUI::onItemClick(engine::Node* sender, void*) {
    auto* card = dynamic_cast<SMallUIInfoUIItem*>(sender);
    if (card == nullptr) return;
    // Reads the state the card stored at its last updateData, not a fresh lookup.
    if (!card->isSoldOut()) {
        SMallBuyBox::show(card->getPropsId(), card->isCashVariant(), nullptr, nullptr);
        return;
    }
    Alert::getInstance()->show(CCLocalizedString("SMallUIInfoUI_TEXT0", "SMallUIInfoUI_TEXT0"), kToastSeconds);
}

void SMallUIInfoUI::onScrollValueChanged(engine::Node*, void*) {
    if (m_arrow) m_arrow->setVisible(false);
}

void SMallUIInfoUI::showGuidArrow(SMallUIInfoUIItem* card) {
    if (m_arrow == nullptr) return;
    // Detached first and attached again at the end, so a scroll change reported during scrollTo
    // below cannot hide the arrow that is being placed.
    if (m_list) m_list->setScrollValueChangedFunc(nullptr, nullptr);
    if (card == nullptr) {
        m_arrow->setVisible(false);
        return;
    }
    // Half the width is taken off to get from the centre to the left edge: a card 257 wide with
    // its centre at 385.5 scrolls to 257.
    if (m_list) m_list->scrollTo(card->getPositionX() - card->getContentSize().width * 0.5f, false, true);
    // Taken after the scroll, which moves the card in world space. The point is a quarter of the
    // way up the card's left edge, and is then converted because setPosition works in the space of
    // the arrow's parent.
    const engine::Vec2 world = card->convertToWorldSpace(engine::Vec2(0.f, card->getContentSize().height * 0.25f));
    engine::Node* parent = m_arrow->getParent();
    m_arrow->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    m_arrow->setVisible(true);
    if (m_list) m_list->setScrollValueChangedFunc(this, ENGINE_CALLND(SMallUIInfoUI::onScrollValueChanged));
}
