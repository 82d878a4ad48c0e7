/*
 * Draws one ship group and, in the close-up fight, plays its attacks and the hits it takes. Two
 * hull sprites are kept for the whole life of the group and one of them is shown at a time, with a
 * single flame moved between them as the facing changes. A group made with createWithData() works
 * directly on the caller's fight-init record: each shot changes shields, structure and ship count
 * there and passes the losses on to the fleet node of the battle map. A hit first shows its bars,
 * numbers and effects, then a timed sequence on the group explodes it if it is empty and clears
 * the display. A group made with create() has no record and only serves as a picture.
 */
#include "UI/SpacePort/ShipTeamBody.h"

#include <cstdlib>
#include <new>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/FightRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/SpacePort/ShipTeam.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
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
    // Picks the hull picture: facings 0 and 1 use the first, 2 and 3 the second.
    bool secondSprite;
    bool shipMirrored;
    bool fromRight;  // the flame point is measured from the sprite's right edge
    engine::Vec2 offset;
    bool flipX;
    bool flipY;
    engine::Vec2 anchor;
};
// Row 1 mirrors row 0 and row 3 mirrors row 2: the x offset changes sign and the anchor becomes 1
// - x, as in 1 - 0.796 = 0.204.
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

// Names from the data tables become file names, so absolute paths, drive forms such as "C:ship"
// and names containing ".." are turned away. The result is then empty, and callers must not append
// an extension to it.
std::string ShipTeamBody::tableImageName(const std::string& name, const char* where) {
    const bool absolute =
        !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
    if (absolute || name.find("..") != std::string::npos) {
        engine::Log::print("%s picture \"%s\" refused: absolute or holding \"..\"", where, name.c_str());
        return std::string();
    }
    return name;
}

// Passes no record, so the record pointers stay null: the group gets no number label,
// getShipCount() gives 0 and reduceShieldAndStructure() refuses to run.
ShipTeamBody* ShipTeamBody::create(int shipBodyId, int slot, int facing) {
    ShipTeamBody* body = new (std::nothrow) ShipTeamBody();
    if (body && body->initWithData(nullptr, shipBodyId, slot, facing, false, false, false)) {
        body->autorelease();
        return body;
    }
    delete body;
    return nullptr;
}

// Keeps the pointer to the record instead of a copy, so the record must live at least as long as
// the group.
ShipTeamBody* ShipTeamBody::createWithData(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record, int slot, int facing,
                                           bool attacker, bool left) {
    // The slot is checked before it is used to index the record's slots below.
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

// Balances the retains of initWithData(), also after one that failed halfway, since sprites not
// reached are still null. m_pBodySprite is not released because it holds no retain of its own.
ShipTeamBody::~ShipTeamBody() {
    dropRetained(m_pSprite1);
    dropRetained(m_pSprite2);
    dropRetained(m_pFlame);
}

// The order matters: side and record first, then the two hulls, a placeholder body, the flame, and
// only then the facing, which needs all of them. A false return leaves the clean-up to the
// destructor.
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
        // Only one hull is a child at a time; without this reference the other would be freed once
        // the autorelease pool drains.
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
    // Source alpha with a destination factor of one adds the flame's light to what is behind it
    // instead of covering it.
    m_pFlame->setBlendFunc(engine::BlendPair(kGlSrcAlpha, kGlOne));
    // One pulse shrinks the flame to 0.8 and brings it back to 1.0, one second in all, without
    // end.
    m_pFlame->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.5f, 0.8f), engine::ActionScaleTo::create(0.5f, 1.0f)})));

    // Corrected here because setDirection() only logs and returns for a bad facing, which would
    // leave the placeholder on show and the flame unattached.
    if (facing < 0 || facing > 3) {
        engine::Log::print("%s facing %d out of range, facing 0 taken", where, facing);
        facing = 0;
    }
    setDirection(facing);

    if (closeUp) {
        const std::string count = ZurEvadi::stringWithFormat("%d", int{m_pBodyData->shipCount});
        m_pNumberLabel = engine::LabelBMFont::create(count, m_isLeft ? "digital_fnt_blue.fnt" : "digital_fnt_red.fnt");
        if (m_pNumberLabel) {
            // The label is anchored on its outer edge at x -50 or 50, so a longer number grows
            // towards the middle of the group.
            m_pNumberLabel->setAnchorPoint(m_isLeft ? engine::Vec2(0.f, 0.5f) : engine::Vec2(1.f, 0.5f));
            m_pNumberLabel->setPosition(m_isLeft ? engine::Vec2(-50, -25) : engine::Vec2(50, -25));
            addChild(m_pNumberLabel);
        }
        // A group whose shield is already at 0 when the fight view opens smokes from the start.
        if (!m_pSmoke && m_pTeamData->shields[slot] == 0) startSmoke();
    }
    return true;
}

