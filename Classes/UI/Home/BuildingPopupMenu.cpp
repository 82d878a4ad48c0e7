/*
 * Shows a row of action buttons for one building and carries out the action tapped.
 * setBuildingInfo copies the building's entry and picks the buttons its state allows; showUp and
 * hideAway animate them. Taps arrive in buttonCallback, which passes them to the home or space
 * port scene, opens a dialog or asks for a confirmation. An upgrade runs through several
 * callbacks: dialog, build queue check, resource check, then the scene's startUpgrade. Between
 * these steps the state lives in m_entry and in the saved index and type pairs, since the message
 * boxes return only a choice.
 */
#include "UI/Home/BuildingPopupMenu.h"

#include <algorithm>
#include <string>

#include "Common/Display/CustomLabelTTF.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SUIButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Home/BuildUpgradeInfo.h"
#include "UI/Home/BuildUpgradeInfoMain.h"
#include "UI/Home/BuildUpgradeInfoResPlanet.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SBuildingQueueWarningBox.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/Stage.h"

namespace {

// Holds the reference made by new in sharedBuildingPopupMenu; releaseInstance gives it back.
BuildingPopupMenu* s_menu = nullptr;

struct ButtonLook {
    const char* icon;
    const char* caption;
    int guideTarget;  // -1: none
};
// Indexed by the PopupMenuBtn value, which also becomes the button's tag, so the order of the rows
// has to match the order of that enum.
const ButtonLook kButtons[kPopupBtnCount] = {
    {"building_info.png", "BuildPopupUIText1", -1},     {"building_upgrade.png", "BuildPopupUIText2", 3},
    {"building_collect.png", "BuildPopupUIText3", 4},   {"building_cancel.png", "BuildPopupUIText4", -1},
    {"resource_mallpoint_big.png", "BuildPopupUIText5", 7}, {"building_enter.png", "BuildPopupUIText6", 2},
};
const char* const kButtonFrame = "building_pop_btn.png";
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kTitleColour{211, 253, 255};
constexpr float kFade = 0.25f;
constexpr float kRise = 0.15f;
// Delay between one button and its neighbour, so the row moves as a wave and not as a block.
constexpr float kStagger = 0.05f;
constexpr int kResPlanetKind = 3;
constexpr int kStoreType = 4;

const char* localized(const char* key) {
    return CCLocalizedString(key, key);
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// The main view shown; without a root view, the map on screen.
int currentView() {
    return STaskGuideUI::getMainView();
}

bool onResPlanet() {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->placeKind == kResPlanetKind;
}

// Turns a missing attribute into an empty string, so callers can compare or parse the result
// without a null check.
std::string buildingAttribute(int type, const char* key) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, key);
    return v ? v : "";
}

// The stored entry with that index and type, or null.
const MSG_RESP_BUILDINFO_TEMP* storedEntry(int index, int type) {
    const MSG_RESP_BUILDINFO* list = hub()->getPlayerBuildInfo();
    if (!list) return nullptr;
    // The count comes with the stored message; clamping it keeps the loop inside the fixed array
    // whatever the count says.
    const int count = std::clamp<int>(list->count, 0, MSG_RESP_BUILDINFO::kMaxBuildings);
    for (int i = 0; i < count; ++i)
        if (list->entries[i].index == index && list->entries[i].type == type) return &list->entries[i];
    return nullptr;
}

}  // namespace

// Creates the menu on first use. A failed init is logged but the object is kept and returned,
// which is why many methods test their controls for null.
BuildingPopupMenu* BuildingPopupMenu::sharedBuildingPopupMenu() {
    if (s_menu == nullptr) {
        s_menu = new BuildingPopupMenu();
        if (!s_menu->init()) engine::Log::print("BuildingPopupMenu::sharedBuildingPopupMenu() init failed");
    }
    return s_menu;
}

bool BuildingPopupMenu::hasInstance() {
    return s_menu != nullptr;
}

void BuildingPopupMenu::releaseInstance() {
    if (s_menu == nullptr) return;
    BuildingPopupMenu* menu = s_menu;
    // Cleared before the node is taken down, so code that runs during the removal sees no instance
    // instead of one being destroyed.
    s_menu = nullptr;
    menu->removeFromParentAndCleanup(true);
    menu->release();
}

