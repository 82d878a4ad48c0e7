/*
 * Draws one technology cell of the research pages and feeds the detail panel bound to it. A cell
 * gets its type code and id first, then initLayout turns the code into a table slot, reads the
 * level-independent row and starts loading the icon. From then on updateData does the work: it
 * runs the check methods in a fixed order, and they pass results to one another through fields
 * such as m_full, m_source, m_description and m_upgrading. Each check also writes its part to the
 * panel when one is bound. While the technology is being researched, a scheduled countdown
 * refreshes the remaining time between calls of updateData.
 */
#include "UI/ShipRD/SScienceItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/ScienceInfo.h"
#include "engine/ActionJumpBy.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

const engine::Color3B SScienceItem::s_rightColor{0, 255, 0};
const engine::Color3B SScienceItem::s_wrongColor{255, 0, 0};
const engine::Color3B SScienceItem::s_nextColor{255, 255, 255};
const engine::Color3B SScienceItem::s_titleColor{6, 236, 255};

namespace {

// Joins the text of the current and the next level in checkFullLevel, and checkUnLocked splits at
// it again, so table texts must not contain it.
const char* const kDelimiter = "[Delimiter]";
const char* const kBreak = "<br/>";

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// Empty text gives no pieces, so loops over an absent requirement list do nothing. Without a
// separator the whole text comes back as one piece.
std::vector<std::string> pieces(const std::string& text, const char* separator) {
    std::vector<std::string> out;
    if (text.empty() || separator == nullptr || *separator == '\0') {
        if (!text.empty()) out.push_back(text);
        return out;
    }
    ZurEvadi::split(text, separator, out);
    return out;
}

// A requirement pair "id:level"; false for one with fewer than two parts.
bool pairOf(const std::string& text, int& first, int& second) {
    // "12:3" gives 12 and 3, and parts after the second are ignored. The outputs stay untouched
    // when the result is false.
    const std::vector<std::string> parts = pieces(text, ":");
    if (parts.size() < 2) return false;
    first = BaseXMLReader::readInt(parts[0].c_str());
    second = BaseXMLReader::readInt(parts[1].c_str());
    return true;
}

std::string trimmed(std::string text) {
    return ZurEvadi::trim(text);
}

std::string localised(const char* key) {
    return CCLocalizedString(key);
}

}  // namespace

// Returns an autoreleased cell, so a caller that keeps it must retain it or add it to a parent;
// null when init fails.
SScienceItem* SScienceItem::create(int priority, AttributeMap& attributes) {
    SScienceItem* cell = new SScienceItem();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->setContentSize(engine::Size2(kWidth, kHeight));
    cell->autorelease();
    cell->setPriority(priority);
    cell->setAudioEffect(-1);
    cell->setAttribute(attributes);
    std::string type;
    std::string id;
    LayoutManager::GetValue("ScienceType", type, attributes, "");
    LayoutManager::GetValue("ScienceID", id, attributes, "");
    // Both attributes must be present; with just one of them the cell keeps its default type and
    // id.
    if (attributes.count("ScienceType") && attributes.count("ScienceID"))
        cell->setTypeAndID(std::atoi(type.c_str()), std::atoi(id.c_str()));
    return cell;
}

// Code 0 and any unknown code fall through to the weapon table.
int SScienceItem::tableOfType(int type) {
    if (type == 1) return StaticTableSlot::DefenceTech;
    if (type == 2) return StaticTableSlot::BuildingTech;
    return StaticTableSlot::WeaponTech;
}

SScienceItem::SScienceItem() : SScale9ButtonItemBase(kLayout) {}

SScienceItem::~SScienceItem() {
    // The panel may have been bound to another cell since, so its back pointer is cleared only
    // while it still names this one.
    if (m_info && m_info->getScienceItemPtn() == this) m_info->setScienceItemPtn(nullptr);
}

void SScienceItem::setTypeAndID(int type, int id) {
    // Holds the type code for now; initLayout replaces it with the table slot, so this must be
    // called before initLayout.
    m_table = type;
    m_techId = id;
}

