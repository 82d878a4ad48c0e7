/*
 * Runs the HUD: one shared layer that loads its layout, keeps the controls in a map by path and
 * shows the main dialogs above it. Taps are noted, then routed by tag to dialogs, views or
 * purchases, while numbered notifications refresh labels and badges from the stored player data.
 * Dialog changes share the current dialog, its id and a back stack of retained dialogs. The pop
 * panels share one bit mask, which remembers what to bring back. Experience gains wait in a fixed
 * array and play one by one, after which the shown level catches up with the stored one.
 */
#include "UI/Main/MainUICtrl.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <ctime>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SDialog.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TaskInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Chat/ChatUI.h"
#include "Platform/AudioPlayer.h"
#include "Platform/PlatformImpl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/DialogAction.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/Home/SSPTime.h"
#include "UI/Home/BuildSpaceBuildingItem.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/VIPUI.h"
#include "UI/SpacePort/SpacePortFleetMenu.h"
#include "UI/TaskUI/TaskUI.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/FaceUI.h"
#include "Common/Effects/CCCountFractionBarTo.h"
#include "Common/Controls/DragView.h"
#include "UI/Home/BuildUpgradeComplete.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionBezierTo.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionSpawn.h"
#include "UI/Main/BindUI.h"
#include "UI/Main/MenuUI.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Main/SignUpUI.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/Portrait/Portrait.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionSequence.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/Stage.h"

// Cleared in onRecvAccountChangeResult() before the record is looked at, so an answer that is too
// short to read clears it too.
bool MainUICtrl::s_bIsChangeAccount = false;

namespace {

// The one HUD. releaseMainUICtrl() empties this pointer before it takes the object apart, and
// hideDialog() compares it with its own object to tell a release from an ordinary close.
MainUICtrl* s_hud = nullptr;

constexpr int kSoundOpenWin = 27;    // "EOpenWin"
constexpr int kSoundPopup = 30;      // "EPopup"
constexpr int kSoundClose = 0;       // "audio_close"
constexpr int kSoundCloseWin = 10;   // "ECloseWin"

bool listed(unsigned type, std::initializer_list<unsigned> list) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Both ends of a range belong to it: {11, 20} takes 11 as well as 20.
bool inRanges(unsigned type, std::initializer_list<std::pair<unsigned, unsigned>> ranges) {
    for (const auto& r : ranges)
        if (type >= r.first && type <= r.second) return true;
    return false;
}

// The opening animation's end, run on the dialog itself.
void runShowEnd(SDialog* dialog) {
    dialog->runAction(engine::ActionCall::create(dialog, [dialog] { dialog->onShowActionEnd(); }));
}

}  // namespace

MainUICtrl* MainUICtrl::shareMainUICtrl() {
    if (s_hud == nullptr) {
        // The pointer is set before init() runs, so code reached from init() that asks for the
        // shared HUD gets this object and does not start a second one. The result of init() is not
        // looked at: a HUD whose layout could not be loaded is returned all the same, with null
        // controls.
        s_hud = new MainUICtrl();
        s_hud->init();
    }
    return s_hud;
}

bool MainUICtrl::hasInstance() {
    return s_hud != nullptr;
}

void MainUICtrl::releaseMainUICtrl() {
    if (s_hud == nullptr) return;
    MainUICtrl* hud = s_hud;
    // The pointer goes first, so that hideDialog(), reached through resetUIData(), skips its
    // tutorial check; that check asks for the shared HUD again and would build a new one in the
    // middle of the release. Then the dialogs are cleared, the HUD leaves its parent and the
    // reference from its creation is dropped. The building menu, a child of the HUD, is released
    // after it.
    s_hud = nullptr;
    hud->resetUIData();
    hud->removeFromParentAndCleanup(true);
    hud->release();
    BuildingPopupMenu::releaseInstance();
}

MainUICtrl::MainUICtrl() {}

MainUICtrl::~MainUICtrl() {
    std::vector<SDialog*> back;
    // The list is swapped out before the loop, so anything that a dialog's cleanup or release
    // calls back finds an empty stack and not one that is being walked. Dialogs on the stack have
    // no parent, so nobody else would run their cleanup; the release gives back the reference that
    // changeDialog() took.
    back.swap(m_backStack);
    for (SDialog* dialog : back) {
        dialog->cleanup();
        dialog->release();
    }
    std::vector<engine::Node*> popups;
    // Gives back the references taken by RetainPopuDialog(). The nodes are not removed from a
    // parent here.
    popups.swap(m_popups);
    for (engine::Node* node : popups) node->release();
}

SDialog* MainUICtrl::getCurrentDialog() const {
    return m_current.get();
}

void MainUICtrl::setCurrent(SDialog* dialog) {
    m_current.reset(dialog);
}

void MainUICtrl::centre(engine::Node* dialog) const {
    const engine::Size2 win = engine::Stage::get().winSize();
    dialog->setPosition(win.width / 2, win.height / 2);
}

// Searches the covered dialogs first, from the newest to the oldest, so that a dialog waiting on
// the back stack comes back with the state it had. Only when none has this id is the factory
// asked. A null from the factory is passed on, and showDialog() and changeDialog() both test for
// it.
SDialog* MainUICtrl::getDialog(unsigned type) {
    for (auto it = m_backStack.rbegin(); it != m_backStack.rend(); ++it) {
        SDialog* dialog = *it;
        if (static_cast<unsigned>(dialog->getDialogID()) != type) continue;
        // The parent takes hold of the dialog before the stack's reference is released, since that
        // may be the last one. The callers see that the dialog already has a parent and do not add
        // it again.
        addChild(dialog, dialog->getZOrder());
        // Turns the reverse iterator into the forward iterator of the same element. With three
        // entries and `it` on the last one, it.base() is the end of the vector, while
        // std::next(it).base() points to index 2, the entry to erase.
        m_backStack.erase(std::next(it).base());
        dialog->release();
        return dialog;
    }
    return DialogFactory::shareFactory()->getDialog(static_cast<int>(type), true);
}

SDialog* MainUICtrl::getBackDialog(unsigned type) const {
    for (SDialog* dialog : m_backStack)
        if (static_cast<unsigned>(dialog->getDialogID()) == type) return dialog;
    return nullptr;
}

// Opens a dialog with the opening animation. The dialog shown before is removed with cleanup and
// is not put on the back stack; the stack itself stays as it is. Asking for the type that is
// already current keeps the dialog object and plays the opening again. Type 0 means close. The
// second argument has no effect.
void MainUICtrl::showDialog(unsigned type, bool) {
    engine::Log::print("Open Dialog ----");
    const auto started = std::chrono::steady_clock::now();
    // The building's menu goes away and the building is let go.
    hideBuildingButtons(false);
    if (type == 0) {
        closeDialog();
        return;
    }
    SDialog* dialog = getCurrentDialog();
    // An id without a dialog object is not the current dialog.
    if (type != m_currentId || dialog == nullptr) {
        SDialog* next = getDialog(type);
        if (next == nullptr) {
            engine::Log::print("MainUICtrl::showDialog() no dialog for type %u", type);
            return;
        }
        // The same object can come back under another type; it must then stay in the tree, so only
        // a different dialog is removed.
        if (dialog != nullptr && dialog != next) dialog->removeFromParentAndCleanup(true);
        dialog = next;
        setCurrent(dialog);
        dialog->clearCacheData();
        if (dialog->getParent() == nullptr) addChild(dialog, kDialogZOrder);
    }
    playOpenDialogAudio(type);
    // Here the last id is taken over at each opening. Reopening type 7 while 7 is current
    // therefore leaves both ids at 7, whereas changeDialog() touches the last id only when it
    // pushes.
    m_lastId = static_cast<int>(m_currentId);
    m_currentId = type;
    dialog->setVisible(true);
    centre(dialog);
    // The dialog is placed first and hidden again, so that it does not appear at full size before
    // the opening begins. The first callback makes it visible, and the second one reports the end
    // of the opening to the dialog.
    dialog->setVisible(false);
    DialogAction::run(
        dialog, kOpenAction, [dialog] { dialog->setVisible(true); }, dialog,
        [dialog] { dialog->onShowActionEnd(); });
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    engine::Log::print("%s ---- time: %dms", "Open Dialog Use Time", static_cast<int>(ms));
}

// Switches dialogs without an opening animation. With pushBack the current dialog is kept on the
// back stack for changeBackDialog(); without it, the dialog just leaves its parent. The cleanup
// argument is handed to that removal. showScienceDlgByType() passes true and false, so its
// predecessor is kept and not cleaned up. Type 0 closes.
void MainUICtrl::changeDialog(unsigned type, bool pushBack, bool cleanup) {
    if (type == 0) {
        closeDialog();
        return;
    }
    SDialog* current = getCurrentDialog();
    // The dialog is already current: it is only made visible, full size and centred. No sound is
    // played, nothing is pushed and onShowActionEnd() is not called.
    if (type == m_currentId && current != nullptr) {
        current->setVisible(true);
        current->setScale(1.f);
        centre(current);
        return;
    }
    // The new dialog first: without one, nothing changes.
    SDialog* next = getDialog(type);
    if (next == nullptr) {
        engine::Log::print("MainUICtrl::changeDialog() no dialog for type %u", type);
        return;
    }
    playOpenDialogAudio(type);
    // When the new dialog is the same object as the old one, it must be neither pushed nor
    // removed, so the old one is treated as absent from here on.
    if (current == next) current = nullptr;
    if (pushBack && current != nullptr) {
        // This reference keeps the dialog alive once the removal below has taken its parent away.
        // Whoever takes the entry off the stack has to give it back: getDialog(),
        // changeBackDialog(), clearBackDialog(), hideDialog() and the destructor do so.
        current->retain();
        m_backStack.push_back(current);
        m_lastId = static_cast<int>(m_currentId);
    }
    m_currentId = type;
    if (current != nullptr) current->removeFromParentAndCleanup(cleanup);
    setCurrent(next);
    next->setScale(1.f);
    if (next->getParent() == nullptr) addChild(next, kDialogZOrder);
    centre(next);
    next->setVisible(true);
    runShowEnd(next);
}

// Goes back to the newest dialog of the stack. The dialog shown now loses its cached data, is
// removed with cleanup and is not kept for a way forward. An empty stack, or a newest entry with
// id 0, ends in closeDialog().
void MainUICtrl::changeBackDialog() {
    if (m_backStack.empty()) {
        closeDialog();
        return;
    }
    SDialog* entry = m_backStack.back();
    const unsigned id = static_cast<unsigned>(entry->getDialogID());
    if (id == 0) {
        closeDialog();
        return;
    }
    SDialog* current = getCurrentDialog();
    // The newest entry has the id that is already shown, so only the entry is dropped. With 5 and
    // 3 on the stack and 3 current, the dialog on screen stays, the stack is left with 5, and the
    // next call goes back to 5.
    if (id == m_currentId && current != nullptr) {
        current->setVisible(true);
        current->setScale(1.f);
        centre(current);
        m_backStack.pop_back();
        entry->release();
        return;
    }
    m_lastId = static_cast<int>(m_currentId);
    m_currentId = id;
    playOpenDialogAudio(id);
    if (current != nullptr) {
        current->clearCacheData();
        current->removeFromParentAndCleanup(true);
    }
    m_backStack.pop_back();
    setCurrent(entry);
    entry->setScale(1.f);
    // The parent's reference comes before the release of the stack's, which may be the only one
    // the entry has until then.
    addChild(entry, kDialogZOrder);
    entry->release();
    centre(entry);
    entry->setVisible(true);
    runShowEnd(entry);
}

// Forgets the covered dialogs without showing them. The current dialog and both ids stay as they
// are, so a later changeBackDialog() finds an empty stack and closes.
void MainUICtrl::clearBackDialog() {
    std::vector<SDialog*> back;
    back.swap(m_backStack);
    for (SDialog* dialog : back) dialog->release();
}

// Only starts the closing. The sound is played first, while m_currentId still holds the id it is
// chosen by. The state is reset later by hideDialog(), which is handed over as the end step of the
// closing action. Without a current dialog nothing happens at all, and the back stack is not
// emptied either.
void MainUICtrl::closeDialog() {
    SDialog* dialog = getCurrentDialog();
    if (dialog == nullptr) return;
    playCloseDialogAudio();
    DialogAction::run(dialog, kCloseAction, nullptr, this, [this] { hideDialog(); });
}

// Resets all dialog state in one go: both ids, the covered dialogs, the current dialog, the nodes
// given to pushDialog() and the retained popups. It is the end of closeDialog(), and resetUIData()
// calls it directly where no closing animation is wanted.
void MainUICtrl::hideDialog() {
    m_lastId = 0;
    m_currentId = 0;
    std::vector<SDialog*> back;
    back.swap(m_backStack);
    // Two passes: each dialog is cleared and cleaned up while all of them are still alive, and the
    // references are released only after that.
    for (SDialog* dialog : back) {
        dialog->clearCacheData();
        dialog->cleanup();
    }
    for (SDialog* dialog : back) dialog->release();
    if (SDialog* dialog = getCurrentDialog()) {
        dialog->clearCacheData();
        // This method may have been called from the dialog's own closing action. The extra
        // reference, given back by the autorelease, keeps the object alive until that call has
        // returned, although the removal below takes its parent away.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
        setCurrent(nullptr);
    }
    // Set once more after the dialogs' own cleanup code has run, so that both ids are 0 whatever
    // that code did to them.
    m_lastId = 0;
    m_currentId = 0;
    // The home tutorial waits while a city-centre gain is still to fly: its
    // upgrade-complete box comes after the flight.
    // Not while the HUD is being released: the check reaches the HUD again.
    if (s_hud == this && !cityCentreGainWaits()) HomeCtrl::sharedHomeCtrl()->checkTaskGuide(0);
    // These are weak references, so a node that has gone in the meantime reads as null and is
    // skipped. The list is swapped out first and walked from the newest to the oldest.
    std::vector<engine::WeakRef<engine::Node>> others;
    others.swap(m_dialogs);
    for (auto it = others.rbegin(); it != others.rend(); ++it)
        if (engine::Node* node = it->get()) node->removeFromParentAndCleanup(true);
    std::vector<engine::Node*> popups;
    popups.swap(m_popups);
    for (engine::Node* node : popups) node->release();
}

void MainUICtrl::resetUIData() {
    hideDialog();
}

// Registers a node that the next hideDialog() has to remove. It is held weakly, so a node that
// closes by itself earlier need not be signed off.
void MainUICtrl::pushDialog(engine::Node* dialog) {
    if (dialog == nullptr) return;
    m_dialogs.emplace_back(dialog);
}

// Gives the sound for opening a dialog, or -1 for none. Type 14 lies in the range 11 to 20 and
// gets kSoundOpenWin, type 4 gets kSoundPopup, and type 87 is in no list and opens silently.
int MainUICtrl::openDialogAudio(unsigned type) {
    if (listed(type, {1, 4, 25, 27, 32, 36, 40, 43})) return kSoundPopup;
    if (listed(type, {2, 3, 5, 7, 22, 23, 26, 34, 37, 39, 41, 44, 51, 61, 63, 64, 66, 76, 78, 79, 81, 83}) ||
        inRanges(type, {{11, 20}, {28, 31}, {69, 72}}))
        return kSoundOpenWin;
    return -1;
}

// Unlisted types do have a sound here: type 87 opens silently but closes with kSoundCloseWin, and
// 45 alone closes without one. Because kSoundClose is 0, a caller has to test for 0 or more; a
// test for non-zero would silence it.
int MainUICtrl::closeDialogAudio(unsigned type) {
    if (listed(type, {1, 4, 14, 15, 16, 25, 27, 32, 36, 40, 43, 51, 64, 66, 69, 76})) return kSoundClose;
    if (type == 45) return -1;
    return kSoundCloseWin;
}

void MainUICtrl::playOpenDialogAudio(unsigned type) {
    const int sound = openDialogAudio(type);
    if (sound >= 0) AudioPlayer::getInstance()->play(sound);
}

void MainUICtrl::playCloseDialogAudio() {
    const int sound = closeDialogAudio(m_currentId);
    if (sound >= 0) AudioPlayer::getInstance()->play(sound);
}

// Covers the current dialog with dialog 3 and selects one of its tabs. The id is checked
// afterwards, because changeDialog() leaves the old dialog in place when it gets none for the
// type, and that dialog must not be given the tab number.
void MainUICtrl::showScienceDlgByType(int tab) {
    changeDialog(3, true, false);
    SDialog* dialog = getCurrentDialog();
    if (dialog == nullptr || dialog->getDialogID() != 3) {
        engine::Log::print("MainUICtrl::showScienceDlgByType() no technology dialog for tab %d", tab);
        return;
    }
    dialog->setContent(static_cast<unsigned>(tab));
}

// Takes one reference for each node at most. A second call with the same node returns before the
// retain(), so the single release in ReleasePopuDialog() or hideDialog() balances it.
void MainUICtrl::RetainPopuDialog(engine::Node* node) {
    if (node == nullptr) return;
    if (std::find(m_popups.begin(), m_popups.end(), node) != m_popups.end()) return;
    engine::Log::print("MainUICtrl::RetainPopuDialog");
    node->retain();
    m_popups.push_back(node);
}

// A node that is not in the list is left alone, so a call without an earlier retain releases
// nothing. The entry is erased before the release, because the release may delete the node and
// must not leave its pointer in the list.
void MainUICtrl::ReleasePopuDialog(engine::Node* node) {
    auto it = std::find(m_popups.begin(), m_popups.end(), node);
    if (it == m_popups.end()) return;
    engine::Log::print("MainUICtrl::ReleasePopuDialog");
    m_popups.erase(it);
    node->release();
}

