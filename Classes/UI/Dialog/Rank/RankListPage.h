// What the two player ranking pages (RankCupPage, RankShootdownsPage)
// share: the row list "3" paged six rows a page (each page asked once), the
// pop-up menu "10" (touch priority -200) beside a tapped row with the
// player's name, its view, mail and add-as-friend items, the rows filled
// from an answer (the searched player's row centred and marked as the
// player's own) and the top and search states. Main thread only.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "UI/Dialog/Rank/RankPageBase.h"

class SScale9ButtonList;
class SSPopMenu;
struct MSG_RANKUSERINFO;

class RankListPage : public RankPageBase {
public:
    static constexpr int kRowsPerPage = 6;
    static constexpr int kMenuPriority = -200;
    static constexpr float kMenuX = 555.f;
    static constexpr float kMenuMinY = 80.f;
    static constexpr float kToastSeconds = 3.5f;

    void onShow() override;
    RankSts getRankSts() override { return m_state; }
    void setAllItemDirty();

    void onMenuView(engine::Node* sender, void* data);
    void onMenuMail(engine::Node* sender, void* data);
    void onMenuFriend(engine::Node* sender, void* data);

    SScale9ButtonList* getList() const { return m_list; }
    SSPopMenu* getMenu() const { return m_menu; }

protected:
    RankListPage(const char* fileName, int priority, int pageFlags);

    // The chosen row's record; null without one.
    virtual const MSG_RANKUSERINFO* selectedData() const = 0;
    // Gives a row of this page its record (marking it the player's own when
    // `mine`); false for any other node.
    virtual bool fillRow(engine::Node* row, const MSG_RANKUSERINFO& record, bool mine) = 0;

    // The layout, its list calling `onRow` and its menu calling the four
    // handlers (items 1 to 4); false (logged as `who`'s) when it does not load.
    bool loadList(const char* who, engine::CallNDFn onRow, const engine::CallNDFn (&items)[4]);
    // No rows, no pages asked; the top state asks its first page.
    void resetRows(RankSts sts);
    // True once for a page of the top list the page may ask for.
    bool takePage(int page);
    // The row tag goTo means: -2 the first row, -1 the first of the last page.
    int rowTagFor(int index) const;
    // The row at the list's centre.
    void scrollToRow(engine::Node* row);
    // The menu beside the row, titled with the player's name; false without
    // a list or a menu.
    bool showMenuBeside(engine::Node* row, const MSG_RANKUSERINFO& record);
    // The answer's rows of `page`.
    void fillRows(int page, const MSG_RANKUSERINFO* rows, int count);
    // fillRow for rows of type Item.
    template <class Item>
    static bool fillItem(engine::Node* node, const MSG_RANKUSERINFO& record, bool mine) {
        auto* row = dynamic_cast<Item*>(node);
        if (!row) return false;
        row->setDataInfo(record);
        if (mine) row->setIsMeFlag(true);
        return true;
    }
    // The tapped row when it is an Item with a record; a row without one
    // clears `selected`.
    template <class Item>
    static Item* tappedItem(engine::Node* node, Item*& selected) {
        auto* row = dynamic_cast<Item*>(node);
        if (!row) return nullptr;
        if (!row->getDataInfo()) {
            selected = nullptr;
            return nullptr;
        }
        return row;
    }
    static int64_t ownGuid();
    static void toast(const char* key);
    template <typename T>
    static T fieldAt(const char* data, size_t at) {
        T v{};
        std::memcpy(&v, data + at, sizeof(T));
        return v;
    }

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    SSPopMenu* m_menu = nullptr;
    int m_pageCount = 0;
    int64_t m_searchedGuid = -1;
    RankSts m_state = kRankStsTop;
    std::vector<int> m_pageFlags;

private:
    int m_pageFlagCount;
};
