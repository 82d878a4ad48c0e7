// One pending friend request of the requests page ("FriendAuthItem.xml"):
// "12" the portrait button (opens the player's info), "13" name, "17" level,
// "14/1" alliance emblem, "14/2" alliance name, "16" time offline, "19"
// online and "15" offline markers, "8/1" the request's number, "21" accept
// and "20" refuse. The row keeps a copy of its request; a filled row asks the
// requester's profile (1623) on each refresh and takes only the answer (1624)
// for its own guid. A row tagged -2 (the sample) does nothing on refresh.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "DataCtrl/FriendRecords.h"
#include "UI/Friend/FriendPlayerRow.h"

class FriendAuthPage;

class FriendAuthItem : public FriendPlayerRow {
public:
    static constexpr const char* kLayout = "FriendAuthItem.xml";
    static constexpr int kSampleTag = -2;
    static constexpr float kPortraitScale = 0.5f;
    static constexpr int kAccept = 0;
    static constexpr int kRefuse = 1;

    // Autoreleased; null when the base init fails.
    static FriendAuthItem* create();

    bool init() override;
    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

    // Null keeps the old copy and marks the row empty.
    void setUserInfo(FriendAuthPage* page, const MSG_RESP_ADDFRIENDAUTH* record);
    const MSG_RESP_ADDFRIENDAUTH& getUserInfo() const { return m_record; }
    bool GetUserInfoValid() const { return m_valid; }

    void onPlayerInfoClicked(engine::Node* sender, void* data);
    void onConfirmClicked(engine::Node* sender, void* data);
    void onRefuseClicked(engine::Node* sender, void* data);

private:
    FriendAuthItem();
    ~FriendAuthItem() override;
    void onProfile(const char* data) override;
    void answer(int answer);

    MSG_RESP_ADDFRIENDAUTH m_record;
    bool m_valid = false;
    FriendAuthPage* m_page = nullptr;  // the page holding the row's list
};
