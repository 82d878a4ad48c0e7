// The connection-retry box: a failed or lost connection, or a refused login,
// with one action, retry, and a button that opens the live-support page
// through the host. One box for the run on the root view (z 498, touch
// priority -1999), from "xml/UI/Dialog/SConnectRetryDialog.xml": the layout
// root is the pop-up frame (SPopupDialog) holding the content "7" with the
// retry button "7/1", the support button "7/2" and the rich text "7/3".
//
// Retry hides the box at once, takes the frame out of the open pop-ups (so a
// later back key runs no second retry) and calls back (retry button, null).
// The frame's close (its close button or the back key) plays sound 0, hides
// the box and calls back (frame, null); the callee treats both as a retry.
// Client message 2647 drops the box. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class CMButton;
class CMScale9Button;
class RichTextLabel;
class SPopupDialog;

class SConnectRetryBox : public SDialogBase {
public:
    static constexpr int kPriority = -1999;
    static constexpr int kZOrder = 498;
    static constexpr int kOpenSound = 30;
    static constexpr int kCloseSound = 0;
    static constexpr const char* kLayout = "SConnectRetryDialog.xml";

    // Shows the box (again): replaces texts and callback.
    static void show(const char* title, const char* text, engine::Object* target, engine::CallNDFn callback);
    // The box if it was ever shown, else null.
    static SConnectRetryBox* getInstance();
    // Times the box was asked for since the last reset.
    static int getShowCount();
    static void resetForTest();

    void setInfo(const char* title, const char* text);
    void setCallback(engine::Object* target, engine::CallNDFn callback) override;
    // The retry button's action.
    void press();
    bool isShown() const { return m_shown && isVisible(); }
    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    SPopupDialog* getFrame() const { return m_frame; }
    engine::Node* getContent() const { return m_content; }
    CMScale9Button* getRetryButton() const { return m_retry; }
    CMButton* getSupportButton() const { return m_support; }
    RichTextLabel* getTextLabel() const { return m_label; }

    void afterInit() override;

private:
    SConnectRetryBox();
    ~SConnectRetryBox() override;
    void onRetry(engine::Node* sender, void* data);
    void onSupport(engine::Node* sender, void* data);
    void onClose(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void callBack(engine::Node* sender);

    static SConnectRetryBox* s_box;
    static int s_showCount;
    SPopupDialog* m_frame = nullptr;  // controls of the layout
    engine::Node* m_content = nullptr;
    CMScale9Button* m_retry = nullptr;
    CMButton* m_support = nullptr;
    RichTextLabel* m_label = nullptr;
    std::string m_title;
    std::string m_text;
    engine::WeakRef<engine::Object> m_retryTarget;
    engine::CallNDFn m_retryFn = nullptr;
    bool m_shown = false;
};