// Gives back the two arrays retained in init. The shared pointer is cleared only if it still
// refers to this object, as releaseInstance may already have cleared it and a new menu may have
// taken its place.
BuildingPopupMenu::~BuildingPopupMenu() {
    if (m_allButtons) m_allButtons->release();
    if (m_shownButtons) m_shownButtons->release();
    if (s_menu == this) s_menu = nullptr;
}

// Builds the controls once, with the background, title and buttons at opacity 0. The buttons are
// not yet children of the menu; addPopButton attaches those a building needs.
bool BuildingPopupMenu::init() {
    if (!engine::Sprite::init()) return false;
    m_hasEntry = false;
    m_pendingIndex = -1;
    m_pendingType = -1;
    m_keptBoxType = -1;
    m_shown = false;
    setAnchorPoint(engine::Vec2(0, 0));

    const engine::Size2 win = engine::Stage::get().winSize();
    m_background = SScale9Button::createWithFrame("building_pop_bottom.png");
    if (m_background) {
        m_background->setAnchorPoint(engine::Vec2(0.5f, 0));
        addChild(m_background, -1);
        m_background->setTouchEnabled(false);
        m_background->setOpacity(0);
        m_background->setContentSize(engine::Size2(win.width / 2, m_background->getContentSize().height));
        m_background->setPosition(m_background->getPosition() + engine::Vec2(0, 35));
    } else {
        engine::Log::print("Error at BuildingPopupMenu::BuildingPopupMenu(void) no background");
    }

    m_allButtons = engine::ObjectArray::create();
    // The retains keep both arrays beyond this call; the destructor has the matching releases.
    // m_allButtons owns every button for the menu's whole life, while m_shownButtons is refilled
    // for each building.
    m_allButtons->retain();
    m_shownButtons = engine::ObjectArray::create();
    m_shownButtons->retain();
    for (int value = 0; value < kPopupBtnCount; ++value) {
        const ButtonLook& look = kButtons[value];
        SUIButton* button = value == kPopupBtnSpeedUp
                                ? SUIButton::createWithIconNameStyle2(look.icon, kButtonFrame, nullptr)
                                : SUIButton::createWithIconName(look.icon, kButtonFrame, nullptr);
        // A button that can't be made is skipped and the others go on, so a position in the array
        // is no guide to the button's value.
        if (!button) {
            engine::Log::print("Error at BuildingPopupMenu::BuildingPopupMenu(void)");
            continue;
        }
        button->setDownScale(0.98f);
        button->setButtonString(localized(look.caption));
        button->setLabelColor(kWhite);
        button->setLabelFontName("Droid Sans");
        button->setLabelFontSize(17);
        button->setLabelAnchor(engine::Vec2(0.5f, 0.14f));
        button->setIconAnchor(engine::Vec2(0.5f, 0.6f));
        m_allButtons->add(button);
        // Each button starts in the shown list as well; setBuildingInfo empties that list before
        // it adds the buttons of a building.
        m_shownButtons->add(button);
        button->setAnchorPoint(engine::Vec2(0.5f, 0));
        button->setTapFunc(this, ENGINE_CALLND(BuildingPopupMenu::buttonCallback));
        // The tag is the button's identity: getButton searches by it and buttonCallback switches
        // on it.
        button->setTag(value);
        button->setOpacity(0);
        // The glow is a hidden child, found later through kGlowTag. An opacity of 128 out of 255
        // makes it about half transparent.
        if (engine::Sprite* glow = ZurEvadi::createSprite("building_pop_btn_light.png")) {
            const engine::Size2 size = button->getContentSize();
            glow->setPosition(size.width / 2, size.height / 2);
            glow->setOpacity(128);
            glow->setVisible(false);
            button->addChild(glow, 0, kGlowTag);
        }
        // The task guide gets the button objects themselves, which stay the same however often the
        // menu is refilled.
        if (look.guideTarget >= 0) STaskGuideUI::getInstance()->setGuideButton(look.guideTarget, button, 0);
    }

    m_title = CustomLabelTTF::create(" ", "Droid Sans", 22);
    if (m_title) {
        m_title->setAnchorPoint(engine::Vec2(0.5f, 0));
        m_title->setPosition(0, kTitleY);
        m_title->setColor(kTitleColour);
        m_title->setOpacity(0);
        addChild(m_title);
    }
    return true;
}

