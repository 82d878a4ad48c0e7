// The pop-up frame with a dark mask (layout element "SPopupDialog2",
// "Common/SPopupDialog2.xml"): the touch catcher "1", the title bar "2" with
// its label "2/10", the close button "3" and the mask "4". The box's content
// is the frame node's other children; the frame hides them while it opens
// and gives them their visibility back when the opening ends. Once loaded,
// the title bar and the close button stand untagged on the frame node above
// the content (whose background would cover them); the root, with the mask,
// draws behind it.
//
// Opening plays "xml/UI/Action/SPopupDialog2Action1.xml" (root),
// "...Action3.xml" (mask, then onShowActionEnd) and "...Action2.xml" (close
// button); closing "...Action4.xml" (root, then onCloseActionEnd),
// "...Action5.xml" and "...Action6.xml". A touch outside the window closes
// it; while open it is in the dialog manager's pop-up list. After closing it
// hides and calls the destroy callback, after its delay when one was set.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"

class PopupLayer;
class SButton;
namespace engine {
class LabelTTF;
class LayerColor;
}  // namespace engine

class SPopupDialog2 : public SFileNode {
public:
    static constexpr const char* kShowRoot = "xml/UI/Action/SPopupDialog2Action1.xml";
    static constexpr const char* kShowClose = "xml/UI/Action/SPopupDialog2Action2.xml";
    static constexpr const char* kShowMask = "xml/UI/Action/SPopupDialog2Action3.xml";
    static constexpr const char* kCloseRoot = "xml/UI/Action/SPopupDialog2Action4.xml";
    static constexpr const char* kCloseClose = "xml/UI/Action/SPopupDialog2Action5.xml";
    static constexpr const char* kCloseMask = "xml/UI/Action/SPopupDialog2Action6.xml";
    static constexpr int kAboveContentZ = 100;  // the title bar and close button

    explicit SPopupDialog2(int priority);
    ~SPopupDialog2() override;

    virtual void onDialogClose(engine::Node* sender, void* data);
    virtual const engine::Size2& getContentSize() const override;
    virtual void onShowActionEnd();
    virtual void onCloseActionEnd();

    void setContentSize(const engine::Size2& size) override;
    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void onExit() override;
    // The mask covers the window wherever the frame stands: it is placed at
    // the window's origin each time the frame is drawn (a frame inside a
    // dialog that slides in moves after it loaded).
    void visit() override;

    void setTitle(const char* text);
    void RunShowAcion();
    void RunCloseAcion();
    void setDestroyFun(engine::Object* target, engine::CallNDFn fn, float delay);
    void setCloseBtnCallback(engine::Object* target, engine::CallNDFn fn);
    void setBgMaskVisible(bool visible);
    void onDelayCallDestroyFunc(float dt);

    bool isOpen() const { return m_open; }
    SButton* getCloseButton() const { return m_closeButton; }
    engine::Node* getTitleBar() const { return m_titleBar; }
    engine::LayerColor* getMask() const { return m_mask; }
    PopupLayer* getPopupLayer() const { return m_popupLayer; }

private:
    // Moves a control of the frame's root onto the frame node, above the content.
    void liftAboveContent(engine::Node* node);
    void setBgMaskVisibleImpl();
    void hideContent();

    SButton* m_closeButton = nullptr;  // controls of the layout
    PopupLayer* m_popupLayer = nullptr;
    engine::LayerColor* m_mask = nullptr;
    engine::LabelTTF* m_titleLabel = nullptr;
    engine::Node* m_titleBar = nullptr;
    engine::WeakRef<engine::Object> m_destroyTarget;
    engine::CallNDFn m_destroyFn = nullptr;
    float m_destroyDelay = 0.f;
    engine::WeakRef<engine::Object> m_closeTarget;
    engine::CallNDFn m_closeFn = nullptr;
    std::map<engine::Node*, bool> m_savedVisibility;  // children of the frame, not owned
    bool m_childrenHidden = false;
    bool m_open = false;
    bool m_maskVisible = true;
};

class SPopupDialog2Factory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
