/*
 * Runs the technology screen: eight tabs, one visible page of cells, a detail panel and a research
 * countdown drawn on a tab. Tab changes go through setContent, which swaps the page and then
 * refreshes money, countdown and cells for it. While the dialog is on stage, research and resource
 * messages trigger the same refreshes. The countdown is derived from the receipt time and seconds
 * left of a queue entry, so it does not drift with the timer. Tab markers are found by child tag:
 * 2 is the countdown, 3 the sign that something can be upgraded.
 */
#include "UI/ShipRD/SScienceDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ShipRD/SScienceItem.h"
#include "UI/ShipRD/SSciencePage.h"
#include "UI/ShipRD/ScienceInfo.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

const int SScienceDialog::s_nCheck2Arrow[][4] = {
    {2, 2, 3, 302}, {3, 9, 11, 309}, {4, 2, 4, 302}, {5, 2, 3, 302}, {5, 7, 8, 307}, {6, 2, 4, 302},
    {6, 2, 3, 303}, {6, 3, 4, 304},  {7, 2, 3, 302}, {7, 6, 7, 306}, {7, 8, 9, 308}, {0, 0, 0, 0},
};

namespace {

// The technologies of each tab; a list ends at the first entry below 1.
struct PageTechs {
    int tag;
    int type;  // 0 WeaponTech, 1 DefenceTech, 2 BuildingTech
    int ids[20];
};

// The ids of a tab must agree with the ranges in getTagByScienceID. Tab 7 already takes all 20
// slots, 19 ids and the closing 0.
const PageTechs kPages[] = {
    {1, 2, {106, 103, 102, 107, 104, 101, 108, 105, 110, 0}},
    {2, 1, {89, 91, 90, 93, 92, 95, 94, 96, 0}},
    {3, 0, {1, 4, 10, 2, 5, 11, 7, 12, 6, 8, 13, 9, 14, 15, 0}},
    {4, 0, {16, 22, 25, 17, 23, 26, 18, 24, 27, 19, 28, 20, 29, 21, 30, 31, 0}},
    {5, 0, {32, 41, 33, 42, 34, 43, 38, 35, 39, 36, 45, 40, 37, 46, 47, 0}},
    {6, 0, {48, 57, 58, 49, 58, 55, 50, 59, 51, 60, 52, 61, 56, 53, 62, 63, 0}},
    {7, 1, {70, 80, 71, 81, 72, 85, 82, 76, 73, 86, 83, 77, 74, 87, 84, 78, 75, 88, 79, 0}},
    {8, 0, {201, 202, 203, 204, 205, 0}},
};

// The pages that get the click callback and the dialog.
const char* const kWiredPages[] = {"5/1", "5/2", "5/7", "5/8"};

// onEnter registers these and onExit removes them, both by looping over this list, so an id added
// here is handled in both places.
const char* const kResearchIds[] = {"1210", "1218", "1219"};
const char* const kResourceId = "2601";

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// Splits "103:5" into 103 and 5. With fewer than two parts it returns false and leaves the outputs
// alone, and the callers then treat the piece as no requirement.
bool pairOf(const std::string& text, int& first, int& second) {
    std::vector<std::string> parts;
    ZurEvadi::split(text, ":", parts);
    if (parts.size() < 2) return false;
    first = BaseXMLReader::readInt(parts[0].c_str());
    second = BaseXMLReader::readInt(parts[1].c_str());
    return true;
}

// Splits a list such as "103:5;106:2" into its pairs; empty text gives an empty list, meaning no
// requirements.
std::vector<std::string> pairsOf(const std::string& text) {
    std::vector<std::string> out;
    if (!text.empty()) ZurEvadi::split(text, ";", out);
    return out;
}

// Clamps the stored count to 0 through kMaxQueue, because checkUpgrading uses it as the bound for
// indexing the queue.
int queueCount() {
    const int n = hub()->GetTechInfoCtrl()->getTechInfo()->queueCount;
    return std::max(0, std::min(n, CLIENT_TECHINFO::kMaxQueue));
}

}  // namespace

