/*
 * Lets the player fill in, check and send a mail, and pick the recipient from a friend list loaded
 * in pages. The layout's controls are found and wired once, and updateData refills the recipient
 * and title from the enclosing mail dialog. A send runs through a fixed chain of checks before the
 * request goes out, and the inputs are cleared only when the answer reports success. The chooser
 * runs a request and answer loop in which m_wantPage is the only state that says whether an answer
 * belongs to it. Both kinds of answer arrive through notifier observers tied to onEnter and
 * onExit.
 */
#include "UI/Mail/ComposeEmailDialog.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/CKeyWords.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Mail/EmialChooseFriendItem.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kFriendPage = "1606";
constexpr const char* kSendAnswer = "1926";
// Bytes before the first friend entry: the count is at 4, the list kind at 5, the page at 6 to 9
// and the total at 10 to 11, so entries start at 12.
constexpr int kListHead = 12;
constexpr int kEntrySize = static_cast<int>(sizeof(FriendChatUserInfo));

void missing(const char* path, const char* function, int line) {
    engine::Log::assertFailed(std::string("no control \"") + path + "\"", __FILE__, function, line);
}

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), ComposeEmailDialog::kToastSeconds);
}

// Works on a copy because makeValidUtf8 repairs its argument in place; a true return is taken to
// mean that the text was not valid.
bool validUtf8(const std::string& text) {
    std::string copy = text;
    return !makeValidUtf8(copy);
}
}  // namespace

engine::Node* ComposeEmailDialogFactory::createControl(int priority, AttributeMap&) {
    return ComposeEmailDialog::create(priority);
}

ComposeEmailDialog* ComposeEmailDialog::create(int priority) {
    ComposeEmailDialog* page = new ComposeEmailDialog(priority);
    page->autorelease();
    return page;
}

ComposeEmailDialog::ComposeEmailDialog(int priority) : SFileNode(kLayout, priority) {}

// Repeats the removal done in onExit, so a page destroyed without leaving the stage does not stay
// registered.
ComposeEmailDialog::~ComposeEmailDialog() {
    engine::Notifier::get().removeObserver(this, kFriendPage);
    engine::Notifier::get().removeObserver(this, kSendAnswer);
}

// Steps over whole characters and stops before the one that would pass the limit. With a limit of
// 31, eleven 3-byte characters (33 bytes) are cut to ten (30 bytes), never to a split eleventh.
std::string ComposeEmailDialog::cutUtf8(const std::string& text, size_t limit) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t n = utf8SequenceLength(text, end);
        if (end + n > limit) break;
        end += n;
    }
    return text.substr(0, end);
}

bool ComposeEmailDialog::initLayout() {
    // Only a failing base layout returns false. A missing control is reported and the rest is
    // still wired, so the control members can stay null and every later use has to test them.
    if (!SFileNode::initLayout()) return false;
    if (FindControl(&m_chooser, "14") == nullptr)
        missing("14", "initLayout", __LINE__);
    else
        m_chooser->setVisible(false);
    if (FindControl(&m_choose, "1/12") == nullptr) {
        missing("1/12", "initLayout", __LINE__);
    } else {
        m_choose->setTapFunc(this, ENGINE_CALLND(ComposeEmailDialog::ChooseFriendName));
        m_choose->setAudioEffect(kChooseSound);
    }
    if (FindControl(&m_list, "14/2/4") == nullptr)
        missing("14/2/4", "initLayout", __LINE__);
    else
        m_list->setCallback(this, ENGINE_CALLND(ComposeEmailDialog::SetFriendName));
    SScale9Button* close = nullptr;
    if (FindControl(&close, "14/2/3") == nullptr) {
        missing("14/2/3", "initLayout", __LINE__);
    } else {
        close->setTapFunc(this, ENGINE_CALLND(ComposeEmailDialog::OnFriendListClose));
        close->setAudioEffect(0);
    }
    // Both buttons differ only in path and handler, so a further plain button needs just a row
    // here.
    static const struct {
        const char* path;
        engine::CallNDFn fn;
    } kButtons[] = {{"11/1/1", ENGINE_CALLND(ComposeEmailDialog::Clear)},
                    {"11/1/2", ENGINE_CALLND(ComposeEmailDialog::SendEmail)}};
    for (const auto& b : kButtons) {
        CMScale9Button* button = nullptr;
        if (FindControl(&button, b.path) == nullptr)
            missing(b.path, "initLayout", __LINE__);
        else
            button->setTapFunc(this, b.fn);
    }
    if (FindControl(&m_name, "1/5/1") == nullptr) missing("1/5/1", "initLayout", __LINE__);
    if (FindControl(&m_title, "1/6/1") == nullptr) missing("1/6/1", "initLayout", __LINE__);
    if (FindControl(&m_text, "1/7/1") == nullptr) missing("1/7/1", "initLayout", __LINE__);
    if (FindControl(&m_chooserTitle, "14/2/1/1") == nullptr)
        missing("14/2/1/1", "initLayout", __LINE__);
    else
        m_chooserTitle->setString(CCLocalizedString("ComposeEmailDialog_6", "ComposeEmailDialog_6"));
    PopupLayer* layer = nullptr;
    if (FindControl(&layer, "14/1") == nullptr)
        missing("14/1", "initLayout", __LINE__);
    else
        layer->setTouchOutFunc(this, ENGINE_CALLND(ComposeEmailDialog::onClickTouchCloseLayer));
    return true;
}

