// The attack-direction chooser: from which of four directions a fleet
// attacks or jumps in. Not a singleton: every show builds a new box on the
// main HUD (z 201, touch priority -2100, from
// "xml/UI/Dialog/SelectJumpDriectionBox.xml"), and the box removes itself
// when it is answered. The direction buttons "2/5" to "2/8" (tags 5 to 8)
// choose directions 0 to 3; direction N is drawn by the highlight "2/<N+1>/1"
// and the arrow "2/<N+1>/2", the chosen arrow nudging to and fro. OK "2/9"
// calls back (box, pointer to the direction, a signed 8-bit value); the close
// button "2/0" calls the cancel callback (box, null). Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class CMButton;
class CMScale9Button;

class SelectJumpDriectionBox : public SDialogBase {
public:
    static constexpr int kPriority = -2100;
    static constexpr int kZOrder = 201;
    static constexpr int kOpenSound = 30;
    static constexpr const char* kLayout = "SelectJumpDriectionBox.xml";
    static constexpr const char* kArrowOn = "pvp_arrow.png";
    static constexpr const char* kArrowOff = "pvp_arrow_1.png";
    static constexpr float kNudgeOut = 0.5f;
    static constexpr float kNudgeBack = 0.4f;

    static SelectJumpDriectionBox* create();  // null on failure
    // The nudge of direction 0 to 3 (zero for any other).
    static engine::Vec2 offsetOf(int direction);

    void setOkCallback(engine::Object* target, engine::CallNDFn callback);
    void setCancelCallback(engine::Object* target, engine::CallNDFn callback);
    void setTitle(const char* text);
    void setBtnLabel(const char* text);
    void setDefaultDirection(int8_t direction);
    int8_t getDirection() const { return m_direction; }

    void afterInit() override;

    CMScale9Button* getOkButton() const { return m_ok; }
    CMButton* getCloseButton() const { return m_close; }

private:
    SelectJumpDriectionBox();
    ~SelectJumpDriectionBox() override = default;
    void onDirection(engine::Node* sender, void* data);
    void onOk(engine::Node* sender, void* data);
    void onClose(engine::Node* sender, void* data);
    void finish();

    engine::WeakRef<engine::Object> m_okTarget;
    engine::CallNDFn m_okCallback = nullptr;
    engine::WeakRef<engine::Object> m_cancelTarget;
    engine::CallNDFn m_cancelCallback = nullptr;
    engine::LabelTTF* m_title = nullptr;  // controls of the layout
    CMScale9Button* m_ok = nullptr;
    CMButton* m_close = nullptr;
    int8_t m_direction = 0;
    engine::Vec2 m_arrowPositions[4];
    bool m_answered = false;
};

// Builds and shows a new box (nothing when it cannot be built). Title and
// label come localised from the caller.
void SelectJumpDriectionBox_Show(const char* title, const char* label, int8_t direction,
                                 engine::Object* okTarget, engine::CallNDFn okCallback,
                                 engine::Object* cancelTarget, engine::CallNDFn cancelCallback);