// A negative level reads the row that applies to the technology as a whole, any other the row of
// that level. A missing property falls back to an empty string.
std::string SScienceItem::tableText(int level, const char* key) const {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap& row =
        level < 0 ? source->findTechAttributeMap(static_cast<unsigned>(m_table), m_techId)
                  : source->findTechAttributeMap(static_cast<unsigned>(m_table), m_techId, level);
    return BaseXMLReader::GetProps(row, key, "");
}

bool SScienceItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    // The same field changes meaning here, from type code to table slot. A second run would treat
    // the slot as a type code.
    m_table = tableOfType(m_table);
    m_name = tableText(-1, "Name");
    m_iconFile = tableText(-1, "ImageFileName") + ".png";
    m_memo = tableText(-1, "TechMemo");
    m_tech = tableText(-1, "Tech");
    m_maxLevel = BaseXMLReader::readInt(tableText(-1, "MaxLV").c_str());
    m_comment = tableText(-1, "Comment");
    m_source = m_comment;
    m_kind = BaseXMLReader::readInt(tableText(-1, "Kind").c_str());
    // Building needs for unlocking the technology at all; those of a single level are read in
    // checkLevelUpEnable.
    m_unlockBuildings = tableText(-1, "Dependbuilding");
    FindControl(&m_icon, "3");
    FindControl(&m_levelLabel, "4");
    m_marker = FindControl("5");
    FindControl(&m_countLabel, "5/4");
    m_arrow = FindControl("7");
    // Held until the picture is set, so a cell dropped meanwhile stays alive.
    retain();
    engine::TextureStore::get().addImageAsync(m_iconFile, this,
                                              ENGINE_NOTIFY(SScienceItem::loadImageCallback));
    return true;
}

void SScienceItem::loadImageCallback(engine::Object*) {
    if (m_icon) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_iconFile))
            m_icon->setDisplayFrame(frame);
        // The picture may arrive after updateData has run, so the enabled state stored by
        // setItemEnabled is applied to it here.
        ZurEvadi::setSpriteGrayMode(m_icon, !m_enabled);
    }
    // Balances the retain in initLayout. It has to stay last, since it may destroy the cell.
    release();
}

void SScienceItem::setScienceInfoPtn(ScienceInfo* info) {
    if (info == nullptr) return;
    // The panel shows one cell: the one bound before lets go of it.
    SScienceItem* before = info->getScienceItemPtn();
    // Binding the same cell again must not cut its own link, hence the comparison. Apart from the
    // name, the panel gets its values from the next updateData.
    if (before && before != this) before->removeScienceInfoPtn();
    m_info = info;
    info->setScienceItemPtn(this);
    info->setName(m_name);
}

void SScienceItem::setGuildArrowVisible(bool visible) {
    m_guided = visible;
    if (m_arrow) m_arrow->setVisible(visible);
}

// Climbs from the cell through content and list to the page, so it depends on that nesting.
// Returns 0 while the cell is not attached that deep.
int SScienceItem::pageTag() const {
    const engine::Node* content = getParent();
    const engine::Node* list = content ? content->getParent() : nullptr;
    const engine::Node* page = list ? list->getParent() : nullptr;
    return page ? page->getTag() : 0;
}

// ---- refresh ----

void SScienceItem::updateData() {
    // The order matters. checkFullLevel sets the level, costs and source text used by the next
    // three; checkUnLocked starts the description that checkLevelUpEnable completes;
    // checkUpgrading sets the flag checkOtherUpgrading reads. Keeping the results in locals makes
    // every check run, as a short-circuited condition would skip their side effects.
    const bool full = checkFullLevel();
    const bool he3 = checkEnoughHe3();
    const bool metal = checkEnoughMetal();
    const bool unlocked = checkUnLocked();
    const bool researching = checkUpgrading();
    const bool other = checkOtherUpgrading();
    const bool canLevel = checkLevelUpEnable();
    // A finished technology or the one in research stays lit even if its other conditions fail; an
    // unlocked one turns grey while something else is researched.
    setItemEnabled((unlocked && !other) || full || researching);
    if (m_info) m_info->setLevelUpEnable(!full && unlocked && canLevel && !other);
    showHint(he3 && metal && unlocked && canLevel && !other && !researching && !full);
    if (m_dialog) {
        const bool guided = m_techId == m_dialog->getGuideTechID();
        setGuildArrowVisible(guided);
        engine::Node* jumper = m_arrow ? m_arrow->getChildByTag(3) : nullptr;
        if (guided && jumper) {
            // Stopping in mid-jump would leave the arrow raised, so its height is reset before the
            // loop starts again.
            jumper->stopAllActions();
            jumper->setPositionY(0);
            jumper->runAction(engine::ActionRepeatForever::create(
                engine::ActionJumpBy::create(1.f, engine::Vec2(0, 0), 34.f, 1)));
        }
    }
}

