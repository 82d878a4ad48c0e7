/*
 * Fills three fixed panels from the activity table and reveals them behind a moving scan line.
 * Once the layout is loaded, initLayout collects the panels, updateActivitiesItem rebuilds the
 * rows and fills one panel per row, and scanLineStart sets the line going. The open or closed
 * state is worked out from the server weekday, stored in m_dark by setActivityIconDark and read
 * back on each draw. The timer and the background live from onEnter to onExit, so both are made
 * again when the page returns to the stage. Taps lead to the dialog's instance list, a pop-up or
 * the mall.
 */
#include "UI/Dialog/BattleHub/SBattleUIActivityPage.h"

#include <cstdint>
#include <cstdlib>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PlayerRecords.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"
#include "UI/Dialog/BattleHub/SBattleActivitySubUIPage.h"
#include "UI/Dialog/BattleHub/SBattleActivityUIItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapRewardItem.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/ColorOpacity.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// A missing column reads as empty text, which attrInt turns into 0, so callers need no test of
// their own.
std::string attr(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

int attrInt(const PropertyMap& row, const char* key) { return std::atoi(attr(row, key).c_str()); }

engine::Node* child(engine::Node* from, const char* path) {
    return from ? LayoutManager::GetChildByID(path, from) : nullptr;
}

std::string pathOf(const char* format, int id) { return ZurEvadi::stringWithFormat(format, id); }

// The cast also yields null for a null node, so a label absent from the layout is skipped.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

}  // namespace

SBattleUIActivityPage::SBattleUIActivityPage(int priority) : SFileNode(kLayout, priority) {}

SBattleUIActivityPage::~SBattleUIActivityPage() { clearRows(); }

void SBattleUIActivityPage::clearRows() {
    // Gives back the reference that getAllMainEctypeInfo took with retain().
    for (SBattleActivityUIItem* row : m_rows) row->release();
    m_rows.clear();
}

void SBattleUIActivityPage::makeBackground() {
    // Called from both initLayout and onEnter, because the holder is known only after the layout
    // has loaded, which can be after the page entered. The first call that finds a holder builds
    // the background and the other does nothing.
    if (m_background || !m_holder) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    m_background = SpaceDynamicBg::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!m_background) return;
    m_holder->addChild(m_background, 20);
    m_background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

bool SBattleUIActivityPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    for (int i = 0; i < kPanels; ++i) {
        CMButton* panel = nullptr;
        // Index 0 holds "100/1", so activity id n is found at m_panels[n - 1].
        FindControl(&panel, pathOf("100/%d", i + 1).c_str());
        m_panels[i] = panel;
        if (!panel) continue;
        panel->setTapFunc(this, ENGINE_CALLND(SBattleUIActivityPage::onItemClick));
        CMButton* info = nullptr;
        // Searched below the panel. onMoreInfoClick relies on this depth: it climbs two parents
        // from "3/3" to get back to the panel.
        FindControl(&info, "3/3", panel);
        if (info) info->setTapFunc(this, ENGINE_CALLND(SBattleUIActivityPage::onMoreInfoClick));
    }
    CMButton* background = nullptr;
    FindControl(&background, "99");
    if (background) background->setTapFunc(this, ENGINE_CALLND(SBattleUIActivityPage::onBgClick));
    m_bgButton = background;
    CMButton* mall = nullptr;
    FindControl(&mall, "102/1");
    if (mall) mall->setTapFunc(this, ENGINE_CALLND(SBattleUIActivityPage::onGotoBadgeMall));
    m_holder = FindControl("103");
    // Needs m_holder from the line above. The panels must also be collected before
    // updateActivitiesItem, which writes into them.
    makeBackground();
    updateActivitiesItem();
    scanLineStart();
    return true;
}

void SBattleUIActivityPage::onEnter() {
    SFileNode::onEnter();
    schedule(ENGINE_TIMER(SBattleUIActivityPage::updatePageContent), kScanInterval);
    makeBackground();
}

