// The main HUD layer and the dialog manager of the game scene: one current
// dialog (a child at z 2, centred on the window), the back stack of dialogs
// waiting behind it (detached, one reference each, newest last), the list of
// open pop-ups the back key closes (one reference each, newest last), the
// count of open message boxes, and the queue of level-up effects it plays.
// A singleton; main thread only.
//
// Opening plays "xml/UI/Action/SDialogAction1.xml" on the dialog, closing
// "xml/UI/Action/SDialogAction2.xml" before everything is taken down; a
// file that gives no action shows or closes at once (DialogAction).
// A type the factory builds nothing for leaves the screen, the stack and
// both ids as they were.
#pragma once

#include <vector>

#include "engine/Layer.h"

class SDialog;

class MainUICtrl : public engine::Layer {
public:
    static constexpr int kMaxParticles = 10;
    static constexpr int kResearchEffectId = 9;
    static constexpr int kDialogZOrder = 2;
    static constexpr const char* kOpenAction = "xml/UI/Action/SDialogAction1.xml";
    static constexpr const char* kCloseAction = "xml/UI/Action/SDialogAction2.xml";

    static MainUICtrl* shareMainUICtrl();
    static bool hasInstance();
    static void releaseMainUICtrl();

    // Set while the player switches account from inside the game: login
    // answers are then reported as client message 2642.
    static bool s_bIsChangeAccount;

    // --- dialogs -------------------------------------------------------------
    // Opens `type` with the opening animation; 0 closes. The flag is unused.
    void showDialog(unsigned type, bool flag = false);
    // Switches to `type` without animation; with pushBack the shown dialog
    // waits on the back stack, else it is removed (cleanup as asked).
    void changeDialog(unsigned type, bool pushBack, bool cleanup);
    // Back to the newest waiting dialog; with none, closes.
    void changeBackDialog();
    bool hasBackDialog() const { return !m_backStack.empty(); }
    size_t backDialogCount() const { return m_backStack.size(); }
    void clearBackDialog();
    SDialog* getBackDialog(unsigned type) const;
    // The dialog to show for `type`: out of the back stack, else from the factory.
    SDialog* getDialog(unsigned type);
    // Closing animation, then hideDialog. Nothing when no dialog is current.
    void closeDialog();
    // Takes the current and every waiting dialog down at once; ids 0.
    void hideDialog();
    // The same as hideDialog, before a reload or an account change.
    void resetUIData();

    SDialog* getCurrentDialog() const;
    unsigned getCurrentDialogID() const { return m_currentId; }
    int getLastDialog() const { return m_lastId; }

    static int openDialogAudio(unsigned type);   // -1 for none
    static int closeDialogAudio(unsigned type);  // -1 for none
    void playOpenDialogAudio(unsigned type);
    void playCloseDialogAudio();

    // changeDialog(3, true, false), then the technology tab on it.
    void showScienceDlgByType(int tab);

    // --- pop-ups and message boxes ---------------------------------------------
    void RetainPopuDialog(engine::Node* node);
    void ReleasePopuDialog(engine::Node* node);
    bool HasPopupDialog() const { return !m_popups.empty(); }
    size_t popupCount() const { return m_popups.size(); }
    // Asks the newest pop-up to close; it leaves the list on its own path.
    void ClosePopupDialog();
    void setHasMsgBox(bool open) { m_msgBoxCount += open ? 1 : -1; }
    bool hasMsgBox() const { return m_msgBoxCount > 0; }

    // Other nodes shown over the HUD that hideDialog takes down too, newest last.
    void pushDialog(engine::Node* dialog);
    size_t dialogCount() const { return m_dialogs.size(); }

    // --- level-up effects ----------------------------------------------------
    // Queues a level-up effect for a building index (or -1) and an effect id.
    // Dropped (1) when 10 wait; dropped (0) for id 9 while a 9 waits; else 1.
    int addExpParticleByIndexAndID(int index, int id);
    int waitingParticles() const;

    // --- HUD state the tutorial steers -------------------------------------------
    // The HUD's mode (0 home base, 1 space port, ...; tutorial steps set others).
    void setUIMode(int mode) { m_uiMode = mode; }
    int getUIMode() const { return m_uiMode; }
    // Whether the HUD pop-up menu is shown; the menu reports it.
    void setMenuUIOpen(bool open) { m_menuOpen = open; }
    bool IsMenuUIOpen() const { return m_menuOpen; }
    // Whether the galaxy view is the player's own; returnHome goes back to it.
    void setOnOwnSpace(bool own) { m_ownSpace = own; }
    bool isOnOwnSpace() const { return m_ownSpace; }
    void returnHome() { m_ownSpace = true; }

    // --- main views and task arrows ----------------------------------------------
    static constexpr int kPanelSpaceBuildBar = 0x1000;
    // Shows the home map (0) or the space-port map (1), whichever exists, and
    // hides the other; 3 (the battle map) is only recorded.
    void switchView(int view);
    int getSwitchedView() const { return m_view; }
    // Opens a HUD pop panel after hiding the open one (0x1000 the space
    // port's build bar); 0 hides it.
    void setMainPopPanelStatus(int status) { m_popPanel = status; }
    int getMainPopPanelStatus() const { return m_popPanel; }
    bool isSpaceBuildMenuBarExpand() const { return m_popPanel == kPanelSpaceBuildBar; }
    // Removes the task arrows of the map shown (home or space port) and
    // forgets the building the go-there helper pointed at.
    void removeAllTaskGuideArrow();
    // Whether the player has usable ships and fleets; the fleet screens report it.
    void setShipAndFleet(bool usable) { m_shipAndFleet = usable; }
    bool checkShipAndFleet() const { return m_shipAndFleet; }

private:
    MainUICtrl();
    ~MainUICtrl() override;

    void centre(engine::Node* dialog) const;
    void setCurrent(SDialog* dialog);

    struct Particle {
        int index = -1;
        int id = -1;
        bool used = false;
    };
    engine::WeakRef<SDialog> m_current;  // a child while shown
    unsigned m_currentId = 0;
    int m_lastId = 0;
    std::vector<SDialog*> m_backStack;   // one reference each
    std::vector<engine::Node*> m_popups;  // one reference each
    int m_msgBoxCount = 0;
    std::vector<engine::WeakRef<engine::Node>> m_dialogs;
    Particle m_particles[kMaxParticles];
    int m_uiMode = 0;
    bool m_menuOpen = false;
    bool m_ownSpace = true;
    int m_view = 0;
    int m_popPanel = 0;
    bool m_shipAndFleet = false;
};
