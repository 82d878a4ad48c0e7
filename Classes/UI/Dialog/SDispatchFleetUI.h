// The fleet dispatch dialog (DialogType 46, "SDispatchFleetUI.xml", -75):
// the least the tutorial needs of it: opening it with its target (player,
// galaxy, kind, flag) and showing or hiding its main panel "4/1".
// Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SDispatchFleetUI : public SDialogBase {
public:
    static constexpr int kDialogType = 46;

    // Opens the dialog through the HUD (a dialog change when one is current)
    // for the target; the values are kept for the dialog's set-up.
    static void show(long long player, long long galaxy, int kind, bool flag);
    static long long getTargetPlayer() { return s_player; }
    static long long getTargetGalaxy() { return s_galaxy; }
    static int getTargetKind() { return s_kind; }
    static bool getTargetFlag() { return s_flag; }

    SDispatchFleetUI();
    void afterInit() override;
    void showUI(bool visible);
    engine::Node* getMainPanel() const { return m_mainPanel; }

private:
    static long long s_player;
    static long long s_galaxy;
    static int s_kind;
    static bool s_flag;

    engine::Node* m_mainPanel = nullptr;  // of the layout
};
