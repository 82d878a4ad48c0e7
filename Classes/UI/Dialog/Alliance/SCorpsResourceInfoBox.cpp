/*
 * Holds one star record and turns the buttons into visits, dialogs or a server request according
 * to the record's state and owner. setInfo must supply the record before the buttons mean
 * anything, since the handlers work from m_info. Entering takes one of two paths: straight to the
 * entry dialog, or through a request whose reply 1957 continues in onNetMsg. Attacking may pass
 * through a confirmation before attackNow. Paths that open a dialog for the star end by hiding the
 * box.
 */
#include "UI/Dialog/Alliance/SCorpsResourceInfoBox.h"

#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetUI.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key), 3.5f);
}

}  // namespace

SCorpsResourceInfoBox::SCorpsResourceInfoBox(int priority) : SFileNode(kLayout, priority) {
    // The record starts as zero bytes, then gets -1 where 0 could pass for a real index or owner.
    // With owner -1, isOwn is false until setInfo has run.
    std::memset(&m_info, 0, sizeof(m_info));
    m_info.starIndex = -1;
    m_info.ownerId = -1;
}

SCorpsResourceInfoBox::~SCorpsResourceInfoBox() {
    engine::Notifier::get().removeAllObservers(this);
}

MSG_RESP_CONSORTIAFIELD_TEMP SCorpsResourceInfoBox::entryOf(const RESSTAR_INFO& info) {
    MSG_RESP_CONSORTIAFIELD_TEMP entry;
    entry.fleetLimit = info.fleetLimit;
    entry.fleetCount = info.fleetCount;
    entry.starId = info.starId;
    entry.starIndex = info.starIndex;
    entry.secondsLeft = info.secondsLeft;
    entry.state = info.state;
    // The level is narrowed to 8 bits here, so it has to stay within -128 to 127.
    entry.level = static_cast<int8_t>(info.starLevel);
    entry.type = info.starType;
    return entry;
}

bool SCorpsResourceInfoBox::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (GetContent()) GetContent()->visit();
    if (FindControl(&m_title, "1/2/10")) CacheLabelFormat(m_title);
    static const char* const kBonus[kBonusLabels] = {"3/2/1", "3/3/1", "3/4/1", "3/5/1", "3/6/1"};
    for (int i = 0; i < kBonusLabels; ++i)
        if (FindControl(&m_bonus[i], kBonus[i])) CacheLabelFormat(m_bonus[i]);
    FindControl(&m_enter, "3/9");
    // The path "10" is looked up from the group "3", so the button is the one at "3/10".
    if (engine::Node* group = FindControl("3")) FindControl(&m_attack, "10", group);
    FindControl(&m_fleets, "3/11");
    FindControl(&m_close, "3/12");
    // The buttons share one handler, which tells them apart by comparing the sender with these
    // pointers.
    for (CMScale9Button* b : {m_enter, m_attack, m_fleets})
        if (b) b->setTapFunc(this, ENGINE_CALLND(SCorpsResourceInfoBox::onButtonClick));
    if (m_close) m_close->setTapFunc(this, ENGINE_CALLND(SCorpsResourceInfoBox::onButtonClick));
    return true;
}

void SCorpsResourceInfoBox::onShow() {
    SFileNode::onShow();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SCorpsResourceInfoBox::onNetMsg), "1957");
}

void SCorpsResourceInfoBox::onHide() {
    SFileNode::onHide();
    engine::Notifier::get().removeObserver(this, "1957");
}

bool SCorpsResourceInfoBox::isOwn() const {
    // A star without owner is nobody's, also for a player without alliance.
    return m_info.ownerId != -1 && m_info.ownerId == SCorpsStarUI::playerAllianceId();
}

void SCorpsResourceInfoBox::setInfo(const RESSTAR_INFO& info) {
    // Stored first, because isOwn and the lookups below read m_info.
    m_info = info;
    const char* affect = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::StarLevel, m_info.starType,
                                                                      m_info.starLevel, "Affect");
    // The attribute is a fraction shown as a percentage: "0.15" gives 15. The five labels get the
    // same value.
    const float bonus = static_cast<float>(std::strtod(affect ? affect : "", nullptr) * 100.0);
    const char* name = SourceCtrl::shareSourceCtrl()->getResStarName(m_info.starIndex);
    // Levels count from 0 in the record and from 1 on screen, so level 2 is shown as 3.
    if (m_title) UpdateLabelFormat(m_title, name ? name : "", m_info.starLevel + 1);
    for (engine::LabelTTF* label : m_bonus)
        if (label) UpdateLabelFormat(label, static_cast<double>(bonus));
    const bool own = isOwn();
    // Exactly one of the two buttons is offered: fleets on an own star, attack on a foreign or
    // ownerless one.
    if (m_fleets) m_fleets->setVisible(own);
    if (m_attack) m_attack->setVisible(!own);
}

void SCorpsResourceInfoBox::close() {
    // The node is only hidden: m_info stays, and a later setInfo can reuse the box.
    setVisible(false);
}

