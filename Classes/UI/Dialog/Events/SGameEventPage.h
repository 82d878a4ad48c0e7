// The game-event page of the activities dialog: one SGameEventPageItem row
// per announcement of type 1, 2 or 3 that the HTTP services keep, tagged
// with its index in the whole list; a tap opens SGameEventInfoBox for it.
// Layout "SGameEventPage.xml" with the list "1"; the layout element
// "SGameEventPage" builds it (SGameEventPageFactory). Rows are rebuilt at
// every data refresh. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SScale9ButtonList;

class SGameEventPage : public SFileNode {
public:
    explicit SGameEventPage(int priority);
    ~SGameEventPage() override;

    // Announcement types the page lists: 1 important, 2 hot, 3 recommended.
    static bool isListed(int type) { return type >= 1 && type <= 3; }

    bool initLayout() override;
    void updateData() override { loadEventList(); }
    void onEnter() override;
    void onExit() override;

    void loadEventList();
    void onItemClicked(engine::Node* sender, void* data);
    SScale9ButtonList* getList() const { return m_list; }

private:
    SScale9ButtonList* m_list = nullptr;  // layout node, owned by the layout
};
