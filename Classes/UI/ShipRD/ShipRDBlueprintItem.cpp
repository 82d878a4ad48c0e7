/*
 * Builds one design card, fills it according to its kind and animates the glow over its picture.
 * initLayout has to run first: it finds the controls and reads the name, body and group level that
 * updateData then shows. updateData switches the groups, lets loadPartList work out m_needsMet and
 * only then decides on the glow. While the glow exists, draw passes its opacity to the shader on
 * each frame. A blueprint id below 0 marks a card without a blueprint, and the blueprint lookups
 * are skipped for it. The two static search functions work on a list's rows and use no card state.
 */
#include "UI/ShipRD/ShipRDBlueprintItem.h"

#include <cstdlib>

#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/ShipRD/ShipBlueprintInfoBox.h"
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "UI/ShipRD/ShipPartItem.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/GLState.h"
#include "engine/LabelTTF.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"

namespace {

constexpr int kGlSrcAlpha = 0x0302;
constexpr int kGlOne = 1;

std::string attr(unsigned slot, int id, const char* key, bool bySecond) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const char* value =
        bySecond ? source->FindAttributeBySecond(slot, id, key) : source->FindAttribute(slot, id, key);
    // A null result becomes an empty text, since a std::string must not be built from a null
    // pointer.
    return value ? value : "";
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

}  // namespace

ShipRDBlueprintItem::ShipRDBlueprintItem(int blueprintId, int modelId, bool locked, bool active)
    : SScale9ButtonItemBase(kLayout),
      m_blueprintId(blueprintId),
      m_modelId(modelId),
      m_locked(locked),
      m_active(active) {}

ShipRDBlueprintItem::~ShipRDBlueprintItem() = default;

ShipRDBlueprintItem* ShipRDBlueprintItem::make(int blueprintId, int modelId, bool locked, bool active) {
    ShipRDBlueprintItem* row = new ShipRDBlueprintItem(blueprintId, modelId, locked, active);
    // The card is born with one reference. A failed init gives it back with release, which is the
    // only way to destroy it here as the destructor is private; on success autorelease hands it
    // over, so a caller that wants to keep the card must add it to a parent or retain it.
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setDownScale(kDownScale);
    row->autorelease();
    return row;
}

ShipRDBlueprintItem* ShipRDBlueprintItem::create(int blueprintId, bool locked) {
    // The same number serves as blueprint id and model id, so both static tables are read with it.
    return make(blueprintId, blueprintId, locked, false);
}

ShipRDBlueprintItem* ShipRDBlueprintItem::createActivateItem(int blueprintId) {
    return make(blueprintId, blueprintId, false, true);
}

ShipRDBlueprintItem* ShipRDBlueprintItem::createPubActivateItem(int modelId) {
    // With -1 as blueprint id the group level stays -1, which levelMark shows as no mark, and the
    // needs and features are not loaded.
    return make(-1, modelId, false, true);
}

std::string ShipRDBlueprintItem::levelMark(int groupLevel) {
    switch (groupLevel) {
        case 3:
        case 6:
            return "+1";
        case 4:
        case 7:
            return "+2";
        case 8:
            return "+3";
        default:
            return "";
    }
}

bool ShipRDBlueprintItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_needsGroup = FindControl("6");
    m_lockGroup = FindControl("7");
    m_detailsGroup = FindControl("8");
    FindControl(&m_nameLabel, "3");
    FindControl(&m_levelLabel, "4");
    FindControl(&m_featureLabel, "5");
    FindControl(&m_bodyImage, "2");
    // Control numbers repeat inside the groups ("3" is the name on the card but the button in the
    // details group), so the group must be found first and passed as the parent.
    if (m_lockGroup) FindControl(&m_requireLabel, "1", m_lockGroup);
    if (m_detailsGroup) FindControl(&m_detailsButton, "3", m_detailsGroup);
    // The label's own text is the format, so it is cached before updateData writes a number into
    // the label.
    if (FindControl(&m_assessLabel, "11")) CacheLabelFormat(m_assessLabel);
    // Nothing of the three groups shows until updateData knows which ones the kind needs.
    for (engine::Node* group : {m_needsGroup, m_lockGroup, m_detailsGroup})
        if (group) group->setVisible(false);
    if (m_detailsButton)
        m_detailsButton->setTapFunc(this, ENGINE_CALLND(ShipRDBlueprintItem::onMoreInfoClick));
    initPartItemVector();
    if (m_blueprintId >= 0)
        m_groupLevel =
            std::atoi(attr(StaticTableSlot::ShipBlueprint, m_blueprintId, "GroupLV", true).c_str());
    m_modelName = attr(StaticTableSlot::ShipModel, m_modelId, "Name", false);
    m_bodyId = std::atoi(attr(StaticTableSlot::ShipModel, m_modelId, "BodyId", false).c_str());
    return true;
}