void SCorpsResourceInfoBox::openEntry() {
    SCorpsEnterResourcesUI::open(entryOf(m_info));
}

void SCorpsResourceInfoBox::attackNow() {
    // Set before the dispatch dialog opens, so the type is already in place when that dialog is
    // built.
    GalaxyMapCtrl::shareGalaxyMapCtrl()->viewStarType = static_cast<int8_t>(m_info.starType);
    SDispatchFleetUI::show(-1, m_info.starId, 1, true);
    close();
}

void SCorpsResourceInfoBox::onButtonClick(engine::Node* sender, void*) {
    if (!sender) return;
    const bool own = isOwn();
    if (sender == m_close) {
        close();
    } else if (sender == m_enter) {
        // In state 1 the record at hand is enough: an own star is entered, another one only gives
        // a message.
        if (m_info.state == 1 && own) {
            SCorpsStarUI::visitStar(m_info.starId, m_info.starType, m_info.state);
            openEntry();
            close();
        } else if (m_info.state == 1) {
            toast("SCorpsStarUIItem7");
        } else {
            // In the other states the server is asked first. The box stays open, because it
            // observes 1957 only while visible and onNetMsg finishes the action.
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RES_STAR_INFO(m_info.starId);
            SWaitBox::show(1957, 10.0f);
        }
    } else if (sender == m_attack) {
        // A star in state 1 that is not the player's cannot be attacked; the message ends the
        // action.
        if (m_info.state == 1 && !own) {
            toast("SCorpsStarUIItem2");
            return;
        }
        const MSG_RESP_CONSORTIAMYSELF& mine =
            *PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
        // With room left, say 3 stars held of 5, the attack goes ahead at once. At 5 of 5 the
        // player has to confirm first, and onConfirmAttack carries on from there.
        if (mine.starsHeld < mine.starCapacity) {
            attackNow();
            return;
        }
        const char* name = SourceCtrl::shareSourceCtrl()->getResStarName(m_info.starIndex);
        const std::string text =
            ZurEvadi::stringWithFormat(CCLocalizedString("SCorpsResourceInfoBox_1"), name ? name : "");
        SCommonMsgBox::getSingleton()->showMsgBox(
            1, CCLocalizedString("CommonMsgBox_Title"), text.c_str(), this,
            ENGINE_CALLND(SCorpsResourceInfoBox::onConfirmAttack), 1, engine::Color3B{255, 255, 255},
            CCLocalizedString("SCorpsResourceInfoBox_2"), CCLocalizedString("SCorpsResourceInfoBox_3"), false);
    } else if (sender == m_fleets) {
        if (m_info.state == 0) {
            toast("SCorpsStarUIItem3");
            return;
        }
        SCorpsStarUI::visitStar(m_info.starId, m_info.starType, m_info.state);
        // The entry dialog opens first, so the fleet dialog finds a current dialog and comes up
        // over it. Page 1 is the defend page.
        openEntry();
        SCorpsResourceFleetUI::show(1, m_info.starId, m_info.fleetLimit, m_info.starIndex);
        close();
    }
}

void SCorpsResourceInfoBox::onConfirmAttack(engine::Node*, void* code) {
    // Code 1 from the message box ends here without an attack and leaves this box as it is.
    if (code && *static_cast<int*>(code) == 1) return;
    attackNow();
}

void SCorpsResourceInfoBox::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || msg->GetMsgIDInt() != 1957) return;
    const char* data = msg->getMsgData();
    // The whole record must be present before the copy; a shorter reply is logged and dropped.
    if (!data || msg->GetMsgLength() < static_cast<int>(sizeof(MSG_RESP_RES_STAR_INFO))) {
        engine::Log::print("SCorpsResourceInfoBox::onNetMsg() 1957 of %d bytes is too short", msg->GetMsgLength());
        return;
    }
    MSG_RESP_RES_STAR_INFO reply;
    std::memcpy(&reply, data, sizeof(reply));
    // Index -1 marks a reply without a star, which ends the action silently.
    if (reply.info.starIndex == -1) return;
    if (reply.info.highlight == 1) {
        // The reply only decides which way to go; the star visited is the one in m_info. With
        // highlight 1 the map goes to the star and the current dialog closes, without the entry
        // dialog.
        SCorpsStarUI::visitStar(m_info.starId, m_info.starType, m_info.state);
        MainUICtrl::shareMainUICtrl()->closeDialog();
        return;
    }
    if (!isOwn()) {
        toast("SCorpsStarUIItem6");
        return;
    }
    SCorpsStarUI::visitStar(m_info.starId, m_info.starType, m_info.state);
    openEntry();
    close();
}

engine::Node* SCorpsResourceInfoBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceInfoBox* node = new SCorpsResourceInfoBox(priority);
    // A new node holds one reference. A failed init gives it up and returns null; otherwise
    // autorelease passes it on, so the caller must retain the node to keep it.
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