void SScienceItem::showHint(bool shown) {
    m_hintShown = shown;
    engine::Node* hint = FindControl("6");
    if (hint == nullptr) return;
    hint->setVisible(shown);
    if (!shown) return;
    hint->stopAllActions();
    // The moves are relative: 6 up, then 6 down. Without this reset, each restart in mid-move
    // would shift the hint a little further.
    hint->setPosition(-2, 0);
    hint->runAction(engine::ActionRepeatForever::create(
        engine::ActionSequence::create({engine::ActionMoveBy::create(1.2f, engine::Vec2(0, 6)),
                                        engine::ActionMoveBy::create(1.0f, engine::Vec2(0, -6))})));
}

bool SScienceItem::checkFullLevel() {
    int level = hub()->GetTechInfoCtrl()->getLevelFromID(m_techId);
    // Technology 100 counts as level 1 at most: a stored level of 3 is shown and compared as 1.
    if (m_techId == 100 && level > 1) level = 1;
    m_level = level;
    if (m_levelLabel) m_levelLabel->setString(ZurEvadi::stringWithFormat("%d/%d", level, m_maxLevel));
    m_full = level >= m_maxLevel;
    // Level 0 has no text of its own, so the general comment takes its place.
    m_source = level > 0 ? tableText(level, "Comment") : m_comment;
    if (!m_full) {
        // At the top level nothing is appended and the next-level costs and time keep their old
        // values, so their readers test m_full first.
        m_source += kDelimiter;
        m_source += tableText(level + 1, "Comment");
        m_nextTime = tableText(level + 1, "Time");
        m_nextHe3 = tableText(level + 1, "He3");
        m_nextMetal = tableText(level + 1, "Metal");
    }
    if (m_info) m_info->setLevel(level + 1, m_maxLevel);
    return m_full;
}

bool SScienceItem::checkEnoughHe3() {
    const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
    // A full technology counts as affordable without looking at the cost. The unsigned comparison
    // keeps amounts above 2147483647 from counting as negative.
    m_he3Ok = m_full || static_cast<uint32_t>(res->helium) >=
                            static_cast<uint32_t>(BaseXMLReader::readInt(m_nextHe3.c_str()));
    if (m_info) m_info->setHe3(m_nextHe3, m_he3Ok ? s_rightColor : s_wrongColor, !m_full);
    return m_he3Ok;
}

bool SScienceItem::checkEnoughMetal() {
    const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
    m_metalOk = m_full || static_cast<uint32_t>(res->metal) >=
                              static_cast<uint32_t>(BaseXMLReader::readInt(m_nextMetal.c_str()));
    if (m_info) m_info->setMetal(m_nextMetal, m_metalOk ? s_rightColor : s_wrongColor, !m_full);
    return m_metalOk;
}