SScienceDialog::SScienceDialog() : SDialogBase(kLayout, kPriority) {}

SScienceDialog::~SScienceDialog() {
    engine::Notifier::get().removeAllObservers(this);
}

void SScienceDialog::preInit() {
    SDialogBase::preInit();
}

void SScienceDialog::afterInit() {
    SDialogBase::afterInit();
}

bool SScienceDialog::init() {
    if (!SDialogBase::init()) return false;
    if (FindControl(&m_tabs, "4")) m_tabs->setCallback(this, ENGINE_CALLND(SScienceDialog::onClickToggle));
    m_pages = FindControl("5");
    if (m_pages) {
        // Every page starts hidden; setContent(1) at the end of init shows the first one.
        for (engine::Node* child : m_pages->getChildren())
            if (dynamic_cast<SSciencePage*>(child)) child->setVisible(false);
    }
    // A page the layout lacks is skipped.
    for (const char* path : kWiredPages) {
        SSciencePage* page = nullptr;
        if (FindControl(&page, path) == nullptr) continue;
        page->setClickCallback(this, ENGINE_CALLND(SScienceDialog::onClickContent));
        page->setScienceDialog(this);
    }
    FindControl(&m_money, "6/1");
    if (FindControl("1/1/3") == nullptr)
        engine::Log::assertFailed("SScienceDialog: no control 1/1/3 in " + getLayoutPath(), __FILE__, "init",
                                  __LINE__);
    m_panel = FindControl("7");
    m_info = ScienceInfo::create();
    if (m_info) {
        // The info panel hangs under node "7" when there is one, otherwise on the dialog itself at
        // order 10. It stays hidden until a cell is clicked.
        if (m_panel)
            m_panel->addChild(m_info);
        else
            addChild(m_info, 10);
        m_info->setVisible(false);
    }
    // Comes last because it uses the tabs, the pages and the money label found above.
    setContent(1);
    return true;
}

// ---- tabs and pages ----

SSciencePage* SScienceDialog::getPage(int tag) const {
    // Null when the layout has no page container, no child with that tag, or a child of another
    // type; the callers rely on that.
    return m_pages ? dynamic_cast<SSciencePage*>(m_pages->getChildByTag(tag)) : nullptr;
}

SScale9ToggleButton* SScienceDialog::getTabButton(int tag) const {
    return m_tabs ? dynamic_cast<SScale9ToggleButton*>(m_tabs->GetButtonByTag(tag)) : nullptr;
}

SScale9ButtonList* SScienceDialog::getContentList(SSciencePage* page) const {
    return page ? page->getContentList() : nullptr;
}

// Lists the cells of the current page only, leaving out rows of another type and those with tag 0.
// It is empty when the page or its list is missing.
std::vector<SScienceItem*> SScienceDialog::currentCells() const {
    std::vector<SScienceItem*> cells;
    SScale9ButtonList* list = getContentList(getPage(m_currentTag));
    if (list == nullptr) return cells;
    for (SScale9Button* row : list->getButtons())
        if (auto* cell = dynamic_cast<SScienceItem*>(row); cell && cell->getTag() != 0) cells.push_back(cell);
    return cells;
}

// Maps a requested tab to one that has a page. If the layout has only pages 1, 2, 7 and 8, tab 5
// becomes 8; if page 8 is missing too, it becomes 1.
int SScienceDialog::shownTag(int tag) const {
    if (m_pages == nullptr || getPage(tag)) return tag;
    // A tab the layout lacks shows the weapon page for weapon tabs, else the first.
    if (tag >= 3 && tag <= 6 && getPage(8)) return 8;
    return getPage(1) ? 1 : tag;
}

