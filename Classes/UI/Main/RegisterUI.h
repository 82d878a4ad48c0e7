// The first-login screen on which a new player names the commander and picks
// a head portrait (layout "RegisterUI.xml", touch priority -2100, above the
// tutorial). One instance at a time.
//
// The name is checked here first (not empty, not yet named, not the current
// name, display width 4 to 20 and at most 31 bytes, no filtered word), then
// sent (1024) behind a wait box with the confirm button disabled. An
// accepted name (1025 result 0) sends the chosen portrait at once, or for
// the "random" entry after a 2.5 s scan over the free portraits stopping on
// one; then the screen posts 2640 and removes itself. Results 1 and 2 show
// their toast and enable the confirm button again. 1026 with 1 (already
// named) removes the screen. During tutorial task 50 the next guide step's
// text carries the accepted name and the lead number 2 is sent.
// Main thread only.
#pragma once

#include <vector>

#include "UI/Dialog/SDialogBase.h"

class CMButton;
class CursorTextField;
class SScale9RadioButtonList;
namespace engine {
class Sprite;
}

class RegisterUI : public SDialogBase {
public:
    static constexpr int kPriority = -2100;
    static constexpr float kScanStep = 0.05f;
    static constexpr float kScanSeconds = 2.5f;
    static constexpr float kSubmitDelay = 1.0f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kNameTask = 50;
    static constexpr int kNextGuide = 51;
    static constexpr int kMaxNameBytes = 31;

    // Removes the instance there was; the new one, centred and initialised,
    // autoreleased, for the caller to add to the HUD.
    static RegisterUI* create();
    static RegisterUI* getInstance() { return s_pDialog; }

    ~RegisterUI() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setSuccessCallback(engine::Object* target, engine::CallFn callback);
    void showDiaog() { setVisible(true); }
    void onResetName();

    void loadHeadList();
    void addHeadItem(int id, const char* image, int index);
    void OnClickHeadList(engine::Node* sender, void* data);
    void onUIConfirm(engine::Node* sender, void* data);
    void onCheckRegisterName(engine::Object* object);
    void onModifyNameFlag(engine::Object* object);
    void dealRegisterNameSuccess();
    void dealSelectHeadSuccess();
    void startScanAnimate();
    void stopScanAnimate();
    void onSelectRandomHead(float dt);
    void onSubmitHead(float dt);

    const std::vector<int>& getHeadIds() const { return m_headIds; }
    CursorTextField* getNameInput() const { return m_nameInput; }
    CMButton* getConfirmButton() const { return m_confirm; }
    SScale9RadioButtonList* getHeadList() const { return m_headList; }
    engine::Sprite* getPreview() const { return m_preview; }
    engine::Node* getScanNode() const { return m_scanNode; }
    bool isScanning() const { return m_scanning; }

private:
    RegisterUI();
    // Removes the screen from its parent with clean-up and forgets it.
    void removeScreen();
    void showPortrait(int id);
    static void toast(const char* key);

    static RegisterUI* s_pDialog;

    CursorTextField* m_nameInput = nullptr;  // controls of the layout
    CMButton* m_confirm = nullptr;
    SScale9RadioButtonList* m_headList = nullptr;
    engine::Sprite* m_preview = nullptr;
    engine::Node* m_scanNode = nullptr;
    engine::WeakRef<engine::Object> m_successTarget;
    engine::CallFn m_successCallback = nullptr;
    std::vector<int> m_headIds;
    float m_scanTime = 0.f;
    bool m_scanning = false;
};