// By value: a button that could not be made is missing from the array.
SUIButton* BuildingPopupMenu::getButton(int value) const {
    if (!m_allButtons) return nullptr;
    for (size_t i = 0; i < m_allButtons->count(); ++i) {
        auto* b = dynamic_cast<SUIButton*>(m_allButtons->at(i));
        if (b && b->getTag() == value) return b;
    }
    return nullptr;
}

int BuildingPopupMenu::getShownCount() const {
    return m_shownButtons ? static_cast<int>(m_shownButtons->count()) : 0;
}

// An index outside the list gives null, so callers can loop and test the result without a range
// check of their own.
SUIButton* BuildingPopupMenu::getShownButton(int i) const {
    if (i < 0 || i >= getShownCount()) return nullptr;
    return dynamic_cast<SUIButton*>(m_shownButtons->at(static_cast<size_t>(i)));
}

// Reaches only the buttons now in the shown list. One added afterwards keeps its own touch state
// until the next call, which showUp makes.
void BuildingPopupMenu::setTouchEnable(bool enabled) {
    m_touchEnabled = enabled;
    for (int i = 0; i < getShownCount(); ++i)
        if (SUIButton* b = getShownButton(i)) b->setTouchEnabled(enabled);
}

// ---- filling ----

void BuildingPopupMenu::setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP& entry) {
    setBuildingInfo(&entry);
}

// Refills the menu for one building: first the copied entry, title and level flags, then the
// buttons, their positions and the background width. It doesn't make the menu visible. A null
// entry is logged and leaves the previous building in place.
void BuildingPopupMenu::setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP* entry) {
    if (!entry) {
        engine::Log::print("BuildingPopupMenu::setBuildingID() Error!");
        return;
    }
    // This type has its stored resources requested from the server as soon as it is selected.
    if (entry->type == kStoreType) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_STORAGERESOURCE();
    // A copy, because dialogs and boxes call back long after this returns and the caller's entry
    // may be gone or changed by then.
    m_entry = *entry;
    m_hasEntry = true;
    const bool upgrading = m_entry.secondsLeft > 0;
    // A negative level means the building has never been finished. With time left as well, it is
    // under its first construction.
    const bool built = m_entry.level >= 0;

    m_buildingName = buildingAttribute(m_entry.type, "BuildingName");
    // Levels are shown from 1 and an unfinished building also counts as the first: levels -1 and 0
    // both give 1, level 4 gives 5.
    if (m_title)
        m_title->setString(ZurEvadi::stringWithFormat(CCLocalizedString("BuildingPopupMenu_Title", "%s (Lv %d)"),
                                                     m_buildingName, std::max(0, int(m_entry.level)) + 1));
    const int boxType = BaseXMLReader::readInt(buildingAttribute(m_entry.type, "InteractiveBoxType").c_str());
    // On a resource planet the limit comes from the fortification table, elsewhere from the
    // building table. A missing value becomes an empty string.
    const std::string maxText =
        onResPlanet() ? [&] {
            const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::FortificationStar,
                                                                         m_entry.type, "MaxLevel");
            return std::string(v ? v : "");
        }()
                      : buildingAttribute(m_entry.type, "MaxLevel");
    const int maxLevel = BaseXMLReader::readInt(maxText.c_str());
    // A limit of 0 stands for no limit given, which rules out the upgrade button just as the top
    // level does.
    m_hasMaxLevel = maxLevel != 0;
    m_atMaxLevel = m_entry.level >= maxLevel;

    // With the kept box type the buttons stay as they are. The entry, title and level flags above
    // are already new, so code run by a tap must test those and not trust that a button is
    // present.
    if (boxType == m_keptBoxType) {
        engine::Log::print("%s, don't change menu buttons.", "setBuildingInfo");
        return;
    }
    for (int i = 0; i < getShownCount(); ++i) {
        SUIButton* b = getShownButton(i);
        if (!b) continue;
        b->setOpacity(0);
        // Taking a button off the menu doesn't destroy it, because m_allButtons still holds it for
        // the next building.
        b->removeFromParentAndCleanup(true);
    }
    m_shownButtons->removeAll();

    int n = 0;
    // n grows only when the button exists, so one that could not be made leaves no gap in the row.
    auto add = [&](PopupMenuBtn value) {
        if (getButton(value) == nullptr) return;
        addPopButton(value, engine::Vec2(static_cast<float>(kButtonSpacing * n), kButtonY));
        ++n;
    };
    add(kPopupBtnInfo);
    // Upgrading hides this button, so it never stands beside speed up. For example, box type 1 at
    // level 2 of 10 with no time left gives info, upgrade and collect.
    if (boxType != 8 && !upgrading && m_hasMaxLevel && !m_atMaxLevel) add(kPopupBtnUpgrade);
    if (boxType == 1 && built) add(kPopupBtnCollect);
    if (upgrading) {
        add(kPopupBtnSpeedUp);
        // A first construction has no cancel button; only a building that already has a level can
        // drop its upgrade.
        if (built) add(kPopupBtnCancel);
    }
    if ((boxType == 2 || boxType == 5 || boxType == 13) && built) add(kPopupBtnEnter);

    // Positions were given from the left edge while the number of buttons was still unknown. The
    // shift of 64 per button is taken off now: a single button ends at 64 - 64 = 0, and the first
    // of three at 64 - 192 = -128.
    const int c = getShownCount();
    for (int i = 0; i < c; ++i)
        if (SUIButton* b = getShownButton(i)) b->setPosition(b->getPositionX() - 64.f * c, kButtonY);
    if (m_background) {
        // Up to three buttons share a background of half the window's width; from four on it grows
        // with the row, with 100 to spare.
        const float width = c < 4 ? engine::Stage::get().winSize().width / 2 : static_cast<float>(kButtonSpacing * c + 100);
        m_background->setContentSize(engine::Size2(width, m_background->getContentSize().height));
    }
    // Uses the label's height, so it has to follow the setString above. A label 26 high ends at 38
    // - 13 = 25.
    if (m_title) m_title->setPosition(0, 38 - m_title->getContentSize().height / 2);
}

