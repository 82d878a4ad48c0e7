// The kill ranking page ("RankShootdownsPage.xml"): the list "3" of
// RankShootdownsItem rows, paged by 1702 and its answer 1703 (six rows a
// page, each page asked once), and the menu "10" (1 view, 2 mail, 3 visit
// the planet, 4 add as friend). The top list holds 100 rows from the first
// answer; a search lists the searched player's page and its neighbours.
// No layout element builds it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Dialog/RankPageBase.h"

class RankShootdownsItem;
class SScale9ButtonList;
class SSPopMenu;

class RankShootdownsPage : public RankPageBase {
public:
    static constexpr const char* kLayout = "RankShootdownsPage.xml";
    static constexpr int kRowsPerPage = 6;
    static constexpr int kPageFlags = 100;
    static constexpr int kTopRows = 100;
    static constexpr int kTopPageCount = 17;
    static constexpr int kMenuPriority = -200;
    static constexpr float kMenuX = 555.f;
    static constexpr float kMenuMinY = 80.f;
    static constexpr float kToastSeconds = 3.5f;
    enum MenuItem { kView = 1, kMail, kVisit, kFriend };

    explicit RankShootdownsPage(int priority);
    ~RankShootdownsPage() override;

    void onEnter() override;
    void onExit() override;
    bool initLayout() override;
    void onShow() override;
    void searchByID(int64_t playerGuid) override;
    RankSts getRankSts() override { return m_state; }
    void setRankSts(RankSts sts) override;

    void requestDataByPage(int page);
    void goTo(int index);
    void resetBtnListPosition();
    void setAllItemDirty();

    void buttonCallback(engine::Node* row, void* data);
    void onMenuView(engine::Node* sender, void* data);
    void onMenuMail(engine::Node* sender, void* data);
    void onMenuEnter(engine::Node* sender, void* data);
    void onMenuAddAsFriend(engine::Node* sender, void* data);
    void onMsgRankKillTotal(engine::Object* object);
    void updateUserInfo(engine::Object* object);

    SScale9ButtonList* getList() const { return m_list; }
    SSPopMenu* getMenu() const { return m_menu; }
    RankShootdownsItem* getSelected() const { return m_selected; }
    int getPageCount() const { return m_pageCount; }

private:
    RankShootdownsItem* makeRow(int tag);
    void centre(engine::Node* row);

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    SSPopMenu* m_menu = nullptr;
    RankShootdownsItem* m_selected = nullptr;  // a row of the list
    int m_pageCount = 0;
    int64_t m_searchedGuid = -1;
    RankSts m_state = kRankStsTop;
    std::vector<int> m_pageFlags;
};
