/*
 * Draws one mail as a list row and runs its buttons. SetEmailInfo must come first: it stores the
 * header and decides whether this is a system mail, which steers text, portrait and buttons.
 * updateData then looks up the body and hands it to updateEmailContent, which fills the labels,
 * builds the goods, sets the buttons by them and fits the body last into the room left. Taps act
 * through the owning page, the network controller or the mail dialog. The goods notification
 * reaches every live row, so each compares mail ids.
 */
#include "UI/Mail/EmailItem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Mail/EmailPropsItem.h"
#include "UI/Mail/EmailReportLossItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/Portrait/Portrait.h"
#include "engine/Clock.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
// Two separate signals: the wait box is given kGoodsAnswer, while the row itself changes only on
// the kGoodsTaken notification.
constexpr const char* kGoodsTaken = "2655";
constexpr int kGoodsAnswer = 1614;
constexpr int kAllGoods = -1;
// The body's room: its type steps down to kBodySmallestFont before a text is
// cut; it keeps clear of the row's foot and of the goods above it.
constexpr float kBodySmallestFont = 13.f;
constexpr float kBodyFoot = 8.f;
constexpr float kBodyOverGoods = 4.f;
const char kCutMark[] = "\xE2\x80\xA6";

FriendInfoCtrl* friends() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
}

// For these kinds the list holds loss rows instead of goods, and the detail button takes the place
// of collect. GetModuleStrEmailContent has a text for each of the four, so a new loss kind needs a
// change in both places.
bool isLossReport(int kind) {
    return kind >= 8 && kind <= 11;
}

// A missing control is logged and the row carries on, which is why the rest of the class tests its
// control pointers before use.
template <class T>
void find(EmailItem* row, T** out, const char* path) {
    if (row->FindControl(out, path) == nullptr)
        engine::Log::print("Assert failed: %s function:%s line:%d no control \"%s\"", "EmailItem",
                           "initLayout", __LINE__, path);
}
}  // namespace

EmailItem::EmailItem() : SScale9ButtonItemBase(kLayout) {
    // Registered in the constructor, before init, so the removal in the destructor also matches
    // when create drops a row whose init failed.
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(EmailItem::OnCollectEmailGoodsS), kGoodsTaken);
}

EmailItem::~EmailItem() {
    engine::Notifier::get().removeObserver(this, kGoodsTaken);
}

EmailItem* EmailItem::create() {
    EmailItem* row = new EmailItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool EmailItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(kDownScale);
    if (getLayoutRoot()) setContentSize(getLayoutRoot()->getContentSize());
    find(this, &m_portrait, "10");
    find(this, &m_senderMark, "12");
    find(this, &m_sender, "2");
    find(this, &m_emblem, "3");
    find(this, &m_alliance, "4");
    find(this, &m_age, "5/1");
    find(this, &m_body, "7");
    find(this, &m_props, "9");
    find(this, &m_delete, "8");
    find(this, &m_collect, "11");
    find(this, &m_reply, "13");
    find(this, &m_detail, "14");
    if (m_alliance) m_alliance->setHorizontalAlign(true);
    if (m_delete) m_delete->setTapFunc(this, ENGINE_CALLND(EmailItem::OnClickDeleteEmail));
    if (m_collect) m_collect->setTapFunc(this, ENGINE_CALLND(EmailItem::OnClickCollectEmailGoods));
    if (m_reply) m_reply->setTapFunc(this, ENGINE_CALLND(EmailItem::OnClickReplyEmail));
    if (m_detail) m_detail->setTapFunc(this, ENGINE_CALLND(EmailItem::OnClickDetailEmail));
    return true;
}

// Only stores the header; nothing is drawn until updateData or updateEmailContent runs. Null
// leaves an earlier header in place.
void EmailItem::SetEmailInfo(const MSG_RESP_EMAILINFO_TEMP* info) {
    if (info == nullptr) return;
    std::memcpy(&m_info, info, sizeof(m_info));
    m_hasInfo = true;
    if (m_info.senderAccount[0] == 0) m_system = true;
}

