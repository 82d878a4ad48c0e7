/*
 * Draws one star from its record and counts its phase down locally between server answers. setInfo
 * stores the record with the clock time, updateData draws it, and updateTime works out the rest
 * from the clock on each tick, so late or lost ticks add no error. A star index of -1 marks a
 * control without a star, which drawing and countdown leave alone. Touches are sorted into taps,
 * which go on to the base button, and drags, which end here.
 */
#include "UI/Dialog/Alliance/SCorpsStarUIItem.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {

const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};

}  // namespace

SCorpsStarUIItem::SCorpsStarUIItem() : SScale9ButtonItemBase(kLayout) {
    std::memset(&m_info, 0, sizeof(m_info));
    // With index -1 updateData and updateTime return at once; type 255 lies outside the table of
    // looks.
    m_info.starIndex = -1;
    m_info.starType = 255;
}

SCorpsStarUIItem* SCorpsStarUIItem::create() {
    SCorpsStarUIItem* row = new SCorpsStarUIItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

void SCorpsStarUIItem::setInfo(const RESSTAR_INFO& info) {
    m_info = info;
    // secondsLeft counts from this moment, so the record and the base must change together.
    m_base = engine::Clock::monotonicMs();
    scheduleCountdown();
}

std::string SCorpsStarUIItem::getOwnerName() const {
    // A name that fills the whole field has no closing NUL, so the length is bounded by the field
    // size.
    return std::string(m_info.ownerName, strnlen(m_info.ownerName, sizeof(m_info.ownerName)));
}

void SCorpsStarUIItem::scheduleCountdown() {
    // Removes the former timer first, so that repeated setInfo calls leave a single one running.
    unschedule("countdown");
    schedule("countdown", [this](float dt) { updateTime(dt); }, 1.0f);
}

bool SCorpsStarUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_star, "1");
    FindControl(&m_enter, "4");
    m_owned = FindControl("2");
    m_free = FindControl("3");
    FindControl(&m_phase, "2/5");
    FindControl(&m_time, "2/6");
    if (m_enter) m_enter->setTapFunc(this, ENGINE_CALLND(SCorpsStarUIItem::onEnterClick));
    return true;
}

void SCorpsStarUIItem::showPhase() {
    // State 1 is the holding phase; any other value is drawn as the open one.
    const bool holding = m_info.state == 1;
    const engine::Color3B& colour = holding ? kGreen : kRed;
    if (m_phase) {
        m_phase->setString(CCLocalizedString(holding ? "SCorpsStarUIItem5" : "SCorpsStarUIItem4"));
        m_phase->setColor(colour);
    }
    if (m_time) m_time->setColor(colour);
}