// Picks the scene by the building's own class, not by the view on screen, and asks hasInstance
// first so that a lookup never creates a scene. Null when the class is neither "0" nor "1" or its
// scene doesn't exist.
Kv2Build* BuildingPopupMenu::findBuildingNode() const {
    if (!m_hasEntry) return nullptr;
    const std::string cls = buildingAttribute(m_entry.type, "BuildingClass");
    if (cls == "0" && HomeCtrl::hasInstance())
        return HomeCtrl::sharedHomeCtrl()->getBuildInfo(m_entry.type, m_entry.index);
    if (cls == "1" && SpacePortCtrl::hasInstance())
        return SpacePortCtrl::sharedSpacePortCtrl()->getBuildInfo(m_entry.type, m_entry.index);
    return nullptr;
}

// Puts a button in the row and on the menu. The speed-up button also gets its price tag and tap
// handler here, so both reflect the remaining time and credits at the moment of filling.
SUIButton* BuildingPopupMenu::addPopButton(PopupMenuBtn value, const engine::Vec2& point) {
    SUIButton* button = getButton(value);
    if (!button) return nullptr;
    button->setPosition(point + engine::Vec2(64, 0));
    addChild(button);
    m_shownButtons->add(button);
    if (value == kPopupBtnSpeedUp) {
        button->setTag(kPopupBtnSpeedUp);
        Kv2Build* node = findBuildingNode();
        // Without a node there is no remaining time to price, so the button shows 0 and its tap
        // handler is removed.
        if (!node) {
            button->setTip(0);
            button->setTapFunc(nullptr, nullptr);
        } else {
            const int cost = hub()->GetBulidInfoCtrl()->GetSpeedBuildUseMoney(node->getLastSpareTime());
            button->setTip(cost);
            const int credits = hub()->getPlayerResourceInfo()->credits;
            // Too few credits lead to the box that offers the mall; credits equal to the cost are
            // enough and lead to the normal confirmation.
            button->setTapFunc(this, credits < cost ? ENGINE_CALLND(BuildingPopupMenu::_onMallPointLackMsgBox)
                                                    : ENGINE_CALLND(BuildingPopupMenu::buttonCallback));
        }
    }
    return button;
}

// ---- show and hide ----

