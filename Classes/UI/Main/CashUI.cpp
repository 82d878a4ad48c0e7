/*
 * Keeps three resource rows in step with the player's resource record. create loads the layout and
 * binds its controls, and entering the stage subscribes to the messages and shows the amounts at
 * once through updateData. Later messages go to handleMessage, which compares the record with
 * m_shown, the amounts last shown, and animates just the rows that differ. Both paths set the bar
 * caps from the storage level before the values. The tap handlers work apart from this: they clear
 * the guide arrows and choose the mall page or the detail panel by the sender's tag.
 */
#include "UI/Main/CashUI.h"

#include <climits>

#include "Common/Effects/ActionFact.h"
#include "Common/Effects/CCCountStringTo.h"
#include "Common/Effects/SActionNode.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Home/ResourceInfoLayer.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionEase.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

struct Row {
    const char* label;
    const char* icon;
    const char* bar;
    const char* capKey;
    const char* addButton;
};

// The row index ties this table to m_labels, m_icons, m_bars, rowAmounts and the shown arrays, so
// a new order has to be made in all of them. The last number of each addButton path, 7 to 9, is
// also a tag that onResourceClick switches on.
const Row kRowTable[CashUI::kRows] = {
    {"1/5", "1/3", "1/1", "MostMoney", "1/7"},
    {"2/5", "2/3", "2/1", "MostHelium_3", "2/8"},
    {"3/5", "3/3", "3/1", "MostMetal", "3/9"},
};

const char* const kBoardButtons[] = {"5/10", "5/11", "5/12", "5/13", "5/14", "5/15"};
const char* const kObserved[] = {"2601", "1201", "2604"};

// Amounts are 64-bit but the labels and bars are given int, so larger ones are clamped instead of
// wrapping: 3000000000 becomes 2147483647.
int toInt(int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The record's amounts for rows 0 money, 1 helium-3, 2 metal.
void rowAmounts(const MSG_RESP_PLAYERRESOURCE& res, int64_t out[CashUI::kRows]) {
    out[0] = res.gold;
    out[1] = res.helium;
    out[2] = res.metal;
}

// Null until the player info exists; the callers then leave the display and m_shown as they are.
const MSG_RESP_PLAYERRESOURCE* resources() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? hub->getPlayerResourceInfo() : nullptr;
}

}  // namespace

CashUI::CashUI(int priority) : SFileNode(kLayout, priority) {
    setOnEnterSetDirty(false);
}

CashUI* CashUI::create(int priority) {
    CashUI* bar = new CashUI(priority);
    // On failure release gives up the reference held since new; on success autorelease hands it to
    // the pool, so the caller must add or retain the bar.
    if (!bar->initLayout()) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool CashUI::initLayout() {
    // The base loads the layout first, since GetContent and FindControl below work on it. A
    // control that isn't found doesn't fail the load; later code tests the stored pointers for
    // null.
    if (!SFileNode::initLayout()) return false;
    engine::Node* root = GetContent();
    setContentSize(root->getContentSize());
    for (int i = 0; i < kRows; ++i) {
        FindControl(&m_labels[i], kRowTable[i].label);
        FindControl(&m_icons[i], kRowTable[i].icon);
        FindControl(&m_bars[i], kRowTable[i].bar);
        if (m_bars[i]) m_bars[i]->setBarMinWidth(2);
        SButton* add = nullptr;
        if (FindControl(&add, kRowTable[i].addButton))
            add->setTapFunc(this, ENGINE_CALLND(CashUI::onResourceClick));
        else
            engine::Log::print("CashUI::initLayout() no button %s in %s", kRowTable[i].addButton,
                               getXmlFilePath().c_str());
    }
    FindControl(&m_resourceInfo, "4");
    for (const char* path : kBoardButtons) {
        SButton* button = nullptr;
        if (FindControl(&button, path))
            button->setTapFunc(this, ENGINE_CALLND(CashUI::onResourceBoardClick));
        else
            engine::Log::print("CashUI::initLayout() no button %s in %s", path, getXmlFilePath().c_str());
    }
    if (SActionNode* scan = ActionFact::createAction(0)) {
        root->addChild(scan);
        scan->startAction();
    }
    return true;
}

void CashUI::onEnter() {
    SFileNode::onEnter();
    for (const char* name : kObserved)
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(CashUI::handleMessage), name);
    updateData();
}

void CashUI::onExit() {
    // Walks the same kObserved list as onEnter, so each observer added there is removed again.
    for (const char* name : kObserved) engine::Notifier::get().removeObserver(this, name);
    SFileNode::onExit();
}

int CashUI::storageLevel() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(4);
}

void CashUI::setCaps(int level) {
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    for (int i = 0; i < kRows; ++i) {
        if (!m_bars[i]) continue;
        const char* cap = tables->FindAttribute(StaticTableSlot::Building, 4, level, kRowTable[i].capKey);
        m_bars[i]->setMaxValue(BaseXMLReader::readInt(cap));
    }
}

