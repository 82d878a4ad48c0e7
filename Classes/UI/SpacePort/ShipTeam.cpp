/*
 * Draws one fleet from its map record and keeps the drawing in step with its facing, count and He3
 * state. The ship groups, count, portrait and warning marks hang on a layout node loaded from XML,
 * so replacing that layout means dropping every pointer into it and building them again, as
 * setDetailMode() does. The frame and the damage numbers hang on the fleet node itself and outlive
 * such a change. The slot positions for the four facings are worked out once per layout, and
 * turning only looks them up. A layout that fails to load leaves a node without groups, count or
 * portrait, and the methods that need them check for null.
 */
#include "UI/SpacePort/ShipTeam.h"

#include <cstring>

#include <limits>
#include <new>

#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/SpacePort/ShipTeamBody.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/ColorOpacity.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {

const char* const kOwnLayout = "xml/UI/Dialog/ShipTeamNode1.xml";
const char* const kOtherLayout = "xml/UI/Dialog/ShipTeamNode2.xml";

// Per facing, the base point each slot 0..8 takes: each facing turns the
// formation a quarter turn further.
const int kSlotBase[4][kTeamSlotCount] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8},
    {6, 3, 0, 7, 4, 1, 8, 5, 2},
    {8, 7, 6, 5, 4, 3, 2, 1, 0},
    {2, 5, 8, 1, 4, 7, 0, 3, 6},
};

bool validFacing(int facing) { return facing >= 0 && facing <= 3; }

// A layout child by id, never one of the ship groups (tagged by slot).
engine::Node* layoutChild(engine::Node* layout, int id) {
    // A null layout is accepted here, so callers such as setPortrait() need no check of their own
    // after a failed load.
    if (!layout) return nullptr;
    // Group tags run 0..8 and the base points are tagged 1..9, so tag 1 can mean the first base
    // point or the group of slot 1. The cast tells them apart.
    for (engine::Node* child : layout->getChildren())
        if (child->getTag() == id && !dynamic_cast<ShipTeamBody*>(child)) return child;
    return nullptr;
}

void setCascadeOpacity(engine::Node* node) {
    if (auto* c = dynamic_cast<engine::ColorOpacity*>(node)) c->setCascadeOpacityEnabled(true);
}

}  // namespace

ShipTeam* ShipTeam::createWithData(const MSG_RESP_GALAXYSHIP_TEMP& record) {
    ShipTeam* team = new (std::nothrow) ShipTeam();
    if (team && team->initWithData(record)) {
        team->autorelease();
        return team;
    }
    delete team;
    return nullptr;
}

// Builds a map record from the fight-init record, runs the normal creation with it and only then
// attaches the fight data.
ShipTeam* ShipTeam::create(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info) {
    MSG_RESP_GALAXYSHIP_TEMP record;
    record.fleetId = info.fleetId;
    int64_t total = 0;
    for (int i = 0; i < kTeamSlotCount; ++i) {
        const MSG_SHIPTEAM_BODY& slot = info.slots[i];
        // A slot that fails one of these tests becomes -1, which buildFormation() skips. The upper
        // bound is there because the map record holds body ids in 16 bits and a larger id would be
        // cut to a different one.
        const bool used = slot.modelId >= 0 && slot.shipCount > 0 && slot.bodyId >= 0 &&
                          slot.bodyId <= std::numeric_limits<int16_t>::max();
        record.bodyIds[i] = used ? static_cast<int16_t>(slot.bodyId) : int16_t{-1};
        // Ships are counted even for a slot whose body id was refused, so the total can exceed
        // what the drawn groups hold.
        if (slot.shipCount > 0) total += slot.shipCount;
    }
    // Nine 32-bit counts cannot overflow the 64-bit sum; it is capped here before it goes into the
    // 32-bit field.
    record.number = total > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                 : static_cast<int32_t>(total);
    record.shipTotal = record.number;
    // No commander is known from this record: -1 gives the empty portrait frame and an empty skill
    // name.
    record.cardId = -1;
    ShipTeam* team = createWithData(record);
    if (!team) return nullptr;
    // Set before the detail data is copied, because that call works out the warning state from
    // this flag.
    team->m_he3WarningEnabled = true;
    team->setShipTeamDetailData(info);
    return team;
}

