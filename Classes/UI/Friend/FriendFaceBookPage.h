// The Facebook friends page of the friends dialog (layout element
// "FriendFaceBookPage", "FriendFaceBookPage.xml"): "3" one row per Facebook
// friend who does not play yet, in Facebook id order. Showing the page asks
// the host for the friends when the player signed in through Facebook
// ("LoginType" 1), else toasts; each 2649 while on stage rebuilds the rows.
// Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Friend/FriendPageBase.h"
#include "engine/Geometry.h"

class SScale9ButtonList;

class FriendFaceBookPage : public FriendPageBase {
public:
    static constexpr const char* kLayout = "FriendFaceBookPage.xml";
    static constexpr int kFacebookLogin = 1;
    static constexpr int kNoLogin = 4;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kWaitSeconds = 10.f;

    static FriendFaceBookPage* create(int priority);
    explicit FriendFaceBookPage(int priority);
    ~FriendFaceBookPage() override;

    bool initLayout() override;
    void onShow() override;
    void onEnter() override;
    void onExit() override;

    void onRevFBFriendsNotInGame(engine::Object* message);
    void updateFriendList();

    SScale9ButtonList* getList() const { return m_list; }

private:
    SScale9ButtonList* m_list = nullptr;  // control of the layout
    engine::Size2 m_rowSize;
};

class FriendFaceBookPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
