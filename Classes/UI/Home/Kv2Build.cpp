#include "UI/Home/Kv2Build.h"

#include "Common/ZurEvadi.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

Kv2Build* Kv2Build::create(int buildType, const std::string& frameName) {
    Kv2Build* b = new Kv2Build();
    if (!b->initWith(buildType, frameName)) {
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Kv2Build::initWith(int buildType, const std::string& frameName) {
    if (!init()) return false;
    m_buildType = buildType;
    m_sprite = ZurEvadi::createSprite(frameName);
    if (!m_sprite) return false;
    m_sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_sprite, 0);
    setContentSize(m_sprite->getContentSize());
    return true;
}

bool Kv2Build::touchInFrameRect(engine::Touch* touch) const {
    if (!m_sprite || !touch) return false;
    const engine::Vec2 p = m_sprite->convertTouchToNodeSpace(touch);
    const engine::Size2& s = m_sprite->getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

void Kv2Build::showTaskGuideArrow() {
    if (engine::Node* old = getChildByTag(kArrowTag)) removeChild(old, true);
    engine::Sprite* arrow = ZurEvadi::createSprite(kArrowFrame);
    if (!arrow) return;
    const float top = m_sprite ? m_sprite->getContentSize().height / 2 : 0.f;
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    arrow->setPosition(0, top);
    addChild(arrow, 10, kArrowTag);
    arrow->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionMoveBy::create(0.4f, engine::Vec2(0, 15)), engine::ActionMoveBy::create(0.4f, engine::Vec2(0, -15))})));
}