// The smoke becomes a child of the hull now shown and therefore moves with its shakes.
void ShipTeamBody::startSmoke() {
    if (!m_pBodySprite) return;
    const engine::Size2 size = m_pBodySprite->getContentSize();
    BaseAnimate* smoke = ZurEvadi::animateAtNodeRepeat(kSmokeAnimation, m_pBodySprite,
                                                       engine::Vec2(size.width / 2, size.height / 2), 0);
    if (smoke && (m_direction == 0 || m_direction == 3)) {
        const engine::Vec2 anchor = smoke->getAnchorPoint();
        // Flipping the picture alone would shift it about its anchor. Mirroring the anchor too,
        // for example from 0.3 to 0.7, keeps the same point of the smoke on the hull's centre.
        smoke->setAnchorPoint(engine::Vec2(1.f - anchor.x, anchor.y));
        smoke->setFlipX(true);
    }
    m_pSmoke = smoke;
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
    // The flame has to leave before the old hull is removed with cleanup, which would otherwise
    // reach the flame as its child.
    if (m_pFlame->getParent()) m_pFlame->removeFromParentAndCleanup(false);  // keeps the pulse
    // Turning between 0 and 1, or between 2 and 3, keeps the hull and only flips it, so actions
    // running on it go on.
    if (chosen != m_pBodySprite) {
        if (m_pBodySprite) m_pBodySprite->removeFromParentAndCleanup(true);
        m_pBodySprite = chosen;
        addChild(m_pBodySprite);
    }
    m_direction = direction;

    const float w = m_pBodySprite->getContentSize().width;
    const engine::Vec2 point = spot.secondSprite ? m_flame2Pos : m_flame1Pos;
    // With a hull 200 wide and Flame1 at (30, 40), facing 0 gives (80, 24). Facing 1 starts from
    // 200 - 30 = 170 and gives (120, 24), the mirror image.
    const engine::Vec2 base = spot.fromRight ? engine::Vec2(w - point.x, point.y) : point;
    m_pFlame->setPosition(base + spot.offset);
    m_pFlame->setFlipX(spot.flipX);
    m_pFlame->setFlipY(spot.flipY);
    m_pFlame->setAnchorPoint(spot.anchor);
    m_pBodySprite->addChild(m_pFlame, spot.flipY ? -1 : 1);
    m_pFlame->setVisible(visible);
}

// Starts the firing effect, its sound and the recoil, and returns the delay plus the row's
// DelayTime, so 0.5 with a DelayTime of 0.1 gives 0.6. An unknown animation or a failed effect
// returns 0 and plays nothing.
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
    // The two angles differ by 180 degrees, so the sides fire towards each other.
    effect->setRotation(m_isLeft ? 26.5f : 206.5f);
    const std::string prefix =
        tableImageName(BaseXMLReader::GetProps(row, "AnimationName", ""), "ShipTeamBody::runAttackAnimation()");
    engine::ActionAnimate* frames =
        prefix.empty() ? nullptr
                       : ZurEvadi::animateWithPrefixAndDelay(
                             prefix, BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "FrameNum", "0")),
                             rowDelay, true, 1, 1);
    // A negative delay counts as no waiting time. Effect and sound share this wait and so start
    // together.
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
    // The recoil is not delayed: it starts at once, even when the effect waits.
    attackShake();
    return delay + rowDelay;
}

