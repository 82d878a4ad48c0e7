// The friend requests page of the friends dialog (layout element
// "FriendAuthPage", "FriendAuthPage.xml"): "3" one row per pending request,
// newest first, "5/1/3" the friend count "%d/%d" against the limit 100.
// Showing the page rebuilds the rows from the stored requests and follows
// new ones (1619) until it is hidden. Answering a row drops it and renumbers
// the others. Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Friend/FriendPageBase.h"
#include "engine/Geometry.h"

class FriendAuthItem;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class FriendAuthPage : public FriendPageBase {
public:
    static constexpr const char* kLayout = "FriendAuthPage.xml";
    static constexpr int kMaxFriends = 100;

    static FriendAuthPage* create(int priority);
    explicit FriendAuthPage(int priority);
    ~FriendAuthPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void onEnter() override;
    void onExit() override;

    // The message, when given, is not read.
    void updateFriendList(engine::Object* message);
    void removeSearchItem(FriendAuthItem* row);

    SScale9ButtonList* getList() const { return m_list; }

private:
    engine::Size2 rowSize();

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::LabelTTF* m_count = nullptr;
    engine::LabelTTF* m_hint = nullptr;  // "6", shown while no request waits; optional
};

class FriendAuthPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