void SBattleUIActivityPage::onExit() {
    // The page holds no reference of its own to the background, so the pointer is cleared along
    // with the removal; the null also lets the next onEnter build a new one.
    if (m_background) {
        m_background->removeFromParentAndCleanup(true);
        m_background = nullptr;
    }
    unschedule(ENGINE_TIMER(SBattleUIActivityPage::updatePageContent));
    SFileNode::onExit();
}

void SBattleUIActivityPage::draw() {
    // The base draw comes first because it may load the layout, and with it fill m_panels. The
    // loop then repeats on every draw, since a running fade keeps changing the opacity that closed
    // panels must follow.
    SFileNode::draw();
    for (engine::Node* panel : m_panels) {
        if (!panel || !isDark(panel)) continue;
        engine::Node* cover = child(panel, "3/2");
        auto* rgba = dynamic_cast<engine::ColorOpacity*>(cover);
        if (!rgba) continue;
        // The cover's opacity is the source for both nodes, so the cover and the picture "1" fade
        // at the same pace.
        const int opacity = rgba->getOpacity();
        setNodeGrayOpacity(cover, opacity);
        if (engine::Node* picture = child(panel, "1")) setNodeGrayOpacity(picture, opacity);
    }
}

void SBattleUIActivityPage::setSubPageVisible(bool visible) {
    // m_subPage is null until onItemClick has found the instance list once; before that the call
    // has no effect.
    if (m_subPage) m_subPage->setVisible(visible);
}

void SBattleUIActivityPage::updateActivitiesItem() {
    // Old rows go first, otherwise a second call would append the same activities again.
    clearRows();
    getAllMainEctypeInfo();
    for (SBattleActivityUIItem* row : m_rows) getMainEctypeInfoByID(row->getID());
}

void SBattleUIActivityPage::getAllMainEctypeInfo() {
    for (const auto& entry : SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::InstanceActivity)) {
        if (!entry.second) continue;
        const int id = attrInt(*entry.second, "ID");
        // Only the upper bound is tested here. An id of 0 or less passes, but setID ignores it,
        // the row keeps 0, and getMainEctypeInfoByID returns at its range check.
        if (id > kPanels) continue;
        SBattleActivityUIItem* row = SBattleActivityUIItem::create(0);
        if (!row) continue;
        // create() returns an autoreleased object; without this reference the pointers in m_rows
        // would soon dangle.
        row->retain();
        row->setID(id);
        m_rows.push_back(row);
    }
}

// Flags 0 to 6 are weekdays, while 7 is no day but the mark that hides the reward list. "1,3,7"
// therefore means open on Monday and Wednesday, with rewards hidden.
void SBattleUIActivityPage::readWeekDays(const std::string& text, bool flags[8]) {
    for (int i = 0; i < 8; ++i) flags[i] = false;
    std::vector<std::string> days;
    ZurEvadi::split(text, ",", days);
    for (const std::string& day : days) {
        if (day.empty()) continue;
        char* end = nullptr;
        const long n = std::strtol(day.c_str(), &end, 10);
        // When strtol finds no digits it leaves end at the start of the text. Trailing characters
        // are tolerated, so "3x" counts as 3.
        if (end == day.c_str() || n < 0 || n > 7) {
            engine::Log::print("SBattleUIActivityPage::readWeekDays() day %s ignored", day.c_str());
            continue;
        }
        flags[n] = true;
    }
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool SBattleUIActivityPage::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Counts the days from 1 January of year 1, a Monday, which gets number 1; the remainder by 7 is
// then the weekday. For 1 March 2024 the full years give 738885, January and February add 31 + 29
// and the day adds 1: 738946 % 7 = 5, a Friday.
int SBattleUIActivityPage::getWeekDay(int day, int monthIndex, int year) {
    static const int kMonths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t total = 0;
    for (int y = 1; y < year; ++y) total += isLeapYear(y) ? 366 : 365;
    // Month index 1 is February. The bound of 12 keeps a too large index from reading past the
    // table.
    for (int m = 0; m < monthIndex && m < 12; ++m) total += m == 1 && isLeapYear(year) ? 29 : kMonths[m];
    total += day;
    // The second remainder keeps the result in 0..6 even for a negative total, as callers use it
    // as an array index.
    return static_cast<int>(((total % 7) + 7) % 7);
}

int SBattleUIActivityPage::serverWeekDay() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Without player data the day falls back to 0, Sunday.
    if (hub->getPlayerInfo() == nullptr) return 0;
    const MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    // Widened before the addition so that the sum cannot overflow 32 bits. With serverDayTime
    // 82800 (23:00) and 7200 s elapsed, 90000 / 86400 gives 1, so the weekday moves on by one.
    const int64_t secs = static_cast<int64_t>(role->serverDayTime) + hub->getElapseTime();
    const int64_t days = secs / 86400;
    const int64_t start = getWeekDay(role->day, role->month - 1, role->year);
    // Wraps the week: a Saturday login (6) plus one day gives 7 % 7 = 0, Sunday.
    return static_cast<int>((start + days) % 7);
}