bool SScienceItem::checkUnLocked() {
    const std::vector<std::string> techs = pieces(m_tech, ";");
    const std::vector<std::string> memo = pieces(m_memo, CCLocalizedString("TechMemoSplit"));
    // Requirement and memo phrase belong together by position: the second pair in m_tech is
    // described by the second phrase in m_memo.
    const size_t n = std::min(techs.size(), memo.size());
    m_prerequisites.assign(n, false);
    bool unlocked = true;
    m_prerequisiteText.clear();
    std::string condition;
    TechInfoCtrl* tech = hub()->GetTechInfoCtrl();
    for (size_t i = 0; i < n; ++i) {
        int id = 0;
        int level = 0;
        if (!pairOf(techs[i], id, level)) continue;
        const bool met = tech->getLevelFromID(id) >= level;
        m_prerequisites[i] = met;
        unlocked = unlocked && met;
        if (i == 0) m_prerequisiteText = localised("ScienceInfo_14") + kBreak;
        m_prerequisiteText += ZurEvadi::addColorTag(memo[i], met ? s_rightColor : s_wrongColor) + kBreak;
        if (!met) {
            if (!condition.empty()) condition += localised("ScienceInfo_19");
            condition += memo[i];
        }
    }
    // Missing buildings lock the technology too, but add nothing to the condition text, which
    // lists unmet technologies only.
    unlocked = checkUnLOckedBySciCen() && unlocked;
    m_unlocked = unlocked;

    // The description: this level, the next, the experience, the prerequisites.
    const std::vector<std::string> parts = pieces(m_source, kDelimiter);
    m_description.clear();
    if (m_level > 0) {
        m_description += ZurEvadi::addColorTag(localised("ScienceInfo_11"), s_titleColor) + kBreak;
        if (!parts.empty()) m_description += trimmed(parts[0]);
    }
    // A single part means there is no next level to describe. At level 0 there are two parts, but
    // the first is not shown: "A[Delimiter]B" gives only B under its heading.
    if (parts.size() < 2) {
        m_description += "<br/><br/>";
    } else {
        if (m_level > 0) m_description += "<br/><br/>";
        m_description += ZurEvadi::addColorTag(localised("ScienceInfo_12"), s_titleColor) + kBreak;
        m_description += ZurEvadi::addColorTag(trimmed(parts[1]), s_nextColor) + "<br/><br/>";
    }
    // Experience is that of the next level; the test avoids asking for a row beyond the last.
    const int exp = m_level < m_maxLevel ? BaseXMLReader::readInt(tableText(m_level + 1, "EXP").c_str()) : 0;
    if (exp > 0) {
        m_description += ZurEvadi::addColorTag(localised("ScienceInfo_22"), s_rightColor);
        m_description +=
            ZurEvadi::addColorTag(ZurEvadi::stringWithFormat("+%d", exp), s_rightColor) + "<br/><br/>";
    }
    m_description += m_prerequisiteText;

    if (m_info) m_info->setCondition1(condition);
    // Reported on each refresh, locked or not, so the page's connectors follow the current state.
    if (m_dialog) m_dialog->setArrowActive(pageTag(), getTag(), unlocked);
    return unlocked;
}

bool SScienceItem::checkUnLOckedBySciCen() {
    bool unlocked = true;
    BuildInfoCtrl* build = hub()->GetBulidInfoCtrl();
    // An empty list leaves the technology unlocked.
    for (const std::string& pair : pieces(m_unlockBuildings, ";")) {
        int type = 0;
        int level = 0;
        if (!pairOf(pair, type, level)) continue;
        unlocked = unlocked && build->getBuildingLevelByID(type) >= level;
    }
    return unlocked;
}

bool SScienceItem::checkLevelUpEnable() {
    const int level = hub()->GetTechInfoCtrl()->getLevelFromID(m_techId);
    // There is no next row to read at the top level, so the description goes to the panel as
    // checkUnLocked left it.
    if (level == m_maxLevel) {
        if (m_info) m_info->setComment(m_description);
        return false;
    }
    const std::vector<std::string> needs = pieces(tableText(level + 1, "Dependbuilding"), ";");
    if (!needs.empty())
        m_description += ZurEvadi::addColorTag(localised("ScienceInfo_10"), s_titleColor) + kBreak;
    bool canLevel = true;
    std::string condition;
    BuildInfoCtrl* build = hub()->GetBulidInfoCtrl();
    for (const std::string& need : needs) {
        int type = 0;
        int required = 0;
        if (!pairOf(need, type, required)) {
            engine::Log::assertFailed("checkScienceBuildLevel strValue.size() < 2", __FILE__,
                                      "checkLevelUpEnable", __LINE__);
            continue;
        }
        const bool met = build->getBuildingLevelByID(type) >= required;
        canLevel = canLevel && met;
        // The text gets a number one higher than the level compared: a required 4 is passed as 5.
        const std::string line = trimmed(ScienceInfo::formatText("ScienceInfo_13", required + 1));
        m_description += ZurEvadi::addColorTag(line, met ? s_rightColor : s_wrongColor) + kBreak;
        if (!met) {
            if (!condition.empty()) condition += localised("ScienceInfo_19");
            condition += line;
        }
    }
    if (m_info) {
        m_info->setCondition2(condition);
        // The description is complete only now. checkUnLocked must have reset it in the same pass,
        // or the building lines would be added twice.
        m_info->setComment(m_description);
    }
    return canLevel;
}

