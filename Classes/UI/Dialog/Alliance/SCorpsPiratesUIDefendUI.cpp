/*
 * Fills a list with the alliance's members, shows the chosen one and sends the pirate request for
 * that member. A choice runs onMemberClick, which splits on whether the row already holds a
 * profile: without one it asks for it and stops. The reply arrives as notification "1624", is
 * stored in its row and, if that row is still m_current, runs onMemberClick again to finish the
 * job. The dialog's tag must hold the difficulty before go is tapped, because it is sent with the
 * request.
 */
#include "UI/Dialog/Alliance/SCorpsPiratesUIDefendUI.h"

#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsPiratesUIMemberItem.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

SCorpsPiratesUIDefendUI::SCorpsPiratesUIDefendUI() : SDialogBase(kLayout, kPriority) {}

SCorpsPiratesUIDefendUI::~SCorpsPiratesUIDefendUI() {
    engine::Notifier::get().removeAllObservers(this);
}

void SCorpsPiratesUIDefendUI::preInit() {
    SDialogBase::preInit();
}

void SCorpsPiratesUIDefendUI::afterInit() {
    SDialogBase::afterInit();
    FindControl(&m_portrait, "41/1/1");
    FindControl(&m_name, "41/1/2");
    // The layout's text serves as the format that onMemberClick fills with the level, so it is
    // cached before the first update.
    if (FindControl(&m_level, "41/1/3")) CacheLabelFormat(m_level);
    FindControl(&m_members, "42/4");
    FindControl(&m_map, "10");
    FindControl(&m_go, "42/7");
    FindControl(&m_back, "42/8");
    if (m_go) m_go->setTapFunc(this, ENGINE_CALLND(SCorpsPiratesUIDefendUI::onGoClick));
    if (m_back) m_back->setTapFunc(this, ENGINE_CALLND(SCorpsPiratesUIDefendUI::onBackClick));
    if (m_members) m_members->setCallback(this, ENGINE_CALLND(SCorpsPiratesUIDefendUI::onMemberClick));
    // A missing control is only logged and the dialog carries on, which is why the other methods
    // test these pointers before use.
    if (getLayoutRoot() && (!m_members || !m_go || !m_back))
        engine::Log::print("SCorpsPiratesUIDefendUI::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
}

void SCorpsPiratesUIDefendUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps a single registration if the dialog is entered twice. The observer must
    // be in place before UpdateData, which can send the request that 1624 answers.
    center.removeObserver(this, "1624");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsPiratesUIDefendUI::onRequestUserInfo), "1624");
    UpdateData();
}

void SCorpsPiratesUIDefendUI::onExit() {
    engine::Notifier::get().removeObserver(this, "1624");
    SDialogBase::onExit();
}

void SCorpsPiratesUIDefendUI::UpdateData() {
    if (!m_members) return;
    const auto& members = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMember();
    if (members.empty()) return;
    // m_current points at one of the rows about to be removed, so it is cleared first. The null
    // also tells the check at the end whether selecting the first row has already run the
    // callback.
    m_current = nullptr;
    m_members->removeAllButton();
    for (const auto& kept : members) {
        SCorpsPiratesUIMemberItem* row = SCorpsPiratesUIMemberItem::create();
        if (!row) continue;
        row->setInfo(kept.second);
        m_members->addRadioButton(row);
    }
    // The map key is used as a row id here, so it must equal the guid that setInfo gave the row;
    // otherwise rowOf returns null and onMemberClick does nothing.
    const int64_t first = members.begin()->first;
    m_members->setSelectedID64(first, true);
    // The list marks its first row when it is added: no change, no callback.
    if (!m_current) onMemberClick(rowOf(first), nullptr);
}

SCorpsPiratesUIMemberItem* SCorpsPiratesUIDefendUI::rowOf(int64_t guid) const {
    if (!m_members) return nullptr;
    for (SScale9Button* b : m_members->getButtons())
        if (b && b->getID64() == guid) return dynamic_cast<SCorpsPiratesUIMemberItem*>(b);
    return nullptr;
}

void SCorpsPiratesUIDefendUI::onMemberClick(engine::Node* sender, void*) {
    SCorpsPiratesUIMemberItem* row = dynamic_cast<SCorpsPiratesUIMemberItem*>(sender);
    if (!row) return;
    m_current = row;
    const MSG_RESP_CONSORTIAMEMBER_TEMP& member = row->getMember();
    if (m_name) m_name->setString(row->memberName());
    // Levels count from 0 in the record and from 1 on screen: a stored 4 shows as 5.
    if (m_level) UpdateLabelFormat(m_level, member.level + 1);
    NetCtrl* net = NetCtrl::shareNetCtrl();
    // First pass for a member without a profile. The requests below wait for the second pass,
    // because the space port's id is part of the profile.
    if (!row->hasUserInfo()) {
        net->get_MSG_REQUEST_USERINFO(member.guid, -1, -1, -1, "");
        return;
    }
    const MSG_RESP_USERINFO& profile = row->getUserInfo();
    // The button's enabled state doubles as the protection flag: onGoClick reads it back to choose
    // between the toast and the request.
    if (m_go) m_go->Enabled(profile.peaceEnd == 0);
    net->get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(member.guid);
    net->get_MSG_REQUEST_SPACEINFO(profile.secondId);  // the member's space port
    if (m_portrait)
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(Portrait_GetPortrait(profile.headId, false)))
            m_portrait->setDisplayFrame(frame);
}

void SCorpsPiratesUIDefendUI::onRequestUserInfo(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    // The copy below reads a whole record, so a shorter message is dropped; a longer one is
    // accepted and its tail ignored.
    if (msg->GetMsgLength() < static_cast<int>(sizeof(MSG_RESP_USERINFO))) {
        engine::Log::print("SCorpsPiratesUIDefendUI::onRequestUserInfo() record of %d bytes, %d needed",
                           msg->GetMsgLength(), static_cast<int>(sizeof(MSG_RESP_USERINFO)));
        return;
    }
    MSG_RESP_USERINFO profile;
    std::memcpy(static_cast<void*>(&profile), msg->getMsgData(), sizeof(profile));
    // Ends both texts inside their fields, even when the message fills them to the last byte.
    profile.name[sizeof(profile.name) - 1] = '\0';
    profile.allianceName[sizeof(profile.allianceName) - 1] = '\0';
    // The row is looked up by guid because the choice may have changed, or the list been rebuilt,
    // since the request. A profile without a row is dropped.
    SCorpsPiratesUIMemberItem* row = rowOf(profile.guid);
    if (!row) return;
    row->setUserInfo(profile);
    // For a row no longer chosen the profile just waits in the row, and a later choice then
    // finishes in one pass.
    if (row == m_current) onMemberClick(row, nullptr);
}

void SCorpsPiratesUIDefendUI::onGoClick(engine::Node*, void*) {
    if (!m_current || !m_current->hasUserInfo()) return;
    if (m_go && !m_go->getEnabled()) {
        Alert::getInstance()->show(CCLocalizedString("GalaxyText2", "GalaxyText2"), kToastSeconds);
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAPIRATE(m_current->getUserInfo().guid, getTag());
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

void SCorpsPiratesUIDefendUI::onBackClick(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}
