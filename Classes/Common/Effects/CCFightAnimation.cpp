#include "Common/Effects/CCFightAnimation.h"

#include "Common/Effects/BaseAnimate.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"

CCFightAnimation* CCFightAnimation::create(AnimateType type, float delay, const engine::Vec2& hitPosition,
                                           bool playSound, float rotation, const engine::Vec2& scale) {
    CCFightAnimation* action = new CCFightAnimation(type, delay, hitPosition, rotation, scale, playSound);
    action->autorelease();
    return action;
}

void CCFightAnimation::update(float) {
    if (BaseAnimate* sprite = ZurEvadi::animateAtNode(m_type, m_delay, m_target, m_hitPosition)) {
        sprite->setRotation(m_rotation);
        sprite->setScaleX(m_scale.x);
        sprite->setScaleY(m_scale.y);
    }
    if (!m_playSound) return;
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::FightAnimation, m_type);
    if (row.empty()) return;
    // A row without a sound plays nothing (-1), never sound 0.
    const char* sound = BaseXMLReader::GetProps(row, "SoudID", "-1");
    AudioPlayer::getInstance()->play(BaseXMLReader::readInt(sound));
}

engine::Object* CCFightAnimation::copy() const {
    CCFightAnimation* action =
        new CCFightAnimation(m_type, m_delay, m_hitPosition, m_rotation, m_scale, m_playSound);
    action->setTag(m_tag);
    return action;
}