void SCorpsStarUIItem::updateData() {
    if (m_info.starIndex == -1) return;
    static const struct {
        const char* image;
        float scale;
    } kLooks[] = {{"instance_star1_01.png", 0.75f}, {"instance_star2_05.png", 1.f}, {"instance_star1_05.png", 1.f}};
    const bool owned = m_info.ownerId != -1;
    const bool highlight = m_info.highlight == 1;
    if (m_star) {
        // The test keeps the table index in range. Type 0 is drawn at 0.75 scale, while type 3 or
        // above leaves picture and scale as they are.
        if (m_info.starType < 3) {
            m_star->setDisplayFrame(ZurEvadi::createIconSprite(kLooks[m_info.starType].image));
            m_star->setScale(kLooks[m_info.starType].scale);
        }
        // Both cases are set because the control is used again for other stars; without white and
        // 255 an earlier highlight would stay.
        m_star->setColor(highlight ? engine::Color3B{255, 0, 0} : engine::Color3B{255, 255, 255});
        m_star->setOpacity(highlight ? 191 : 255);
    }
    if (m_owned) m_owned->setVisible(owned);
    if (m_free) m_free->setVisible(!owned);
    if (engine::Node* mark = FindControl("2/7")) mark->setVisible(highlight);
    if (engine::Node* mark = FindControl("3/3")) mark->setVisible(highlight);
    const char* starName = SourceCtrl::shareSourceCtrl()->getResStarName(m_info.starIndex);
    if (owned) {
        if (engine::Node* mine = FindControl("2/8"))
            mine->setVisible(m_info.ownerId == SCorpsStarUI::playerAllianceId());
        engine::Sprite* flag = nullptr;
        if (FindControl(&flag, "2/1"))
            flag->setDisplayFrame(
                ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", m_info.ownerFlag)));
        engine::LabelTTF* label = nullptr;
        if (FindControl(&label, "2/2")) label->setString(ZurEvadi::stringWithFormat("%d", m_info.ownerNumber));
        if (FindControl(&label, "2/3")) label->setString(getOwnerName());
        if (FindControl(&label, "2/4")) label->setString(starName ? starName : "");
    } else {
        engine::LabelTTF* label = nullptr;
        if (FindControl(&label, "3/2")) label->setString(starName ? starName : "");
    }
    // A star without an owner is drawn grey.
    if (m_star) ZurEvadi::setSpriteGrayMode(m_star, !owned);
    showPhase();
    // Writes the time at once instead of leaving the old text until the next tick.
    updateTime(0.f);
}

void SCorpsStarUIItem::updateTime(float) {
    // A free star has no countdown, so its phase never flips here.
    if (m_info.starIndex == -1 || m_info.ownerId == -1 || !m_time) return;
    const double elapsed = static_cast<double>(engine::Clock::monotonicMs() - m_base) * 0.001;
    // The cast cuts toward zero: 100 seconds left after 30.5 elapsed shows 69. After 100.5
    // elapsed, -0.5 becomes 0, so the flip below waits until 101 seconds have passed.
    int remaining = static_cast<int>(static_cast<double>(m_info.secondsLeft) - elapsed);
    if (remaining < 0) {
        // The phase is over: the other one starts with its full length.
        m_info.state = m_info.state == 0 ? 1 : 0;
        // Holding lasts 259200 seconds, three days, and the open phase 86400, one day. The base
        // must move too, or the next tick would subtract the old phase again. A call flips at most
        // once, however long ago the phase ended, and only this local copy changes until the next
        // setInfo.
        m_info.secondsLeft = m_info.state == 1 ? kHoldingSeconds : kOpenSeconds;
        m_base = engine::Clock::monotonicMs();
        remaining = m_info.secondsLeft;
        showPhase();
    }
    m_time->setString(ZurEvadi::GetTimeFormat(remaining));
}

void SCorpsStarUIItem::onEnterClick(engine::Node*, void*) {
    // Done before closeDialog, which can destroy this control together with its map.
    SCorpsStarUI::visitStar(m_info.starId, m_info.starType, m_info.state);
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

void SCorpsStarUIItem::buttonClick() {
    SScale9ButtonItemBase::buttonClick();
    // Outside the star map the cast gives null, and the click does no more than the base button.
    if (SCorpsStarUI* map = dynamic_cast<SCorpsStarUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
        map->showInfo(m_info);
}

void SCorpsStarUIItem::onEnter() {
    SScale9ButtonItemBase::onEnter();
    if (m_info.starIndex != -1) {
        // Catches up on the time spent off stage, which the clock has counted although onExit
        // stopped the timer. The argument itself is not used.
        updateTime(1.f);
        scheduleCountdown();
    }
}

void SCorpsStarUIItem::onExit() {
    // The timer's function holds a bare this pointer, so it must not outlast the control's time on
    // stage.
    unschedule("countdown");
    SScale9ButtonItemBase::onExit();
}

void SCorpsStarUIItem::registerWithTouchDispatcher() {
    if (!isRegistToTouch() || !isTouchEnabled()) return;
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    // Prevents a second registration when this is called again.
    if (d.isRegistered(this)) return;
    d.addTargetedDelegate(this, getPriority(), false);
}

bool SCorpsStarUIItem::ccTouchBegan(engine::Touch* touch) {
    if (!SScale9ButtonItemBase::ccTouchBegan(touch)) return false;
    // Measured two levels up, so that a parent moving along with the finger does not hide the
    // drag. ccTouchEnded must use the same space for the two points to be comparable.
    engine::Node* space = getParent() ? getParent()->getParent() : nullptr;
    m_touchStart = space ? space->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return true;
}

void SCorpsStarUIItem::ccTouchEnded(engine::Touch* touch) {
    engine::Node* space = getParent() ? getParent()->getParent() : nullptr;
    const engine::Vec2 end = space ? space->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    // Each axis is tested alone: 15 across and 20 up is still a tap, 21 on either axis is a drag.
    // A drag skips the base ccTouchEnded and only lets the button up.
    if (std::fabs(end.x - m_touchStart.x) > kTapDrift || std::fabs(end.y - m_touchStart.y) > kTapDrift) {
        buttonUp();
        return;
    }
    SScale9ButtonItemBase::ccTouchEnded(touch);
}

engine::Node* SCorpsStarUIItemFactory::createControl(int priority, AttributeMap& attributes) {
    SCorpsStarUIItem* row = SCorpsStarUIItem::create();
    if (!row) return nullptr;
    std::string name, type;
    LayoutManager::GetValue("Name", name, attributes, "Test");
    LayoutManager::GetValue("Type", type, attributes, "-1");
    RESSTAR_INFO placeholder;
    std::memset(&placeholder, 0, sizeof(placeholder));
    // Marks the control as having no star until setInfo brings a real record.
    placeholder.starIndex = -1;
    // The default "-1" becomes 255 under the mask, a type without a look.
    placeholder.starType = static_cast<uint8_t>(std::atoi(type.c_str()) & 0xFF);
    // The limit of size - 1 leaves the last zero byte from memset in place, so a long name is cut
    // but still ends in NUL.
    std::strncpy(placeholder.ownerName, name.c_str(), sizeof(placeholder.ownerName) - 1);
    row->setInfo(placeholder);
    // The qualified call runs SScale9Button's own version, even if a class derived from it
    // overrides the method.
    row->SScale9Button::setPriority(priority);
    return row;
}
