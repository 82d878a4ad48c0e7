// The award pop-up: one or two awards (icon, count, name, header) revealed
// by bars, a flash and a shine, with an optional bar of two buttons.
//
// One box for the run, a child of the HUD at z 400, layout
// "SCommonAwardBox.xml" at priority -200. Without a left button it closes by
// itself about 2.45 s after opening, or on a touch outside its pop-up layer
// "21"; with one it waits for a button or the back key (closeDialog acts as
// the left button). It is in the HUD's open pop-up list from opening until it
// closes. Opens with sound 60, closes with sound 0. Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
}
class SIconItem;

class SCommonAwardBox : public SFileNode, public IPopopDialogProtocol {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 400;
    static constexpr int kOpenSound = 60;  // "EAward"
    static constexpr int kCloseSound = 0;  // "audio_close"
    static constexpr float kOpenDelay = 0.27f;
    static constexpr const char* kSpIcon = "quest_sp.png";
    static constexpr const char* kEmptyIcon = "NullFrame.png";

    // One award by props id; a negative id keeps the previous contents.
    static void show(const char* title, int propsId, int count, const char* leftTitle = nullptr,
                     engine::Object* leftTarget = nullptr, engine::CallNDFn leftCallback = nullptr,
                     const char* rightTitle = nullptr, engine::Object* rightTarget = nullptr,
                     engine::CallNDFn rightCallback = nullptr);
    // One award by image file, name and quality (-1 none).
    static void show(const char* title, const char* iconFile, int count, const char* name, int quality,
                     const char* leftTitle = nullptr, engine::Object* leftTarget = nullptr,
                     engine::CallNDFn leftCallback = nullptr, const char* rightTitle = nullptr,
                     engine::Object* rightTarget = nullptr, engine::CallNDFn rightCallback = nullptr);
    // Award 0 by props id and award 1 an SP amount (shown when above 0).
    static void showWithSp(const char* title, int propsId, int count, int sp, const char* leftTitle = nullptr,
                           engine::Object* leftTarget = nullptr, engine::CallNDFn leftCallback = nullptr,
                           const char* rightTitle = nullptr, engine::Object* rightTarget = nullptr,
                           engine::CallNDFn rightCallback = nullptr);
    static void showWithSp(const char* title, const char* iconFile, int count, const char* name, int sp,
                           int quality, const char* leftTitle = nullptr, engine::Object* leftTarget = nullptr,
                           engine::CallNDFn leftCallback = nullptr, const char* rightTitle = nullptr,
                           engine::Object* rightTarget = nullptr, engine::CallNDFn rightCallback = nullptr);
    // Headers and buttons only, counts cleared; the caller fills the awards
    // with setAwardInfo and opens with doShowAnimate.
    static void show(const char* title, const char* secondTitle, const char* leftTitle,
                     engine::Object* leftTarget, engine::CallNDFn leftCallback, const char* rightTitle,
                     engine::Object* rightTarget, engine::CallNDFn rightCallback);
    static SCommonAwardBox* getInstance();

    // Slot 0 or 1; a count of 0 changes nothing.
    void setAwardInfo(int slot, const char* iconFile, int count, const char* name, int quality);
    void setAwardInfo(int slot, int propsId, int count);
    void setAwardInfo(int slot, int64_t id, int kind, int count, const char* name);

    void doShowAnimate();
    void closeDialog() override;

    bool initLayout() override;

    bool isOpen() const { return m_open; }
    bool isAutoClose() const { return m_autoClose; }
    int getCount(int slot) const { return slot == 0 ? m_count[0] : slot == 1 ? m_count[1] : 0; }
    const std::string& getHeader(int slot) const { return m_header[slot == 1 ? 1 : 0]; }

private:
    struct Callback {
        engine::WeakRef<engine::Object> target;
        engine::CallNDFn fn = nullptr;
        bool isSet() const { return target.get() != nullptr && fn != nullptr; }
    };

    SCommonAwardBox();
    ~SCommonAwardBox() override;

    static SCommonAwardBox* createInstance();
    void fill(const char* title, int count);
    void setButtonCallback(const char* leftTitle, engine::Object* leftTarget, engine::CallNDFn leftCallback,
                           const char* rightTitle, engine::Object* rightTarget,
                           engine::CallNDFn rightCallback);
    void fillSlot(int slot, const char* iconFile, int64_t id, int kind, int count, const std::string& name,
                  int quality, bool byFile);
    void onLeftBtnCLicked(engine::Node* node, void* data);
    void onRightBtnCLicked(engine::Node* node, void* data);
    void onButton(const Callback& callback);
    void onAutoCloseAwardPanel(engine::Node* node, void* data);

    std::string m_header[2];
    int m_count[2] = {0, 0};
    bool m_autoClose = true;
    bool m_open = false;
    Callback m_left;
    Callback m_right;
};