// Takes the stored recipient and title from the nearest EmailListDialog above the page. Without
// such a parent the values of the last run are used again, which are empty at first. The title is
// not cut here but when it is sent.
void ComposeEmailDialog::updateData() {
    for (engine::Node* n = getParent(); n != nullptr; n = n->getParent())
        if (auto* dialog = dynamic_cast<EmailListDialog*>(n)) {
            m_storedName = dialog->getComposeName();
            m_storedTitle = dialog->getComposeTitle();
            break;
        }
    if (m_name) m_name->setString(cutUtf8(m_storedName, kMaxNameBytes).c_str());
    if (m_title) m_title->setString(m_storedTitle.c_str());
    if (m_chooser) m_chooser->setVisible(false);
}

void ComposeEmailDialog::onEnter() {
    SFileNode::onEnter();
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(ComposeEmailDialog::onFriendList), kFriendPage);
    n.addObserver(this, ENGINE_NOTIFY(ComposeEmailDialog::onRespSendEmail), kSendAnswer);
}

void ComposeEmailDialog::onExit() {
    engine::Notifier::get().removeObserver(this, kFriendPage);
    engine::Notifier::get().removeObserver(this, kSendAnswer);
    // Cancels the friend chain: an answer still on its way is refused even if the page has come
    // back on the stage, until the chooser is opened again.
    m_wantPage = -1;
    SFileNode::onExit();
}

void ComposeEmailDialog::setVisible(bool visible) {
    SFileNode::setVisible(visible);
}

void ComposeEmailDialog::visit() {
    SFileNode::visit();
}

void ComposeEmailDialog::SendEmail(engine::Node*, void*) {
    const std::string name = m_name ? m_name->getString() : std::string();
    if (name.empty()) {
        toast("ComposeEmailDialog0");
        return;
    }
    // From here on the title input holds "title", which is what the read below picks up; the
    // fallback there covers a layout without that input.
    if (m_title) m_title->setString("title");
    const MSG_ROLE_INFO* role = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo();
    // The name field may fill its array without a terminating zero, so the length is bounded by
    // the array size.
    const std::string own(role->name, strnlen(role->name, sizeof(role->name)));
    if (name == own) {
        toast("ComposeEmailDialog3");
        return;
    }
    const std::string recipient = cutUtf8(name, kMaxNameBytes);
    const std::string text = m_text ? m_text->getString() : std::string();
    if (text.empty()) {
        toast("ComposeEmailDialog9");
        return;
    }
    // The limit counts bytes, not characters: 85 characters of 3 bytes make exactly 255 and pass,
    // 86 make 258 and are refused. The text is refused rather than cut, so nothing the player
    // typed is lost unnoticed.
    if (text.size() > kMaxTextBytes || !validUtf8(text)) {
        toast("ComposeEmailDialog4");
        return;
    }
    const std::string title = m_title ? m_title->getString() : std::string("title");
    if (CKeyWords* words = CKeyWords::Instance()) {
        // The recipient is tested in its cut form, the same bytes that are sent.
        if (words->FindKeyWord(recipient, 0) || words->FindKeyWord(title, 0) || words->FindKeyWord(text, 0)) {
            toast("ComposeEmailDialog5");
            return;
        }
    }
    // The inputs stay filled after the request, so a mail the server refuses can be corrected and
    // sent again; onRespSendEmail empties them on success.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SENDEMAILBYNAME(
        recipient.c_str(), cutUtf8(title, kMaxNameBytes).c_str(), text.c_str());
    engine::Log::print("ComposeEmailDialog::SendEmail:OK");
}

void ComposeEmailDialog::Clear(engine::Node*, void*) {
    ClearContent();
}

void ComposeEmailDialog::ClearContent() {
    for (CursorTextField* input : {m_name, m_title, m_text})
        if (input) input->setString("");
}

void ComposeEmailDialog::onRespSendEmail(engine::Object* message) {
    auto* msg = dynamic_cast<SMessage*>(message);
    // The result occupies bytes 4 to 7, hence the minimum of 8. An object of another type fails
    // the cast and ends here too.
    if (msg == nullptr || msg->getMsgData() == nullptr || msg->GetMsgLength() < 8) {
        engine::Log::print("ComposeEmailDialog::onRespSendEmail() short record: ignored");
        return;
    }
    int32_t result = 0;
    std::memcpy(&result, msg->getMsgData() + 4, 4);
    // Only 0 clears the inputs. 2 and 3 share one toast, and an unknown value changes nothing and
    // shows nothing.
    switch (result) {
        case 0:
            ClearContent();
            toast("ComposeEmailDialog6");
            break;
        case 1:
            toast("ComposeEmailDialog7");
            break;
        case 2:
        case 3:
            toast("ComposeEmailDialog8");
            break;
        case 4:
            toast("ComposeEmailDialog10");
            break;
        default:
            break;
    }
}

