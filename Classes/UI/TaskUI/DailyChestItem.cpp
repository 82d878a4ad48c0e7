/*
 * Shows one chest of the daily awards and lets the player claim it. The status comes from the
 * chests listed as taken and from the player's points against the row's threshold, and the layout
 * shows one slot group chosen by how many awards the row has. When setData first sees enough
 * points it starts the glow, whose end enables the button; a tap then hands the award id to the
 * stored callback. Claiming does not change the status here: updateStatus reads it from the task
 * info.
 */
#include "UI/TaskUI/DailyChestItem.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleBy.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

struct ChestAward {
    const char* attribute;
    const char* icon;
    // Also the index into the kept amounts in initLayout. These numbers differ from the resource
    // kinds of DailyAwardItem, where 0 is metal.
    int scaled;  // 0 money, 1 metal, 2 He3 (multiplied by the city-centre level + 1,
                 // icon at double scale); -1 as stored
};

// Slots are filled in this order, so a row with He3 and Credit shows He3 first.
const ChestAward kChestAwards[] = {
    {"Money", "resource_gold_big2.png", 0},       {"Metal", "resource_metal_big2.png", 1},
    {"He3", "resource_he3_big2.png", 2},          {"Sp", "quest_sp.png", -1},
    {"Credit", "resource_mallpoint_big.png", -1}, {"Debris", "quest_shred.png", -1},
};

const engine::BlendPair kGlowBlend = {770, 1};  // source alpha, one

}  // namespace

DailyChestItem* DailyChestItem::create(int priority, int awardId) {
    DailyChestItem* chest = new DailyChestItem(priority, awardId);
    if (!chest->init()) {
        chest->release();
        return nullptr;
    }
    // Loads m_maxPoints as well, which setData needs for its comparison.
    chest->updateStatus();
    chest->autorelease();
    return chest;
}

// At the priority it is built with: inside the daily page's list its claim
// button is asked before the list.
DailyChestItem::DailyChestItem(int priority, int awardId)
    : SFileNode("DailyChestItem.xml", priority), m_awardId(awardId) {}

void DailyChestItem::setClickCallback(engine::Object* target, engine::CallNDFn callback) {
    m_target = target;
    m_callback = callback;
}

// Works the status out afresh, with taken going before openable. m_reached is set only for a taken
// chest, so one that is merely openable can still play its animation through setData.
void DailyChestItem::updateStatus() {
    m_status = kStatusLocked;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (source->hasPropertyMap(StaticTableSlot::DailyAward, m_awardId))
        m_maxPoints = std::atoi(source->FindAttribute(StaticTableSlot::DailyAward, m_awardId, "PointDepend"));
    const MSG_RESP_TASKINFO* info = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo();
    // The count comes from a message, so it is held to the array's size before the loop. Without
    // task info no chest counts as taken.
    const int taken = info ? std::clamp<int>(info->chestCount, 0, MSG_RESP_TASKINFO::kMaxChests) : 0;
    for (int i = 0; i < taken; ++i) {
        if (static_cast<int8_t>(info->chests[i]) == m_awardId) {
            m_status = kStatusTaken;
            m_reached = true;
            return;
        }
    }
    // Reaching the threshold exactly is enough: 60 needed and 60 held gives 0, which is openable;
    // 59 held gives 1 and stays locked.
    if (m_maxPoints - TaskUI_GetCurPoints() < 1) m_status = kStatusOpenable;
}