void EmailItem::updateData() {
    // A row with this tag returns before the base update too, so it keeps whatever it shows.
    if (getTag() == kNoUpdateTag) return;
    SScale9ButtonItemBase::updateData();
    if (!m_hasInfo) return;
    // Without a body under this mail id the row fills nothing in; a later update tries the lookup
    // again.
    if (const MSG_RESP_READEMAIL* body = friends()->getEmailContentById(m_info.mailId))
        updateEmailContent(body);
}

void EmailItem::updateEmailContent(const MSG_RESP_READEMAIL* body) {
    if (!m_hasInfo || body == nullptr) return;
    if (m_portrait) {
        // A system mail keeps the picture the layout gave it; only a player's mail takes a frame
        // from the sender's head id.
        if (m_system)
            m_portrait->setScale(1.f);
        else if (engine::SpriteFrame* frame =
                     ZurEvadi::createIconSprite(Portrait_GetPortrait(m_info.senderHeadId, false)))
            m_portrait->setDisplayFrame(frame);
    }
    // This also fits the body once, but against the goods of the previous fill; the fitBody at the
    // end settles it.
    SetEmailContent(body);
    if (m_sender)
        m_sender->setString(m_system ? std::string(CCLocalizedString("EmailItem0", "EmailItem0"))
                                     : utf8FieldText(m_info.senderName, sizeof(m_info.senderName)));
    if (m_senderMark) m_senderMark->setVisible(m_info.senderGuid > 0);
    const std::string alliance = utf8FieldText(m_info.allianceName, sizeof(m_info.allianceName));
    if (alliance.empty()) {
        if (m_emblem) m_emblem->setVisible(false);
        if (m_alliance) m_alliance->setVisible(false);
    } else {
        if (m_emblem) {
            m_emblem->setVisible(true);
            // A frame name only, never a file.
            const std::string name = ZurEvadi::stringWithFormat("corp_%d.png", m_info.allianceFlag);
            if (engine::SpriteFrame* frame = engine::FrameStore::get().frameByName(name))
                m_emblem->setDisplayFrame(frame);
            else
                engine::Log::print("EmailItem::updateEmailContent() no emblem frame %s", name.c_str());
        }
        if (m_alliance) {
            m_alliance->setVisible(true);
            m_alliance->setString(ZurEvadi::escapeMarkup(alliance));
        }
    }
    if (m_age) m_age->setString(friends()->getEmailTimeFormatDHM(m_info.sendTime));
    // The order matters: UpdateBtnState counts the buttons AddPropsIcons has just built and shows
    // or hides the list, and fitBody measures only goods that are visible.
    AddPropsIcons();
    UpdateBtnState();
    fitBody();
}

void EmailItem::SetEmailContent(const MSG_RESP_READEMAIL* body) {
    if (m_body == nullptr || body == nullptr) return;
    // The uncut text is kept in m_bodyText, so every later fit starts from the whole body and not
    // from one already shortened.
    m_bodyText = m_system ? GetModuleStrEmailContent(body) : utf8FieldText(body->text, sizeof(body->text));
    fitBody();
}

