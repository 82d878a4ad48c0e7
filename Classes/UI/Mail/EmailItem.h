// One row of the ordinary mail page ("EmailCommonItem.xml"): "10" the
// sender's portrait, "12" the sender marker, "2" the sender's name, "3" the
// alliance emblem (frame "corp_%d.png"), "4" the alliance name (RichTextLabel),
// "5/1" the age, "7" the body, "9" the attachments or ship-loss rows
// (SScale9ButtonList), "8" delete, "11" collect, "13" reply and "14" loss
// details (CMScale9Button).
//
// The row keeps its own copy of the mail header and looks the body and the
// ship-loss report up by mail id whenever it fills itself, so it never reads
// a record the controller has dropped. Texts from the server are shown only
// up to their fields, broken UTF-8 as U+FFFD; the alliance name enters the
// mark-up label escaped. Deleting with goods left asks first; collecting
// sends 1613 (all goods) and waits for 1614; on 2655 for this mail the goods
// are gone, and a system mail deletes itself 0.002 s later. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "DataCtrl/MailRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/Mail/EmailCommonPage.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class CMScale9Button;
class RichTextLabel;
class SScale9ButtonList;
struct MSG_RESP_READEMAIL;

class EmailItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "EmailCommonItem.xml";
    static constexpr float kDownScale = 0.98f;
    static constexpr float kIconScale = 0.75f;
    static constexpr float kLossRowShrink = 0.9f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kDeleteDelay = 0.002f;
    static constexpr int kNoUpdateTag = -2;

    // Autoreleased; null when the base init fails.
    static EmailItem* create();

    bool initLayout() override;
    void updateData() override;

    // Copies the header; a header whose first text is empty is a system mail.
    void SetEmailInfo(const MSG_RESP_EMAILINFO_TEMP* info);
    // The row's own copy; null before SetEmailInfo.
    const MSG_RESP_EMAILINFO_TEMP* GetEmailInfo() const { return m_hasInfo ? &m_info : nullptr; }
    void SetEmailCommonPage(EmailCommonPage* page) { m_page = page; }
    EmailCommonPage* getEmailCommonPage() const { return m_page.get(); }
    bool getSystemFlag() const { return m_system; }
    int64_t GetAutoId() const { return m_hasInfo ? m_info.mailId : 0; }

    void updateEmailContent(const MSG_RESP_READEMAIL* body);
    void SetEmailContent(const MSG_RESP_READEMAIL* body);
    // The body inside the room the row leaves it (see the .cpp).
    void fitBody();
    void AddPropsIcons();
    void UpdateBtnState();
    // The body text of a system mail: a localised text chosen by the mail
    // kind (8 to 15) or else by the module (12 ranking summary, 15 alliance
    // pirate, 9), filled from the header, the body's numbers, the tables and
    // the local date; any other module shows the body as sent. A text that
    // does not fit its arguments shows its key.
    std::string GetModuleStrEmailContent(const MSG_RESP_READEMAIL* body);
    // Module 12: "?,level,P,Q,R,..." -> "EmailItem11" (P, Q, R, 3P+Q+R, the
    // share of P in percent, the level's comment).
    static std::string rankingSummary(const std::string& text);

    void OnClickDeleteEmail(engine::Node* sender, void* data);
    void OnClickDeleteEmailMsgBox(engine::Node* sender, void* data);
    void OnClickCollectEmailGoods(engine::Node* sender, void* data);
    void OnClickReplyEmail(engine::Node* sender, void* data);
    void OnClickDetailEmail(engine::Node* sender, void* data);
    void DeleteEmail();
    void DelayDeleteEmail(float dt);
    void OnCollectEmailGoodsS(engine::Object* message);

    SScale9ButtonList* getPropsList() const { return m_props; }

private:
    EmailItem();
    ~EmailItem() override;

    engine::Sprite* m_portrait = nullptr;  // controls of the layout
    engine::Node* m_senderMark = nullptr;
    engine::LabelTTF* m_sender = nullptr;
    engine::Sprite* m_emblem = nullptr;
    RichTextLabel* m_alliance = nullptr;
    engine::LabelTTF* m_age = nullptr;
    engine::LabelTTF* m_body = nullptr;
    std::string m_bodyText;  // the whole body, before it is fitted
    float m_bodyFont = 0.f;  // the layout's type size
    SScale9ButtonList* m_props = nullptr;
    CMScale9Button* m_delete = nullptr;
    CMScale9Button* m_collect = nullptr;
    CMScale9Button* m_reply = nullptr;
    CMScale9Button* m_detail = nullptr;
    MSG_RESP_EMAILINFO_TEMP m_info{};
    bool m_hasInfo = false;
    engine::WeakRef<EmailCommonPage> m_page;  // the page owning the list
    bool m_system = false;
};
