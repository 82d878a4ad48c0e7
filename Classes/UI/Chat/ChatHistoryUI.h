// The chat window (DialogType 12, "ChatHistoryUI.xml", priority -77): four
// tabs "3/1" to "3/4" (tags 1-4) over the channels 0-3 of the chat store.
// Tabs 1-3 show panel "41" (list "8", input bar "7"; tab 1 also lists the
// channels above 4), tab 4 panel "42" (list "8": one row per private
// conversation, newest first; a tap opens the private chat). Lists keep at
// most 40 rows and follow new lines (2635) only while scrolled to the end;
// the icon "3/4/1" blinks on new private messages (2643) until tab 4 is
// filled. A tap on another player's message, or on a player link, opens the
// menu "9": view, mail, go to (asks the player's record, 1623, and keeps its
// position from 1624), private chat, add as friend (1601; the tip of 1602),
// invite (own message: the tip of code 100; another player's: nothing).
// requestMapArea and doEnterStart move the view to a kept position once its
// map area (1251) arrives; no menu action starts them. A post refused with
// result 1 (1627) puts the sent text back. The current channel survives a
// stay on the back stack; clearCacheData starts the next entry on tab 1.
// Window type 1 is the child-window variant. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "NetCenter/MsgRequest1600.h"
#include "UI/Chat/ChatScrollToEnd.h"
#include "UI/Dialog/SDialogBase.h"

class ChatInputBar;
class SScale9ButtonList;
class SScale9ToggleButton;
class SSPopMenu;
struct MSG_RESP_MAPAREA_TMP;

class ChatHistoryUI : public SDialogBase {
public:
    enum EWinType { kWinDialog = 0, kWinChild = 1 };
    static constexpr const char* kLayout = "ChatHistoryUI.xml";
    static constexpr int kDialogType = 12;
    static constexpr int kPriority = -77;
    static constexpr int kPlaceholderTag = -1000;
    static constexpr int kTabCount = 4;
    static constexpr float kToastSeconds = 3.5f;

    explicit ChatHistoryUI(EWinType type);
    ~ChatHistoryUI() override;
    // Null when initialisation fails.
    static ChatHistoryUI* create(EWinType type);

    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override {}
    void clearCacheData() override;
    void preInit() override;
    void afterInit() override;
    void onDialogClose(engine::Node* sender, void* data) override;

    void setTab(int tab);
    void setDefaultInputText(const char* text);
    void pastePropItem(int id, const char* name, int pasteType);
    void updateChatList();
    void updateData(int channel);
    void updateChatList(int sequence, const MSG_CHAT_MESSAGE& message);
    void appendChatMessage(int sequence, const MSG_CHAT_MESSAGE& message, bool pushBack);
    engine::Node* createInfoItem(int sequence, const MSG_CHAT_MESSAGE& message);
    void clearList();

    void onTypeButtonClick(engine::Node* sender, void* data);
    void onLongClickListItem(engine::Node* sender, void* data);
    void onHrefClicked(engine::Node* sender, void* data);
    void onPopMenuItemClicked(engine::Node* sender, void* data);
    // data: the touch point (engine::Vec2*) in the menu's parent's space.
    void onPopMenuClose(engine::Node* sender, void* data);

    void adjustPopMenuItem(int sequence);
    void setPopmenuTitle(const char* text);
    void onClickMenuItem(int tag, const MSG_CHAT_MESSAGE& message);
    void onClickViewMenuItem(const MSG_CHAT_MESSAGE& message);
    void onClickMailMenuItem(const MSG_CHAT_MESSAGE& message);
    void onClickEnterMenuItem(const MSG_CHAT_MESSAGE& message);
    void onClickWhisperMenuItem(const MSG_CHAT_MESSAGE& message);
    void onClickAddAsFriendMenuItem(const MSG_CHAT_MESSAGE& message);
    void onClickInviteJoinCorpsMenuItem(const MSG_CHAT_MESSAGE& message);
    static void showAddFriendResultTip(int code);
    static void showInviteJoinCorpsResultTip(int code, const char* name);

    void startCorrectScrollToEnd();
    void stopCorrectScrollToEnd();
    void correctSrollEndPos(float dt);
    void startNewWhisperMsgAction();

    void requestMapArea(int64_t galaxyId);
    void doEnterStart(const MSG_RESP_MAPAREA_TMP& entry);

    void registerNetMessage(int id, engine::NotifyFn handler);
    void unregisterNetMessage(int id);
    void onRecvAddFriendRespMsg(engine::Object* message);
    void onRecvChatMsg(engine::Object* message);
    void onRecvNewWhipserMsg(engine::Object* message);
    void onRespChatPostResult(engine::Object* message);
    void onRecvUserInfo(engine::Object* message);
    void onRecvMapAreaMsg(engine::Object* message);

    int getCurrentChannel() const { return m_channel; }
    int getSelectedTabKey() const { return m_selectedTab; }
    int getSelectedMessage() const { return m_selected; }
    bool isMenuFromLink() const { return m_menuFromLink; }
    const std::vector<std::string>& getLinkArgs() const { return m_linkArgs; }
    int64_t getTargetGuid() const { return m_targetGuid; }
    int64_t getTargetPosition() const { return m_targetPosition; }
    void setTargetPosition(int64_t position) { m_targetPosition = position; }
    int getRequestedRegion() const { return m_region; }
    SScale9ButtonList* getCurrentList() const { return m_list; }
    SScale9ButtonList* getPublicList() const { return m_publicList; }
    SScale9ButtonList* getPrivateList() const { return m_privateList; }
    ChatInputBar* getInputBar() const { return m_inputBar; }
    SSPopMenu* getPopMenu() const { return m_menu; }
    engine::Node* getNewWhisperIcon() const { return m_icon; }
    SScale9ToggleButton* getTabButton(int key) const;
    EWinType getWinType() const { return m_winType; }
    bool isCorrectingScroll() const { return m_scrollToEnd.isRunning(); }

private:
    static int64_t ownGuid();
    void resetMenuState();

    std::map<int, SScale9ToggleButton*> m_tabs;  // controls of the layout while on stage
    SScale9ButtonList* m_list = nullptr;
    engine::Node* m_publicPanel = nullptr;
    engine::Node* m_privatePanel = nullptr;
    SScale9ButtonList* m_publicList = nullptr;
    SScale9ButtonList* m_privateList = nullptr;
    ChatInputBar* m_inputBar = nullptr;
    SSPopMenu* m_menu = nullptr;
    engine::Node* m_icon = nullptr;
    bool m_menuFromLink = false;
    int m_selected = -1;
    std::vector<std::string> m_linkArgs;
    int m_selectedTab = -1;
    ChatScrollToEnd m_scrollToEnd{"ChatHistoryUI.correct"};
    int m_channel = -1;
    int64_t m_targetPosition = -1;
    int64_t m_targetGuid = -1;
    int m_region = -1;
    EWinType m_winType;
};
