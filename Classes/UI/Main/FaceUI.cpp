#include "UI/Main/FaceUI.h"

#include "Common/LocalizedString.h"
#include "Common/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

FaceUI* FaceUI::create(const std::string& name) {
    FaceUI* face = new FaceUI();
    if (!face->init(name)) {
        face->release();
        return nullptr;
    }
    face->autorelease();
    return face;
}

bool FaceUI::init(const std::string&) {
    if (!engine::Layer::init()) return false;
    m_shownPlayer = -1;
    m_headKind = 0;
    m_shownLevel = -1;
    m_portrait = ZurEvadi::createSprite("SmallCommandRandom.png");
    if (m_portrait) {
        m_portrait->setScale(0.75f);
        m_portrait->setPosition(engine::Vec2(66.f, -60.f));
        addChild(m_portrait);
    }
    m_levelLabel = engine::LabelTTF::create("1", "Droid Sans", 28, engine::Size2(), engine::LabelTTF::kAlignCenter);
    if (!m_levelLabel) return false;
    m_levelLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_levelLabel->setPosition(engine::Vec2(20.f, -33.f));
    m_levelLabel->setColor(engine::Color3B(246, 255, 205));
    m_levelLabel->setRotation(9.f);
    addChild(m_levelLabel);
    return true;
}

void FaceUI::setLevel(int level) {
    if (level == m_shownLevel) return;
    m_shownLevel = level;
    const std::string text = ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d", false), level + 1);
    m_levelLabel->setString(text.empty() ? ZurEvadi::int2String(level + 1) : text);
}
