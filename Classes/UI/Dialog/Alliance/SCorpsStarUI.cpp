/*
 * Asks the server for one area of stars at a time and spreads the answer over star controls that
 * the layout already holds. Opening the map and clicking an arrow only set m_area and send a
 * request; the answer then sets both the area and the area count, so the server has the last word.
 * Answers are taken only between onEnter and onExit. A tapped star hands its record to showInfo,
 * which fills the information box.
 */
#include "UI/Dialog/Alliance/SCorpsStarUI.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsResourceInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsResourceRuleBox.h"
#include "UI/Dialog/Alliance/SCorpsStarUIItem.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

SCorpsStarUI::SCorpsStarUI() : SDialogBase(kLayout, kPriority) {}

SCorpsStarUI::~SCorpsStarUI() {
    engine::Notifier::get().removeAllObservers(this);
}

void SCorpsStarUI::show(int starIndex, bool cleanup) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, true, cleanup);
    else
        hud->showDialog(kDialogType, true);
    // Star 50 lies in area 50 / 24 = 2. If another dialog is current after the call above, the
    // cast gives null and no area is asked for.
    if (SCorpsStarUI* map = dynamic_cast<SCorpsStarUI*>(hud->getCurrentDialog()))
        map->setArea(starIndex / kStarsPerArea);
}

void SCorpsStarUI::visitStar(int64_t starId, uint8_t starType, int state) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->setUIMode(5);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // The whole target is written before switchView, so that code run by the switch already sees
    // the new star.
    map->isVisiting = true;
    map->viewGalaxyId = starId;
    map->viewOwnerId = -1;
    map->viewRelation = 1;
    map->placeKind = 3;
    map->viewStarType = static_cast<int8_t>(starType);
    map->viewStarFlag = state;
    hud->switchView(1);
}

int64_t SCorpsStarUI::playerAllianceId() {
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // The role info is read only when player info exists. The result -1 is also the owner id of a
    // free star, so compare it only for owned stars, as SCorpsStarUIItem::updateData does.
    return player->getPlayerInfo() ? player->getPlayerRoleInfo()->consortiaId : -1;
}

void SCorpsStarUI::setArea(int area) {
    m_area = area;
    // The area asked for names the map until the answer names its own.
    if (m_areaLabel) UpdateLabelFormat(m_areaLabel, area + 1);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RES_STAR_LIST(area);
}

void SCorpsStarUI::updateStarArea() {
    // Takes back an arrow's step past either end before asking: with 5 areas, -1 becomes 0 and 5
    // becomes 4.
    if (m_area == -1) m_area = 0;
    if (m_area == m_areaCount) m_area = m_areaCount - 1;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RES_STAR_LIST(m_area);
}

SCorpsStarUIItem* SCorpsStarUI::getStar(int slotTag) const {
    // The result is null for an unknown tag and also for a child of another type, so callers must
    // test it.
    return m_field ? dynamic_cast<SCorpsStarUIItem*>(m_field->getChildByTag(slotTag)) : nullptr;
}

void SCorpsStarUI::On_MSG_RESP_RES_STAR_LIST(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || msg->GetMsgIDInt() != 1953) return;
    const char* data = msg->getMsgData();
    const int length = msg->GetMsgLength();
    // Tested before the copy below, which would otherwise read past the end of a short message.
    if (!data || length < MSG_RESP_RES_STAR_LIST::kHeadSize) {
        engine::Log::print("SCorpsStarUI::On_MSG_RESP_RES_STAR_LIST() record of %d bytes is too short", length);
        return;
    }
    MSG_RESP_RES_STAR_LIST head;
    std::memcpy(&head, data, sizeof(head));
    // Areas count from 0; held so that the area + 1 and the count - 1 below stay ints.
    m_areaCount = std::max(head.areaCount, 0);
    m_area = std::clamp(head.area, 0, INT32_MAX - 1);
    if (m_areaCount != head.areaCount || m_area != head.area)
        engine::Log::print("SCorpsStarUI::On_MSG_RESP_RES_STAR_LIST() area %d of %d held to %d of %d",
                           head.area, head.areaCount, m_area, m_areaCount);
    // In area 0 of 5 only the next button works; with a single area neither does.
    if (m_prev) m_prev->Enabled(m_area > 0);
    if (m_next) m_next->Enabled(m_area < m_areaCount - 1);
    // Every slot is hidden first, because an answer may carry fewer than 24 stars and the rest
    // would go on showing the former area.
    for (int tag = 1; tag <= kStarsPerArea; ++tag)
        if (engine::Node* star = m_field ? m_field->getChildByTag(tag) : nullptr) star->setVisible(false);
    // The division drops an incomplete record at the end: 24 announced with bytes for ten and a
    // half gives 10. A negative announced count gives 0.
    const int held = (length - MSG_RESP_RES_STAR_LIST::kHeadSize) / static_cast<int>(sizeof(RESSTAR_INFO));
    const int count = std::max(0, std::min(head.count, held));
    if (count != head.count)
        engine::Log::print("SCorpsStarUI::On_MSG_RESP_RES_STAR_LIST() %d stars announced, %d carried", head.count,
                           held);
    for (int i = 0; i < count; ++i) {
        RESSTAR_INFO info;
        std::memcpy(&info, data + MSG_RESP_RES_STAR_LIST::kHeadSize + i * sizeof(RESSTAR_INFO), sizeof(info));
        if (info.starIndex < 0) continue;  // a placeholder has no slot
        // The slot follows from the star's index and not from its place in the message: index 50
        // goes to tag 50 % 24 + 1 = 3. If two records share a slot, the later one stays.
        SCorpsStarUIItem* star = getStar(info.starIndex % kStarsPerArea + 1);
        if (!star) continue;
        star->setInfo(info);
        // setInfo stores the record without drawing it, so the control is marked for an update
        // here.
        star->setDataDirty(true);
        star->setVisible(true);
    }
    // The arrows do not touch the label, so after a click it changes only here. Area 0 reads as 1.
    if (m_areaLabel) UpdateLabelFormat(m_areaLabel, m_area + 1);
}