// Keeps control "n" at index n - 1, the place where loadPartList expects the slot for need n - 1.
// The vector has kPartSlots entries in either case, filled with nulls when the needs group is
// missing.
void ShipRDBlueprintItem::initPartItemVector() {
    m_partItems.clear();
    m_blueprintItem = nullptr;
    if (!m_needsGroup) {
        m_partItems.assign(kPartSlots, nullptr);
        return;
    }
    // A tapped slot opens the info box of what it shows.
    if (FindControl(&m_blueprintItem, "0", m_needsGroup))
        m_blueprintItem->setTapFunc(this, ENGINE_CALLND(ShipRDBlueprintItem::onClickedShipModelItem));
    for (int n = 1; n <= kPartSlots; ++n) {
        ShipPartItem* item = nullptr;
        if (FindControl(&item, std::to_string(n).c_str(), m_needsGroup))
            item->setTapFunc(this, ENGINE_CALLND(ShipRDBlueprintItem::onClickedShipPartItem));
        // A missing control is stored as null rather than left out: without "3", index 2 is null
        // and "4" still stands at index 3.
        m_partItems.push_back(item);
    }
}

// The table text has the form "building:level", with levels counted from 0 and shown one higher.
// For "5:3" and building 5 at level 2, 3 > 2 gives red and the text says 4; at level 3 it turns
// green.
void ShipRDBlueprintItem::showLock() {
    if (!m_requireLabel || m_blueprintId < 0) return;
    std::vector<std::string> depend;
    ZurEvadi::split(attr(StaticTableSlot::ShipBlueprint, m_blueprintId, "Dependbuilding", true), ":", depend);
    // These values stand when the text has fewer than two parts: 0 > -1 gives red and level 1.
    int required = 0, current = -1;
    if (depend.size() >= 2) {
        required = std::atoi(depend[1].c_str());
        current = hub()->GetBulidInfoCtrl()->getBuildingLevelByID(std::atoi(depend[0].c_str()));
    }
    const char* format = CCLocalizedString("ShipRDBlueprintItem_1", "ShipRDBlueprintItem_1");
    m_requireLabel->setString(
        ZurEvadi::stringWithFormat(format, required > current ? "#ff0000" : "#00ff00", required + 1));
}

void ShipRDBlueprintItem::updateData() {
    // Cleared first because a locked card never reaches loadPartList and a public one leaves it
    // early; neither may keep an old true, which would start the glow.
    m_needsMet = false;
    std::string image = "NullFrame.png";
    if (m_bodyId >= 0) image = attr(StaticTableSlot::ShipBody, m_bodyId, "ImageFileName", true) + ".png";
    if (m_active) {
        if (m_needsGroup) m_needsGroup->setVisible(true);
        if (m_lockGroup) m_lockGroup->setVisible(false);
        // Must come before loadPartList, which reads this group's visibility to decide whether the
        // condition marks are ignored. The ready branch hides the group before the call for the
        // same reason.
        if (m_detailsGroup) m_detailsGroup->setVisible(true);
        loadPartList();
    } else if (m_locked) {
        if (m_detailsGroup) m_detailsGroup->setVisible(false);
        if (m_needsGroup) m_needsGroup->setVisible(false);
        if (m_lockGroup) m_lockGroup->setVisible(true);
        showLock();
    } else {
        if (m_detailsGroup) m_detailsGroup->setVisible(false);
        if (m_needsGroup) m_needsGroup->setVisible(true);
        if (m_lockGroup) m_lockGroup->setVisible(false);
        loadPartList();
    }
    // Without a stored model the assessment label is left untouched.
    if (const ShipModelInfoEx* model = hub()->GetShipInfoCtrl()->GetShipModelInfo(m_modelId, true))
        if (m_assessLabel)
            UpdateLabelFormat(m_assessLabel, static_cast<int>(static_cast<int64_t>(model->defenceAssessment) +
                                                              model->attackAssessment));
    if (m_bodyImage) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(image))
            m_bodyImage->setDisplayFrame(frame);
        // m_needsMet is up to date here, since the branches above have run. Only a ready card can
        // pass: a locked one still has false.
        if (!m_active && m_needsMet) showHudeAnimate(image.c_str());
    }
    updateName();
}