// The body from its top (below the sender's name) down to the goods shown,
// else to the row's foot: a long text takes a smaller type, and what still
// does not fit is cut at its last line with a mark.
void EmailItem::fitBody() {
    if (m_body == nullptr) return;
    // Taken once, before the first shrink. Reading it again later would return the reduced size,
    // and the text could never grow back.
    if (m_bodyFont <= 0.f) m_bodyFont = m_body->getFontSize();
    float floor = kBodyFoot;
    engine::Node* parent = m_body->getParent();
    if (m_props != nullptr && m_props->isVisible() && parent != nullptr) {
        for (SScale9Button* goods : m_props->getButtons()) {
            if (goods == nullptr || !goods->isVisible()) continue;
            // Goods and body have different parents, so the top edge of each button goes through
            // world space into the body's own parent space, where the label's position is given.
            const engine::Vec2 top = parent->convertToNodeSpace(
                goods->convertToWorldSpace(engine::Vec2(0.f, goods->getContentSize().height)));
            // The highest button wins. With tops at 40 and 52 the floor becomes 56; with no goods
            // it stays at kBodyFoot, 8.
            floor = std::max(floor, top.y + kBodyOverGoods);
        }
    }
    const float width = m_body->getDimensions().width;
    // Goods reaching above the label's top would make the room negative, so it stops at 0.
    const float room = std::max(0.f, m_body->getPositionY() - floor);
    m_body->setDimensions(engine::Size2(width, room));
    m_body->setString(m_bodyText);
    auto height = [this] {
        const auto& layout = m_body->getLayout();
        return layout.lineHeight * static_cast<float>(layout.lines.size());
    };
    float size = m_bodyFont;
    m_body->setFontSize(size);
    // Steps down by one and lands exactly on the smallest size: 14.5, 13.5, then 13. The half unit
    // of tolerance keeps rounding in the line height from causing a needless step.
    while (height() > room + 0.5f && size > kBodySmallestFont) {
        size = std::max(kBodySmallestFont, size - 1.f);
        m_body->setFontSize(size);
    }
    if (height() <= room + 0.5f) return;
    // The lines that fit, the last one shortened until the mark fits after it.
    const auto lines = m_body->getLayout().lines;
    const float lineHeight = m_body->getLayout().lineHeight;
    const size_t kept = std::max<size_t>(1, lineHeight > 0.f ? static_cast<size_t>(room / lineHeight) : 1);
    std::string head;
    for (size_t i = 0; i + 1 < kept && i < lines.size(); ++i) head += lines[i].text + "\n";
    std::string last = kept <= lines.size() ? lines[kept - 1].text : std::string();
    for (;;) {
        // Adding the mark can wrap the last line onto another one, so the real layout is measured
        // after each try. The loop ends when the line count fits or last is used up.
        m_body->setString(head + last + kCutMark);
        if (m_body->getLayout().lines.size() <= kept || last.empty()) break;
        // One character off the end (never inside a UTF-8 sequence).
        size_t end = last.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(last[end]) & 0xC0) == 0x80) --end;
        // Drops everything from the character's lead byte on: for the bytes C3 A9 the index moves
        // back from A9 to C3, and both go.
        last.erase(end);
    }
}

std::string EmailItem::GetModuleStrEmailContent(const MSG_RESP_READEMAIL* body) {
    if (body == nullptr) return std::string();
    const int kind = m_hasInfo ? m_info.kind : 0;
    // The kind is tried first; the module below counts only for kinds outside 8 to 15.
    switch (kind) {
        case 8:
            return CCLocalizedString("EmailItem28", "EmailItem28");
        case 9:
            return CCLocalizedString("EmailItem29", "EmailItem29");
        case 10:
            return CCLocalizedString("EmailItem27", "EmailItem27");
        case 11:
            return CCLocalizedString("EmailItem30", "EmailItem30");
        case 12: {
            // The outcome flag is the parameter's low byte; the star id the
            // int32 at 112.
            const char* key = (m_info.senderGuid & 0xFF) == 1 ? "EmailItem31" : "EmailItem32";
            // For this kind the head id field holds a star id, not a portrait. A star without a
            // name is passed on as empty text.
            const char* star = SourceCtrl::shareSourceCtrl()->getResStarName(m_info.senderHeadId);
            return ZurEvadi::formatKey(key, star ? star : "",
                                       utf8FieldText(m_info.senderName, sizeof(m_info.senderName)));
        }
        case 13:
        case 14:
        case 15: {
            // The whole 64-bit time: dates beyond 2038 stay right.
            const std::tm t = engine::Clock::localTime(m_info.sendTime);
            // std::tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
            const std::string date = ZurEvadi::formatKey("EmailItem34", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                                                         t.tm_hour, t.tm_min, t.tm_sec);
            static const char* const kVip[] = {"VIPUI_20", "VIPUI_21", "VIPUI_22"};
            // Relies on the three case labels being consecutive: kind 14 picks index 1,
            // "VIPUI_21". Another kind in this group needs its own entry in kVip.
            const char* vip = kVip[kind - 13];
            return ZurEvadi::formatKey("EmailItem33", CCLocalizedString(vip, vip), date);
        }
        default:
            break;
    }
    switch (m_hasInfo ? m_info.module : 0) {
        case 12:
            return rankingSummary(utf8FieldText(body->text, sizeof(body->text)));
        case 15: {
            // For this module the low 32 bits of the guid field are the pirate's level, counted
            // from zero: 4 finds table row 4 and is shown as "Lv.5".
            const int level = static_cast<int32_t>(m_info.senderGuid & 0xFFFFFFFF);
            const PropertyMap& pirate =
                SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::CorpsPirate, level);
            if (pirate.empty()) return CCLocalizedString("EmailItem21", "EmailItem21");
            const auto name = pirate.find("Name");
            const std::string label = ZurEvadi::stringWithFormat(
                "Lv.%d %s", level + 1, name == pirate.end() ? std::string() : name->second);
            return ZurEvadi::formatKey("EmailItem21", label);
        }
        case 9:
            return CCLocalizedString("EmailItem9", "EmailItem9");
        default:
            return utf8FieldText(body->text, sizeof(body->text));
    }
}