// The chooser appears at once with an emptied list, and its rows follow as the answers come in.
void ComposeEmailDialog::ChooseFriendName(engine::Node*, void*) {
    if (m_chooser) m_chooser->setVisible(true);
    LoadUserList(nullptr);
}

void ComposeEmailDialog::onFriendList(engine::Object* message) {
    // A null must not be passed on, because LoadUserList takes it as the order to start a new
    // chain.
    if (message != nullptr) LoadUserList(message);
}

void ComposeEmailDialog::LoadUserList(engine::Object* message) {
    if (message == nullptr) {
        m_page = 0;
        m_total = 0;
        if (m_list) m_list->removeAllButton();
        // Set before the request, so that the answer finds the page it is compared with.
        m_wantPage = 0;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIENDLIST(0, 1, 0);
        return;
    }
    auto* msg = dynamic_cast<SMessage*>(message);
    // A wrong type or missing data counts as length 0, so the one size test below covers these
    // cases as well.
    const int length = msg && msg->getMsgData() ? msg->GetMsgLength() : 0;
    if (length < kListHead) {
        engine::Log::print("ComposeEmailDialog::LoadUserList() record of %d bytes: ignored", length);
        return;
    }
    const char* data = msg->getMsgData();
    const int kind = static_cast<int8_t>(data[5]);
    int32_t page = 0;
    int16_t total = 0;
    std::memcpy(&page, data + 6, 4);
    std::memcpy(&total, data + 10, 2);
    // Only the page this chain waits for: another screen's answers and a
    // cancelled chain's are not the chooser's.
    if (m_list == nullptr || m_wantPage < 0 || kind != 0 || page != m_wantPage) return;
    m_page = page;
    // The total is signed in the record: a negative one becomes 0, and a large one is held at 100,
    // which also bounds the number of pages asked for.
    m_total = std::max(0, std::min<int>(total, kMaxFriends));
    // The count byte is read as unsigned, so 200 is capped to 9 instead of turning negative.
    int count = std::max(0, std::min<int>(static_cast<uint8_t>(data[4]), kPageSize));
    // Trusts the record's real length over its count: if 5 entries are announced but only 2 and a
    // half are present, 2 are read.
    count = std::min(count, (length - kListHead) / kEntrySize);
    const engine::Size2 listSize(static_cast<float>(m_list->getWidth()),
                                 static_cast<float>(m_list->getHeight()));
    for (int i = 0; i < count; ++i) {
        FriendChatUserInfo entry;
        std::memcpy(&entry, data + kListHead + i * kEntrySize, sizeof(entry));
        const std::string name = utf8FieldText(entry.name, sizeof(entry.name));
        EmialChooseFriendItem* row = EmialChooseFriendItem::createWithData(
            name.c_str(), entry.carried81, entry.guid, entry.headId, entry.online);
        if (row == nullptr) continue;
        row->setListInfo(listSize, m_list->getDirectory() == 0, true);
        // The index comes from the list and not from i, so it runs on across pages and leaves no
        // gap for a row that could not be made. After a full first page the next row gets 9.
        row->setIndex(m_list->count());
        m_list->addButton(row, true, nullptr, nullptr, -1);
        row->updatePos();
    }
    // Rounds up: a total of 20 gives (20 + 8) / 9 = 3 pages, numbered 0 to 2, so page 2 is the
    // last one asked for.
    const int pages = (m_total + kPageSize - 1) / kPageSize;
    if (count > 0 && m_total >= 1 && m_list->count() < m_total && page + 1 < pages) {
        m_wantPage = page + 1;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FRIENDLIST(page + 1, 1, 0);
    } else {
        // Ends the chain, so a repeated answer for the last page adds no rows twice.
        m_wantPage = -1;
    }
}

void ComposeEmailDialog::SetFriendName(engine::Node* node, void*) {
    auto* row = dynamic_cast<EmialChooseFriendItem*>(node);
    if (row == nullptr) return;
    // The choice lives only in the input; the next updateData puts the dialog's stored recipient
    // back over it.
    if (m_name) m_name->setString(cutUtf8(row->GetFriendName(), kMaxNameBytes).c_str());
    if (m_chooser) m_chooser->setVisible(false);
}

void ComposeEmailDialog::OnFriendListClose(engine::Node*, void*) {
    if (m_chooser) m_chooser->setVisible(false);
}

void ComposeEmailDialog::onClickTouchCloseLayer(engine::Node*, void*) {
    if (m_chooser) m_chooser->setVisible(false);
}