// Takes ownership of the int behind data and frees it whether or not a sound is played. A sound id
// of -1 means there is none.
void ShipTeamBody::playAttackAudio(engine::Node*, void* data) {
    int* id = static_cast<int*>(data);
    if (id && m_attackSoundId != -1) AudioPlayer::getInstance()->play(*id);
    delete id;
}

void ShipTeamBody::attackShake() {
    engine::Log::print("%s", "attackShake");
    if (!m_pBodySprite) return;
    // The recoil runs away from the opponent, quickly out in 0.1 s and back in 0.2 s. The two
    // moves cancel out, so the hull ends where it began.
    const engine::Vec2 back = m_isLeft ? engine::Vec2(-10, 5) : engine::Vec2(10, -5);
    m_pBodySprite->runAction(engine::ActionSequence::create(
        {engine::ActionEase::easeOut(engine::ActionMoveBy::create(0.1f, back), 2.f),
         engine::ActionEase::easeIn(engine::ActionMoveBy::create(0.2f, engine::Vec2(-back.x, -back.y)), 2.f)}));
}

// Two jolts of 0.15 s each. The moves are relative and add up to zero, so a second shake
// overlapping the first still ends at the starting point; only a stop halfway leaves an offset,
// which resetBodySpritePos() clears.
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

// Scales both hulls, including the one not shown, so a later change of facing keeps the size. The
// number label and the bars are not touched.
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

// ---- hits of the close-up fight ----

namespace {

const char* const kHitWhere = "reduceShieldAndStructure";

// The hit effect of an attack animation; 0 none.
AnimateType hitEffectOf(AnimateType attack) {
    switch (attack) {
        case 4:
            return 68;
        case 8:
            return 69;
        case 10:
            return 70;
        case 16:
            return 71;
        default:
            return 0;
    }
}

// A missing row or a sound id of -1 is passed over silently.
void playRowSound(AnimateType row) {
    PropertyMap& map = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::FightAnimation, row);
    if (map.empty()) return;
    const int sound = BaseXMLReader::readInt(BaseXMLReader::GetProps(map, "SoudID", "-1"));
    if (sound != -1) AudioPlayer::getInstance()->play(sound);
}

// Up by 80 in 0.5 s, then out in 0.1 s.
engine::Action* riseAndFade() {
    // The rise is relative, so the label has to be placed first, as showNumber() does. A new
    // action is made for each call.
    return engine::ActionSequence::create(
        {engine::ActionMoveBy::create(0.5f, engine::Vec2(0, 80)), engine::ActionFadeOut::create(0.1f)});
}

}  // namespace

int ShipTeamBody::getShipCount() const {
    return m_pBodyData ? m_pBodyData->shipCount : 0;
}

// Creates only the bars that are missing. They are dropped again after a hit, so this runs at the
// start of each shot.
void ShipTeamBody::createBars() {
    const engine::Rect2 caps(18, 9, 1, 1);
    const engine::Vec2 anchor = m_isLeft ? engine::Vec2(0.f, 0.5f) : engine::Vec2(1.f, 0.5f);
    const float x = m_isLeft ? -50.f : 50.f;
    if (!m_pShieldBar) {
        m_pShieldBar =
            SProgressBar::createWithScale9SpriteFrame("battle_shield_fg.png", "battle_shield_bg.png", caps);
        if (m_pShieldBar) {
            m_pShieldBar->setWidth(90);
            m_pShieldBar->setAnchorPoint(anchor);
            m_pShieldBar->setPosition(engine::Vec2(x, -40));
            addChild(m_pShieldBar);
        }
    }
    if (!m_pStructureBar) {
        m_pStructureBar =
            SProgressBar::createWithScale9SpriteFrame("battle_endure_fg.png", "battle_endure_bg.png", caps);
        if (m_pStructureBar) {
            m_pStructureBar->setWidth(70);
            m_pStructureBar->setAnchorPoint(anchor);
            m_pStructureBar->setPosition(engine::Vec2(x, -50));
            addChild(m_pStructureBar);
        }
    }
}

