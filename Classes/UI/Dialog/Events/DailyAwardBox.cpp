/*
 * Shows a short-lived award pop-up and takes it down again. popUp creates the box, initWith copies
 * the awards and loadInfo turns them into cells and a summary text; entering the scene then starts
 * the opening animation and the close timer. The timer and an outside touch both lead to
 * onCloseDialog, which plays the closing animation and schedules closeDialog to remove the node.
 * s_openBox is set early in popUp and cleared in closeDialog or the destructor, so a second popUp
 * is refused until the first box is gone.
 */
#include "UI/Dialog/Events/DailyAwardBox.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/DailyAwardItem.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ColorOpacity.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {

constexpr int kSoundAward = 60;  // "EAward"
DailyAwardBox* s_openBox = nullptr;

void setOpacity(engine::Node* node, uint8_t opacity) {
    if (auto* colour = dynamic_cast<engine::ColorOpacity*>(node)) colour->setOpacity(opacity);
}

// A localised text used as a format, through the checked formatter.
template <typename... Args>
std::string localisedFormat(const char* key, const Args&... args) {
    return ZurEvadi::stringWithFormat(CCLocalizedString(key, key), args...);
}

}  // namespace

DailyAwardBox* DailyAwardBox::getOpenBox() {
    return s_openBox;
}

DailyAwardBox::DailyAwardBox() : SDialogBase("DailAwardBox.xml", kPriority) {}

DailyAwardBox::~DailyAwardBox() {
    if (s_openBox == this) s_openBox = nullptr;
}

// Bounds the input before init, and fills the controls after it because loadInfo looks them up in
// the loaded layout. Counts are clamped and null arrays count as empty: 12 amounts are cut to 8,
// and an amount of -5 becomes 0.
bool DailyAwardBox::initWith(int awardId, const int* amounts, int amountCount, const PropsAward* items,
                             int itemCount) {
    m_awardId = awardId;
    const int amountsUsed = amounts ? std::clamp(amountCount, 0, kMaxAmounts) : 0;
    for (int i = 0; i < amountsUsed; ++i) m_amounts[i] = std::max(0, amounts[i]);
    m_itemCount = items ? std::clamp(itemCount, 0, kMaxItems) : 0;
    for (int i = 0; i < m_itemCount; ++i) {
        m_items[i].propsId = items[i].propsId;
        m_items[i].count = std::max(0, items[i].count);
    }
    if (!init()) return false;
    loadInfo();
    return true;
}

// Ignores null, so a failed creation or a node of another class adds nothing. The index starts at
// 0 and is set before the add; the tag is the list's count read after it.
void DailyAwardBox::addCell(engine::Node* node) {
    auto* cell = dynamic_cast<DailyAwardItem*>(node);
    if (cell == nullptr || m_list == nullptr) return;
    cell->setIndex(m_cellCount++);
    cell->setListInfo(m_list->getContentSize(), m_list->getDirectory() == 0, false);
    m_list->addButton(cell);
    cell->setTag(m_list->count());
}

