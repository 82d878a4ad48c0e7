#include "Common/Effects/CCPlaySound.h"

#include "Platform/AudioPlayer.h"

CCPlaySound* CCPlaySound::create(int soundId) {
    CCPlaySound* action = new CCPlaySound(soundId);
    action->autorelease();
    return action;
}

void CCPlaySound::update(float) {
    AudioPlayer::getInstance()->play(m_soundId);
}

engine::Object* CCPlaySound::copy() const {
    CCPlaySound* action = new CCPlaySound(m_soundId);
    action->setTag(m_tag);
    return action;
}
