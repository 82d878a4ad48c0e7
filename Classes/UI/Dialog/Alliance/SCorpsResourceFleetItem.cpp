/*
 * Draws one selectable fleet row and lets the player refill its He3. Basic fleet data arrives
 * through setInfo or setJumpInfo, while initLayout requests the detailed record by the row's id
 * and updateData draws it once the ship data holds it. The He3 bar is also the row's store of
 * current and maximum He3, so He3() and NeedHe3() depend on a loaded layout. The selection flag
 * lives in the row and drives both the mark and the name colour.
 */
#include "UI/Dialog/Alliance/SCorpsResourceFleetItem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

const engine::Color3B kPlain{195, 252, 255};
const engine::Color3B kChosen{244, 190, 95};

int playerHe3() {
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return player->getPlayerInfo() ? player->getPlayerResourceInfo()->helium : 0;
}

}  // namespace

SCorpsResourceFleetItem::SCorpsResourceFleetItem() : SScale9ButtonItemBase(kLayout) {
    // -1 marks the fleet data as not given yet; updateData looks for this value before it fills
    // m_fleet itself.
    m_fleet.fleetId = -1;
}

SCorpsResourceFleetItem::~SCorpsResourceFleetItem() = default;

SCorpsResourceFleetItem* SCorpsResourceFleetItem::create() {
    SCorpsResourceFleetItem* row = new SCorpsResourceFleetItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

void SCorpsResourceFleetItem::setInfo(const MSG_RESP_GALAXYSHIP_TEMP& fleet) {
    m_fleet = fleet;
}

// Overwrites three fields and leaves the rest of m_fleet alone. The entry may start at an odd
// address, as the list begins at byte 15 of the message, hence memcpy instead of typed reads.
void SCorpsResourceFleetItem::setJumpInfo(const unsigned char* entry) {
    if (!entry) return;
    std::memcpy(&m_fleet.fleetId, entry + 32, sizeof(m_fleet.fleetId));
    std::memcpy(&m_fleet.number, entry + 44, sizeof(m_fleet.number));
    std::memcpy(&m_fleet.bodyId, entry + 60, sizeof(m_fleet.bodyId));
}

int SCorpsResourceFleetItem::He3() const {
    return m_bar ? m_bar->getValue() : 0;
}

// The room left in the tank: a maximum of 500 with 320 aboard gives 180. Before the bar exists the
// result is 0, which callers cannot tell from a full tank.
int SCorpsResourceFleetItem::NeedHe3() const {
    return m_bar ? m_bar->getMaxValue() - m_bar->getValue() : 0;
}

void SCorpsResourceFleetItem::UpdateHe3(int value) {
    if (!m_bar) return;
    m_bar->setValue(value);
    m_bar->UpdateBar(true);
}

void SCorpsResourceFleetItem::setSelected(bool selected) {
    m_selected = selected;
    // A missing mark normally means the layout is not loaded yet. Loading it now gives a selected
    // row its bar, which the He3 sums need. With the mark present only the flag changes, and
    // updateData brings mark and colour in line.
    if (selected && !m_mark) {
        initLayout();
        updateData();
    }
}

void SCorpsResourceFleetItem::colourName() {
    if (m_name) m_name->setColor(m_selected ? kChosen : kPlain);
}

bool SCorpsResourceFleetItem::initLayout() {
    // setSelected() can call this again after loading; returning early keeps the mark from being
    // hidden and the record from being requested twice.
    if (isLoaded()) return getLayoutRoot() != nullptr;
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_name, "1");
    m_mark = FindControl("2");
    if (m_mark) m_mark->setVisible(false);
    if (engine::Node* box = FindControl("101")) {
        FindControl(&m_cardFrame, "3", box);
        // The size is taken before updateData swaps the picture, because fitPortrait() scales
        // later pictures to this default.
        if (FindControl(&m_portrait, "3/1", box)) m_portraitBox = m_portrait->getContentSize();
        FindControl(&m_body, "4", box);
        // The format is cached while the label still holds it, before updateData writes a number.
        if (FindControl(&m_count, "5", box)) CacheLabelFormat(m_count);
        FindControl(&m_bar, "6", box);
        m_cardLevel = FindControl("11", box);
        FindControl(&m_cardLevelLabel, "11/1", box);
        if (FindControl(&m_level, "7", box)) CacheLabelFormat(m_level);
    }
    colourName();
    if (FindControl(&m_supply, "101/9"))
        m_supply->setTapFunc(this, ENGINE_CALLND(SCorpsResourceFleetItem::onClickSupplies));
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // The request carries getID64(), so the row's id has to be set before the layout loads.
    if (player->getPlayerInfo())
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPTEAMINFO(player->getPlayerRoleInfo()->homeId, getID64());
    if (m_cardLevel) m_cardLevel->setVisible(false);
    return true;
}

