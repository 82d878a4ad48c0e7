/*
 * Fills a player row from a profile that arrives later through the notifier. askProfile remembers
 * the guid, starts observing and sends the request; onRecvUserInfo ignores records for other
 * players, stops observing at the first match, updates the level and alliance, and hands the raw
 * record to onProfile. Leaving the stage or destroying the row also ends the wait.
 */
#include "UI/Friend/FriendPlayerRow.h"

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kProfile = "1624";
}  // namespace

FriendPlayerRow::FriendPlayerRow(const char* layout, const char* className)
    : SScale9ButtonItemBase(layout), m_className(className) {}

FriendPlayerRow::~FriendPlayerRow() {
    engine::Notifier::get().removeObserver(this, kProfile);
}

void FriendPlayerRow::onExit() {
    engine::Notifier::get().removeObserver(this, kProfile);
    SScale9ButtonItemBase::onExit();
}

void FriendPlayerRow::bindPortraitButton(engine::CallNDFn onTap) {
    SButton* portrait = nullptr;
    if (FindControl(&portrait, "12"))
        portrait->setTapFunc(this, onTap);
    else
        engine::Log::assertFailed("no control \"12\"", __FILE__, "initLayout", __LINE__);
}

// The frame is set for the up, down and current display, so a press does not bring back the old
// picture. Without a frame the old picture stays, but the scale is still applied.
void FriendPlayerRow::showPortrait(int headId, float scale) {
    SButton* portrait = nullptr;
    if (!FindControl(&portrait, "12")) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(Portrait_GetPortrait(headId, false))) {
        portrait->setDownFrame(frame);
        portrait->setUpFrame(frame);
        portrait->setDisplayFrame(frame);
    }
    portrait->setScale(scale);
}

void FriendPlayerRow::askProfile(int64_t guid) {
    engine::Notifier& n = engine::Notifier::get();
    // Refreshes can ask repeatedly; removing first keeps a single registration. The guid is stored
    // before observing, so an answer is compared with the new one.
    n.removeObserver(this, kProfile);
    m_askedGuid = guid;
    n.addObserver(this, ENGINE_NOTIFY(FriendPlayerRow::onRecvUserInfo), kProfile);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(guid, -1, -1, -1, "");
}

void FriendPlayerRow::onRecvUserInfo(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || msg->getMsgData() == nullptr || msg->GetMsgLength() < kProfileLength) {
        engine::Log::print("%s::onRecvUserInfo() short record: ignored", m_className);
        return;
    }
    const char* data = msg->getMsgData();
    // Several rows can wait on the same notification, so a record for another guid is normal: this
    // row returns and stays registered.
    if (fieldAt<int64_t>(data, 4) != m_askedGuid) return;
    engine::Notifier::get().removeObserver(this, kProfile);
    m_level = fieldAt<uint8_t>(data, 114);
    m_allianceId = fieldAt<int64_t>(data, 120);
    m_allianceName = utf8FieldText(data + 52, 32);
    if (engine::Node* emblem = FindControl("14/1")) {
        if (m_allianceId > 0) {
            // The picture number is byte 183, the last one the length check covers: a value of 7
            // loads "corp_7.png". An alliance id of 0 or below hides the emblem instead.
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
    // The stored level counts from 0, so 0 is shown as 1 and 29 as 30; getLevel returns the stored
    // value without the 1.
    if (auto* level = dynamic_cast<engine::LabelTTF*>(FindControl("17")))
        level->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_level + 1));
    // Runs last, so an override sees the new level and alliance and can ask again, the old
    // registration being gone.
    onProfile(data);
}