void BuildingPopupMenu::showUp() {
    m_shown = true;
    setVisible(true);
    if (m_title) {
        m_title->stopAllActions();
        m_title->runAction(engine::ActionFadeIn::create(kFade));
    }
    const int c = getShownCount();
    // Goes from the last button to the first, so the right end of the row rises first. With three
    // buttons the delays are 0, 0.05 and 0.1 seconds, and the last arrives after 0.1 + 0.15 =
    // 0.25.
    for (int k = 0; k < c; ++k) {
        SUIButton* b = getShownButton(c - 1 - k);
        if (!b) continue;
        b->setPositionY(-40);
        // Ends a hide that may still be running, which would otherwise pull the button down again.
        // The show action in the sequence undoes the hide action that closes hideAway.
        b->stopAllActions();
        b->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(kStagger * k), engine::ActionShow::create(),
             engine::ActionSpawn::create(
                 {engine::ActionEase::easeIn(engine::ActionMoveTo::create(kRise, engine::Vec2(b->getPositionX(), kButtonY)), 2.f),
                  engine::ActionFadeIn::create(kRise)})}));
    }
    setTouchEnable(true);
    if (m_background) {
        m_background->setTouchEnabled(true);
        m_background->stopAllActions();
        m_background->runAction(engine::ActionFadeIn::create(kFade));
    }
    // Runs on the menu itself and waits as long as the title's fade before it tells the guide.
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(kFade), engine::ActionCall::create(this, ENGINE_CALL(BuildingPopupMenu::showUpEnd))}));
}

// Moves the task guide on only if the building shown is of the type the guide is waiting for.
void BuildingPopupMenu::showUpEnd() {
    if (m_hasEntry && STaskGuideUI::hasInstance() && m_entry.type == STaskGuideUI::getInstance()->getBuildID())
        STaskGuideUI::getInstance()->showNext(0);
}

// Does nothing when the menu is already hidden, so repeated calls don't restart the animation.
// m_entry is left alone, because a dialog opened from the menu still needs it after the menu has
// gone.
void BuildingPopupMenu::hideAway() {
    if (!m_shown) return;
    if (m_background) m_background->setTouchEnabled(false);
    m_shown = false;
    if (m_title) m_title->runAction(engine::ActionFadeOut::create(kFade));
    const int c = getShownCount();
    // Here the left button goes first, the reverse of showUp, and each later one sinks 10 further:
    // to -40, -50, -60. showUp sets the height again, so these end positions don't matter later.
    for (int k = 0; k < c; ++k) {
        SUIButton* b = getShownButton(k);
        if (!b) continue;
        b->stopAllActions();
        b->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(kStagger * k),
             engine::ActionSpawn::create({engine::ActionEase::easeIn(engine::ActionMoveTo::create(
                                                                         kRise, engine::Vec2(b->getPositionX(), -10.f * k - 40)),
                                                                     2.f),
                                          engine::ActionFadeOut::create(kRise)}),
             engine::ActionHide::create()}));
    }
    // Touch goes off while the buttons are still fading, so a late tap can't start an action.
    setTouchEnable(false);
    if (m_background) {
        m_background->stopAllActions();
        m_background->setTouchEnabled(false);
        m_background->runAction(engine::ActionFadeOut::create(kFade));
    }
}

// Hides through opacity alone, with no delay; a later showUp fades everything in from there.
void BuildingPopupMenu::hideImmediately() {
    m_shown = false;
    if (m_title) m_title->setOpacity(0);
    for (int i = 0; i < getShownCount(); ++i)
        if (SUIButton* b = getShownButton(i)) b->setOpacity(0);
    if (m_background) m_background->setOpacity(0);
    setTouchEnable(false);
}

// ---- taps ----

BuildingScene* BuildingPopupMenu::currentScene() {
    // The scene on screen, for actions that belong to the visible map. Null for other views and
    // for a scene that hasn't been created; callers must test it.
    switch (currentView()) {
        case 0:
            return HomeCtrl::hasInstance() ? HomeCtrl::sharedHomeCtrl() : nullptr;
        case 1:
            return SpacePortCtrl::hasInstance() ? SpacePortCtrl::sharedSpacePortCtrl() : nullptr;
        default:
            return nullptr;
    }
}