void SCorpsStarUI::showInfo(const RESSTAR_INFO& info) {
    if (!m_infoBox) return;
    m_infoBox->setVisible(true);
    m_infoBox->visit();  // loads the layout on its first showing
    // Comes after visit, so that the controls to be filled exist.
    m_infoBox->setInfo(info);
}

void SCorpsStarUI::onButtonClick(engine::Node* sender, void*) {
    if (!sender) return;
    if (sender == m_back) {
        MainUICtrl::shareMainUICtrl()->changeBackDialog();
    } else if (sender == m_prev) {
        // May reach -1, which updateStarArea corrects before the request goes out.
        --m_area;
        updateStarArea();
    } else if (sender == m_next) {
        ++m_area;
        updateStarArea();
    } else if (sender == m_rules && m_ruleBox) {
        m_ruleBox->show();
    }
}

void SCorpsStarUI::afterInit() {
    FindControl(&m_back, "3");
    FindControl(&m_areaLabel, "2/1");
    FindControl(&m_prev, "2/2");
    FindControl(&m_next, "2/3");
    m_field = FindControl("1/1");
    m_decoration = FindControl("1/2/1");
    FindControl(&m_infoBox, "10");
    FindControl(&m_ruleBox, "2/4");
    // Looked up after the rules box, because the button's visibility depends on whether the box
    // was found.
    if (FindControl(&m_rules, "2/5")) {
        m_rules->setVisible(m_ruleBox != nullptr);  // nothing to open without the box
        m_rules->setTapFunc(this, ENGINE_CALLND(SCorpsStarUI::onButtonClick));
    }
    // Must come before the first UpdateLabelFormat on this label, while it still holds the format
    // text from the layout.
    if (m_areaLabel) CacheLabelFormat(m_areaLabel);
    if (m_back) m_back->setTapFunc(this, ENGINE_CALLND(SCorpsStarUI::onButtonClick));
    if (m_prev) m_prev->setTapFunc(this, ENGINE_CALLND(SCorpsStarUI::onButtonClick));
    if (m_next) m_next->setTapFunc(this, ENGINE_CALLND(SCorpsStarUI::onButtonClick));
    // The slots stay hidden until an answer gives them a star; until then they hold only
    // placeholders.
    for (int tag = 1; tag <= kStarsPerArea; ++tag)
        if (engine::Node* star = m_field ? m_field->getChildByTag(tag) : nullptr) star->setVisible(false);
}

void SCorpsStarUI::onEnter() {
    SDialogBase::onEnter();
    if (m_decoration) {
        // Taken off first, so that entering again cannot leave the node scheduled twice.
        m_decoration->unscheduleUpdate();
        m_decoration->scheduleUpdate();
    }
    // Paired with the removal in onExit under the same name; an answer that comes while the dialog
    // is off stage is not handled.
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SCorpsStarUI::On_MSG_RESP_RES_STAR_LIST), "1953");
}

void SCorpsStarUI::onExit() {
    if (m_decoration) m_decoration->unscheduleUpdate();
    SDialogBase::onExit();
    engine::Notifier::get().removeObserver(this, "1953");
}
