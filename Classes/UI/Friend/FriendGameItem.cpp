/*
 * Shows one in-game friend and loads its data on demand. A row without an entry asks its page for
 * the data by index when refreshed, and setUserInfo later supplies the entry; the next refresh
 * fills the controls and asks for the profile. The online state comes from the entry, whereas the
 * time away and the number come from the profile reply in onProfile.
 */
#include "UI/Friend/FriendGameItem.h"

#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Friend/FriendGamePage.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

FriendGameItem::FriendGameItem() : FriendPlayerRow(kLayout, "FriendGameItem") {
    std::memset(&m_entry, 0, sizeof(m_entry));
    // A zeroed guid would pass the >= 0 test in updateData, so -1 marks the entry as having no
    // player.
    m_entry.guid = -1;
}

FriendGameItem::~FriendGameItem() = default;

FriendGameItem* FriendGameItem::create() {
    FriendGameItem* row = new FriendGameItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool FriendGameItem::init() {
    return SScale9ButtonItemBase::init();
}

bool FriendGameItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    bindPortraitButton(ENGINE_CALLND(FriendGameItem::onPlayerInfoClicked));
    return true;
}

void FriendGameItem::onEnter() {
    SScale9ButtonItemBase::onEnter();
}

void FriendGameItem::onExit() {
    FriendPlayerRow::onExit();
}

void FriendGameItem::setUserInfo(FriendGamePage* page, const FriendChatUserInfo* entry) {
    m_page = page;
    // m_valid is handed over as well because a null entry must mark the row empty while m_entry
    // keeps its old content.
    takeEntry(m_entry, entry, m_valid);
}

void FriendGameItem::setFightStatus(bool fighting) {
    m_fight = fighting;
    setDataDirty(true);
}

void FriendGameItem::updateData() {
    if (getTag() == kSampleTag) return;
    if (!m_valid) {
        if (m_page) m_page->requestCurPageByIndex(getIndex());
        // Nothing more can be drawn until the entry arrives, so the flag is cleared to keep the
        // row from repeating its request.
        setDataDirty(false);
        return;
    }
    // This runs before any profile reply, since it needs only the entry.
    setGrayMode(m_entry.online == 0);
    if (auto* name = dynamic_cast<engine::LabelTTF*>(FindControl("13")))
        name->setString(utf8FieldText(m_entry.name, sizeof(m_entry.name)));
    if (auto* second = dynamic_cast<engine::LabelTTF*>(FindControl("18"))) {
        const std::string text = utf8FieldText(m_entry.text, sizeof(m_entry.text));
        second->setString(text);
        // An empty text hides the label, and a later entry with text shows it again.
        second->setVisible(!text.empty());
    }
    showPortrait(m_entry.headId, kPortraitScale);
    // Negative guids, such as the initial -1, name no player and send no request.
    if (m_entry.guid >= 0) askProfile(m_entry.guid);
}

void FriendGameItem::onProfile(const char* data) {
    // Only the value 1 counts as online, and it is read from the entry, not from the reply in
    // data.
    const bool online = m_entry.online == 1;
    if (engine::Node* on = FindControl("19")) on->setVisible(online);
    if (engine::Node* off = FindControl("15")) off->setVisible(!online);
    if (auto* away = dynamic_cast<engine::LabelTTF*>(FindControl("16"))) {
        away->setVisible(!online);
        // The time is read from byte 170 of the reply only for an offline friend; for an online
        // one the label is hidden and keeps its old text.
        if (!online) away->setString(ZurEvadi::GetTimeFormat(static_cast<int>(fieldAt<uint32_t>(data, 170))));
    }
    // The number exists only in the reply, at byte 179, so this label changes when a profile
    // arrives and not in updateData.
    if (auto* number = dynamic_cast<engine::LabelTTF*>(FindControl("8/1")))
        number->setString(
            ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), fieldAt<int32_t>(data, 179)));
}

void FriendGameItem::onPlayerInfoClicked(engine::Node*, void*) {
    UserInfoViewer_Show(m_entry.guid, -1);
}
