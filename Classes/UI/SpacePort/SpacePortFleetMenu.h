// The command menu of a selected fleet: one node for the program, hung on
// the HUD at z 200 and rebuilt for each fleet it is shown for. At home, for
// one of the player's own fleets, it offers view, turn, change and dismiss;
// elsewhere an own fleet gets view, turn, go home and change, any other
// fleet only view. The HUD keeps it as one of its transient pop panels
// (bit 0x10000): hide clears that bit, hideOnly leaves the HUD's state
// alone. A language change (2647) drops it; the next show builds it anew.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

class SSPopMenu;
class ShipTeam;

class SpacePortFleetMenu : public engine::Node {
public:
    static constexpr int kZOrder = 200;
    static constexpr int kPanelPriority = -127;
    static constexpr int kPanelWidth = 240;
    static constexpr int kHomeHeight = 314;
    static constexpr int kOwnHeight = 306;
    static constexpr int kOtherHeight = 146;
    enum Entry { kView = 0, kTurn = 1, kChange = 2, kChangeAway = 3, kDismiss = 4, kGoHome = 5 };

    // Creates the instance on first use (on the HUD when there is one) and
    // shows the menu for the fleet.
    static void show(ShipTeam* fleet);
    // hidePopMenu of the instance, if any.
    static void hide();
    // hidePopMenuOnly of the instance, if any.
    static void hideOnly();
    // The instance, created (not shown) when none exists.
    static SpacePortFleetMenu* sharedSpacePortFleetMenu();
    static bool hasInstance();
    static void releaseInstance();

    // Autoreleased; hidden, no panel.
    static SpacePortFleetMenu* create();
    void initPopMenu();
    void applyMenuType();
    void showPopMenu(ShipTeam* fleet);
    void hidePopMenu();
    void hidePopMenuOnly();
    bool isShown() const { return isVisible(); }

    void onClickView(engine::Node* sender, void* data);
    void onClickTurn(engine::Node* sender, void* data);
    void onClickChange(engine::Node* sender, void* data);
    void onClickGoHome(engine::Node* sender, void* data);
    void onClickDismiss(engine::Node* sender, void* data);
    void onConfirmRemoveShipTeam(engine::Node* sender, void* data);
    void onClickOut(engine::Node* sender, void* data);
    void onRecvShipteamInfo(engine::Object* object);
    void onChangeLanguage(engine::Object* object);

    void onExit() override;

    int64_t getTeamID() const { return m_teamId; }
    bool isOwnMovable() const { return m_ownMovable; }
    bool isHomeType() const;
    SSPopMenu* getPanel() const { return m_panel; }
    const std::string& getTitle() const { return m_title; }

private:
    SpacePortFleetMenu() = default;
    ~SpacePortFleetMenu() override;

    void setTitle(const char* text, size_t size);
    void waitForInfo(bool on);

    bool m_ownMovable = false;
    int64_t m_teamId = -1;
    SSPopMenu* m_panel = nullptr;  // a child
    std::string m_title;
    bool m_waitingInfo = false;
};