// Closes the newest retained popup through its own close method and does not remove it itself. The
// three popup classes are tried in turn; a node that is none of them stays open and stays in the
// list.
void MainUICtrl::ClosePopupDialog() {
    if (m_popups.empty()) return;
    engine::Node* node = m_popups.back();
    node->retain();  // its close path leaves the list
    if (SPopupDialog* popup = dynamic_cast<SPopupDialog*>(node)) {
        engine::Log::print("MainUICtrl::ClosePopupDialog");
        popup->onDialogClose(nullptr, nullptr);
    } else if (SPopupDialog2* popup2 = dynamic_cast<SPopupDialog2*>(node)) {
        engine::Log::print("MainUICtrl::ClosePopupDialog2");
        popup2->onDialogClose(nullptr, nullptr);
    } else if (IPopopDialogProtocol* other = dynamic_cast<IPopopDialogProtocol*>(node)) {
        engine::Log::print("MainUICtrl::ClosePopupDialog3");
        other->closeDialog();
    }
    node->release();
}

// Queues one gain for the flight animation in the first free slot. The result is 1 in each case,
// for a dropped gain too, so it says nothing about success. A gain with kResearchEffectId may wait
// only once, and for that check the loop goes through all slots even after it has found a free
// one.
int MainUICtrl::addExpParticleByIndexAndID(int index, int id) {
    int free = -1;
    for (int i = 0; i < kMaxParticles; ++i) {
        if (!m_particles[i].used) {
            if (free < 0) free = i;
        } else if (id == kResearchEffectId && m_particles[i].id == kResearchEffectId) {
            return 1;  // a research gain already waits: dropped
        }
    }
    if (free < 0) return 1;  // full: dropped
    m_particles[free].used = true;
    m_particles[free].index = index;
    m_particles[free].id = id;
    return 1;
}

int MainUICtrl::waitingParticles() const {
    int n = 0;
    for (const Particle& p : m_particles) n += p.used ? 1 : 0;
    return n;
}

// Clears the arrows on the map of the main view shown at the moment, and only if that map exists,
// since hasInstance() is asked before the shared object. The building id kept by the guide helper
// is cleared in each case.
void MainUICtrl::removeAllTaskGuideArrow() {
    const int view = STaskGuideUI::getMainView();
    BuildingScene* map = nullptr;
    if (view == STaskGuideUI::kViewHome && HomeCtrl::hasInstance()) map = HomeCtrl::sharedHomeCtrl();
    if (view == STaskGuideUI::kViewSpacePort && SpacePortCtrl::hasInstance())
        map = SpacePortCtrl::sharedSpacePortCtrl();
    if (map) map->removeAllTaskGuideArrow();
    MissionTaskGuideHelper::getInstance()->clearTaskGuideBuildingID();
}

// ---- the HUD layout ----

namespace {

// The columns of the visibility table: modes 0, 1, {2, 4, 6, 7}, 3, 8, 9, 10, 11.
int visibilityColumn(int mode) {
    // Mode 5 and unknown modes give -1, for which applyVisibility() changes nothing. The numbers
    // are positions in VisibilityRow::states, so a new column needs a new letter in each row.
    switch (mode) {
        case 0: return 0;
        case 1: return 1;
        case 2: case 4: case 6: case 7: return 2;
        case 3: return 3;
        case 8: return 4;
        case 9: return 5;
        case 10: return 6;
        case 11: return 7;
        default: return -1;
    }
}

// Each states string must have eight characters, one for each column. Row "101/16" is blank in the
// first four columns, so modes 0 to 4 leave that panel as it is; mode 8 shows it, mode 9 leaves it
// alone, and modes 10 and 11 hide it.
struct VisibilityRow {
    const char* key;  // a control key of the HUD, "" the layout itself
    const char* states;  // S shown, H hidden, blank unchanged; by column
};

// "vip-animation", "server-time-group", "quest-parent" and "queue-panel" are
// resolved by hand (a node of its own, the label's parent, the button's parents).
const VisibilityRow kVisibility[] = {
    {"", "SSHSSSSS"},
    {"201", "SH SSSSS"},
    {"101/17", "SH HHHHH"},
    {"103/14", "SH      "},
    {"103/17", "SH      "},
    {"201/13", "S  HHHHH"},
    {"202", "HS HHHHH"},
    {"202/20", "HS HHHHH"},
    {"202/21", "HS HHHHH"},
    {"vip-animation", "SSHHHHHH"},
    {"10", "S  HSSHH"},
    {"10/3", "S   SS  "},
    {"10/2", "S   HS  "},
    {"10/1", "S   HH  "},
    {"quest-parent", "S  HHHHH"},
    {"12/1", "S  HHHHH"},
    {"server-time-group", "SHHSSSSS"},
    {"204", " H HHHHH"},
    {"101/16", "    S HH"},
    {"queue-panel", "      HS"},
};

}  // namespace

// Resets the HUD's state, loads the layout and then adds the shared building menu and the hidden
// header of the visited player. A layout or header that cannot be loaded is logged and tolerated;
// false comes back only when the base layer fails.
bool MainUICtrl::init() {
    if (!engine::Layer::init()) return false;
    m_popPanel = kInitialPopPanels;
    m_buildBarExpanded = true;
    m_msgBoxCount = 0;
    m_currentId = 0;
    m_lastId = 0;
    m_queueButton = nullptr;
    m_vipButton = nullptr;
    m_firstPunchAutoOpen = true;
    // -1 means that no level has been shown yet. updateSpInfo() then takes the stored level as it
    // is, while a known level that differs from the record makes it wait for the level-up
    // animation.
    m_knownLevel = -1;
    m_vipImmediateUpdate = false;
    m_vipGlowAllowed = true;
    m_vipAnimation = nullptr;
    // Has to follow the resets above: it fills m_queueButton and m_vipButton, and a reset after it
    // would wipe them again.
    initMainUiNormal(0);

    BuildingPopupMenu* menu = BuildingPopupMenu::sharedBuildingPopupMenu();
    menu->setPosition(engine::Stage::get().winSizeInPixels().width / 2.f, 0.f);
    menu->setTouchEnable(false);
    // The menu is a shared object and may still hang on another parent. A node can have only one,
    // so it is detached, without cleanup, before it is added here.
    if (menu->getParent() != this) {
        if (menu->getParent()) menu->removeFromParentAndCleanup(false);
        addChild(menu, menu->getZOrder());
    }

    const std::string header = engine::Files::get().fullPath(kOtherHeaderLayout);
    m_otherHeader = LayoutManager::shareLayoutManager()->LoadFromFile(header.c_str(), kHudPriority, nullptr, nullptr);
    if (m_otherHeader) {
        addChild(m_otherHeader, kHudZOrder);
        // The header's controls are stored under the prefix "header/", which initMainUiNormal()
        // and reloadUINormal() spare when they empty the map. The header is not part of the HUD
        // layout and outlives its rebuild, so its entries must stay valid.
        if (SButton* portrait = findAs<SButton>("1/1", m_otherHeader, "header/1/1"))
            portrait->setTapFunc(this, ENGINE_CALLND(MainUICtrl::onOtherHeaderClicked));
        find("1/2", m_otherHeader, "header/1/2");
        find("1/3", m_otherHeader, "header/1/3");
        find("1/4", m_otherHeader, "header/1/4");
        m_otherHeader->setVisible(false);
    } else {
        engine::Log::print("MainUICtrl::init() no other player's header item in %s", kOtherHeaderLayout);
    }
    initExpParticleList();
    observeAccountEvents();
    return true;
}

// A path that was not looked up and one whose control is missing both give null, so callers have
// only one case to test.
engine::Node* MainUICtrl::getHudControl(const std::string& path) const {
    auto it = m_controls.find(path);
    return it == m_controls.end() ? nullptr : it->second;
}

// Searches below `from`, or in the whole layout when it is null, and stores the result under
// `key`, or under the path when no key is given. The key is needed for relative paths: "16" below
// "101/16" is stored as "101/16/16". A null result is stored as well and logged once here.
engine::Node* MainUICtrl::find(const char* path, engine::Node* from, const char* key) {
    engine::Node* base = from ? from : m_layout;
    engine::Node* node = LayoutManager::GetChildByID(path, base);
    if (node == nullptr) engine::Log::print("MainUICtrl::initMainUiNormal() no control %s", key ? key : path);
    m_controls[key ? key : path] = node;
    return node;
}

// Same as find(), with a class check on top. When the control exists but has another class, the
// stored entry is overwritten with null, so that a later lookup does not return a control this
// pass has rejected.
template <class T>
T* MainUICtrl::findAs(const char* path, engine::Node* from, const char* key) {
    engine::Node* node = find(path, from, key);
    T* typed = dynamic_cast<T*>(node);
    if (node && !typed) {
        engine::Log::print("MainUICtrl::initMainUiNormal() control %s is not of the class asked for", key ? key : path);
        m_controls[key ? key : path] = nullptr;
    }
    return typed;
}

// Builds the HUD controls, called directly by init() and by a timer from reloadUINormal(), which
// is where the unused float comes from. The old layout and the pointers to its controls go before
// the new one is loaded, so a failed load leaves null lookups and no pointers to removed nodes.
void MainUICtrl::initMainUiNormal(float) {
    if (m_layout) {
        m_layout->removeFromParentAndCleanup(true);
        m_layout = nullptr;
    }
    for (auto it = m_controls.begin(); it != m_controls.end();)
        it = it->first.rfind("header/", 0) == 0 ? std::next(it) : m_controls.erase(it);
    m_queueButton = nullptr;
    m_vipButton = nullptr;

    const std::string full = engine::Files::get().fullPath(kHudLayout);
    m_layout = LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), kHudPriority, nullptr, nullptr);
    if (m_layout == nullptr) {
        engine::Log::print("MainUICtrl::initMainUiNormal() %s cannot be loaded", kHudLayout);
        return;
    }
    addChild(m_layout, kHudZOrder, kHudTag);
    m_layout->setTag(kHudTag);
    findHudControls();
    onUpdateServerTime(0);
    // Has to run before updateResourceInfo(): it sets m_knownLevel to the stored level, and
    // updateSpInfo() ignores a record whose level differs from the known one.
    updateExpPostion();
    updateQueueString(nullptr);
    updateResourceInfo(nullptr);
    // updateResourceInfo() calls updateMallInfo() with animation, which returns early when the
    // credits equal m_shownCredits. After a rebuild that would leave the text of the new layout in
    // the label, so this second call, without animation, writes the number in each case.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo())
        updateMallInfo(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo(), false);
    onRefreshFriendButtonRedPoint(nullptr);
    // The mail count as the mails stand once they came (the layout's label
    // holds "%d"); before, none, until the mails' answer sets it.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->bEmailGetData()) {
        updateNoReadEmailTip(nullptr);
    } else if (engine::Node* mail = control("101/17")) {
        if (auto* count = dynamic_cast<engine::LabelTTF*>(mail->getChildByTag(1))) count->setString("0");
        for (int mark : {2, 3})
            if (engine::Node* n = mail->getChildByTag(mark)) n->setVisible(false);
    }
}

// Looks up the controls the other methods ask for and gives them tags, tap handlers and tutorial
// targets. Apart from the header's controls, which init() finds, a path has to be looked up here
// before getHudControl() can return it, even when the layout contains it.
void MainUICtrl::findHudControls() {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    // A negative tag leaves the tag of the layout alone. The handler is set only on the two button
    // classes; a node of another class gets its tag and nothing else, without a message. Null is
    // accepted, so a missing control needs no test at the call.
    auto tapped = [this](engine::Node* node, int tag, engine::CallNDFn fn) {
        if (node == nullptr) return;
        if (tag >= 0) node->setTag(tag);
        if (auto* b = dynamic_cast<SButton*>(node)) b->setTapFunc(this, fn);
        else if (auto* b9 = dynamic_cast<SScale9Button*>(node)) b9->setTapFunc(this, fn);
    };
    const engine::CallNDFn ui = ENGINE_CALLND(MainUICtrl::uiButtonCallback);

    if (engine::Node* deco = find("201/104/12"))
        deco->runAction(engine::ActionRepeatForever::create(engine::ActionRotateBy::create(5.f, 360.f)));
    SButton* menuButton = findAs<SButton>("201/104/10");
    tapped(menuButton, kTagMenu, ui);
    if (menuButton) guide->setGuideButton(31, menuButton, 1);

    engine::Node* sp = find("101/16");
    SScale9Button* spTimer = findAs<SScale9Button>("16", sp, "101/16/16");
    tapped(spTimer, kTagSpTimer, ui);
    if (spTimer) guide->setGuideScale9Button(46, spTimer, 1);
    find("2", sp, "101/16/2");
    find("1", sp, "101/16/1");
    tapped(find("20", sp, "101/16/20"), -1, ENGINE_CALLND(MainUICtrl::uiButtonSpAddCallback));

    findAs<MenuUI>("201/12");
    find("201");
    engine::Node* port = find("202");
    find("201/104/17");
    tapped(find("202/104/10"), -1, ENGINE_CALLND(MainUICtrl::onBuildSpaceBuldingClick));
    tapped(find("202/14"), -1, ENGINE_CALLND(MainUICtrl::onBuildSpaceBuldingClick));
    find("202/41");
    tapped(find("202/20"), kTagHome, ui);
    find("202/21");
    // The four items have relative paths below "202" and are stored as "202/1" to "202/4", the
    // keys under which the build bar's opening and closing find them. They share one handler,
    // which reads the building id from the item itself.
    for (const char* item : {"1", "2", "3", "4"}) {
        const std::string key = std::string("202/") + item;
        tapped(find(item, port, key.c_str()), -1, ENGINE_CALLND(MainUICtrl::onBuildSpaceBuldingItemClick));
    }
    SButton* portButton = findAs<SButton>("201/13");
    tapped(portButton, kTagSpacePort, ui);
    // Target 21: the space-port button, which this pass has just found.
    if (portButton) guide->setGuideButton(21, portButton, 0);

    SButton* quest = findAs<SButton>("103/17");
    tapped(quest, kTagQuest, ui);
    if (quest) guide->setGuideButton(38, quest, 0);
    SButton* mall = findAs<SButton>("103/15");
    tapped(mall, kTagMall, ui);
    if (mall) mall->setAudioEffect(-1);
    SButton* activity = findAs<SButton>("103/14");
    tapped(activity, kTagActivity, ui);
    if (activity) activity->setAudioEffect(-1);
    tapped(find("101/17"), kTagMail, ui);
    if (findAs<ChatUI>("11")) showChatUI(false, false, false);

    engine::Node* shortcuts = find("10");
    const struct {
        const char* path;
        int target;
    } kShortcuts[] = {{"3/9", 42}, {"2/8", 43}, {"1/7", 44}};
    for (const char* group : {"1", "2", "3"}) find(group, shortcuts, (std::string("10/") + group).c_str());
    for (const auto& s : kShortcuts) {
        const std::string key = std::string("10/") + s.path;
        if (SScale9Button* b = findAs<SScale9Button>(s.path, shortcuts, key.c_str()))
            guide->setGuideScale9Button(s.target, b, 1);
    }

    tapped(find("103/16"), -1, ENGINE_CALLND(MainUICtrl::onMallBtnClick));
    findAs<FaceUI>("101/11");
    SScale9Button* queue = findAs<SScale9Button>("101/15/15");
    m_queueButton = queue;
    tapped(queue, -1, ENGINE_CALLND(MainUICtrl::DealAddBuildingQueue));
    tapped(find("3", queue, "101/15/15/3"), -1, ENGINE_CALLND(MainUICtrl::DealAddBuildingQueue));
    if (engine::Node* punch = find("101/18")) {
        tapped(punch, -1, ENGINE_CALLND(MainUICtrl::OnFirstPunchClick));
        punch->setVisible(false);
        // Taken from the layout before anything moves. updateTaskInfo() places the event button
        // either here or at m_eventSpot, and a position read later could already be a changed one.
        m_punchSpot = punch->getPosition();
    }
    // The event button takes the first top-up button's place while that one is hidden.
    if (engine::Node* event = find("101/19")) {
        tapped(event, -1, ENGINE_CALLND(MainUICtrl::onEventButtonClick));
        event->setVisible(false);
        m_eventSpot = event->getPosition();
    }
    find("2/1", find("204"), "204/2/1");
    if (queue) guide->setGuideScale9Button(45, queue, 1);
    m_vipButton = find("12/1");
    tapped(m_vipButton, kTagVip, ui);
    find("208/1");
    find("101/21");
    for (const char* group : {"205", "206", "207"}) find(group);
}

// ---- UI modes ----