void SBattleUIActivityPage::getMainEctypeInfoByID(int id) {
    if (id < 1 || id > kPanels) return;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(StaticTableSlot::InstanceActivity, id)) return;
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::InstanceActivity, id);
    bool flags[8];
    readWeekDays(attr(row, "WeekDays"), flags);
    // serverWeekDay returns 0..6, so flag 7 cannot open an activity.
    const bool open = flags[serverWeekDay()];
    engine::Node* panel = m_panels[id - 1];
    if (!panel) {
        engine::Log::print("SBattleUIActivityPage::getMainEctypeInfoByID() no panel for activity %d", id);
        return;
    }
    engine::Node* popup = FindControl(pathOf("101/%d", id).c_str());
    setLabel(child(panel, "3/1"), attr(row, "Name"));
    SScale9ButtonList* rewards = nullptr;
    if (popup) {
        setLabel(child(popup, "2"), attr(row, "Name"));
        setLabel(child(popup, "3"), attr(row, "Comment"));
        FindControl(&rewards, "5", popup);
    }
    if (rewards) {
        // The list survives between updates, so it is emptied before refilling; otherwise rewards
        // would pile up.
        rewards->removeAllButton();
        SBattleActivityUIItem::addTreasure(attr(row, "Treasure"), attr(row, "Number"), rewards);
        // Columns that are missing or 0 produce no entry, because addRewardsItem drops a zero
        // count.
        addRewardsItem(8, attrInt(row, "Exp"), 1, rewards);
        addRewardsItem(7, attrInt(row, "Gen"), 1, rewards);
        addRewardsItem(6, attrInt(row, "Badge"), 1, rewards);
        addRewardsItem(10, attrInt(row, "Gem"), 1, rewards);
    }
    setActivityIconDark(panel, !open);
    // The panel is the button that leads to onItemClick, so switching off its touch keeps a closed
    // activity's list from being opened by a tap.
    if (auto* button = dynamic_cast<CMButton*>(panel)) button->setTouchEnabled(open);
    const std::string commander = attr(row, "CommanderID");
    if (open && !commander.empty()) {
        const char* image = source->FindAttributeBySecond(StaticTableSlot::Commander, std::atoi(commander.c_str()),
                                                          "ImageFileName");
        // A null image must not reach the std::string constructor. It becomes ".png" here, and the
        // test below refuses it.
        const std::string file = std::string(image ? image : "") + ".png";
        engine::Sprite* picture = nullptr;
        FindControl(&picture, "102/1", panel);
        if (!image || !*image || !InstanceNodeLook::isSafeName(file)) {
            engine::Log::print("SBattleUIActivityPage::getMainEctypeInfoByID() portrait %s refused", file.c_str());
        } else if (picture) {
            picture->setDisplayFrame(ZurEvadi::createIconSprite(file));
            if (engine::Node* placeholder = child(panel, "102/2")) placeholder->setVisible(false);
        }
    }
    // Applies whether or not the activity is open today; the list is filled but not shown.
    if (flags[7] && rewards) rewards->setVisible(false);
}

