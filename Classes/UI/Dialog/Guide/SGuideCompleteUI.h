// The panel that announces the end of the tutorial ("SGuideCompleteUI.xml",
// touch priority -2000, on the main HUD at z 2000): its frame widens, a
// picture fades in, the line types itself out, and the close button removes
// the panel and asks for the task list (1064). One instance at a time; a
// language change ("2647") removes it. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

namespace engine {
class Scale9Sprite;
}
class RichTextLabel;
class SScale9Button;

class SGuideCompleteUI : public SDialogBase {
public:
    static constexpr int kTouchPriority = -2000;
    static constexpr int kZOrder = 2000;
    static constexpr float kFrameSeconds = 0.3f;
    static constexpr float kPictureDelay = 0.2f;
    static constexpr float kPictureSeconds = 0.3f;

    static SGuideCompleteUI* show() { return getInstance(); }
    // Built, put on the HUD and observing "2647" on first use.
    static SGuideCompleteUI* getInstance();
    static bool hasInstance();

    // The opening: frame from its source width to the laid-out size, picture
    // after 0.2 s over 0.3 s, then FrameShowEnd.
    void showFrame();
    void FrameShowEnd();
    void onSkipClick(engine::Node* sender, void* data);
    void onChangeLanguage(engine::Object* object);

    void onEnter() override;

    engine::Node* getBody() const { return m_body; }
    SScale9Button* getCloseButton() const { return m_close; }

private:
    SGuideCompleteUI();
    ~SGuideCompleteUI() override;

    bool m_found = false;
    engine::Node* m_body = nullptr;  // controls of the layout
    engine::Scale9Sprite* m_frame = nullptr;
    RichTextLabel* m_text = nullptr;
    engine::Node* m_picture = nullptr;
    engine::Node* m_closeHolder = nullptr;
    SScale9Button* m_close = nullptr;
    engine::Size2 m_frameSize;
};
