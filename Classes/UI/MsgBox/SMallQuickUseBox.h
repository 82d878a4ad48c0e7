// The quick use box: uses a chosen number of an item the bag holds, the
// second count spent first. Two chooser modes send nothing and hand the
// chosen count to the caller: card decomposition (showDecompCard) and gem
// merge (showMergeGem).
//
// Controls under the frame: "2/2" icon, "2/3" description, "2/5/1" count
// field (digits only), "2/8" dial, "2/9/1" total ("/%d"), "2/10/1" the use
// button, captioned per mode. While in the scene it handles every 1056,
// whoever sent the use: code 0 toasts "ItemText7" (packs) or "ItemText10"
// and calls the caller back with a pointer to the props id; code 1 toasts
// "StarText23"; any other code is silent (logged). One box for the run on
// the HUD (z 200, touch priority -200); 2647 drops it. Main thread only.
#pragma once

#include "UI/MsgBox/ItemUseBoxBase.h"

class SMallQuickUseBox : public ItemUseBoxBase {
public:
    static constexpr const char* kLayout = "SMallQuickUseBox.xml";

    // Nothing for a count below 1 or a negative id.
    static void show(int propsId, int count, engine::Object* target, engine::CallNDFn callback);
    // The chooser modes call back (box, int* chosen count) from the use button.
    static void showDecompCard(int propsId, int value, bool flag, int minimum, int maximum,
                               engine::Object* target, engine::CallNDFn callback);
    static void showMergeGem(int propsId, int count, bool flag, int minimum, int maximum,
                             engine::Object* target, engine::CallNDFn callback);
    static bool CheckCanUse(int propsId);
    static SMallQuickUseBox* getInstance();  // null before the first show
    static void releaseInstance();

    void setInfo(int propsId, int count, bool flag);
    void setDecompCardInfo(int propsId, int value, bool flag, int minimum, int maximum);
    void setMergeGemInfo(int propsId, int count, bool flag, int minimum, int maximum);
    void afterInit() override;
    void onEnter() override;

    bool isDecompCardMode() const { return m_decompCard; }
    bool isMergeGemMode() const { return m_mergeGem; }

private:
    SMallQuickUseBox();
    ~SMallQuickUseBox() override;
    static SMallQuickUseBox* instance();
    void _setTitle(const std::string& title);
    void _UpdateBuyLayerInfo();
    void _onUseClickEX(engine::Node* sender, void* data);
    void _onUseClick();
    void onNumEditChanged(engine::Node* sender, void* data);
    void _onBuyNumSliderDrag(engine::Node* sender, void* data);
    void _onClose(engine::Node* sender, void* data);
    void OnItemUse(engine::Object* object);
    void replayFrame();
    // The chooser modes keep the frame as it is, back in the open pop-ups.
    void enterPopups();
    void hideBox();

    int m_count = 0;
    int m_mergeMax = 0;
    bool m_mergeGem = false;
    bool m_decompCard = false;
    bool m_flag = false;
};
