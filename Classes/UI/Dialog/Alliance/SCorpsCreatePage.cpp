/*
 * Lets the player set up a new alliance and sends the request for it. Loading the layout binds the
 * controls and fills the flag list, and each showing resets the two values that the arrows change.
 * An arrow tap moves m_joinType or m_joinLimit one step, and UpdateButtonState then brings it back
 * into range and displays it. A tap on create runs the checks in createAlliance and sends the
 * request. The outcome arrives later as message 1555, which onNetMsg turns into a toast.
 */
#include "UI/Dialog/Alliance/SCorpsCreatePage.h"

#include <string>

#include "Common/Display/Alert.h"
#include "Common/Helpers/CKeyWords.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsCreatePageItem.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {
// Index of the result byte in the 1555 message, so a usable message has at least 17 bytes.
constexpr int kResultOffset = 16;

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), SCorpsCreatePage::kToastSeconds);
}
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

SCorpsCreatePage::SCorpsCreatePage(int priority) : SFileNode(kLayout, priority) {}

// Covers a page destroyed without onHide, which would leave the notifier holding a pointer to a
// dead object.
SCorpsCreatePage::~SCorpsCreatePage() {
    engine::Notifier::get().removeAllObservers(this);
}

// Fails only when the base layout fails. A missing control is at most logged, so later code must
// test a control pointer before using it.
bool SCorpsCreatePage::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsCreatePage::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    FindControl(&m_name, "1/1/1/1");
    FindControl(&m_preview, "1/1/2");
    FindControl(&m_proclaim, "1/1/3/1");
    FindControl(&m_joinTypeLabel, "1/2/5");
    FindControl(&m_typeBack, "1/2/1");
    FindControl(&m_typeOn, "1/2/2");
    FindControl(&m_joinLimitLabel, "1/2/6");
    FindControl(&m_limitDown, "1/2/3");
    FindControl(&m_limitUp, "1/2/4");
    FindControl(&m_flags, "2/1");
    FindControl(&m_create, "3/1/1");
    for (CMButton* arrow : {m_typeBack, m_typeOn, m_limitDown, m_limitUp})
        if (arrow) arrow->setTapFunc(this, ENGINE_CALLND(SCorpsCreatePage::onButtonClick));
    if (m_create) m_create->setTapFunc(this, ENGINE_CALLND(SCorpsCreatePage::onButtonClick));
    if (!m_name || !m_proclaim || !m_flags || !m_create)
        engine::Log::print("SCorpsCreatePage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    if (m_flags) {
        m_flags->setCallback(this, ENGINE_CALLND(SCorpsCreatePage::onIconChange));
        const engine::Size2 listSize(static_cast<float>(m_flags->getWidth()),
                                     static_cast<float>(m_flags->getHeight()));
        for (int i = 0; i < kFlagCount; ++i) {
            SCorpsCreatePageItem* item = SCorpsCreatePageItem::create();
            if (!item) continue;
            // The row builds its picture name from its tag, so the tag is set before the row goes
            // into the list. A row that could not be created is skipped and the others keep their
            // own flag numbers.
            item->setTag(i);
            item->setIndex(i);
            item->setListInfo(listSize, m_flags->getDirectory() == 0, true);
            m_flags->addRadioButton(item);
            item->updatePos();
        }
    }
    return true;
}

void SCorpsCreatePage::onShow() {
    SFileNode::onShow();
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps a second onShow without an onHide between them from registering the
    // page twice, which would show each answer's toast twice.
    center.removeObserver(this, "1555");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsCreatePage::onNetMsg), "1555");
    m_joinType = 2;
    m_joinLimit = 0;
    UpdateButtonState();
}

void SCorpsCreatePage::onHide() {
    SFileNode::onHide();
    engine::Notifier::get().removeObserver(this, "1555");
}

// Wraps by jumping to the other end, which is exact because the arrows move one step at a time:
// type 3 becomes 0 and -1 becomes 2, threshold 2100 becomes 0 and -100 becomes 2000. Anything that
// changes either value must call this before the value is sent.
void SCorpsCreatePage::UpdateButtonState() {
    if (m_joinType < 0) m_joinType = 2;
    if (m_joinType > 2) m_joinType = 0;
    if (m_joinLimit < 0) m_joinLimit = kJoinLimitMax;
    if (m_joinLimit > kJoinLimitMax) m_joinLimit = 0;
    if (m_joinLimitLabel) m_joinLimitLabel->setString(ZurEvadi::stringWithFormat("%d", m_joinLimit));
    if (m_joinTypeLabel) m_joinTypeLabel->setString(SourceCtrl::shareSourceCtrl()->getJoinType(m_joinType));
}

