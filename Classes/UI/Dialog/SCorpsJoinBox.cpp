/*
 * Shows one alliance at a time: show stores its values and asks for a refresh, updateData writes
 * the name, and closing the frame only hides the box, so it can be shown again.
 */
#include "UI/Dialog/SCorpsJoinBox.h"

#include "Common/LayoutManager.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "engine/LabelTTF.h"

SCorpsJoinBox::SCorpsJoinBox(int priority) : SFileNode(kLayout, priority) {}

bool SCorpsJoinBox::initLayout() {
    // The base must load the layout first, as the frame is taken from its content.
    if (!SFileNode::initLayout()) return false;
    if (SPopupDialog2* frame = dynamic_cast<SPopupDialog2*>(GetContent()))
        frame->setDestroyFun(this, ENGINE_CALLND(SCorpsJoinBox::onFrameClosed), 0);
    return true;
}

void SCorpsJoinBox::show(int64_t consortiaId, const char* name, int badge) {
    m_consortiaId = consortiaId;
    // Assigning a null pointer to a std::string is undefined, so null becomes an empty name.
    m_name = name ? name : "";
    m_badge = badge;
    setDataDirty(true);
    setVisible(true);
}

void SCorpsJoinBox::updateData() {
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "2/1")) label->setString(m_name);
}

void SCorpsJoinBox::onFrameClosed(engine::Node*, void*) {
    setVisible(false);
}

engine::Node* SCorpsJoinBoxFactory::createControl(int priority, AttributeMap& attributes) {
    SCorpsJoinBox* box = new SCorpsJoinBox(priority);
    box->setAttribute(attributes);
    box->autorelease();
    return box;
}
