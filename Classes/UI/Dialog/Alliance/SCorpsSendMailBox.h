// The alliance-mail box of the information page (layout element
// "SCorpsSendMailBox", look "SCorpsSendMailBox.xml"): the text "3/1",
// cancel "4", send "5", the mails sent today "6" (10 minus the mails left,
// refreshed on each opening) and the label "7" as the layout has it. Send
// mails every member (1664, the text cut to what the record holds on a
// character boundary; the request uses one of the stored mails left); send
// and cancel hide the box, which keeps the typed text. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class CursorTextField;

class SCorpsSendMailBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsSendMailBox.xml";
    static constexpr int kMailsPerDay = 10;
    static constexpr size_t kTextMaxBytes = 263;

    explicit SCorpsSendMailBox(int priority);
    ~SCorpsSendMailBox() override;

    bool initLayout() override;
    void updateData() override;
    void onButtonClick(engine::Node* sender, void* data);

    CursorTextField* getTextField() const { return m_text; }
    CMScale9Button* getCancelButton() const { return m_cancel; }
    CMScale9Button* getSendButton() const { return m_send; }

private:
    CursorTextField* m_text = nullptr;  // controls of the layout
    CMScale9Button* m_cancel = nullptr;
    CMScale9Button* m_send = nullptr;
    engine::LabelTTF* m_sent = nullptr;
    engine::LabelTTF* m_note = nullptr;
};

class SCorpsSendMailBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