void SBattleUIActivityPage::addRewardsItem(int type, int count, int flag, SScale9ButtonList* list) {
    if (count == 0 || !list) return;
    SEctypeMapRewardItem* item = SEctypeMapRewardItem::create();
    if (!item) return;
    item->setInfo(type, count, flag);
    // The tag carries the reward type, so an entry can be found by type later.
    item->setTag(type);
    item->setInstrumentVisible(false);
    list->addButton(item);
}

void SBattleUIActivityPage::setActivityIconDark(engine::Node* panel, bool dark) {
    if (!panel) return;
    // Recorded for draw(), which looks up the state through isDark.
    m_dark[panel] = dark;
    for (const char* path : {"1", "3/2", "3/4"})
        if (engine::Node* node = child(panel, path)) ZurEvadi::setNodeGrayModeNew(node, dark);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(child(panel, "3/1")))
        label->setColor(ZurEvadi::GetTextColor(dark ? "#e5e5e5" : "#ffffb0"));
}

bool SBattleUIActivityPage::isDark(engine::Node* panel) const {
    // find() adds no entry, and a panel that was not yet set counts as not dark.
    auto it = m_dark.find(panel);
    return it != m_dark.end() && it->second;
}

// Walks down through plain nodes until it meets sprites. A sprite child is set but not entered, so
// nodes below it stay untouched; a sprite passed as the start still has its direct children
// visited.
void SBattleUIActivityPage::setNodeGrayOpacity(engine::Node* node, int opacity) {
    if (!node) return;
    if (dynamic_cast<engine::Sprite*>(node)) setSpriteGrayOpacity(node, opacity);
    for (engine::Node* each : node->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(each))
            setSpriteGrayOpacity(each, opacity);
        else
            setNodeGrayOpacity(each, opacity);
    }
}

void SBattleUIActivityPage::setSpriteGrayOpacity(engine::Node* node, int opacity) {
    InstanceNodeLook::setShaderOpacity(node, opacity);
}

void SBattleUIActivityPage::scanLineStart() {
    engine::Node* line = FindControl("7/2");
    if (!line) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // An earlier run leaves the line moved and at half height, so actions, scale and position are
    // reset first. With a window height of 720 it climbs from 177 to 605 in 1.2 s, slowly at
    // first.
    line->stopAllActions();
    line->setScale(1.f);
    line->setPosition(engine::Vec2(0.f, win.height / 2.f - 183.f));
    line->runAction(engine::ActionSequence::create(
        {engine::ActionShow::create(),
         engine::ActionSpawn::create(
             {engine::ActionEase::easeIn(engine::ActionMoveTo::create(1.2f, engine::Vec2(0.f, win.height / 2.f + 245.f)),
                                         1.5f),
              engine::ActionEase::easeIn(engine::ActionScaleTo::create(1.2f, 1.f, 0.5f), 1.5f)}),
         engine::ActionFadeOut::create(0.1f), engine::ActionHide::create()}));
}

void SBattleUIActivityPage::updatePageContent(float) {
    engine::Node* line = FindControl("7/2");
    // The hide action at the end of the sequence stops the checks, and the panels then keep the
    // state of the last one.
    if (line && line->isVisible()) refreshPageByScanLine(line->getPosition());
}

void SBattleUIActivityPage::refreshPageByScanLine(const engine::Vec2& point) {
    for (engine::Node* panel : m_panels) examNodeByScanLine(panel, point);
}

void SBattleUIActivityPage::examNodeByScanLine(engine::Node* node, const engine::Vec2& point) {
    if (!node) return;
    // Panels below the line are shown, those level with it or above are hidden. Both positions are
    // relative to their own parents, so the groups "100" and "7" must share an origin.
    if (node->getPositionY() < point.y) {
        // Fades only on the change from hidden to shown; otherwise every tick would set the
        // opacity back to 0. The fade is prepared before the node becomes visible, so it does not
        // flash up fully opaque.
        if (!node->isVisible()) {
            setNodeFadeIn(node);
            node->setVisible(true);
        }
    } else {
        node->setVisible(false);
    }
}