bool DailyChestItem::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_glow, "5");
    if (m_glow) {
        m_glow->setBlendFunc(kGlowBlend);
        // Stays hidden until showAnimation needs it.
        m_glow->setVisible(false);
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const bool hasRow = source->hasPropertyMap(StaticTableSlot::DailyAward, m_awardId);
    // Counts the attributes that are not empty, since the number of awards decides which container
    // fits.
    int present = 0;
    if (hasRow)
        for (const ChestAward& award : kChestAwards)
            if (*source->FindAttribute(StaticTableSlot::DailyAward, m_awardId, award.attribute)) ++present;
    const char* containers[] = {"10", "11", "12"};
    for (const char* path : containers)
        if (engine::Node* node = FindControl(path)) node->setVisible(false);
    // Two awards pick containers[1], node "11". With none, or more than three, all three
    // containers stay hidden.
    engine::Node* container = present >= 1 && present <= 3 ? FindControl(containers[present - 1]) : nullptr;
    if (container) {
        container->setVisible(true);
        // At city-centre level 4 the factor is 5, so a stored 200 is shown and kept as 1000.
        const int factor =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(0) + 1;
        int k = 0;
        for (const ChestAward& award : kChestAwards) {
            int amount =
                std::atoi(source->FindAttribute(StaticTableSlot::DailyAward, m_awardId, award.attribute));
            if (amount <= 0) continue;
            // The container has only as many slots as were counted. Slot k has its icon at "k/1"
            // and its label at "k/2".
            if (++k > present) break;
            const std::string iconPath = ZurEvadi::stringWithFormat(CCLocalizedString("%d/1", "%d/1"), k);
            const std::string labelPath = ZurEvadi::stringWithFormat(CCLocalizedString("%d/2", "%d/2"), k);
            engine::Sprite* icon = nullptr;
            engine::LabelTTF* label = nullptr;
            FindControl(&icon, iconPath.c_str(), container);
            FindControl(&label, labelPath.c_str(), container);
            if (icon) {
                if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(award.icon))
                    icon->setDisplayFrame(frame);
            }
            if (award.scaled >= 0) {
                // Doubles the scale set in the layout instead of replacing it.
                if (icon) icon->setScale(icon->getScale() * 2.f);
                amount *= factor;
                int* kept[] = {&m_money, &m_metal, &m_he3};
                *kept[award.scaled] = amount;
            }
            if (label) label->setString(ZurEvadi::GetCountString(amount, true));
        }
    }
    engine::LabelTTF* threshold = nullptr;
    FindControl(&threshold, "2/2");
    if (threshold)
        threshold->setString(source->FindAttribute(StaticTableSlot::DailyAward, m_awardId, "PointDepend"));
    FindControl(&m_button, "6");
    if (m_button) {
        m_button->setTapFunc(this, ENGINE_CALLND(DailyChestItem::onChestBtnClicked));
        // Disabled from the start; the button opens here for an openable status or later through
        // onAnimation.
        m_button->Enabled(false);
    }
    m_marker = FindControl("2/1");
    if (m_marker) m_marker->setVisible(m_status == kStatusTaken);
    if (m_status == kStatusOpenable) setReceiveBtnEnabled(true);
    return true;
}

void DailyChestItem::setData(int points) {
    // m_reached lets the animation start once, however often the points are reported.
    if (points < m_maxPoints || m_reached) return;
    // Returns before m_reached is set, so a later call can still do the work once the marker
    // exists.
    if (m_marker == nullptr) return;
    m_marker->setVisible(true);
    m_status = kStatusOpenable;
    m_reached = true;
    showAnimation();
}

void DailyChestItem::showAnimation() {
    // Overwrites the status setData has just set, using the points held by the task page. The
    // points passed to setData decide only whether the animation is tried.
    updateStatus();
    if (m_status != kStatusOpenable || m_glow == nullptr) return;
    m_glow->setVisible(true);
    // Ends a running sequence, so two never act on the glow together. The new one takes 0.1 + 0.5
    // + 0.1 = 0.7 seconds before onAnimation.
    m_glow->stopAllActions();
    m_glow->runAction(engine::ActionSequence::create(
        {engine::ActionScaleBy::create(0.1f, 1.2f), engine::ActionRotateBy::create(0.5f, 360.f),
         engine::ActionFadeOut::create(0.1f),
         engine::ActionCall::create(this, ENGINE_CALL(DailyChestItem::onAnimation))}));
}

void DailyChestItem::onAnimation() {
    // Asked again because the status may have changed while the animation ran.
    if (m_status == kStatusOpenable) setReceiveBtnEnabled(true);
}

void DailyChestItem::onChestBtnClicked(engine::Node*, void*) {
    if (m_status == kStatusOpenable) invokeCallback();
}

void DailyChestItem::invokeCallback() {
    // Even an openable chest does not call back until its button has been enabled.
    if (m_button == nullptr || !m_button->getEnabled()) return;
    engine::Object* target = m_target.get();
    // The callback receives the address of m_awardId, which is valid only while this chest lives;
    // a receiver that needs the id later must copy it.
    if (target == nullptr || m_callback == nullptr) return;
    (target->*m_callback)(this, &m_awardId);
}

void DailyChestItem::setReceiveBtnEnabled(bool enabled) {
    if (m_button) m_button->Enabled(enabled);
}
