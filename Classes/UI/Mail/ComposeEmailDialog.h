// The mail compose page, tab 4 of the mail dialog (layout element
// "ComposeEmailDialog", "ComposeEmailDialog.xml"): "1/5/1" recipient,
// "1/6/1" title and "1/7/1" text inputs, "1/12" opens the friend chooser
// "14" ("14/1" its pop-up layer, "14/2/1/1" title, "14/2/3" close, "14/2/4"
// the friend list), "11/1/1" clears and "11/1/2" sends.
//
// SendEmail refuses, each with its toast and nothing sent: an empty
// recipient, the player's own name, an empty text, a text over 255 bytes or
// not valid UTF-8, a filtered word. Every mail is titled "title"; the
// recipient goes out cut at the last whole character within 31 bytes, the
// text as typed. The answer 1926 is shown as a toast; result 0 clears.
//
// The chooser asks the friend list (1605, list kind 1) page after page of
// up to 9 friends: only the page it asked for is taken, and the chain stops
// on an empty page, at ceil(total / 9) pages or when the list holds the
// total; a new press starts a new chain. Each draw with dirty data copies
// the mail dialog's recipient and title into the inputs and hides the
// chooser. Answers are observed while the page is on the stage.
// Main thread only.
#pragma once

#include <string>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class CursorTextField;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class ComposeEmailDialog : public SFileNode {
public:
    static constexpr const char* kLayout = "ComposeEmailDialog.xml";
    static constexpr float kToastSeconds = 3.5f;
    static constexpr size_t kMaxNameBytes = 31;
    static constexpr size_t kMaxTextBytes = 255;
    static constexpr int kPageSize = 9;
    static constexpr int kMaxFriends = 100;
    static constexpr int kChooseSound = 30;

    static ComposeEmailDialog* create(int priority);
    explicit ComposeEmailDialog(int priority);
    ~ComposeEmailDialog() override;

    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void visit() override;

    void SendEmail(engine::Node* sender, void* data);
    void Clear(engine::Node* sender, void* data);
    void ClearContent();
    void onRespSendEmail(engine::Object* message);
    void ChooseFriendName(engine::Node* sender, void* data);
    // Null starts a new chain; else one answer 1606.
    void LoadUserList(engine::Object* message);
    void onFriendList(engine::Object* message);
    void SetFriendName(engine::Node* row, void* data);
    void OnFriendListClose(engine::Node* sender, void* data);
    void onClickTouchCloseLayer(engine::Node* sender, void* data);

    // The last whole UTF-8 character within `limit` bytes.
    static std::string cutUtf8(const std::string& text, size_t limit);

    CursorTextField* getNameInput() const { return m_name; }
    CursorTextField* getTitleInput() const { return m_title; }
    CursorTextField* getTextInput() const { return m_text; }
    engine::Node* getChooser() const { return m_chooser; }
    SScale9ButtonList* getFriendList() const { return m_list; }
    int getFriendPage() const { return m_page; }
    int getFriendTotal() const { return m_total; }

private:
    CursorTextField* m_name = nullptr;  // controls of the layout
    CursorTextField* m_title = nullptr;
    CursorTextField* m_text = nullptr;
    engine::LabelTTF* m_chooserTitle = nullptr;
    engine::Node* m_chooser = nullptr;
    SScale9ButtonList* m_list = nullptr;
    CMScale9Button* m_choose = nullptr;
    std::string m_storedName;
    std::string m_storedTitle;
    int m_page = 0;
    int m_total = 0;
    int m_wantPage = -1;  // the page the chain waits for, -1 none
};

class ComposeEmailDialogFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
