/*
 * Lists up to three packs of the resource chosen by tab, along with a bar of the player's current
 * amounts. show() opens the dialog and passes the tab to setInfo(); from there, as from tab clicks
 * and both notifications, the rows are rebuilt through loadItems(). m_kind remembers the open tab,
 * so a notification rebuilds the right rows. The m_last values hold the amounts the bar showed
 * last, and refreshValue() compares against them to decide whether a label counts to its new
 * amount or is simply written.
 */
#include "UI/Dialog/Mall/SMallResourceUI.h"

#include "Common/Effects/CCCountStringTo.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScrollView.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "NetCenter/NetCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/Mall/SMallUIResourceItem.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionEase.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kResourceChanged = "2651";
constexpr const char* kStorageCaps = "1237";

// The storage record names no capacity yet: the home base has not asked for it.
bool capsUnknown() {
    const MSG_RESP_STORAGERESOURCE* caps =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getStorageResource();
    // A single capacity is enough to count as known: 0, 0 and 500 gives false.
    return caps->metalCap == 0 && caps->helium3Cap == 0 && caps->fundsCap == 0;
}
// In the order HandleResMassage() fills them: honour, gold, metal, helium, credits.
const char* const kBarLabels[] = {"10/3/1/1", "10/3/1/2", "10/3/1/3", "10/3/1/4", "10/3/1/5"};
}  // namespace

SMallResourceUI::SMallResourceUI() : SDialogBase(kLayout, kPriority) {}

// Repeats the removal in onExit(), so that no observer entry can outlive the dialog.
SMallResourceUI::~SMallResourceUI() {
    engine::Notifier::get().removeObserver(this, kResourceChanged);
    engine::Notifier::get().removeObserver(this, kStorageCaps);
}

// The current dialog is asked for only after the change, and the cast makes sure that it really is
// this one before a tab is set.
void SMallResourceUI::show(int tab, const char* title) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(kDialogType, true, false);
    if (auto* mall = dynamic_cast<SMallResourceUI*>(hud->getCurrentDialog()))
        mall->setInfo(tab, title);
    else
        engine::Log::print("SMallResourceUI::show() the resource mall did not open");
}

void SMallResourceUI::afterInit() {
    SDialogBase::afterInit();
    if (FindControl(&m_tabs, "4") == nullptr)
        engine::Log::assertFailed("no control 4", __FILE__, "afterInit", __LINE__);
    if (FindControl(&m_rows, "5") == nullptr)
        engine::Log::assertFailed("no control 5", __FILE__, "afterInit", __LINE__);
    if (m_tabs) m_tabs->setCallback(this, ENGINE_CALLND(SMallResourceUI::onItemClick));
    for (const char* path : kBarLabels) {
        engine::LabelTTF* label = nullptr;
        if (FindControl(&label, path)) CacheLabelFormat(label);
    }
}

void SMallResourceUI::onEnter() {
    SDialogBase::onEnter();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo()) {
        // These are the starting amounts: the first refresh then animates only what has changed
        // since the dialog was entered.
        const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        m_lastMetal = res->metal;
        m_lastHe3 = res->helium;
        m_lastMoney = res->gold;
        m_lastCredits = res->credits;
    }
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallResourceUI::HandleResMassage), kResourceChanged);
    // Without the storage capacities no pack can be priced: they are asked
    // for, and the rows are built again when they come.
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SMallResourceUI::onStorageCaps), kStorageCaps);
    // Sent after the observer is registered, so the answer cannot come unheard.
    if (capsUnknown()) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_STORAGERESOURCE();
}

void SMallResourceUI::onExit() {
    engine::Notifier::get().removeObserver(this, kResourceChanged);
    engine::Notifier::get().removeObserver(this, kStorageCaps);
    SDialogBase::onExit();
}

// Rebuilds the open tab, which replaces the hint about unknown capacities with packs or with the
// other hint.
void SMallResourceUI::onStorageCaps(engine::Object*) {
    loadItems(m_kind);
}

void SMallResourceUI::setInfo(int tab, const char*) {
    if (m_rows) m_rows->removeAllButton();
    // Tabs count from 1 and kinds from 0, so tab 3 lists kind 2; onItemClick() does the same with
    // the button's tag.
    m_kind = tab - 1;
    if (m_tabs) m_tabs->setSelectedID(tab, false);
    loadItems(m_kind);
    HandleResMassage(nullptr);
}

void SMallResourceUI::onItemClick(engine::Node* sender, void*) {
    if (sender) loadItems(sender->getTag() - 1);
}

// Empties the list first, because loadResourceItems() only appends and would otherwise double the
// rows.
void SMallResourceUI::loadItems(int kind) {
    if (m_rows) m_rows->removeAllButton();
    loadResourceItems(kind);
}

