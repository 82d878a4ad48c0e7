/*
 * Shows one Facebook friend's name and hands an invite tap to the platform layer. setFBFriendInfo
 * copies the id and name and marks the row dirty, and updateData then writes the name. Until a
 * friend has been set, both the refresh and the tap do nothing.
 */
#include "UI/Friend/FriendFaceBookItem.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/FriendRecords.h"
#include "Platform/PlatformImpl.h"
#include "engine/LabelTTF.h"

FriendFaceBookItem::FriendFaceBookItem() : SScale9ButtonItemBase(kLayout) {}

FriendFaceBookItem::~FriendFaceBookItem() = default;

FriendFaceBookItem* FriendFaceBookItem::create() {
    FriendFaceBookItem* row = new FriendFaceBookItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool FriendFaceBookItem::init() {
    return SScale9ButtonItemBase::init();
}

bool FriendFaceBookItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    // The row takes the size of its loaded layout; without a root it keeps the size it had.
    if (getLayoutRoot()) setContentSize(getLayoutRoot()->getContentSize());
    if (FindControl(&m_nameLabel, "13") == nullptr)
        engine::Log::assertFailed("no control \"13\"", __FILE__, "initLayout", __LINE__);
    // Invite is optional: a layout without it gives rows that cannot invite.
    m_invite = dynamic_cast<CMScale9Button*>(FindControl("14"));
    if (m_invite) m_invite->setTapFunc(this, ENGINE_CALLND(FriendFaceBookItem::onInviteBtnClicked), nullptr);
    return true;
}

void FriendFaceBookItem::setFBFriendInfo(const FaceBookFriendInfo* info) {
    // Null leaves the earlier friend and m_hasFriend as they were, so a filled row stays filled
    // and is only marked dirty.
    if (info) {
        m_facebookId = info->socialId;
        m_name = info->name;
        m_hasFriend = true;
    }
    setDataDirty(true);
}

void FriendFaceBookItem::updateData() {
    if (getTag() == kSampleTag || !m_hasFriend) return;
    if (m_nameLabel) m_nameLabel->setString(utf8FieldText(m_name.data(), m_name.size()));
}

void FriendFaceBookItem::onInviteBtnClicked(engine::Node*, void*) {
    if (!m_hasFriend) return;
    // Without a platform instance the tap has no effect.
    if (PlatformImpl* platform = PlatformImpl::getInstance()) platform->inviteFBFriend(m_facebookId);
}