// Fails only when the base layer fails. A missing frame picture or layout still gives a usable,
// emptier node.
bool ShipTeam::initWithData(const MSG_RESP_GALAXYSHIP_TEMP& record) {
    if (!engine::Layer::init()) {
        engine::Log::print("ShipTeam::initWithData() Error");
        return false;
    }
    m_frame = ZurEvadi::createSprite("building_frame1.png");
    if (m_frame) {
        m_frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_frame->setVisible(false);
        addChild(m_frame, -2);
    }
    m_record = record;
    // The facing indexes m_slotPos without a further check in buildFormation(), so it is brought
    // into 0..3 here.
    m_direction = record.direction;
    if (!validFacing(m_direction)) {
        engine::Log::print("ShipTeam::initWithData() facing %d of team %lld out of range, facing 0 taken",
                           m_direction, static_cast<long long>(record.fleetId));
        m_direction = 0;
    }
    // Without a battle map the type counts as 0, which selects the own-side layout.
    const int battleType = BattleMap::hasInstance() ? BattleMap::sharedBattleMap()->getBattleType() : 0;
    loadLayout(battleType == 2 && record.owner == 1 ? kOtherLayout : kOwnLayout);
    // These three steps look up children of the layout, so they have to follow loadLayout().
    setCountText();
    buildFormation();
    setPortrait();
    return true;
}

bool ShipTeam::loadLayout(const char* file) {
    m_layout = LayoutManager::shareLayoutManager()->LoadFromFile(file, kTouchPriority);
    if (!m_layout) {
        engine::Log::print("ShipTeam::loadLayout() %s did not load", file);
        return false;
    }
    addChild(m_layout, -1);
    m_countLabel = dynamic_cast<engine::LabelBMFont*>(layoutChild(m_layout, 21));
    return true;
}

void ShipTeam::setCountText() {
    if (!m_countLabel) return;
    m_countLabel->setString(ZurEvadi::stringWithFormat("%d", int{m_record.number}));
    m_countLabel->setCascadeOpacityEnabled(true);
}

engine::Vec2 ShipTeam::getSlotPosition(int facing, int slot) const {
    if (!validFacing(facing) || slot < 0 || slot >= kTeamSlotCount) return engine::Vec2(0, 0);
    return m_slotPos[facing][slot];
}

// Fills the slot positions for all four facings, then makes a group for each slot with a body id.
// It can run again on the same layout, since old groups are removed first.
void ShipTeam::buildFormation() {
    if (!m_layout) return;
    engine::Vec2 base[kTeamSlotCount];
    for (int i = 0; i < kTeamSlotCount; ++i) {
        engine::Node* mark = layoutChild(m_layout, i + 1);
        // A base point absent from the layout counts as (0, 0), which puts its slot at (0, 5).
        base[i] = (mark ? mark->getPosition() : engine::Vec2(0, 0)) + engine::Vec2(0, 5);
    }
    // For facing 1, slot 0 reads kSlotBase[1][0] = 6, so it stands on the layout child tagged 7.
    for (int f = 0; f < 4; ++f)
        for (int s = 0; s < kTeamSlotCount; ++s) m_slotPos[f][s] = base[kSlotBase[f][s]];

    for (int s = 0; s < kTeamSlotCount; ++s) {
        if (m_bodies[s]) {
            m_layout->removeChild(m_bodies[s], true);
            m_bodies[s] = nullptr;
        }
        const int bodyId = m_record.bodyIds[s];
        if (bodyId < 0) continue;
        ShipTeamBody* body = ShipTeamBody::create(bodyId, s, m_direction);
        if (!body) continue;  // logged by the group
        body->setFlameVisible(false);
        body->setPosition(m_slotPos[m_direction][s]);
        body->setScale(0.3f);
        body->setNumberVisible(false);
        body->setCascadeOpacityEnabled(true);
        // The tag is the slot number; layoutChild() relies on the group's type, not on this tag,
        // to pass it over.
        body->setTag(s);
        m_layout->addChild(body);
        m_bodies[s] = body;
        body->getBodySprite()->stopAllActions();
        // The sprite goes back to the group's origin before the breathing starts, so the motion
        // begins from its rest position.
        body->resetBodySpritePos();
        BattleScene::shipBreathAction(body->getBodySprite(), 10);
    }
}

