// The common message box: the one modal question and notice box of the run,
// on the root view (z 500, touch priority -2100; while shown it takes every
// touch its own controls do not), from "xml/UI/Dialog/SCommonMsgBox.xml":
// the layout root is the pop-up frame (SPopupDialog2) holding "2/4" the text
// area, "2/6" the label, "2/20" the left and "2/21" the right button.
//
// Styles: 0 one centred OK button (left); 1 OK left, Cancel right; 2 Cancel
// left, OK right; the right button is painted as the recommended one in 1
// and 2. Any other style keeps the previous show's buttons. Answers reach
// the callback as a pointer to an int: 0 OK, 1 Cancel, the close code (1, -1
// with the close flag, or setCloseCode's for that show) for the frame's close
// button and the back key. The answer starts the closing animation; its end
// hides the box and lowers the HUD's message-box count. A show while the box
// is open or closing replaces the question: the superseded closing neither
// hides the box nor lowers the count (one raise, one lowering per open
// period). Client message 2647 (language change) drops the box; the next
// show builds a new one. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"

class CMScale9Button;
class SPopupDialog2;
namespace engine {
class LabelTTF;
}

typedef int enCommonMsgBoxStyle;

class SCommonMsgBox : public SDialogBase {
public:
    // The older callback form: (target->*fn)(pointer to the answer).
    using ResultFn = void (engine::Object::*)(void* code);
    static constexpr int kPriority = -2100;
    static constexpr int kZOrder = 500;
    static constexpr const char* kLayout = "SCommonMsgBox.xml";
    static constexpr int kGuideTarget = 102;
    static constexpr int kOpenSound = 30;
    static constexpr int kCloseSound = 0;

    // Also the constructor of dialog type 33 (a separate box).
    SCommonMsgBox();
    ~SCommonMsgBox() override;

    static SCommonMsgBox* getSingleton();
    static bool hasSingleton();
    // Drops the box (tests, shutdown); an open period's count is lowered.
    static void releaseSingleton();

    void showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                    engine::CallNDFn callback, int textAreaFlag, const engine::Color3B& colour,
                    const char* leftTitle, const char* rightTitle, bool closeFlag);
    // Style 1, close flag false.
    void showMsgBox(const char* title, const char* text, engine::Object* target, engine::CallNDFn callback,
                    int textAreaFlag, const engine::Color3B& colour, const char* leftTitle,
                    const char* rightTitle);
    void showMsgBox(int style, const char* title, const char* text, engine::Object* target, ResultFn callback,
                    int textAreaFlag, const engine::Color3B& colour, const char* leftTitle,
                    const char* rightTitle, bool closeFlag);
    void showMsgBox(const char* title, const char* text, engine::Object* target, ResultFn callback,
                    int textAreaFlag, const engine::Color3B& colour, const char* leftTitle,
                    const char* rightTitle);

    void setLeftBtnTitle(const std::string& title);
    void setRightBtnTitle(const std::string& title);
    void setLeftBtnAsRecommend();
    void setRightBtnAsRecommend();
    // Cancel left, Confirm right, for the current show.
    void setRightConfirmStyle();
    void setCloseCode(int code) { m_closeCode = code; }
    // Hides at once: no animation, no answer (screens that close under it).
    void hide();

    bool isShown() const { return isVisible() && m_open; }
    int getStyle() const { return m_style; }
    int getCloseCode() const { return m_closeCode; }
    bool isRightRecommended() const { return m_rightRecommended; }
    std::string getTitle() const;
    std::string getText() const;
    SPopupDialog2* getFrame() const { return m_frame; }
    CMScale9Button* getLeftButton() const { return m_left; }
    CMScale9Button* getRightButton() const { return m_right; }
    engine::LabelTTF* getTextArea() const { return m_textArea; }
    engine::LabelTTF* getLabel() const { return m_label; }
    // The buttons' laid-out X positions, taken at the run's first show.
    static bool hasButtonPositions();
    static float leftButtonX();
    static float rightButtonX();
    static void resetButtonPositionsForTest();

    void afterInit() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

private:
    void setTarget(engine::Object* target, engine::CallNDFn callback, ResultFn result);
    void showImpl(int style, const char* title, const char* text, int textAreaFlag, const char* leftTitle,
                  const char* rightTitle, bool closeFlag);
    void answer(engine::Node* sender, void* data);
    void onOK(engine::Node* sender, void* data);
    void onCancel(engine::Node* sender, void* data);
    void onClose(engine::Node* sender, void* data);
    void onDestroy(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void resetLabels();
    void lowerCount();

    SPopupDialog2* m_frame = nullptr;  // controls of the layout
    engine::LabelTTF* m_textArea = nullptr;
    engine::LabelTTF* m_label = nullptr;
    CMScale9Button* m_left = nullptr;
    CMScale9Button* m_right = nullptr;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    ResultFn m_result = nullptr;
    int m_style = 0;
    int m_closeCode = 1;
    bool m_rightRecommended = true;
    bool m_open = false;          // between a show and its destroy
    bool m_countRaised = false;   // this open period raised the HUD's count
    unsigned m_showToken = 0;     // one per show
    unsigned m_closingToken = 0;  // the show an answer or close is closing
    bool m_closing = false;
};

#define MSGBOX_RESULT(fn) static_cast<SCommonMsgBox::ResultFn>(&fn)