void SBattleUIActivityPage::setNodeFadeIn(engine::Node* node) {
    if (!node) return;
    auto* rgba = dynamic_cast<engine::ColorOpacity*>(node);
    // With cascading, the node's opacity reaches its children, and one fade is enough. Without it,
    // the node and its direct children each get their own.
    if (rgba && rgba->isCascadeOpacityEnabled()) {
        setSpriteFadeIn(node);
        return;
    }
    if (rgba) setSpriteFadeIn(node);
    for (engine::Node* each : node->getChildren())
        if (dynamic_cast<engine::ColorOpacity*>(each)) setSpriteFadeIn(each);
}

void SBattleUIActivityPage::setSpriteFadeIn(engine::Node* node) {
    auto* rgba = dynamic_cast<engine::ColorOpacity*>(node);
    if (!rgba) return;
    rgba->setOpacity(0);
    // Stays invisible for 0.3 s, then reaches full opacity 0.8 s after the start.
    node->runAction(engine::ActionSequence::create({engine::ActionDelay::create(0.3f), engine::ActionFadeTo::create(0.5f, 255)}));
}

void SBattleUIActivityPage::onItemClick(engine::Node* sender, void*) {
    onBgClick(nullptr, nullptr);
    engine::Node* dialog = getParent() ? getParent()->getParent() : nullptr;
    // "102/1" is resolved from the dialog two levels up; the same path inside this page is the
    // mall button.
    SBattleActivitySubUIPage* page = dialog ? dynamic_cast<SBattleActivitySubUIPage*>(child(dialog, "102/1")) : nullptr;
    if (!page) {
        engine::Log::print("SBattleUIActivityPage::onItemClick() no instance list in the dialog");
        return;
    }
    m_subPage = page;
    // Panel tags must equal the activity ids. The id is set before the list is rebuilt, and the
    // list is shown last, so the previous activity's entries do not appear.
    page->setMainID(sender ? sender->getTag() : 0);
    page->updateActivitiesItem();
    page->setVisible(true);
}

void SBattleUIActivityPage::onBgClick(engine::Node*, void*) {
    for (int i = 1; i <= kPanels; ++i)
        if (engine::Node* popup = FindControl(pathOf("101/%d", i).c_str())) popup->setVisible(false);
}

void SBattleUIActivityPage::onMoreInfoClick(engine::Node* sender, void*) {
    engine::Node* panel = sender && sender->getParent() ? sender->getParent()->getParent() : nullptr;
    // -1 matches no pop-up, so an unknown sender just closes them all.
    const int wanted = panel ? panel->getTag() : -1;
    for (int i = 1; i <= kPanels; ++i) {
        engine::Node* popup = FindControl(pathOf("101/%d", i).c_str());
        if (!popup) continue;
        // A second tap on the same button closes its pop-up, and opening one closes the others.
        popup->setVisible(i == wanted ? !popup->isVisible() : false);
    }
}

void SBattleUIActivityPage::onGotoBadgeMall(engine::Node*, void*) {
    if (!MainUICtrl::hasInstance()) return;
    MainUICtrl* ui = MainUICtrl::shareMainUICtrl();
    // Changing the dialog can drop the last reference to this page while its method is still
    // running; the extra one keeps it alive until the end.
    retain();
    ui->changeDialog(SMallUIInfoUI::kDialogType, true, false);
    if (auto* mall = dynamic_cast<SMallUIInfoUI*>(ui->getCurrentDialog()))
        mall->setInfo(5, CCLocalizedString("SBattleUIActivityPage_0", "SBattleUIActivityPage_0"), -1);
    release();
}

engine::Node* SBattleUIActivityPageFactory::createControl(int priority, AttributeMap&) {
    SBattleUIActivityPage* node = new SBattleUIActivityPage(priority);
    if (!node->init()) {
        // The new object starts with one reference, so this release destroys it when init fails.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

CUSTOM_CONTROL_REGISTRAR(SBattleUIActivityPage, SBattleUIActivityPageFactory)
