/*
 * Builds and redraws one cell of the fleet grid, which stands for a fleet of the player or offers
 * to create one. A galaxy record fills the cell through initWidthData; the details follow through
 * setData, at once from the cached team record or later from the list page when the server has
 * answered. setData then marks the cell dirty so that updateData redraws it. Whether an id is set
 * decides between the fleet look and the empty look. The He3 numbers kept by setGasValue are what
 * the supply taps calculate with.
 */
#include "UI/ForceUI/FleetInfoItem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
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

constexpr float kToastSeconds = 3.5f;
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kCreate{14, 250, 208};

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

}  // namespace

FleetInfoItem::FleetInfoItem() : SScale9ButtonItemBase(kLayout) {}

FleetInfoItem::~FleetInfoItem() = default;

// The returned cell still carries the reference from new; both create overloads hand it to the
// autorelease pool, and a failed init drops it here.
FleetInfoItem* FleetInfoItem::make() {
    FleetInfoItem* cell = new FleetInfoItem();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->setContentSize(engine::Size2(kWidth, kHeight));
    cell->setFirstRowMargin(kFirstRowMargin);
    cell->setAudioEffect(-1);
    return cell;
}

FleetInfoItem* FleetInfoItem::create() {
    FleetInfoItem* cell = make();
    if (cell) cell->autorelease();
    return cell;
}

FleetInfoItem* FleetInfoItem::create(const MSG_RESP_GALAXYSHIP_TEMP& record) {
    FleetInfoItem* cell = make();
    if (!cell) return nullptr;
    cell->initWidthData(record);
    cell->autorelease();
    return cell;
}

// Takes the identity from the galaxy record, then looks for the details in ShipInfoCtrl. Without a
// cached team record they are requested, and the cell keeps its default name, card and level until
// FleetListPage::onRecvFleetInfo passes the reply to setData.
void FleetInfoItem::initWidthData(const MSG_RESP_GALAXYSHIP_TEMP& record) {
    m_fleetId = record.fleetId;
    m_shipCount = record.number;
    m_bodyId = record.bodyId;
    m_ownerKind = record.owner;
    m_galaxyId = record.galaxyId;
    const char* image = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::ShipBody,
                                                                             m_bodyId, "ImageFile1");
    // An absent or empty table entry leaves the path empty, which showFleet tests, so no bare
    // ".png" is looked up.
    m_shipPicture = image && *image ? std::string(image) + ".png" : std::string();
    if (const MSG_RESP_SHIPTEAMINFO* info = ships()->GetShipTeamInfo(m_fleetId)) {
        // A name that fills the whole array has no terminator, so its length is bounded by the
        // array size.
        const std::string name(info->fleetName, strnlen(info->fleetName, sizeof(info->fleetName)));
        setData(name.c_str(), info->commanderId, info->value304, info->extra306[2]);
    } else if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()) {
        ships()->requestShipteamInfo(m_fleetId);
    }
}

void FleetInfoItem::setData(const char* name, long long commanderId, int cardId, int level) {
    m_commanderId = commanderId;
    m_cardId = cardId;
    m_level = level;
    m_name = name ? name : "";
    // A negative card id stands for no card: the default picture is used, no table is read and
    // m_cardType keeps its value.
    if (cardId < 0) {
        m_cardPicture = "SmallCommandDefault.png";
    } else {
        SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
        if (!tables->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) {
            engine::Log::print("FleetInfoItem::setData() no card %d", cardId);
            return;
        }
        const char* image = tables->FindAttribute(StaticTableSlot::Commander, 0, cardId, "ImageFileName");
        m_cardPicture = std::string(image ? image : "") + ".png";
        const char* type = tables->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Type");
        m_cardType = std::atoi(type ? type : "");
    }
    setDataDirty(true);
}

void FleetInfoItem::setImage(engine::Sprite* sprite, const char* frameName) {
    if (!sprite || !frameName || !*frameName) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(frameName)) sprite->setDisplayFrame(frame);
}

void FleetInfoItem::setRemoveCallback(engine::Object* target, engine::CallNDFn callback) {
    // The target sits in a WeakRef, so the cell does not keep it alive; onClickRemBtn tests it
    // before calling.
    m_removeTarget.reset(target);
    m_removeCallback = callback;
}

