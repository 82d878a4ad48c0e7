#include "UI/SpacePort/ShipTeamBody.h"

#include <new>

#include "Common/BaseAnimate.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr int kGlOne = 1;
constexpr int kGlSrcAlpha = 0x0302;

// Per facing: flame offset, mirrors and anchor (the flame table of the group).
struct FlameSpot {
    bool secondSprite;
    bool shipMirrored;
    bool fromRight;  // the flame point is measured from the sprite's right edge
    engine::Vec2 offset;
    bool flipX;
    bool flipY;
    engine::Vec2 anchor;
};
const FlameSpot kFlame[4] = {
    {false, false, false, {50, -16}, true, true, {0.796f, 0.364f}},
    {false, true, true, {-50, -16}, false, true, {0.204f, 0.364f}},
    {true, false, false, {-50, 16}, false, false, {0.204f, 0.636f}},
    {true, true, true, {50, 16}, true, false, {0.796f, 0.636f}},
};

void dropRetained(engine::Sprite*& sprite) {
    if (sprite) sprite->release();
    sprite = nullptr;
}

}  // namespace

std::string ShipTeamBody::tableImageName(const std::string& name, const char* where) {
    const bool absolute =
        !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
    if (absolute || name.find("..") != std::string::npos) {
        engine::Log::print("%s picture \"%s\" refused: absolute or holding \"..\"", where, name.c_str());
        return std::string();
    }
    return name;
}

ShipTeamBody* ShipTeamBody::create(int shipBodyId, int slot, int facing) {
    ShipTeamBody* body = new (std::nothrow) ShipTeamBody();
    if (body && body->initWithData(nullptr, shipBodyId, slot, facing, false, false, false)) {
        body->autorelease();
        return body;
    }
    delete body;
    return nullptr;
}

ShipTeamBody* ShipTeamBody::createWithData(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record, int slot, int facing,
                                           bool attacker, bool left) {
    if (!record || slot < 0 || slot >= kTeamSlotCount) {
        engine::Log::print("ShipTeamBody::createWithData() no record or slot %d out of range", slot);
        return nullptr;
    }
    ShipTeamBody* body = new (std::nothrow) ShipTeamBody();
    if (body && body->initWithData(record, record->slots[slot].bodyId, slot, facing, attacker, left, true)) {
        body->autorelease();
        return body;
    }
    delete body;
    return nullptr;
}

ShipTeamBody::~ShipTeamBody() {
    dropRetained(m_pSprite1);
    dropRetained(m_pSprite2);
    dropRetained(m_pFlame);
}