void ShipRDBlueprintItem::loadPartList() {
    if (m_blueprintId < 0) return;
    // Starts true and is narrowed by each slot, so one unmet need is enough to make it false.
    m_needsMet = true;
    const bool ignore = m_detailsGroup && m_detailsGroup->isVisible();
    ShipInfoCtrl* ships = hub()->GetShipInfoCtrl();
    PropsInfoCtrl* props = hub()->GetPropsInfoCtrl();
    const int blueprintProps = ships->getShipBlueprintPropsId(m_blueprintId);
    // The needs show only what the blueprint asks for (the layout has them hidden).
    if (m_blueprintItem) m_blueprintItem->setVisible(blueprintProps >= 0);
    if (blueprintProps >= 0 && m_blueprintItem) {
        m_blueprintItem->setInfo(blueprintProps, props->getNeedRelateFragmentCount(blueprintProps));
        // Asked after setInfo has given the slot its new count, and before ignoreCondition is
        // switched on.
        m_needsMet = m_needsMet && m_blueprintItem->isConditonOk();
        if (ignore) m_blueprintItem->ignoreCondition(true);
    }
    const std::vector<SShipBlueprintPartMeta> needs = ships->getShipBlueprintPartVector(m_blueprintId);
    size_t i = 0;
    for (; i < needs.size() && i < m_partItems.size(); ++i) {
        ShipPartItem* item = m_partItems[i];
        if (!item) continue;  // a slot the layout lacks
        item->setVisible(true);
        // The need is counted in fragments: 3 parts of 20 fragments each ask for 60.
        item->setInfo(needs[i].propsId, needs[i].count * props->getNeedRelateFragmentCount(needs[i].propsId));
        m_needsMet = m_needsMet && item->isConditonOk();
        if (ignore) item->ignoreCondition(true);
    }
    // Goes on from where the needs ended: with 4 needs, i is 4 and controls "5" to "11" are
    // hidden, so no slot keeps showing an earlier need.
    for (; i < m_partItems.size(); ++i)
        if (m_partItems[i]) m_partItems[i]->setVisible(false);
}

void ShipRDBlueprintItem::updateName() {
    if (m_nameLabel) m_nameLabel->setString(m_modelName);
    if (m_levelLabel) m_levelLabel->setString(levelMark(m_groupLevel));
    if (!m_featureLabel || m_blueprintId < 0) return;
    // The text is a comma-separated list of feature ids: "3,7" shows the texts of 3 and 7 with a
    // space between them. The space goes in only once something stands before it, so the line does
    // not start with one.
    std::vector<std::string> parts;
    ZurEvadi::split(attr(StaticTableSlot::ShipBlueprint, m_blueprintId, "Feature", true), ",", parts);
    std::string shown;
    for (const std::string& part : parts) {
        const char* feature = SourceCtrl::shareSourceCtrl()->getShipModelFeature(std::atoi(part.c_str()));
        if (!shown.empty()) shown += " ";
        shown += feature ? feature : "";
    }
    m_featureLabel->setString(shown);
}

