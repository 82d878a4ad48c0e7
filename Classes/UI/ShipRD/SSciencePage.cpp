/*
 * Loads the layout named by the element's "FileName" and takes its root as the button list holding
 * the technology cells. The click callback and the dialog may arrive before or after that load:
 * both are stored, and initLayout passes them on once the list exists. Cells tagged 0 are passed
 * over when searching, scrolling or handing out the dialog.
 */
#include "UI/ShipRD/SSciencePage.h"

#include "Common/Controls/SScale9ButtonList.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/SScienceItem.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Log.h"

SSciencePage::SSciencePage(int priority) : SFileNode(nullptr, priority) {}

SSciencePage::~SSciencePage() = default;

bool SSciencePage::initLayout() {
    const std::string file = Attribute("FileName");
    if (file.empty()) {
        engine::Log::print("SSciencePage::initLayout() no FileName");
        return false;
    }
    setXmlFileName(file.c_str());
    if (!SFileNode::initLayout()) return false;
    m_list = dynamic_cast<SScale9ButtonList*>(GetContent());
    if (m_list == nullptr) {
        // A root of another class still counts as loaded: m_list stays null, and the methods that
        // walk the cells return early.
        engine::Log::print("SSciencePage::initLayout() %s has no button list root", file.c_str());
        return true;
    }
    if (m_selector) m_list->setCallback(m_target.get(), m_selector);
    passDialogToCells();
    if (getTag() == 1) {
        if (auto* first = dynamic_cast<SScienceItem*>(m_list->GetButtonByTag(1)))
            STaskGuideUI::getInstance()->setGuideScale9Button(kGuideTarget, first, 0);
    }
    return true;
}

void SSciencePage::updateData() {
    if (m_dialog == nullptr || m_list == nullptr) return;
    const int guide = m_dialog->getGuideTechID();
    for (SScale9Button* row : m_list->getButtons()) {
        auto* cell = dynamic_cast<SScienceItem*>(row);
        if (cell && cell->getTag() != 0 && cell->getID() == guide) m_list->adjustButtonPositionToShow(cell);
    }
}

void SSciencePage::setClickCallback(engine::Object* target, engine::CallNDFn selector) {
    // Held weakly, so the page does not keep the target alive while waiting for its list.
    m_target.reset(target);
    m_selector = selector;
    if (m_list) m_list->setCallback(target, selector);
}

void SSciencePage::setScienceDialog(SScienceDialog* dialog) {
    m_dialog = dialog;
    passDialogToCells();
}

void SSciencePage::passDialogToCells() {
    if (m_dialog == nullptr || m_list == nullptr) return;
    for (SScale9Button* row : m_list->getButtons())
        if (auto* cell = dynamic_cast<SScienceItem*>(row); cell && cell->getTag() != 0)
            cell->setScienceDialogPtn(m_dialog);
}

engine::Node* SSciencePage::getConnectorNode() const {
    if (m_list == nullptr || m_list->getContentNode() == nullptr) return nullptr;
    // A button can also carry tag 0, so the cast test keeps a row from being taken for the
    // connector.
    for (engine::Node* child : m_list->getContentNode()->getChildren())
        if (child->getTag() == 0 && dynamic_cast<SScale9Button*>(child) == nullptr) return child;
    return nullptr;
}

// Cells are tried in list order, so the first match wins if two share an ID.
SScienceItem* SSciencePage::getItemByTechId(int techId) const {
    if (m_list == nullptr) return nullptr;
    for (SScale9Button* row : m_list->getButtons())
        if (auto* cell = dynamic_cast<SScienceItem*>(row);
            cell && cell->getTag() != 0 && cell->getID() == techId)
            return cell;
    return nullptr;
}
