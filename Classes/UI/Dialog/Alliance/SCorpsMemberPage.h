// The alliance member tab page of the member dialog: the layout element
// "SCorpsMemberPage", its look "SCorpsMemberPage.xml" loaded on its first
// visible draw at the element's priority - 1: the member list "1" and the
// pop-up menu "2" (1 visit, 2 mail, 3 private chat, 4 friendship, 5 promote,
// 6 demote, 7 expel). Each showing asks for the alliance again and observes
// 1559 (the list is rebuilt once the controller holds every member) and
// 1571 (a job changed). A tap on another member's row opens the menu with
// the entries the player's job allows; the rights are display only, the
// server decides. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SCorpsMemberPageItem;
class SScale9ButtonList;
class SSPopMenu;

class SCorpsMemberPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMemberPage.xml";
    static constexpr int kLeaderJob = 3;
    static constexpr float kToastSeconds = 3.5f;
    enum Entry { kVisit = 1, kMail, kWhisper, kFriend, kPromote, kDemote, kExpel };

    explicit SCorpsMemberPage(int priority);
    ~SCorpsMemberPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void onButtonClick(engine::Node* row, void* data);
    void onMenuClick(engine::Node* button, void* data);
    void onMsgBoxAccept(engine::Node* box, void* code);
    void onMakeSureTransLeader(engine::Node* box, void* code);
    void onNetMsg(engine::Object* object);

    SScale9ButtonList* getList() const { return m_list; }
    SSPopMenu* getMenu() const { return m_menu; }
    SCorpsMemberPageItem* getSelected() const { return m_selected; }

private:
    void rebuild();
    void askToConfirm(const std::string& text, engine::CallNDFn callback);

    int m_visit = 0;
    int m_pendingAction = 0;                 // 0 expel, 1 demote, 2 promote
    SScale9ButtonList* m_list = nullptr;     // controls of the layout
    SSPopMenu* m_menu = nullptr;
    SCorpsMemberPageItem* m_selected = nullptr;  // a row of the list
};

class SCorpsMemberPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
