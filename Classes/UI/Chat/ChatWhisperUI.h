// The private conversation with one player (DialogType 13,
// "ChatWhisperUI.xml", priority -77): "1" the title bar, "3" the input bar
// (channel 3, set to the partner), "4" the message list. It lists the stored
// private messages between the player and the partner (dialogue-mode rows,
// at most 40, the oldest removed first) and appends each new one the chat
// store announces (2635) that belongs to this conversation; a line from a
// third player is not listed. A post refused with result 1 (1627) puts the
// sent text back. The title bar's close goes back to the previous dialog
// (normally the chat history window); leaving the stage forgets the partner
// and clears its unread flag. Window type 1 is the child-window variant.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "NetCenter/MsgRequest1600.h"
#include "UI/Chat/ChatScrollToEnd.h"
#include "UI/Dialog/SDialogBase.h"

class ChatInputBar;
class SScale9ButtonList;

class ChatWhisperUI : public SDialogBase {
public:
    enum EWinType { kWinDialog = 0, kWinChild = 1 };
    static constexpr const char* kLayout = "ChatWhisperUI.xml";
    static constexpr int kDialogType = 13;
    static constexpr int kPriority = -77;
    static constexpr int kPlaceholderTag = -1000;

    explicit ChatWhisperUI(EWinType type);
    ~ChatWhisperUI() override;
    // Null when initialisation fails.
    static ChatWhisperUI* create(EWinType type);

    void onEnter() override;
    void onExit() override;
    void preInit() override;
    void afterInit() override;
    void onDialogClose(engine::Node* sender, void* data) override;

    void SetTargetGuid(int64_t guid, int64_t secondId, const char* name);
    void updateChatList();
    void appendChatMessage(int sequence, const MSG_CHAT_MESSAGE& message, bool pushBack);
    engine::Node* createInfoItem(int sequence, const MSG_CHAT_MESSAGE& message);
    void onBackClick(engine::Node* sender, void* data);
    void onRecvChatMsg(engine::Object* message);
    void onRespChatPostResult(engine::Object* message);
    void startCorrectScrollToEnd();
    void stopCorrectScrollToEnd();
    void correctSrollEndPos(float dt);

    int64_t getTargetGuid() const { return m_targetGuid; }
    const std::string& getTargetName() const { return m_targetName; }
    SScale9ButtonList* getList() const { return m_list; }
    ChatInputBar* getInputBar() const { return m_inputBar; }
    EWinType getWinType() const { return m_winType; }
    bool isCorrectingScroll() const { return m_scrollToEnd.isRunning(); }

private:
    SScale9ButtonList* m_list = nullptr;  // controls of the layout while on stage
    ChatInputBar* m_inputBar = nullptr;
    int64_t m_targetGuid = -1;
    std::string m_targetName;
    ChatScrollToEnd m_scrollToEnd{"ChatWhisperUI.correct"};
    EWinType m_winType;
};