// Hangs the label on the group's grandparent, so the number is not tied to the group's own shakes
// or order. The price is that it does not vanish with the group, which is why dropNumbers() must
// run before the group goes.
engine::LabelBMFont* ShipTeamBody::numberLabel(engine::LabelBMFont*& label, const char* font, int z) {
    if (label) return label;
    engine::Node* parent = getParent();
    engine::Node* grand = parent ? parent->getParent() : nullptr;
    if (!grand) {
        engine::Log::print("ShipTeamBody::numberLabel() slot %d has no grandparent", m_bodyIndex);
        return nullptr;
    }
    label = engine::LabelBMFont::create("", font);
    if (!label) return nullptr;
    label->setScale(0.5f);
    grand->addChild(label, z);
    return label;
}

void ShipTeamBody::showNumber(engine::LabelBMFont* label, const std::string& text,
                              const engine::Vec2& local) {
    if (!label) return;
    // A reused label may still be rising, faded out or hidden while it waited its turn, so
    // actions, opacity and visibility are all reset.
    label->stopAllActions();
    label->setString(text);
    label->setOpacity(255);
    label->setVisible(true);
    engine::Node* grand = label->getParent();
    // The label lives in another node's coordinates, so the group's local point goes through world
    // space to reach them.
    label->setPosition(grand ? grand->convertToNodeSpace(convertToWorldSpace(local)) : local);
}

