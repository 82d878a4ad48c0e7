// One friend of the in-game friends page ("FriendGameItem.xml"): "12" the
// portrait button (opens the player's info), "13" name, "17" level, "14/1"
// alliance emblem, "14/2" alliance name, "16" time offline, "18" the entry's
// second text, "19" online and "15" offline markers, "8/1" the profile's
// number. The row keeps a copy of its friend entry; a row without one asks
// its page for the page of five it belongs to when drawn. A filled row asks
// the friend's profile (1623) on each refresh and takes only the answer
// (1624) for its own guid. A row tagged -2 (the sample) does nothing on
// refresh. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "DataCtrl/FriendRecords.h"
#include "UI/Friend/FriendPlayerRow.h"

class FriendGamePage;

class FriendGameItem : public FriendPlayerRow {
public:
    static constexpr const char* kLayout = "FriendGameItem.xml";
    static constexpr int kSampleTag = -2;
    static constexpr float kPortraitScale = 0.5f;

    // Autoreleased; null when the base init fails.
    static FriendGameItem* create();

    bool init() override;
    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

    // Null keeps the old copy and marks the row empty.
    void setUserInfo(FriendGamePage* page, const FriendChatUserInfo* entry);
    const FriendChatUserInfo& getUserInfo() const { return m_entry; }
    bool GetUserInfoValid() const { return m_valid; }
    void setFightStatus(bool fighting);
    bool getFightStatus() const { return m_fight; }

    void onPlayerInfoClicked(engine::Node* sender, void* data);

private:
    FriendGameItem();
    ~FriendGameItem() override;
    void onProfile(const char* data) override;

    FriendChatUserInfo m_entry;
    bool m_valid = false;
    bool m_fight = false;
    FriendGamePage* m_page = nullptr;  // the page holding the row's list
};