void SMallResourceUI::loadResourceItems(int kind) {
    // Stored before the null check, so the choice is kept even without a list.
    m_kind = kind;
    if (m_rows == nullptr) return;
    const engine::Size2 size(static_cast<float>(m_rows->getWidth()), static_cast<float>(m_rows->getHeight()));
    for (int packSize = 0; packSize < 3; ++packSize) {
        SMallUIResourceItem* row = SMallUIResourceItem::create(kind, packSize, -1);
        // No row for this pack size; the others are still tried.
        if (row == nullptr) continue;
        row->setDownScale(0.95f);
        row->setListInfo(size, m_rows->getDirectory() == SScrollView::kVertical, true);
        m_rows->addButton(row, true, nullptr, nullptr, -1);
    }
    // A tab without packs says why: the storage is full, or its size is not known yet.
    engine::LabelTTF* hint = nullptr;
    if (FindControl(&hint, "6") == nullptr) return;
    const bool empty = m_rows->count() == 0;
    hint->setVisible(empty);
    if (empty) {
        const char* key = capsUnknown() ? "SMallResourceUI_Text3" : "SMallResourceUI_Text2";
        hint->setString(CCLocalizedString(key, key));
    }
}

// Returns true only when the amount has moved. With last at 1000 and value at 1500 the icon
// pulses, the label counts from 1000 to 1500 and last becomes 1500; the same value again is
// written directly and gives false. Without the label, last stays untouched.
bool SMallResourceUI::refreshValue(const char* labelPath, const char* iconPath, int value, int& last,
                                   bool abbreviated) {
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, labelPath) == nullptr) return false;
    if (value == last) {
        if (abbreviated)
            label->setString(ZurEvadi::GetCountString(value, true));
        else
            UpdateLabelFormat(label, value);
        return false;
    }
    engine::Sprite* icon = nullptr;
    FindControl(&icon, iconPath);
    setIconAction(icon);
    setLabelAction(label, kCountSeconds, last, value, abbreviated);
    last = value;
    return true;
}

// Runs on the notification and directly from setInfo(), and does nothing before the player's data
// is there. Honour is just written: it neither animates nor counts as a change.
void SMallResourceUI::HandleResMassage(engine::Object*) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    engine::LabelTTF* honour = nullptr;
    if (FindControl(&honour, "10/3/1/1")) {
        const int value = hub->getPlayerRoleInfo()->honour;  // a packed record's field
        UpdateLabelFormat(honour, value);
    }
    bool changed = false;
    const int money = res->gold, metal = res->metal, he3 = res->helium, credits = res->credits;
    // The calls are joined with |= and not ||, which would skip the remaining labels after the
    // first change.
    changed |= refreshValue("10/3/1/2", "10/3/1/12", money, m_lastMoney, true);
    changed |= refreshValue("10/3/1/3", "10/3/1/13", metal, m_lastMetal, true);
    changed |= refreshValue("10/3/1/4", "10/3/1/14", he3, m_lastHe3, true);
    changed |= refreshValue("10/3/1/5", "10/3/1/15", credits, m_lastCredits, false);
    if (changed) hub->SendClientMessage(2601);
    loadItems(m_kind);
}

// An earlier count is stopped first, or two actions would write to the same label. The ease-out
// makes the number run fast at first and slow down towards the end.
void SMallResourceUI::setLabelAction(engine::LabelTTF* label, float seconds, int64_t from, int64_t to,
                                     bool abbreviated) {
    if (label == nullptr) return;
    label->stopAllActions();
    label->runAction(engine::ActionEase::easeOut(
        CCCountStringTo::create(seconds, static_cast<int>(from), static_cast<int>(to), abbreviated), 2.f));
}

// Swings around the normal size with shrinking strength for 3.9 s and ends at exactly 1. The
// scales are absolute, so a restart in mid-swing does not add up.
void SMallResourceUI::setIconAction(engine::Sprite* sprite) {
    if (sprite == nullptr) return;
    sprite->stopAllActions();
    sprite->runAction(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.1f, 1.3f), engine::ActionScaleTo::create(0.2f, 0.7f),
         engine::ActionScaleTo::create(0.3f, 1.2f), engine::ActionScaleTo::create(0.3f, 0.8f),
         engine::ActionScaleTo::create(0.4f, 1.15f), engine::ActionScaleTo::create(0.4f, 0.85f),
         engine::ActionScaleTo::create(0.5f, 1.1f), engine::ActionScaleTo::create(0.5f, 0.9f),
         engine::ActionScaleTo::create(0.6f, 1.1f), engine::ActionScaleTo::create(0.6f, 1.0f)}));
}
