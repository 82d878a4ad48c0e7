// The sliding pop-up frame (layout element "SPopupDialog",
// "Common/SPopupDialog.xml"): the title bar "1" and the window "2" with its
// close button "2/1", title label "2/10" and header strip "2/11". The
// layout's root has id 1, so a box reaches the frame's title and close button
// as "1/2/10" and "1/2/1". When shown it sizes the window and its picture to
// the frame node (once), stands the title bar (the frame's top rim) on the
// window's top, centres both, puts the title on the header strip, rules its
// background (once) and slides title bar and window in while the box's
// content (the frame node's other children) is hidden. Closing slides them
// back and then calls the owner's destroy callback, or closes the current
// dialog when none is set. While open it is in the dialog manager's pop-up
// list. Main thread only.
#pragma once

#include <map>
#include <string>

#include "Common/Layout/SFileNode.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class SButton;
namespace engine {
class Action;
class LabelTTF;
}  // namespace engine

class SPopupDialog : public SFileNode {
public:
    static constexpr const char* kLineFrame = "popup_dlg_bg_line2.png";

    explicit SPopupDialog(int priority);
    ~SPopupDialog() override;

    virtual void onShowActionEnd();
    virtual void onDialogClose(engine::Node* sender, void* data);

    bool initLayout() override;
    void onShow() override;
    void onHide() override {}
    void onExit() override;

    void setTitle(const std::string& title);
    // Moves the frame node so that its window, once open, is centred on
    // `centre` (in the parent's space) with the title bar still below `top`.
    // Boxes whose layout root is the frame call it after loading: the dialog
    // puts its root at the window's lower-left corner, the frame centres its
    // window on its own origin.
    void centreWindowOn(const engine::Vec2& centre, float top);
    // The window's height for a frame of height `height` (fitted to the lines).
    static float fittedHeight(float height);
    void RunCloseAcion();
    void onCloseActionEnd();
    void setDestroyFun(engine::Object* target, engine::CallFn fn);
    void setDestroyFun(engine::Object* target, engine::CallNDFn fn);

    engine::Node* getWindow() const { return m_window; }
    engine::Node* getTitleBar() const { return m_titleBar; }
    SButton* getCloseButton() const { return m_closeButton; }
    engine::LabelTTF* getTitleLabel() const { return m_titleLabel; }
    engine::Node* getHeader() const { return m_header; }
    int lineCount() const { return m_lineCount; }

private:
    void reset();
    void adapterSize();
    void centerWindow();
    void addBackLines();
    void buildAction();
    void releaseActions();

    std::string m_title;
    SButton* m_closeButton = nullptr;  // controls of the layout
    engine::Node* m_titleBar = nullptr;
    engine::Node* m_window = nullptr;
    engine::LabelTTF* m_titleLabel = nullptr;
    engine::Node* m_header = nullptr;
    engine::Action* m_titleOpen = nullptr;  // one reference each
    engine::Action* m_windowOpen = nullptr;
    engine::Action* m_titleClose = nullptr;
    engine::Action* m_windowClose = nullptr;
    std::map<engine::Node*, bool> m_savedVisibility;
    bool m_childrenHidden = false;
    engine::WeakRef<engine::Object> m_plainTarget;
    engine::CallFn m_plainFn = nullptr;
    engine::WeakRef<engine::Object> m_destroyTarget;
    engine::CallNDFn m_destroyFn = nullptr;
    engine::Vec2 m_titleBase;
    engine::Vec2 m_windowBase;
    engine::Size2 m_frameSize;  // the frame's size from its box's layout
    bool m_linesAdded = false;
    bool m_sizeAdapted = false;
    int m_lineCount = 0;
};

class SPopupDialogFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
