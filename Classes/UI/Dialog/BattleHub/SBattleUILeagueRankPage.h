// The league ranking page of the battle hub (layout element
// "SBattleUILeagueRankPage" on "SBattleUILeagueRankPage.xml"): a list "1" of
// SBattleUILeagueRankItem rows, ten to a page, with the my-rank "3/1/1" and
// top-list "3/1/2" buttons and the search "4/1/1" with its text "4/1/2/1".
//
// State 0 lists the top players (at most ten pages): the first 1707 answer
// makes the rows and each page is asked (1706) once, when its first row is
// drawn. State 1 asks for the page that holds the player (page -1), then
// the pages before and after it that exist, and centres the list on the
// player's row once. Each showing starts again in state 0. The page
// observes 1707 while shown. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Dialog/Rank/RankPageBase.h"
#include "engine/Geometry.h"

class CMScale9Button;
class CursorTextField;
class SBattleUILeagueRankItem;
class SScale9ButtonList;

class SBattleUILeagueRankPage : public RankPageBase {
public:
    static constexpr const char* kLayout = "SBattleUILeagueRankPage.xml";
    static constexpr int kRowsPerPage = 10;
    static constexpr int kTopPages = 10;
    static constexpr float kToastSeconds = 3.5f;
    // Pages past this are not listed (their row tags would not fit an int).
    static constexpr int kMaxPage = 1000000;

    explicit SBattleUILeagueRankPage(int priority);
    ~SBattleUILeagueRankPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void searchByID(int64_t playerGuid) override;
    RankSts getRankSts() override { return m_state; }
    void setRankSts(RankSts sts) override;

    void requestDataByPage(int page);
    void resetBtnListPosition();
    void setAllItemDirty();
    void goTo(int rowTag);

    void onSearClickClick(engine::Node* sender, void* data);
    void onMyClickClick(engine::Node* sender, void* data);
    void onTop100ClickClick(engine::Node* sender, void* data);
    void onCloseClick(engine::Node* sender, void* data);

    void onMsgRankMatch(engine::Object* object);

    SScale9ButtonList* getList() const { return m_list; }
    CMScale9Button* getMyRankButton() const { return m_myButton; }
    CMScale9Button* getTopButton() const { return m_topButton; }
    int getPageCount() const { return m_pageCount; }
    int getLastPage() const { return m_lastPage; }
    int64_t getOwnGuid() const { return m_ownGuid; }
    const engine::Size2& getRowSize() const { return m_rowSize; }

private:
    SBattleUILeagueRankItem* makeRow(int tag);
    void centreOn(engine::Node* row);
    void showButtons(bool myRank);

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    CMScale9Button* m_searchButton = nullptr;
    CMScale9Button* m_myButton = nullptr;
    CMScale9Button* m_topButton = nullptr;
    CursorTextField* m_searchText = nullptr;
    int m_pageCount = 0;
    int m_lastPage = 0;
    int64_t m_ownGuid = -1;
    RankSts m_state = kRankStsTop;
    std::vector<int> m_pageFlags;
    engine::Size2 m_rowSize;
};

class SBattleUILeagueRankPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