void SCorpsResourceFleetItem::updateData() {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    MSG_RESP_SHIPTEAMINFO* info = ships->GetShipTeamInfo(getID64());
    // Until the record is there the row keeps its present look.
    if (!info) return;
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    std::string portrait = "SmallCommandDefault.png";
    int cardType = 1;
    // -1 means no commander: the default picture and card type 1 stay.
    if (info->value304 != -1) {
        portrait = std::string(tables->FindAttribute(StaticTableSlot::Commander, 0, info->value304, "ImageFileName")) +
                   ".png";
        cardType = std::atoi(tables->FindAttribute(StaticTableSlot::Commander, 0, info->value304, "Type"));
    }
    const int8_t cardLevel = static_cast<int8_t>(info->extra306[3]);  // 309
    // Card levels count from 0, so 0 is shown as 1; a negative value leaves the badge as it is.
    if (cardLevel >= 0) {
        if (m_cardLevel) m_cardLevel->setVisible(true);
        if (m_cardLevelLabel) m_cardLevelLabel->setString(ZurEvadi::stringWithFormat("%d", cardLevel + 1));
    }
    if (m_level) UpdateLabelFormat(m_level, static_cast<int>(info->extra306[2]) + 1);  // 308
    if (m_portrait) m_portrait->setDisplayFrame(ZurEvadi::createIconSprite(portrait));
    // strnlen stops at the field's end, so a name that fills it without a terminator is still read
    // within bounds.
    if (m_name) m_name->setString(std::string(info->fleetName, strnlen(info->fleetName, sizeof(info->fleetName))));
    // Only a row that was given no fleet takes one from the ship data. This comes before the ship
    // count and body are drawn, as both read m_fleet.
    if (m_fleet.fleetId == -1)
        if (MSG_RESP_GALAXYSHIP_TEMP* home = ships->GetOwnerTeamInfo(info->fleetId)) m_fleet = *home;
    if (m_count) UpdateLabelFormat(m_count, m_fleet.number);
    if (m_bar) {
        m_bar->setMaxValue(ships->getMaxStorage(*info));
        m_bar->setValue(info->cargo);
        m_bar->UpdateBar(true);
    }
    if (m_body) {
        const char* image = tables->FindAttributeBySecond(StaticTableSlot::ShipBody, m_fleet.bodyId, "ImageFile1");
        m_body->setDisplayFrame(ZurEvadi::createIconSprite(std::string(image ? image : "") + ".png"));
    }
    setVisible(true);
    if (m_mark) m_mark->setVisible(m_selected);
    if (m_cardFrame) {
        std::string frame;
        ForceUI_CardTypeFrame(cardType, frame, 2);
        if (!frame.empty()) m_cardFrame->setDisplayFrame(ZurEvadi::createIconSprite(frame));
    }
    // Runs after the portrait and the card frame have their new pictures, since it reads the sizes
    // of both.
    fitPortrait();
    colourName();
}

void SCorpsResourceFleetItem::fitPortrait() {
    // A commander's picture is larger than the default portrait: shrunk to
    // that box and centred on its card frame, it stays on the card.
    if (m_portrait == nullptr) return;
    const engine::Size2 size = m_portrait->getContentSize();
    float scale = 1.f;
    // The smaller ratio wins and 1 is the ceiling: a 120 x 150 picture in a 60 x 60 box is scaled
    // by 0.4, a 40 x 40 one stays as it is. The tests also prevent a division by zero.
    if (size.width > 0 && size.height > 0 && m_portraitBox.width > 0 && m_portraitBox.height > 0)
        scale = std::min({1.f, m_portraitBox.width / size.width, m_portraitBox.height / size.height});
    m_portrait->setScale(scale);
    // A position is relative to the parent, so half the frame's size is its middle only when the
    // frame is that parent.
    if (m_cardFrame != nullptr && m_portrait->getParent() == m_cardFrame) {
        const engine::Size2 frame = m_cardFrame->getContentSize();
        m_portrait->setPosition(engine::Vec2(frame.width / 2, frame.height / 2));
    }
}

void SCorpsResourceFleetItem::buttonClick() {
    // A row without a mark ignores the tap altogether, so the base class is not told of it either.
    if (!m_mark) return;
    m_selected = !m_selected;
    m_mark->setVisible(m_selected);
    colourName();
    SScale9ButtonItemBase::buttonClick();
}

void SCorpsResourceFleetItem::onClickSupplies(engine::Node*, void*) {
    const int need = NeedHe3();
    const int he3 = playerHe3();
    // Loads what is affordable: a need of 180 with 50 He3 in stock requests 50.
    if (need > 0 && he3 > 0) {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(getID64(), static_cast<unsigned>(std::min(need, he3)));
    } else if (need > 0 && he3 == 0) {
        // With no He3 at all the box is opened for the full need, and its callback sends the load
        // request.
        SBuyResourceBox::show(0, static_cast<uint32_t>(need), 0, CCLocalizedString("FleetListItem3"), this,
                              ENGINE_CALLND(SCorpsResourceFleetItem::onConfirmSupplyFull), nullptr);
    } else if (need == 0) {
        Alert::getInstance()->show(CCLocalizedString("FleetListItem2"), 3.5f);
    }
}

void SCorpsResourceFleetItem::onConfirmSupplyFull(engine::Node*, void*) {
    // The need is read again because the bar may have changed while the box was open; if it has
    // dropped to 0, nothing is sent.
    const int need = NeedHe3();
    if (need > 0) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(getID64(), static_cast<unsigned>(need));
}
