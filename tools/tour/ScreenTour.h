// The screen catalogue and the tour over it. The catalogue names every screen
// a player can reach and how the game opens it: the home view, every dialog
// type the dialog factory has a creator for and a player meets by its type
// (opened through the HUD, each of its tabs switched by a tap on the tab), the boxes and pop-ups that have a
// layout (shown by their own show functions with plausible arguments), a few
// panels inside screens as their controls show them (the codex card, the
// resource-star rules box, the instance map's stars, the gene page's loot
// records, the gems page's gem), the space port and the
// battle map replaying the packaged tutorial battle.
//
// An entry opens through its caller's call (Entry::open) when it has one,
// or, where a player reaches it by a short tap path from the home view
// (a button of the HUD, of its menu ring, a building and its menu's
// button), by tapping those controls in turn (Entry::taps); a tap that
// cannot be made (its control missing, hidden or off the window, or the
// tap taken by nothing) is reported and the call opens the screen
// instead, which its Opened::how says. It says how it opens (Entry::how),
// which the tour's index shows.
//
// open(i) opens entry i in the running scene (the HUD, MainUICtrl, and the
// root view, MainViewCtrl, already made and on the scene), steps frames until
// its opening animation has ended and gives its root node and, when it has
// one, its dialog frame (an SDialogBack, SDialogBaseBack, SDialogBaseTitle,
// SPopupDialog or SPopupDialog2 below the root); close(i) takes it down again
// and goes back to the home view. The engine's log is cleared when an entry
// opens; what the opening logged is kept in the result: missing files,
// missing table keys, missing text keys. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

class ScreenTour {
public:
    enum class Kind { Home, Dialog, Box, SpacePort, Battle };

    // A control a player taps on the way to a screen.
    struct Tap {
        enum class On {
            Hud,           // path: the id path below the HUD's layout, as the HUD found its controls
            MenuRing,      // path: the button's place in the HUD's menu ring (0 to 5); the ring opened first
            Dialog,        // path: the id path below the current dialog's layout root ("#n": a list's row n)
            Building,      // path: the building type on the home view
            BuildingMenu,  // path: the tag of the building menu's button
            // path: the id path below the HUD's chat strip (HUD control "11");
            // the menu ring closed first when open, which brings the strip up
            ChatStrip,
        };
        On on = On::Hud;
        // Below a file node the path goes on in the node's own layout.
        std::string path;
        std::string what;  // for people: "the HUD's mail button"
        // Where on the control's touch rectangle the finger lands (fractions
        // of its width and height from its lower left; a control whose
        // touches are taken below it gives a negative height fraction).
        float atX = 0.5f;
        float atY = 0.5f;
        // The player's state as it stands when the tap is made (the entry's
        // close gives the played state back); null: as it is.
        std::function<void()> before = nullptr;
    };

    struct Entry {
        std::string name;  // the picture's file stem: "SMallUI-2", "SCommonMsgBox", "home"
        Kind kind = Kind::Home;
        int dialogType = -1;  // Dialog: the type the HUD opens
        std::string tabPath;  // Dialog with tabs: the tab list (or the tab buttons' parent) below the root
        int tabTag = -1;      // the tab tapped, -1 for none
        int page = 0;         // 1-based tab position, 0 without tabs
        // A tab the dialog refuses on purpose (a toast, the tab before stays
        // selected): the tag that stays, -1 for a tab that opens.
        int keptTab = -1;
        std::string how;      // how it opens, for people: the call or the tap path
        // The caller's call that opens it. Dialog: used instead of the bare
        // MainUICtrl::showDialog(dialogType), the dialog and its tab found
        // as then. Box: shows the box (required). Home: used instead of
        // MainViewCtrl::showMainView(0). SpacePort: instead of showMainView(1).
        std::function<void()> open;
        // Dialog: the taps from the home view that open it, made instead of
        // the call; the call (open, else the bare showDialog) when one fails.
        std::vector<Tap> taps;
        // A panel shown inside another screen: the panel itself, which covers
        // that screen's controls while it is up. Unset: the newest node shown.
        std::function<engine::Node*()> panel;
        // Called before the screen opens: the state of the player who meets
        // it (no alliance for the no-alliance screen); close gives the
        // played state back.
        std::function<void()> before;
        // Called when the screen is closed: the way back a player takes,
        // or undoing a state the opener set.
        std::function<void()> close;
        // Drawn under the tutorial's guide as a player meets it: once the
        // screen has opened the guide starts from a new player's progress,
        // unless the opening played the guide that led to the screen (only
        // its target takes a tap); it ends when the screen closes.
        bool guided = false;
    };