bool SScienceDialog::setContent(unsigned int tab) {
    const int tag = shownTag(static_cast<int>(tab));
    // Choosing the current tab again skips the reset and only refreshes the contents.
    if (m_currentTag != tag) {
        if (SScale9ToggleButton* before = getTabButton(m_currentTag)) before->setToggleIndex(0);
        if (SSciencePage* before = getPage(m_currentTag)) before->setVisible(false);
    }
    if (SScale9ToggleButton* button = getTabButton(tag)) {
        m_tabs->setSelectedID(tag, false);
        m_tabs->adjustButtonPositionToShow(button);
    }
    if (SSciencePage* page = getPage(tag)) page->setVisible(true);
    // Must be set before the refreshes below, which find their cells through m_currentTag.
    m_currentTag = tag;
    onChangeResource(nullptr);
    checkUpgrading();
    setItemsDataDirty();
    return true;
}

void SScienceDialog::setContentByTechId(int techId) {
    // Kept until a cell is clicked or the dialog leaves the stage.
    m_guideTechId = techId;
    setContent(static_cast<unsigned>(getTagByScienceID(techId)));
    // The page scrolls to the technology on its next draw, shown before or not.
    if (SSciencePage* page = getPage(m_currentTag)) page->setDataDirty(true);
}

// Ids in the gaps between the ranges, such as 64 to 69 or 97 to 100, fall back to tab 1.
int SScienceDialog::getTagByScienceID(int id) {
    if (id >= 101 && id <= 110) return 1;
    if (id >= 89 && id <= 96) return 2;
    if (id >= 0 && id <= 15) return 3;
    if (id >= 16 && id <= 31) return 4;
    if (id >= 32 && id <= 47) return 5;
    if (id >= 48 && id <= 63) return 6;
    if (id >= 70 && id <= 88) return 7;
    if (id >= 201 && id <= 205) return 8;
    return 1;
}

// Returns 0 for an unknown kind, which setToggleBtnArrow takes as no tab to mark.
int SScienceDialog::getTagByScienceKind(int kind) {
    switch (kind) {
        case 0:
            return 7;
        case 1:
            return 2;
        case 2:
            return 1;
        case 12:
            return 3;
        case 13:
            return 4;
        case 14:
            return 5;
        case 15:
            return 6;
        case 16:
            return 8;
        default:
            return 0;
    }
}

// On an unknown tag it returns false with type and ids untouched; on success the old contents of
// ids are replaced.
bool SScienceDialog::getPageTechs(int tag, int& type, std::vector<int>& ids) {
    for (const PageTechs& p : kPages) {
        if (p.tag != tag) continue;
        type = p.type;
        ids.clear();
        for (int id : p.ids) {
            if (id < 1) break;
            ids.push_back(id);
        }
        return true;
    }
    return false;
}

void SScienceDialog::onClickToggle(engine::Node* sender, void*) {
    if (sender) setContent(static_cast<unsigned>(sender->getTag()));
}

// ---- markers ----

void SScienceDialog::setToggleBtnArrow(int kind, int seconds) {
    const int tag = getTagByScienceKind(kind);
    if (tag != 0) setToggleBtnArrowByTag(tag, seconds);
}

void SScienceDialog::setToggleBtnArrowByTag(int tag, int seconds) {
    // m_researchTag is -1 while nothing is being researched, so the countdown can call this
    // without a check of its own.
    if (tag < 0) return;
    SScale9ToggleButton* button = getTabButton(tag);
    if (button == nullptr) return;
    engine::Node* marker = button->getChildByTag(2);
    if (marker == nullptr) return;
    marker->setVisible(true);
    // Negative time is drawn as zero.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("1/1", marker)))
        label->setString(ZurEvadi::GetTimeFormatP(std::max(seconds, 0)));
}

// Clears the marker on every tab, because setToggleBtnArrowByTag only shows markers and an old one
// would stay lit when research moves to another tab. Setting m_researchTag to -1 keeps a later
// tick from lighting it again.
void SScienceDialog::stopToggleBtnArrow() {
    for (int tag = 1; tag <= kTabCount; ++tag)
        if (SScale9ToggleButton* button = getTabButton(tag))
            if (engine::Node* marker = button->getChildByTag(2)) marker->setVisible(false);
    m_researchTag = -1;
    unschedule(ENGINE_TIMER(SScienceDialog::updateCountDown));
}

