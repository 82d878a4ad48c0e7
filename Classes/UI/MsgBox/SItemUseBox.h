// The use-item box: how many pieces of one bag item to use at once (its
// first count for selector 0, else its second), then MSG_REQUEST_USEPROPS.
//
// Controls under the frame: "7/1" use button, "7/2/1" count field (digits
// only), "7/5" dial, "7/9" the count owned ("/%d"), "7/3" description,
// "7/8" icon, "1/2/10" name (optional). While in the scene it handles every
// 1056, whoever sent the use: with result toasts on, code 1 explains itself
// with a toast ("NewItemText1", "StarText23", "MainUITXT24" to "26") and
// any other failure is silent (logged), neither reaching the callback;
// success toasts "ItemText7" (packs) or "ItemText10". The callback gets
// (box, the result record from its props id on). With toasts off every
// result reaches it. One box for the run on the HUD (z 200, touch priority
// -200); 2647 drops it. Main thread only.
#pragma once

#include "UI/MsgBox/ItemUseBoxBase.h"

class SItemUseBox : public ItemUseBoxBase {
public:
    static constexpr int kGuideTask = 197;
    static constexpr const char* kLayout = "SItemUseBox.xml";

    static void show(int propsId, int countSelector, bool resultToasts, engine::Object* target,
                     engine::CallNDFn callback);
    static SItemUseBox* getInstance();  // null before the first show
    static void releaseInstance();

    void setInfo(int propsId, int countSelector, bool resultToasts);
    void onEnter() override;
    void OnItemUse(engine::Object* object);

private:
    SItemUseBox();
    ~SItemUseBox() override;
    void findControls();
    int ownedCount() const;
    void refresh();
    void onDrag(engine::Node* sender, void* data);
    void onTextChange(engine::Node* sender, void* data);
    void onUse(engine::Node* sender, void* data);
    void onFrameClosed(engine::Node* sender, void* data);

    int m_selector = 0;
    bool m_toasts = false;
};