void MainUICtrl::setUIMode(int mode) {
    // The mode is stored before the steps below, because checkShowEnterUserHeaderItem() reads it,
    // as the shield countdown does on its ticks. The clock is then stopped for each mode, and only
    // modes 0, 3 and 8 to 11 start it again, the same ones in which the visibility table shows the
    // server time.
    m_uiMode = mode;
    stopUpdateServerTime();
    applyVisibility(mode);
    switch (mode) {
        case 0: {
            PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
            // Up to tutorial step 10 the quest badge and the top-up buttons are not refreshed by
            // entering mode 0.
            if (player && player->roleInfo.guide > 10) updateTaskInfo(nullptr);
            MenuUI* menu = dynamic_cast<MenuUI*>(control("201/12"));
            chatRule(kPanelMenu, menu != nullptr && menu->isShowed());
            startUpdateServerTime();
            break;
        }
        case 1:
            chatRule(kPanelSpaceBuildBar, m_buildBarExpanded);
            break;
        case 3:
        case 8:
        case 9:
        case 10:
        case 11:
            startUpdateServerTime();
            if (engine::Node* menu = control("201/12")) menu->visit();
            // Closing the menu can bring the chat back through onDelayPopHistoryWidget(), so the
            // chat is hidden after this call; the other way round it could end up open.
            clearMainPopPanelStatus(kPanelMenu);
            showChatUI(false, false, false);
            break;
        default:
            break;
    }
    checkShowEnterUserHeaderItem();
    updateHead();
}

// Applies one column of the table. For mode 3, which is column 3, "201" has S and is shown, "10"
// has H and is hidden, and "103/14" has a blank and stays as it is. Parents and the VIP animation
// are fetched at each call, since the layout and the animation can be replaced between calls.
// Missing nodes are skipped.
void MainUICtrl::applyVisibility(int mode) {
    const int column = visibilityColumn(mode);
    if (column < 0) return;
    for (const VisibilityRow& row : kVisibility) {
        const char state = row.states[column];
        if (state == ' ') continue;
        const std::string key = row.key;
        engine::Node* node = nullptr;
        if (key.empty()) {
            node = m_layout;
        } else if (key == "vip-animation") {
            node = m_vipAnimation;
        } else if (key == "server-time-group") {
            engine::Node* label = control("208/1");
            node = label ? label->getParent() : nullptr;
        } else if (key == "quest-parent") {
            engine::Node* quest = control("103/17");
            node = quest ? quest->getParent() : nullptr;
        } else if (key == "queue-panel") {
            node = m_queueButton ? m_queueButton->getParent() : nullptr;
        } else {
            node = control(row.key);
        }
        if (node) node->setVisible(state == 'S');
    }
}

// Keeps the chat and one panel from being open together. If the mask has both bits, the chat is
// hidden at once. Otherwise the chat follows the panel: folded while the panel is open, expanded
// while it is closed. The caller passes the panel's real state, because its bit stays set while
// the panel is merely covered.
void MainUICtrl::chatRule(int panelBit, bool panelOpen) {
    ChatUI* chat = dynamic_cast<ChatUI*>(control("11"));
    if ((m_popPanel & panelBit) && (m_popPanel & kPanelChat)) {
        showChatUI(false, false, false);
    } else if (chat == nullptr) {
        return;
    } else if (panelOpen && !chat->isPanelHidden()) {
        chat->hidePanel(false, false);
    } else if (!panelOpen && chat->isPanelHidden()) {
        chat->expandPanel(true, 0);
    }
}

void MainUICtrl::showChatUI(bool show, bool animated, bool flag) {
    ChatUI* chat = dynamic_cast<ChatUI*>(control("11"));
    if (chat == nullptr) return;
    if (show)
        chat->showPanel(animated, flag);
    else
        chat->hidePanel(animated, flag);
}

void MainUICtrl::onEnter() {
    engine::Layer::onEnter();
    registerStatusObservers();
    if (ChatUI* chat = dynamic_cast<ChatUI*>(control("11"))) chat->clear();
    // Each entry into the scene starts in mode 0, whatever mode was set before; the observers are
    // already in place when the refreshes of that mode run.
    setUIMode(0);
}

// ---- main views and the viewed planet ----

void MainUICtrl::switchView(int view) {
    // With a main view controller the switch goes through it, and only when the view differs.
    // Without one, the two maps are shown or hidden directly, which covers views 0 and 1 and
    // ignores others.
    if (MainViewCtrl::hasInstance()) {
        MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
        if (root->getCurrentView() != view) root->showMainView(view);
    } else if (view == 0 || view == 1) {
        if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->setVisible(view == 0);
        if (SpacePortCtrl::hasInstance()) SpacePortCtrl::sharedSpacePortCtrl()->setVisible(view == 1);
    }
    // Sent for view 1 at each call, also when that view was already the current one.
    if (view == 1) NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
}

bool MainUICtrl::isOnOwnSpace() const {
    return !GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting;
}

// Ends a visit to another player's place and does nothing when there is none. The viewed galaxy
// becomes the player's home again and the relation is set to 0 before message 1100 is sent.
// Without a role record the galaxy id keeps its old value, but the visit is ended all the same.
void MainUICtrl::returnHome() {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (!map->isVisiting) return;
    map->isVisiting = false;
    map->placeKind = 4;
    clearMainPopPanelStatus(kPanelBuildingMenu);  // the building menu, not at once
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    if (player)
        map->viewGalaxyId = player->roleInfo.homeId;
    else
        engine::Log::print("MainUICtrl::returnHome() no role record: the viewed galaxy is kept");
    map->placeKind = 4;
    map->viewRelation = 0;
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
}

// Shows the head of whoever owns the place in view: the viewed owner during a visit, otherwise the
// player. A missing control ends the call before m_headGuid is changed, so that id tells whose
// head was last asked for.
void MainUICtrl::updateHead() {
    if (control("101/11") == nullptr) return;
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    m_headGuid = map->isVisiting ? static_cast<long long>(map->viewOwnerId)
                                 : static_cast<long long>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid());
    if (auto* face = dynamic_cast<FaceUI*>(control("101/11"))) face->updateHead(m_headGuid);
}

// Resumes the tutorial from the stored progress. Values up to 99, and 108, are started; 100 to 107
// and values above 108 leave nothing to resume, so the guide is hidden and mode 0 is set. A
// missing record gives -1, which would pass the test for 99 or less, so the pointer is tested as
// well.
void MainUICtrl::showGuide(float) {
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    const int progress = player ? player->roleInfo.guide : -1;
    if (player == nullptr) engine::Log::print("MainUICtrl::showGuide() no role record: no tutorial resumed");
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    if (player != nullptr && (progress <= 99 || progress == 108)) {
        guide->StartTaskGuide(progress);
    } else {
        guide->hide();
        shareMainUICtrl()->setUIMode(0);
    }
    ++m_homeGuideChecks;
    HomeCtrl::sharedHomeCtrl()->checkTaskGuide(0);
}

// True when there is a fleet at home. If not, a toast and a guide tell what to do first: an empty
// ship list gives "WaringText4" and guide 3001, while ships without a fleet give "WaringText5" and
// guide 3002. The caller opens its battle page only on true.
bool MainUICtrl::checkShipAndFleet() {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    if (ships->getHomeGalaxyShipteamNum() > 0) return true;
    const bool noShips = ships->GetShipArrageInfo().empty();
    Alert::getInstance()->show(CCLocalizedString(noShips ? "WaringText4" : "WaringText5"), 3.5f);
    STaskGuideUI::getInstance()->StartTaskGuide(noShips ? 3001 : 3002);
    return false;
}

// ---- the server-time label ----

void MainUICtrl::startUpdateServerTime() {
    // Earlier clock timers are removed first, so that repeated mode changes do not leave two of
    // them running.
    stopUpdateServerTime();
    const time_t now = static_cast<time_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getServerTimeBySecond());
    std::tm local = {};
    if (localtime_r(&now, &local) == nullptr) return;
    m_serverTimeTicking = true;
    scheduleOnce(ENGINE_TIMER(MainUICtrl::onUpdateServerTimeOnce), static_cast<float>(local.tm_sec));
}

// Either the one-shot timer or the repeating one may be pending, depending on how far the clock
// has come, so both are removed. The label is then written once more and keeps that time while the
// clock stands.
void MainUICtrl::stopUpdateServerTime() {
    m_serverTimeTicking = false;
    unschedule(ENGINE_TIMER(MainUICtrl::onUpdateServerTimeOnce));
    unschedule(ENGINE_TIMER(MainUICtrl::onUpdateServerTime));
    onUpdateServerTime(0);
}

// Hands over from the one-shot timer to the repeating one, which refreshes the label every 60
// seconds until stopUpdateServerTime() removes it.
void MainUICtrl::onUpdateServerTimeOnce(float) {
    onUpdateServerTime(0);
    m_serverTimeTicking = true;
    schedule(ENGINE_TIMER(MainUICtrl::onUpdateServerTime), 60.f);
}

void MainUICtrl::onUpdateServerTime(float) {
    auto* label = dynamic_cast<engine::LabelTTF*>(control("208/1"));
    if (label == nullptr) return;
    // Without a player record the label keeps its text. The stop and start calls also come at
    // times when no player is loaded yet, for instance on the first entry into the scene.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo() == nullptr) return;
    label->setString(PlayerInfoCtrl::sharePlayerInfoCtrl()->serverTimeToString());
}

// ---- the other player's header item ----

void MainUICtrl::checkShowEnterUserHeaderItem() {
    if (m_otherHeader == nullptr) return;
    m_otherHeader->setVisible(false);
    if (m_uiMode != 5) return;
    requestEnterUserInfo();
    const int view = MainViewCtrl::hasInstance() ? MainViewCtrl::shareMainViewCtrl()->getCurrentView()
                                                 : STaskGuideUI::getMainView();
    if (view == 0 || view == 1) m_otherHeader->setVisible(true);
}

// ---- tap handlers ----

void MainUICtrl::noteTap(const char* handler, engine::Node* sender) {
    m_lastTap.handler = handler;
    m_lastTap.tag = sender ? sender->getTag() : -1;
    ++m_lastTap.count;
    engine::Log::print("MainUICtrl::%s() tag %d", handler, m_lastTap.tag);
}

void MainUICtrl::uiButtonCallback(engine::Node* sender, void*) {
    noteTap("uiButtonCallback", sender);
    uiButtonAction(sender);
}

void MainUICtrl::onBuildSpaceBuldingItemClick(engine::Node* sender, void*) {
    noteTap("onBuildSpaceBuldingItemClick", sender);
    buildBarItemAction(sender);
}

void MainUICtrl::onBuildSpaceBuldingClick(engine::Node* sender, void*) {
    noteTap("onBuildSpaceBuldingClick", sender);
    buildBarToggleAction(sender);
}

void MainUICtrl::DealAddBuildingQueue(engine::Node* sender, void*) {
    noteTap("DealAddBuildingQueue", sender);
    buildQueueAction();
}

void MainUICtrl::uiButtonSpAddCallback(engine::Node* sender, void*) {
    noteTap("uiButtonSpAddCallback", sender);
    spAddAction();
}

void MainUICtrl::OnFirstPunchClick(engine::Node* sender, void*) {
    noteTap("OnFirstPunchClick", sender);
    firstPunchAction(sender);
}

void MainUICtrl::onEventButtonClick(engine::Node* sender, void*) {
    noteTap("onEventButtonClick", sender);
    eventButtonAction(sender);
}

void MainUICtrl::onMallBtnClick(engine::Node* sender, void*) {
    noteTap("onMallBtnClick", sender);
    mallButtonAction(sender);
}

void MainUICtrl::onOtherHeaderClicked(engine::Node* sender, void*) {
    noteTap("onOtherHeaderClicked", sender);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (map->isVisiting && map->viewGalaxyId >= 0) UserInfoViewer_Show(-1, map->viewGalaxyId);
}

// ---- status updates and experience animations ----

namespace {

// Copies the bytes and does not cast the pointer, because a field in a record need not lie at an
// aligned address. The offset is not checked here: the caller first passes the size it needs to
// recordOf().
template <class T>
T readRecord(const char* data, int offset) {
    T value;
    std::memcpy(&value, data + offset, sizeof(T));
    return value;
}

// The record of a notification when it holds `need` bytes, else null (logged).
const char* recordOf(engine::Object* object, int need, const char* where) {
    SMessage* message = dynamic_cast<SMessage*>(object);
    if (message == nullptr || message->getMsgData() == nullptr) {
        engine::Log::print("MainUICtrl::%s() no record", where);
        return nullptr;
    }
    if (message->GetMsgLength() < need) {
        engine::Log::print("MainUICtrl::%s() short record of %d bytes dropped", where, message->GetMsgLength());
        return nullptr;
    }
    return message->getMsgData();
}

// Null while no player is loaded. Callers therefore test this one pointer and need not ask for the
// player themselves.
const MSG_RESP_PLAYERRESOURCE* storedResources() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->getPlayerInfo() ? hub->getPlayerResourceInfo() : nullptr;
}

// Null and nodes of another class are ignored, so a lookup can be passed on without a test.
// childOf() and setShown() accept null in the same way, which lets the calls be nested.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

engine::Node* childOf(engine::Node* node, int tag) {
    return node ? node->getChildByTag(tag) : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

constexpr int kSoundInfo = 19;  // "EInfo"
constexpr int kFirstTopUpTask = 539;
constexpr int kChests = 3;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

// onExit() removes the observers by this list, while registerStatusObservers() adds them one by
// one. An id added there belongs here as well, so that the two stay in step.
const int MainUICtrl::kStatusObserved[] = {2601, 1096, 2609, 1067, 1210, 1218, 1216, 2613, 1622, 1568, 1910,
                                           2603, 2604, 2605, 2606, 2641, 1083, 2600, 1135, 1949, 2660};
const int MainUICtrl::kStatusObservedCount = static_cast<int>(sizeof(kStatusObserved) / sizeof(int));

void MainUICtrl::registerStatusObservers() {
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateResourceInfo), "2601");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateTaskInfo), "1096");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateTaskInfo), "2609");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::showQuestAwardDialog), "1067");
    for (const char* id : {"1210", "1218", "1216"})
        n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateConfigDialogDisplay), id);
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::openPopBulletinDlg), "2613");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateNewEmailComeIcon), "1622");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRespOperateConsortiabro), "1568");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRespPaymentSucceed), "1910");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateQueueString), "2603");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateQueueString), "2604");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateNoBuildNumTip), "2605");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::updateNoReadEmailTip), "2606");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onDayCanSignNumChanged), "2641");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRespGainLottery), "1083");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRespGainLottery), "2600");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRespEctypestate), "1135");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRecvFightBeginMsg), "1949");
    n.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRefreshFriendButtonRedPoint), "2660");
}

void MainUICtrl::onExit() {
    engine::Notifier& n = engine::Notifier::get();
    for (int i = 0; i < kStatusObservedCount; ++i) n.removeObserver(this, std::to_string(kStatusObserved[i]));
    // The account, login and VIP observers and the owner's record go too.
    n.removeAllObservers(this);
    unschedule(ENGINE_TIMER(MainUICtrl::updateActiveTip));
    unschedule(ENGINE_TIMER(MainUICtrl::countDownShiled));
    unschedule(ENGINE_TIMER(MainUICtrl::updateMailBtnBlink));
    unschedule(ENGINE_TIMER(MainUICtrl::updateLuckyBtnBlink));
    unschedule(ENGINE_TIMER(MainUICtrl::updateQuestBtnBlink));
    unschedule(ENGINE_TIMER(MainUICtrl::updateParticleSystem));
    unschedule(ENGINE_TIMER(MainUICtrl::updateOfflineLevelUp));
    engine::Layer::onExit();
}

// Both methods return on a null record, so a call before the player is loaded changes nothing.
void MainUICtrl::updateResourceInfo(engine::Object*) {
    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    updateSpInfo(res);
    updateMallInfo(res, true);
}

// With `animate` the call reports a possible change: equal credits end it, and a new number is
// written and the icon pulses. Without `animate` the label is written even when the number is the
// one shown last, which a freshly built label needs.
void MainUICtrl::updateMallInfo(const MSG_RESP_PLAYERRESOURCE* resources, bool animate) {
    if (resources == nullptr) return;
    const int credits = resources->credits;
    if (animate && credits == m_shownCredits) return;
    m_shownCredits = credits;
    engine::Node* button = control("103/16");
    setLabel(childOf(button, 1), ZurEvadi::stringWithFormat("%d", credits));
    if (!animate) return;
    engine::Node* icon = childOf(button, 2);
    if (icon == nullptr) return;
    // A pulse that is still running is ended first, or two sequences would set the scale of the
    // same icon against each other.
    icon->stopAllActions();
    // Pairs of seconds and target scale. The icon swings between larger and smaller scales, with
    // ever slower and weaker swings, and comes to rest at 0.3 after 3.9 seconds.
    static const float kSteps[][2] = {{0.1f, 0.45f}, {0.2f, 0.36f}, {0.3f, 0.45f}, {0.3f, 0.36f}, {0.4f, 0.39f},
                                      {0.4f, 0.33f}, {0.5f, 0.39f}, {0.5f, 0.33f}, {0.6f, 0.36f}, {0.6f, 0.3f}};
    std::vector<engine::Action*> steps;
    for (const auto& step : kSteps) steps.push_back(engine::ActionScaleTo::create(step[0], step[1]));
    icon->runAction(engine::ActionSequence::create(steps));
}

// While a level-up is still to be shown, the bar keeps its old values. With a known level of 4 and
// a record of level 5 this method does nothing until onLevelupAnimationEnd() has taken over the
// new level; showSpAddAnimation() moves the bar then.
void MainUICtrl::updateSpInfo(const MSG_RESP_PLAYERRESOURCE* resources) {
    if (resources == nullptr) return;
    if (m_knownLevel != -1 && m_knownLevel != resources->level) return;  // the level-up catches up first
    if (m_knownLevel == -1) m_knownLevel = resources->level;
    if (auto* bar = dynamic_cast<SProgressBar*>(control("101/16/2"))) {
        bar->setMaxValue(resources->spMax);
        bar->setValue(resources->sp);
        bar->UpdateBar(true);
    }
    const int sp = resources->sp, spMax = resources->spMax;  // the record is packed
    setLabel(control("101/16/1"), ZurEvadi::stringWithFormat("%d/%d", sp, spMax));
}