void SScienceDialog::setRedPointVisibleByTechId(int techId, bool visible) {
    // refreshAllPageUpdateFlag sets the same node, so its next run replaces whatever is set here.
    if (SScale9ToggleButton* button = getTabButton(getTagByScienceID(techId)))
        if (engine::Node* point = button->getChildByTag(3)) point->setVisible(visible);
}

// A cell owns up to three line pieces, tagged cell, cell + 100 and cell + 200: cell 5 has 5, 105
// and 205. They are numbered without gaps, so the loop stops at the first one absent. Arrows
// joining several cells are then worked out from which lines are visible, so they come out right
// once the last cell concerned has reported, in whatever order.
void SScienceDialog::setArrowActive(int page, int cell, bool unlocked) {
    SScale9ButtonList* list = getContentList(getPage(page));
    if (list == nullptr) return;
    engine::Node* lines = getPage(page)->getConnectorNode();
    if (lines == nullptr) return;
    for (int i = 0; i < 3; ++i) {
        engine::Node* line = lines->getChildByTag(cell + 100 * i);
        if (line == nullptr) break;
        line->setVisible(unlocked);
    }
    auto lit = [lines](int tag) {
        engine::Node* line = lines->getChildByTag(tag);
        return line && line->isVisible();
    };
    // Arrow 305 joins three lines, which the two-line table cannot express.
    if (page == 6) {
        engine::Node* arrow = lines->getChildByTag(305);
        if (arrow && lines->getChildByTag(2) && lines->getChildByTag(3) && lines->getChildByTag(4))
            arrow->setVisible(lit(2) && lit(3) && lit(4));
    }
    for (const auto& row : s_nCheck2Arrow) {
        if (row[0] == 0) break;
        if (row[0] != page) continue;
        engine::Node* arrow = lines->getChildByTag(row[3]);
        if (arrow == nullptr || lines->getChildByTag(row[1]) == nullptr ||
            lines->getChildByTag(row[2]) == nullptr)
            continue;
        arrow->setVisible(lit(row[1]) && lit(row[2]));
    }
}

// Tells whether a technology of the tab could be started now: the research queue is empty, the
// level is below the maximum, helium and metal suffice, and all required technologies and
// buildings are high enough. The first one that passes settles the answer.
bool SScienceDialog::checkSciencePageCanUpdateByTag(int tag) {
    if (queueCount() > 0) return false;
    int type = 0;
    std::vector<int> ids;
    if (!getPageTechs(tag, type, ids)) return false;
    const unsigned slot = static_cast<unsigned>(SScienceItem::tableOfType(type));
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    TechInfoCtrl* tech = hub()->GetTechInfoCtrl();
    BuildInfoCtrl* build = hub()->GetBulidInfoCtrl();
    const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
    for (int id : ids) {
        const int level = tech->getLevelFromID(id);
        // The row looked up without a level supplies the required technologies and MaxLV; the row
        // for level + 1 below supplies the price and the required buildings.
        const PropertyMap& row = source->findTechAttributeMap(slot, id);
        const std::string needs = BaseXMLReader::GetProps(row, "Tech", "");
        const int maxLevel = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "MaxLV", ""));
        if (level >= maxLevel) continue;
        const PropertyMap& next = source->findTechAttributeMap(slot, id, level + 1);
        const uint32_t he3 =
            static_cast<uint32_t>(BaseXMLReader::readInt(BaseXMLReader::GetProps(next, "He3", "")));
        const uint32_t metal =
            static_cast<uint32_t>(BaseXMLReader::readInt(BaseXMLReader::GetProps(next, "Metal", "")));
        const std::string buildings = BaseXMLReader::GetProps(next, "Dependbuilding", "");
        // Compared as unsigned, so a price read as -1 becomes 4294967295 and counts as out of
        // reach.
        if (static_cast<uint32_t>(res->helium) < he3 || static_cast<uint32_t>(res->metal) < metal) continue;
        bool met = true;
        for (const std::string& pair : pairsOf(needs)) {
            int need = 0;
            int needLevel = 0;
            if (pairOf(pair, need, needLevel) && tech->getLevelFromID(need) < needLevel) met = false;
        }
        if (met) {
            // Buildings are checked only when the technologies already pass.
            for (const std::string& pair : pairsOf(buildings)) {
                int type2 = 0;
                int needLevel = 0;
                if (pairOf(pair, type2, needLevel) && build->getBuildingLevelByID(type2) < needLevel)
                    met = false;
            }
        }
        if (met) return true;
    }
    return false;
}