void SCorpsCreatePage::onButtonClick(engine::Node* sender, void*) {
    // A missing arrow's pointer is null too, so a null sender would otherwise match it.
    if (!sender) return;
    if (sender == m_typeBack) {
        --m_joinType;
    } else if (sender == m_typeOn) {
        ++m_joinType;
    } else if (sender == m_limitDown) {
        m_joinLimit -= kJoinLimitStep;
    } else if (sender == m_limitUp) {
        m_joinLimit += kJoinLimitStep;
    } else if (sender == m_create) {
        createAlliance();
        return;
    } else {
        return;
    }
    UpdateButtonState();
}

// The checks run in order and the first that fails ends the attempt with its own message, so
// nothing is sent until all have passed. The page stays open after sending; onNetMsg closes it on
// success.
void SCorpsCreatePage::createAlliance() {
    const std::string name = m_name ? m_name->getString() : std::string();
    const int chars = ZurEvadi::GetUtf8WorldLength(name);
    if (chars < kNameMinChars) {
        toast(localized("SCorpsCreatePage6"));
        return;
    }
    // A name of few characters may still overrun the record's name field:
    // refused as too long rather than sent cut.
    if (chars > kNameMaxChars || name.size() > kNameMaxBytes) {
        toast(localized("SCorpsCreatePage7"));
        return;
    }
    // Exactly 120 credits are enough. With 119 the box offers the mall, and the player has to tap
    // create again afterwards.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits < kCreditsNeeded) {
        SCommonMsgBox::getSingleton()->showMsgBox(
            0, CCLocalizedString("SCommonMsgBox_0", "SCommonMsgBox_0"),
            CCLocalizedString("WaringText2", "WaringText2"), this,
            ENGINE_CALLND(SCorpsCreatePage::onMallMsgBoxAccept), 0, engine::Color3B{255, 255, 255},
            CCLocalizedString("SCommonMsgBox_5", "SCommonMsgBox_5"), nullptr, false);
        return;
    }
    // Cut before the word check, so the text that is checked is the text that is sent. Unlike the
    // name, a long proclamation is shortened without a message.
    const std::string proclaim =
        ZurEvadi::cutUtf8(m_proclaim ? m_proclaim->getString() : std::string(), kProclaimMaxBytes);
    if (CKeyWords* words = CKeyWords::Instance())
        if (!proclaim.empty() && words->FindKeyWord(proclaim, 0)) {
            toast(localized("WaringText3"));
            return;
        }
    const int flag = m_flags ? m_flags->getSelectedID() : -1;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CREATECONSORTIA(
        name.c_str(), proclaim.c_str(), static_cast<unsigned char>(flag), m_joinType, m_joinLimit);
}

void SCorpsCreatePage::onIconChange(engine::Node*, void*) {
    if (!m_preview || !m_flags) return;
    // Uses the same picture names as the list rows. When no frame is found, the preview keeps its
    // previous picture.
    if (engine::SpriteFrame* frame =
            ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", m_flags->getSelectedID())))
        m_preview->setDisplayFrame(frame);
}

void SCorpsCreatePage::onMallMsgBoxAccept(engine::Node*, void* code) {
    // The code arrives as a pointer to an int; null or any other value leaves the mall closed.
    if (code && *static_cast<int*>(code) == 0) SIncreaseQuantityUI::show(0);
}

void SCorpsCreatePage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || msg->GetMsgIDInt() != 1555) return;
    if (!msg->getMsgData() || msg->GetMsgLength() <= kResultOffset) {
        engine::Log::print("SCorpsCreatePage::onNetMsg() 1555 of %d bytes: ignored", msg->GetMsgLength());
        return;
    }
    // The cast keeps the byte in 0 to 255 where char is signed, so 0xFF reads as 255 and not -1.
    const int result = static_cast<unsigned char>(msg->getMsgData()[kResultOffset]);
    switch (result) {
        case 0:
            toast(localized("SCorpsCreatePage1"));
            // Closing the dialog can drop the last other reference to this page while its own
            // method is still running. The extra reference keeps it alive until release(), after
            // which no member may be touched.
            retain();
            MainUICtrl::shareMainUICtrl()->closeDialog();
            release();
            break;
        case 1:
            toast(localized("SCorpsCreatePage2") + localized("SCorpsCreatePage3"));
            break;
        case 2:
            toast(localized("SCorpsCreatePage2") + localized("SCorpsCreatePage4"));
            break;
        case 3:
            toast(localized("SCorpsCreatePage2") + localized("SCorpsCreatePage5"));
            break;
        default:
            toast("");
            break;
    }
}

engine::Node* SCorpsCreatePageFactory::createControl(int priority, AttributeMap&) {
    SCorpsCreatePage* node = new SCorpsCreatePage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // The caller gets a node it does not own and must retain it or add it to a parent to keep it.
    node->autorelease();
    return node;
}