// Works out the quest badge, the top-up button and the event button from the stored task record.
// The argument is not used, so the notifications and direct calls with null all have the same
// effect.
void MainUICtrl::updateTaskInfo(engine::Object*) {
    engine::Log::print("%s", "updateTaskInfo");
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_TASKINFO* record = hub->getPlayerTaskInfo();
    if (record == nullptr) return;
    // The stored counts are held to the record's arrays.
    const int tasks = std::clamp<int>(record->taskCount, 0, MSG_RESP_TASKINFO::kMaxTasks);
    const int taken = std::clamp<int>(record->chestCount, 0, MSG_RESP_TASKINFO::kMaxChests);
    int count = 0;
    bool mainTask = false;
    for (int i = 0; i < tasks; ++i) {
        const MSG_RESP_TASKINFO_TEMP& t = record->tasks[i];
        // Counts the finished tasks whose reward has not been taken yet; tasks of kind 2 do not
        // count.
        if (t.finished == 1 && t.rewarded == 0 && t.kind != 2) ++count;
        // A task of kind 0 is open while it is unfinished and also while its reward waits. It
        // lights mark 3 below even when the count is 0.
        if (t.kind == 0 && (t.finished == 0 || (t.finished == 1 && t.rewarded == 0))) mainTask = true;
    }
    const int points = TaskUI_GetCurPoints();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    for (int k = 0; k < kChests; ++k) {
        bool isTaken = false;
        for (int i = 0; i < taken; ++i) isTaken = isTaken || record->chests[i] == k;
        if (isTaken) continue;
        const int depend = BaseXMLReader::readInt(source->FindAttribute(StaticTableSlot::DailyAward, k, "PointDepend"));
        // A chest not taken yet counts as soon as the points reach its PointDepend. If 60 are
        // needed, 60 points give 0 and count, while 59 points give 1 and do not.
        if (depend - points < 1) ++count;
    }
    if (engine::Node* quest = control("103/17")) {
        engine::Node* label = childOf(quest, 1);
        setLabel(label, ZurEvadi::stringWithFormat("%d", count));
        setShown(label, count > 0);
        setShown(childOf(quest, 2), count > 0);
        setShown(childOf(quest, 3), count > 0);
        // Comes after the line that may have hidden the same mark for a count of 0, so an open
        // task of kind 0 has the last word.
        if (mainTask) setShown(childOf(quest, 3), true);
    }

    bool firstTopUp = false;
    for (int i = 0; i < tasks; ++i) {
        const MSG_RESP_TASKINFO_TEMP& t = record->tasks[i];
        if (t.kind != 1 || t.taskId != kFirstTopUpTask) continue;
        // The offer stands while the task is finished, its reward is not taken and its step is
        // still 0. Only the first entry with this id is looked at.
        firstTopUp = t.step == 0 && t.rewarded == 0 && t.finished == 1;
        break;
    }
    const PlayerInfo* player = hub->getPlayerInfo();
    const int guide = player ? player->roleInfo.guide : 0;
    engine::Node* punch = control("101/18");
    setShown(punch, firstTopUp && guide > 10);
    if (firstTopUp && m_firstPunchAutoOpen) {
        // Cleared before the dialog opens, so that a task update arriving meanwhile does not open
        // it a second time. init() sets the flag, which makes this once for each HUD object.
        m_firstPunchAutoOpen = false;
        OnFirstPunchClick(nullptr, nullptr);
    }
    if (engine::Node* event = control("101/19")) {
        // Asks for the visibility after it was set above, so the event button moves with the
        // present state of the top-up button: beside it while it shows, otherwise into its place.
        event->setPosition(punch && punch->isVisible() ? m_eventSpot : m_punchSpot);
        event->setVisible(true);
    }
}

// Opens no dialog: like showTask(), it refreshes the badge and the buttons from the stored record.
void MainUICtrl::showQuestAwardDialog(engine::Object* object) {
    updateTaskInfo(object);
}

void MainUICtrl::showTask(engine::Object* object) {
    updateTaskInfo(object);
}

// Shows the free queues over the owned ones: 1 in use of 2 gives "1/2". More in use than owned
// shows 0 and no negative number. At the limit of purchasable queues the add mark turns grey and
// the button is disabled. The shield countdown is restarted too, so notifications 2603 and 2604
// refresh both.
void MainUICtrl::updateQueueString(engine::Object*) {
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo() == nullptr) return;
    TechInfoCtrl* tech = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTechInfoCtrl();
    const int inUse = tech->getCurBuildQueue();
    const int owned = tech->getMaxBuildQueue();
    setQueueString(ZurEvadi::stringWithFormat("%d/%d", inUse > owned ? 0 : owned - inUse, owned));
    const bool atLimit = owned >= tech->getLimitMaxBuildQueue();
    if (engine::Node* add = childOf(m_queueButton, 3)) ZurEvadi::setNodeGrayMode(add, atLimit);
    if (auto* button = dynamic_cast<SScale9Button*>(m_queueButton)) button->Enabled(!atLimit);
    updateShieldTime();
}

void MainUICtrl::setQueueString(const std::string& text) {
    setLabel(childOf(m_queueButton, 1), text);
}

void MainUICtrl::updateShieldTime() {
    unschedule(ENGINE_TIMER(MainUICtrl::countDownShiled));
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    engine::Clock::TimeOfDay receipt;
    hub->GetTimeQueue(receipt);
    // The first step is taken at once, so the label does not wait a second for its value. The
    // timer is then started in each case; when no time is left, its first tick removes it again.
    countDownShiled(0);
    schedule(ENGINE_TIMER(MainUICtrl::countDownShiled), 1.f);
}

bool MainUICtrl::isShieldCountingDown() const {
    return isScheduled(ENGINE_TIMER(MainUICtrl::countDownShiled));
}

// One tick of the shield countdown. With time left the label is updated and the group is shown,
// but in mode 0 only, the mode in which the visibility table leaves "204" blank and so leaves the
// decision to this method. At 0 the group is hidden, the timer ends and the label is set to zero
// time.
void MainUICtrl::countDownShiled(float) {
    const int seconds = PlayerInfoCtrl::sharePlayerInfoCtrl()->getShieldTime();
    engine::Node* group = control("204");
    if (seconds > 0) {
        setLabel(control("204/2/1"), ZurEvadi::GetTimeFormat(seconds));
        if (group && !group->isVisible() && m_uiMode == 0) group->setVisible(true);
        return;
    }
    if (group && group->isVisible()) group->setVisible(false);
    unschedule(ENGINE_TIMER(MainUICtrl::countDownShiled));
    setLabel(control("204/2/1"), ZurEvadi::GetTimeFormat(0));
}

void MainUICtrl::updateNoReadEmailTip(engine::Object*) {
    const int count = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->getNoReadEmailNum(-1);
    engine::Node* mail = control("101/17");
    if (mail == nullptr) return;
    // The number stays readable as 0 when no mail is unread; only the two marks behind it are
    // hidden.
    setLabel(childOf(mail, 1), ZurEvadi::stringWithFormat("%d", count));
    setShown(childOf(mail, 2), count != 0);
    setShown(childOf(mail, 3), count != 0);
}

// The badge counts at most 2: one for a lucky draw that is available with its waiting time over,
// and one when today's sign-in is still open. With two draws left, no waiting time and the sign-in
// done, it shows 1. The status is only stored and does not enter the count.
void MainUICtrl::updateLckyBtnTips(int status) {
    m_onlineAwardStatus = status;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    int count = hub->getAvableLuckyDrawTimes() >= 1 && hub->GetLotteryCtrl()->getLotteryCDTime() <= 0 ? 1 : 0;
    if (!hub->isToDaySignned()) ++count;
    engine::Node* activity = control("103/14");
    if (activity == nullptr) return;
    engine::Node* label = childOf(activity, 1);
    setLabel(label, ZurEvadi::stringWithFormat("%d", count));
    setShown(label, count > 0);
    setShown(childOf(activity, 2), count > 0);
}

// Ticks each second after the login, because the waiting time of the lucky draw runs out without
// any message. While the button is hidden or missing, the tick does nothing but the timer stays.
// Once no draws are left it removes itself; later changes come with 2641, 1083 and 2600.
void MainUICtrl::updateActiveTip(float) {
    engine::Node* activity = control("103/14");
    if (activity == nullptr || !activity->isVisible()) return;
    updateLckyBtnTips(0);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr || hub->getAvableLuckyDrawTimes() < 1)
        unschedule(ENGINE_TIMER(MainUICtrl::updateActiveTip));
}

// Counts building types, not buildings: a type with 1 built of 3 allowed adds one, and so does a
// type with 0 of 1.
void MainUICtrl::updateNoBuildNumTip(engine::Object*) {
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    int count = 0;
    for (int type = 0; type < BuildInfoCtrl::kTypeCount; ++type)
        if (builds->getAlreadyBuildNumberByID(type) < builds->getBuildLimitByID(type)) ++count;
    m_noBuildNum = count;
}

void MainUICtrl::openPopBulletinDlg(engine::Object*) {
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    if (player && player->bulletinPending != 0) showDialog(76, true);
}

void MainUICtrl::updateNewEmailComeIcon(engine::Object*) {
    AudioPlayer::getInstance()->play(kSoundInfo);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // The stored mails are dropped before client message 2606 goes out, so that its observers,
    // updateNoReadEmailTip() among them, do not count from the old list.
    hub->GetFriendInfoCtrl()->ClearEmailData();
    hub->SendClientMessage(2606);
}

void MainUICtrl::onRespOperateConsortiabro(engine::Object* object) {
    // 16 bytes are needed because the result is an int32 at offset 12.
    const char* data = recordOf(object, 16, "onRespOperateConsortiabro");
    if (data == nullptr) return;
    switch (readRecord<int32_t>(data, 12)) {
        case 0:
            Alert::getInstance()->show(CCLocalizedString("SCorpsText9"), kToastSeconds);
            break;
        case 1:
        case 3:
            Alert::getInstance()->show(CCLocalizedString("SCorpsText8"), kToastSeconds);
            // Results 1 and 3 close the open dialog only if its id is between 50 and 59. Any other
            // dialog stays open under the toast.
            if (m_currentId >= 50 && m_currentId <= 59) closeDialog();
            break;
        case 2:
            Alert::getInstance()->show(CCLocalizedString("SCorpsText10"), kToastSeconds);
            break;
        default:
            break;
    }
}

void MainUICtrl::onRespPaymentSucceed(engine::Object* object) {
    // 8 bytes cover the int32 at offset 4, the number of credits put into the toast.
    const char* data = recordOf(object, 8, "onRespPaymentSucceed");
    if (data == nullptr) return;
    const int credits = readRecord<int32_t>(data, 4);
    const std::string text = ZurEvadi::stringWithFormat(CCLocalizedString("MallPointsText1"), credits);
    Alert::getInstance()->show(text.c_str(), kToastSeconds);
}

void MainUICtrl::onDayCanSignNumChanged(engine::Object*) {
    updateLckyBtnTips(0);
}

void MainUICtrl::onRespGainLottery(engine::Object*) {
    updateLckyBtnTips(0);
}

void MainUICtrl::onRefreshFriendButtonRedPoint(engine::Object*) {
    auto* menu = dynamic_cast<MenuUI*>(control("201/12"));
    if (menu == nullptr) return;
    menu->setSocicalBtnRedPointVisible(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->GetAllAuthCount() != 0);
}

void MainUICtrl::onRespEctypestate(engine::Object*) {}

void MainUICtrl::onRecvFightBeginMsg(engine::Object*) {}

void MainUICtrl::updateConfigDialogDisplay(engine::Object*) {}

void MainUICtrl::updateAttackBtnStatus(int) {}

void MainUICtrl::onConfirmGotoBattle() {}

void MainUICtrl::onRecvSpTime(engine::Object* object) {
    // The record is read; the HUD shows nothing of it.
    recordOf(object, 4, "onRecvSpTime");
}

// Switches the button between its pressed and normal look. The flag belongs to the caller and has
// to match what the button shows, so it is left unchanged when the button is missing.
void MainUICtrl::blinkStep(const char* key, bool& down) {
    auto* button = dynamic_cast<SButton*>(control(key));
    if (button == nullptr) return;
    down = !down;
    if (down)
        button->buttonDown();
    else
        button->buttonUp();
}

// Starts or stops the blinking; the visibility of the button is not touched. When the blinking
// stops while the button looks pressed, one more step brings back the normal look.
// setLuckyIconBlink() and setQuestIconBlink() work the same way with their own timer and flag.
void MainUICtrl::setMailIconVisible(bool on) {
    unschedule(ENGINE_TIMER(MainUICtrl::updateMailBtnBlink));
    if (on) {
        schedule(ENGINE_TIMER(MainUICtrl::updateMailBtnBlink), kBlinkSeconds);
    } else if (m_mailBlinkDown) {
        blinkStep("101/17", m_mailBlinkDown);
    }
}

void MainUICtrl::setLuckyIconBlink(bool on) {
    unschedule(ENGINE_TIMER(MainUICtrl::updateLuckyBtnBlink));
    if (on) {
        schedule(ENGINE_TIMER(MainUICtrl::updateLuckyBtnBlink), kBlinkSeconds);
    } else if (m_luckyBlinkDown) {
        blinkStep("103/14", m_luckyBlinkDown);
    }
}

void MainUICtrl::setQuestIconBlink(bool on) {
    unschedule(ENGINE_TIMER(MainUICtrl::updateQuestBtnBlink));
    if (on) {
        schedule(ENGINE_TIMER(MainUICtrl::updateQuestBtnBlink), kBlinkSeconds);
    } else if (m_questBlinkDown) {
        blinkStep("103/17", m_questBlinkDown);
    }
}

void MainUICtrl::updateMailBtnBlink(float) {
    blinkStep("101/17", m_mailBlinkDown);
}

void MainUICtrl::updateLuckyBtnBlink(float) {
    blinkStep("103/14", m_luckyBlinkDown);
}

void MainUICtrl::updateQuestBtnBlink(float) {
    blinkStep("103/17", m_questBlinkDown);
}

// ---- experience gains and level-ups ----

namespace {

constexpr int kExpBarHeight = 36;
constexpr float kMarkerX = -24.f;
constexpr int kFillWidth = 120;
constexpr int kFillHeight = 70;
constexpr int kFillSpan = 40;
constexpr int kMinStars = 3;
constexpr int kMaxStars = 6;
constexpr int kExpPerStar = 5;
constexpr int kStarFrameCount = 20;
constexpr int kLevelUpFrameCount = 9;
constexpr float kStarDelay = 0.2f;
constexpr float kFlightSeconds = 1.2f;

// Space-port buildings: their gains fly only in the space-port view.
bool isPortBuilding(int type) {
    // 13 and 15 to 18 are taken, 14 is not.
    return type == 13 || (type >= 15 && type <= 18);
}

// The map of a main view (0 home, 1 space port) when it exists.
BuildingScene* expMapOf(int view) {
    // Does not create a map: the shared object is asked for only after hasInstance(). Null means
    // that the map of this view does not exist yet or that another main view is shown.
    if (view == STaskGuideUI::kViewHome && HomeCtrl::hasInstance()) return HomeCtrl::sharedHomeCtrl();
    if (view == STaskGuideUI::kViewSpacePort && SpacePortCtrl::hasInstance())
        return SpacePortCtrl::sharedSpacePortCtrl();
    return nullptr;
}

// The building a gain flies from: by its index when it has one, else by type.
Kv2Build* gainBuilding(BuildingScene* map, int index, int type) {
    return index >= 0 ? map->getBuildByIndexID(index) : map->getBuildByBuildID(type);
}

int neededExp(int level) {
    return BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Levels, level, "Exp"));
}

}  // namespace

void MainUICtrl::initExpParticleList() {
    for (Particle& p : m_particles) p = Particle();
}

// One star for 5 points of experience, held between 3 and 6. A gain of 20 gives 4 stars, a gain of
// 0 or a negative difference gives 3, and 30 or more gives 6.
int MainUICtrl::expStarCount(int gained) {
    return std::clamp(gained / kExpPerStar, kMinStars, kMaxStars);
}

// The height of the marker, from 0 to 36, for the share of experience reached: 50 of 200 gives 50
// * 36 / 200 = 9. The product is formed in 64 bits, since it can exceed an int. The clamp keeps
// the marker on the bar when the experience exceeds the need, and a need of 0 puts it in the
// middle, at 18, without a division.
int MainUICtrl::expMarkerY(int exp, int needed) {
    if (needed == 0) return kExpBarHeight / 2;
    const long long y = static_cast<long long>(exp) * kExpBarHeight / needed;
    return static_cast<int>(std::clamp<long long>(y, 0, kExpBarHeight));
}

engine::Node* MainUICtrl::expBarChild(int tag) const {
    return childOf(control("101/21"), tag);
}

void MainUICtrl::updateExpFill() {
    engine::Node* marker = expBarChild(2);
    auto* fill = dynamic_cast<engine::Sprite*>(expBarChild(3));
    if (marker == nullptr || fill == nullptr) return;
    // The crop gets shorter as the marker climbs: marker 0 gives 70, marker 18 gives 50 and marker
    // 36 gives 30.
    const float height = kFillHeight - marker->getPositionY() * kFillSpan / kExpBarHeight;
    fill->setTextureRect(engine::Rect2(0.f, 0.f, static_cast<float>(kFillWidth), height));
}