void CashUI::updateData() {
    const MSG_RESP_PLAYERRESOURCE* res = resources();
    if (!res) return;
    const int level = storageLevel();
    // Without a store the level is -1, and the caps are taken at level 0 here, whereas
    // handleMessage returns early in that case.
    setCaps(level < 0 ? 0 : level);
    int64_t amounts[kRows];
    rowAmounts(*res, amounts);
    int64_t* shown[kRows] = {&m_shown.money, &m_shown.helium, &m_shown.metal};
    for (int i = kRows - 1; i >= 0; --i) {
        // m_shown starts at -1, so on the first run even an amount of 0 differs and is written.
        if (*shown[i] != amounts[i]) {
            *shown[i] = amounts[i];
            if (m_labels[i]) {
                // A count still running from setLabelAction would overwrite the text set here.
                m_labels[i]->stopAllActions();
                m_labels[i]->setString(ZurEvadi::GetCountString(toInt(amounts[i]), true));
            }
            if (m_bars[i]) m_bars[i]->setValue(toInt(amounts[i]));
        }
    }
    // Bars are updated even for an unchanged amount, since a new storage level can change the cap.
    for (SProgressBar* bar : m_bars)
        if (bar) bar->UpdateBar(true);
}

void CashUI::handleMessage(engine::Object*) {
    const MSG_RESP_PLAYERRESOURCE* res = resources();
    if (!res) return;
    stResource next;
    next.credits = res->credits;
    next.second = 0;
    next.helium = res->helium;
    next.metal = res->metal;
    next.money = res->gold;
    const int level = storageLevel();
    // Returning before m_shown is stored keeps the difference, so a later message that finds a
    // store still counts from the old amount.
    if (level < 0) return;
    setCaps(level);
    int64_t amounts[kRows];
    rowAmounts(*res, amounts);
    const int64_t shown[kRows] = {m_shown.money, m_shown.helium, m_shown.metal};
    for (int i = 0; i < kRows; ++i) {
        if (shown[i] != amounts[i]) {
            setLabelAction(m_labels[i], kCountSeconds, shown[i], amounts[i], true);
            iconAction(m_icons[i]);
            if (m_bars[i]) m_bars[i]->setValue(toInt(amounts[i]));
        }
        if (m_bars[i]) m_bars[i]->UpdateBar(true);
    }
    // Stored at once, while the labels still count: after a count from 100 to 500 has begun, a
    // message bringing 700 starts from 500 even if the label reads less.
    m_shown = next;
}

void CashUI::removeGuideArrows() {
    MainUICtrl::shareMainUICtrl()->removeAllTaskGuideArrow();
}

void CashUI::onResourceClick(engine::Node* sender, void*) {
    if (!sender) return;
    removeGuideArrows();
    switch (sender->getTag()) {
        case 9:
            SIncreaseQuantityUI::showResourceMall(1);
            break;
        case 8:
            SIncreaseQuantityUI::showResourceMall(2);
            break;
        case 7:
            SIncreaseQuantityUI::showResourceMall(3);
            break;
        default:
            engine::Log::print("Error in CashUI::onResourceClick");
            break;
    }
}

void CashUI::onResourceBoardClick(engine::Node* sender, void*) {
    if (!sender) return;
    removeGuideArrows();
    // Tags 10 to 12 give panel rows 0 to 2, and 13 to 15 give mall arguments 1 to 3, e.g. 14 - 12
    // = 2.
    const int tag = sender->getTag();
    if (tag >= 10 && tag <= 12) {
        if (m_resourceInfo) m_resourceInfo->show(tag - 10, sender);
    } else if (tag >= 13 && tag <= 15) {
        SIncreaseQuantityUI::showResourceMall(tag - 12);
    } else {
        engine::Log::print("Error in CashUI::onResourceClick");
    }
}

void CashUI::buttonCallback(engine::Node* sender, void*) {
    SButton* button = dynamic_cast<SButton*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case 0:
            MainUICtrl::shareMainUICtrl()->showDialog(SIncreaseQuantityUI::kDialogType, true);
            break;
        case 1:
        case 2:
            SIncreaseQuantityUI::show(0);
            break;
        default:
            break;
    }
}

void CashUI::setLabelAction(engine::LabelTTF* label, float duration, int64_t from, int64_t to, bool shortForm) {
    if (!label) return;
    label->stopAllActions();
    label->runAction(
        engine::ActionEase::easeOut(CCCountStringTo::create(duration, toInt(from), toInt(to), shortForm), 2.f));
}

void CashUI::iconAction(engine::Sprite* sprite) {
    if (!sprite) return;
    // Stops a bounce still in progress, so two don't drive the scale together. The new one swings
    // around 0.65, first to 0.845 (0.65 * 1.3) and 0.455, later only to 0.715 and 0.585, and its
    // last step returns to exactly 0.65 after 3.9 s in all.
    sprite->stopAllActions();
    const float s = kIconScale;
    sprite->runAction(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.1f, s * 1.3f), engine::ActionScaleTo::create(0.2f, s * 0.7f),
         engine::ActionScaleTo::create(0.3f, s * 1.2f), engine::ActionScaleTo::create(0.3f, s * 0.8f),
         engine::ActionScaleTo::create(0.4f, s * 1.15f), engine::ActionScaleTo::create(0.4f, s * 0.85f),
         engine::ActionScaleTo::create(0.5f, s * 1.1f), engine::ActionScaleTo::create(0.5f, s * 0.9f),
         engine::ActionScaleTo::create(0.6f, s * 1.1f), engine::ActionScaleTo::create(0.6f, s)}));
}