// Chooses between three sources: a table row for an id of 0 or more, the amounts alone, or items
// with optional amounts. The amounts become cells at the end whichever was used. A missing row
// returns early, with no cells added and the summary left as the layout has it.
void DailyAwardBox::loadInfo() {
    FindControl(&m_list, "2/7");
    m_resourceKinds = 0;
    engine::LabelTTF* summary = nullptr;
    FindControl(&summary, "2/4");
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (m_awardId >= 0) {
        if (!source->hasPropertyMap(StaticTableSlot::DailyAward, m_awardId)) {
            engine::Log::print("DailyAwardBox::loadInfo() no DailyAward row %d", m_awardId);
            return;
        }
        // Building 0's level plus one multiplies the scaled resources: at level 4, a Money value
        // of 200 gives 1000, while a Credit value of 200 stays 200.
        const int factor =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(0) + 1;
        struct Source {
            const char* attribute;
            int index;
            bool scaled;
        };
        // index is the slot in m_amounts and the number createWithResource gets; it does not
        // follow the order of this list.
        const Source sources[] = {{"Money", 2, true}, {"Metal", 0, true},   {"He3", 1, true},
                                  {"Sp", 7, false},   {"Debris", 4, false}, {"Credit", 3, false}};
        int money = 0;
        for (const Source& s : sources) {
            const char* text = source->FindAttribute(StaticTableSlot::DailyAward, m_awardId, s.attribute);
            if (*text == '\0') continue;
            ++m_resourceKinds;
            // Computed in 64 bits and clamped before the cast: 3000000000 becomes 2147483647
            // rather than wrapping to a negative number.
            const long long value = std::atoll(text) * (s.scaled ? factor : 1);
            m_amounts[s.index] = static_cast<int>(std::clamp<long long>(value, 0, INT32_MAX));
            if (s.index == 2) money = m_amounts[2];
        }
        std::string comment = source->FindAttribute(StaticTableSlot::DailyAward, m_awardId, "comment");
        // Row 0's comment is a format string that takes the money amount; the other rows' comments
        // are shown as they stand.
        if (m_awardId == 0) comment = ZurEvadi::stringWithFormat(comment.c_str(), money);
        if (summary) summary->setString(comment);
    } else if (m_itemCount == 0) {
        // The joiner goes in front of each name but the first. With amounts in slots 0 and 2 the
        // text is Item1, Item0, Item3 and then Item9 as the ending.
        std::string names;
        for (int i = 0; i < kMaxAmounts; ++i) {
            if (m_amounts[i] <= 0) continue;
            if (m_resourceKinds++ > 0) names += CCLocalizedString("DailAwardBox_Item0", "DailAwardBox_Item0");
            const std::string key = ZurEvadi::stringWithFormat("DailAwardBox_Item%d", i + 1);
            names += CCLocalizedString(key.c_str(), key.c_str());
        }
        names += CCLocalizedString("DailAwardBox_Item9", "DailAwardBox_Item9");
        if (summary) summary->setString(localisedFormat("DailAwardBox_0", names));
    } else {
        std::string names;
        for (int i = 0; i < m_itemCount; ++i) {
            addCell(DailyAwardItem::createWithProps(m_items[i].propsId, m_items[i].count));
            if (i > 0) names += CCLocalizedString("DailAwardBox_Item0", "DailAwardBox_Item0");
            names += source->FindAttributeBySecond(StaticTableSlot::Props, m_items[i].propsId, "Name");
        }
        names += CCLocalizedString("DailAwardBox_Item9", "DailAwardBox_Item9");
        if (summary) summary->setString(localisedFormat("DailAwardBox_0", names));
    }
    for (int i = 0; i < kMaxAmounts; ++i)
        if (m_amounts[i] > 0) addCell(DailyAwardItem::createWithResource(i, m_amounts[i]));
    if (m_list)
        for (SScale9Button* row : m_list->getButtons())
            if (auto* cell = dynamic_cast<DailyAwardItem*>(row)) cell->updatePos();
}

void DailyAwardBox::onEnter() {
    SDialogBase::onEnter();
    PopupLayer* layer = nullptr;
    FindControl(&layer, "3");
    if (layer) {
        layer->setTouchFullMode(false);
        layer->setTouchOutFunc(this, ENGINE_CALLND(DailyAwardBox::onCloseDialog));
    }
    doShowAnimate();
    scheduleOnce(ENGINE_TIMER(DailyAwardBox::_delayColse), kShowSeconds * m_speed);
}

// m_speed multiplies the durations apart from the light's 5 s turn, so a larger value is slower.
// At 1 the bars wait 0.05 s, fade in for 0.01 s and move for 0.2 s, which puts them in place at
// 0.26 s.
void DailyAwardBox::doShowAnimate() {
    const float f = static_cast<float>(m_speed);
    const char* bars[] = {"2/5", "2/6"};
    for (int i = 0; i < 2; ++i) {
        engine::Node* bar = FindControl(bars[i]);
        if (bar == nullptr) continue;
        setOpacity(bar, 0);
        const engine::Vec2 at = bar->getPosition();
        const float dy = i == 0 ? kBarOffset : -kBarOffset;
        bar->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(0.05f * f), engine::ActionFadeIn::create(0.01f * f),
             engine::ActionMoveTo::create(0.2f * f, engine::Vec2(at.x, at.y + dy))}));
    }
    if (engine::Node* light = FindControl("2/9")) {
        light->setScale(0.1f);
        // The turn lasts longer than the box stays up at speed 1, so _hide normally cuts it short.
        light->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(0.05f * f), engine::ActionFadeIn::create(0.01f * f),
             engine::ActionScaleTo::create(0.2f * f, 2.4f), engine::ActionRotateBy::create(5.f, 360.f)}));
    }
    if (m_list) {
        m_list->setScale(0.001f);
        // The two delays add up to the 0.06 s that the light's delay and fade take, so the list
        // starts growing in step with it.
        m_list->runAction(engine::ActionSequence::create({engine::ActionDelay::create(0.05f * f),
                                                          engine::ActionDelay::create(0.01f * f),
                                                          engine::ActionScaleTo::create(0.2f * f, 1.f)}));
    }
    if (engine::Node* summary = FindControl("2/4")) summary->setVisible(false);
    scheduleOnce(ENGINE_TIMER(DailyAwardBox::_showSp), 0.06f * f);
    if (engine::Node* flash = FindControl("2/8"))
        flash->runAction(engine::ActionSequence::create(
            {engine::ActionScaleTo::create(0.05f * f, 1.5f, 1.f), engine::ActionFadeOut::create(0.f)}));
    MainUICtrl::shareMainUICtrl()->RetainPopuDialog(this);
}