void BuildingPopupMenu::buttonCallback(engine::Node* sender, void*) {
    // The tag is read only from a real button, so a null sender or another kind of node is
    // ignored.
    if (!dynamic_cast<SUIButton*>(sender)) return;
    switch (sender->getTag()) {
        case kPopupBtnInfo:
            AudioPlayer::getInstance()->play(kPopupSound);
            // Every view other than 0 is treated as the space port here.
            if (currentView() == 0) {
                if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->viewBuildInfo();
            } else if (SpacePortCtrl::hasInstance()) {
                SpacePortCtrl::sharedSpacePortCtrl()->viewBuildInfo();
            }
            break;
        case kPopupBtnUpgrade:
            // The two kinds of planet use different dialogs with different costs, so the place is
            // checked at the tap.
            if (onResPlanet())
                showUpgradBoxOnResPlanet();
            else
                showUpgradBoxOnUserPlanet();
            break;
        case kPopupBtnCollect:
            if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->harvest();
            break;
        case kPopupBtnCancel: {
            // The building's name goes between two translated pieces to form the question; nothing
            // is cancelled until onCancelConfirm runs.
            const std::string text = ZurEvadi::stringWithFormat("%s%s%s", localized("BuildingText1"), m_buildingName,
                                                                localized("BuildingText20"));
            SCommonMsgBox::getSingleton()->showMsgBox(1, localized("CommonMsgBox_Title"), text.c_str(), this,
                                                      ENGINE_CALLND(BuildingPopupMenu::onCancelConfirm), 1, kWhite,
                                                      "", "", false);
            break;
        }
        case kPopupBtnSpeedUp: {
            // Uses the entry's time as it was copied when the menu was filled; a building with no
            // time left has nothing to speed up.
            if (!m_hasEntry || m_entry.secondsLeft <= 0) return;
            BuildingScene* scene = currentScene();
            Kv2Build* node = scene ? scene->getBuildInfo(m_entry.type, m_entry.index) : nullptr;
            if (!node) {
                engine::Log::print("BuildingPopupMenu::buttonCallback() building %d is on no map of view %d",
                                   m_entry.index, currentView());
                return;
            }
            // Saved apart from m_entry, because the menu can be filled for another building while
            // the box is open and the payment must still go to this one.
            m_speedUpIndex = m_entry.index;
            m_speedUpType = m_entry.type;
            const std::string name = node->getName();
            SUseMoneyBox::getSingleton()->showUseBox(localized("SQuickPayDialog_0"), node->getSpareTime(), this,
                                                     ENGINE_CALLND(BuildingPopupMenu::_onSpeedUpCallback), name.c_str(),
                                                     nullptr);
            break;
        }
        case kPopupBtnEnter:
            if (currentView() == 0 || currentView() == 1) {
                if (BuildingScene* scene = currentScene()) scene->enterBuild();
            }
            break;
        default:
            break;
    }
}

void BuildingPopupMenu::onCancelConfirm(engine::Node*, void* data) {
    // Only the value 1 backs out. Any other value, or none, goes on to cancel the upgrade.
    if (data && *static_cast<const int*>(data) == 1) return;
    if (BuildingScene* scene = currentScene()) scene->cancelUpgrade();
}

// ---- upgrade ----

void BuildingPopupMenu::showUpgradBoxOnUserPlanet() {
    if (!m_hasEntry) return;
    // The upgrade button is left out in both cases below, but a fill that keeps the old buttons
    // can leave it standing, so the flags are tested again.
    if (!m_hasMaxLevel) {
        engine::Log::print("BuildingPopupMenu::showUpgradBoxOnUserPlanet() building type %d has no MaxLevel",
                           m_entry.type);
        return;
    }
    if (m_atMaxLevel) {
        engine::Log::print("BuildingPopupMenu::showUpgradBoxOnUserPlanet() building %d is at its top level",
                           m_entry.index);
        return;
    }
    popUpUpgradeInfo();
}

void BuildingPopupMenu::showUpgradBoxOnResPlanet() {
    // Opens without a level check, since that dialog works out for itself whether an upgrade is
    // possible.
    popUpUpgradeInfoResPlanet();
}

