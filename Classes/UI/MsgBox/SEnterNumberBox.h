// The number-entry box: how many pieces of one props item an action applies
// to, chosen with a dial "7/5" and a digits-only field "7/2/1" between a
// minimum and a maximum; the item's icon "7/8", description "7/3" and name
// "1/2/10" (optional); OK "7/1" captioned by mode (0 "SEnterNumberBox_2",
// 1 "SEnterNumberBox_3", 2 "SEnterNumberBox_4", else left as it was). The
// maximum label "7/9" takes its layout text as a format with one integer.
//
// The box sends nothing: OK hands (button, count) to the caller, the count
// held in the data pointer itself (reinterpret it as an intptr_t). Closing
// through the frame tells nobody. One box for the run on the main HUD
// (z 200, touch priority -200), from "xml/UI/Dialog/SEnterNumberBox.xml";
// client message 2647 drops it. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"
#include <cstdint>

#include "engine/Object.h"

class ArcSlider;
class CMScale9Button;
class CursorTextField;
class SIconItem;
class SPopupDialog;

class SEnterNumberBox : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr int kCloseSound = 0;
    static constexpr const char* kLayout = "SEnterNumberBox.xml";

    static void show(int mode, int min, int max, int propsId, bool flag, engine::Object* target,
                     engine::CallNDFn callback);
    static SEnterNumberBox* getInstance();  // null before the first show
    static void releaseInstance();
    // The count a callback's data pointer carries.
    static int countOf(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }

    void setInfo(int mode, int min, int max, int propsId, bool flag);
    void setCallback(engine::Object* target, engine::CallNDFn selector) override;
    void afterInit() override;

    int getValue() const;
    ArcSlider* getSlider() const { return m_slider; }
    CursorTextField* getField() const { return m_field; }
    CMScale9Button* getOkButton() const { return m_ok; }
    SPopupDialog* getFrame() const { return m_frame; }

private:
    SEnterNumberBox();
    ~SEnterNumberBox() override;
    void refresh();
    void onDrag(engine::Node* sender, void* data);
    void onTextChange(engine::Node* sender, void* data);
    void onConfirm(engine::Node* sender, void* data);
    void onFrameClosed(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void leavePopups();

    engine::Node* m_panel = nullptr;  // controls of the layout
    CMScale9Button* m_ok = nullptr;
    engine::LabelTTF* m_name = nullptr;
    ArcSlider* m_slider = nullptr;
    CursorTextField* m_field = nullptr;
    engine::LabelTTF* m_maxLabel = nullptr;
    SPopupDialog* m_frame = nullptr;
    engine::WeakRef<engine::Object> m_boxTarget;
    engine::CallNDFn m_boxCallback = nullptr;
};
