// A confirmation popup for one pending friend request ("FriendPassAuth.xml",
// touch priority -2100, on the main HUD at z 201): "2/1" the requester's
// portrait, "2/2" the name in white followed by "FriendText11" in cyan (the
// name escaped for the mark-up), "2/3" accept and "2/0" close. Either button
// drops the request from FriendInfoCtrl, answers it with 1620 (0 accept,
// 1 refuse) and removes the popup; a second tap does nothing. Nothing in the
// game opens it yet. Main thread only.
#pragma once

#include "DataCtrl/FriendRecords.h"
#include "UI/Dialog/SDialogBase.h"

class CMButton;
class CMScale9Button;

class FriendPassAuth : public SDialogBase {
public:
    static constexpr int kPriority = -2100;
    static constexpr int kZOrder = 201;
    static constexpr const char* kLayout = "FriendPassAuth.xml";
    static constexpr const char* kMarkup = "<font color='#FFFFFF'>%s</font><font color='#06f6ff'>%s</font>";

    // Autoreleased popup of the request (its own copy); null on failure.
    static FriendPassAuth* create(const MSG_RESP_ADDFRIENDAUTH& request);
    // Builds the popup on the main HUD, centred; null on failure.
    static FriendPassAuth* show(const MSG_RESP_ADDFRIENDAUTH& request);

    void afterInit() override;
    void onShowActionEnd() override {}

    void onAcceptClicked(engine::Node* sender, void* data);
    void onCloseClicked(engine::Node* sender, void* data);

    const MSG_RESP_ADDFRIENDAUTH& getRequest() const { return m_request; }
    CMScale9Button* getAcceptButton() const { return m_accept; }
    CMButton* getCloseButton() const { return m_close; }

private:
    FriendPassAuth();
    ~FriendPassAuth() override = default;
    void fill();
    void answer(int reply);

    MSG_RESP_ADDFRIENDAUTH m_request;
    CMScale9Button* m_accept = nullptr;  // controls of the layout
    CMButton* m_close = nullptr;
    bool m_answered = false;
};
