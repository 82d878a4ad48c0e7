// One page of a dialog with several pages: it knows the page's root node in
// the owning dialog's layout, shows and hides it, and tells its subclass when
// the page is entered (before the root shows) and left (after it hides), so
// the page can observe its messages only while shown. A page without a root
// ignores setVisible. The page node itself draws nothing and visits no
// children; its observers go with it. Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Object.h"

class SDialogBase;

class PageWidget : public engine::Node {
public:
    // With a path the root is looked up in the dialog's layout and hidden.
    PageWidget(int index, SDialogBase* dialog, const char* rootPath);
    ~PageWidget() override;

    virtual void updatePageData(void* /*data*/) {}
    virtual void restoreState() {}
    virtual void enter() = 0;
    virtual void exit() = 0;

    int getIndex() const { return m_index; }
    // Showing: enter, then the root shows; hiding: the root hides, then exit.
    // The page node's own visible flag stays as it is.
    void setVisible(bool visible) override;
    // The page's draw pass.
    using engine::Node::update;
    void update();
    void visit() override {}

    // Null for a null path or without a dialog.
    engine::Node* findControl(const char* path, engine::Node* parent);
    engine::Node* findPageChild(const char* path);
    engine::Node* getPageRoot() const { return m_root; }
    SDialogBase* getDialog() const { return m_dialog; }

    // Observes the notification named by the id in decimal, from any sender.
    void registerNetMessage(int messageId, engine::NotifyFn handler);
    void unregisterNetMessage(int messageId);

private:
    int m_index;
    engine::Node* m_root = nullptr;   // in the dialog's layout, not owned
    SDialogBase* m_dialog = nullptr;  // not owned
};
