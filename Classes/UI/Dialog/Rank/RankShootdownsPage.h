// The kill ranking page ("RankShootdownsPage.xml"): the list "3" of
// RankShootdownsItem rows, paged by 1702 and its answer 1703 (six rows a
// page, each page asked once), and the menu "10" (1 view, 2 mail, 3 visit
// the planet, 4 add as friend). The top list holds 100 rows from the first
// answer; a search lists the searched player's page and its neighbours.
// No layout element builds it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Dialog/Rank/RankListPage.h"

class RankShootdownsItem;

class RankShootdownsPage : public RankListPage {
public:
    static constexpr const char* kLayout = "RankShootdownsPage.xml";
    static constexpr int kPageFlags = 100;
    static constexpr int kTopRows = 100;
    static constexpr int kTopPageCount = 17;
    enum MenuItem { kView = 1, kMail, kVisit, kFriend };

    explicit RankShootdownsPage(int priority);
    ~RankShootdownsPage() override;

    void onEnter() override;
    void onExit() override;
    bool initLayout() override;
    void searchByID(int64_t playerGuid) override;
    void setRankSts(RankSts sts) override;

    void requestDataByPage(int page);
    void goTo(int index);
    void resetBtnListPosition();

    void buttonCallback(engine::Node* row, void* data);
    void onMenuEnter(engine::Node* sender, void* data);
    void onMenuAddAsFriend(engine::Node* sender, void* data) { onMenuFriend(sender, data); }
    void onMsgRankKillTotal(engine::Object* object);
    void updateUserInfo(engine::Object* object);

    RankShootdownsItem* getSelected() const { return m_selected; }
    int getPageCount() const { return m_pageCount; }

private:
    const MSG_RANKUSERINFO* selectedData() const override;
    bool fillRow(engine::Node* row, const MSG_RANKUSERINFO& record, bool mine) override;
    RankShootdownsItem* makeRow(int tag);

    RankShootdownsItem* m_selected = nullptr;  // a row of the list
};
