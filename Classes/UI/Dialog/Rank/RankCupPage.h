// The cup ranking page (layout element "RankCupPage", look "RankCupPage.xml"):
// the row list "3" of RankCupItem rows, the pop-up menu "10" (1 view, 2 mail,
// 3 friend, 4 attack) and the switch button "6/2/1/2" between the top list
// and the part around the player's own rank.
//
// In the top list the first 1705 answer makes one empty hidden row per rank
// (at most 200) and the rows fetch their six-row page (1704) as they come
// into view, each page at most once. The search state lists the own page
// and its neighbours, or the single own-rank row (tag -3) when the player
// ranks beyond the listed rows. An attack asks 1624 for the chosen player,
// then 1946, and opens the PVP dispatch dialog (47) on the 1947 answer.
// The page observes 1705 for its whole life; 1624 and 1947 only while an
// attack is prepared. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Dialog/Rank/RankListPage.h"

class CMScale9Button;
class RankCupItem;

class RankCupPage : public RankListPage {
public:
    enum MenuItem { kView = 1, kMail, kFriend, kAttack };
    static constexpr const char* kLayout = "RankCupPage.xml";
    static constexpr int kPageFlags = 200;
    static constexpr int kMaxRows = 200;
    static constexpr float kWaitSeconds = 10.f;

    explicit RankCupPage(int priority);
    ~RankCupPage() override;

    bool initLayout() override;

    void searchByID(int64_t playerGuid) override;
    void setRankSts(RankSts sts) override;

    void requestDataByPage(int page);
    void showOnlyMyRank();
    void resetBtnListPosition() {}
    bool checkAttack() const { return true; }
    void goTo(int rowTag);

    void onRowTapped(engine::Node* row, void* data);
    void onMenuView(engine::Node* sender, void* data);
    void onMenuAttack(engine::Node* sender, void* data);
    void onChangeSts(engine::Node* sender, void* data);

    void onRankCup(engine::Object* object);
    void onUserInfo(engine::Object* object);
    void onFindOpponent(engine::Object* object);

    CMScale9Button* getSwitchButton() const { return m_switch; }
    RankCupItem* getSelected() const { return m_selected; }
    int getShownPageCount() const { return m_pageCount; }
    int getLastPage() const { return m_lastPage; }
    int getOwnRank() const { return m_ownRank; }
    int64_t getSearchedGuid() const { return m_searchedGuid; }
    int getAttackPending() const { return m_attackPending; }

private:
    const MSG_RANKUSERINFO* selectedData() const override;
    bool fillRow(engine::Node* row, const MSG_RANKUSERINFO& record, bool mine) override;
    RankCupItem* makeRow(int tag, float width, float height);
    // The size of a row once its layout is loaded.
    void measureRow(float& width, float& height);

    RankCupItem* m_selected = nullptr;  // a row of the list
    CMScale9Button* m_switch = nullptr;  // a control of the layout
    int m_lastPage = 0;
    int m_ownRank = -1;
    int m_attackPending = 0;
    int64_t m_attackGuid = -1;  // the player the pending attack is for
};