    struct Opened {
        bool ok = false;
        engine::Node* root = nullptr;   // the screen's root node
        engine::Node* frame = nullptr;  // its dialog frame, or null
        // The screen it is shown inside, whose controls a player uses with
        // it (the battle map around its close-up), or none.
        std::vector<engine::Node*> around;
        std::string error;              // why it did not open
        std::vector<std::string> missingFiles;
        std::vector<std::string> missingTableKeys;
        std::vector<std::string> missingTextKeys;
        std::vector<std::string> problems;  // an unreachable tab and the like
        // How it opened when not as its entry says (a tap path that stopped
        // and the call that opened it instead); empty otherwise.
        std::string how;
        std::string tapStopped;  // the tap that could not be made, and why; empty when all were made
    };

    // The catalogue in tour order. Its dialog entries follow the factory's
    // creators, so it is built from the factory of the moment.
    static std::vector<Entry> catalogue();
    // The dialog types the catalogue leaves out, as no player meets them by
    // their type: the type and why (and which entry shows the screen).
    static const std::vector<std::pair<int, std::string>>& unmetDialogTypes();

    explicit ScreenTour(std::vector<Entry> entries = catalogue());

    const std::vector<Entry>& entries() const { return m_entries; }
    size_t size() const { return m_entries.size(); }

    Opened open(size_t index);
    void close(size_t index);

    // Steps the stage by 1/60 s `frames` times, calling the frame hook after
    // each step.
    void frames(int frames);
    // Called after each step (the desktop host waits a moment there so that
    // the game server's answers come in).
    void setFrameHook(std::function<void()> hook) { m_frameHook = std::move(hook); }

    // The dialog frame below a node (itself included), or null.
    static engine::Node* findFrame(engine::Node* root);
    // Where a finger takes the node, in world space: a button's touch
    // rectangle, else its content rectangle. Out: x, y, width, height.
    static void touchRect(engine::Node* node, float out[4]);
    // Sorts log lines into the three lists of `into`.
    static void sortLog(const std::vector<std::string>& lines, Opened& into);

private:
    bool openDialog(const Entry& e, Opened& out);
    bool openBox(const Entry& e, Opened& out);
    bool tapTab(const Entry& e, Opened& out);
    // Taps the entry's tap path in turn, each control once the opening of
    // what holds it has ended; false, with why in *stopped, at a tap that
    // cannot be made.
    bool tapPath(const Entry& e, Opened& out, std::string* stopped);
    bool tapOnce(const Tap& tap, Opened& out, std::string* stopped);
    // Steps until no request waits for its answer and the wait box (it takes
    // every touch) is gone.
    void waitForAnswers(Opened& out);
    // Steps until the opening under root() has ended (TourSettle) and no
    // request waits for its answer, at most a few seconds; what still runs
    // then is noted among the problems.
    void settle(const std::function<engine::Node*()>& root, Opened& out, bool waitBoxIsTheScreen = false);

    std::vector<Entry> m_entries;
    std::function<void()> m_frameHook;
    engine::Node* m_boxRoot = nullptr;  // the box open(i) showed, until close(i)
    // The sendings (TourSettle::Request::sentMs) not waited for: requests
    // already noted as unanswered, and those sent before a box opened.
    std::set<int64_t> m_notWaited;
    std::set<int> m_staleRequestIds;  // the ids of the requests noted as unanswered
    // The requests the screen waits for: unanswered, not among m_notWaited.
    std::vector<std::pair<int, int64_t>> awaitedRequests() const;
    // Notes the requests the connection gave up waiting for since the log was cleared.
    void noteTimedOutRequests(Opened& out);
};
