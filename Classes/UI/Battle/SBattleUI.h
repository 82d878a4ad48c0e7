// The battle hub (dialog type 42, "SBattleUI.xml" at touch priority -75):
// the page container "5" holds the pages by tag (1 normal instances, 2
// restricted instances, 3 a page centred when shown, 5 the league match
// page); "6" is the league ranking page and "7" the league result page.
// Opened only through show, which switches to the hub when a dialog is
// current, selects the page and plays sound 42; leaving plays sound 41. The
// hub sends no request and observes nothing. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

struct MSG_RESP_MATCH_RESULT;
class RankPageBase;
class SBattleUILeagueResultPage;

class SBattleUI : public SDialogBase {
public:
    static constexpr int kDialogType = 42;
    static constexpr const char* kLayout = "SBattleUI.xml";
    static constexpr int kTouchPriority = -75;
    static constexpr int kSound = 42;
    static constexpr int kCloseSound = 41;
    enum Page { kInstancePage = 1, kRestrictedPage = 2, kCentredPage = 3, kLeagueMatchPage = 5 };

    // Opens the hub (switching to it when a dialog is current), then
    // setSelItem on it and sound 42.
    static void show(int page, int item);

    SBattleUI();
    ~SBattleUI() override;

    void preInit() override;
    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    // Opened by type alone (no page chosen before its first draw): the
    // instance page, the hub's first.
    void visit() override;

    // Stores both, then shows the page tagged `page` in "5" and loads its
    // layout at once; an item of 0 or more is selected on the instance pages.
    void setSelItem(int page, int item);
    // The ranking page at "6", shown and loaded, in its top state; without
    // one there, a log line and nothing else. The argument is not used.
    void showRank(int unused);
    // The result page at "7", shown and loaded, given the record.
    void showResult(const MSG_RESP_MATCH_RESULT* result);

    int getDefaultDefaultSeltEctypeId() const { return m_selItem; }
    int getSelectedPage() const { return m_selPage; }
    // The child of "5" tagged `page`, or null.
    engine::Node* getPage(int page);
    RankPageBase* getRankPage() const { return m_rankPage; }
    SBattleUILeagueResultPage* getResultPage() const { return m_resultPage; }

private:
    static void showAndLoad(engine::Node* page);

    RankPageBase* m_rankPage = nullptr;                 // "6"
    SBattleUILeagueResultPage* m_resultPage = nullptr;  // "7"
    int m_selPage = -1;
    int m_selItem = -1;
};