bool ShipTeamBody::initWithData(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record, int shipBodyId, int slot,
                                int facing, bool attacker, bool left, bool closeUp) {
    if (!init()) {
        engine::Log::print("TeamBody::initWithData() Error");
        return false;
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_bodyIndex = slot;
    m_direction = 0;
    if (closeUp) {
        m_isAttacker = attacker;
        m_isLeft = left;
        m_pTeamData = record;
        m_pBodyData = &record->slots[slot];
    }

    PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, shipBodyId);
    if (row.empty()) {
        engine::Log::print("shipBodyInfo Not found: %d", shipBodyId);
        return false;
    }
    const char* where = "ShipTeamBody::initWithData()";
    engine::Sprite** sprites[2] = {&m_pSprite1, &m_pSprite2};
    const char* keys[2] = {"ImageFile1", "ImageFile2"};
    for (int i = 0; i < 2; ++i) {
        std::string name = tableImageName(BaseXMLReader::GetProps(row, keys[i], ""), where);
        if (!name.empty()) name += ".png";
        engine::Sprite* s = ZurEvadi::createSprite(name);
        if (!s) {
            engine::Log::print("%s no picture for %s of body %d", where, keys[i], shipBodyId);
            return false;
        }
        s->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        s->setCascadeOpacityEnabled(true);
        s->retain();
        *sprites[i] = s;
    }

    m_pBodySprite = ZurEvadi::createSprite("NullFrame.png");
    if (!m_pBodySprite) return false;
    addChild(m_pBodySprite);

    m_flame1Pos = engine::parseVec2(BaseXMLReader::GetProps(row, "Flame1", "{0,0}"));
    m_flame2Pos = engine::parseVec2(BaseXMLReader::GetProps(row, "Flame2", "{0,0}"));

    m_pFlame = ZurEvadi::createSprite(m_isLeft ? "ShipFlame1.png" : "ShipFlame2.png");
    if (!m_pFlame) return false;
    m_pFlame->retain();
    m_pFlame->setCascadeOpacityEnabled(true);
    m_pFlame->setBlendFunc(engine::BlendPair(kGlSrcAlpha, kGlOne));
    m_pFlame->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.5f, 0.8f), engine::ActionScaleTo::create(0.5f, 1.0f)})));

    if (facing < 0 || facing > 3) {
        engine::Log::print("%s facing %d out of range, facing 0 taken", where, facing);
        facing = 0;
    }
    setDirection(facing);

    if (closeUp) {
        const std::string count = ZurEvadi::stringWithFormat("%d", int{m_pBodyData->shipCount});
        m_pNumberLabel = engine::LabelBMFont::create(count, m_isLeft ? "digital_fnt_blue.fnt" : "digital_fnt_red.fnt");
        if (m_pNumberLabel) {
            m_pNumberLabel->setAnchorPoint(m_isLeft ? engine::Vec2(0.f, 0.5f) : engine::Vec2(1.f, 0.5f));
            m_pNumberLabel->setPosition(m_isLeft ? engine::Vec2(-50, -25) : engine::Vec2(50, -25));
            addChild(m_pNumberLabel);
        }
        if (!m_pSmoke && m_pTeamData->shields[slot] == 0) {
            const engine::Size2 size = m_pBodySprite->getContentSize();
            BaseAnimate* smoke = ZurEvadi::animateAtNodeRepeat(
                kSmokeAnimation, m_pBodySprite, engine::Vec2(size.width / 2, size.height / 2), 0);
            if (smoke && (m_direction == 0 || m_direction == 3)) {
                const engine::Vec2 anchor = smoke->getAnchorPoint();
                smoke->setAnchorPoint(engine::Vec2(1.f - anchor.x, anchor.y));
                smoke->setFlipX(true);
            }
            m_pSmoke = smoke;
        }
    }
    return true;
}

void ShipTeamBody::setDirection(TeamBodyDirection direction) {
    if (direction < 0 || direction > 3) {
        engine::Log::print("Assert failed: setDirection Error1");
        engine::Log::print("Assert failed: setDirection Error2");
        return;
    }
    const FlameSpot& spot = kFlame[direction];
    engine::Sprite* chosen = spot.secondSprite ? m_pSprite2 : m_pSprite1;
    chosen->setFlipX(spot.shipMirrored);
    const bool visible = m_pFlame->isVisible();
    if (m_pFlame->getParent()) m_pFlame->removeFromParentAndCleanup(false);  // keeps the pulse
    if (chosen != m_pBodySprite) {
        if (m_pBodySprite) m_pBodySprite->removeFromParentAndCleanup(true);
        m_pBodySprite = chosen;
        addChild(m_pBodySprite);
    }
    m_direction = direction;

    const float w = m_pBodySprite->getContentSize().width;
    const engine::Vec2 point = spot.secondSprite ? m_flame2Pos : m_flame1Pos;
    const engine::Vec2 base = spot.fromRight ? engine::Vec2(w - point.x, point.y) : point;
    m_pFlame->setPosition(base + spot.offset);
    m_pFlame->setFlipX(spot.flipX);
    m_pFlame->setFlipY(spot.flipY);
    m_pFlame->setAnchorPoint(spot.anchor);
    m_pBodySprite->addChild(m_pFlame, spot.flipY ? -1 : 1);
    m_pFlame->setVisible(visible);
}