void SScienceDialog::refreshAllPageUpdateFlag() {
    for (int tag = 1; tag <= kTabCount; ++tag) {
        SScale9ToggleButton* button = getTabButton(tag);
        if (button == nullptr) continue;
        engine::Node* point = button->getChildByTag(3);
        if (point == nullptr) continue;
        const bool can = checkSciencePageCanUpdateByTag(tag);
        point->setVisible(can);
        if (!can) continue;
        if (engine::Node* tip = point->getChildByTag(1)) {
            // Refreshes come often; without stopping the old actions, each would add another
            // endless blink to the same node.
            tip->stopAllActions();
            tip->setVisible(false);
            tip->runAction(engine::ActionSequence::create(
                {engine::ActionDelay::create(0.f),
                 engine::ActionCall::create(this, ENGINE_CALLN(SScienceDialog::startUpdateAnimation))}));
        }
    }
}

// Loops show, animation, hide and a one-second pause. If the animation cannot be built, that step
// is left out, because a null action must not enter the sequence.
void SScienceDialog::startUpdateAnimation(engine::Node* node) {
    if (node == nullptr) return;
    engine::ActionAnimate* animate = ZurEvadi::animateWithPrefixAndDelay("ScienceTip", 6, 0.15f);
    std::vector<engine::Action*> steps{engine::ActionShow::create()};
    if (animate) steps.push_back(animate);
    steps.push_back(engine::ActionHide::create());
    steps.push_back(engine::ActionDelay::create(1.f));
    node->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(steps)));
}

void SScienceDialog::setItemsDataDirty() {
    refreshAllPageUpdateFlag();
    for (SScienceItem* cell : currentCells()) cell->setDataDirty(true);
}

// ---- research countdown ----

void SScienceDialog::checkUpgrading() {
    const CLIENT_TECHINFO* info = hub()->GetTechInfoCtrl()->getTechInfo();
    const int n = queueCount();
    // The first queue entry with upgrade info drives the countdown. When none has any, a countdown
    // already running is left alone, so ending one is up to stopToggleBtnArrow.
    for (int i = 0; i < n; ++i) {
        const CLIENT_TECHQUEUE_TEMP* entry =
            hub()->GetTechInfoCtrl()->getUpgradeInfoFromID(info->queue[i].techId);
        if (entry == nullptr) continue;
        m_receiptSec = entry->receiptSec;
        m_receiptUsec = entry->receiptUsec;
        m_remainingAtReceipt = entry->secondsLeft;
        m_researchTag = getTagByScienceID(entry->techId);
        // Removed first so the timer is set up anew with the one-second interval.
        unschedule(ENGINE_TIMER(SScienceDialog::updateCountDown));
        schedule(ENGINE_TIMER(SScienceDialog::updateCountDown), 1.f);
        setToggleBtnArrowByTag(m_researchTag, m_remainingNow);
        return;
    }
}

