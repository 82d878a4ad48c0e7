/*
 * Builds the level-up popup around one file-level pointer, s_popup, that holds no reference of its
 * own. show makes the dialog, lets setIDLevel fill it from the building table and the unlock lists
 * of BuildUpgradeInfoMain, and hands it to the HUD if at least one row came out; otherwise it
 * releases it again. Confirm and close both clear s_popup before they remove the dialog, and the
 * destructor covers other removals. Entering and leaving the scene register and unregister the
 * dialog with the HUD.
 */
#include "UI/Home/BuildUpgradeComplete.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Home/BuildUpgradeInfoItem.h"
#include "UI/Home/BuildUpgradeInfoMain.h"
#include "UI/Home/BuildingScene.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// Not retained: once show has returned, the HUD as parent keeps the popup alive, so this must be
// cleared no later than the popup's destruction.
BuildUpgradeComplete* s_popup = nullptr;
const engine::Color3B kTitleColour{255, 235, 152};

// A table lookup may give null, and building a std::string from null is undefined, so null becomes
// an empty string.
std::string text(const char* v) {
    return v ? v : "";
}

// The building map of the main view shown (0 home, 1 space port), or null.
BuildingScene* currentScene() {
    // A view whose controller does not exist gives null, as does any other view number;
    // onUIConfirm then leaves the action bar alone.
    switch (STaskGuideUI::getMainView()) {
        case 0:
            return HomeCtrl::hasInstance() ? HomeCtrl::sharedHomeCtrl() : nullptr;
        case 1:
            return SpacePortCtrl::hasInstance() ? SpacePortCtrl::sharedSpacePortCtrl() : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

BuildUpgradeComplete::BuildUpgradeComplete() : SDialogBase(kLayout, kPriority) {}

BuildUpgradeComplete::~BuildUpgradeComplete() {
    if (s_popup == this) s_popup = nullptr;
}

BuildUpgradeComplete* BuildUpgradeComplete::getInstance() {
    return s_popup;
}

bool BuildUpgradeComplete::isShown() {
    return s_popup != nullptr && s_popup->isVisible();
}

void BuildUpgradeComplete::show(int type, int level) {
    // The type and level of this call are not applied to a popup that already exists; it keeps its
    // content.
    if (s_popup) {
        s_popup->setVisible(true);
        return;
    }
    BuildUpgradeComplete* popup = new BuildUpgradeComplete();
    if (!popup->init() || popup->hasError()) {
        engine::Log::print("BuildUpgradeComplete::show() the layout did not load");
        popup->release();
        return;
    }
    s_popup = popup;
    popup->setVisible(false);
    const engine::Size2 win = engine::Stage::get().winSize();
    popup->setPosition(win.width / 2, win.height / 2);
    // False means there is nothing to announce. The popup has no parent yet, so this release gives
    // up the reference from new, and the pointer is cleared first.
    if (!popup->setIDLevel(type, level)) {
        s_popup = nullptr;
        popup->release();
        return;
    }
    MainUICtrl::shareMainUICtrl()->addChild(popup, kZOrder);
    // The parent holds its own reference now; giving up the one from new lets removal from the
    // parent destroy the popup.
    popup->release();
}

void BuildUpgradeComplete::afterInit() {
    if (auto* frame = dynamic_cast<SPopupDialog*>(getLayoutRoot())) {
        frame->setDestroyFun(this, ENGINE_CALLND(BuildUpgradeComplete::onUIClose));
        frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    }
    if (FindControl(&m_confirm, "101/4/14"))
        m_confirm->setTapFunc(this, ENGINE_CALLND(BuildUpgradeComplete::onUIConfirm));
    FindControl(&m_title, "101/2");
    if (FindControl(&m_unlockList, "101/15"))
        m_unlockList->setCallback(this, ENGINE_CALLND(BuildUpgradeComplete::onUnlockItemClick));
    ENGINE_ASSERT(FindControl(&m_icon, "102/12"), "BuildUpgradeComplete: no icon 102/12");
    ENGINE_ASSERT(FindControl(&m_name, "102/13"), "BuildUpgradeComplete: no name 102/13");
}

// Stores type and level first because initUnlockBuild reads them. Levels count from 0, so level 4
// is titled 5. The outcome of the unlock fill becomes both the visibility and the return value, by
// which show keeps or drops the popup.
bool BuildUpgradeComplete::setIDLevel(int type, int level) {
    m_type = type;
    m_level = level;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const std::string name = text(source->FindAttribute(StaticTableSlot::Building, type, "BuildingName"));
    if (m_title)
        m_title->setString(ZurEvadi::addColorTag(
            ZurEvadi::stringWithFormat(CCLocalizedString("BuildUpgradeInfo_11", "%s %d"), name, level + 1),
            kTitleColour));
    const bool result = initUnlockBuild();
    if (m_icon) {
        // The picture depends on type and level, the scale on the type alone. If no frame is
        // found, the icon keeps the picture it had.
        const std::string image = text(source->FindAttribute(StaticTableSlot::Building, type, level, "ImageName"));
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(image + ".png")) m_icon->setDisplayFrame(frame);
        m_icon->setScale(static_cast<float>(std::atof(text(source->FindAttribute(StaticTableSlot::Building, type, "IconScale")).c_str())));
    }
    if (m_name) m_name->setString(name);
    setVisible(result);
    return result;
}

// For types other than these two the answer is false, so show never puts a popup on the HUD for
// them.
bool BuildUpgradeComplete::initUnlockBuild() {
    switch (m_type) {
        case BuildUpgradeInfoMain::kCityCentre:
            return initUnlockBuildCityCenter();
        case BuildUpgradeInfoMain::kSpaceStation:
            return initUnlockBuildSpaceStaticon();
        default:
            return false;
    }
}

// Old rows go first so that a repeated call does not add to them. The result looks at the rows
// really in the list, since addUnlockItem adds none when an item cannot be created.
bool BuildUpgradeComplete::initUnlockBuildCityCenter() {
    if (!m_unlockList) return false;
    m_unlockList->removeAllButton();
    for (const UnlockBuild& e : BuildUpgradeInfoMain::cityCenterUnlocks(m_level)) addUnlockItem(e);
    return m_unlockList->count() > 0;
}

bool BuildUpgradeComplete::initUnlockBuildSpaceStaticon() {
    if (!m_unlockList) return false;
    m_unlockList->removeAllButton();
    for (const UnlockBuild& e : BuildUpgradeInfoMain::spaceStationUnlocks(m_level)) addUnlockItem(e);
    return m_unlockList->count() > 0;
}

void BuildUpgradeComplete::addUnlockItem(const UnlockBuild& entry) {
    BuildUpgradeInfoItem* item = BuildUpgradeInfoItem::create();
    if (!item) return;
    // The tag carries the building type to onUnlockItemClick, which has nothing else to tell the
    // rows apart.
    item->setTag(entry.type);
    item->setNum(entry.count);
    item->setIconScale(entry.iconScale);
    item->setIsNew(entry.isNew != 0);
    m_unlockList->addButton(item, true, nullptr, nullptr, -1);
    item->setListInfo(engine::Size2(static_cast<float>(m_unlockList->getWidth()),
                                    static_cast<float>(m_unlockList->getHeight())),
                      m_unlockList->getDirectory() == 0, true);
    item->updatePos();
}

void BuildUpgradeComplete::onUnlockItemClick(engine::Node* sender, void*) {
    if (sender) BuildUpgradeInfoMain::showUnlockLevelPopup(sender->getTag());
}

void BuildUpgradeComplete::onUIConfirm(engine::Node*, void*) {
    // Cleared before anything else, so isShown is already false for whatever the HUD and the
    // tutorial check call below.
    if (s_popup == this) s_popup = nullptr;
    if (BuildingScene* scene = currentScene()) {
        Kv2Build* current = scene->getCurrentBuild();
        if (current && current->getRecord()) MainUICtrl::shareMainUICtrl()->showBuildingButtons(*current->getRecord());
    }
    // Removal may drop the last outside reference; this one keeps the object alive until the
    // tutorial check has run with the popup out of the scene.
    retain();
    removeFromParentAndCleanup(true);
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->checkTaskGuide(0);
    release();
}

void BuildUpgradeComplete::onUIClose(engine::Node*, void*) {
    if (s_popup == this) s_popup = nullptr;
    retain();
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    removeFromParentAndCleanup(true);
    release();
}

// Takes the path of the close button, not of confirm, so the action bar is not opened again.
void BuildUpgradeComplete::closeDialog() {
    onUIClose(nullptr, nullptr);
}

void BuildUpgradeComplete::onEnter() {
    AudioPlayer::getInstance()->play(kSound);
    SDialogBase::onEnter();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->setHasMsgBox(true);
    hud->RetainPopuDialog(this);
}

void BuildUpgradeComplete::onExit() {
    SDialogBase::onExit();
    // The HUD may already be gone when the scene is torn down, so it is asked for only if it
    // exists.
    if (MainUICtrl::hasInstance()) {
        MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
        hud->setHasMsgBox(false);
        hud->ReleasePopuDialog(this);
    }
}