// Drives the gain animations. A new gain starts only when no flight node is left in group "205",
// so the gains are played one after another. The fill is cropped anew at each tick, because the
// marker may be moving under an action and the fill has to follow it.
void MainUICtrl::updateParticleSystem(float) {
    if (engine::Node* flights = control("205")) {
        bool flying = false;
        for (engine::Node* c : flights->getChildren()) flying = flying || c->getTag() == kFlightTag;
        if (!flying) expParticleListExec();
    }
    updateExpFill();
}

// Tells hideDialog() to hold the home tutorial back. The answer is yes only in the home view, with
// a waiting gain whose building has type 0. A gain whose building cannot be found on the map does
// not count, since it cannot fly either and would block the tutorial.
bool MainUICtrl::cityCentreGainWaits() const {
    if (STaskGuideUI::getMainView() != STaskGuideUI::kViewHome) return false;
    BuildingScene* map = expMapOf(STaskGuideUI::kViewHome);
    if (map == nullptr) return false;
    for (const Particle& p : m_particles) {
        if (!p.used || isPortBuilding(p.id)) continue;
        Kv2Build* building = gainBuilding(map, p.index, p.id);
        const MSG_RESP_BUILDINFO_TEMP* entry = building ? building->getBuildingEntry() : nullptr;
        if (entry != nullptr && entry->type == 0) return true;
    }
    return false;
}

// Starts the next waiting gain. While the guide shows one of the tasks 105 to 108, while a dialog
// is open or while the view has no map, nothing is started and nothing is dropped: the gains stay
// in their slots for a later tick.
void MainUICtrl::expParticleListExec() {
    if (STaskGuideUI::hasInstance()) {
        STaskGuideUI* guide = STaskGuideUI::getInstance();
        const int id = guide->getTaskID();
        if (guide->isVisible() && id >= 105 && id <= 108) return;
    }
    if (getCurrentDialog() != nullptr || waitingParticles() == 0) return;
    const int view = STaskGuideUI::getMainView();
    BuildingScene* map = expMapOf(view);
    if (map == nullptr) return;
    for (Particle& p : m_particles) {
        // The comparison of the two conditions lets a gain through only in its own view: port
        // buildings in the space port, all others at home. The rest keep waiting until the view
        // changes.
        if (!p.used || isPortBuilding(p.id) != (view == STaskGuideUI::kViewSpacePort)) continue;
        Kv2Build* building = gainBuilding(map, p.index, p.id);
        const MSG_RESP_BUILDINFO_TEMP* entry = building ? building->getBuildingEntry() : nullptr;
        if (entry != nullptr) {
            const engine::Vec2 start(building->getPositionX(),
                                     building->getPositionY() + building->getContentSize().height / 2.f);
            const int type = entry->type, index = entry->index;
            // Type and index were copied from the building's entry, so the slot can be freed
            // before the flight starts; otherwise the same gain would be picked again afterwards.
            p = Particle();
            showExpGainAmiation(start, type, index);
            return;
        }
        // The space port tries its first waiting gain only.
        if (view == STaskGuideUI::kViewSpacePort) return;
    }
}

// Brings the building into the middle of the screen and sends stars from it to the player's head.
// The type and index are kept as a pending pair, which removeExpGainAnimation() uses up when the
// first star lands.
void MainUICtrl::showExpGainAmiation(const engine::Vec2& point, int typeId, int index) {
    m_pendingType = typeId;
    m_pendingIndex = index;
    engine::Vec2 start(0.f, 0.f);
    if (BuildingScene* map = expMapOf(STaskGuideUI::getMainView())) {
        const float scale = map->getMapScale();
        const engine::Size2 win = engine::Stage::get().winSize();
        // The distance of the building from the middle of the window, in scaled map units. At
        // scale 1, in a window 960 wide, x = 1000 gives 1000 - 480 = 520; the map is then sent to
        // -520, which brings the building to the middle.
        const int offsetX = static_cast<int>(point.x * scale - win.width / 2.f);
        const int offsetY = static_cast<int>(point.y * scale - win.height / 2.f);
        map->gotoPosition(-offsetX, -offsetY);
        const engine::Node* layer = map->getBuildingLayer();
        // Converted after the call to gotoPosition(), because the place of the map on the screen
        // enters the result.
        start = layer->convertToWorldSpace(point);
    }
    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    // The gain is the stored experience less the one shown last, so gains that came together are
    // counted together. Without a record, 0 still gives three stars.
    const int stars = expStarCount(res ? res->exp - m_shownExp : 0);
    engine::Vec2 target(20.f, -32.f);
    if (engine::Node* face = control("101/11")) {
        // The head's position is relative to its panel, so the panel's own position is added
        // below; a fixed offset shifts the aim within the head.
        target.x += face->getPositionX();
        target.y += face->getPositionY();
        if (engine::Node* panel = face->getParent()) {
            target.x += panel->getPositionX();
            target.y += panel->getPositionY();
        }
    }
    engine::Node* flights = control("205");
    if (flights == nullptr) {
        engine::Log::print("MainUICtrl::showExpGainAmiation() no flight group 205");
        return;
    }
    for (int i = 0; i < stars; ++i) {
        engine::Sprite* star = ZurEvadi::createSprite(kStarFrame);
        if (star == nullptr) {
            engine::Log::print("MainUICtrl::showExpGainAmiation() no %s", kStarFrame);
            return;
        }
        // Each star gets a carrier node with kFlightTag. updateParticleSystem() looks for this tag
        // to see whether anything is still flying, and removeExpGainAnimation() removes the
        // carrier together with its star.
        engine::Node* flight = engine::Node::create();
        star->setPosition(start);
        star->setScale(0.75f);
        flight->addChild(star, 2, kStarTag);
        flights->addChild(flight, 1, kFlightTag);
        std::vector<engine::Action*> together;
        if (engine::ActionAnimate* frames =
                ZurEvadi::animateWithPrefixAndDelay(kStarFrames, kStarFrameCount, 1.f, true, 1, 1))
            together.push_back(frames);
        together.push_back(MyPathFun(start, target));
        together.push_back(engine::ActionScaleTo::create(kFlightSeconds, 1.f));
        // The stars leave 0.2 seconds apart: the first at 0, the fourth after 0.6. Until its turn
        // a star is hidden, or all of them would be seen lying on the building. Frames, path and
        // growth then run together.
        star->runAction(engine::ActionSequence::create({engine::ActionHide::create(),
                                                        engine::ActionDelay::create(i * kStarDelay),
                                                        engine::ActionShow::create(),
                                                        engine::ActionSpawn::create(together)}));
    }
}

// The random number moves only the first control point, so the stars leave in different bows but
// arrive at the same end point. After the flight and a fade of 0.1 seconds, the star is handed to
// removeExpGainAnimation().
engine::Action* MainUICtrl::MyPathFun(const engine::Vec2& start, const engine::Vec2& end) {
    const int r = ZurEvadi::randomBetweenInt(6, 0);
    engine::BezierConfig path;
    path.control1 = engine::Vec2(start.x + 30.f * r, end.y - 50.f);
    path.control2 = engine::Vec2(start.x - 50.f, end.y);
    path.end = end;
    engine::Action* move =
        engine::ActionEase::create(engine::ActionBezierTo::create(kFlightSeconds, path), engine::ActionEase::Kind::SineInOut);
    return engine::ActionSequence::create(
        {move, engine::ActionFadeOut::create(0.1f),
         engine::ActionCall::create(this, ENGINE_CALLN(MainUICtrl::removeExpGainAnimation))});
}

void MainUICtrl::removeExpGainAnimation(engine::Node* node) {
    engine::Node* flights = control("205");
    engine::Node* flight = node ? node->getParent() : nullptr;
    // Only a carrier that hangs in the present group "205" is removed. A star without a parent, or
    // below another node, skips the removal, but the steps after it still run.
    if (flight && flights && flight->getParent() == flights) {
        flight->retain();
        flight->autorelease();  // its star is still stepping
        flights->removeChild(flight, true);
    }
    // The first star to land finds the pending pair; those after it find -1 and only run the
    // light. The pair is copied and cleared before the calls, so that the upgrade box and the
    // saving happen once for each gain, even if one of these calls leads back here.
    if (m_pendingType >= 0 && m_pendingIndex >= 0) {
        const int type = m_pendingType, index = m_pendingIndex;
        m_pendingType = -1;
        m_pendingIndex = -1;
        showBuildUpgradeComplete(type);
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SaveBuildingInfoToStorage(index);
    }
    m_pendingType = -1;
    m_pendingIndex = -1;
    showLightAnimation();
}

// Lights up the experience bar and moves its marker, once for each star that lands. The chain goes
// on from the marker: its last step calls showLevelUpAmiation(), which leads to
// onLevelupAnimationEnd() and so to the final state of the bar.
void MainUICtrl::showLightAnimation() {
    engine::Node* bar = control("101/21");
    if (bar == nullptr) return;
    bar->setVisible(true);
    for (int tag = 1; tag <= 4; ++tag) setShown(childOf(bar, tag), true);
    engine::Node* glow = childOf(bar, 1);
    engine::Node* marker = childOf(bar, 2);
    engine::Node* light = childOf(bar, 4);
    // Stars land 0.2 seconds apart, while the marker's sequence takes 0.6 seconds. Stopping it at
    // each landing lets only the last star's sequence reach the level-up step, so that step does
    // not run once for each star.
    for (engine::Node* n : {glow, marker, light})
        if (n) n->stopAllActions();
    if (auto* lit = dynamic_cast<engine::ColorOpacity*>(light)) lit->setOpacity(255);

    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    const int level = res ? res->level : m_knownLevel;
    // The stored level is compared with the one shown so far; m_knownLevel takes the new value
    // only at the end of the chain.
    const bool rose = level != m_knownLevel;
    if (light) {
        if (rose)
            light->runAction(engine::ActionSequence::create({engine::ActionShow::create(), engine::ActionFadeIn::create(0.05f),
                                                             engine::ActionDelay::create(0.05f), engine::ActionHide::create()}));
        else
            light->runAction(engine::ActionSequence::create({engine::ActionFadeIn::create(0.1f), engine::ActionHide::create()}));
    }
    if (glow)
        glow->runAction(engine::ActionSequence::create(
            {engine::ActionFadeIn::create(1.f), engine::ActionFadeOut::create(1.f),
             engine::ActionCall::create(this, ENGINE_CALL(MainUICtrl::onHighLightAmiationEnd))}));
    // On a level-up the marker first runs to the top, at 36, as if the old level were filled.
    // updateExpPostion() later sets it to the place that belongs to the new level. Without a
    // level-up it goes straight to its share.
    const int y = rose ? kExpBarHeight : expMarkerY(res ? res->exp : m_shownExp, neededExp(level));
    engine::Action* after = engine::ActionCall::create(this, ENGINE_CALL(MainUICtrl::showLevelUpAmiation));
    // Without a marker the next step is called directly; otherwise the level-up and the final
    // update of the bar would not come at all.
    if (marker)
        marker->runAction(engine::ActionSequence::create(
            {engine::ActionMoveTo::create(0.5f, engine::Vec2(kMarkerX, static_cast<float>(y))),
             engine::ActionDelay::create(0.1f), after}));
    else
        showLevelUpAmiation();
}

void MainUICtrl::onHighLightAmiationEnd() {
    setShown(expBarChild(1), false);
    setShown(expBarChild(4), false);
}

// Plays the level-up frames if the stored level differs from the known one. Each way out, be it no
// change, no group, no frames or the end of the animation, leads to onLevelupAnimationEnd(). That
// call takes over the new level; without it, updateSpInfo() would go on ignoring records of that
// level.
void MainUICtrl::showLevelUpAmiation() {
    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    if (res == nullptr || res->level == m_knownLevel) {
        onLevelupAnimationEnd();
        return;
    }
    engine::Node* group = control("206");
    if (group == nullptr) {
        onLevelupAnimationEnd();
        return;
    }
    engine::Node* frames = childOf(group, 1);
    engine::Node* glow = childOf(group, 2);
    if (glow) {
        glow->stopAllActions();
        glow->runAction(engine::ActionSequence::create({engine::ActionFadeIn::create(1.f), engine::ActionFadeOut::create(1.f)}));
    }
    group->setVisible(true);
    if (auto* face = dynamic_cast<FaceUI*>(control("101/11"))) face->highLightHeadIcon();
    engine::ActionAnimate* animate =
        frames ? ZurEvadi::animateWithPrefixAndDelay(kLevelUpFrames, kLevelUpFrameCount, 0.1f, false, 2, 1) : nullptr;
    if (animate == nullptr) {
        engine::Log::print("MainUICtrl::showLevelUpAmiation() no %s frames", kLevelUpFrames);
        onLevelupAnimationEnd();
        return;
    }
    frames->stopAllActions();
    frames->runAction(engine::ActionSequence::create(
        {animate, engine::ActionCall::create(this, ENGINE_CALL(MainUICtrl::onLevelupAnimationEnd))}));
}

void MainUICtrl::onLevelupAnimationEnd() {
    if (engine::Node* group = control("206")) {
        group->setVisible(false);
        // The actions are stopped as well, because this method is also reached without a finished
        // animation and a running one would go on in the hidden group.
        for (int tag : {1, 2})
            if (engine::Node* c = childOf(group, tag)) c->stopAllActions();
    }
    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    // Has to come before updateExpPostion(), which makes the stored level the known one and would
    // turn this test false.
    if (res && res->level != m_knownLevel) showSpNodeAnimation();
    updateExpPostion();
}

// Brings the display in line with the record without any animation: the marker, the fill, the
// experience shown last, the known level and the level at the head. The last two values stored
// here are the base for the next gain and the next level-up.
void MainUICtrl::updateExpPostion() {
    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    if (res == nullptr) return;
    const int level = res->level, exp = res->exp;  // the record is packed
    if (engine::Node* marker = expBarChild(2)) {
        // A move that is still running would carry the marker away from the place set in the next
        // line.
        marker->stopAllActions();
        marker->setPosition(kMarkerX, static_cast<float>(expMarkerY(exp, neededExp(level))));
    }
    updateExpFill();
    m_shownExp = exp;
    m_knownLevel = level;
    if (auto* face = dynamic_cast<FaceUI*>(control("101/11"))) face->setLevel(level);
}

// Shows how many SP the new level adds, by the AddSP value of its row in the level table. With
// less than 1, or without a record, the label is hidden and the bar is not animated.
void MainUICtrl::showSpNodeAnimation() {
    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    engine::Node* label = childOf(control("207"), 1);
    const int added = res ? BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(
                                StaticTableSlot::Levels, res->level, "AddSP"))
                          : 0;
    if (added < 1) {
        setShown(label, false);
        return;
    }
    setLabel(label, ZurEvadi::stringWithFormat(CCLocalizedString("MainUINew_Text0"), added));
    setShown(label, true);
    showSpAddAnimation(1.f);
    if (label == nullptr) return;
    label->stopAllActions();
    if (auto* faded = dynamic_cast<engine::ColorOpacity*>(label)) faded->setOpacity(0);
    label->setPosition(0.f, 0.f);
    // The label climbs 24 units in 0.8 seconds. Meanwhile it fades in for 0.2 seconds, stays for
    // 0.7 and fades out in 0.2, so it is gone after 1.1 seconds. It starts from opacity 0 and
    // position 0, set above, so a repeat does not start where the last one ended.
    label->runAction(engine::ActionSpawn::create(
        {engine::ActionMoveTo::create(0.8f, engine::Vec2(0.f, 24.f)),
         engine::ActionSequence::create({engine::ActionFadeTo::create(0.2f, 255), engine::ActionDelay::create(0.7f),
                                         engine::ActionFadeTo::create(0.2f, 0)})}));
}

void MainUICtrl::showSpAddAnimation(float seconds) {
    const MSG_RESP_PLAYERRESOURCE* res = storedResources();
    if (res == nullptr) return;
    engine::Node* panel = control("101/16");
    auto* bar = dynamic_cast<SProgressBar*>(control("101/16/2"));
    if (panel == nullptr || bar == nullptr) return;
    const int sp = res->sp, spMax = res->spMax;
    bar->setMaxValue(spMax);
    // The bar already shows the stored value or more, so there is nothing to count up. The new
    // maximum has been set even then.
    if (bar->getValue() >= sp) return;
    panel->runAction(CCCountFractionBarTo::create(seconds, bar->getValue(), sp, spMax, false));
    if (engine::Node* label = childOf(panel, CCCountFractionBarTo::kLabelTag)) {
        label->stopAllActions();
        label->runAction(engine::ActionSequence::create({engine::ActionScaleTo::create(0.1f, 1.2f),
                                                         engine::ActionDelay::create(1.f),
                                                         engine::ActionScaleTo::create(0.1f, 1.f)}));
    }
}

// Two buildings get the box: type 0 while the home view is shown, and the space gate while the
// space port is shown. Other types return without a message. The level is read from the stored
// building data at this moment, so it is the one reached.
void MainUICtrl::showBuildUpgradeComplete(int typeId) {
    const int view = STaskGuideUI::getMainView();
    const bool due = (view == STaskGuideUI::kViewHome && typeId == 0) ||
                     (view == STaskGuideUI::kViewSpacePort && typeId == SpacePortCtrl::kSpaceGateType);
    if (!due) return;
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    BuildUpgradeComplete::show(typeId, builds->getBuildingLevelByID(typeId));
}

