/*
 * Shows one player of a search result and sends a friend request on tap. setUserInfo copies the
 * page's entry and marks the row dirty; updateData then draws the name, number and portrait from
 * the copy and asks for the profile, whose answer the base class handles. Adding the player also
 * takes the row out of its page.
 */
#include "UI/Friend/FriendSearchItem.h"

#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Friend/FriendSearchPage.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

FriendSearchItem::FriendSearchItem() : FriendPlayerRow(kLayout, "FriendSearchItem") {
    std::memset(&m_entry, 0, sizeof(m_entry));
    // Marks the row as having no player yet, so updateData sends no profile request before an
    // entry is set.
    m_entry.guid = -1;
}

FriendSearchItem::~FriendSearchItem() = default;

FriendSearchItem* FriendSearchItem::create() {
    FriendSearchItem* row = new FriendSearchItem();
    // A failed row is not yet in the autorelease pool, so it is released here.
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool FriendSearchItem::init() {
    return SScale9ButtonItemBase::init();
}

// A missing add button is reported, but the result stays true and the row is simply left without
// that action.
bool FriendSearchItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    bindPortraitButton(ENGINE_CALLND(FriendSearchItem::onPlayerInfoClicked));
    CMScale9Button* add = nullptr;
    if (FindControl(&add, "20"))
        add->setTapFunc(this, ENGINE_CALLND(FriendSearchItem::onAddFriendClicked), nullptr);
    else
        engine::Log::assertFailed("no control \"20\"", __FILE__, "initLayout", __LINE__);
    return true;
}

void FriendSearchItem::onEnter() {
    SScale9ButtonItemBase::onEnter();
}

void FriendSearchItem::onExit() {
    FriendPlayerRow::onExit();
}

void FriendSearchItem::setUserInfo(FriendSearchPage* page, const SearchPlayerInfo* entry) {
    m_page = page;
    takeEntry(m_entry, entry, m_valid);
}

// Draws from the copy without testing m_valid, so a row whose entry was set to null still shows
// its last player and asks for that profile again.
void FriendSearchItem::updateData() {
    if (getTag() == kSampleTag) return;
    if (auto* name = dynamic_cast<engine::LabelTTF*>(FindControl("13")))
        name->setString(utf8FieldText(m_entry.name, sizeof(m_entry.name)));
    if (auto* number = dynamic_cast<engine::LabelTTF*>(FindControl("8/1")))
        number->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_entry.level));
    showPortrait(m_entry.headId, kPortraitScale);
    if (m_entry.guid != -1) askProfile(m_entry.guid);
}

void FriendSearchItem::onPlayerInfoClicked(engine::Node*, void*) {
    UserInfoViewer_Show(m_entry.guid, -1);
}

void FriendSearchItem::onAddFriendClicked(engine::Node*, void*) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ADDFRIEND(m_entry.guid);
    // The list drops the row; keep it alive until the tap is over.
    retain();
    // Balances the retain at the end of the pool's cycle, so the row outlives the removal below.
    autorelease();
    if (m_page) m_page->removeSearchItem(this);
}
