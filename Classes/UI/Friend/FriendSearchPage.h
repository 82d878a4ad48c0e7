// The friend search page of the friends dialog (layout element
// "FriendSearchPage", "FriendSearchPage.xml"): "3" one row per found or
// recommended player, "1/4/1/1" the player id to search for, "1/4/2" search,
// "1/4/3" new recommendations, "5/1/2" the list title. Searching (1629) and
// asking for recommendations (1633) each cool down for 100 ticks of 0.1
// seconds while the page is on stage; answers 1630 add rows, 1631 toasts the
// error. Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Friend/FriendPageBase.h"
#include "engine/Geometry.h"

class CMScale9Button;
class CursorTextField;
class FriendSearchItem;
class SScale9ButtonList;
struct SearchPlayerInfo;
namespace engine {
class LabelTTF;
}

class FriendSearchPage : public FriendPageBase {
public:
    static constexpr const char* kLayout = "FriendSearchPage.xml";
    static constexpr int kCoolDownTicks = 100;
    static constexpr float kTick = 0.1f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr int kSearchResults = 0;
    static constexpr int kRecommended = 1;

    static FriendSearchPage* create(int priority);
    explicit FriendSearchPage(int priority);
    ~FriendSearchPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void onEnter() override;
    void onExit() override;

    void onSearchFriend(engine::Node* sender, void* data);
    void onRefreshRecommendFriend(engine::Node* sender, void* data);
    void updateFriendList(engine::Object* message);
    void updateIntroduceList();
    void onRecvErrorCode(engine::Object* message);
    void removeSearchItem(FriendSearchItem* row);
    void setSearchDelayTime(int count) { m_searchCount = count; }
    void setRefreshDelayTime(int count) { m_refreshCount = count; }
    void updateDelayTime(float elapsed);
    void setListType(int type);
    // "7", a hint, shows while the list holds no row and no answer is
    // awaited: what to do to find players.
    void showHintIfEmpty();

    SScale9ButtonList* getList() const { return m_list; }
    CursorTextField* getTextField() const { return m_field; }
    int getSearchDelayTime() const { return m_searchCount; }
    int getRefreshDelayTime() const { return m_refreshCount; }
    int getListType() const { return m_listType; }

private:
    engine::Size2 rowSize();
    void addRow(const SearchPlayerInfo& entry, const engine::Size2& size);
    static void coolDown(CMScale9Button* button, int& count, float elapsed, const char* ready,
                         const char* cooling);

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    CursorTextField* m_field = nullptr;
    CMScale9Button* m_search = nullptr;
    CMScale9Button* m_refresh = nullptr;
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_hint = nullptr;  // control "7", optional
    int m_searchCount = 0;
    int m_refreshCount = 0;
    int m_listType = kRecommended;
};

class FriendSearchPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
