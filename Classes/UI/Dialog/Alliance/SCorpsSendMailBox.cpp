/*
 * Runs a small form for writing to the alliance. initLayout binds the controls, updateData shows
 * how many mails have been used, and one click handler serves both buttons. Send passes the cut
 * text to the network request and then closes the box the same way as cancel.
 */
#include "UI/Dialog/Alliance/SCorpsSendMailBox.h"

#include <string>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Common/Display/TextInput.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

SCorpsSendMailBox::SCorpsSendMailBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsSendMailBox::~SCorpsSendMailBox() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsSendMailBox::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsSendMailBox::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    FindControl(&m_text, "3/1");
    FindControl(&m_cancel, "4");
    FindControl(&m_send, "5");
    FindControl(&m_sent, "6");
    FindControl(&m_note, "7");
    for (CMScale9Button* button : {m_cancel, m_send})
        if (button) button->setTapFunc(this, ENGINE_CALLND(SCorpsSendMailBox::onButtonClick));
    // A missing control is logged but does not fail the layout, so the other methods test the
    // pointers they use.
    if (!m_text || !m_cancel || !m_send || !m_sent)
        engine::Log::print("SCorpsSendMailBox::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    return true;
}

void SCorpsSendMailBox::updateData() {
    const int left =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->mailsLeft;
    // With 3 mails left the label shows 7.
    if (m_sent) m_sent->setString(ZurEvadi::stringWithFormat("%d", kMailsPerDay - left));
}

void SCorpsSendMailBox::onButtonClick(engine::Node* sender, void*) {
    // Null is refused first, since it would otherwise equal the pointer of a button the layout
    // lacks.
    if (!sender || (sender != m_send && sender != m_cancel)) return;
    if (sender == m_send) {
        // The limit counts bytes, not characters: of three-byte characters 87 fit in 261 bytes,
        // and an 88th would end at 264 and is cut.
        const std::string text =
            ZurEvadi::cutUtf8(m_text ? m_text->getString() : std::string(), kTextMaxBytes);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SEND_CONSORTIA_MAIL(text.c_str());
    }
    setVisible(false);
    TextInput_CloseIME();
}

engine::Node* SCorpsSendMailBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsSendMailBox* node = new SCorpsSendMailBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
