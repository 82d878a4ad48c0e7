/*
 * Binds one stored friend request to the controls of a row. setUserInfo copies the record and
 * marks the row dirty, updateData fills the labels and portrait from that copy and asks for the
 * profile, and onProfile sets the presence markers from the reply. Both answer buttons end in
 * answer(), which drops the stored request, sends the choice and has the page take the row out.
 */
#include "UI/Friend/FriendAuthItem.h"

#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Friend/FriendAuthPage.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
// updateData reads the name by raw byte position, so both constants must follow any change in the
// record's layout.
constexpr size_t kNameOffset = 24;
constexpr size_t kNameWidth = 40;  // bytes 24 to 63
}  // namespace

FriendAuthItem::FriendAuthItem() : FriendPlayerRow(kLayout, "FriendAuthItem") {
    // Clearing starts sizeof(MsgHead) bytes in, so the message head keeps what its construction
    // gave it.
    std::memset(reinterpret_cast<char*>(&m_record) + sizeof(MsgHead), 0, sizeof(m_record) - sizeof(MsgHead));
    m_record.guid = -1;
}

FriendAuthItem::~FriendAuthItem() = default;

FriendAuthItem* FriendAuthItem::create() {
    FriendAuthItem* row = new FriendAuthItem();
    if (!row->init()) {
        // The row is not in the autorelease pool yet, so the reference from new has to be dropped
        // by hand.
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool FriendAuthItem::init() {
    return SScale9ButtonItemBase::init();
}

bool FriendAuthItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    SButton* portrait = nullptr;
    if (FindControl(&portrait, "12"))
        portrait->setTapFunc(this, ENGINE_CALLND(FriendAuthItem::onPlayerInfoClicked));
    else
        engine::Log::assertFailed("no control \"12\"", __FILE__, "initLayout", __LINE__);
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "21"))
        button->setTapFunc(this, ENGINE_CALLND(FriendAuthItem::onConfirmClicked), nullptr);
    else
        engine::Log::assertFailed("no control \"21\"", __FILE__, "initLayout", __LINE__);
    button = nullptr;
    if (FindControl(&button, "20"))
        button->setTapFunc(this, ENGINE_CALLND(FriendAuthItem::onRefuseClicked), nullptr);
    else
        engine::Log::assertFailed("no control \"20\"", __FILE__, "initLayout", __LINE__);
    return true;
}

void FriendAuthItem::onEnter() {
    SScale9ButtonItemBase::onEnter();
}

void FriendAuthItem::onExit() {
    FriendPlayerRow::onExit();
}

void FriendAuthItem::setUserInfo(FriendAuthPage* page, const MSG_RESP_ADDFRIENDAUTH* record) {
    m_page = page;
    if (record) {
        // The whole record is copied, so the row does not depend on the caller's storage after
        // this call.
        std::memcpy(&m_record, record, sizeof(m_record));
        m_valid = true;
    } else {
        m_valid = false;
    }
    // After a null record this is the guid of the previous copy, or -1 in a row that was never
    // filled.
    setID64(m_record.guid);
    setDataDirty(true);
}

void FriendAuthItem::updateData() {
    if (getTag() == kSampleTag) return;
    const char* raw = reinterpret_cast<const char*>(&m_record);
    if (auto* name = dynamic_cast<engine::LabelTTF*>(FindControl("13")))
        name->setString(utf8FieldText(raw + kNameOffset, kNameWidth));
    if (auto* number = dynamic_cast<engine::LabelTTF*>(FindControl("8/1")))
        number->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_record.level));
    showPortrait(m_record.headId, kPortraitScale);
    // A guid of -1 means no request was ever copied in, so there is no player to ask about.
    if (m_record.guid != -1) askProfile(m_record.guid);
}

void FriendAuthItem::onProfile(const char* data) {
    const int64_t away = fieldAt<int64_t>(data, 170);
    // Zero and negative values count as online: 0 shows "19" and hides "15" and "16", while 90
    // does the reverse and prints 90 as a time.
    const bool offline = away > 0;
    if (engine::Node* on = FindControl("19")) on->setVisible(!offline);
    if (engine::Node* off = FindControl("15")) off->setVisible(offline);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(FindControl("16"))) {
        label->setVisible(offline);
        if (offline) label->setString(ZurEvadi::GetTimeFormat(static_cast<int>(static_cast<uint32_t>(away))));
    }
}

void FriendAuthItem::onPlayerInfoClicked(engine::Node*, void*) {
    UserInfoViewer_Show(m_record.guid, -1);
}

void FriendAuthItem::onConfirmClicked(engine::Node*, void*) {
    answer(kAccept);
}

void FriendAuthItem::onRefuseClicked(engine::Node*, void*) {
    answer(kRefuse);
}

void FriendAuthItem::answer(int answer) {
    const int64_t guid = m_record.guid;
    // The stored request goes before the row does, so a rebuild of the page from the store cannot
    // bring the answered row back.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->deleteAuthInfoByGuid(guid);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIENDPASSAUTH(guid, answer);
    // The list drops the row; keep it alive until the tap is over.
    retain();
    // Together with the retain this leaves the count unchanged in the end, but the extra reference
    // lasts until the pool drains, after removeSearchItem has returned.
    autorelease();
    // The page is null until setUserInfo supplies one; then the answer is still sent but no list
    // is touched.
    if (m_page) m_page->removeSearchItem(this);
}
