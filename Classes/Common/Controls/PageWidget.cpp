/*
 * Ties a page object to its root node in a dialog's layout. Showing or hiding the root drives
 * enter and exit, where a subclass can add and remove its message observers.
 */
#include "Common/Controls/PageWidget.h"

#include <string>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Notifier.h"

PageWidget::PageWidget(int index, SDialogBase* dialog, const char* rootPath)
    : m_index(index), m_dialog(dialog) {
    if (!rootPath) return;
    m_root = findControl(rootPath, nullptr);
    // Hides the root directly: setVisible would call exit, which is pure virtual and cannot run
    // from this constructor.
    if (m_root) m_root->setVisible(false);
}

PageWidget::~PageWidget() {
    engine::Notifier::get().removeAllObservers(this);
}

// Does not compare with the current state, so showing twice runs enter twice.
void PageWidget::setVisible(bool visible) {
    if (!m_root) return;
    if (visible) {
        enter();
        m_root->setVisible(true);
    } else {
        m_root->setVisible(false);
        exit();
    }
}

void PageWidget::update() {
    visit();
}

engine::Node* PageWidget::findControl(const char* path, engine::Node* parent) {
    if (!path || !m_dialog) return nullptr;
    return m_dialog->FindControl(path, parent);
}

engine::Node* PageWidget::findPageChild(const char* path) {
    return findControl(path, m_root);
}

void PageWidget::registerNetMessage(int messageId, engine::NotifyFn handler) {
    // Id 42 is observed as "42"; unregisterNetMessage must build the same name.
    engine::Notifier::get().addObserver(this, handler, std::to_string(messageId));
}

void PageWidget::unregisterNetMessage(int messageId) {
    engine::Notifier::get().removeObserver(this, std::to_string(messageId));
}