void BuildingPopupMenu::popUpUpgradeInfo() {
    // Types 0 and 13 get the dialog with the unlock list. Types 1 to 3 are filled by index as well
    // as type, and the rest by type and level. In each case the dialog is added and given its
    // confirm callback before it is filled.
    const int type = m_entry.type;
    const int level = m_entry.level;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (type == 0 || type == 13) {
        BuildUpgradeInfoMain* dialog = BuildUpgradeInfoMain::create();
        if (!dialog) return;
        hud->addChild(dialog, kUpgradeZOrder);
        dialog->setConfirmTapFunc(this, ENGINE_CALLND(BuildingPopupMenu::onUpgradeConfirm));
        dialog->setIDLevel(type, level);
        return;
    }
    BuildUpgradeInfo* dialog = BuildUpgradeInfo::create();
    if (!dialog) return;
    hud->addChild(dialog, kUpgradeZOrder);
    dialog->setConfirmTapFunc(this, ENGINE_CALLND(BuildingPopupMenu::onUpgradeConfirm));
    if (type >= 1 && type <= 3)
        dialog->setResBuildingIDLevel(m_entry.index, type, level);
    else
        dialog->setIDLevel(type, level);
}

// The dialog is filled last, after it has its parent and position; a failed create leaves the
// screen as it was.
void BuildingPopupMenu::popUpUpgradeInfoResPlanet() {
    BuildUpgradeInfoResPlanet* dialog = BuildUpgradeInfoResPlanet::create();
    if (!dialog) return;
    MainUICtrl::shareMainUICtrl()->addChild(dialog, kUpgradeZOrder);
    dialog->setConfirmTapFunc(this, ENGINE_CALLND(BuildingPopupMenu::onUpgradeConfirm));
    dialog->setIDLevel(m_entry.type, m_entry.level);
}

// Decides whether a build slot is free. Every entry with time left counts as busy and the one with
// the least time is remembered. With 300, 0 and 120 seconds left and a queue of 2, busy is 2, so
// no slot is free and the entry with 120 is offered for speeding up.
void BuildingPopupMenu::onUpgradeConfirm(engine::Node*, void*) {
    const MSG_RESP_BUILDINFO* list = hub()->getPlayerBuildInfo();
    const int count = list ? std::clamp<int>(list->count, 0, MSG_RESP_BUILDINFO::kMaxBuildings) : 0;
    int busy = 0;
    const MSG_RESP_BUILDINFO_TEMP* shortest = nullptr;
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_BUILDINFO_TEMP& e = list->entries[i];
        if (e.secondsLeft <= 0) continue;
        ++busy;
        // On equal times the first entry found stays the choice.
        if (!shortest || e.secondsLeft < shortest->secondsLeft) shortest = &e;
    }
    if (shortest) {
        // Index and type are kept, not the pointer, because the list may change before the player
        // answers the box.
        m_pendingIndex = shortest->index;
        m_pendingType = shortest->type;
    }
    if (busy < hub()->GetTechInfoCtrl()->getMaxBuildQueue()) {
        checkNeedResource();
        return;
    }
    const MSG_RESP_BUILDINFO_TEMP* pending = m_pendingIndex >= 0 ? storedEntry(m_pendingIndex, m_pendingType) : nullptr;
    if (!pending) return;
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    const engine::Clock::TimeOfDay stamp = builds->getBuildTimeStamp(m_pendingIndex);
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // Time that has passed since the entry's stamp. Microseconds may go backwards and still come
    // out right: from 100 s 500000 us to 160 s 0 us is 60000 - 500 = 59500 ms.
    const double ms = (now.sec - stamp.sec) * 1000.0 + (now.usec - stamp.usec) / 1000.0;
    // The stored seconds are not counted down, so the elapsed time is taken off before pricing:
    // 300 - 59.5 = 240.5, cut to 240.
    const int seconds = static_cast<int>(pending->secondsLeft - ms / 1000.0);
    const int cost = builds->GetSpeedBuildUseMoney(seconds);
    const std::string text =
        ZurEvadi::stringWithFormat(localized("QuickPayText20"), buildingAttribute(m_pendingType, "BuildingName"));
    const char* title = localized("QuickPayText19");
    SBuildingQueueWarningBox::showSpeedUpChoice(title, text.c_str(), this,
                                                 ENGINE_CALLND(BuildingPopupMenu::_onMinTimeSpeedUpCallback), cost);
}

// Takes the saved pair and clears it before acting, so one answer can't be used twice. A nonzero
// result from DealSpeedUp means the upgrade that was held up goes on to the resource check.
void BuildingPopupMenu::_onMinTimeSpeedUpCallback(engine::Node*, void* data) {
    const int choice = data ? *static_cast<const int*>(data) : 0;
    const int index = m_pendingIndex;
    const int type = m_pendingType;
    m_pendingIndex = -1;
    m_pendingType = -1;
    if (DealSpeedUp(index, type, choice) != 0) checkNeedResource();
}

