#include "UI/Main/MainUICtrl.h"

bool MainUICtrl::s_bIsChangeAccount = false;

namespace {
MainUICtrl* s_hud = nullptr;
}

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

MainUICtrl::~MainUICtrl() {}

void MainUICtrl::pushDialog(engine::Node* dialog) {
    if (dialog == nullptr) return;
    m_dialogs.emplace_back(dialog);
}

void MainUICtrl::resetUIData() {
    std::vector<engine::WeakRef<engine::Node>> dialogs;
    dialogs.swap(m_dialogs);
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (engine::Node* dialog = it->get()) dialog->removeFromParentAndCleanup(true);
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
