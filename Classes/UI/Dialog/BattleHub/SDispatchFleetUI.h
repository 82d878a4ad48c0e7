// The fleet dispatch dialog (DialogType 46, "SDispatchFleetUI.xml", -75):
// home fleets (rows "4/1/4") sent from the home galaxy to another galaxy by
// a jump or an attack (1400, after the direction box) or to a resource star
// as a garrison (1359). Below "4": the space-port view "10" and the main
// panel "1" with the target panel "101" (icon "1", name "2", level "3"),
// the count "6" (chosen, maximum), attack "8", send "1" and back "7".
// Opening asks 1357 (the jump answer 1358: target kind and state), 1159 and
// 1623 (the target player, 1624; an alliance galaxy asks 1552 for its
// badge). While tutorial 0 runs the dialog lists two placeholder fleets,
// allows four and sends nothing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "UI/Dialog/BattleHub/FleetDispatchDialog.h"

class CMScale9Button;
struct MSG_RESP_JUMPGALAXYSHIP;
namespace engine {
class Sprite;
}  // namespace engine

class SDispatchFleetUI : public FleetDispatchDialog {
public:
    static constexpr int kDialogType = 46;
    static constexpr int kMaxRequestFleets = 100;  // ids a 1400 or 1359 carries
    static constexpr int kGuideFleetA = 608;
    static constexpr int kGuideFleetB = 609;

    // Opens the dialog through the HUD (a dialog change when one is current)
    // and sets the target on it; the values are also kept for the callers.
    static void show(long long player, long long galaxy, int kind, bool flag);
    static long long getTargetPlayer() { return s_player; }
    static long long getTargetGalaxy() { return s_galaxy; }
    static int getTargetKind() { return s_kind; }
    static bool getTargetFlag() { return s_flag; }

    SDispatchFleetUI();
    ~SDispatchFleetUI() override;

    void onEnter() override;
    void onExit() override;
    void preInit() override { SDialogBase::preInit(); }
    void afterInit() override;

    void setInfo(long long player, long long galaxy, int kind, bool attack);
    void showUI(bool visible);
    void UpdateData();
    void onGoClick(engine::Node* sender, void* data);
    void onBackClick(engine::Node* sender, void* data);
    void onMsgBoxAccept(engine::Node* sender, void* answer);
    void onMakeSureFight1(engine::Node* sender, void* answer);
    void showAttackDirectionPanel() override;
    void ConfirmFight() override;
    void onRespJumpGalaxyShip(engine::Object* message);
    void onRevUserinfo(engine::Object* message);
    void onRespCopsInfo(engine::Object* message);
    void onRespGalaxyFightBegin(engine::Object*) {}

    engine::Node* getMainPanel() const { return m_mainPanel; }
    CMScale9Button* getAttackButton() const { return m_attack; }
    CMScale9Button* getSendButton() const { return m_send; }
    bool isAttack() const { return m_attackFlag; }
    int getJumpTargetKind() const;
    int getJumpTargetState() const;
    int64_t getTargetAllianceId() const { return m_allianceId; }

private:
    static long long s_player;
    static long long s_galaxy;
    static int s_kind;
    static bool s_flag;

    bool guideRunning() const;
    void chosenChanged() override { setButtonsEnabled(!m_chosen.empty()); }
    void setButtonsEnabled(bool enabled);
    void visitTarget(long long owner, int placeKind);

    engine::Node* m_mainPanel = nullptr;  // controls of the layout
    engine::Node* m_targetPanel = nullptr;
    engine::LabelTTF* m_targetName = nullptr;
    engine::Sprite* m_targetIcon = nullptr;
    engine::LabelTTF* m_targetLevel = nullptr;
    CMScale9Button* m_attack = nullptr;
    CMScale9Button* m_send = nullptr;
    long long m_player = -1;
    long long m_galaxy = 0;
    bool m_attackFlag = false;
    std::unique_ptr<MSG_RESP_JUMPGALAXYSHIP> m_jump;
    int64_t m_allianceId = -1;
    bool m_observing = false;
};