void FleetInfoItem::setGasValue(int current, int capacity) {
    // The numbers are stored even without a bar, since onClickSupplies and the list page calculate
    // the missing He3 from them. The maximum goes to the bar before the value it limits.
    m_currentHe3 = current;
    m_he3Capacity = capacity;
    if (!m_bar) return;
    m_bar->setMaxValue(capacity);
    m_bar->setValue(current);
    m_bar->UpdateBar(true);
}

void FleetInfoItem::setGasValue(int current) {
    m_currentHe3 = current;
    if (m_bar) m_bar->setValue(current);
}

bool FleetInfoItem::isAtHome() const {
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Role info is read after this test. Until the player's data has arrived, a fleet counts as
    // away and gets the lower sort key.
    if (!player->getPlayerInfo()) return false;
    return m_ownerKind == kOwnFleet && m_galaxyId == player->getPlayerRoleInfo()->homeId;
}

SButton* FleetInfoItem::getSupplyButton() const {
    return dynamic_cast<SButton*>(const_cast<FleetInfoItem*>(this)->FindControl("101/9"));
}

// ---- layout ---------------------------------------------------------------------------------------

bool FleetInfoItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(kPressedScale);
    FindControl(&m_nameLabel, "1");
    if ((m_info = FindControl("101")) != nullptr) {
        FindControl(&m_cardFrame, "3", m_info);
        FindControl(&m_cardSprite, "3/1", m_info);
        FindControl(&m_shipSprite, "4", m_info);
        FindControl(&m_countLabel, "5", m_info);
        // The label's text is a format; it has to be cached before showFleet first writes a number
        // over it, or the pattern would be lost.
        if (FindControl(&m_levelLabel, "7", m_info)) CacheLabelFormat(m_levelLabel);
        FindControl(&m_cardLevelLabel, "10/1", m_info);
    }
    if ((m_he3Node = FindControl("9")) != nullptr) {
        FindControl(&m_bar, "1", m_he3Node);
        FindControl(&m_remove, "2", m_he3Node);
    }
    m_node8 = FindControl("8");
    m_away = FindControl("10");
    show(m_away, false);
    show(m_node8, false);
    if (m_remove) {
        // While isVisiting is set, the dismiss button gets no tap function, so a tap on it reaches
        // no callback.
        if (GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting) {
            m_remove->setVisible(false);
            m_remove->setTapFunc(nullptr, nullptr);
        } else {
            m_remove->setVisible(true);
            m_remove->setTapFunc(this, ENGINE_CALLND(FleetInfoItem::onClickRemBtn));
        }
    }
    SButton* supply = nullptr;
    if (FindControl(&supply, "101/9"))
        supply->setTapFunc(this, ENGINE_CALLND(FleetInfoItem::onClickSupplies));
    setUpFrame("NullFrame.png", engine::Rect2(0.f, 0.f, 1.f, 1.f));
    return true;
}

void FleetInfoItem::showEmpty() {
    if (m_info) m_info->setPositionY(-10.f);
    if (m_nameLabel) {
        m_nameLabel->setString(text("FleetInfoItem_2"));
        m_nameLabel->setColor(kCreate);
    }
    show(m_remove, false);
    show(m_countLabel, false);
    setImage(m_cardFrame, "mall_frame_1.png");
    setImage(m_cardSprite, "card_draw1.png");
    if (m_cardSprite) m_cardSprite->setScale(0.68f);
    setImage(m_shipSprite, "fleet_create.png");
    if (m_shipSprite) {
        m_shipSprite->setScale(0.75f);
        m_shipSprite->setPositionY(m_shipSprite->getPositionY() - 10.f);
    }
    show(m_bar, false);
    show(m_node8, false);
    show(m_levelLabel, false);
    // The parent node is hidden and takes the label with it; showFleet shows it again once the
    // commander's data is found.
    if (m_cardLevelLabel) show(m_cardLevelLabel->getParent(), false);
    show(FindControl("101/8"), false);
    show(FindControl("101/9"), false);
}