void DailyAwardBox::_showSp(float) {
    if (engine::Node* summary = FindControl("2/4")) summary->setVisible(true);
}

void DailyAwardBox::_delayColse(float) {
    onCloseDialog(nullptr, nullptr);
}

// At speed 1 the closing actions take 0.1 s, _hideSp then hides the bars and summary, and
// _closeTimer removes the box at 0.15 s, so the removal comes after the animation.
void DailyAwardBox::onCloseDialog(engine::Node*, void*) {
    if (m_closing) return;
    m_closing = true;
    unschedule(ENGINE_TIMER(DailyAwardBox::_delayColse));
    // Without this, a close within the first 0.06 s would let the summary appear in the middle of
    // the closing animation.
    unschedule(ENGINE_TIMER(DailyAwardBox::_showSp));
    _hide();
    const float f = static_cast<float>(m_speed);
    scheduleOnce(ENGINE_TIMER(DailyAwardBox::_hideSp), 0.1f * f);
    scheduleOnce(ENGINE_TIMER(DailyAwardBox::_closeTimer), 0.15f * f);
}

void DailyAwardBox::_hide() {
    const float f = static_cast<float>(m_speed);
    const char* bars[] = {"2/5", "2/6"};
    for (int i = 0; i < 2; ++i) {
        engine::Node* bar = FindControl(bars[i]);
        if (bar == nullptr) continue;
        // Stops an opening move still under way, which would otherwise pull against the closing
        // one. The closing move is relative, so the bar travels 155 back from wherever it stands.
        bar->stopAllActions();
        const float dy = i == 0 ? -kBarOffset : kBarOffset;
        bar->runAction(
            engine::ActionEase::easeOut(engine::ActionMoveBy::create(0.1f * f, engine::Vec2(0, dy)), 2.f));
    }
    if (m_list) {
        m_list->stopAllActions();
        m_list->runAction(engine::ActionScaleTo::create(0.1f * f, 0.f));
    }
    if (engine::Node* light = FindControl("2/9")) {
        light->stopAllActions();
        light->runAction(engine::ActionEase::easeOut(engine::ActionScaleTo::create(0.1f * f, 0.f), 2.f));
    }
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

void DailyAwardBox::_hideSp(float) {
    for (const char* path : {"2/4", "2/5", "2/6"})
        if (engine::Node* node = FindControl(path)) node->setVisible(false);
}

void DailyAwardBox::_closeTimer(float) {
    closeDialog();
}

void DailyAwardBox::closeDialog() {
    unscheduleAllSelectors();
    if (s_openBox != this) {
        // A box the HUD's list still names after it left: the HUD's dialog goes instead.
        if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->closeDialog();
        return;
    }
    s_openBox = nullptr;
    // The parent may hold the last reference, so this one keeps the object alive until
    // removeFromParentAndCleanup has returned.
    retain();
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    removeFromParentAndCleanup(true);
    release();
}

DailyAwardBox* DailyAwardBox::popUp(engine::Node* parent, int awardId, const int* amounts, int amountCount,
                                    const PropsAward* items, int itemCount) {
    if (parent == nullptr || s_openBox != nullptr) {
        engine::Log::print("DailyAwardBox::popUp() ignored: %s", parent ? "a box is open" : "no parent");
        return nullptr;
    }
    DailyAwardBox* box = new DailyAwardBox();
    // Claimed before initWith, so a popUp call made while the box is being set up is refused; a
    // failed init has to give it back.
    s_openBox = box;
    AudioPlayer::getInstance()->play(kSoundAward);
    if (!box->initWith(awardId, amounts, amountCount, items, itemCount)) {
        engine::Log::print("DailyAwardBox::popUp() init failed");
        s_openBox = nullptr;
        box->release();
        return nullptr;
    }
    const engine::Size2 win = engine::Stage::get().winSize();
    box->setPosition(engine::Vec2(win.width / 2.f, win.height / 2.f));
    parent->addChild(box, kZOrder);
    box->release();  // the parent holds it
    return box;
}

void DailyAwardBox_PopUp(engine::Node* parent, int awardId) {
    DailyAwardBox::popUp(parent, awardId, nullptr, 0, nullptr, 0);
}

void DailyAwardBox_PopUp(engine::Node* parent, const int* amounts, int amountCount, const PropsAward* items,
                         int itemCount) {
    DailyAwardBox::popUp(parent, -1, amounts, amountCount, items, itemCount);
}

void DailyAwardBox_PopUp(engine::Node* parent, const int* amounts, int amountCount, int propsId, int count) {
    // This local lives for the call only, which is enough because initWith copies its fields into
    // the box.
    PropsAward item;
    item.propsId = propsId;
    item.count = count;
    DailyAwardBox::popUp(parent, -1, amounts, amountCount, &item, 1);
}

// Stays false through the closing animation and turns true once closeDialog has cleared the
// pointer.
bool DailyAwardBox_IsClosed() {
    return s_openBox == nullptr;
}
