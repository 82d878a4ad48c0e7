// The in-game friends page of the friends dialog (layout element
// "FriendGamePage", "FriendGamePage.xml"): "3" the friend list, "5/1/3" the
// count "%d/%d" against the limit 100, "10" the row menu (tags 1 whisper,
// 2 mail, 3 delete).
//
// The page builds one empty row per friend (at most 100) as soon as an
// answer 1606 names the total; each row drawn without its friend asks for
// its page of five (1605 with (page, 0, 0)) once, pages 0 to 19, until the
// rows are invalidated. Showing the page, a change (2648) and a removal
// (1604) reload page 0 under the wait box. A delete is confirmed first.
// Main thread only.
#pragma once

#include <cstdint>

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Friend/FriendPageBase.h"
#include "engine/Geometry.h"

class FriendGameItem;
class SSPopMenu;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class FriendGamePage : public FriendPageBase {
public:
    static constexpr const char* kLayout = "FriendGamePage.xml";
    static constexpr int kRowsPerPage = 5;
    static constexpr int kMaxPages = 20;
    static constexpr int kMaxFriends = 100;
    static constexpr int kMenuPriority = -200;
    static constexpr float kMenuX = 555.f;
    static constexpr float kMenuLowestY = 80.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr int kDeleteSound = 15;

    static FriendGamePage* create(int priority);
    explicit FriendGamePage(int priority);
    ~FriendGamePage() override;

    bool initLayout() override;
    void onShow() override;
    void onEnter() override;
    void onExit() override;

    void updateFriendList(engine::Object* message);
    void updateFriendInfo(engine::Object* message);
    void onRevFBFriendsInGame(engine::Object* message);
    void requestCurPageByIndex(int rowIndex);
    static int getPageByIndex(int rowIndex) { return rowIndex / kRowsPerPage; }
    void setAllItemDirty();
    void clearAllItem();
    void buttonCallback(engine::Node* row, void* data);
    void onMenuWhisper(engine::Node* sender, void* data);
    void onMenuMail(engine::Node* sender, void* data);
    void onMenuDelete(engine::Node* sender, void* data);
    // data points at the box's answer (1 Cancel).
    void onConfirmDelete(engine::Node* sender, void* data);
    void removeCurChooseItem();

    SScale9ButtonList* getList() const { return m_list; }
    SSPopMenu* getMenu() const { return m_menu; }
    FriendGameItem* getChosenRow() const { return m_chosen; }
    int getRowCount() const { return m_rowCount; }
    bool isPageRequested(int page) const { return page >= 0 && page < kMaxPages && m_requested[page] != 0; }
    int64_t getChosenGuid() const { return m_chosenGuid; }

private:
    void addEmptyRow();
    void setCountLabel(int count);
    engine::Size2 rowSize();

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::LabelTTF* m_count = nullptr;
    SSPopMenu* m_menu = nullptr;
    FriendGameItem* m_chosen = nullptr;  // a row of m_list or null
    int m_rowCount = 0;
    unsigned char m_requested[kMaxPages] = {};
    int64_t m_chosenGuid = -1;
    int64_t m_chosenSecondId = -1;
    engine::Size2 m_rowSize;
    bool m_haveRowSize = false;
};

class FriendGamePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