void FleetInfoItem::showFleet() {
    if (m_info) m_info->setPositionY(0.f);
    // One of the two nodes shows at a time: the He3 bar with the dismiss button at home, the away
    // node elsewhere.
    if (m_he3Node && m_away) {
        const bool home = isAtHome();
        m_he3Node->setVisible(home);
        m_away->setVisible(!home);
    }
    show(FindControl("101/8"), true);
    show(FindControl("101/9"), true);
    show(m_remove, true);
    if (m_nameLabel) {
        m_nameLabel->setString(m_name);
        m_nameLabel->setColor(kWhite);
    }
    if (m_countLabel) {
        m_countLabel->setVisible(true);
        m_countLabel->setString(ZurEvadi::stringWithFormat("%d", m_shipCount));
        m_countLabel->setColor(ForceUI_IsShipTeamFull(m_fleetId) ? kGreen : kWhite);
    }
    std::string frame;
    ForceUI_CardTypeFrame(m_cardType, frame, 2);
    setImage(m_cardFrame, frame.c_str());
    if (!m_cardPicture.empty() && m_cardSprite) {
        setImage(m_cardSprite, m_cardPicture.c_str());
        m_cardSprite->setScale(0.5f);
    }
    if (!m_shipPicture.empty() && m_shipSprite) {
        setImage(m_shipSprite, m_shipPicture.c_str());
        m_shipSprite->setScale(0.7f);
    }
    // Levels count from 0 in the data and from 1 on screen: a stored 4 is shown as 5.
    if (m_levelLabel) UpdateLabelFormat(m_levelLabel, m_level + 1);
    // He3 and capacity come from the cached team record on each redraw, replacing what setGasValue
    // stored before; without a record the old numbers stay.
    if (const MSG_RESP_SHIPTEAMINFO* info = ships()->GetShipTeamInfo(m_fleetId))
        setGasValue(info->cargo, ships()->getMaxStorage(*info));
    if (m_cardLevelLabel) {
        CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
        if (const MSG_RESP_COMMANDERBASEINFO_TEMP* r = commanders->GetBaseInfoById(m_commanderId)) {
            show(m_cardLevelLabel->getParent(), true);
            m_cardLevelLabel->setString(ZurEvadi::stringWithFormat("%d", r->cardLevel + 1));
        }
    }
}

void FleetInfoItem::updateData() {
    if (isFleetCell())
        showFleet();
    else
        showEmpty();
}

void FleetInfoItem::buttonClick() {
    SScale9ButtonItemBase::buttonClick();
}

// ---- taps -----------------------------------------------------------------------------------------

void FleetInfoItem::onClickRemBtn(engine::Node*, void*) {
    engine::Object* target = m_removeTarget.get();
    // The callback receives the address of the cell's own m_fleetId, valid as long as the cell
    // lives, so a receiver that needs the id later has to copy it.
    if (target && m_removeCallback) (target->*m_removeCallback)(this, &m_fleetId);
}

void FleetInfoItem::onClickSupplies(engine::Node*, void*) {
    // Refills as far as the player's stock goes. With capacity 1000, 400 aboard and 250 owned, 600
    // are missing and 250 are requested; with none owned the box offers to buy 600. With nothing
    // missing a toast is shown, and a negative difference does nothing.
    const int missing = m_he3Capacity - m_currentHe3;
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // The player's He3 is unsigned on the wire.
    const uint32_t owned =
        player->getPlayerInfo() ? static_cast<uint32_t>(player->getPlayerResourceInfo()->helium) : 0u;
    if (missing > 0 && owned > 0) {
        const unsigned amount = std::min(static_cast<unsigned>(missing), static_cast<unsigned>(owned));
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(m_fleetId, amount);
    } else if (missing > 0) {
        SBuyResourceBox::show(0, static_cast<uint32_t>(missing), 0, text("FleetListItem3"), this,
                              ENGINE_CALLND(FleetInfoItem::onConfirmSupplyFull), nullptr);
    } else if (missing == 0) {
        Alert::getInstance()->show(text("FleetListItem2"), kToastSeconds);
    }
}

void FleetInfoItem::onConfirmSupplyFull(engine::Node*, void*) {
    // The shortfall is worked out anew, as the fill may have changed while the box was open.
    // FleetListPage::onRespLoadShipteam uses this handler too.
    const int missing = m_he3Capacity - m_currentHe3;
    if (missing > 0)
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(m_fleetId, static_cast<unsigned>(missing));
}
