// The main HUD: the player's resources, its stack of open dialogs and the
// queue of level-up effects it plays. A singleton; main thread only.
#pragma once

#include <vector>

#include "engine/Node.h"

class MainUICtrl : public engine::Node {
public:
    static constexpr int kMaxParticles = 10;
    static constexpr int kResearchEffectId = 9;

    static MainUICtrl* shareMainUICtrl();
    static bool hasInstance();
    static void releaseMainUICtrl();

    // Set while the player switches account from inside the game: login
    // answers are then reported as client message 2642.
    static bool s_bIsChangeAccount;

    // Dialogs opened over the HUD, newest last.
    void pushDialog(engine::Node* dialog);
    size_t dialogCount() const { return m_dialogs.size(); }
    // Closes every open dialog, as before a reload.
    void resetUIData();

    // Queues a level-up effect for a building index (or -1) and an effect id.
    // Dropped (1) when 10 wait; dropped (0) for id 9 while a 9 waits; else 1.
    int addExpParticleByIndexAndID(int index, int id);
    int waitingParticles() const;

private:
    MainUICtrl();
    ~MainUICtrl() override;

    struct Particle {
        int index = -1;
        int id = -1;
        bool used = false;
    };
    std::vector<engine::WeakRef<engine::Node>> m_dialogs;
    Particle m_particles[kMaxParticles];
};