// Applies one shot to this slot. The group takes it either as the shooter, with the damage that
// came back to it, or as a target, with its own entry in the shot; m_isAttacker decides. Bars are
// set to the old values first, then the record changes and the display follows.
void ShipTeamBody::reduceShieldAndStructure(const MSG_RESP_SHIPFIGHT* entry, int grid) {
    if (!entry || !m_pTeamData || !m_pBodyData) {
        engine::Log::print(
            "ShipTeamBody::reduceShieldAndStructure() no shot or not a close-up group (slot %d)",
            m_bodyIndex);
        return;
    }
    const int s = m_bodyIndex;
    // These are references into the shared record, so each later assignment changes the caller's
    // data at once.
    int32_t& shieldNow = m_pTeamData->shields[s];
    int32_t& structureNow = m_pTeamData->structures[s];
    const bool critical = entry->isCritical();

    // 1. Bars at the values before the shot.
    createBars();
    if (m_pShieldBar) {
        m_pShieldBar->setMaxValue(m_pTeamData->fightValues[s]);
        m_pShieldBar->setValue(shieldNow);
        m_pShieldBar->UpdateBar(true);
    }
    if (m_pStructureBar) {
        m_pStructureBar->setMaxValue(m_pTeamData->fightValues2[s]);
        m_pStructureBar->setValue(structureNow);
        m_pStructureBar->UpdateBar(true);
    }
    engine::Log::print("%s, setValueImmediately: %u", kHitWhere, static_cast<unsigned>(shieldNow));

    // 2. The attack animation of the weapon that fired.
    const int weapon = entry->weaponPart();
    // A weapon part of -1 skips the table and counts as kind 0.
    const int kind = weapon == -1 ? 0
                                  : std::atoi(SourceCtrl::shareSourceCtrl()->FindFirstAttributeBySecond(
                                        StaticTableSlot::ShipPart, weapon, "Kind"));
    const AnimateType anim = BattleScene::getSrcByKind(kind);

    // 3. The amounts; the shield is compared unsigned, as the server counts.
    const uint32_t shield = static_cast<uint32_t>(shieldNow);
    int64_t shieldReduced = 0;
    int64_t structureReduced = 0;
    if (m_isAttacker) {
        const int32_t d = entry->srcDamage;
        // The shield takes what it can and the structure gets the rest: shield 100 and damage 130
        // give 100 and 30. The 64-bit amounts keep the subtraction from overflowing.
        if (shield >= static_cast<uint32_t>(d)) {
            shieldReduced = d;
        } else {
            shieldReduced = shieldNow;
            structureReduced = int64_t{d} - shieldNow;
        }
    } else {
        shieldReduced = entry->objDamageAt(s);
        if (shieldReduced == 0) engine::Log::print("shieldReduced == 0");
        const MSG_RESP_FIGHTSECTION* section =
            PlayerInfoCtrl::hasInstance()
                ? PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl()->getSectionData()
                : nullptr;
        // The slot aimed at has its structure damage stated separately in the shot, so nothing is
        // carried over from the shield. Without a valid grid or section no slot counts as aimed
        // at.
        if (grid >= 0 && section && section->targetSlot(grid) == s) {
            structureReduced = entry->hitDamage;
        } else if (shield >= static_cast<uint32_t>(shieldReduced)) {
            structureReduced = 0;
        } else {
            // Another slot that was hit splits its damage: shield 50 and damage 80 leave 30 for
            // the structure. The structure amount must be computed before the shield amount is
            // overwritten on the next line.
            structureReduced = shieldReduced - shieldNow;
            shieldReduced = shieldNow;
        }
    }

    // 4. Shield.
    if (shieldReduced > 0) {
        shieldNow = RecordCount::add(kHitWhere, shieldNow, -shieldReduced);
        // A critical hit on a target shows one combined number further down, so the separate
        // shield and structure numbers are left out.
        if (m_isAttacker || !critical) {
            engine::LabelBMFont* label = numberLabel(m_pShieldLabel, "battle_dmg_shield.fnt", 0);
            showNumber(label, ZurEvadi::stringWithFormat(".-%d", static_cast<long long>(shieldReduced)),
                       engine::Vec2(0, structureReduced > 0 ? -20.f : -40.f));
            if (label) label->runAction(riseAndFade());
        }
    }

    // 5. Structure, and the smoke once the shield is gone.
    if (structureReduced > 0) structureNow = RecordCount::add(kHitWhere, structureNow, -structureReduced);
    // Smoke starts once and stays, so a group already smoking is skipped on later shots.
    if (!m_pSmoke && shieldNow == 0) {
        startSmoke();
        if (m_pSmoke) {
            m_pSmoke->setScale(2.f);
            if (m_isAttacker)
                if (auto* smoke = dynamic_cast<BaseAnimate*>(m_pSmoke)) smoke->setFlipX(true);
        }
    }
    if (structureReduced > 0 && (m_isAttacker || !critical)) {
        engine::LabelBMFont* label = numberLabel(m_pStructureLabel, "battle_dmg_endure.fnt", 9999);
        showNumber(label, ZurEvadi::stringWithFormat(".-%d", static_cast<long long>(structureReduced)),
                   engine::Vec2(0, -40));
        if (label) {
            // The structure number waits 0.5 s, exactly the time the shield number takes to rise,
            // so the two appear one after the other.
            if (shieldReduced > 0) {
                label->setVisible(false);
                label->runAction(engine::ActionSequence::create(
                    {engine::ActionDelay::create(0.5f), engine::ActionShow::create(), riseAndFade()}));
            } else {
                label->runAction(riseAndFade());
            }
        }
    }

    // 6. to 9. The kind of hit.
    const int64_t total = shieldReduced + structureReduced;
    // A shot that took nothing counts as a miss even when the entry is not marked as one.
    const bool miss = total == 0 || entry->isMiss();
    if (!m_isAttacker && critical && total > 0) {
        // The combined number uses the structure label. A shot taking 100 from the shield and 30
        // from the structure shows 130.
        engine::LabelBMFont* label = numberLabel(m_pStructureLabel, "battle_dmg_endure.fnt", 9999);
        showNumber(label, ZurEvadi::stringWithFormat(".-%d", static_cast<long long>(total)),
                   engine::Vec2(0, -40));
        if (label)
            label->runAction(engine::ActionSequence::create(
                {engine::ActionSpawn::create({engine::ActionMoveBy::create(0.2f, engine::Vec2(0, 30)),
                                              engine::ActionScaleTo::create(0.2f, 1.5f)}),
                 engine::ActionMoveBy::create(0.5f, engine::Vec2(0, 90)), engine::ActionFadeOut::create(0.1f),
                 engine::ActionScaleTo::create(0.f, 1.0f)}));
        if (!m_pCriticalSprite) {
            m_pCriticalSprite = ZurEvadi::createSprite("CriticalHit.png");
            if (m_pCriticalSprite) addChild(m_pCriticalSprite, 10);
        }
        if (m_pCriticalSprite) {
            // The sprite is kept for later criticals, so its last animation is stopped and
            // position, opacity and scale return to their starting values before the pop is
            // loaded.
            m_pCriticalSprite->stopAllActions();
            m_pCriticalSprite->setPosition(engine::Vec2(0, 30));
            m_pCriticalSprite->setOpacity(255);
            m_pCriticalSprite->setScale(0.1f);
            if (engine::Action* pop = LayoutManager::shareLayoutManager()->LoadActionFromFile(
                    kCriticalAction, m_pCriticalSprite))
                m_pCriticalSprite->runAction(pop);
        }
    }
    if (!m_isAttacker && miss) {
        engine::Log::print("=========== Miss =============");
        engine::LabelBMFont* label = numberLabel(m_pStructureLabel, "battle_dmg_endure.fnt", 9999);
        showNumber(label, "M", engine::Vec2(0, -40));
        if (label) label->runAction(riseAndFade());
    }
    // Only a target shows impact effects; the shooter's side gets just numbers and bars.
    if (!m_isAttacker && !miss) {
        if (critical) ZurEvadi::animateAtNode(kCriticalAnimation, 0.f, this, engine::Vec2(0, 0));
        if (shieldReduced > 0) {
            if (BaseAnimate* hit = ZurEvadi::animateAtNode(kShieldHitAnimation, 0.f, this, engine::Vec2(0, 0),
                                                           nullptr, m_isLeft))
                hit->setScale(2.f);
            playRowSound(kShieldHitAnimation);
        }
        if (const AnimateType effect = hitEffectOf(anim))
            if (BaseAnimate* hit = ZurEvadi::animateAtNode(effect, 0.f, this, engine::Vec2(0, 0)))
                hit->setScale(2.f);
        hitShake();
    }

    // 10. Ships lost, in the fight-init record and on the battle map.
    const int lost = m_isAttacker ? entry->srcLost : entry->objLostAt(s);
    // May be null, for instance without a battle map; the fight-init record is then still updated.
    ShipTeam* node =
        BattleMap::hasInstance() ? BattleMap::sharedBattleMap()->getTeamByID(m_pTeamData->fleetId) : nullptr;
    if (lost != 0) {
        int32_t& count = m_pBodyData->shipCount;
        // Widened before the sign is changed, so even the smallest 32-bit value can be negated.
        count = RecordCount::add(kHitWhere, count, -int64_t{lost});
        if (m_pNumberLabel) m_pNumberLabel->setString(ZurEvadi::stringWithFormat("%d", count));
        // The count is held at 0 because removeShieldStructBar() tests for exactly 0 when it hides
        // the hull.
        if (count <= 0) {
            count = 0;
            if (m_pNumberLabel) m_pNumberLabel->setVisible(false);
            // The -1 must be written before updateTeamNum() below, which removes the small group
            // of this slot from the map when it finds it.
            if (node) node->getTeamData()->bodyIds[s] = -1;
        }
        if (node) {
            MSG_RESP_GALAXYSHIP_TEMP* map = node->getTeamData();
            // The fleet total falls by the same loss: 100 ships with 30 lost here become 70, and
            // the map label follows.
            map->number = RecordCount::add(kHitWhere, map->number, -int64_t{lost});
            if (map->number < 0) map->number = 0;
            node->updateTeamNum();
        }
    }

    // 11. Bars after the hit.
    const bool hideBars = !m_isAttacker && miss;
    for (SProgressBar* bar : {m_pShieldBar, m_pStructureBar}) {
        if (!bar) continue;
        bar->setVisible(!hideBars);
        if (hideBars) continue;
        bar->setValue(bar == m_pShieldBar ? shieldNow : structureNow);
        bar->UpdateBar(false);
    }

    // 12. to 14.
    engine::Log::print("shieldReduced=%d, structureReduced=%d", static_cast<int>(shieldReduced),
                       static_cast<int>(structureReduced));
    // Can run on top of hitShake(); both are relative and return to their start, so they simply
    // add up.
    if (m_pBodyData->shipCount <= 0) deadShake();
    if (critical && DialogFactory::hasFactory())
        if (auto* scene = dynamic_cast<BattleScene*>(
                DialogFactory::shareFactory()->getDialog(BattleScene::kDialogType, true)))
            scene->shakeScreen();
    // Counted from the shot, an empty group explodes at 0.5 s, the bars go at 1.2 s and the number
    // labels at 2.5 s. The sequence runs on the group itself, so explodeEnd() can cut it short and
    // therefore clears bars and numbers on its own.
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(0.5f),
         engine::ActionCall::create(this, ENGINE_CALL(ShipTeamBody::bodyDead)),
         engine::ActionDelay::create(0.7f),
         engine::ActionCall::create(this, ENGINE_CALL(ShipTeamBody::removeShieldStructBar)),
         engine::ActionDelay::create(1.3f),
         engine::ActionCall::create(this, ENGINE_CALL(ShipTeamBody::reduceFinished))}));
    if (!m_isAttacker && !miss && (anim == 4 || anim == 16)) AudioPlayer::getInstance()->play(kBaseHitSound);
}