// Recomputes the time left from the receipt time. With 90 seconds left at 10.5 s and the clock now
// at 13.0 s, 2500 ms have passed, and 87.5 is cut to 87.
bool SScienceDialog::checkCountDown() {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const double elapsedMs = static_cast<double>(now.sec - m_receiptSec) * 1000.0 +
                             static_cast<double>(now.usec - m_receiptUsec) / 1000.0;
    const double rest = std::trunc(m_remainingAtReceipt - elapsedMs / 1000.0);
    // Limits the value to the int range before the cast, as converting a double outside it is
    // undefined.
    m_remainingNow = rest < -2147483647.0 ? -2147483647 : static_cast<int>(std::min(rest, 2147483647.0));
    setToggleBtnArrowByTag(m_researchTag, m_remainingNow);
    return m_remainingNow > 0;
}

void SScienceDialog::updateCountDown(float) {
    // At zero only the timer stops; the marker stays until stopToggleBtnArrow hides it.
    if (!checkCountDown()) unschedule(ENGINE_TIMER(SScienceDialog::updateCountDown));
}

// ---- resources ----

void SScienceDialog::onChangeResource(engine::Object*) {
    refreshResource();
    // Cells test affordability against the new amounts; only those on the current page are told,
    // and setContent repeats this for a newly shown page.
    for (SScienceItem* cell : currentCells()) cell->checkEnoughMoney();
}

void SScienceDialog::refreshResource() {
    if (m_money) m_money->setString(ZurEvadi::GetCountString(hub()->getPlayerResourceInfo()->gold, true));
}

// ---- cells and panel ----

void SScienceDialog::onClickContent(engine::Node* sender, void*) {
    auto* cell = dynamic_cast<SScienceItem*>(sender);
    if (cell == nullptr || m_info == nullptr) return;
    AudioPlayer::getInstance()->play(kTapSound);
    cell->setScienceInfoPtn(m_info);
    cell->setGuildArrowVisible(false);
    // A click on any cell ends the guidance begun by setContentByTechId.
    m_guideTechId = -1;
    m_info->setVisible(true);
    cell->setDataDirty(true);
}

void SScienceDialog::onScienceInfoClose(engine::Node*, void*) {
    if (m_panel) m_panel->setVisible(false);
}

void SScienceDialog::updateScienceData(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    // A message of another type counts as id 0 and just refreshes, as 1210 does. For 1218 and 1219
    // the old countdown is stopped first; checkUpgrading then starts a new one if the queue still
    // holds an entry.
    const int id = msg ? msg->GetMsgIDInt() : 0;
    if (id == 1218) {
        stopToggleBtnArrow();
    } else if (id == 1219) {
        stopToggleBtnArrow();
        AudioPlayer::getInstance()->play(kCompleteSound);
    }
    checkUpgrading();
    setItemsDataDirty();
}

// ---- stage ----

void SScienceDialog::onEnter() {
    SDialogBase::onEnter();
    refreshResource();
    engine::Notifier& notifier = engine::Notifier::get();
    for (const char* id : kResearchIds)
        notifier.addObserver(this, ENGINE_NOTIFY(SScienceDialog::updateScienceData), id);
    notifier.addObserver(this, ENGINE_NOTIFY(SScienceDialog::onChangeResource), kResourceId);
    // The data may have changed while the dialog was off stage and not observing, so everything is
    // refreshed here.
    onChangeResource(nullptr);
    checkUpgrading();
    setItemsDataDirty();
    // Every frame, whatever interval checkUpgrading chose just now.
    unschedule(ENGINE_TIMER(SScienceDialog::updateCountDown));
    schedule(ENGINE_TIMER(SScienceDialog::updateCountDown), 0.f);
}

void SScienceDialog::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    for (const char* id : kResearchIds) notifier.removeObserver(this, id);
    notifier.removeObserver(this, kResourceId);
    // Hides the markers and forgets the researched tab; checkUpgrading in onEnter finds it again
    // from the queue.
    stopToggleBtnArrow();
    m_guideTechId = -1;
    unschedule(ENGINE_TIMER(SScienceDialog::updateCountDown));
    SDialogBase::onExit();
}