void MainUICtrl::updateOfflineLevelUp(float) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->ExamLoginLevelUpInfo();
}

// ---- pop panels, button actions and purchases ----


namespace {

// The open places of the items "202/2", "202/3" and "202/4", in this order. When the bar is
// closed, all three lie on one spot at kItemClosedX.
constexpr float kItemOpenX[3] = {366.f, 507.f, 647.f};
constexpr float kItemClosedX = 225.f;
constexpr float kItemY = 104.f;

// Steps that are still running are stopped first, so a bar can be closed while it is opening: the
// new move starts from where the item is. A missing node is skipped.
void runOn(engine::Node* node, std::initializer_list<engine::Action*> steps) {
    if (node == nullptr) return;
    node->stopAllActions();
    node->runAction(engine::ActionSequence::create(steps));
}

}  // namespace

void MainUICtrl::setMainPopPanelFlags(int flags) {
    m_popPanel = flags;
}

bool MainUICtrl::groupShown(const char* key) const {
    engine::Node* group = control(key);
    return group != nullptr && group->isVisible();
}

void MainUICtrl::setMenuArrowFlipped(bool flipped) {
    if (auto* arrow = dynamic_cast<engine::Sprite*>(control("201/104/17"))) arrow->setFlipX(flipped);
}

// Opens one panel and gets the others out of its way. The building menu and the fleet menu lose
// their bits when they are hidden. The chat, the main menu and the build bar keep theirs while
// they are only covered, and onDelayPopHistoryWidget() goes by these bits to bring them back.
void MainUICtrl::setMainPopPanelStatus(int status) {
    BuildingPopupMenu* menu = BuildingPopupMenu::hasInstance() ? BuildingPopupMenu::sharedBuildingPopupMenu() : nullptr;
    ChatUI* chat = dynamic_cast<ChatUI*>(control("11"));
    auto* popMenu = dynamic_cast<MenuUI*>(control("201/12"));
    if (m_popPanel & kPanelBuildingMenu) {
        if (menu) {
            // When the menu itself is asked for again, as on a tap from one building to the next,
            // it is hidden at once, because showUp() follows within this same call. For any other
            // panel it takes its normal way out.
            if (status == kPanelBuildingMenu)
                menu->hideImmediately();
            else
                menu->hideAway();
        }
        m_popPanel &= ~kPanelBuildingMenu;
    } else if (m_popPanel & kPanelFleetMenu) {
        if (SpacePortFleetMenu::hasInstance()) SpacePortFleetMenu::sharedSpacePortFleetMenu()->hideOnly();
        m_popPanel &= ~kPanelFleetMenu;
    } else if ((m_popPanel & kPanelChat) && chat) {
        chat->hidePanel(true, false);
    }
    // Only the group on screen is touched: "201" with the main menu at home, or "202" with the
    // build bar in the space port. A set bit of the hidden group waits until its group shows
    // again.
    if (groupShown("201") && (m_popPanel & kPanelMenu)) {
        if (popMenu) {
            popMenu->onExitAnimation();
            setMenuArrowFlipped(true);
        }
    } else if (groupShown("202") && (m_popPanel & kPanelSpaceBuildBar)) {
        hideSpaceBuildMenuBar();
    }
    // Example: the chat and the main menu have their bits and a building is tapped. Both panels go
    // away, but the mask becomes chat, menu and building menu. When the building menu closes, its
    // bit is taken out, and the main menu comes back.
    m_popPanel |= status;
    switch (status) {
        case kPanelBuildingMenu:
            // Open again before the panels it covered came back: they wait
            // for its next close, or they would close it at once.
            if (m_restorePending) {
                unschedule(ENGINE_TIMER(MainUICtrl::onDelayPopHistoryWidget));
                m_restorePending = false;
            }
            if (menu) menu->showUp();
            break;
        case kPanelChat:
            if (chat) chat->showPanel(true, false);
            break;
        case kPanelMenu:
            if (popMenu) popMenu->onEnterAnimation();
            setMenuArrowFlipped(false);
            STaskGuideUI::getInstance()->showDelay(1.f);
            break;
        case kPanelSpaceBuildBar:
            showSpaceBuildMenuBar();
            break;
        default:
            break;
    }
}

void MainUICtrl::clearMainPopPanelStatus(int status) {
    // Only bits that are really set count. If the panel is not open, the call ends, except with an
    // empty mask, where just the restore step follows. The value is compared as a whole, so a
    // status with two bits that are both set matches no case and closes neither.
    const int covered = status & m_popPanel;
    if (m_popPanel != 0 && covered == 0) return;
    switch (covered) {
        case kPanelBuildingMenu:
            if (BuildingPopupMenu::hasInstance()) BuildingPopupMenu::sharedBuildingPopupMenu()->hideAway();
            m_popPanel &= ~kPanelBuildingMenu;
            break;
        case kPanelFleetMenu:
            if (SpacePortFleetMenu::hasInstance()) SpacePortFleetMenu::sharedSpacePortFleetMenu()->hideOnly();
            m_popPanel &= ~kPanelFleetMenu;
            break;
        case kPanelChat:
            if (ChatUI* chat = dynamic_cast<ChatUI*>(control("11"))) chat->hidePanel(true, false);
            m_popPanel &= ~kPanelChat;
            break;
        case kPanelMenu:
            if (auto* popMenu = dynamic_cast<MenuUI*>(control("201/12"))) {
                popMenu->onExitAnimation();
                setMenuArrowFlipped(true);
            }
            m_popPanel &= ~kPanelMenu;
            break;
        case kPanelSpaceBuildBar:
            hideSpaceBuildMenuBar();
            m_popPanel &= ~kPanelSpaceBuildBar;
            break;
        default:
            break;
    }
    // After the building menu the covered panels come back with a delay, so that a menu opened
    // again for another building can still cancel it in setMainPopPanelStatus(). For the other
    // panels the restore follows at once.
    if (status == kPanelBuildingMenu)
        delayPopHistoryWidget();
    else
        onDelayPopHistoryWidget(0);
}

// A pending restore is replaced, not doubled. The flag goes with the timer:
// onDelayPopHistoryWidget() clears it when it runs, and setMainPopPanelStatus() clears it when it
// cancels.
void MainUICtrl::delayPopHistoryWidget() {
    unschedule(ENGINE_TIMER(MainUICtrl::onDelayPopHistoryWidget));
    m_restorePending = true;
    scheduleOnce(ENGINE_TIMER(MainUICtrl::onDelayPopHistoryWidget), kRestoreDelay);
}

// Brings back at most one covered panel, in a fixed order: the build bar if the space-port group
// shows, else the main menu if the home group shows, else the chat. So with both the menu and the
// chat marked at home, the menu returns and the chat stays hidden.
void MainUICtrl::onDelayPopHistoryWidget(float) {
    m_restorePending = false;
    if (groupShown("202") && (m_popPanel & kPanelSpaceBuildBar)) {
        showSpaceBuildMenuBar();
    } else if (groupShown("201") && (m_popPanel & kPanelMenu)) {
        if (auto* popMenu = dynamic_cast<MenuUI*>(control("201/12"))) {
            popMenu->onEnterAnimation();
            setMenuArrowFlipped(false);
        }
    } else if (m_popPanel & kPanelChat) {
        if (ChatUI* chat = dynamic_cast<ChatUI*>(control("11"))) chat->showPanel(true, false);
    }
}

// Opens the menu for a tapped building. On the player's own place this needs no further condition.
// During a visit the relation must be 1, the player's consortiaJob must be 3 and viewState must
// not be 1; a place of kind 3 is also refused while viewStarFlag is 0. A refused tap has no
// effect.
void MainUICtrl::showBuildingButtons(const MSG_RESP_BUILDINFO_TEMP& entry) {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (map->isVisiting) {
        PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
        const bool leader = player != nullptr && player->roleInfo.consortiaJob == 3;
        const bool allowed = map->viewRelation == 1 && leader && map->viewState != 1 &&
                             !(map->placeKind == 3 && map->viewStarFlag == 0);
        if (!allowed) return;
    }
    // Filled before the panel is opened, because setMainPopPanelStatus() shows the menu within its
    // call and it would appear with the data of the building before.
    BuildingPopupMenu::sharedBuildingPopupMenu()->setBuildingInfo(entry);
    setMainPopPanelStatus(kPanelBuildingMenu);
    AudioPlayer::getInstance()->play(kSoundPopBuildMenu);
}

void MainUICtrl::updateBuildingButtons(const MSG_RESP_BUILDINFO_TEMP& entry) {
    BuildingPopupMenu::sharedBuildingPopupMenu()->updateBuildingInfo(entry);
}

// Closes the menu but leaves the building selected on the map; hideBuildingButtons() is the call
// that also lets go of the building. Both start the delayed return of the covered panels if the
// menu was open.
void MainUICtrl::hideButtonsOnly(bool immediately) {
    if (immediately && BuildingPopupMenu::hasInstance()) BuildingPopupMenu::sharedBuildingPopupMenu()->hideImmediately();
    clearMainPopPanelStatus(kPanelBuildingMenu);
}

void MainUICtrl::hideBuildingButtons(bool immediately) {
    hideButtonsOnly(immediately);
    // Both maps are asked, whichever is in view, since a selection can remain on the hidden one.
    // hasInstance() keeps this from creating a map.
    if (SpacePortCtrl::hasInstance()) SpacePortCtrl::sharedSpacePortCtrl()->unselectBuilding();
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->unselectBuilding();
}

bool MainUICtrl::isPopUp() const {
    return BuildingPopupMenu::hasInstance() && BuildingPopupMenu::sharedBuildingPopupMenu()->isShown();
}

BuildingPopupMenu* MainUICtrl::getCurSelectBuild() const {
    return BuildingPopupMenu::sharedBuildingPopupMenu();
}

// Selects building 4 on the home map and opens its menu as if it had been tapped. A missing map,
// building or entry is logged and ends the call. The visit rules of showBuildingButtons() are not
// applied here.
void MainUICtrl::showLevelUpResourceCenter() {
    static constexpr int kResourceCenter = 4;
    if (!HomeCtrl::hasInstance()) {
        engine::Log::print("MainUICtrl::showLevelUpResourceCenter() no home map");
        return;
    }
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    Kv2Build* building = home->getBuildByBuildID(kResourceCenter);
    const MSG_RESP_BUILDINFO_TEMP* entry = building ? building->getBuildingEntry() : nullptr;
    if (entry == nullptr) {
        engine::Log::print("MainUICtrl::showLevelUpResourceCenter() %s", building ? "the resource centre has no entry"
                                                                                  : "no resource centre on the home map");
        return;
    }
    const MSG_RESP_BUILDINFO_TEMP shown = *entry;  // the map's event may replace the building
    home->processEvent(BuildingScene::kEventSelect, building);
    BuildingPopupMenu* menu = BuildingPopupMenu::sharedBuildingPopupMenu();
    // The menu is for the building just selected.
    menu->setBuildingInfo(shown);
    setMainPopPanelStatus(kPanelBuildingMenu);
    AudioPlayer::getInstance()->play(kSoundPopBuildMenu);
    // The upgrade box opens only for a building whose entry has no seconds left; otherwise the
    // menu alone is shown.
    if (shown.secondsLeft == 0) menu->showUpgradBoxOnUserPlanet();
}

// Removes the SP popup that uiButtonAction() hung on its button under kTagSpTimerPopup. Once it is
// gone, the next tap on the button can create a new one.
void MainUICtrl::closeFrameWhenTouchOnScene() {
    engine::Node* button = control("101/16/16");
    if (button == nullptr) return;
    if (engine::Node* popup = button->getChildByTag(kTagSpTimerPopup)) button->removeChild(popup, true);
}

// Opens the build bar: the items slide out to their places while a timer widens the background. A
// bar already marked as open returns at once, so the actions are not restarted. The flag tells the
// wanted state and is set at the start, not at the end of the movement.
void MainUICtrl::showSpaceBuildMenuBar() {
    if (m_buildBarExpanded) return;
    m_buildBarExpanded = true;
    runOn(control("202/1"), {engine::ActionFadeIn::create(0.01f), engine::ActionShow::create()});
    const char* items[3] = {"202/2", "202/3", "202/4"};
    for (int i = 0; i < 3; ++i) {
        engine::Action* move = engine::ActionEase::create(
            engine::ActionMoveTo::create(0.3f, engine::Vec2(kItemOpenX[i], kItemY)), engine::ActionEase::Kind::ElasticInOut,
            2.f);
        runOn(control(items[i]), {engine::ActionFadeIn::create(0.01f), engine::ActionShow::create(), move});
    }
    // Opening and closing change the same width through two timers. Both are removed before one is
    // started, or a quick change of direction would leave one timer widening and the other
    // narrowing the background.
    unschedule(ENGINE_TIMER(MainUICtrl::onExpandSpaceMenuBg));
    unschedule(ENGINE_TIMER(MainUICtrl::onShrinkSpaceMenuBg));
    schedule(ENGINE_TIMER(MainUICtrl::onExpandSpaceMenuBg), kBarStep);
    if (engine::Node* bar = control("202/41")) bar->setVisible(true);
}

void MainUICtrl::hideSpaceBuildMenuBar() {
    if (!m_buildBarExpanded) return;
    // The wait of 0.25 seconds is as long as the items' way back below, so this control fades out
    // together with them.
    runOn(control("202/1"),
          {engine::ActionDelay::create(0.25f), engine::ActionFadeOut::create(0.05f), engine::ActionHide::create()});
    for (const char* item : {"202/2", "202/3", "202/4"}) {
        engine::Action* move =
            engine::ActionEase::easeOut(engine::ActionMoveTo::create(0.25f, engine::Vec2(kItemClosedX, kItemY)), 2.f);
        runOn(control(item), {move, engine::ActionFadeOut::create(0.05f), engine::ActionHide::create()});
    }
    m_buildBarExpanded = false;
    unschedule(ENGINE_TIMER(MainUICtrl::onExpandSpaceMenuBg));
    unschedule(ENGINE_TIMER(MainUICtrl::onShrinkSpaceMenuBg));
    schedule(ENGINE_TIMER(MainUICtrl::onShrinkSpaceMenuBg), kBarStep);
}

// Widens the background by kBarGrow at each tick. The last step is cut to exactly kBarOpenWidth
// and ends the timer; the height is kept. A missing background ends the timer too, so it does not
// tick for nothing.
void MainUICtrl::onExpandSpaceMenuBg(float) {
    auto* bar = dynamic_cast<engine::Scale9Sprite*>(control("202/41"));
    if (bar == nullptr) {
        unschedule(ENGINE_TIMER(MainUICtrl::onExpandSpaceMenuBg));
        return;
    }
    const engine::Size2 size = bar->getPreferredSize();
    float width = size.width + kBarGrow;
    if (width >= kBarOpenWidth) {
        width = kBarOpenWidth;
        unschedule(ENGINE_TIMER(MainUICtrl::onExpandSpaceMenuBg));
    }
    bar->setPreferredSize(engine::Size2(width, size.height));
}

// Narrows the background by kBarShrink at each tick. kBarClosedLimit only decides when to stop;
// the width left behind is kBarClosedWidth. The background is then hidden, and
// showSpaceBuildMenuBar() makes it visible again before it grows.
void MainUICtrl::onShrinkSpaceMenuBg(float) {
    auto* bar = dynamic_cast<engine::Scale9Sprite*>(control("202/41"));
    if (bar == nullptr) {
        unschedule(ENGINE_TIMER(MainUICtrl::onShrinkSpaceMenuBg));
        return;
    }
    const engine::Size2 size = bar->getPreferredSize();
    float width = size.width - kBarShrink;
    if (width <= kBarClosedLimit) {
        width = kBarClosedWidth;
        unschedule(ENGINE_TIMER(MainUICtrl::onShrinkSpaceMenuBg));
        bar->setVisible(false);
    }
    bar->setPreferredSize(engine::Size2(width, size.height));
}