// Does nothing while ships remain. Otherwise the explosion calls explodeEnd() when it finishes,
// and that removes the group.
void ShipTeamBody::bodyDead() {
    if (getShipCount() > 0) return;
    if (BaseAnimate* boom =
            ZurEvadi::animateAtNode(kExplosionAnimation, 0.f, this, engine::Vec2(0, 0),
                                    engine::ActionCall::create(this, ENGINE_CALL(ShipTeamBody::explodeEnd))))
        boom->setScale(2.f);
    if (m_pNumberLabel) m_pNumberLabel->setVisible(false);
    playRowSound(kExplosionAnimation);
}

// Leaving the parent comes last because it may free this object; nothing may touch a member after
// it. The numbers have to be dropped explicitly, as they hang on the grandparent.
void ShipTeamBody::explodeEnd() {
    dropBars();
    dropNumbers();
    stopAllActions();
    removeFromParentAndCleanup(true);
}

void ShipTeamBody::dropBars() {
    // Setting the pointers to null lets createBars() build new bars for the next shot.
    for (SProgressBar** bar : {&m_pShieldBar, &m_pStructureBar}) {
        if (*bar) (*bar)->removeFromParentAndCleanup(true);
        *bar = nullptr;
    }
}

void ShipTeamBody::dropNumbers() {
    // A cleared pointer makes numberLabel() create a new label the next time a number is shown.
    for (engine::LabelBMFont** label : {&m_pShieldLabel, &m_pStructureLabel}) {
        if (*label) (*label)->removeFromParentAndCleanup(true);
        *label = nullptr;
    }
}

void ShipTeamBody::removeShieldStructBar() {
    engine::Log::print("%s", "removeShieldStructBar");
    dropBars();
    // An empty group's hull disappears here, and with it the smoke and flame that are its
    // children.
    if (getShipCount() == 0 && m_pBodySprite) m_pBodySprite->setVisible(false);
}

void ShipTeamBody::reduceFinished() {
    engine::Log::print("%s", "reduceFinished");
    dropNumbers();
}
