// One found or recommended player of the search page ("FriendSearchItem.xml"):
// "12" the portrait button (opens the player's info), "13" name, "17" level,
// "14/1" alliance emblem, "14/2" alliance name, "8/1" the entry's number,
// "20" add as friend. A filled row asks the player's profile (1623) on each
// refresh and takes only the answer (1624) for its own guid. A row tagged -2
// (the sample) does nothing on refresh. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "DataCtrl/FriendRecords.h"
#include "UI/Friend/FriendPlayerRow.h"

class FriendSearchPage;

class FriendSearchItem : public FriendPlayerRow {
public:
    static constexpr const char* kLayout = "FriendSearchItem.xml";
    static constexpr int kSampleTag = -2;
    static constexpr float kPortraitScale = 0.5f;

    // Autoreleased; null when the base init fails.
    static FriendSearchItem* create();

    bool init() override;
    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

    // Null keeps the old copy and marks the row empty.
    void setUserInfo(FriendSearchPage* page, const SearchPlayerInfo* entry);
    const SearchPlayerInfo& getUserInfo() const { return m_entry; }
    bool GetUserInfoValid() const { return m_valid; }

    void onPlayerInfoClicked(engine::Node* sender, void* data);
    void onAddFriendClicked(engine::Node* sender, void* data);

private:
    FriendSearchItem();
    ~FriendSearchItem() override;

    SearchPlayerInfo m_entry;
    bool m_valid = false;
    FriendSearchPage* m_page = nullptr;  // the page holding the row's list
};