// Missing pieces count as 0, pieces after the sixth are ignored, and the first is not used.
// "0,3,5,2,1" gives level 3, P 5, Q 2 and R 1, so 18 points (3*5+2+1) and 62 percent, since 5 of 8
// is 62.5 and the cast cuts the fraction.
std::string EmailItem::rankingSummary(const std::string& text) {
    std::vector<std::string> pieces;
    ZurEvadi::split(text, ",", pieces);
    int numbers[6] = {-1, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < pieces.size() && i < 6; ++i) numbers[i] = std::atoi(pieces[i].c_str());
    const int level = numbers[1];
    const long long p = numbers[2], q = numbers[3], r = numbers[4];
    const long long points = 3 * p + q + r;
    // Pieces may be negative: no share of a sum of 0 or less.
    const long long sum = p + q + r;
    const int percent = sum <= 0 ? 0 : static_cast<int>(static_cast<float>(p) * 100.f / static_cast<float>(sum));
    const char* comment = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::RankChange, level, "Comment");
    return ZurEvadi::formatKey("EmailItem11", static_cast<int>(p), static_cast<int>(q), static_cast<int>(r),
                               static_cast<int>(points), percent, comment ? comment : "");
}

// Rebuilds the list from nothing, so repeated updates do not pile up icons. A loss report returns
// before the attachment slots are looked at, even when its record is not found.
void EmailItem::AddPropsIcons() {
    if (!m_hasInfo || m_props == nullptr) return;
    m_props->removeAllButton();
    if (isLossReport(m_info.kind)) {
        if (const MSG_RESP_SHIPTEAMDIE* report = friends()->getShipTeamDieContentById(m_info.mailId))
            EmailReportLossItem::addTallyRows(m_props, report->entries, report->count);
        return;
    }
    // attachLeft comes with the mail header and serves as the number of slots to read; the clamp
    // keeps the index inside the slots array, and a negative value reads none.
    const int slots = std::max(0, std::min(m_info.attachLeft, MSG_RESP_EMAILINFO_TEMP::kMaxSlots));
    for (int i = 0; i < slots; ++i) {
        const MSG_RESP_READEMAIL_TEMP& slot = m_info.slots[i];
        // The short count stands in when the main one is 0: count 0 with shortCount 3 shows 3. A
        // slot with nothing in either is skipped.
        const int count = slot.count != 0 ? slot.count : slot.shortCount;
        if (count <= 0) continue;
        EmailPropsItem* icon = EmailPropsItem::create();
        if (icon == nullptr) continue;
        icon->setScale(kIconScale);
        icon->setData(slot.itemId, slot.slotId, count, m_info.kind, false);
        m_props->addButton(icon, true, nullptr, nullptr, -1);
    }
}

// Collect and delete exclude each other: while goods remain only collect is offered. The loss test
// must come first, because loss rows are buttons of the same list and would otherwise count as
// goods to collect.
void EmailItem::UpdateBtnState() {
    if (!m_hasInfo) return;
    if (m_reply) m_reply->setVisible(!m_system);
    if (m_props) m_props->setVisible(m_system);
    bool detail = false, collect = false, remove = true;
    if (isLossReport(m_info.kind)) {
        detail = true;
    } else if (m_props && m_props->count() > 0) {
        collect = true;
        remove = false;
    }
    if (m_detail) m_detail->setVisible(detail);
    if (m_collect) m_collect->setVisible(collect);
    if (m_delete) m_delete->setVisible(remove);
}

