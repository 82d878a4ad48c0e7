/*
 * Collects a message for one alliance and sends a join request. show() only stores the target and
 * marks it dirty, because the controls may not be loaded before the first visible draw;
 * updateData() then writes them. Cancel, send and the frame's own close all end in close().
 */
#include "UI/Dialog/Alliance/SCorpsJoinBox.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Layout/LayoutManager.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SWaitBox.h"
#include "Common/Display/TextInput.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

SCorpsJoinBox::SCorpsJoinBox(int priority) : SFileNode(kLayout, priority) {}

bool SCorpsJoinBox::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsJoinBox::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    // Only a pop-up frame as the layout's root can report its own close; any other root is
    // accepted without the callback.
    if (SPopupDialog2* frame = dynamic_cast<SPopupDialog2*>(GetContent()))
        frame->setDestroyFun(this, ENGINE_CALLND(SCorpsJoinBox::onFrameClosed), 0);
    FindControl(&m_flag, "6");
    FindControl(&m_nameLabel, "2");
    FindControl(&m_message, "3/1");
    FindControl(&m_cancel, "4");
    FindControl(&m_send, "5");
    for (CMScale9Button* button : {m_cancel, m_send})
        if (button) button->setTapFunc(this, ENGINE_CALLND(SCorpsJoinBox::onButtonClick));
    if (!m_nameLabel || !m_message || !m_cancel || !m_send)
        engine::Log::print("SCorpsJoinBox::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    return true;
}

void SCorpsJoinBox::show(int64_t consortiaId, const char* name, int badge) {
    m_consortiaId = consortiaId;
    m_name = name ? name : "";
    m_badge = badge;
    setDataDirty(true);
    setVisible(true);
}

void SCorpsJoinBox::updateData() {
    // -1 means show() has named no alliance yet, so the layout's own flag and name stay.
    if (m_consortiaId == -1) return;
    if (m_flag)
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", m_badge)))
            m_flag->setDisplayFrame(frame);
    if (m_nameLabel) m_nameLabel->setString(m_name);
}

void SCorpsJoinBox::onButtonClick(engine::Node* sender, void*) {
    if (!sender || (sender != m_send && sender != m_cancel)) return;
    if (sender == m_send) {
        // With three-byte characters, 88 of them take 264 bytes, so one is cut and 261 bytes are
        // sent.
        const std::string text =
            ZurEvadi::cutUtf8(m_message ? m_message->getString() : std::string(), kMessageMaxBytes);
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_JOINCONSORTIA(m_consortiaId, text.c_str());
        SWaitBox::show(1567, kWaitSeconds);
    }
    close();
}

void SCorpsJoinBox::close() {
    setVisible(false);
    // Hiding the box alone would leave the on-screen keyboard open.
    TextInput_CloseIME();
}

void SCorpsJoinBox::onFrameClosed(engine::Node*, void*) {
    close();
}

engine::Node* SCorpsJoinBoxFactory::createControl(int priority, AttributeMap& attributes) {
    SCorpsJoinBox* box = new SCorpsJoinBox(priority);
    box->setAttribute(attributes);
    // Gives up the reference from new; the caller must retain the box to keep it.
    box->autorelease();
    return box;
}
