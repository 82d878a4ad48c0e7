#include "UI/Friend/FriendSearchItem.h"

#include <cstring>

#include "Common/CMScale9Button.h"
#include "Common/LocalizedString.h"
#include "Common/SButton.h"
#include "Common/SMessage.h"
#include "Common/Utf8Sequence.h"
#include "Common/ZurEvadi.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Friend/FriendSearchPage.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kProfile = "1624";
constexpr int kProfileLength = 184;

template <class T>
T fieldAt(const char* data, size_t offset) {
    T v{};
    std::memcpy(&v, data + offset, sizeof(T));
    return v;
}
}  // namespace

FriendSearchItem::FriendSearchItem() : SScale9ButtonItemBase(kLayout) {
    std::memset(&m_entry, 0, sizeof(m_entry));
    m_entry.guid = -1;
}

FriendSearchItem::~FriendSearchItem() {
    engine::Notifier::get().removeObserver(this, kProfile);
}

FriendSearchItem* FriendSearchItem::create() {
    FriendSearchItem* row = new FriendSearchItem();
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

bool FriendSearchItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    SButton* portrait = nullptr;
    if (FindControl(&portrait, "12"))
        portrait->setTapFunc(this, ENGINE_CALLND(FriendSearchItem::onPlayerInfoClicked));
    else
        engine::Log::assertFailed("no control \"12\"", __FILE__, "initLayout", __LINE__);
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
    engine::Notifier::get().removeObserver(this, kProfile);
    SScale9ButtonItemBase::onExit();
}

void FriendSearchItem::setUserInfo(FriendSearchPage* page, const SearchPlayerInfo* entry) {
    m_page = page;
    if (entry) {
        std::memcpy(&m_entry, entry, sizeof(m_entry));
        m_valid = true;
    } else {
        m_valid = false;
    }
    setID64(m_entry.guid);
    setDataDirty(true);
}

void FriendSearchItem::updateData() {
    if (getTag() == kSampleTag) return;
    if (auto* name = dynamic_cast<engine::LabelTTF*>(FindControl("13")))
        name->setString(utf8FieldText(m_entry.name, sizeof(m_entry.name)));
    if (auto* number = dynamic_cast<engine::LabelTTF*>(FindControl("8/1")))
        number->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_entry.level));
    SButton* portrait = nullptr;
    if (FindControl(&portrait, "12")) {
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(Portrait_GetPortrait(m_entry.headId, false))) {
            portrait->setDownFrame(frame);
            portrait->setUpFrame(frame);
            portrait->setDisplayFrame(frame);
        }
        portrait->setScale(kPortraitScale);
    }
    if (m_entry.guid != -1) {
        engine::Notifier& n = engine::Notifier::get();
        n.removeObserver(this, kProfile);
        n.addObserver(this, ENGINE_NOTIFY(FriendSearchItem::onRecvUserInfo), kProfile);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(m_entry.guid, -1, -1, -1, "");
    }
}

void FriendSearchItem::onRecvUserInfo(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || msg->getMsgData() == nullptr || msg->GetMsgLength() < kProfileLength) {
        engine::Log::print("FriendSearchItem::onRecvUserInfo() short record: ignored");
        return;
    }
    const char* data = msg->getMsgData();
    if (fieldAt<int64_t>(data, 4) != m_entry.guid) return;
    engine::Notifier::get().removeObserver(this, kProfile);
    m_level = fieldAt<uint8_t>(data, 114);
    m_allianceId = fieldAt<int64_t>(data, 120);
    m_allianceName = utf8FieldText(data + 52, 32);
    if (engine::Node* emblem = FindControl("14/1")) {
        if (m_allianceId > 0) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(emblem))
                if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat(
                        "corp_%d.png", static_cast<int>(fieldAt<uint8_t>(data, 183)))))
                    sprite->setDisplayFrame(frame);
            emblem->setVisible(true);
        } else {
            emblem->setVisible(false);
        }
    }
    if (auto* alliance = dynamic_cast<engine::LabelTTF*>(FindControl("14/2")))
        alliance->setString(m_allianceName);
    if (auto* level = dynamic_cast<engine::LabelTTF*>(FindControl("17")))
        level->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_level + 1));
}

void FriendSearchItem::onPlayerInfoClicked(engine::Node*, void*) {
    UserInfoViewer_Show(m_entry.guid, -1);
}

void FriendSearchItem::onAddFriendClicked(engine::Node*, void*) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ADDFRIEND(m_entry.guid);
    // The list drops the row; keep it alive until the tap is over.
    retain();
    autorelease();
    if (m_page) m_page->removeSearchItem(this);
}