void ShipTeam::setPortrait() {
    m_portrait = dynamic_cast<engine::Sprite*>(layoutChild(m_layout, 20));
    if (!m_portrait) return;
    std::string name = "NullFrame.png";
    if (m_record.cardId >= 0) {
        const char* image =
            SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Commander, 0, m_record.cardId, "ImageFileName");
        // A refused name comes back empty and gets no extension, so it cannot turn into a file
        // called just ".png".
        name = ShipTeamBody::tableImageName(image ? image : "", "ShipTeam::setPortrait()");
        if (!name.empty()) name += ".png";
    }
    // With no frame found the portrait keeps the picture it already shows.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) m_portrait->setDisplayFrame(frame);
}

void ShipTeam::setShipTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& info) {
    m_info = info;
    updateHe3Warning();
}

// Copies the two bytes out instead of casting the address to an int16_t pointer, which avoids
// aliasing and alignment trouble. The value is signed.
int ShipTeam::getHeadId() const {
    int16_t id = 0;
    std::memcpy(&id, reinterpret_cast<const char*>(&m_info) + 442, sizeof(id));
    return id;
}

int ShipTeam::getCommanderLevel() const {
    return reinterpret_cast<const uint8_t*>(&m_info)[447];
}

// Swaps the layout and rebuilds all that hung on it. Any color other than 1 counts as the own
// side. The fight data should be set beforehand, because the bar takes its maximum and value from
// it here and setShipTeamDetailData() does not refresh the bar.
void ShipTeam::setDetailMode(int color, bool withBar) {
    m_color = color == 1 ? kOtherSide : kOwnSide;
    m_detail = withBar;
    if (m_layout) {
        // Removing the layout takes its children along, so the groups, count, portrait, bar and
        // marks are cleared below; a pointer left behind would dangle, and buildFormation() would
        // try to remove old groups from the new layout.
        m_layout->removeFromParentAndCleanup(true);
        m_layout = nullptr;
        for (ShipTeamBody*& body : m_bodies) body = nullptr;
    }
    m_countLabel = nullptr;
    m_portrait = nullptr;
    m_he3Bar = nullptr;
    m_he3Marks[0] = m_he3Marks[1] = nullptr;
    if (!loadLayout(color == 1 ? kOtherLayout : kOwnLayout)) return;
    setCountText();
    if (withBar) {
        m_he3Bar = dynamic_cast<SProgressBar*>(layoutChild(m_layout, 19));
        if (m_he3Bar) {
            // An empty fleet (maximum 0) draws an empty bar.
            const int maximum = m_info.cargoCapacity > 0 ? m_info.cargoCapacity : 0;
            m_he3Bar->setMinValue(0);
            m_he3Bar->setMaxValue(maximum);
            m_he3Bar->setValue(maximum > 0 ? m_info.cargo : 0);
            m_he3Bar->UpdateBar(true);
            m_he3Bar->setDir(kProgressBarDirDecrease);
        }
    }
    for (int i = 0; i < 2; ++i) {
        // The marks are the children tagged 22 and 23. They start hidden and the closing
        // updateHe3Warning() decides whether they show.
        m_he3Marks[i] = layoutChild(m_layout, 22 + i);
        if (!m_he3Marks[i]) continue;
        setCascadeOpacity(m_he3Marks[i]);
        m_he3Marks[i]->setVisible(false);
    }
    buildFormation();
    setPortrait();
    updateHe3Warning();
}