bool SScienceItem::checkUpgrading() {
    TechInfoCtrl* tech = hub()->GetTechInfoCtrl();
    if (const CLIENT_TECHQUEUE_TEMP* entry = tech->getUpgradeInfoFromID(m_techId)) {
        if (m_marker) m_marker->setVisible(true);
        m_upgrading = true;
        m_receiptSec = entry->receiptSec;
        m_receiptUsec = entry->receiptUsec;
        m_remaining = entry->secondsLeft;
        if (checkCountDown()) {
            // updateData may run many times during one research; removing the timer first keeps a
            // single one scheduled.
            unschedule(ENGINE_TIMER(SScienceItem::updateCountDown));
            schedule(ENGINE_TIMER(SScienceItem::updateCountDown), 0.f);
        }
    } else {
        if (m_upgrading) {
            unschedule(ENGINE_TIMER(SScienceItem::updateCountDown));
            m_restTime = 0;
        }
        if (m_marker) m_marker->setVisible(false);
        m_upgrading = false;
    }
    if (m_info) {
        m_info->setBtnStatus(m_upgrading);
        if (!m_upgrading) {
            std::string text;
            if (!m_full) {
                const double percent = tech->getIncTechPercent();
                // The bonus is in ten-thousandths and divides the time: 1000 seconds with a bonus
                // of 2500 become 1000 / 1.25 = 800.
                const double seconds = BaseXMLReader::readInt(m_nextTime.c_str()) / (1.0 + percent / 10000.0);
                text = ZurEvadi::GetTimeFormatP(static_cast<int>(std::trunc(seconds)));
            }
            m_info->setTime(text, nullptr, !m_full);
        }
    }
    return m_upgrading;
}

bool SScienceItem::checkCountDown() {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // Time is measured from the receipt of the entry rather than counted down, so late ticks add
    // no error. With 100 seconds left at 10 s 900000 us, 12 s 400000 us gives 2000 - 500 = 1500
    // ms, and 98.5 is cut to 98.
    const double elapsedMs = static_cast<double>(now.sec - m_receiptSec) * 1000.0 +
                             static_cast<double>(now.usec - m_receiptUsec) / 1000.0;
    const double rest = std::trunc(m_remaining - elapsedMs / 1000.0);
    // Clamped before the cast, because converting a double outside the int range is undefined.
    m_restTime = rest < -2147483647.0 ? -2147483647 : static_cast<int>(std::min(rest, 2147483647.0));
    const bool running = m_restTime >= 1;
    const std::string text = running ? ZurEvadi::GetTimeFormatP(m_restTime) : std::string("00:00:00");
    if (m_countLabel) m_countLabel->setString(text);
    if (m_info) m_info->setTime(text, nullptr, true);
    return running;
}

void SScienceItem::updateCountDown(float) {
    if (checkCountDown()) return;
    // Only the flag and the timer change here; the marker and the buttons wait for the next
    // updateData.
    m_upgrading = false;
    unschedule(ENGINE_TIMER(SScienceItem::updateCountDown));
}

bool SScienceItem::checkOtherUpgrading() {
    int n = hub()->GetTechInfoCtrl()->getTechInfo()->queueCount;
    n = std::max(0, std::min(n, CLIENT_TECHINFO::kMaxQueue));
    // Uses m_upgrading, so checkUpgrading must run first. A queue of one is no obstacle if it is
    // this technology; one foreign entry, or two of any kind, is.
    m_other = !(n == 0 || (m_upgrading && n == 1));
    return m_other;
}

void SScienceItem::setItemEnabled(bool enabled) {
    // Remembered for loadImageCallback, which may set the picture later.
    m_enabled = enabled;
    if (m_icon) ZurEvadi::setSpriteGrayMode(m_icon, !enabled);
    if (m_info) m_info->setIcon(m_iconFile, enabled);
}