float ShipTeamBody::runAttackAnimation(AnimateType anim, float delay) {
    engine::Log::print("%s %d", "runAttackAnimation", 765);
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::FightAnimation, anim);
    if (row.empty()) {
        engine::Log::print("%s, cannot find id %d", "runAttackAnimation", anim);
        return 0.f;
    }
    BaseAnimate* effect = BaseAnimate::create();
    if (!effect) {
        engine::Log::print("%s    address[0x%X]", "runAttackAnimation", 0u);
        return 0.f;
    }
    const float rowDelay =
        static_cast<float>(engine::leadingNumber(BaseXMLReader::GetProps(row, "DelayTime", "0")));
    effect->setAnchorPoint(engine::parseVec2(BaseXMLReader::GetProps(row, "Center", "{0.5,0.5}")));
    addChild(effect);
    effect->setScale(2.f);
    effect->setRotation(m_isLeft ? 26.5f : 206.5f);
    const std::string prefix =
        tableImageName(BaseXMLReader::GetProps(row, "AnimationName", ""), "ShipTeamBody::runAttackAnimation()");
    engine::ActionAnimate* frames =
        prefix.empty() ? nullptr
                       : ZurEvadi::animateWithPrefixAndDelay(
                             prefix, BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "FrameNum", "0")),
                             rowDelay, true, 1, 1);
    const float wait = delay > 0.f ? delay : 0.f;
    effect->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(wait), frames,
         engine::ActionCall::create(effect, ENGINE_CALL(BaseAnimate::removeFromParent))}));

    m_attackSoundId = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "SoudID", "-1"));
    const int sound = m_attackSoundId;
    // The id is allocated when the call runs, so a group removed before it leaks nothing.
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(wait),
         engine::ActionCall::create(this, [this, sound] { playAttackAudio(this, new int(sound)); })}));
    attackShake();
    return delay + rowDelay;
}

void ShipTeamBody::playAttackAudio(engine::Node*, void* data) {
    int* id = static_cast<int*>(data);
    if (id && m_attackSoundId != -1) AudioPlayer::getInstance()->play(*id);
    delete id;
}

void ShipTeamBody::attackShake() {
    engine::Log::print("%s", "attackShake");
    if (!m_pBodySprite) return;
    const engine::Vec2 back = m_isLeft ? engine::Vec2(-10, 5) : engine::Vec2(10, -5);
    m_pBodySprite->runAction(engine::ActionSequence::create(
        {engine::ActionEase::easeOut(engine::ActionMoveBy::create(0.1f, back), 2.f),
         engine::ActionEase::easeIn(engine::ActionMoveBy::create(0.2f, engine::Vec2(-back.x, -back.y)), 2.f)}));
}

void ShipTeamBody::shakeTwice(const engine::Vec2& by) {
    if (!m_pBodySprite) return;
    const engine::Vec2 back(-by.x, -by.y);
    m_pBodySprite->runAction(engine::ActionSequence::create(
        {engine::ActionMoveBy::create(0.075f, by), engine::ActionMoveBy::create(0.075f, back),
         engine::ActionMoveBy::create(0.075f, by), engine::ActionMoveBy::create(0.075f, back)}));
}

void ShipTeamBody::hitShake() {
    engine::Log::print("%s", "hitShake");
    shakeTwice(m_isLeft ? engine::Vec2(-10, 5) : engine::Vec2(10, -5));
}

void ShipTeamBody::deadShake() {
    engine::Log::print("%s", "deadShake");
    shakeTwice(m_isLeft ? engine::Vec2(-10, 5) : engine::Vec2(10, -5));
}

void ShipTeamBody::setScale(float scale) {
    if (m_pSprite1) m_pSprite1->setScale(scale);
    if (m_pSprite2) m_pSprite2->setScale(scale);
    if (m_pBodySprite) m_pBodySprite->setScale(scale);
}

void ShipTeamBody::setNumberVisible(bool visible) {
    if (m_pNumberLabel) m_pNumberLabel->setVisible(visible);
}

void ShipTeamBody::setFlameVisible(bool visible) {
    if (m_pFlame) m_pFlame->setVisible(visible);
}

void ShipTeamBody::resetBodySpritePos() {
    if (m_pBodySprite) m_pBodySprite->setPosition(engine::Vec2(0, 0));
}