// Routes a tap by the tag that findHudControls() or another panel gave the button. Senders of
// class SScale9Button have tags of their own and return early; all others go through the second
// switch, after which an open fleet menu is hidden. A tag therefore works only together with the
// right button class.
void MainUICtrl::uiButtonAction(engine::Node* sender) {
    if (sender == nullptr) return;
    removeAllTaskGuideArrow();
    if (auto* button = dynamic_cast<SScale9Button*>(sender)) {
        switch (button->getTag()) {
            case kTagBattleSelect:
                if (checkShipAndFleet()) SBattleSelectUI::show(-1, true, false, true);
                break;
            case kTagBattle:
                SBattleUI::show(5, -1);
                break;
            case kTagSpTimer:
                // The popup is a child of the button, so its tag tells whether it is already open.
                // A second tap then changes nothing.
                if (button->getChildByTag(kTagSpTimerPopup) == nullptr) {
                    SSPTime* popup = SSPTime::createSP();
                    popup->setAnchorPoint(engine::Vec2(0, 0));
                    popup->setPosition(button->getContentSize().width / 2, -154.f);
                    button->addChild(popup, 0, kTagSpTimerPopup);
                }
                break;
            case kTagWormhole:
                shareMainUICtrl()->showDialog(87, true);
                break;
            case kTagAlliance:
                shareMainUICtrl()->showDialog(48, true);
                break;
            default:
                break;
        }
        return;
    }
    MainUICtrl* hud = shareMainUICtrl();
    switch (sender->getTag()) {
        case kTagMail:
            hud->showDialog(7, false);
            // showDialog() may have found no dialog, in which case the current one is another or
            // none. The cast lets only the mail list through.
            if (auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog())) mail->showCommonEmailPage();
            break;
        case kTagItemBag:
            SItemUIInfoUI::show(0);
            break;
        case kTagPlanet:
            if (isOnOwnSpace()) hud->showDialog(1, true);
            break;
        case kTagMall:
            hud->showDialog(64, true);
            break;
        case kTagSettings:
            hud->showDialog(14, true);
            break;
        case kTagActivity:
            hud->showDialog(76, true);
            break;
        case kTagQuest:
            TaskUI_Show(2, true);
            break;
        case kTagNews:
            eventButtonAction(sender);
            break;
        case kTagHome:
            switchView(0);
            setUIMode(0);
            break;
        case kTagMenu: {
            auto* popMenu = dynamic_cast<MenuUI*>(control("201/12"));
            // The menu's real state decides, not its bit in the mask, which stays set while the
            // menu is covered. A tap on a covered menu therefore opens it.
            if (popMenu != nullptr && popMenu->isShowed())
                clearMainPopPanelStatus(kPanelMenu);
            else
                setMainPopPanelStatus(kPanelMenu);
            break;
        }
        case kTagRankings:
            hud->showDialog(39, true);
            break;
        case kTagSpacePort:
            switchView(1);
            setUIMode(1);
            break;
        case kTagVip:
            VIPUI_Show(-1, false);
            break;
        default:
            break;
    }
    if (SpacePortFleetMenu::hasInstance()) SpacePortFleetMenu::sharedSpacePortFleetMenu()->hide();
}

void MainUICtrl::buildBarToggleAction(engine::Node*) {
    removeAllTaskGuideArrow();
    // The bar's own flag decides here, since it turns false when the bar is covered by another
    // panel, while the mask bit stays.
    if (m_buildBarExpanded)
        clearMainPopPanelStatus(kPanelSpaceBuildBar);
    else
        setMainPopPanelStatus(kPanelSpaceBuildBar);
}

// The building to place is stored in the item, so the sender has to be a build-bar item, and the
// space-port map has to exist to take it. Otherwise the tap is logged and ignored.
void MainUICtrl::buildBarItemAction(engine::Node* sender) {
    removeAllTaskGuideArrow();
    auto* item = dynamic_cast<BuildSpaceBuildingItem*>(sender);
    if (item == nullptr) {
        engine::Log::print("MainUICtrl::onBuildSpaceBuldingItemClick() the sender is no build-bar item");
        return;
    }
    if (!SpacePortCtrl::hasInstance()) {
        engine::Log::print("MainUICtrl::onBuildSpaceBuldingItemClick() no space-port map");
        return;
    }
    SpacePortCtrl::sharedSpacePortCtrl()->AddBuilding(item->getBuildingId(), false);
}

void MainUICtrl::firstPunchAction(engine::Node*) {
    removeAllTaskGuideArrow();
    shareMainUICtrl()->showDialog(88, true);
}

void MainUICtrl::eventButtonAction(engine::Node*) {
    removeAllTaskGuideArrow();
    PlatformImpl* platform = PlatformImpl::getInstance();
    if (platform == nullptr) {
        engine::Log::print("MainUICtrl::onEventButtonClick() no platform interface: the news page stays closed");
        return;
    }
    const std::string url = ApplicationInfo::getInstance()->getNewsUrl();
    platform->requestUrl(4, url.c_str());
}

void MainUICtrl::mallButtonAction(engine::Node*) {
    removeAllTaskGuideArrow();
    shareMainUICtrl()->showDialog(64, true);
}

namespace {

const char* localised(const char* key) {
    return CCLocalizedString(key, key);
}

std::string sysParam(const char* name) {
    return SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, name);
}

const MSG_RESP_PLAYERRESOURCE* resourceRecord() {
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    return player ? &player->resourceInfo : nullptr;
}

// Credits are compared unsigned.
bool creditsBelow(const MSG_RESP_PLAYERRESOURCE* res, int price) {
    return static_cast<uint32_t>(res->credits) < static_cast<uint32_t>(price);
}

}  // namespace

// The price of the next SP purchase from a comma-separated list, picked by how many were bought
// today. With "10,20,50", none bought gives 10, one gives 20, and two or more give 50, because the
// last price holds for all further purchases. An empty list gives -1, which the callers take as no
// purchase possible.
int MainUICtrl::getSpBuyPrice(int bought) {
    const std::string prices = sysParam("BuySp_Credit");
    std::vector<std::string> pieces;
    size_t start = 0;
    while (!prices.empty()) {
        const size_t comma = prices.find(',', start);
        pieces.push_back(prices.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (pieces.empty()) return -1;
    size_t at = 0;
    if (bought >= static_cast<int>(pieces.size()))
        at = pieces.size() - 1;
    else if (bought > 0)
        at = static_cast<size_t>(bought);
    return BaseXMLReader::readInt(pieces[at].c_str());
}

// The price by the number of queues still to buy. With a limit of 4, owning 2 leaves 2 and costs
// "AddBuildingList_1"; owning 3 leaves 1 and costs "AddBuildingList_2". With none left the result
// is -1.
int MainUICtrl::getBuildQueuePrice(int left) {
    if (left <= 0) return -1;
    // Only two prices exist: more than two queues to buy pay the first.
    return BaseXMLReader::readInt(sysParam(left == 1 ? "AddBuildingList_2" : "AddBuildingList_1").c_str());
}

void MainUICtrl::buildQueueAction() {
    removeAllTaskGuideArrow();
    TechInfoCtrl* tech = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTechInfoCtrl();
    const int limit = tech->getLimitMaxBuildQueue();
    const int owned = tech->getMaxBuildQueue();
    // At the limit a toast says so. An owned count of 1 or less ends the tap without any message,
    // before a price is worked out.
    if (owned >= limit) {
        Alert::getInstance()->show(localised("BuildingText26"), kToastSeconds);
        return;
    }
    if (owned <= 1) return;
    const int price = getBuildQueuePrice(limit - owned);
    const std::string text = ZurEvadi::stringWithFormat(localised("SMallUIShieldItem_0"), price);
    SUseMoneyBox::getSingleton()->showUseBox(localised("SMallUIShieldItem2"), text.c_str(), this,
                                             ENGINE_CALLND(MainUICtrl::onComomnMsgBoxAccelerateCallBack), price, 0,
                                             nullptr);
}

void MainUICtrl::showCreditsShort() {
    SCommonMsgBox::getSingleton()->showMsgBox(0, localised("CommonMsgBox_Title"), localised("AuctionText31"), this,
                                              ENGINE_CALLND(MainUICtrl::onMallMsgBoxAccept), 1,
                                              engine::Color3B(255, 255, 255), localised("SCommonMsgBox_5"), "", false);
}

// Works out the price and the balance anew, because both may have changed while the box was open.
// With too few credits a message box offers the way to buy more. Otherwise the request is sent; no
// credits are taken off here.
void MainUICtrl::onComomnMsgBoxAccelerateCallBack(engine::Node*, void*) {
    TechInfoCtrl* tech = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTechInfoCtrl();
    const int price = getBuildQueuePrice(tech->getLimitMaxBuildQueue() - tech->getMaxBuildQueue());
    if (price < 0) {
        engine::Log::print("MainUICtrl::onComomnMsgBoxAccelerateCallBack() no queue left to buy");
        return;
    }
    const MSG_RESP_PLAYERRESOURCE* res = resourceRecord();
    if (res == nullptr) {
        engine::Log::print("MainUICtrl::onComomnMsgBoxAccelerateCallBack() no resource record");
        return;
    }
    if (creditsBelow(res, price)) {
        showCreditsShort();
        return;
    }
    AudioPlayer::getInstance()->play(kSoundBuy);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYBUILDQUEUE();
}

void MainUICtrl::spAddAction() {
    removeAllTaskGuideArrow();
    const int daily = BaseXMLReader::readInt(sysParam("MaxBuySpCount").c_str());
    const MSG_RESP_PLAYERRESOURCE* res = resourceRecord();
    if (res == nullptr) {
        engine::Log::print("MainUICtrl::uiButtonSpAddCallback() no resource record");
        return;
    }
    const int bought = res->spBuyToday;
    const int price = getSpBuyPrice(bought);
    if (price < 0) {
        engine::Log::print("MainUICtrl::uiButtonSpAddCallback() no SP prices: no SP purchase");
        return;
    }
    std::string text;
    const int language = CCGetCurrentLanguage();
    // The numbers go into the text by position, and the two languages want them in a different
    // order: language 1 names the price before the daily limit, language 0 the limit before the
    // price.
    if (language == 1)
        text = ZurEvadi::stringWithFormat(localised("SPlayerInfoUI0"), price, daily, bought);
    else if (language == 0)
        text = ZurEvadi::stringWithFormat(localised("SPlayerInfoUI0"), daily, price, bought);
    text = ZurEvadi::cutUtf8(text, 127);
    SUseMoneyBox::getSingleton()->showUseBox(localised("SMallUIShieldItem2"), text.c_str(), this,
                                             ENGINE_CALLND(MainUICtrl::onBuySpConfirm), price, 0, nullptr);
}

void MainUICtrl::onBuySpConfirm(engine::Node*, void*) {
    const MSG_RESP_PLAYERRESOURCE* res = resourceRecord();
    if (res == nullptr) {
        engine::Log::print("MainUICtrl::onBuySpConfirm() no resource record");
        return;
    }
    const int price = getSpBuyPrice(res->spBuyToday);
    // Has to be caught before creditsBelow(), which compares unsigned: -1 would become 4294967295,
    // and the player would be told that the credits are too few when there is just no price.
    if (price < 0) {
        engine::Log::print("MainUICtrl::onBuySpConfirm() no SP prices: no SP purchase");
        return;
    }
    if (creditsBelow(res, price)) {
        showCreditsShort();
        return;
    }
    AudioPlayer::getInstance()->play(kSoundBuy);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUY_SP();
}

// The data is a pointer to an int. Only the value 0 opens the purchase page; null and other values
// do nothing.
void MainUICtrl::onMallMsgBoxAccept(engine::Node*, void* data) {
    if (data != nullptr && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

void MainUICtrl::onQuickPay(engine::Node*, void*) {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USEPROPS(kQuickPayItem, 0, 1);
}

// Uses the item kQuickPayItem after a choice of 0. The second argument of the request is 1 if
// either count of the item in the bag is above 0, and 0 if the bag holds none; onQuickPay() passes
// 0 without looking.
void MainUICtrl::onByCard(engine::Node*, void* data) {
    if (data == nullptr || *static_cast<int*>(data) != 0) return;
    Props* held = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(kQuickPayItem);
    const bool inBag = held != nullptr && (held->count1 > 0 || held->count2 > 0);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USEPROPS(kQuickPayItem, inBag ? 1 : 0, 1);
}

void MainUICtrl::onSpBuyCallBack(engine::Object*) {}

// ---- account, language and login events; the VIP button ----

namespace {

constexpr size_t kBindTextBytes = 256;
constexpr size_t kBindResultOffset = 256;
constexpr int kBindTaskType = 40;
constexpr int kSideTask = 1;
// MSG_RESP_USERINFO (1624): the offsets the header item reads.
constexpr size_t kUserNameOffset = 20;
constexpr size_t kUserSecondOffset = 52;
constexpr size_t kUserTextBytes = 32;
constexpr size_t kUserGalaxyOffset = 104;
constexpr size_t kUserLevelOffset = 114;
constexpr size_t kUserHeadOffset = 168;

template <class T>
T readAt(const char* data, size_t offset) {
    T value{};
    std::memcpy(&value, data + offset, sizeof(T));
    return value;
}

// Up to the first NUL within `bytes`, never past `length`.
std::string textAt(const char* data, size_t length, size_t offset, size_t bytes) {
    // Reads a text field that need not end with a NUL. The room is the smaller of the field and
    // the rest of the record: in a record of 40 bytes, a field of 32 at offset 20 is read for 20
    // bytes at most. An offset behind the end gives an empty text.
    if (offset >= length) return std::string();
    const size_t room = std::min(bytes, length - offset);
    const char* start = data + offset;
    const void* nul = std::memchr(start, '\0', room);
    return std::string(start, nul ? static_cast<const char*>(nul) - start : room);
}

// The payload of a client or server message, or null.
SMessage* messageOf(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr || msg->getMsgData() == nullptr) return nullptr;
    return msg;
}

}  // namespace

void MainUICtrl::observeAccountEvents() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRecvLoginSuccess), "2659");
    notifier.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRecvAccountBindResult), "2639");
    notifier.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRecvAccountChangeResult), "2642");
    notifier.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRespStopChatByGMMsg), "1627");
    notifier.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRecvVipStatusChanged), "2654");
}

// Brings the HUD up to date with the data of a login and starts the timers that need a loaded
// player: the activity badge, the gain animations and the check for offline level-ups. It also
// asks for the friend lists and, a second later, checks the account binding.
void MainUICtrl::onRecvLoginSuccess(engine::Object*) {
    updateTaskInfo(nullptr);
    updateQueueString(nullptr);
    updateNoBuildNumTip(nullptr);
    updateNoReadEmailTip(nullptr);
    // The HUD can live through a change of account, so this timer may still run from the login
    // before or may have removed itself. It is started afresh in both cases.
    unschedule(ENGINE_TIMER(MainUICtrl::updateActiveTip));
    schedule(ENGINE_TIMER(MainUICtrl::updateActiveTip), 1.f);
    onRecvVipStatusChanged(nullptr);
    schedule(ENGINE_TIMER(MainUICtrl::updateParticleSystem));
    schedule(ENGINE_TIMER(MainUICtrl::updateOfflineLevelUp), kOfflineLevelUpSeconds);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    FriendInfoCtrl* friends = hub->GetFriendInfoCtrl();
    friends->RequestAuthInfo();
    friends->RequestIntroduceFriends();
    unschedule(ENGINE_TIMER(MainUICtrl::checkBindStatus));
    scheduleOnce(ENGINE_TIMER(MainUICtrl::checkBindStatus), 1.f);
    const MSG_RESP_PLAYERRESOURCE* resources = hub->getPlayerInfo() ? hub->getPlayerResourceInfo() : nullptr;
    const int level = resources ? resources->level : 0;
    if (auto* face = dynamic_cast<FaceUI*>(control("101/11"))) face->setLevel(level);
    // Set before updateSpInfo(), which ignores a record whose level differs from the known one.
    // After a login the stored level is simply taken over, without a level-up animation.
    m_knownLevel = level;
    if (resources) {
        updateSpInfo(resources);
        updateMallInfo(resources, false);
    }
    onRefreshFriendButtonRedPoint(nullptr);
}

// Compares the platform's binding with the stored tasks. An account that is not bound only gets
// its local mark cleared. For a bound one, the server is told unless a finished task of type 40 is
// found; the local mark is set to 1 either way.
void MainUICtrl::checkBindStatus(float) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    PlayerInfo* player = hub->getPlayerInfo();
    if (player == nullptr) {
        engine::Log::print("MainUICtrl::checkBindStatus() no player record");
        return;
    }
    if (!PlatformImpl::getHasBind()) {
        player->accountBound = 0;
        return;
    }
    const MSG_RESP_TASKINFO* tasks = hub->GetTaskInfoCtrl()->getTaskInfo();
    const int count = std::max(0, std::min<int>(tasks->taskCount, MSG_RESP_TASKINFO::kMaxTasks));
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    bool bindTaskDone = false;
    for (int i = 0; i < count && !bindTaskDone; ++i) {
        const MSG_RESP_TASKINFO_TEMP& entry = tasks->tasks[i];
        if (entry.kind != kSideTask || entry.finished != 1) continue;
        const int steps = source->GetChildCount(StaticTableSlot::ExtendTask, entry.taskId);
        // The record counts steps from 0 and the table from 1, so the step to look at is one
        // higher, but not beyond the last. With three steps, step 0 looks at 1, step 2 at 3, and
        // step 3 still at 3. A task without steps gives 0 and is skipped.
        const int step = std::min(entry.step + 1, steps);
        if (step < 1 || !source->hasPropertyMap(StaticTableSlot::ExtendTask, entry.taskId, step)) continue;
        const char* type = source->FindAttribute(StaticTableSlot::ExtendTask, entry.taskId, step, "Type");
        bindTaskDone = type != nullptr && std::atoi(type) == kBindTaskType;
    }
    if (!bindTaskDone) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BINDACCOUNTOK();
    player->accountBound = 1;
}

void MainUICtrl::onRecvAccountBindResult(engine::Object* object) {
    engine::Log::print("onRecvAccountBindResult()");
    SMessage* msg = messageOf(object);
    if (msg == nullptr) return;
    const size_t length = static_cast<size_t>(std::max(0, msg->GetMsgLength()));
    // The result follows a text of 256 bytes, so 256 + 4 = 260 bytes are the least that can be
    // read.
    if (length < kBindResultOffset + sizeof(int32_t)) {
        engine::Log::print("MainUICtrl::onRecvAccountBindResult() short record (%d bytes) dropped",
                           msg->GetMsgLength());
        return;
    }
    const char* data = msg->getMsgData();
    if (readAt<int32_t>(data, kBindResultOffset) != 1) {
        engine::Log::print("onRecvAccountBindResult() Error");
        // Copied into a member, because the toast comes only after kShortDelay, when the message
        // may no longer exist. Any result other than 1 counts as an error, and the text at the
        // start of the record says why.
        m_bindError = textAt(data, length, 0, kBindTextBytes);
        startDelayShowErrDespt();
        return;
    }
    engine::Log::print("onRecvAccountBindResult() OK");
    if (PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()) player->accountBound = 1;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BINDACCOUNTOK();
    startDelayUpdateAccountBtn();
}

