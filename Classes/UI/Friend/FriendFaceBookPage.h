// The Facebook friends page of the friends dialog (layout element
// "FriendFaceBookPage", "FriendFaceBookPage.xml"): "3" one row per Facebook
// friend who does not play yet, in Facebook id order. Showing the page asks
// the host for the friends when the player signed in through Facebook
// ("LoginType" 1), else toasts; each 2649 while on stage rebuilds the rows.
// "4", a hint, shows while the list holds no row and no answer is awaited:
// how to sign in for a player who did not sign in through Facebook, else
// that no friend waits for an invitation.
// Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Friend/FriendPageBase.h"
#include "engine/Geometry.h"

class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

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
    // The hint's text and whether it shows, for the list as it stands.
    void showHintIfEmpty();

    SScale9ButtonList* getList() const { return m_list; }

private:
    SScale9ButtonList* m_list = nullptr;  // control of the layout
    engine::LabelTTF* m_hint = nullptr;   // control "4", optional
    engine::Size2 m_rowSize;
};

class FriendFaceBookPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