// Goods left in the header bring up the question first. OnCollectEmailGoodsS sets attachLeft to 0,
// so a mail already emptied is deleted without asking.
void EmailItem::OnClickDeleteEmail(engine::Node*, void*) {
    if (m_hasInfo && m_info.attachLeft > 0) {
        SCommonMsgBox::getSingleton()->showMsgBox(1, CCLocalizedString("EmailItem1", "EmailItem1"),
                                                  CCLocalizedString("EmailItem2", "EmailItem2"), this,
                                                  ENGINE_CALLND(EmailItem::OnClickDeleteEmailMsgBox), 1,
                                                  engine::Color3B(255, 255, 255), "", "", false);
        return;
    }
    DeleteEmail();
}

void EmailItem::OnClickDeleteEmailMsgBox(engine::Node*, void* data) {
    // The box answers through an int: 1 keeps the mail, while any other value, or no data, deletes
    // it.
    if (data != nullptr && *static_cast<int*>(data) == 1) return;
    DeleteEmail();
}

void EmailItem::DeleteEmail() {
    // The row does not remove itself; the page does it by mail id. The reference is weak, so once
    // the page is gone this does nothing.
    if (EmailCommonPage* page = m_page.get()) page->DeleteEmailById(GetAutoId());
}

void EmailItem::DelayDeleteEmail(float) {
    DeleteEmail();
}

void EmailItem::OnClickCollectEmailGoods(engine::Node*, void*) {
    if (!m_hasInfo) return;
    // Checked before anything is sent: when the bag check reports true, the player gets a toast
    // and neither the request nor the wait box follows.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->CheckBagPropsPack()) {
        Alert::getInstance()->show(CCLocalizedString("EmailItem18", "EmailItem18"), kToastSeconds);
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_EMAILGOODS(m_info.mailId, kAllGoods);
    SWaitBox::show(kGoodsAnswer, kWaitSeconds);
}

void EmailItem::OnCollectEmailGoodsS(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    if (!m_hasInfo || msg == nullptr) return;
    // The mail id takes bytes 4 to 11 of the record, so 12 bytes are the least that can be read.
    if (msg->GetMsgLength() < 12) {
        engine::Log::print("EmailItem::OnCollectEmailGoodsS() short record of %d bytes", msg->GetMsgLength());
        return;
    }
    int64_t id = 0;
    std::memcpy(&id, msg->getMsgData() + 4, sizeof(id));
    if (id != m_info.mailId) return;
    // Both the header's count and the list must be cleared before UpdateBtnState, which then hides
    // collect and shows delete.
    m_info.attachLeft = 0;
    if (m_props) m_props->removeAllButton();
    UpdateBtnState();
    // The timer lets this notification finish before the page is asked to delete the mail this row
    // belongs to.
    if (m_system) scheduleOnce(ENGINE_TIMER(EmailItem::DelayDeleteEmail), kDeleteDelay);
}

void EmailItem::OnClickReplyEmail(engine::Node*, void*) {
    if (!m_hasInfo) return;
    // The compose page is part of the mail dialog, so a reply works only while that dialog is the
    // current one; otherwise the tap is logged and dropped.
    auto* mail = dynamic_cast<EmailListDialog*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (mail == nullptr) {
        engine::Log::print("EmailItem::OnClickReplyEmail() the mail dialog is not the current dialog");
        return;
    }
    mail->showComposeEmailPage();
    mail->setComposeNameAndTitle(utf8FieldText(m_info.senderName, sizeof(m_info.senderName)).c_str(), "");
}

void EmailItem::OnClickDetailEmail(engine::Node*, void*) {
    if (!m_hasInfo) return;
    if (EmailCommonPage* page = m_page.get()) page->ShowDetailBox(m_info.mailId, m_info.kind);
}