// Carries out the choice made in a box. Returns 1 when a waiting upgrade should go on and 0 when
// it should stop, as with a negative index, the VIP window or a choice of -1.
int BuildingPopupMenu::DealSpeedUp(int index, int type, int choice) {
    if (index < 0) {
        engine::Log::print("BuildingPopupMenu::_onSpeedUpCallback  pointer is invalid");
        return 0;
    }
    switch (choice) {
        case 1:
            // The priced build may have ended meanwhile: the upgrade goes on without it.
            if (storedEntry(index, type))
                NetCtrl::shareNetCtrl()->send_MSG_REQUEST_SPEEDBUILDING(index, 4, 0);
            else
                engine::Log::print("BuildingPopupMenu::DealSpeedUp() building %d of type %d is gone", index,
                                   type);
            return 1;
        // Only sends the request; the upgrade goes on without waiting for its answer here.
        case 2:
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYBUILDQUEUE();
            return 1;
        case 3:
            VIPUI_Show(-1, false);
            return 0;
        case -1:
            return 0;
        default:
            return 1;
    }
}

void BuildingPopupMenu::checkNeedResource() {
    if (!m_hasEntry) return;
    std::string metal, he3, funds;
    BuildInfoCtrl* builds = hub()->GetBulidInfoCtrl();
    // The cost is that of the level to be reached: level 2 asks for row 3, and an unfinished
    // building at -1 asks for row 0.
    builds->getCostResourceFromID(metal, he3, funds, m_entry.type, m_entry.level + 1);
    bool enough[3] = {true, true, true};
    builds->GetBuildNeedResourceIsEnough(metal, he3, funds, enough);
    if (enough[0] && enough[1] && enough[2]) {
        // Nothing has to be bought, so the confirm handler is called directly; it ignores both
        // arguments.
        onBuildBuyResourceConfirm(nullptr, nullptr);
        return;
    }
    auto amount = [](const std::string& text) {
        // Negative amounts become 0 before the cast, since -1 as a uint32_t would be 4294967295.
        return static_cast<uint32_t>(std::max(0, BaseXMLReader::readInt(text.c_str())));
    };
    SBuyResourceBox::show(amount(metal), amount(he3), amount(funds), localized("QuickPayText16"), this,
                          ENGINE_CALLND(BuildingPopupMenu::onBuildBuyResourceConfirm), nullptr);
}

void BuildingPopupMenu::onBuildBuyResourceConfirm(engine::Node*, void*) {
    // The last step of the upgrade path. The scene gets no building argument, so it upgrades the
    // one it holds as current. The casts give both branches of the conditional one common type.
    BuildingScene* scene = currentView() == 0 ? static_cast<BuildingScene*>(HomeCtrl::sharedHomeCtrl())
                                              : static_cast<BuildingScene*>(SpacePortCtrl::sharedSpacePortCtrl());
    scene->startUpgrade();
}

// ---- speed up ----

void BuildingPopupMenu::_onSpeedUpCallback(engine::Node*, void*) {
    // The box calls back only from its confirm button, whatever value it passes.
    const int index = m_speedUpIndex;
    // Read and cleared before the request, so a second callback finds -1 and DealSpeedUp stops
    // there.
    const int type = m_speedUpType;
    m_speedUpIndex = -1;
    m_speedUpType = -1;
    // The result is dropped because no upgrade is waiting behind this box, unlike in
    // _onMinTimeSpeedUpCallback.
    DealSpeedUp(index, type, 1);
}

// Takes the place of buttonCallback on the speed-up button when credits were too low at the last
// fill.
void BuildingPopupMenu::_onMallPointLackMsgBox(engine::Node*, void*) {
    SCommonMsgBox::getSingleton()->showMsgBox(0, localized("CommonMsgBox_Title"), localized("AuctionText31"), this,
                                              ENGINE_CALLND(BuildingPopupMenu::onMallMsgBoxAccept), 0, kWhite,
                                              localized("SCommonMsgBox_5"), "", false);
}

void BuildingPopupMenu::onMallMsgBoxAccept(engine::Node*, void* data) {
    // The mall's quantity window opens only on an explicit 0; a null value or any other choice
    // just ends here.
    if (data && *static_cast<const int*>(data) == 0) SIncreaseQuantityUI::show(0);
}