bool ShipTeam::pointInFrameRect(const engine::Vec2& p) const {
    const float x = p.x < 0 ? -p.x : p.x;
    const float y = p.y < 0 ? -p.y : p.y;
    // The point (40, 30) gives 40 + 60 = 100 and is still inside; (40, 31) gives 102 and is
    // outside.
    return x + 2.f * y <= 100.f;
}

bool ShipTeam::touchInFrameRect(engine::Touch* touch) const {
    if (!touch) return false;
    return pointInFrameRect(convertToNodeSpace(touch->getLocation()));
}

// Brings the drawing in line with a map record changed from outside, as ShipTeamBody does after a
// hit: it writes -1 into the slot of a destroyed group and then calls this.
void ShipTeam::updateTeamNum() {
    const std::string text = ZurEvadi::stringWithFormat("%d", int{m_record.number});
    if (m_countLabel && m_countLabel->getString() != text) m_countLabel->setString(text);
    for (int s = 0; s < kTeamSlotCount; ++s) {
        if (m_bodies[s] && m_record.bodyIds[s] == -1) {
            if (m_layout) m_layout->removeChild(m_bodies[s], true);
            m_bodies[s] = nullptr;
        }
    }
}

// Takes the facing unchecked as an array index, so callers have to pass 0..3. The picture and the
// position change together.
void ShipTeam::turn(int facing) {
    m_direction = facing;
    for (int s = 0; s < kTeamSlotCount; ++s) {
        if (!m_bodies[s]) continue;
        m_bodies[s]->setDirection(facing);
        m_bodies[s]->setPosition(m_slotPos[facing][s]);
    }
}

void ShipTeam::setDirectionRight() {
    if (m_direction != 0) turn(0);
}
void ShipTeam::setDirectionDown() {
    if (m_direction != 1) turn(1);
}
void ShipTeam::setDirectionLeft() {
    if (m_direction != 2) turn(2);
}
void ShipTeam::setDirectionUp() {
    if (m_direction != 3) turn(3);
}

ShipTeam::DirectionSetter ShipTeam::directionSetter(int facing) {
    // The order of the entries must match the facing codes 0..3.
    static const DirectionSetter kSetters[4] = {&ShipTeam::setDirectionRight, &ShipTeam::setDirectionDown,
                                                &ShipTeam::setDirectionLeft, &ShipTeam::setDirectionUp};
    if (!validFacing(facing)) {
        engine::Log::print("ShipTeam::directionSetter() facing %d out of range", facing);
        return nullptr;
    }
    return kSetters[facing];
}

void ShipTeam::updateDirection(int facing) {
    if (!validFacing(facing)) {
        engine::Log::print("ShipTeam::updateDirection() facing %d out of range, ignored", facing);
        return;
    }
    turn(facing);
}

void ShipTeam::stateMove() {
    if (m_frame) m_frame->setVisible(true);
}

void ShipTeam::moveEnd() {
    if (m_frame) m_frame->setVisible(false);
}

void ShipTeam::showUpAnim() {
    auto* fading = dynamic_cast<engine::ColorOpacity*>(m_layout);
    if (!fading) return;
    // The fade-in has to start from an opacity of 0, otherwise the layout would flash up fully
    // visible first.
    fading->setOpacity(0);
    m_layout->runAction(engine::ActionFadeIn::create(0.5f));
}

