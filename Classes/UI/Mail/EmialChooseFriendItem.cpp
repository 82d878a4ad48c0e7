/*
 * Fills one friend row with a portrait and a name. SetItemInfo stores the friend's data and marks
 * the row dirty, and updateData looks the controls up by path each time it runs, so no control
 * pointers are kept.
 */
#include "UI/Mail/EmialChooseFriendItem.h"

#include "Common/Helpers/ZurEvadi.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
// Reports under the name "updateData" with the caller's line, so callers pass __LINE__ from there.
void missing(const char* path, int line) {
    engine::Log::assertFailed(std::string("no control \"") + path + "\"", __FILE__, "updateData", line);
}
}  // namespace

EmialChooseFriendItem::EmialChooseFriendItem() : SScale9ButtonItemBase(kLayout) {}

EmialChooseFriendItem* EmialChooseFriendItem::createWithData(const char* name, uint8_t byte81,
                                                             int64_t playerId, uint8_t headId, int online) {
    EmialChooseFriendItem* row = new EmialChooseFriendItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->SetItemInfo(name, byte81, playerId, headId, online);
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

EmialChooseFriendItem* EmialChooseFriendItem::create() {
    return createWithData("", 1, 0, 0, 0);
}

void EmialChooseFriendItem::SetItemInfo(const char* name, uint8_t byte81, int64_t playerId, uint8_t headId,
                                        int online) {
    // A null name becomes an empty one, since a std::string must not be assigned a null pointer.
    m_name = name ? name : "";
    m_byte81 = byte81;
    m_playerId = playerId;
    m_headId = headId;
    m_online = online;
    setDataDirty(true);
}

bool EmialChooseFriendItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    if (m_root) setContentSize(m_root->getContentSize());
    return true;
}

void EmialChooseFriendItem::updateData() {
    engine::Sprite* portrait = nullptr;
    // A missing portrait is reported and the name is still filled in; a missing name label ends
    // the update.
    if (FindControl(&portrait, "2") == nullptr)
        missing("2", __LINE__);
    else if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(Portrait_GetPortrait(m_headId, false)))
        portrait->setDisplayFrame(frame);
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "3") == nullptr) {
        missing("3", __LINE__);
        return;
    }
    label->setColor(engine::Color3B(0x9E, 0xCB, 0xED));
    label->setString(m_name);
    // The normal colour is set on each update first, so a row reused for an online friend loses
    // its grey. Only 0 counts as offline.
    if (m_online == 0) label->setColor(engine::Color3B(166, 166, 166));
}
