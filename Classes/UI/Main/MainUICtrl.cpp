#include "UI/Main/MainUICtrl.h"

#include <algorithm>
#include <chrono>

#include "Common/SDialog.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/DialogAction.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/Log.h"
#include "engine/Stage.h"

bool MainUICtrl::s_bIsChangeAccount = false;

namespace {

MainUICtrl* s_hud = nullptr;

constexpr int kSoundOpenWin = 27;    // "EOpenWin"
constexpr int kSoundPopup = 30;      // "EPopup"
constexpr int kSoundClose = 0;       // "audio_close"
constexpr int kSoundCloseWin = 10;   // "ECloseWin"

bool listed(unsigned type, std::initializer_list<unsigned> list) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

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
    s_hud = nullptr;
    hud->resetUIData();
    hud->removeFromParentAndCleanup(true);
    hud->release();
}

MainUICtrl::MainUICtrl() {}

MainUICtrl::~MainUICtrl() {
    std::vector<SDialog*> back;
    back.swap(m_backStack);
    for (SDialog* dialog : back) {
        dialog->cleanup();
        dialog->release();
    }
    std::vector<engine::Node*> popups;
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

SDialog* MainUICtrl::getDialog(unsigned type) {
    for (auto it = m_backStack.rbegin(); it != m_backStack.rend(); ++it) {
        SDialog* dialog = *it;
        if (static_cast<unsigned>(dialog->getDialogID()) != type) continue;
        addChild(dialog, dialog->getZOrder());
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

void MainUICtrl::showDialog(unsigned type, bool) {
    engine::Log::print("%s ----", "Open Dialog");
    const auto started = std::chrono::steady_clock::now();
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
        if (dialog != nullptr && dialog != next) dialog->removeFromParentAndCleanup(true);
        dialog = next;
        setCurrent(dialog);
        dialog->clearCacheData();
        if (dialog->getParent() == nullptr) addChild(dialog, kDialogZOrder);
    }
    playOpenDialogAudio(type);
    m_lastId = static_cast<int>(m_currentId);
    m_currentId = type;
    dialog->setVisible(true);
    centre(dialog);
    dialog->setVisible(false);
    DialogAction::run(
        dialog, kOpenAction, [dialog] { dialog->setVisible(true); }, dialog,
        [dialog] { dialog->onShowActionEnd(); });
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    engine::Log::print("%s ---- time: %dms", "Open Dialog Use Time", static_cast<int>(ms));
}

void MainUICtrl::changeDialog(unsigned type, bool pushBack, bool cleanup) {
    if (type == 0) {
        closeDialog();
        return;
    }
    SDialog* current = getCurrentDialog();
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
    if (current == next) current = nullptr;
    if (pushBack && current != nullptr) {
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
    addChild(entry, kDialogZOrder);
    entry->release();
    centre(entry);
    entry->setVisible(true);
    runShowEnd(entry);
}

void MainUICtrl::clearBackDialog() {
    std::vector<SDialog*> back;
    back.swap(m_backStack);
    for (SDialog* dialog : back) dialog->release();
}

void MainUICtrl::closeDialog() {
    SDialog* dialog = getCurrentDialog();
    if (dialog == nullptr) return;
    playCloseDialogAudio();
    DialogAction::run(dialog, kCloseAction, nullptr, this, [this] { hideDialog(); });
}

void MainUICtrl::hideDialog() {
    m_lastId = 0;
    m_currentId = 0;
    std::vector<SDialog*> back;
    back.swap(m_backStack);
    for (SDialog* dialog : back) {
        dialog->clearCacheData();
        dialog->cleanup();
    }
    for (SDialog* dialog : back) dialog->release();
    if (SDialog* dialog = getCurrentDialog()) {
        dialog->clearCacheData();
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
        setCurrent(nullptr);
    }
    m_lastId = 0;
    m_currentId = 0;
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

void MainUICtrl::pushDialog(engine::Node* dialog) {
    if (dialog == nullptr) return;
    m_dialogs.emplace_back(dialog);
}

int MainUICtrl::openDialogAudio(unsigned type) {
    if (listed(type, {1, 4, 25, 27, 32, 36, 40, 43})) return kSoundPopup;
    if (listed(type, {2, 3, 5, 7, 22, 23, 26, 34, 37, 39, 41, 44, 51, 61, 63, 64, 66, 76, 78, 79, 81, 83}) ||
        inRanges(type, {{11, 20}, {28, 31}, {69, 72}}))
        return kSoundOpenWin;
    return -1;
}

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

void MainUICtrl::showScienceDlgByType(int tab) {
    changeDialog(3, true, false);
    SDialog* dialog = getCurrentDialog();
    if (dialog == nullptr || dialog->getDialogID() != 3) {
        engine::Log::print("MainUICtrl::showScienceDlgByType() no technology dialog for tab %d", tab);
        return;
    }
    dialog->setContent(static_cast<unsigned>(tab));
}

void MainUICtrl::RetainPopuDialog(engine::Node* node) {
    if (node == nullptr) return;
    if (std::find(m_popups.begin(), m_popups.end(), node) != m_popups.end()) return;
    engine::Log::print("MainUICtrl::RetainPopuDialog");
    node->retain();
    m_popups.push_back(node);
}

void MainUICtrl::ReleasePopuDialog(engine::Node* node) {
    auto it = std::find(m_popups.begin(), m_popups.end(), node);
    if (it == m_popups.end()) return;
    engine::Log::print("MainUICtrl::ReleasePopuDialog");
    m_popups.erase(it);
    node->release();
}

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

int MainUICtrl::addExpParticleByIndexAndID(int index, int id) {
    int free = -1;
    for (int i = 0; i < kMaxParticles; ++i) {
        if (!m_particles[i].used) {
            if (free < 0) free = i;
        } else if (id == kResearchEffectId && m_particles[i].id == kResearchEffectId) {
            return 0;
        }
    }
    if (free < 0) return 1;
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

void MainUICtrl::switchView(int view) {
    m_view = view;
    if (view != 0 && view != 1) return;
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->setVisible(view == 0);
    if (SpacePortCtrl::hasInstance()) SpacePortCtrl::sharedSpacePortCtrl()->setVisible(view == 1);
}

void MainUICtrl::removeAllTaskGuideArrow() {
    const int view = STaskGuideUI::getMainView();
    BuildingScene* map = nullptr;
    if (view == STaskGuideUI::kViewHome && HomeCtrl::hasInstance()) map = HomeCtrl::sharedHomeCtrl();
    if (view == STaskGuideUI::kViewSpacePort && SpacePortCtrl::hasInstance())
        map = SpacePortCtrl::sharedSpacePortCtrl();
    if (map) {
        for (engine::Node* child : map->getChildren()) {
            auto* building = dynamic_cast<Kv2Build*>(child);
            if (building == nullptr) continue;
            if (engine::Node* arrow = building->getChildByTag(Kv2Build::kArrowTag))
                building->removeChild(arrow, true);
        }
    }
    MissionTaskGuideHelper::getInstance()->clearTaskGuideBuildingID();
}
