// The recycle warning: a question with two answers
// ("SShipRecycleWarningBox.xml", priority -250) reported to the caller's
// callback as (button, pointer to the answer int: 0 for "10/1/4", 1 for
// "10/1/5"), after which the box hides. One instance, made on the first
// show, a child of the HUD at z 299 in the window's centre. Taps on the
// background "2" are swallowed. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

namespace engine {
class LabelTTF;
}
class CMScale9Button;

class SShipRecycleWarningBox : public SDialogBase {
public:
    static constexpr const char* kLayout = "SShipRecycleWarningBox.xml";
    static constexpr int kPriority = -250;
    static constexpr int kZOrder = 299;
    static constexpr int kSound = 30;

    static SShipRecycleWarningBox* getSingleton();
    static SShipRecycleWarningBox* getInstance();  // null before the first show
    static void showWarningBox(const char* name, int count, int amountA, int amountB, engine::Object* target,
                               engine::CallNDFn callback);

    void setInfo(const char* name, int count, int amountA, int amountB);
    void setTapCallBack(engine::Object* target, engine::CallNDFn callback);
    void onExitDialog(engine::Node* sender, void* data);
    void onBgClick(engine::Node* sender, void* data);

    void onEnter() override;
    void afterInit() override;

    engine::LabelTTF* getTextLabel() const { return m_text; }
    CMScale9Button* getButton(int answer) const { return answer == 0 ? m_first : m_second; }

private:
    SShipRecycleWarningBox();
    ~SShipRecycleWarningBox() override;

    engine::LabelTTF* m_text = nullptr;  // "10/1/3"
    CMScale9Button* m_first = nullptr;   // "10/1/4"
    CMScale9Button* m_second = nullptr;  // "10/1/5"
    int m_answers[2] = {0, 1};
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
};