// An earlier delay is replaced, so two results in quick succession give one toast. The toast comes
// together with the closing of both account forms. startDelayShowErrDespt() restarts its own timer
// the same way, but leaves the forms open for another try.
void MainUICtrl::startDelayUpdateAccountBtn() {
    unschedule(ENGINE_TIMER(MainUICtrl::doDelayUpdateAccountBtn));
    scheduleOnce(ENGINE_TIMER(MainUICtrl::doDelayUpdateAccountBtn), kShortDelay);
}

void MainUICtrl::doDelayUpdateAccountBtn(float) {
    Alert::getInstance()->show(CCLocalizedString("SettingText26"), kToastSeconds);
    SignUpUI::destroyUI();
    BindUI::destroyUI();
}

void MainUICtrl::startDelayShowErrDespt() {
    unschedule(ENGINE_TIMER(MainUICtrl::doDelayShowErrDespt));
    scheduleOnce(ENGINE_TIMER(MainUICtrl::doDelayShowErrDespt), kShortDelay);
}

void MainUICtrl::doDelayShowErrDespt(float) {
    Alert::getInstance()->show(m_bindError.c_str(), kToastSeconds);
}

void MainUICtrl::onRecvAccountChangeResult(engine::Object* object) {
    s_bIsChangeAccount = false;
    SMessage* msg = messageOf(object);
    if (msg == nullptr) return;
    if (msg->GetMsgLength() < static_cast<int>(sizeof(int32_t))) {
        engine::Log::print("MainUICtrl::onRecvAccountChangeResult() short record (%d bytes) dropped",
                           msg->GetMsgLength());
        return;
    }
    const int32_t result = readAt<int32_t>(msg->getMsgData(), 0);
    engine::Log::print("MainUICtrl::onRecvAccountChangeResult() result %d", result);
    // 0 means refused and shows a toast after a short delay, 1 starts the change, and any other
    // value is only logged.
    if (result == 0) {
        unschedule(ENGINE_TIMER(MainUICtrl::doDelayShowChangeAccountError));
        scheduleOnce(ENGINE_TIMER(MainUICtrl::doDelayShowChangeAccountError), kShortDelay);
    } else if (result == 1) {
        unschedule(ENGINE_TIMER(MainUICtrl::changeAccount));
        // A delay of 0 moves the change to the timer. changeAccount() closes the network thread
        // and clears the player data, which should not happen while this message is still being
        // handled.
        scheduleOnce(ENGINE_TIMER(MainUICtrl::changeAccount), 0.f);
    }
}

void MainUICtrl::doDelayShowChangeAccountError(float) {
    Alert::getInstance()->show(CCLocalizedString("SettingText27"), kToastSeconds);
}

// Takes the running game back to the loading screen for another account. The forms and dialogs go
// first, while the player data they show still exists. The network is closed before that data is
// cleared, so that nothing arrives for it in between, and only then does the loading start again.
void MainUICtrl::changeAccount(float) {
    engine::Log::print("MainUICtrl::changeAccount()");
    BindUI::destroyUI();
    SignUpUI::destroyUI();
    resetUIData();
    NetCtrl::shareNetCtrl()->closeNetworkThread();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->clear();
    hub->ResetLoadingMsg();
    MainViewCtrl* root = MainViewCtrl::shareMainViewCtrl();
    root->enterBackGround();
    if (!engine::FrameStore::get().addFramesFromFile("loading.plist"))
        engine::Log::print("MainUICtrl::changeAccount() no frames in loading.plist");
    root->showLoading(false);
    // This timer belongs to the main view, not to the HUD. An earlier one is removed first, so the
    // loading step is set once.
    root->unschedule(ENGINE_TIMER(MainViewCtrl::delaySetLoadingStep));
    root->scheduleOnce(ENGINE_TIMER(MainViewCtrl::delaySetLoadingStep), kLoadingStepDelay);
}

void MainUICtrl::changeLanguage(int language) {
    const int current = CCGetCurrentLanguage();
    if (language == current) return;
    engine::Log::print("MainUICtrl::changeLanguage() %d to %d", current, language);
    // Kept for changeLanguageDelay(), which needs the old language to find the old folders among
    // the search paths. It has to be saved before the new language is set.
    m_oldLanguage = current;
    SWaitBox::show(2647, kLanguageWaitSeconds);
    closeDialog();
    CCSetCurrentLanguage(language);
    engine::Prefs::get().setInt("defaultlanguage", language);
    unschedule(ENGINE_TIMER(MainUICtrl::changeLanguageDelay));
    // The reload runs later from a timer, so that the wait box and the closing of the dialog, both
    // started here, come before the heavy work.
    scheduleOnce(ENGINE_TIMER(MainUICtrl::changeLanguageDelay), kLanguageReloadDelay);
}

// Language 1 has folders of its own, and all others share the English ones. A change between 0 and
// 2 therefore replaces each folder by the same name.
const char* MainUICtrl::dataFolderFor(int language) {
    return language == 1 ? "xml_zh" : "xml_en";
}

const char* MainUICtrl::layoutFolderFor(int language) {
    return language == 1 ? "UI_zh" : "UI_en";
}

// Finds the first path that contains the old name anywhere and puts the bare new name at the end
// of the list. From "a/xml_zh" and "b", replacing "xml_zh" by "xml_en" gives "b" and "xml_en". If
// no path matches, the list is unchanged and the new name is not added.
void MainUICtrl::replaceSearchPath(std::vector<std::string>& paths, const std::string& oldName,
                                   const std::string& newName) {
    auto it = std::find_if(paths.begin(), paths.end(),
                           [&oldName](const std::string& p) { return p.find(oldName) != std::string::npos; });
    if (it == paths.end()) return;
    paths.erase(it);
    paths.push_back(newName);
}

void MainUICtrl::changeLanguageDelay(float) {
    CCLocalizedString("##########", "", true);
    const int language = CCGetCurrentLanguage();
    engine::Files& files = engine::Files::get();
    std::vector<std::string> paths = files.searchPaths();
    replaceSearchPath(paths, dataFolderFor(m_oldLanguage), dataFolderFor(language));
    replaceSearchPath(paths, layoutFolderFor(m_oldLanguage), layoutFolderFor(language));
    // The new paths have to be set before the tables and layouts are read again, since both are
    // found through them. The caches are then emptied before the HUD is rebuilt, so that it does
    // not get layouts or dialogs with the old texts.
    files.setSearchPaths(paths);
    SourceCtrl::shareSourceCtrl()->reloadSource();
    LayoutManager::shareLayoutManager()->Removecache();
    DialogFactory::shareFactory()->removeDiaLogCache();
    CCLocalizedString("Testew", "", true);
    reloadUINormal();
    // The home map's buildings take the new tables and texts.
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->initBuildInfo();
}

void MainUICtrl::reloadUINormal() {
    BuildingPopupMenu* old = BuildingPopupMenu::sharedBuildingPopupMenu();
    if (old->getParent() == this) removeChild(old, true);
    // Asked for again after the removal, and the old pointer is not used any more, because the
    // removal may have ended that object. The menu is then placed as in init().
    BuildingPopupMenu* menu = BuildingPopupMenu::sharedBuildingPopupMenu();
    menu->setPosition(engine::Stage::get().winSizeInPixels().width / 2.f, 0.f);
    menu->setTouchEnable(false);
    if (menu->getParent() != this) {
        if (menu->getParent()) menu->removeFromParentAndCleanup(false);
        addChild(menu, menu->getZOrder());
    }
    // Until the new layout exists no update may reach the old controls.
    for (auto it = m_controls.begin(); it != m_controls.end();)
        it = it->first.rfind("header/", 0) == 0 ? std::next(it) : m_controls.erase(it);
    m_queueButton = nullptr;
    m_vipButton = nullptr;
    unschedule(ENGINE_TIMER(MainUICtrl::initMainUiNormal));
    // Rebuilt from a timer and not here, so the old layout stays on screen for kRebuildDelay,
    // without entries in the control map.
    scheduleOnce(ENGINE_TIMER(MainUICtrl::initMainUiNormal), kRebuildDelay);
}

void MainUICtrl::onRespStopChatByGMMsg(engine::Object* object) {
    SMessage* msg = messageOf(object);
    if (msg == nullptr) return;
    const int length = msg->GetMsgLength();
    if (length < 8) {
        engine::Log::print("MainUICtrl::onRespStopChatByGMMsg() short record (%d bytes) dropped", length);
        return;
    }
    const char* data = msg->getMsgData();
    const int32_t kind = readAt<int32_t>(data, 4);
    std::string text;
    // Kind 4 is about a duration: above 0 the text names it, at 0 or below another text is shown.
    // Kind 6 has a fixed text. Any other kind leaves the text empty, and no box opens.
    if (kind == 4) {
        // Only this kind reads eight more bytes at offset 8, so it needs 16, while 8 are enough to
        // read the kind itself.
        if (length < 16) {
            engine::Log::print("MainUICtrl::onRespStopChatByGMMsg() short record (%d bytes) dropped", length);
            return;
        }
        const int64_t seconds = readAt<int64_t>(data, 8);
        if (seconds > 0) {
            // The time is converted as an int. A value above INT32_MAX is held at that number,
            // because a plain cast could turn it negative.
            const int clamped = static_cast<int>(std::min<int64_t>(seconds, INT32_MAX));
            const std::string duration = ZurEvadi::timeToString(clamped);
            text = ZurEvadi::stringWithFormat(CCLocalizedString("ChatText27"), duration.c_str());
        } else {
            text = CCLocalizedString("ChatText29");
        }
    } else if (kind == 6) {
        text = CCLocalizedString("ChatText28");
    }
    if (text.empty()) return;
    const engine::CallNDFn noCallback = nullptr;
    SCommonMsgBox::getSingleton()->showMsgBox(0, CCLocalizedString("CommonMsgBox_Title"), text.c_str(), nullptr,
                                              noCallback, 1, engine::Color3B{255, 255, 255}, "", "", false);
}

void MainUICtrl::requestEnterUserInfo() {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    if (!map->isVisiting) return;
    engine::Notifier& notifier = engine::Notifier::get();
    // Removed before it is added, so that repeated calls leave one observer and the answer is
    // handled once. It is in place before the request is sent, so the answer cannot come too early
    // for it.
    notifier.removeObserver(this, "1624");
    notifier.addObserver(this, ENGINE_NOTIFY(MainUICtrl::onRecvEnterUserInfo), "1624");
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(map->viewOwnerId, map->viewGalaxyId, -1, -1, "");
}

void MainUICtrl::onRecvEnterUserInfo(engine::Object* object) {
    SMessage* msg = messageOf(object);
    if (msg == nullptr) return;
    const size_t length = static_cast<size_t>(std::max(0, msg->GetMsgLength()));
    // The head byte at offset 168 is the last field read, so a record of 169 bytes or more covers
    // the others as well.
    if (length <= kUserHeadOffset) {
        engine::Log::print("MainUICtrl::onRecvEnterUserInfo() short record (%d bytes) dropped", msg->GetMsgLength());
        return;
    }
    const char* data = msg->getMsgData();
    // An answer about another galaxy is ignored, and the observer stays, since the awaited one may
    // still come. After the right answer it is removed in the next line, so later records of this
    // kind do not change the header.
    if (readAt<int64_t>(data, kUserGalaxyOffset) != GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId) return;
    engine::Notifier::get().removeObserver(this, "1624");
    if (m_otherHeader == nullptr) return;
    if (auto* portrait = dynamic_cast<SButton*>(control("header/1/1"))) {
        const std::string image = Portrait_GetPortrait(readAt<uint8_t>(data, kUserHeadOffset), false);
        if (engine::SpriteFrame* frame = image.empty() ? nullptr : ZurEvadi::createIconSprite(image))
            portrait->setUpFrame(frame);
    }
    if (auto* name = dynamic_cast<engine::LabelTTF*>(control("header/1/2")))
        name->setString(textAt(data, length, kUserNameOffset, kUserTextBytes));
    if (auto* second = dynamic_cast<engine::LabelTTF*>(control("header/1/3")))
        second->setString(textAt(data, length, kUserSecondOffset, kUserTextBytes));
    // The record counts levels from 0, the label from 1: a stored 0 is shown as 1.
    if (auto* level = dynamic_cast<engine::LabelTTF*>(control("header/1/4")))
        level->setString(ZurEvadi::stringWithFormat(CCLocalizedString("ChatText3"),
                                                    readAt<uint8_t>(data, kUserLevelOffset) + 1));
}

const char* MainUICtrl::vipButtonFrame(int vipType) {
    switch (vipType) {
        case 9: return "main_vip_1.png";
        case 10: return "main_vip_2.png";
        case 11: return "main_vip_3.png";
        default: return "main_vip_0.png";
    }
}

void MainUICtrl::onRecvVipStatusChanged(engine::Object*) {
    auto* button = dynamic_cast<SButton*>(m_vipButton);
    // While m_vipImmediateUpdate is false a new status does not touch the button, so it does not
    // change ahead of the opening animation. onVIPOpenAnimateUpateVIPStatus() and
    // setUpdaetVIPStatusImmediately() set the flag and call this method again to catch up.
    if (button == nullptr || !m_vipImmediateUpdate) return;
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    if (player == nullptr) {
        engine::Log::print("MainUICtrl::onRecvVipStatusChanged() no player record");
        return;
    }
    if (!button->setUpFrame(vipButtonFrame(player->vipType)))
        engine::Log::print("MainUICtrl::onRecvVipStatusChanged() no frame %s", vipButtonFrame(player->vipType));
    // The glow starts only while the daily reward is not taken, the VIP type is not -1 and glowing
    // is allowed.
    if (player->roleInfo.vipDailyTaken == 0 && player->vipType != -1 && m_vipGlowAllowed) showVIPBrightAnimate();
}

// Switching off holds back later changes of the button and of the glow, but does not stop a glow
// that is already shown; stopVIPBrightAnimate() does that. Switching on applies the stored status
// at once.
void MainUICtrl::setUpdaetVIPStatusImmediately(bool on) {
    m_vipImmediateUpdate = on;
    m_vipGlowAllowed = on;
    if (on) onRecvVipStatusChanged(nullptr);
}

// Shows the award box first; its callback onShowVIPUI() starts the opening animation.
void MainUICtrl::showFirstOpenVIPAnimate() {
    SLotteryAwardBox::show(CCLocalizedString("UI_SVIPAwardBox_0"), 12, 2, -1, 2.0f, this,
                           ENGINE_CALLND(MainUICtrl::onShowVIPUI), nullptr);
}

void MainUICtrl::onShowVIPUI(engine::Node*, void*) {
    showVIPOpenAnimate();
}

// The opening and the glow share one place, so starting one removes the other. After a failed load
// m_vipAnimation is null, and showVIPOpenAnimate() relies on this to notice that it has to go on
// without the animation.
void MainUICtrl::playVIPAnimation(const char* layout) {
    if (m_vipAnimation) {
        m_vipAnimation->removeFromParentAndCleanup(true);
        m_vipAnimation = nullptr;
    }
    const std::string full = engine::Files::get().fullPath(layout);
    m_vipAnimation = LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), kVipAnimPriority, nullptr, nullptr);
    if (m_vipAnimation == nullptr) {
        engine::Log::print("MainUICtrl::playVIPAnimation() %s cannot be loaded", layout);
        return;
    }
    addChild(m_vipAnimation, kVipAnimZOrder);
}

void MainUICtrl::showVIPOpenAnimate() {
    playVIPAnimation(kVipOpenLayout);
    if (m_vipAnimation == nullptr) {
        // Without the animation the ceremony still ends as it would.
        onVIPOpenAnimateUpateVIPStatus();
        onVIPOpenAnimateFinished();
        return;
    }
    m_vipAnimation->stopAllActions();
    // The button takes its new look after 0.6 seconds, and the VIP page opens 0.5 seconds later,
    // at 1.1. The sequence runs on the animation node, so both steps depend on the node staying
    // until then.
    m_vipAnimation->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(0.6f), engine::ActionCall::create(this, [this] { onVIPOpenAnimateUpateVIPStatus(); }),
         engine::ActionDelay::create(0.5f), engine::ActionCall::create(this, [this] { onVIPOpenAnimateFinished(); })}));
}

void MainUICtrl::onVIPOpenAnimateUpateVIPStatus() {
    m_vipImmediateUpdate = true;
    onRecvVipStatusChanged(nullptr);
}

// Ends the ceremony: the VIP page opens, glowing is allowed again, and the glow takes the place of
// the opening animation in m_vipAnimation.
void MainUICtrl::onVIPOpenAnimateFinished() {
    VIPUI_Show(-1, true);
    m_vipGlowAllowed = true;
    showVIPBrightAnimate();
}

void MainUICtrl::showVIPBrightAnimate() {
    playVIPAnimation(kVipBrightLayout);
}

void MainUICtrl::stopVIPBrightAnimate() {
    if (m_vipAnimation == nullptr) return;
    m_vipAnimation->removeFromParentAndCleanup(true);
    m_vipAnimation = nullptr;
}