// Lays a brighter copy of the picture over the body image and lets it pulse. m_glow doubles as the
// "already running" mark, so repeated updateData calls do not stack further sprites.
void ShipRDBlueprintItem::showHudeAnimate(const char* imageName) {
    if (m_glow || !m_bodyImage || !m_bodyImage->getParent() || !imageName) return;
    m_glow = ZurEvadi::createSprite(imageName);
    if (!m_glow) return;
    // The copy joins the picture's parent so that the anchor, position and scale taken from the
    // picture mean the same place and size.
    m_bodyImage->getParent()->addChild(m_glow);
    m_glow->setAnchorPoint(m_bodyImage->getAnchorPoint());
    m_glow->setPosition(m_bodyImage->getPosition());
    const float s = m_bodyImage->getScale();
    m_glow->setScale(s);
    m_glow->setOpacity(0);
    // The copy is weighted by its alpha and added to what is already drawn, so it can only
    // brighten the picture.
    m_glow->setBlendFunc(engine::BlendPair(kGlSrcAlpha, kGlOne));
    ZurEvadi::setSpriteHightLightMode(m_glow, true);
    // Read after the highlight mode is set, to get the program the glow uses from then on. Without
    // a program the location is -1, which turns off the extra work in draw.
    m_glowProgram = m_glow->getShaderProgram();
    m_opacityUniform = m_glowProgram ? m_glowProgram->getUniformLocation("SpriteOpacity") : -1;
    using namespace engine;
    // One pulse takes 1.5 s: 0.4 s up to opacity 204, 0.9 s fading while growing by 0.07, 0.2 s
    // hidden. The steps of zero length at the start put opacity and scale back; otherwise the
    // second pulse would begin at the enlarged size.
    m_glow->runAction(ActionRepeatForever::create(ActionSequence::create(
        {ActionFadeTo::create(0.f, 0), ActionScaleTo::create(0.f, s), ActionShow::create(),
         ActionFadeTo::create(0.4f, 204),
         ActionSpawn::create({ActionFadeTo::create(0.9f, 0), ActionScaleTo::create(0.9f, s + 0.07f)}),
         ActionHide::create(), ActionDelay::create(0.2f)})));
}

void ShipRDBlueprintItem::draw() {
    SScale9ButtonItemBase::draw();
    if (m_opacityUniform == -1 || !m_glow || !m_glow->isVisible() || !m_glowProgram) return;
    // A uniform is set on the program in use, so the glow's program has to be selected before its
    // opacity is written. Opacity 204 becomes 204 / 255 = 0.8.
    m_glowProgram->use();
    m_glowProgram->setUniformsForBuiltins();
    m_glowProgram->setUniformLocationWith1f(m_opacityUniform, m_glow->getOpacity() / 255.f);
    engine::GLState::get().addDrawCalls(1);
}

void ShipRDBlueprintItem::onMoreInfoClick(engine::Node*, void*) {
    SShipInfoUI::show(m_modelId, true);
}

void ShipRDBlueprintItem::onClickedShipModelItem(engine::Node*, void*) {
    if (m_blueprintItem && m_blueprintItem->getPropsId() >= 0)
        ShipBlueprintInfoBox_Show(m_blueprintItem->getPropsId());
}

void ShipRDBlueprintItem::onClickedShipPartItem(engine::Node* sender, void*) {
    if (!sender || m_blueprintId < 0) return;
    // The slot's tag is taken as its number from 1, the needs count from 0: tag 1 opens needs[0].
    // The needs are fetched anew, so the tag is checked against their present size. The box gets
    // the number of parts, not the fragments shown in the slot.
    const int n = sender->getTag();
    const std::vector<SShipBlueprintPartMeta> needs =
        hub()->GetShipInfoCtrl()->getShipBlueprintPartVector(m_blueprintId);
    if (n >= 1 && n <= static_cast<int>(needs.size()))
        ShipPartInfoBox_Show(needs[static_cast<size_t>(n - 1)].propsId,
                             needs[static_cast<size_t>(n - 1)].count);
}

// Remembers the last accepted row while walking. With rows 10, 15 and 20 where 15 is refused, the
// answer for 20 is 10; for 10 it is -1, as nothing was remembered yet. Buttons of another class
// are passed over.
int ShipRDBlueprintItem::previousListedId(const std::vector<SScale9Button*>& rows, int blueprintId,
                                          RowFilter listed) {
    int previous = -1;
    for (SScale9Button* button : rows) {
        auto* row = dynamic_cast<ShipRDBlueprintItem*>(button);
        if (!row || !listed(*row)) continue;
        if (row->getShipBlueprintId() == blueprintId) return previous;
        previous = row->getShipBlueprintId();
    }
    return -1;
}

// Unlike previousListedId, this looks no further than the very next row: with 10, a refused 15 and
// 20, the answer for 10 is -1, not 20.
int ShipRDBlueprintItem::nextListedId(const std::vector<SScale9Button*>& rows, int blueprintId, RowFilter listed) {
    // Written as i + 1 < size because size() - 1 would wrap round to a huge value for an empty
    // list.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        auto* row = dynamic_cast<ShipRDBlueprintItem*>(rows[i]);
        if (!row || !listed(*row) || row->getShipBlueprintId() != blueprintId) continue;
        auto* next = dynamic_cast<ShipRDBlueprintItem*>(rows[i + 1]);
        return next && listed(*next) ? next->getShipBlueprintId() : -1;
    }
    return -1;
}