void ShipTeam::shipBreath(bool on) {
    m_breathing = on;
    for (ShipTeamBody* body : m_bodies) {
        if (!body || !body->getBodySprite()) continue;
        // This also ends a running shake, which moves the same sprite, and such a move may stop
        // halfway; the reset below removes the leftover offset.
        body->getBodySprite()->stopAllActions();
        body->resetBodySpritePos();
        if (on) BattleScene::shipBreathAction(body->getBodySprite(), 10);
    }
}

void ShipTeam::hitShakeTeam() {
    for (ShipTeamBody* body : m_bodies)
        if (body) body->hitShake();
}

void ShipTeam::setTeamFlameVisible(bool visible) {
    for (ShipTeamBody* body : m_bodies)
        if (body) body->setFlameVisible(visible);
}

// Creates the label on first use and stores it through the reference, so the font matters only on
// that first call. Later numbers reuse the label.
engine::LabelBMFont* ShipTeam::damageLabel(engine::LabelBMFont*& label, const char* font) {
    if (!label) {
        label = engine::LabelBMFont::create("", font);
        if (!label) return nullptr;
        label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        addChild(label, 10);
    }
    return label;
}

void ShipTeam::runNumber(engine::LabelBMFont* label, const std::string& text, const engine::Vec2& from,
                         const engine::Vec2& to, float moveTime, float fadeTime) {
    // The previous number may still be moving, or may have faded to 0; its actions are stopped and
    // the opacity restored before the new one starts.
    label->stopAllActions();
    label->setOpacity(255);
    label->setPosition(from);
    label->setString(text);
    label->runAction(engine::ActionSequence::create(
        {engine::ActionMoveTo::create(moveTime, to), engine::ActionFadeOut::create(fadeTime)}));
}

void ShipTeam::reduceStructureAnim(int amount) {
    if (amount < 1) return;
    if (engine::LabelBMFont* label = damageLabel(m_structureLabel, "battle_dmg_endure.fnt"))
        runNumber(label, ZurEvadi::stringWithFormat(".-%d", amount), engine::Vec2(0, 0), engine::Vec2(0, 80), 1.0f,
                  0.4f);
}

void ShipTeam::reduceShieldAnim(int amount) {
    if (amount < 1) return;
    // Starts 40 higher than the structure number and takes half the time, so both rise at 80 units
    // a second.
    if (engine::LabelBMFont* label = damageLabel(m_shieldLabel, "battle_dmg_shield.fnt"))
        runNumber(label, ZurEvadi::stringWithFormat(".-%d", amount), engine::Vec2(0, 40), engine::Vec2(0, 80), 0.5f,
                  0.2f);
}

void ShipTeam::showMissAnim() {
    engine::Log::print("=========== ShipTeam::showMissAnim =============");
    // A miss shares the structure label, so it replaces a structure number that is still rising.
    if (engine::LabelBMFont* label = damageLabel(m_structureLabel, "battle_dmg_endure.fnt"))
        runNumber(label, "M", engine::Vec2(0, 0), engine::Vec2(0, 80), 1.0f, 0.4f);
}

void ShipTeam::enableHe3Warning(bool on) {
    m_he3WarningEnabled = on;
    updateHe3Warning();
}

void ShipTeam::updateHe3Warning() {
    // The flag is worked out even when no marks exist, so isHe3WarningShown() also answers before
    // setDetailMode() has collected them.
    m_he3WarningShown = m_he3WarningEnabled && m_info.cargo == 0 && m_info.cargoCapacity != 0;
    for (engine::Node* mark : m_he3Marks)
        if (mark) mark->setVisible(m_he3WarningShown);
}

std::string ShipTeam::getCmndSkillName() const {
    if (m_record.cardId < 0) return std::string();
    const char* name =
        SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Commander, m_record.cardId, "SkillName");
    return name ? name : "";
}

ShipTeamBody* ShipTeam::getBody(int slot) const {
    return slot >= 0 && slot < kTeamSlotCount ? m_bodies[slot] : nullptr;
}
